// The block-configuration-to-bits library: a block instance (a block type of a family, with attribute
// values by attribute id) is converted into a bit image whose every bit carries a verdict: 1 set, 0
// clear, 2 to 4 other kinds of clear bits (unused, reserved, don't-care). The conversion rules are
// those the type libraries give their block types (ASMM_IMAGE_RULE), found by family and block type
// among the registered libraries.
#pragma once

#include "platform_export.h"

#include "ztl_bool_vector_sys.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PLATFORM_EXPORT BCM2BITS_BIT_IMAGE {
public:
    // 0 for a bit never written.
    int get_bit_type(unsigned index) const { return index < m_types.size() ? m_types[index] : 0; }
    unsigned size() const { return static_cast<unsigned>(m_types.size()); }
    void resize(unsigned bits, int verdict) { m_types.assign(bits, static_cast<unsigned char>(verdict)); }
    void set_bit_type(unsigned index, int verdict);

private:
    std::vector<unsigned char> m_types;
};

class PLATFORM_EXPORT BCM2BITS_BCM_INSTANCE {
public:
    BCM2BITS_BCM_INSTANCE(std::string name, std::string block_type, std::string family)
        : m_name(std::move(name)), m_block_type(std::move(block_type)), m_family(std::move(family)) {}
    const std::string& get_name() const { return m_name; }
    const std::string& get_block_type() const { return m_block_type; }
    const std::string& get_family() const { return m_family; }

    void set_attribute(int id, const std::string& value) { m_texts[id] = value; }
    void set_attribute(int id, const ZTL_BOOL_VECTOR& value) { m_vectors[id] = value; }
    const std::map<int, std::string>& get_text_values() const { return m_texts; }
    const std::map<int, ZTL_BOOL_VECTOR>& get_vector_values() const { return m_vectors; }

private:
    std::string m_name, m_block_type, m_family;
    std::map<int, std::string> m_texts;
    std::map<int, ZTL_BOOL_VECTOR> m_vectors;
};

class PLATFORM_EXPORT BCM2BITS_CONVERTER_INTERFACE {
public:
    virtual ~BCM2BITS_CONVERTER_INTERFACE() = default;
    // Fills the image from the instance; false (image untouched) when no registered library gives
    // rules for the instance's family and block type, or a value is not one the rules know.
    virtual bool convert(const BCM2BITS_BCM_INSTANCE& instance, BCM2BITS_BIT_IMAGE& image) = 0;
    // Why the last conversion failed.
    virtual const std::string& get_last_error() const = 0;
};

class PLATFORM_EXPORT BCM2BITS_FACTORY_MANAGER {
public:
    BCM2BITS_FACTORY_MANAGER();
    ~BCM2BITS_FACTORY_MANAGER();
    BCM2BITS_FACTORY_MANAGER(const BCM2BITS_FACTORY_MANAGER&) = delete;
    BCM2BITS_FACTORY_MANAGER& operator=(const BCM2BITS_FACTORY_MANAGER&) = delete;

    std::unique_ptr<BCM2BITS_CONVERTER_INTERFACE> create_converter();
    std::unique_ptr<BCM2BITS_BIT_IMAGE> create_bit_image();
    std::unique_ptr<BCM2BITS_BCM_INSTANCE> create_bcm_instance(const std::string& name, const std::string& block_type,
                                                               const std::string& family);
};

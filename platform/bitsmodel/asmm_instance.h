// The second-generation block model over one type library: attribute sets (one per block type,
// indexed by attribute number), the bit engine that turns a filled set into a block's bit record
// (through the caller's attributes-to-bits object) and writes the record into a device's CRAM at the
// block's bit address, and the block-model device bound to a configuration image's buffers.
#pragma once

#include "platform_export.h"

#include "bitsfactory/asmm_type_factory.h"
#include "ztl_bool_vector_sys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class ASMM_IINSTANCE;
class ASMM_ATTRIBUTE_SET;
class ASMM_BIT_RECORD;

namespace ASMM_IEXTERNALS {
// What the model asks of its caller: turn a block's attribute values into its bit record.
class IATTRIBUTES_TO_BITS {
public:
    virtual ~IATTRIBUTES_TO_BITS() = default;
    // Called once by bitsmodel_create_iinstance; returns the instance's symbol table.
    virtual const ASMM_SYMBOL_TABLE* attach(ASMM_IINSTANCE& instance) = 0;
    virtual void convert(const ASMM_ATTRIBUTE_SET& attributes, ASMM_BIT_RECORD& bits) = 0;
};
} // namespace ASMM_IEXTERNALS

// The description of a block type's attribute set.
class PLATFORM_EXPORT ASMM_ATTRIBUTE_SET_TYPE {
public:
    explicit ASMM_ATTRIBUTE_SET_TYPE(const ASMM_BLOCK_TYPE& type) : m_type(type) {}
    const ASMM_SYMBOL& get_block_type_symbol() const { return m_type.symbol; }
    int get_attribute_count() const { return static_cast<int>(m_type.attributes.size()); }
    // -1 for a symbol that is not an attribute of the type.
    int get_index(const ASMM_SYMBOL& attribute) const { return m_type.get_index_of(attribute); }
    // An index out of range is an internal error (tag "ASMM").
    const ASMM_ATTRIBUTE_DESCRIPTOR& get_attribute_descriptor(int index) const;
    const ASMM_BLOCK_TYPE& get_block_type() const { return m_type; }

private:
    const ASMM_BLOCK_TYPE& m_type;
};

// One block's attribute values, by index; a value not set is the null symbol or an empty vector.
class PLATFORM_EXPORT ASMM_ATTRIBUTE_SET {
public:
    explicit ASMM_ATTRIBUTE_SET(const ASMM_BLOCK_TYPE& type);
    const ASMM_ATTRIBUTE_SET_TYPE& get_type() const { return m_type; }
    // Out-of-range indexes and a value of the wrong kind are internal errors (tag "ASMM").
    void set_symbol_value(int index, const ASMM_SYMBOL& value);
    void set_bitvec(int index, const ZTL_BOOL_VECTOR& value);
    ASMM_SYMBOL get_symbol_value(int index) const;
    const ZTL_BOOL_VECTOR& get_bitvec(int index) const;

private:
    ASMM_ATTRIBUTE_SET_TYPE m_type;
    std::vector<ASMM_SYMBOL> m_symbols;
    std::vector<ZTL_BOOL_VECTOR> m_bitvecs;
};

// The attribute values on their way to bits (the model's intermediate form: a copy of the set).
class PLATFORM_EXPORT ASMM_INTERMEDIATE_RECORD {
public:
    explicit ASMM_INTERMEDIATE_RECORD(const ASMM_BLOCK_TYPE& type) : m_values(type) {}
    const ASMM_ATTRIBUTE_SET& get_values() const { return m_values; }
    ASMM_ATTRIBUTE_SET& values() { return m_values; }

private:
    ASMM_ATTRIBUTE_SET m_values;
};

class PLATFORM_EXPORT ASMM_BIT_RECORD_DESCRIPTION {
public:
    explicit ASMM_BIT_RECORD_DESCRIPTION(const ASMM_BLOCK_TYPE& type) : m_type(type) {}
    int get_bit_count() const { return static_cast<int>(m_type.bits.size()); }
    // An index out of range is an internal error (tag "ASMM").
    const ASMM_BIT_DESCRIPTOR& get_bit_descriptor(int index) const;

private:
    const ASMM_BLOCK_TYPE& m_type;
};

// A block's configuration bits, each defined or not.
class PLATFORM_EXPORT ASMM_BIT_RECORD {
public:
    explicit ASMM_BIT_RECORD(const ASMM_BLOCK_TYPE& type);
    const ASMM_BIT_RECORD_DESCRIPTION& get_description() const { return m_description; }
    const ASMM_SYMBOL& get_block_type_symbol() const { return m_type.symbol; }
    // An index out of range is an internal error (tag "ASMM").
    void set_bit(int index, bool value);
    bool get_bit(int index) const;
    bool is_defined(int index) const;
    int get_width() const { return m_description.get_bit_count(); }

    // The record as the block's bit image (ASMM_BLOCK_TYPE::frame_width): frames of the frame width, the
    // last one filled up with bits not defined; a frame width of 0 gives one chain of frame-count bits,
    // read as frame 0. A bit reads '1', '0', or 'x' when not defined (or beyond the record).
    std::uint32_t get_frame_count() const;
    std::uint32_t get_frame_width() const { return m_type.frame_width; }
    char get_image_bit(std::uint32_t frame, std::uint32_t index) const;

private:
    const ASMM_BLOCK_TYPE& m_type;
    ASMM_BIT_RECORD_DESCRIPTION m_description;
    std::vector<std::uint8_t> m_bits;    // 0, 1; 2 for not defined
};

// The block model's view of one opened device: its blocks' bit addresses, the CRAM and CFF buffers it
// writes (a configuration image and a memory copy, both written bit for bit; bit k is bit k % 8 of byte
// k / 8), and its routing bits.
class PLATFORM_EXPORT ASMM_BLOCK_DEVICE {
public:
    explicit ASMM_BLOCK_DEVICE(const ASMM_DEVICE_TYPE& type) : m_type(type) {}
    ASMM_BLOCK_DEVICE(const ASMM_BLOCK_DEVICE&) = delete;
    ASMM_BLOCK_DEVICE& operator=(const ASMM_BLOCK_DEVICE&) = delete;

    const ASMM_DEVICE_TYPE& get_device_type() const { return m_type; }
    // Either buffer may be null (not written); a second binding is an internal error (tag "ASMM").
    void bind_cram(std::uint32_t address_width, std::uint32_t data_width, std::uint8_t* image,
                   std::uint8_t* memory);
    void bind_cff(std::uint32_t width, std::uint8_t* image, std::uint8_t* memory);
    bool is_cram_bound() const { return m_cram_bits != 0; }
    std::uint32_t get_cram_bit_count() const { return m_cram_bits; }
    unsigned get_cram_bind_count() const { return m_cram_binds; }

    // The index of the uid among the device's blocks; -1 when it is none of them.
    int get_uid_index(const ASMM_SYMBOL& uid) const;
    // Sets the CRAM bit of the routing element's (mux, signal) setting; false (nothing written) when
    // the type library lists no such bit or the CRAM is not bound.
    bool rpi(const ASMM_SYMBOL& mux, const ASMM_SYMBOL& signal, bool bit);
    // Writes one CRAM bit; addresses at or beyond the bound bit count are ignored (false).
    bool write_cram_bit(std::uint32_t address, bool value);
    // Reads one CRAM bit of the configuration image (the memory copy when no image is bound); false
    // (value untouched) for an address at or beyond the bound bit count.
    bool read_cram_bit(std::uint32_t address, bool& value) const;

private:
    const ASMM_DEVICE_TYPE& m_type;
    std::uint32_t m_cram_bits = 0;
    std::uint8_t* m_cram_image = nullptr;
    std::uint8_t* m_cram_memory = nullptr;
    std::uint32_t m_cff_bits = 0;
    std::uint8_t* m_cff_image = nullptr;
    std::uint8_t* m_cff_memory = nullptr;
    unsigned m_cram_binds = 0;
};

class PLATFORM_EXPORT ASMM_TYPE_LIBRARY {
public:
    explicit ASMM_TYPE_LIBRARY(const ASMM_ITYPE_FACTORY& factory) : m_factory(factory) {}
    const ASMM_SYMBOL_TABLE* get_symbol_table() const { return &m_factory.get_symbol_table(); }
    // The index of a block type the model assembles; -1 for any other symbol.
    int get_block_type_index(const ASMM_SYMBOL& type) const;
    const ASMM_SYMBOL& get_family_symbol() const;
    const ASMM_ITYPE_FACTORY& get_factory() const { return m_factory; }

private:
    const ASMM_ITYPE_FACTORY& m_factory;
    mutable ASMM_SYMBOL m_family;
};

// Makes the model's records and devices. A type or device symbol the library does not know is an
// internal error (tag "ASMM") naming it, except create_device, which answers null.
class PLATFORM_EXPORT ASMM_RECORD_FACTORY {
public:
    explicit ASMM_RECORD_FACTORY(const ASMM_ITYPE_FACTORY& factory) : m_factory(factory) {}
    std::unique_ptr<ASMM_ATTRIBUTE_SET> create_attribute_set(const ASMM_SYMBOL& type) const;
    std::unique_ptr<ASMM_INTERMEDIATE_RECORD> create_intermediate_record(const ASMM_SYMBOL& type) const;
    std::unique_ptr<ASMM_BIT_RECORD> create_bit_record(const ASMM_SYMBOL& type) const;
    std::unique_ptr<ASMM_BLOCK_DEVICE> create_device(const ASMM_SYMBOL& device) const;

private:
    const ASMM_BLOCK_TYPE& block_type(const ASMM_SYMBOL& type) const;
    const ASMM_ITYPE_FACTORY& m_factory;
};

class PLATFORM_EXPORT ASMM_BIT_ENGINE {
public:
    explicit ASMM_BIT_ENGINE(ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& externals) : m_externals(externals) {}
    void attributes_to_intermediate(const ASMM_ATTRIBUTE_SET& attributes, ASMM_INTERMEDIATE_RECORD& record) const;
    // Asks the externals' convert.
    void intermediate_to_bits(const ASMM_INTERMEDIATE_RECORD& record, ASMM_BIT_RECORD& bits) const;
    // Writes every defined bit of the record at the block's bit address; false (nothing written) when
    // the uid is not a block of the device or the device's CRAM is not bound.
    bool write(const ASMM_BIT_RECORD& bits, ASMM_BLOCK_DEVICE& device, const ASMM_SYMBOL& uid) const;

private:
    ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& m_externals;
};

class PLATFORM_EXPORT ASMM_IINSTANCE {
public:
    virtual ~ASMM_IINSTANCE() = default;
    virtual const ASMM_TYPE_LIBRARY* get_type_library() const = 0;
    virtual const ASMM_BIT_ENGINE* get_bit_engine() const = 0;
    virtual const ASMM_RECORD_FACTORY* get_record_factory() const = 0;
};

// A model instance over the factory's type library; calls externals.attach with it. The caller owns
// the result; the factory and the externals must outlive it.
PLATFORM_EXPORT ASMM_IINSTANCE* bitsmodel_create_iinstance(ASMM_ITYPE_FACTORY& factory,
                                                           ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& externals);

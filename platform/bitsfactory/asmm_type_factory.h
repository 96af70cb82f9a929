// The assembler type libraries of the second-generation block model. A type library describes one
// device type and the block types configured in it: the symbols it uses, the device catalogue (device
// name to id, 0 for an unknown name), the device table (id to the two geometry records of the device's
// configuration image), the device type's blocks (uid, block type, bit address) and routing bits, and
// the block types' attributes and bits. The registry records (device name, library path) pairs; a path
// names a type-library data file (the path plus ".ddb", JSON, docs/device-format.md), read when the
// name's factory is first asked for. No code is ever loaded from a path.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ASMM_SYMBOL_TABLE;

// A symbol of a type library: its id in the library's table (0 is the null symbol) and its text.
class PLATFORM_EXPORT ASMM_SYMBOL {
public:
    ASMM_SYMBOL() = default;
    bool is_null() const { return m_id == 0; }
    std::uint32_t get_id() const { return m_id; }
    // "" for the null symbol.
    const std::string& get_name() const;
    bool operator==(const ASMM_SYMBOL& other) const { return m_id == other.m_id && m_table == other.m_table; }
    bool operator!=(const ASMM_SYMBOL& other) const { return !(*this == other); }
    bool operator<(const ASMM_SYMBOL& other) const { return m_id < other.m_id; }

private:
    friend class ASMM_SYMBOL_TABLE;
    ASMM_SYMBOL(std::uint32_t id, const ASMM_SYMBOL_TABLE* table) : m_id(id), m_table(table) {}

    std::uint32_t m_id = 0;
    const ASMM_SYMBOL_TABLE* m_table = nullptr;
};

// Writes the symbol's text ("<null>" for the null symbol).
PLATFORM_EXPORT std::ostream& operator<<(std::ostream& out, const ASMM_SYMBOL& symbol);

class PLATFORM_EXPORT ASMM_SYMBOL_TABLE {
public:
    ASMM_SYMBOL_TABLE();
    ASMM_SYMBOL_TABLE(const ASMM_SYMBOL_TABLE&) = delete;
    ASMM_SYMBOL_TABLE& operator=(const ASMM_SYMBOL_TABLE&) = delete;

    // The null symbol for a text not in the table.
    ASMM_SYMBOL lookup(std::string_view name) const;
    // "" for the null symbol or a symbol of another table.
    const std::string& get_name(const ASMM_SYMBOL& symbol) const;
    // The symbols in id order (id 1 first).
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_names.size() - 1); }
    ASMM_SYMBOL at(std::uint32_t id) const;

    // Builder: the symbol of the text, added when new.
    ASMM_SYMBOL intern(std::string_view name);

private:
    std::vector<std::string> m_names; // index 0: the null symbol's ""
    std::map<std::string, std::uint32_t, std::less<>> m_ids;
};

// One geometry record of a device: the widths of its configuration image.
struct ASMM_GEOMETRY_RECORD {
    std::uint32_t cram_data_width = 0;
    std::uint32_t cram_address_width = 0;
    std::uint32_t cff_width = 0;
    std::uint32_t get_cram_data_width() const { return cram_data_width; }
    std::uint32_t get_cram_address_width() const { return cram_address_width; }
    std::uint32_t get_cff_width() const { return cff_width; }
};

struct ASMM_DEVICE_DESCRIPTION {
    std::string name;
    ASMM_GEOMETRY_RECORD geometry[2];
    const ASMM_GEOMETRY_RECORD& get_geometry(int index) const { return geometry[index]; }
};

// Device name to id; 0 for an unknown name.
class PLATFORM_EXPORT ASMM_DEVICE_CATALOGUE {
public:
    std::uint32_t get_device_id(const std::string& name) const;
    void add(const std::string& name, std::uint32_t id) { m_ids[name] = id; }

private:
    std::map<std::string, std::uint32_t> m_ids;
};

// Device id to description; null for an id without one.
class PLATFORM_EXPORT ASMM_DEVICE_TABLE {
public:
    const ASMM_DEVICE_DESCRIPTION* get_device_description(std::uint32_t id) const;
    void add(std::uint32_t id, const ASMM_DEVICE_DESCRIPTION& description) { m_devices[id] = description; }

private:
    std::map<std::uint32_t, ASMM_DEVICE_DESCRIPTION> m_devices;
};

// An attribute of a block type: its name, its value kind (0 a symbol, 1 a bit vector), its width (bit
// vectors), its id for the block-configuration-to-bits library, and the values a symbol may take.
struct ASMM_ATTRIBUTE_DESCRIPTOR {
    enum VALUE_KIND { SYMBOL = 0, BIT_VECTOR = 1 };
    ASMM_SYMBOL name;
    int value_kind = SYMBOL;
    unsigned width = 0;
    int attribute_id = 0;
    std::vector<ASMM_SYMBOL> values;

    const ASMM_SYMBOL& get_name() const { return name; }
    const ASMM_SYMBOL& get_symbol() const { return name; }
    int get_value_kind() const { return value_kind; }
    int get_attribute_id() const { return attribute_id; }
};

// A bit of a block type's bit record: its name and the index of the image bit it copies, -1 for none.
struct ASMM_BIT_DESCRIPTOR {
    ASMM_SYMBOL name;
    int image_index = -1;
    const ASMM_SYMBOL& get_symbol() const { return name; }
    int get_image_index() const { return image_index; }
};

// How the block-configuration-to-bits library sets image bits for a block type: a symbol attribute's
// value sets listed image bits (verdict 1), a bit-vector attribute's bit i gives image bit base + i its
// value (verdict 1 or 0); every other image bit has the block type's default verdict.
struct ASMM_IMAGE_RULE {
    int attribute_id = 0;
    std::string value;              // symbol attributes: the block value (e.g. "A__B__fast")
    std::vector<unsigned> bits;     // symbol attributes: the image bits set
    int vector_base = -1;           // bit-vector attributes: the first image bit
};

struct PLATFORM_EXPORT ASMM_BLOCK_TYPE {
    ASMM_SYMBOL symbol;
    bool assembled = true;          // false: the block model does not assemble this type
    std::vector<ASMM_ATTRIBUTE_DESCRIPTOR> attributes;
    std::vector<ASMM_BIT_DESCRIPTOR> bits;
    unsigned image_size = 0;
    int default_verdict = 0;        // 0 to 4
    // The bit record read as a block's bit image: frames of this many bits (bit record bit f x width + i
    // is bit i of frame f); 0 for a block whose bits form one configuration flip-flop chain.
    unsigned frame_width = 0;
    std::vector<ASMM_IMAGE_RULE> image_rules;

    const ASMM_SYMBOL& get_symbol() const { return symbol; }
    // -1 when the type has no attribute of that name.
    int get_index_of(const ASMM_SYMBOL& name) const;
    // The index of the bit of that name in the bit record; -1 when the type has none.
    int get_bit_index_of(const ASMM_SYMBOL& name) const;
};

// A block of the device type: its uid, its type and the CRAM address of its bit 0.
struct ASMM_DEVICE_BLOCK {
    ASMM_SYMBOL uid;
    ASMM_SYMBOL type;
    bool spare_row = false;
    std::uint32_t bit_address = 0;
    // The CRAM address of bit `bit` of the block's bit record.
    std::uint32_t get_bit_address(int bit) const { return bit_address + static_cast<std::uint32_t>(bit); }
};

// The CRAM bit a routing element's (mux, signal) RPI setting writes.
struct ASMM_ROUTING_BIT {
    ASMM_SYMBOL mux;
    ASMM_SYMBOL signal;
    std::uint32_t address = 0;
};

struct PLATFORM_EXPORT ASMM_DEVICE_TYPE {
    ASMM_SYMBOL name;
    ASMM_SYMBOL family;
    std::string icd_name;
    std::uint32_t width = 0, height = 0;
    // The widths of the configuration image (the device's second geometry record).
    ASMM_GEOMETRY_RECORD image;
    std::vector<ASMM_DEVICE_BLOCK> blocks;
    std::vector<ASMM_ROUTING_BIT> routing_bits;
};

class PLATFORM_EXPORT ASMM_ITYPE_FACTORY {
public:
    virtual ~ASMM_ITYPE_FACTORY() = default;
    virtual const std::string& get_name() const = 0;
    virtual const ASMM_SYMBOL_TABLE& get_symbol_table() const = 0;
    virtual const ASMM_DEVICE_CATALOGUE& get_device_catalogue() const = 0;
    virtual const ASMM_DEVICE_TABLE& get_device_table() const = 0;
    // The library's family (e.g. "ombrex").
    virtual ASMM_SYMBOL get_family() const = 0;
    // The family name under which the block-configuration-to-bits library knows the library's block
    // types (the library's "bcm2bits_family", its family by default).
    virtual const std::string& get_bcm2bits_family() const = 0;
    // Null for a symbol that names no device type / block type of the library.
    virtual const ASMM_DEVICE_TYPE* find_device_type(const ASMM_SYMBOL& name) const = 0;
    virtual const ASMM_BLOCK_TYPE* find_block_type(const ASMM_SYMBOL& name) const = 0;
    virtual const std::vector<ASMM_BLOCK_TYPE>& get_block_types() const = 0;
};

class PLATFORM_EXPORT ASMM_TYPE_FACTORY_REGISTRY {
public:
    // The factory registered for the name, its library read on first use; null when the name is not
    // registered or its library cannot be read (get_last_error says why, naming the file and place).
    ASMM_ITYPE_FACTORY* find(const std::string& name);
    // Records the pair; a second registration of a name replaces the path (and drops a factory read
    // from the former path).
    void register_factory(const std::string& name, const std::string& library_path);
    // Reads a type library from a data file (the path as given, extension included); null with *error
    // set (file and place) when it cannot be read.
    static std::unique_ptr<ASMM_ITYPE_FACTORY> load_type_library(const std::string& file, std::string* error);
    // The factories read so far, in name order.
    std::vector<const ASMM_ITYPE_FACTORY*> loaded_factories() const;
    // The registered names, sorted.
    std::vector<std::string> list_names() const;
    // "" when the name is not registered.
    std::string get_path(const std::string& name) const;
    const std::string& get_last_error() const { return m_last_error; }
    // How many registrations were made (a scan that runs twice shows here).
    unsigned get_registration_count() const { return m_registrations; }
    // Test hook: registers a type library made in memory under the name (no path).
    void install_factory(const std::string& name, std::unique_ptr<ASMM_ITYPE_FACTORY> factory);

private:
    struct ENTRY {
        std::string path;
        std::unique_ptr<ASMM_ITYPE_FACTORY> factory;
    };
    std::map<std::string, ENTRY> m_entries;
    std::string m_last_error;
    unsigned m_registrations = 0;
};

// The process-wide registry (emptied by standin_reset_all).
PLATFORM_EXPORT ASMM_TYPE_FACTORY_REGISTRY& bitsfactory_get_type_factory_registry();

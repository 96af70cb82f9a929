// The block configuration model of a compiled design: the configured blocks of the chip (instances of
// block types holding custom attributes, a symbolic value each, and direct attributes, a bit vector
// each), the intents that list each block type's attributes, the device's top-level intent instances
// with their locations, and the routing programmable-interconnect (RPI) settings of the block ports that
// map to a routing element. The project loader builds it from the project file's "block_configuration"
// section (docs/project-format.md); DBCM_DB_MANAGER::read_chip serves the open project's chip.
#pragma once

#include "platform_export.h"

#include "blockports/ihc_block.h"
#include "graphlib/zgl_uid32.h"
#include "symbolcore/zsym.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_hash_lite_sys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// One attribute of an intent: custom (a symbolic value, with a default) or direct (a bit vector of a
// fixed width, default all zero).
class PLATFORM_EXPORT DBCM_ATTRIBUTE {
public:
    enum KIND { CUSTOM = 0, DIRECT = 1 };

    DBCM_ATTRIBUTE(ZSYM name, KIND kind, ZSYM default_value, unsigned width)
        : m_name(name), m_kind(kind), m_default(default_value), m_width(width) {}

    const ZSYM& get_name() const { return m_name; }
    KIND get_kind() const { return m_kind; }
    // Custom attributes only; the null symbol for a direct one.
    const ZSYM& get_default_value() const { return m_default; }
    // Direct attributes only; 0 for a custom one.
    unsigned get_width() const { return m_width; }

private:
    ZSYM m_name;
    KIND m_kind;
    ZSYM m_default;
    unsigned m_width;
};

// The attributes a block type carries, in the order the project lists them.
class PLATFORM_EXPORT DBCM_INTENT {
public:
    using ATTRIBUTE_LIST = std::vector<std::pair<ZSYM, const DBCM_ATTRIBUTE*>>;
    using const_iterator = ATTRIBUTE_LIST::const_iterator;

    explicit DBCM_INTENT(ZSYM type) : m_type(type) {}
    DBCM_INTENT(const DBCM_INTENT&) = delete;
    DBCM_INTENT& operator=(const DBCM_INTENT&) = delete;

    const ZSYM& get_type() const { return m_type; }
    // Each element: the attribute's name and the attribute.
    const_iterator attribute_begin() const { return m_list.begin(); }
    const_iterator attribute_end() const { return m_list.end(); }
    // Null when the intent has no attribute of that name.
    const DBCM_ATTRIBUTE* find_attribute(const ZSYM& name) const;
    // The block type's hard-block description: its ports (none when the project lists none).
    const IHC_BLOCK* get_ihc_block() const { return &m_ihc_block; }

    // Builder: false (nothing added) when the name is taken.
    bool add_attribute(const DBCM_ATTRIBUTE& attribute);
    IHC_BLOCK& ihc_block() { return m_ihc_block; }

private:
    ZSYM m_type;
    IHC_BLOCK m_ihc_block;
    std::vector<std::unique_ptr<DBCM_ATTRIBUTE>> m_attributes;
    ATTRIBUTE_LIST m_list;
};

// One configured block: its type, its intent and the attribute values it holds. Values are keyed by the
// attribute's name; an instance may lack some of its intent's attributes.
class PLATFORM_EXPORT DBCM_INSTANCE {
public:
    DBCM_INSTANCE(BCM_SYMBOL name, ZSYM type, const DBCM_INTENT* intent)
        : m_name(name), m_type(type), m_intent(intent) {}

    const BCM_SYMBOL& get_name() const { return m_name; }
    const ZSYM& get_type() const { return m_type; }
    // Never null for an instance of the model (the loader refuses a block whose type has no intent).
    const DBCM_INTENT* get_intent() const { return m_intent; }

    bool symbol_exists(const BCM_SYMBOL& name) const { return m_symbols.count(name) != 0; }
    // The null symbol when absent.
    ZSYM get_symbol(const BCM_SYMBOL& name) const;
    void set_symbol(const BCM_SYMBOL& name, const ZSYM& value) { m_symbols[name] = value; }

    bool bitvec_exists(const BCM_SYMBOL& name) const { return m_bitvecs.count(name) != 0; }
    // An empty vector when absent.
    const ZTL_BOOL_VECTOR& get_bitvec(const BCM_SYMBOL& name) const;
    void set_bitvec(const BCM_SYMBOL& name, const ZTL_BOOL_VECTOR& value) { m_bitvecs[name] = value; }

private:
    BCM_SYMBOL m_name;
    ZSYM m_type;
    const DBCM_INTENT* m_intent;
    std::map<BCM_SYMBOL, ZSYM> m_symbols;
    std::map<BCM_SYMBOL, ZTL_BOOL_VECTOR> m_bitvecs;
};

// A top-level intent instance of the device: where one block sits. The path is the first member.
class PLATFORM_EXPORT DBCM_INTENT_INSTANCE {
public:
    DBCM_INTENT_INSTANCE(const BCM_HPATH* path, ZSYM type, BCM_SYMBOL name, int x, int y, int z)
        : m_path(path), m_type(type), m_name(name), m_x(x), m_y(y), m_z(z) {}

    // May be null.
    const BCM_HPATH* get_hpath() const { return m_path; }
    const ZSYM& get_type() const { return m_type; }
    const BCM_SYMBOL& get_name() const { return m_name; }
    int get_x() const { return m_x; }
    int get_y() const { return m_y; }
    int get_z() const { return m_z; }

    const BCM_HPATH* m_path;

private:
    ZSYM m_type;
    BCM_SYMBOL m_name;
    int m_x, m_y, m_z;
};

// A block location.
struct DBCM_COORDINATE {
    int x = -1, y = -1, z = -1;
    bool is_valid() const { return x >= 0; }
};

// The RPI settings of one block: the bit of each of its ports that maps to a routing element.
class PLATFORM_EXPORT DBCM_RPI {
public:
    using SETTINGS = std::map<ZGL::UID32, bool>;

    bool has_rpi_setting(ZGL::UID32 port) const { return m_settings.count(port) != 0; }
    // False when the port has no setting.
    bool get_rpi_bit(ZGL::UID32 port) const;
    // (port uid, bit) pairs in ascending uid order.
    SETTINGS::const_iterator rpi_begin() const { return m_settings.begin(); }
    SETTINGS::const_iterator rpi_end() const { return m_settings.end(); }

    void set_rpi_bit(ZGL::UID32 port, bool bit) { m_settings[port] = bit; }

private:
    SETTINGS m_settings;
};

// A block port that maps to a routing element: the block's path, the port's name and the routing
// element's mux and signal names.
struct DBCM_RPI_PORT {
    const BCM_HPATH* path = nullptr;
    std::string name;
    std::string mux;
    std::string signal;
};

class PLATFORM_EXPORT DBCM_DEVICE {
public:
    using INTENT_INSTANCE_TABLE = ZTL_HASH_LITE<std::string, DBCM_INTENT_INSTANCE*>;
    using PORT_MAP = std::map<ZGL::UID32, DBCM_RPI_PORT>;

    DBCM_DEVICE() = default;
    DBCM_DEVICE(const DBCM_DEVICE&) = delete;
    DBCM_DEVICE& operator=(const DBCM_DEVICE&) = delete;

    // The device type name (the type library's device name).
    const std::string& get_device_name() const { return m_device_name; }

    // The top-level intent instances, keyed by their path text.
    ZTL_HASH_LITE_CONST_ITERATOR<std::string, DBCM_INTENT_INSTANCE*> top_level_intent_instance_begin() const {
        return m_top_level.begin();
    }
    ZTL_HASH_LITE_CONST_ITERATOR<std::string, DBCM_INTENT_INSTANCE*> top_level_intent_instance_end() const {
        return m_top_level.end();
    }
    std::size_t top_level_intent_instance_count() const { return m_instances.size(); }
    // Null when no instance sits there.
    const DBCM_INTENT_INSTANCE* get_instance(int x, int y, int z) const;
    // The location of the instance of that name; invalid (all -1) when none.
    DBCM_COORDINATE get_uid_mapping(const BCM_SYMBOL& name) const;

    // The ports that map to a routing element, in ascending uid order.
    PORT_MAP::const_iterator port_to_rpi_map_begin() const { return m_ports.begin(); }
    PORT_MAP::const_iterator port_to_rpi_map_end() const { return m_ports.end(); }
    // Null when the uid is not a mapped port or its block has no path.
    const BCM_HPATH* get_port_path(ZGL::UID32 port) const;
    // "" when the uid is not a mapped port.
    std::string get_port_name(ZGL::UID32 port) const;
    // False (both texts emptied) when the uid is not a mapped port.
    bool get_rpi_mux_and_signal_name(ZGL::UID32 port, std::string& mux, std::string& signal) const;

    // Builder (the loader and tests).
    void set_device_name(const std::string& name) { m_device_name = name; }
    // False (nothing added) when the path or the location is taken.
    bool add_intent_instance(const BCM_HPATH& path, ZSYM type, int x, int y, int z);
    // False when the uid is taken.
    bool add_rpi_port(ZGL::UID32 port, const BCM_HPATH& block_path, const std::string& name,
                      const std::string& mux, const std::string& signal);
    // The stored copy of a path given to the builder; null when none.
    const BCM_HPATH* find_path(const std::string& text) const;

private:
    const BCM_HPATH* intern_path(const BCM_HPATH& path);

    std::string m_device_name;
    std::vector<std::unique_ptr<BCM_HPATH>> m_paths;
    std::map<std::string, const BCM_HPATH*> m_path_index;
    std::vector<std::unique_ptr<DBCM_INTENT_INSTANCE>> m_instances;
    INTENT_INSTANCE_TABLE m_top_level;
    struct LOCATION_HASH {
        std::size_t operator()(const std::tuple<int, int, int>& at) const {
            std::uint64_t h = static_cast<std::uint32_t>(std::get<0>(at));
            h = h * 0x9e3779b97f4a7c15ull + static_cast<std::uint32_t>(std::get<1>(at));
            h = h * 0x9e3779b97f4a7c15ull + static_cast<std::uint32_t>(std::get<2>(at));
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<std::tuple<int, int, int>, const DBCM_INTENT_INSTANCE*, LOCATION_HASH> m_by_location;
    // Instance name -> the first instance of that name, for the importer's look-up per block.
    std::unordered_map<ZSYM, const DBCM_INTENT_INSTANCE*> m_by_name;
    PORT_MAP m_ports;
};

// The chip: the device, the intents, the block instances at their paths and their RPI settings.
class PLATFORM_EXPORT DBCM_CHIP {
public:
    DBCM_CHIP() = default;
    DBCM_CHIP(const DBCM_CHIP&) = delete;
    DBCM_CHIP& operator=(const DBCM_CHIP&) = delete;

    DBCM_DEVICE* get_device() { return &m_device; }
    const DBCM_DEVICE* get_device() const { return &m_device; }

    // Null when no block sits at the path (or the path is null).
    const DBCM_INSTANCE* get_instance(const BCM_HPATH* path) const;
    // By the block's name (the path's own symbol); null when none.
    const DBCM_INSTANCE* get_instance(const BCM_SYMBOL& name) const;
    // A copy of the instance with its attributes, owned by the caller.
    std::unique_ptr<DBCM_INSTANCE> flatten(const DBCM_INSTANCE& instance) const;
    // The block's RPI settings; an empty record (never null) for a block without any.
    const DBCM_RPI* get_rpi(const BCM_HPATH* path) const;

    // Null for an unknown type.
    const DBCM_INTENT* get_intent(const ZSYM& type) const;

    // Builder (the loader and tests).
    // False when the type has an intent already.
    bool add_intent(std::unique_ptr<DBCM_INTENT> intent);
    // Adds the block at its path (an intent instance of the device and a block instance of the chip);
    // null when the path or location is taken or the type has no intent.
    DBCM_INSTANCE* add_block(const BCM_HPATH& path, ZSYM type, int x, int y, int z);
    // The RPI record of a block, made on first use; null when no block sits at the path.
    DBCM_RPI* rpi_of(const BCM_HPATH& path);

private:
    DBCM_DEVICE m_device;
    std::map<ZSYM, std::unique_ptr<DBCM_INTENT>> m_intents;
    std::map<std::string, std::unique_ptr<DBCM_INSTANCE>> m_blocks;  // by path text
    std::unordered_map<ZSYM, const DBCM_INSTANCE*> m_by_name;
    std::map<std::string, DBCM_RPI> m_rpi;                           // by path text
    DBCM_RPI m_empty_rpi;
};

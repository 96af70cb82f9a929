// The routing bit database and the RPI cache of the structured-ASIC mode, and the simple RPI setting
// group with the core's factory for it.
//
// The bit database pairs configuration-bit addresses with routing elements and turns the bits into
// polarity settings of the block-configuration atoms' caddies; the cache lists, per RPI setting group,
// the atom type, input port type and bus index whose polarity the group writes. Both are one-instance
// models the host creates.
#pragma once

#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_types.h"
#include "bitscore_export.h"
#include "netcore/cdb_port_types.h"

#include <map>

class ASM_BITFIELD;
class ASMCC_CADDY_SHACK_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

class BITSCORE_EXPORT ASMCC_RPI_BIT_DB_MODEL : public ASM_MODEL {
public:
    // Registers the one instance (a second live one stops), turns the automatic RPI netlist on and
    // loads the bit table.
    ASMCC_RPI_BIT_DB_MODEL();
    // Copies the map and the flag; registers nothing.
    ASMCC_RPI_BIT_DB_MODEL(const ASMCC_RPI_BIT_DB_MODEL& other);
    ASMCC_RPI_BIT_DB_MODEL& operator=(const ASMCC_RPI_BIT_DB_MODEL& other);
    ~ASMCC_RPI_BIT_DB_MODEL() override;

    static ASMCC_RPI_BIT_DB_MODEL* get_instance() { return m_instance; }
    // False without an instance, else the instance's flag.
    static bool is_auto_rpi_netlist_enabled();
    void disable_rpi_netlist() { m_auto_rpi_netlist = false; }
    // DEV_ILLEGAL_GLOBAL_ID for an address without a routing element.
    unsigned int lookup_gid_for_rpi_bit(int address) const;
    // Each bit of the table with a fabric-port entry becomes a "%s[%d]" polarity setting in the caddy of
    // the port's block-configuration atom; an unconnected port is tied to VCC first.
    void extract_rpi_bits_to_caddy_shack(ASM_BITFIELD* bitfield, ASMCC_CADDY_SHACK_BASE* shack);

    static ASMCC_RPI_BIT_DB_MODEL* m_instance;

private:
    void load_rpi_bit_from_dirt();

    std::map<int, unsigned int> m_bit_map;
    bool m_auto_rpi_netlist;
};

class BITSCORE_EXPORT ASMCC_RPI_CACHE_MODEL : public ASM_MODEL {
public:
    struct ENTRY {
        CDB_ATOM_TYPE atom_type;
        DB_INPUT_PORT_TYPE port_type;
        int bus_index;
    };

    // Registers the one instance (a second live one stops) and, unless the switch
    // asm_bypass_rpi_loading is on, loads the cache.
    ASMCC_RPI_CACHE_MODEL();
    ASMCC_RPI_CACHE_MODEL(const ASMCC_RPI_CACHE_MODEL& other);
    ASMCC_RPI_CACHE_MODEL& operator=(const ASMCC_RPI_CACHE_MODEL& other);
    ~ASMCC_RPI_CACHE_MODEL() override;

    static ASMCC_RPI_CACHE_MODEL* get_instance() { return m_instance; }
    // A missing position stops with "Missing rpi cache index".
    void find_rpi_cache_entry(int position, CDB_ATOM_TYPE& atom_type, DB_INPUT_PORT_TYPE& port_type,
                              int& bus_index) const;

    static ASMCC_RPI_CACHE_MODEL* m_instance;

private:
    void load_rpi_cache_from_dirt();

    std::map<int, ENTRY> m_cache;
};

// Writes one bit per atom of its type from the polarity of the atom's addressed input.
class BITSCORE_EXPORT ASM_SIMPLE_RPI_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    // The cache must exist; the group's record is the cache entry at the arch group's index.
    explicit ASM_SIMPLE_RPI_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group);

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    CDB_ATOM_TYPE m_atom_type;
    DB_INPUT_PORT_TYPE m_port_type;
    int m_bus_index;
};

// A new simple RPI group for an arch group of type 2754, null for any other; the host owns it.
BITSCORE_EXPORT ASM_ARCH_GROUP* asmcc_search_for_rpi_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                 const CDB_CHIP_DB_ENTRY* chip,
                                                                 const FIO_PATH* path);

// The hard-block content models and the generic hard-block setting group.
//
// A content model collects, during the atom phase, per block index of its block type the block's
// content record (its block-configuration atom and port mapping). ASM_GENERIC_U2B_ARCH_GROUP writes, at
// the end of the phase, its one setting for every block that the content model of its block type
// collected, read from that block's block-configuration atom. With the switch
// asm_prevent_caching_settings its statics keep the setting name last handled, which the full-chip
// bitfield's error texts show.
#pragma once

#include "asmcc_model_export.h"
#include "bitscore_export.h"
#include "msgcore/msg_internal_error.h"

#include <map>
#include <string>

struct U2B_BCM_CONTENT;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;
class U2B_BCM_NETLIST;
class U2B_CONFIG_DB;
class U2B_MAPPING_DATA;
class ZTL_BOOL_VECTOR;

class BITSCORE_EXPORT ASMCC_U2B_MODEL_BASE : public ASM_MODEL {
public:
    using CONTENT_MAP = std::map<ulong32, U2B_BCM_CONTENT*>;

    virtual CDB_ATOM_NODE* get_bcm_atom(unsigned long index) const = 0;
    virtual U2B_MAPPING_DATA* get_u2b_port_mapping(unsigned long index) const = 0;
    virtual CONTENT_MAP::const_iterator get_u2b_bcm_content_map_begin() const = 0;
    virtual CONTENT_MAP::const_iterator get_u2b_bcm_content_map_end() const = 0;
};

// The content map and the block type that the content models share, with the four look-ups over them.
// A model's process_atom acts only on atoms of its block type (s_atom_block_type), under the current
// block index (s_atom_asm_index).
class BITSCORE_EXPORT ASMCC_U2B_CONTENT_MODEL : public ASMCC_U2B_MODEL_BASE {
public:
    int query_atom() override { return 1; }

    // The single block-configuration atom of the block; a block without a record, or with another number
    // of atoms, is an internal error.
    CDB_ATOM_NODE* get_bcm_atom(unsigned long index) const override;
    // The block's port mapping (null when the record has none); a block without a record is an internal
    // error.
    U2B_MAPPING_DATA* get_u2b_port_mapping(unsigned long index) const override;
    CONTENT_MAP::const_iterator get_u2b_bcm_content_map_begin() const override {
        return m_u2b_bcm_data.begin();
    }
    CONTENT_MAP::const_iterator get_u2b_bcm_content_map_end() const override { return m_u2b_bcm_data.end(); }

protected:
    explicit ASMCC_U2B_CONTENT_MODEL(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) : m_block_type(block_type) {}

    bool is_current_block_type() const { return ASM_MODEL::s_atom_block_type == m_block_type; }

    CONTENT_MAP m_u2b_bcm_data;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

// Gives every block of its type one fixed atom (owned) and no port mapping.
class BITSCORE_EXPORT ASMCC_U2B_MODEL_DUMMY : public ASMCC_U2B_CONTENT_MODEL {
public:
    ASMCC_U2B_MODEL_DUMMY(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, CDB_ATOM_NODE* atom)
        : ASMCC_U2B_CONTENT_MODEL(block_type), m_atom(atom) {}
    ASMCC_U2B_MODEL_DUMMY(const ASMCC_U2B_MODEL_DUMMY&) = delete;
    ASMCC_U2B_MODEL_DUMMY& operator=(const ASMCC_U2B_MODEL_DUMMY&) = delete;
    // Deletes the records, then the fixed atom once.
    ~ASMCC_U2B_MODEL_DUMMY() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    CDB_ATOM_NODE* m_atom;
};

// Converts each block's atoms into a content record through the hard-block translator. Without a
// configuration database every atom of the block converts on its own and the later record replaces the
// earlier; with one, the block converts once, through the first of its atoms met, and every other atom
// of the block must belong to that same block. Owns its records and their block-configuration atoms.
class BITSCORE_EXPORT ASMCC_U2B_MODEL : public ASMCC_U2B_CONTENT_MODEL {
public:
    ASMCC_U2B_MODEL(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, U2B_CONFIG_DB* config_db)
        : ASMCC_U2B_CONTENT_MODEL(block_type), m_config_db(config_db) {}
    ASMCC_U2B_MODEL(const ASMCC_U2B_MODEL&) = delete;
    ASMCC_U2B_MODEL& operator=(const ASMCC_U2B_MODEL&) = delete;
    ~ASMCC_U2B_MODEL() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    U2B_CONFIG_DB* m_config_db;
    std::map<CDB_ATOM_NODE*, ulong32> m_u2b_block_index_atom_map;
};

// Takes each block's ready content record from a block-configuration netlist (which keeps owning them);
// two atoms of one block must name the same netlist entry.
class BITSCORE_EXPORT ASMCC_U2B_NETLIST_MODEL : public ASMCC_U2B_CONTENT_MODEL {
public:
    ASMCC_U2B_NETLIST_MODEL(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, U2B_BCM_NETLIST* netlist)
        : ASMCC_U2B_CONTENT_MODEL(block_type), m_netlist(netlist) {}
    ASMCC_U2B_NETLIST_MODEL(const ASMCC_U2B_NETLIST_MODEL&) = delete;
    ASMCC_U2B_NETLIST_MODEL& operator=(const ASMCC_U2B_NETLIST_MODEL&) = delete;
    ~ASMCC_U2B_NETLIST_MODEL() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    U2B_BCM_NETLIST* m_netlist;
    std::map<long32, long32> m_netlist_index_of_block;
};

class BITSCORE_EXPORT ASM_GENERIC_U2B_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    // The first construction in the process reads the debug switch.
    explicit ASM_GENERIC_U2B_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group);

    // Every collected block's setting, from its block-configuration atom.
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_end_of_phase() override { return 1; }

    // The setting name last handled; the debug mode must be on.
    static void get_bcm_debug_info(std::string& attribute) {
        if (!m_debug_mode_enabled)
            MSG_INTERNAL_ERROR::report("m_debug_mode_enabled", "ASMCC", __FILE__, __LINE__);
        attribute = m_debug_attribute;
    }

    // Set by the first construction in the process.
    static bool m_is_initialized;
    // The switch asm_prevent_caching_settings, read at the first construction.
    static bool m_debug_mode_enabled;
    // The setting name last handled ("NONE" at load).
    static std::string m_debug_attribute;

protected:
    // One selection per bit position of the vector.
    void boolvec_mux_select(unsigned long index, ZTL_BOOL_VECTOR& bits, ASMDB_SETTING_STREAMS& streams) const;
};

// A new generic hard-block group for an arch group of type 2745, 2746 or 2747, null for any other; the
// host owns it.
BITSCORE_EXPORT ASM_ARCH_GROUP* asm_search_for_u2b_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                               const CDB_CHIP_DB_ENTRY* chip,
                                                               const FIO_PATH* path);

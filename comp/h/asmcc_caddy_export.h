// Atom caddies and the caddy shack of the structured-ASIC mode.
//
// In the structured-ASIC mode the configuration bits of a block do not go to the full-chip bitfield:
// each configured block owns a caddy (ASMCC_ATOM_CADDY), a per-block bit buffer tied to the
// block-configuration atom that stands for the block. The caddy shack holds every caddy of the device,
// keyed by block type and block index, and is registered in ASM_MODEL::s_caddy_shack;
// ASM_ARCH_GROUP::mux_select hands it the bits of every setting (set_bits). The concrete shack, which
// creates the caddies and fills the maps, belongs to the assembler host.
#pragma once

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class ASM_BITFIELD;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;

class BITSCORE_EXPORT ASMCC_ATOM_CADDY {
public:
    using BLOCK_BIT_TO_TRELLAN_BIT_MAP = std::map<int, ASMDB_TRELLAN_ADDRESS>;
    using DATA_BUFFER_MAP = std::map<std::string, ASM_BITFIELD*>;

    // A caddy without block info: a block buffer of num_bits CRAM bits named "ASM block buffer", into
    // which `bits` are written without conflict detection when num_bits is not 0.
    ASMCC_ATOM_CADDY(ulong32 num_bits, bool flag, CDB_ATOM_NODE* target_atom, ulong32 block_index,
                     std::vector<DB_BIT_SETTING>& bits);
    // Frees the block buffer, the registered-output list and the Trellan data buffers.
    virtual ~ASMCC_ATOM_CADDY();
    ASMCC_ATOM_CADDY(const ASMCC_ATOM_CADDY&) = delete;
    ASMCC_ATOM_CADDY& operator=(const ASMCC_ATOM_CADDY&) = delete;

    ASM_BITFIELD* get_bitfield() { return m_block_buffer; }
    CDB_ATOM_NODE* get_target_atom() { return m_target_atom; }
    std::vector<CDB_ATOM_OTERM*>* get_registered_oterm_list() { return m_registered_oterm_list; }
    const ASMDB_BLOCK_INFO* get_block_info() const { return m_block_info; }
    ulong32 get_block_index() const { return m_block_index; }
    bool cached_signal_config_queue_is_empty() const { return m_cached_signal_config_queue.empty(); }

    // Writes block-level bits: a bit with a Trellan address also goes to its data buffer; every bit goes
    // to the block buffer unless the target atom carries no bits. silent: no conflict detection. The
    // vector ends empty.
    void set_bits(std::vector<DB_BIT_SETTING>& bits, bool silent);

    // Block types whose parameter settings are not applied (only the presence of a key counts).
    static std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, bool> s_block_bypass_settings_map;
    // The netlist facts of the run, set by the first caddy built with them.
    static ASMCC_NETLIST_FAQ* s_netlist_faq;

private:
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING> m_cached_signal_config_queue;
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING> m_cached_signal_polarity_queue;
    ASM_BITFIELD* m_block_buffer;
    CDB_ATOM_NODE* m_target_atom;
    std::vector<CDB_ATOM_OTERM*>* m_registered_oterm_list;
    const BLOCK_BIT_TO_TRELLAN_BIT_MAP* m_block_bit_to_trellan_bit_map;
    DATA_BUFFER_MAP m_trellan_data_buffers;
    const ASMDB_BLOCK_INFO* m_block_info;
    ulong32 m_block_index;
};

class BITSCORE_EXPORT ASMCC_CADDY_SHACK_BASE : public ASM_MODEL {
public:
    // Block index -> caddy (owned).
    using CADDY_MAP = std::map<ulong32, ASMCC_ATOM_CADDY*>;
    // Block type -> its caddies (owned).
    using BLOCK_CADDY_MAP = std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, CADDY_MAP*>;
    // Location gid of a netlist atom -> (block type, block index) of the block that holds it.
    using GID_TO_BLOCK_MAP = std::map<unsigned int, std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32>>;

    // Registers the shack in ASM_MODEL::s_caddy_shack (a later shack replaces an earlier one there).
    ASMCC_CADDY_SHACK_BASE();
    // Deletes every caddy and inner map in map order.
    ~ASMCC_CADDY_SHACK_BASE() override;
    ASMCC_CADDY_SHACK_BASE(const ASMCC_CADDY_SHACK_BASE&) = delete;
    ASMCC_CADDY_SHACK_BASE& operator=(const ASMCC_CADDY_SHACK_BASE&) = delete;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override = 0;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override = 0;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    // Hands the bits to the caddy of (type, index). A missing block type or index leaves the bits
    // untouched when `quiet`, else stops the run.
    void set_bits(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, std::vector<DB_BIT_SETTING>& bits,
                  bool silent, bool quiet);
    // The target atom of the caddy of (type, index); null when there is none and `quiet`.
    CDB_ATOM_NODE* get_target_atom(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, bool quiet);

    void set_modified_by_xml_flow(bool modified) { m_modified_by_xml_flow = modified; }
    bool is_modified_by_xml_flow() const { return m_modified_by_xml_flow; }

protected:
    BLOCK_CADDY_MAP m_block_caddy_map;
    GID_TO_BLOCK_MAP m_gid_to_block_map;
    bool m_modified_by_xml_flow;
    std::vector<CDB_ATOM_NODE*> m_purge_list;
    std::map<unsigned int, ASMCC_ATOM_CADDY*> m_exporting_caddies;

private:
    // The caddy of (type, index), or null.
    ASMCC_ATOM_CADDY* find_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) const;
};

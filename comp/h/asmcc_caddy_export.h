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
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class ASM_BITFIELD;
class ASMCC_CADDY_SHACK_BASE;
class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CGA_INTERFACE;

class BITSCORE_EXPORT ASMCC_ATOM_CADDY {
public:
    using BLOCK_BIT_TO_TRELLAN_BIT_MAP = std::map<int, ASMDB_TRELLAN_ADDRESS>;
    using DATA_BUFFER_MAP = std::map<std::string, ASM_BITFIELD*>;

    // A caddy over the block's setting streams: it takes the Trellan data buffers of the block info,
    // registers itself as exporting caddy when the block exports ports, and, unless the target atom
    // carries no bits, consumes the streams' parameter and signal settings (last first) and writes their
    // block-level bits. Signal configuration is deferred while the periphery is being prewired.
    ASMCC_ATOM_CADDY(ulong32 num_bits, bool flag, CDB_ATOM_NODE* target_atom, ulong32 block_index,
                     ASMDB_SETTING_STREAMS& streams, CGA_INTERFACE* cga, ASMCC_NETLIST_FAQ* netlist_faq,
                     const ASMDB_BLOCK_INFO* block_info, ASMCC_CADDY_SHACK_BASE* shack,
                     ASM_BITFIELD* fullchip_bitfield);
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

    void create_registered_oterm_list();
    void add_oterm_to_registered_list(CDB_ATOM_OTERM* oterm);
    void cache_signal_polarity_setting_for_atom(const ASMDB_BLOCK_SIGNAL_SETTING& setting);
    // The deferred configuration settings, the last queued first.
    void download_cached_signal_config_defaults_to_atom(const ASMCC_CADDY_SHACK_BASE* shack,
                                                        ASM_BITFIELD* fullchip_bitfield);
    // The polarity settings in queue order; the queue ends empty.
    void download_cached_signal_polarity_data_to_atom();
    const DATA_BUFFER_MAP& get_trellan_data_buffers() const { return m_trellan_data_buffers; }

    static bool check_block_settings_bypass(ASMDB_ARCH_GROUP_BLOCK_TYPE type);
    static void add_block_to_settings_bypass(ASMDB_ARCH_GROUP_BLOCK_TYPE type);
    static void apply_param_setting_to_atom(CDB_ATOM_NODE* atom, const ASMDB_BLOCK_PARAMETER_SETTING& setting,
                                            CGA_INTERFACE* cga);
    // The input a signal setting addresses ("name" or "name[index]"); an open input is tied to the
    // setting's value for a configuration setting.
    static CDB_ATOM_ITERM* retrieve_iterm_for_signal_data(CDB_ATOM_NODE* atom,
                                                          const ASMDB_BLOCK_SIGNAL_SETTING& setting,
                                                          std::string& port_name, unsigned short& index,
                                                          bool& connected);
    static void apply_signal_config_setting_to_atom(CDB_ATOM_NODE* target_atom,
                                                    const ASMDB_BLOCK_SIGNAL_SETTING& setting, bool silent,
                                                    const ASMCC_CADDY_SHACK_BASE* shack,
                                                    ASM_BITFIELD* fullchip_bitfield);
    static void apply_signal_polarity_setting_to_atom(CDB_ATOM_NODE* target_atom,
                                                      const ASMDB_BLOCK_SIGNAL_SETTING& setting);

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
    const ASM_BITFIELD* get_bitfield(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) const;
    void get_phys_atom_name(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, std::string& name);
    // The first target atom (in index order) placed at gid; null when none.
    CDB_ATOM_NODE* get_target_atom_by_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type, unsigned int gid);
    CDB_ATOM_NODE* get_target_atom_by_gid(unsigned int gid);
    // 0xFFFFFFFF when none.
    ulong32 get_index_for_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type, unsigned int gid);
    ulong32 get_index_for_name(ASMDB_ARCH_GROUP_BLOCK_TYPE type, const std::string* name);
    void get_all_valid_indexes_for_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                              std::vector<ulong32>& indexes) const;
    void clear_out_all_set_arrays();
    void register_exporting_caddy(const CDB_ATOM_NODE* atom, ASMCC_ATOM_CADDY* caddy);
    ASMCC_ATOM_CADDY* find_exporting_caddy(const CDB_ATOM_NODE* atom) const;
    void push_atom_on_purge_list(CDB_ATOM_NODE* atom);
    void create_registered_oterm_list(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index);
    void add_oterm_to_registered_list(CDB_ATOM_NODE* atom, CDB_ATOM_OTERM* oterm, DB_OUTPUT_PORT_TYPE usage,
                                      DB_OUTPUT_PORT_TYPE block_port, unsigned short block_port_index);
    void apply_signal_polarity_setting_to_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                                const ASMDB_BLOCK_SIGNAL_SETTING& setting);
    // The streams' parameter (signal) settings, the last first, onto the blocks' target atoms.
    void set_param_stream(ASMDB_SETTING_STREAMS& streams);
    void set_block_signal_stream(ASMDB_SETTING_STREAMS& streams, bool silent);
    void download_cached_signal_config_defaults_from_caddies_to_atoms(ASM_BITFIELD* fullchip_bitfield);
    void get_bcm_atom_caddy_map(std::map<CDB_ATOM_NODE*, ASMCC_ATOM_CADDY*>& out);
    // Rebuilds the chip entry's netlists around the caddies' target atoms, downloads every caddy's
    // image, polarity settings and registered outputs into its atom and deletes the purge list.
    void clean_house();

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

// The hard-block import of the block importer: the tracked flows (bsgi_run_listed_flows) bring every
// top-level block-configuration instance of a tracked block type into the block netlist as one node,
// named by its UID, with its ports, its inversions, its tie-offs and its bits or attributes, and record
// the edits that move the replaced atoms' connections onto it; the connection step adds the block-to-block
// connections the die routes. Everything is recorded as recipes in the netlist's recipe vector; the host
// commits them. Progress lines go to standard output; every failed check is an internal error (tag
// "BSGI").
#pragma once

#include "blockimport_export.h"
#include "bsg_end_point_export.h"
#include "zen_long_sys.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ASM2_ICONVERT_DBCM;
class ASM2_IINSTANCE;
class ASMM_BIT_ENGINE;
class ASMM_BIT_RECORD;
class ASMM_IINSTANCE;
class ASMM_ITYPE_FACTORY;
class ASMM_RECORD_FACTORY;
class ASMM_SYMBOL_TABLE;
class BSG_NETLIST;
class BSG_NODE;
class BSG_RECIPE;
class BSGI_ATOM_ID_ATOM_NODE_MAP;
class BSGI_DBCM_PROXY;
class BSGI_ICD_INSTANCE_PORT;
class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_CHIP_DB_ENTRY;
class DBCM_CHIP;
class DBCM_INSTANCE;
class DEV_DEVICE;
class DEV_PAD;
class IHC_BLOCK;
class IHC_PORT;
namespace ASMM_IEXTERNALS {
class IATTRIBUTES_TO_BITS;
}
namespace ZGL {
class FOREST;
}

// Runs every tracked flow into the netlist's recipe vector when block-configuration data are available;
// needs an open project whose atom netlist was imported into the netlist.
BLOCKIMPORT_EXPORT void bsgi_run_listed_flows(BSG_NETLIST* netlist);
// Prints, port by port, what the die graph knows of the connections of each named block instance;
// needs an open project and no block-configuration proxy.
BLOCKIMPORT_EXPORT void bsgi_dump_dkrn_fcd_block_info(std::list<const char*>* names);

// ---- the second-generation assembler context ----

// Loads the current device's type library and keeps an assembler instance over it, to turn a
// block-configuration instance into its configuration bits. It is rebuilt when the device changes.
class BLOCKIMPORT_EXPORT BSGI_ASM2_PROXY {
public:
    BSGI_ASM2_PROXY();
    ~BSGI_ASM2_PROXY();
    BSGI_ASM2_PROXY(const BSGI_ASM2_PROXY&) = delete;
    BSGI_ASM2_PROXY& operator=(const BSGI_ASM2_PROXY&) = delete;

    // The bits of the instance (its type from `instance`, its values from `flattened`), owned by the
    // caller.
    std::unique_ptr<ASMM_BIT_RECORD> get_instance_bits(const DBCM_INSTANCE* instance,
                                                       const DBCM_INSTANCE* flattened);
    // The context of the current device, built on first use and again when the device changes.
    static BSGI_ASM2_PROXY& get_instance();

private:
    const DEV_DEVICE* m_device = nullptr;
    ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS* m_attributes_to_bits = nullptr;
    ASMM_ITYPE_FACTORY* m_type_factory = nullptr;
    ASM2_IINSTANCE* m_instance = nullptr;
    ASM2_ICONVERT_DBCM* m_converter = nullptr;
    ASMM_IINSTANCE* m_model_instance = nullptr;
    const ASMM_RECORD_FACTORY* m_record_factory = nullptr;
    const ASMM_BIT_ENGINE* m_bit_engine = nullptr;
    const ASMM_SYMBOL_TABLE* m_symbol_table = nullptr;
};

// ---- tie-offs ----

// The fixed levels of the ports of an imported block that the design leaves open, by the block's node
// type, and the routed inputs of I/O, DCM and HSSI blocks, tied high by a recipe operation.
class BLOCKIMPORT_EXPORT BSGI_TIE_OFF_MANAGER {
public:
    struct TIE_OFF {
        const char* port;
        BSG_PORT::CONNECTION_TYPE setting;
        bool separate; // the port may not share its tie-off net ("needs_separate_net" = 1)
    };

    virtual ~BSGI_TIE_OFF_MANAGER();
    void tie_off_block(BSG_NODE* node, BSG_RECIPE* recipe);
    void apply_tie_off_table(BSG_NODE* node, const TIE_OFF* table, std::size_t count);
    void tie_off_routed_inputs(BSG_NODE* node, BSG_RECIPE* recipe);
};

// ---- the block importer ----

class BLOCKIMPORT_EXPORT BSGI_DBCM_ICD_BLOCK_IMPORTER {
public:
    using UID_NODE_MAP = std::map<std::string, BSG_NODE*>;

    BSGI_DBCM_ICD_BLOCK_IMPORTER() = default;
    virtual ~BSGI_DBCM_ICD_BLOCK_IMPORTER();

    // The block's node, made once per UID; the edits for later go into the recipe.
    BSG_NODE* import_block(const std::string& uid, BSG_NETLIST* netlist, BSG_RECIPE* recipe);
    // import_block with a recipe of its own, printed and added to the netlist's recipe vector.
    BSG_NODE* import_block_recipe(const std::string& uid, BSG_NETLIST* netlist);
    // The connection step: one recipe per imported block, of its FCD connections.
    void import_fcd_connections(BSG_NETLIST* netlist);

    const UID_NODE_MAP& get_uid_node_map() const { return m_uid_node_map; }

    void add_ihc_ports(BSG_NODE* node, const IHC_BLOCK* block);
    void add_ihc_port(BSG_NODE* node, const IHC_PORT& port);
    void add_rpi_inversions(BSG_NODE* node, BSG_RECIPE* recipe, const DBCM_INSTANCE* instance);
    void import_cram_data(BSG_NODE* node, const DBCM_INSTANCE* instance, const DBCM_CHIP* chip);
    void import_bcm_attributes(BSG_NODE* node, const DBCM_INSTANCE* flat);

private:
    UID_NODE_MAP m_uid_node_map;
};

// ---- the UID atom map ----

class BLOCKIMPORT_EXPORT BSGI_UID_ATOM_MAP {
public:
    virtual ~BSGI_UID_ATOM_MAP();
    virtual std::string get_uid(int atom_id) = 0;
    virtual std::vector<std::string> get_all_uids() = 0;
    virtual std::vector<std::string> get_uids_of_type(const std::string& block_type) = 0;
    virtual std::vector<int> get_atom_ids(const std::string& uid) = 0;
    virtual BSGI_ATOM_ID_ATOM_NODE_MAP& get_atom_id_map() = 0;
    // "atom_<id>" = "<type> <path>[ <location>]" per atom of the UID.
    virtual void add_atom_properties(BSG_NODE* node, const std::string& uid);
};

// Every atom is placed in the block-configuration instance of the block that holds its location. The
// maps are kept by atom id and by UID, so that each question costs one look-up.
class BLOCKIMPORT_EXPORT BSGI_OBX_UID_ATOM_MAP : public BSGI_UID_ATOM_MAP {
public:
    BSGI_OBX_UID_ATOM_MAP();
    ~BSGI_OBX_UID_ATOM_MAP() override;

    std::string get_uid(int atom_id) override;
    std::vector<std::string> get_all_uids() override;
    std::vector<std::string> get_uids_of_type(const std::string& block_type) override;
    std::vector<int> get_atom_ids(const std::string& uid) override;
    BSGI_ATOM_ID_ATOM_NODE_MAP& get_atom_id_map() override { return *m_atom_id_map; }

private:
    std::unique_ptr<BSGI_ATOM_ID_ATOM_NODE_MAP> m_atom_id_map;
    std::map<int, std::string> m_atom_id_uid_map;
    std::map<std::string, std::string> m_uid_type_map;
    // The same facts by UID and by block type (the ids ascending).
    std::map<std::string, std::vector<int>> m_uid_atom_ids;
    std::map<std::string, std::vector<std::string>> m_type_uids;
};

// ---- port-map recipes ----

class BLOCKIMPORT_EXPORT BSGI_PAD_PORT_MAP {
public:
    explicit BSGI_PAD_PORT_MAP(const CDB_ATOM_ITERM* iterm);
    explicit BSGI_PAD_PORT_MAP(const CDB_ATOM_OTERM* oterm);
    virtual ~BSGI_PAD_PORT_MAP();
    bool has_pad() const { return m_pad_atom != nullptr; }
    void add_pin_port_map(BSG_RECIPE* recipe, BSG_PORT* source, BSG_NODE* destination);
    static std::string get_hssi_pin_name(const DEV_PAD* pad);

private:
    const CDB_ATOM_NODE* m_pad_atom = nullptr;
};

// The operations that move every connection of the atoms a block replaces onto the block's ports, then
// delete the atoms' nodes.
class BLOCKIMPORT_EXPORT BSGI_U2B2_PORTMAP_RECIPE_GEN {
public:
    BSGI_U2B2_PORTMAP_RECIPE_GEN(BSG_NODE* destination, BSG_RECIPE* recipe,
                                 BSGI_DBCM_ICD_BLOCK_IMPORTER* importer)
        : m_dest_node(destination), m_recipe(recipe), m_importer(importer) {}
    virtual ~BSGI_U2B2_PORTMAP_RECIPE_GEN();

    void add_atom(const CDB_ATOM_NODE* atom);
    void map_iterm(const CDB_ATOM_ITERM* iterm);
    void map_oterm(const CDB_ATOM_OTERM* oterm);
    void map_to_block_port(const std::vector<std::uint32_t>& mapping, BSG_PORT* source);
    BSG_PORT* get_block_port(std::uint32_t port_id);

private:
    BSG_NODE* m_dest_node;
    BSG_RECIPE* m_recipe;
    BSGI_DBCM_ICD_BLOCK_IMPORTER* m_importer;
};

// ---- the flows ----

class BLOCKIMPORT_EXPORT BSGI_IP_FLOW_MANAGER {
public:
    virtual ~BSGI_IP_FLOW_MANAGER();
    virtual void run_all_flows(BSG_NETLIST* netlist) = 0;
    virtual void run_flow(const std::string& name, BSG_NETLIST* netlist) = 0;
};

class BLOCKIMPORT_EXPORT BSGI_OBX_IP_FLOW_MANAGER : public BSGI_IP_FLOW_MANAGER {
public:
    BSGI_OBX_IP_FLOW_MANAGER();
    ~BSGI_OBX_IP_FLOW_MANAGER() override;
    void run_all_flows(BSG_NETLIST* netlist) override;
    void run_flow(const std::string& name, BSG_NETLIST* netlist) override;
    // The block types of the model's top-level instances.
    std::set<std::string> get_dbcm_block_types() const;

private:
    BSGI_OBX_UID_ATOM_MAP* m_uid_atom_map = nullptr;
    BSGI_DBCM_ICD_BLOCK_IMPORTER* m_block_importer = nullptr;
    BSGI_DBCM_PROXY* m_dbcm_proxy = nullptr;
    std::set<std::string> m_block_types; // of the model, listed once per run
};

class BLOCKIMPORT_EXPORT BSGI_IP_FLOW {
public:
    virtual ~BSGI_IP_FLOW();
    virtual void run() = 0;
};

class BLOCKIMPORT_EXPORT BSGI_OBX_IP_FLOW : public BSGI_IP_FLOW {
public:
    BSGI_OBX_IP_FLOW(const std::string& name, BSG_NETLIST* netlist, BSGI_DBCM_ICD_BLOCK_IMPORTER* importer,
                     BSGI_UID_ATOM_MAP* uid_atom_map)
        : m_name(name), m_netlist(netlist), m_importer(importer), m_uid_atom_map(uid_atom_map) {}
    void run() override;
    void import_uid(BSG_RECIPE& out, const std::string& uid);

private:
    std::string m_name;
    BSG_NETLIST* m_netlist;
    BSGI_DBCM_ICD_BLOCK_IMPORTER* m_importer;
    BSGI_UID_ATOM_MAP* m_uid_atom_map;
};

// ---- routing-element networks and block connections ----

// An index of one network's entries by node id: the entries of the selection (bit 0 roots, bit 1
// leaves, bit 2 inner entries), the first index of a node id kept.
class BLOCKIMPORT_EXPORT BSGI_FOREST_LOOKUP {
public:
    BSGI_FOREST_LOOKUP(const ZGL::FOREST* forest, unsigned mask);
    ~BSGI_FOREST_LOOKUP();
    BSGI_FOREST_LOOKUP(const BSGI_FOREST_LOOKUP&) = delete;
    BSGI_FOREST_LOOKUP& operator=(const BSGI_FOREST_LOOKUP&) = delete;
    // All ones when the node id is not indexed.
    std::uint32_t find(std::uint32_t node_id) const;

private:
    struct TABLE;
    std::unique_ptr<TABLE> m_table;
};

// The CRF, FCD and BLC networks of the chip entry, indexed by their roots and leaves. Rebuilt when the
// chip entry or its networks change, so that a second project in one process is read afresh.
class BLOCKIMPORT_EXPORT BSGI_RE_NETWORK_PROXY {
public:
    explicit BSGI_RE_NETWORK_PROXY(CDB_CHIP_DB_ENTRY* chip);
    ~BSGI_RE_NETWORK_PROXY();
    // Graph type 1 BLC, 2 CRF, 3 FCD.
    const ZGL::FOREST* get_network(int type) const;
    // The entry of the gid's node in that network's index; all ones when none.
    std::uint32_t get_network_index(int type, ulong32 gid) const;
    ulong32 get_network_gid(int type, std::uint32_t index) const;
    bool serves(const CDB_CHIP_DB_ENTRY* chip) const;

private:
    const BSGI_FOREST_LOOKUP& index_of(int type) const;

    CDB_CHIP_DB_ENTRY* m_chip;
    const ZGL::FOREST* m_networks[3];
    std::unique_ptr<BSGI_FOREST_LOOKUP> m_crf_index, m_fcd_index, m_blc_index;
};

BLOCKIMPORT_EXPORT BSGI_RE_NETWORK_PROXY& get_re_network_proxy();

// Floods from one block port over FCD connections, and over BLC connections from the second step on,
// to every block port it reaches.
class BLOCKIMPORT_EXPORT BSGI_FCD_RE_NETWORK_TRACER {
public:
    explicit BSGI_FCD_RE_NETWORK_TRACER(const BSGI_ICD_INSTANCE_PORT& port);
    virtual ~BSGI_FCD_RE_NETWORK_TRACER();
    void trace(ulong32 gid, bool follow_blc);

    std::set<ulong32> m_visited_gids;
    std::set<ulong32> m_crf_gids;
    std::set<std::string> m_block_names;

private:
    void walk_network(ulong32 gid, int type);
    void walk_down(std::uint32_t index, int type);
    void walk_up(std::uint32_t index, int type);
};

class BLOCKIMPORT_EXPORT BSGI_FCD_IMPORTER {
public:
    explicit BSGI_FCD_IMPORTER(BSG_NETLIST* netlist) : m_netlist(netlist) {}
    virtual ~BSGI_FCD_IMPORTER();
    BSG_PORT* find_end_point(ulong32 gid) const;
    void import_block_connections(BSG_RECIPE* recipe, const std::string& name);

private:
    BSG_NETLIST* m_netlist;
};

class BLOCKIMPORT_EXPORT BSGI_FCD_DEBUG_DUMP {
public:
    virtual ~BSGI_FCD_DEBUG_DUMP();
    void dump_block(const std::string& name);
    void dump_port(ulong32 gid, const std::string& name, int kind);
    static std::string format_port_list(const std::vector<ulong32>& gids);
};

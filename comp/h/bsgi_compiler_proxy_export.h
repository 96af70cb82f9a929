// The block importer's way into the compiler's databases: the compiler proxy of the open project, with
// its atom name proxy and its device proxy, the project life cycle (bsgi_init_project ..
// bsgi_unload_project) and the small lookups the importers share.
//
// One project is open at a time: the compiler proxy and the device proxy each keep their one instance in
// a static s_instance, which the importers read; every failed check is an internal error (tag "BSGI").
#pragma once

#include "blockimport_export.h"
#include "devicebase/dev_enums.h"
#include "zen_long_sys.h"

#include <map>
#include <unordered_map>
#include <string>
#include <vector>

class BSG_NETLIST;
class BSG_NODE;
class BSG_PORT;
class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_CHIP_DB_ENTRY;
class DBCM_INTENT_INSTANCE;
class DEV_DIE_INFO;
class DEV_PAD;
class DKRN_PLACE_INFO;
class DKRN_ROUTE_FANIN_MAP;
class DKRN_ROUTE_INFO;

// Text names of atoms.
class BLOCKIMPORT_EXPORT BSGI_ATOM_NAME_PROXY {
public:
    virtual ~BSGI_ATOM_NAME_PROXY();
    // The atom's full hierarchical path.
    virtual std::string get_atom_name(const CDB_ATOM_NODE* atom) = 0;
    // Its path without the top entity.
    virtual std::string get_atom_short_name(const CDB_ATOM_NODE* atom) = 0;
    // The name of the net an output drives.
    virtual std::string get_oterm_name(const CDB_ATOM_OTERM* oterm) = 0;
    // The name of the atom's primitive for the compiler proxy's internal family.
    virtual std::string get_atom_type_name(const CDB_ATOM_NODE* atom);
};

// The names the hierarchy database gives, in the compiler's form where ":" ends an entity name: the
// atom netlist's path "top|u1|q" (its first level the top entity) is "top:u1|q", so that the Verilog
// writer, which drops entity names, names the node "u1|q". An output without a name of its own is named by
// its atom's path; where the atom has more than one output term, each such output adds "~<port>[<index>]"
// (the primitive's port name in lower case), so that two outputs of one atom never drive one net.
class BLOCKIMPORT_EXPORT BSGI_ATOM_HDB_NAME_PROXY : public BSGI_ATOM_NAME_PROXY {
public:
    std::string get_atom_name(const CDB_ATOM_NODE* atom) override;
    std::string get_atom_short_name(const CDB_ATOM_NODE* atom) override;
    std::string get_oterm_name(const CDB_ATOM_OTERM* oterm) override;
};

// The die's route data: the fan-in map of its routing elements and the graph queries over gids.
class BLOCKIMPORT_EXPORT BSGI_DKRN_ROUTE_PROXY {
public:
    BSGI_DKRN_ROUTE_PROXY();
    virtual ~BSGI_DKRN_ROUTE_PROXY();
    const DKRN_ROUTE_FANIN_MAP* get_fanin_map() const { return m_fanin_map; }

    // The gids a gid drives (whole routing graph) or is driven by, in graph order; empty for none.
    void get_fanouts(ulong32 gid, std::vector<ulong32>& out) const;
    void get_fanins(ulong32 gid, std::vector<ulong32>& out) const;
    // The candidates whose edge from (to) the gid has this top-level graph type, in candidate order.
    void filter_fanouts(ulong32 gid, const std::vector<ulong32>& candidates, int type,
                        std::vector<ulong32>& out) const;
    void filter_fanins(ulong32 gid, const std::vector<ulong32>& candidates, int type,
                       std::vector<ulong32>& out) const;
    // The placement block that owns a top-level block-connection port.
    ulong32 get_block_gid_of_port(ulong32 gid) const;
    // The ports of a block-configuration instance that a CRF route drives.
    void get_crf_driven_port_names(const std::string& name, std::vector<std::string>& out) const;

private:
    const DKRN_ROUTE_FANIN_MAP* m_fanin_map;
};

class BSGI_DKRN_PLACEMENT_PROXY;
class BSGI_RE_PORTMAP_CACHE;

// The device proxy: the current device's die data, loaded for routing, and the die-graph proxies the
// block and connection importers use. It lives exactly as long as the compiler proxy.
class BLOCKIMPORT_EXPORT BSGI_DEV_PROXY {
public:
    BSGI_DEV_PROXY();
    virtual ~BSGI_DEV_PROXY();
    BSGI_DEV_PROXY(const BSGI_DEV_PROXY&) = delete;
    BSGI_DEV_PROXY& operator=(const BSGI_DEV_PROXY&) = delete;

    DEV_DIE_INFO* get_die_info() const { return m_die_info; }
    BSGI_DKRN_ROUTE_PROXY* get_route_proxy() const { return m_route_proxy; }
    BSGI_DKRN_PLACEMENT_PROXY* get_placement_proxy() const { return m_placement_proxy; }
    BSGI_RE_PORTMAP_CACHE* get_re_portmap_cache() const { return m_re_portmap_cache; }

    static BSGI_DEV_PROXY* s_instance;

private:
    DEV_DIE_INFO* m_die_info = nullptr;
    BSGI_DKRN_PLACEMENT_PROXY* m_placement_proxy = nullptr;
    BSGI_DKRN_ROUTE_PROXY* m_route_proxy = nullptr;
    BSGI_RE_PORTMAP_CACHE* m_re_portmap_cache = nullptr;
};

// The compiler proxy. A host may derive its own; bsgi_init_project builds the library's, which answers
// from the chip entry of the open compile action point.
class BLOCKIMPORT_EXPORT BSGI_COMPILER_PROXY {
public:
    // Registers this object as s_instance, which must be empty ("s_instance == NULL").
    BSGI_COMPILER_PROXY();
    // Requires s_instance ("s_instance != NULL") and clears it; the failed check leaves the destructor.
    virtual ~BSGI_COMPILER_PROXY() noexcept(false);
    BSGI_COMPILER_PROXY(const BSGI_COMPILER_PROXY&) = delete;
    BSGI_COMPILER_PROXY& operator=(const BSGI_COMPILER_PROXY&) = delete;

    virtual DEV_FAMILY_ENUM get_internal_family() = 0;
    virtual DEV_FAMILY_ENUM get_base_family() = 0;
    virtual BSGI_ATOM_NAME_PROXY& get_atom_name_proxy() = 0;
    // The user location name of the atom's place; "" unless block-configuration data are available.
    virtual std::string get_user_location_string(const CDB_ATOM_NODE* atom);
    virtual CDB_CHIP_DB_ENTRY* get_chip_db_entry() = 0;
    virtual std::string get_design_name() = 0;
    virtual bool bcm_data_available();

    // The instance; none is the internal error "s_instance != NULL".
    static BSGI_COMPILER_PROXY* get_instance();

    static BSGI_COMPILER_PROXY* s_instance;
};

// Opens the project of the current compiler databases: the hierarchy name manager ("hdb_mgr"), its
// compile action point ("cap_inst != NULL"), the action point's database entries ("db_entries !=
// NULL") and their chip entry 0 ("chip != NULL"); a second call while a project is open stops with
// "s_instance == NULL".
BLOCKIMPORT_EXPORT void bsgi_init_project();
// Closes it; without an open project the internal error "s_instance != NULL".
BLOCKIMPORT_EXPORT void bsgi_unload_project();

// Atoms by their numeric id, over the open project's atom netlist (a later atom with the same id wins).
class BLOCKIMPORT_EXPORT BSGI_ATOM_ID_ATOM_NODE_MAP {
public:
    BSGI_ATOM_ID_ATOM_NODE_MAP();
    virtual ~BSGI_ATOM_ID_ATOM_NODE_MAP();
    // An id that is not in the map is the internal error "m_id_node_map.find(id) != m_id_node_map.end()".
    CDB_ATOM_NODE* get_atom(int id) const;

private:
    std::unordered_map<int, CDB_ATOM_NODE*> m_id_node_map;
};

// The block-netlist nodes and ports of atoms and their terms, found by the atoms' names and the ports'
// "db_input_port_type" / "db_output_port_type" properties that the atom import writes.
class BLOCKIMPORT_EXPORT BSGI_ATOM_NETLIST_ADAPTER {
public:
    explicit BSGI_ATOM_NETLIST_ADAPTER(BSG_NETLIST* netlist) : m_netlist(netlist) {}
    virtual ~BSGI_ATOM_NETLIST_ADAPTER();

    BSG_NODE* get_node_of_atom(const CDB_ATOM_NODE* atom) const;
    BSG_PORT* get_port_of_iterm(const CDB_ATOM_ITERM* iterm) const;
    BSG_PORT* get_port_of_oterm(const CDB_ATOM_OTERM* oterm) const;
    // The first port of the node, in port order, with the integer property key = value and the bus
    // index; none is the internal error "found_port".
    static BSG_PORT* find_port_by_property(BSG_NODE* node, int value, unsigned bus_index,
                                           const std::string& key);

private:
    BSG_NETLIST* m_netlist;
};

// The device pad of an I/O pad atom.
BLOCKIMPORT_EXPORT const DEV_PAD* get_pad_of_atom(const CDB_ATOM_NODE* atom);
// The die's route and placement data, through the device proxy.
BLOCKIMPORT_EXPORT DKRN_ROUTE_INFO* get_route_info();
BLOCKIMPORT_EXPORT DKRN_PLACE_INFO* get_place_info();
// The block-configuration instance of the block that holds a placed location.
BLOCKIMPORT_EXPORT const DBCM_INTENT_INSTANCE* get_dbcm_instance_at(ulong32 location_id);

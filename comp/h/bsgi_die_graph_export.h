// The die-graph proxies of the block importer: they translate between global ids (gids) of the die graph
// and the names of the block netlist. The device proxy owns the placement proxy, the route proxy and the
// port-map cache; the value objects below reach them through BSGI_DEV_PROXY::s_instance ("s_instance"
// when no project is open). Every failed check is an internal error (tag "BSGI").
#pragma once

#include "blockimport_export.h"
#include "diegraph/dkrn_die_info.h"
#include "gencore/gen_util.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <vector>

class BSG_NETLIST;
class BSG_PORT;
class BSGI_DKRN_ROUTE_PROXY;

// Block-configuration UID <-> gid of the top-level placement block that holds it.
//
// A placement coordinate is the block's x, y and z with a fourth word that ranks the top-level blocks at
// one (x, y, z): a die may place an I/O cell with its buffers, or a hard block with routing lines, at one
// (x, y, z). Hard blocks (kinds the die's block-connection identifiers give ports) rank first, then the
// others, each in die order; a block-configuration location names the block of rank 0 there.
class BLOCKIMPORT_EXPORT BSGI_DKRN_PLACEMENT_PROXY {
public:
    BSGI_DKRN_PLACEMENT_PROXY();
    virtual ~BSGI_DKRN_PLACEMENT_PROXY();

    // The gid of the block a block-configuration instance sits on; 0 when its location holds no top-level
    // placement block (or the name has no location). Needs the block-configuration proxy.
    ulong32 get_gid_of_uid(const std::string& name) const;
    // The name of the block-configuration instance on the block that holds a placed gid; "" when none.
    std::string get_dbcm_instance_name(ulong32 gid) const;

    const std::map<GEN_COORD, ulong32>& get_coord_gid_map() const { return m_coord_gid_map; }

private:
    std::map<GEN_COORD, ulong32> m_coord_gid_map;
};

class BSGI_DBCM_RE_GID_PORT_MAP;

// The port maps of hard blocks by block gid, each made on first request and owned.
class BLOCKIMPORT_EXPORT BSGI_RE_PORTMAP_CACHE {
public:
    BSGI_RE_PORTMAP_CACHE() = default;
    virtual ~BSGI_RE_PORTMAP_CACHE();
    BSGI_RE_PORTMAP_CACHE(const BSGI_RE_PORTMAP_CACHE&) = delete;
    BSGI_RE_PORTMAP_CACHE& operator=(const BSGI_RE_PORTMAP_CACHE&) = delete;

    BSGI_DBCM_RE_GID_PORT_MAP* get_port_map(ulong32 block_gid);
    BSGI_DBCM_RE_GID_PORT_MAP* get_port_map_of_uid(const std::string& name);
    // Whether a block-connection port's gid is a port of its block's hard-block description.
    bool is_icd_port(ulong32 re_gid);
    // The gid of a block-netlist port of a hard-block node: under "<name>[<bus index>]", or for bus
    // index 0 under the plain name; none is the internal error of the port's debug text.
    ulong32 get_re_gid_of_port(BSG_PORT* port);
    // The same without the internal error: -1 when the port has no routing element.
    ulong32 find_re_gid_of_port(BSG_PORT* port);

private:
    std::map<ulong32, BSGI_DBCM_RE_GID_PORT_MAP*> m_block_gid_portmap_map;
};

// The ports of one hard block: port gid <-> port name of its hard-block description.
class BLOCKIMPORT_EXPORT BSGI_DBCM_RE_GID_PORT_MAP {
public:
    explicit BSGI_DBCM_RE_GID_PORT_MAP(ulong32 block_gid);
    virtual ~BSGI_DBCM_RE_GID_PORT_MAP();

    const std::string& get_block_instance_name() const { return m_block_instance_name; }
    // The gid must be a port of the block ("iter != m_gid_ihc_port_name_map.end()").
    const std::string& get_port_name(ulong32 gid) const;
    // The port's gid; all ones (-1) when the routing data have none or the name is not a port.
    ulong32 get_gid_of_port_name(const std::string& name) const;
    bool has_gid(ulong32 gid) const { return m_gid_ihc_port_name_map.count(gid) != 0; }
    // Ascending: the ports with a gid, and every port name.
    void get_all_gids(std::vector<ulong32>& gids) const;
    void get_all_port_names(std::vector<std::string>& names) const;

private:
    ulong32 get_block_icd_port_gid(ulong32 block_gid, const std::string& name, BLC_PORT_TYPE type) const;

    BSGI_DKRN_ROUTE_PROXY* m_route_proxy;
    ulong32 m_block_gid;
    std::string m_block_instance_name;
    std::map<ulong32, std::string> m_gid_ihc_port_name_map;
    std::map<std::string, ulong32> m_ihc_port_name_gid_map;
};

// The block instance a gid names: the block that owns a top-level block-connection port, or the block
// that holds the gid.
class BLOCKIMPORT_EXPORT BSGI_ICD_BLOCK_INSTANCE {
public:
    explicit BSGI_ICD_BLOCK_INSTANCE(ulong32 gid);
    virtual ~BSGI_ICD_BLOCK_INSTANCE();
    const std::string& get_name() const { return m_name; }

private:
    std::string m_name;
};

// A port of a block instance: instance name, port name and bus index, "<instance>:<port>[<index>]".
class BLOCKIMPORT_EXPORT BSGI_ICD_INSTANCE_PORT {
public:
    explicit BSGI_ICD_INSTANCE_PORT(ulong32 re_gid);
    explicit BSGI_ICD_INSTANCE_PORT(BSG_PORT* port);
    virtual ~BSGI_ICD_INSTANCE_PORT();

    const std::string& get_instance_name() const { return m_instance_name; }
    const std::string& get_port_name() const { return m_port_name; }
    int get_bus_index() const { return m_bus_index; }
    // The port's gid, or -1 when the block has no such port.
    ulong32 get_re_gid() const;
    std::string to_string() const;
    // The netlist port of this name on the instance's node; null when either is absent.
    BSG_PORT* find_bsg_port(BSG_NETLIST* netlist) const;

private:
    void init(ulong32 re_gid);

    std::string m_instance_name;
    int m_bus_index = 0;
    std::string m_port_name;
};

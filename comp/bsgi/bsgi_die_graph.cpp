#include "bsgi_die_graph_export.h"

#include "bsg_netlist_export.h"
#include "bsgi_atom_importer_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_internal.h"

#include "blockcfgbase/dbcm_model.h"

namespace {

BSGI_DEV_PROXY* dev_proxy() {
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DEV_PROXY::s_instance;
}

DBCM_CHIP* dbcm_chip() {
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DBCM_PROXY::s_instance->get_chip();
}

BSGI_RE_PORTMAP_CACHE* portmap_cache() {
    BSGI_RE_PORTMAP_CACHE* cache = dev_proxy()->get_re_portmap_cache();
    BSGI_CHECK(cache != nullptr, "re_portmap_cache");
    return cache;
}

} // namespace

// ---- the placement proxy ----

BSGI_DKRN_PLACEMENT_PROXY::BSGI_DKRN_PLACEMENT_PROXY() {
    const DKRN_PLACE_INFO* place_info = get_place_info();
    const DKRN_ROUTE_INFO* route_info = get_route_info();
    // The top-level blocks ranked at their (x, y, z): hard blocks (kinds with block-connection ports)
    // first, then the others, each in die order.
    std::vector<const DKRN_PLACE_BLOCK*> top_level[2];
    for (const DKRN_PLACE_BLOCK& block : place_info->get_block_list())
        if (block.get_container() == nullptr)
            top_level[route_info->has_blc_ports(block.get_element_enum()) ? 0 : 1].push_back(&block);
    std::map<GEN_COORD, long32> blocks_at;
    for (const auto& blocks : top_level)
        for (const DKRN_PLACE_BLOCK* block : blocks) {
            GEN_COORD place_block_coordinate{block->get_x(), block->get_y(), block->get_z(), 0};
            place_block_coordinate.w = blocks_at[place_block_coordinate]++;
            BSGI_CHECK(m_coord_gid_map.find(place_block_coordinate) == m_coord_gid_map.end(),
                       "m_coord_gid_map.find(place_block_coordinate) == m_coord_gid_map.end()");
            const ulong32 gid = place_info->get_global_id(block->get_element_enum(), block->get_x(),
                                                          block->get_y(), block->get_z());
            BSGI_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
            // Two blocks of one kind at one place each keep their own gid.
            m_coord_gid_map[place_block_coordinate] = block->get_global_id();
        }
}

BSGI_DKRN_PLACEMENT_PROXY::~BSGI_DKRN_PLACEMENT_PROXY() = default;

ulong32 BSGI_DKRN_PLACEMENT_PROXY::get_gid_of_uid(const std::string& name) const {
    const DBCM_COORDINATE location = dbcm_chip()->get_device()->get_uid_mapping(BCM_SYMBOL(ZSYM(name)));
    if (!location.is_valid())
        return 0;
    auto found = m_coord_gid_map.find(GEN_COORD{location.x, location.y, location.z, 0});
    if (found != m_coord_gid_map.end())
        return found->second;
    // A LAB of the die's logic array is a placement block too, looked up where it stands.
    const ulong32 lab = get_place_info()->get_array_block_at(location.x, location.y, location.z);
    return lab == DEV_ILLEGAL_GLOBAL_ID ? 0 : lab;
}

std::string BSGI_DKRN_PLACEMENT_PROXY::get_dbcm_instance_name(ulong32 gid) const {
    const DBCM_INTENT_INSTANCE* instance = get_dbcm_instance_at(gid);
    return instance == nullptr ? std::string() : std::string(instance->get_name().cname());
}

// ---- the route proxy's graph queries ----

void BSGI_DKRN_ROUTE_PROXY::get_fanouts(ulong32 gid, std::vector<ulong32>& out) const {
    out.clear();
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return;
    const DKRN_ROUTE_INFO* route_info = get_route_info();
    const DKRN_ROUTE_GRAPH* route_graph = route_info->get_route_graph(DKRN_GRAPH_ROUTING);
    BSGI_CHECK(route_graph != nullptr, "route_graph");
    const DKRN_ROUTE_NODE* node = route_graph->get_node(route_info->get_node_id(DKRN_GRAPH_ROUTING, gid));
    if (node == nullptr)
        return;
    for (const DKRN_ROUTE_EDGE& edge : node->get_out_edges()) {
        const ulong32 target = route_info->get_global_id(DKRN_GRAPH_ROUTING, edge.get_target());
        BSGI_CHECK(target != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        out.push_back(target);
    }
}

void BSGI_DKRN_ROUTE_PROXY::get_fanins(ulong32 gid, std::vector<ulong32>& out) const {
    out.clear();
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return;
    for (ulong32 i = 0; i < m_fanin_map->get_fanin_size(gid); ++i) {
        const ulong32 source = m_fanin_map->get_fanin(gid, i);
        BSGI_CHECK(source != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        out.push_back(source);
    }
}

namespace {

// The candidates whose edge with the gid (from it, or to it) has this top-level graph type.
void filter_edges(ulong32 gid, const std::vector<ulong32>& candidates, int type, bool from_gid,
                  std::vector<ulong32>& out) {
    out.clear();
    const DKRN_ROUTE_INFO* route_info = get_route_info();
    for (ulong32 candidate : candidates)
        if ((from_gid ? route_info->get_top_level_graph_from_edge(gid, candidate)
                      : route_info->get_top_level_graph_from_edge(candidate, gid)) == type)
            out.push_back(candidate);
}

} // namespace

void BSGI_DKRN_ROUTE_PROXY::filter_fanouts(ulong32 gid, const std::vector<ulong32>& candidates, int type,
                                           std::vector<ulong32>& out) const {
    filter_edges(gid, candidates, type, true, out);
}

void BSGI_DKRN_ROUTE_PROXY::filter_fanins(ulong32 gid, const std::vector<ulong32>& candidates, int type,
                                          std::vector<ulong32>& out) const {
    filter_edges(gid, candidates, type, false, out);
}

ulong32 BSGI_DKRN_ROUTE_PROXY::get_block_gid_of_port(ulong32 re_gid) const {
    const DKRN_ROUTE_INFO* route_info = get_route_info();
    BSGI_CHECK(route_info->is_top_level_blc_port(re_gid), "get_route_info()->is_top_level_blc_port(re_gid)");
    const DKRN_ROUTE_ELEMENT* re = route_info->get_route_element(re_gid);
    BSGI_CHECK(re != nullptr, "re != NULL");
    DEV_ELEMENT_ENUM block_element = DEV_ELEMENT_INVALID;
    BLC_PORT_TYPE port_type = BLC_PORT_TYPE_INVALID;
    std::string name;
    const bool success = route_info->get_blc_identifiers(re->get_element_enum(), re->get_index(),
                                                         &block_element, &port_type, &name);
    BSGI_CHECK(success, "success");
    return get_place_info()->get_global_id(block_element, re->get_x(), re->get_y(), re->get_z());
}

void BSGI_DKRN_ROUTE_PROXY::get_crf_driven_port_names(const std::string& name,
                                                      std::vector<std::string>& out) const {
    out.clear();
    BSGI_RE_PORTMAP_CACHE* cache = portmap_cache();
    const BSGI_DBCM_RE_GID_PORT_MAP* port_map =
        cache->get_port_map(dev_proxy()->get_placement_proxy()->get_gid_of_uid(name));
    std::vector<ulong32> gids, fanins, crf;
    port_map->get_all_gids(gids);
    for (ulong32 gid : gids) {
        get_fanins(gid, fanins);
        filter_fanins(gid, fanins, DKRN_GRAPH_CRF, crf);
        if (!crf.empty())
            out.push_back(port_map->get_port_name(gid));
    }
}

// ---- port maps and their cache ----

BSGI_RE_PORTMAP_CACHE::~BSGI_RE_PORTMAP_CACHE() {
    for (auto& entry : m_block_gid_portmap_map)
        delete entry.second;
}

BSGI_DBCM_RE_GID_PORT_MAP* BSGI_RE_PORTMAP_CACHE::get_port_map(ulong32 block_gid) {
    if (m_block_gid_portmap_map.find(block_gid) == m_block_gid_portmap_map.end())
        m_block_gid_portmap_map[block_gid] = new BSGI_DBCM_RE_GID_PORT_MAP(block_gid);
    BSGI_CHECK(m_block_gid_portmap_map[block_gid] != nullptr, "m_block_gid_portmap_map[block_gid]");
    return m_block_gid_portmap_map[block_gid];
}

BSGI_DBCM_RE_GID_PORT_MAP* BSGI_RE_PORTMAP_CACHE::get_port_map_of_uid(const std::string& name) {
    BSGI_DKRN_PLACEMENT_PROXY* placement = dev_proxy()->get_placement_proxy();
    BSGI_CHECK(placement != nullptr, "placement_proxy");
    return get_port_map(placement->get_gid_of_uid(name));
}

bool BSGI_RE_PORTMAP_CACHE::is_icd_port(ulong32 re_gid) {
    BSGI_CHECK(re_gid != DEV_ILLEGAL_GLOBAL_ID, "re_gid != DEV_ILLEGAL_GLOBAL_ID");
    const ulong32 block_gid = dev_proxy()->get_route_proxy()->get_block_gid_of_port(re_gid);
    BSGI_CHECK(block_gid != DEV_ILLEGAL_GLOBAL_ID, "block_gid != DEV_ILLEGAL_GLOBAL_ID");
    return get_port_map(block_gid)->has_gid(re_gid);
}

namespace {

// The gid of a port of a port map: "<name>[<index>]", or the plain name for index 0; -1 when neither.
ulong32 gid_of_bus_port(const BSGI_DBCM_RE_GID_PORT_MAP& port_map, const std::string& name, int bus_index) {
    ulong32 gid = port_map.get_gid_of_port_name(name + "[" + std::to_string(bus_index) + "]");
    if (gid == static_cast<ulong32>(-1) && bus_index == 0)
        gid = port_map.get_gid_of_port_name(name);
    return gid;
}

} // namespace

ulong32 BSGI_RE_PORTMAP_CACHE::find_re_gid_of_port(BSG_PORT* port) {
    const BSGI_DBCM_RE_GID_PORT_MAP* port_map = get_port_map_of_uid(port->get_node()->get_name());
    return gid_of_bus_port(*port_map, port->get_name(), port->get_bus_index());
}

ulong32 BSGI_RE_PORTMAP_CACHE::get_re_gid_of_port(BSG_PORT* port) {
    const ulong32 gid = find_re_gid_of_port(port);
    if (gid == static_cast<ulong32>(-1))
        MSG_INTERNAL_ERROR::report(port->debug_str().c_str(), BSGI_MODULE_TAG, __FILE__, __LINE__);
    return gid;
}

BSGI_DBCM_RE_GID_PORT_MAP::BSGI_DBCM_RE_GID_PORT_MAP(ulong32 block_gid)
    : m_route_proxy(dev_proxy()->get_route_proxy()), m_block_gid(block_gid) {
    BSGI_DKRN_PLACEMENT_PROXY* placement = dev_proxy()->get_placement_proxy();
    BSGI_CHECK(placement != nullptr, "placement_proxy");
    m_block_instance_name = placement->get_dbcm_instance_name(block_gid);
    const DBCM_INSTANCE* instance = dbcm_chip()->get_instance(BCM_SYMBOL(ZSYM(m_block_instance_name)));
    BSGI_CHECK(instance != nullptr, "dbcm_instance != NULL");
    const IHC_BLOCK* block = instance->get_intent()->get_ihc_block();
    for (IHC_PORT_TYPE type : {IHC_PORT_TYPE_INPUT, IHC_PORT_TYPE_OUTPUT, IHC_PORT_TYPE_BIDIR})
        for (auto id = block->begin_port_id(type); id != block->end_port_id(type); ++id) {
            IHC_PORT port;
            block->get_port_from_id(port, *id);
            const ulong32 gid =
                get_block_icd_port_gid(block_gid, port.get_name(), static_cast<BLC_PORT_TYPE>(type));
            if (gid != DEV_ILLEGAL_GLOBAL_ID)
                m_gid_ihc_port_name_map[gid] = port.get_name();
            m_ihc_port_name_gid_map[port.get_name()] = gid;
        }
}

BSGI_DBCM_RE_GID_PORT_MAP::~BSGI_DBCM_RE_GID_PORT_MAP() = default;

ulong32 BSGI_DBCM_RE_GID_PORT_MAP::get_block_icd_port_gid(ulong32 block_gid, const std::string& name,
                                                          BLC_PORT_TYPE type) const {
    return get_route_info()->get_block_icd_port_gid(block_gid, type, name);
}

const std::string& BSGI_DBCM_RE_GID_PORT_MAP::get_port_name(ulong32 gid) const {
    auto iter = m_gid_ihc_port_name_map.find(gid);
    BSGI_CHECK(iter != m_gid_ihc_port_name_map.end(), "iter != m_gid_ihc_port_name_map.end()");
    return iter->second;
}

ulong32 BSGI_DBCM_RE_GID_PORT_MAP::get_gid_of_port_name(const std::string& name) const {
    auto found = m_ihc_port_name_gid_map.find(name);
    return found == m_ihc_port_name_gid_map.end() ? static_cast<ulong32>(-1) : found->second;
}

void BSGI_DBCM_RE_GID_PORT_MAP::get_all_gids(std::vector<ulong32>& gids) const {
    gids.clear();
    for (const auto& entry : m_gid_ihc_port_name_map)
        gids.push_back(entry.first);
}

void BSGI_DBCM_RE_GID_PORT_MAP::get_all_port_names(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& entry : m_ihc_port_name_gid_map)
        names.push_back(entry.first);
}

// ---- block instances and their ports ----

BSGI_ICD_BLOCK_INSTANCE::BSGI_ICD_BLOCK_INSTANCE(ulong32 gid) {
    BSGI_DEV_PROXY* proxy = dev_proxy();
    ulong32 block_gid = gid;
    if (get_route_info()->is_top_level_blc_port(gid))
        block_gid = proxy->get_route_proxy()->get_block_gid_of_port(gid);
    m_name = proxy->get_placement_proxy()->get_dbcm_instance_name(block_gid);
}

BSGI_ICD_BLOCK_INSTANCE::~BSGI_ICD_BLOCK_INSTANCE() = default;

BSGI_ICD_INSTANCE_PORT::BSGI_ICD_INSTANCE_PORT(ulong32 re_gid) {
    init(re_gid);
}

BSGI_ICD_INSTANCE_PORT::BSGI_ICD_INSTANCE_PORT(BSG_PORT* port) {
    init(portmap_cache()->get_re_gid_of_port(port));
}

BSGI_ICD_INSTANCE_PORT::~BSGI_ICD_INSTANCE_PORT() = default;

void BSGI_ICD_INSTANCE_PORT::init(ulong32 re_gid) {
    BSGI_CHECK(re_gid != DEV_ILLEGAL_GLOBAL_ID, "re_gid != DEV_ILLEGAL_GLOBAL_ID");
    m_instance_name = BSGI_ICD_BLOCK_INSTANCE(re_gid).get_name();
    const BSGI_DBCM_RE_GID_PORT_MAP* port_map = portmap_cache()->get_port_map_of_uid(m_instance_name);
    bsgi_parse_bus_name(port_map->get_port_name(re_gid).c_str(), m_port_name, m_bus_index);
}

ulong32 BSGI_ICD_INSTANCE_PORT::get_re_gid() const {
    return gid_of_bus_port(*portmap_cache()->get_port_map_of_uid(m_instance_name), m_port_name, m_bus_index);
}

std::string BSGI_ICD_INSTANCE_PORT::to_string() const {
    return m_instance_name + ":" + m_port_name + "[" + std::to_string(m_bus_index) + "]";
}

BSG_PORT* BSGI_ICD_INSTANCE_PORT::find_bsg_port(BSG_NETLIST* netlist) const {
    BSG_NODE* node = netlist->lookup_node(m_instance_name);
    return node == nullptr ? nullptr : node->lookup_port(m_port_name, m_bus_index);
}

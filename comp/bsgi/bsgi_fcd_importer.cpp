// Routing-element networks and block-connection import: the chip entry's FCD, BLC and CRF networks
// indexed by node id, the tracer that floods from a block port to every block port joined to it, the
// connection step that turns each FCD connection of an imported block into a net, and the debug dump of
// what the die graph knows of a block's connections.
#include "bsgi_block_import_export.h"

#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_internal.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "gencore/gen_profile.h"
#include "graphlib/zgl_forest.h"
#include "ztl_hash_lite_sys.h"

#include <iostream>

namespace {

constexpr std::uint32_t NONE = 0xFFFFFFFFu;

BSGI_DEV_PROXY* dev_proxy() {
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DEV_PROXY::s_instance;
}

DKRN_ROUTE_INFO* route_info() {
    dev_proxy();
    DKRN_ROUTE_INFO* info = get_route_info();
    BSGI_CHECK(info != nullptr, "route_info");
    return info;
}

const ZGL::FOREST* network_of(const CDB_CHIP_DB_ENTRY* chip, int type) {
    BSGI_CHECK(chip != nullptr, "chip");
    switch (type) {
    case DKRN_GRAPH_BLOCK_CONNECTIONS:
        return chip->get_blc_re_network();
    case DKRN_GRAPH_CRF:
        return chip->get_crf_re_network();
    case DKRN_GRAPH_FCD:
        return chip->get_fcd_re_network();
    default:
        MSG_INTERNAL_ERROR::report("unexpected DKRN_GRAPH_TYPE!", BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
}

} // namespace

// ---- the forest index ----

struct BSGI_FOREST_LOOKUP::TABLE {
    TABLE() : hash(48) {}
    ZTL_HASH_LITE<ZGL::UID32, ZGL::UID32, ZTL_OPS<ZGL::UID32>> hash;
};

BSGI_FOREST_LOOKUP::BSGI_FOREST_LOOKUP(const ZGL::FOREST* forest, unsigned mask)
    : m_table(std::make_unique<TABLE>()) {
    if (forest == nullptr)
        return;
    for (std::uint32_t i = 0; i < forest->size(); ++i) {
        const ZGL::FOREST::ENTRY& entry = forest->at(i);
        if (entry.is_free())
            continue;
        const bool root = entry.is_root(), leaf = entry.is_leaf();
        const bool selected =
            ((mask & 1u) != 0 && root) || ((mask & 2u) != 0 && leaf) || ((mask & 4u) != 0 && !root && !leaf);
        if (selected)
            m_table->hash.insert(entry.node, ZGL::UID32(i)); // a node id already present keeps its index
    }
}

BSGI_FOREST_LOOKUP::~BSGI_FOREST_LOOKUP() = default;

std::uint32_t BSGI_FOREST_LOOKUP::find(std::uint32_t node_id) const {
    const auto* found = m_table->hash.find(ZGL::UID32(node_id));
    return found == nullptr ? NONE : found->value().value();
}

// ---- the network proxy ----

BSGI_RE_NETWORK_PROXY::BSGI_RE_NETWORK_PROXY(CDB_CHIP_DB_ENTRY* chip) : m_chip(chip) {
    GEN_PROFILER profile("BSGI", "BSGI_RE_NETWORK_PROXY()", 0x7fffffff, nullptr);
    BSGI_CHECK(chip != nullptr, "chip");
    m_networks[0] = chip->get_blc_re_network();
    m_networks[1] = chip->get_crf_re_network();
    m_networks[2] = chip->get_fcd_re_network();
    m_crf_index = std::make_unique<BSGI_FOREST_LOOKUP>(m_networks[1], 3);
    m_fcd_index = std::make_unique<BSGI_FOREST_LOOKUP>(m_networks[2], 3);
    m_blc_index = std::make_unique<BSGI_FOREST_LOOKUP>(m_networks[0], 3);
}

BSGI_RE_NETWORK_PROXY::~BSGI_RE_NETWORK_PROXY() = default;

bool BSGI_RE_NETWORK_PROXY::serves(const CDB_CHIP_DB_ENTRY* chip) const {
    return chip == m_chip && chip->get_blc_re_network() == m_networks[0] &&
           chip->get_crf_re_network() == m_networks[1] && chip->get_fcd_re_network() == m_networks[2];
}

const ZGL::FOREST* BSGI_RE_NETWORK_PROXY::get_network(int type) const {
    return network_of(m_chip, type);
}

const BSGI_FOREST_LOOKUP& BSGI_RE_NETWORK_PROXY::index_of(int type) const {
    switch (type) {
    case DKRN_GRAPH_BLOCK_CONNECTIONS:
        return *m_blc_index;
    case DKRN_GRAPH_CRF:
        return *m_crf_index;
    case DKRN_GRAPH_FCD:
        return *m_fcd_index;
    default:
        MSG_INTERNAL_ERROR::report("unexpected DKRN_GRAPH_TYPE!", BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
}

std::uint32_t BSGI_RE_NETWORK_PROXY::get_network_index(int type, ulong32 gid) const {
    const ZGL::UID32 node = route_info()->get_node_id(DKRN_GRAPH_ROUTING, gid);
    return index_of(type).find(node.value());
}

ulong32 BSGI_RE_NETWORK_PROXY::get_network_gid(int type, std::uint32_t index) const {
    DKRN_ROUTE_INFO* info = route_info();
    const ZGL::FOREST* network = get_network(type);
    BSGI_CHECK(network != nullptr && index < network->size(), "index < network->size()");
    return info->get_global_id(DKRN_GRAPH_ROUTING, network->at(index).node);
}

BSGI_RE_NETWORK_PROXY& get_re_network_proxy() {
    // Built on first use and again whenever the open project's chip entry or its networks are others
    // than those it indexes: the library keeps no state of one project into the next.
    static std::unique_ptr<BSGI_RE_NETWORK_PROXY> s_proxy;
    CDB_CHIP_DB_ENTRY* chip = BSGI_COMPILER_PROXY::get_instance()->get_chip_db_entry();
    if (!s_proxy || !s_proxy->serves(chip)) {
        s_proxy.reset();
        s_proxy = std::make_unique<BSGI_RE_NETWORK_PROXY>(chip);
    }
    return *s_proxy;
}

// ---- the tracer ----

BSGI_FCD_RE_NETWORK_TRACER::BSGI_FCD_RE_NETWORK_TRACER(const BSGI_ICD_INSTANCE_PORT& port) {
    trace(port.get_re_gid(), false);
}

BSGI_FCD_RE_NETWORK_TRACER::~BSGI_FCD_RE_NETWORK_TRACER() = default;

void BSGI_FCD_RE_NETWORK_TRACER::trace(ulong32 gid, bool follow_blc) {
    if (gid == DEV_ILLEGAL_GLOBAL_ID || !route_info()->is_top_level_blc_port(gid))
        return;
    if (!m_visited_gids.insert(gid).second)
        return;
    m_block_names.insert(BSGI_ICD_BLOCK_INSTANCE(gid).get_name());
    if (follow_blc)
        walk_network(gid, DKRN_GRAPH_BLOCK_CONNECTIONS);
    walk_network(gid, DKRN_GRAPH_FCD);
    if (get_re_network_proxy().get_network_index(DKRN_GRAPH_CRF, gid) != NONE)
        m_crf_gids.insert(gid);
}

void BSGI_FCD_RE_NETWORK_TRACER::walk_network(ulong32 gid, int type) {
    const std::uint32_t index = get_re_network_proxy().get_network_index(type, gid);
    if (index == NONE)
        return;
    const ZGL::FOREST::ENTRY& entry = get_re_network_proxy().get_network(type)->at(index);
    if (entry.is_root())
        walk_down(index, type);
    else if (entry.is_leaf())
        walk_up(index, type);
}

void BSGI_FCD_RE_NETWORK_TRACER::walk_down(std::uint32_t index, int type) {
    const ZGL::FOREST* network = get_re_network_proxy().get_network(type);
    for (std::uint32_t child = network->at(index).first_child; child != NONE;
         child = network->at(child).next_sibling) {
        if (network->at(child).is_free())
            continue;
        if (network->at(child).is_leaf())
            trace(get_re_network_proxy().get_network_gid(type, child), true);
        else
            walk_down(child, type);
    }
}

void BSGI_FCD_RE_NETWORK_TRACER::walk_up(std::uint32_t index, int type) {
    const ZGL::FOREST* network = get_re_network_proxy().get_network(type);
    std::uint32_t root = index;
    while (network->at(root).parent != NONE)
        root = network->at(root).parent;
    trace(get_re_network_proxy().get_network_gid(type, root), true);
}

// ---- the connection step ----

BSGI_FCD_IMPORTER::~BSGI_FCD_IMPORTER() = default;

BSG_PORT* BSGI_FCD_IMPORTER::find_end_point(ulong32 gid) const {
    if (!dev_proxy()->get_re_portmap_cache()->is_icd_port(gid))
        return nullptr;
    return BSGI_ICD_INSTANCE_PORT(gid).find_bsg_port(m_netlist);
}

void BSGI_FCD_IMPORTER::import_block_connections(BSG_RECIPE* recipe, const std::string& name) {
    BSGI_DEV_PROXY* proxy = dev_proxy();
    const BSGI_DBCM_RE_GID_PORT_MAP* port_map = proxy->get_re_portmap_cache()->get_port_map_of_uid(name);
    std::vector<ulong32> gids, fanouts, fcd;
    port_map->get_all_gids(gids);
    for (ulong32 gid : gids) {
        proxy->get_route_proxy()->get_fanouts(gid, fanouts);
        proxy->get_route_proxy()->filter_fanouts(gid, fanouts, DKRN_GRAPH_FCD, fcd);
        BSG_PORT* ep = find_end_point(gid);
        BSGI_CHECK(ep != nullptr, "ep");
        if (fcd.empty())
            continue;
        std::vector<BSG_END_POINT*> end_points{ep};
        for (ulong32 target : fcd)
            if (BSG_PORT* port = find_end_point(target))
                end_points.push_back(port);
        if (end_points.size() > 1)
            recipe->add_operation(BSG_CREATE_NET_OP(end_points));
    }
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::import_fcd_connections(BSG_NETLIST* netlist) {
    BSGI_FCD_IMPORTER importer(netlist);
    for (const auto& entry : m_uid_node_map) {
        std::cout << "FCD_IMPORT: " << entry.first << "\n";
        auto recipe = std::make_unique<BSG_RECIPE>();
        importer.import_block_connections(recipe.get(), entry.first);
        std::cout << recipe->to_string();
        netlist->get_recipe_vector()->add_recipe(recipe.release());
    }
}

// ---- the debug dump ----

namespace {

const char* const BLC_PORT_TYPE_NAMES[] = {"BLC_PORT_TYPE_INVALID", "INPUT", "OUTPUT", "BIDIR", "RE"};

const std::string& dump_prefix() {
    static const std::string s_prefix = "DKRN_DUMP: ";
    return s_prefix;
}

} // namespace

void bsgi_dump_dkrn_fcd_block_info(std::list<const char*>* names) {
    BSGI_DBCM_PROXY proxy;
    BSGI_FCD_DEBUG_DUMP dump;
    if (names == nullptr)
        return;
    for (const char* name : *names)
        dump.dump_block(name != nullptr ? name : "");
}

BSGI_FCD_DEBUG_DUMP::~BSGI_FCD_DEBUG_DUMP() = default;

void BSGI_FCD_DEBUG_DUMP::dump_block(const std::string& name) {
    const BSGI_DBCM_RE_GID_PORT_MAP* port_map =
        dev_proxy()->get_re_portmap_cache()->get_port_map_of_uid(name);
    std::vector<std::string> ports;
    port_map->get_all_port_names(ports);
    for (const std::string& port : ports)
        dump_port(port_map->get_gid_of_port_name(port), port, BLC_PORT_TYPE_INPUT);
}

void BSGI_FCD_DEBUG_DUMP::dump_port(ulong32 gid, const std::string& name, int kind) {
    const std::string& p = dump_prefix();
    if (gid == DEV_ILLEGAL_GLOBAL_ID) {
        std::cout << p << "top level port not found " << name << "\n";
        return;
    }
    const char* kind_name = kind >= 0 && kind <= 4 ? BLC_PORT_TYPE_NAMES[kind] : BLC_PORT_TYPE_NAMES[0];
    std::cout << p << "found " << kind_name << " " << name << "\n";
    BSGI_DKRN_ROUTE_PROXY* route = dev_proxy()->get_route_proxy();
    std::vector<ulong32> fanouts, fanins, filtered;
    route->get_fanouts(gid, fanouts);
    route->get_fanins(gid, fanins);
    std::cout << p << name << " num_fanout=" << fanouts.size() << " num_fanin=" << fanins.size() << "\n";
    route->filter_fanins(gid, fanins, DKRN_GRAPH_FCD, filtered);
    if (!filtered.empty())
        std::cout << p << name << " num_fcd_fanin=" << filtered.size() << " (" << format_port_list(filtered)
                  << ")\n";
    route->filter_fanouts(gid, fanouts, DKRN_GRAPH_FCD, filtered);
    if (!filtered.empty())
        std::cout << p << name << " num_fcd_fanout=" << filtered.size() << " (" << format_port_list(filtered)
                  << ")\n";
    struct COUNT {
        bool fanout;
        DKRN_GRAPH_TYPE type;
        const char* label;
    };
    const COUNT counts[] = {{true, DKRN_GRAPH_BLOCK_CONNECTIONS, " num_blc_fanout="},
                            {true, DKRN_GRAPH_CRF, " num_crf_fanout="},
                            {false, DKRN_GRAPH_BLOCK_CONNECTIONS, " num_blc_fanin="},
                            {false, DKRN_GRAPH_CRF, " num_crf_fanin="}};
    for (const COUNT& count : counts) {
        if (count.fanout)
            route->filter_fanouts(gid, fanouts, count.type, filtered);
        else
            route->filter_fanins(gid, fanins, count.type, filtered);
        if (!filtered.empty())
            std::cout << p << name << count.label << filtered.size() << "\n";
    }
}

std::string BSGI_FCD_DEBUG_DUMP::format_port_list(const std::vector<ulong32>& gids) {
    std::string text;
    for (ulong32 gid : gids)
        text += (text.empty() ? "" : " ") + BSGI_ICD_INSTANCE_PORT(gid).to_string();
    return text;
}

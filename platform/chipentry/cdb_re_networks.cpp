#include "chipentry/cdb_chip_db_entry.h"

#include "diegraph/dkrn_die_info.h"
#include "graphlib/zgl_forest.h"
#include "routenet/cdb_re_netlist.h"

#include <map>

void CDB_CHIP_DB_ENTRY::build_re_networks(const DKRN_ROUTE_INFO& route_info) {
    // BLC, CRF, FCD: graph types 1, 2, 3.
    for (auto& network : m_owned_networks)
        network = std::make_shared<ZGL::FOREST>();
    std::map<ulong32, std::uint32_t> roots[3];
    if (m_re_netlist != nullptr)
        for (const CDB_RE_NODE* node : m_re_netlist->get_node_list()) {
            const ulong32 from = node->get_global_id();
            if (!route_info.is_top_level_blc_port(from))
                continue;
            for (const CDB_RE_NODE* target : node->get_fanout_nodes()) {
                const ulong32 to = target->get_global_id();
                if (!route_info.is_top_level_blc_port(to))
                    continue;
                const int type = route_info.get_top_level_graph_from_edge(from, to);
                if (type < DKRN_GRAPH_BLOCK_CONNECTIONS || type > DKRN_GRAPH_FCD)
                    continue;
                ZGL::FOREST& forest = *m_owned_networks[type - 1];
                auto root = roots[type - 1].find(from);
                if (root == roots[type - 1].end())
                    root =
                        roots[type - 1]
                            .emplace(from, forest.add_root(route_info.get_node_id(DKRN_GRAPH_ROUTING, from)))
                            .first;
                forest.add_child(root->second, route_info.get_node_id(DKRN_GRAPH_ROUTING, to));
            }
        }
    m_blc_network = m_owned_networks[0].get();
    m_crf_network = m_owned_networks[1].get();
    m_fcd_network = m_owned_networks[2].get();
}

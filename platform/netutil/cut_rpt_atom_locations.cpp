#include "netutil/cut_rpt_atom_locations.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

namespace {

struct CLUSTERING {
    bool stored = false;
    bool from_pre_checker = false;
};

CLUSTERING& clustering() {
    static CLUSTERING s_clustering;
    return s_clustering;
}

const bool s_reset_registered =
    standin_register_reset("cut_rpt_atom_locations", [] { clustering() = CLUSTERING(); });

} // namespace

bool CUT_RPT_ATOM_LOCATIONS::did_clustering_store_block_locations() {
    return clustering().stored;
}

bool CUT_RPT_ATOM_LOCATIONS::did_clustering_store_block_locations_come_from_pre_checker() {
    return clustering().from_pre_checker;
}

void cut_rpt_atom_locations_script_clustering(bool stored, bool from_pre_checker) {
    clustering() = {stored, from_pre_checker};
}

void CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist() {
    m_placed = 0;
    if (m_netlist == nullptr)
        return;
    for (auto it = m_netlist->begin_node_list(); it != m_netlist->end_node_list(); ++it) {
        const CDB_ATOM_NODE* atom = *it;
        if (atom != nullptr && atom->get_location_index() != 0xFFFFFFFFu)
            ++m_placed;
    }
}

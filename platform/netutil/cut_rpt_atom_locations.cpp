#include "netutil/cut_rpt_atom_locations.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"

void CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist() {
    m_locations.clear();
    if (m_netlist == nullptr)
        return;
    for (auto it = m_netlist->begin_node_list(); it != m_netlist->end_node_list(); ++it) {
        const CDB_ATOM_NODE* atom = *it;
        if (atom != nullptr && atom->get_location_index() != 0xFFFFFFFFu)
            m_locations.emplace_back(atom->get_id(), atom->get_location_index());
    }
}

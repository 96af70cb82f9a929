#include "powerutil/putil_sa_data.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

#include <algorithm>

const PUTIL_SIGNAL_DATA* PUTIL_SA_DATA::get_output_signal_data(const CDB_ATOM_OTERM* oterm) const {
    auto found = m_outputs.find(oterm);
    if (found != m_outputs.end())
        return &found->second;
    const CDB_ATOM_NODE* atom = oterm != nullptr ? oterm->get_my_node() : nullptr;
    if (m_netlist != nullptr && atom != nullptr && atom->get_id() <= m_netlist_last_id &&
        m_netlist->find_node_by_id(atom->get_id()) == atom)
        return &m_netlist_data;
    return nullptr;
}

void PUTIL_SA_DATA::set_output_signal_data(const CDB_ATOM_OTERM* oterm, float toggle_rate,
                                           float static_probability) {
    m_outputs[oterm] = PUTIL_SIGNAL_DATA{toggle_rate, static_probability};
}

void PUTIL_SA_DATA::set_netlist_signal_data(const CDB_ATOM_NETLIST& netlist, float toggle_rate,
                                            float static_probability) {
    m_netlist = &netlist;
    m_netlist_data = PUTIL_SIGNAL_DATA{toggle_rate, static_probability};
    m_netlist_last_id = 0;
    for (auto node = netlist.begin_node_list(); node != netlist.end_node_list(); ++node)
        if (*node != nullptr)
            m_netlist_last_id = std::max(m_netlist_last_id, (*node)->get_id());
}

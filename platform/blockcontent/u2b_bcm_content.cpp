#include "blockcontent/u2b_bcm_content.h"

int U2B_MAPPING_DATA::get_physical_to_logical_mapping(int physical_port, int* n) const {
    auto found = m_mapping.find(physical_port);
    if (found == m_mapping.end())
        return -1;
    if (n != nullptr)
        *n = found->second.second;
    return found->second.first;
}

void U2B_MAPPING_DATA::add_mapping(int physical_port, int logical_port, int position) {
    m_mapping[physical_port] = {logical_port, position};
}

U2B_BCM_NETLIST::U2B_BCM_NETLIST() = default;
U2B_BCM_NETLIST::~U2B_BCM_NETLIST() = default;

U2B_BCM_CONTENT* U2B_BCM_NETLIST::get_bcm(unsigned atom_id) const {
    const int index = get_index(atom_id);
    return index < 0 ? nullptr : m_entries[static_cast<std::size_t>(index)].get();
}

int U2B_BCM_NETLIST::get_index(unsigned atom_id) const {
    auto found = m_entry_of_atom.find(atom_id);
    return found == m_entry_of_atom.end() ? -1 : found->second;
}

int U2B_BCM_NETLIST::add_entry(U2B_BCM_CONTENT* content) {
    m_entries.emplace_back(content);
    return static_cast<int>(m_entries.size()) - 1;
}

void U2B_BCM_NETLIST::add_atom(unsigned atom_id, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_entries.size())
        m_entry_of_atom[atom_id] = index;
}

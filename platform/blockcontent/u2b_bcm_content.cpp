#include "blockcontent/u2b_bcm_content.h"

#include <iterator>

U2B_PORT U2B_MAPPING_DATA::get_physical_to_logical_mapping(const U2B_PORT& physical, int* count) const {
    const auto range = m_mapping.equal_range({physical.get_db_input_port_type(), physical.get_index()});
    if (count != nullptr)
        *count = static_cast<int>(std::distance(range.first, range.second));
    return range.first == range.second ? U2B_PORT() : range.first->second;
}

std::vector<U2B_PORT> U2B_MAPPING_DATA::get_physical_ports() const {
    std::vector<U2B_PORT> ports;
    for (auto it = m_mapping.begin(); it != m_mapping.end(); it = m_mapping.upper_bound(it->first))
        ports.emplace_back(0, static_cast<DB_INPUT_PORT_TYPE>(it->first.first), it->first.second);
    return ports;
}

void U2B_MAPPING_DATA::add_mapping(const U2B_PORT& physical, const U2B_PORT& logical) {
    m_mapping.emplace(std::make_pair(static_cast<int>(physical.get_db_input_port_type()), physical.get_index()),
                      logical);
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

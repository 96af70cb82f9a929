#include "netutil/cut_atom_counter.h"

#include "atomnet/cdb_atom_netlist.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

using RESOURCE_LIST = std::vector<std::pair<int, long32>>;

std::unordered_map<unsigned, RESOURCE_LIST>& atom_table() {
    static std::unordered_map<unsigned, RESOURCE_LIST> s_table;
    return s_table;
}

void reset_counter_tables() {
    atom_table().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.atom_counter", reset_counter_tables);

} // namespace

CUT_ATOM_COUNTER::CUT_ATOM_COUNTER() : m_counts(ELEMENT_COUNT, 0) {}

void CUT_ATOM_COUNTER::clear() {
    m_counts.assign(ELEMENT_COUNT, 0);
}

void CUT_ATOM_COUNTER::count_used_resources(const CDB_ATOM_NETLIST* netlist) {
    clear();
    if (netlist == nullptr)
        return;
    const auto& table = atom_table();
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        auto it = table.empty() ? table.end() : table.find(atom->get_id());
        if (it != table.end()) {
            for (const auto& [element, count] : it->second)
                if (element >= 0 && element < ELEMENT_COUNT)
                    m_counts[element] += count;
            continue;
        }
        if (atom->is_lcell() || atom->is_lcell_comb())
            ++m_counts[7];
        else if (atom->is_pin())
            ++m_counts[163];
        else if (atom->is_pll())
            ++m_counts[50];
    }
}

std::int64_t CUT_ATOM_COUNTER::get_count_of(int element) const {
    if (element < 0 || element >= ELEMENT_COUNT)
        return 0;
    return m_counts[element];
}

void CUT_ATOM_COUNTER::set_atom_resources(const CDB_ATOM_NODE* atom, const RESOURCE_LIST& counts) {
    if (atom != nullptr)
        atom_table()[atom->get_id()] = counts;
}

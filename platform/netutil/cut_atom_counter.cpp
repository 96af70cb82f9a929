#include "netutil/cut_atom_counter.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_types.h"
#include "standin/standin_reset.h"

#include <set>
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

constexpr int HPS_INTERFACE_FIRST = 2801;
constexpr int HPS_PERIPHERAL_FIRST = 2827;

// The element of an unplaced hard-processor atom, by its type; -1 for other atoms and unlisted types.
int hps_element(const CDB_ATOM_NODE* atom) {
    static const int INTERFACES[] = {1687, 1688, 1689, 1693, 1691, 1694, 1692, 1695,
                                     1696, 1697, 1698, 1699, 1710, 1711, 1690};
    if (!atom->has_role(CDB_ATOM_ROLE_HPS))
        return -1;
    const int type = static_cast<int>(atom->get_atom_type());
    const int interface = type - HPS_INTERFACE_FIRST;
    if (interface >= 0 && interface < static_cast<int>(sizeof(INTERFACES) / sizeof(INTERFACES[0])))
        return INTERFACES[interface];
    const int peripheral = type - HPS_PERIPHERAL_FIRST;
    if (peripheral >= 0 && peripheral < 10)
        return 1700 + peripheral;
    return -1;
}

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
    std::set<std::pair<int, ulong32>> sites;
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
        const int placed = static_cast<int>(atom->get_location_element());
        const bool on_site =
            atom->get_location_index() != ZEN_ALL_ONES && placed >= 0 && placed < ELEMENT_COUNT;
        // A placed fractional PLL uses the site it took: a fractional PLL site where the die has them,
        // else a PLL.
        if (on_site && atom->is_fractional_pll()) {
            ++m_counts[placed];
            continue;
        }
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
        if (info != nullptr && info->lists_elements) {
            for (int element : info->elements)
                if (element >= 0 && element < ELEMENT_COUNT)
                    ++m_counts[element];
            continue;
        }
        if (on_site) {
            if (sites.emplace(placed, atom->get_location_index()).second)
                ++m_counts[placed];
            continue;
        }
        const int element = hps_element(atom);
        if (element >= 0 && element < ELEMENT_COUNT)
            ++m_counts[element];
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

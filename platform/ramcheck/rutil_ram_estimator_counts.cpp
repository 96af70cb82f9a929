#include "ramcheck/rutil_ram_estimator.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "netcore/cdb_ram_slice_info.h"
#include "netutil/cut_ram_util.h"

#include <unordered_set>

void RUTIL_RAM_ESTIMATOR::get_memory_block_counts(int& count1, int& count2, int& count3) const {
    count1 = count2 = count3 = 0;
    if (m_netlist == nullptr)
        return;
    std::unordered_set<const HDB_INSTANCE_NAME*> seen;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_ram())
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            const CDB_RAM_SLICE_INFO& slice = CUT_RAM_UTIL::get_slice_info(atom, *it);
            const HDB_INSTANCE_NAME* name = slice.get_logical_name();
            if (name == nullptr || !seen.insert(name).second)
                continue;
            unsigned c1 = 0, c2 = 0, c3 = 0;
            get_eab_count(slice, c1, c2, c3);
            count1 += static_cast<int>(c1);
            count2 += static_cast<int>(c2);
            count3 += static_cast<int>(c3);
        }
    }
}

#include "routenet/cdb_re_type_counts.h"

#include "routenet/cdb_re_netlist.h"

CDB_RE_TYPE_COUNTS::CDB_RE_TYPE_COUNTS(const CDB_RE_NETLIST* netlist) {
    if (netlist == nullptr)
        return;
    for (const CDB_RE_NODE* node : netlist->get_node_list())
        if (node != nullptr)
            ++m_counts[static_cast<int>(node->get_re_type())];
}

unsigned CDB_RE_TYPE_COUNTS::get_count_of(int re_type) const {
    auto found = m_counts.find(re_type);
    return found == m_counts.end() ? 0 : found->second;
}

unsigned CDB_RE_TYPE_COUNTS::count_driven_from(const CDB_RE_NETLIST* netlist, int re_type, int source_type) {
    unsigned count = 0;
    if (netlist == nullptr)
        return count;
    for (const CDB_RE_NODE* node : netlist->get_node_list()) {
        if (node == nullptr || node->get_re_type() != re_type)
            continue;
        const CDB_RE_OBJECT* iterm = node->get_single_iterm();
        const CDB_RE_OBJECT* source = iterm != nullptr ? iterm->get_source() : nullptr;
        const CDB_RE_NODE* driver = source != nullptr ? source->get_my_node() : nullptr;
        if (driver != nullptr && driver->get_re_type() == source_type)
            ++count;
    }
    return count;
}

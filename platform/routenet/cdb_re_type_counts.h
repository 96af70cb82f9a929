// Counts of a routing netlist's nodes by routing-element type, taken in one walk so that a report asking
// for many types pays once for the whole netlist.
#pragma once

#include "platform_export.h"

#include <unordered_map>

class CDB_RE_NETLIST;

class PLATFORM_EXPORT CDB_RE_TYPE_COUNTS {
public:
    // Counts every node of the netlist (null entries skipped); a null netlist counts nothing.
    explicit CDB_RE_TYPE_COUNTS(const CDB_RE_NETLIST* netlist);
    // The nodes of the type; 0 for a type no node has.
    unsigned get_count_of(int re_type) const;
    // The nodes of type `re_type` whose first input is driven from a node of type `source_type`.
    static unsigned count_driven_from(const CDB_RE_NETLIST* netlist, int re_type, int source_type);

private:
    std::unordered_map<int, unsigned> m_counts;
};

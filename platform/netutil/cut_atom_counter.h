// The compiler utilities' resource counter: how many of each device element the atoms of a netlist use.
//
// Each atom counts from a per-atom table that tests or the loader fill (element, count pairs); an atom
// without an entry counts by kind: logic cells 1 of element 7, pins 1 of element 163, PLLs 1 of element
// 50, anything else nothing. Counts are 64-bit: a whole design can outgrow 32 bits.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <utility>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_ATOM_COUNTER {
public:
    static constexpr int ELEMENT_COUNT = 1802;

    CUT_ATOM_COUNTER();

    // Counts the netlist's atoms (null entries skipped), replacing the earlier counts; a null netlist
    // leaves every count 0.
    void count_used_resources(const CDB_ATOM_NETLIST* netlist);
    // 0 for an element outside 0..1801 or one nothing uses.
    std::int64_t get_count_of(int element) const;
    void clear();

    // Builder: what one atom uses (replaces its kind's default; an empty list makes it count nothing).
    static void set_atom_resources(const CDB_ATOM_NODE* atom,
                                   const std::vector<std::pair<int, long32>>& counts);

private:
    std::vector<std::int64_t> m_counts;
};

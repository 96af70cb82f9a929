// The compiler utilities' resource counter: how many of each device element the atoms of a netlist use.
//
// Each atom counts from a per-atom table that tests or the loader fill (element, count pairs); an atom
// without an entry counts by its type's row of the atom type table (platform/data/atom_types.json):
// - a type that lists its "elements" uses one instance of each, placed or not: logic cells element 7,
//   pins 163, PLLs 50, macrocells 250, termination (OCT) blocks 548, the transceiver receiver PCS 691
//   and PMA 692 and transmitter PCS 693 and PMA 694; registers and LUT-RAMs list none (their logic
//   elements are the logic cells'); a fractional PLL lists the PLL (50), which it counts until placed:
//   placed, it counts the site it took (a fractional PLL site, 1684, where the die has them);
// - any other atom placed on a device element counts that element once per site: the atoms that share a
//   site (the RAMs packed in one memory block, the atoms of one DSP block) use one instance of it, so RAM
//   blocks (259, 260, 261), DSP blocks (262) and the strobe logic count as the fitter placed them;
// - an unplaced hard-processor atom counts the element of its kind: interfaces 1 to 15 the elements of
//   the usage summary's hard-processor rows 1 to 15 (1687, 1688, 1689, 1693, 1691, 1694, 1692, 1695,
//   1696, 1697, 1698, 1699, 1710, 1711, 1690), peripherals 1 to 10 elements 1700 to 1709; anything else
//   unplaced counts nothing.
// Counts are 64-bit: a whole design can outgrow 32 bits.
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

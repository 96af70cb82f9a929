// The placer's Calvex DSP layout (placeengine-internal). A Calvex block at (X, Y) has one output site (element
// 282) at its own place and its multiplier sites (281) at X on rows Y + 1 to Y + 4: the multiplier of local
// row r at Y + 4 - r, as the block's mode heights (constants 188 to 192, 4 on every mode) count them. A
// block holds one group, a mac_out and the multipliers that feed its data input, in the order of the bits
// they drive; the mode gives how many (output only 1, accumulator and one adder 2, two adders and 36 x 36
// 4). The block takes its inputs straight from the routing: no input or output lines.
#pragma once

#include "zen_long_sys.h"

#include <map>
#include <set>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class DEV_DIE_INFO;

constexpr int FMAIN_CALVEX_BLOCK_ROWS = 4;

// A die whose DSP blocks have one output site each.
bool fmain_dsp_is_calvex_layout(const DEV_DIE_INFO* die);

// The sites of the DSP groups, as FMAIN_DSP_PLAN::decide gives them for the other layouts.
std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_calvex_decide(const DEV_DIE_INFO* die, const CDB_ATOM_NETLIST& netlist,
                        const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken,
                        int* groups_left);

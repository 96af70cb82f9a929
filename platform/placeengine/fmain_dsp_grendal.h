// The placer's layout of the Grendal-family DSP blocks (base families 42, 50 and 51; docs/device-database.md,
// VT10): a block of 4 rows at (X, Y, Z 0) has two multiplier sites on every row, at X, Y + 3 - r with Z 0
// and 1 (r the local row, counted from the block's top), and eight output rows at X with Z 2 to 5: mac_out
// index k at Y + 2 (k below 4) or Y, Z 2 + k % 4. A block keeps one mode and one base width per half
// (rows 2h and 2h + 1).
#pragma once

#include "zen_long_sys.h"

#include <map>
#include <set>

class CDB_ATOM_ITERM;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class DEV_DIE_INFO;

// Whether the die has DSP sites and belongs to the current device of a Grendal base family.
bool fmain_dsp_grendal_layout(const DEV_DIE_INFO* die);

// The sites of the DSP groups on a Grendal die, as FMAIN_DSP_PLAN::decide gives them: a mac_out and the
// multipliers that drive its data inputs (ports 12 to 15, in port and index order) take one slot of a
// half whose mode and width match, in the order of the mac_outs' ids.
std::map<const CDB_ATOM_NODE*, ulong32> fmain_dsp_grendal_plan(const DEV_DIE_INFO* die,
                                                               const CDB_ATOM_NETLIST& netlist,
                                                               const std::map<const CDB_ATOM_NODE*, ulong32>& fixed,
                                                               const std::set<ulong32>& taken, int* groups_left);

// The row offset (rows above the block's Y) of the input line that a placed multiplier's or mac_out's
// input other than a register control enters the block on; -1 when it takes none. `rise` is the atom's
// site Y less the block's Y.
int fmain_dsp_grendal_row_offset(const CDB_ATOM_ITERM* iterm, const DEV_DIE_INFO* die, int rise);

// The placer's Parvex DSP blocks (placeengine-internal; see fmain_dsp.h for the other layouts). A Parvex
// block is one row high at (X, Y, Z 0): its two multiplier sites and its two output rows lie at the block's
// own X and Y, numbered by Z (location 15) 0 and 1. An 18-bit multiplier takes Z 0 with its mac_out at
// index 0; two 9-bit ones take Z 0 and 1, their mac_outs indexes 0 and 1. Every input of the block (data
// A and B, signs, the one clock, clock enable and clear) enters on its one row; the results leave without
// an output line (the Parvex model records their registers only).
#pragma once

#include "zen_long_sys.h"

#include <utility>
#include <vector>

class CDB_ATOM_ITERM;
class DEV_DIE_INFO;
class DEV_LOCATION;

// Whether the die's DSP blocks are laid out the Parvex way: the first block has multiplier sites and
// output rows at its own X and Y with Z 0 and 1, and the die has two of each per block.
bool fmain_dsp_parvex_layout(const DEV_DIE_INFO* die);

// The places a group of this base width may take in a block: (mac_out index, multiplier Z) pairs.
const std::vector<std::pair<int, int>>& fmain_dsp_parvex_slots(unsigned width);

// The gid of the block's element (281 or 282) at Z; DEV_ILLEGAL_GLOBAL_ID when it has none there.
ulong32 fmain_dsp_parvex_site(const DEV_DIE_INFO* die, const DEV_LOCATION& block, int element, int z);

// The row (offset from the block's Y) an input of a placed multiplier or mac_out enters on; -1 for an
// input the block takes over no input line.
int fmain_dsp_parvex_row_offset(const CDB_ATOM_ITERM* iterm);

// The fitter engine of the single-command flow: places and routes the facade's design.
//
// The stand-in is a simple placer of its own: it gives every unplaced atom of the chip entry's atom
// netlist a free instance, in die order, of its fitting element on the current device's die
// (DMGR_UTILITY::get_current_device): pins a user I/O, PLLs a PLL, other atoms their device element or
// else a logic element. An atom whose element the die has no instances of at all stays unplaced (the
// stand-in dies model the periphery only); placed atoms keep their locations. It fails, placing
// nothing, without a facade, chip entry, atom netlist or current device, when the instances of an
// element run out, or when a test asks for it.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CMP_FACADE;

PLATFORM_EXPORT bool fmain_start(CMP_FACADE* facade);

// ---- test hooks ----
PLATFORM_EXPORT void fmain_script_fails(bool fails);
// One line per run, "fmain_start <placed atoms> <0|1>", also sent as a debug line (tag "FMAIN", level 3).
PLATFORM_EXPORT const std::vector<std::string>& fmain_get_call_log();

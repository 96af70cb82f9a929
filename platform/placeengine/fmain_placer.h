// The fitter engine of the single-command flow: places and routes the facade's design.
//
// The stand-in is a simple placer of its own, on the chip entry's atom netlist and the current device
// (DMGR_UTILITY::get_current_device):
// - an atom with a location assignment (cdb_atom_get_location_assignment) goes to that location: a
//   package pin "PIN_<pin name>" or a die location name, which must be an instance of the atom's fitting
//   element (pins a user I/O, PLLs a PLL, other atoms their device element, else logic atoms (logic
//   cells, registers, LUT-RAM) a logic element of the die's LABs, e.g. "LE_X3_Y2_N25");
// - every other unplaced atom takes a free instance of its fitting element in die order, so logic fills
//   LAB after LAB; an atom whose element the die has no instances of at all (or that has no fitting
//   element) stays unplaced (the stand-in dies model the periphery and, where the device data has one,
//   the logic array), unless the assembler finds it by its site: the clock network's atoms and the atoms
//   of the I/O blocks (DDIO cells, a DDIO input register on element 606, phase alignment, strobe logic,
//   FIFOs) fail the fit naming the atom when no site of their kind is free (FMAIN_MSG_NO_FREE_SITE);
//   placed atoms keep their locations. A fractional PLL takes a fractional PLL site (1684) where the die
//   has them, else a PLL. Of the free sites, an atom takes the first in die order that keeps a path for
//   every followed clock input (below) between it, or the input buffer beside its pad, and an atom
//   already placed, and, for an output or bidirectional pin, that keeps its I/O bank at one VCCIO level
//   (below): so clock pins get pads with a clock path and pins of two levels go to two banks whatever
//   the order of the atoms; where no free site keeps them, the first free one is taken and the checks
//   below name the fault. The strobe logic of the I/O banks (the parts of
//   a DQS logic block, DLLs, DLL offset controls, leveling delay chains) goes to its elements (627, 628,
//   629, 631, 636, 834, 1111; 625, 626; 743). DSP multipliers and outputs go to the DSP blocks, and the
//   atoms of one hard block of the chip entry's hard-block configuration database share the site of the
//   first of them placed. The clock network's atoms go to their sites: a clock buffer to a left/right
//   global clock buffer (1019), else a quadrant clock buffer (1020), else a top/bottom one (1016), a
//   periphery clock buffer to 1026, a clock select to 1017, a clock burst to 1018, a PLL to a PLL (50), a
//   PLL's LVDS and DPA outputs to 1022 and 1023, a SERDES DPA to a SERDES block (1112) and a
//   four-clock LVDS consumer to 1024; a clock atom that finds no free site of its kinds (also on a die
//   without them) fails the fit naming the atom (FMAIN_MSG_NO_FREE_SITE). The clock inputs the PLL
//   module follows upstream (a clock buffer's or clock select's clock input 69, a SERDES DPA's LVDS and
//   DPA clocks 3366, 3367 and 3376, a four-clock LVDS consumer's clocks 69 from a PLL LVDS output) need a
//   path of the die from their source's site, else the fit fails naming the input, the atom and the
//   source (FMAIN_MSG_NO_CLOCK_PATH). A transceiver channel of the oldest family whose core clock input
//   (201) is open fails the fit naming the atom and the input (FMAIN_MSG_CHANNEL_INPUT_OPEN). A DSP group
//   that no DSP block has room left for fails the fit naming its mac_out, its mode, base width and
//   multipliers, and its scan chain or assigned block (FMAIN_MSG_DSP_GROUP_LEFT). The routed inputs a
//   DSP hard block maps to its LEIM and row-clock ports need a path of the die from their source's site,
//   else the fit fails naming the input, the atom and the source (FMAIN_MSG_NO_ROUTING_PATH). The DSP
//   groups are laid out so that each scan chain's downstream multiplier sits where the block's scan
//   routing reaches it from its upstream one.
// Every location is decided before any atom moves: a location the part does not have, one that two atoms
// claim, or an element whose instances run out posts an error (FMAIN_MSG_*) naming the atom or element,
// and the run fails with nothing moved. So do two output or bidirectional pins placed in one I/O bank
// whose I/O standards (the pins' enum setting 15) need different VCCIO levels: one error per bank, naming
// the bank, the first such pin of the bank and the first one that differs from it, with their standards.
// Input pins do not set a bank's level. So does a run without a facade, chip entry, atom netlist or
// current device, and a run a test asks to fail (silently).
//
// After placement the engine routes: every atom without a routing element (and every atom it moved) gets
// one in the chip entry's routing netlist, at the atom's site, with a routing input and output at each
// place where the atom has one, and every connection (or constant) of the atom netlist not yet routed is
// linked from the driver's routing output to the routing input; where the die names a path between the two
// places (DEV_DIE_INFO::get_routing_path), through a chain of its routing elements. Routing that exists is
// kept, so a later run on the fitted netlist finds it whole. A run that placed and routed posts the
// progress line of placement (CMP_MSG_ATOMS_PLACED, compframe/cmp_progress.h): the atoms it gave a
// location and the time it took.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CMP_FACADE;

// The engine's message ids, a range of their own (170000-170099).
enum FMAIN_MSG_ID : unsigned {
    FMAIN_MSG_NO_SUCH_LOCATION = 170000,
    FMAIN_MSG_LOCATION_TAKEN = 170001,
    FMAIN_MSG_ELEMENT_FULL = 170002,
    FMAIN_MSG_NOTHING_TO_PLACE = 170003,
    // Two pins of one I/O bank whose I/O standards need different VCCIO levels.
    FMAIN_MSG_BANK_VCCIO_CONFLICT = 170004,
    // A clock-network atom for which every site of its kinds is taken.
    FMAIN_MSG_NO_FREE_SITE = 170005,
    // A clock-network input whose source the die joins to it by no path of its clock network.
    FMAIN_MSG_NO_CLOCK_PATH = 170006,
    // A transceiver channel whose input the family's channel takes from the core is left open.
    FMAIN_MSG_CHANNEL_INPUT_OPEN = 170007,
    // A DSP group (named by its mac_out) that no DSP block of the part has room left for, with what it asks
    // of a block.
    FMAIN_MSG_DSP_GROUP_LEFT = 170008,
    // An input of a DSP hard block's atom whose source the die joins to it by no routing path (the block's
    // configuration follows its inputs over the die's routing).
    FMAIN_MSG_NO_ROUTING_PATH = 170009,
    // A PLL output counter feeding a PLL LVDS output whose fractional-PLL source setting names an input that
    // no fractional PLL drives (the LVDS table names the PLL clocking a channel by that input), where the
    // counter's own clock comes from elsewhere.
    FMAIN_MSG_COUNTER_VCO_OPEN = 170010,
    // A PLL output counter whose clock input, as its source settings select it, is unconnected, or is a
    // VCO input that no fractional PLL drives.
    FMAIN_MSG_COUNTER_SOURCE = 170011,
    // A RAM whose port is wider or deeper than every mode of the memory block it was mapped to.
    FMAIN_MSG_RAM_TOO_LARGE = 170012,
    // A warning: an output pin that nothing of the design drives.
    FMAIN_MSG_OUTPUT_PIN_UNDRIVEN = 170013,
    // A transceiver channel whose input the family's channel takes from a block of one kind is driven by
    // an atom of another kind.
    FMAIN_MSG_CHANNEL_INPUT_KIND = 170014,
    // A transceiver channel whose output the family's channel passes to its pin drives nothing.
    FMAIN_MSG_CHANNEL_OUTPUT_OPEN = 170015,
    // An input buffer with differential input termination on a pad that is not the positive pin of a
    // true differential input pair.
    FMAIN_MSG_DIFF_TERMINATION_PAD = 170016,
    // A warning: an output pin whose data output an atom of the design reads.
    FMAIN_MSG_OUTPUT_PIN_READ = 170017,
    // An I/O pad without the buffer atom its pin's direction passes the signal through.
    FMAIN_MSG_PAD_WITHOUT_BUFFER = 170018,
    // An I/O buffer atom that serves no I/O pad: an input buffer no pad drives, an output buffer that
    // drives none.
    FMAIN_MSG_BUFFER_WITHOUT_PAD = 170019,
    // A structured-ASIC RAM atom on a part whose die has no FXRAM block.
    FMAIN_MSG_NO_BLOCK_SITES = 170022,
};

PLATFORM_EXPORT bool fmain_start(CMP_FACADE* facade);
// Whether the last run failed because the netlist itself breaks a link rule (a transceiver or LVDS
// channel's, an I/O pad's or a PLL LVDS output counter's links, which the report's channel, pin and LVDS
// tables walk), before anything was placed.
PLATFORM_EXPORT bool fmain_netlist_refused();

// ---- test hooks ----
PLATFORM_EXPORT void fmain_script_fails(bool fails);
// One line per run, "fmain_start <placed atoms> <0|1>", also sent as a debug line (tag "FMAIN", level 3).
PLATFORM_EXPORT const std::vector<std::string>& fmain_get_call_log();

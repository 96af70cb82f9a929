// The checks of placed DSP atoms against what a Korrin or Parvex DSP block takes, made before the MAC
// model is built: a project whose DSP atoms the block cannot take is refused in one line that names the
// atom and the setting or input at fault, instead of stopping the assembly with an internal error of the
// model.
#pragma once

#include "zen_long_sys.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;
class DEV_DIE_INFO;

// Throws std::runtime_error with the refusal ("DSP multiplier atom "m1" (id 21): ..."); returns when every
// placed DSP atom passes, and at once on a base family other than Korrin's (56) or Parvex's (14, 15, 44).
// Checks, in the netlist's order:
// - Korrin: a mac_out sets one of the mode bits 30, 31, 33, 35 or 37 (its mode); Parvex: a mac_out's mode
//   is output only (0), the only one the block has;
// - a mac_out asks for no rounding or saturation (CGA_UINT_VEC_MAC_ROUND_SATURATE): neither block has them;
// - a multiplier's product drives one input, a mac_out's data input, and a mac_out's data input comes
//   from a multiplier;
// - every clock and clear index of the register lists is one the block has (Korrin 0 to 3, Parvex 0);
// - the atoms of one DSP block agree on the base width (multipliers) and the mode (mac_outs);
// - in one DSP block, the clock, clock-enable or clear inputs of one kind that one source drives are all
//   inverted or none is (the block gives a source one line, with one inversion); on Parvex, whose block
//   has one line of each kind, all the connected inputs of one kind take one driver.
void asmmac_check_placed_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip);

// The same for the Grendal base families (42, 50, 51); returns at once on any other. Checks, in the
// netlist's order:
// - every clock and clear index of the register lists is one of the block's four (0 to 3);
// - a mac_out's data input comes from a multiplier, and its round and saturate widths give bits of the
//   block (symmetric saturation in the accumulator and
//   chain-out modes only without rounding);
// - both signs of a multiplier are connected, its product drives one input, a mac_out's, and a
//   multiplier in a scan chain feeds a mac_out whose mode cascades; in the 36 x 36, shift and double
//   modes a multiplier whose inputs the block switches grounds exactly one of its signs.
void asmmac_check_grendal_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip);

// The controls a Grendal or RLX mac_out's mode cannot use are unconnected or constant (in the 36 x 36 mode
// all of them, unless "dsp_enable_internal_test_mode" is on); `block` names the block in the refusal
// ("a Grendal DSP block").
void asmmac_check_twin_mode_controls(const CDB_ATOM_NODE* mac_out, const std::string& block);

// The same for a Calvex DSP block (base family 30; asmmac_check_placed_dsp_atoms calls it): a mac_out's
// mode is one of the five; register controls are constants, a clock and its enable connected together,
// and every register's clock and clear connected; a multiplier is 9 or 18 bits wide like every other of
// its block, sits on a row of its mac_out's block that the mode uses and has its signs connected; a
// mac_out has the inputs its mode reads and no routed input that the mode lacks; the signs, and the round
// and saturate inputs of a pair of rows, agree across the block; a scan-fed bus is fed whole, from bit 0,
// bit for bit from one multiplier's scan output of its side.
void asmmac_check_placed_calvex_atoms(const CDB_ATOM_NETLIST& netlist, const DEV_DIE_INFO& die);

// How a refusal names a DSP atom: DSP multiplier atom "m1" (id 27), or DSP output atom "sum" (id 30).
std::string asmmac_dsp_atom_words(const CDB_ATOM_NODE* atom);

// Throws std::runtime_error with the refusal "<atom words>: <fault>".
[[noreturn]] void asmmac_refuse_dsp_atom(const CDB_ATOM_NODE* atom, const std::string& fault);

// The values of an unsigned-vector setting of the atom (CGA_UINT_VEC_DATA_ENUM id); empty when it has
// none.
std::vector<ulong32> asmmac_uint_vector(const CDB_ATOM_NODE* atom, int id);

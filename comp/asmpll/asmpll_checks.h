// The checks of placed PLL atoms made before the PLL model is built: a project whose external clock
// output cannot be followed back to its fractional PLL, or whose Velmor V LVDS clocks the model cannot
// trace to their PLL outputs, is refused in one line that names the atom and the setting or input at
// fault, instead of stopping the assembly with an internal error of the model or its setting groups.
#pragma once

#include "asmpll_export.h"

#include <string>

class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;

// Throws std::runtime_error with the refusal ("PLL external clock output atom "x" (id 19): ..."); returns
// when every placed external clock output passes. For each, in the netlist's order: its source
// (setting 178, CGA_ENUM_PLL_EXTCLK_CNT_SRC, default 0: counter C0 on input 3253[0]; 16 and 18 the
// fractional PLL's outputs on 6946 and 6947) is connected; and each output counter on the way back
// takes the input its settings name (5021, CGA_ENUM_C_CNT_IN_SRC, and for 0 also 5022,
// CGA_ENUM_PLL_C_CNT_FPLL_SRC), connected to another output counter or to the fractional PLL, without
// coming back to a counter it passed. On Velmor V (base family 48), each placed LVDS receiver and
// transmitter takes its LVDS clock (input 33) from a PLL LVDS output or an input buffer over an IM
// system clock named LVDS_CLKA or LVDS_CLKB, and a receiver its DPA clock (input 227) from a PLL DPA
// output.
BITSPLL_EXPORT void asmpll_check_placed_pll_atoms(const CDB_CHIP_DB_ENTRY* chip);

// Throws the refusal of one PLL atom: "<kind> atom "x" (id 19): <fault>".
[[noreturn]] void asmpll_refuse_atom(const CDB_ATOM_NODE* atom, const std::string& fault);

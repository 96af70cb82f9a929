// The checks of placed PLL atoms that the block rules (asmpll_block_rules.h) hold before the PLL model is
// built: a project whose external clock output cannot be followed back to its fractional PLL, or whose
// Velmor V LVDS clocks the model cannot trace to their PLL outputs, is refused in one line that names the
// atom and the setting or input at fault, instead of stopping the assembly with an internal error of the
// model or its setting groups.
#pragma once

#include "asmpll_export.h"

#include <string>

class CDB_ATOM_NODE;

// Throws std::runtime_error with the refusal ("PLL external clock output atom "x" (id 19): ...") unless the
// placed external clock output's source (setting 178, CGA_ENUM_PLL_EXTCLK_CNT_SRC, default 0: counter C0
// on input 3253[0]; 16 and 18 the fractional PLL's outputs on 6946 and 6947) is connected, and each output
// counter on the way back takes the input its settings name (5021, CGA_ENUM_C_CNT_IN_SRC, and for 0 also
// 5022, CGA_ENUM_PLL_C_CNT_FPLL_SRC), connected to another output counter or to the fractional PLL,
// without coming back to a counter it passed.
void asmpll_check_external_clock_output(const CDB_ATOM_NODE* output);

// On Velmor V, a placed LVDS receiver or transmitter takes its LVDS clock (input 33) from a PLL LVDS output
// or an input buffer over an IM system clock named LVDS_CLKA or LVDS_CLKB, and a receiver its DPA clock
// (input 227) from a PLL DPA output; throws the refusal otherwise.
void asmpll_check_velmorv_lvds_clocks(CDB_ATOM_NODE* atom);

// How a refusal names a PLL atom: PLL output counter atom "c0" (id 17).
std::string asmpll_atom_words(const CDB_ATOM_NODE* atom);

// Throws the refusal of one PLL atom: "<kind> atom "x" (id 19): <fault>".
[[noreturn]] void asmpll_refuse_atom(const CDB_ATOM_NODE* atom, const std::string& fault);

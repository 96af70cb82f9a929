// The compiler utilities' logic-cell questions. The stand-in answers from the atoms' kinds; the LUT and
// arithmetic questions are added as their callers need them.
#pragma once

#include "netcore/cdb_lutmask.h"
#include "platform_export.h"

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_LCELL_UTIL {
public:
    // A wire the router inserted (the atom kind's wire role); false for null.
    static bool atom_is_router_created_wire(const CDB_ATOM_NODE* atom);
    // The input beyond any router-created wires: while the input's source atom is such a wire, the wire's
    // first input; the input itself when it is not fed by a wire, null when a wire has no input.
    static CDB_ATOM_ITERM* get_iterm_from_non_router_created_wire(CDB_ATOM_ITERM* iterm);
    // A LUT that only passes one input on; from a table that tests fill, false by default.
    static bool atom_is_wire_lut(const CDB_ATOM_NODE* atom);
    static void set_wire_lut(const CDB_ATOM_NODE* atom, bool wire_lut);

    // The six-input mask of a combinational cell: the plain mask, or the mask for selector true (the
    // cell's shared-arithmetic view). Read from the cell's settings CGA_UINT_VEC_LCELL_LUT_MASK and
    // CGA_UINT_VEC_LCELL_LUT_MASK_SELECTED (the low and the high 32 bits); without one, the 4-input mask
    // of the cell's LUT output (port 9) widened to six inputs.
    static CDB_LUTMASK get_cell_lutmask(const CDB_ATOM_NODE* atom, bool selector);
    static void set_cell_lutmask(const CDB_ATOM_NODE* atom, bool selector, std::uint64_t mask);
    // The inputs the plain mask depends on.
    static int get_num_lut_inputs(const CDB_ATOM_NODE* atom);
    // A cell whose arithmetic outputs (ports 8 and 0) drive anything.
    static bool atom_is_arithmetic_mode_lcell(const CDB_ATOM_NODE* atom);
};

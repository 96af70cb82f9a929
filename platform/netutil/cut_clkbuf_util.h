// The compiler utilities' clock-buffer questions. The stand-in answers from tables that tests fill:
// which buffers use clock select, and which (buffer output, fed input) pairs lie on a fractional PLL's
// clock feedback path. Everything starts as no.
#pragma once

#include "platform_export.h"

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;

class PLATFORM_EXPORT CUT_CLKBUF_UTIL {
public:
    static bool does_clkbuf_use_clkselect(const CDB_ATOM_NODE* clkbuf);
    // A clock buffer that only passes its clock on: one that does not use clock select.
    static bool is_pure_clkbuf(const CDB_ATOM_NODE* clkbuf);
    static bool is_fpll_clock_feedback_path(const CDB_ATOM_NODE* clkbuf, const CDB_ATOM_OTERM* oterm,
                                            const CDB_ATOM_ITERM* iterm);

    // A clock buffer on a PLL's clock feedback path; from a table, false by default.
    static bool is_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE* clkbuf);
    // The clock-select atom that drives one of the buffer's inputs; null when none does.
    static CDB_ATOM_NODE* find_clkselect_atom(const CDB_ATOM_NODE* clkbuf);
    // Clock inputs and clock-select inputs of a clock-select atom.
    static unsigned get_max_num_inclks() { return 4; }
    static unsigned get_max_num_clkselects() { return 2; }

    // Builders.
    static void set_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE* clkbuf, bool on);
    static void set_clkbuf_uses_clkselect(const CDB_ATOM_NODE* clkbuf, bool uses);
    static void set_fpll_clock_feedback_path(const CDB_ATOM_OTERM* oterm, const CDB_ATOM_ITERM* iterm,
                                             bool on);
};

// What the compiler utilities derive of a fractional PLL and its output counters from their settings.
//
// A fractional PLL multiplies its reference clock (CGA_TIME_REFERENCE_CLOCK_FREQUENCY) by M + K / D and
// divides it by N: M and N are the sums of the high and low counts of the M and N counters (1 when the
// counter is bypassed), K / D is the delta-sigma fraction: the text "K/D" of CGA_STRING_FPLL_K_FRACTION
// (two unsigned 64-bit decimals), else K = CGA_UINT_FPLL_DSM_FRACTIONAL_DIVISION over D = 2^32. K = 0
// is integer mode. The result is the VCO frequency; an output counter divides the VCO frequency of the
// fractional PLL that feeds it (output 4347 at its input 6958 or 6959) by its C count (high plus low
// count, 1 when bypassed). The reference lock range is the VCO range (600 to 1300 MHz) times N over
// M + K / D. Every query answers false (leaving its results untouched) for an atom of another kind, a
// count of 0, a malformed fraction or a missing reference frequency.
#pragma once

#include "platform_export.h"

#include <cstdint>

class BIG_TIME;
class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_FFPLL_INFO {
public:
    static bool is_fractional_pll_in_integer_mode(const CDB_ATOM_NODE* atom, bool* integer_mode);
    static bool get_fractional_pll_k_denom_fraction(const CDB_ATOM_NODE* atom, std::uint64_t* k,
                                                    std::uint64_t* denominator);
    static bool get_fractional_pll_m_divider(const CDB_ATOM_NODE* atom, int* m);
    static bool get_fractional_pll_n_divider(const CDB_ATOM_NODE* atom, int* n);
    // The lowest and highest reference frequency (Hz) the PLL locks to.
    static bool get_fractional_pll_min_fref(const CDB_ATOM_NODE* atom, double* hz);
    static bool get_fractional_pll_max_fref(const CDB_ATOM_NODE* atom, double* hz);
    // The VCO frequency, in MHz.
    static bool get_fractional_pll_output_frequency(const CDB_ATOM_NODE* atom, BIG_TIME* frequency);

    // An output counter: its duty cycle and phase shift as fractions of its period (high count over C;
    // the presets CGA_INT_C_CNT_PRST plus CGA_INT_C_CNT_PH_MUX_PRST eighths, over C), its C count and its
    // output frequency (in MHz).
    static bool get_pll_output_counter_duty_cycle(const CDB_ATOM_NODE* atom, double* duty_cycle);
    static bool get_pll_output_counter_phase_shift(const CDB_ATOM_NODE* atom, double* phase_shift);
    static bool get_pll_output_counter_c_divider(const CDB_ATOM_NODE* atom, int* c);
    static bool get_pll_output_counter_output_frequency(const CDB_ATOM_NODE* atom, BIG_TIME* frequency);
};

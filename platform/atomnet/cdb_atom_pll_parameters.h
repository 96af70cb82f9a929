// The parameters of a PLL atom: the internal ones (counters, M and N, loop values) and the external ones
// (per-clock factors, phases and duty cycles, VCO, spread spectrum, bandwidth).
//
// The stand-in keeps no parameter store of its own: each query reads the PLL atom's settings through the
// settings interface, so a project gives a PLL's parameters as plain atom settings (their names are in
// platform/data/atom_texts.json and docs/project-format.md). A value the atom does not set reads as the
// default stated below. CUT_PLL_UTIL hands out one object of each kind per atom; the objects only read.
//
// Output clocks are (output port, index) pairs. The clock list is the oterm vector
// CDB_PLL_OTERM_VEC_OUTPUT_CLOCKS of the atom (entries naming the PLL's own outputs); without it, every
// output term of the atom in term order. Per-clock values are word vectors in the order of that list;
// per-counter values are word vectors indexed by the counter (0 to 24; 20 is M, 21 is N). Signed values
// (phase shifts) are stored as their 32-bit two's complement.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>
#include <utility>
#include <vector>

class CDB_ATOM_NODE;

// The PLL's counters: 0 to 19 the output counters, 20 M, 21 N, 22 to 24 the loop's others.
enum CDB_PLL_COUNTER_TYPE_ENUM : int {
    CDB_PLL_COUNTER_NONE = -1,
    CDB_PLL_COUNTER_M = 20,
    CDB_PLL_COUNTER_N = 21,
    CDB_PLL_COUNTER_COUNT = 25
};

// Setting ids of the PLL parameters, by setting kind.
enum CDB_PLL_SETTING_ID : int {
    // oterm vector
    CDB_PLL_OTERM_VEC_OUTPUT_CLOCKS = 8801,
    // per-clock word vectors
    CDB_PLL_UINT_VEC_CLK_COUNTER = 8801,
    CDB_PLL_UINT_VEC_CLK_MULTIPLY = 8802,
    CDB_PLL_UINT_VEC_CLK_DIVIDE = 8803,
    CDB_PLL_UINT_VEC_CLK_PHASE_SHIFT = 8804,
    CDB_PLL_UINT_VEC_CLK_DUTY_CYCLE = 8805,
    CDB_PLL_UINT_VEC_CLK_TIME_DELAY = 8806,
    CDB_PLL_UINT_VEC_CLK_EVEN_COUNTER_MODE = 8807,
    CDB_PLL_UINT_VEC_CLK_EVEN_COUNTER_VALUE = 8808,
    // per-counter word vectors
    CDB_PLL_UINT_VEC_COUNTER_HIGH = 8820,
    CDB_PLL_UINT_VEC_COUNTER_LOW = 8821,
    CDB_PLL_UINT_VEC_COUNTER_MODE = 8822,
    CDB_PLL_UINT_VEC_COUNTER_INITIAL = 8823,
    CDB_PLL_UINT_VEC_COUNTER_PH = 8824,
    CDB_PLL_UINT_VEC_COUNTER_USE_CASC_IN = 8825,
    CDB_PLL_UINT_VEC_COUNTER_TIME_DELAY = 8826,
    CDB_PLL_UINT_VEC_COUNTER_USED = 8827,
    // internal integers
    CDB_PLL_INT_M = 8801,
    CDB_PLL_INT_N = 8802,
    CDB_PLL_INT_M2 = 8803,
    CDB_PLL_INT_N2 = 8804,
    CDB_PLL_INT_SS = 8805,
    CDB_PLL_INT_M_INITIAL = 8806,
    CDB_PLL_INT_DPA_DIVIDER = 8807,
    CDB_PLL_INT_VCO_POST_SCALE = 8808,
    CDB_PLL_INT_CHARGE_PUMP_CURRENT = 8809,
    CDB_PLL_INT_LOOP_FILTER_R = 8810,
    CDB_PLL_INT_LOOP_FILTER_C = 8811,
    // external integers
    CDB_PLL_INT_VCO_MULTIPLY = 8820,
    CDB_PLL_INT_VCO_DIVIDE = 8821,
    CDB_PLL_INT_VCO_PHASE_SHIFT_STEP = 8822,
    CDB_PLL_INT_DPA_MULTIPLY = 8823,
    CDB_PLL_INT_DPA_DIVIDE = 8824,
    CDB_PLL_INT_SPREAD_PERIOD = 8825,
    CDB_PLL_INT_BANDWIDTH = 8826,
    CDB_PLL_INT_BANDWIDTH_TYPE = 8827,
    CDB_PLL_INT_BANDWIDTH_RANGE_LOW = 8828,
    CDB_PLL_INT_BANDWIDTH_RANGE_HIGH = 8829,
    // external texts (the floating-point values are decimal texts)
    CDB_PLL_STRING_DOWN_SPREAD = 8801,
    CDB_PLL_STRING_TAU_ZERO = 8802,
    CDB_PLL_STRING_TAU_POLE = 8803,
    CDB_PLL_STRING_PHASE_MARGIN = 8804,
    CDB_PLL_STRING_PHASE_MARGIN_RANGE = 8805, // "low high"
    CDB_PLL_STRING_JITTER_PEAK = 8806,
    CDB_PLL_STRING_JITTER_PEAK_RANGE = 8807,     // "low high"
    CDB_PLL_STRING_VCO_FREQUENCY_CONTROL = 8808, // a number of CDB_PLL_VCO_FREQUENCY_CONTROL_ENUM
};

using CDB_PLL_OUTPUT_CLOCK = std::pair<DB_OUTPUT_PORT_TYPE, unsigned short>;

// The PLL's output clocks: the setting's list, else every output term in order.
PLATFORM_EXPORT std::vector<CDB_PLL_OUTPUT_CLOCK> cdb_pll_output_clocks(const CDB_ATOM_NODE* pll);

class PLATFORM_EXPORT CDB_ATOM_PLL_INTERNAL_PARAMETERS {
public:
    explicit CDB_ATOM_PLL_INTERNAL_PARAMETERS(const CDB_ATOM_NODE* pll) : m_pll(pll) {}

    // 0 when unset.
    int get_m() const;
    int get_n() const;
    int get_m2() const;
    int get_n2() const;
    int get_ss() const;
    int get_m_initial() const;
    int get_dpa_divider() const;
    int get_vco_post_scale() const;
    int get_charge_pump_current() const;
    int get_loop_filter_r() const;
    int get_loop_filter_c() const;

    // The counter behind an output clock: the clock list's counter vector, else the clock's place in
    // the list; CDB_PLL_COUNTER_NONE for a clock the list does not hold.
    int get_clk_counter(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;

    // Per counter, 0 (false) when unset or the counter is out of range. Mode 0 is bypass, 1 odd, 2 even.
    int get_counter_mode(int counter) const;
    int get_counter_high(int counter) const;
    int get_counter_low(int counter) const;
    int get_counter_initial(int counter) const;
    int get_counter_ph(int counter) const;
    bool get_counter_use_casc_in(int counter) const;
    // Picoseconds.
    int get_counter_time_delay(int counter) const;
    // The counter-used vector when the atom has it; otherwise a counter is used when it is M or N, an
    // output clock's counter, or not bypassed.
    bool get_counter_is_used(int counter) const;

private:
    const CDB_ATOM_NODE* m_pll;
};

class PLATFORM_EXPORT CDB_ATOM_PLL_EXTERNAL_PARAMETERS {
public:
    explicit CDB_ATOM_PLL_EXTERNAL_PARAMETERS(const CDB_ATOM_NODE* pll) : m_pll(pll) {}

    // Per clock; multiply and divide are 1 when unset, the duty cycle 50, the rest 0.
    int get_clk_multiply_by(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    int get_clk_divide_by(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    // Picoseconds, signed.
    int get_clk_phase_shift(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    int get_clk_duty_cycle(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    int get_clk_time_delay(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    bool get_clk_use_even_counter_mode(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    bool get_clk_use_even_counter_value(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;

    // 0 when unset (the bandwidth type -1; the VCO frequency control 0, automatic).
    int get_vco_multiply_by() const;
    int get_vco_divide_by() const;
    int get_vco_phase_shift_step() const;
    int get_dpa_multiply_by() const;
    int get_dpa_divide_by() const;
    int get_spread_period() const;
    std::string get_down_spread() const;
    int get_vco_frequency_control() const;

    // Bandwidths are periods in picoseconds (a bandwidth of 400000 ps is 2.5 MHz).
    int get_bandwidth() const;
    int get_bandwidth_type() const;
    int get_bandwidth_range_low() const;
    int get_bandwidth_range_high() const;
    // A range is specified when both ends are set; only a range when no bandwidth is set besides.
    bool is_bandwidth_range_specified() const;
    bool is_only_bandwidth_range_specified() const;

    float get_tau_zero() const;
    float get_tau_pole() const;
    bool is_phase_margin_specified() const;
    bool is_phase_margin_range_specified() const;
    float get_phase_margin() const;
    float get_phase_margin_range_low() const;
    float get_phase_margin_range_high() const;
    bool is_jitter_peak_specified() const;
    bool is_jitter_peak_range_specified() const;
    float get_jitter_peak() const;
    float get_jitter_peak_range_low() const;
    float get_jitter_peak_range_high() const;

private:
    const CDB_ATOM_NODE* m_pll;
};

#include "atomnet/cdb_atom_pll_parameters.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"

#include <cstdlib>
#include <sstream>

namespace {

const CGA_INTERFACE* cga() {
    return cga_current_interface();
}

int read_int(const CDB_ATOM_NODE* atom, int id, int fallback) {
    long32 value = fallback;
    if (atom != nullptr && cga() != nullptr)
        cga()->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(id), &value);
    return value;
}

bool read_string(const CDB_ATOM_NODE* atom, int id, std::string* text) {
    return atom != nullptr && cga() != nullptr &&
           cga()->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(id), text);
}

// Entry pos of a word vector, as a signed 32-bit number; fallback when absent.
bool read_entry(const CDB_ATOM_NODE* atom, int id, unsigned pos, int* value) {
    if (atom == nullptr || cga() == nullptr)
        return false;
    ulong32 word = 0;
    if (!cga()->get_uint_vec_data(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id), pos, &word))
        return false;
    *value = static_cast<int>(static_cast<long32>(word));
    return true;
}

int read_entry_or(const CDB_ATOM_NODE* atom, int id, unsigned pos, int fallback) {
    int value = fallback;
    read_entry(atom, id, pos, &value);
    return value;
}

bool has_vector(const CDB_ATOM_NODE* atom, int id) {
    long32 size = 0;
    return atom != nullptr && cga() != nullptr &&
           cga()->get_uint_vec_size(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id), &size);
}

bool counter_in_range(int counter) {
    return counter >= 0 && counter < CDB_PLL_COUNTER_COUNT;
}

int counter_entry(const CDB_ATOM_NODE* atom, int id, int counter) {
    return counter_in_range(counter) ? read_entry_or(atom, id, static_cast<unsigned>(counter), 0) : 0;
}

// Place of the clock in the clock list; -1 when absent.
int clock_place(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned short index) {
    const std::vector<CDB_PLL_OUTPUT_CLOCK> clocks = cdb_pll_output_clocks(atom);
    for (std::size_t i = 0; i < clocks.size(); ++i)
        if (clocks[i].first == port && clocks[i].second == index)
            return static_cast<int>(i);
    return -1;
}

int clock_entry(const CDB_ATOM_NODE* atom, int id, DB_OUTPUT_PORT_TYPE port, unsigned short index,
                int fallback) {
    const int place = clock_place(atom, port, index);
    return place < 0 ? fallback : read_entry_or(atom, id, static_cast<unsigned>(place), fallback);
}

bool read_float(const CDB_ATOM_NODE* atom, int id, float* value) {
    std::string text;
    if (!read_string(atom, id, &text))
        return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str())
        return false;
    *value = v;
    return true;
}

// The two numbers of a "low high" text.
bool read_range(const CDB_ATOM_NODE* atom, int id, float* low, float* high) {
    std::string text;
    if (!read_string(atom, id, &text))
        return false;
    std::istringstream in(text);
    float a = 0, b = 0;
    if (!(in >> a >> b))
        return false;
    *low = a;
    *high = b;
    return true;
}

float float_or_zero(const CDB_ATOM_NODE* atom, int id) {
    float v = 0;
    read_float(atom, id, &v);
    return v;
}

} // namespace

std::vector<CDB_PLL_OUTPUT_CLOCK> cdb_pll_output_clocks(const CDB_ATOM_NODE* pll) {
    std::vector<CDB_PLL_OUTPUT_CLOCK> clocks;
    if (pll == nullptr)
        return clocks;
    long32 size = 0;
    const auto id = static_cast<CGA_OTERM_VEC_ENUM>(CDB_PLL_OTERM_VEC_OUTPUT_CLOCKS);
    if (cga() != nullptr && cga()->get_oterm_vec_size(pll, id, &size)) {
        for (long32 i = 0; i < size; ++i) {
            CDB_ATOM_OTERM* oterm = nullptr;
            if (cga()->get_oterm_vec_data(pll, id, static_cast<unsigned>(i), &oterm) && oterm != nullptr)
                clocks.emplace_back(oterm->get_port_type(), oterm->get_literal_index());
        }
        return clocks;
    }
    for (auto it = pll->begin_oterm(); it != pll->end_oterm(); ++it)
        clocks.emplace_back((*it)->get_port_type(), (*it)->get_literal_index());
    return clocks;
}

// ---- internal ----

int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_m() const {
    return read_int(m_pll, CDB_PLL_INT_M, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_n() const {
    return read_int(m_pll, CDB_PLL_INT_N, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_m2() const {
    return read_int(m_pll, CDB_PLL_INT_M2, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_n2() const {
    return read_int(m_pll, CDB_PLL_INT_N2, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_ss() const {
    return read_int(m_pll, CDB_PLL_INT_SS, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_m_initial() const {
    return read_int(m_pll, CDB_PLL_INT_M_INITIAL, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_dpa_divider() const {
    return read_int(m_pll, CDB_PLL_INT_DPA_DIVIDER, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_vco_post_scale() const {
    return read_int(m_pll, CDB_PLL_INT_VCO_POST_SCALE, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_charge_pump_current() const {
    return read_int(m_pll, CDB_PLL_INT_CHARGE_PUMP_CURRENT, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_loop_filter_r() const {
    return read_int(m_pll, CDB_PLL_INT_LOOP_FILTER_R, 0);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_loop_filter_c() const {
    return read_int(m_pll, CDB_PLL_INT_LOOP_FILTER_C, 0);
}

int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_clk_counter(DB_OUTPUT_PORT_TYPE port, unsigned short index) const {
    const int place = clock_place(m_pll, port, index);
    if (place < 0)
        return CDB_PLL_COUNTER_NONE;
    return read_entry_or(m_pll, CDB_PLL_UINT_VEC_CLK_COUNTER, static_cast<unsigned>(place), place);
}

int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_mode(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_MODE, counter);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_high(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_HIGH, counter);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_low(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_LOW, counter);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_initial(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_INITIAL, counter);
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_ph(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_PH, counter);
}
bool CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_use_casc_in(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_USE_CASC_IN, counter) != 0;
}
int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_time_delay(int counter) const {
    return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_TIME_DELAY, counter);
}

bool CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_counter_is_used(int counter) const {
    if (!counter_in_range(counter))
        return false;
    if (has_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_USED))
        return counter_entry(m_pll, CDB_PLL_UINT_VEC_COUNTER_USED, counter) != 0;
    if (counter == CDB_PLL_COUNTER_M || counter == CDB_PLL_COUNTER_N || get_counter_mode(counter) != 0)
        return true;
    for (const CDB_PLL_OUTPUT_CLOCK& clock : cdb_pll_output_clocks(m_pll))
        if (get_clk_counter(clock.first, clock.second) == counter)
            return true;
    return false;
}

// ---- external ----

int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_multiply_by(DB_OUTPUT_PORT_TYPE port,
                                                          unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_MULTIPLY, port, index, 1);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_divide_by(DB_OUTPUT_PORT_TYPE port,
                                                        unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_DIVIDE, port, index, 1);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_phase_shift(DB_OUTPUT_PORT_TYPE port,
                                                          unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_PHASE_SHIFT, port, index, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_duty_cycle(DB_OUTPUT_PORT_TYPE port,
                                                         unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_DUTY_CYCLE, port, index, 50);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_time_delay(DB_OUTPUT_PORT_TYPE port,
                                                         unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_TIME_DELAY, port, index, 0);
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_use_even_counter_mode(DB_OUTPUT_PORT_TYPE port,
                                                                     unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_EVEN_COUNTER_MODE, port, index, 0) != 0;
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_use_even_counter_value(DB_OUTPUT_PORT_TYPE port,
                                                                      unsigned short index) const {
    return clock_entry(m_pll, CDB_PLL_UINT_VEC_CLK_EVEN_COUNTER_VALUE, port, index, 0) != 0;
}

int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_vco_multiply_by() const {
    return read_int(m_pll, CDB_PLL_INT_VCO_MULTIPLY, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_vco_divide_by() const {
    return read_int(m_pll, CDB_PLL_INT_VCO_DIVIDE, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_vco_phase_shift_step() const {
    return read_int(m_pll, CDB_PLL_INT_VCO_PHASE_SHIFT_STEP, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_dpa_multiply_by() const {
    return read_int(m_pll, CDB_PLL_INT_DPA_MULTIPLY, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_dpa_divide_by() const {
    return read_int(m_pll, CDB_PLL_INT_DPA_DIVIDE, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_spread_period() const {
    return read_int(m_pll, CDB_PLL_INT_SPREAD_PERIOD, 0);
}
std::string CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_down_spread() const {
    std::string text;
    read_string(m_pll, CDB_PLL_STRING_DOWN_SPREAD, &text);
    return text;
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_vco_frequency_control() const {
    std::string text;
    return read_string(m_pll, CDB_PLL_STRING_VCO_FREQUENCY_CONTROL, &text) ? std::atoi(text.c_str()) : 0;
}

int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_bandwidth() const {
    return read_int(m_pll, CDB_PLL_INT_BANDWIDTH, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_bandwidth_type() const {
    return read_int(m_pll, CDB_PLL_INT_BANDWIDTH_TYPE, -1);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_bandwidth_range_low() const {
    return read_int(m_pll, CDB_PLL_INT_BANDWIDTH_RANGE_LOW, 0);
}
int CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_bandwidth_range_high() const {
    return read_int(m_pll, CDB_PLL_INT_BANDWIDTH_RANGE_HIGH, 0);
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_bandwidth_range_specified() const {
    return get_bandwidth_range_low() != 0 && get_bandwidth_range_high() != 0;
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_only_bandwidth_range_specified() const {
    return is_bandwidth_range_specified() && get_bandwidth() == 0;
}

float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_tau_zero() const {
    return float_or_zero(m_pll, CDB_PLL_STRING_TAU_ZERO);
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_tau_pole() const {
    return float_or_zero(m_pll, CDB_PLL_STRING_TAU_POLE);
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_phase_margin_specified() const {
    float v = 0;
    return read_float(m_pll, CDB_PLL_STRING_PHASE_MARGIN, &v);
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_phase_margin_range_specified() const {
    float a = 0, b = 0;
    return read_range(m_pll, CDB_PLL_STRING_PHASE_MARGIN_RANGE, &a, &b);
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_phase_margin() const {
    return float_or_zero(m_pll, CDB_PLL_STRING_PHASE_MARGIN);
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_phase_margin_range_low() const {
    float a = 0, b = 0;
    read_range(m_pll, CDB_PLL_STRING_PHASE_MARGIN_RANGE, &a, &b);
    return a;
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_phase_margin_range_high() const {
    float a = 0, b = 0;
    read_range(m_pll, CDB_PLL_STRING_PHASE_MARGIN_RANGE, &a, &b);
    return b;
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_jitter_peak_specified() const {
    float v = 0;
    return read_float(m_pll, CDB_PLL_STRING_JITTER_PEAK, &v);
}
bool CDB_ATOM_PLL_EXTERNAL_PARAMETERS::is_jitter_peak_range_specified() const {
    float a = 0, b = 0;
    return read_range(m_pll, CDB_PLL_STRING_JITTER_PEAK_RANGE, &a, &b);
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_jitter_peak() const {
    return float_or_zero(m_pll, CDB_PLL_STRING_JITTER_PEAK);
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_jitter_peak_range_low() const {
    float a = 0, b = 0;
    read_range(m_pll, CDB_PLL_STRING_JITTER_PEAK_RANGE, &a, &b);
    return a;
}
float CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_jitter_peak_range_high() const {
    float a = 0, b = 0;
    read_range(m_pll, CDB_PLL_STRING_JITTER_PEAK_RANGE, &a, &b);
    return b;
}

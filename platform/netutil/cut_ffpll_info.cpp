#include "netutil/cut_ffpll_info.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "netutil/cut_atom_util.h"
#include "timevalue/big_time.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Settings read (ids of the settings registry).
constexpr int FPLL_N_CNT_HI_DIV = 346, FPLL_N_CNT_LO_DIV = 348, FPLL_M_CNT_HI_DIV = 349,
              FPLL_M_CNT_LO_DIV = 350;
constexpr int FPLL_C_CNT_HI_DIV = 427, FPLL_C_CNT_LO_DIV = 428;
constexpr int FPLL_M_CNT_BYPASS = 628, FPLL_N_CNT_BYPASS = 629, FPLL_C_CNT_BYPASS = 630;
constexpr int FPLL_DSM_FRACTIONAL_DIVISION = 433;
constexpr int C_CNT_PH_MUX_PRST = 9100, C_CNT_PRST = 9101;
constexpr int REFERENCE_CLOCK_FREQUENCY = 9102, FPLL_K_FRACTION = 9103;
// The counter inputs a fractional PLL's output 4347 feeds.
constexpr int PLL_VCO_OUTPUT = 4347, COUNTER_INPUTS[] = {6958, 6959};
constexpr double VCO_MIN_HZ = 600e6, VCO_MAX_HZ = 1300e6;

long32 read_int(const CDB_ATOM_NODE* atom, int id, long32 fallback) {
    long32 value = fallback;
    cga_current_interface()->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(id), &value);
    return value;
}
bool read_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    cga_current_interface()->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value);
    return value;
}
// High plus low count; 1 for a bypassed counter; 0 (no divider) when the sum is not positive.
int count(const CDB_ATOM_NODE* atom, int hi, int lo, int bypass) {
    if (read_bool(atom, bypass))
        return 1;
    const long32 sum = read_int(atom, hi, 1) + read_int(atom, lo, 1);
    return sum > 0 ? static_cast<int>(sum) : 0;
}
bool is_fpll(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && cga_current_interface() != nullptr && atom->is_fractional_pll();
}
bool is_counter(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && cga_current_interface() != nullptr && atom->is_pll_output_counter();
}
bool parse_u64(const std::string& text, std::uint64_t* value) {
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    *value = parsed;
    return true;
}
// M + K / D.
bool multiplier(const CDB_ATOM_NODE* atom, double* m_frac) {
    int m = 0;
    std::uint64_t k = 0, d = 0;
    if (!CUT_FFPLL_INFO::get_fractional_pll_m_divider(atom, &m) ||
        !CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(atom, &k, &d))
        return false;
    *m_frac = m + static_cast<double>(k) / static_cast<double>(d);
    return *m_frac > 0;
}
BIG_TIME in_mhz(double hz) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f MHz", hz / 1e6);
    return BIG_TIME(text, TIME_UNIT_MHZ, true);
}
CDB_ATOM_NODE* counter_pll(const CDB_ATOM_NODE* counter) {
    for (int port : COUNTER_INPUTS) {
        CDB_ATOM_NODE* pll = CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(
            counter, static_cast<DB_INPUT_PORT_TYPE>(port), static_cast<DB_OUTPUT_PORT_TYPE>(PLL_VCO_OUTPUT),
            0, false, nullptr);
        if (pll != nullptr && pll->is_fractional_pll())
            return pll;
    }
    return nullptr;
}

} // namespace

bool CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(const CDB_ATOM_NODE* atom, std::uint64_t* k,
                                                         std::uint64_t* denominator) {
    if (!is_fpll(atom) || k == nullptr || denominator == nullptr)
        return false;
    std::string text;
    if (cga_current_interface()->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(FPLL_K_FRACTION),
                                                 &text)) {
        const std::size_t slash = text.find('/');
        std::uint64_t num = 0, den = 0;
        if (slash == std::string::npos || !parse_u64(text.substr(0, slash), &num) ||
            !parse_u64(text.substr(slash + 1), &den) || den == 0)
            return false;
        *k = num;
        *denominator = den;
        return true;
    }
    ulong32 low = 0;
    cga_current_interface()->get_uint_data(
        atom, static_cast<CGA_UINT_DATA_ENUM>(FPLL_DSM_FRACTIONAL_DIVISION), &low);
    *k = low;
    *denominator = std::uint64_t(1) << 32;
    return true;
}

bool CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(const CDB_ATOM_NODE* atom, bool* integer_mode) {
    std::uint64_t k = 0, d = 0;
    if (integer_mode == nullptr || !get_fractional_pll_k_denom_fraction(atom, &k, &d))
        return false;
    *integer_mode = k == 0;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_m_divider(const CDB_ATOM_NODE* atom, int* m) {
    const int value =
        is_fpll(atom) ? count(atom, FPLL_M_CNT_HI_DIV, FPLL_M_CNT_LO_DIV, FPLL_M_CNT_BYPASS) : 0;
    if (value == 0 || m == nullptr)
        return false;
    *m = value;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_n_divider(const CDB_ATOM_NODE* atom, int* n) {
    const int value =
        is_fpll(atom) ? count(atom, FPLL_N_CNT_HI_DIV, FPLL_N_CNT_LO_DIV, FPLL_N_CNT_BYPASS) : 0;
    if (value == 0 || n == nullptr)
        return false;
    *n = value;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_min_fref(const CDB_ATOM_NODE* atom, double* hz) {
    double m = 0;
    int n = 0;
    if (hz == nullptr || !multiplier(atom, &m) || !get_fractional_pll_n_divider(atom, &n))
        return false;
    *hz = VCO_MIN_HZ * n / m;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_max_fref(const CDB_ATOM_NODE* atom, double* hz) {
    double m = 0;
    int n = 0;
    if (hz == nullptr || !multiplier(atom, &m) || !get_fractional_pll_n_divider(atom, &n))
        return false;
    *hz = VCO_MAX_HZ * n / m;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_output_frequency(const CDB_ATOM_NODE* atom, BIG_TIME* frequency) {
    double m = 0;
    int n = 0;
    BIG_TIME reference;
    if (frequency == nullptr || !multiplier(atom, &m) || !get_fractional_pll_n_divider(atom, &n) ||
        !cga_current_interface()->get_time_data(
            atom, static_cast<CGA_TIME_DATA_ENUM>(REFERENCE_CLOCK_FREQUENCY), &reference))
        return false;
    *frequency = in_mhz(reference.get_value_in(TIME_UNIT_HZ) * m / n);
    return true;
}

bool CUT_FFPLL_INFO::get_pll_output_counter_c_divider(const CDB_ATOM_NODE* atom, int* c) {
    const int value =
        is_counter(atom) ? count(atom, FPLL_C_CNT_HI_DIV, FPLL_C_CNT_LO_DIV, FPLL_C_CNT_BYPASS) : 0;
    if (value == 0 || c == nullptr)
        return false;
    *c = value;
    return true;
}

bool CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(const CDB_ATOM_NODE* atom, double* duty_cycle) {
    int c = 0;
    if (duty_cycle == nullptr || !get_pll_output_counter_c_divider(atom, &c))
        return false;
    *duty_cycle = read_bool(atom, FPLL_C_CNT_BYPASS) ? 0.5 : read_int(atom, FPLL_C_CNT_HI_DIV, 1) / double(c);
    return true;
}

bool CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(const CDB_ATOM_NODE* atom, double* phase_shift) {
    int c = 0;
    if (phase_shift == nullptr || !get_pll_output_counter_c_divider(atom, &c))
        return false;
    *phase_shift = (read_int(atom, C_CNT_PRST, 0) + read_int(atom, C_CNT_PH_MUX_PRST, 0) / 8.0) / c;
    return true;
}

bool CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(const CDB_ATOM_NODE* atom, BIG_TIME* frequency) {
    int c = 0;
    BIG_TIME vco;
    if (frequency == nullptr || !get_pll_output_counter_c_divider(atom, &c) ||
        !get_fractional_pll_output_frequency(counter_pll(atom), &vco))
        return false;
    *frequency = in_mhz(vco.get_value_in(TIME_UNIT_HZ) / c);
    return true;
}

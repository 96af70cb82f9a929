// Cell formatters of the PLL usage and summary tables.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_lvds_pll.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pll_parameters.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "hierbase/hdb_instance_name.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{
    "pll_enable_use_even_counter_mode", "pll_enable_use_even_counter_value",
    "pll_rpt_show_hidden_bandwidth_info", "rpt_force_pll_bandwidth_reporting"};
} // namespace

const char* const rpt_s_pll_unsupported_text = "This report doesn't support PLL display for this device yet.";
const char* const rpt_s_lvds_unsupported_text =
    "This report doesn't support LVDS display for this device yet.";

CDB_ATOM_NODE* rpt_get_pad_of_io_buffer(const CDB_ATOM_NODE* buffer) {
    const CGA_INTERFACE* cga = cga_current_interface();
    DEV_FAMILY_ENUM family = cga != nullptr ? cga->get_family() : DEV_FAMILY_INVALID;
    if (!CUT_ATOM_IO::is_available(family))
        family = static_cast<DEV_FAMILY_ENUM>(1);
    std::unique_ptr<CUT_ATOM_IO> io(CUT_ATOM_IO::create_util(nullptr, family, false));
    return io->get_pad_from_buffer(buffer, true);
}

namespace {

constexpr auto PORT_CLK = static_cast<DB_OUTPUT_PORT_TYPE>(22);
constexpr int PORT_SCLKOUT0 = 112, PORT_SCLKOUT1 = 113, PORT_VCO = 350;

const CDB_ATOM_PLL_INTERNAL_PARAMETERS& internal(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS* p = CUT_PLL_UTIL::get_real_internal_parameters(atom);
    RPT_CHECK(p != NULL);
    return *p;
}

const CDB_ATOM_PLL_EXTERNAL_PARAMETERS& external(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS* p = CUT_PLL_UTIL::get_real_external_parameters(atom);
    RPT_CHECK(p != NULL);
    return *p;
}

std::string on_off(bool on) {
    return on ? "On" : "Off";
}

std::string decimal(long long value) {
    return std::to_string(value);
}

std::string user_text(const char* enum_type, int value) {
    const char* text = astr_lookup_user_string(enum_type, value);
    return text != nullptr ? text : "";
}

std::string short_path(const HDB_INSTANCE_NAME* name, int format) {
    return name != nullptr ? name->get_short_hpath(format) : std::string();
}

std::string ps_text(long long ps) {
    return BIG_TIME(static_cast<std::int64_t>(ps)).to_string(TIME_UNIT_PS, 2, true);
}

// The clock whose factors, frequency and phase a clock takes: ports 112 and 113 (index 0 only) stand for
// the clock port's indexes 0 and 1.
CUT_PLL_OUTPUT_CLOCK mapped_clock(DB_OUTPUT_PORT_TYPE port, unsigned short index) {
    if (port == PORT_SCLKOUT0 || port == PORT_SCLKOUT1) {
        if (index != 0)
            RPT_FAIL("index == 0");
        return {PORT_CLK, static_cast<unsigned short>(port == PORT_SCLKOUT0 ? 0 : 1)};
    }
    return {port, index};
}

int clock_mult(DB_OUTPUT_PORT_TYPE port, unsigned short index, const CDB_ATOM_NODE* atom) {
    if (port == PORT_VCO)
        return external(atom).get_vco_multiply_by();
    const CUT_PLL_OUTPUT_CLOCK c = mapped_clock(port, index);
    return external(atom).get_clk_multiply_by(c.first, c.second);
}

int clock_div(DB_OUTPUT_PORT_TYPE port, unsigned short index, const CDB_ATOM_NODE* atom) {
    if (port == PORT_VCO)
        return external(atom).get_vco_divide_by();
    const CUT_PLL_OUTPUT_CLOCK c = mapped_clock(port, index);
    return external(atom).get_clk_divide_by(c.first, c.second);
}

int clock_counter(DB_OUTPUT_PORT_TYPE port, unsigned short index, const CDB_ATOM_NODE* atom) {
    return internal(atom).get_clk_counter(port, index);
}

// Input port 7 of the PLL at the index, past router-made wires.
CDB_ATOM_ITERM* inclk_input(CDB_ATOM_NODE* atom, int index) {
    CDB_ATOM_ITERM* in =
        atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(7), static_cast<unsigned short>(index));
    return CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(in);
}

bool is_live_input(const CDB_ATOM_ITERM* in) {
    return in != nullptr && in->is_connected() && !in->is_vcc() && !in->is_gnd();
}

std::string loop_setting(int value, int table, const CDB_ATOM_NODE* atom, bool bits, const char* plain) {
    if (bits) {
        const int s = CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(
            value, table, CUT_PLL_UTIL::get_pll_type(atom));
        if (s < 0)
            return "--";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "setting %i", s);
        return buffer;
    }
    return decimal(value) + plain;
}

std::string tau_text(float t) {
    if (t == 0.0f)
        return "0 MHz";
    const float x = 1.0f / t;
    char buffer[64];
    if (t > 1000000.0f)
        std::snprintf(buffer, sizeof buffer, "%.3f KHz", static_cast<double>(x / 1000.0f));
    else
        std::snprintf(buffer, sizeof buffer, "%.3f MHz", static_cast<double>(x / 1000000.0f));
    return buffer;
}

std::string append_float(const std::string& text, float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%5.2f", static_cast<double>(value));
    return text + buffer;
}

bool remembered_switch(const char* name) {
    return cfg_is_on(name, false);
}

} // namespace

// ---- output clocks ----

std::string rpt_pll_clock_port_name_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                           CDB_ATOM_NODE* atom) {
    return CUT_PLL_UTIL::get_clock_port_name(atom, port, index);
}

std::string rpt_pll_clock_mult_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom) {
    return decimal(clock_mult(port, index, atom));
}

std::string rpt_pll_clock_div_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom) {
    return decimal(clock_div(port, index, atom));
}

std::string rpt_pll_clock_output_frequency_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                  CDB_ATOM_NODE* atom) {
    const int primary = CUT_PLL_UTIL::get_primary_clock(atom);
    const int period = CUT_PLL_UTIL::get_inclk_input_period(atom, primary);
    const int mult = clock_mult(port, index, atom);
    const int user_div = clock_div(port, index, atom);
    if (mult == 0 || period == 0)
        return "0";
    RPT_CHECK(user_div != 0);
    // The input frequency enters rounded to two decimals, as the report shows it.
    std::string text = BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_MHZ, 2, true);
    text = text.substr(0, text.find('M'));
    BIG_TIME frequency(text, TIME_UNIT_MHZ, true);
    frequency *= mult;
    frequency /= user_div;
    return frequency.to_string(TIME_UNIT_MHZ, 2, true);
}

std::string rpt_pll_clock_phase_shift_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                             CDB_ATOM_NODE* atom) {
    const CUT_PLL_OUTPUT_CLOCK c = mapped_clock(port, index);
    const int ps = external(atom).get_clk_phase_shift(c.first, c.second);
    const int period = CUT_PLL_UTIL::get_real_output_clock_period(atom, c.first, c.second, 0x80000001u);
    // A clock without a period has no angle: 0 degrees.
    int degrees = 0;
    if (period != 0)
        degrees = static_cast<int>(static_cast<double>(ps) / period * 360.0 + (ps < 0 ? -0.5 : 0.5));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d (%d ps)", degrees, ps);
    return buffer;
}

std::string rpt_pll_clock_phase_shift_step_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                  CDB_ATOM_NODE* atom) {
    const int counter = clock_counter(port, index, atom);
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS& in = internal(atom);
    double divisor = 1.0;
    if (in.get_counter_mode(counter) != 0)
        divisor = static_cast<double>(in.get_counter_low(counter) + in.get_counter_high(counter));
    const std::string step = ps_text(external(atom).get_vco_phase_shift_step());
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.2f (%s)", 45.0 / divisor, step.c_str());
    return buffer;
}

std::string rpt_pll_clock_delay_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom) {
    return ps_text(external(atom).get_clk_time_delay(port, index));
}

std::string rpt_pll_clock_duty_cycle_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                            CDB_ATOM_NODE* atom) {
    if (port == PORT_SCLKOUT0 || port == PORT_SCLKOUT1)
        return RDB_NONE;
    const int d = port == PORT_VCO ? 50 : external(atom).get_clk_duty_cycle(port, index);
    return decimal(d) + "/" + decimal(100 - d);
}

std::string rpt_pll_clock_even_counter_mode_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                   CDB_ATOM_NODE* atom) {
    if (port == PORT_SCLKOUT0 || port == PORT_SCLKOUT1 || port == PORT_VCO)
        return RDB_NONE;
    return on_off(
        CUT_PLL_UTIL::get_user_external_parameters(atom)->get_clk_use_even_counter_mode(port, index));
}

std::string rpt_pll_clock_even_counter_value_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                    CDB_ATOM_NODE* atom) {
    if (port == PORT_SCLKOUT0 || port == PORT_SCLKOUT1 || port == PORT_VCO)
        return RDB_NONE;
    return on_off(
        CUT_PLL_UTIL::get_user_external_parameters(atom)->get_clk_use_even_counter_value(port, index));
}

std::string rpt_pll_clock_counter_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                         CDB_ATOM_NODE* atom) {
    return rpt_pll_counter_name_string(clock_counter(port, index, atom));
}

std::string rpt_pll_clock_counter_delay_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                               CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0)
        return RDB_NONE;
    return rpt_pll_counter_delay_string(clock_counter(port, index, atom), atom);
}

std::string rpt_pll_clock_modulo_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom) {
    if (port == PORT_VCO)
        return RDB_NONE;
    return rpt_pll_counter_modulo_string(clock_counter(port, index, atom), atom);
}

std::string rpt_pll_clock_high_low_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                          CDB_ATOM_NODE* atom) {
    if (port == PORT_VCO)
        return RDB_NONE;
    return rpt_pll_counter_high_low_string(clock_counter(port, index, atom), atom);
}

std::string rpt_pll_clock_cascade_in_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                            CDB_ATOM_NODE* atom) {
    return rpt_pll_counter_cascade_in_string(clock_counter(port, index, atom), atom);
}

std::string rpt_pll_clock_initial_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                         CDB_ATOM_NODE* atom) {
    if (port == PORT_VCO)
        return RDB_NONE;
    return rpt_pll_counter_initial_string(clock_counter(port, index, atom), atom);
}

std::string rpt_pll_clock_vco_tap_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                         CDB_ATOM_NODE* atom) {
    return rpt_pll_counter_vco_tap_string(clock_counter(port, index, atom), atom);
}

// ---- counters ----

std::string rpt_pll_counter_name_string(int counter) {
    if (counter > 24)
        return "Illegal";
    return user_text("CDB_PLL_COUNTER_TYPE_ENUM", counter);
}

std::string rpt_pll_counter_delay_string(int counter, CDB_ATOM_NODE* atom) {
    return ps_text(internal(atom).get_counter_time_delay(counter));
}

std::string rpt_pll_counter_modulo_string(int counter, CDB_ATOM_NODE* atom) {
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS& in = internal(atom);
    if (in.get_counter_mode(counter) == 0)
        return RDB_PLL_BYPASS;
    return decimal(in.get_counter_high(counter) + in.get_counter_low(counter));
}

std::string rpt_pll_counter_high_low_string(int counter, CDB_ATOM_NODE* atom) {
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS& in = internal(atom);
    const int mode = in.get_counter_mode(counter);
    if (mode == 0)
        return RDB_NONE;
    return decimal(in.get_counter_high(counter)) + "/" + decimal(in.get_counter_low(counter)) + " " +
           (mode == 1 ? RDB_PLL_ODD : RDB_PLL_EVEN);
}

std::string rpt_pll_counter_cascade_in_string(int counter, CDB_ATOM_NODE* atom) {
    if (!internal(atom).get_counter_use_casc_in(counter))
        return RDB_NONE;
    return user_text("CDB_PLL_COUNTER_TYPE_ENUM", CUT_PLL_UTIL::get_previous_casc_counter(counter));
}

std::string rpt_pll_counter_initial_string(int counter, CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_counter_initial(counter));
}

std::string rpt_pll_counter_vco_tap_string(int counter, CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_counter_ph(counter));
}

std::string rpt_pll_counter_destination_string(int counter, CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family) {
    std::vector<CUT_PLL_OUTPUT_CLOCK> clocks = CUT_PLL_UTIL::get_used_output_clocks_list(atom);
    rpt_pll_add_separate_sclkout_clocks(clocks, family);
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS& in = internal(atom);

    // Follow the cascade chain; a chain that comes back to a counter it passed ends there.
    std::set<int> passed;
    std::string suffix;
    int current = counter;
    for (;;) {
        passed.insert(current);
        for (const CUT_PLL_OUTPUT_CLOCK& clock : clocks) {
            if (in.get_clk_counter(clock.first, clock.second) != current)
                continue;
            const CDB_ATOM_OTERM* out = atom->get_output_term_by_type(clock.first, clock.second);
            if (cdb_is_connected(out))
                return short_path(out->get_instance_name(), 0) + suffix;
        }
        const int next = CUT_PLL_UTIL::get_next_casc_counter(current);
        if (next == -1 || !in.get_counter_use_casc_in(next) || passed.count(next) != 0)
            break;
        current = next;
        suffix += "~cascade_in";
    }
    return "(Counter " + user_text("CDB_PLL_COUNTER_TYPE_ENUM", current) + ")" + suffix;
}

void rpt_pll_add_separate_sclkout_clocks(std::vector<CUT_PLL_OUTPUT_CLOCK>& clocks, DEV_FAMILY_ENUM family) {
    if (family == 56 || family == 6 || family == 30) {
        clocks.emplace_back(static_cast<DB_OUTPUT_PORT_TYPE>(PORT_SCLKOUT0), 0);
        clocks.emplace_back(static_cast<DB_OUTPUT_PORT_TYPE>(PORT_SCLKOUT1), 0);
    }
    if (family == 6 || family == 30) {
        clocks.emplace_back(static_cast<DB_OUTPUT_PORT_TYPE>(PORT_VCO), 0);
        clocks.emplace_back(static_cast<DB_OUTPUT_PORT_TYPE>(PORT_VCO), 1);
    }
}

bool rpt_pll_use_even_counter_mode_enabled() {
    static const bool s_on = remembered_switch("pll_enable_use_even_counter_mode");
    return s_on;
}

bool rpt_pll_use_even_counter_value_enabled() {
    static const bool s_on = remembered_switch("pll_enable_use_even_counter_value");
    return s_on;
}

// ---- PLL settings ----

std::string rpt_pll_type_string(CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) == 7)
        return "-";
    return CUT_PLL_UTIL::get_pll_type_user_name(atom, -1);
}

std::string rpt_pll_scan_chain_string(CDB_ATOM_NODE* atom) {
    const int kind = CUT_PLL_UTIL::get_scan_chain(atom);
    const CDB_ATOM_ITERM* scan = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(180), 0);
    const bool used = scan != nullptr && scan->is_connected();
    switch (kind) {
    case -1:
        return RDB_PLL_SCAN_NONE;
    case 0:
        return used ? RDB_PLL_SCAN_SHORT : RDB_PLL_SCAN_SHORT_UNUSED;
    case 1:
        return used ? RDB_PLL_SCAN_LONG : RDB_PLL_SCAN_LONG_UNUSED;
    default:
        rpt_debug("Unsupported type for Korrin PLL");
        return "Illegal";
    }
}

std::string rpt_pll_mode_string(CDB_ATOM_NODE* atom) {
    auto bit = [atom](int b) { return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(b)); };
    if (bit(18))
        return RDB_ZERO_DELAY_BUFFER_MODE;
    if (bit(20))
        return RDB_EXTERNAL_FEEDBACK_MODE;
    if (bit(21))
        return RDB_NO_COMPENSATION;
    if (atom->bit_is_legal(static_cast<CDB_ATOM_BITS_ENUM>(45)) && bit(45))
        return RDB_SOURCE_SYNCHRONOUS_MODE;
    return RDB_NORMAL_MODE;
}

std::string rpt_pll_feedback_source_string(CDB_ATOM_NODE* atom) {
    static const char* const extclk[] = {RDB_PLL_EXTCLK0, RDB_PLL_EXTCLK1, RDB_PLL_EXTCLK2, RDB_PLL_EXTCLK3};
    static const char* const clk[] = {RDB_PLL_CLK0, RDB_PLL_CLK1, RDB_PLL_CLK2,
                                      RDB_PLL_CLK3, RDB_PLL_CLK4, RDB_PLL_CLK5};
    const int fb = CUT_PLL_UTIL::get_feedback_source(atom);
    const bool separate = CUT_PLL_UTIL::is_separate_extclk_supported(atom);
    if (fb == (separate ? CUT_PLL_UTIL::get_num_of_extclk(atom) : CUT_PLL_UTIL::get_num_of_clk(atom)))
        return RDB_NONE;
    if (separate && fb >= 0 && fb <= 3)
        return extclk[fb];
    if (!separate && fb >= 0 && fb <= 5)
        return clk[fb];
    rpt_debug("Unknown feedback source for PLL");
    return "Illegal";
}

std::string rpt_pll_compensated_clock_string(CDB_ATOM_NODE* atom) {
    static const char* const extclk[] = {RDB_PLL_EXTCLK0, RDB_PLL_EXTCLK1, RDB_PLL_EXTCLK2, RDB_PLL_EXTCLK3};
    if (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(21)) ||
        atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(20)))
        return RDB_NONE;
    const int clk = CUT_PLL_UTIL::get_compensate_clock(atom);
    if (clk == 12)
        return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(299));
    if (clk >= 13 && clk <= 16)
        return extclk[clk - 13];
    return user_text("CDB_PLL_CLOCK_TYPE_ENUM", clk);
}

std::string rpt_pll_switchover_type_string(CDB_ATOM_NODE* atom) {
    if (!CUT_PLL_UTIL::is_using_switch_over(atom))
        return RDB_NONE;
    return user_text("CDB_PLL_SWITCH_OVER_TYPE_ENUM", CUT_PLL_UTIL::get_pll_switch_over_type_data(atom, 36));
}

std::string rpt_pll_switchover_on_loss_of_clock_string(CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0 || !CUT_PLL_UTIL::is_using_switch_over(atom))
        return RDB_NONE;
    return on_off(CUT_PLL_UTIL::get_switch_over_on_lossclk(atom));
}

std::string rpt_pll_switchover_counter_string(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_ITERM* clkswitch = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(178), 0);
    const bool wanted =
        CUT_PLL_UTIL::enable_switch_over_counter(atom) || CUT_PLL_UTIL::get_switch_over_on_gated_lock(atom) ||
        CUT_PLL_UTIL::get_switch_over_on_lossclk(atom) || (clkswitch != nullptr && clkswitch->is_connected());
    if (CUT_PLL_UTIL::get_pll_type(atom) == 0 && wanted && CUT_PLL_UTIL::is_using_switch_over(atom))
        return decimal(CUT_PLL_UTIL::get_switch_over_counter(atom));
    return RDB_NONE;
}

std::string rpt_pll_self_reset_string(CDB_ATOM_NODE* atom) {
    return on_off(CUT_PLL_UTIL::get_bool_data(atom, 111));
}

std::string rpt_pll_gate_lock_counter_string(CDB_ATOM_NODE* atom) {
    if (!CUT_PLL_UTIL::get_gate_lock_signal(atom))
        return RDB_NONE;
    return decimal(CUT_PLL_UTIL::get_glocked_counter(atom));
}

std::string rpt_pll_primary_clock_string(CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0)
        return RDB_NONE;
    switch (CUT_PLL_UTIL::get_primary_clock(atom)) {
    case 0:
        return RDB_PLL_INCLK0;
    case 1:
        return RDB_PLL_INCLK1;
    default:
        return "Illegal";
    }
}

namespace {
// Whether a signal drives the PLL's input clock 0 or 1 (input port 7 at that index).
bool input_clock_driven(const CDB_ATOM_NODE* atom, int index) {
    const CDB_ATOM_ITERM* in =
        atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(7), index == 1 ? 1 : 0);
    return in != nullptr && in->is_connected();
}
} // namespace

std::string rpt_pll_input_frequency_string(int index, CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family) {
    const int period = CUT_PLL_UTIL::get_inclk_input_period(atom, index);
    if (!input_clock_driven(atom, index))
        return RDB_NONE;
    if (family == 56 && CUT_PLL_UTIL::get_pll_type(atom) != 0 && index == 1)
        return RDB_NONE;
    if (period < 1)
        return RDB_NOT_AVAILABLE;
    return BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_MHZ, 2, true);
}

// The PFD and VCO frequencies are worked out from the primary input clock's period; a primary input that
// nothing drives gives the PLL no frequency to work from, as its input frequency cell says, and they read
// as for an unknown period.
std::string rpt_pll_pfd_frequency_string(CDB_ATOM_NODE* atom) {
    const int period = input_clock_driven(atom, CUT_PLL_UTIL::get_primary_clock(atom))
                           ? CUT_PLL_UTIL::get_nominal_pfd_period(atom, 0x80000001u)
                           : 0;
    if (period == 0)
        return "0 Mhz";
    return BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_MHZ, 1, true);
}

std::string rpt_pll_vco_frequency_string(CDB_ATOM_NODE* atom) {
    const int period = input_clock_driven(atom, CUT_PLL_UTIL::get_primary_clock(atom))
                           ? CUT_PLL_UTIL::get_nominal_vco_period(atom, 0x80000001u)
                           : 0;
    if (period == 0)
        return "0 Mhz";
    return BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_MHZ, 1, true);
}

std::string rpt_pll_vco_post_scale_string(CDB_ATOM_NODE* atom) {
    const int scale = internal(atom).get_vco_post_scale();
    return scale < 2 ? std::string(RDB_NONE) : decimal(scale);
}

std::string rpt_pll_vco_frequency_control_string(CDB_ATOM_NODE* atom) {
    return user_text("CDB_PLL_VCO_FREQUENCY_CONTROL_ENUM",
                     CUT_PLL_UTIL::get_user_external_parameters(atom)->get_vco_frequency_control());
}

std::string rpt_pll_vco_phase_shift_step_string(CDB_ATOM_NODE* atom) {
    const int step = external(atom).get_vco_phase_shift_step();
    return step == 0 ? std::string(RDB_NONE) : ps_text(step);
}

namespace {
std::string positive_or_none(int value) {
    return value >= 1 ? decimal(value) : std::string(RDB_NONE);
}
} // namespace

std::string rpt_pll_vco_multiply_string(CDB_ATOM_NODE* atom) {
    return positive_or_none(external(atom).get_vco_multiply_by());
}
std::string rpt_pll_vco_divide_string(CDB_ATOM_NODE* atom) {
    return positive_or_none(external(atom).get_vco_divide_by());
}
std::string rpt_pll_dpa_multiply_string(CDB_ATOM_NODE* atom) {
    return positive_or_none(external(atom).get_dpa_multiply_by());
}
std::string rpt_pll_dpa_divide_string(CDB_ATOM_NODE* atom) {
    return positive_or_none(external(atom).get_dpa_divide_by());
}
std::string rpt_pll_dpa_divider_string(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom != 0");
    return positive_or_none(internal(atom).get_dpa_divider());
}

std::string rpt_pll_lowest_lock_frequency_string(CDB_ATOM_NODE* atom) {
    const int maxp = CUT_PLL_UTIL::get_max_lock_period(atom);
    const int minp = CUT_PLL_UTIL::get_min_lock_period(atom);
    if (maxp == 0)
        return "0";
    if (minp <= maxp)
        return BIG_TIME(static_cast<std::int64_t>(maxp)).to_string(TIME_UNIT_MHZ, 2, true);
    return RDB_PLL_NEVER_LOCKED;
}

std::string rpt_pll_highest_lock_frequency_string(CDB_ATOM_NODE* atom) {
    const int maxp = CUT_PLL_UTIL::get_max_lock_period(atom);
    const int minp = CUT_PLL_UTIL::get_min_lock_period(atom);
    if (minp == 0)
        return "0";
    if (minp <= maxp)
        return BIG_TIME(static_cast<std::int64_t>(minp)).to_string(TIME_UNIT_MHZ, 2, true);
    return RDB_PLL_NEVER_LOCKED;
}

std::string rpt_pll_clock_offset_string(CDB_ATOM_NODE* atom) {
    return ps_text(CUT_PLL_UTIL::get_pll_clock_offset(atom));
}

std::string rpt_pll_m_vco_tap_string(CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_counter_ph(CDB_PLL_COUNTER_M));
}
std::string rpt_pll_m_initial_string(CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_m_initial());
}
std::string rpt_pll_m_counter_string(CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_m());
}
std::string rpt_pll_n_counter_string(CDB_ATOM_NODE* atom) {
    return decimal(internal(atom).get_n());
}

std::string rpt_pll_m_delay_string(CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0)
        return RDB_NONE;
    return ps_text(internal(atom).get_counter_time_delay(CDB_PLL_COUNTER_M));
}

std::string rpt_pll_n_delay_string(CDB_ATOM_NODE* atom) {
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0)
        return RDB_NONE;
    return ps_text(internal(atom).get_counter_time_delay(CDB_PLL_COUNTER_N));
}

namespace {
bool spread_spectrum_on(const CDB_ATOM_NODE* atom) {
    return CUT_PLL_UTIL::get_pll_type(atom) == 0 && internal(atom).get_ss() != 0;
}
} // namespace

std::string rpt_pll_m2_counter_string(CDB_ATOM_NODE* atom) {
    return spread_spectrum_on(atom) ? decimal(internal(atom).get_m2()) : std::string(RDB_NONE);
}
std::string rpt_pll_n2_counter_string(CDB_ATOM_NODE* atom) {
    return spread_spectrum_on(atom) ? decimal(internal(atom).get_n2()) : std::string(RDB_NONE);
}
std::string rpt_pll_ss_counter_string(CDB_ATOM_NODE* atom) {
    return spread_spectrum_on(atom) ? decimal(internal(atom).get_ss()) : std::string(RDB_NONE);
}
std::string rpt_pll_down_spread_string(CDB_ATOM_NODE* atom) {
    return spread_spectrum_on(atom) ? external(atom).get_down_spread() : std::string(RDB_NONE);
}

std::string rpt_pll_spread_frequency_string(CDB_ATOM_NODE* atom) {
    const int period = external(atom).get_spread_period();
    if (CUT_PLL_UTIL::get_pll_type(atom) != 0 || period == 0)
        return RDB_NONE;
    return BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_KHZ, 2, true);
}

std::string rpt_pll_charge_pump_current_string(CDB_ATOM_NODE* atom, bool bits) {
    return loop_setting(internal(atom).get_charge_pump_current(), 5, atom, bits, " uA");
}

std::string rpt_pll_loop_filter_r_string(CDB_ATOM_NODE* atom, bool bits) {
    const int value = internal(atom).get_loop_filter_r();
    if (bits)
        return loop_setting(value, 6, atom, true, "");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lf KOhm", value * 0.001);
    return buffer;
}

std::string rpt_pll_loop_filter_c_string(CDB_ATOM_NODE* atom, bool bits) {
    return loop_setting(internal(atom).get_loop_filter_c(), 7, atom, bits, " pF");
}

std::string rpt_pll_tau_zero_string(CDB_ATOM_NODE* atom) {
    return tau_text(external(atom).get_tau_zero());
}

std::string rpt_pll_tau_pole_string(CDB_ATOM_NODE* atom) {
    return tau_text(external(atom).get_tau_pole());
}

std::string rpt_pll_bandwidth_string(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family) {
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS& ext = external(atom);
    if (family == 56) {
        const int v = ext.get_bandwidth();
        if (v == 0)
            return "0 MHz";
        const double x = (v <= 1000000 ? 1000000.0 : 1000000000.0) / v;
        double low, mid, high;
        if (x < 10) {
            low = std::floor(x);
            mid = low + 0.5;
            high = std::ceil(x);
        } else {
            low = std::floor(x / 10) * 10;
            mid = low + 5;
            high = low + 10;
        }
        const int n = mid > x ? static_cast<int>(low) : static_cast<int>(high);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, v <= 1000000 ? "%d MHz" : "%d KHz", n);
        return buffer;
    }

    const bool only_range = ext.is_only_bandwidth_range_specified();
    const int r = only_range ? ext.get_bandwidth_range_low() : ext.get_bandwidth();
    const int unit = r > 1000000 ? TIME_UNIT_KHZ : TIME_UNIT_MHZ;
    const int decimals = r > 1000000 ? 0 : 2;
    std::string text;
    if (!only_range) {
        const int b = ext.get_bandwidth();
        text = b == 0 ? "0 MHz" : BIG_TIME(static_cast<std::int64_t>(b)).to_string(unit, decimals, true);
    }
    if (ext.is_bandwidth_range_specified()) {
        if (!only_range)
            text += " (";
        text += BIG_TIME(static_cast<std::int64_t>(ext.get_bandwidth_range_high()))
                    .to_string(unit, decimals, true);
        text += " to ";
        text += BIG_TIME(static_cast<std::int64_t>(ext.get_bandwidth_range_low()))
                    .to_string(unit, decimals, true);
        if (!only_range)
            text += ")";
    }
    static const bool s_show_hidden = remembered_switch("pll_rpt_show_hidden_bandwidth_info");
    if (s_show_hidden) {
        text += " (";
        text += "phase_margin: ";
        if (ext.is_phase_margin_specified()) {
            text = append_float(text, ext.get_phase_margin()) + " degrees";
            if (ext.is_phase_margin_range_specified()) {
                text = append_float(text + " (", ext.get_phase_margin_range_low()) + " deg to ";
                text = append_float(text, ext.get_phase_margin_range_high()) + " deg)";
            }
        }
        text += ")";
        text += " (";
        text += "jitter_peak: ";
        if (ext.is_jitter_peak_specified()) {
            text = append_float(text, ext.get_jitter_peak()) + " dB";
            if (ext.is_jitter_peak_range_specified()) {
                text = append_float(text + " (", ext.get_jitter_peak_range_low()) + " dB to ";
                text = append_float(text, ext.get_jitter_peak_range_high()) + " dB)";
            }
        }
        text += ")";
    }
    return text;
}

std::string rpt_pll_bandwidth_type_string(CDB_ATOM_NODE* atom) {
    const int type = external(atom).get_bandwidth_type();
    return type == -1 ? std::string(RDB_NONE) : user_text("CDB_PLL_BANDWIDTH_TYPE_ENUM", type);
}

std::string rpt_pll_enable_counter_string(DB_OUTPUT_PORT_TYPE port, CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* out = atom->get_output_term_by_type(port, 0);
    if (CUT_PLL_UTIL::get_pll_type(atom) == 1 && cdb_is_connected(out) && out->has_fanout())
        return rpt_pll_clock_counter_string(port, 0, atom);
    return RDB_NONE;
}

std::string rpt_pll_real_time_reconfigure_string(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family) {
    if (family == 56 && CUT_PLL_UTIL::get_pll_type(atom) != 0)
        return RDB_NONE;
    return on_off(CUT_PLL_UTIL::is_using_reconfig(atom));
}

std::string rpt_pll_scan_chain_mif_file_string(CDB_ATOM_NODE* atom) {
    std::string text;
    CUT_PLL_UTIL::get_scan_chain_mif_file(atom, text);
    return text.empty() ? std::string(RDB_NONE) : text;
}

std::string rpt_pll_preserve_counter_order_string(CDB_ATOM_NODE* atom) {
    return on_off(CUT_PLL_UTIL::is_force_user_counter_order(atom, nullptr));
}

std::string rpt_pll_inclk_source_string(CDB_ATOM_NODE* atom, int index) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    std::string text = RDB_NONE;
    CDB_ATOM_ITERM* in = inclk_input(atom, index);
    if (is_live_input(in)) {
        const CDB_ATOM_OTERM* source = in->get_source();
        const CDB_ATOM_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
        if (node != nullptr && node->is_clkbuf() && CUT_CLKBUF_UTIL::is_pure_clkbuf(node)) {
            in = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(
                node->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(69), 0));
            if (in == nullptr || !in->is_connected())
                RPT_FAIL("Found CLKBUF atom with disconnected inclk port");
        }
    }
    if (in != nullptr && in->is_connected()) {
        if (in->is_logical_gnd())
            return "GND";
        if (in->is_logical_vcc())
            return "VCC";
        const CDB_ATOM_OTERM* src = in->get_source();
        if (src == nullptr)
            RPT_FAIL("source_oterm != NULL");
        const CDB_ATOM_NODE* node = src->get_my_node();
        if (node == nullptr)
            RPT_FAIL("inclk_signal != NULL");
        if (node->is_io_ibuf() && src->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(114))) {
            const CDB_ATOM_NODE* pad = rpt_get_pad_of_io_buffer(node);
            const CDB_ATOM_OTERM* pad_out =
                pad != nullptr ? pad->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(116), 0)
                               : nullptr;
            if (pad_out != nullptr)
                src = pad_out;
        }
        text = src->get_string_hpath();
    }
    return text;
}

std::string rpt_pll_inclk_source_type_string(CDB_ATOM_NODE* atom, int index) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    std::string text = RDB_NONE;
    CDB_ATOM_ITERM* in = inclk_input(atom, index);
    if (!is_live_input(in))
        return text;
    if (in->is_global()) {
        if (in->get_global() != 0 && in->get_global() != 2)
            text = rpt_get_global_signal_type_string(in);
        return text;
    }
    const CDB_ATOM_OTERM* src = in->get_source();
    const CDB_ATOM_NODE* node = src != nullptr ? src->get_my_node() : nullptr;
    if (node == nullptr)
        RPT_FAIL("inclk_signal");
    const bool input_pin = node->is_pin() && node->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(4));
    if ((input_pin && src->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(9))) ||
        (node->is_io_ibuf() && src->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(114))))
        return RDB_DEDICATED_PIN;
    if (node->is_pll() && src->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(22)))
        return RDB_DEDICATED_CASCADED_PLL;
    return text;
}

bool rpt_pll_show_bandwidth_columns(DEV_FAMILY_ENUM internal_family) {
    static const bool s_forced = remembered_switch("rpt_force_pll_bandwidth_reporting");
    return s_forced || (internal_family != 15 && internal_family != 52);
}

// PLL usage and summary tables and the LVDS tables.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_lvds_pll.h"

#include "atomfam_korrin/cdb_atom_krn_lvds.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pll_parameters.h"
#include "atomsettings/cga_interface.h"
#include "containers/ztl_enum_base.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{
    "enable_display_package_skew_compensation_reporting_using_prelim_pin_delay"};
} // namespace

namespace {

// A table under construction: freed if a collector stops with an internal error.
struct TABLE_DELETER {
    void operator()(RDB_TABLE_OBJECT* table) const {
        mem_delete_wrapper(table, "RDB_TABLE_OBJECT", __FILE__);
    }
};
using OWNED_TABLE = std::unique_ptr<RDB_TABLE_OBJECT, TABLE_DELETER>;

// Cell colours of the PLL summary: the default, and the scan-chain MIF cell of a mismatching PLL.
const RPT_COLOR_PAIR s_default_color{4, 5};
const RPT_COLOR_PAIR s_mismatch_color{1, 5};

std::string short_path_of(const CDB_ATOM_NODE* atom, int format) {
    const HDB_INSTANCE_NAME* name = atom->get_instance_name();
    return name != nullptr ? name->get_short_hpath(format) : std::string();
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The PLLs that the PLL tables list: PLL atoms with an M counter, in node-list order. A family without
// PLL tables lists none and sends the debug line once per PLL atom.
template <typename VISIT> void for_each_reported_pll(const RPT_COLLECTOR& collector, VISIT visit) {
    const bool supported = rpt_flags::pll_tables_supported(*collector.get_device_info());
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        return;
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != NULL);
        if (!atom->is_pll())
            continue;
        if (!supported) {
            rpt_debug("%s", rpt_s_pll_unsupported_text);
            continue;
        }
        if (CUT_PLL_UTIL::get_real_internal_parameters(atom)->get_m() == 0)
            continue;
        visit(atom);
    }
}

} // namespace

// ---- PLL usage ----

void rpt_pll_usage_header(const RPT_COLLECTOR& collector, std::vector<std::string>& texts) {
    const RPT_DEVICE_INFO& info = *collector.get_device_info();
    if (!rpt_flags::pll_tables_supported(info)) {
        rpt_debug("%s", rpt_s_pll_unsupported_text);
        return;
    }
    texts.insert(texts.end(), {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift"});
    if (rpt_flags::pll_show_phase_shift_step(info))
        texts.push_back(RDB_PHASE_SHIFT_STEP);
    if (rpt_flags::pll_show_delay(info))
        texts.push_back("Delay");
    texts.push_back("Duty Cycle");
    if (rpt_pll_use_even_counter_mode_enabled())
        texts.push_back(RDB_USE_EVEN_COUNTER_MODE);
    if (rpt_pll_use_even_counter_value_enabled())
        texts.push_back(RDB_USE_EVEN_COUNTER_VALUE);
    texts.push_back("Counter");
    if (rpt_flags::pll_show_counter_delay(info))
        texts.push_back("Counter Delay");
    texts.insert(texts.end(), {RDB_MODULO, RDB_HIGH_LOW});
    if (rpt_flags::pll_show_cascade_in(info))
        texts.push_back(RDB_COUNTER_CASCADE_IN);
    texts.insert(texts.end(), {"Initial", "VCO Tap", RDB_PLL_TW_FRIENDLY_NAME});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_usage_table() {
    std::vector<std::string> header;
    rpt_pll_usage_header(*this, header);
    OWNED_TABLE table(create_table_object(RDB_PLL_USAGE_TABLE_NAME));
    table->add_row(rpt_create_string_row(header));

    const bool show_step = rpt_flags::pll_show_phase_shift_step(*m_device_info);
    const bool even_mode = rpt_pll_use_even_counter_mode_enabled();
    const bool even_value = rpt_pll_use_even_counter_value_enabled();
    for_each_reported_pll(*this, [&](CDB_ATOM_NODE* atom) {
        std::vector<CUT_PLL_OUTPUT_CLOCK> clocks = CUT_PLL_UTIL::get_used_output_clocks_list(atom);
        if (CUT_PLL_UTIL::is_separate_sclkout_supported(atom))
            rpt_pll_add_separate_sclkout_clocks(clocks, m_base_device_family);
        std::set<int> shown_counters;
        const CDB_ATOM_PLL_INTERNAL_PARAMETERS* in = CUT_PLL_UTIL::get_real_internal_parameters(atom);
        const bool delay = CUT_PLL_UTIL::is_time_delay_supported(atom);
        const bool cascading = CUT_PLL_UTIL::is_counter_cascading_supported(atom);
        const std::string pll_name = short_path_of(atom, 1);

        for (const CUT_PLL_OUTPUT_CLOCK& clock : clocks) {
            const DB_OUTPUT_PORT_TYPE port = clock.first;
            const unsigned short index = clock.second;
            const CDB_ATOM_OTERM* out = atom->get_output_term_by_type(port, index);
            if (!cdb_is_connected(out))
                continue;
            shown_counters.insert(in->get_clk_counter(port, index));
            const HDB_INSTANCE_NAME* out_name = out->get_instance_name();
            std::vector<std::string> row;
            row.push_back(out_name != nullptr ? out_name->get_short_hpath() : std::string());
            row.push_back(rpt_pll_clock_port_name_string(port, index, atom));
            row.push_back(rpt_pll_clock_mult_string(port, index, atom));
            row.push_back(rpt_pll_clock_div_string(port, index, atom));
            row.push_back(rpt_pll_clock_output_frequency_string(port, index, atom));
            row.push_back(rpt_pll_clock_phase_shift_string(port, index, atom));
            if (show_step)
                row.push_back(rpt_pll_clock_phase_shift_step_string(port, index, atom));
            if (delay)
                row.push_back(rpt_pll_clock_delay_string(port, index, atom));
            row.push_back(rpt_pll_clock_duty_cycle_string(port, index, atom));
            if (even_mode)
                row.push_back(rpt_pll_clock_even_counter_mode_string(port, index, atom));
            if (even_value)
                row.push_back(rpt_pll_clock_even_counter_value_string(port, index, atom));
            row.push_back(rpt_pll_clock_counter_string(port, index, atom));
            if (delay)
                row.push_back(rpt_pll_clock_counter_delay_string(port, index, atom));
            row.push_back(rpt_pll_clock_modulo_string(port, index, atom));
            row.push_back(rpt_pll_clock_high_low_string(port, index, atom));
            if (cascading)
                row.push_back(rpt_pll_clock_cascade_in_string(port, index, atom));
            row.push_back(rpt_pll_clock_initial_string(port, index, atom));
            row.push_back(rpt_pll_clock_vco_tap_string(port, index, atom));
            row.push_back(pll_name + "|" + lower(out->get_wysiwyg_port_name()) + "[" +
                          std::to_string(out->get_literal_index()) + "]");
            table->add_row(rpt_create_string_row(row));
        }

        if (!cascading)
            return;
        for (int counter = 24; counter >= 0; --counter) {
            if (!in->get_counter_is_used(counter) || counter == CDB_PLL_COUNTER_M ||
                counter == CDB_PLL_COUNTER_N || shown_counters.count(counter) != 0)
                continue;
            std::vector<std::string> row;
            row.push_back(rpt_pll_counter_destination_string(counter, atom, m_base_device_family));
            row.insert(row.end(), 5, RDB_NONE);
            if (show_step)
                row.push_back(RDB_NONE);
            if (delay)
                row.push_back(RDB_NONE);
            row.push_back(RDB_NONE);
            if (even_mode)
                row.push_back(RDB_NONE);
            if (even_value)
                row.push_back(RDB_NONE);
            row.push_back(rpt_pll_counter_name_string(counter));
            if (delay)
                row.push_back(rpt_pll_counter_delay_string(counter, atom));
            row.push_back(rpt_pll_counter_modulo_string(counter, atom));
            row.push_back(rpt_pll_counter_high_low_string(counter, atom));
            row.push_back(rpt_pll_counter_cascade_in_string(counter, atom));
            row.push_back(rpt_pll_counter_initial_string(counter, atom));
            row.push_back(rpt_pll_counter_vco_tap_string(counter, atom));
            // A counter drives no output of its own: its timing-name cell is empty, so the row is as
            // long as the header.
            row.push_back(RDB_NONE);
            table->add_row(rpt_create_string_row(row));
        }
    });
    return table.release();
}

// ---- PLL summary ----

void rpt_pll_summary_header(const RPT_COLLECTOR& collector, std::vector<std::string>& texts, DEV_FAMILY_ENUM,
                            DEV_FAMILY_ENUM internal_family) {
    const RPT_DEVICE_INFO& info = *collector.get_device_info();
    if (!rpt_flags::pll_tables_supported(info)) {
        rpt_debug("%s", rpt_s_pll_unsupported_text);
        return;
    }
    using namespace rpt_flags;
    const bool bandwidth = rpt_pll_show_bandwidth_columns(internal_family);
    auto add = [&texts](bool shown, const char* text) {
        if (shown)
            texts.push_back(text);
    };
    add(true, RDB_NAME);
    add(true, RDB_PLL_TW_FRIENDLY_NAME_ALT);
    add(pll_show_type(info), RDB_PLL_TYPE);
    add(pll_show_scan_chain(info), RDB_PLL_SCAN_CHAIN);
    add(true, RDB_PLL_MODE);
    add(pll_show_feedback_source(info), RDB_FEEDBACK_SRC);
    add(true, RDB_COMPENSATE_MODE);
    add(true, RDB_COMPENSATED_INPUTS);
    add(pll_show_switchover_type(info), RDB_SWITCHOVER_TYPE);
    add(pll_show_auto_switchover(info), RDB_SWITCHOVER_LOSSCLK);
    add(pll_show_auto_switchover(info), RDB_SWITCHOVER_COUNTER);
    add(pll_show_self_reset(info), RDB_SELF_RESET_ON_GATED_LOSS_LOCK);
    add(pll_show_gate_lock_counter(info), RDB_GATE_LOCK_COUNTER);
    add(pll_show_primary_clock(info), RDB_PRIME_CLK);
    add(true, RDB_INPUT_FREQ0);
    add(true, RDB_INPUT_FREQ1);
    add(true, RDB_PFD_FREQ);
    add(true, RDB_VCO_FREQ);
    add(pll_show_vco_post_scale(info), RDB_VCO_POST_SCALE);
    add(pll_show_vco_control_columns(info), RDB_VCO_FREQUENCY_CONTROL);
    add(pll_show_vco_control_columns(info), RDB_VCO_PHASE_SHIFT_STEP);
    add(pll_show_vco_multiply_divide(info), RDB_VCO_MULTIPLY);
    add(pll_show_vco_multiply_divide(info), RDB_VCO_DIVIDE);
    add(pll_show_dpa(info), RDB_DPA_MULTIPLY);
    add(pll_show_dpa(info), RDB_DPA_DIVIDE);
    add(pll_show_dpa(info), RDB_DPA_DIVIDER_COUNTER);
    add(true, RDB_PLL_MIN_LOCK);
    add(true, RDB_PLL_MAX_LOCK);
    add(pll_show_clock_offset(info), RDB_PLL_CLOCK_OFFSET);
    add(true, RDB_M_VCO_TAP);
    add(true, RDB_M_INITIAL);
    add(true, RDB_M_COUNTER);
    add(true, RDB_N_COUNTER);
    add(pll_show_mn_delay(info), RDB_M_DELAY);
    add(pll_show_mn_delay(info), RDB_N_DELAY);
    add(pll_show_spread_spectrum(info), RDB_M2_COUNTER);
    add(pll_show_spread_spectrum(info), RDB_N2_COUNTER);
    add(pll_show_spread_spectrum(info), RDB_SS_COUNTER);
    add(pll_show_spread_spectrum(info), RDB_DWNSPREAD);
    add(pll_show_spread_spectrum(info), RDB_SPREAD_FREQ);
    add(bandwidth, RDB_PUMP_CURRENT);
    add(bandwidth, RDB_FILT_R);
    add(bandwidth, RDB_FILT_C);
    add(bandwidth && pll_show_tau(info), RDB_TAU_ZERO);
    add(bandwidth, RDB_BANDWIDTH);
    add(bandwidth, RDB_BANDWIDTH_TYPE);
    add(bandwidth && pll_show_tau(info), RDB_TAU_POLE);
    add(pll_show_enable_counters(info), RDB_PLL_ENABLE0_COUNTER);
    add(pll_show_enable_counters(info), RDB_PLL_ENABLE1_COUNTER);
    add(pll_show_reconfiguration(info), RDB_REAL_TIME_RECONFIGURE);
    add(pll_show_reconfiguration(info), RDB_SCAN_CHAIN_MIF_FILE);
    add(true, RDB_PRESERVE_PLL_COUNTER_ORDER);
    add(true, RDB_PLL_LOCATION);
    add(true, RDB_PLL_INCLK0_SOURCE);
    add(true, RDB_PLL_INCLK1_SOURCE);
    add(true, RDB_PLL_INCLK0_SOURCE_TYPE);
    add(true, RDB_PLL_INCLK1_SOURCE_TYPE);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_summary_table() {
    std::vector<std::string> header;
    rpt_pll_summary_header(*this, header, m_base_device_family, m_internal_device_family);
    OWNED_TABLE table(create_table_object(RDB_PLL_SUMMARY_TABLE_NAME));
    table->add_row(rpt_create_string_row(header));

    // What earlier stages logged: PLLs whose scan-chain MIF file disagrees with their settings (by full
    // path), and each PLL's compensated inputs (by short path). Without a log database there is nothing
    // to show from it: the mismatch notes stay off and the compensated inputs read as none.
    std::set<std::string> mismatches;
    std::map<std::string, std::string> compensated_inputs;
    LOGDB_DATABASE* db = LOGDB_DATABASE::get_database();
    if (db == nullptr) {
        LOGDB_DATABASE::load_database();
        db = LOGDB_DATABASE::get_database();
    }
    for (unsigned i = 0; db != nullptr && i < db->get_number_of_entries(); ++i) {
        const LOGDB_DATABASE_ENTRY* entry = db->get_entry(i);
        if (entry == nullptr)
            continue;
        if (entry->get_kind() == 15) {
            mismatches.insert(entry->first());
        } else if (entry->get_kind() == 19) {
            std::string inputs = entry->second();
            std::replace(inputs.begin(), inputs.end(), ';', ',');
            compensated_inputs[entry->first()] = inputs;
        }
    }

    using namespace rpt_flags;
    const RPT_DEVICE_INFO& info = *m_device_info;
    const bool bandwidth = rpt_pll_show_bandwidth_columns(m_internal_device_family);
    const bool bits = pll_loop_settings_as_bits(info);
    const DEV_FAMILY_ENUM family = m_base_device_family;
    bool any = false;
    for_each_reported_pll(*this, [&](CDB_ATOM_NODE* atom) {
        std::vector<std::string> texts;
        std::vector<RPT_COLOR_PAIR> colors;
        auto add = [&](bool shown, const std::string& text) {
            if (!shown)
                return;
            texts.push_back(text);
            colors.push_back(s_default_color);
        };
        const std::string name = short_path_of(atom, 0);
        add(true, name);
        add(true, short_path_of(atom, 1));
        add(pll_show_type(info) && CUT_PLL_UTIL::is_multiple_pll_types_supported(atom),
            rpt_pll_type_string(atom));
        add(pll_show_scan_chain(info) && CUT_PLL_UTIL::is_separate_gpp_egpp_supported(atom),
            rpt_pll_scan_chain_string(atom));
        add(true, rpt_pll_mode_string(atom));
        add(pll_show_feedback_source(info) && CUT_PLL_UTIL::is_external_feedback_mode_supported(atom) &&
                CUT_PLL_UTIL::is_feedback_source_specification_supported(atom),
            rpt_pll_feedback_source_string(atom));
        add(true, rpt_pll_compensated_clock_string(atom));
        auto found = compensated_inputs.find(name);
        add(true, found != compensated_inputs.end() ? found->second : std::string(RDB_NONE));
        add(pll_show_switchover_type(info) && CUT_PLL_UTIL::is_multiple_switch_over_types_supported(atom),
            rpt_pll_switchover_type_string(atom));
        const bool auto_switch =
            pll_show_auto_switchover(info) && CUT_PLL_UTIL::is_auto_switch_over_supported(atom);
        add(auto_switch, rpt_pll_switchover_on_loss_of_clock_string(atom));
        add(auto_switch, rpt_pll_switchover_counter_string(atom));
        add(pll_show_self_reset(info) && CUT_PLL_UTIL::is_self_reset_supported(atom),
            rpt_pll_self_reset_string(atom));
        add(pll_show_gate_lock_counter(info) && CUT_PLL_UTIL::is_gated_lock_supported(atom),
            rpt_pll_gate_lock_counter_string(atom));
        add(pll_show_primary_clock(info) && CUT_PLL_UTIL::is_primary_clock_specification_supported(atom),
            rpt_pll_primary_clock_string(atom));
        add(true, rpt_pll_input_frequency_string(0, atom, family));
        add(true, rpt_pll_input_frequency_string(1, atom, family));
        add(true, rpt_pll_pfd_frequency_string(atom));
        add(true, rpt_pll_vco_frequency_string(atom));
        add(pll_show_vco_post_scale(info) && CUT_PLL_UTIL::is_vco_post_scale_supported(atom),
            rpt_pll_vco_post_scale_string(atom));
        add(pll_show_vco_control_columns(info) && pll_show_vco_frequency_control(info),
            rpt_pll_vco_frequency_control_string(atom));
        add(pll_show_vco_control_columns(info) && pll_show_vco_phase_shift_step(info),
            rpt_pll_vco_phase_shift_step_string(atom));
        add(pll_show_vco_multiply_divide(info), rpt_pll_vco_multiply_string(atom));
        add(pll_show_vco_multiply_divide(info), rpt_pll_vco_divide_string(atom));
        const bool dpa = pll_show_dpa(info) && CUT_PLL_UTIL::is_dpa_programmability_supported(atom);
        add(dpa, rpt_pll_dpa_multiply_string(atom));
        add(dpa, rpt_pll_dpa_divide_string(atom));
        add(dpa, rpt_pll_dpa_divider_string(atom));
        add(true, rpt_pll_lowest_lock_frequency_string(atom));
        add(true, rpt_pll_highest_lock_frequency_string(atom));
        add(pll_show_clock_offset(info), rpt_pll_clock_offset_string(atom));
        add(true, rpt_pll_m_vco_tap_string(atom));
        add(true, rpt_pll_m_initial_string(atom));
        add(true, rpt_pll_m_counter_string(atom));
        add(true, rpt_pll_n_counter_string(atom));
        const bool mn_delay = pll_show_mn_delay(info) && CUT_PLL_UTIL::is_time_delay_supported(atom);
        add(mn_delay, rpt_pll_m_delay_string(atom));
        add(mn_delay, rpt_pll_n_delay_string(atom));
        const bool spread =
            pll_show_spread_spectrum(info) && CUT_PLL_UTIL::is_spread_spectrum_supported(atom);
        add(spread, rpt_pll_m2_counter_string(atom));
        add(spread, rpt_pll_n2_counter_string(atom));
        add(spread, rpt_pll_ss_counter_string(atom));
        add(spread, rpt_pll_down_spread_string(atom));
        add(spread, rpt_pll_spread_frequency_string(atom));
        add(bandwidth, rpt_pll_charge_pump_current_string(atom, bits));
        add(bandwidth, rpt_pll_loop_filter_r_string(atom, bits));
        add(bandwidth, rpt_pll_loop_filter_c_string(atom, bits));
        add(bandwidth && pll_show_tau(info), rpt_pll_tau_zero_string(atom));
        add(bandwidth, rpt_pll_bandwidth_string(atom, family));
        add(bandwidth, rpt_pll_bandwidth_type_string(atom));
        add(bandwidth && pll_show_tau(info), rpt_pll_tau_pole_string(atom));
        add(pll_show_enable_counters(info),
            rpt_pll_enable_counter_string(static_cast<DB_OUTPUT_PORT_TYPE>(112), atom));
        add(pll_show_enable_counters(info),
            rpt_pll_enable_counter_string(static_cast<DB_OUTPUT_PORT_TYPE>(113), atom));
        const bool reconfig =
            pll_show_reconfiguration(info) && CUT_PLL_UTIL::is_scan_reconfig_supported(atom);
        add(reconfig, rpt_pll_real_time_reconfigure_string(atom, family));
        if (reconfig) {
            std::string mif = rpt_pll_scan_chain_mif_file_string(atom);
            if (atom->get_instance_name() == nullptr)
                RPT_FAIL("atom->get_instance_name() != 0");
            RPT_COLOR_PAIR color = s_default_color;
            if (mismatches.count(atom->get_instance_name()->get_hierarchy_path()) != 0) {
                mif += " (mismatches detected between MIF file settings and PLL settings)";
                color = s_mismatch_color;
            }
            texts.push_back(mif);
            colors.push_back(color);
        }
        add(true, rpt_pll_preserve_counter_order_string(atom));
        add(true, CUT_RPT_UTILITY::get_atom_location_name(atom, false, false));
        add(true, rpt_pll_inclk_source_string(atom, 0));
        add(true, rpt_pll_inclk_source_string(atom, 1));
        add(true, rpt_pll_inclk_source_type_string(atom, 0));
        add(true, rpt_pll_inclk_source_type_string(atom, 1));
        table->add_row(rpt_create_colored_string_row(texts, colors));
        any = true;
    });

    if (!any)
        return table.release();
    // One column per PLL, however many; an empty cell keeps its place.
    return rpt_transpose_table(table.get(), true);
}

// ---- LVDS channels ----

namespace {

bool type_in(const CDB_ATOM_NODE* atom, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), static_cast<int>(atom->get_atom_type())) != types.end();
}

bool is_classic_receiver(const CDB_ATOM_NODE* atom) {
    return type_in(atom, {301, 353, 263, 178, 41, 223});
}

bool is_classic_transmitter(const CDB_ATOM_NODE* atom) {
    return type_in(atom, {302, 356, 264, 179, 42, 224});
}

DB_INPUT_PORT_TYPE in_port(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}
DB_OUTPUT_PORT_TYPE out_port(int port) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(port);
}

// Bool setting 36: the channel uses DPA; unreadable counts as no.
bool uses_dpa(const CDB_ATOM_NODE* atom) {
    bool dpa = false;
    if (atom != nullptr)
        cga_current_interface()->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(36), &dpa);
    return dpa;
}

int fifo_mode(const CDB_ATOM_NODE* atom) {
    ZTL_ENUM_BASE mode;
    if (!cga_current_interface()->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(5019), &mode))
        RPT_FAIL("cga_current_interface()->get_enum_data(atom, CGA_ENUM_A_RB_FIFO_MODE, &fifo_mode)");
    return mode.get_int_value();
}

bool fifo_is_used_as_outclk(const CDB_ATOM_NODE* atom) {
    bool outclk = false;
    if (!cga_current_interface()->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(617), &outclk))
        RPT_FAIL("cga_current_interface()->get_bool_data(atom, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, "
                 "&fifo_is_used_as_outclk)");
    return outclk;
}

std::string fifo_data_width(const CDB_ATOM_NODE* atom) {
    ulong32 width = 0;
    if (!cga_current_interface()->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(504), &width))
        RPT_FAIL("cga_current_interface()->get_uint_data(atom, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, "
                 "&data_width)");
    return std::to_string(width);
}

// A receiver FIFO's upstream blocks: X, the FIFO that feeds it, and Y, the SERDES that feeds X.
struct RX_FIFO_CHAIN {
    CDB_ATOM_NODE* x = nullptr;
    CDB_ATOM_NODE* y = nullptr;
    bool dpa = false;
};

RX_FIFO_CHAIN rx_fifo_chain(const CDB_ATOM_NODE* fifo) {
    RX_FIFO_CHAIN chain;
    CDB_ATOM_NODE* x =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(fifo, in_port(6855), out_port(7814), 0, false, nullptr);
    if (x == nullptr || !x->is_ir_fifo_userdes())
        return chain;
    chain.x = x;
    CDB_ATOM_NODE* y =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(x, in_port(6856), out_port(4600), 0, false, nullptr);
    if (y != nullptr && y->is_serdes_dpa())
        chain.y = y;
    chain.dpa = uses_dpa(chain.y);
    return chain;
}

bool classic_receiver_uses_dpa(const CDB_ATOM_NODE* atom) {
    if (uses_dpa(atom))
        return true;
    const CDB_ATOM_ITERM* dpa_in = atom->get_input_term_by_type(in_port(188), 0);
    return type_in(atom, {301, 353}) && dpa_in != nullptr && dpa_in->is_connected();
}

} // namespace

bool RPT_COLLECTOR::get_lvds_tx_header(std::vector<std::string>& header) {
    if (!rpt_flags::lvds_korrin_atoms(*m_device_info) &&
        !rpt_flags::lvds_settings_interface(*m_device_info)) {
        rpt_debug("%s", rpt_s_lvds_unsupported_text);
        return false;
    }
    header.insert(header.end(), {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                                 RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
    return true;
}

bool RPT_COLLECTOR::get_lvds_rx_header(std::vector<std::string>& header) {
    if (rpt_flags::lvds_korrin_atoms(*m_device_info)) {
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_ENABLE1, RDB_LVDS_DATA_WIDTH,
                       RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
        return true;
    }
    if (rpt_flags::lvds_settings_interface(*m_device_info)) {
        header.insert(header.end(), {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                                     RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
        return true;
    }
    rpt_debug("%s", rpt_s_lvds_unsupported_text);
    return false;
}

bool RPT_COLLECTOR::get_lvds_rx_dpa_header(std::vector<std::string>& header) {
    if (rpt_flags::lvds_dpa_full_columns(*m_device_info)) {
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_CORECLK, RDB_LVDS_DPA_BITSLIP,
                       RDB_LVDS_DPA_RST, RDB_LVDS_DPA_DPLL_RST, RDB_LVDS_DATA_WIDTH, RDB_LVDS_DPA_FIFO_MODE,
                       RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
        return true;
    }
    if (rpt_flags::lvds_dpa_columns(*m_device_info)) {
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_BITSLIP, RDB_LVDS_DPA_RST, RDB_LVDS_DATA_WIDTH,
                       RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
        return true;
    }
    rpt_debug("This report doesn't support DPA-LVDS display for this device yet.");
    return false;
}

// Walks the netlist; build tells whether an atom is listed and, given a row, fills its cells. The table is
// made for the first listed atom; a family without the table's columns keeps only the header row.
RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_channel_table(
    const char* name, bool (RPT_COLLECTOR::*header_builder)(std::vector<std::string>&),
    const std::function<bool(CDB_ATOM_NODE*, std::vector<std::string>*)>& build) {
    OWNED_TABLE table;
    bool supported = false;
    if (m_atom_netlist == nullptr)
        return nullptr;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != NULL);
        if (!build(atom, nullptr))
            continue;
        if (table == nullptr) {
            std::vector<std::string> header;
            supported = (this->*header_builder)(header);
            table.reset(create_table_object(name));
            table->add_row(rpt_create_string_row(header));
        }
        std::vector<std::string> row;
        if (supported && build(atom, &row))
            table->add_row(rpt_create_string_row(row));
    }
    return table.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_table() {
    return collect_lvds_channel_table(
        RDB_LVDS_TX_TABLE_NAME, &RPT_COLLECTOR::get_lvds_tx_header,
        [this](CDB_ATOM_NODE* atom, std::vector<std::string>* row) {
            if (atom->get_atom_type() == 18 || is_classic_transmitter(atom)) {
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                        rpt_lvds_input_source_string(*this, 0, atom),
                        rpt_lvds_input_source_string(*this, 1, atom),
                        rpt_lvds_data_width_string(*this, atom),
                        rpt_lvds_tx_pin_name_string(atom),
                        rpt_lvds_data_rate_string(atom, false),
                        rpt_lvds_pll_name_string(atom, false)};
                return true;
            }
            if (!atom->is_ir_fifo_userdes() || fifo_mode(atom) != 4 || fifo_is_used_as_outclk(atom))
                return false;
            CDB_ATOM_NODE* s =
                CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(atom, out_port(7825), in_port(3374), nullptr);
            if (s != nullptr && !s->is_serdes_dpa())
                s = nullptr;
            CDB_ATOM_NODE* m = s != nullptr ? s : atom;
            if (row == nullptr)
                return true;
            *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                    rpt_lvds_port_source_name_string(m, in_port(s ? 3366 : 6864)),
                    rpt_lvds_port_source_name_string(m, in_port(s ? 3372 : 6858)),
                    fifo_data_width(atom),
                    rpt_lvds_tx_pin_name_string(m),
                    rpt_lvds_data_rate_string(m, false),
                    rpt_lvds_pll_name_string(m, false)};
            return true;
        });
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_table() {
    return collect_lvds_channel_table(
        RDB_LVDS_RX_TABLE_NAME, &RPT_COLLECTOR::get_lvds_rx_header,
        [this](CDB_ATOM_NODE* atom, std::vector<std::string>* row) {
            if (const CDB_ATOM_KRN_LVDS_RX* rx = CDB_ATOM_KRN_LVDS_RX::cast(atom)) {
                if (rx->is_dpa_enabled())
                    return false;
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                        rpt_lvds_input_source_string(*this, 0, atom),
                        rpt_lvds_input_source_string(*this, 1, atom),
                        rpt_lvds_input_source_string(*this, 2, atom),
                        rpt_lvds_data_width_string(*this, atom),
                        rpt_lvds_rx_pin_name_string(atom),
                        rpt_lvds_data_rate_string(atom, false),
                        rpt_lvds_pll_name_string(atom, false)};
                return true;
            }
            if (is_classic_receiver(atom)) {
                if (classic_receiver_uses_dpa(atom))
                    return false;
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                        rpt_lvds_input_source_string(*this, 0, atom),
                        rpt_lvds_input_source_string(*this, 1, atom),
                        rpt_lvds_data_width_string(*this, atom),
                        rpt_lvds_rx_pin_name_string(atom),
                        rpt_lvds_data_rate_string(atom, false),
                        rpt_lvds_pll_name_string(atom, false)};
                return true;
            }
            if (!atom->is_ir_fifo_userdes() || fifo_mode(atom) != 3)
                return false;
            const RX_FIFO_CHAIN chain = rx_fifo_chain(atom);
            if (chain.dpa)
                return false;
            CDB_ATOM_NODE* m = chain.y != nullptr ? chain.y : chain.x;
            const bool y = chain.y != nullptr;
            if (m == nullptr) {
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                        RDB_NONE,
                        RDB_NONE,
                        fifo_data_width(atom),
                        RDB_NONE,
                        RDB_NONE,
                        RDB_NONE};
                return true;
            }
            if (row == nullptr)
                return true;
            *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                    rpt_lvds_port_source_name_string(m, in_port(y ? 3367 : 6864)),
                    rpt_lvds_port_source_name_string(m, in_port(y ? 3378 : 6858)),
                    fifo_data_width(atom),
                    rpt_lvds_rx_pin_name_string(m),
                    rpt_lvds_data_rate_string(m, true),
                    rpt_lvds_pll_name_string(m, true)};
            return true;
        });
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_dpa_table() {
    return collect_lvds_channel_table(
        RDB_LVDS_RX_DPA_TABLE_NAME, &RPT_COLLECTOR::get_lvds_rx_dpa_header,
        [this](CDB_ATOM_NODE* atom, std::vector<std::string>* row) {
            if (const CDB_ATOM_KRN_LVDS_RX* rx = CDB_ATOM_KRN_LVDS_RX::cast(atom)) {
                if (!rx->is_dpa_enabled())
                    return false;
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom)};
                for (int index : {0, 3, 4, 5, 6})
                    row->push_back(rpt_lvds_input_source_string(*this, index, atom));
                row->insert(row->end(),
                            {rpt_lvds_data_width_string(*this, atom),
                             rpt_lvds_dpa_fifo_mode_string(atom, m_internal_device_family),
                             rpt_lvds_rx_pin_name_string(atom), rpt_lvds_data_rate_string(atom, false),
                             rpt_lvds_pll_name_string(atom, false)});
                return true;
            }
            if (is_classic_receiver(atom)) {
                if (!classic_receiver_uses_dpa(atom))
                    return false;
                if (row == nullptr)
                    return true;
                *row = {CUT_RPT_UTILITY::get_atom_name(atom)};
                for (int index : {0, 4, 5})
                    row->push_back(rpt_lvds_input_source_string(*this, index, atom));
                row->insert(row->end(),
                            {rpt_lvds_data_width_string(*this, atom), rpt_lvds_rx_pin_name_string(atom),
                             rpt_lvds_data_rate_string(atom, false), rpt_lvds_pll_name_string(atom, false)});
                return true;
            }
            if (!atom->is_ir_fifo_userdes() || fifo_mode(atom) != 3)
                return false;
            const RX_FIFO_CHAIN chain = rx_fifo_chain(atom);
            if (!chain.dpa)
                return false;
            if (chain.y == nullptr)
                RPT_FAIL("Missing SERDES DPA block atom!");
            if (row == nullptr)
                return true;
            *row = {CUT_RPT_UTILITY::get_atom_name(atom),
                    rpt_lvds_port_source_name_string(chain.y, in_port(3367)),
                    rpt_lvds_port_source_name_string(chain.x, in_port(6854)),
                    rpt_lvds_port_source_name_string(chain.y, in_port(3373)),
                    fifo_data_width(atom),
                    rpt_lvds_rx_pin_name_string(chain.y),
                    rpt_lvds_data_rate_string(chain.y, true),
                    rpt_lvds_pll_name_string(chain.y, true)};
            return true;
        });
}

// ---- LVDS package skew ----

bool rpt_lvds_pkg_pin_delay(CDB_ATOM_NODE* atom, bool transmitter, std::string* pin, int* addition,
                            int* delay) {
    ulong32 location = ZEN_ALL_ONES;
    *pin = transmitter ? rpt_lvds_output_pin_name_and_location(atom, &location)
                       : rpt_lvds_input_pin_name_and_location(atom, &location);
    *addition = 0;
    *delay = 0;
    const DEV_DEVICE* device_tmp = DMGR_UTILITY::get_current_device();
    RPT_CHECK(device_tmp != 0);
    const DEV_PAD_INFO* pad_info = device_tmp->get_pad_info();
    RPT_CHECK(pad_info != 0);
    const DEV_PAD* pad = pad_info->get_pad_by_global_id(location);
    if (pad == nullptr || !pad->is_valid_int_enum(1) || pad->get_int_data(1) == -1)
        return false;
    const ulong32 pin_index = static_cast<ulong32>(pad->get_int_data(1));
    const DEV_PKG_INFO* pkg = device_tmp->get_pkg_info();
    if (pkg == nullptr)
        return false;
    int d = pkg->get_pin_int_data(pin_index, 9);
    int add = rpt_pkg_max_pin_data9(pkg) - d;
    // Over a migration chain the addition is the mean over its parts' packages.
    const DEV_MIGRATION_INFO* mig_info_tmp = device_tmp->get_migration_info();
    const int n =
        mig_info_tmp != nullptr ? static_cast<int>(mig_info_tmp->get_number_of_migratable_parts()) : 0;
    if (n > 0) {
        long long sum = 0;
        for (int i = 0; i < n; ++i) {
            const DEV_PKG_INFO* part_pkg = mig_info_tmp->get_pkg_info_of(static_cast<ulong32>(i));
            if (part_pkg != nullptr)
                sum += rpt_pkg_max_pin_data9(part_pkg) - part_pkg->get_pin_int_data(pin_index, 9);
        }
        add = static_cast<int>(sum / n);
        const DEV_PKG_INFO* last = mig_info_tmp->get_pkg_info_of(static_cast<ulong32>(n - 1));
        d = last != nullptr ? last->get_pin_int_data(pin_index, 9) : d;
    }
    *addition = add;
    *delay = d;
    return true;
}

RDB_TABLE_OBJECT* rpt_add_lvds_pkg_skew_row(const RPT_COLLECTOR&, CDB_ATOM_NODE* atom,
                                            CDB_ATOM_NODE* reference, RDB_TABLE_OBJECT* table, bool,
                                            bool transmitter, RPT_LVDS_SKEW* skew) {
    if (reference == nullptr)
        RPT_FAIL("ref_tccs_node !=0");
    std::string pin;
    int addition = 0, d = 0;
    if (rpt_lvds_pkg_pin_delay(atom, transmitter, &pin, &addition, &d)) {
        int raw = 0, comp = 0;
        if (atom == reference) {
            skew->ref_delay = d;
            skew->ref_total = addition + d;
        } else {
            raw = std::abs(skew->ref_delay - d);
            comp = std::abs(skew->ref_total - (addition + d));
        }
        if (!skew->has_extremes) {
            skew->raw_max = skew->raw_min = raw;
            skew->comp_max = skew->comp_min = comp;
            skew->has_extremes = true;
        } else {
            skew->raw_max = std::max(skew->raw_max, raw);
            skew->raw_min = std::min(skew->raw_min, raw);
            skew->comp_max = std::max(skew->comp_max, comp);
            skew->comp_min = std::min(skew->comp_min, comp);
        }
    }
    table->add_row(rpt_create_string_row(
        {CUT_RPT_UTILITY::get_atom_name(atom), pin, std::to_string(addition) + "ps", " "}));
    return table;
}

std::vector<std::string> rpt_get_lvds_pkg_skew_summary_row(int raw_max, int raw_min, int comp_max,
                                                           int comp_min, const std::string& suffix) {
    return {" ", " ", " ", std::to_string((raw_max - raw_min) - (comp_max - comp_min)) + suffix};
}

namespace {

// One channel group of a skew table: the channels fed by one clock source.
class SKEW_GROUP {
public:
    SKEW_GROUP(const RPT_COLLECTOR& collector, RDB_TABLE_OBJECT* table, bool transmitter)
        : m_collector(collector), m_table(table), m_transmitter(transmitter) {}

    // A counted channel; the first one is the group's reference, whose delays are taken at once so that
    // the group compares with its own reference even when that channel gets no row.
    void count(CDB_ATOM_NODE* atom) {
        ++m_count;
        if (m_reference != nullptr)
            return;
        m_reference = atom;
        std::string pin;
        int addition = 0, d = 0;
        if (rpt_lvds_pkg_pin_delay(atom, m_transmitter, &pin, &addition, &d)) {
            m_skew.ref_delay = d;
            m_skew.ref_total = addition + d;
        }
    }
    void row(CDB_ATOM_NODE* atom) {
        rpt_add_lvds_pkg_skew_row(m_collector, atom, m_reference != nullptr ? m_reference : atom, m_table,
                                  !m_transmitter, m_transmitter, &m_skew);
        m_row_added = true;
    }
    CDB_ATOM_NODE* reference() const { return m_reference; }
    bool row_added() const { return m_row_added; }
    // The summary row; "-" when the group has too few channels to compare (dash_limit or fewer).
    void summary(int dash_limit) {
        if (!m_row_added || m_table->get_number_of_rows() <= 1)
            return;
        if (dash_limit >= 0 && m_count <= dash_limit) {
            m_table->add_row(rpt_create_string_row({" ", " ", " ", "-"}));
            return;
        }
        m_table->add_row(rpt_create_string_row(rpt_get_lvds_pkg_skew_summary_row(
            m_skew.raw_max, m_skew.raw_min, m_skew.comp_max, m_skew.comp_min, "ps")));
    }

private:
    const RPT_COLLECTOR& m_collector;
    RDB_TABLE_OBJECT* m_table;
    bool m_transmitter;
    RPT_LVDS_SKEW m_skew;
    CDB_ATOM_NODE* m_reference = nullptr;
    int m_count = 0;
    bool m_row_added = false;
};

int read_enum_or_fail(const CDB_ATOM_NODE* atom, int id, const char* failure) {
    ZTL_ENUM_BASE value;
    if (!cga_current_interface()->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(id), &value))
        RPT_FAIL(failure);
    return value.get_int_value();
}

const char* const s_dpa_mode_failure =
    "cga_interface->get_enum_data(fanout_atom, CGA_ENUM_SERDES_DPA_MODE, &autil_dpa_mode)";
const char* const s_fifo_mode_failure =
    "cga_interface->get_enum_data(fanout_atom, CGA_ENUM_A_RB_FIFO_MODE, &autil_fifo_mode)";

// The clock output of a clock source and its fan-out inputs (none without the port or fan-out).
std::vector<CDB_ATOM_ITERM*> clock_fanout(const CDB_ATOM_NODE* source) {
    const CDB_ATOM_OTERM* clock = source->get_output_term_by_type(out_port(source->is_pll() ? 22 : 4356), 0);
    if (clock == nullptr || !clock->has_fanout())
        return {};
    if (clock->get_first_fanout() == nullptr)
        RPT_FAIL("clk_iterm_iter != 0");
    return std::vector<CDB_ATOM_ITERM*>(clock->get_fanout().begin(), clock->get_fanout().end());
}

bool has_input_port(const CDB_ATOM_NODE* atom, int port) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if ((*it)->get_port_type() == port)
            return true;
    return false;
}

bool is_transmit_register(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() || atom->is_lcell_ff();
}

bool is_transmit_companion(const CDB_ATOM_NODE* atom) {
    return atom->is_io_obuf() || atom->is_pin();
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_pkg_skew_table(bool transmitter) {
    OWNED_TABLE owned(create_table_object(transmitter ? RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME
                                                      : RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME));
    RDB_TABLE_OBJECT* table = owned.get();
    table->add_row(rpt_create_string_row(
        {RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
         transmitter ? RDB_LVDS_ESTIMATED_TCCS_REDUCTION : RDB_LVDS_ESTIMATED_SAMPLING_WINDOW_REDUCTION}));
    if (m_atom_netlist == nullptr || !rpt_flags::lvds_pkg_skew_reports(*m_device_info))
        return owned.release();
    std::vector<CDB_ATOM_NODE*> sources;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        if (*it == nullptr)
            RPT_FAIL("atom != 0");
        if ((*it)->is_pll() || (*it)->is_pll_lvds_output())
            sources.push_back(*it);
    }

    // Pass 1: the channels that the clock sources feed directly.
    for (CDB_ATOM_NODE* source : sources) {
        SKEW_GROUP group(*this, table, transmitter);
        const bool pll = source->is_pll();
        for (CDB_ATOM_ITERM* term : clock_fanout(source)) {
            CDB_ATOM_NODE* f = term->get_my_node();
            if (!transmitter && f->is_lvds_rx()) {
                group.count(f);
                if (!uses_dpa(f) && (!pll || rpt_lvds_clock_period_exceeds_limit(f)))
                    group.row(f);
            } else if (transmitter && f->is_lvds_tx()) {
                group.count(f);
                if (pll ? rpt_lvds_clock_period_exceeds_limit(f)
                        : (m_internal_device_family == 48 || m_internal_device_family == 9))
                    group.row(f);
            } else if (pll) {
                continue;
            } else if (f->is_serdes_dpa() && term->get_port_type() == (transmitter ? 3366 : 3367)) {
                const int mode = read_enum_or_fail(f, 207, s_dpa_mode_failure);
                if (transmitter ? (mode == 0 || mode == 2) : (mode == 1 || mode == 2)) {
                    group.count(f);
                    if (transmitter || !uses_dpa(f))
                        group.row(f);
                }
            } else if (f->is_ir_fifo_userdes()) {
                if (read_enum_or_fail(f, 5019, s_fifo_mode_failure) == (transmitter ? 4 : 2)) {
                    group.count(f);
                    group.row(f);
                }
            }
        }
        if (!transmitter && group.row_added() && group.reference() != nullptr)
            group.row(source);
        group.summary(transmitter ? 2 : 1);
    }

    // Pass 2: the registers that the clock sources feed through clock buffers.
    for (CDB_ATOM_NODE* source : sources) {
        SKEW_GROUP group(*this, table, transmitter);
        const bool pll = source->is_pll();
        for (CDB_ATOM_ITERM* term : clock_fanout(source)) {
            CDB_ATOM_NODE* buffer = term->get_my_node();
            if (!buffer->is_clkbuf())
                continue;
            const CDB_ATOM_OTERM* buffer_out = buffer->get_output_term_by_type(out_port(22), 0);
            if (!cdb_is_connected(buffer_out) || (pll && !rpt_lvds_clock_period_exceeds_limit(buffer)))
                continue;
            if (!transmitter) {
                CDB_ATOM_NODE* f = buffer_out->get_first_fanout()->get_my_node();
                if (f->is_ddio_in() && has_input_port(f, 19)) {
                    group.count(f);
                    group.row(f);
                }
                continue;
            }
            for (CDB_ATOM_ITERM* t : buffer_out->get_fanout()) {
                CDB_ATOM_NODE* dest_atom = t->get_my_node();
                RPT_CHECK(dest_atom != 0);
                const CDB_ATOM_OTERM* data_out = dest_atom->get_output_term_by_type(out_port(3), 0);
                if (!is_transmit_register(dest_atom) || data_out == nullptr ||
                    !t->is_used_as(static_cast<DB_INPUT_PORT_TYPE>(579)))
                    continue;
                group.count(dest_atom);
                const CDB_ATOM_ITERM* next = data_out->get_first_fanout();
                CDB_ATOM_NODE* g = next != nullptr ? next->get_my_node() : nullptr;
                group.row(g != nullptr && is_transmit_companion(g) ? g : dest_atom);
            }
        }
        if (!transmitter && group.row_added() && group.reference() != nullptr)
            group.row(source);
        group.summary(-1);
    }

    if (table->get_number_of_rows() > 1 && !rpt_pkg_pin_data9_varies() &&
        !cfg_is_on("enable_display_package_skew_compensation_reporting_using_prelim_pin_delay", false)) {
        while (table->get_number_of_rows() > 0)
            table->remove_row(0);
        table->add_row(rpt_create_string_row({RDB_MESSAGES_STR}));
        table->add_row(rpt_create_string_row({RDB_LVDS_PIN_DELAY_IS_NOT_AVAILABLE}));
    }
    return owned.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_pkg_skew_compensation_table() {
    return collect_lvds_pkg_skew_table(false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_pkg_skew_compensation_table() {
    return collect_lvds_pkg_skew_table(true);
}

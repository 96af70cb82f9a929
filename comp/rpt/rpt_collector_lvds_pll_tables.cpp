// PLL usage and summary tables and the LVDS tables.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_lvds_pll.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pll_parameters.h"
#include "hierbase/hdb_instance_name.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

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
template <typename VISIT>
void for_each_reported_pll(const RPT_COLLECTOR& collector, VISIT visit) {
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
    RDB_TABLE_OBJECT* table = create_table_object(RDB_PLL_USAGE_TABLE_NAME);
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
    return table;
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
    RDB_TABLE_OBJECT* table = create_table_object(RDB_PLL_SUMMARY_TABLE_NAME);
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
        const LOGDB_ENTRY* entry = db->get_entry(i);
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
        add(pll_show_type(info) && CUT_PLL_UTIL::is_multiple_pll_types_supported(atom), rpt_pll_type_string(atom));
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
        const bool auto_switch = pll_show_auto_switchover(info) && CUT_PLL_UTIL::is_auto_switch_over_supported(atom);
        add(auto_switch, rpt_pll_switchover_on_loss_of_clock_string(atom));
        add(auto_switch, rpt_pll_switchover_counter_string(atom));
        add(pll_show_self_reset(info) && CUT_PLL_UTIL::is_self_reset_supported(atom), rpt_pll_self_reset_string(atom));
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
        const bool spread = pll_show_spread_spectrum(info) && CUT_PLL_UTIL::is_spread_spectrum_supported(atom);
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
        add(pll_show_enable_counters(info), rpt_pll_enable_counter_string(static_cast<DB_OUTPUT_PORT_TYPE>(112), atom));
        add(pll_show_enable_counters(info), rpt_pll_enable_counter_string(static_cast<DB_OUTPUT_PORT_TYPE>(113), atom));
        const bool reconfig = pll_show_reconfiguration(info) && CUT_PLL_UTIL::is_scan_reconfig_supported(atom);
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
        return table;
    // One column per PLL, however many; an empty cell keeps its place.
    RDB_TABLE_OBJECT* turned = rpt_transpose_table(table, true);
    mem_delete_wrapper(table, "RDB_TABLE_OBJECT", __FILE__);
    return turned;
}

// ---- LVDS ----

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_dpa_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_pkg_skew_compensation_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_pkg_skew_compensation_table() {
    return nullptr;
}

// PLL and counter summary (panel 76): every fractional PLL of the 28 nm families with its reference-clock
// select and its output counters, as a two-column property list (rpt_property_list.h).
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_log_entries.h"
#include "rpt_property_list.h"

#include "atomnet/cdb_atom_lvds_types.h"
#include "atomnet/cdb_atom_node.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_texts.h"

#include <cstddef>

namespace {

using U = RPT_COLLECTOR_UTIL;

// The basic type of the PLL output counters, and the ports from a fractional PLL's VCO to its counters.
constexpr auto PLL_OUTPUT_COUNTER_BASIC_TYPE = static_cast<CDB_ATOM_BASIC_TYPE>(803);
constexpr auto PLL_VCO_OUTPUT = static_cast<DB_OUTPUT_PORT_TYPE>(4347);
constexpr int COUNTER_INPUTS[] = {6958, 6959};

bool is_summarised(const CDB_ATOM_NODE* atom) {
    const int type = atom->get_atom_type();
    return type == CDB_ATOM_VELMORV_FRACTIONAL_PLL_ENUM || type == CDB_ATOM_SUNDRAV_FRACTIONAL_PLL_ENUM ||
           type == CDB_ATOM_PELLIXV_FRACTIONAL_PLL_ENUM;
}

const std::vector<RPT_PROPERTY_ROW> s_pll_rows = {
    rpt_member_row(1, "PLL Type", U::get_fractional_pll_type_text),
    rpt_member_row(1, "PLL Location", U::get_atom_location_text),
    rpt_member_row(1, "PLL Feedback clock type", U::get_feedback_clock_type_text),
    rpt_member_row(1, "PLL Bandwidth", U::get_pll_bandwidth_text),
    rpt_member_row(1, "Reference Clock Frequency", U::get_reference_clock_frequency_text),
    rpt_member_row(1, "Reference Clock Sourced by", U::get_reference_clock_source_text),
    rpt_member_row(1, "PLL VCO Frequency", U::get_output_clock_frequency_text),
    rpt_member_row(1, "PLL Operation Mode", U::get_pll_operation_mode_text),
    rpt_member_row(1, "PLL Freq Min Lock", U::get_pll_min_lock_frequency_text),
    rpt_member_row(1, "PLL Freq Max Lock", U::get_pll_max_lock_frequency_text),
    rpt_member_row(1, "PLL Enable", U::get_pll_enable_text),
    rpt_member_row(1, "PLL Fractional Division", U::get_fractional_division_text),
    rpt_member_row(1, "M Counter", U::get_fractional_pll_m_counter_text),
    rpt_member_row(1, "N Counter", U::get_fractional_pll_n_counter_text)};

// The select's own rows; its inputs follow, one row per (port, index).
const std::vector<RPT_PROPERTY_ROW> s_select_rows = {
    rpt_fixed_row(1, "PLL Refclk Select"),
    rpt_member_row(3, "PLL Refclk Select Location", U::get_atom_location_text),
    rpt_member_row(3, "PLL Reference Clock Input 0 source", U::get_pll_clkin_0_source_text),
    rpt_member_row(3, "PLL Reference Clock Input 1 source", U::get_pll_clkin_1_source_text)};

struct SELECT_INPUT {
    const char* label;
    int port;
    unsigned short index;
};
constexpr SELECT_INPUT s_select_inputs[] = {
    {"ADJPLLIN source", 6974, 0},   {"CORECLKIN source", 5894, 0}, {"IQTXRXCLKIN source", 6975, 0},
    {"PLLIQCLKIN source", 6976, 0}, {"RXIQCLKIN source", 6977, 0}, {"CLKIN(0) source", 3298, 0},
    {"CLKIN(1) source", 3298, 1},   {"CLKIN(2) source", 3298, 2},  {"CLKIN(3) source", 3298, 3}};

const std::vector<RPT_PROPERTY_ROW> s_counter_rows = {
    rpt_member_row(3, "Output Clock Frequency", U::get_output_clock_frequency_text),
    rpt_member_row(3, "Output Clock Location", U::get_atom_location_text),
    rpt_member_row(3, "C Counter Odd Divider Even Duty Enable", U::get_counter_odd_divider_even_duty_text),
    rpt_member_row(3, "Duty Cycle", U::get_counter_duty_cycle_text),
    rpt_member_row(3, "Phase Shift", U::get_counter_phase_shift_text),
    rpt_member_row(3, "C Counter", U::get_c_counter_text),
    rpt_member_row(3, "C Counter PH Mux PRST", U::get_c_counter_ph_mux_prst_text),
    rpt_member_row(3, "C Counter PRST", U::get_c_counter_prst_text)};

} // namespace

// The counters a PLL's VCO feeds at each counter input in turn (a counter fed at both is listed twice).
void rpt_collect_pll_output_counters(CDB_ATOM_NODE* pll, std::vector<CDB_ATOM_NODE*>& counters) {
    if (pll == nullptr || !pll->is_fractional_pll())
        return;
    for (int input : COUNTER_INPUTS)
        CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(pll, PLL_VCO_OUTPUT,
                                                           static_cast<DB_INPUT_PORT_TYPE>(input),
                                                           PLL_OUTPUT_COUNTER_BASIC_TYPE, counters, 0, false);
}

void rpt_add_pll_summary_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* pll,
                              const std::vector<CDB_ATOM_NODE*>& counters) {
    CDB_ATOM_NODE* select = rpt_get_pll_refclk_select_atom(pll);
    rpt_open_property_block(table, pll);
    rpt_add_property_rows(table, pll, s_pll_rows);
    if (select != nullptr) {
        rpt_add_property_rows(table, select, s_select_rows);
        for (const SELECT_INPUT& input : s_select_inputs) {
            std::string source;
            U::get_input_source_name_text(select, source, static_cast<DB_INPUT_PORT_TYPE>(input.port),
                                          input.index);
            rpt_add_property(table, rpt_property_label(3, input.label), source);
        }
    }
    if (!counters.empty()) {
        rpt_add_property(table, rpt_property_label(1, "PLL Output Counter"), "");
        for (CDB_ATOM_NODE* atom_vec_temp : counters) {
            if (atom_vec_temp == nullptr)
                RPT_FAIL("atom_vec_temp!= NULL"); // the check's own spelling
            if (!atom_vec_temp->is_pll_output_counter())
                continue;
            rpt_open_property_block(table, atom_vec_temp, 2);
            rpt_add_property_rows(table, atom_vec_temp, s_counter_rows);
        }
    }
    rpt_close_property_block(table);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_and_counter_summary_table() {
    RPT_OWNED_TABLE table(create_table_object(RDB_PLL_AND_COUNTER_SUMMARY_TABLE_NAME));
    rpt_add_property(table.get(), "", "");
    for (CDB_ATOM_NODE* pll : rpt_atoms_of(m_atom_netlist)) {
        if (pll == nullptr || !is_summarised(pll))
            continue;
        std::vector<CDB_ATOM_NODE*> counters;
        rpt_collect_pll_output_counters(pll, counters);
        rpt_add_pll_summary_rows(table.get(), pll, counters);
    }
    return table.release();
}

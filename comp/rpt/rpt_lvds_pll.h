// The PLL and LVDS tables' cell formatters and helpers (rpt_pll_formatters.cpp, rpt_lvds_formatters.cpp)
// and the capability flags they read.
//
// A formatter returns a new text for one cell; an absent value is shown (RDB_NONE, "--", "0"), never
// reported. The only failures are internal errors of module "RPT".
#pragma once

#include "placereport_export.h"
#include "rpt_manager.h"

#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "netutil/cut_pll_util.h"
#include "timevalue/big_time.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;
class DEV_PKG_INFO;
class RDB_TABLE_OBJECT;
class RPT_COLLECTOR;

// ---- Capability flags of the PLL and LVDS tables, by the record's field numbers ----
namespace rpt_flags {
inline bool pll_tables_supported(const RPT_DEVICE_INFO& i) {
    return i.capability_12();
}
inline bool pll_show_phase_shift_step(const RPT_DEVICE_INFO& i) {
    return i.capability_13();
}
inline bool pll_show_vco_frequency_control(const RPT_DEVICE_INFO& i) {
    return i.capability_14();
}
inline bool pll_show_vco_phase_shift_step(const RPT_DEVICE_INFO& i) {
    return i.capability_15();
}
inline bool pll_show_vco_multiply_divide(const RPT_DEVICE_INFO& i) {
    return i.capability_16();
}
inline bool pll_show_clock_offset(const RPT_DEVICE_INFO& i) {
    return i.capability_17();
}
inline bool pll_show_tau(const RPT_DEVICE_INFO& i) {
    return i.capability_18();
}
inline bool pll_show_enable_counters(const RPT_DEVICE_INFO& i) {
    return i.capability_19();
}
inline bool pll_show_vco_control_columns(const RPT_DEVICE_INFO& i) {
    return i.capability_20();
}
inline bool pll_show_delay(const RPT_DEVICE_INFO& i) {
    return i.capability_21();
}
inline bool pll_show_counter_delay(const RPT_DEVICE_INFO& i) {
    return i.capability_22();
}
inline bool pll_show_cascade_in(const RPT_DEVICE_INFO& i) {
    return i.capability_23();
}
inline bool pll_show_type(const RPT_DEVICE_INFO& i) {
    return i.capability_24();
}
inline bool pll_show_scan_chain(const RPT_DEVICE_INFO& i) {
    return i.capability_25();
}
inline bool pll_show_feedback_source(const RPT_DEVICE_INFO& i) {
    return i.capability_26();
}
inline bool pll_show_switchover_type(const RPT_DEVICE_INFO& i) {
    return i.capability_27();
}
inline bool pll_show_auto_switchover(const RPT_DEVICE_INFO& i) {
    return i.capability_28();
}
inline bool pll_loop_settings_as_bits(const RPT_DEVICE_INFO& i) {
    return i.capability_29();
}
inline bool pll_show_dpa(const RPT_DEVICE_INFO& i) {
    return i.capability_30();
}
inline bool pll_show_self_reset(const RPT_DEVICE_INFO& i) {
    return i.capability_31();
}
inline bool pll_show_gate_lock_counter(const RPT_DEVICE_INFO& i) {
    return i.capability_32();
}
inline bool pll_show_primary_clock(const RPT_DEVICE_INFO& i) {
    return i.capability_33();
}
inline bool pll_show_vco_post_scale(const RPT_DEVICE_INFO& i) {
    return i.capability_34();
}
inline bool pll_show_mn_delay(const RPT_DEVICE_INFO& i) {
    return i.capability_35();
}
inline bool pll_show_spread_spectrum(const RPT_DEVICE_INFO& i) {
    return i.capability_36();
}
inline bool pll_show_reconfiguration(const RPT_DEVICE_INFO& i) {
    return i.capability_37();
}
inline bool lvds_korrin_atoms(const RPT_DEVICE_INFO& i) {
    return i.capability_38();
}
inline bool lvds_settings_interface(const RPT_DEVICE_INFO& i) {
    return i.capability_39();
}
inline bool lvds_dpa_full_columns(const RPT_DEVICE_INFO& i) {
    return i.capability_40();
}
inline bool lvds_dpa_columns(const RPT_DEVICE_INFO& i) {
    return i.capability_41();
}
inline bool lvds_pkg_skew_reports(const RPT_DEVICE_INFO& i) {
    return i.report_package_skew_compensation();
}
} // namespace rpt_flags

// The debug lines of a table whose family has no PLL tables, or no LVDS columns.
extern const char* const rpt_s_pll_unsupported_text;
extern const char* const rpt_s_lvds_unsupported_text;

// The pad atom of an I/O buffer (null when none), asked of the I/O utility of the settings' family.
CDB_ATOM_NODE* rpt_get_pad_of_io_buffer(const CDB_ATOM_NODE* buffer);

// ---- PLL output-clock formatters: (port, index, PLL atom) ----
PLACEREPORT_EXPORT std::string rpt_pll_clock_port_name_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                              CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_mult_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                         CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_div_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                        CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string
rpt_pll_clock_output_frequency_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_phase_shift_string(DB_OUTPUT_PORT_TYPE port,
                                                                unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string
rpt_pll_clock_phase_shift_step_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_delay_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                          CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_duty_cycle_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                               CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string
rpt_pll_clock_even_counter_mode_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string
rpt_pll_clock_even_counter_value_string(DB_OUTPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_counter_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                            CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_counter_delay_string(DB_OUTPUT_PORT_TYPE port,
                                                                  unsigned short index, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_modulo_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                           CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_high_low_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                             CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_cascade_in_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                               CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_initial_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                            CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_vco_tap_string(DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                            CDB_ATOM_NODE* atom);

// ---- PLL counter formatters: (counter, PLL atom) ----
PLACEREPORT_EXPORT std::string rpt_pll_counter_name_string(int counter);
PLACEREPORT_EXPORT std::string rpt_pll_counter_delay_string(int counter, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_counter_modulo_string(int counter, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_counter_high_low_string(int counter, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_counter_cascade_in_string(int counter, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_counter_initial_string(int counter, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_counter_vco_tap_string(int counter, CDB_ATOM_NODE* atom);
// The name of what a counter drives: the first connected output clock of that counter; else, through
// the cascade chain, the destination of the next counter followed by "~cascade_in"; else
// "(Counter <name>)". A chain that comes back to a counter it passed ends there.
PLACEREPORT_EXPORT std::string rpt_pll_counter_destination_string(int counter, CDB_ATOM_NODE* atom,
                                                                  DEV_FAMILY_ENUM family);

// Appends the separate sclkout clocks of the family: (112, 0), (113, 0) for 56, 6 and 30, then (350, 0),
// (350, 1) for 6 and 30.
PLACEREPORT_EXPORT void rpt_pll_add_separate_sclkout_clocks(std::vector<CUT_PLL_OUTPUT_CLOCK>& clocks,
                                                            DEV_FAMILY_ENUM family);
// The switches pll_enable_use_even_counter_mode / _value, read once per process.
PLACEREPORT_EXPORT bool rpt_pll_use_even_counter_mode_enabled();
PLACEREPORT_EXPORT bool rpt_pll_use_even_counter_value_enabled();

// ---- PLL setting formatters (PLL atom, then the extra arguments) ----
PLACEREPORT_EXPORT std::string rpt_pll_type_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_scan_chain_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_mode_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_feedback_source_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_compensated_clock_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_switchover_type_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_switchover_on_loss_of_clock_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_switchover_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_self_reset_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_gate_lock_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_primary_clock_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_input_frequency_string(int index, CDB_ATOM_NODE* atom,
                                                              DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT std::string rpt_pll_pfd_frequency_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_frequency_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_post_scale_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_frequency_control_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_phase_shift_step_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_multiply_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_vco_divide_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_dpa_multiply_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_dpa_divide_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_dpa_divider_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_lowest_lock_frequency_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_highest_lock_frequency_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_clock_offset_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_m_vco_tap_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_m_initial_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_m_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_n_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_m_delay_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_n_delay_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_m2_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_n2_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_ss_counter_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_down_spread_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_spread_frequency_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_charge_pump_current_string(CDB_ATOM_NODE* atom, bool bits);
PLACEREPORT_EXPORT std::string rpt_pll_loop_filter_r_string(CDB_ATOM_NODE* atom, bool bits);
PLACEREPORT_EXPORT std::string rpt_pll_loop_filter_c_string(CDB_ATOM_NODE* atom, bool bits);
PLACEREPORT_EXPORT std::string rpt_pll_tau_zero_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_tau_pole_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_bandwidth_string(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT std::string rpt_pll_bandwidth_type_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_enable_counter_string(DB_OUTPUT_PORT_TYPE port, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_real_time_reconfigure_string(CDB_ATOM_NODE* atom,
                                                                    DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT std::string rpt_pll_scan_chain_mif_file_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_preserve_counter_order_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_pll_inclk_source_string(CDB_ATOM_NODE* atom, int index);
PLACEREPORT_EXPORT std::string rpt_pll_inclk_source_type_string(CDB_ATOM_NODE* atom, int index);
// The switch rpt_force_pll_bandwidth_reporting (read once per process) or an internal family other than
// 15 and 52.
PLACEREPORT_EXPORT bool rpt_pll_show_bandwidth_columns(DEV_FAMILY_ENUM internal_family);

// ---- Headers of the two PLL tables (empty, with the debug line, for a family without them) ----
PLACEREPORT_EXPORT void rpt_pll_usage_header(const RPT_COLLECTOR& collector, std::vector<std::string>& texts);
PLACEREPORT_EXPORT void rpt_pll_summary_header(const RPT_COLLECTOR& collector,
                                               std::vector<std::string>& texts, DEV_FAMILY_ENUM base_family,
                                               DEV_FAMILY_ENUM internal_family);

// ---- LVDS formatters and helpers ----
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_lvds_output_counter(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_lvds_dpa_output_atom(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_dpa_output_fractional_pll(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_fractional_pll_refclk_select(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_counter_fractional_pll(CDB_ATOM_NODE* atom);

PLACEREPORT_EXPORT std::string rpt_lvds_port_source_name_string(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
PLACEREPORT_EXPORT std::string rpt_lvds_input_source_string(const RPT_COLLECTOR& collector, int index,
                                                            CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_lvds_data_width_string(const RPT_COLLECTOR& collector,
                                                          CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_lvds_tx_pin_name_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_lvds_rx_pin_name_string(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_lvds_output_pin_name_and_location(CDB_ATOM_NODE* atom, ulong32* location);
PLACEREPORT_EXPORT std::string rpt_lvds_input_pin_name_and_location(CDB_ATOM_NODE* atom, ulong32* location);
PLACEREPORT_EXPORT std::string rpt_lvds_pll_name_string(CDB_ATOM_NODE* atom, bool second_port);
PLACEREPORT_EXPORT std::string rpt_lvds_data_rate_string(CDB_ATOM_NODE* atom, bool second_port);
PLACEREPORT_EXPORT std::string rpt_lvds_clock_rate_string(CDB_ATOM_NODE* atom, BIG_TIME* out);
PLACEREPORT_EXPORT bool rpt_lvds_clock_period_exceeds_limit(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_lvds_dpa_fifo_mode_string(CDB_ATOM_NODE* atom,
                                                             DEV_FAMILY_ENUM internal_family);
PLACEREPORT_EXPORT bool rpt_pkg_pin_data9_varies();
PLACEREPORT_EXPORT int rpt_pkg_max_pin_data9(const DEV_PKG_INFO* pkg);
PLACEREPORT_EXPORT std::vector<DEV_PART_ENUM>& rpt_get_migration_part_list(std::vector<DEV_PART_ENUM>& parts);
PLACEREPORT_EXPORT int rpt_get_migration_part_count();

// ---- LVDS package skew ----
// The skew of one channel group: the reference channel's package delay and its delay with the addition,
// and the extremes of the other channels' distances to it, raw and compensated. A group's extremes start
// empty; each group's summary is its own.
struct RPT_LVDS_SKEW {
    int raw_max = 0, raw_min = 0, comp_max = 0, comp_min = 0;
    int ref_delay = 0, ref_total = 0;
    bool has_extremes = false;
};
// The recommended trace-delay addition of a channel atom's pin and its package delay (with the transmitter
// flag its output pin, else its input pin): both 0 (false) when the pin has no pad with a package pin.
PLACEREPORT_EXPORT bool rpt_lvds_pkg_pin_delay(CDB_ATOM_NODE* atom, bool transmitter, std::string* pin,
                                               int* addition, int* delay);
// Adds the channel row of atom (name, pin, "<addition>ps", " ") and updates the group's skew: the
// reference sets the reference values, any other channel feeds the extremes. Returns the table.
PLACEREPORT_EXPORT RDB_TABLE_OBJECT* rpt_add_lvds_pkg_skew_row(const RPT_COLLECTOR& collector,
                                                               CDB_ATOM_NODE* atom, CDB_ATOM_NODE* reference,
                                                               RDB_TABLE_OBJECT* table, bool receiver,
                                                               bool transmitter, RPT_LVDS_SKEW* skew);
// " ", " ", " ", decimal((raw max - raw min) - (comp max - comp min)) + suffix.
PLACEREPORT_EXPORT std::vector<std::string> rpt_get_lvds_pkg_skew_summary_row(int raw_max, int raw_min,
                                                                              int comp_max, int comp_min,
                                                                              const std::string& suffix);

// The setting texts of the transceiver and PLL tables: each member of RPT_COLLECTOR_UTIL turns one
// setting (or a few) of one atom into the text of one report cell.
//
// Every member tests the atom's kind first: an atom of none of its kinds gets "N/A" (a few members keep
// the text or stop instead). The setting is read through the current settings interface; a failed read
// either stops the run with an internal error whose text is the failed call, or shows "N/A", fixed per
// member. A bool shows a pair of words ("On"/"Off"), a typed enum its value's user string, an untyped
// enum the user string of the setting's value, a number its decimal digits, and a time its text in its
// own unit with the largest precision that unit has.
//
// Most members are rows of one table (rpt_collector_util.cpp) read by one engine; the members with rules
// of their own are written out beside it.
#pragma once

#include "placereport_export.h"

#include "atomsettings/cga_interface.h"
#include "netcore/cdb_port_types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class DEV_DIE_INFO;
class RPT_COLLECTOR;
class RPT_DEVICE_INFO;
class RDB_TABLE_OBJECT;
class ZTL_BOOL_VECTOR;

// The members that are rows of the setting-text table, in the table's order.
#define RPT_COLLECTOR_UTIL_TABLE_TEXTS(X)                                                                    \
    X(get_rx_data_source_text)                                                                               \
    X(get_pcs_protocol_mode_text)                                                                            \
    X(get_pcs10g_rx_gearbox_input_width_text)                                                                \
    X(get_pcs10g_rx_gearbox_output_width_text)                                                               \
    X(get_pcs10g_rx_loopback_mode_text)                                                                      \
    X(get_pcs10g_rx_descrambler_bypass_text)                                                                 \
    X(get_pcs10g_rx_descrambler_mode_text)                                                                   \
    X(get_pcs10g_rx_frame_sync_bypass_text)                                                                  \
    X(get_pcs10g_rx_frame_sync_metaframe_length_text)                                                        \
    X(get_pcs10g_rx_64b66b_decoder_sm_bypass_text)                                                           \
    X(get_pcs10g_rx_sm_bypass_text)                                                                          \
    X(get_pcs10g_rx_crc_check_bypass_text)                                                                   \
    X(get_pcs10g_rx_fifo_mode_text)                                                                          \
    X(get_pcs10g_rx_master_clock_text)                                                                       \
    X(get_pcs10g_rx_read_clock_text)                                                                         \
    X(get_pcs8g_hip_mode_text)                                                                               \
    X(get_pcs8g_pcs_bypass_text)                                                                             \
    X(get_pcs8g_rx_word_aligner_mode_text)                                                                   \
    X(get_pcs8g_rx_run_length_check_text)                                                                    \
    X(get_pcs8g_rx_deskew_text)                                                                              \
    X(get_pcs8g_rx_rate_match_text)                                                                          \
    X(get_pcs8g_rx_8b10b_decoder_text)                                                                       \
    X(get_pcs8g_rx_byte_deserializer_text)                                                                   \
    X(get_pcs8g_rx_byte_order_text)                                                                          \
    X(get_pcs8g_phase_compensation_fifo_text)                                                                \
    X(get_mode_text)                                                                                         \
    X(get_auto_negotiation_text)                                                                             \
    X(get_enable_bit_slip_text)                                                                              \
    X(get_rx_dc_gain_text)                                                                                   \
    X(get_pma_termination_text)                                                                              \
    X(get_rx_equalization_bandwidth_text)                                                                    \
    X(get_rx_serial_loopback_text)                                                                           \
    X(get_pcs8g_byte_serializer_text)                                                                        \
    X(get_pcs8g_8b10b_encoder_text)                                                                          \
    X(get_pcs8g_tx_bitslip_text)                                                                             \
    X(get_pcs8g_ctrl_plane_bonding_consumption_text)                                                         \
    X(get_pcs10g_ctrl_plane_bonding_text)                                                                    \
    X(get_pcs10g_write_clock_text)                                                                           \
    X(get_pcs10g_gearbox_input_width_text)                                                                   \
    X(get_pcs10g_gearbox_output_width_text)                                                                  \
    X(get_pcs10g_tx_fifo_mode_text)                                                                          \
    X(get_pcs10g_frame_generator_bypass_text)                                                                \
    X(get_pcs10g_metaframe_length_text)                                                                      \
    X(get_pcs10g_crc_generator_bypass_text)                                                                  \
    X(get_pcs10g_64b66b_encoder_bypass_text)                                                                 \
    X(get_pcs10g_scrambler_bypass_text)                                                                      \
    X(get_pcs10g_scrambler_seed_text)                                                                        \
    X(get_pcs10g_scrambler_mode_text)                                                                        \
    X(get_tx_preemphasis_pre_tap_text)                                                                       \
    X(get_tx_vod_main_tap_text)                                                                              \
    X(get_tx_preemphasis_first_post_tap_text)                                                                \
    X(get_tx_preemphasis_second_post_tap_text)                                                               \
    X(get_tx_slew_rate_text)                                                                                 \
    X(get_tx_rx_detect_text)                                                                                 \
    X(get_x1_clock_source_text)                                                                              \
    X(get_xn_clock_source_text)                                                                              \
    X(get_x1_div_m_text)                                                                                     \
    X(get_reference_clock_frequency_text)                                                                    \
    X(get_m_counter_text)                                                                                    \
    X(get_pd_l_counter_text)                                                                                 \
    X(get_pfd_l_counter_text)                                                                                \
    X(get_reference_clock_divider_text)                                                                      \
    X(get_pcie_frequency_control_text)                                                                       \
    X(get_pfd_feedback_source_text)                                                                          \
    X(get_l_counter_text)                                                                                    \
    X(get_vco_select_text)                                                                                   \
    X(get_pll_enable_text)                                                                                   \
    X(get_counter_odd_divider_even_duty_text)                                                                \
    X(get_c_counter_ph_mux_prst_text)                                                                        \
    X(get_c_counter_prst_text)                                                                               \
    X(get_rx_ac_gain_text)                                                                                   \
    X(get_tx_data_source_text)                                                                               \
    X(get_tx_rx_detect_output_text)                                                                          \
    X(get_reference_clock_selection_text)                                                                    \
    X(get_pll_clkin_0_source_text)                                                                           \
    X(get_pll_clkin_1_source_text)

// The column helpers of the third- and fourth-family channel tables (rpt_collector_util_columns.cpp), the
// regular ones rows of one table read by one engine, in the table's order. Each takes the atom a table
// row describes and the row's values and headers: when the helper applies it appends one value and, at the
// same place of the headers, the value's column header (RPT_CHANNEL_TABLE lines the rows up by header).
#define RPT_COLLECTOR_UTIL_TABLE_COLUMNS(X)                                                                  \
    X(add_channel_number_column)                                                                             \
    X(add_logical_channel_number_column)                                                                     \
    X(add_channel_width_column)                                                                              \
    X(add_8b_10b_mode_column)                                                                                \
    X(add_cmu_location_column)                                                                               \
    X(add_pcie_hip_enable_column)                                                                            \
    X(add_channel_bonding_column)                                                                            \
    X(add_common_mode_column)                                                                                \
    X(add_transmit_protocol_column)                                                                          \
    X(add_output_buffer_differential_voltage_column)                                                         \
    X(add_byte_serializer_column)                                                                            \
    X(add_serialization_factor_column)                                                                       \
    X(add_transmitter_channel_location_column)                                                               \
    X(add_polarity_inversion_column)                                                                         \
    X(add_bit_reversal_column)                                                                               \
    X(add_preemphasis_tap1_column)                                                                           \
    X(add_protocol_hint_column)                                                                              \
    X(add_run_length_column)                                                                                 \
    X(add_rate_match_fifo_mode_column)                                                                       \
    X(add_align_pattern_column)                                                                              \
    X(add_ppm_selection_column)                                                                              \
    X(add_low_latency_pcs_mode_column)                                                                       \
    X(add_byte_deserializer_column)                                                                          \
    X(add_deserialization_factor_column)                                                                     \
    X(add_byte_ordering_mode_column)                                                                         \
    X(add_receiver_channel_location_column)                                                                  \
    X(add_equalizer_dc_gain_column)                                                                          \
    X(add_symbol_swap_column)                                                                                \
    X(add_vcca_column)                                                                                       \
    X(add_vcceht_column)                                                                                     \
    X(add_cru_clk_freq_column)                                                                               \
    X(add_equalizer_max_gradient_column)                                                                     \
    X(add_cru_multiplication_factor_column)                                                                  \
    X(add_cru_division_factor_column)                                                                        \
    X(add_multiply_by_column)                                                                                \
    X(add_divide_by_column)                                                                                  \
    X(add_pll_type_column)                                                                                   \
    X(add_pll_bandwidth_type_column)                                                                         \
    X(add_pll_post_divider_column)                                                                           \
    X(add_adaptive_equalization_mode_column)                                                                 \
    X(add_preemphasis_tap2_column)                                                                           \
    X(add_preemphasis_pretap_column)                                                                         \
    X(add_inclk_period_column)                                                                               \
    X(add_rx_pll_name_column)                                                                                \
    X(add_tx_pll_pfd_feedback_source_column)                                                                 \
    X(add_digital_refclk_post_divider_column)                                                                \
    X(add_coreclk_out_post_divider_column)

using RPT_STRINGS = std::vector<std::string>;
// A PLL cascade: each source PLL's destinations in netlist order, the sources in first-seen order of the
// netlist walk (so that reports do not depend on where atoms sit in memory).
using RPT_PLL_CASCADE_MAP = std::vector<std::pair<CDB_ATOM_NODE*, std::vector<CDB_ATOM_NODE*>>>;

class PLACEREPORT_EXPORT RPT_COLLECTOR_UTIL {
public:
    // "On"/"Off", "N/A" when the read fails; whether it was read.
    static bool get_bool_setting(CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, std::string* text);
    // The value's user string, else its debug string; "N/A" when the read fails; whether it was read.
    static bool get_enum_setting(CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, std::string* text);

#define RPT_COLLECTOR_UTIL_DECLARE(member) static void member(CDB_ATOM_NODE* atom, std::string& text);
    RPT_COLLECTOR_UTIL_TABLE_TEXTS(RPT_COLLECTOR_UTIL_DECLARE)
#undef RPT_COLLECTOR_UTIL_DECLARE

    // Members with rules of their own.
    // The atom's location name (any atom).
    static void get_atom_location_text(CDB_ATOM_NODE* atom, std::string& text);
    // A fractional PLL's VCO, an output counter's, a transceiver PLL's output frequency; any other atom
    // (and a failed fractional-PLL or counter query) keeps the text.
    static void get_output_clock_frequency_text(CDB_ATOM_NODE* atom, std::string& text);
    // A clock divider's data rate, or twice a CDR PLL's output frequency; "N/A" for any other atom.
    static void get_data_rate_text(CDB_ATOM_NODE* atom, std::string& text);
    // The receiver buffer's VCCELA voltage; value 1 shows as 2 on a part that hard-codes 1.0 V.
    static void get_rx_vccela_supply_voltage_text(CDB_ATOM_NODE* atom, std::string& text);
    // The bandwidth and operation-mode options of a PLL's instance.
    static void get_pll_bandwidth_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_pll_operation_mode_text(CDB_ATOM_NODE* atom, std::string& text);
    // Fractional-PLL queries of netutil's CUT_FFPLL_INFO.
    static void get_fractional_pll_type_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_fractional_division_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_fractional_pll_m_counter_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_fractional_pll_n_counter_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_pll_min_lock_frequency_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_pll_max_lock_frequency_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_counter_duty_cycle_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_counter_phase_shift_text(CDB_ATOM_NODE* atom, std::string& text);
    static void get_c_counter_text(CDB_ATOM_NODE* atom, std::string& text);
    // "Global Clock", "Regional Clock" or the feedback type's user string.
    static void get_feedback_clock_type_text(CDB_ATOM_NODE* atom, std::string& text);
    // The short name of the atom that drives the reference-clock select's input (port, index).
    static void get_input_source_name_text(CDB_ATOM_NODE* atom, std::string& text, DB_INPUT_PORT_TYPE port,
                                           unsigned short index);
    // "RX Data Pin" when the PLL's reference clock comes from a receiver's data pin, else "Dedicated Pin".
    static void get_reference_clock_source_text(CDB_ATOM_NODE* atom, std::string& text);

    // ---- Column helpers (rpt_collector_util_columns.cpp) ----
#define RPT_COLLECTOR_UTIL_DECLARE_COLUMN(member)                                                            \
    static void member(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    RPT_COLLECTOR_UTIL_TABLE_COLUMNS(RPT_COLLECTOR_UTIL_DECLARE_COLUMN)
    // Helpers with rules of their own.
    static void add_name_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    static void add_core_clock_source_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    static void add_refclk_divider_used_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                               RPT_STRINGS& headers);
    static void add_equalizer_ctrl_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    static void add_output_clk_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                RPT_STRINGS& headers);
    static void add_coreclk_out_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                 RPT_STRINGS& headers);
    static void add_reference_clock_output_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                            RPT_STRINGS& headers);
    static void add_quad_bonding_mode_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    static void add_tx_pin_assignment_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers);
    static void add_transmitter_channel_location_by_die_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                               RPT_STRINGS& headers,
                                                               const DEV_DIE_INFO* die_info);
    static void add_pll_source_and_destination_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                      RPT_STRINGS& headers, const RPT_PLL_CASCADE_MAP& map);
    // The seven that switch on the third-family flag of the report's device information.
    static void add_effective_data_rate_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                               const RPT_DEVICE_INFO* info);
    static void add_base_data_rate_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                          const RPT_DEVICE_INFO* info);
    static void add_core_clock_freq_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                           const RPT_DEVICE_INFO* info);
    static void add_word_aligner_mode_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                             const RPT_DEVICE_INFO* info);
    static void add_align_loss_sync_error_num_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                     RPT_STRINGS& headers, const RPT_DEVICE_INFO* info);
    static void add_num_align_cons_good_data_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                    RPT_STRINGS& headers, const RPT_DEVICE_INFO* info);
    static void add_num_align_cons_pat_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                              const RPT_DEVICE_INFO* info);

    // ---- Channel navigation ----
    // A receiver PMA's PCS (fed by the PMA's data output); null for another atom or without one.
    static CDB_ATOM_NODE* find_rx_pcs_atom(CDB_ATOM_NODE* atom);
    // A transmitter PMA's output buffer (fed by the PMA's data output); null otherwise.
    static CDB_ATOM_NODE* find_tx_output_buffer_atom(CDB_ATOM_NODE* atom);
    // The CMU driving a transmitter PMA's input 733; null otherwise.
    static CDB_ATOM_NODE* find_tx_cmu_atom(CDB_ATOM_NODE* atom);
    // The atom of the output's first fan-out input, when that input is connected and tied to no constant;
    // null otherwise (also when only a later input qualifies).
    static CDB_ATOM_NODE* find_first_fanout_atom(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port);
    // The pad behind a transceiver PMA's buffer; null otherwise.
    static CDB_ATOM_NODE* find_channel_io_pad_atom(CDB_ATOM_NODE* atom);
};

// The core clock's rate as a storage number: the channel rate's storage number, times 8/10 with the
// 8B/10B coder on (mode not 0), divided by the PCS's data width (64-bit, truncating); -1 for a width of 0.
PLACEREPORT_EXPORT std::int64_t rpt_core_clock_rate(std::int64_t storage, int coder_mode, unsigned width);

// The 16-row equalizer control table: the value of each row (Ctrl_A, Ctrl_B, Ctrl_C, Ctrl_D, Ctrl_V).
PLACEREPORT_EXPORT const std::vector<std::vector<unsigned>>& rpt_equalizer_control_table();

// The frame of the channel tables: rows of (value, header) pairs, lined up under one header row that is the
// union of the rows' headers in first-seen order (a header met twice in one row is two columns). A row
// without a column gets " " there, so that every row is as wide as the header row.
class PLACEREPORT_EXPORT RPT_CHANNEL_TABLE {
public:
    void add_row(const RPT_STRINGS& values, const RPT_STRINGS& headers);
    bool empty() const { return m_rows.empty(); }
    // The header row, then one row per added row.
    std::vector<RPT_STRINGS> rows() const;

private:
    // Column keys: (header, its occurrence in the row).
    std::vector<std::pair<std::string, int>> m_columns;
    std::vector<std::map<std::pair<std::string, int>, std::string>> m_rows;
};

// A CDR PLL's reference-clock select (the atom driving its input 3154 from an output 4510), a fractional
// PLL's (driving its input 3259 from an output 4510); null when none, or for another kind of atom. The
// result's kind is not tested.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_cdr_refclk_select_atom(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_pll_refclk_select_atom(CDB_ATOM_NODE* atom);

// The settings interface's getter of a kind ("get_uint_data"), as failed-read texts name it.
PLACEREPORT_EXPORT const char* rpt_cga_getter_name(CGA_DATA_KIND kind);
// The short hierarchical name of an atom's instance name ("" without one).
PLACEREPORT_EXPORT std::string rpt_get_atom_short_name(const CDB_ATOM_NODE* atom);

// One column helper of a channel table, bound to its further arguments.
using RPT_COLUMN_CALL = std::function<void(CDB_ATOM_NODE*, RPT_STRINGS&, RPT_STRINGS&)>;
// A channel table: the netlist's atoms that pick accepts, in node-list order, each a row of the helpers'
// columns (RPT_CHANNEL_TABLE), under the header row; transposed (every cell kept in its place, so that one
// channel's empty cell hides no later channel's value) when asked. Null when no atom is picked.
// A helper that takes the report's device information, bound to it.
using RPT_INFO_COLUMN = void (*)(CDB_ATOM_NODE*, RPT_STRINGS&, RPT_STRINGS&, const RPT_DEVICE_INFO*);
PLACEREPORT_EXPORT RPT_COLUMN_CALL rpt_with_info(RPT_INFO_COLUMN helper, const RPT_DEVICE_INFO* info);
// The columns both families' tables open with: the transmitter summary (name, data rates, location), and
// the channel tables' first columns, up to the deserialization factor (receiver) or the serialization
// factor (transmitter).
PLACEREPORT_EXPORT std::vector<RPT_COLUMN_CALL> rpt_tx_summary_columns(const RPT_DEVICE_INFO* info);
PLACEREPORT_EXPORT std::vector<RPT_COLUMN_CALL> rpt_rx_channel_columns(const RPT_DEVICE_INFO* info);
PLACEREPORT_EXPORT std::vector<RPT_COLUMN_CALL> rpt_tx_channel_columns(const RPT_DEVICE_INFO* info);
// The list with the further helpers appended.
PLACEREPORT_EXPORT std::vector<RPT_COLUMN_CALL> rpt_and_columns(std::vector<RPT_COLUMN_CALL> first,
                                                                const std::vector<RPT_COLUMN_CALL>& more);
PLACEREPORT_EXPORT RDB_TABLE_OBJECT* rpt_build_channel_table(RPT_COLLECTOR& collector, const char* name,
                                                             const std::function<bool(CDB_ATOM_NODE*)>& pick,
                                                             const std::vector<RPT_COLUMN_CALL>& helpers,
                                                             bool transpose);
// The core clock summary of the third and fourth families: the transceiver PCSs grouped by the output that
// drives their core clock input (port 201), the clocks in first-seen order of the netlist walk. Null when
// no PCS has a connected core clock. The switch rpt_core_clock_slash_destionation picks the one-column list.
PLACEREPORT_EXPORT RDB_TABLE_OBJECT* rpt_build_core_clock_summary_table(RPT_COLLECTOR& collector);
// A bit vector as "0"/"1" characters, bit 0 last; "" for a vector without bits.
PLACEREPORT_EXPORT std::string rpt_bool_vector_to_bit_string(const ZTL_BOOL_VECTOR& vector);

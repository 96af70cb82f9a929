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

#include <string>

class CDB_ATOM_NODE;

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
};

// A CDR PLL's reference-clock select (the atom driving its input 3154 from an output 4510), a fractional
// PLL's (driving its input 3259 from an output 4510); null when none, or for another kind of atom. The
// result's kind is not tested.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_cdr_refclk_select_atom(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_pll_refclk_select_atom(CDB_ATOM_NODE* atom);

// The short hierarchical name of an atom's instance name ("" without one).
PLACEREPORT_EXPORT std::string rpt_get_atom_short_name(const CDB_ATOM_NODE* atom);

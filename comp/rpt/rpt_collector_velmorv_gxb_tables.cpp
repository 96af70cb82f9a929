// 28 nm transceiver channel and PLL tables: the receiver channels (panel 40), the transmitter channels
// (panel 41) and the transmit PLLs (panel 42), each a two-column property list whose blocks are row tables
// (rpt_property_list.h).
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_log_entries.h"
#include "rpt_property_list.h"
#include "rpt_velmorv_gxb_tables.h"
#include "rpt_xcvr_settings.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_velmorv_hssi_pma_util.h"
#include "reportbase/rdb_texts.h"

#include <cstddef>

namespace {

using U = RPT_COLLECTOR_UTIL;

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}
DB_OUTPUT_PORT_TYPE out(int port) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(port);
}
// The atom driving the atom's input from an output of that port.
CDB_ATOM_NODE* driver(const CDB_ATOM_NODE* atom, int in_port, int out_port) {
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, in(in_port), out(out_port), 0, false, nullptr);
}
// The atom driving the atom's input from any output.
CDB_ATOM_NODE* driver(const CDB_ATOM_NODE* atom, int in_port) {
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, in(in_port), 0, false, nullptr);
}
// The atom the atom's output feeds at an input of that port.
CDB_ATOM_NODE* fed(const CDB_ATOM_NODE* atom, int out_port, int in_port) {
    return CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(atom, out(out_port), in(in_port), nullptr);
}

// The basic type of the 28 nm transmitter clock dividers.
constexpr auto TX_CGB_BASIC_TYPE = static_cast<CDB_ATOM_BASIC_TYPE>(705);
// A clock divider's PLL inputs, and its bonding inputs (x6 up, x6 down, xN up, xN down) with their rows.
constexpr int CGB_PLL_INPUTS[] = {6758, 6757, 6756, 9132, 9131, 6760};
struct BONDING_INPUT {
    int port;
    const char* label;
};
constexpr BONDING_INPUT CGB_BONDING_INPUTS[] = {
    {6771, "                -- Number of channels fed via x6 up network"},
    {6770, "                -- Number of channels fed via x6 down network"},
    {6773, "                -- Number of channels fed via xN up network"},
    {6772, "                -- Number of channels fed via xN down network"}};
constexpr int CGB_BONDING_OUTPUT = 7738, CGB_LOCAL_OUTPUT = 7737;

// The protocol text of PCIe Gen 3 (value 10 of the standard PCS's protocols).
std::string gen3_protocol_text() {
    const char* text = astr_lookup_user_string("CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 10);
    return text != nullptr ? text : std::string();
}
bool runs_gen3(CDB_ATOM_NODE* pcs) {
    std::string protocol;
    U::get_pcs_protocol_mode_text(pcs, protocol);
    return protocol == gen3_protocol_text();
}

void name_text(CDB_ATOM_NODE* atom, std::string& text) {
    text = rpt_get_atom_short_name(atom);
}

// A section: its heading, then its name and location items.
void add_section_head(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* atom, const char* title, const char* location) {
    rpt_add_property(table, rpt_property_label(1, title), "");
    rpt_add_property_rows(
        table, atom,
        {rpt_member_row(2, "Name", name_text), rpt_member_row(2, location, U::get_atom_location_text)});
}

// The pin of a channel's buffer, seen from the atom on the buffer's pin side: that atom when it is a pin;
// the pin on the other side of an I/O buffer between them; null otherwise (an I/O buffer is never named as
// the channel's pin).
CDB_ATOM_NODE* channel_pin(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || atom->is_pin())
        return atom;
    if (atom->is_io_ibuf())
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            if (source != nullptr && source->get_my_node()->is_pin())
                return source->get_my_node();
        }
    if (atom->is_io_obuf())
        for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
            const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
            if (oterm != nullptr)
                for (CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                    if (fanout != nullptr && fanout->get_my_node()->is_pin())
                        return fanout->get_my_node();
        }
    return nullptr;
}

// A channel's pin: its name and location rows.
void add_pin_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* pin, const char* location_title) {
    rpt_open_property_block(table, pin);
    std::string location;
    U::get_atom_location_text(pin, location);
    rpt_add_property(table, rpt_property_label(1, location_title), location);
}

RPT_PROPERTY_ROW ppm_row(const char* label, int setting, const char* must_read) {
    RPT_PROPERTY_ROW row{2, label};
    row.source = RPT_VALUE::ENUM;
    row.setting = setting;
    row.must_read = must_read;
    row.label_names_setting = true;
    return row;
}

// ---- panel 40 ----

const std::vector<RPT_PROPERTY_ROW> s_rx_buffer_rows = {
    rpt_member_row(2, "DC Gain", U::get_rx_dc_gain_text),
    rpt_member_row(2, "AC Gain", U::get_rx_ac_gain_text),
    rpt_member_row(2, "Termination", U::get_pma_termination_text),
    rpt_member_row(2, "Equalization Bandwidth Selection", U::get_rx_equalization_bandwidth_text),
    rpt_member_row(2, "Serial Loopback", U::get_rx_serial_loopback_text),
    rpt_member_row(2, "VCCELA Supply Voltage", U::get_rx_vccela_supply_voltage_text)};

const std::vector<RPT_PROPERTY_ROW> s_ppm_rows = {
    rpt_member_row(2, "Name", name_text),
    rpt_member_row(2, "HSSI Common PCS PMA Interface Location", U::get_atom_location_text),
    ppm_row("PPM Threshold (+/-) for freqlock (%s)", CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPMSEL,
            "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
            "CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPMSEL, "
            "&text)"),
    ppm_row("Enable early detection of PPM violation after lock (%s)",
            CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY,
            "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
            "CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY, &text)"),
    ppm_row("Automatic Speed Negotiation (%s)", 4887, nullptr),
    ppm_row("PPM Counter Limit (%s)", 4888, nullptr),
    ppm_row("PPM Detector Start cycle after eidle exit (%s)", 4889, nullptr)};

RPT_PROPERTY_ROW unless(RPT_PROPERTY_ROW row, const char* text) {
    row.unless = text;
    return row;
}

const std::vector<RPT_PROPERTY_ROW> s_rx_8g_pcs_rows = {
    rpt_member_row(2, "Protocol", U::get_pcs_protocol_mode_text),
    unless(rpt_member_row(2, "Hip Mode", U::get_pcs8g_hip_mode_text), "dis_hip"),
    rpt_member_row(2, "PCS Low Latency Configuration", U::get_pcs8g_pcs_bypass_text),
    rpt_member_row(2, "Word Aligner Mode", U::get_pcs8g_rx_word_aligner_mode_text),
    rpt_member_row(2, "Run Length Check", U::get_pcs8g_rx_run_length_check_text),
    unless(rpt_member_row(2, "Deskew Mode", U::get_pcs8g_rx_deskew_text), "dis_deskew"),
    rpt_member_row(2, "Rate Match Mode", U::get_pcs8g_rx_rate_match_text),
    rpt_member_row(2, "8b10b Decoder", U::get_pcs8g_rx_8b10b_decoder_text),
    rpt_member_row(2, "Byte Deserializer", U::get_pcs8g_rx_byte_deserializer_text),
    rpt_member_row(2, "Byte Order Block Mode", U::get_pcs8g_rx_byte_order_text),
    rpt_member_row(2, "Phase Compensation FIFO Mode", U::get_pcs8g_phase_compensation_fifo_text)};

const std::vector<RPT_PROPERTY_ROW> s_rx_10g_pcs_rows = {
    rpt_member_row(2, "Protocol", U::get_pcs_protocol_mode_text),
    rpt_member_row(2, "Gearbox Input Data Width", U::get_pcs10g_rx_gearbox_input_width_text),
    rpt_member_row(2, "Gearbox Output Data Width", U::get_pcs10g_rx_gearbox_output_width_text),
    rpt_member_row(2, "Loopback Mode", U::get_pcs10g_rx_loopback_mode_text),
    rpt_member_row(2, "Descrm Bypass Mode", U::get_pcs10g_rx_descrambler_bypass_text),
    rpt_member_row(2, "Descrm Mode", U::get_pcs10g_rx_descrambler_mode_text),
    rpt_member_row(2, "Frmsync Bypass Mode", U::get_pcs10g_rx_frame_sync_bypass_text),
    rpt_member_row(2, "Frmsync Mfrm Length", U::get_pcs10g_rx_frame_sync_metaframe_length_text),
    rpt_member_row(2, "Dec 64b66b Rxsm Bypass Mode", U::get_pcs10g_rx_64b66b_decoder_sm_bypass_text),
    rpt_member_row(2, "Receiver SM Bypass Mode", U::get_pcs10g_rx_sm_bypass_text),
    rpt_member_row(2, "CRCCHK Bypass Mode", U::get_pcs10g_rx_crc_check_bypass_text),
    rpt_member_row(2, "Receiver FIFO Mode", U::get_pcs10g_rx_fifo_mode_text),
    rpt_member_row(2, "Master Clock", U::get_pcs10g_rx_master_clock_text),
    rpt_member_row(2, "Read Clock", U::get_pcs10g_rx_read_clock_text)};

// The receiver PLL's items up to its L counter, the standard channel's own, and the rest.
const std::vector<RPT_PROPERTY_ROW> s_rx_pll_head_rows = {
    rpt_member_row(2, "Name", name_text),
    rpt_member_row(2, "PLL Location", U::get_atom_location_text),
    rpt_fixed_row(2, "PLL Type", "CDR PLL"),
    rpt_member_row(2, "PLL Bandwidth Type", U::get_pll_bandwidth_text),
    rpt_member_row(2, "Reference Clock Frequency", U::get_reference_clock_frequency_text),
    rpt_member_row(2, "Output Clock Frequency", U::get_output_clock_frequency_text)};

const char* const CDR_REVERSE_LOOPBACK_ERROR =
    "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_REVERSE_SERIAL_LPBK, &text)";

const std::vector<RPT_PROPERTY_ROW> s_rx_cdr_pll_rows = {
    rpt_bool_row(2, "L Counter PD Clock Disable", CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, &text)"),
    rpt_member_row(2, "M Counter", U::get_m_counter_text),
    rpt_member_row(2, "PCIE Frequency Control", U::get_pcie_frequency_control_text),
    rpt_member_row(2, "PD L Counter", U::get_pd_l_counter_text),
    rpt_member_row(2, "PFD L Counter", U::get_pfd_l_counter_text),
    rpt_bool_row(2, "Powerdown", CGA_BOOL_POWERDOWN,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_POWERDOWN, &text)"),
    rpt_member_row(2, "Reference Clock Divider", U::get_reference_clock_divider_text),
    rpt_bool_row(2, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK, CDR_REVERSE_LOOPBACK_ERROR)};

const std::vector<RPT_PROPERTY_ROW> s_rx_att_pll_rows = {
    rpt_member_row(2, "M Counter", U::get_m_counter_text),
    rpt_member_row(2, "PD L Counter", U::get_pd_l_counter_text),
    rpt_member_row(2, "PFD L Counter", U::get_pfd_l_counter_text),
    rpt_member_row(2, "Reference Clock Divider", U::get_reference_clock_divider_text),
    rpt_bool_row(2, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK, CDR_REVERSE_LOOPBACK_ERROR)};

// Block A: a deserializer of a standard channel.
void add_rx_channel(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* deser) {
    CDB_ATOM_NODE* buffer = rpt_get_rx_buffer_atom(deser);
    CDB_ATOM_NODE* pcs = rpt_get_rx_pcs_atom(deser);
    CDB_ATOM_NODE* ppm = rpt_get_ppm_detector_atom(deser);
    CDB_ATOM_NODE* pll = rpt_get_cdr_pll_atom(deser);
    const bool gen3 = pcs != nullptr && pcs->is_hssi_8g_rx_pcs() && runs_gen3(pcs);
    const bool has_buffer = buffer != nullptr && buffer->is_hssi_pma_rx_buf();
    if (has_buffer)
        if (CDB_ATOM_NODE* pin = channel_pin(driver(buffer, 6310)))
            add_pin_rows(table, pin, "Receiver Channel Location");
    add_section_head(table, deser, "Receiver Deserializer", "Receiver Deserializer Location");
    rpt_add_property_rows(table, deser, {rpt_member_row(2, "Mode", U::get_mode_text)});
    if (pll != nullptr) {
        std::string rate;
        U::get_data_rate_text(pll, rate);
        rpt_add_property(table, rpt_property_label(2, "Data Rate"), gen3 ? "Gen 3 ..." : rate);
    }
    rpt_add_property_rows(
        table, deser,
        {rpt_member_row(2, "Auto Negotiation", U::get_auto_negotiation_text),
         rpt_member_row(2, "Enable Bit Slip", U::get_enable_bit_slip_text),
         rpt_bool_row(2, "Signal Detect Clock Enable", CGA_BOOL_SDCLK_ENABLE,
                      "RPT_COLLECTOR_UTIL::get_bool_setting(rx_pma, CGA_BOOL_SDCLK_ENABLE, &text)")});
    if (has_buffer) {
        add_section_head(table, buffer, "Receiver Buffer", "Receiver Buffer Location");
        rpt_add_property_rows(table, buffer, s_rx_buffer_rows);
    }
    rpt_add_property_rows(table, deser,
                          {rpt_fixed_row(1, "Receiver Interface"),
                           rpt_member_row(2, "Receiver Data Source", U::get_rx_data_source_text)});
    if (ppm != nullptr) {
        rpt_add_property(table, rpt_property_label(1, "HSSI Common PCS PMA Interface PPM Detector"), "");
        rpt_add_property_rows(table, ppm, s_ppm_rows);
    }
    if (pcs != nullptr && pcs->is_hssi_8g_rx_pcs()) {
        add_section_head(table, pcs, "Receiver Standard PCS", "Receiver Standard PCS Location");
        rpt_add_property_rows(table, pcs, s_rx_8g_pcs_rows);
    } else if (pcs != nullptr && pcs->is_hssi_10g_rx_pcs()) {
        add_section_head(table, pcs, "Receiver 10G PCS", "Receiver 10G PCS Location");
        rpt_add_property_rows(table, pcs, s_rx_10g_pcs_rows);
    }
    if (pll != nullptr && pll->is_cdr_pll()) {
        rpt_add_property(table, rpt_property_label(1, "Receiver PLL"), "");
        rpt_add_property_rows(table, pll, s_rx_pll_head_rows);
        rpt_add_property_rows(table, pll, s_rx_cdr_pll_rows);
        CDB_ATOM_NODE* select = rpt_get_cdr_refclk_select_atom(pll);
        if (select != nullptr && select->is_hssi_cdr_refclk_select())
            rpt_add_property_rows(
                table, select,
                {rpt_member_row(2, "Reference Clock Selection", U::get_reference_clock_selection_text)});
    }
}

// Block B: a deserializer of a second-kind channel.
void add_att_rx_channel(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* deser) {
    CDB_ATOM_NODE* buffer = rpt_get_rx_buffer_atom(deser);
    CDB_ATOM_NODE* pll = rpt_get_cdr_pll_atom(deser);
    const bool has_buffer = buffer != nullptr && buffer->is_hssi_pma_att_rx_buf();
    if (has_buffer)
        if (CDB_ATOM_NODE* pin = channel_pin(driver(buffer, 9111)))
            add_pin_rows(table, pin, "Receiver Channel Location");
    add_section_head(table, deser, "Receiver Deserializer", "Receiver Deserializer Location");
    if (pll != nullptr)
        rpt_add_property_rows(table, pll, {rpt_member_row(2, "Data Rate", U::get_data_rate_text)});
    if (has_buffer) {
        add_section_head(table, buffer, "Receiver Buffer", "Receiver Buffer Location");
        rpt_add_property(table, rpt_property_label(2, "Termination"), "100 Ohms");
    }
    if (pll != nullptr && pll->is_hssi_pma_cdr_att()) {
        rpt_add_property(table, rpt_property_label(1, "Receiver PLL"), "");
        rpt_add_property_rows(table, pll, s_rx_pll_head_rows);
        rpt_add_property_rows(table, pll, s_rx_att_pll_rows);
    }
}

// ---- panel 41 ----

const std::vector<RPT_PROPERTY_ROW> s_tx_serializer_rows = {
    rpt_bool_row(2, "Serializer Loopback", CGA_BOOL_PM_SER_SER_LOOPBACK,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, CGA_BOOL_PM_SER_SER_LOOPBACK, &text)"),
    rpt_bool_row(2, "Pre Tap Enable", CGA_BOOL_PRE_TAP_EN, nullptr),
    rpt_bool_row(2, "Post Tap 1 Enable", CGA_BOOL_POST_TAP_1_EN,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, CGA_BOOL_POST_TAP_1_EN, &text)"),
    rpt_bool_row(2, "Post Tap 2 Enable", CGA_BOOL_POST_TAP_2_EN, nullptr),
    rpt_member_row(2, "Auto Negotiation", U::get_auto_negotiation_text),
    rpt_member_row(2, "Mode", U::get_mode_text)};

const std::vector<RPT_PROPERTY_ROW> s_tx_buffer_rows = {
    rpt_member_row(2, "Pre-emphasis Switching Control Pre Tap", U::get_tx_preemphasis_pre_tap_text),
    rpt_member_row(2, "VOD Switching Control Main Tap", U::get_tx_vod_main_tap_text),
    rpt_member_row(2, "Pre-emphasis Switching Control First Posttap",
                   U::get_tx_preemphasis_first_post_tap_text),
    rpt_member_row(2, "Pre-emphasis Switching Control Second Posttap",
                   U::get_tx_preemphasis_second_post_tap_text),
    rpt_member_row(2, "Termination", U::get_pma_termination_text),
    rpt_member_row(2, "Slew Rate Control", U::get_tx_slew_rate_text),
    rpt_bool_row(2, "Sig Inv Pre Tap", CGA_BOOL_SIG_INV_PRE_TAP, nullptr),
    rpt_bool_row(2, "Sig Inv Second Tap", CGA_BOOL_SIG_INV_2ND_TAP, nullptr),
    rpt_member_row(2, "RX Det", U::get_tx_rx_detect_text),
    rpt_member_row(2, "RX Det Output", U::get_tx_rx_detect_output_text)};

const std::vector<RPT_PROPERTY_ROW> s_tx_8g_pcs_rows = {
    rpt_member_row(2, "Protocol", U::get_pcs_protocol_mode_text),
    rpt_member_row(2, "PCS Low Latency Configuration", U::get_pcs8g_pcs_bypass_text),
    rpt_member_row(2, "Phase Compensation FIFO", U::get_pcs8g_phase_compensation_fifo_text),
    rpt_member_row(2, "Byte Serializer", U::get_pcs8g_byte_serializer_text),
    rpt_member_row(2, "8b10b Encoder", U::get_pcs8g_8b10b_encoder_text),
    rpt_member_row(2, "Transmitter Bitslip", U::get_pcs8g_tx_bitslip_text),
    rpt_member_row(2, "Control Plane Bonding Consumption", U::get_pcs8g_ctrl_plane_bonding_consumption_text)};

RPT_PROPERTY_ROW ends_when(RPT_PROPERTY_ROW row, const char* text) {
    row.ends_when = text;
    return row;
}

const std::vector<RPT_PROPERTY_ROW> s_tx_10g_pcs_rows = {
    rpt_member_row(2, "Protocol", U::get_pcs_protocol_mode_text),
    rpt_member_row(2, "Control Plane Bonding", U::get_pcs10g_ctrl_plane_bonding_text),
    rpt_member_row(2, "Write Clock", U::get_pcs10g_write_clock_text),
    rpt_member_row(2, "Gearbox Input Data Width", U::get_pcs10g_gearbox_input_width_text),
    rpt_member_row(2, "Gearbox Output Data Width", U::get_pcs10g_gearbox_output_width_text),
    rpt_member_row(2, "Transmitter FIFO Mode", U::get_pcs10g_tx_fifo_mode_text),
    rpt_member_row(2, "Frmgen Bypass Mode", U::get_pcs10g_frame_generator_bypass_text),
    rpt_member_row(2, "Frmgen Mfrm Length", U::get_pcs10g_metaframe_length_text),
    rpt_member_row(2, "CRCGEN Bypass Mode", U::get_pcs10g_crc_generator_bypass_text),
    rpt_member_row(2, "Enc 64b66b Txsm Bypass Mode", U::get_pcs10g_64b66b_encoder_bypass_text),
    ends_when(rpt_member_row(2, "Scrm Bbypass Mode", U::get_pcs10g_scrambler_bypass_text), "scrm_bypass_en"),
    rpt_member_row(2, "Scrm Seed Mode", U::get_pcs10g_scrambler_seed_text),
    rpt_member_row(2, "Scrm Mode", U::get_pcs10g_scrambler_mode_text)};

// The transmit PLL's type in the channel table. An entry that is none of the three kinds cannot come from
// a well-formed netlist's PLL inputs; it reads "N/A", as a setting that does not apply does.
void tx_pll_type_text(CDB_ATOM_NODE* pll, std::string& text) {
    text = pll->is_cdr_pll() ? "CMU PLL" : pll->is_lc_pll() ? "LC PLL" : pll->is_hssi_fpll() ? "fPLL" : "N/A";
}

const std::vector<RPT_PROPERTY_ROW> s_tx_pll_rows = {
    rpt_fixed_row(1, "Transmitter PLL"), rpt_member_row(2, "Name", name_text),
    rpt_member_row(2, "PLL Location", U::get_atom_location_text),
    rpt_member_row(2, "PLL Type", tx_pll_type_text),
    rpt_member_row(2, "PLL Bandwidth Type", U::get_pll_bandwidth_text)};

CDB_ATOM_NODE* serializer_cgb(CDB_ATOM_NODE* serializer) {
    return driver(serializer, 3075, 4191);
}

// Step 3: a serializer of a standard channel.
void add_tx_channel(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* ser) {
    CDB_ATOM_NODE* buffer = rpt_get_tx_buffer_atom(ser);
    CDB_ATOM_NODE* pcs = rpt_get_tx_pcs_atom(ser);
    std::vector<CDB_ATOM_NODE*> plls;
    rpt_collect_tx_plls(ser, plls);
    const bool gen3 = pcs != nullptr && pcs->is_hssi_8g_tx_pcs() && runs_gen3(pcs);
    const bool has_buffer = buffer != nullptr && buffer->is_hssi_pma_tx_buf();
    if (has_buffer)
        if (CDB_ATOM_NODE* pin = channel_pin(CUT_ATOM_UTIL::get_atom_via_atom_oterm(buffer, out(7348))))
            add_pin_rows(table, pin, "Transmitter Channel Location");
    add_section_head(table, ser, "Transmitter Serializer", "Transmitter Serializer Location");
    rpt_add_property_rows(table, ser, s_tx_serializer_rows);
    CDB_ATOM_NODE* cgb = serializer_cgb(ser);
    if (cgb != nullptr && cgb->is_hssi_pma_tx_cgb()) {
        if (gen3)
            rpt_add_property(table, rpt_property_label(2, "Data Rate"), "Gen 3 ...");
        rpt_add_clock_divider_rows(table, {cgb});
    }
    if (has_buffer) {
        add_section_head(table, buffer, "Transmitter Buffer", "Transmitter Buffer Location");
        rpt_add_property_rows(table, buffer, s_tx_buffer_rows);
    }
    rpt_add_property_rows(table, ser,
                          {rpt_fixed_row(1, "Transmitter PMA Interface"),
                           rpt_member_row(2, "Transmitter Data Source", U::get_tx_data_source_text)});
    if (pcs != nullptr && pcs->is_hssi_8g_tx_pcs()) {
        add_section_head(table, pcs, "Transmitter Standard PCS", "Transmitter Standard PCS Location");
        rpt_add_property_rows(table, pcs, s_tx_8g_pcs_rows);
    } else if (pcs != nullptr && pcs->is_hssi_10g_tx_pcs()) {
        add_section_head(table, pcs, "Transmitter 10G PCS", "Transmitter 10G PCS Location");
        rpt_add_property_rows(table, pcs, s_tx_10g_pcs_rows);
    }
    for (CDB_ATOM_NODE* pll : plls)
        if (pll != nullptr)
            rpt_add_property_rows(table, pll, s_tx_pll_rows);
}

// Step 4: a serializer of a second-kind channel.
void add_att_tx_channel(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* ser) {
    CDB_ATOM_NODE* buffer = rpt_get_tx_buffer_atom(ser);
    CDB_ATOM_NODE* pll = rpt_get_tx_lc_pll_atom(ser);
    const bool has_buffer = buffer != nullptr && buffer->is_hssi_pma_att_tx_buf();
    if (has_buffer)
        if (CDB_ATOM_NODE* pin = channel_pin(CUT_ATOM_UTIL::get_atom_via_atom_oterm(buffer, out(9878))))
            add_pin_rows(table, pin, "Transmitter Channel Location");
    add_section_head(table, ser, "Transmitter Serializer", "Transmitter Serializer Location");
    CDB_ATOM_NODE* cgb = serializer_cgb(ser);
    if (cgb != nullptr && cgb->is_hssi_pma_tx_cgb())
        rpt_add_property_rows(table, cgb, {rpt_member_row(2, "Data Rate", U::get_data_rate_text)});
    if (has_buffer) {
        add_section_head(table, buffer, "Transmitter Buffer", "Transmitter Buffer Location");
        rpt_add_property(table, rpt_property_label(2, "Termination"), "100 Ohms");
    }
    if (pll != nullptr && pll->is_lc_pll()) {
        rpt_add_property_rows(table, pll,
                              {rpt_fixed_row(1, "Transmitter PLL"), rpt_member_row(2, "Name", name_text),
                               rpt_member_row(2, "PLL Location", U::get_atom_location_text),
                               rpt_fixed_row(2, "PLL Type", "ATX PLL"),
                               rpt_member_row(2, "PLL Bandwidth Type", U::get_pll_bandwidth_text)});
    } else {
        rpt_add_property(table, rpt_property_label(1, "Transmitter PLL"), "");
        rpt_add_property(table, rpt_property_label(2, "PLL Type"), "External PLL");
    }
}

// ---- the clock-divider section ----

const std::vector<RPT_PROPERTY_ROW> s_cgb_rows = {
    rpt_member_row(3, "Auto Negotiation", U::get_auto_negotiation_text),
    rpt_member_row(3, "Mode", U::get_mode_text),
    rpt_member_row(3, "x1 Clock Source", U::get_x1_clock_source_text),
    rpt_member_row(3, "x1 Div M Selection", U::get_x1_div_m_text),
    rpt_member_row(3, "xN Clock Source", U::get_xn_clock_source_text)};

bool has_fanout(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out(port), 0);
    return oterm != nullptr && oterm->has_fanout();
}

// ---- panel 42 ----

const char* const TX_PLL_REVERSE_LOOPBACK_ERROR =
    "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_REVERSE_SERIAL_LPBK, &text)";

const std::vector<RPT_PROPERTY_ROW> s_cmu_pll_rows = {
    rpt_fixed_row(1, "PLL Type", "CMU PLL"),
    rpt_member_row(1, "PLL Location", U::get_atom_location_text),
    rpt_member_row(1, "PLL Bandwidth", U::get_pll_bandwidth_text),
    rpt_member_row(1, "Reference Clock Frequency", U::get_reference_clock_frequency_text),
    rpt_member_row(1, "Reference Clock Sourced by", U::get_reference_clock_source_text),
    rpt_member_row(1, "Output Clock Frequency", U::get_output_clock_frequency_text),
    rpt_bool_row(1, "L counter PD Clock Disable", CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, &text)"),
    rpt_member_row(1, "M Counter", U::get_m_counter_text),
    rpt_member_row(1, "PCIE Frequency Control", U::get_pcie_frequency_control_text),
    rpt_member_row(1, "PD L Counter", U::get_pd_l_counter_text),
    rpt_member_row(1, "PFD L Counter", U::get_pfd_l_counter_text),
    rpt_member_row(1, "PFD Feedback Source", U::get_pfd_feedback_source_text),
    rpt_bool_row(1, "Powerdown", CGA_BOOL_POWERDOWN,
                 "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_POWERDOWN, &text)"),
    rpt_member_row(1, "Reference Clock Divider", U::get_reference_clock_divider_text),
    rpt_bool_row(1, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK, TX_PLL_REVERSE_LOOPBACK_ERROR)};

const std::vector<RPT_PROPERTY_ROW> s_atx_pll_rows = {
    rpt_fixed_row(1, "PLL Type", "ATX PLL"),
    rpt_member_row(1, "PLL Location", U::get_atom_location_text),
    rpt_member_row(1, "PLL Bandwidth", U::get_pll_bandwidth_text),
    rpt_member_row(1, "Reference Clock Frequency", U::get_reference_clock_frequency_text),
    rpt_member_row(1, "Reference Clock Sourced by", U::get_reference_clock_source_text),
    rpt_member_row(1, "Output Clock Frequency", U::get_output_clock_frequency_text),
    rpt_member_row(1, "L Counter", U::get_l_counter_text),
    rpt_member_row(1, "Voltage Controlled Oscillator (VCO) Select ion", U::get_vco_select_text),
    rpt_member_row(1, "M Counter", U::get_m_counter_text),
    rpt_member_row(1, "Reference Clock Divider", U::get_reference_clock_divider_text),
    rpt_member_row(1, "Reference Clock Selection", U::get_reference_clock_selection_text)};

void add_pll_clock_dividers(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* pll) {
    std::vector<CDB_ATOM_NODE*> cgbs;
    rpt_collect_clock_dividers_of_pll(pll, cgbs);
    if (!cgbs.empty())
        rpt_add_clock_divider_rows(table, cgbs);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Navigation

CDB_ATOM_NODE* rpt_get_rx_pcs_atom(CDB_ATOM_NODE* deser) {
    if (deser == nullptr || !deser->is_hssi_pma_rx_deser())
        return nullptr;
    CDB_ATOM_NODE* interface = fed(deser, 7727, 6790);
    if (interface == nullptr || !interface->is_hssi_rx_pcs_pma_interface())
        return nullptr;
    CDB_ATOM_NODE* pcs = fed(interface, 7753, 6480);
    return pcs != nullptr ? pcs : fed(interface, 9881, 8820);
}

CDB_ATOM_NODE* rpt_get_cdr_pll_atom(CDB_ATOM_NODE* deser) {
    if (deser == nullptr)
        return nullptr;
    if (deser->is_hssi_pma_rx_deser())
        return driver(deser, 6741, 6852);
    if (deser->is_hssi_pma_att_rx_deser())
        return driver(deser, 9074, 9841);
    return nullptr;
}

CDB_ATOM_NODE* rpt_get_rx_buffer_atom(CDB_ATOM_NODE* deser) {
    if (deser == nullptr)
        return nullptr;
    if (deser->is_hssi_pma_rx_deser()) {
        CDB_ATOM_NODE* pll = driver(deser, 6741, 6852);
        return pll != nullptr && pll->is_cdr_pll() ? driver(pll, 2895, 7348) : nullptr;
    }
    if (deser->is_hssi_pma_att_rx_deser()) {
        CDB_ATOM_NODE* pll = driver(deser, 9074, 9841);
        return pll != nullptr && pll->is_hssi_pma_cdr_att() ? driver(pll, 2895, 9870) : nullptr;
    }
    return nullptr;
}

CDB_ATOM_NODE* rpt_get_ppm_detector_atom(CDB_ATOM_NODE* deser) {
    if (deser == nullptr || !deser->is_hssi_pma_rx_deser())
        return nullptr;
    CDB_ATOM_NODE* pll = rpt_get_cdr_pll_atom(deser);
    CDB_ATOM_NODE* ppm = pll != nullptr ? fed(pll, 4256, 3223) : nullptr;
    return ppm != nullptr && ppm->is_hssi_common_pcs_pma_interface() ? ppm : nullptr;
}

CDB_ATOM_NODE* rpt_get_tx_buffer_atom(CDB_ATOM_NODE* ser) {
    if (ser == nullptr)
        return nullptr;
    if (ser->is_hssi_pma_tx_ser())
        return fed(ser, 7348, 6310);
    if (ser->is_hssi_pma_att_tx_ser())
        return fed(ser, 8867, 7978);
    return nullptr;
}

CDB_ATOM_NODE* rpt_get_tx_pcs_atom(CDB_ATOM_NODE* ser) {
    if (ser == nullptr || !ser->is_hssi_pma_tx_ser())
        return nullptr;
    CDB_ATOM_NODE* interface = driver(ser, 6310, 7797);
    if (interface == nullptr || !interface->is_hssi_tx_pcs_pma_interface())
        return nullptr;
    CDB_ATOM_NODE* pcs = driver(interface, 6800, 7348);
    return pcs != nullptr ? pcs : driver(interface, 9142, 9567);
}

CDB_ATOM_NODE* rpt_get_tx_lc_pll_atom(CDB_ATOM_NODE* ser) {
    if (ser == nullptr)
        return nullptr;
    if (ser->is_hssi_pma_tx_ser()) {
        CDB_ATOM_NODE* cgb = serializer_cgb(ser);
        return cgb != nullptr && cgb->is_hssi_pma_tx_cgb() ? driver(cgb, 9131, 9972) : nullptr;
    }
    if (ser->is_hssi_pma_att_tx_ser())
        return driver(ser, 7910, 9973);
    return nullptr;
}

void rpt_collect_tx_plls(CDB_ATOM_NODE* ser, std::vector<CDB_ATOM_NODE*>& plls) {
    if (ser == nullptr)
        return;
    if (ser->is_hssi_pma_att_tx_ser()) {
        if (CDB_ATOM_NODE* pll = driver(ser, 7910, 9973))
            plls.push_back(pll);
        return;
    }
    if (!ser->is_hssi_pma_tx_ser())
        return;
    CDB_ATOM_NODE* cgb = serializer_cgb(ser);
    if (cgb != nullptr && CUT_VELMORV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(cgb))
        cgb = CUT_VELMORV_HSSI_PMA_UTIL::get_bonding_master_cgb(cgb);
    if (cgb == nullptr || !cgb->is_hssi_pma_tx_cgb())
        return;
    const auto add_plls_of = [&plls](const CDB_ATOM_NODE* divider) {
        for (int port : CGB_PLL_INPUTS)
            if (CDB_ATOM_NODE* pll = driver(divider, port))
                plls.push_back(pll);
    };
    add_plls_of(cgb);
    for (const BONDING_INPUT& bonding : CGB_BONDING_INPUTS) {
        CDB_ATOM_NODE* neighbour = driver(cgb, bonding.port);
        if (neighbour != nullptr && neighbour != cgb)
            add_plls_of(neighbour);
    }
}

void rpt_collect_clock_dividers_of_pll(CDB_ATOM_NODE* pll, std::vector<CDB_ATOM_NODE*>& cgbs) {
    const auto collect = [&](int output, std::initializer_list<int> inputs) {
        for (int input : inputs)
            CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(pll, out(output), in(input), TX_CGB_BASIC_TYPE,
                                                               cgbs, 0, false);
    };
    if (pll == nullptr)
        return;
    if (pll->is_cdr_pll())
        collect(6853, {6758, 6756, 6757});
    else if (pll->is_lc_pll())
        collect(9972, {9131, 9132});
    else if (pll->is_hssi_fpll())
        collect(7878, {6760});
}

int rpt_count_fanouts_used_as(CDB_ATOM_OTERM* oterm, DB_INPUT_PORT_TYPE port) {
    if (oterm == nullptr || !cdb_is_connected(oterm))
        return 0;
    int count = 0;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        if (*it != nullptr && (*it)->is_used_as(port))
            ++count;
    return count;
}

void rpt_get_clock_divider_type_text(CDB_ATOM_NODE* cgb_atom, std::string& text) {
    RPT_CHECK(cgb_atom != NULL);
    const bool master = has_fanout(cgb_atom, CGB_BONDING_OUTPUT);
    const bool local = has_fanout(cgb_atom, CGB_LOCAL_OUTPUT);
    const bool bonded = CUT_VELMORV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(cgb_atom);
    if (master)
        text = bonded && local ? "Master/Slave" : "Master";
    else if (local)
        text = bonded ? "Slave" : "Local";
    else
        text = "Reserved";
}

bool rpt_get_central_clock_divider_text(CDB_ATOM_NODE* cgb_atom, std::string& text) {
    RPT_CHECK(cgb_atom != NULL);
    text.clear();
    CDB_ATOM_NODE* master = CUT_VELMORV_HSSI_PMA_UTIL::get_bonding_master_cgb(cgb_atom);
    if (master == nullptr)
        return false;
    text = master == cgb_atom ? "Self" : rpt_get_atom_short_name(master);
    return true;
}

void rpt_add_clock_divider_rows(RDB_TABLE_OBJECT* table, const std::vector<CDB_ATOM_NODE*>& cgbs) {
    rpt_add_property(table, rpt_property_label(1, "Clock Divider"), "");
    for (CDB_ATOM_NODE* cgb_atom : cgbs) {
        RPT_CHECK(cgb_atom != NULL);
        RPT_CHECK(cgb_atom->is_hssi_pma_tx_cgb());
        rpt_open_property_block(table, cgb_atom, 2);
        rpt_add_property_rows(table, cgb_atom,
                              {rpt_member_row(3, "Location", U::get_atom_location_text),
                               rpt_member_row(3, "Clock Divider Type", rpt_get_clock_divider_type_text)});
        CDB_ATOM_OTERM* bonding = cgb_atom->get_output_term_by_type(out(CGB_BONDING_OUTPUT), 0);
        for (const BONDING_INPUT& input : CGB_BONDING_INPUTS) {
            const int count = rpt_count_fanouts_used_as(bonding, in(input.port));
            if (count > 0)
                table->add_row(rpt_create_count_row(input.label, static_cast<unsigned>(count), 10));
        }
        rpt_add_property_rows(table, cgb_atom, s_cgb_rows);
        std::string central;
        if (rpt_get_central_clock_divider_text(cgb_atom, central))
            rpt_add_property(table, rpt_property_label(4, "Central Clock Divider"), central);
        rpt_add_property_rows(table, cgb_atom, {rpt_member_row(3, "Data Rate", U::get_data_rate_text)});
    }
}

// ---------------------------------------------------------------------------------------------------------
// The collectors

namespace {

// A channel table: one block per atom of the first kind, else of the second kind, in netlist order.
using CHANNEL_KIND = bool (CDB_ATOM_NODE::*)() const;
using CHANNEL_BLOCK = void (*)(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* atom);
RDB_TABLE_OBJECT* collect_channels(RPT_COLLECTOR& collector, const char* name, CHANNEL_KIND first,
                                   CHANNEL_BLOCK add_first, CHANNEL_KIND second, CHANNEL_BLOCK add_second) {
    RPT_OWNED_TABLE table(collector.create_table_object(name));
    rpt_add_property(table.get(), "Name", "");
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(collector.get_atom_netlist())) {
        if (atom == nullptr)
            continue;
        if ((atom->*first)())
            add_first(table.get(), atom);
        else if ((atom->*second)())
            add_second(table.get(), atom);
        else
            continue;
        rpt_close_property_block(table.get());
    }
    return table.release();
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_cdr_rx_table() {
    return collect_channels(*this, RDB_VLV_CDR_RX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_pma_rx_deser,
                            add_rx_channel, &CDB_ATOM_NODE::is_hssi_pma_att_rx_deser, add_att_rx_channel);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_cdr_tx_table() {
    return collect_channels(*this, RDB_VLV_CDR_TX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_pma_tx_ser,
                            add_tx_channel, &CDB_ATOM_NODE::is_hssi_pma_att_tx_ser, add_att_tx_channel);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_gxb_cmu_pll_table() {
    RPT_OWNED_TABLE table(create_table_object(RDB_VLV_GXB_CMU_PLL_TABLE_NAME));
    rpt_add_property(table.get(), "Name", "");
    for (CDB_ATOM_NODE* pll : rpt_atoms_of(m_atom_netlist)) {
        if (pll == nullptr)
            continue;
        if (pll->is_cdr_pll()) {
            bool use_as_txpll = false;
            if (!cga_current_interface()->get_bool_data(pll, CGA_BOOL_CGB_CLK_ENABLE, &use_as_txpll))
                RPT_FAIL(
                    "cga_current_interface()->get_bool_data(tx_pll, CGA_BOOL_CGB_CLK_ENABLE, &use_as_txpll)");
            if (!use_as_txpll)
                continue;
            rpt_open_property_block(table.get(), pll);
            rpt_add_property_rows(table.get(), pll, s_cmu_pll_rows);
            CDB_ATOM_NODE* select = rpt_get_cdr_refclk_select_atom(pll);
            if (select != nullptr && select->is_hssi_cdr_refclk_select())
                rpt_add_property_rows(table.get(), select,
                                      {rpt_member_row(1, "Reference Clock Select Source",
                                                      U::get_reference_clock_selection_text)});
        } else if (pll->is_lc_pll()) {
            rpt_open_property_block(table.get(), pll);
            rpt_add_property_rows(table.get(), pll, s_atx_pll_rows);
        } else {
            continue;
        }
        add_pll_clock_dividers(table.get(), pll);
        rpt_close_property_block(table.get());
    }
    return table.release();
}

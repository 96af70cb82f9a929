// First-generation transceiver tables (Velmor GX: internal family 12 on base family 56): the receiver and
// transmitter summaries and the full receiver and transmitter tables, one column per channel.
//
// Each panel is a table of (header, value rule) columns over the channel-table frame (rpt_channel_tables.h);
// the rules read the channels through the Korrin transceiver views.
#include "rpt_channel_tables.h"
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_velmorgx_gxb_tables.h"

#include "atomfam_korrin/cdb_atom_krn_hssi.h"
#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <memory>
#include <vector>

namespace {

// Ports: a receiver's input pin (19), the channels' XGM input (202), a transmitter's clock (222), its
// output to its pin (3); the PLL output a transmitter's clock comes from (22).
constexpr int RX_PIN_INPUT = 19, XGM_INPUT = 202, TX_CLOCK_INPUT = 222, TX_PIN_OUTPUT = 3,
              PLL_CLOCK_OUTPUT = 22;

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

std::unique_ptr<CDB_ATOM_KRN_HSSI_RX> rx_of(const CDB_ATOM_NODE* atom) {
    std::unique_ptr<CDB_ATOM_KRN_HSSI_RX> rx_atom(CDB_ATOM_KRN_HSSI_RX::cast(atom));
    RPT_CHECK(rx_atom != NULL);
    return rx_atom;
}
std::unique_ptr<CDB_ATOM_KRN_HSSI_TX> tx_of(const CDB_ATOM_NODE* atom) {
    std::unique_ptr<CDB_ATOM_KRN_HSSI_TX> tx_atom(CDB_ATOM_KRN_HSSI_TX::cast(atom));
    RPT_CHECK(tx_atom != NULL);
    return tx_atom;
}

// Either direction's channel view.
std::unique_ptr<CDB_ATOM_KRN_HSSI_CHANNEL> channel_of(const CDB_ATOM_NODE* atom) {
    if (atom->is_hssi_rx())
        return rx_of(atom);
    return tx_of(atom);
}

// The atom driving the input; every missing link is an internal error.
CDB_ATOM_NODE* source_of(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), 0);
    RPT_CHECK(iterm != 0);
    const CDB_ATOM_OTERM* oterm = iterm->get_source();
    RPT_CHECK(oterm != 0);
    return oterm->get_my_node();
}

std::string name_of(CDB_ATOM_NODE* atom) {
    return rpt_get_atom_short_name(atom);
}
std::string location_of(CDB_ATOM_NODE* atom) {
    return CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
}
std::string decimal(int value) {
    return std::to_string(value);
}
std::string yes_no(bool value) {
    return value ? RDB_YES : RDB_NO;
}

std::string rx_data_rate(CDB_ATOM_NODE* atom) {
    return rpt_data_rate_from_period(rx_of(atom)->get_clock_period(), 2);
}

// A transmitter's data rate from its clock source; empty when that is no PLL (the rate is not known).
std::string tx_data_rate(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(TX_CLOCK_INPUT), 0);
    RPT_CHECK(iterm != 0);
    const CDB_ATOM_OTERM* oterm = iterm->get_source();
    RPT_CHECK(oterm != 0);
    CDB_ATOM_NODE* tmp_atom = oterm->get_my_node();
    RPT_CHECK(tmp_atom != 0);
    if (!tmp_atom->is_pll())
        return std::string();
    const CDB_ATOM_KRN_PLL* pll = CDB_ATOM_KRN_PLL::cast(tmp_atom);
    return rpt_data_rate_from_period(
        pll->get_real_output_clock_period(static_cast<DB_OUTPUT_PORT_TYPE>(PLL_CLOCK_OUTPUT), 0), 2);
}

std::string signal_loss_threshold(CDB_ATOM_NODE* atom) {
    switch (rx_of(atom)->get_signal_loss_threshold()) {
    case 80:
        return "530mV";
    case 290:
        return "700mV";
    case 450:
        return "740mV";
    case 590:
        return "840mV";
    default:
        RPT_FAIL("Invalid GXB RX Signal Loss Threshold Value");
        return std::string();
    }
}

std::string rate_match(CDB_ATOM_NODE* atom) {
    const auto rx = rx_of(atom);
    if (!rx->use_rate_matching())
        return RDB_KRN_CDR_MODE_NONE;
    return rx->get_rate_match_mode() == 0 ? RDB_KRN_CDR_MODE_GENERIC
                                          : rpt_get_velmorgx_cdr_mode_text(rx->get_rate_match_mode());
}

std::string equalizer(CDB_ATOM_NODE* atom) {
    const auto rx = rx_of(atom);
    return rx->is_equalizer_provided_as_signal() ? RDB_KRN_CDR_PROVIDE_AS_SIGNAL
                                                 : decimal(rx->get_equalizer_setting() / 10);
}

// The (de)serialization factor: 10 with 8B/10B, else 8 for a width that is a multiple of 8, else 10.
int serdes_factor(const CDB_ATOM_KRN_HSSI_CHANNEL& channel) {
    return channel.use_8b10b() || channel.get_channel_width() % 8 != 0 ? 10 : 8;
}

std::string rx_pll_bandwidth(CDB_ATOM_NODE* atom) {
    switch (rx_of(atom)->get_rx_pll_bandwidth()) {
    case 4:
        return RDB_HIGH;
    case 3:
        return RDB_MEDIUM;
    case 2:
        return RDB_LOW;
    default:
        return "Not Found";
    }
}

// A receiver's XGM block (it must be one); a transmitter's is taken as it is.
std::unique_ptr<CDB_ATOM_KRN_CDR_XGM> xgm_of(CDB_ATOM_NODE* atom) {
    CDB_ATOM_NODE* source = source_of(atom, XGM_INPUT);
    if (atom->is_hssi_rx())
        RPT_CHECK(source != 0 && source->is_cdr_xgm());
    else
        RPT_CHECK(source != 0);
    return std::unique_ptr<CDB_ATOM_KRN_CDR_XGM>(CDB_ATOM_KRN_CDR_XGM::cast(source));
}
std::string calibration(CDB_ATOM_NODE* atom) {
    return xgm_of(atom)->is_continuous_calibration() ? RDB_CALIBRATION_MODE_CONTINUOUS
                                                     : RDB_CALIBRATION_MODE_ONCE;
}

// A transmitter's pin: the termination of the last pin its output feeds and the resistance of the last
// differential termination among them (0 when none). Without a pin the text is empty.
struct TX_TERMINATION {
    std::string text;
    int ohms = 0;
};
TX_TERMINATION tx_termination(const CUT_ATOM_IO& io, const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* oterm =
        atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(TX_PIN_OUTPUT), 0);
    RPT_CHECK(oterm != 0);
    TX_TERMINATION termination;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        RPT_CHECK(iterm != 0);
        const CDB_ATOM_NODE* source = iterm->get_my_node();
        RPT_CHECK(source != 0);
        if (!source->is_pin())
            continue;
        const int code = io.get_termination(source);
        termination.text = rpt_termination_text(code);
        termination.ohms = code == 30 ? 100 : code == 31 ? 120 : code == 32 ? 150 : termination.ohms;
    }
    return termination;
}

// The I/O utility of the full table being built (panels 34 and 35 make one for their walk).
const CUT_ATOM_IO* s_cut_io = nullptr;
const CUT_ATOM_IO& io() {
    RPT_CHECK(s_cut_io != NULL);
    return *s_cut_io;
}

// The columns both directions have.
const RPT_CHANNEL_COLUMN s_channel_number = {RDB_TBLE_HDR_CHANNEL_NUMBER, [](CDB_ATOM_NODE* a) {
                                                 return decimal(channel_of(a)->get_channel_number());
                                             }};
const RPT_CHANNEL_COLUMN s_channel_width = {
    RDB_TBLE_HDR_CHANNEL_WIDTH, [](CDB_ATOM_NODE* a) { return decimal(channel_of(a)->get_channel_width()); }};
const RPT_CHANNEL_COLUMN s_8b10b = {RDB_USE_8B_10B_MODE,
                                    [](CDB_ATOM_NODE* a) { return yes_no(channel_of(a)->use_8b10b()); }};
// The (de)serialization factor's cell.
std::string factor_text(CDB_ATOM_NODE* a) {
    return decimal(serdes_factor(*channel_of(a)));
}

const std::vector<RPT_CHANNEL_COLUMN> s_rx_table_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    s_channel_number,
    s_channel_width,
    {RDB_TBLE_HDR_DATARATE, rx_data_rate},
    {RDB_TBLE_HDR_RUN_LENGTH,
     [](CDB_ATOM_NODE* a) {
         const auto rx = rx_of(a);
         return rx->is_run_length_set() ? decimal(rx->get_run_length()) : std::string("-");
     }},
    {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, rate_match},
    {RDB_TBLE_HDR_SYNCH_MODE,
     [](CDB_ATOM_NODE* a) { return rpt_get_velmorgx_cdr_mode_text(rx_of(a)->get_synch_mode()); }},
    {RDB_TBLE_HDR_ALIGN_PATTERN,
     [](CDB_ATOM_NODE* a) {
         const auto rx = rx_of(a);
         return rx->is_alignment_pattern_set() ? rx->get_alignment_pattern() : std::string("-");
     }},
    {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
     [](CDB_ATOM_NODE* a) {
         const CDB_ATOM_NODE* source = source_of(a, RX_PIN_INPUT);
         RPT_CHECK(source != 0);
         return rpt_termination_text(io().get_termination(source));
     }},
    {RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD, signal_loss_threshold},
    {RDB_TBLE_HDR_ON_CHIP_EQUALIZER, equalizer},
    {RDB_TBLE_HDR_CALIBRATION_MODE, calibration},
    {RDB_TBLE_HDR_PPM_SELECTION, [](CDB_ATOM_NODE* a) { return decimal(xgm_of(a)->get_ppm_selection()); }},
    {RDB_TBLE_HDR_AC_DC_COUPLING,
     [](CDB_ATOM_NODE* a) {
         return std::string(rx_of(a)->is_dc_coupled() ? RDB_DC_COUPLING : RDB_AC_COUPLING);
     }},
    s_8b10b,
    {RDB_DESERIALIZATION_FACTOR, factor_text},
    {RDB_RX_PLL_MULTIPLIER, [](CDB_ATOM_NODE* a) { return decimal(rx_of(a)->get_rx_pll_multiplier()); }},
    {RDB_RX_PLL_PREDIVIDER, [](CDB_ATOM_NODE* a) { return yes_no(rx_of(a)->use_rx_pll_predivider()); }},
    {RDB_RX_PLL_BANDWIDTH_SETTING, rx_pll_bandwidth},
    {RDB_GXB_RX_LOC, location_of}};

const std::vector<RPT_CHANNEL_COLUMN> s_tx_table_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    s_channel_number,
    s_channel_width,
    {RDB_TBLE_HDR_DATARATE, tx_data_rate},
    {RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
     [](CDB_ATOM_NODE* a) {
         const int protocol = tx_of(a)->get_protocol();
         return protocol == 0 ? std::string(RDB_KRN_CDR_MODE_OTHER)
                              : rpt_get_velmorgx_cdr_mode_text(protocol);
     }},
    {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
     [](CDB_ATOM_NODE* a) { return tx_termination(io(), a).text; }},
    {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
     [](CDB_ATOM_NODE* a) {
         const auto tx = tx_of(a);
         if (tx->is_output_voltage_provided_as_signal())
             return std::string(RDB_KRN_CDR_PROVIDE_AS_SIGNAL);
         const int ohms = tx_termination(io(), a).ohms;
         return ohms != 0 ? decimal(tx->get_output_driver_setting() / 100 * ohms) + "mV"
                          : std::string(RDB_DEPENDS_ON_EXTERNAL_TERMINATION);
     }},
    {RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS,
     [](CDB_ATOM_NODE* a) {
         const auto tx = tx_of(a);
         if (tx_termination(io(), a).text == "Off")
             return std::string(RDB_DEPENDS_ON_EXTERNAL_TERMINATION);
         return tx->is_pre_emphasis_provided_as_signal() ? std::string(RDB_KRN_CDR_PROVIDE_AS_SIGNAL)
                                                         : decimal(tx->get_pre_emphasis_setting() / 5);
     }},
    {RDB_TBLE_HDR_CALIBRATION_MODE, calibration},
    s_8b10b,
    {RDB_SERIALIZATION_FACTOR, factor_text},
    {RDB_GXB_TX_LOC, location_of}};

void append_headers(std::vector<std::string>& header, const std::vector<RPT_CHANNEL_COLUMN>& columns) {
    for (const RPT_CHANNEL_COLUMN& column : columns)
        header.push_back(column.header);
}

const std::vector<RPT_CHANNEL_COLUMN> s_rx_summary_columns = {
    {RDB_TBLE_HDR_NAME, name_of}, {RDB_TBLE_HDR_DATARATE, rx_data_rate}, {RDB_GXB_RX_LOC, location_of}};
const std::vector<RPT_CHANNEL_COLUMN> s_tx_summary_columns = {
    {RDB_TBLE_HDR_NAME, name_of}, {RDB_TBLE_HDR_DATARATE, tx_data_rate}, {RDB_GXB_TX_LOC, location_of}};

constexpr int VELMORGX_FAMILY = 12, KORRIN_FAMILY = 56, TAVIX_FAMILY = 6;
const char* const UNSUPPORTED =
    "Panel information for the device family of this HSSI atom currently unsupported.";

// The frame: the family gate, then the panel's atoms of base family 56; the others are skipped, each with
// a debug line.
RDB_TABLE_OBJECT* collect_panel(RPT_COLLECTOR& collector, const RPT_CHANNEL_PANEL& panel,
                                const char* unsupported) {
    const int base = collector.get_base_device_family();
    return rpt_collect_channel_table(collector, panel, [base, unsupported](CDB_ATOM_NODE*) {
        if (base == KORRIN_FAMILY)
            return true;
        rpt_debug("%s", base == TAVIX_FAMILY ? unsupported : "Unknown device family for this HSSI atom.");
        return false;
    });
}

// The full tables read pin terminations through the family's I/O utility, made for the walk.
RDB_TABLE_OBJECT* collect_full_table(RPT_COLLECTOR& collector, const char* table_name,
                                     bool (CDB_ATOM_NODE::*is_kind)() const,
                                     const std::vector<RPT_CHANNEL_COLUMN>& columns,
                                     const char* unsupported) {
    std::unique_ptr<CUT_ATOM_IO> cut_io(CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(),
                                                                 collector.get_base_device_family(), false));
    RPT_CHECK(cut_io != NULL);
    struct SCOPED_IO {
        explicit SCOPED_IO(const CUT_ATOM_IO* io) { s_cut_io = io; }
        ~SCOPED_IO() { s_cut_io = nullptr; }
    } scoped(cut_io.get());
    return collect_panel(collector, {table_name, is_kind, true, &columns}, unsupported);
}

} // namespace

std::string rpt_get_velmorgx_cdr_mode_text(int mode) {
    switch (mode) {
    case 0:
        return RDB_KRN_CDR_MODE_NONE;
    case 1:
        return RDB_KRN_CDR_MODE_GIGE;
    case 2:
        return RDB_KRN_CDR_MODE_XAUI;
    default:
        return std::string();
    }
}

void rpt_add_velmorgx_rx_summary_header(std::vector<std::string>& header) {
    append_headers(header, s_rx_summary_columns);
}
void rpt_add_velmorgx_tx_summary_header(std::vector<std::string>& header) {
    append_headers(header, s_tx_summary_columns);
}
void rpt_add_velmorgx_rx_table_header(std::vector<std::string>& header) {
    append_headers(header, s_rx_table_columns);
}
void rpt_add_velmorgx_tx_table_header(std::vector<std::string>& header) {
    append_headers(header, s_tx_table_columns);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_rx_summary_table() {
    rpt_debug("Entering CDR RX summary info collection");
    if (m_internal_device_family != VELMORGX_FAMILY)
        return nullptr;
    return collect_panel(
        *this, {RDB_CDR_RX_SUMMARY_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_rx, false, &s_rx_summary_columns},
        UNSUPPORTED);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_tx_summary_table() {
    rpt_debug("Entering CDR tx summary info collection");
    if (m_internal_device_family != VELMORGX_FAMILY)
        return nullptr;
    return collect_panel(
        *this, {RDB_CDR_TX_SUMMARY_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_tx, false, &s_tx_summary_columns},
        UNSUPPORTED);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_rx_table() {
    rpt_debug("Entering Velmor GX GXB RX info collection");
    if (m_internal_device_family != VELMORGX_FAMILY)
        return nullptr;
    return collect_full_table(*this, RDB_CDR_RX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_rx, s_rx_table_columns,
                              "Panel information for VelmorII HSSI atom currently unsupported.");
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_tx_table() {
    rpt_debug("Entering Velmor GX GXB TX info collection");
    if (m_internal_device_family != VELMORGX_FAMILY)
        return nullptr;
    return collect_full_table(*this, RDB_CDR_TX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_tx, s_tx_table_columns,
                              UNSUPPORTED);
}

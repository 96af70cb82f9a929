// Second-generation transceiver tables (Velmor II GX: internal families 46 and 47 on base family 6): the
// receiver and transmitter summaries and channel tables, the CMU PLL and CMU clock divider tables and the
// core clock summary.
//
// Each panel is a table of (header, value rule) columns over the channel-table frame (rpt_channel_tables.h);
// the value rules read the channel atom's settings, and a setting that cannot be read gives an empty cell
// (never the value of the channel before).
#include "rpt_channel_tables.h"
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_log_entries.h"
#include "rpt_older_gxb_settings.h"
#include "rpt_velmoriigx_gxb_tables.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <map>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_core_clock_slash_destionation"};
} // namespace

using namespace rpt_older_gxb;

namespace {

// The atom types of the second generation's receiver and transmitter channels.
constexpr int CDB_ATOM_VELMORIIGX_HSSI_TX_ENUM = 163;
constexpr int CDB_ATOM_VELMORIIGX_HSSI_RX_ENUM = 164;

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

// Input ports: a receiver's reference clocks, a channel's core clock, a clock buffer's input, a channel's
// CMU, a CMU PLL's input clocks; output 384 is a reference-clock divider's divided clock.
constexpr int RX_REFCLK_INPUT = 198, CORE_CLOCK_INPUT = 201, CLKBUF_INPUT = 69, CMU_INPUT = 458,
              CMU_PLL_INPUT = 7, REFCLK_DIVIDER_OUTPUT = 384;

std::string name_of(CDB_ATOM_NODE* atom) {
    return rpt_get_atom_short_name(atom);
}
std::string location_of(CDB_ATOM_NODE* atom) {
    return CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
}
std::string rx_data_rate(CDB_ATOM_NODE* atom) {
    ulong32 period = 0;
    return rpt_read_uint_setting(atom, CGA_UINT_SERIAL_CLOCK_PERIOD, &period)
               ? rpt_data_rate_from_period(period, 0)
               : std::string();
}
std::string tx_data_rate(CDB_ATOM_NODE* atom) {
    return rpt_data_rate_from_period(CUT_CDR_UTIL::tx_get_serclk_period(atom), 0);
}
std::string termination(CDB_ATOM_NODE* atom) {
    int code = 0;
    return rpt_termination_text(rpt_read_enum_setting(atom, CGA_ENUM_OCT_TYPE, &code) ? code : 0);
}

// The atom that drives a clock: a clock buffer's driver stands for the buffer.
CDB_ATOM_NODE* through_clock_buffer(CDB_ATOM_NODE* clock) {
    if (!clock->is_clkbuf())
        return clock;
    const CDB_ATOM_ITERM* iterm = clock->get_input_term_by_type(in(CLKBUF_INPUT), 0);
    RPT_CHECK(iterm != 0);
    RPT_CHECK(cdb_is_connected(iterm));
    return iterm->get_source()->get_my_node();
}

// A channel's core clock input, which must be connected; null when it is not and soft is set.
const CDB_ATOM_ITERM* core_clock_input(const CDB_ATOM_NODE* atom, bool soft) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(CORE_CLOCK_INPUT), 0);
    if (soft && !cdb_is_connected(iterm))
        return nullptr;
    RPT_CHECK(iterm != 0);
    RPT_CHECK(cdb_is_connected(iterm));
    return iterm;
}

std::string core_clock_source(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* oterm = core_clock_input(atom, false)->get_source();
    RPT_CHECK(oterm != 0);
    CDB_ATOM_NODE* coreclock = oterm->get_my_node();
    RPT_CHECK(coreclock != 0);
    return name_of(through_clock_buffer(coreclock));
}

std::string vcm(CDB_ATOM_NODE* atom, int setting, const char* enum_type,
                std::string (*to_true)(const std::string&)) {
    const std::string text = rpt_enum_cell(atom, setting, enum_type);
    return text.empty() ? text : to_true(text);
}

// Whether the input (port, index) takes its clock from a reference-clock divider's divided output with
// the divider on; an input that is open or tied to a level does not.
std::string refclk_divider_used(const CDB_ATOM_NODE* atom, int port, ulong32 index) {
    bool used = false;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), static_cast<unsigned short>(index));
    if (iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()) {
        const CDB_ATOM_OTERM* src_oterm = iterm->get_source();
        RPT_CHECK(src_oterm != 0);
        const CDB_ATOM_NODE* src_atom = src_oterm->get_my_node();
        RPT_CHECK(src_atom != 0);
        used = src_atom->is_hssi_refclk_divider() &&
               src_oterm->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(REFCLK_DIVIDER_OUTPUT)) &&
               cut_cga_get_bool_data(src_atom, CGA_BOOL_REFCLK_DIVIDER_ENABLE, false);
    }
    return used ? RDB_ENABLED : RDB_DISABLED;
}

std::string indexed_refclk_divider_used(const CDB_ATOM_NODE* atom, int index_setting, int port) {
    ulong32 index = 0;
    return rpt_read_uint_setting(atom, index_setting, &index) ? refclk_divider_used(atom, port, index)
                                                              : std::string();
}

// The word aligner uses its state machine unless the deserializer runs at double data rate.
enum class WORD_ALIGNER { UNKNOWN, STATE_MACHINE, BIT_SLIP, PATTERN_ALIGN };
WORD_ALIGNER word_aligner(const CDB_ATOM_NODE* atom) {
    bool double_data = false, state_machine = false, bit_slip = false;
    if (!rpt_read_bool_setting(atom, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, &double_data) ||
        !rpt_read_bool_setting(atom, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, &state_machine))
        return WORD_ALIGNER::UNKNOWN;
    if (!double_data && state_machine)
        return WORD_ALIGNER::STATE_MACHINE;
    if (!rpt_read_bool_setting(atom, CGA_BOOL_BIT_SLIP_ENABLE, &bit_slip))
        return WORD_ALIGNER::UNKNOWN;
    return bit_slip ? WORD_ALIGNER::BIT_SLIP : WORD_ALIGNER::PATTERN_ALIGN;
}
std::string word_aligner_mode(CDB_ATOM_NODE* atom) {
    switch (word_aligner(atom)) {
    case WORD_ALIGNER::STATE_MACHINE:
        return RDB_VELMORIIGX_MODE_ALIGNMENT_STATE_MACHINE;
    case WORD_ALIGNER::BIT_SLIP:
        return RDB_VELMORIIGX_MODE_BIT_SLIP;
    case WORD_ALIGNER::PATTERN_ALIGN:
        return RDB_VELMORIIGX_MODE_ENABLE_PATTERN_ALIGN;
    default:
        return std::string();
    }
}
// A count of the state machine; "-" without it.
RPT_CHANNEL_COLUMN state_machine_count(const char* header, int setting) {
    return {header, [setting](CDB_ATOM_NODE* atom) {
                const WORD_ALIGNER mode = word_aligner(atom);
                if (mode == WORD_ALIGNER::UNKNOWN)
                    return std::string();
                return mode == WORD_ALIGNER::STATE_MACHINE ? rpt_uint_cell(atom, setting) : std::string("-");
            }};
}

std::string run_length(CDB_ATOM_NODE* atom) {
    bool on = false;
    if (!rpt_read_bool_setting(atom, CGA_BOOL_RUN_LENGTH_CHECK, &on))
        return std::string();
    return on ? rpt_uint_cell(atom, CGA_UINT_RUN_LENGTH) : std::string("Off");
}

std::string equalizer_control(CDB_ATOM_NODE* atom) {
    unsigned value = 0;
    return rpt_infer_velmoriigx_equalizer_control(cga_current_interface(), atom, &value)
               ? std::to_string(value)
               : "Indeterminable";
}

// A pre-emphasis tap, negated when its inversion is on.
RPT_CHANNEL_COLUMN signed_tap(const char* header, int tap, int inversion) {
    return {header, [tap, inversion](CDB_ATOM_NODE* atom) {
                ulong32 value = 0;
                bool inverted = false;
                if (!rpt_read_uint_setting(atom, tap, &value) ||
                    !rpt_read_bool_setting(atom, inversion, &inverted))
                    return std::string();
                const long long tap_value = static_cast<long long>(value);
                return std::to_string(inverted ? -tap_value : tap_value);
            }};
}

RPT_CHANNEL_COLUMN number(const char* header, int setting) {
    return {header, [setting](CDB_ATOM_NODE* atom) { return rpt_uint_cell(atom, setting); }};
}
RPT_CHANNEL_COLUMN on_off(const char* header, int setting) {
    return {header, [setting](CDB_ATOM_NODE* atom) { return rpt_on_off_cell(atom, setting); }};
}
RPT_CHANNEL_COLUMN enum_text(const char* header, int setting, const char* enum_type) {
    return {header,
            [setting, enum_type](CDB_ATOM_NODE* atom) { return rpt_enum_cell(atom, setting, enum_type); }};
}
RPT_CHANNEL_COLUMN frequency(const char* header, int (*period)(const CDB_ATOM_NODE*)) {
    return {header, [period](CDB_ATOM_NODE* atom) { return rpt_frequency_from_period(period(atom)); }};
}

// A project need not wire a channel to its CMU (the quad holds it): without that input the cell is empty
// rather than a stop of the whole report.
std::string cmu_location(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(CMU_INPUT), 0);
    if (iterm == nullptr || iterm->get_source() == nullptr)
        return std::string();
    return location_of(rpt_get_velmoriigx_cmu_atom(atom));
}
std::string rx_refclk_divider(CDB_ATOM_NODE* atom) {
    return indexed_refclk_divider_used(atom, CGA_UINT_CRU_CLOCK_INPUT, RX_REFCLK_INPUT);
}
std::string cmu_pll_refclk_divider(CDB_ATOM_NODE* atom) {
    return indexed_refclk_divider_used(atom, CGA_UINT_CMU_PLL_CLOCK_INPUT, CMU_PLL_INPUT);
}
std::string cmu_pll_inclk(CDB_ATOM_NODE* atom) {
    ulong32 index = 0;
    ulong32 period = 0;
    if (!rpt_read_uint_setting(atom, CGA_UINT_CMU_PLL_CLOCK_INPUT, &index) ||
        !cga_current_interface()->get_uint_vec_data(
            atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(CGA_UINT_VEC_CMU_PLL_INCLK_PERIOD), index, &period))
        return std::string();
    return rpt_frequency_from_period(period);
}
std::string int_number(CDB_ATOM_NODE* atom, int setting) {
    long32 value = 0;
    return rpt_read_int_setting(atom, setting, &value) ? std::to_string(value) : std::string();
}
int digital_refclk_period(const CDB_ATOM_NODE* atom) {
    return CUT_CDR_UTIL::cmuclk_div_get_output_period(atom, 395);
}
int coreclk_out_period(const CDB_ATOM_NODE* atom) {
    return CUT_CDR_UTIL::cmuclk_div_get_output_period(atom, 398);
}

const char* const PROTOCOL_HINT_ENUM = "CDB_CDR_PROTOCOL_HINT_ENUM";
const char* const CHANNEL_BONDING_ENUM = "CDB_CDR_CHANNEL_BONDING_ENUM";
const char* const CODER_ENUM = "CDB_CDR_8B10B_MODE_ENUM";

const std::vector<RPT_CHANNEL_COLUMN> s_rx_summary_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    frequency(RDB_TBLE_HDR_CRU_CLK_FREQ, CUT_CDR_UTIL::rx_get_cruclk_period),
    {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, rx_refclk_divider},
    {RDB_TBLE_HDR_DATARATE, rx_data_rate},
    {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, location_of}};

const std::vector<RPT_CHANNEL_COLUMN> s_rx_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    enum_text(RDB_TBLE_HDR_PROTOCOL_HINT, CGA_ENUM_PROTOCOL_HINT, PROTOCOL_HINT_ENUM),
    number(RDB_TBLE_HDR_CHANNEL_NUMBER, CGA_UINT_CHANNEL_NUM),
    number(RDB_TBLE_HDR_CHANNEL_WIDTH, CGA_UINT_DATA_WIDTH),
    {RDB_TBLE_HDR_DATARATE, rx_data_rate},
    {RDB_TBLE_HDR_RUN_LENGTH, run_length},
    enum_text(RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, CGA_ENUM_RATE_MATCH_FIFO_MODE,
              "CDB_CDR_RATE_MATCH_FIFO_MODE_ENUM"),
    {RDB_TBLE_WORD_ALIGNER_MODE, word_aligner_mode},
    {RDB_TBLE_HDR_ALIGN_PATTERN,
     [](CDB_ATOM_NODE* atom) {
         std::string pattern;
         rpt_read_string(atom, CGA_STRING_ALIGN_PATTERN, &pattern);
         return pattern;
     }},
    state_machine_count(RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM, CGA_UINT_ALIGN_LOSS_SYNC_ERROR_NUM),
    state_machine_count(RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA),
    state_machine_count(RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, CGA_UINT_NUM_ALIGN_CONS_PAT),
    {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, termination},
    number(RDB_TBLE_HDR_PPM_SELECTION, CGA_UINT_PPMSELECT),
    enum_text(RDB_TBLE_8B_10B_MODE, CGA_ENUM_DEC_8B_10B_MODE, CODER_ENUM),
    on_off("Byte Deserializer", CGA_BOOL_USE_DOUBLE_DATA_MODE),
    number(RDB_DESERIALIZATION_FACTOR, CGA_UINT_DESERIALIZATION_FACTOR),
    number(RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR, CGA_UINT_CRU_MULTIPLICATION_FACTOR),
    number(RDB_TBLE_HDR_CRU_DIVISION_FACTOR, CGA_UINT_CRU_DIVISION_FACTOR),
    number(RDB_TBLE_HDR_CRU_PRE_DIVISION_FACTOR, CGA_UINT_CRU_PRE_DIVISION_FACTOR),
    frequency(RDB_TBLE_HDR_CRU_CLK_FREQ, CUT_CDR_UTIL::rx_get_cruclk_period),
    {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, rx_refclk_divider},
    enum_text(RDB_TBLE_BYTE_ORDERING_MODE, CGA_ENUM_BYTE_ORDERING_MODE, "CDB_CDR_BYTE_ORDERING_MODE_ENUM"),
    {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, location_of},
    {RDB_TBLE_HDR_CMU_LOCATION, cmu_location},
    enum_text(RDB_TBLE_HDR_CHANNEL_BONDING, CGA_ENUM_CHANNEL_BONDING, CHANNEL_BONDING_ENUM),
    {RDB_TBLE_HDR_EQUALIZER_CTRL, equalizer_control},
    number(RDB_TBLE_HDR_EQUALIZER_DC_GAIN, CGA_UINT_EQ_DC_GAIN),
    enum_text(RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE,
              "CDB_CDR_ADAPTIVE_EQUALIZATION_MODE_ENUM"),
    number(RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, CGA_UINT_EQ_MAX_GRADIENT_CONTROL),
    frequency("Core clock frequency", CUT_CDR_UTIL::rx_get_clkout_period),
    {"Core clock source", core_clock_source},
    {"VCM", [](CDB_ATOM_NODE* atom) {
         return vcm(atom, CGA_ENUM_RX_COMMON_MODE, "CDB_CDR_RX_COMMON_MODE_ENUM",
                    CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm);
     }}};

const std::vector<RPT_CHANNEL_COLUMN> s_tx_summary_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    {RDB_TBLE_HDR_DATARATE, tx_data_rate},
    {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, location_of}};

const std::vector<RPT_CHANNEL_COLUMN> s_tx_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    number(RDB_TBLE_HDR_CHANNEL_NUMBER, CGA_UINT_CHANNEL_NUM),
    number(RDB_TBLE_HDR_CHANNEL_WIDTH, CGA_UINT_DATA_WIDTH),
    {RDB_TBLE_HDR_DATARATE, tx_data_rate},
    enum_text(RDB_TBLE_HDR_TRANSMIT_PROTOCOL, CGA_ENUM_TX_CHANNEL_MODE, "CDB_CDR_MODE_ENUM"),
    {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, termination},
    number(RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, CGA_UINT_VOD_SELECTION),
    enum_text(RDB_USE_8B_10B_MODE, CGA_ENUM_ENC_8B_10B_MODE, CODER_ENUM),
    on_off("Byte Serializer", CGA_BOOL_USE_DOUBLE_DATA_MODE),
    number(RDB_SERIALIZATION_FACTOR, CGA_UINT_SERIALIZATION_FACTOR),
    {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, location_of},
    {RDB_TBLE_HDR_CMU_LOCATION, cmu_location},
    enum_text(RDB_TBLE_HDR_CHANNEL_BONDING, CGA_ENUM_CHANNEL_BONDING, CHANNEL_BONDING_ENUM),
    on_off(RDB_TBLE_HDR_POLARITY_INVERSION, CGA_BOOL_ALLOW_POLARITY_INVERSION),
    on_off(RDB_TBLE_HDR_SYMBOL_SWAP, CGA_BOOL_ENABLE_SYMBOL_SWAP),
    on_off(RDB_TBLE_HDR_BIT_REVERSAL, CGA_BOOL_ENABLE_BIT_REVERSAL),
    signed_tap(RDB_TBLE_HDR_PREEMPHASIS_PRETAP, CGA_UINT_PREEMP_PRETAP, CGA_BOOL_PREEMP_PRETAP_INV),
    number(RDB_TBLE_HDR_PREEMPHASIS_TAP1, CGA_UINT_PREEMP_TAP_1),
    signed_tap(RDB_TBLE_HDR_PREEMPHASIS_TAP2, CGA_UINT_PREEMP_TAP_2, CGA_BOOL_PREEMP_TAP_2_INV),
    frequency("Core clock frequency", CUT_CDR_UTIL::tx_get_coreclk_period),
    {"Core clock source", core_clock_source},
    {"VCM", [](CDB_ATOM_NODE* atom) {
         return vcm(atom, CGA_ENUM_TX_COMMON_MODE, "CDB_CDR_TX_COMMON_MODE_ENUM",
                    CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm);
     }}};

const std::vector<RPT_CHANNEL_COLUMN> s_cmu_pll_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    frequency(RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY, CUT_CDR_UTIL::cmu_pll_get_output_period),
    // A frequency, though the header names the period.
    {RDB_TBLE_HDR_INCLK_PERIOD, cmu_pll_inclk},
    number(RDB_TBLE_HDR_MULTIPLY_BY, CGA_UINT_CMU_PLL_MULTIPLY_BY),
    number(RDB_TBLE_HDR_DIVIDE_BY, CGA_UINT_DIVIDE_BY),
    {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, cmu_pll_refclk_divider},
    enum_text(RDB_TBLE_HDR_PLL_TYPE, CGA_ENUM_PLL_TYPE, "CDB_PLL_TYPE_ENUM"),
    enum_text(RDB_TBLE_HDR_VCO_RANGE, CGA_ENUM_VCO_RANGE, "CDB_CDR_VCO_RANGE_ENUM"),
    {RDB_TBLE_HDR_LOCATION, location_of}};

const std::vector<RPT_CHANNEL_COLUMN> s_cmu_clock_divider_columns = {
    {RDB_TBLE_HDR_NAME, name_of},
    frequency(RDB_TBLE_HDR_DIGITAL_REFCLK_OUT_FREQUENCY, digital_refclk_period),
    frequency(RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY, coreclk_out_period),
    {RDB_TBLE_HDR_DIVIDE_BY,
     [](CDB_ATOM_NODE* atom) { return int_number(atom, CGA_INT_CMU_CLOCK_DIVIDER_DIVIDE_BY); }},
    on_off(RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER, CGA_BOOL_DIGITAL_REFCLK_POST_DIVIDER),
    on_off(RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER, CGA_BOOL_CORECLK_OUT_POST_DIVIDER),
    on_off(RDB_TBLE_HDR_SELECT_NEIGHBOR_PCLK, CGA_BOOL_SELECT_NEIGHBOR_PCLK),
    {RDB_TBLE_HDR_LOCATION, location_of}};

bool serves(DEV_FAMILY_ENUM internal_family) {
    return internal_family == 46 || internal_family == 47;
}

// The frame: the family gate, then the panel's atoms of base family 6.
RDB_TABLE_OBJECT* collect_panel(RPT_COLLECTOR& collector, const char* debug_line,
                                const RPT_CHANNEL_PANEL& panel) {
    rpt_debug("%s", debug_line);
    if (!serves(collector.get_internal_device_family()))
        return nullptr;
    const bool base_6 = collector.get_base_device_family() == 6;
    return rpt_collect_channel_table(collector, panel, [base_6](CDB_ATOM_NODE*) {
        if (!base_6)
            rpt_debug("Unknown device family for this HSSI atom.");
        return base_6;
    });
}

// The equalizer control values (A, B, C, D, V) of the equalizer settings 0 to 15.
constexpr unsigned EQUALIZER_CONTROLS[16][5] = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 4}, {0, 0, 0, 7, 7}, {0, 0, 7, 7, 0}, {0, 0, 7, 7, 4},
    {0, 0, 7, 7, 7}, {0, 7, 7, 7, 0}, {0, 7, 7, 7, 4}, {0, 7, 7, 7, 5}, {0, 7, 7, 7, 7}, {7, 7, 7, 7, 0},
    {7, 7, 7, 7, 3}, {7, 7, 7, 7, 4}, {7, 7, 7, 7, 5}, {7, 7, 7, 7, 7}};

} // namespace

CDB_ATOM_NODE* rpt_get_velmoriigx_cmu_atom(CDB_ATOM_NODE* channel_atom) {
    RPT_CHECK(channel_atom != NULL);
    RPT_CHECK((channel_atom->get_atom_type() == CDB_ATOM_VELMORIIGX_HSSI_RX_ENUM) ||
              (channel_atom->get_atom_type() == CDB_ATOM_VELMORIIGX_HSSI_TX_ENUM));
    const CDB_ATOM_ITERM* channel_iterm = channel_atom->get_input_term_by_type(in(CMU_INPUT), 0);
    RPT_CHECK(channel_iterm != NULL);
    RPT_CHECK(channel_iterm->get_source() != NULL);
    CDB_ATOM_NODE* cmu_atom = channel_iterm->get_source()->get_my_node();
    RPT_CHECK(cmu_atom != NULL);
    return cmu_atom;
}

bool rpt_infer_velmoriigx_equalizer_control(CGA_INTERFACE* cga, CDB_ATOM_NODE* atom, unsigned* value) {
    ulong32 c[5] = {};
    for (int i = 0; i < 5; ++i) {
        ulong32 v = 0;
        cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(CGA_UINT_EQ_CTRL_A + i), &v);
        c[i] = v;
    }
    const ulong32 &ctrl_a = c[0], &ctrl_b = c[1], &ctrl_c = c[2], &ctrl_d = c[3], &ctrl_v = c[4];
    rpt_debug(
        "Velmor II GX GXB RX summary info:  Inferring Equalizer Control value using Ctrl_A=%d Ctrl_B=%d "
        "Ctrl_C=%d Ctrl_D=%d Ctrl_V=%d",
        static_cast<int>(ctrl_a), static_cast<int>(ctrl_b), static_cast<int>(ctrl_c),
        static_cast<int>(ctrl_d), static_cast<int>(ctrl_v));
    RPT_CHECK(ctrl_a <= 7);
    RPT_CHECK(ctrl_b <= 7);
    RPT_CHECK(ctrl_c <= 7);
    RPT_CHECK(ctrl_d <= 7);
    RPT_CHECK(ctrl_v <= 7);
    for (unsigned row = 0; row < 16; ++row) {
        bool equal = true;
        for (int i = 0; i < 5; ++i)
            equal = equal && EQUALIZER_CONTROLS[row][i] == c[i];
        if (equal) {
            *value = row;
            return true;
        }
    }
    return false;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_cdr_rx_summary_table() {
    return collect_panel(
        *this, "Entering Velmor II GX GXB RX summary info",
        {RDB_CDR_RX_SUMMARY_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_rx, false, &s_rx_summary_columns});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_cdr_rx_table() {
    return collect_panel(*this, "Entering VelmorII GX GXB RX info collection",
                         {RDB_CDR_RX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_rx, true, &s_rx_columns});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_cdr_tx_summary_table() {
    return collect_panel(
        *this, "Entering Velmor II GXB TX summary info collection",
        {RDB_CDR_TX_SUMMARY_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_tx, false, &s_tx_summary_columns});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_cdr_tx_table() {
    return collect_panel(*this, "Entering VelmorII GX GXB TX info collection",
                         {RDB_CDR_TX_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_tx, true, &s_tx_columns});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_gxb_cmu_pll_table() {
    return collect_panel(
        *this, "Entering VelmorII GX GXB CMU PLL info collection",
        {RDB_GXB_CMU_PLL_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_cmu_pll, false, &s_cmu_pll_columns});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_gxb_cmu_clock_divider_table() {
    return collect_panel(*this, "Entering VelmorII GX GXB CMU clock divider info collection",
                         {RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME, &CDB_ATOM_NODE::is_hssi_cmu_clock_divider,
                          false, &s_cmu_clock_divider_columns});
}

// The channels of each core clock source, sources in the order they are first met. A channel whose core
// clock input is open is skipped, as the other families' summaries skip it.
RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_gxb_core_clock_summary_table() {
    if (!serves(m_internal_device_family) || m_atom_netlist == nullptr)
        return nullptr;
    std::vector<std::pair<const CDB_ATOM_OTERM*, std::vector<CDB_ATOM_NODE*>>> sources;
    std::map<const CDB_ATOM_OTERM*, std::size_t> source_of;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        if (atom == nullptr || !(atom->is_hssi_rx() || atom->is_hssi_tx()))
            continue;
        const CDB_ATOM_ITERM* iterm = core_clock_input(atom, true);
        if (iterm == nullptr)
            continue;
        const CDB_ATOM_OTERM* coreclock = iterm->get_source();
        RPT_CHECK(coreclock != 0);
        auto found = source_of.emplace(coreclock, sources.size());
        if (found.second)
            sources.emplace_back(coreclock, std::vector<CDB_ATOM_NODE*>());
        sources[found.first->second].second.push_back(atom);
    }
    if (sources.empty())
        return nullptr;
    RPT_OWNED_TABLE table(create_table_object("GXB Core Clock Summary"));
    RPT_CHECK(table != NULL);
    std::size_t most = 0;
    for (const auto& source : sources)
        most = std::max(most, source.second.size());
    if (cfg_is_on("rpt_core_clock_slash_destionation", false)) {
        table->add_row(rpt_create_string_row({"GXB core clock/ Destination"}));
        for (const auto& source : sources) {
            table->add_row(
                rpt_create_string_row({name_of(through_clock_buffer(source.first->get_my_node()))}));
            for (CDB_ATOM_NODE* channel : source.second)
                table->add_row(rpt_create_string_row({"     - " + name_of(channel)}));
        }
        return table.release();
    }
    std::vector<std::string> header = {"Core clock source"};
    for (std::size_t k = 1; k <= most; ++k)
        header.push_back("Destination " + std::to_string(k));
    table->add_row(rpt_create_string_row(header));
    for (const auto& source : sources) {
        std::vector<std::string> row = {name_of(through_clock_buffer(source.first->get_my_node()))};
        for (CDB_ATOM_NODE* channel : source.second)
            row.push_back(name_of(channel));
        row.resize(most + 1, " ");
        table->add_row(rpt_create_string_row(row));
    }
    return rpt_transpose_table(table.get());
}

// The column helpers of RPT_COLLECTOR_UTIL for the third- and fourth-family channel tables: one table of
// the regular helpers (a kind test, the atom the setting lives on, the setting, a rule) read by one engine,
// the helpers with rules of their own, the channel navigation and the channel-table frame.
#include "rpt_collector_util.h"

#include "rpt_atom_settings.h"
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_lvds_pll.h"
#include "rpt_manager.h"
#include "rpt_property_list.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "diegraph/dkrn_die_info.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"
#include "timevalue/big_time.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_core_clock_slash_destionation"};
} // namespace

namespace {

// ---------------------------------------------------------------------------------------------------------
// The atoms a helper applies to and the atoms its settings live on

enum class KIND { RX_PMA, TX_PMA, PLL, CLOCK_DIVIDER, ANY };

bool is_kind(const CDB_ATOM_NODE* atom, KIND kind) {
    switch (kind) {
    case KIND::RX_PMA:
        return atom->is_hssi_rx_pma();
    case KIND::TX_PMA:
        return atom->is_hssi_tx_pma();
    case KIND::PLL:
        return atom->is_hssi_pll();
    case KIND::CLOCK_DIVIDER:
        return atom->is_hssi_clock_divider();
    case KIND::ANY:
        return true;
    }
    return false;
}

enum class SIDE { SELF, RX_PCS, TX_PCS, RX_PLL, TX_CLOCK_DIVIDER, RX_CMU, TX_CMU, NONE };

constexpr auto PMA_DATA_IN = static_cast<DB_INPUT_PORT_TYPE>(19);
constexpr auto RX_CMU_IN = static_cast<DB_INPUT_PORT_TYPE>(767);
constexpr auto TX_CMU_IN = static_cast<DB_INPUT_PORT_TYPE>(733);
constexpr auto CORE_CLOCK_IN = static_cast<DB_INPUT_PORT_TYPE>(201);
constexpr auto CLOCK_BUFFER_IN = static_cast<DB_INPUT_PORT_TYPE>(69);
constexpr auto PLL_REFCLK_IN = static_cast<DB_INPUT_PORT_TYPE>(7);
constexpr auto REFCLK_DIVIDER_OUT = static_cast<DB_OUTPUT_PORT_TYPE>(384);
constexpr int REFCLK_DIVIDER_USED = 154;
constexpr ulong32 NO_LOCATION = 0xFFFFFFFFu;

// The transmitter PCS: the atom driving the PMA's data input, when it is one.
CDB_ATOM_NODE* tx_pcs_of(CDB_ATOM_NODE* pma) {
    CDB_ATOM_NODE* pcs = CUT_ATOM_UTIL::get_atom_via_atom_iterm(pma, PMA_DATA_IN, 0, false, nullptr);
    return pcs != nullptr && pcs->is_hssi_tx_pcs() ? pcs : nullptr;
}

CDB_ATOM_NODE* cmu_driving(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    CDB_ATOM_NODE* cmu = CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, port, 0, false, nullptr);
    return cmu != nullptr && cmu->is_hssi_cmu() ? cmu : nullptr;
}

// The CMU placed in the channel block's quad (the placement block that holds both), as the assembler finds
// a channel's CMU; null when the block is not placed or its quad holds no CMU atom.
CDB_ATOM_NODE* cmu_of_quad(const CDB_ATOM_NODE* atom) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
    const DKRN_DIE_INFO* krn = die != nullptr ? die->get_krn_die_info() : nullptr;
    const DKRN_PLACE_INFO* place = krn != nullptr ? krn->get_place_info() : nullptr;
    const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy =
        place != nullptr ? place->get_hierarchy_info() : nullptr;
    const CDB_ATOM_NETLIST* netlist = CDB_ATOM_NODE::get_netlist();
    if (hierarchy == nullptr || netlist == nullptr || atom->get_location_index() == NO_LOCATION)
        return nullptr;
    const ulong32 quad = hierarchy->get_parent(atom->get_location_index());
    if (quad == DKRN_PLACE_BLOCK_HIERARCHY_INFO::NONE)
        return nullptr;
    for (CDB_ATOM_NODE* cmu : netlist->get_node_list())
        if (cmu != nullptr && cmu->is_hssi_cmu() && cmu->get_location_index() != NO_LOCATION &&
            hierarchy->get_parent(cmu->get_location_index()) == quad)
            return cmu;
    return nullptr;
}

// The channel's CMU: the CMU that drives the PMA's CMU input, else the one its quad holds (a CMU serves
// the channels of its quad whether or not its clock is wired to each).
CDB_ATOM_NODE* channel_cmu(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    CDB_ATOM_NODE* cmu = cmu_driving(atom, port);
    return cmu != nullptr ? cmu : cmu_of_quad(atom);
}

CDB_ATOM_NODE* side_atom(CDB_ATOM_NODE* atom, SIDE side) {
    switch (side) {
    case SIDE::SELF:
        return atom;
    case SIDE::RX_PCS:
        return RPT_COLLECTOR_UTIL::find_rx_pcs_atom(atom);
    case SIDE::TX_PCS:
        return tx_pcs_of(atom);
    case SIDE::RX_PLL:
        return CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom);
    case SIDE::TX_CLOCK_DIVIDER:
        return CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom);
    case SIDE::RX_CMU:
        return channel_cmu(atom, RX_CMU_IN);
    case SIDE::TX_CMU:
        return channel_cmu(atom, TX_CMU_IN);
    case SIDE::NONE:
        return nullptr;
    }
    return nullptr;
}

// The atom's word in a failed read's text.
const char* side_word(SIDE side) {
    switch (side) {
    case SIDE::RX_PCS:
        return "rx_pcs_atom";
    case SIDE::TX_PCS:
        return "tx_pcs_atom";
    case SIDE::RX_PLL:
        return "rx_pll_atom";
    case SIDE::TX_CLOCK_DIVIDER:
        return "clock_divider";
    case SIDE::RX_CMU:
    case SIDE::TX_CMU:
        return "cmu";
    default:
        return "atom";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Settings and their reads

struct SETTING {
    CGA_DATA_KIND kind = CGA_KIND_BOOL;
    int id = -1; // -1: none
    const char* name = "";
    const char* variable = "";
    const char* enum_type = nullptr; // the values' enum type (user text)
};
SETTING s_bool(int id, const char* name, const char* variable) {
    return {CGA_KIND_BOOL, id, name, variable};
}
SETTING s_uint(int id, const char* name, const char* variable) {
    return {CGA_KIND_UINT, id, name, variable};
}
SETTING s_int(int id, const char* name, const char* variable) {
    return {CGA_KIND_INT, id, name, variable};
}
SETTING s_enum(int id, const char* name, const char* variable, const char* type) {
    return {CGA_KIND_ENUM, id, name, variable, type};
}
SETTING s_time(int id, const char* name, const char* variable) {
    return {CGA_KIND_TIME, id, name, variable};
}
SETTING s_string(int id, const char* name, const char* variable) {
    return {CGA_KIND_STRING, id, name, variable};
}

// The unit a rate's storage number counts in (bits per second): half a rate's storage number, or the
// core clock's quotient, is a time value of that many of it.
constexpr int RATE_STORAGE_UNIT = TIME_UNIT_BPS;

// Time settings of the channel tables (the string settings of these ids hold their texts).
constexpr int EFFECTIVE_DATA_RATE = 9110, BASE_DATA_RATE = 9111, INPUT_CLOCK_FREQUENCY = 9112;

// "cga_current_interface()->get_uint_data(atom, CGA_UINT_CHANNEL_NUM, &channel_number)".
[[noreturn]] void fail_read(const char* word, const SETTING& s) {
    const std::string text = std::string("cga_current_interface()->") + rpt_cga_getter_name(s.kind) + "(" +
                             word + ", " + s.name + ", &" + s.variable + ")";
    RPT_FAIL(text.c_str());
}

bool read_bool(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    bool value = false;
    if (!rpt_read_bool_setting(atom, s.id, &value))
        fail_read(word, s);
    return value;
}
ulong32 read_uint(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    ulong32 value = 0;
    if (!rpt_read_uint_setting(atom, s.id, &value))
        fail_read(word, s);
    return value;
}
long32 read_int(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    long32 value = 0;
    if (!rpt_read_int_setting(atom, s.id, &value))
        fail_read(word, s);
    return value;
}
int read_enum(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    int value = -1;
    if (!rpt_read_enum_setting(atom, s.id, &value))
        fail_read(word, s);
    return value;
}
BIG_TIME read_time(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    BIG_TIME value;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga == nullptr || !cga->get_time_data(atom, static_cast<CGA_TIME_DATA_ENUM>(s.id), &value))
        fail_read(word, s);
    return value;
}
std::string read_string(const CDB_ATOM_NODE* atom, const char* word, const SETTING& s) {
    std::string value;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga == nullptr || !cga->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(s.id), &value))
        fail_read(word, s);
    return value;
}

std::string user_text(const char* enum_type, int value) {
    const char* text = astr_lookup_user_string(enum_type, value);
    return text != nullptr ? text : std::string();
}

std::string location_of(CDB_ATOM_NODE* atom) {
    return CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
}

// Data rates and the core clock frequency: the value with 2 decimals in the unit, with the unit.
std::string time_text(const BIG_TIME& time, int unit) {
    return time.to_string(unit, 2, true);
}

// ---------------------------------------------------------------------------------------------------------
// The table

enum class RULE {
    DECIMAL,          // an int or uint in decimal
    USER_TEXT,        // an enum's user text
    ON_OFF,           // a bool as "On"/"Off"
    ENABLED_DISABLED, // a bool as RDB_ENABLED/RDB_DISABLED
    STRING,           // a string unchanged
    TIME,             // a time with 2 decimals in its own unit
    RUN_LENGTH,       // "Off" when the bool is false, else the uint in decimal
    NEGATED,          // the uint in decimal, negated when the bool is set
    LOCATION,         // the linked atom's location
    CHANNEL_LOCATION, // the PMA's location, then ", " and the linked atom's
    NAME,             // the linked atom's short name
    DEVICE_VOLTAGE    // an enum's device voltage text
};

// One kind the helper applies to: where its setting lives and the setting(s).
struct CASE {
    KIND kind;
    SIDE side;
    SETTING first;
    SETTING second;
};

struct COLUMN {
    const char* member;
    const char* header;
    RULE rule;
    std::vector<CASE> cases;
    // An atom of none of the kinds (not null) still gets an empty value.
    bool always = false;
    // The value without a linked atom.
    const char* start = "";
    // The helper stops the run with this text for an atom that is no transceiver PLL.
    const char* must_be_pll = nullptr;
};

using K = KIND;
using S = SIDE;
const SETTING NO_SETTING{};

CASE rx(SIDE side, SETTING s, SETTING second = NO_SETTING) {
    return {K::RX_PMA, side, s, second};
}
CASE tx(SIDE side, SETTING s, SETTING second = NO_SETTING) {
    return {K::TX_PMA, side, s, second};
}
CASE pll(SETTING s) {
    return {K::PLL, S::SELF, s, NO_SETTING};
}
CASE divider(SETTING s) {
    return {K::CLOCK_DIVIDER, S::SELF, s, NO_SETTING};
}

const char* const PLL_CHECK = "atom->is_hssi_pll()";

const std::vector<COLUMN>& columns() {
    static const std::vector<COLUMN> s_columns = {
        {"add_channel_number_column",
         RDB_TBLE_HDR_CHANNEL_NUMBER,
         RULE::DECIMAL,
         {rx(S::SELF, s_uint(8961, "CGA_UINT_CHANNEL_NUM", "channel_number")),
          tx(S::SELF, s_uint(8961, "CGA_UINT_CHANNEL_NUM", "channel_number"))}},
        {"add_logical_channel_number_column",
         "Logical Channel Number",
         RULE::DECIMAL,
         {rx(S::RX_PCS, s_int(9200, "CGA_INT_LOGICAL_CHANNEL_ADDRESS", "logical_channel_number")),
          tx(S::TX_PCS, s_int(9200, "CGA_INT_LOGICAL_CHANNEL_ADDRESS", "logical_channel_number"))}},
        {"add_channel_width_column",
         RDB_TBLE_HDR_CHANNEL_WIDTH,
         RULE::DECIMAL,
         {rx(S::RX_PCS, s_uint(38, "CGA_UINT_DATA_WIDTH", "channel_width")),
          tx(S::TX_PCS, s_uint(38, "CGA_UINT_DATA_WIDTH", "channel_width"))}},
        {"add_8b_10b_mode_column",
         RDB_TBLE_8B_10B_MODE,
         RULE::USER_TEXT,
         {rx(S::RX_PCS, s_enum(53, "CGA_ENUM_DEC_8B10B_MODE", "enum_8b10b_mode", "CDB_CDR_8B10B_MODE_ENUM")),
          tx(S::TX_PCS, s_enum(48, "CGA_ENUM_8B10B_MODE", "enum_8b10b_mode", "CDB_CDR_8B10B_MODE_ENUM"))}},
        {"add_cmu_location_column",
         RDB_TBLE_HDR_CMU_LOCATION,
         RULE::LOCATION,
         {rx(S::RX_CMU, NO_SETTING), tx(S::TX_CMU, NO_SETTING)}},
        {"add_pcie_hip_enable_column",
         "PCIE HIP Enable",
         RULE::ON_OFF,
         {rx(S::RX_PCS, s_bool(9206, "CGA_BOOL_HIP_ENABLE", "hip_enable")),
          tx(S::TX_PCS, s_bool(9206, "CGA_BOOL_HIP_ENABLE", "hip_enable"))},
         true},
        {"add_channel_bonding_column",
         RDB_TBLE_HDR_CHANNEL_BONDING,
         RULE::USER_TEXT,
         {rx(S::RX_PCS,
             s_enum(63, "CGA_ENUM_CHANNEL_BONDING", "channel_bonding", "CDB_CDR_CHANNEL_BONDING_ENUM")),
          tx(S::TX_PCS,
             s_enum(63, "CGA_ENUM_CHANNEL_BONDING", "channel_bonding", "CDB_CDR_CHANNEL_BONDING_ENUM"))}},
        {"add_common_mode_column",
         RDB_TBLE_HDR_COMMON_MODE,
         RULE::USER_TEXT,
         {rx(S::SELF,
             s_enum(12261, "CGA_ENUM_RX_COMMON_MODE", "common_mode_data", "CDB_CDR_RX_COMMON_MODE_ENUM")),
          tx(S::SELF,
             s_enum(12262, "CGA_ENUM_TX_COMMON_MODE", "common_mode_data", "CDB_CDR_TX_COMMON_MODE_ENUM"))}},
        {"add_transmit_protocol_column",
         RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
         RULE::USER_TEXT,
         {tx(S::TX_PCS,
             s_enum(73, "CGA_ENUM_PROTOCOL_HINT", "protocol_hint", "CDB_CDR_PROTOCOL_HINT_ENUM"))}},
        {"add_output_buffer_differential_voltage_column",
         RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
         RULE::DECIMAL,
         {tx(S::SELF, s_uint(8965, "CGA_UINT_VOD_SELECTION", "vod_selection"))}},
        {"add_byte_serializer_column",
         "Byte Serializer",
         RULE::ON_OFF,
         {tx(S::TX_PCS, s_bool(57, "CGA_BOOL_USE_DOUBLE_DATA_MODE", "use_double_data_mode_bool"))},
         false,
         "Off"},
        {"add_serialization_factor_column",
         RDB_SERIALIZATION_FACTOR,
         RULE::DECIMAL,
         {tx(S::SELF, s_uint(121, "CGA_UINT_SERIALIZATION_FACTOR", "serialization_factor"))}},
        {"add_transmitter_channel_location_column",
         RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
         RULE::CHANNEL_LOCATION,
         {tx(S::TX_PCS, NO_SETTING)}},
        {"add_polarity_inversion_column",
         RDB_TBLE_HDR_POLARITY_INVERSION,
         RULE::ON_OFF,
         {tx(S::TX_PCS, s_bool(9162, "CGA_BOOL_ALLOW_POLARITY_INVERSION", "allow_polarity_inversion"))}},
        {"add_bit_reversal_column",
         RDB_TBLE_HDR_BIT_REVERSAL,
         RULE::ON_OFF,
         {tx(S::TX_PCS, s_bool(9164, "CGA_BOOL_ENABLE_BIT_REVERSAL", "enable_bit_reversal"))}},
        {"add_preemphasis_tap1_column",
         RDB_TBLE_HDR_PREEMPHASIS_TAP1,
         RULE::DECIMAL,
         {tx(S::SELF, s_uint(8967, "CGA_UINT_PREEMP_TAP_1", "preemphasis_first_post_tap"))}},
        {"add_protocol_hint_column",
         RDB_TBLE_HDR_PROTOCOL_HINT,
         RULE::USER_TEXT,
         {rx(S::RX_PCS,
             s_enum(73, "CGA_ENUM_PROTOCOL_HINT", "protocol_hint", "CDB_CDR_PROTOCOL_HINT_ENUM"))}},
        {"add_run_length_column",
         RDB_TBLE_HDR_RUN_LENGTH,
         RULE::RUN_LENGTH,
         {rx(S::RX_PCS, s_bool(54, "CGA_BOOL_RUN_LENGTH_ENABLE", "run_length_enable"),
             s_uint(40, "CGA_UINT_RUN_LENGTH", "run_length_int"))}},
        {"add_rate_match_fifo_mode_column",
         RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE,
         RULE::ENABLED_DISABLED,
         {rx(S::RX_PCS, s_bool(9207, "CGA_BOOL_RATE_MATCH_FIFO_MODE", "rmfifomode"))}},
        {"add_align_pattern_column",
         RDB_TBLE_HDR_ALIGN_PATTERN,
         RULE::STRING,
         {rx(S::RX_PCS, s_string(0, "CGA_STRING_ALIGN_PATTERN", "word_alignment_pattern"))}},
        {"add_ppm_selection_column",
         RDB_TBLE_HDR_PPM_SELECTION,
         RULE::DECIMAL,
         {rx(S::SELF, s_uint(8964, "CGA_UINT_PPMSELECT", "ppm_selection"))}},
        {"add_low_latency_pcs_mode_column",
         "Low Latency PCS Mode Enable",
         RULE::ON_OFF,
         {rx(S::RX_PCS, s_bool(9203, "CGA_BOOL_DATAPATH_LOW_LATENCY_MODE", "low_latency_mode"))},
         true},
        {"add_byte_deserializer_column",
         "Byte Deserializer",
         RULE::ON_OFF,
         {rx(S::RX_PCS, s_bool(57, "CGA_BOOL_USE_DOUBLE_DATA_MODE", "use_double_data_mode_bool"))},
         false,
         "Off"},
        {"add_deserialization_factor_column",
         RDB_DESERIALIZATION_FACTOR,
         RULE::DECIMAL,
         {rx(S::SELF, s_uint(120, "CGA_UINT_DESERIALIZATION_FACTOR", "deserialization_factor"))}},
        {"add_byte_ordering_mode_column",
         RDB_TBLE_BYTE_ORDERING_MODE,
         RULE::USER_TEXT,
         {rx(S::RX_PCS,
             s_enum(98, "CGA_ENUM_BYTE_ORDER_MODE", "byte_ordering_mode", "CDB_HSSI_BYTE_ORDER_MODE_ENUM"))}},
        {"add_receiver_channel_location_column",
         RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION,
         RULE::CHANNEL_LOCATION,
         {rx(S::RX_PCS, NO_SETTING)}},
        {"add_equalizer_dc_gain_column",
         RDB_TBLE_HDR_EQUALIZER_DC_GAIN,
         RULE::DECIMAL,
         {rx(S::SELF, s_uint(9201, "CGA_UINT_EQ_DC_GAIN", "equalizer_dc_gain"))}},
        {"add_symbol_swap_column",
         RDB_TBLE_HDR_SYMBOL_SWAP,
         RULE::ON_OFF,
         {tx(S::TX_PCS, s_bool(212, "CGA_BOOL_ENABLE_SYMBOL_SWAP", "enable_symbol_swap"))}},
        {"add_vcca_column",
         "VCCA",
         RULE::DEVICE_VOLTAGE,
         {rx(S::RX_CMU, s_enum(117, "CGA_ENUM_VCCEH_VOLTAGE", "vcca", nullptr)),
          tx(S::TX_CMU, s_enum(117, "CGA_ENUM_VCCEH_VOLTAGE", "vcca", nullptr))},
         true},
        {"add_vcceht_column",
         "VCCEHT",
         RULE::USER_TEXT,
         {tx(S::SELF, s_enum(70, "CGA_ENUM_ANALOG_POWER", "vcceht", "CDB_CDR_ANALOG_POWER_ENUM"))},
         true},
        {"add_cru_clk_freq_column",
         RDB_TBLE_HDR_CRU_CLK_FREQ,
         RULE::TIME,
         {rx(S::RX_PLL,
             s_time(INPUT_CLOCK_FREQUENCY, "CGA_TIME_INPUT_CLOCK_FREQUENCY", "cru_input_clock_frequency"))}},
        {"add_equalizer_max_gradient_column",
         RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT,
         RULE::DECIMAL,
         {rx(S::SELF, s_uint(93, "CGA_UINT_EQ_MAX_GRADIENT_CONTROL", "equalizer_max_gradient"))}},
        {"add_cru_multiplication_factor_column",
         RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR,
         RULE::DECIMAL,
         {rx(S::RX_PLL, s_int(321, "CGA_INT_M", "vco_multiply_by"))}},
        {"add_cru_division_factor_column",
         RDB_TBLE_HDR_CRU_DIVISION_FACTOR,
         RULE::DECIMAL,
         {rx(S::RX_PLL, s_int(314, "CGA_INT_VCO_POST_SCALE", "vco_post_scale_divider")),
          pll(s_int(314, "CGA_INT_VCO_POST_SCALE", "vco_post_scale_divider"))}},
        {"add_multiply_by_column",
         RDB_TBLE_HDR_MULTIPLY_BY,
         RULE::DECIMAL,
         {rx(S::RX_PLL, s_int(321, "CGA_INT_M", "m")), pll(s_int(321, "CGA_INT_M", "m"))}},
        {"add_divide_by_column",
         RDB_TBLE_HDR_DIVIDE_BY,
         RULE::DECIMAL,
         {rx(S::RX_PLL, s_int(316, "CGA_INT_N", "n")), pll(s_int(316, "CGA_INT_N", "n")),
          divider(s_uint(62, "CGA_UINT_DIVIDE_BY", "divide_by"))}},
        {"add_pll_type_column",
         RDB_TBLE_HDR_PLL_TYPE,
         RULE::USER_TEXT,
         {pll(s_enum(35, "CGA_ENUM_PLL_TYPE", "pll_type_enum", "CDB_PLL_TYPE_ENUM"))}},
        {"add_pll_bandwidth_type_column",
         "PLL Bandwidth Type",
         RULE::USER_TEXT,
         {pll(s_enum(20, "CGA_ENUM_BANDWIDTH_TYPE", "pll_bandwidth_type_enum",
                     "CDB_PLL_BANDWIDTH_TYPE_ENUM"))}},
        {"add_pll_post_divider_column",
         "PLL Post Divider",
         RULE::DECIMAL,
         {tx(S::TX_CLOCK_DIVIDER, s_uint(164, "CGA_UINT_PRE_DIVIDE_BY", "pre_divide_by"))}},
        {"add_adaptive_equalization_mode_column",
         RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE,
         RULE::USER_TEXT,
         {rx(S::SELF, s_enum(61, "CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE", "adaptive_equalization_mode",
                             "CDB_CDR_ADAPTIVE_EQUALIZATION_MODE_ENUM"))}},
        {"add_preemphasis_tap2_column",
         RDB_TBLE_HDR_PREEMPHASIS_TAP2,
         RULE::NEGATED,
         {tx(S::SELF, s_uint(114, "CGA_UINT_PREEMP_TAP_2", "preemphasis_second_post_tap"),
             s_bool(225, "CGA_BOOL_PREEMP_TAP_2_INV", "preemphasis_second_post_tap_inv"))}},
        {"add_preemphasis_pretap_column",
         RDB_TBLE_HDR_PREEMPHASIS_PRETAP,
         RULE::NEGATED,
         {tx(S::SELF, s_uint(115, "CGA_UINT_PREEMP_PRETAP", "preemphasis_pre_tap"),
             s_bool(226, "CGA_BOOL_PREEMP_PRETAP_INV", "preemphasis_pre_tap_inv"))}},
        {"add_inclk_period_column",
         RDB_TBLE_HDR_INCLK_PERIOD,
         RULE::TIME,
         {pll(s_time(INPUT_CLOCK_FREQUENCY, "CGA_TIME_INPUT_CLOCK_FREQUENCY", "in_clock_frequency"))}},
        {"add_rx_pll_name_column",
         RDB_GXB_RX_PLL_NAME,
         RULE::NAME,
         {{K::PLL, S::SELF, NO_SETTING, NO_SETTING}},
         false,
         "",
         PLL_CHECK},
        {"add_tx_pll_pfd_feedback_source_column",
         RDB_GXB_TX_PLL_PFD_FEEDBACK_SOURCE,
         RULE::USER_TEXT,
         {pll(s_enum(123, "CGA_ENUM_PFD_FB_SELECT", "pfd_fb_select_mode", "CDB_CDR_PFD_FB_SELECT_ENUM"))},
         false,
         "",
         PLL_CHECK},
        {"add_digital_refclk_post_divider_column",
         RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER,
         RULE::ON_OFF,
         {divider(s_bool(278, "CGA_BOOL_USE_REFCLK_POST_DIVIDER ", "digital_refclk_post_divider"))}},
        {"add_coreclk_out_post_divider_column",
         RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER,
         RULE::ON_OFF,
         {divider(s_bool(279, "CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER", "core_clock_output_post_divider"))}},
    };
    return s_columns;
}

const COLUMN& column_of(const char* member) {
    static const std::unordered_map<std::string, const COLUMN*> s_by_member = [] {
        std::unordered_map<std::string, const COLUMN*> map;
        for (const COLUMN& c : columns())
            map.emplace(c.member, &c);
        return map;
    }();
    const auto found = s_by_member.find(member);
    if (found == s_by_member.end())
        RPT_FAIL((std::string("no column-helper row for ") + member).c_str());
    return *found->second;
}

void append(RPT_STRINGS& values, RPT_STRINGS& headers, const std::string& value, const std::string& header) {
    values.push_back(value);
    headers.push_back(header);
}

// The value of one case for an atom whose linked atom was found.
std::string case_value(const COLUMN& column, const CASE& c, CDB_ATOM_NODE* atom, CDB_ATOM_NODE* linked) {
    const char* word = side_word(c.side);
    switch (column.rule) {
    case RULE::DECIMAL:
        return c.first.kind == CGA_KIND_INT ? std::to_string(read_int(linked, word, c.first))
                                            : std::to_string(read_uint(linked, word, c.first));
    case RULE::USER_TEXT:
        return user_text(c.first.enum_type, read_enum(linked, word, c.first));
    case RULE::ON_OFF:
        return read_bool(linked, word, c.first) ? "On" : "Off";
    case RULE::ENABLED_DISABLED:
        return read_bool(linked, word, c.first) ? RDB_ENABLED : RDB_DISABLED;
    case RULE::STRING:
        return read_string(linked, word, c.first);
    case RULE::TIME:
        return read_time(linked, word, c.first).to_string_in_own_unit(2);
    case RULE::RUN_LENGTH:
        return read_bool(linked, word, c.first) ? std::to_string(read_uint(linked, word, c.second)) : "Off";
    case RULE::NEGATED: {
        const long long tap = read_uint(linked, word, c.first);
        return std::to_string(read_bool(linked, word, c.second) ? -tap : tap);
    }
    case RULE::LOCATION:
        return location_of(linked);
    case RULE::CHANNEL_LOCATION:
        return location_of(atom) + ", " + location_of(linked);
    case RULE::NAME:
        return rpt_get_atom_short_name(linked);
    case RULE::DEVICE_VOLTAGE: {
        const char* text =
            dstr_get_user_string(static_cast<DEV_VOLTAGE_ENUM>(read_enum(linked, word, c.first)));
        return text != nullptr ? text : std::string();
    }
    }
    return std::string();
}

// The engine: one table row applied to one atom.
void apply(const COLUMN& column, CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
    if (atom == nullptr)
        return;
    if (column.must_be_pll != nullptr && !atom->is_hssi_pll())
        RPT_FAIL(column.must_be_pll);
    for (const CASE& c : column.cases) {
        if (!is_kind(atom, c.kind))
            continue;
        std::string value = column.start;
        if (CDB_ATOM_NODE* linked = side_atom(atom, c.side))
            value = case_value(column, c, atom, linked);
        else if (column.rule == RULE::CHANNEL_LOCATION)
            value = location_of(atom);
        append(values, headers, value, column.header);
        return;
    }
    if (column.always)
        append(values, headers, "", column.header);
}

// ---------------------------------------------------------------------------------------------------------
// Helpers with rules of their own

void check_device() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        RPT_FAIL("device != 0");
    if (device->get_basic_info() == nullptr)
        RPT_FAIL("basic_info != 0");
}

const SETTING EFFECTIVE_RATE =
    s_time(EFFECTIVE_DATA_RATE, "CGA_TIME_EFFECTIVE_DATA_RATE", "effective_data_rate");
const SETTING BASE_RATE = s_time(BASE_DATA_RATE, "CGA_TIME_BASE_DATA_RATE", "base_data_rate");
const SETTING PLL_TYPE = s_enum(35, "CGA_ENUM_PLL_TYPE", "pll_type_enum", "CDB_PLL_TYPE_ENUM");

bool is_cmu_pll_type(int type) {
    return type == 9 || type == 12;
}

// A receiver PMA's or transmitter PMA's PCS, as the channel tables name it.
CDB_ATOM_NODE* channel_pcs(CDB_ATOM_NODE* atom) {
    if (atom->is_hssi_rx_pma())
        return RPT_COLLECTOR_UTIL::find_rx_pcs_atom(atom);
    if (atom->is_hssi_tx_pma())
        return tx_pcs_of(atom);
    return nullptr;
}

// The word aligner's case: 0 the alignment state machine, else the bit-slip answer (1 on, 2 off); -1 for
// an atom without receiver PCS.
int word_aligner_case(CDB_ATOM_NODE* atom, const RPT_DEVICE_INFO* info, bool read_bit_slip) {
    check_device();
    CDB_ATOM_NODE* pcs = atom->is_hssi_rx_pma() ? RPT_COLLECTOR_UTIL::find_rx_pcs_atom(atom) : nullptr;
    if (pcs == nullptr)
        return -1;
    const bool lumetra = info != nullptr && info->report_lumetra_gxb_tables();
    const bool double_data =
        lumetra ? read_bool(pcs, "rx_pcs_atom",
                            s_bool(57, "CGA_BOOL_USE_DOUBLE_DATA_MODE", "use_double_data_mode"))
                : read_bool(pcs, "rx_pcs_atom",
                            s_bool(172, "CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE",
                                   "use_deserializer_double_data_mode"));
    const bool state_machine =
        read_bool(pcs, "rx_pcs_atom",
                  s_bool(9160, "CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE", "use_alignment_state_machine"));
    if (!double_data && state_machine)
        return 0;
    if (!read_bit_slip)
        return 3;
    return read_bool(pcs, "rx_pcs_atom", s_bool(9161, "CGA_BOOL_BIT_SLIP_ENABLE", "bit_slip_enable")) ? 1 : 2;
}

// One of the three alignment counts: in decimal in the state-machine case, else empty.
void add_alignment_count(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                         const RPT_DEVICE_INFO* info, const char* header, const SETTING& count,
                         bool appends_always) {
    if (atom == nullptr)
        return;
    check_device();
    if (!atom->is_hssi_rx_pma()) {
        if (appends_always)
            append(values, headers, "", header);
        return;
    }
    std::string value;
    if (word_aligner_case(atom, info, false) == 0)
        value = std::to_string(read_uint(RPT_COLLECTOR_UTIL::find_rx_pcs_atom(atom), "rx_pcs_atom", count));
    append(values, headers, value, header);
}

// The clock divider's output frequencies: the rate halved, divided by its dividers and post dividers.
void add_divider_frequency(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers, const char* header,
                           bool core_clock) {
    if (atom == nullptr || !atom->is_hssi_clock_divider())
        return;
    const BIG_TIME rate = read_time(atom, "atom", EFFECTIVE_RATE);
    const ulong32 pre = read_uint(atom, "atom", s_uint(164, "CGA_UINT_PRE_DIVIDE_BY", "pre_divide_by"));
    const ulong32 divide = read_uint(atom, "atom", s_uint(62, "CGA_UINT_DIVIDE_BY", "divide_by"));
    const bool refclk_post =
        read_bool(atom, "atom", s_bool(278, "CGA_BOOL_USE_REFCLK_POST_DIVIDER", "refclk_post_divider"));
    const bool coreclk_post = core_clock && read_bool(atom, "atom",
                                                      s_bool(279, "CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER",
                                                             "coreclk_out_post_divider"));
    std::string value;
    if (rate > BIG_TIME(0) && pre != 0 && divide != 0) {
        BIG_TIME f(rate.get_storage_number() / 2, RATE_STORAGE_UNIT);
        f /= pre;
        f /= divide;
        if (refclk_post)
            f /= 2;
        if (coreclk_post)
            f /= 2;
        value = f.to_string(TIME_UNIT_MHZ, 2, true);
    }
    append(values, headers, value, header);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The table's helpers

#define RPT_COLLECTOR_UTIL_DEFINE_COLUMN(member)                                                             \
    void RPT_COLLECTOR_UTIL::member(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {        \
        apply(column_of(#member), atom, values, headers);                                                    \
    }
RPT_COLLECTOR_UTIL_TABLE_COLUMNS(RPT_COLLECTOR_UTIL_DEFINE_COLUMN)
#undef RPT_COLLECTOR_UTIL_DEFINE_COLUMN

// ---------------------------------------------------------------------------------------------------------
// Helpers with rules of their own

void RPT_COLLECTOR_UTIL::add_name_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
    if (atom == nullptr)
        return;
    CDB_ATOM_NODE* named = nullptr;
    if (atom->is_hssi_pma_rx_deser())
        named = CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, PMA_DATA_IN, 0, false, nullptr);
    else if (atom->is_hssi_tx_pma())
        named = find_tx_output_buffer_atom(atom);
    else if (atom->is_hssi_pll() || atom->is_hssi_clock_divider())
        named = atom;
    else
        return;
    append(values, headers, rpt_get_atom_short_name(named), RDB_TBLE_HDR_NAME);
}

void RPT_COLLECTOR_UTIL::add_core_clock_source_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                      RPT_STRINGS& headers) {
    if (atom == nullptr || (!atom->is_hssi_rx_pma() && !atom->is_hssi_tx_pma()))
        return;
    std::string value;
    CDB_ATOM_NODE* pcs = channel_pcs(atom);
    const CDB_ATOM_ITERM* iterm = pcs != nullptr ? pcs->get_input_term_by_type(CORE_CLOCK_IN, 0) : nullptr;
    const CDB_ATOM_OTERM* source = iterm != nullptr && iterm->is_connected() ? iterm->get_source() : nullptr;
    CDB_ATOM_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
    if (node != nullptr) {
        if (node->is_clkbuf()) {
            const CDB_ATOM_ITERM* in = node->get_input_term_by_type(CLOCK_BUFFER_IN, 0);
            if (in != nullptr && in->is_connected() && in->get_source() != nullptr)
                node = in->get_source()->get_my_node();
        }
        value = rpt_get_atom_short_name(node);
    }
    append(values, headers, value, RDB_TBLE_HDR_CORE_CLOCK_SOURCE);
}

void RPT_COLLECTOR_UTIL::add_refclk_divider_used_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                        RPT_STRINGS& headers) {
    if (atom == nullptr || !atom->is_hssi_rx_pma())
        return;
    std::string value;
    if (CDB_ATOM_NODE* pll = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom)) {
        value = RDB_DISABLED;
        const CDB_ATOM_ITERM* iterm = pll->get_input_term_by_type(PLL_REFCLK_IN, 0);
        const CDB_ATOM_OTERM* source = iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd()
                                           ? iterm->get_source()
                                           : nullptr;
        const CDB_ATOM_NODE* divider = source != nullptr ? source->get_my_node() : nullptr;
        bool used = false;
        if (divider != nullptr && divider->is_hssi_refclk_divider() &&
            source->is_used_as(REFCLK_DIVIDER_OUT) &&
            rpt_read_bool_setting(divider, REFCLK_DIVIDER_USED, &used) && used)
            value = RDB_ENABLED;
    }
    append(values, headers, value, RDB_TBLE_HDR_REFCLK_DIVIDER_USED);
}

const std::vector<std::vector<unsigned>>& rpt_equalizer_control_table() {
    static const std::vector<std::vector<unsigned>> s_table = {
        {0, 0, 0, 0, 0}, {3, 0, 0, 0, 7}, {4, 0, 0, 0, 0}, {7, 0, 0, 0, 0}, {7, 0, 0, 0, 7}, {5, 5, 0, 0, 0},
        {7, 7, 0, 0, 0}, {7, 7, 0, 0, 4}, {7, 7, 0, 0, 7}, {7, 7, 7, 0, 1}, {7, 7, 7, 0, 4}, {7, 7, 7, 7, 0},
        {7, 7, 7, 7, 1}, {7, 7, 7, 7, 4}, {7, 7, 7, 7, 6}, {7, 7, 7, 7, 7}};
    return s_table;
}

namespace {

// A receiver's five equalizer controls (uint 221 to 225) take what the table's columns hold, 0 to its
// highest entry: the fit refuses other values by name when it opens the project.
constexpr int SETTING_EQA_CTRL = 221;
const CMP_DOMAIN_OWNER s_domain_owner("RPT");
[[maybe_unused]] const bool s_domains_registered = [] {
    unsigned highest = 0;
    for (const std::vector<unsigned>& row : rpt_equalizer_control_table())
        for (unsigned value : row)
            highest = std::max(highest, value);
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (int i = 0; i < 5; ++i) {
        CMP_SETTING_DOMAIN domain{CGA_KIND_UINT, SETTING_EQA_CTRL + i, {{0, highest}}, "a receiver's equalizer control"};
        domain.role = CDB_ATOM_ROLE_HSSI_RX_PMA;
        domains.push_back(std::move(domain));
    }
    return cmp_register_setting_domains("RPT", std::move(domains));
}();

} // namespace

void RPT_COLLECTOR_UTIL::add_equalizer_ctrl_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                   RPT_STRINGS& headers) {
    if (atom == nullptr || !atom->is_hssi_rx_pma())
        return;
    static const char* const NAMES[] = {"CGA_UINT_EQA_CTRL", "CGA_UINT_EQB_CTRL", "CGA_UINT_EQC_CTRL",
                                        "CGA_UINT_EQD_CTRL", "CGA_UINT_EQV_CTRL"};
    static const char* const VARIABLES[] = {"ctrl_a", "ctrl_b", "ctrl_c", "ctrl_d", "ctrl_v"};
    static const char* const LIMITS[] = {"ctrl_a <= 7", "ctrl_b <= 7", "ctrl_c <= 7", "ctrl_d <= 7",
                                         "ctrl_v <= 7"};
    std::vector<unsigned> ctrl;
    for (int i = 0; i < 5; ++i)
        ctrl.push_back(read_uint(atom, "atom", s_uint(SETTING_EQA_CTRL + i, NAMES[i], VARIABLES[i])));
    rpt_debug(
        "MZX GXB RX summary info:  Inferring Equalizer Control value using Ctrl_A=%d Ctrl_B=%d Ctrl_C=%d "
        "Ctrl_D=%d Ctrl_V=%d",
        ctrl[0], ctrl[1], ctrl[2], ctrl[3], ctrl[4]);
    for (int i = 0; i < 5; ++i)
        if (ctrl[i] > 7)
            RPT_FAIL(LIMITS[i]);
    const auto& table = rpt_equalizer_control_table();
    const auto row = std::find(table.begin(), table.end(), ctrl);
    append(values, headers, row != table.end() ? std::to_string(row - table.begin()) : "Indeterminable",
           RDB_TBLE_HDR_EQUALIZER_CTRL);
}

void RPT_COLLECTOR_UTIL::add_output_clk_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                         RPT_STRINGS& headers) {
    if (atom == nullptr || !atom->is_hssi_pll())
        return;
    const BIG_TIME rate = read_time(atom, "atom", BASE_RATE);
    std::string value;
    if (rate > BIG_TIME(0))
        value = BIG_TIME(rate.get_storage_number() / 2, RATE_STORAGE_UNIT).to_string(TIME_UNIT_MHZ, 2, true);
    append(values, headers, value, RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY);
}

void RPT_COLLECTOR_UTIL::add_coreclk_out_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                          RPT_STRINGS& headers) {
    add_divider_frequency(atom, values, headers, RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY, true);
}

void RPT_COLLECTOR_UTIL::add_reference_clock_output_frequency_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                                     RPT_STRINGS& headers) {
    add_divider_frequency(atom, values, headers, "Reference Clock Output Frequency", false);
}

void RPT_COLLECTOR_UTIL::add_quad_bonding_mode_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                      RPT_STRINGS& headers) {
    if (atom == nullptr || !atom->is_hssi_clock_divider())
        return;
    const bool local =
        read_bool(atom, "atom", s_bool(354, "CGA_BOOL_SELECT_LOCAL_REFCLK ", "select_local_refclk"));
    const bool dynamic =
        read_bool(atom, "atom", s_bool(351, "CGA_BOOL_ENABLE_DYNAMIC_DIVIDER ", "enable_dynamic_divider"));
    append(values, headers, !local ? "Receiver" : dynamic ? "Driver" : "None", "Quad Bonding Mode");
}

void RPT_COLLECTOR_UTIL::add_tx_pin_assignment_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                      RPT_STRINGS& headers) {
    if (atom == nullptr || !atom->is_hssi_tx_pma())
        return;
    std::string value;
    const CDB_ATOM_NODE* pad = find_channel_io_pad_atom(atom);
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (pad != nullptr && pad->get_location_index() != NO_LOCATION && device != nullptr &&
        device->get_pad_info() != nullptr)
        if (const DEV_PAD* dev_pad = device->get_pad_info()->get_pad_by_global_id(pad->get_location_index()))
            value = dev_pad->get_string_data(0);
    append(values, headers, value, RDB_GXB_TX_PIN_ASSIGNMENT);
}

void RPT_COLLECTOR_UTIL::add_transmitter_channel_location_by_die_column(CDB_ATOM_NODE* atom,
                                                                        RPT_STRINGS& values,
                                                                        RPT_STRINGS& headers,
                                                                        const DEV_DIE_INFO* die_info) {
    if (atom == nullptr || !atom->is_hssi_tx_pma())
        return;
    std::string value = location_of(atom);
    if (CDB_ATOM_NODE* pcs = tx_pcs_of(atom))
        value += ", " + location_of(pcs);
    if (atom->get_location_index() != NO_LOCATION) {
        if (die_info == nullptr || die_info->get_krn_die_info() == nullptr)
            RPT_FAIL("dkrn_die_info != 0");
        long32 n = 0;
        die_info->get_int_data(atom->get_location_index(), DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &n);
        value = "CH" + std::to_string(n) + " (" + value + ")";
    }
    append(values, headers, value, RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION);
}

void RPT_COLLECTOR_UTIL::add_pll_source_and_destination_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                               RPT_STRINGS& headers,
                                                               const RPT_PLL_CASCADE_MAP& map) {
    if (atom == nullptr || !atom->is_hssi_pll())
        RPT_FAIL("atom->is_hssi_pll()");
    for (const auto& entry : map) {
        if (entry.first == atom) {
            for (CDB_ATOM_NODE* destination : entry.second) {
                append(values, headers, rpt_get_atom_short_name(destination), RDB_TBLE_HDR_DEST_PLL);
                append(values, headers,
                       CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(destination, atom)
                           ? RDB_DEDICATED
                           : RDB_NON_DEDICATED,
                       RDB_TBLE_HDR_DEST_PLL_PATH);
            }
            continue;
        }
        for (CDB_ATOM_NODE* destination : entry.second) {
            if (destination != atom)
                continue;
            append(values, headers, rpt_get_atom_short_name(entry.first), RDB_TBLE_HDR_SRC_PLL);
            append(values, headers,
                   CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(atom, entry.first) ? RDB_DEDICATED
                                                                                       : RDB_NON_DEDICATED,
                   RDB_TBLE_HDR_SRC_PLL_PATH);
        }
    }
}

void RPT_COLLECTOR_UTIL::add_effective_data_rate_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                        RPT_STRINGS& headers, const RPT_DEVICE_INFO* info) {
    if (atom == nullptr)
        return;
    check_device();
    std::string value;
    if (info != nullptr && info->report_lumetra_gxb_tables()) {
        BIG_TIME rate = read_time(atom, "atom", EFFECTIVE_RATE);
        if (atom->is_hssi_rx_pma() &&
            read_bool(atom, "atom",
                      s_bool(9205, "CGA_BOOL_ENABLE_LOCAL_DIVIDER", "is_lumetra_local_divider_enabled")))
            rate /= 2;
        value = time_text(rate, TIME_UNIT_GBPS);
    } else {
        CDB_ATOM_NODE* source = nullptr;
        const char* word = "atom";
        if (atom->is_hssi_rx_pma()) {
            source = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom);
            word = "rx_pll_atom";
        } else if (atom->is_hssi_tx_pma()) {
            source = CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom);
            word = "tx_clock_divider";
        } else if (atom->is_hssi_pll()) {
            source = atom;
            if (is_cmu_pll_type(read_enum(atom, "atom", PLL_TYPE))) {
                source = CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(atom);
                word = "tx_clock_divider";
            }
        }
        if (source != nullptr)
            value = time_text(read_time(source, word, EFFECTIVE_RATE), TIME_UNIT_GBPS);
    }
    append(values, headers, value, "Effective Data Rate");
}

void RPT_COLLECTOR_UTIL::add_base_data_rate_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                   RPT_STRINGS& headers, const RPT_DEVICE_INFO* info) {
    if (atom == nullptr)
        return;
    check_device();
    std::string value;
    if (info != nullptr && info->report_lumetra_gxb_tables()) {
        value = time_text(
            read_time(atom, "atom",
                      s_time(EFFECTIVE_DATA_RATE, "CGA_TIME_EFFECTIVE_DATA_RATE", "base_data_rate")),
            TIME_UNIT_GBPS);
    } else {
        CDB_ATOM_NODE* source = nullptr;
        const char* word = "atom";
        if (atom->is_hssi_rx_pma()) {
            source = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom);
            word = "rx_pll_atom";
        } else if (atom->is_hssi_tx_pma()) {
            source = CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(atom);
            word = "cmu_pll_atom";
        } else if (atom->is_hssi_pll()) {
            source = atom;
        }
        if (source != nullptr)
            value = time_text(read_time(source, word, BASE_RATE), TIME_UNIT_GBPS);
    }
    append(values, headers, value, "Base Data Rate");
}

void RPT_COLLECTOR_UTIL::add_core_clock_freq_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                    RPT_STRINGS& headers, const RPT_DEVICE_INFO* info) {
    if (atom == nullptr || (!atom->is_hssi_rx_pma() && !atom->is_hssi_tx_pma()))
        return;
    check_device();
    const bool rx = atom->is_hssi_rx_pma();
    CDB_ATOM_NODE* pcs =
        rx ? CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(atom) : CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(atom);
    CDB_ATOM_NODE* source = atom;
    const char* source_word = "atom";
    if (info == nullptr || !info->report_lumetra_gxb_tables()) {
        source = rx ? CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom)
                    : CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom);
        source_word = rx ? "rx_pll_atom" : "tx_clock_divider";
    }
    std::string value;
    if (pcs != nullptr && source != nullptr) {
        const char* pcs_word = rx ? "rx_pcs_atom" : "tx_pcs_atom";
        const BIG_TIME rate = read_time(source, source_word, EFFECTIVE_RATE);
        const ulong32 width = read_uint(pcs, pcs_word, s_uint(38, "CGA_UINT_DATA_WIDTH", "data_width"));
        const int coder =
            rx ? read_enum(pcs, pcs_word, s_enum(53, "CGA_ENUM_DEC_8B10B_MODE", "enum_8b10b_mode", nullptr))
               : read_enum(pcs, pcs_word, s_enum(48, "CGA_ENUM_8B10B_MODE", "enum_8b10b_mode", nullptr));
        const std::int64_t n =
            rate > BIG_TIME(0) ? rpt_core_clock_rate(rate.get_storage_number(), coder, width) : -1;
        if (n >= 0) {
            BIG_TIME frequency;
            frequency.set_time(n, RATE_STORAGE_UNIT);
            value = time_text(frequency, TIME_UNIT_MHZ);
        }
    }
    append(values, headers, value, RDB_TBLE_HDR_CORE_CLOCK_FREQ);
}

void RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                      RPT_STRINGS& headers, const RPT_DEVICE_INFO* info) {
    if (atom == nullptr)
        return;
    check_device();
    std::string value;
    if (atom->is_hssi_rx_pma()) {
        switch (word_aligner_case(atom, info, true)) {
        case 0:
            value = RDB_VELMORIIGX_MODE_ALIGNMENT_STATE_MACHINE;
            break;
        case 1:
            value = RDB_VELMORIIGX_MODE_BIT_SLIP;
            break;
        case 2:
            value = RDB_VELMORIIGX_MODE_ENABLE_PATTERN_ALIGN;
            break;
        default:
            break;
        }
    }
    append(values, headers, value, RDB_TBLE_WORD_ALIGNER_MODE);
}

void RPT_COLLECTOR_UTIL::add_align_loss_sync_error_num_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                              RPT_STRINGS& headers,
                                                              const RPT_DEVICE_INFO* info) {
    add_alignment_count(atom, values, headers, info, RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM,
                        s_uint(9204, "CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR", "bad_pattern_count_for_sync_loss"),
                        info != nullptr && info->report_lumetra_gxb_tables());
}

void RPT_COLLECTOR_UTIL::add_num_align_cons_good_data_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                             RPT_STRINGS& headers,
                                                             const RPT_DEVICE_INFO* info) {
    add_alignment_count(atom, values, headers, info, RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA,
                        s_uint(8962, "CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA", "patterns_to_reduce_error_count"),
                        true);
}

void RPT_COLLECTOR_UTIL::add_num_align_cons_pat_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                       RPT_STRINGS& headers, const RPT_DEVICE_INFO* info) {
    add_alignment_count(atom, values, headers, info, RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT,
                        s_uint(8963, "CGA_UINT_NUM_ALIGN_CONS_PAT", "number_of_patterns_until_sync"), true);
}

std::int64_t rpt_core_clock_rate(std::int64_t storage, int coder_mode, unsigned width) {
    // A width of 0 has no core clock: no value rather than a division by it.
    if (width == 0)
        return -1;
    if (coder_mode != 0)
        storage = storage * 8 / 10;
    return storage / static_cast<std::int64_t>(width);
}

// ---------------------------------------------------------------------------------------------------------
// Channel navigation

CDB_ATOM_NODE* RPT_COLLECTOR_UTIL::find_rx_pcs_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_hssi_rx_pma())
        return nullptr;
    std::vector<CDB_ATOM_NODE*> atoms;
    CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(atom, static_cast<DB_OUTPUT_PORT_TYPE>(5), PMA_DATA_IN,
                                                       static_cast<CDB_ATOM_BASIC_TYPE>(150), atoms, 0,
                                                       false);
    for (CDB_ATOM_NODE* a : atoms) {
        if (a == nullptr)
            RPT_FAIL("atom_vec_temp!= NULL");
        if (a->is_hssi_rx_pcs())
            return a;
    }
    return nullptr;
}

CDB_ATOM_NODE* RPT_COLLECTOR_UTIL::find_tx_output_buffer_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_hssi_tx_pma())
        return nullptr;
    std::vector<CDB_ATOM_NODE*> atoms;
    CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(atom, static_cast<DB_OUTPUT_PORT_TYPE>(3),
                                                       static_cast<DB_INPUT_PORT_TYPE>(9),
                                                       static_cast<CDB_ATOM_BASIC_TYPE>(7), atoms, 0, false);
    for (CDB_ATOM_NODE* a : atoms) {
        if (a == nullptr)
            RPT_FAIL("atom_vec_temp != NULL");
        if (a->is_io_obuf())
            return a;
    }
    return nullptr;
}

CDB_ATOM_NODE* RPT_COLLECTOR_UTIL::find_tx_cmu_atom(CDB_ATOM_NODE* atom) {
    return atom != nullptr ? cmu_driving(atom, TX_CMU_IN) : nullptr;
}

CDB_ATOM_NODE* RPT_COLLECTOR_UTIL::find_first_fanout_atom(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(port, 0) : nullptr;
    if (oterm == nullptr || oterm->begin_iterm_fanout() == oterm->end_iterm_fanout())
        return nullptr;
    int visited = 0;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        ++visited;
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd())
            return visited == 1 ? iterm->get_my_node() : nullptr;
    }
    return nullptr;
}

CDB_ATOM_NODE* RPT_COLLECTOR_UTIL::find_channel_io_pad_atom(CDB_ATOM_NODE* atom) {
    CDB_ATOM_NODE* buffer = nullptr;
    if (atom == nullptr)
        return nullptr;
    if (atom->is_hssi_tx_pma())
        buffer = find_first_fanout_atom(atom, static_cast<DB_OUTPUT_PORT_TYPE>(3));
    else if (atom->is_hssi_rx_pma())
        buffer = CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, PMA_DATA_IN, 0, false, nullptr);
    if (buffer == nullptr || (!buffer->is_io_ibuf() && !buffer->is_io_obuf()))
        return nullptr;
    return rpt_get_pad_of_io_buffer(buffer);
}

// ---------------------------------------------------------------------------------------------------------
// The channel-table frame

void RPT_CHANNEL_TABLE::add_row(const RPT_STRINGS& values, const RPT_STRINGS& headers) {
    RPT_CHECK(values.size() == headers.size());
    std::map<std::pair<std::string, int>, std::string> row;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::pair<std::string, int> key(headers[i], seen[headers[i]]++);
        if (std::find(m_columns.begin(), m_columns.end(), key) == m_columns.end())
            m_columns.push_back(key);
        row[key] = values[i];
    }
    m_rows.push_back(std::move(row));
}

std::vector<RPT_STRINGS> RPT_CHANNEL_TABLE::rows() const {
    std::vector<RPT_STRINGS> out;
    RPT_STRINGS header;
    for (const auto& key : m_columns)
        header.push_back(key.first);
    out.push_back(header);
    for (const auto& row : m_rows) {
        RPT_STRINGS cells;
        for (const auto& key : m_columns) {
            auto it = row.find(key);
            cells.push_back(it != row.end() ? it->second : " ");
        }
        out.push_back(cells);
    }
    return out;
}

RPT_COLUMN_CALL rpt_with_info(RPT_INFO_COLUMN helper, const RPT_DEVICE_INFO* info) {
    return [helper, info](CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
        helper(atom, values, headers, info);
    };
}

std::vector<RPT_COLUMN_CALL> rpt_and_columns(std::vector<RPT_COLUMN_CALL> first,
                                             const std::vector<RPT_COLUMN_CALL>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<RPT_COLUMN_CALL> rpt_tx_summary_columns(const RPT_DEVICE_INFO* info) {
    using U = RPT_COLLECTOR_UTIL;
    return {U::add_name_column, rpt_with_info(U::add_base_data_rate_column, info),
            rpt_with_info(U::add_effective_data_rate_column, info),
            U::add_transmitter_channel_location_column};
}

std::vector<RPT_COLUMN_CALL> rpt_rx_channel_columns(const RPT_DEVICE_INFO* info) {
    using U = RPT_COLLECTOR_UTIL;
    return {U::add_name_column,
            U::add_protocol_hint_column,
            U::add_channel_number_column,
            U::add_logical_channel_number_column,
            U::add_channel_width_column,
            rpt_with_info(U::add_base_data_rate_column, info),
            rpt_with_info(U::add_effective_data_rate_column, info),
            U::add_run_length_column,
            U::add_rate_match_fifo_mode_column,
            rpt_with_info(U::add_word_aligner_mode_column, info),
            U::add_align_pattern_column,
            rpt_with_info(U::add_align_loss_sync_error_num_column, info),
            rpt_with_info(U::add_num_align_cons_good_data_column, info),
            rpt_with_info(U::add_num_align_cons_pat_column, info),
            U::add_ppm_selection_column,
            U::add_low_latency_pcs_mode_column,
            U::add_8b_10b_mode_column,
            U::add_byte_deserializer_column,
            U::add_deserialization_factor_column};
}

std::vector<RPT_COLUMN_CALL> rpt_tx_channel_columns(const RPT_DEVICE_INFO* info) {
    using U = RPT_COLLECTOR_UTIL;
    return {U::add_name_column,
            U::add_channel_number_column,
            U::add_logical_channel_number_column,
            U::add_channel_width_column,
            rpt_with_info(U::add_base_data_rate_column, info),
            rpt_with_info(U::add_effective_data_rate_column, info),
            U::add_transmit_protocol_column,
            U::add_output_buffer_differential_voltage_column,
            U::add_8b_10b_mode_column,
            U::add_byte_serializer_column,
            U::add_serialization_factor_column};
}

RDB_TABLE_OBJECT* rpt_build_channel_table(RPT_COLLECTOR& collector, const char* name,
                                          const std::function<bool(CDB_ATOM_NODE*)>& pick,
                                          const std::vector<RPT_COLUMN_CALL>& helpers, bool transpose) {
    RPT_CHANNEL_TABLE frame;
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(collector.get_atom_netlist())) {
        if (atom == nullptr || !pick(atom))
            continue;
        RPT_STRINGS values, headers;
        for (const RPT_COLUMN_CALL& helper : helpers)
            helper(atom, values, headers);
        frame.add_row(values, headers);
    }
    if (frame.empty())
        return nullptr;
    RDB_TABLE_OBJECT* table = collector.create_table_object(name);
    for (const RPT_STRINGS& row : frame.rows())
        table->add_row(rpt_create_string_row(row));
    if (!transpose)
        return table;
    RDB_TABLE_OBJECT* transposed = rpt_transpose_table(table, true);
    delete table;
    return transposed;
}

RDB_TABLE_OBJECT* rpt_build_core_clock_summary_table(RPT_COLLECTOR& collector) {
    // The clocks in first-seen order, each with its PCSs in netlist order.
    std::vector<std::pair<const CDB_ATOM_OTERM*, std::vector<CDB_ATOM_NODE*>>> clocks;
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(collector.get_atom_netlist())) {
        if (atom == nullptr || (!atom->is_hssi_rx_pcs() && !atom->is_hssi_tx_pcs()))
            continue;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(CORE_CLOCK_IN, 0);
        if (iterm == nullptr || !iterm->is_connected())
            continue;
        const CDB_ATOM_OTERM* coreclock = iterm->get_source();
        if (coreclock == nullptr)
            RPT_FAIL("coreclock != 0");
        auto it =
            std::find_if(clocks.begin(), clocks.end(), [&](const auto& c) { return c.first == coreclock; });
        if (it == clocks.end())
            it = clocks.insert(clocks.end(), {coreclock, {}});
        it->second.push_back(atom);
    }
    if (clocks.empty())
        return nullptr;
    RDB_TABLE_OBJECT* table = collector.create_table_object(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY);
    std::size_t destinations = 0;
    for (const auto& c : clocks)
        destinations = std::max(destinations, c.second.size());
    const auto clock_name = [](const CDB_ATOM_OTERM* term) {
        CDB_ATOM_NODE* node = term->get_my_node();
        if (node != nullptr && node->is_clkbuf()) {
            const CDB_ATOM_ITERM* in = node->get_input_term_by_type(CLOCK_BUFFER_IN, 0);
            if (in == nullptr)
                RPT_FAIL("iterm != 0");
            if (in->is_connected() && in->get_source() != nullptr)
                node = in->get_source()->get_my_node();
        }
        return rpt_get_atom_short_name(node);
    };
    if (cfg_is_on("rpt_core_clock_slash_destionation", false)) {
        table->add_row(rpt_create_string_row({RDB_TBLE_HDR_CORE_CLOCK_SLASH_DESTINATION}));
        for (const auto& c : clocks) {
            table->add_row(rpt_create_string_row({clock_name(c.first)}));
            for (CDB_ATOM_NODE* pcs : c.second)
                table->add_row(rpt_create_string_row({"     - " + rpt_get_atom_short_name(pcs)}));
        }
        return table;
    }
    RPT_STRINGS header = {RDB_TBLE_HDR_CORE_CLOCK_SOURCE};
    for (std::size_t i = 1; i <= destinations; ++i)
        header.push_back(std::string(RDB_TBLE_HDR_DESTINATION) + std::to_string(i));
    table->add_row(rpt_create_string_row(header));
    for (const auto& c : clocks) {
        RPT_STRINGS row = {clock_name(c.first)};
        for (CDB_ATOM_NODE* pcs : c.second)
            row.push_back(rpt_get_atom_short_name(pcs));
        row.resize(destinations + 1, " ");
        table->add_row(rpt_create_string_row(row));
    }
    RDB_TABLE_OBJECT* transposed = rpt_transpose_table(table, true);
    delete table;
    return transposed;
}

// The central and clock-divider value groups and the block-use groups: one table per class.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_groups.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "compframe/cmp_setting_domains.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_always_enable_input_buffer",
                                          "hssi_skip_tx_cal_static_override"};
} // namespace

using namespace asmgx;

namespace {

// The oldest family's CMU PLL (uint 64, written by the central unsigned group's type 1101) and
// calibration block (int 116, type 1266) values that the groups write as they are into a 4-bit field:
// neither has a default, so an atom without one is refused by name before any group runs, as is a value
// the field cannot hold.
constexpr int SETTING_CMU_PLL_FIELD = 64;      // uint
constexpr int SETTING_CALIBRATION_FIELD = 116; // int
constexpr int FAMILY_OLDEST_TRANSCEIVERS = 6;
[[maybe_unused]] const bool s_domains_registered = [] {
    CMP_SETTING_DOMAIN cmu_pll{CGA_KIND_UINT,
                               SETTING_CMU_PLL_FIELD,
                               {{0, 15}},
                               "a CMU PLL's value of setting 64 (its 4-bit field 1101)"};
    cmu_pll.role = CDB_ATOM_ROLE_HSSI_CMU_PLL;
    cmu_pll.families = {FAMILY_OLDEST_TRANSCEIVERS};
    cmu_pll.required = true;
    CMP_SETTING_DOMAIN calibration{CGA_KIND_INT,
                                   SETTING_CALIBRATION_FIELD,
                                   {{0, 15}},
                                   "a calibration block's value of setting 116 (its 4-bit field 1266)"};
    calibration.role = CDB_ATOM_ROLE_HSSI_CALIBRATION;
    calibration.families = {FAMILY_OLDEST_TRANSCEIVERS};
    calibration.required = true;
    return cmp_register_setting_domains(ASMGX_TAG, {cmu_pll, calibration});
}();

// ---- rule hooks ----

// The transmitter calibration setting, or the fixed value args[0] on the parts that do not read it.
bool bool_unless_fixed(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value =
        c.flag(F_READ_TX_CAL) ? (c.read_bool(c.row.setting) ? 1 : 0) : static_cast<ulong32>(c.row.args[0]);
    return true;
}

bool int_unless_fixed(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = c.flag(F_READ_TX_CAL) ? static_cast<ulong32>(c.read_int(c.row.setting))
                                   : static_cast<ulong32>(c.row.args[0]);
    return true;
}

// A CMU divider: 9999 stands for 1 where the family says so; the setting is written minus one.
bool divider_minus_one(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read == 9999 && c.flag(F_MAP_9999))
        read = 1;
    *value = read - 1;
    return true;
}

// The PFD feedback select, checked against the routing that feeds the feedback input.
bool pfd_feedback(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    *value = read;
    const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(IP(911), 0);
    if (read == 0 || iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
        return true;
    const CDB_RE_OBJECT* term = iterm->get_equivalent_re_iterm();
    while (term != nullptr) {
        const CDB_RE_NODE* node = term->get_my_node();
        const int re_type = node != nullptr ? static_cast<int>(node->get_re_type()) : -1;
        if ((read == 1 && re_type == 554) ||
            (read == 2 && (re_type == 222 || re_type == 445 || re_type == 395)))
            return true;
        // An input's predecessor is its driver; an output's, its node's input.
        term =
            term->is_output() ? (node != nullptr ? node->get_single_iterm() : nullptr) : term->get_source();
    }
    c.fail("PFD_FB_CLOCK is not taking the specified by pfb_fb_select param.");
}

// The reference clock's coupling: the family-6 setting, or the driving input buffer's termination.
bool refclk_coupling(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.flag(F_FAMILY_6)) {
        *value = static_cast<ulong32>(c.read_enum(67));
        return true;
    }
    *value = 0;
    const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(IP(69), 0);
    if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
        return true;
    const CDB_ATOM_OTERM* refclk_fanin = iterm->get_source();
    if (refclk_fanin == nullptr)
        c.fail("refclk_fanin != NULL");
    const CDB_ATOM_NODE* refclk_io = refclk_fanin->get_my_node();
    if (refclk_io == nullptr)
        c.fail("refclk_io != NULL");
    if (!refclk_io->is_io_ibuf())
        c.fail("refclk_io->is_io_ibuf()");
    int oct = -1;
    if (!asmgx_read_enum(refclk_io, 19, &oct))
        c.fail("Illegal IO atom state");
    *value = static_cast<ulong32>(oct);
    return true;
}

bool low_bits_of_four_or_five(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read != 4 && read != 5)
        c.fail("(result == 4) || (result == 5)");
    *value = read & 3;
    return true;
}

bool output_connected(const CDB_ATOM_NODE* atom, int port) {
    return cdb_is_connected(atom->get_output_term_by_type(OP(port), 0));
}

// Written only for a divider whose outputs 385 or 398 drive something.
bool bool_if_outputs_used(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (!output_connected(c.atom, 385) && !output_connected(c.atom, 398))
        return false;
    *value = read;
    return true;
}

// 1 as soon as one input of usage 478 that the PLL's clock output feeds is a transmitter.
bool single_channel_mode(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = 0;
    const CDB_ATOM_OTERM* oterm = c.atom->get_output_term_by_type(OP(22), 0);
    if (oterm == nullptr)
        return true;
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
        if (iterm == nullptr)
            c.fail("iterm != NULL");
        const CDB_ATOM_NODE* fanout = iterm->get_my_node();
        if (fanout == nullptr)
            c.fail("fanout != NULL");
        if (static_cast<int>(iterm->get_any_usage_as()) == 478 && fanout->is_hssi_tx()) {
            *value = 1;
            break;
        }
    }
    return true;
}

// The receiver PCS that the PMA's data output (677) feeds, or null.
const CDB_ATOM_NODE* pcs_of_rx_pma(const ASMGX_ROW_CONTEXT& c) {
    const CDB_ATOM_OTERM* pma_dataout_oterm = c.atom->get_output_term_by_type(OP(677), 0);
    if (pma_dataout_oterm == nullptr)
        c.fail("pma_dataout_oterm != NULL");
    if (pma_dataout_oterm->get_number_of_fanout() == 0)
        return nullptr;
    const CDB_ATOM_ITERM* atom_datain_iterm = pma_dataout_oterm->get_fanout().front();
    if (atom_datain_iterm == nullptr)
        c.fail("atom_datain_iterm != NULL");
    const CDB_ATOM_NODE* pma_dataout_atom = atom_datain_iterm->get_my_node();
    if (pma_dataout_atom == nullptr)
        c.fail("pma_dataout_atom != NULL");
    return pma_dataout_atom->is_hssi_rx_pcs() ? pma_dataout_atom : nullptr;
}

bool rx_pll_of_channel(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = !c.read_bool(209) && !c.read_bool(196) ? 1 : 0;
    return true;
}

bool rx_pll_of_pma(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const ulong32 setting = c.read_uint(284);
    const CDB_ATOM_NODE* pcs = pcs_of_rx_pma(c);
    const bool pcs_setting = pcs != nullptr && c.read_bool_of(pcs, 196);
    *value = setting == 0 && !pcs_setting ? 1 : 0;
    return true;
}

bool always_enable_input_buffer() {
    return cfg_is_on("asmgx_always_enable_input_buffer", false);
}

bool input_buffer_of_channel(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = !c.read_bool(196) || always_enable_input_buffer() ? 1 : 0;
    return true;
}

bool input_buffer_of_pma(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = 1;
    if (const CDB_ATOM_NODE* pcs = pcs_of_rx_pma(c))
        *value = c.read_bool_of(pcs, 196) ? 0 : 1;
    if (always_enable_input_buffer())
        *value = 1;
    return true;
}

// A channel whose receiver clock comes from its CRU input 9: only the oldest family's model tells it.
bool tx_of_cru_clock(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (velmoriigx_cru_clock_input(c.atom) != 9)
        return false;
    *value = 1;
    return true;
}

// A clock divider that serves no transmitter PMA: 2 with both outputs idle, else 3.
bool tx_of_clock_divider(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    ASMGX_MODEL_BASE_SHARED* shared_model = gx_model()->get_base_shared_model();
    if (shared_model == nullptr)
        c.fail("shared_model != NULL");
    if (shared_model->get_tx_pma_atom_from_clkdiv(c.atom) != nullptr)
        return false;
    *value = !output_connected(c.atom, 385) && !output_connected(c.atom, 398) ? 2 : 3;
    return true;
}

bool three_in_family_44(const ASMGX_ROW_CONTEXT&, ulong32, ulong32* value) {
    if (static_cast<int>(ASM_MODEL::s_base_family) != 44)
        return false;
    *value = 3;
    return true;
}

// ---- the tables ----

const ASMGX_VALUE_CLASS CENTRAL_CGA_BOOL_TABLE = {
    "ASMGX_CENTRAL_CGA_BOOL",
    "GX_CENTRAL_CGA_BOOL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    // 1080 is a PCS bool id: no transceiver factory id reaches its row here, which is kept.
    {{{69},
      {ASMGX_B(1076, 161), ASMGX_B(1077, 160), ASMGX_B(1078, 169), ASMGX_B(1079, 279), ASMGX_B(1080, 166),
       ASMGX_B(1087, 170), ASMGX_B(1099, 216), ASMGX_B(2450, 419), ASMGX_B(2451, 418)}},
     {{71, 240, 241, 243},
      {ASMGX_B(1076, 161), ASMGX_B(1077, 160), ASMGX_R(1079, NONE, 279, asmgx_rule_bool_by_family, 156),
       ASMGX_B(1090, 157), ASMGX_B(1091, 158), ASMGX_B(1092, 159), ASMGX_B(1093, 70), ASMGX_B(1094, 155),
       ASMGX_B(1642, 70)}},
     {{70, 234}, {ASMGX_B(1103, 163)}},
     {{73, 226}, {ASMGX_B(1137, 154)}},
     {{72},
      {ASMGX_B(1262, 178), ASMGX_B(1263, 82), ASMGX_R(1264, NONE, 83, bool_unless_fixed, 1),
       ASMGX_B(1265, 179), ASMGX_B(1269, 349)}}}};

const ASMGX_VALUE_CLASS CENTRAL_CGA_UINT_TABLE = {
    "ASMGX_CENTRAL_CGA_UINT",
    "GX_CENTRAL_CGA_UINT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{69},
      {ASMGX_U(1085, 74), ASMGX_R(1088, UINT, 73, divider_minus_one),
       ASMGX_R(1089, UINT, 72, divider_minus_one)}},
     {{70, 234, 243},
      {ASMGX_U(1101, 64), ASMGX_U(1102, 65), ASMGX_U(1104, 66), ASMGX_U(1105, 67), ASMGX_U(1106, 62),
       ASMGX_U(1107, 61), ASMGX_U(1112, 63), ASMGX_U(1644, 62)}}}};

const ASMGX_VALUE_CLASS CENTRAL_CGA_INT_TABLE = {
    "ASMGX_CENTRAL_CGA_INT",
    "GX_CENTRAL_CGA_INT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{71, 240, 241}, {ASMGX_I(1095, 193)}},
     {{72}, {ASMGX_I(1266, 116), ASMGX_R(1267, NONE, 117, int_unless_fixed, 6)}}}};

const ASMGX_VALUE_CLASS CENTRAL_CGA_ENUM_TABLE = {
    "ASMGX_CENTRAL_CGA_ENUM",
    "GX_CENTRAL_CGA_ENUM",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{70, 234, 230, 232, 235, 237, 236},
      {ASMGX_R(1075, ENUM, 123, pfd_feedback), ASMGX_E(1111, 64), ASMGX_E(1619, 64)}},
     {{73}, {ASMGX_R(1138, NONE, 67, refclk_coupling)}},
     {{233}, {ASMGX_E(1609, 117), ASMGX_E(1610, 117)}}}};

const ASMGX_VALUE_CLASS CLKDIV_CGA_UINT_TABLE = {
    "ASMGX_CLKDIV_CGA_UINT",
    "GX_CLKDIV_CGA_UINT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{240, 241, 239}, {ASMGX_U(1116, 164), ASMGX_R(1119, UINT, 62, low_bits_of_four_or_five)}}}};

const ASMGX_VALUE_CLASS CLKDIV_CGA_BOOL_TABLE = {
    "ASMGX_CLKDIV_CGA_BOOL",
    "GX_CLKDIV_CGA_BOOL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{240, 241, 239}, {ASMGX_R(1118, BOOL, 278, bool_if_outputs_used)}}, {{243}, {ASMGX_B(1645, 278)}}}};

// The block-use groups: a block type of the class's sides writes its value (a type outside the rows
// writes nothing).
#define USE_CLASS(NAME, TABLE_NAME, ...)                                                                     \
    const ASMGX_VALUE_CLASS NAME = {#TABLE_NAME,        #TABLE_NAME, ASMGX_SOURCE,                           \
                                    ILLEGAL_HSSI_STATE, true,        {__VA_ARGS__}}

USE_CLASS(USE_QUAD_TABLE, ASMGX_USE_QUAD, {{69, 238}, {ASMGX_R(1073, NONE, 0, asmgx_rule_one)}});
USE_CLASS(USE_CMU_PLL_TABLE, ASMGX_USE_CMU_PLL, {{70, 234}, {ASMGX_R(1100, NONE, 0, asmgx_rule_one)}});
USE_CLASS(PMA_USE_RX_TABLE, ASMGX_PMA_USE_RX,
          {{220}, {ASMGX_R(2491, NONE, 0, asmgx_rule_one), ASMGX_R(2526, NONE, 0, asmgx_rule_one)}});
USE_CLASS(USE_REFCLK_DIVIDER_TABLE, ASMGX_USE_REFCLK_DIVIDER,
          {{73}, {ASMGX_R(1071, NONE, 0, asmgx_rule_one)}});
USE_CLASS(USE_CALIBRATION_BANDGAP_TABLE, ASMGX_USE_CALIBRATION_BANDGAP,
          {{72}, {ASMGX_R(1268, NONE, 0, asmgx_rule_one)}});
USE_CLASS(CMU_PLL_SINGLE_CHANNEL_MODE_TABLE, ASMGX_CMU_PLL_SINGLE_CHANNEL_MODE,
          {{70, 234}, {ASMGX_R(1097, NONE, 0, single_channel_mode)}});
USE_CLASS(PMA_USE_RX_PLL_TABLE, ASMGX_PMA_USE_RX_PLL,
          {{67, 230}, {ASMGX_R(1157, NONE, 0, rx_pll_of_channel)}},
          {{220, 222}, {ASMGX_R(1157, NONE, 0, rx_pll_of_pma)}});
USE_CLASS(PMA_USE_RX_INPUT_BUFFER_TABLE, ASMGX_PMA_USE_RX_INPUT_BUFFER,
          {{67, 230}, {ASMGX_R(1166, NONE, 0, input_buffer_of_channel)}},
          {{220, 222}, {ASMGX_R(1166, NONE, 0, input_buffer_of_pma)}},
          {{224}, {ASMGX_R(1166, NONE, 0, asmgx_rule_one)}});
USE_CLASS(PMA_USE_TX_TABLE, ASMGX_PMA_USE_TX, {{68}, {ASMGX_R(1165, NONE, 0, asmgx_rule_one)}},
          {{67, 230}, {ASMGX_R(1165, NONE, 0, tx_of_cru_clock)}},
          {{221, 223}, {ASMGX_R(1165, NONE, 0, asmgx_rule_constant, 3)}},
          {{225}, {ASMGX_R(1165, NONE, 0, asmgx_rule_one)}},
          {{239, 241, 240}, {ASMGX_R(1165, NONE, 0, tx_of_clock_divider)}},
          {{220}, {ASMGX_R(1165, NONE, 0, three_in_family_44)}});

#undef USE_CLASS

// The flag of the transmitter calibration settings in base family 50: read unless the part is an
// engineering sample without the override switch.
unsigned read_tx_cal_in_family_50() {
    if (static_cast<int>(ASM_MODEL::s_base_family) != 50)
        return 0;
    const bool read = cfg_is_on("hssi_skip_tx_cal_static_override", false) ||
                      !gx_model()->get_mzx_model()->check_to_include_es_related_code_change();
    return read ? F_READ_TX_CAL : 0;
}

} // namespace

namespace asmgx {
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pma_value_classes() {
    static const std::vector<const ASMGX_VALUE_CLASS*> CLASSES = {&CENTRAL_CGA_BOOL_TABLE,
                                                                  &CENTRAL_CGA_UINT_TABLE,
                                                                  &CENTRAL_CGA_INT_TABLE,
                                                                  &CENTRAL_CGA_ENUM_TABLE,
                                                                  &CLKDIV_CGA_UINT_TABLE,
                                                                  &CLKDIV_CGA_BOOL_TABLE,
                                                                  &USE_QUAD_TABLE,
                                                                  &USE_CMU_PLL_TABLE,
                                                                  &PMA_USE_RX_TABLE,
                                                                  &USE_REFCLK_DIVIDER_TABLE,
                                                                  &USE_CALIBRATION_BANDGAP_TABLE,
                                                                  &CMU_PLL_SINGLE_CHANNEL_MODE_TABLE,
                                                                  &PMA_USE_RX_PLL_TABLE,
                                                                  &PMA_USE_RX_INPUT_BUFFER_TABLE,
                                                                  &PMA_USE_TX_TABLE};
    return CLASSES;
}
} // namespace asmgx

ASMGX_CENTRAL_CGA_BOOL::ASMGX_CENTRAL_CGA_BOOL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, CENTRAL_CGA_BOOL_TABLE,
                        asmgx_family_flags("ASMGX_CENTRAL_CGA_BOOL", {{6, F_FAMILY_6 | F_READ_TX_CAL},
                                                                      {32, F_READ_TX_CAL},
                                                                      {42, F_READ_TX_CAL},
                                                                      {44, F_READ_TX_CAL},
                                                                      {50, 0}}) |
                            read_tx_cal_in_family_50()) {}

ASMGX_CENTRAL_CGA_UINT::ASMGX_CENTRAL_CGA_UINT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(
          g, CENTRAL_CGA_UINT_TABLE,
          asmgx_family_flags(
              "ASMGX_CENTRAL_CGA_UINT",
              {{6, 0}, {32, F_MAP_9999}, {42, F_MAP_9999}, {44, F_MAP_9999}, {50, F_MAP_9999}})) {}

ASMGX_CENTRAL_CGA_INT::ASMGX_CENTRAL_CGA_INT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(
          g, CENTRAL_CGA_INT_TABLE,
          asmgx_family_flags(
              "ASMGX_CENTRAL_CGA_INT",
              {{6, F_READ_TX_CAL}, {32, F_READ_TX_CAL}, {42, F_READ_TX_CAL}, {44, F_READ_TX_CAL}, {50, 0}}) |
              read_tx_cal_in_family_50()) {}

ASMGX_CENTRAL_CGA_ENUM::ASMGX_CENTRAL_CGA_ENUM(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(
          g, CENTRAL_CGA_ENUM_TABLE,
          asmgx_family_flags("ASMGX_CENTRAL_CGA_ENUM", {{6, F_FAMILY_6}, {32, 0}, {42, 0}, {50, 0}})) {}

ASMGX_CLKDIV_CGA_UINT::ASMGX_CLKDIV_CGA_UINT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, CLKDIV_CGA_UINT_TABLE, 0) {}

ASMGX_CLKDIV_CGA_BOOL::ASMGX_CLKDIV_CGA_BOOL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, CLKDIV_CGA_BOOL_TABLE, 0) {}

#define ASMGX_DEFINE_USE_CLASS(NAME, TABLE)                                                                  \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_TABLE_GROUP(g, TABLE, 0) {}
ASMGX_DEFINE_USE_CLASS(ASMGX_USE_QUAD, USE_QUAD_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_USE_CMU_PLL, USE_CMU_PLL_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_PMA_USE_RX, PMA_USE_RX_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_USE_REFCLK_DIVIDER, USE_REFCLK_DIVIDER_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_USE_CALIBRATION_BANDGAP, USE_CALIBRATION_BANDGAP_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_CMU_PLL_SINGLE_CHANNEL_MODE, CMU_PLL_SINGLE_CHANNEL_MODE_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_PMA_USE_RX_PLL, PMA_USE_RX_PLL_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_PMA_USE_RX_INPUT_BUFFER, PMA_USE_RX_INPUT_BUFFER_TABLE)
ASMGX_DEFINE_USE_CLASS(ASMGX_PMA_USE_TX, PMA_USE_TX_TABLE)
#undef ASMGX_DEFINE_USE_CLASS

// The transceiver PLL setting groups (channel PLLs 230, LC PLLs 232, CMU PLLs 234): one table per class.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pll"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"

using namespace asmgx;

namespace {

const std::vector<int> PLLS = {230, 232, 234};

// The type is the class's; nothing is written.
bool nothing(const ASMGX_ROW_CONTEXT&, ulong32, ulong32*) {
    return false;
}

// A CMU PLL whose type (enum 35) is not 14; 0 for the other PLLs.
bool cmu_pll_type_not_14(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = c.block_type == 234 && c.read_enum(35) != 14 ? 1 : 0;
    return true;
}

bool bool_453(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.block_type == 232)
        c.fail("block_type != BLOCK_HSSI_LC_PLL");
    const bool result = c.read_bool(453);
    if (c.block_type == 234 && c.read_enum(35) == 9) {
        if (result)
            c.fail("!result");
        return false;
    }
    *value = result ? 1 : 0;
    return true;
}

// The code tables of the charge pumps and the LC regulator: setting value -> code by the family's codes.
enum CODE_TABLE : int { CHARGE_PUMP, PD_CHARGE_PUMP, CHARGE_PUMP_HIGH, LC_REGULATOR };

struct CODE {
    long32 setting;
    int code;         // the code of the old families
    int revised;      // with the revised codes (-1: as the old code)
    int high_current; // with the revised and the high-current codes (-1: as revised)
};

// The rows of each table (an unlisted value is the table's error).
const std::vector<CODE>& codes_of(int table) {
    static const std::vector<CODE> CHARGE_PUMP_CODES = {
        {5, 0, -1, -1}, {10, 1, -1, -1}, {20, 2, 13, -1}, {30, 4, 14, -1}, {40, 5, 5, 19}};
    static const std::vector<CODE> HIGH_CODES = {
        {20, 2, -1, -1}, {24, 3, -1, -1},  {40, 5, -1, -1},   {48, 6, -1, -1},   {80, 7, 15, -1},
        {96, 8, 16, -1}, {120, 9, 17, -1}, {144, 10, 18, -1}, {160, 11, 11, 20}, {200, 12, 12, 21}};
    static const std::vector<CODE> REGULATOR_CODES = {
        {0, 0, -1, -1}, {10, 1, -1, -1}, {15, 2, 3, -1}, {20, 4, -1, -1}, {30, 5, 6, -1}};
    return table == CHARGE_PUMP_HIGH ? HIGH_CODES
           : table == LC_REGULATOR   ? REGULATOR_CODES
                                     : CHARGE_PUMP_CODES;
}

// The regulator setting the revised codes do not take.
constexpr long32 REGULATOR_NOT_REVISED = 20;

// The settings the code tables take, as the host refuses others by name before any group runs: the
// transceiver PLLs of the families whose devices list the high-current charge pump, the pd charge pump
// and the regulator; family 32 always has the revised codes. On family 50 only its production parts
// have them, which the group itself refuses by name. (The plain charge pump's table depends on the
// block's row, so it stays with its group.)
constexpr int SETTING_CHARGE_PUMP = 317, SETTING_REGULATOR = 320, SETTING_PD_CHARGE_PUMP = 322;
[[maybe_unused]] const bool s_domains_registered = [] {
    auto settings_of = [](int table, bool revised) {
        std::vector<long long> values;
        for (const CODE& code : codes_of(table))
            if (!(revised && table == LC_REGULATOR && code.setting == REGULATOR_NOT_REVISED))
                values.push_back(code.setting);
        return cmp_ranges_of(values);
    };
    CMP_SETTING_DOMAIN pump{CGA_KIND_INT, SETTING_CHARGE_PUMP, settings_of(CHARGE_PUMP_HIGH, false),
                            "a transceiver PLL's charge-pump current"};
    pump.role = CDB_ATOM_ROLE_HSSI_PLL;
    pump.families = {32, 42, 50};
    CMP_SETTING_DOMAIN pd_pump{CGA_KIND_INT, SETTING_PD_CHARGE_PUMP, settings_of(PD_CHARGE_PUMP, false),
                               "a transceiver PLL's pd charge pump current"};
    pd_pump.role = CDB_ATOM_ROLE_HSSI_PLL;
    pd_pump.families = {32, 42, 44, 50};
    CMP_SETTING_DOMAIN regulator{CGA_KIND_INT, SETTING_REGULATOR, settings_of(LC_REGULATOR, false),
                                 "a transceiver PLL's voltage regulator setting"};
    regulator.role = CDB_ATOM_ROLE_HSSI_PLL;
    regulator.families = {42, 44, 50};
    CMP_SETTING_DOMAIN revised = regulator;
    revised.values = settings_of(LC_REGULATOR, true);
    revised.families = {32};
    return cmp_register_setting_domains(ASMGX_TAG, {pump, pd_pump, regulator, revised});
}();

bool code_of(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    const int table = c.row.args[0];
    const long32 setting = static_cast<long32>(read);
    const bool revised = c.flag(F_REVISED_CODES);
    const bool high = revised && c.flag(F_HIGH_CURRENT_CODES);
    for (const CODE& code : codes_of(table)) {
        if (code.setting != setting)
            continue;
        if (table == LC_REGULATOR && setting == REGULATOR_NOT_REVISED && revised) {
            // Which parts have the revised codes is known only here: the project's value is refused by name.
            asmgx_refuse_atom(c.atom, asmgx_setting_text(CGA_KIND_INT, c.row.setting) +
                                          " is 20, which the revised codes of this part do not take (0, 10, 15 or 30)");
            c.fail("Invalid setting for PLL volt regular");
        }
        const int with_revised = revised && code.revised >= 0 ? code.revised : code.code;
        *value = static_cast<ulong32>(high && code.high_current >= 0 ? code.high_current : with_revised);
        return true;
    }
    c.fail(table == PD_CHARGE_PUMP ? "unknown pd charge pump current setting"
           : table == LC_REGULATOR ? "unknown LC voltage regulator setting"
                                   : "unknown charge pump current setting");
}

// The physical input of the PLL's logical input in its CMU's mapping vector.
bool remap_logical_to_physical(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const CDB_ATOM_NODE* cmu_atom = gx_model()->get_corresponding_cmu_atom(c.atom);
    asmgx_require_cmu(cmu_atom, c.atom);
    asmgx_cmu_map_size(cmu_atom, 5, 10, "Found inconsistent CMU_PLL physical <--> logical mapping vector size");
    ulong32 logical = 0;
    ulong32 position = 0;
    if (!asmgx_read_uint(c.atom, 109, &logical) || !asmgx_read_uint(c.atom, 39, &position))
        c.fail("Illegal HSSI PLL atom state");
    int physical = -1;
    if (!asmgx_read_enum_vector_entry(cmu_atom, 5, static_cast<int>(logical + 10 * position), &physical))
        c.fail("Illegal HSSI PLL atom state");
    *value = static_cast<ulong32>(physical);
    return true;
}

const ASMGX_VALUE_CLASS PLL_USE_PLL_TABLE = {"ASMGX_PLL_USE_PLL",
                                             "ASMGX_PLL_USE_PLL",
                                             ASMGX_SOURCE,
                                             ILLEGAL_HSSI_STATE,
                                             true,
                                             {{{230, 234}, {ASMGX_R(1136, NONE, 0, asmgx_rule_one)}}}};

const ASMGX_VALUE_CLASS PLL_CGA_TIME_TABLE = {"ASMGX_PLL_CGA_TIME",
                                              "ASMGX_PLL_CGA_TIME",
                                              ASMGX_SOURCE,
                                              ILLEGAL_HSSI_STATE,
                                              false,
                                              {{{232}, {ASMGX_R(1627, NONE, 0, asmgx_rule_one)}}}};

const ASMGX_VALUE_CLASS PLL_CGA_UINT_TABLE = {
    "ASMGX_PLL_CGA_UINT",
    "GX_PLL_CGA_UINT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{PLLS,
      {ASMGX_R(1132, NONE, 0, nothing), ASMGX_R(1133, NONE, 0, nothing), ASMGX_R(1134, NONE, 0, nothing),
       ASMGX_R(1623, NONE, 0, nothing)}}}};

const ASMGX_VALUE_CLASS PLL_CGA_BOOL_TABLE = {
    "ASMGX_PLL_CGA_BOOL",
    "GX_PLL_CGA_BOOL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{PLLS,
      {ASMGX_B(1108, 210), ASMGX_B(1614, 210), ASMGX_B(1109, 280), ASMGX_B(1615, 280), ASMGX_B(1110, 281),
       ASMGX_B(1616, 281), ASMGX_R(1113, NONE, 0, cmu_pll_type_not_14), ASMGX_R(2476, NONE, 0, bool_453)}}}};

const ASMGX_VALUE_CLASS PLL_CGA_INT_TABLE = {
    "ASMGX_PLL_CGA_INT",
    "GX_PLL_CGA_INT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{PLLS,
      {ASMGX_I(1121, 313), ASMGX_I(1618, 313), ASMGX_I(1122, 323), ASMGX_I(1612, 323), ASMGX_I(1123, 315),
       ASMGX_I(1613, 315), ASMGX_I(1124, 318), ASMGX_I(1125, 316), ASMGX_I(1626, 316), ASMGX_I(1126, 321),
       ASMGX_I(1625, 321), ASMGX_I(1127, 314), ASMGX_I(1624, 314),
       ASMGX_R(1128, INT, 317, code_of, CHARGE_PUMP), ASMGX_R(1129, INT, 322, code_of, PD_CHARGE_PUMP),
       ASMGX_R(1617, INT, 317, code_of, CHARGE_PUMP_HIGH), ASMGX_R(1130, INT, 320, code_of, LC_REGULATOR),
       ASMGX_R(1621, INT, 320, code_of, LC_REGULATOR)}}}};

const ASMGX_VALUE_CLASS PLL_REMAP_TABLE = {"ASMGX_PLL_REMAP_LOGICAL_TO_PHYSICAL",
                                           "GX_PLL_REMAP_LOGICAL_TO_PHYSICAL",
                                           ASMGX_SOURCE,
                                           ILLEGAL_HSSI_STATE,
                                           false,
                                           {{PLLS,
                                             {ASMGX_R(1120, NONE, 0, remap_logical_to_physical),
                                              ASMGX_R(1622, NONE, 0, remap_logical_to_physical)}}}};

bool base_device_is_456() {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    return static_cast<int>(asmcc_get_base_device(basic->get_device_enum())) == 456;
}

unsigned pll_int_flags() {
    switch (static_cast<int>(ASM_MODEL::s_base_family)) {
    case 32:
        return F_REVISED_CODES | F_HIGH_CURRENT_CODES;
    case 42:
        return base_device_is_456() ? F_HIGH_CURRENT_CODES : 0;
    case 50:
        return (gx_model()->get_mzx_model()->is_mzx_rev_b() ? F_REVISED_CODES : 0) |
               (base_device_is_456() ? F_HIGH_CURRENT_CODES : 0);
    default:
        return asmgx_family_flags("ASMGX_PLL_CGA_INT", {});
    }
}

} // namespace

namespace asmgx {
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pll_value_classes() {
    static const std::vector<const ASMGX_VALUE_CLASS*> CLASSES = {&PLL_USE_PLL_TABLE,  &PLL_CGA_TIME_TABLE,
                                                                  &PLL_CGA_UINT_TABLE, &PLL_CGA_BOOL_TABLE,
                                                                  &PLL_CGA_INT_TABLE,  &PLL_REMAP_TABLE};
    return CLASSES;
}
} // namespace asmgx

ASMGX_PLL_USE_PLL::ASMGX_PLL_USE_PLL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_USE_PLL_TABLE, 0) {}
ASMGX_PLL_CGA_TIME::ASMGX_PLL_CGA_TIME(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_CGA_TIME_TABLE, 0) {}
ASMGX_PLL_CGA_UINT::ASMGX_PLL_CGA_UINT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_CGA_UINT_TABLE, 0) {}
ASMGX_PLL_CGA_BOOL::ASMGX_PLL_CGA_BOOL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_CGA_BOOL_TABLE, 0) {}
ASMGX_PLL_CGA_INT::ASMGX_PLL_CGA_INT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_CGA_INT_TABLE, pll_int_flags()) {}
ASMGX_PLL_REMAP_LOGICAL_TO_PHYSICAL::ASMGX_PLL_REMAP_LOGICAL_TO_PHYSICAL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PLL_REMAP_TABLE, 0) {}

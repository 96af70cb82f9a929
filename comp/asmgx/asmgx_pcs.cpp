// The PCS setting groups: the value groups (one table per class), the self-test, connection and
// channel-use groups and the bonded-master group.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pcs"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "msgcore/msg_post.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_check_phfifo_bonded_connections",
                                          "asmgx_pcs_bonding_debug_msgs"};
} // namespace

using namespace asmgx;

namespace {

const std::vector<int> RX = {67, 218};
const std::vector<int> TX = {68, 219};

// ---- rule hooks ----

bool minus_one(const ASMGX_ROW_CONTEXT&, ulong32 read, ulong32* value) {
    *value = read - 1;
    return true;
}

bool uint_by_family_minus_one(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = c.read_uint(c.flag(F_FAMILY_6) ? c.row.args[0] : c.row.setting) - 1;
    return true;
}

// Minus one only when the setting args[0] is 0.
bool minus_one_if_other_zero(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    *value = c.read_uint(c.row.args[0]) == 0 ? read - 1 : read;
    return true;
}

// Self test on in mode 8 or 9: the pattern setting.
bool self_test_value(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const bool on = c.read_bool(201);
    const int mode = c.read_enum(56);
    if (!on || (mode != 8 && mode != 9))
        return false;
    *value = c.read_uint(39);
    return true;
}

// Whether a channel of this width is 8B/10B encoded; `text` for a width of neither kind.
bool encoded_width(const ASMGX_ROW_CONTEXT& c, ulong32 width, int coder, const char* text) {
    switch (width) {
    case 8:
    case 16:
    case 32:
        return coder != 0;
    case 10:
    case 20:
    case 40:
        return true;
    default:
        c.fail(text);
    }
}

bool double_width(const ASMGX_ROW_CONTEXT& c, int id) {
    return c.flag(F_DOUBLE_WIDTH) ? c.read_bool(id) : false;
}

// The run-length check's resolution: `steps` steps of `step` bits.
ulong32 run_length_steps(bool dw) {
    return dw ? 64 : 32;
}
ulong32 run_length_step(bool dw, bool encoded) {
    return dw ? (encoded ? 10 : 8) : (encoded ? 5 : 4);
}

// The receiver's data widths and, with the run-length check on, the run lengths of each resolution: the
// host refuses other values by name before any group runs. The double-width setting (bool 181) counts on
// the families that have it. The groups read them of the oldest family's receivers and of the receiver
// PCS of the others.
constexpr int SETTING_RUN_LENGTH = 40, SETTING_DATA_WIDTH = 38, SETTING_RUN_LENGTH_CHECK = 54,
              SETTING_CODER = 53, SETTING_DOUBLE_WIDTH = 181;
// The self-test settings and, per direction, the coder and the double-width setting the self-test
// programming reads.
constexpr int SETTING_SELF_TEST = 201, SETTING_SELF_TEST_MODE = 56;
struct SELF_TEST_DIRECTION {
    CDB_ATOM_ROLE role;
    int coder;
    int double_width;
    const char* what;
};
const SELF_TEST_DIRECTION SELF_TEST_DIRECTIONS[] = {
    {CDB_ATOM_ROLE_HSSI_RX_PCS, SETTING_CODER, 172, "a receiver's self-test mode"},
    {CDB_ATOM_ROLE_HSSI_TX_PCS, 48, 171, "a transmitter's self-test mode"}};
// The families of the PCS groups (as their family flags list them), and those with the double-width setting.
const std::vector<int> PCS_FAMILIES = {6, 32, 42, 44, 50};
const std::vector<int> DOUBLE_WIDTH_FAMILIES = {6, 32, 42, 50};
const CDB_ATOM_ROLE RECEIVER_ROLES[] = {CDB_ATOM_ROLE_HSSI_RX, CDB_ATOM_ROLE_HSSI_RX_PCS};

// The width conditions of an 8B/10B encoded channel (a 10, 20 or 40 bit width, or an 8, 16 or 32 bit width
// with a coder) and of one without, by the coder setting of the direction.
std::vector<std::vector<CMP_DOMAIN_CONDITION>> width_codings(bool encoded, int coder) {
    const CMP_DOMAIN_CONDITION narrow{CGA_KIND_UINT, SETTING_DATA_WIDTH, {{8, 8}, {16, 16}, {32, 32}}, false,
                                      "at an 8, 16 or 32 bit width"};
    if (!encoded)
        return {{narrow, {CGA_KIND_ENUM, coder, {{0, 0}}, true, "without a coder"}}};
    return {{{CGA_KIND_UINT, SETTING_DATA_WIDTH, {{10, 10}, {20, 20}, {40, 40}}, false, "at a 10, 20 or 40 bit width"}},
            {narrow, {CGA_KIND_ENUM, coder, {{-(1LL << 40), -1}, {1, 1LL << 40}}, false, "with a coder"}}};
}

// The self-test modes that the self-test groups' data trees list (both directions alike), by family,
// double width and coding: what a channel with self test on may take. Only the MZX devices have the
// groups.
struct SELF_TEST_MODES {
    int family;
    bool double_width;
    bool encoded;
    std::vector<int> modes; // values of CDB_CDR_SELF_TEST_MODE_ENUM
};
const std::vector<SELF_TEST_MODES> SELF_TEST_TABLE = {
    {50, false, false, {3, 6}}, // PRBS7, PRBS23
    {50, false, true, {1, 7}},  // low and high frequency
    {50, true, false, {3}},     // PRBS7
    {50, true, true, {7}},      // high frequency
};

[[maybe_unused]] const bool s_domains_registered = [] {
    std::vector<CMP_SETTING_DOMAIN> domains;
    // Every domain once for each receiver role.
    auto add = [&domains](CMP_SETTING_DOMAIN domain) {
        for (CDB_ATOM_ROLE role : RECEIVER_ROLES) {
            domain.role = role;
            domains.push_back(domain);
        }
    };
    CMP_SETTING_DOMAIN width{CGA_KIND_UINT, SETTING_DATA_WIDTH, {{8, 8}, {10, 10}, {16, 16}, {20, 20}, {32, 32}, {40, 40}},
                             "a receiver channel's data width"};
    width.families = PCS_FAMILIES;
    add(width);
    const CMP_DOMAIN_CONDITION check_on{CGA_KIND_BOOL, SETTING_RUN_LENGTH_CHECK, {{1, 1}}, false,
                                        "with the run-length check on"};
    for (int dw = 0; dw < 2; ++dw)
        for (int encoded = 0; encoded < 2; ++encoded)
            for (const std::vector<CMP_DOMAIN_CONDITION>& coding : width_codings(encoded != 0, SETTING_CODER)) {
                const ulong32 step = run_length_step(dw != 0, encoded != 0);
                std::vector<long long> lengths;
                for (ulong32 k = 1; k <= run_length_steps(dw != 0); ++k)
                    lengths.push_back(static_cast<long long>(k * step));
                CMP_SETTING_DOMAIN domain{CGA_KIND_UINT, SETTING_RUN_LENGTH, cmp_ranges_of(lengths),
                                          "a run length in steps of " + std::to_string(step)};
                domain.conditions = coding;
                domain.conditions.push_back(check_on);
                if (dw != 0) {
                    domain.families = DOUBLE_WIDTH_FAMILIES;
                    domain.conditions.push_back(
                        {CGA_KIND_BOOL, SETTING_DOUBLE_WIDTH, {{1, 1}}, false, "at double width"});
                } else {
                    // Single width: on the double-width families only with the setting off.
                    CMP_SETTING_DOMAIN single = domain;
                    single.families = DOUBLE_WIDTH_FAMILIES;
                    single.conditions.push_back(
                        {CGA_KIND_BOOL, SETTING_DOUBLE_WIDTH, {{0, 0}}, true, "at single width"});
                    add(std::move(single));
                    for (int family : PCS_FAMILIES)
                        if (std::find(DOUBLE_WIDTH_FAMILIES.begin(), DOUBLE_WIDTH_FAMILIES.end(), family) ==
                            DOUBLE_WIDTH_FAMILIES.end())
                            domain.families.push_back(family);
                }
                add(std::move(domain));
            }
    // With self test on, the self-test programming reads the channel's width and finds the mode in the
    // family's table of modes by double width and coding.
    const CMP_DOMAIN_CONDITION self_test_on{CGA_KIND_BOOL, SETTING_SELF_TEST, {{1, 1}}, false, "with self test on"};
    for (const SELF_TEST_DIRECTION& direction : SELF_TEST_DIRECTIONS) {
        CMP_SETTING_DOMAIN self_test_width = width;
        self_test_width.role = direction.role;
        self_test_width.what = "a transmitter channel's data width";
        self_test_width.families.clear();
        for (const SELF_TEST_MODES& modes : SELF_TEST_TABLE)
            if (std::find(self_test_width.families.begin(), self_test_width.families.end(), modes.family) ==
                self_test_width.families.end())
                self_test_width.families.push_back(modes.family);
        self_test_width.conditions = {self_test_on};
        if (direction.role != CDB_ATOM_ROLE_HSSI_RX_PCS) // the receiver's width holds without self test too
            domains.push_back(self_test_width);
        for (const SELF_TEST_MODES& modes : SELF_TEST_TABLE) {
            CMP_SETTING_DOMAIN domain{CGA_KIND_ENUM, SETTING_SELF_TEST_MODE,
                                      cmp_ranges_of(std::vector<long long>(modes.modes.begin(), modes.modes.end())),
                                      direction.what};
            domain.role = direction.role;
            domain.families = {modes.family};
            const long long dw = modes.double_width ? 1 : 0;
            for (const std::vector<CMP_DOMAIN_CONDITION>& coding : width_codings(modes.encoded, direction.coder)) {
                domain.conditions = coding;
                domain.conditions.push_back(self_test_on);
                domain.conditions.push_back({CGA_KIND_BOOL, direction.double_width, {{dw, dw}}, dw == 0,
                                             dw != 0 ? "at double width" : "at single width"});
                domains.push_back(domain);
            }
        }
    }
    return cmp_register_setting_domains(ASMGX_TAG, std::move(domains));
}();

// The run length in steps of the channel's resolution (the maximum as 0).
bool run_length(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const ulong32 r = c.read_uint(SETTING_RUN_LENGTH);
    const ulong32 w = c.read_uint(SETTING_DATA_WIDTH);
    const bool check_on = c.read_bool(SETTING_RUN_LENGTH_CHECK);
    const bool dw = double_width(c, SETTING_DOUBLE_WIDTH);
    const int coder = c.read_enum(SETTING_CODER);
    const bool encoded = encoded_width(c, w, coder, "illegal data width for RX channel");
    const ulong32 steps = run_length_steps(dw);
    const ulong32 step = run_length_step(dw, encoded);
    if (!check_on)
        return false;
    if (r % step != 0)
        c.fail("HSSI RX run length setting is not a multiple of modal resolution");
    if (r < step)
        c.fail("HSSI RX run length setting is less than minimum requirement");
    if (r > steps * step)
        c.fail("HSSI RX run length setting is greater than maximum threshold");
    *value = r == steps * step ? 0 : r / step;
    return true;
}

bool align_length(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const ulong32 length = c.read_uint(41);
    const bool dw = double_width(c, 181);
    *value = length == 16 && !dw ? 8 : length;
    return true;
}

// The byte-ordering width: 0 without byte ordering, 9 with 8B/10B, else the channel's byte.
bool byte_order(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.read_enum(c.row.args[0]) == 0) {
        *value = 0;
        return true;
    }
    if (c.read_enum(53) != 0) {
        *value = 9;
        return true;
    }
    switch (c.read_uint(38)) {
    case 8:
    case 16:
    case 32:
        *value = 8;
        return true;
    case 10:
    case 20:
    case 40:
        *value = 10;
        return true;
    default:
        c.fail("invalid HSSI RX channel width found");
    }
}

CDB_ATOM_NODE* cmu_of(const ASMGX_ROW_CONTEXT& c) {
    CDB_ATOM_NODE* cmu_atom = gx_model()->get_corresponding_cmu_atom(c.atom);
    // A well-formed project can leave its channel's quad without a CMU: that is refused by name.
    if (cmu_atom == nullptr)
        asmgx_refuse_atom(c.atom, "its quad holds no CMU atom, which the channel's settings need");
    return cmu_atom;
}

// A bonded PCI Express Gen2 x8 channel of a quad the die marks (integer 16).
bool is_pcie_gen2_x8(const ASMGX_ROW_CONTEXT& c) {
    const CDB_ATOM_NODE* cmu_atom = cmu_of(c);
    if (c.read_enum(63) != 1 || c.read_enum_of(cmu_atom, 47) != 0)
        return false;
    const CDB_ATOM_NODE* hip_atom = nullptr;
    if (c.block_type == 218) {
        const CDB_ATOM_OTERM* oterm = c.atom->get_output_term_by_type(OP(838), 0);
        if (!cdb_is_connected(oterm))
            return false;
        hip_atom = oterm->get_fanout().front()->get_my_node();
    } else if (c.block_type == 219) {
        const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(IP(884), 0);
        if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
            return false;
        const CDB_ATOM_OTERM* oterm = iterm->get_source();
        if (oterm == nullptr)
            c.fail("oterm != NULL");
        hip_atom = oterm->get_my_node();
    }
    if (hip_atom == nullptr)
        c.fail("hip_atom != NULL");
    if (!hip_atom->is_hssi_pcie_hip())
        c.fail("hip_atom->is_hssi_pcie_hip()");
    if (c.read_uint_of(hip_atom, 165) != 8)
        return false;
    ASMGX_MODEL_BASE_SHARED* shared = gx_model()->get_base_shared_model();
    if (shared == nullptr)
        c.fail("shared_model != NULL");
    const unsigned int quad_gid = shared->get_container_device_gid(
        static_cast<unsigned int>(c.atom->get_location_index()), DEV_ELEMENT_ENUM(ELEMENT_QUAD));
    if (quad_gid == DEV_ILLEGAL_GLOBAL_ID)
        c.fail("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    long32 marker = -1;
    return ASM_MODEL::s_ddb_proxy->get_die_info()->get_int_data(quad_gid, 16, &marker) && marker != -1;
}

// The channel's bonding mode: the quad's, 0 when unbonded (where the family says so) or in the two
// channel-only modes; a marked Gen2 x8 channel writes 1 and warns once per run.
bool bonding_mode(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.flag(F_GEN2_X8_FIX) && is_pcie_gen2_x8(c)) {
        unsigned& posted = asmgx_errata_warning_count();
        if (posted == 0) {
            MSG_POST* warning = asmgx_post_errata_compensation_warning();
            warning->post();
            asmgx_delete_message(warning);
            ++posted;
        }
        *value = 1;
        return true;
    }
    const CDB_ATOM_NODE* cmu_atom = cmu_of(c);
    const int quad_mode = c.read_enum_of(cmu_atom, 47);
    const int bonding = c.read_enum(63);
    if (bonding == 0)
        *value = c.flag(F_UNBONDED_ZERO) ? 0 : static_cast<ulong32>(quad_mode);
    else if (bonding == 3 || bonding == 4)
        *value = 0;
    else
        *value = static_cast<ulong32>(quad_mode);
    return true;
}

// A bit string, last character bit 0.
ulong32 pattern_value(const ASMGX_ROW_CONTEXT& c, const std::string& text) {
    ulong32 value = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char temp_char = text[n - 1 - i];
        if (temp_char != '0' && temp_char != '1')
            c.fail("(temp_char == '0') || (temp_char == '1')");
        if (temp_char == '1' && i < 32)
            value |= 1u << i;
    }
    return value;
}

// What a pattern row checks on the way (args[0]).
enum PATTERN_STEP : int { PLAIN = 0, RATE_MATCH = 1, RATE_MATCH_UNLESS_192 = 2, BYTE_ORDER_REPACK = 4 };

void check_rate_match(const ASMGX_ROW_CONTEXT& c, std::size_t length) {
    const bool on = c.flag(F_RATE_MATCH_BOOL) ? c.read_bool(357) : c.read_enum(54) != 0;
    if (!on)
        return;
    if (c.index == -1 || (c.block_type != 67 && c.block_type != 218))
        c.fail("(index != -1) && ((block_type == BLOCK_GX_RX) || (block_type == BLOCK_GX_RX_PCS))");
    if (c.read_uint(82) != length)
        c.fail("invalid HSSI RX rate match pattern size found");
}

bool pattern(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const std::string text = c.read_string(c.row.setting);
    ulong32 v = pattern_value(c, text);
    const int steps = c.row.args[0];
    if ((steps & BYTE_ORDER_REPACK) != 0 && c.flag(F_REMAP_BYTE_ORDER)) {
        const ulong32 low = v & 0x3FF;
        switch (c.read_enum(98)) {
        case 4:
            v = (((v >> 8) & 0xFF) << 10) | low;
            break;
        case 5:
            v = (((v >> 9) & 0x1FF) << 10) | low;
            break;
        case 6:
            v = (((v >> 10) & 0x3FF) << 10) | low;
            break;
        default:
            break;
        }
    }
    if ((steps & RATE_MATCH) != 0 ||
        ((steps & RATE_MATCH_UNLESS_192) != 0 && !c.flag(F_RATE_MATCH_BOOL) && !c.read_bool(192)))
        check_rate_match(c, text.size());
    *value = v;
    return true;
}

// Twenty bits of the alignment pattern per arch index.
bool word_align(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const std::string text = c.read_string(0);
    const std::size_t str_size = text.size();
    if (str_size > 40)
        c.fail("str_size <= MAX_ALIGN_LENGTH");
    const long32 arch_index = c.arch_index();
    if (arch_index < 0 || arch_index >= 2)
        c.fail("(arch_index >= 0) && (static_cast<DWORD>(arch_index) < NUM_AG_ALIGNS)");
    if (c.read_uint(41) != str_size)
        c.fail("HSSI RX align pattern string size does not match parameter align_pattern_length");
    pattern_value(c, text); // the characters are checked as for every pattern
    ulong32 v = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        const std::size_t bit = 20 * static_cast<std::size_t>(arch_index) + i;
        if (bit < str_size && text[str_size - 1 - bit] == '1')
            v |= 1u << i;
    }
    *value = v;
    return true;
}

// The self-test programming of the atom's mode from the arch group's data-tree table (by double width,
// then by 8B/10B, then by mode name).
bool self_test_mode(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (!c.read_bool(201))
        return false;
    const int mode = c.read_enum(56);
    const int coder = c.read_enum(c.row.args[0]);
    const bool dw = double_width(c, c.row.args[1]);
    const bool encoded = encoded_width(c, c.read_uint(38), coder, "invalid HSSI data width");
    const ASMDB_DIRT* stm_dirt = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, c.group.db_group());
    if (stm_dirt == nullptr || !stm_dirt->is_inner_node())
        c.fail("(stm_dirt != NULL) && stm_dirt->is_inner_node()");
    const ASMDB_DIRT* temp_dirt = stm_dirt->get_child_at(dw ? 1 : 0);
    if (temp_dirt == nullptr || !temp_dirt->is_inner_node())
        c.fail("(temp_dirt != NULL) && temp_dirt->is_inner_node()");
    temp_dirt = temp_dirt->get_child_at(encoded ? 1 : 0);
    if (temp_dirt == nullptr || !temp_dirt->is_inner_node())
        c.fail("(temp_dirt != NULL) && temp_dirt->is_inner_node()");
    std::vector<const ASMDB_DIRT*> entries;
    temp_dirt->get_children(entries);
    for (const ASMDB_DIRT* entry : entries) {
        if (entry == nullptr || !entry->is_inner_node())
            c.fail("(temp_dirt != NULL) && temp_dirt->is_inner_node()");
        const ASMDB_DIRT* name_dirt = entry->get_child(ASMDB_DIRT_TYPE(4));
        if (name_dirt == nullptr || !name_dirt->is_string_node())
            c.fail("(name_dirt != NULL) && name_dirt->is_string_node()");
        const std::string stm_str = name_dirt->get_string();
        if (!astr_exists_cdb_cdr_self_test_mode_enum_by_string(stm_str.c_str()))
            c.fail("::astr_exists_cdb_cdr_self_test_mode_enum_by_string(stm_str.c_str())");
        if (astr_get_cdb_cdr_self_test_mode_enum_by_string(stm_str.c_str()) != mode)
            continue;
        const ASMDB_DIRT* settings_dirt = entry->get_child(ASMDB_DIRT_TYPE(24));
        if (settings_dirt == nullptr || !settings_dirt->is_integer_node())
            c.fail("(settings_dirt != NULL) && settings_dirt->is_integer_node()");
        *value = static_cast<ulong32>(settings_dirt->get_integer(0));
        return true;
    }
    c.fail("No programming information found for HSSI self test mode setting");
}

// Whether the input (port args[0], literal the arch index) is connected; a constant counts.
bool input_connected(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const long32 literal = c.arch_index() < 0 ? 0 : c.arch_index();
    const CDB_ATOM_ITERM* iterm =
        c.atom->get_input_term_by_type(IP(c.row.args[0]), static_cast<unsigned short>(literal));
    *value = cdb_is_connected(iterm) ? 1 : 0;
    return true;
}

// Whether the CMU output driving the input (usage args[1]) has its input args[2] connected.
bool connected_through_cmu(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const long32 literal = c.arch_index() < 0 ? 0 : c.arch_index();
    const CDB_ATOM_ITERM* iterm =
        c.atom->get_input_term_by_type(IP(c.row.args[0]), static_cast<unsigned short>(literal));
    *value = 0;
    if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd() ||
        iterm->get_source() == nullptr)
        return true;
    const CDB_ATOM_OTERM* oterm = iterm->get_source();
    const CDB_ATOM_NODE* cmu_atom = oterm->get_my_node();
    if (cmu_atom == nullptr)
        c.fail("cmu_atom != NULL");
    if (static_cast<int>(oterm->get_any_usage_as()) != c.row.args[1])
        c.fail("oterm->get_any_usage_as() == cmu_output_port_type");
    if (!cmu_atom->is_hssi_cmu())
        c.fail("cmu_atom->is_hssi_cmu()");
    const CDB_ATOM_ITERM* cmu_iterm =
        cmu_atom->get_input_term_by_type(IP(c.row.args[2]), oterm->get_literal_index());
    *value = cdb_is_connected(cmu_iterm) ? 1 : 0;
    return true;
}

// A channel whose receiver clock comes from its CRU input 9 (base family 44: every channel).
bool cru_clock_nine(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (static_cast<int>(ASM_MODEL::s_base_family) != 44 && velmoriigx_cru_clock_input(c.atom) != 9)
        return false;
    *value = 1;
    return true;
}

// ---- the tables ----

const ASMGX_VALUE_CLASS PCS_CGA_BOOL_TABLE = {
    "ASMGX_PCS_CGA_BOOL",
    "GX_PCS_CGA_BOOL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{RX, {ASMGX_B(1080, 166), ASMGX_R(1084, NONE, 167, asmgx_rule_bool_by_family, 168),
           ASMGX_B(1201, 357), ASMGX_B(1204, 182),
           ASMGX_B(1205, 220), ASMGX_B(1207, 221),
           ASMGX_B(1212, 202), ASMGX_B(1218, 56),
           ASMGX_B(1231, 333), ASMGX_B(1236, 192),
           ASMGX_B(1237, 194), ASMGX_B(1238, 222),
           ASMGX_B(1239, 200), ASMGX_B(1862, 57),
           ASMGX_B(1864, 181), ASMGX_B(1865, 183),
           ASMGX_B(1866, 184), ASMGX_B(1867, 185),
           ASMGX_B(1868, 186), ASMGX_B(1869, 187),
           ASMGX_B(1870, 188), ASMGX_B(1871, 189),
           ASMGX_B(1872, 190), ASMGX_B(1873, 191),
           ASMGX_B(1874, 176), ASMGX_B(1875, 193),
           ASMGX_B(1876, 195), ASMGX_B(1877, 196),
           ASMGX_B(1881, 401), ASMGX_B(1883, 199),
           ASMGX_B(1884, 54),  ASMGX_B(1886, 203),
           ASMGX_B(1887, 204), ASMGX_B(1898, 180),
           ASMGX_B(1899, 177), ASMGX_B(1915, 228),
           ASMGX_B(2414, 323), ASMGX_B(2415, 328),
           ASMGX_B(2416, 329), ASMGX_B(2418, 325),
           ASMGX_B(2421, 377), ASMGX_B(2423, 330),
           ASMGX_B(2424, 326), ASMGX_B(2427, 374),
           ASMGX_B(2429, 327), ASMGX_B(2430, 382),
           ASMGX_B(2436, 375), ASMGX_B(2441, 380),
           ASMGX_B(2442, 381), ASMGX_B(2445, 379),
           ASMGX_B(2448, 378), ASMGX_B(2452, 421),
           ASMGX_B(2453, 420), ASMGX_B(2454, 443)}},
     {TX,
      {ASMGX_B(1199, 217), ASMGX_B(1214, 56), ASMGX_B(1215, 213), ASMGX_B(1224, 212), ASMGX_B(1228, 218),
       ASMGX_B(1230, 200), ASMGX_B(1905, 57), ASMGX_B(1907, 173), ASMGX_B(1908, 174), ASMGX_B(1909, 175),
       ASMGX_B(1910, 176), ASMGX_B(1911, 177), ASMGX_B(2426, 374), ASMGX_B(2431, 376), ASMGX_B(2432, 327),
       ASMGX_B(2433, 336), ASMGX_B(2436, 375), ASMGX_B(2446, 379), ASMGX_B(2447, 378)}}}};

const ASMGX_VALUE_CLASS PCS_CGA_INT_TABLE = {
    "ASMGX_PCS_CGA_INT",
    "GX_PCS_CGA_INT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{218}, {ASMGX_I(2413, 305), ASMGX_I(2428, 306), ASMGX_I(2435, 304), ASMGX_I(2438, 308)}}}};

const ASMGX_VALUE_CLASS PCS_CGA_UINT_TABLE = {"ASMGX_PCS_CGA_UINT",
                                              "GX_PCS_CGA_UINT",
                                              ASMGX_SOURCE,
                                              ILLEGAL_HSSI_STATE,
                                              false,
                                              {{RX,
                                                {ASMGX_U(1202, 83),
                                                 ASMGX_U(1241, 98),
                                                 ASMGX_R(1242, UINT, 79, minus_one_if_other_zero, 77),
                                                 ASMGX_U(1243, 77),
                                                 ASMGX_R(1245, NONE, 254, uint_by_family_minus_one, 76),
                                                 ASMGX_R(1246, UINT, 78, minus_one),
                                                 ASMGX_U(1247, 42),
                                                 ASMGX_U(1253, 246),
                                                 ASMGX_U(1254, 253),
                                                 ASMGX_U(1255, 252),
                                                 ASMGX_U(1256, 248),
                                                 ASMGX_U(1257, 247),
                                                 ASMGX_U(1258, 80),
                                                 ASMGX_U(1259, 81),
                                                 ASMGX_R(1261, NONE, 0, self_test_value),
                                                 ASMGX_U(2417, 251),
                                                 ASMGX_U(2420, 277),
                                                 ASMGX_U(2422, 250),
                                                 ASMGX_U(2425, 276),
                                                 ASMGX_U(2434, 275),
                                                 ASMGX_U(2437, 249),
                                                 ASMGX_U(2443, 274),
                                                 ASMGX_R(1240, NONE, 0, run_length),
                                                 ASMGX_R(1244, NONE, 0, align_length),
                                                 ASMGX_R(1260, NONE, 0, byte_order, 55),
                                                 ASMGX_R(1882, NONE, 0, byte_order, 98)}},
                                               {TX,
                                                {ASMGX_R(1261, NONE, 0, self_test_value), ASMGX_U(1913, 133),
                                                 ASMGX_U(2444, 274), ASMGX_U(2449, 133)}}}};

const ASMGX_VALUE_CLASS PCS_CGA_ENUM_TABLE = {
    "ASMGX_PCS_CGA_ENUM",
    "GX_PCS_CGA_ENUM",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{RX,
      {ASMGX_R(1081, NONE, 0, bonding_mode), ASMGX_E(1082, 52), ASMGX_E(1083, 63), ASMGX_E(1200, 54),
       ASMGX_E(1219, 60), ASMGX_E(1220, 58), ASMGX_E(1221, 59), ASMGX_E(1222, 57), ASMGX_E(1912, 53),
       ASMGX_E(1918, 55), ASMGX_E(2412, 73), ASMGX_E(2419, 99), ASMGX_E(2440, 98)}},
     {TX,
      {ASMGX_R(1081, NONE, 0, bonding_mode), ASMGX_E(1082, 24), ASMGX_E(1083, 63), ASMGX_E(1216, 50),
       ASMGX_E(1217, 49), ASMGX_E(1223, 62), ASMGX_E(1912, 48), ASMGX_E(2412, 73)}}}};

const ASMGX_VALUE_CLASS PCS_CGA_STRING_TABLE = {
    "ASMGX_PCS_CGA_STRING",
    "GX_PCS_CGA_STRING",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{RX,
      {ASMGX_R(1086, STRING, 11, pattern, PLAIN), ASMGX_R(1248, STRING, 0, word_align),
       ASMGX_R(1249, STRING, 12, pattern, RATE_MATCH),
       ASMGX_R(1250, STRING, 13, pattern, RATE_MATCH_UNLESS_192), ASMGX_R(1251, STRING, 15, pattern, PLAIN),
       ASMGX_R(1252, STRING, 14, pattern, BYTE_ORDER_REPACK)}},
     // No transceiver factory id reaches 1905 here (it is a PCS bool id): the row is kept.
     {TX, {ASMGX_R(1905, STRING, 0, pattern, PLAIN)}}}};

const ASMGX_VALUE_CLASS PCS_SELF_TEST_MODE_TABLE = {
    "ASMGX_PCS_SELF_TEST_MODE",
    "GX_PCS_SELF_TEST_MODE",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    true,
    {{RX, {ASMGX_R(1211, NONE, 0, self_test_mode, 53, 172), ASMGX_R(1206, NONE, 0, self_test_mode, 0, 0)}},
     {TX, {ASMGX_R(1206, NONE, 0, self_test_mode, 48, 171), ASMGX_R(1211, NONE, 0, self_test_mode, 0, 0)}}}};

const ASMGX_VALUE_CLASS PCS_FIND_CONNECTION_TABLE = {
    "ASMGX_PCS_FIND_CONNECTION",
    "GX_PCS_FIND_CONNECTION",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{RX,
      {ASMGX_R(1203, NONE, 0, connected_through_cmu, 473, 227, 250),
       ASMGX_R(1232, NONE, 0, input_connected, 474), ASMGX_R(1233, NONE, 0, input_connected, 494),
       ASMGX_R(1234, NONE, 0, input_connected, 495), ASMGX_R(1235, NONE, 0, input_connected, 493)}},
     {TX,
      {ASMGX_R(1225, NONE, 0, input_connected, 474), ASMGX_R(1226, NONE, 0, input_connected, 476),
       ASMGX_R(1227, NONE, 0, input_connected, 477),
       ASMGX_R(1229, NONE, 0, connected_through_cmu, 473, 226, 249)}}}};

const ASMGX_VALUE_CLASS PCS_USE_CHANNEL_TABLE = {
    "ASMGX_PCS_USE_CHANNEL",
    "GX_PCS_USE_CHANNEL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    true,
    {{{67, 220}, {ASMGX_R(1210, NONE, 0, asmgx_rule_one), ASMGX_R(1213, NONE, 0, cru_clock_nine)}},
     {{218, 234, 230}, {ASMGX_R(1210, NONE, 0, asmgx_rule_one)}},
     {{68, 221, 219, 223, 239, 241, 240}, {ASMGX_R(1213, NONE, 0, asmgx_rule_one)}}}};

} // namespace

namespace asmgx {
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pcs_value_classes() {
    static const std::vector<const ASMGX_VALUE_CLASS*> CLASSES = {
        &PCS_CGA_BOOL_TABLE,   &PCS_CGA_INT_TABLE,        &PCS_CGA_UINT_TABLE,        &PCS_CGA_ENUM_TABLE,
        &PCS_CGA_STRING_TABLE, &PCS_SELF_TEST_MODE_TABLE, &PCS_FIND_CONNECTION_TABLE, &PCS_USE_CHANNEL_TABLE};
    return CLASSES;
}
} // namespace asmgx

ASMGX_PCS_CGA_BOOL::ASMGX_PCS_CGA_BOOL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(
          g, PCS_CGA_BOOL_TABLE,
          asmgx_family_flags("ASMGX_PCS_CGA_BOOL", {{6, F_FAMILY_6}, {32, 0}, {42, 0}, {44, 0}, {50, 0}})) {}

ASMGX_PCS_CGA_INT::ASMGX_PCS_CGA_INT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_CGA_INT_TABLE, 0) {}

ASMGX_PCS_CGA_UINT::ASMGX_PCS_CGA_UINT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_CGA_UINT_TABLE,
                        asmgx_family_flags("ASMGX_PCS_CGA_UINT", {{6, F_FAMILY_6 | F_DOUBLE_WIDTH},
                                                                  {32, F_DOUBLE_WIDTH},
                                                                  {42, F_DOUBLE_WIDTH},
                                                                  {50, F_DOUBLE_WIDTH},
                                                                  {44, 0}})) {}

ASMGX_PCS_CGA_ENUM::ASMGX_PCS_CGA_ENUM(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_CGA_ENUM_TABLE,
                        asmgx_family_flags("ASMGX_PCS_CGA_ENUM", {{6, 0},
                                                                  {32, F_UNBONDED_ZERO | F_GEN2_X8_FIX},
                                                                  {42, F_UNBONDED_ZERO},
                                                                  {44, 0},
                                                                  {50, F_UNBONDED_ZERO | F_GEN2_X8_FIX}})) {}

ASMGX_PCS_CGA_STRING::ASMGX_PCS_CGA_STRING(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(
          g, PCS_CGA_STRING_TABLE,
          asmgx_family_flags("ASMGX_PCS_CGA_STRING", {{6, 0},
                                                      {32, F_RATE_MATCH_BOOL | F_REMAP_BYTE_ORDER},
                                                      {42, F_RATE_MATCH_BOOL | F_REMAP_BYTE_ORDER},
                                                      {44, F_RATE_MATCH_BOOL | F_REMAP_BYTE_ORDER},
                                                      {50, F_RATE_MATCH_BOOL | F_REMAP_BYTE_ORDER}})) {}

ASMGX_PCS_SELF_TEST_MODE::ASMGX_PCS_SELF_TEST_MODE(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_SELF_TEST_MODE_TABLE,
                        asmgx_family_flags("ASMGX_PCS_SELF_TEST_MODE", {{6, F_DOUBLE_WIDTH},
                                                                        {32, F_DOUBLE_WIDTH},
                                                                        {42, F_DOUBLE_WIDTH},
                                                                        {50, F_DOUBLE_WIDTH},
                                                                        {44, 0}})) {}

ASMGX_PCS_FIND_CONNECTION::ASMGX_PCS_FIND_CONNECTION(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_FIND_CONNECTION_TABLE, 0) {}

ASMGX_PCS_USE_CHANNEL::ASMGX_PCS_USE_CHANNEL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PCS_USE_CHANNEL_TABLE, 0) {}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_PCS_BONDED_MASTER_UP

namespace {

[[noreturn]] void pcs_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, ASMGX_SOURCE, line);
}

long32 channel_of(const CDB_ATOM_NODE* atom, const char* text, int line) {
    long32 channel = -1;
    if (!ASM_MODEL::s_ddb_proxy->get_die_info()->get_int_data(
            static_cast<ulong32>(atom->get_location_index()), DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel))
        pcs_error(text, line);
    if (channel < 0 || channel > 3)
        pcs_error("channel_id >= 0 && channel_id < 4", line);
    return channel;
}

long32 y_of(const CDB_ATOM_NODE* atom) {
    DEV_LOCATION location;
    ASM_MODEL::s_ddb_proxy->get_die_info()->get_location(static_cast<ulong32>(atom->get_location_index()),
                                                         location);
    return location[DEV_LOCATION_Y];
}

// The quad of a PCS atom, its number (0 to 2) and its X coordinate.
void quad_of(const CDB_ATOM_NODE* atom, bool master, long32* number, long32* x) {
    ASMGX_MODEL_BASE_SHARED* shared = gx_model()->get_base_shared_model();
    if (shared == nullptr)
        pcs_error("shared_model != NULL", __LINE__);
    const unsigned int quad_gid = shared->get_container_device_gid(
        static_cast<unsigned int>(atom->get_location_index()), DEV_ELEMENT_ENUM(ELEMENT_QUAD));
    if (quad_gid == DEV_ILLEGAL_GLOBAL_ID)
        pcs_error(master ? "master_quad_gid != DEV_ILLEGAL_GLOBAL_ID"
                         : "slave_quad_gid != DEV_ILLEGAL_GLOBAL_ID",
                  __LINE__);
    const DEV_DIE_INFO* die_info = ASM_MODEL::s_ddb_proxy->get_die_info();
    if (!die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, number))
        pcs_error(master ? "s_ddb_proxy->get_die_info()->get_int_data(master_quad_gid, "
                           "DEV_DIE_INFO_INT_QUAD_NUMBER, &master_quad_num)"
                         : "s_ddb_proxy->get_die_info()->get_int_data(slave_quad_gid, "
                           "DEV_DIE_INFO_INT_QUAD_NUMBER, &slave_quad_num)",
                  __LINE__);
    if (*number < 0 || *number > 2)
        pcs_error(master ? "master_quad_num >= 0 && master_quad_num < 3"
                         : "slave_quad_num >= 0 && slave_quad_num < 3",
                  __LINE__);
    DEV_LOCATION location;
    die_info->get_location(quad_gid, location);
    *x = location[DEV_LOCATION_X];
}

int read_enum_or_fail(const CDB_ATOM_NODE* atom, int id) {
    int value = -1;
    if (!asmgx_read_enum(atom, id, &value))
        pcs_error(ILLEGAL_HSSI_STATE, __LINE__);
    return value;
}

} // namespace

ASMGX_PCS_BONDED_MASTER_UP::ASMGX_PCS_BONDED_MASTER_UP(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_ARCH_GROUP(g), m_debug_messages(false) {
    asmgx_family_flags("ASMGX_PCS_BONDED_MASTER_UP", {{32, 0}, {42, 0}, {50, 0}});
    m_debug_messages = cfg_is_on("asmgx_pcs_bonding_debug_msgs", false);
}

void ASMGX_PCS_BONDED_MASTER_UP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 arch_index = m_asmdb_arch_group->get_index();
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BT(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1 || static_cast<int>(block_type) != BLOCK_CMU || !atom->is_hssi_cmu())
        return;
    if (m_debug_messages)
        asmgx_debug("PCS: CMU Found.  index = %d, arch_index = %d(1 == TX, 0 == RX)", static_cast<int>(index),
                    static_cast<int>(arch_index));
    const CDB_ATOM_NODE* found_pcs_slave_atom = nullptr;
    const CDB_ATOM_NODE* found_pcs_master_atom = nullptr;
    long32 found_pcs_slave_channel_id = -1;
    long32 found_pcs_master_channel_id = -1;
    long32 found_pcs_slave_y_coord = 0;
    long32 found_pcs_master_y_coord = 0;
    for (unsigned short k = 0; k < 4; ++k) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(arch_index == 1 ? 226 : 227), k);
        if (!cdb_is_connected(oterm))
            continue;
        const CDB_ATOM_NODE* pcs_slave_atom = oterm->get_fanout().front()->get_my_node();
        if (!pcs_slave_atom->is_hssi_rx_pcs() && !pcs_slave_atom->is_hssi_tx_pcs())
            pcs_error("pcs_slave_atom->is_hssi_rx_pcs() || pcs_slave_atom->is_hssi_tx_pcs()", __LINE__);
        const long32 pcs_slave_channel_id =
            channel_of(pcs_slave_atom,
                       "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, "
                       "&pcs_slave_channel_id)",
                       __LINE__);
        long32 iqp_ph_fifo_xn_select_param = -1;
        asmgx_read_int(pcs_slave_atom, 303, &iqp_ph_fifo_xn_select_param);
        if (iqp_ph_fifo_xn_select_param != 0 && iqp_ph_fifo_xn_select_param != 1)
            pcs_error("iqp_ph_fifo_xn_select_param == 0 || iqp_ph_fifo_xn_select_param == 1", __LINE__);
        if (m_debug_messages)
            asmgx_debug("PCS: PCS Found.  pcs_slave_channel_id = %d", static_cast<int>(pcs_slave_channel_id));
        const CDB_ATOM_ITERM* iterm = pcs_slave_atom->get_input_term_by_type(
            IP(875), static_cast<unsigned short>(iqp_ph_fifo_xn_select_param));
        if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd() ||
            iterm->get_source() == nullptr)
            continue;
        if (pcs_slave_channel_id != 0 && pcs_slave_channel_id != 3)
            pcs_error("pcs_slave_channel_id == 0 || pcs_slave_channel_id == 3", __LINE__);
        const CDB_ATOM_NODE* pcs_master_atom = iterm->get_source()->get_my_node();
        if (!pcs_master_atom->is_hssi_rx_pcs() && !pcs_master_atom->is_hssi_tx_pcs())
            pcs_error("pcs_master_atom->is_hssi_rx_pcs() || pcs_master_atom->is_hssi_tx_pcs()", __LINE__);
        const long32 pcs_master_channel_id =
            channel_of(pcs_master_atom,
                       "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, "
                       "&pcs_master_channel_id)",
                       __LINE__);
        if (found_pcs_slave_atom != nullptr)
            pcs_error("found_pcs_slave_atom == NULL", __LINE__);
        if (found_pcs_master_atom != nullptr)
            pcs_error("found_pcs_master_atom == NULL", __LINE__);
        found_pcs_slave_atom = pcs_slave_atom;
        found_pcs_master_atom = pcs_master_atom;
        found_pcs_slave_channel_id = pcs_slave_channel_id;
        found_pcs_master_channel_id = pcs_master_channel_id;
        found_pcs_slave_y_coord = y_of(pcs_slave_atom);
        found_pcs_master_y_coord = y_of(pcs_master_atom);
        if (m_debug_messages)
            asmgx_debug(
                "PCS: PCS bonding connection found.  found_pcs_slave_y_coord(%d) = %d, "
                "found_pcs_master_y_coord(%d) = %d",
                static_cast<int>(found_pcs_slave_channel_id), static_cast<int>(found_pcs_slave_y_coord),
                static_cast<int>(found_pcs_master_channel_id), static_cast<int>(found_pcs_master_y_coord));
        const CDB_ATOM_ITERM* clock = pcs_master_atom->get_input_term_by_type(IP(473), 0);
        if (!cdb_is_connected(clock) || clock->is_vcc_or_gnd() || clock->get_source() == nullptr)
            pcs_error("::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()", __LINE__);
        const CDB_ATOM_NODE* cmu_master_atom = clock->get_source()->get_my_node();
        if (!cmu_master_atom->is_hssi_cmu())
            pcs_error("cmu_master_atom->is_hssi_cmu()", __LINE__);
        if (read_enum_or_fail(cmu_master_atom, 47) != 2)
            pcs_error("quad_bonding == CDB_CDR_BONDED_QUAD_MODE_DRIVER", __LINE__);
    }
    read_enum_or_fail(atom, arch_index == 1 ? 109 : 110);
    const int quad_mode = read_enum_or_fail(atom, 47);
    if (quad_mode != 1) {
        if (found_pcs_slave_atom != nullptr)
            pcs_error("found_pcs_slave_atom == NULL", __LINE__);
        if (found_pcs_master_atom != nullptr)
            pcs_error("found_pcs_master_atom == NULL", __LINE__);
        return;
    }
    if (cfg_is_on("asmgx_check_phfifo_bonded_connections", false)) {
        if (found_pcs_slave_atom == nullptr)
            pcs_error("found_pcs_slave_atom != NULL", __LINE__);
        if (found_pcs_master_atom == nullptr)
            pcs_error("found_pcs_master_atom != NULL", __LINE__);
    }
    if (found_pcs_slave_atom == nullptr)
        return;
    const bool master_above = found_pcs_slave_channel_id == 3;
    if (master_above) {
        if (found_pcs_master_channel_id != 0)
            pcs_error("found_pcs_master_channel_id == 0", __LINE__);
        if (!(found_pcs_master_y_coord > found_pcs_slave_y_coord))
            pcs_error("found_pcs_master_y_coord > found_pcs_slave_y_coord", __LINE__);
    } else {
        if (found_pcs_master_channel_id != 3)
            pcs_error("found_pcs_master_channel_id == 3", __LINE__);
        if (!(found_pcs_master_y_coord < found_pcs_slave_y_coord))
            pcs_error("found_pcs_master_y_coord < found_pcs_slave_y_coord", __LINE__);
    }
    long32 master_quad_num = -1;
    long32 master_quad_x_coord = 0;
    long32 slave_quad_num = -1;
    long32 slave_quad_x_coord = 0;
    quad_of(found_pcs_master_atom, true, &master_quad_num, &master_quad_x_coord);
    quad_of(found_pcs_slave_atom, false, &slave_quad_num, &slave_quad_x_coord);
    if (master_above && master_quad_num - slave_quad_num != 1)
        pcs_error("master_quad_num - slave_quad_num == 1", __LINE__);
    if (!master_above && master_quad_num - slave_quad_num != -1)
        pcs_error("master_quad_num - slave_quad_num == -1", __LINE__);
    if (master_quad_x_coord != slave_quad_x_coord)
        pcs_error("master_quad_x_coord == slave_quad_x_coord", __LINE__);
    mux_select(static_cast<ulong32>(index), master_above ? 1 : 0, streams);
}

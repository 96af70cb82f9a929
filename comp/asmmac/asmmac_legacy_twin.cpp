// The Grendal and RLX single-MAC models: one implementation, the RLX differences read from the traits.
// Construction and fundamentals (modes per row, base widths per half), the RLX register-control maps
// and the look-ups of the statistic records.
#include "asmmac_legacy_util.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

using namespace asmmac_legacy;
using TWIN = ASM_SINGLE_MAC_MODEL_TWIN;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"asm_bypass_36x36_rlx_dsp_check_on_fpga"};

const ASM_MAC_TWIN_TRAITS GRENDAL_TRAITS = {false, 7, 4};
const ASM_MAC_TWIN_TRAITS RLX_TRAITS = {true, 3, 1};

// RLX counts a multiplier's row position against a constant chosen by the mac_out's mode; 0: no such
// mode.
const int RLX_ROW_CONSTANT_BY_MODE[] = {188, 191, 187, 189, 189, 190, 187, 192, 0, 187, 187};

// The row mode of a mac_out's mode (cut mode 0 goes by the base width); ASM_MAC_MODE_UNSET: no such mode.
ASM_MAC_MODE_ENUM row_mode_of(int cut_mode) {
    static const ASM_MAC_MODE_ENUM MODES[] = {ASM_MAC_MODE_UNSET,         ASM_MAC_MODE_ACCUM_GRL,
                                              ASM_MAC_MODE_ACCUM_CHAINOUT, ASM_MAC_MODE_ONE_ADDER_GRL,
                                              ASM_MAC_MODE_LOOPBACK,       ASM_MAC_MODE_TWO_ADDERS_GRL,
                                              ASM_MAC_MODE_TWO_ADDERS_CHAINOUT, ASM_MAC_MODE_36X36_GRL,
                                              ASM_MAC_MODE_UNSET,          ASM_MAC_MODE_SHIFT,
                                              ASM_MAC_MODE_DOUBLE};
    return cut_mode >= 0 && cut_mode <= 10 ? MODES[cut_mode] : ASM_MAC_MODE_UNSET;
}

DEV_LOCATION atom_location(const DEV_DIE_INFO* info, const CDB_ATOM_NODE* atom) {
    const CDB_RE_NODE* re_node = atom->get_routing_element();
    ASMMAC_LEGACY_CHECK(re_node != nullptr, "re_node != NULL");
    return location_of(info, re_node->get_global_id());
}

// Whether some migration target of the design is a part of the structured-ASIC families.
bool targets_structured_asic() {
    const CDB_CHIP_DB_ENTRY* chip = ASM_MODEL::s_chip;
    if (chip == nullptr)
        return false;
    const std::set<std::string>* targets = chip->get_dev_mig_targeted_device();
    if (targets == nullptr || targets->empty())
        return false;
    const DEV_PART_MANAGER parts;
    bool found = false;
    for (const std::string& name : *targets) {
        const int family = static_cast<int>(parts.get_family_of(dstr_get_dev_part_enum_by_string(name.c_str())));
        if (family_in(family, {31, 32}))
            found = true;
    }
    return found;
}

template <typename LIST> ulong32 look_up(const LIST& list, ulong32 index, int field, unsigned char bit,
                                         bool& is_set) {
    const auto& record = list.at(index);
    is_set = record.test(bit);
    return record.values[field];
}

using ROUND = ASM_SINGLE_MAC_MODEL::MAC_ROUND_STATS;
using SAT = ASM_SINGLE_MAC_MODEL::MAC_SAT_STATS;
using CASCADE = ASM_SINGLE_MAC_MODEL::MAC_CASCADE_STATS;
const unsigned char IS_SET = 1;

} // namespace

// ---- construction ----

ASM_SINGLE_MAC_MODEL_TWIN::ASM_SINGLE_MAC_MODEL_TWIN(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check, const ASM_MAC_TWIN_TRAITS& traits)
    : ASM_SINGLE_MAC_MODEL(secondary_input_interfaces, skip_scan_chain_clock_check), m_traits(traits),
      m_roundac_lines(mac_constant(203)), m_satac_lines(mac_constant(205)), m_loopzero_lines(mac_constant(200)),
      m_zero_chainout_lines(mac_constant(201)), m_shftr_lines(mac_constant(208)),
      m_rotate_lines(mac_constant(209)), m_roundac_reg_stats(m_roundac_lines.size()),
      m_satac_reg_stats(m_satac_lines.size()), m_loopzero_reg_stats(m_loopzero_lines.size()),
      m_zero_chainout_reg_stats(m_zero_chainout_lines.size()), m_shftr_reg_stats(m_shftr_lines.size()),
      m_rotate_reg_stats(m_rotate_lines.size()),
      m_round_stats(mac_constant(203), "row_index < m_round_stats.size()"),
      m_sat_stats(mac_constant(205), "row_index < m_sat_stats.size()"),
      m_cascade_stats(mac_constant(187) / 2, "half_index < m_cascade_stats.size()"),
      m_first_level_add_sub_stats(mac_constant(187), "row_index < m_first_level_add_sub_stats.size()"),
      m_second_level_add_sub_stats(mac_constant(187) / 2, "row_index < m_second_level_add_sub_stats.size()"),
      m_loopback_stats(mac_constant(187) / 2, "half_index < m_loopback_stats.size()"),
      m_chainout_stats(mac_constant(187) / 2, "half_index < m_chainout_stats.size()"),
      m_switch_input_stats(mac_constant(187), "row_index < m_switch_input_stats.size()"),
      m_chainin_zero_stats(mac_constant(187) / 2, "half_index < m_chainin_zero_stats.size()") {
    const ulong32 clocks = mac_constant(196);
    const ulong32 clears = mac_constant(197);
    for (int type = ISELECT_CLK; type <= OSELECT_CLR; ++type)
        m_reg_controls[type].assign(type % 2 == 0 ? clocks : clears, ZEN_ALL_ONES);
    const ulong32 rows = mac_constant(187);
    m_base_widths.assign(rows / 2, 0);
    m_modes.assign(rows, ASM_MAC_MODE_UNSET);

    struct LIST_ROW {
        MAC_INPUT_PORT_TYPE key;
        SOURCE_LINES* lines;
        REG_STATS_LIST* stats;
    };
    const LIST_ROW lists[] = {{ROUNDAC, &m_roundac_lines, &m_roundac_reg_stats},
                              {SATAC, &m_satac_lines, &m_satac_reg_stats},
                              {LOOPZERO, &m_loopzero_lines, &m_loopzero_reg_stats},
                              {ZERO_CHAINOUT, &m_zero_chainout_lines, &m_zero_chainout_reg_stats},
                              {SHFTR, &m_shftr_lines, &m_shftr_reg_stats},
                              {ROTATE, &m_rotate_lines, &m_rotate_reg_stats}};
    for (const LIST_ROW& row : lists) {
        if (row.lines->empty())
            continue;
        m_mac_input_lists[row.key] = row.lines;
        m_mac_reg_stats_lists[row.key] = row.stats;
    }
    for (int type : {ISELECT_CLK, PSELECT_CLK, OSELECT_CLK, ISELECT_CLR, PSELECT_CLR, OSELECT_CLR})
        if ((type % 2 == 0 ? clocks : clears) > 0)
            m_mac_reg_control_lists[static_cast<MAC_REG_CONTROL_TYPE>(type)] = &m_reg_controls[type];

    if (!m_traits.structured_asic) {
        // The switch is read only when a structured-ASIC target asks for the check.
        m_check_fixara_36x36 = targets_structured_asic() && !cfg_is_on("asm_bypass_36x36_rlx_dsp_check_on_fpga", false);
        return;
    }
    m_out_clr_map.assign(clears, -1);
    m_out_clk_map.assign(clocks, -1);
    for (int r = 0; r < 4; ++r) {
        m_mult_clr_maps[r].assign(clears, -1);
        m_mult_clk_maps[r].assign(clocks, -1);
    }
}

ASM_SINGLE_MAC_MODEL_TWIN::~ASM_SINGLE_MAC_MODEL_TWIN() {}

ASM_SINGLE_MAC_MODEL_GRENDAL::ASM_SINGLE_MAC_MODEL_GRENDAL(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : ASM_SINGLE_MAC_MODEL_TWIN(secondary_input_interfaces, skip_scan_chain_clock_check, GRENDAL_TRAITS) {}

ASM_SINGLE_MAC_MODEL_RLX::ASM_SINGLE_MAC_MODEL_RLX(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : ASM_SINGLE_MAC_MODEL_TWIN(secondary_input_interfaces, skip_scan_chain_clock_check, RLX_TRAITS) {}

// ---- fundamentals ----

void ASM_SINGLE_MAC_MODEL_TWIN::cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) {
    const ulong32 base_width = CUT_MAC_UTIL::get_base_width(mult);
    const int cut_mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
    int row_constant = 187;
    if (m_traits.structured_asic) {
        row_constant = cut_mode >= 0 && cut_mode <= 10 ? RLX_ROW_CONSTANT_BY_MODE[cut_mode] : 0;
        ASMMAC_LEGACY_CHECK(row_constant != 0, "Unexpected Mode");
    }
    DEV_LOCATION block_location;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(atom_location(m_die_info, mac_out), block_location);
    const ulong32 local_row = ASM_MAC_MODEL::get_row_from_top(atom_location(m_die_info, mult), block_location,
                                                              mac_constant(row_constant));
    ASMMAC_LEGACY_CHECK(local_row < m_modes.size(), "local_row < m_modes.size()");

    ulong32& width = m_base_widths[local_row / 2];
    if (width == 0)
        width = base_width;
    ASMMAC_LEGACY_CHECK(width == base_width, "m_base_widths[local_row / 2] == base_width");

    ASM_MAC_MODE_ENUM mode = row_mode_of(cut_mode);
    if (cut_mode == 0) {
        if (base_width == 9)
            mode = ASM_MAC_MODE_OUTPUT_ONLY_9X9;
        else if (base_width == 12)
            mode = ASM_MAC_MODE_OUTPUT_ONLY_12X12;
        else if (base_width == 18)
            mode = ASM_MAC_MODE_OUTPUT_ONLY_18X18;
        else
            ASMMAC_LEGACY_ERROR("Unexpected MAC base width");
    }
    ASMMAC_LEGACY_CHECK(mode != ASM_MAC_MODE_UNSET, "Unexpected MAC Mode");
    ASM_MAC_MODE_ENUM& stored = m_modes[local_row];
    if (stored == ASM_MAC_MODE_UNSET)
        stored = mode;
    ASMMAC_LEGACY_CHECK(stored == mode, "m_modes[local_row] == mode");
    m_is_used = true;
}

// ---- the family's answers ----

bool ASM_SINGLE_MAC_MODEL_TWIN::mode_has_fixara_style_shifting() const {
    return m_traits.structured_asic ? m_fixara_style_shifting : ASM_SINGLE_MAC_MODEL::mode_has_fixara_style_shifting();
}

ASM_MAC_MODE_ENUM ASM_SINGLE_MAC_MODEL_TWIN::get_mode(ulong32 row) const {
    ASMMAC_LEGACY_CHECK(row < m_modes.size(), "row < m_modes.size()");
    return m_modes[row];
}

ulong32 ASM_SINGLE_MAC_MODEL_TWIN::get_base_width(ulong32 half) const {
    ASMMAC_LEGACY_CHECK(half < m_base_widths.size(), "half < m_base_widths.size()");
    return m_base_widths[half];
}

ulong32 ASM_SINGLE_MAC_MODEL_TWIN::get_num_rows() const {
    return m_traits.structured_asic ? 4 : ASM_SINGLE_MAC_MODEL::get_num_rows();
}

const long32* ASM_SINGLE_MAC_MODEL_TWIN::get_map(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                 ulong32 index) const {
    if (!m_traits.structured_asic)
        return ASM_SINGLE_MAC_MODEL::get_map(atom, port, index);
    const int p = static_cast<int>(port);
    if (atom->is_mac_mult()) {
        ASMMAC_LEGACY_CHECK(index < 4, "Unexpected mac row");
        if (p == 6)
            return m_mult_clr_maps[index].data();
        if (p == 7 || p == 8)
            return m_mult_clk_maps[index].data();
        ASMMAC_LEGACY_ERROR("Expection MAC control signal");
    }
    ASMMAC_LEGACY_CHECK(atom->is_mac_out(), "Expecting Mac Atom");
    if (p == 6)
        return m_out_clr_map.data();
    if (p == 7 || p == 8)
        return m_out_clk_map.data();
    ASMMAC_LEGACY_ERROR("Expection MAC control signal");
}

// ---- look-ups: (list, field, set bit) ----

ulong32 TWIN::look_up_round_bias(ulong32 row, bool& is_set) const {
    return look_up(m_round_stats, row, ROUND::BIAS, IS_SET, is_set);
}
ulong32 TWIN::look_up_round_position(ulong32 row, bool& is_set, bool& symsat_position) const {
    look_up(m_round_stats, row, ROUND::POSITION, ROUND::SYMSAT_POSITION, symsat_position);
    return look_up(m_round_stats, row, ROUND::POSITION, IS_SET, is_set);
}
ulong32 TWIN::look_up_sat_asymmetric(ulong32 row, bool& is_set) const {
    return look_up(m_sat_stats, row, SAT::ASYMMETRIC, IS_SET, is_set);
}
ulong32 TWIN::look_up_sat_position(ulong32 row, bool& is_set) const {
    return look_up(m_sat_stats, row, SAT::POSITION, IS_SET, is_set);
}
ulong32 TWIN::look_up_symsat_pos_sel(ulong32 row, bool& is_set) const {
    return look_up(m_sat_stats, row, SAT::SYMSAT_POS_SEL, IS_SET, is_set);
}
ulong32 TWIN::look_up_cascade(ulong32 half, bool& is_set) const {
    return look_up(m_cascade_stats, half, CASCADE::CASCADE, CASCADE::bit(CASCADE::CASCADE), is_set);
}
ulong32 TWIN::look_up_cascade_1st(ulong32 half, bool& is_set) const {
    return look_up(m_cascade_stats, half, CASCADE::CASCADE_1ST, CASCADE::bit(CASCADE::CASCADE_1ST), is_set);
}
ulong32 TWIN::look_up_cascade_out(ulong32 half, bool& is_set) const {
    return look_up(m_cascade_stats, half, CASCADE::CASCADE_OUT, CASCADE::bit(CASCADE::CASCADE_OUT), is_set);
}
ulong32 TWIN::look_up_cascade_tapout(ulong32 half, bool& is_set) const {
    return look_up(m_cascade_stats, half, CASCADE::CASCADE_TAPOUT, CASCADE::bit(CASCADE::CASCADE_TAPOUT),
                   is_set);
}
long32 TWIN::look_up_scanouta_reg(ulong32 half, bool& is_set) const {
    return static_cast<long32>(
        look_up(m_cascade_stats, half, CASCADE::SCANOUTA_REG, CASCADE::bit(CASCADE::SCANOUTA_REG), is_set));
}
long32 TWIN::look_up_scanouta_clock(ulong32 half, bool& is_set) const {
    return static_cast<long32>(look_up(m_cascade_stats, half, CASCADE::SCANOUTA_CLOCK,
                                       CASCADE::bit(CASCADE::SCANOUTA_CLOCK), is_set));
}
ulong32 TWIN::look_up_first_level_add_sub(ulong32 row, bool& is_set) const {
    return look_up(m_first_level_add_sub_stats, row, MAC_ADD_SUB_STATS::SUBTRACT, IS_SET, is_set);
}
ulong32 TWIN::look_up_second_level_add_sub(ulong32 half, bool& is_set) const {
    return look_up(m_second_level_add_sub_stats, half, MAC_ADD_SUB_STATS::SUBTRACT, IS_SET, is_set);
}
ulong32 TWIN::look_up_loopback(ulong32 half, bool& is_set) const {
    return look_up(m_loopback_stats, half, MAC_LOOPBACK_STATS::LOOPBACK, IS_SET, is_set);
}
ulong32 TWIN::look_up_chainout(ulong32 half, bool& is_set) const {
    return look_up(m_chainout_stats, half, MAC_CHAINOUT_STATS::CHAINOUT, IS_SET, is_set);
}
ulong32 TWIN::look_up_chainin_zero(ulong32 half, bool& is_set) const {
    return look_up(m_chainin_zero_stats, half, MAC_CHAININ_ZERO_STATS::CHAININ_ZERO, IS_SET, is_set);
}
ulong32 TWIN::look_up_switch_inputs(ulong32 row, bool& is_set) const {
    return look_up(m_switch_input_stats, row, MAC_SWITCH_INPUT_STATS::SWITCH_INPUTS, IS_SET, is_set);
}

// The Tavix single-MAC model: a base width and a mode per multiplier row, so that the rows of one block may
// run in different modes; the multiplier of row r takes line row 2r for its A side and 2r + 1 for its B
// side. Besides the Korrin model's lists it keeps the shift-mode, rounding, saturation and scan-select
// inputs; its mac_outs record only their output registers.
#include "asmmac_legacy_family.h"

#include "asmcc_util_export.h"
#include "compframe/cmp_setting_domains.h"
#include "atomnet/cdb_atom_term.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmmac_legacy;
using TVX = ASM_SINGLE_MAC_MODEL_TVX;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;
using SIGNAL = ASM_SINGLE_MAC_MODEL::MAC_SOURCE_SIGNAL_DATA;

// ---- construction ----

ASM_SINGLE_MAC_MODEL_TVX::ASM_SINGLE_MAC_MODEL_TVX(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : ASM_SINGLE_MAC_MODEL_KRN(secondary_input_interfaces, skip_scan_chain_clock_check) {
    const ulong32 height = mac_constant(187);
    m_base_widths.assign(height, 0);
    m_modes.assign(height, ASM_MAC_MODE_UNSET);
    m_smode_lines.resize(mac_constant(202));
    m_roundac_lines.resize(mac_constant(203));
    m_roundrs_lines.resize(mac_constant(204));
    m_satac_lines.resize(mac_constant(205));
    m_satrs_lines.resize(mac_constant(206));
    m_scan_lower_lines.resize(2 * height);
    m_scan_upper_lines.resize(2 * height);
    m_smode_reg_stats.resize(m_smode_lines.size());
    m_roundac_reg_stats.resize(m_roundac_lines.size());
    m_roundrs_reg_stats.resize(m_roundrs_lines.size());
    m_satac_reg_stats.resize(m_satac_lines.size());
    m_satrs_reg_stats.resize(m_satrs_lines.size());
    bind_tavix_lists();
}

ASM_SINGLE_MAC_MODEL_TVX::ASM_SINGLE_MAC_MODEL_TVX(const ASM_SINGLE_MAC_MODEL_TVX& other)
    : ASM_SINGLE_MAC_MODEL_KRN(other), m_base_widths(other.m_base_widths), m_modes(other.m_modes),
      m_smode_lines(other.m_smode_lines), m_roundac_lines(other.m_roundac_lines),
      m_roundrs_lines(other.m_roundrs_lines), m_satac_lines(other.m_satac_lines),
      m_satrs_lines(other.m_satrs_lines), m_scan_lower_lines(other.m_scan_lower_lines),
      m_scan_upper_lines(other.m_scan_upper_lines), m_smode_reg_stats(other.m_smode_reg_stats),
      m_roundac_reg_stats(other.m_roundac_reg_stats), m_roundrs_reg_stats(other.m_roundrs_reg_stats),
      m_satac_reg_stats(other.m_satac_reg_stats), m_satrs_reg_stats(other.m_satrs_reg_stats) {
    m_reset_pipeline[0] = other.m_reset_pipeline[0];
    m_reset_pipeline[1] = other.m_reset_pipeline[1];
    bind_tavix_lists();
}

ASM_SINGLE_MAC_MODEL_TVX::~ASM_SINGLE_MAC_MODEL_TVX() {}

void ASM_SINGLE_MAC_MODEL_TVX::bind_tavix_lists() {
    struct ENTRY {
        MAC_INPUT_PORT_TYPE type;
        SOURCE_LINES* lines;
        REG_STATS_LIST* stats;
    };
    const ENTRY entries[] = {{SMODE, &m_smode_lines, &m_smode_reg_stats},
                             {ROUNDAC, &m_roundac_lines, &m_roundac_reg_stats},
                             {ROUNDRS, &m_roundrs_lines, &m_roundrs_reg_stats},
                             {SATAC, &m_satac_lines, &m_satac_reg_stats},
                             {SATRS, &m_satrs_lines, &m_satrs_reg_stats},
                             {SCAN_LOWER, &m_scan_lower_lines, nullptr},
                             {SCAN_UPPER, &m_scan_upper_lines, nullptr}};
    for (const ENTRY& entry : entries) {
        if (entry.lines->empty())
            continue;
        m_mac_input_lists[entry.type] = entry.lines;
        if (entry.stats != nullptr)
            m_mac_reg_stats_lists[entry.type] = entry.stats;
    }
}

// ---- answers ----

ASM_MAC_MODE_ENUM ASM_SINGLE_MAC_MODEL_TVX::get_mode(ulong32 row) const {
    ASMMAC_LEGACY_CHECK(row < m_modes.size(), "row < m_modes.size()");
    return m_modes[row];
}

ulong32 ASM_SINGLE_MAC_MODEL_TVX::get_base_width(ulong32 row) const {
    ASMMAC_LEGACY_CHECK(row < m_base_widths.size(), "row < m_base_widths.size()");
    return m_base_widths[row];
}

bool ASM_SINGLE_MAC_MODEL_TVX::get_reset_pipeline(ulong32 half) const {
    // The pipeline reset has two halves; a caller's index past them is a fault of the caller, not a read.
    ASMMAC_LEGACY_CHECK(half < 2, "half < 2");
    return m_reset_pipeline[half];
}

// ---- fundamentals ----

namespace {

// The row modes of the utility modes a Tavix mac_out takes.
const std::pair<int, ASM_MAC_MODE_ENUM> TAVIX_MODES[] = {
    {0, ASM_MAC_MODE_OUTPUT_ONLY}, {1, ASM_MAC_MODE_ACCUM}, {3, ASM_MAC_MODE_ONE_ADDER},
    {5, ASM_MAC_MODE_TWO_ADDERS},  {7, ASM_MAC_MODE_36X36}, {8, ASM_MAC_MODE_DYNAMIC}};

// The host refuses a mode the table lacks by name before any group runs.
const CMP_DOMAIN_OWNER s_domain_owner("ASMMAC");
[[maybe_unused]] const bool s_domains_registered = [] {
    std::vector<long long> modes;
    for (const auto& row : TAVIX_MODES)
        modes.push_back(row.first);
    CMP_SETTING_DOMAIN mode{CGA_KIND_UINT, CUT_MAC_SETTING_MODE, cmp_ranges_of(modes), "a Tavix DSP output's mode"};
    mode.atom_type = "CDB_ATOM_MAC_OUT";
    mode.families = {6};
    return cmp_register_setting_domains("ASMMAC", {mode});
}();

// The row mode of a mac_out's utility mode.
ASM_MAC_MODE_ENUM tavix_mode(CUT_MAC_MODE_ENUM cut_mode) {
    for (const auto& row : TAVIX_MODES)
        if (row.first == static_cast<int>(cut_mode))
            return row.second;
    ASMMAC_LEGACY_ERROR("Unexpected MAC Mode");
}

// The local row of a multiplier, from its own place: the block holding it and its rows from the top.
ulong32 local_row_of(const DEV_DIE_INFO* info, const CDB_ATOM_NODE* mult, ulong32 height) {
    const CDB_RE_NODE* node = mult->get_routing_element();
    ASMMAC_LEGACY_CHECK(node != nullptr, "re_node != NULL");
    const DEV_LOCATION loc = location_of(info, node->get_global_id());
    DEV_LOCATION block;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(loc, block);
    return ASM_MAC_MODEL::get_row_from_top(loc, block, height);
}

} // namespace

void ASM_SINGLE_MAC_MODEL_TVX::cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) {
    const ulong32 width = CUT_MAC_UTIL::get_base_width(mult);
    const CUT_MAC_MODE_ENUM cut_mode = CUT_MAC_UTIL::get_mode(mac_out);
    const ulong32 local_row = local_row_of(m_die_info, mult, mac_constant(187));
    ASMMAC_LEGACY_CHECK(local_row < m_base_widths.size(), "Illegal location");
    ulong32& stored_width = m_base_widths[local_row];
    if (stored_width == 0)
        stored_width = width;
    else
        ASMMAC_LEGACY_CHECK(stored_width == width, "m_base_widths[local_row] == base_width");
    const ASM_MAC_MODE_ENUM mode = tavix_mode(cut_mode);
    ASM_MAC_MODE_ENUM& stored_mode = m_modes[local_row];
    if (stored_mode == ASM_MAC_MODE_UNSET)
        stored_mode = mode;
    else
        ASMMAC_LEGACY_CHECK(stored_mode == mode, "m_modes[local_row] == mode");
    m_is_used = true;
}

// ---- multipliers ----

void ASM_SINGLE_MAC_MODEL_TVX::process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 r, ulong32 s, ulong32 x,
                                                     ulong32 y) {
    begin_mac_mult(mult, y);
    const ulong32 width = get_base_width(r);
    const ASM_MAC_MODE_ENUM mode = get_mode(r);

    // The multiplier's accumulator saturation and rounding inputs, constant 0 when not connected.
    for (const auto& entry : {std::make_pair(SATAC, 289), std::make_pair(ROUNDAC, 283)}) {
        SIGNAL& signal = element(input_list(entry.first), r / 2, "Illegal location");
        if (probe_db_input(signal, mult, P(entry.second), NO_BUS_INDEX))
            cache_mac_signal_ireg_stats(element(reg_stats_list(entry.first), r / 2, "Illegal location"), mult,
                                        P(entry.second));
        else
            set_input_via_invert(signal, mult, P(entry.second), ZEN_ALL_ONES, false);
    }

    ASMMAC_LEGACY_CHECK(2 * r + 1 < m_row_data_lines.size(), "Illegal location");
    SOURCE_LINES& a_lines = m_row_data_lines[2 * r];
    SOURCE_LINES& b_lines = m_row_data_lines[2 * r + 1];
    const ulong32 lines = mac_constant(207);
    // The scan inputs 273 and 274 are read only for the scan-chain checks.
    SOURCE_LINES t273(lines), t274(lines);
    auto probe = [&](SOURCE_LINES& list, ulong32 line, int port, ulong32 bit) {
        probe_db_input(element(list, line, "Illegal location"), mult, P(port), bit);
    };
    SOURCE_LINES& scan_lower = input_list(SCAN_LOWER);
    SOURCE_LINES& scan_upper = input_list(SCAN_UPPER);
    const bool bypass = CUT_MAC_UTIL::is_bypass_multiplier(mult);
    if (s != 0) {
        ASMMAC_LEGACY_CHECK(s == 1 && width == 9, "Illegal location");
        probe(scan_upper, 2 * r, 275, NO_BUS_INDEX);
        probe(scan_upper, 2 * r + 1, 276, NO_BUS_INDEX);
        for (ulong32 k = 0; k < 9; ++k) {
            probe(a_lines, 9 + k, 12, k);
            probe(b_lines, 9 + k, 13, k);
            probe(t273, 9 + k, 273, k);
            probe(t274, 9 + k, 274, k);
        }
    } else if (!bypass || mode == ASM_MAC_MODE_DYNAMIC) {
        probe(scan_lower, 2 * r, 275, NO_BUS_INDEX);
        probe(scan_lower, 2 * r + 1, 276, NO_BUS_INDEX);
        for (ulong32 k = 0; k < width; ++k) {
            probe(a_lines, k, 12, k);
            probe(b_lines, k, 13, k);
            probe(t273, k, 273, k);
            probe(t274, k, 274, k);
        }
    } else {
        // A bypassed 18-bit multiplier: the two low bits of A and B change sides onto lines 16 and 17.
        probe_db_input_bypass_scan_sel(element(scan_lower, 2 * r, "Illegal location"), mult, P(275),
                                       NO_BUS_INDEX);
        probe_db_input_bypass_scan_sel(element(scan_lower, 2 * r + 1, "Illegal location"), mult, P(276),
                                       NO_BUS_INDEX);
        ASMMAC_LEGACY_CHECK(width == 18, "base_width == 18");
        for (ulong32 k = 0; k < 16; ++k) {
            probe(a_lines, k, 12, k + 2);
            probe(b_lines, k, 13, k + 2);
        }
        for (ulong32 k = 0; k < 2; ++k) {
            probe(a_lines, 16 + k, 13, k);
            probe(b_lines, 16 + k, 12, k);
        }
    }

    ROW_STATS& a_stats = m_row_data_reg_stats[2 * r];
    ROW_STATS& b_stats = m_row_data_reg_stats[2 * r + 1];
    if (!bypass || mode == ASM_MAC_MODE_DYNAMIC) {
        cache_input_scan_chain_data(mult, a_lines, a_stats, P(12), r, s, x, y);
        cache_input_scan_chain_data(mult, b_lines, b_stats, P(13), r, s, x, y);
        cache_input_scan_chain_data(mult, t273, a_stats, P(273), r, s, x, y);
        cache_input_scan_chain_data(mult, t274, b_stats, P(274), r, s, x, y);
    }

    // A scan select that nothing drives and no scan feeds is constant 0.
    auto default_select = [&](SOURCE_LINES& list, ulong32 e, bool fed, int port) {
        SIGNAL& signal = element(list, e, "Illegal location");
        if (signal.source_oterm != nullptr || fed)
            return;
        signal = SIGNAL();
        set_input_via_invert(signal, mult, P(port), ZEN_ALL_ONES, false);
    };
    if (s == 0) {
        default_select(scan_lower, 2 * r, a_stats.get_scan_in_feeds_lower(), 275);
        default_select(scan_lower, 2 * r + 1, b_stats.get_scan_in_feeds_lower(), 276);
    } else {
        default_select(scan_upper, 2 * r, a_stats.get_scan_in_feeds_upper(), 275);
        default_select(scan_upper, 2 * r + 1, b_stats.get_scan_in_feeds_upper(), 276);
    }

    cache_output_scan_chain_data(mult, OP(106), r, s, x, y);
    cache_output_scan_chain_data(mult, OP(107), r, s, x, y);

    record_mult_registers(a_stats, b_stats, mult, s, width, bypass);
    const REGISTER p = output_register(mult, 3);

    if (s == 0 && width == 18 && (r == 2 || r == 3))
        cache_mac_signal_preg_stats(element(reg_stats_list(ROUNDAC), r - 2, "Illegal location"), mult, p.used,
                                    p.clk, p.clr);
}

// ---- mac_outs ----

void ASM_SINGLE_MAC_MODEL_TVX::process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 y, ulong32 index) {
    const CDB_ATOM_ITERM* atom_iterm = mac_out->get_input_term_by_type(P(12), 0);
    ASMMAC_LEGACY_CHECK(atom_iterm != nullptr && atom_iterm->is_connected() &&
                            atom_iterm->get_source() != nullptr,
                        "cdb_is_connected(atom_iterm)");
    CDB_ATOM_NODE* mult = atom_iterm->get_source()->get_my_node();
    cache_fundamentals(mult, mac_out);
    check_register_controls(mac_out, y);
    const ulong32 row = index / 2;
    const bool wide = get_base_width(row) == 18;
    switch (get_mode(row)) {
    case ASM_MAC_MODE_OUTPUT_ONLY:
        cache_mac_out_input_signals_for_output_only_mode(mac_out, index);
        cache_mac_out_output_data_for_output_only_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_ACCUM:
        cache_mac_out_input_signals_for_accum_mode(mac_out, index);
        cache_mac_out_output_data_for_accum_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_ONE_ADDER:
        cache_mac_out_input_signals_for_1adder_mode(mac_out, index);
        if (wide)
            cache_mac_out_output_data_for_18x18_1adder_mode(mac_out, y, index);
        else
            cache_mac_out_output_data_for_9x9_1adder_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_TWO_ADDERS:
        cache_mac_out_input_signals_for_2adder_mode(mac_out);
        if (wide)
            cache_mac_out_output_data_for_18x18_2adder_mode(mac_out, y, index);
        else
            cache_mac_out_output_data_for_9x9_2adder_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_36X36:
        cache_mac_out_input_signals_for_36x36_mult_mode(mac_out);
        cache_mac_out_output_data_for_36x36_mult_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_DYNAMIC:
        cache_mac_out_input_signals_for_dynamic_mode(mac_out);
        cache_mac_out_output_data_for_dynamic_mode(mac_out, y, index);
        break;
    default:
        ASMMAC_LEGACY_ERROR("Unsupported mode");
    }
}

// ---- input signals of the mac_out modes ----

namespace {

using SINGLE = ASM_SINGLE_MAC_MODEL;

// One step of a mode's input table: tie an element, probe a port (required or optional), record a
// pipeline register, or refuse a driven port.
enum STEP_KIND { TIE_0, TIE_1, REQUIRED, OPTIONAL, PREG_STATS, REFUSE };
struct STEP {
    STEP_KIND kind;
    SINGLE::MAC_INPUT_PORT_TYPE list;
    int element; // -1: element h (0 below index 4, else 1)
    int port;
};

const int H = -1;
const SINGLE::MAC_INPUT_PORT_TYPE NO_LIST = SINGLE::ADD_NSUB;

#define ASMMAC_REFUSE(p) {REFUSE, NO_LIST, 0, p}
const std::vector<STEP> OUTPUT_ONLY_STEPS = {
    {TIE_0, SINGLE::ZERO_ACC, H, 277}, {TIE_0, SINGLE::SMODE, H, 287},  {PREG_STATS, SINGLE::SATAC, H, 292},
    ASMMAC_REFUSE(284),                ASMMAC_REFUSE(285),              ASMMAC_REFUSE(281),
    ASMMAC_REFUSE(282),                ASMMAC_REFUSE(289),              ASMMAC_REFUSE(291),
    ASMMAC_REFUSE(293),                ASMMAC_REFUSE(287),              ASMMAC_REFUSE(288),
    ASMMAC_REFUSE(277),                ASMMAC_REFUSE(279)};
const std::vector<STEP> ACCUM_STEPS = {
    {TIE_1, SINGLE::SMODE, H, 287},    {REQUIRED, SINGLE::ZERO_ACC, H, 277}, {REQUIRED, SINGLE::SIGN, 0, 169},
    {REQUIRED, SINGLE::SIGN, 1, 170},  {REQUIRED, SINGLE::ADD_NSUB, H, 281}, {PREG_STATS, SINGLE::SATAC, H, 292},
    {OPTIONAL, SINGLE::SATRS, H, 289}, {OPTIONAL, SINGLE::ROUNDRS, H, 284},  ASMMAC_REFUSE(285),
    ASMMAC_REFUSE(282),                ASMMAC_REFUSE(291),                   ASMMAC_REFUSE(293),
    ASMMAC_REFUSE(287),                ASMMAC_REFUSE(288),                   ASMMAC_REFUSE(279)};
const std::vector<STEP> ONE_ADDER_STEPS = {
    {TIE_0, SINGLE::ZERO_ACC, H, 277},   {TIE_0, SINGLE::SMODE, H, 287},     {TIE_0, SINGLE::SATRS, H, 289},
    {REQUIRED, SINGLE::SIGN, 0, 169},    {REQUIRED, SINGLE::SIGN, 1, 170},   {REQUIRED, SINGLE::ADD_NSUB, H, 281},
    {PREG_STATS, SINGLE::SATAC, H, 292}, {OPTIONAL, SINGLE::ROUNDRS, H, 284}, ASMMAC_REFUSE(285),
    ASMMAC_REFUSE(282),                  ASMMAC_REFUSE(289),                 ASMMAC_REFUSE(291),
    ASMMAC_REFUSE(293),                  ASMMAC_REFUSE(287),                 ASMMAC_REFUSE(288),
    ASMMAC_REFUSE(277),                  ASMMAC_REFUSE(279)};
const std::vector<STEP> TWO_ADDERS_STEPS = {
    {TIE_0, SINGLE::ZERO_ACC, 0, 277},   {TIE_0, SINGLE::ZERO_ACC, 1, 279},   {TIE_0, SINGLE::SMODE, 0, 287},
    {TIE_0, SINGLE::SMODE, 1, 288},      {TIE_0, SINGLE::SATRS, 0, 289},      {TIE_0, SINGLE::SATRS, 1, 291},
    {REQUIRED, SINGLE::SIGN, 0, 169},    {REQUIRED, SINGLE::SIGN, 1, 170},    {REQUIRED, SINGLE::ADD_NSUB, 0, 281},
    {REQUIRED, SINGLE::ADD_NSUB, 1, 282}, {PREG_STATS, SINGLE::SATAC, 0, 292}, {OPTIONAL, SINGLE::SATAC, 1, 293},
    {OPTIONAL, SINGLE::ROUNDRS, 0, 284}, {OPTIONAL, SINGLE::ROUNDRS, 1, 285}, ASMMAC_REFUSE(289),
    ASMMAC_REFUSE(291),                  ASMMAC_REFUSE(287),                  ASMMAC_REFUSE(288),
    ASMMAC_REFUSE(277),                  ASMMAC_REFUSE(279)};
const std::vector<STEP> MULT_36X36_STEPS = {
    {TIE_1, SINGLE::ZERO_ACC, 0, 277}, {TIE_1, SINGLE::ZERO_ACC, 1, 279}, {TIE_0, SINGLE::SMODE, 0, 287},
    {TIE_0, SINGLE::SMODE, 1, 288},    {TIE_0, SINGLE::SATRS, 0, 289},    {TIE_0, SINGLE::SATRS, 1, 291},
    {TIE_0, SINGLE::ROUNDRS, 0, 284},  {TIE_0, SINGLE::ROUNDRS, 1, 285},  {REQUIRED, SINGLE::SIGN, 0, 169},
    {REQUIRED, SINGLE::SIGN, 1, 170},  ASMMAC_REFUSE(284),                ASMMAC_REFUSE(285),
    ASMMAC_REFUSE(281),                ASMMAC_REFUSE(282),                ASMMAC_REFUSE(289),
    ASMMAC_REFUSE(291),                ASMMAC_REFUSE(292),                ASMMAC_REFUSE(293),
    ASMMAC_REFUSE(287),                ASMMAC_REFUSE(288),                ASMMAC_REFUSE(277),
    ASMMAC_REFUSE(279)};
const std::vector<STEP> DYNAMIC_STEPS = {
    {REQUIRED, SINGLE::ZERO_ACC, 0, 277}, {REQUIRED, SINGLE::SMODE, 0, 287},    {REQUIRED, SINGLE::ZERO_ACC, 1, 279},
    {REQUIRED, SINGLE::SMODE, 1, 288},    {REQUIRED, SINGLE::ADD_NSUB, 0, 281}, {REQUIRED, SINGLE::ADD_NSUB, 1, 282},
    {REQUIRED, SINGLE::SIGN, 0, 169},     {REQUIRED, SINGLE::SIGN, 1, 170},     {PREG_STATS, SINGLE::SATAC, 0, 292},
    {PREG_STATS, SINGLE::SATAC, 1, 293},  {OPTIONAL, SINGLE::SATRS, 0, 289},    {OPTIONAL, SINGLE::SATRS, 1, 291},
    {OPTIONAL, SINGLE::ROUNDRS, 0, 284},  {OPTIONAL, SINGLE::ROUNDRS, 1, 285}};
#undef ASMMAC_REFUSE

} // namespace

// Runs the steps of one mode's input table for a mac_out at `index`.
#define ASMMAC_RUN_STEPS(steps, index)                                                                       \
    do {                                                                                                     \
        const ulong32 h = (index) < 4 ? 0 : 1;                                                               \
        for (const STEP& step : steps) {                                                                     \
            const ulong32 e = step.element == H ? h : static_cast<ulong32>(step.element);                    \
            if (step.kind == REFUSE) {                                                                       \
                assert_no_input(mac_out, P(step.port), NO_BUS_INDEX);                                        \
                continue;                                                                                    \
            }                                                                                                \
            if (step.kind == PREG_STATS) {                                                                   \
                cache_mac_signal_preg_stats(element(reg_stats_list(step.list), e, "Missing connection"),     \
                                            mac_out, P(step.port));                                          \
                continue;                                                                                    \
            }                                                                                                \
            SIGNAL& signal = element(input_list(step.list), e, "Missing connection");                       \
            if (step.kind == TIE_0 || step.kind == TIE_1) {                                                  \
                set_input_via_invert(signal, mac_out, P(step.port), ZEN_ALL_ONES, step.kind == TIE_1);       \
                continue;                                                                                    \
            }                                                                                                \
            if (!probe_db_input(signal, mac_out, P(step.port), NO_BUS_INDEX)) {                              \
                ASMMAC_LEGACY_CHECK(step.kind == OPTIONAL, "Missing connection");                            \
                set_input_via_invert(signal, mac_out, P(step.port), ZEN_ALL_ONES, false);                    \
                continue;                                                                                    \
            }                                                                                                \
            MAC_SIGNAL_REG_STATS& record = element(reg_stats_list(step.list), e, "Missing connection");     \
            cache_mac_signal_ireg_stats(record, mac_out, P(step.port));                                      \
            cache_mac_signal_preg_stats(record, mac_out, P(step.port));                                      \
        }                                                                                                    \
    } while (false)

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_output_only_mode(CDB_ATOM_NODE* mac_out,
                                                                                ulong32 index) {
    ASMMAC_RUN_STEPS(OUTPUT_ONLY_STEPS, index);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_accum_mode(CDB_ATOM_NODE* mac_out,
                                                                          ulong32 index) {
    // Without a loadable accumulator the half's pipeline is reset: its pipeline registers are forced on.
    if (!CUT_MAC_UTIL::is_using_loadable_accum(mac_out)) {
        const ulong32 h = index < 4 ? 0 : 1;
        m_reset_pipeline[h] = true;
        m_row_data_reg_stats.at(4 * h).overwrite_preg();
        m_row_data_reg_stats.at(4 * h + 1).overwrite_preg();
    }
    ASMMAC_RUN_STEPS(ACCUM_STEPS, index);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_1adder_mode(CDB_ATOM_NODE* mac_out,
                                                                           ulong32 index) {
    ASMMAC_RUN_STEPS(ONE_ADDER_STEPS, index);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_2adder_mode(CDB_ATOM_NODE* mac_out) {
    ASMMAC_RUN_STEPS(TWO_ADDERS_STEPS, 0);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out) {
    ASMMAC_RUN_STEPS(MULT_36X36_STEPS, 0);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_input_signals_for_dynamic_mode(CDB_ATOM_NODE* mac_out) {
    m_reset_pipeline[0] = CUT_MAC_UTIL::is_input_port_forced_to_zero(mac_out, P(12));
    m_reset_pipeline[1] = CUT_MAC_UTIL::is_input_port_forced_to_zero(mac_out, P(14));
    if (m_reset_pipeline[0]) {
        m_row_data_reg_stats.at(0).overwrite_preg();
        m_row_data_reg_stats.at(1).overwrite_preg();
    }
    if (m_reset_pipeline[1]) {
        m_row_data_reg_stats.at(4).overwrite_preg();
        m_row_data_reg_stats.at(5).overwrite_preg();
    }
    ASMMAC_RUN_STEPS(DYNAMIC_STEPS, 0);
}

#undef ASMMAC_RUN_STEPS

// ---- output data: the output registers of the line rows a mode covers ----

void ASM_SINGLE_MAC_MODEL_TVX::record_output_rows(CDB_ATOM_NODE* mac_out, ulong32 first, ulong32 last) {
    const REGISTER reg = output_register(mac_out, 3);
    for (ulong32 row = first; row <= last && last != ZEN_ALL_ONES; ++row) {
        ROW_STATS& stats = element(m_row_data_reg_stats, row, "Illegal placement");
        record_row_register(stats, ROW_STATS::OREG_LOWER, reg);
        record_row_register(stats, ROW_STATS::OREG_UPPER, reg);
    }
}

namespace asmmac_legacy {

// The output-only rows of a mac_out at `index`: index to index + width / 9 - 1, both output registers
// (shared with the Parvex model).
void record_output_only_rows(std::vector<ROW_STATS>& rows, const CDB_ATOM_NODE* mac_out, ulong32 index,
                             ulong32 width) {
    const REGISTER reg = output_register(mac_out, 3);
    for (ulong32 row = index; row < index + width / 9; ++row) {
        ROW_STATS& stats = element(rows, row, "Illegal placement");
        record_row_register(stats, ROW_STATS::OREG_LOWER, reg);
        record_row_register(stats, ROW_STATS::OREG_UPPER, reg);
    }
}

} // namespace asmmac_legacy

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                              ulong32 index) {
    record_output_only_rows(m_row_data_reg_stats, mac_out, index, get_base_width(index / 2));
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                        ulong32 index) {
    ASMMAC_LEGACY_CHECK(index == 0 || index == 4, "Illegal placement");
    const REGISTER data = output_register(mac_out, 3);
    ASMMAC_LEGACY_CHECK(data.used, "Output must be registered in accumulator mode");
    if (asm_is_connected(mac_out->get_output_term_by_type(OP(102), 0))) {
        const REGISTER overflow = output_register(mac_out, 102);
        ASMMAC_LEGACY_CHECK(overflow.used && overflow.clk == data.clk && overflow.clr == data.clr,
                            "Overflow output must match data output");
    }
    record_output_rows(mac_out, index, index + 2);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_18x18_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                               ulong32 index) {
    ASMMAC_LEGACY_CHECK(index == 0 || index == 4, "Illegal placement");
    record_output_rows(mac_out, index, index + 2);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_9x9_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                             ulong32 index) {
    ASMMAC_LEGACY_CHECK(index == 0 || index == 1 || index == 4 || index == 5, "Illegal placement");
    record_output_rows(mac_out, index, index);
    // The pair at 0 and 1 (4 and 5) shares line row 2 (6): one takes its upper, the other its lower half.
    const REGISTER reg = output_register(mac_out, 3);
    ROW_STATS& shared = element(m_row_data_reg_stats, index < 4 ? 2 : 6, "Illegal placement");
    record_row_register(shared, index % 2 == 0 ? ROW_STATS::OREG_UPPER : ROW_STATS::OREG_LOWER, reg);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_18x18_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                               ulong32) {
    for (ulong32 row : {1u, 2u, 5u})
        record_output_rows(mac_out, row, row);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_9x9_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                             ulong32 index) {
    ASMMAC_LEGACY_CHECK(index == 0 || index == 1, "Illegal placement");
    const ulong32 rows[2][2] = {{2, 4}, {1, 5}};
    for (ulong32 row : rows[index])
        record_output_rows(mac_out, row, row);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                             ulong32) {
    record_output_rows(mac_out, 0, 3);
}

void ASM_SINGLE_MAC_MODEL_TVX::cache_mac_out_output_data_for_dynamic_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                          ulong32) {
    record_output_rows(mac_out, 0, 7);
}

// ---- end of the phase ----

void ASM_SINGLE_MAC_MODEL_TVX::process_end_of_phase(DEV_LOCATION& block_location) {
    struct CONTROL_ENTRY {
        MAC_INPUT_PORT_TYPE list;
        ulong32 offsets[2]; // of elements 0 and 1
    };
    static const CONTROL_ENTRY CONTROLS[] = {{SIGN, {3, 1}},  {ADD_NSUB, {3, 1}}, {ZERO_ACC, {2, 0}},
                                             {SMODE, {2, 0}}, {SATAC, {3, 1}},    {ROUNDRS, {3, 1}},
                                             {ROUNDAC, {2, 0}}, {SATRS, {2, 0}}};
    for (const CONTROL_ENTRY& entry : CONTROLS) {
        const auto iter = m_mac_input_lists.find(entry.list);
        if (iter == m_mac_input_lists.end())
            continue;
        for (ulong32 e = 0; e < 2 && e < iter->second->size(); ++e)
            check_pia_connection((*iter->second)[e], block_location, entry.offsets[e]);
    }
    const ulong32 height = mac_constant(187);
    for (ulong32 q = 0; q < m_row_data_lines.size(); ++q)
        for (const MAC_SOURCE_SIGNAL_DATA& line : m_row_data_lines[q])
            check_pia_connection(line, block_location, height - q / 2 - 1);
}

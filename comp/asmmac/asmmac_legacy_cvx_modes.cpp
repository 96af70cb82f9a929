// The five Calvex mode classes as tables over the shared steps: the multiplier of each form, the mac_out's
// control inputs and the data rows its output register drives.
#include "asmmac_calvex_export.h"
#include "asmmac_legacy_family.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_term.h"

using namespace asmmac_legacy;
using CALVEX = ASM_SINGLE_MAC_MODEL_CALVEX;
using SIGNAL = ASM_SINGLE_MAC_MODEL::MAC_SOURCE_SIGNAL_DATA;
using ROW = ASM_MAC_ROW_DATA_REG_STATS;

// ---- the modes ----

const CALVEX::CALVEX_MODE CALVEX::OUTPUT_ONLY_MODE = {
    "output only", ASM_MAC_MODE_OUTPUT_ONLY, 1, COMMON_FORM, true,
    {{PREG_ONLY, 292, SATAC, 0},
     {ABSENT, 284, ROUNDRS, 0}, {ABSENT, 285, ROUNDRS, 0}, {ABSENT, 281, ADD_NSUB, 0}, {ABSENT, 282, ADD_NSUB, 0},
     {ABSENT, 289, SATRS, 0}, {ABSENT, 293, SATAC, 0}, {ABSENT, 277, ZERO_ACC, 0}},
    {}, {}};

const CALVEX::CALVEX_MODE CALVEX::ACCUM_MODE = {
    "accumulator", ASM_MAC_MODE_ACCUM, 2, ACCUM_FORM, false,
    {{SIGNS, 169, SIGN, 0}, {REQUIRED, 277, ZERO_ACC, 0}, {REQUIRED, 281, ADD_NSUB, 0}, {PREG_ONLY, 292, SATAC, 0},
     {OPTIONAL, 289, SATRS, 0}, {OPTIONAL, 284, ROUNDRS, 0},
     {ABSENT, 285, ROUNDRS, 0}, {ABSENT, 282, ADD_NSUB, 0}, {ABSENT, 293, SATAC, 0}},
    {{0, BOTH}, {1, BOTH}, {2, BOTH}},
    {{0, BOTH}, {1, BOTH}, {2, BOTH}}};

const CALVEX::CALVEX_MODE CALVEX::ONE_ADDER_MODE = {
    "one adder", ASM_MAC_MODE_ONE_ADDER, 2, COMMON_FORM, false,
    {{SIGNS, 169, SIGN, 0}, {REQUIRED, 281, ADD_NSUB, 0}, {PREG_ONLY, 292, SATAC, 0}, {OPTIONAL, 284, ROUNDRS, 0},
     {ABSENT, 285, ROUNDRS, 0}, {ABSENT, 282, ADD_NSUB, 0}, {ABSENT, 289, SATRS, 0}, {ABSENT, 293, SATAC, 0},
     {ABSENT, 277, ZERO_ACC, 0}},
    {{0, BOTH}, {1, BOTH}, {2, LOWER}},
    {{0, BOTH}, {2, UPPER}}};

const CALVEX::CALVEX_MODE CALVEX::TWO_ADDER_MODE = {
    "two adders", ASM_MAC_MODE_TWO_ADDERS, 4, COMMON_FORM, false,
    {{SIGNS, 169, SIGN, 0}, {ADD_SUB_PAIR, 281, ADD_NSUB, 0}, {PREG_ONLY, 292, SATAC, 0}, {PREG_ONLY, 293, SATAC, 1},
     {OPTIONAL, 284, ROUNDRS, 0}, {OPTIONAL, 285, ROUNDRS, 1}},
    {{1, BOTH}, {2, BOTH}, {5, BOTH}},
    {{2, BOTH}, {4, BOTH}}};

const CALVEX::CALVEX_MODE CALVEX::WIDE_MODE = {
    "36x36", ASM_MAC_MODE_36X36, 4, WIDE_FORM, false, {},
    {{0, BOTH}, {1, BOTH}, {2, BOTH}, {3, BOTH}},
    {{0, BOTH}, {1, BOTH}, {2, BOTH}, {3, BOTH}}};

ASM_SINGLE_MAC_MODEL* asmmac_new_calvex_model(int cut_mode,
                                              const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& table,
                                              bool skip) {
    switch (cut_mode) {
    case 0:
        return new ASM_SINGLE_MAC_MODEL_CALVEX_OUTPUT_ONLY(table, skip);
    case 1:
        return new ASM_SINGLE_MAC_MODEL_CALVEX_ACCUM(table, skip);
    case 3:
        return new ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER(table, skip);
    case 5:
        return new ASM_SINGLE_MAC_MODEL_CALVEX_2ADDER(table, skip);
    case 7:
        return new ASM_SINGLE_MAC_MODEL_CALVEX_36X36(table, skip);
    default:
        return nullptr;
    }
}

// ---- shared steps ----

namespace {

CDB_ATOM_NODE* mac_out_of(const CDB_ATOM_NODE* mult) {
    const CDB_ATOM_OTERM* atom_oterm = mult->get_output_term_by_type(OP(3), 0);
    ASMMAC_LEGACY_CHECK(asm_is_connected(atom_oterm), "asm_is_connected(atom_oterm)");
    ASMMAC_LEGACY_CHECK(atom_oterm->get_number_of_fanout() == 1, "atom_oterm->get_number_of_fanout() == 1");
    return atom_oterm->get_first_fanout()->get_my_node();
}

} // namespace

CALVEX::SOURCE_LINES& CALVEX::data_row(ulong32 d) {
    return element(m_row_data_lines, d, "Illegal location");
}

void CALVEX::cache_signs(CDB_ATOM_NODE* mult) {
    SOURCE_LINES& signs = input_list(SIGN);
    ASMMAC_LEGACY_CHECK(probe_db_input(element(signs, 0, "Missing connection"), mult, P(169), NO_BUS_INDEX),
                        "Missing connection");
    ASMMAC_LEGACY_CHECK(probe_db_input(element(signs, 1, "Missing connection"), mult, P(170), NO_BUS_INDEX),
                        "Missing connection");
    REG_STATS_LIST& stats = reg_stats_list(SIGN);
    cache_mac_signal_ireg_stats(element(stats, 0, "Missing connection"), mult, P(169));
    cache_mac_signal_ireg_stats(element(stats, 1, "Missing connection"), mult, P(170));
}

void CALVEX::record_mult_registers(CDB_ATOM_NODE* mult, ulong32 r, bool by_width) {
    ROW& a_row = element(m_row_data_reg_stats, 2 * r, "Illegal location");
    ROW& b_row = element(m_row_data_reg_stats, 2 * r + 1, "Illegal location");
    const REGISTER a = input_register(mult, 12);
    const REGISTER b = input_register(mult, 13);
    const REGISTER p = output_register(mult, 3);
    const ulong32 width = get_base_width(0);
    if (by_width && width == 9) {
        record_row_register(a_row, ROW::IREG_LOWER, a);
        record_row_register(b_row, ROW::IREG_LOWER, b);
        record_row_register(a_row, ROW::PREG, p);
        return;
    }
    ASMMAC_LEGACY_CHECK(!by_width || width == 18, "Illegal location");
    record_row_register(a_row, ROW::IREG_LOWER, a);
    record_row_register(a_row, ROW::IREG_UPPER, a);
    record_row_register(b_row, ROW::IREG_LOWER, b);
    record_row_register(b_row, ROW::IREG_UPPER, b);
    // A bypass multiplier keeps a pipeline register that another multiplier recorded as used.
    const bool bypass = CUT_MAC_UTIL::is_bypass_multiplier(mult);
    for (ROW* row : {&a_row, &b_row})
        if (!(bypass && row->get_preg()))
            record_row_register(*row, ROW::PREG, p);
}

void CALVEX::tie_unfed_scan_selects(CDB_ATOM_NODE* mult, ulong32 r) {
    for (ulong32 half = 0; half < 2; ++half) {
        const ulong32 d = 2 * r + half;
        SIGNAL& select = element(input_list(SCAN_LOWER), d, "Illegal location");
        if (select.source_oterm != nullptr || element(m_row_data_reg_stats, d, "Illegal location").get_scan_in_feeds_lower())
            continue;
        select.is_used = false;
        set_input_via_invert(select, mult, P(half == 0 ? 275 : 276), ZEN_ALL_ONES, false);
    }
}

void CALVEX::cache_round_and_saturate(CDB_ATOM_NODE* mult, ulong32 r) {
    const ulong32 e = r / 2;
    const struct {
        int port;
        MAC_INPUT_PORT_TYPE list;
    } inputs[] = {{289, SATAC}, {283, ROUNDAC}};
    for (const auto& input : inputs) {
        SIGNAL& signal = element(input_list(input.list), e, "Illegal location");
        if (probe_db_input(signal, mult, P(input.port), NO_BUS_INDEX))
            cache_mac_signal_ireg_stats(element(reg_stats_list(input.list), e, "Illegal location"), mult,
                                        P(input.port));
        else
            set_input_via_invert(signal, mult, P(input.port), ZEN_ALL_ONES, false);
    }
}

// ---- the multiplier ----

void CALVEX::process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 r, ulong32 sub_location, ulong32 block_x,
                                   ulong32 block_y) {
    // The row comes from the multiplier's place; one outside the mode's rows is refused before anything
    // is recorded.
    ASMMAC_LEGACY_CHECK(r < m_mode_table.rows, "row < get_num_rows()");
    CDB_ATOM_NODE* mac_out = mac_out_of(mult);
    cache_fundamentals(mult, mac_out);
    cache_atom_register_controls(mult, false, m_row_clk_logical_to_physical_maps[r],
                                 m_row_clr_logical_to_physical_maps[r]);
    const ulong32 width = get_base_width(0);
    const MULT_FORM form = m_mode_table.mult_form;

    if (form == WIDE_FORM) {
        for (ulong32 b = 0; b < width; ++b) {
            probe_db_input(element(data_row(2 * r), b, "Illegal location"), mult, P(12), b);
            probe_db_input(element(data_row(2 * r + 1), b, "Illegal location"), mult, P(13), b);
        }
        cache_signs(mult);
        record_mult_registers(mult, r, false);
        // Rows 2 and 3 record their pipeline register in the round list's register records.
        if (r == 2 || r == 3) {
            const REGISTER p = output_register(mult, 3);
            cache_mac_signal_preg_stats(element(reg_stats_list(ROUNDAC), r - 2, "Illegal location"), mult, p.used,
                                        p.clk, p.clr);
        }
        return;
    }

    if (form == COMMON_FORM)
        ASMMAC_LEGACY_CHECK(sub_location == 0, "Illegal location");
    const ulong32 lines = mac_constant(207);
    SOURCE_LINES scan_a(lines), scan_b(lines);
    SOURCE_LINES& selects = input_list(SCAN_LOWER);
    const bool bypass = form == ACCUM_FORM && CUT_MAC_UTIL::is_bypass_multiplier(mult);
    if (bypass) {
        // Bits 2 to 17 of each operand on lines 0 to 15, the other operand's bits 0 and 1 on 16 and 17.
        probe_db_input_bypass_scan_sel(element(selects, 2 * r, "Illegal location"), mult, P(275), NO_BUS_INDEX);
        probe_db_input_bypass_scan_sel(element(selects, 2 * r + 1, "Illegal location"), mult, P(276), NO_BUS_INDEX);
        ASMMAC_LEGACY_CHECK(width == 18, "base_width == 18");
        for (ulong32 k = 0; k < 16; ++k) {
            probe_db_input(element(data_row(2 * r), k, "Illegal location"), mult, P(12), k + 2);
            probe_db_input(element(data_row(2 * r + 1), k, "Illegal location"), mult, P(13), k + 2);
        }
        for (ulong32 k = 0; k < 2; ++k) {
            probe_db_input(element(data_row(2 * r), 16 + k, "Illegal location"), mult, P(13), k);
            probe_db_input(element(data_row(2 * r + 1), 16 + k, "Illegal location"), mult, P(12), k);
        }
    } else {
        probe_db_input(element(selects, 2 * r, "Illegal location"), mult, P(275), NO_BUS_INDEX);
        probe_db_input(element(selects, 2 * r + 1, "Illegal location"), mult, P(276), NO_BUS_INDEX);
        for (ulong32 b = 0; b < width; ++b) {
            probe_db_input(element(data_row(2 * r), b, "Illegal location"), mult, P(12), b);
            probe_db_input(element(data_row(2 * r + 1), b, "Illegal location"), mult, P(13), b);
            probe_db_input(element(scan_a, b, "Illegal location"), mult, P(273), b);
            probe_db_input(element(scan_b, b, "Illegal location"), mult, P(274), b);
        }
        const ulong32 s = form == ACCUM_FORM ? sub_location : 0;
        ROW& a_stats = element(m_row_data_reg_stats, 2 * r, "Illegal location");
        ROW& b_stats = element(m_row_data_reg_stats, 2 * r + 1, "Illegal location");
        cache_input_scan_chain_data(mult, data_row(2 * r), a_stats, P(12), r, s, block_x, block_y);
        cache_input_scan_chain_data(mult, data_row(2 * r + 1), b_stats, P(13), r, s, block_x, block_y);
        cache_input_scan_chain_data(mult, scan_a, a_stats, P(273), r, s, block_x, block_y);
        cache_input_scan_chain_data(mult, scan_b, b_stats, P(274), r, s, block_x, block_y);
    }
    tie_unfed_scan_selects(mult, r);
    cache_signs(mult);
    record_mult_registers(mult, r, form == COMMON_FORM);
    cache_round_and_saturate(mult, r);
}

// ---- the mac_out ----

void CALVEX::cache_mac_out_inputs(CDB_ATOM_NODE* mac_out) {
    auto required = [&](int port, MAC_INPUT_PORT_TYPE list, ulong32 e) {
        ASMMAC_LEGACY_CHECK(probe_db_input(element(input_list(list), e, "Missing connection"), mac_out, P(port),
                                           NO_BUS_INDEX),
                            "Missing connection");
    };
    auto registers = [&](int port, MAC_INPUT_PORT_TYPE list, ulong32 e, bool ireg) {
        MAC_SIGNAL_REG_STATS& stats = element(reg_stats_list(list), e, "Illegal location");
        if (ireg)
            cache_mac_signal_ireg_stats(stats, mac_out, P(port));
        else
            cache_mac_signal_preg_stats(stats, mac_out, P(port));
    };
    for (const INPUT_STEP& step : m_mode_table.inputs) {
        switch (step.kind) {
        case REQUIRED:
            required(step.port, step.list, step.element);
            registers(step.port, step.list, step.element, true);
            registers(step.port, step.list, step.element, false);
            break;
        case OPTIONAL: {
            SIGNAL& signal = element(input_list(step.list), step.element, "Illegal location");
            if (probe_db_input(signal, mac_out, P(step.port), NO_BUS_INDEX)) {
                registers(step.port, step.list, step.element, true);
                registers(step.port, step.list, step.element, false);
            } else {
                set_input_via_invert(signal, mac_out, P(step.port), ZEN_ALL_ONES, false);
            }
            break;
        }
        case PREG_ONLY:
            registers(step.port, step.list, step.element, false);
            break;
        case ABSENT:
            assert_no_input(mac_out, P(step.port), NO_BUS_INDEX);
            break;
        case SIGNS:
            // Both signs are probed before their records: ireg 169, ireg 170, preg 169, preg 170.
            required(169, SIGN, 0);
            required(170, SIGN, 1);
            registers(169, SIGN, 0, true);
            registers(170, SIGN, 1, true);
            registers(169, SIGN, 0, false);
            registers(170, SIGN, 1, false);
            break;
        case ADD_SUB_PAIR:
            // Both add/subtract inputs are probed first, then each one's records.
            required(281, ADD_NSUB, 0);
            required(282, ADD_NSUB, 1);
            for (ulong32 e = 0; e < 2; ++e) {
                registers(281 + static_cast<int>(e), ADD_NSUB, e, true);
                registers(281 + static_cast<int>(e), ADD_NSUB, e, false);
            }
            break;
        }
    }
}

void CALVEX::cache_mac_out_output_registers(CDB_ATOM_NODE* mac_out) {
    const REGISTER q = output_register(mac_out, 3);
    const ulong32 width = get_base_width(0);
    std::vector<OUTPUT_ROW> rows = width == 18 ? m_mode_table.output_rows_18 : m_mode_table.output_rows_9;
    if (m_mode_table.output_only) {
        rows.clear();
        for (ulong32 d = 0; d < width / 9; ++d)
            rows.push_back({d, BOTH});
    }
    for (const OUTPUT_ROW& row : rows) {
        ROW& stats = element(m_row_data_reg_stats, row.data_row, "Illegal location");
        if (row.halves != UPPER)
            record_row_register(stats, ROW::OREG_LOWER, q);
        if (row.halves != LOWER)
            record_row_register(stats, ROW::OREG_UPPER, q);
    }
}

void CALVEX::process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32, ulong32) {
    const CDB_ATOM_ITERM* atom_iterm = mac_out->get_input_term_by_type(P(12), 0);
    ASMMAC_LEGACY_CHECK(atom_iterm != nullptr && atom_iterm->is_connected() && atom_iterm->get_source() != nullptr,
                        "cdb_is_connected(atom_iterm)");
    CDB_ATOM_NODE* mult = atom_iterm->get_source()->get_my_node();
    cache_fundamentals(mult, mac_out);
    cache_atom_register_controls(mac_out, true, m_out_clk_logical_to_physical_map, m_out_clr_logical_to_physical_map);
    if (m_mode_table.output_only)
        ASMMAC_LEGACY_CHECK(get_mode(0) == ASM_MAC_MODE_OUTPUT_ONLY, "Unexpected MAC Mode");
    cache_mac_out_inputs(mac_out);
    cache_mac_out_output_registers(mac_out);
}

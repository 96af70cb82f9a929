// The Korrin single-MAC model: one mode and one base width per DSP block; multipliers on row pairs, their
// A operand on row r and their B operand on row r + 1; mac_outs named by their index in the block.
#include "asmmac_legacy_family.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmmac_legacy;
using KRN = ASM_SINGLE_MAC_MODEL_KRN;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;

namespace {

// The mode a Korrin mac_out's atom bits select: the first set of bits 30, 31, 33, 35, 37.
ASM_MAC_MODE_ENUM mode_from_bits(const CDB_ATOM_NODE* mac_out) {
    struct BIT_MODE {
        int bit;
        ASM_MAC_MODE_ENUM mode;
    };
    static const BIT_MODE BITS[] = {{30, ASM_MAC_MODE_OUTPUT_ONLY},
                                    {31, ASM_MAC_MODE_ACCUM},
                                    {33, ASM_MAC_MODE_ONE_ADDER},
                                    {35, ASM_MAC_MODE_TWO_ADDERS},
                                    {37, ASM_MAC_MODE_36X36}};
    for (const BIT_MODE& b : BITS)
        if (mac_out->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(b.bit)))
            return b.mode;
    ASMMAC_LEGACY_ERROR("Illegal mac mode");
}

// The layout of a mac_out's results in one mode: the block line of result bit b is b plus the offset of
// the last segment that starts at or below b; the output registers of the rows it covers.
struct SEGMENT {
    ulong32 from_bit;
    ulong32 offset;
};
struct ROW_REGISTERS {
    ulong32 row;
    bool lower;
    bool upper;
    bool needs_bit0; // recorded only when the data output's bit 0 is connected
};
struct OUTPUT_LAYOUT {
    ulong32 index; // ZEN_ALL_ONES: any index
    ulong32 bits;
    std::vector<SEGMENT> segments;
    std::vector<ROW_REGISTERS> rows;
    ulong32 overflow_line; // ZEN_ALL_ONES: no overflow output
};

const ulong32 ANY = ZEN_ALL_ONES;

const std::vector<OUTPUT_LAYOUT> ACCUM_LAYOUTS = {
    {2, 52, {{0, 0}, {18, 9}}, {{0, 1, 1, 0}, {1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 0, 0}}, 61},
    {6, 52, {{0, 70}, {18, 71}}, {{3, 0, 1, 0}, {4, 1, 1, 0}, {5, 1, 1, 0}, {6, 1, 1, 0}}, 123}};
const std::vector<OUTPUT_LAYOUT> ONE_ADDER_18_LAYOUTS = {
    {0, 37, {{0, 0}, {18, 9}}, {{0, 1, 1, 0}, {1, 1, 1, 0}, {2, 1, 1, 0}}, ANY},
    {4, 37, {{0, 70}, {18, 71}}, {{3, 1, 1, 0}, {4, 1, 1, 0}, {5, 1, 1, 0}}, ANY}};
const std::vector<OUTPUT_LAYOUT> ONE_ADDER_9_LAYOUTS = {
    {0, 19, {{0, 0}}, {{0, 1, 1, 0}, {1, 1, 0, 0}}, ANY},
    {1, 19, {{0, 27}}, {{1, 0, 1, 0}, {2, 1, 1, 0}}, ANY},
    {4, 19, {{0, 70}}, {{3, 1, 1, 0}, {4, 1, 1, 0}}, ANY},
    {5, 19, {{0, 89}}, {{4, 0, 1, 1}, {5, 1, 1, 0}}, ANY}};
const std::vector<OUTPUT_LAYOUT> TWO_ADDERS_18_LAYOUTS = {
    {ANY, 38, {{0, 18}, {18, 27}}, {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}}, ANY}};
const std::vector<OUTPUT_LAYOUT> TWO_ADDERS_9_LAYOUTS = {
    {0, 20, {{0, 18}}, {{1, 1, 1, 0}, {2, 1, 0, 0}}, ANY},
    {1, 20, {{0, 45}}, {{2, 0, 1, 0}, {3, 1, 1, 0}}, ANY}};
const std::vector<OUTPUT_LAYOUT> MULT_36X36_LAYOUTS = {
    {ANY,
     72,
     {{0, 0}, {36, 9}, {54, 11}},
     {{0, 1, 1, 0}, {1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}},
     ANY}};

const OUTPUT_LAYOUT& layout_for(const std::vector<OUTPUT_LAYOUT>& layouts, ulong32 index) {
    for (const OUTPUT_LAYOUT& layout : layouts)
        if (layout.index == ANY || layout.index == index)
            return layout;
    ASMMAC_LEGACY_ERROR("Illegal placement");
}

ulong32 line_of_bit(const OUTPUT_LAYOUT& layout, ulong32 bit) {
    ulong32 offset = 0;
    for (const SEGMENT& segment : layout.segments)
        if (bit >= segment.from_bit)
            offset = segment.offset;
    return bit + offset;
}

// The routing elements that an atom output drives.
std::vector<CDB_RE_NODE*> driven_elements(const CDB_ATOM_OTERM* oterm) {
    std::vector<CDB_RE_NODE*> nodes;
    const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    ASMMAC_LEGACY_CHECK(re_oterm != nullptr, "re_oterm != NULL");
    for (CDB_RE_OBJECT* fanout : re_oterm->get_fanout())
        nodes.push_back(fanout->get_my_node());
    return nodes;
}

} // namespace

// ---- construction ----

ASM_SINGLE_MAC_MODEL_KRN::ASM_SINGLE_MAC_MODEL_KRN(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : ASM_SINGLE_MAC_MODEL(secondary_input_interfaces, skip_scan_chain_clock_check),
      m_scan_rules(scan_chain_rules()) {}

ASM_SINGLE_MAC_MODEL_KRN::ASM_SINGLE_MAC_MODEL_KRN(const ASM_SINGLE_MAC_MODEL_KRN& other)
    : ASM_SINGLE_MAC_MODEL(other), m_scan_rules(other.m_scan_rules), m_base_width(other.m_base_width),
      m_mode(other.m_mode) {}

ASM_SINGLE_MAC_MODEL_KRN::~ASM_SINGLE_MAC_MODEL_KRN() {}

// ---- fundamentals and register controls ----

void ASM_SINGLE_MAC_MODEL_KRN::cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) {
    // The first atom of the block fixes its width and mode; every later one must agree.
    bool width_known = m_is_used;
    bool mode_known = m_is_used;
    set_or_compare(width_known, m_base_width, static_cast<ulong32>(CUT_MAC_UTIL::get_base_width(mult)),
                   "Bus width conflict");
    set_or_compare(mode_known, m_mode, mode_from_bits(mac_out), "Bus width conflict");
    m_is_used = true;
}

void ASM_SINGLE_MAC_MODEL_KRN::check_register_controls(CDB_ATOM_NODE* atom, ulong32 block_y) {
    cache_register_controls(input_list(CE), atom, P(8), s_ce_logical_to_physical_map, block_y);
    cache_register_controls(input_list(CLK), atom, P(7), s_clk_logical_to_physical_map, block_y);
    cache_register_controls(input_list(CLR), atom, P(6), s_clr_logical_to_physical_map, block_y);
    // A register's clock enable and its clock share one physical line pair.
    const ulong32 clocks = static_cast<ulong32>(m_clk_lines.size());
    for (ulong32 i = 0; i < m_ce_lines.size(); ++i) {
        const long32 clk = i < clocks ? s_clk_logical_to_physical_map[i] : -1;
        ASMMAC_LEGACY_CHECK(s_ce_logical_to_physical_map[i] == clk, "Illegal register control");
    }
}

// ---- multipliers ----

void ASM_SINGLE_MAC_MODEL_KRN::begin_mac_mult(CDB_ATOM_NODE* mult, ulong32 y) {
    const CDB_ATOM_OTERM* atom_oterm = mult->get_output_term_by_type(OP(3), 0);
    ASMMAC_LEGACY_CHECK(asm_is_connected(atom_oterm), "asm_is_connected(atom_oterm)");
    ASMMAC_LEGACY_CHECK(atom_oterm->get_number_of_fanout() == 1, "atom_oterm->get_number_of_fanout() == 1");
    CDB_ATOM_NODE* mac_out = atom_oterm->get_first_fanout()->get_my_node();
    cache_fundamentals(mult, mac_out);
    check_register_controls(mult, y);

    SOURCE_LINES& signs = input_list(SIGN);
    REG_STATS_LIST& sign_stats = reg_stats_list(SIGN);
    ASMMAC_LEGACY_CHECK(probe_db_input(element(signs, 0, "Missing connection"), mult, P(169), NO_BUS_INDEX),
                        "Missing connection");
    ASMMAC_LEGACY_CHECK(probe_db_input(element(signs, 1, "Missing connection"), mult, P(170), NO_BUS_INDEX),
                        "Missing connection");
    cache_mac_signal_ireg_stats(element(sign_stats, 0, "Missing connection"), mult, P(169));
    cache_mac_signal_ireg_stats(element(sign_stats, 1, "Missing connection"), mult, P(170));
}

void ASM_SINGLE_MAC_MODEL_KRN::process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 r, ulong32 s, ulong32 x,
                                                     ulong32 y) {
    begin_mac_mult(mult, y);

    // The multiplier's two operands on its row pair: lines 0 to W - 1 for sub-location 0, lines 9 to 17
    // of a 9-wide block for sub-location 1.
    ASMMAC_LEGACY_CHECK(s <= 1 && r + 1 < m_row_data_lines.size() && r + 1 > r, "Illegal location");
    ASMMAC_LEGACY_CHECK(s == 0 || m_base_width == 9, "Illegal location");
    const ulong32 first_line = s == 0 ? 0 : 9;
    const ulong32 last_line = s == 0 ? m_base_width : 18;
    for (ulong32 i = first_line; i < last_line; ++i) {
        probe_db_input(element(m_row_data_lines[r], i, "Illegal location"), mult, P(12), i - first_line);
        probe_db_input(element(m_row_data_lines[r + 1], i, "Illegal location"), mult, P(13), i - first_line);
    }

    cache_input_scan_chain_data(mult, m_row_data_lines[r], m_row_data_reg_stats[r], P(12), r, s, x, y);
    cache_input_scan_chain_data(mult, m_row_data_lines[r + 1], m_row_data_reg_stats[r + 1], P(13), r, s, x,
                                y);
    cache_output_scan_chain_data(mult, OP(106), r, s, x, y);
    cache_output_scan_chain_data(mult, OP(107), r, s, x, y);

    record_mult_registers(m_row_data_reg_stats[r], m_row_data_reg_stats[r + 1], mult, s, m_base_width);

    if (m_mode == ASM_MAC_MODE_ACCUM)
        ASMMAC_LEGACY_CHECK(r == 2 || r == 6, "Illegal placement");
}

// ---- mac_outs ----

void ASM_SINGLE_MAC_MODEL_KRN::process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 y, ulong32 index) {
    const CDB_ATOM_ITERM* atom_iterm = mac_out->get_input_term_by_type(P(12), 0);
    ASMMAC_LEGACY_CHECK(atom_iterm != nullptr && atom_iterm->is_connected() &&
                            atom_iterm->get_source() != nullptr,
                        "cdb_is_connected(atom_iterm)");
    CDB_ATOM_NODE* mult = atom_iterm->get_source()->get_my_node();
    cache_fundamentals(mult, mac_out);
    check_register_controls(mac_out, y);
    cache_mac_out_input_signals(mac_out, index);
    switch (m_mode) {
    case ASM_MAC_MODE_OUTPUT_ONLY:
        cache_mac_out_output_data_for_output_only_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_ACCUM:
        cache_mac_out_output_data_for_accum_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_ONE_ADDER:
        if (m_base_width == 18)
            cache_mac_out_output_data_for_18x18_1adder_mode(mac_out, y, index);
        else
            cache_mac_out_output_data_for_9x9_1adder_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_TWO_ADDERS:
        if (m_base_width == 18)
            cache_mac_out_output_data_for_18x18_2adder_mode(mac_out, y, index);
        else
            cache_mac_out_output_data_for_9x9_2adder_mode(mac_out, y, index);
        break;
    case ASM_MAC_MODE_36X36:
        cache_mac_out_output_data_for_36x36_mult_mode(mac_out, y, index);
        break;
    default:
        ASMMAC_LEGACY_ERROR("Unsupported mode");
    }
}

void ASM_SINGLE_MAC_MODEL_KRN::cache_mac_out_input_signals(CDB_ATOM_NODE* mac_out, ulong32 index) {
    const ulong32 h = index < 4 ? 0 : 1;
    auto probe = [&](MAC_INPUT_PORT_TYPE list, ulong32 e, int port) {
        ASMMAC_LEGACY_CHECK(probe_db_input(element(input_list(list), e, "Missing connection"), mac_out,
                                           P(port), NO_BUS_INDEX),
                            "Missing connection");
    };
    auto stats = [&](MAC_INPUT_PORT_TYPE list, ulong32 e, int port) {
        MAC_SIGNAL_REG_STATS& record = element(reg_stats_list(list), e, "Missing connection");
        cache_mac_signal_ireg_stats(record, mac_out, P(port));
        cache_mac_signal_preg_stats(record, mac_out, P(port));
    };
    auto probe_with_stats = [&](MAC_INPUT_PORT_TYPE list, ulong32 e, int port) {
        probe(list, e, port);
        stats(list, e, port);
    };
    auto signs = [&]() {
        probe(SIGN, 0, 169);
        probe(SIGN, 1, 170);
        stats(SIGN, 0, 169);
        stats(SIGN, 1, 170);
    };
    switch (m_mode) {
    case ASM_MAC_MODE_OUTPUT_ONLY:
        break;
    case ASM_MAC_MODE_ACCUM:
        signs();
        probe_with_stats(ZERO_ACC, h, 277);
        probe_with_stats(ADD_NSUB, h, 281);
        break;
    case ASM_MAC_MODE_ONE_ADDER:
        signs();
        probe_with_stats(ADD_NSUB, h, 281);
        break;
    case ASM_MAC_MODE_TWO_ADDERS:
        signs();
        probe_with_stats(ADD_NSUB, 0, 281);
        probe_with_stats(ADD_NSUB, 1, 282);
        break;
    case ASM_MAC_MODE_36X36:
        signs();
        break;
    default:
        ASMMAC_LEGACY_ERROR("Unsupported mode");
    }
}

// ---- output data ----

namespace {

// The drivers of result bit b of a mac_out onto block line `line` (18 lines per row).
template <typename CACHE>
void cache_bit_drivers(const CDB_ATOM_NODE* mac_out, int port, ulong32 bit, ulong32 row, ulong32 line,
                       ulong32 invert_bit, CACHE cache) {
    const CDB_ATOM_OTERM* oterm =
        mac_out->get_output_term_by_type(OP(port), static_cast<unsigned short>(bit));
    if (!asm_is_connected(oterm))
        return;
    const bool inverted = CUT_MAC_UTIL::is_output_prog_invert(mac_out, OP(port), invert_bit);
    for (CDB_RE_NODE* node : driven_elements(oterm))
        cache(node, row, line, inverted);
}

} // namespace

#define ASMMAC_DRIVER_CACHE                                                                                  \
    [this, y](CDB_RE_NODE* node, ulong32 row, ulong32 line, bool inverted) {                                 \
        cache_mac_driver_data(node, y, row, line, inverted);                                                 \
    }

void ASM_SINGLE_MAC_MODEL_KRN::cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out,
                                                                              ulong32 y, ulong32 index) {
    const ulong32 lines = mac_constant(207);
    ASMMAC_LEGACY_CHECK(lines != 0, "get_constant(207, BLOCK_MAC) != 0");
    for (ulong32 b = 0; b < 2 * lines; ++b)
        cache_bit_drivers(mac_out, 3, b, index + b / lines, b % lines, b, ASMMAC_DRIVER_CACHE);
    const REGISTER reg = output_register(mac_out, 3);
    for (ulong32 row = index; row < index + m_base_width / 9; ++row) {
        ROW_STATS& stats = element(m_row_data_reg_stats, row, "Illegal placement");
        stats.set_row_register_data(ROW_STATS::OREG_LOWER, reg.used, reg.clk, reg.clr,
                                    s_clk_logical_to_physical_map, s_clr_logical_to_physical_map);
        stats.set_row_register_data(ROW_STATS::OREG_UPPER, reg.used, reg.clk, reg.clr,
                                    s_clk_logical_to_physical_map, s_clr_logical_to_physical_map);
    }
}

namespace {

// The output registers of the rows a layout covers.
void record_output_rows(std::vector<ROW_STATS>& rows, const OUTPUT_LAYOUT& layout,
                        const CDB_ATOM_NODE* mac_out, const REGISTER& reg) {
    const bool bit0_connected = asm_is_connected(mac_out->get_output_term_by_type(OP(3), 0));
    for (const ROW_REGISTERS& entry : layout.rows) {
        if (entry.needs_bit0 && !bit0_connected)
            continue;
        ROW_STATS& stats = element(rows, entry.row, "Illegal placement");
        if (entry.lower)
            stats.set_row_register_data(ROW_STATS::OREG_LOWER, reg.used, reg.clk, reg.clr,
                                        ASM_SINGLE_MAC_MODEL::s_clk_logical_to_physical_map,
                                        ASM_SINGLE_MAC_MODEL::s_clr_logical_to_physical_map);
        if (entry.upper)
            stats.set_row_register_data(ROW_STATS::OREG_UPPER, reg.used, reg.clk, reg.clr,
                                        ASM_SINGLE_MAC_MODEL::s_clk_logical_to_physical_map,
                                        ASM_SINGLE_MAC_MODEL::s_clr_logical_to_physical_map);
    }
}

} // namespace

#define ASMMAC_LAYOUT_OPERATION(operation, layouts)                                                          \
    void ASM_SINGLE_MAC_MODEL_KRN::operation(CDB_ATOM_NODE* mac_out, ulong32 y, ulong32 index) {             \
        const OUTPUT_LAYOUT& layout = layout_for(layouts, index);                                            \
        for (ulong32 b = 0; b < layout.bits; ++b) {                                                          \
            const ulong32 line = line_of_bit(layout, b);                                                     \
            cache_bit_drivers(mac_out, 3, b, line / 18, line % 18, b, ASMMAC_DRIVER_CACHE);                  \
        }                                                                                                    \
        record_output_rows(m_row_data_reg_stats, layout, mac_out, output_register(mac_out, 3));              \
    }

ASMMAC_LAYOUT_OPERATION(cache_mac_out_output_data_for_18x18_1adder_mode, ONE_ADDER_18_LAYOUTS)
ASMMAC_LAYOUT_OPERATION(cache_mac_out_output_data_for_9x9_1adder_mode, ONE_ADDER_9_LAYOUTS)
ASMMAC_LAYOUT_OPERATION(cache_mac_out_output_data_for_18x18_2adder_mode, TWO_ADDERS_18_LAYOUTS)
ASMMAC_LAYOUT_OPERATION(cache_mac_out_output_data_for_9x9_2adder_mode, TWO_ADDERS_9_LAYOUTS)
ASMMAC_LAYOUT_OPERATION(cache_mac_out_output_data_for_36x36_mult_mode, MULT_36X36_LAYOUTS)
#undef ASMMAC_LAYOUT_OPERATION

void ASM_SINGLE_MAC_MODEL_KRN::cache_mac_out_output_data_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32 y,
                                                                        ulong32 index) {
    const OUTPUT_LAYOUT& layout = layout_for(ACCUM_LAYOUTS, index);
    for (ulong32 b = 0; b < layout.bits; ++b) {
        const ulong32 line = line_of_bit(layout, b);
        cache_bit_drivers(mac_out, 3, b, line / 18, line % 18, b, ASMMAC_DRIVER_CACHE);
    }
    const bool overflow_connected = asm_is_connected(mac_out->get_output_term_by_type(OP(102), 0));
    if (overflow_connected)
        cache_bit_drivers(mac_out, 102, 0, layout.overflow_line / 18, layout.overflow_line % 18, 52,
                          ASMMAC_DRIVER_CACHE);
    const REGISTER data = output_register(mac_out, 3);
    ASMMAC_LEGACY_CHECK(data.used, "Output must be registered in accumulator mode");
    if (overflow_connected) {
        const REGISTER overflow = output_register(mac_out, 102);
        ASMMAC_LEGACY_CHECK(overflow.used && overflow.clk == data.clk && overflow.clr == data.clr,
                            "Overflow output must match data output");
    }
    record_output_rows(m_row_data_reg_stats, layout, mac_out, data);
}

#undef ASMMAC_DRIVER_CACHE

// ---- end of the phase ----

void ASM_SINGLE_MAC_MODEL_KRN::process_end_of_phase(DEV_LOCATION& block_location) {
    struct CONTROL_ENTRY {
        MAC_INPUT_PORT_TYPE list;
        ulong32 element;
        ulong32 row_offset;
    };
    static const CONTROL_ENTRY CONTROLS[] = {{SIGN, 0, 7}, {ZERO_ACC, 0, 6}, {ADD_NSUB, 0, 5},
                                             {SIGN, 1, 2}, {ZERO_ACC, 1, 1}, {ADD_NSUB, 1, 0}};
    for (const CONTROL_ENTRY& entry : CONTROLS) {
        const auto iter = m_mac_input_lists.find(entry.list);
        if (iter != m_mac_input_lists.end() && entry.element < iter->second->size())
            check_pia_connection((*iter->second)[entry.element], block_location, entry.row_offset);
    }
    const ulong32 height = mac_constant(187);
    for (ulong32 r = 0; r < m_row_data_lines.size(); ++r)
        for (const MAC_SOURCE_SIGNAL_DATA& line : m_row_data_lines[r])
            check_pia_connection(line, block_location, height - r - 1);
    if (m_mode == ASM_MAC_MODE_ACCUM)
        ASMMAC_LEGACY_CHECK(m_base_width == 18, "m_base_width == 18");
}

// The Calvex single-MAC model: what the five mode classes share. The block's one width and one mode, the
// round, saturate and scan-select lists, the register controls of each atom with the maps of its logical
// indexes to the block's physical lines, and the check of a multiplier operand fed by the scan chain.
#include "asmmac_calvex_export.h"
#include "asmmac_legacy_family.h"

#include "atomnet/cdb_atom_term.h"
#include "routenet/cdb_re_location_data.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmmac_legacy;
using CALVEX = ASM_SINGLE_MAC_MODEL_CALVEX;
using SIGNAL = ASM_SINGLE_MAC_MODEL::MAC_SOURCE_SIGNAL_DATA;

namespace {

int re_type(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : static_cast<int>(node->get_re_type());
}

bool is_scan_element(const CDB_RE_NODE* node) {
    return family_in(re_type(node), {1309, 1586, 1617});
}

} // namespace

// ---- construction ----

CALVEX::ASM_SINGLE_MAC_MODEL_CALVEX(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                                    bool skip_scan_chain_clock_check, const CALVEX_MODE& mode_table)
    : ASM_SINGLE_MAC_MODEL(secondary_input_interfaces, skip_scan_chain_clock_check), m_mode_table(mode_table) {
    const ulong32 data_rows = 2 * mac_constant(187);
    m_scan_lower_lines.resize(data_rows);
    m_scan_upper_lines.resize(data_rows);
    m_roundac_lines.resize(mac_constant(203));
    m_roundrs_lines.resize(mac_constant(204));
    m_satac_lines.resize(mac_constant(205));
    m_satrs_lines.resize(mac_constant(206));
    m_roundac_reg_stats.resize(m_roundac_lines.size());
    m_roundrs_reg_stats.resize(m_roundrs_lines.size());
    m_satac_reg_stats.resize(m_satac_lines.size());
    m_satrs_reg_stats.resize(m_satrs_lines.size());
    const struct {
        MAC_INPUT_PORT_TYPE type;
        SOURCE_LINES* lines;
        REG_STATS_LIST* stats;
    } lists[] = {{ROUNDAC, &m_roundac_lines, &m_roundac_reg_stats}, {ROUNDRS, &m_roundrs_lines, &m_roundrs_reg_stats},
                 {SATAC, &m_satac_lines, &m_satac_reg_stats},       {SATRS, &m_satrs_lines, &m_satrs_reg_stats},
                 {SCAN_UPPER, &m_scan_upper_lines, nullptr},        {SCAN_LOWER, &m_scan_lower_lines, nullptr}};
    for (const auto& list : lists) {
        if (list.lines->empty())
            continue;
        m_mac_input_lists[list.type] = list.lines;
        if (list.stats != nullptr)
            m_mac_reg_stats_lists[list.type] = list.stats;
    }
    // Every map reads -1 until an atom fills it.
    m_out_clk_logical_to_physical_map.assign(mac_constant(196), -1);
    m_out_clr_logical_to_physical_map.assign(mac_constant(197), -1);
    m_row_clk_logical_to_physical_maps.assign(mode_table.rows, m_out_clk_logical_to_physical_map);
    m_row_clr_logical_to_physical_maps.assign(mode_table.rows, m_out_clr_logical_to_physical_map);
}

CALVEX::~ASM_SINGLE_MAC_MODEL_CALVEX() {}

// ---- fundamentals ----

void CALVEX::cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) {
    const ulong32 width = CUT_MAC_UTIL::get_base_width(mult);
    const int cut_mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
    if (m_base_widths == 0)
        m_base_widths = width;
    else
        ASMMAC_LEGACY_CHECK(m_base_widths == width, "m_base_widths == base_width");
    static const struct {
        int cut_mode;
        ASM_MAC_MODE_ENUM mode;
    } MODES[] = {{0, ASM_MAC_MODE_OUTPUT_ONLY},
                 {1, ASM_MAC_MODE_ACCUM},
                 {3, ASM_MAC_MODE_ONE_ADDER},
                 {5, ASM_MAC_MODE_TWO_ADDERS},
                 {7, ASM_MAC_MODE_36X36}};
    ASM_MAC_MODE_ENUM mode = ASM_MAC_MODE_UNSET;
    for (const auto& row : MODES)
        if (row.cut_mode == cut_mode)
            mode = row.mode;
    ASMMAC_LEGACY_CHECK(mode != ASM_MAC_MODE_UNSET, "Unexpected MAC Mode");
    if (m_modes == ASM_MAC_MODE_UNSET)
        m_modes = mode;
    else
        ASMMAC_LEGACY_CHECK(m_modes == mode, "m_modes == mode");
    m_is_used = true;
}

// ---- register controls ----

ulong32 CALVEX::look_up_register_control_physical_index(const CDB_RE_OBJECT* source, DB_INPUT_PORT_TYPE,
                                                        ulong32) const {
    const CDB_RE_LOCATION_DATA* data = CDB_RE_LOCATION_DATA::get_ptr(source->get_my_node());
    ASMMAC_LEGACY_CHECK(data != nullptr, "re_node != NULL");
    ASMMAC_LEGACY_CHECK(data->get_port_offset() == 0, "offset == 0");
    // Three groups of four lines: 394-397, 398-401, 402-405.
    const int type = data->get_port_type();
    ASMMAC_LEGACY_CHECK(type >= 394 && type <= 405, "Unexpected input");
    return static_cast<ulong32>((type - 394) % 4);
}

void CALVEX::cache_register_controls(SOURCE_LINES& lines, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                     long32* map, ulong32 block_y) {
    ASMMAC_LEGACY_CHECK(map != nullptr, "logical_to_physical_map != NULL");
    const ulong32 count = static_cast<ulong32>(lines.size());
    std::fill(map, map + count, -1);
    const int p_number = static_cast<int>(port);
    for (ulong32 i = 0; i < count; ++i) {
        SIGNAL probe;
        if (!probe_db_input(probe, atom, port, i))
            continue;
        if (probe.source_oterm != nullptr) {
            const ulong32 p = look_up_register_control_physical_index(probe.source_oterm, port, block_y);
            map[i] = static_cast<long32>(p);
            assign_register_control_to_cache(probe, lines, p, i, map, port);
            continue;
        }
        if (p_number == 7 || p_number == 8) {
            // A constant clock enable goes with its clock's line, a constant clock with its enable's.
            const DB_INPUT_PORT_TYPE partner_port = P(p_number == 8 ? 7 : 8);
            SIGNAL partner;
            ASMMAC_LEGACY_CHECK(probe_db_input(partner, atom, partner_port, i), "Illegal signal usage");
            if (partner.source_oterm != nullptr) {
                const ulong32 p = look_up_register_control_physical_index(partner.source_oterm, partner_port, block_y);
                map[i] = static_cast<long32>(p);
                assign_register_control_to_cache(probe, lines, p, i, map, port);
            } else if (p_number == 8) {
                map[i] = static_cast<long32>(assign_const_clk_and_ce_to_cache(partner, probe));
            } else {
                map[i] = static_cast<long32>(assign_const_clk_and_ce_to_cache(probe, partner));
            }
            continue;
        }
        // A constant clear shares the highest line that holds the same constant, else takes the lowest
        // free line.
        long32 line = -1;
        for (ulong32 j = count; j-- > 0;)
            if (lines[j].is_used && lines[j].source_oterm == nullptr && lines[j].is_inverted == probe.is_inverted) {
                line = static_cast<long32>(j);
                break;
            }
        if (line < 0) {
            for (ulong32 j = 0; j < count && line < 0; ++j)
                if (!lines[j].is_used)
                    line = static_cast<long32>(j);
            ASMMAC_LEGACY_CHECK(line >= 0, "Illegal register control");
            lines[static_cast<ulong32>(line)] = probe;
        }
        map[i] = line;
    }
}

void CALVEX::cache_atom_register_controls(CDB_ATOM_NODE* atom, bool mac_out, std::vector<long32>& clk_map,
                                          std::vector<long32>& clr_map) {
    cache_register_controls(m_ce_lines, atom, P(8), s_ce_logical_to_physical_map, 0);
    if (mac_out) {
        cache_register_controls(m_clk_lines, atom, P(7), s_clk_logical_to_physical_map, 0);
        cache_register_controls(m_clr_lines, atom, P(6), s_clr_logical_to_physical_map, 0);
    } else {
        cache_register_controls(m_clr_lines, atom, P(6), s_clr_logical_to_physical_map, 0);
        cache_register_controls(m_clk_lines, atom, P(7), s_clk_logical_to_physical_map, 0);
    }
    // A register takes its clock and its clock enable from the same physical line.
    for (ulong32 i = 0; i < m_ce_lines.size(); ++i) {
        ASMMAC_LEGACY_CHECK(s_ce_logical_to_physical_map[i] == s_clk_logical_to_physical_map[i],
                            "Illegal register control");
        if (i < clk_map.size())
            clk_map[i] = s_clk_logical_to_physical_map[i];
    }
    for (ulong32 i = 0; i < m_clr_lines.size() && i < clr_map.size(); ++i)
        clr_map[i] = s_clr_logical_to_physical_map[i];
}

const long32* CALVEX::get_map(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 row) const {
    const int p = static_cast<int>(port);
    if (atom->is_mac_mult()) {
        ASMMAC_LEGACY_CHECK(p >= 6 && p <= 8, "Expection MAC control signal");
        ASMMAC_LEGACY_CHECK(row < m_mode_table.rows, "row < get_num_rows()");
        return p == 6 ? m_row_clr_logical_to_physical_maps[row].data() : m_row_clk_logical_to_physical_maps[row].data();
    }
    if (atom->is_mac_out()) {
        ASMMAC_LEGACY_CHECK(p >= 6 && p <= 8, "Expection MAC control signal");
        return p == 6 ? m_out_clr_logical_to_physical_map.data() : m_out_clk_logical_to_physical_map.data();
    }
    ASMMAC_LEGACY_ERROR("Expecting Mac Atom");
}

// ---- scan-fed operands ----

void CALVEX::cache_input_scan_chain_data(CDB_ATOM_NODE* mult, const SOURCE_LINES& lines,
                                         ASM_MAC_ROW_DATA_REG_STATS& row_stats, DB_INPUT_PORT_TYPE port, ulong32 row,
                                         ulong32 sub_location, ulong32, ulong32) {
    ASMMAC_LEGACY_CHECK(sub_location == 0, "Illegal location");
    const ulong32 width = get_base_width(0);
    const int p = static_cast<int>(port);
    ASMMAC_LEGACY_CHECK(family_in(p, {12, 13, 273, 274}), "Unexpected Port Type");
    const bool a_side = p == 12 || p == 273;
    const int expected = a_side ? 106 : 107;
    const ulong32 half = a_side ? 0 : 1;

    // Bit 0 sets the reference; every other used bit agrees with it, from the same scan element.
    bool scan_fed = false;
    const CDB_RE_NODE* feeder = nullptr;
    for (ulong32 b = 0; b < width; ++b) {
        ASMMAC_LEGACY_CHECK(b < lines.size(), "Illegal location");
        const SIGNAL& line = lines[b];
        if (!line.is_used)
            continue;
        const CDB_RE_NODE* node = line.source_oterm == nullptr ? nullptr : line.source_oterm->get_my_node();
        const bool fed = is_scan_element(node);
        if (fed) {
            const CDB_ATOM_OTERM* source = line.source_oterm->get_equivalent_atom_oterm();
            ASMMAC_LEGACY_CHECK(source != nullptr, "Illegal multiplier scan chain");
            for (auto usage = source->begin_usage(); usage != source->end_usage(); ++usage)
                ASMMAC_LEGACY_CHECK(static_cast<int>(*usage) == expected, "Illegal multiplier scan chain");
            ASMMAC_LEGACY_CHECK(source->get_literal_index() == b, "Illegal multiplier scan chain");
        }
        if (b == 0) {
            scan_fed = fed;
            feeder = fed ? node : nullptr;
            continue;
        }
        ASMMAC_LEGACY_CHECK(fed == scan_fed && (!fed || node == feeder), "Illegal multiplier scan chain");
    }
    if (scan_fed) {
        const CDB_ATOM_NODE* upstream = feeder->get_atom();
        ASMMAC_LEGACY_CHECK(upstream != nullptr, "Illegal scan chain");
        ASMMAC_LEGACY_CHECK(CUT_MAC_UTIL::get_input_port_original_width(mult, port) ==
                                CUT_MAC_UTIL::get_input_port_original_width(upstream, port),
                            "Illegal scan chain");
    }
    row_stats.set_scan_in_feeds_lower(scan_fed, true);
    if (width == 18)
        row_stats.set_scan_in_feeds_upper(scan_fed, true);

    // The scan selects of the operand without a source become constant 1. Both sides tie through port 275
    // here; the B side's element is tied again through 276 when its row is not scan-fed.
    auto tie_high = [&](MAC_INPUT_PORT_TYPE list, ulong32 e) {
        SIGNAL& element_signal = element(input_list(list), e, "Illegal location");
        if (element_signal.source_oterm != nullptr)
            return;
        element_signal.is_used = false;
        set_input_via_invert(element_signal, mult, P(275), ZEN_ALL_ONES, true);
    };
    const ulong32 e = 2 * row + half;
    tie_high(SCAN_LOWER, e);
    if (width == 18)
        tie_high(SCAN_UPPER, e);
    if (scan_fed && get_mode(0) == ASM_MAC_MODE_ACCUM) {
        ASM_MAC_ROW_DATA_REG_STATS& first = element(m_row_data_reg_stats, half, "Illegal location");
        first.set_scan_in_feeds_lower(true, false);
        first.set_scan_in_feeds_upper(true, false);
        tie_high(SCAN_LOWER, half);
        tie_high(SCAN_UPPER, half);
    }
}

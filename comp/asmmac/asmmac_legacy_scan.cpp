// Multiplier scan chains of the Korrin and the Tavix blocks: a multiplier's input register loaded from the
// one before it over dedicated scan routing, and its scan outputs (106 for A, 107 for B) sent on to the
// next multiplier or, through the block's output lines, to general routing. One implementation; the two
// families differ only in the numbers of SCAN_CHAIN_RULES.
#include "asmmac_legacy_family.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmmac_legacy;
using KRN = ASM_SINGLE_MAC_MODEL_KRN;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;
using SIGNAL = ASM_SINGLE_MAC_MODEL::MAC_SOURCE_SIGNAL_DATA;

struct ASM_SINGLE_MAC_MODEL_KRN::SCAN_CHAIN_RULES {
    int family;
    bool takes_scan_ports;         // input ports 273 and 274 besides 12 and 13
    bool unused_line_is_error;     // an unused data line of a scanned bus stops (else it is skipped)
    ulong32 upstream_row_from_end; // the upstream multiplier of the block above sits on row N - this
    ulong32 distance;              // rows to the upstream multiplier in the same block
    ulong32 accum_distance;        // the same in the accumulator mode
    ulong32 accum_first_row;       // row of the first multiplier of a chain entering an accumulator block
    bool scan_in_check_or_store;   // else: set when unrecorded, else set to true when scanned
    bool scan_select_ties;         // the block has scan-select inputs (lists 11 and 12)
    int scan_element_type;         // routing type of a scan output's fan-out to the next multiplier
    bool per_row_width_and_mode;   // the scan-out reads the width and mode of its own row
    ulong32 scan_out_row[4];       // by mode 0 to 3: the row of a multiplier scanned out to general routing
    bool placement_check;          // the next multiplier's place is checked
    bool assigns_logical_index;    // the used output lines take the bit's logical index
};

namespace {

const KRN::SCAN_CHAIN_RULES KORRIN_RULES = {56, false, true, 2, 2, 4, 2, true, false, 1309, false,
                                           {4, 2, 6, 6}, false, true};
const KRN::SCAN_CHAIN_RULES TAVIX_RULES = {6, true, false, 1, 1, 2, 1, false, true, 1586, true,
                                          {2, 1, 3, 3}, true, false};

int re_type(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : static_cast<int>(node->get_re_type());
}

bool same_signal(const SIGNAL& a, const SIGNAL& b) {
    return a.source_oterm == b.source_oterm && a.is_inverted == b.is_inverted && a.is_used == b.is_used;
}

// The place of an atom: its location index, else its routing element's.
DEV_LOCATION atom_place(const DEV_DIE_INFO* info, const CDB_ATOM_NODE* atom) {
    ulong32 gid = atom->get_location_index();
    if (gid == ZEN_ALL_ONES && atom->get_routing_element() != nullptr)
        gid = atom->get_routing_element()->get_global_id();
    return location_of(info, gid);
}

// The four scan-out halves: connection flag text, scan-in row and half, data lines, output row and lines.
struct HALF {
    const char* flag_text;
    ulong32 scan_row;
    bool lower;
    ulong32 first_data_line;
    ulong32 output_row;
    ulong32 first_output_line;
};
const HALF HALVES[4] = {{"!m_connect_grow_lower_ireg_to_grow_lower_out", 6, true, 0, 6, 0},
                        {"!m_connect_grow_upper_ireg_to_hrow_lower_out", 6, false, 9, 7, 0},
                        {"!m_connect_hrow_lower_ireg_to_grow_upper_out", 7, true, 0, 6, 9},
                        {"!m_connect_hrow_upper_ireg_to_hrow_upper_out", 7, false, 9, 7, 9}};
enum { A_LOWER = 0, A_UPPER = 1, B_LOWER = 2, B_UPPER = 3 };

} // namespace

const KRN::SCAN_CHAIN_RULES* ASM_SINGLE_MAC_MODEL_KRN::scan_chain_rules() {
    const int family = base_family();
    return family == 56 ? &KORRIN_RULES : family == 6 ? &TAVIX_RULES : nullptr;
}

void ASM_SINGLE_MAC_MODEL_KRN::tie_scan_select(CDB_ATOM_NODE* atom, MAC_INPUT_PORT_TYPE list, ulong32 e, int port, bool value) {
    if (!m_scan_rules->scan_select_ties)
        return;
    SIGNAL& signal = element(input_list(list), e, "Illegal location");
    if (signal.source_oterm != nullptr)
        return;
    signal = SIGNAL();
    set_input_via_invert(signal, atom, P(port), ZEN_ALL_ONES, value);
}

void ASM_SINGLE_MAC_MODEL_KRN::record_scan_in(ROW_STATS& stats, bool lower, bool scanned) {
    const bool overwrite = !m_scan_rules->scan_in_check_or_store;
    if (lower)
        stats.set_scan_in_feeds_lower(scanned, overwrite);
    else
        stats.set_scan_in_feeds_upper(scanned, overwrite);
}

// ---- scan input ----

void ASM_SINGLE_MAC_MODEL_KRN::cache_input_scan_chain_data(CDB_ATOM_NODE* mult, const SOURCE_LINES& lines,
                                                           ROW_STATS& row_stats, DB_INPUT_PORT_TYPE port,
                                                           ulong32 r, ulong32 s, ulong32 x, ulong32 y) {
    ASMMAC_LEGACY_CHECK(m_scan_rules != nullptr, "Unexpected Family");
    const SCAN_CHAIN_RULES& rules = *m_scan_rules;
    const int p = static_cast<int>(port);
    const bool a_side = p == 12 || (rules.takes_scan_ports && p == 273);
    const bool b_side = p == 13 || (rules.takes_scan_ports && p == 274);
    ASMMAC_LEGACY_CHECK(a_side || b_side, "Unexpected Port Type");
    const ulong32 width = get_base_width(r);
    ASMMAC_LEGACY_CHECK(s <= 1, "Illegal location");
    const ulong32 first = s == 0 ? 0 : width;
    const int expected = a_side ? 106 : 107;

    // Either every used line of the bus comes from one scan element, bit for bit, or none does.
    const CDB_RE_NODE* scan_element = nullptr;
    bool any_scanned = false;
    bool any_plain = false;
    bool any_unused = false;
    for (ulong32 i = first; i < first + width; ++i) {
        ASMMAC_LEGACY_CHECK(i < lines.size(), "Illegal location");
        const SIGNAL& line = lines[i];
        if (!line.is_used) {
            any_unused = true;
            continue;
        }
        const CDB_RE_NODE* node = line.source_oterm == nullptr ? nullptr : line.source_oterm->get_my_node();
        const int type = re_type(node);
        if (type != 1309 && type != 1586) {
            any_plain = true;
            continue;
        }
        any_scanned = true;
        const CDB_ATOM_OTERM* source = line.source_oterm->get_equivalent_atom_oterm();
        ASMMAC_LEGACY_CHECK(source != nullptr, "Illegal multiplier scan chain");
        for (auto usage = source->begin_usage(); usage != source->end_usage(); ++usage)
            ASMMAC_LEGACY_CHECK(static_cast<int>(*usage) == expected, "Illegal multiplier scan chain");
        ASMMAC_LEGACY_CHECK(source->get_literal_index() == i - first, "Illegal multiplier scan chain");
        ASMMAC_LEGACY_CHECK(scan_element == nullptr || scan_element == node, "Illegal multiplier scan chain");
        scan_element = node;
    }
    ASMMAC_LEGACY_CHECK(!(any_scanned && any_plain), "Illegal multiplier scan chain");
    // Korrin: a scanned bus feeds every line of its range. An unscanned bus may leave lines open (a narrow
    // operand on a wide multiplier), which a well-formed design does.
    ASMMAC_LEGACY_CHECK(!(rules.unused_line_is_error && any_scanned && any_unused), "signal_data.is_used");

    const ASM_MAC_MODE_ENUM mode = get_mode(r);
    const ulong32 height = mac_constant(187);
    bool same_block = true;
    if (any_scanned) {
        CDB_ATOM_NODE* upstream = scan_element->get_atom();
        ASMMAC_LEGACY_CHECK(upstream != nullptr && upstream->is_mac_mult(), "Illegal multiplier scan chain");
        const DEV_LOCATION location = location_of(m_die_info, scan_element->get_global_id());
        ulong32 up_block = 0, up_row = 0, up_x = 0, up_y = 0;
        // The mode only matters to the families whose block height follows it.
        calculate_mac_stats_for_mult(upstream, location, m_die_info, up_block, up_row, up_x, up_y,
                                     CUT_MAC_MODE_OUTPUT_ONLY);
        ASMMAC_LEGACY_CHECK(up_x == x && static_cast<ulong32>(location[DEV_LOCATION_SUB_LOC]) == s,
                            "Illegal multiplier scan chain");
        same_block = up_y == y;
        if (!same_block) {
            // The chain enters from the block above: its last multiplier feeds this block's first.
            ASMMAC_LEGACY_CHECK(up_y >= y + height && up_y < y + 2 * height, "Illegal multiplier scan chain");
            ASMMAC_LEGACY_CHECK(up_row == height - rules.upstream_row_from_end, "Illegal multiplier scan chain");
            ASMMAC_LEGACY_CHECK(r == (mode == ASM_MAC_MODE_ACCUM ? rules.accum_first_row : 0),
                                "Illegal multiplier scan chain");
            ASMMAC_LEGACY_CHECK(width == CUT_MAC_UTIL::get_base_width(upstream), "legal scan chain");
        } else {
            const ulong32 distance = mode == ASM_MAC_MODE_ACCUM ? rules.accum_distance : rules.distance;
            ASMMAC_LEGACY_CHECK(up_row + distance == r, "Illegal multiplier scan chain");
        }
        ASMMAC_LEGACY_CHECK(CUT_MAC_UTIL::get_input_port_original_width(mult, port) ==
                                CUT_MAC_UTIL::get_input_port_original_width(upstream, port),
                            "Illegal scan chain");
        if (same_block && !m_skip_scan_chain_clock_check) {
            // Both registers of the chain take the same clock and clock enable.
            const ulong32 own_index = CUT_MAC_UTIL::get_input_port_clock(mult, port);
            const ulong32 up_index = CUT_MAC_UTIL::get_input_port_clock(upstream, port);
            SIGNAL own_clk, own_ce, up_clk, up_ce;
            const bool own_probed = probe_db_input(own_clk, mult, P(7), own_index);
            probe_db_input(own_ce, mult, P(8), own_index);
            const bool up_probed = probe_db_input(up_clk, upstream, P(7), up_index);
            probe_db_input(up_ce, upstream, P(8), up_index);
            if (own_probed && up_probed)
                ASMMAC_LEGACY_CHECK(same_signal(own_clk, up_clk) && same_signal(own_ce, up_ce),
                                    "Illegal scan chain");
        }
    }

    if (width == 18) {
        record_scan_in(row_stats, true, any_scanned);
        record_scan_in(row_stats, false, any_scanned);
    } else {
        record_scan_in(row_stats, s == 0, any_scanned);
    }

    const int select_port = a_side ? 275 : 276;
    if (rules.scan_select_ties) {
        const ulong32 e = 2 * r + (a_side ? 0 : 1);
        if (s == 0 || width == 18)
            tie_scan_select(mult, SCAN_LOWER, e, select_port, true);
        if (s == 1 || width == 18)
            tie_scan_select(mult, SCAN_UPPER, e, select_port, true);
    }
    if (any_scanned && mode == ASM_MAC_MODE_ACCUM) {
        // The rows between the chained accumulator multipliers are fed by the scan too.
        const ulong32 row = (same_block ? 4 : 0) + (a_side ? 0 : 1);
        ROW_STATS& stats = element(m_row_data_reg_stats, row, "Illegal location");
        stats.set_scan_in_feeds_lower(true, false);
        stats.set_scan_in_feeds_upper(true, false);
        tie_scan_select(mult, SCAN_LOWER, row, select_port, true);
        tie_scan_select(mult, SCAN_UPPER, row, select_port, true);
    }
}

// ---- scan output ----

void ASM_SINGLE_MAC_MODEL_KRN::use_scan_out_half(CDB_ATOM_NODE* mult, int half, bool mark, DB_OUTPUT_PORT_TYPE port) {
    const HALF& h = HALVES[half];
    bool* flags[4] = {&m_connect_grow_lower_ireg_to_grow_lower_out, &m_connect_grow_upper_ireg_to_hrow_lower_out,
                      &m_connect_hrow_lower_ireg_to_grow_upper_out, &m_connect_hrow_upper_ireg_to_hrow_upper_out};
    ASMMAC_LEGACY_CHECK(!*flags[half], h.flag_text);
    *flags[half] = true;
    if (mark) {
        ROW_STATS& stats = element(m_row_data_reg_stats, h.scan_row, "Illegal location");
        if (h.lower)
            stats.set_scan_in_feeds_lower(true, false);
        else
            stats.set_scan_in_feeds_upper(true, false);
        tie_scan_select(mult, h.lower ? SCAN_LOWER : SCAN_UPPER, h.scan_row, static_cast<int>(port) == 106 ? 275 : 276,
                        true);
        SOURCE_LINES& data = element(m_row_data_lines, h.scan_row, "Illegal location");
        for (ulong32 k = 0; k < 9; ++k) {
            SIGNAL& line = element(data, h.first_data_line + k, "Illegal location");
            ASMMAC_LEGACY_CHECK(!line.is_used, "Illegal routing");
            line.is_used = true;
        }
    }
    OUTPUT_LINES& outputs = element(m_row_outputs, h.output_row, "Illegal location");
    for (ulong32 k = 0; k < 9; ++k) {
        MAC_OUTPUT_DATA& line = element(outputs, h.first_output_line + k, "Illegal location");
        ASMMAC_LEGACY_CHECK(!line.is_used, "Illegal routing");
        line.is_used = true;
    }
}

void ASM_SINGLE_MAC_MODEL_KRN::cache_output_scan_chain_data(CDB_ATOM_NODE* mult, DB_OUTPUT_PORT_TYPE port,
                                                            ulong32 r, ulong32 s, ulong32, ulong32 y) {
    ASMMAC_LEGACY_CHECK(m_scan_rules != nullptr, "Unexpected Family");
    const SCAN_CHAIN_RULES& rules = *m_scan_rules;
    const ulong32 width = get_base_width(rules.per_row_width_and_mode ? r : 0);
    const ASM_MAC_MODE_ENUM mode = get_mode(rules.per_row_width_and_mode ? r : 0);
    if (width == 0)
        return;
    const int p = static_cast<int>(port);
    const bool a_side = p == 106;
    bool set_up = false;
    bool in_use[4] = {false, false, false, false};
    for (ulong32 i = 0; i < width; ++i) {
        const CDB_ATOM_OTERM* oterm = mult->get_output_term_by_type(port, static_cast<unsigned short>(i));
        if (!asm_is_connected(oterm))
            continue;
        const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
        ASMMAC_LEGACY_CHECK(re_oterm != nullptr, "re_oterm != NULL");
        for (const CDB_RE_OBJECT* fanout : re_oterm->get_fanout()) {
            const CDB_RE_NODE* node = fanout->get_my_node();
            const int type = re_type(node);
            if (type == rules.scan_element_type) {
                const int in_port = static_cast<int>(fanout->get_port_type());
                const bool chained = in_port == (a_side ? 12 : 13) ||
                                     (rules.takes_scan_ports && in_port == (a_side ? 273 : 274));
                const CDB_ATOM_NODE* next = node->get_atom();
                ASMMAC_LEGACY_CHECK(chained && next != nullptr && next->is_mac_mult(), "Illegal scan chain");
                if (rules.placement_check && r != 3) {
                    const DEV_LOCATION own = atom_place(m_die_info, mult);
                    const DEV_LOCATION other = atom_place(m_die_info, next);
                    ASMMAC_LEGACY_CHECK(static_cast<long long>(own[DEV_LOCATION_Y]) - other[DEV_LOCATION_Y] <= 3,
                                        "Illegal placement for using scanchain dedicated routing");
                    ASMMAC_LEGACY_CHECK(static_cast<ulong32>(other[DEV_LOCATION_SUB_LOC]) == s,
                                        "Illegal placement of 18x18 mode multiplier");
                }
                continue;
            }
            ASMMAC_LEGACY_CHECK(type == 210, "Unsupported fanout");
            if (!set_up) {
                set_up = true;
                set_up_scan_out(mult, mode, r, s, width, port, in_use);
            }
            if (rules.assigns_logical_index)
                assign_scan_out_line(node, i, width, port, y, in_use);
        }
    }
}

void ASM_SINGLE_MAC_MODEL_KRN::set_up_scan_out(CDB_ATOM_NODE* mult, ASM_MAC_MODE_ENUM mode, ulong32 r, ulong32 s, ulong32 width,
                                               DB_OUTPUT_PORT_TYPE port, bool* in_use) {
    const SCAN_CHAIN_RULES& rules = *m_scan_rules;
    const int m = static_cast<int>(mode);
    ASMMAC_LEGACY_CHECK(m >= 0 && m <= 3, "Illegal scan chain");
    ASMMAC_LEGACY_CHECK(r == rules.scan_out_row[m], "Illegal multiplier fan-out");
    const bool a_side = static_cast<int>(port) == 106;
    const bool mark = m == 0 || m == 1;
    if (m == 1) {
        // The accumulator's scan-out passes through row 4 (A) or 5 (B), which the scan then feeds.
        const ulong32 row = a_side ? 4 : 5;
        ROW_STATS& stats = element(m_row_data_reg_stats, row, "Illegal location");
        stats.set_scan_in_feeds_lower(true, false);
        stats.set_scan_in_feeds_upper(true, false);
        SOURCE_LINES& data = element(m_row_data_lines, row, "Illegal location");
        for (ulong32 k = 0; k < 18; ++k) {
            SIGNAL& line = element(data, k, "Illegal location");
            ASMMAC_LEGACY_CHECK(!line.is_used, "Illegal routing");
            line.is_used = true;
        }
        tie_scan_select(mult, SCAN_LOWER, row, a_side ? 275 : 276, true);
        tie_scan_select(mult, SCAN_UPPER, row, a_side ? 275 : 276, true);
    }
    const int lower = a_side ? A_LOWER : B_LOWER;
    const int upper = a_side ? A_UPPER : B_UPPER;
    if (width == 18 || s == 0)
        in_use[lower] = true;
    if (width == 18 || s == 1)
        in_use[upper] = true;
    for (int half = 0; half < 4; ++half)
        if (in_use[half])
            use_scan_out_half(mult, half, mark, port);
}

void ASM_SINGLE_MAC_MODEL_KRN::assign_scan_out_line(const CDB_RE_NODE* node, ulong32 i, ulong32 width,
                                                    DB_OUTPUT_PORT_TYPE port, ulong32 y, const bool* in_use) {
    const DEV_LOCATION loc = location_of(m_die_info, node->get_global_id());
    const ulong32 line = static_cast<ulong32>(loc[DEV_LOCATION_INDEX]);
    const long long q =
        static_cast<long long>(mac_constant(187)) - 1 - (static_cast<long long>(loc[DEV_LOCATION_Y]) - y);
    bool legal = false;
    if (q == 6)
        legal = i < 9 && in_use[line >= 9 ? B_LOWER : A_LOWER];
    else if (q == 7)
        legal = in_use[line >= 9 ? B_UPPER : A_UPPER] && (width != 18 || i >= 9);
    ASMMAC_LEGACY_CHECK(legal, "Illegal multiplier fan-out");
    const int p = static_cast<int>(port);
    ASMMAC_LEGACY_CHECK(p == 106 || p == 107, "Illegal multiplier state");
    const ulong32 logical = p == 106 ? i % 9 : (i < 9 ? i + 9 : i);
    MAC_OUTPUT_DATA& output =
        element(element(m_row_outputs, static_cast<ulong32>(q), "Illegal routing"), line, "Illegal routing");
    ASMMAC_LEGACY_CHECK(output.is_used && output.logical_index == ZEN_ALL_ONES, "Illegal routing");
    output.logical_index = logical;
    output.is_inverted = false;
}

// The Parvex single-MAC model: every row holds one 18 x 18 multiplier (or two 9 x 9 ones at sub-positions
// 0 and 1) whose output register is the row's pipeline register; the mac_outs only pass the product out.
// Line row 2r takes the A operand of row r, line row 2r + 1 its B operand.
#include "asmmac_legacy_family.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_term.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmmac_legacy;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;

ASM_SINGLE_MAC_MODEL_PVX::ASM_SINGLE_MAC_MODEL_PVX(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : ASM_SINGLE_MAC_MODEL_KRN(secondary_input_interfaces, skip_scan_chain_clock_check) {
    const ulong32 rows = mac_constant(187);
    m_base_widths.assign(rows, 0);
    m_modes.assign(rows, ASM_MAC_MODE_UNSET);
}

ASM_SINGLE_MAC_MODEL_PVX::ASM_SINGLE_MAC_MODEL_PVX(const ASM_SINGLE_MAC_MODEL_PVX& other)
    : ASM_SINGLE_MAC_MODEL_KRN(other), m_base_widths(other.m_base_widths), m_modes(other.m_modes) {
    m_reset_pipeline[0] = other.m_reset_pipeline[0];
    m_reset_pipeline[1] = other.m_reset_pipeline[1];
}

ASM_SINGLE_MAC_MODEL_PVX::~ASM_SINGLE_MAC_MODEL_PVX() {}

ASM_MAC_MODE_ENUM ASM_SINGLE_MAC_MODEL_PVX::get_mode(ulong32 row) const {
    ASMMAC_LEGACY_CHECK(row < m_modes.size(), "row < m_modes.size()");
    return m_modes[row];
}

ulong32 ASM_SINGLE_MAC_MODEL_PVX::get_base_width(ulong32 row) const {
    ASMMAC_LEGACY_CHECK(row < m_base_widths.size(), "row < m_base_widths.size()");
    return m_base_widths[row];
}

bool ASM_SINGLE_MAC_MODEL_PVX::get_reset_pipeline(ulong32 half) const {
    ASMMAC_LEGACY_CHECK(half < 2, "half < 2");
    return m_reset_pipeline[half];
}

void ASM_SINGLE_MAC_MODEL_PVX::cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) {
    const ulong32 width = CUT_MAC_UTIL::get_base_width(mult);
    const CUT_MAC_MODE_ENUM cut_mode = CUT_MAC_UTIL::get_mode(mac_out);
    // The row comes from the multiplier's own place (the mac_out's is not used).
    const CDB_RE_NODE* node = mult->get_routing_element();
    ASMMAC_LEGACY_CHECK(node != nullptr, "re_node != NULL");
    const DEV_LOCATION loc = location_of(m_die_info, node->get_global_id());
    DEV_LOCATION block;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(loc, block);
    const ulong32 local_row = ASM_MAC_MODEL::get_row_from_top(loc, block, mac_constant(187));
    ASMMAC_LEGACY_CHECK(local_row < m_base_widths.size(), "Illegal location");
    ulong32& stored_width = m_base_widths[local_row];
    if (stored_width == 0)
        stored_width = width;
    else
        ASMMAC_LEGACY_CHECK(stored_width == width, "m_base_widths[local_row] == base_width");
    ASMMAC_LEGACY_CHECK(cut_mode == CUT_MAC_MODE_OUTPUT_ONLY, "Unexpected MAC Mode");
    ASM_MAC_MODE_ENUM& stored_mode = m_modes[local_row];
    if (stored_mode == ASM_MAC_MODE_UNSET)
        stored_mode = ASM_MAC_MODE_OUTPUT_ONLY;
    else
        ASMMAC_LEGACY_CHECK(stored_mode == ASM_MAC_MODE_OUTPUT_ONLY, "m_modes[local_row] == mode");
    m_is_used = true;
}

void ASM_SINGLE_MAC_MODEL_PVX::process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 z, ulong32,
                                                     ulong32 y) {
    begin_mac_mult(mult, y);
    const ulong32 n = get_base_width(row);

    ASMMAC_LEGACY_CHECK(2 * row + 1 < m_row_data_lines.size(), "Illegal location");
    SOURCE_LINES& a_lines = m_row_data_lines[2 * row];
    SOURCE_LINES& b_lines = m_row_data_lines[2 * row + 1];
    ASMMAC_LEGACY_CHECK(z <= 1, "Illegal location");
    ASMMAC_LEGACY_CHECK(z == 0 || n == 9, "Illegal location");
    const ulong32 first = z == 0 ? 0 : 9;
    const ulong32 count = z == 0 ? n : 9;
    for (ulong32 i = 0; i < count; ++i) {
        probe_db_input(element(a_lines, first + i, "Illegal location"), mult, P(12), i);
        probe_db_input(element(b_lines, first + i, "Illegal location"), mult, P(13), i);
    }

    record_mult_registers(m_row_data_reg_stats[2 * row], m_row_data_reg_stats[2 * row + 1], mult, z, n);
}

void ASM_SINGLE_MAC_MODEL_PVX::process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 y, ulong32 index) {
    const CDB_ATOM_ITERM* atom_iterm = mac_out->get_input_term_by_type(P(12), 0);
    ASMMAC_LEGACY_CHECK(atom_iterm != nullptr && atom_iterm->is_connected() &&
                            atom_iterm->get_source() != nullptr,
                        "cdb_is_connected(atom_iterm)");
    CDB_ATOM_NODE* mult = atom_iterm->get_source()->get_my_node();
    cache_fundamentals(mult, mac_out);
    check_register_controls(mac_out, y);
    ASMMAC_LEGACY_CHECK(get_mode(index / 2) == ASM_MAC_MODE_OUTPUT_ONLY, "Unsupported mode");
    cache_mac_out_output_data_for_output_only_mode(mac_out, y, index);
}

void ASM_SINGLE_MAC_MODEL_PVX::cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32,
                                                                              ulong32 index) {
    record_output_only_rows(m_row_data_reg_stats, mac_out, index, get_base_width(index / 2));
}

void ASM_SINGLE_MAC_MODEL_PVX::process_end_of_phase(DEV_LOCATION& block_location) {
    const auto iter = m_mac_input_lists.find(SIGN);
    if (iter != m_mac_input_lists.end())
        for (ulong32 e = 0; e < 2 && e < iter->second->size(); ++e)
            check_pia_connection((*iter->second)[e], block_location, 0);
    const ulong32 rows = mac_constant(187);
    for (ulong32 line = 0; line < m_row_data_lines.size(); ++line)
        for (const MAC_SOURCE_SIGNAL_DATA& signal : m_row_data_lines[line])
            check_pia_connection(signal, block_location, rows - 1 - line / 2);
}

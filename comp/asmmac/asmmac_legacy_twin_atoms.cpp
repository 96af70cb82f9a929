// The Grendal and RLX models: what a multiplier and a mac_out record (data lines, signs, register
// controls, row registers), the register-control checks of a row, the 36 x 36 check against structured-
// ASIC migration, the structured-ASIC cell flag, the end-of-phase routing check and the adder, chain and
// switch statistics.
#include "asmmac_checks.h"
#include "asmmac_legacy_util.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_location_data.h"
#include "routenet/cdb_re_netlist.h"
#include "ztl_enum_sys.h"

#include <cstring>

using namespace asmmac_legacy;
using TWIN = ASM_SINGLE_MAC_MODEL_TWIN;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;

namespace {

enum CDB_MAC_ADDER_MODE_ENUM : int {};

const unsigned char IS_SET = 1;

// The atom placed on the routing element that drives this input of the atom; null when a step is missing.
CDB_ATOM_NODE* driving_atom(const CDB_ATOM_NODE* atom, int port, unsigned short index) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), index);
    if (iterm == nullptr)
        return nullptr;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    const CDB_RE_OBJECT* source = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    const CDB_RE_NODE* node = source == nullptr ? nullptr : source->get_my_node();
    return node == nullptr ? nullptr : node->get_atom();
}

// The atom on the element of the first fan-out of the routing term of this output; null when none.
CDB_ATOM_NODE* first_fanout_atom(const CDB_RE_OBJECT* re_oterm) {
    const CDB_RE_OBJECT* fanout = re_oterm->get_fanout().front();
    ASMMAC_LEGACY_CHECK(fanout != nullptr, "re_iterm != NULL");
    const CDB_RE_NODE* node = fanout->get_my_node();
    return node == nullptr ? nullptr : node->get_atom();
}

bool is_mult(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_mac_mult();
}

// Lines A and B of a multiplier, the row its register-control checks look at, and the row registers it
// writes (line, port).
struct MULT_LINES {
    ulong32 a;
    ulong32 b;
    ulong32 check_row;
    std::vector<std::pair<ulong32, int>> registers;
};

MULT_LINES mult_lines(bool rlx, ASM_MAC_MODE_ENUM row0_mode, ulong32 row, ulong32 z) {
    if (!rlx) {
        const ulong32 a = 4 * row + 2 * z;
        return {a, a + 1, row, {{a, 12}, {a + 1, 13}}};
    }
    if (row0_mode != ASM_MAC_MODE_36X36_GRL && row0_mode != ASM_MAC_MODE_SHIFT)
        return {2 * row, 2 * row + 1, row, {{2 * row, 12}, {2 * row + 1, 13}}};
    // 36 x 36 and shift: the multipliers' lines cross; row 0 writes the registers of all four.
    switch (row) {
    case 0:
        return {2, 3, 1, {{2, 12}, {3, 13}, {0, 12}, {1, 13}}};
    case 1:
        return {0, 7, 0, {}};
    case 2:
        return {6, 1, 3, {}};
    case 3:
        return {4, 5, 2, {}};
    default:
        ASMMAC_LEGACY_ERROR("Unexpected mac row");
    }
}

// The structured-ASIC cells whose DSP blocks shift the way the RLX cells of this kind do.
const char* const SHIFTING_CELLS[] = {"Q47711K",  "Q47711K1", "Q47711M", "Q47711M1",
                                      "Q47712R1", "Q47712R",  "Q47712T1", "Q47712T"};

} // namespace

// ---- register controls ----

ulong32 TWIN::look_up_register_control_physical_index(const CDB_RE_OBJECT* source, DB_INPUT_PORT_TYPE port,
                                                      ulong32 block_y) const {
    if (!m_traits.structured_asic)
        return ASM_SINGLE_MAC_MODEL::look_up_register_control_physical_index(source, port, block_y);
    return get_register_control_port_offset(source->get_my_node());
}

ulong32 TWIN::get_register_control_port_offset(const CDB_RE_NODE* node) const {
    const CDB_RE_LOCATION_DATA* data = CDB_RE_LOCATION_DATA::get_ptr(node);
    ASMMAC_LEGACY_CHECK(data != nullptr, "re_node != NULL");
    const int offset = data->get_port_offset();
    ASMMAC_LEGACY_CHECK(offset >= 0 && offset <= 3, "offset >= 0 && offset <= 3");
    return static_cast<ulong32>(offset);
}

void TWIN::cache_atom_register_controls(CDB_ATOM_NODE* atom, ulong32 block_y) {
    cache_register_controls(m_ce_lines, atom, P(8), s_ce_logical_to_physical_map, block_y);
    cache_register_controls(m_clk_lines, atom, P(7), s_clk_logical_to_physical_map, block_y);
    cache_register_controls(m_clr_lines, atom, P(6), s_clr_logical_to_physical_map, block_y);
    for (ulong32 i = 0; i < m_ce_lines.size(); ++i)
        ASMMAC_LEGACY_CHECK(s_ce_logical_to_physical_map[i] == s_clk_logical_to_physical_map[i],
                            "Illegal register control");
}

void TWIN::copy_maps(std::vector<long32>& clk_map, std::vector<long32>& clr_map) const {
    for (ulong32 i = 0; i < m_ce_lines.size() && i < clk_map.size(); ++i)
        clk_map[i] = s_clk_logical_to_physical_map[i];
    for (ulong32 i = 0; i < m_clr_lines.size() && i < clr_map.size(); ++i)
        clr_map[i] = s_clr_logical_to_physical_map[i];
}

// ---- the multiplier ----

void TWIN::process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 z, ulong32, ulong32 block_y) {
    const bool rlx = m_traits.structured_asic;
    ASM_MAC_MODE_ENUM row0_mode = ASM_MAC_MODE_UNSET;
    if (rlx) {
        ASMMAC_LEGACY_CHECK(z == 0, "mult_z_loc == 0");
        // The lines follow the mode row 0 has when this multiplier arrives.
        row0_mode = get_mode(0);
    }
    const CDB_ATOM_OTERM* atom_oterm = mult->get_output_term_by_type(OP(3), 0);
    ASMMAC_LEGACY_CHECK(asm_is_connected(atom_oterm), "asm_is_connected(atom_oterm)");
    ASMMAC_LEGACY_CHECK(atom_oterm->get_number_of_fanout() == 1, "atom_oterm->get_number_of_fanout() == 1");
    cache_fundamentals(mult, atom_oterm->get_first_fanout()->get_my_node());
    const ASM_MAC_MODE_ENUM mode = get_mode(row);

    cache_atom_register_controls(mult, block_y);
    if (rlx) {
        ASMMAC_LEGACY_CHECK(row < 4, "Unexpected mac row");
        copy_maps(m_mult_clk_maps[row], m_mult_clr_maps[row]);
    }

    // Signs.
    const ulong32 half = row / 2;
    ASMMAC_LEGACY_CHECK(row < 4, "Illegal MAC Row");
    for (ulong32 k = 0; k < 2; ++k) {
        const DB_INPUT_PORT_TYPE port = P(169 + static_cast<int>(k));
        ASMMAC_LEGACY_CHECK(2 * half + k < m_sign_lines.size() && 2 * half + k < m_sign_reg_stats.size(),
                            "Missing connection");
        ASMMAC_LEGACY_CHECK(probe_db_input(m_sign_lines[2 * half + k], mult, port, ZEN_ALL_ONES),
                            "Missing connection");
    }
    for (ulong32 k = 0; k < 2; ++k)
        cache_mac_signal_ireg_stats(m_sign_reg_stats[2 * half + k], mult, P(169 + static_cast<int>(k)));

    // Data lines, aligned to the end of a line.
    const MULT_LINES lines = mult_lines(rlx, row0_mode, row, z);
    ASMMAC_LEGACY_CHECK(lines.b < m_row_data_lines.size() && lines.a < m_row_data_lines.size(),
                        "row_index < m_row_data_reg_stats.size()");
    const ulong32 width = get_base_width(half);
    const ulong32 line_size = mac_constant(207);
    ASMMAC_LEGACY_CHECK(width <= line_size, "Illegal MAC base width");
    for (ulong32 i = 0; i < width; ++i) {
        const unsigned short bit = static_cast<unsigned short>(i);
        MAC_SOURCE_SIGNAL_DATA& a = m_row_data_lines[lines.a][line_size - width + i];
        probe_db_input(a, mult, P(12), i);
        const CDB_ATOM_ITERM* iterm = mult->get_input_term_by_type(P(12), bit);
        if (iterm != nullptr && cdb_is_connected(iterm) && a.is_used) {
            const CDB_ATOM_NODE* driver = driving_atom(mult, 12, bit);
            if (driver != nullptr) {
                if (!rlx)
                    ASMMAC_LEGACY_CHECK(is_mult(driver), "Illegal connection");
                if (is_mult(driver))
                    ASMMAC_LEGACY_CHECK(!a.is_inverted, "Inversion not allowed in cascade path");
            }
        }
        probe_db_input(m_row_data_lines[lines.b][line_size - width + i], mult, P(13), i);
    }

    // Row registers.
    for (const auto& entry : lines.registers) {
        const DB_INPUT_PORT_TYPE port = P(entry.second);
        row_reg_stats(entry.first)
            .set_row_register_data(ROW_STATS::IREG_LOWER, CUT_MAC_UTIL::is_input_port_registered(mult, port),
                                   CUT_MAC_UTIL::get_input_port_clock(mult, port),
                                   CUT_MAC_UTIL::get_input_port_clear(mult, port), s_clk_logical_to_physical_map,
                                   s_clr_logical_to_physical_map);
    }

    check_sign_and_data(lines.check_row, lines.a, lines.b, false, mult);
    check_sign_and_data(lines.check_row, lines.a, lines.b, true, mult);

    cache_cascade_stats(m_cascade_stats.at(rlx ? row / 4 : half), row, rlx ? 0 : z, mult);

    const ulong32 place = rlx ? 0 : z;
    if (mode == ASM_MAC_MODE_36X36_GRL || mode == ASM_MAC_MODE_SHIFT) {
        cache_switch_input_stats(m_switch_input_stats.at(row), row, place, false, mult);
    } else if (mode == ASM_MAC_MODE_DOUBLE) {
        cache_switch_input_stats(m_switch_input_stats.at(row), row, place, true, mult);
        if (rlx ? (row == 2 || row == 3) : (row % 2 == 1))
            m_switch_input_stats.at(row).set_or_compare(MAC_SWITCH_INPUT_STATS::SWITCH_INPUTS, IS_SET, 0,
                                                        "Invalid internally_grounded value");
    } else if (mode == ASM_MAC_MODE_OUTPUT_ONLY_18X18) {
        cache_scanout_to_general_routing(mult, row, place);
    }
}

ASM_MAC_ROW_DATA_REG_STATS& TWIN::row_reg_stats(ulong32 row_index) {
    ASMMAC_LEGACY_CHECK(row_index < m_row_data_reg_stats.size(), "row_index < m_row_data_reg_stats.size()");
    return m_row_data_reg_stats[row_index];
}

void TWIN::cache_scanout_to_general_routing(CDB_ATOM_NODE* mult, ulong32 row, ulong32 z) {
    const CDB_ATOM_OTERM* scan_out = mult->get_output_term_by_type(OP(106), 0);
    const unsigned fanouts = scan_out == nullptr ? 0 : scan_out->get_number_of_fanout();
    if (fanouts == 0)
        return;
    if (fanouts == 1 && CUT_MAC_UTIL::get_scan_out_mult(mult, P(12)) != nullptr) {
        const CDB_RE_OBJECT* re_oterm = scan_out->get_equivalent_re_oterm();
        ASMMAC_LEGACY_CHECK(re_oterm != nullptr && re_oterm->get_number_of_fanout() > 0, "re_iterm != NULL");
        if (is_mult(first_fanout_atom(re_oterm)))
            return;
    }
    // The scan-out goes to general routing through the row's spare line.
    ulong32 line = 0;
    if (m_traits.structured_asic) {
        ASMMAC_LEGACY_CHECK(row == 0, "Illegal location for having scanout to general routing");
        line = 5;
    } else {
        ASMMAC_LEGACY_CHECK(row == 0 || row == 2, "Illegal location for having scanout to general routing");
        line = 4 * row + 2 * z + 5;
    }
    ASMMAC_LEGACY_CHECK(line < m_row_data_lines.size() && !m_row_data_lines[line].empty(),
                        "row_index < m_row_data_reg_stats.size()");
    MAC_SOURCE_SIGNAL_DATA& entry = m_row_data_lines[line][0];
    entry.is_used = true;
    entry.is_inverted = false;
}

// ---- the mac_out ----

void TWIN::process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 mac_out_index) {
    const bool rlx = m_traits.structured_asic;
    const CDB_ATOM_ITERM* atom_iterm = mac_out->get_input_term_by_type(P(12), 0);
    ASMMAC_LEGACY_CHECK(atom_iterm != nullptr && cdb_is_connected(atom_iterm) && atom_iterm->get_source() != nullptr,
                        "cdb_is_connected(atom_iterm)");
    cache_fundamentals(atom_iterm->get_source()->get_my_node(), mac_out);
    cache_atom_register_controls(mac_out, block_y);
    if (rlx)
        copy_maps(m_out_clk_map, m_out_clr_map);

    const ASM_MAC_MODE_ENUM mode = get_mode(rlx ? 0 : mac_out_index / 2);
    ASMMAC_LEGACY_CHECK(mode >= ASM_MAC_MODE_OUTPUT_ONLY_9X9 && mode <= ASM_MAC_MODE_DOUBLE, "Unsupported mode");
    cache_mac_out_for_mode(mode, mac_out, block_y, mac_out_index);
    if (mode == ASM_MAC_MODE_36X36_GRL && !rlx)
        check_fixara_36x36_registers(mac_out);

    for (int family = 0; family < 3; ++family)
        for (bool clear : {false, true})
            check_output_registers(family, clear, mac_out_index, mode, mac_out);

    if (rlx)
        cache_structured_asic_cell(mac_out);
}

void TWIN::cache_structured_asic_cell(CDB_ATOM_NODE* mac_out) {
    const int fx_id = CUT_MAC_UTIL::get_fx_id(mac_out);
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_FX_INFO* fx_info = device == nullptr ? nullptr : device->get_fx_info();
    long32 value = 0;
    ASMMAC_LEGACY_CHECK(ASM_MODEL::s_cga_interface != nullptr &&
                            ASM_MODEL::s_cga_interface->get_int_data(mac_out, CGA_INT_DATA_ENUM(191), &value),
                        "illegal access");
    if (fx_info == nullptr)
        return;
    const std::string cell = fx_info->get_cell_name(fx_id);
    for (const char* name : SHIFTING_CELLS)
        if (std::strcmp(cell.c_str(), name) == 0) {
            m_fixara_style_shifting = true;
            return;
        }
}

// ---- the register-control checks of a row ----

void TWIN::check_control(MAC_REG_CONTROL_TYPE type, ulong32 row, bool used, ulong32 line, const char* word,
                         const CDB_ATOM_NODE* atom) {
    if (!used)
        return;
    REG_CONTROL_LIST& list = m_reg_controls[type];
    const bool clear = type % 2 == 1;
    const std::string text = std::string(clear ? "Invalid clear signal for " : "Invalid clock signal for ") + word;
    ASMMAC_LEGACY_CHECK(row < list.size(), text.c_str());
    if (list[row] == ZEN_ALL_ONES)
        list[row] = line;
    // The design, not the model, is at fault here: two registers of one kind on a row, driven from
    // different clock (clear) signals of the block.
    if (list[row] != line) {
        static const char* const KINDS[] = {"input", "input", "pipeline", "pipeline", "output", "output"};
        const char* control = clear ? "clear" : "clock";
        asmmac_refuse_dsp_atom(atom, std::string("its ") + word + " " + KINDS[type % 6] + " register takes " +
                                         control + " line " + std::to_string(line) + " of its DSP block, where row " +
                                         std::to_string(row) + "'s other " + KINDS[type % 6] +
                                         " registers take line " + std::to_string(list[row]) +
                                         "; the " + KINDS[type % 6] + " registers of a row share one " + control);
    }
}

void TWIN::check_sign_and_data(ulong32 row, ulong32 line_a, ulong32 line_b, bool clear, const CDB_ATOM_NODE* mult) {
    const MAC_REG_CONTROL_TYPE type = clear ? ISELECT_CLR : ISELECT_CLK;
    const MAC_SIGNAL_REG_STATS& sign = look_up_signal_reg_stats(SIGN, row);
    check_control(type, row, sign.ireg_used, clear ? sign.ireg_clr : sign.ireg_clk, "sign", mult);
    for (ulong32 line : {line_a, line_b}) {
        const ROW_STATS& stats = look_up_row_reg_stats(line);
        check_control(type, row, stats.get_ireg_lower(),
                      clear ? stats.get_ireg_lower_clr() : stats.get_ireg_lower_clk(), "data", mult);
    }
}

// family 0: input registers, 1: pipeline registers, 2: output registers.
void TWIN::check_output_registers(int family, bool clear, ulong32 mac_out_index, ASM_MAC_MODE_ENUM mode,
                                  const CDB_ATOM_NODE* mac_out) {
    ASMMAC_LEGACY_CHECK(mode >= ASM_MAC_MODE_OUTPUT_ONLY_9X9 && mode <= ASM_MAC_MODE_DOUBLE, "Illegal mode");
    const MAC_REG_CONTROL_TYPE type = static_cast<MAC_REG_CONTROL_TYPE>(2 * family + (clear ? 1 : 0));
    const ulong32 first = mac_out_index / 2;
    const ulong32 last = mode >= ASM_MAC_MODE_ACCUM_GRL ? first + 1 : first;
    struct LINE {
        MAC_INPUT_PORT_TYPE port;
        ulong32 entry;
        const char* word;
    };
    auto check = [&](const MAC_SIGNAL_REG_STATS& s, ulong32 r, const char* word) {
        switch (family) {
        case 0:
            check_control(type, r, s.ireg_used, clear ? s.ireg_clr : s.ireg_clk, word, mac_out);
            break;
        case 1:
            check_control(type, r, s.preg_used, clear ? s.preg_clr : s.preg_clk, word, mac_out);
            break;
        default:
            check_control(type, r, s.oreg_used, clear ? s.oreg_clr : s.oreg_clk, word, mac_out);
        }
    };
    for (ulong32 r = first; r <= last; ++r) {
        std::vector<LINE> lines;
        if (family == 1)
            lines.push_back({SIGN, r, "sign"});
        if (family < 2) {
            lines.push_back({ROUNDAC, r, "round"});
            lines.push_back({SATAC, r, "saturate"});
            if (r % 2 == 0) {
                lines.push_back({ZERO_ACC, r / 2, "zero_acc"});
                lines.push_back({LOOPZERO, r / 2, "loopzero"});
            } else {
                lines.push_back({SHFTR, r / 2, "shftr"});
                lines.push_back({ROTATE, r / 2, "rotate"});
            }
        } else if (r % 2 == 0) {
            lines.push_back({LOOPZERO, r / 2, "loopzero"});
            lines.push_back({ROUNDAC, r, "round"});
            lines.push_back({SATAC, r, "saturate"});
            lines.push_back({ZERO_CHAINOUT, r / 2, "zero_chainout"});
        } else {
            lines.push_back({SHFTR, r / 2, "shftr"});
            lines.push_back({ROTATE, r / 2, "rotate"});
        }
        for (const LINE& line : lines)
            check(look_up_signal_reg_stats(line.port, line.entry), r, line.word);
        const ulong32 step = m_traits.structured_asic ? 1 : 4;
        if (family == 1) {
            const ROW_STATS& data = row_reg_stats(step * first);
            check_control(type, r, data.get_preg(), clear ? data.get_preg_clr() : data.get_preg_clk(), "data", mac_out);
        } else if (family == 2) {
            const bool chain_out = mode == ASM_MAC_MODE_ACCUM_CHAINOUT || mode == ASM_MAC_MODE_TWO_ADDERS_CHAINOUT;
            const ROW_STATS& data = row_reg_stats(step * (first + (chain_out ? r % 2 : 0)));
            check_control(type, r, data.get_oreg_lower(),
                          clear ? data.get_oreg_lower_clr() : data.get_oreg_lower_clk(), "data",
                          mac_out);
        }
    }
}

// ---- the 36 x 36 check against structured-ASIC migration ----

void TWIN::check_fixara_36x36_registers(CDB_ATOM_NODE* mac_out) {
    if (!m_check_fixara_36x36)
        return;
    CDB_ATOM_NODE* m0 = driving_mult(mac_out, 12);
    CDB_ATOM_NODE* m1 = driving_mult(mac_out, 13);
    CDB_ATOM_NODE* m2 = driving_mult(mac_out, 14);
    if (m0 == nullptr || m1 == nullptr || m2 == nullptr)
        return;
    auto uses = [](const CDB_ATOM_NODE* m, int port) {
        for (unsigned short i = 0; i < 18; ++i) {
            const CDB_ATOM_ITERM* iterm = m->get_input_term_by_type(P(port), i);
            if (iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_gnd())
                return true;
        }
        return false;
    };
    static const char* const TEXT = "Illegal Fixara 36x36 inmpelentation detected in the FPGA. \nThis design will "
                                    "generate a valid sof file but the DSP configuration is not suported in Fixara\n";
    // The report does not stop the run: the programming file is still written.
    if (uses(m1, 12) &&
        CUT_MAC_UTIL::is_input_port_registered(m0, P(12)) != CUT_MAC_UTIL::is_input_port_registered(m1, P(12)))
        MSG_INTERNAL_ERROR::report_and_continue(TEXT, "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__);
    if (uses(m2, 13) &&
        CUT_MAC_UTIL::is_input_port_registered(m0, P(13)) != CUT_MAC_UTIL::is_input_port_registered(m2, P(13)))
        MSG_INTERNAL_ERROR::report_and_continue(TEXT, "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__);
}

CDB_ATOM_NODE* TWIN::driving_mult(const CDB_ATOM_NODE* mac_out, int port) {
    const CDB_ATOM_ITERM* iterm = mac_out->get_input_term_by_type(P(port), 0);
    const CDB_ATOM_OTERM* source = iterm == nullptr ? nullptr : iterm->get_source();
    CDB_ATOM_NODE* atom = source == nullptr ? nullptr : source->get_my_node();
    return is_mult(atom) ? atom : nullptr;
}

// ---- end of the phase ----

void TWIN::process_end_of_phase(DEV_LOCATION& block_location) {
    if (m_traits.structured_asic)
        return;
    struct PIA_ROW {
        MAC_INPUT_PORT_TYPE port;
        std::vector<ulong32> offsets; // of entries 0, 1, ...
    };
    static const PIA_ROW ROWS[] = {{SIGN, {3, 2, 1, 0}},    {ZERO_ACC, {3, 1}}, {LOOPZERO, {3, 1}},
                                   {ZERO_CHAINOUT, {3, 1}}, {SHFTR, {2, 0}},    {ROTATE, {2, 0}},
                                   {SATAC, {3, 2, 1, 0}},   {ROUNDAC, {3, 2, 1, 0}}};
    for (const PIA_ROW& row : ROWS) {
        if (!has_input_list(row.port))
            continue;
        const SOURCE_LINES& lines = input_list(row.port);
        for (ulong32 k = 0; k < row.offsets.size() && k < lines.size(); ++k)
            check_pia_connection(lines[k], block_location, row.offsets[k]);
    }
    const ulong32 rows = mac_constant(187);
    for (ulong32 line = 0; line < m_row_data_lines.size(); ++line)
        for (const MAC_SOURCE_SIGNAL_DATA& entry : m_row_data_lines[line])
            check_pia_connection(entry, block_location, rows - 1 - line / 4);
}

// ---- adder, chain and switch statistics ----

void TWIN::cache_first_level_add_sub_stats(MAC_ADD_SUB_STATS& stats, ulong32 index, ASM_MAC_MODE_ENUM mode,
                                           CDB_ATOM_NODE* atom) {
    int setting = 0;
    if (mode == ASM_MAC_MODE_ONE_ADDER_GRL || mode == ASM_MAC_MODE_LOOPBACK)
        setting = 74;
    else if (mode >= ASM_MAC_MODE_ACCUM_GRL && mode <= ASM_MAC_MODE_DOUBLE)
        setting = index % 2 == 1 ? 75 : 74;
    else
        ASMMAC_LEGACY_ERROR("Illegal mode for first level adder");
    cache_adder_mode(stats, setting, atom);
}

void TWIN::cache_second_level_add_sub_stats(MAC_ADD_SUB_STATS& stats, ulong32 row, CDB_ATOM_NODE* atom) {
    const ASM_MAC_MODE_ENUM mode = get_mode(row);
    ASMMAC_LEGACY_CHECK(mode == ASM_MAC_MODE_ACCUM_GRL || mode == ASM_MAC_MODE_ACCUM_CHAINOUT,
                        "Illegal mode for second level adder using subtraction");
    cache_adder_mode(stats, 76, atom);
}

void TWIN::cache_adder_mode(MAC_ADD_SUB_STATS& stats, int setting, CDB_ATOM_NODE* atom) {
    // The read's own answer is not checked: an atom without the setting adds (0), rather than leaving the
    // unset -1 for the adder classes to write.
    ZTL_ENUM_TYPE<CDB_MAC_ADDER_MODE_ENUM> adder_mode(0);
    if (ASM_MODEL::s_cga_interface != nullptr)
        ASM_MODEL::s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(setting), &adder_mode);
    stats.set_or_compare(MAC_ADD_SUB_STATS::SUBTRACT, IS_SET, static_cast<ulong32>(adder_mode.get_value()),
                         "static_cast<DWORD>(autil_adder_mode) == add_sub_stats.subtract");
}

void TWIN::verify_chainout_location(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(3), 0);
    const CDB_RE_OBJECT* re_oterm = oterm == nullptr ? nullptr : oterm->get_equivalent_re_oterm();
    if (re_oterm == nullptr)
        return;
    for (const CDB_RE_OBJECT* fanout : re_oterm->get_fanout()) {
        ASMMAC_LEGACY_CHECK(fanout != nullptr, "re_iterm != NULL");
        const CDB_RE_NODE* node = fanout->get_my_node();
        const CDB_ATOM_NODE* target = node == nullptr ? nullptr : node->get_atom();
        if (!is_mult(target))
            continue;
        const DEV_LOCATION loc = location_of(m_die_info, target->get_routing_element()->get_global_id());
        DEV_LOCATION block;
        block[DEV_LOCATION_X] = loc[DEV_LOCATION_X];
        block[DEV_LOCATION_Y] = loc[DEV_LOCATION_Y];
        block[DEV_LOCATION_Z] = 0;
        bool found = m_die_info->get_global_id(block, 262) != DEV_ILLEGAL_GLOBAL_ID;
        if (!found) {
            block[DEV_LOCATION_Y] = loc[DEV_LOCATION_Y] - 2;
            found = m_die_info->get_global_id(block, 262) != DEV_ILLEGAL_GLOBAL_ID;
        }
        ASMMAC_LEGACY_CHECK(found, "Illegal scanout location");
        return;
    }
}

void TWIN::cache_chainin_zero_stats(MAC_CHAININ_ZERO_STATS& stats, CDB_ATOM_NODE* atom) {
    const ulong32 value = CUT_MAC_UTIL::get_chain_in_mac_out(atom) == nullptr ? 1 : 0;
    stats.set_or_compare(MAC_CHAININ_ZERO_STATS::CHAININ_ZERO, IS_SET, value, "Invalid chainin_zero signal");
}

void TWIN::cache_switch_input_stats(MAC_SWITCH_INPUT_STATS& stats, ulong32 row, ulong32 z, bool is_double,
                                    CDB_ATOM_NODE* atom) {
    const bool rlx = m_traits.structured_asic;
    const bool first = rlx ? row == 1 : (row % 2 == 0 && z == 1);
    const bool second = rlx ? (row == 2 && !is_double) : (row % 2 == 1 && z == 0 && !is_double);
    if (!first && !second)
        return;
    const bool ga = CUT_MAC_UTIL::is_input_port_internally_grounded(atom, P(169));
    const bool gb = CUT_MAC_UTIL::is_input_port_internally_grounded(atom, P(170));
    ASMMAC_LEGACY_CHECK(ga != gb, "Illegal assignments for sign internally grounded");
    const ulong32 value = first ? (gb && !ga ? 1 : 0) : (ga && !gb ? 1 : 0);
    stats.set_or_compare(MAC_SWITCH_INPUT_STATS::SWITCH_INPUTS, IS_SET, value, "Invalid internally_grounded values");
}

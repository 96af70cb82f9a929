// The small, medium and large RAM block models and the mode-flag predicates they share.
#define ASMRAM_SOURCE "comp/asmram/asm_ram_model_krn"
#include "asmram_util.h"
#include "asmram_block_checks.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmram_export.h"
#include "asmram_model_krn_export.h"
#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmram_avoid_ram_demux_ie", "vl3_ram_allow_extra_ce"};
} // namespace

using namespace asmram;
using SPACE = ASM_RAM_MODEL_SPACE;
using SIGNAL = ASM_SINGLE_RAM_MODEL_BASE::RAM_SOURCE_SIGNAL_DATA;

// ---- shared predicates ----

namespace {

struct REGISTER {
    int present, clock_select, clear_enable, clear_select;
};
// Data in, byte enable, address, read enable, write enable.
const REGISTER INPUT_REGISTERS[] = {
    {8, 44, 45, 5}, {48, 49, 50, 51}, {11, 24, 20, 25}, {13, 22, 19, 23}, {12, 46, 47, 7}};

} // namespace

namespace asmram {

bool port_input_registers_use_clock(ASMRAM_FLAGS flags, int clock) {
    for (const REGISTER& r : INPUT_REGISTERS)
        if (t(flags, r.present) && static_cast<int>(t(flags, r.clock_select)) == clock)
            return true;
    return false;
}

bool port_output_register_uses_clock(ASMRAM_FLAGS flags, int clock) {
    return t(flags, 9) && static_cast<int>(t(flags, 26)) == clock;
}

bool port_uses_clock(ASMRAM_FLAGS flags, int clock) {
    return port_input_registers_use_clock(flags, clock) || port_output_register_uses_clock(flags, clock);
}

bool port_input_registers_use_clear(ASMRAM_FLAGS flags, int clear) {
    for (const REGISTER& r : INPUT_REGISTERS)
        if (t(flags, r.present) && t(flags, r.clear_enable) &&
            static_cast<int>(t(flags, r.clear_select)) == clear)
            return true;
    return false;
}

bool port_output_uses_clear(ASMRAM_FLAGS flags, int clear) {
    return t(flags, 21) && static_cast<int>(t(flags, 27)) == clear;
}

bool registered_port_output_uses_clear(bool has_port_address_inputs, ASMRAM_FLAGS flags, int clear) {
    return (t(flags, 9) || has_port_address_inputs) && t(flags, 21) &&
           static_cast<int>(t(flags, 27)) == clear;
}

bool port_registers_use_clear(bool has_port_address_inputs, ASMRAM_FLAGS flags, int clear) {
    return port_input_registers_use_clear(flags, clear) ||
           registered_port_output_uses_clear(has_port_address_inputs, flags, clear);
}

bool port_uses_clear(ASMRAM_FLAGS flags, int clear) {
    return port_input_registers_use_clear(flags, clear) || port_output_uses_clear(flags, clear);
}

} // namespace asmram

namespace {

const int DATA_WIDTH_FLAGS[] = {14, 15, 16, 17, 18, 38, 39, 40, 41, 83, 84, 85, 86};

bool is_wide(const ASMRAM_FLAGS& f) {
    return any(f, {38, 41, 86});
}

void clear_widths(ASMRAM_FLAGS& f) {
    for (int n : DATA_WIDTH_FLAGS)
        clr(f, n);
}

// Moves the set flag of each pair to its partner.
void swap_pairs(ASMRAM_FLAGS& f, std::initializer_list<std::pair<int, int>> pairs) {
    for (const auto& p : pairs) {
        if (t(f, p.first)) {
            clr(f, p.first);
            f.set(F(p.second));
        } else if (t(f, p.second)) {
            clr(f, p.second);
            f.set(F(p.first));
        }
    }
}

void swap_clock_enable_pairs(ASMRAM_FLAGS& f) {
    swap_pairs(f, {{65, 66}, {67, 68}, {69, 70}, {71, 72}});
}

// Flag 74 moves to 73, or else 73 to 74.
void swap_output_enable(ASMRAM_FLAGS& f) {
    if (t(f, 74)) {
        clr(f, 74);
        f.set(F(73));
    } else if (t(f, 73)) {
        clr(f, 73);
        f.set(F(74));
    }
}

// The write-enable register becomes the read-enable register of the same port.
void write_enable_becomes_read_enable(ASMRAM_FLAGS& f) {
    clr_all(f, {13, 19, 23, 22});
    put(f, 13, t(f, 12));
    put(f, 19, t(f, 47));
    put(f, 23, t(f, 7));
    put(f, 22, t(f, 46));
    clr_all(f, {12, 47, 7, 46});
}

// B's read-enable register from A's write-enable register.
void read_enable_from_write_enable(const ASMRAM_FLAGS& a, ASMRAM_FLAGS& b) {
    clr_all(b, {13, 19, 23, 22});
    put(b, 13, t(a, 12));
    put(b, 19, t(a, 47));
    put(b, 23, t(a, 7));
    put(b, 22, t(a, 46));
}

const CDB_RE_NODE* node_of(const SIGNAL* signal) {
    return signal == nullptr || signal->source_oterm == nullptr ? nullptr
                                                                : signal->source_oterm->get_my_node();
}

int re_type(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : static_cast<int>(node->get_re_type());
}

ulong32 re_index(const CDB_RE_NODE* node) {
    return static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(node));
}

const CDB_ATOM_OTERM* atom_source(const SIGNAL& line) {
    return asmcc_get_source_atom_oterm(line.source_oterm);
}

ulong32 constant(int type, int block_type) {
    return ASM_MODEL::s_asm_const_cache->get_constant(DT(type), BT(block_type));
}

using MODEL_MAPS = ASM_RAM_MODEL_BASE;

} // namespace

// ====================================================================================================
// Small blocks
// ====================================================================================================

ASM_RAM_MODEL_KRN_SEAB::ASM_RAM_MODEL_KRN_SEAB() : ASM_RAM_MODEL_BASE(BT(38)) {
    const int family = base_family();
    ASMRAM_CHECK(family == 6 || family == 56, "unknown family");
    struct ROW {
        RAM_INPUT_PORT_TYPE type;
        int port;
        bool invertible;
    };
    static const ROW ROWS[] = {{CLEAR, 37, true},          {CLOCK, 33, true},
                               {CLOCK_ENABLE, 39, true},   {DATA, 81, false},
                               {READ_ADDRESS, 108, false}, {WRITE_ADDRESS, 107, false},
                               {WRITE_ENABLE, 88, true},   {READ_ENABLE, 101, true}};
    for (const ROW& row : ROWS) {
        m_port_translation_map[row.type] = P(row.port);
        m_ram_port_usage_map[row.type] = true;
        m_port_is_invertible_map[row.type] = row.invertible;
    }
    if (family == 6) {
        m_port_translation_map[BYTE_ENABLE] = P(171);
        m_port_is_invertible_map[BYTE_ENABLE] = false;
    }
    m_ram_port_usage_map[BYTE_ENABLE] = family == 6;
    for (RAM_INPUT_PORT_TYPE type : {BYTE_ENABLE_B, ADDRESS_STALL, ADDRESS_STALL_B})
        m_ram_port_usage_map[type] = false;
    const bool f56 = family == 56;
    for (int port : {37, 38})
        m_port_to_pia_map[P(port)] = f56 ? (PIA0 | PIA1) : (PIA4 | PIA5);
    for (int port : {33, 34})
        m_port_to_pia_map[P(port)] = f56 ? (PIA2 | PIA3) : (PIA0 | PIA1);
    for (int port : {39, 40})
        m_port_to_pia_map[P(port)] = f56 ? (PIA6 | PIA7) : (PIA2 | PIA3);
    for (int port : {88, 101})
        m_port_to_pia_map[P(port)] = f56 ? (PIA4 | PIA5) : (PIA6 | PIA7);
    create_single_models<ASM_SINGLE_RAM_MODEL_KRN_SEAB>();
}

ASM_RAM_MODEL_KRN_SEAB::~ASM_RAM_MODEL_KRN_SEAB() {}

void ASM_RAM_MODEL_KRN_SEAB::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    forward_atom(ASM_MODEL::s_eab_index_seab,
                 "static_cast<DWORD>(s_eab_index_seab) < m_ram_model_list.size()", atom, streams);
}

void ASM_RAM_MODEL_KRN_SEAB::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    finish_phase_and_dump(streams, "_seab_asm_model");
}

const CDB_RE_NODE* ASM_RAM_MODEL_KRN_SEAB::look_up_pia_connection(ulong32 eab_index, ulong32 pia_line) const {
    return pia_connection_of_line(eab_index, pia_line);
}

ASM_SINGLE_RAM_MODEL_KRN_SEAB::ASM_SINGLE_RAM_MODEL_KRN_SEAB(
    const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
    const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia)
    : ASM_SINGLE_RAM_MODEL_BASE(port_translation, port_is_invertible, ram_port_usage, port_to_pia, BT(38)) {
    for (ulong32 line = 0; line < 12; ++line)
        m_pia_to_db_port_data_pair_map[1u << line] = line < 8 ? UNUSED_PORT : BLOCKED_PORT;
}

ASM_SINGLE_RAM_MODEL_KRN_SEAB::~ASM_SINGLE_RAM_MODEL_KRN_SEAB() {}

void ASM_SINGLE_RAM_MODEL_KRN_SEAB::cache_ram_mode(CDB_ATOM_NODE* atom) {
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    b = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    m_append_data_inputs = SPACE::s_default_on_ram_append_data_inputs && !t(a, 1) && !t(b, 1);
    SPACE::s_ram_append_data_inputs = m_append_data_inputs;
    ASMRAM_CHECK(!t(a, 52), "Flipped clock encountered in SEAB - Port A");
    ASMRAM_CHECK(!t(a, 53), "Flipped clear encountered in SEAB - Port A");
    ASMRAM_CHECK(!t(b, 52), "Flipped clock encountered in SEAB - Port B");
    ASMRAM_CHECK(!t(b, 53), "Flipped clear encountered in SEAB - Port B");
    if (t(a, 4)) {
        ASMRAM_CHECK(t(a, 54), "Error in ram flag. Illegal hardware mode");
        ASMRAM_CHECK(!t(a, 47), "Clear on WE port not supported by SEAB single port ram designs");
        ASMRAM_CHECK(!t(b, 19), "SEAB spram - The port register clear flag is being set for non existant RE");
        copy_flags(a, b, {11, 20});
        ASMRAM_CHECK(!t(a, 25), "!m_ram_mode_a.test(CDB_RAM_ADDRESS_CLEAR)");
        ASMRAM_CHECK(!t(a, 24), "!m_ram_mode_a.test(CDB_RAM_ADDRESS_CLOCK)");
        ASMRAM_CHECK(!t(b, 25), "!m_ram_mode_b.test(CDB_RAM_ADDRESS_CLEAR)");
        ASMRAM_CHECK(!t(b, 24), "!m_ram_mode_b.test(CDB_RAM_ADDRESS_CLOCK)");
        copy_flags(a, b, {9, 21, 27, 26});
        read_enable_from_write_enable(a, b);
    } else if (t(a, 3)) {
        a.set(F(54));
        b.set(F(54));
        ASMRAM_CHECK(!t(b, 19), "Clear on the RE port is not supported for SEAB simple dual designs");
    } else {
        ASMRAM_CHECK(t(a, 1), "Illegal ram type assigned to an SEAB");
        ASMRAM_CHECK(t(a, 54), "Error in flags. Encountered SEAB rom as true dual");
        ASMRAM_CHECK(!t(a, 47), "SEAB rom - WE Register clear flag is being set for non existant port - WE");
        ASMRAM_CHECK(!t(b, 19), "SEAB rom - RE Register clear flag is being set for non existant port - RE ");
        clr_all(b, {11, 20, 25, 24});
        put(b, 11, t(a, 11));
        put(b, 20, t(a, 20));
        clr_all(a, {11, 20, 25, 24});
        copy_flags(a, b, {9, 21, 27, 26});
        clr_all(a, {14, 15, 16, 17, 18, 39, 40});
    }
    if (!t(a, 3))
        copy_flags(a, b, {57, 58, 59, 60});

    const bool swap_a = t(a, 59);
    const bool swap_b_address = (t(b, 59) && t(b, 11) && !t(b, 24)) || (!t(b, 60) && t(b, 11) && t(b, 24));
    const bool swap_b_read_enable =
        (t(b, 59) && t(b, 13) && !t(b, 22)) || (!t(b, 60) && t(b, 13) && t(b, 22));
    const bool swap_b_output = (t(b, 59) && port_output_register_uses_clock(b, 0)) ||
                               (!t(b, 60) && port_output_register_uses_clock(b, 1));
    if (swap_a) {
        if (t(a, 12))
            flip(a, 46);
        if (t(a, 11))
            flip(a, 24);
        if (t(a, 8))
            flip(a, 44);
        if (t(a, 48))
            flip(a, 49);
    }
    if (swap_b_read_enable && t(b, 13))
        flip(b, 22);
    if (swap_b_address && t(b, 11))
        flip(b, 24);
    if (swap_b_output && t(b, 9))
        flip(b, 26);
    m_ram_usage = RAM_OR_ROM;
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_KRN_SEAB::probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE db_port,
                                                           ulong32 line) const {
    ASMRAM_CHECK(atom->is_ram(), "Unsupported atom type");
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    auto term = [&](int p, ulong32 i) {
        return atom->get_input_term_by_type(P(p), static_cast<unsigned short>(i));
    };
    const int port = static_cast<int>(db_port);
    switch (port) {
    case 33:
    case 39: {
        if (!t(a, 59) && port_uses_clock(a, 0) && term(port, 0) != nullptr)
            return term(port, 0);
        if (!t(b, 59) && port_uses_clock(b, 0) && term(port, 0) != nullptr)
            return term(port, 0);
        if (t(b, 60))
            return nullptr;
        return port_uses_clock(b, 1) ? term(port + 1, 0) : nullptr;
    }
    case 34:
    case 40: {
        const int first = port - 1;
        bool passed = false;
        if (t(a, 59) && port_uses_clock(a, 0)) {
            passed = true;
            if (term(first, 0) != nullptr)
                return term(first, 0);
        }
        if (t(b, 59) && port_uses_clock(b, 0)) {
            passed = true;
            if (term(first, 0) != nullptr)
                return term(first, 0);
        }
        if (!t(b, 60))
            return nullptr;
        if (!port_uses_clock(b, 1))
            return nullptr;
        CDB_ATOM_ITERM* own = term(port, 0);
        return own == nullptr && passed ? term(first, 0) : own;
    }
    case 81: {
        const long32 entry =
            line < m_data_ina_physical_to_logical_map.size() ? m_data_ina_physical_to_logical_map[line] : -1;
        return entry == -1 ? nullptr : term(81, static_cast<ulong32>(entry));
    }
    case 101:
        return t(a, 4) ? term(88, line) : term(101, line);
    case 107:
    case 171: {
        if (port == 107 && t(a, 1))
            return nullptr;
        const int logical = CUT_RAM_UTIL::get_logical_index(atom, P(port), static_cast<unsigned short>(line));
        return logical == -1 ? nullptr : term(port, static_cast<ulong32>(logical));
    }
    case 108: {
        const int p = t(a, 1) ? 107 : 108;
        const int logical = CUT_RAM_UTIL::get_logical_index(atom, P(p), static_cast<unsigned short>(line));
        return logical == -1 ? nullptr : term(p, static_cast<ulong32>(logical));
    }
    default:
        return term(port, line);
    }
}

bool ASM_SINGLE_RAM_MODEL_KRN_SEAB::cache_pia_usage(DB_INPUT_PORT_TYPE port,
                                                    const RAM_SOURCE_SIGNAL_DATA* signal) {
    if (pia_cache_holds_port(port))
        return true;
    const ulong32 index = re_index(node_of(signal));
    ulong32 pia_bit = 1;
    if (index != 0 && index != 0xFFFFFFFFu) {
        ASMRAM_CHECK(index <= 7, "pia_bit <= PIA7");
        pia_bit = 1u << index;
    }
    const auto map_iter = m_port_to_pia_map.find(port);
    ASMRAM_CHECK(map_iter != m_port_to_pia_map.end(), "map_iter != m_port_to_pia_map.end()");
    // A shared line with no earlier signal, or one of another routing line, is refused.
    const PIA_HOLDER& holder = m_pia_to_db_port_data_pair_map[pia_bit];
    const bool takes = (map_iter->second & pia_bit) != 0 && holder == UNUSED_PORT;
    ASMRAM_CHECK(takes || (holder.second != nullptr && node_of(holder.second) != nullptr &&
                           re_index(node_of(holder.second)) == index),
                 "index == previous_index");
    return record_routed_pia_line(port, signal, pia_bit, index);
}

void ASM_SINGLE_RAM_MODEL_KRN_SEAB::build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) {
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const ulong32 n = static_cast<ulong32>(m_lines[DATA].size());
    std::vector<long32>& map_out = m_data_outa_physical_to_logical_map;
    std::vector<long32>& map_in = m_data_ina_physical_to_logical_map;
    std::vector<long32> logical(n, -1);
    std::vector<long32> pattern(n, -1);
    const int out_port = t(a, 3) ? 42 : 41;
    for (ulong32 i = 0; i < n; ++i) {
        CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(out_port), static_cast<unsigned short>(i));
        if (oterm != nullptr) {
            const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
            const unsigned fanout = re_oterm == nullptr ? 0 : re_oterm->get_number_of_fanout();
            ASMRAM_CHECK(fanout <= 1, "fanout <= 1");
            if (fanout == 1) {
                const CDB_RE_NODE* buffer = (*re_oterm->begin_fanout())->get_my_node();
                ASMRAM_CHECK(re_type(buffer) == 207, "ram_driver_type == CDB_RE_SMALL_EAB_BUFFER_ENUM");
                const ulong32 index = re_index(buffer);
                ASMRAM_CHECK(index < n, "driver_index < m_data_lines.size()");
                map_out[index] = static_cast<long32>(i);
            }
        }
        logical[i] = CUT_RAM_UTIL::get_logical_index(atom, P(81), static_cast<unsigned short>(i));
    }
    ulong32 wa = CUT_RAM_UTIL::get_data_width(atom, 0);
    ulong32 wb = CUT_RAM_UTIL::get_data_width(atom, 1);
    if (t(a, 1))
        std::swap(wa, wb);
    const unsigned pa = get_port_width(a, PORT_TYPE_1);
    const unsigned pb = get_port_width(b, PORT_TYPE_1);
    ASMRAM_CHECK(pb > 0, "data_outa_width > 0");
    ulong32 m = 0xFFFFFFFFu, k = 0;
    if (pa != 0) {
        m = pa;
        k = wa;
    }
    if (pb != 0 && pb < m) {
        m = pb;
        k = wb;
    }
    ASMRAM_CHECK(m != 0xFFFFFFFFu, "word_size != static_cast<DWORD>(-1)");
    const bool parity = pa == 9 || pa == 18 || pb == 9 || pb == 18;
    const ulong32 limit = parity ? n : (n >= 2 ? n - 2 : 0);
    auto physical = [&](ulong32 word, ulong32 bit) {
        ulong32 line = word * m + bit;
        if (!parity && line >= 8)
            line += 1;
        return line;
    };
    for (ulong32 word = 0; word * m < limit; ++word) {
        for (ulong32 j = 0; j < m; ++j) {
            if (!parity) {
                ASMRAM_CHECK((n <= 8 || map_out[8] == -1) && (n <= 17 || map_out[17] == -1),
                             "Illegal use of parity bit");
            }
            const ulong32 line = physical(word, j);
            if (line >= n || map_out[line] == -1)
                continue;
            ASMRAM_CHECK(k != 0, "Illegal ram mapping");
            const long32 value = map_out[line] % static_cast<long32>(k);
            if (pattern[j] == -1)
                pattern[j] = value;
            else
                ASMRAM_CHECK(pattern[j] == value, "Illegal ram mapping");
        }
    }
    for (ulong32 word = 1; word * m < limit; ++word)
        for (ulong32 j = 0; j < m && j < n; ++j) {
            const ulong32 line = physical(word, j);
            if (pattern[j] != -1 && line < n)
                pattern[line] = static_cast<long32>(word * k) + pattern[j];
        }
    for (ulong32 i = 0; i < n; ++i) {
        if (map_out[i] == -1)
            map_out[i] = pattern[i];
        else
            ASMRAM_CHECK(map_out[i] == pattern[i], "Illegal ram mapping");
    }
    ulong32 data_in = pa;
    if (pa % 9 != 0)
        data_in += pa / 8;
    for (ulong32 i = 0; i < data_in && i < n; ++i) {
        if (m_append_data_inputs) {
            map_in[i] = logical[i];
            map_out[i] = logical[i];
        } else {
            map_in[i] = pattern[i];
        }
    }
    check_logical_counts(atom, {{81, 220}, {107, 228}, {108, 225}}, 38);
    if (!t(a, 1))
        for (ulong32 i = 0; i < data_in && i < n; ++i)
            if (map_out[i] != -1)
                ASMRAM_CHECK(map_in[i] == logical[i], "Illegal ram mapping");
}

void ASM_SINGLE_RAM_MODEL_KRN_SEAB::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    if (m_ram_usage != RAM_OR_ROM)
        return;
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    ASMRAM_CHECK(any(a, {1, 4, 3}), "Illegal RAM usage");
    unsigned w = get_port_width(a, PORT_TYPE_1);
    if (w % 9 != 0)
        w += w / 8;
    for (ulong32 i = w; i < m_lines[DATA].size(); ++i)
        ASMRAM_CHECK(!m_lines[DATA][i].is_used, "!m_data_lines[i].is_used");
    const int family = base_family();
    bool clear_a_found = false, clear_b_found = false;
    if (family == 6) {
        clear_a_found = t(b, 21) && !t(b, 27);
        clear_b_found = t(b, 21) && t(b, 27);
    } else if (family == 56) {
        clear_a_found = t(a, 45) || t(a, 20) || t(a, 47) || (t(b, 19) && !t(b, 23)) ||
                        (t(b, 20) && !t(b, 25)) || (t(b, 21) && !t(b, 27));
        clear_b_found = (t(b, 19) && t(b, 23)) || (t(b, 20) && t(b, 25)) || (t(b, 21) && t(b, 27));
    } else {
        ASMRAM_ERROR("unknown family");
    }
    const bool clock_a_found = t(a, 8) || t(a, 11) || t(a, 12) || (t(b, 13) && !t(b, 22)) ||
                               (t(b, 11) && !t(b, 24)) || (t(b, 9) && !t(b, 26));
    const bool clock_b_found = (t(b, 13) && t(b, 22)) || (t(b, 11) && t(b, 24)) || (t(b, 9) && t(b, 26));
    refuse_controls_unlike_the_flags(
        "M512", {clear_a_found, clear_b_found, clock_a_found, clock_b_found},
        {line_is_used(CLEAR, 0), line_is_used(CLEAR, 1), line_is_used(CLOCK, 0), line_is_used(CLOCK, 1)});
    ASMRAM_CHECK(line_is_used(CLEAR, 0) == clear_a_found, "clear_a_is_used == clear_a_found");
    ASMRAM_CHECK(line_is_used(CLEAR, 1) == clear_b_found, "clear_b_is_used == clear_b_found");
    ASMRAM_CHECK(line_is_used(CLOCK, 0) == clock_a_found, "clock_a_is_used == clock_a_found");
    ASMRAM_CHECK(line_is_used(CLOCK, 1) == clock_b_found, "clock_b_is_used == clock_b_found");
    if (family == 6) {
        if (t(b, 9) && !t(b, 26))
            copy_flags(b, a, {58});
        if (any(a, {8, 11, 12, 48}) && ((t(b, 13) && !t(b, 22)) || (t(b, 11) && !t(b, 24))))
            ASMRAM_CHECK(t(a, 57) == t(b, 57), "m_ram_mode_a.test(CDB_RAM_INPUT_REG_BYPASS_CE) == "
                                               "m_ram_mode_b.test(CDB_RAM_INPUT_REG_BYPASS_CE)");
    }
    auto count_used = [&](RAM_INPUT_PORT_TYPE type) {
        const auto i = m_ram_input_lists.find(type);
        ASMRAM_CHECK(i != m_ram_input_lists.end(), "i != m_ram_input_lists.end()");
        ulong32 count = 0;
        for (const SIGNAL& line : *i->second)
            count += line.is_used ? 1 : 0;
        return count;
    };
    // Address lines by width: exact in family 56, at most in family 6.
    auto check_count = [&](unsigned width, ulong32 port_count, bool zero_allowed) {
        static const char* const EXACT[] = {"port_count == 0", "port_count == 9", "port_count == 8",
                                            "port_count == 7", "port_count == 6", "port_count == 5"};
        static const char* const AT_MOST[] = {"port_count == 0", "port_count <= 9", "port_count <= 8",
                                              "port_count <= 7", "port_count <= 6", "port_count <= 5"};
        int row;
        ulong32 lines;
        switch (width) {
        case 0:
            row = 0;
            lines = 0;
            break;
        case 1:
            row = 1;
            lines = 9;
            break;
        case 2:
            row = 2;
            lines = 8;
            break;
        case 4:
            row = 3;
            lines = 7;
            break;
        case 8:
        case 9:
            row = 4;
            lines = 6;
            break;
        case 16:
        case 18:
            row = 5;
            lines = 5;
            break;
        default:
            ASMRAM_ERROR("Unknown ram mode");
        }
        if (row == 0) {
            ASMRAM_CHECK(zero_allowed, "Unknown ram mode");
            ASMRAM_CHECK(port_count == 0, EXACT[0]);
        } else if (family == 56) {
            ASMRAM_CHECK(port_count == lines, EXACT[row]);
        } else {
            ASMRAM_CHECK(port_count <= lines, AT_MOST[row]);
        }
    };
    check_count(w, count_used(WRITE_ADDRESS), true);
    check_count(get_port_width(b, PORT_TYPE_1), count_used(READ_ADDRESS), false);
}

// ====================================================================================================
// Medium blocks
// ====================================================================================================

namespace {

enum MEAB_GROUP { G1, G2, G3, G4 };

MEAB_GROUP meab_group(const char* error) {
    const int family = base_family();
    if (family_in(family, {14, 31, 32, 42, 44, 48, 50, 51}))
        return G1;
    if (family_in(family, {6, 15}))
        return G2;
    if (family == 30)
        return G3;
    if (family == 56)
        return G4;
    ASMRAM_ERROR(error);
}

// Reads the atom's mixed-port feed-through mode (setting 29); true when it is 0.
bool mixed_feed_mode_is_zero(CDB_ATOM_NODE* atom) {
    ZTL_ENUM_TYPE<CDB_RAM_FLAG_ENUM> mixed_port_feed_through_mode;
    const bool read = ASM_MODEL::s_cga_interface != nullptr &&
                      ASM_MODEL::s_cga_interface->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(29),
                                                                &mixed_port_feed_through_mode);
    ASMRAM_CHECK(
        read,
        "s_cga_interface->get_enum_data(atom, CGA_ENUM_MIXED_FEED_MODE, &mixed_port_feed_through_mode)");
    return mixed_port_feed_through_mode.get_int_value() == 0;
}

} // namespace

ASM_RAM_MODEL_KRN_MEAB::ASM_RAM_MODEL_KRN_MEAB() : ASM_RAM_MODEL_BASE(BT(39)) {
    // Family-independent rows.
    struct COMMON {
        RAM_INPUT_PORT_TYPE type;
        int port;
    };
    for (const COMMON& row : {COMMON{CLEAR, 37}, COMMON{CLOCK, 33}, COMMON{CLOCK_ENABLE, 39},
                              COMMON{DATA, 81}, COMMON{DATA_B, 93}, COMMON{WRITE_ENABLE, 88},
                              COMMON{BYTE_ENABLE, 171}, COMMON{BYTE_ENABLE_B, 172}}) {
        m_port_translation_map[row.type] = P(row.port);
        m_ram_port_usage_map[row.type] = true;
    }
    for (RAM_INPUT_PORT_TYPE type : {CLEAR, CLOCK, CLOCK_ENABLE, READ_ENABLE, WRITE_ENABLE})
        m_port_is_invertible_map[type] = true;
    const MEAB_GROUP group = meab_group("unknown family");
    const bool g3 = group == G3;
    for (RAM_INPUT_PORT_TYPE type : {DATA, DATA_B, BYTE_ENABLE, BYTE_ENABLE_B})
        m_port_is_invertible_map[type] = g3;
    m_ram_port_usage_map[READ_ENABLE] = true;
    if (group == G1) {
        m_port_translation_map[ADDRESS] = P(107);
        m_port_translation_map[ADDRESS_B] = P(108);
        m_port_translation_map[READ_ENABLE] = P(89);
        m_port_translation_map[READ_ENABLE_B] = P(101);
        m_port_translation_map[WRITE_ENABLE_B] = P(100);
        m_port_translation_map[ADDRESS_STALL] = P(92);
        m_port_translation_map[ADDRESS_STALL_B] = P(104);
        for (RAM_INPUT_PORT_TYPE type :
             {ADDRESS, ADDRESS_B, READ_ENABLE_B, WRITE_ENABLE_B, ADDRESS_STALL, ADDRESS_STALL_B})
            m_ram_port_usage_map[type] = true;
        m_ram_port_usage_map[READ_ADDRESS] = false;
        m_ram_port_usage_map[WRITE_ADDRESS] = false;
        for (RAM_INPUT_PORT_TYPE type : {ADDRESS, ADDRESS_B, ADDRESS_STALL, ADDRESS_STALL_B})
            m_port_is_invertible_map[type] = false;
        m_port_is_invertible_map[READ_ENABLE_B] = true;
        m_port_is_invertible_map[WRITE_ENABLE_B] = true;
    } else {
        m_port_translation_map[READ_ADDRESS] = P(108);
        m_port_translation_map[WRITE_ADDRESS] = P(107);
        m_port_translation_map[READ_ENABLE] = P(101);
        for (RAM_INPUT_PORT_TYPE type : {ADDRESS, ADDRESS_B, READ_ENABLE_B, WRITE_ENABLE_B})
            m_ram_port_usage_map[type] = false;
        m_ram_port_usage_map[READ_ADDRESS] = true;
        m_ram_port_usage_map[WRITE_ADDRESS] = true;
        m_port_is_invertible_map[READ_ADDRESS] = g3;
        m_port_is_invertible_map[WRITE_ADDRESS] = g3;
        if (group == G4) {
            m_ram_port_usage_map[ADDRESS_STALL] = false;
            m_ram_port_usage_map[ADDRESS_STALL_B] = false;
        } else {
            m_port_translation_map[ADDRESS_STALL] = P(92);
            m_port_translation_map[ADDRESS_STALL_B] = P(104);
            m_ram_port_usage_map[ADDRESS_STALL] = true;
            m_ram_port_usage_map[ADDRESS_STALL_B] = true;
            m_port_is_invertible_map[ADDRESS_STALL] = g3;
            m_port_is_invertible_map[ADDRESS_STALL_B] = g3;
        }
    }
    struct PIA_ROW {
        int port;
        ulong32 g1, g2, g4;
    };
    static const PIA_ROW PIA_ROWS[] = {{33, PIA0 | PIA1, PIA0 | PIA1, PIA1 | PIA5},
                                       {34, PIA0 | PIA1, PIA0 | PIA1, PIA1 | PIA5},
                                       {37, PIA6 | PIA7, PIA4 | PIA5, PIA0 | PIA4},
                                       {38, PIA6 | PIA7, PIA4 | PIA5, PIA0 | PIA4},
                                       {39, PIA2 | PIA3, PIA2 | PIA3, PIA3 | PIA7},
                                       {40, PIA2 | PIA3, PIA2 | PIA3, PIA3 | PIA7},
                                       {41, PIA4 | PIA5, 0, 0},
                                       {42, PIA4 | PIA5, 0, 0},
                                       {88, PIA9 | PIA11, PIA6 | PIA7, PIA2 | PIA6},
                                       {89, PIA8 | PIA10, 0, 0},
                                       {100, PIA9 | PIA11, 0, 0},
                                       {101, PIA8 | PIA10, PIA6 | PIA7, PIA2 | PIA6}};
    if (group != G3)
        for (const PIA_ROW& row : PIA_ROWS)
            set_pia_mask(row.port, group == G1 ? row.g1 : group == G2 ? row.g2 : row.g4);
    create_single_models<ASM_SINGLE_RAM_MODEL_KRN_MEAB>();
}

ASM_RAM_MODEL_KRN_MEAB::~ASM_RAM_MODEL_KRN_MEAB() {}

void ASM_RAM_MODEL_KRN_MEAB::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    forward_atom(ASM_MODEL::s_eab_index_meab,
                 "static_cast<DWORD>(s_eab_index_meab) < m_ram_model_list.size()", atom, streams);
}

void ASM_RAM_MODEL_KRN_MEAB::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    finish_phase_and_dump(streams, "_meab_asm_model");
}

const CDB_RE_NODE* ASM_RAM_MODEL_KRN_MEAB::look_up_pia_connection(ulong32 eab_index, ulong32 line) const {
    return pia_connection_of_line(eab_index, line);
}

bool ASM_RAM_MODEL_KRN_MEAB::is_intrinsic_rom(ulong32 eab_index, PORT_NAME port) const {
    ASMRAM_CHECK(eab_index < m_ram_model_list.size(), "eab_index < this->m_ram_model_list.size()");
    return static_cast<const ASM_SINGLE_RAM_MODEL_KRN_MEAB*>(m_ram_model_list[eab_index])
        ->is_intrinsic_rom(port);
}

ASM_SINGLE_RAM_MODEL_KRN_MEAB::ASM_SINGLE_RAM_MODEL_KRN_MEAB(
    const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
    const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia)
    : ASM_SINGLE_RAM_MODEL_BASE(port_translation, port_is_invertible, ram_port_usage, port_to_pia, BT(39)) {
    for (ulong32 line = 0; line < 12; ++line)
        m_pia_to_db_port_data_pair_map[1u << line] =
            line < 8 || m_has_port_address_inputs ? UNUSED_PORT : BLOCKED_PORT;
    const int family = base_family();
    if (family_in(family, {6, 15, 30, 56})) {
        m_port_b_outputs_offset_by_half = true;
    } else if (family_in(family, {14, 44})) {
        m_read_outputs_swap_halves = true;
        m_port_b_outputs_offset_by_half = true;
    } else if (family_in(family, {31, 32})) {
        m_data_inputs_repeat = true;
        m_true_dual_for_split_clocks = true;
        m_read_outputs_swap_halves = true;
    } else if (family_in(family, {42, 50, 51})) {
        m_data_inputs_repeat = true;
        m_true_dual_for_split_clocks = true;
        m_single_port_outputs_swap_halves = true;
    } else if (family == 48) {
        m_data_inputs_repeat = true;
        m_read_outputs_swap_halves = true;
        m_single_port_outputs_swap_halves = true;
        m_five_bit_groups = true;
    } else {
        ASMRAM_ERROR("unsupported family");
    }
}

ASM_SINGLE_RAM_MODEL_KRN_MEAB::~ASM_SINGLE_RAM_MODEL_KRN_MEAB() {}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::cache_ram_mode(CDB_ATOM_NODE* atom) {
    const ASMRAM_FLAGS raw0 = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    const ASMRAM_FLAGS raw1 = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    const int physical_port = CUT_RAM_UTIL::get_physical_port(atom);
    m_packed_mode = m_packed_on_port_a = m_packed_on_port_b = m_native_bidir_dual = false;
    const bool rom_family = family_in(base_family(), {6, 30});
    auto intrinsic_rom = [&](const ASMRAM_FLAGS& f) {
        return rom_family && (t(f, 1) || CUT_RAM_UTIL::is_intrinsic_rom(atom));
    };
    if (!t(raw0, 31) && !t(raw1, 31)) {
        m_ram_mode_a = raw0;
        m_ram_mode_b = raw1;
        m_intrinsic_rom_a = m_intrinsic_rom_b = intrinsic_rom(m_ram_mode_a);
    } else if (physical_port == 0) {
        m_ram_mode_a = raw0;
        m_packed_mode = m_packed_on_port_a = true;
        clr(m_ram_mode_a, 29);
        m_intrinsic_rom_a = intrinsic_rom(m_ram_mode_a);
    } else {
        m_ram_mode_b = raw0;
        m_packed_mode = m_packed_on_port_b = true;
        clr(m_ram_mode_b, 29);
        clear_widths(m_ram_mode_b);
        for (int n : {14, 15, 16, 83, 17, 39, 84, 18, 40, 85})
            if (t(raw1, n))
                m_ram_mode_b.set(F(n));
        m_intrinsic_rom_b = intrinsic_rom(m_ram_mode_b);
    }
    if (mixed_feed_mode_is_zero(atom))
        m_mixed_feed_mode_zero = true;
    normalise_flags();
    align_clocks_and_clears();
    m_ram_usage = RAM_OR_ROM;
}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::normalise_flags() {
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    m_append_data_inputs = !t(a, 1) && !t(b, 1) && SPACE::s_default_on_ram_append_data_inputs;
    SPACE::s_ram_append_data_inputs = m_append_data_inputs;
    auto data_in_checks = [&]() {
        ASMRAM_CHECK(!t(a, 5), "!m_ram_mode_a.test(CDB_RAM_DATA_IN_CLEAR)");
        ASMRAM_CHECK(!t(a, 44), "!m_ram_mode_a.test(CDB_RAM_DATA_IN_CLOCK)");
        ASMRAM_CHECK(!t(b, 5), "!m_ram_mode_b.test(CDB_RAM_DATA_IN_CLEAR)");
        ASMRAM_CHECK(!t(b, 44), "!m_ram_mode_b.test(CDB_RAM_DATA_IN_CLOCK)");
    };
    auto byte_enable_checks = [&]() {
        ASMRAM_CHECK(!t(a, 51), "!m_ram_mode_a.test(CDB_RAM_BYTE_ENABLE_CLEAR)");
        ASMRAM_CHECK(!t(a, 49), "!m_ram_mode_a.test(CDB_RAM_BYTE_ENABLE_CLOCK)");
        ASMRAM_CHECK(!t(b, 51), "!m_ram_mode_b.test(CDB_RAM_BYTE_ENABLE_CLEAR)");
        ASMRAM_CHECK(!t(b, 49), "!m_ram_mode_b.test(CDB_RAM_BYTE_ENABLE_CLOCK)");
    };
    if (m_packed_on_port_a)
        return;
    if (m_packed_on_port_b) {
        write_enable_becomes_read_enable(b);
        return;
    }
    if (t(a, 4)) {
        ASMRAM_CHECK(!t(b, 19),
                     "MEAB spram - The RE Register clear flag is being set for non existant RE port");
        if (t(a, 54)) {
            clr_all(b, {13, 11, 20});
            copy_flags(a, b, {11, 20});
            ASMRAM_CHECK(!t(a, 25), "!m_ram_mode_a.test(CDB_RAM_ADDRESS_CLEAR)");
            ASMRAM_CHECK(!t(a, 24), "!m_ram_mode_a.test(CDB_RAM_ADDRESS_CLOCK)");
            ASMRAM_CHECK(!t(b, 25), "!m_ram_mode_b.test(CDB_RAM_ADDRESS_CLEAR)");
            ASMRAM_CHECK(!t(b, 24), "!m_ram_mode_b.test(CDB_RAM_ADDRESS_CLOCK)");
            read_enable_from_write_enable(a, b);
            copy_flags(a, b, {59, 60, 62, 63, 75, 76});
            if (!is_wide(a))
                return;
            copy_flags(a, b, {8, 45});
            data_in_checks();
            copy_flags(a, b, {9, 21, 26, 27, 48, 50});
            byte_enable_checks();
            copy_flags(a, b, {57, 58, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74});
        } else {
            clear_widths(b);
            ASMRAM_CHECK(!is_wide(a),
                         "!(m_ram_mode_a.test(CDB_RAM_BY32) || m_ram_mode_a.test(CDB_RAM_BY36)|| "
                         "m_ram_mode_a.test(CDB_RAM_BY40))");
        }
    } else if (t(a, 3)) {
        a.set(F(54));
        b.set(F(54));
        if (m_true_dual_for_split_clocks && m_mixed_feed_mode_zero && t(b, 24)) {
            ASMRAM_CHECK(!t(a, 38), "!m_ram_mode_a.test(CDB_RAM_BY32)");
            ASMRAM_CHECK(!t(a, 41), "!m_ram_mode_a.test(CDB_RAM_BY36)");
            ASMRAM_CHECK(!t(b, 38), "!m_ram_mode_b.test(CDB_RAM_BY32)");
            ASMRAM_CHECK(!t(b, 41), "!m_ram_mode_b.test(CDB_RAM_BY36)");
            a.set(F(29));
            b.set(F(29));
        }
        if (!(m_has_port_address_inputs && !is_wide(b))) {
            copy_flags(b, a, {9, 21, 26, 27, 60, 63, 58, 73, 74});
            if (!is_wide(b))
                clr_all(b, {9, 21, 26, 27});
        }
        if (is_wide(a)) {
            copy_flags(a, b, {8, 45});
            data_in_checks();
            copy_flags(a, b, {48, 50});
            byte_enable_checks();
        }
    } else if (t(a, 29)) {
        m_native_bidir_dual = true;
    } else if (t(a, 1)) {
        ASMRAM_CHECK(!t(b, 19), "MEAB rom - no RE port yet the port register clear flag is being set");
        ASMRAM_CHECK(!t(a, 47), "MEAB rom - no WE port yet the port register clear flag is being set");
        byte_enable_checks();
        if (!t(a, 54)) {
            clear_widths(b);
            return;
        }
        clear_widths(a);
        clr_all(b, {11, 20, 25, 24});
        copy_flags(a, b, {11, 20});
        clr_all(a, {11, 20, 25, 24});
        read_enable_from_write_enable(a, b);
        copy_flags(a, b, {57, 65, 66, 67, 68, 69, 70, 71, 72, 58, 73, 74});
        copy_flags(a, b, {59, 60, 62, 63});
        if (is_wide(b))
            copy_flags(a, b, {9, 21, 26, 27});
    } else {
        ASMRAM_ERROR("Illegal ram type assigned to the MEAB");
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::align_clocks_and_clears() {
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    bool in_a = false, out_a = false, in_b_address = false, in_b_data = false, in_b_byte_enable = false;
    bool in_b_read_enable = false, out_b = false;
    if (!m_packed_on_port_b) {
        in_a = t(a, 59);
        out_a = (t(a, 59) && port_output_register_uses_clock(a, 0)) ||
                (!t(a, 60) && port_output_register_uses_clock(a, 1));
    }
    const bool single_port_on_a = t(a, 4) && !m_packed_on_port_b && !t(a, 54);
    const bool port_b_takes_part = !m_packed_on_port_a && !single_port_on_a;
    if (port_b_takes_part) {
        auto moves = [&](int reg, int sel) {
            return (t(b, 59) && t(b, reg) && !t(b, sel)) || (!t(b, 60) && t(b, reg) && t(b, sel));
        };
        in_b_address = moves(11, 24);
        in_b_data = moves(8, 44);
        in_b_byte_enable = moves(48, 49);
        in_b_read_enable = moves(13, 22);
        out_b = (t(b, 59) && port_output_register_uses_clock(b, 0)) ||
                (!t(b, 60) && port_output_register_uses_clock(b, 1));
    }
    if (in_a) {
        swap_clock_enable_pairs(a);
        if (t(a, 12))
            flip(a, 46);
        if (t(a, 11))
            flip(a, 24);
        if (t(a, 8))
            flip(a, 44);
        if (t(a, 48))
            flip(a, 49);
    }
    if (out_a && t(a, 9)) {
        swap_output_enable(a);
        flip(a, 26);
    }
    if (in_b_read_enable && t(b, 13))
        flip(b, 22);
    if (in_b_address && t(b, 11))
        flip(b, 24);
    if (in_b_data && t(b, 8))
        flip(b, 44);
    if (in_b_byte_enable && t(b, 48))
        flip(b, 49);
    if (in_b_read_enable || in_b_address || in_b_data || in_b_byte_enable)
        swap_clock_enable_pairs(b);
    if (out_b && t(b, 9)) {
        swap_output_enable(b);
        flip(b, 26);
    }

    const bool ports = m_has_port_address_inputs;
    bool cin_a = false, cout_a = false, cin_b_address = false, cin_b_data = false, cin_b_byte_enable = false;
    bool cin_b_read_enable = false, cout_b = false;
    if (!m_packed_on_port_b) {
        cin_a = t(a, 62) && port_input_registers_use_clear(a, 0);
        cout_a = (t(a, 62) && registered_port_output_uses_clear(ports, a, 0)) ||
                 (!t(a, 63) && registered_port_output_uses_clear(ports, a, 1));
    }
    if (port_b_takes_part) {
        auto clears = [&](int reg, int use, int sel) {
            return (t(b, 62) && t(b, reg) && t(b, use) && !t(b, sel)) ||
                   (!t(b, 63) && t(b, reg) && t(b, use) && t(b, sel));
        };
        cin_b_address = clears(11, 20, 25);
        cin_b_data = clears(8, 45, 5);
        cin_b_byte_enable = clears(48, 50, 51);
        cin_b_read_enable = clears(13, 19, 23);
        cout_b = (t(b, 62) && registered_port_output_uses_clear(ports, b, 0)) ||
                 (!t(b, 63) && registered_port_output_uses_clear(ports, b, 1));
    }
    if (cin_a) {
        if (t(a, 12) && t(a, 47))
            flip(a, 7);
        if (t(a, 11) && t(a, 20))
            flip(a, 25);
        if (t(a, 8) && t(a, 45))
            flip(a, 5);
        if (t(a, 48) && t(a, 50))
            flip(a, 51);
    }
    if (cout_a && t(a, 21))
        flip(a, 27);
    if (cin_b_read_enable && t(b, 13) && t(b, 19))
        flip(b, 23);
    if (cin_b_address && t(b, 11) && t(b, 20))
        flip(b, 25);
    if (cin_b_data && t(b, 8) && t(b, 45))
        flip(b, 5);
    if (cin_b_byte_enable && t(b, 48) && t(b, 50))
        flip(b, 51);
    if (cout_b && t(b, 21))
        flip(b, 27);
}

bool ASM_SINGLE_RAM_MODEL_KRN_MEAB::cache_pia_usage(DB_INPUT_PORT_TYPE port,
                                                    const RAM_SOURCE_SIGNAL_DATA* signal) {
    if (pia_cache_holds_port(port))
        return true;
    const CDB_RE_NODE* pia_re_node = node_of(signal);
    const ulong32 index = re_index(pia_re_node);
    const int family = base_family();
    ulong32 pia_bit = 0;
    if (family_in(family, {6, 15})) {
        ASMRAM_CHECK(re_type(pia_re_node) != 299,
                     "pia_re_node->get_re_type() != CDB_RE_MEAB_SEC_RIGHT_INPUT_ENUM");
        ASMRAM_CHECK(index < 8, "index < 8");
        pia_bit = 1u << index;
    } else if (family_in(family, {14, 31, 32, 42, 44, 48, 50, 51})) {
        // Family 48 has PIA masks like the others of its group, so its lines are recorded the same way.
        ASMRAM_CHECK(re_type(pia_re_node) != 299,
                     "pia_re_node->get_re_type() != CDB_RE_MEAB_SEC_RIGHT_INPUT_ENUM");
        ASMRAM_CHECK(index < 12, "index < 12");
        pia_bit = 1u << index;
    } else if (family == 56) {
        ASMRAM_CHECK(index < 4, "index < 4");
        pia_bit = re_type(pia_re_node) == 299 ? 16u << index : 1u << index;
    } else {
        ASMRAM_ERROR("no support for this family");
    }
    ASMRAM_CHECK(pia_bit <= PIA11, "pia_bit <= PIA11");
    return record_routed_pia_line(port, signal, pia_bit, index);
}

namespace {

// Parity widths and parity lines of the medium block's data bus (groups of nine or of five).
bool is_parity_width(unsigned width, bool five) {
    return five ? (width == 5 || width == 10 || width == 20 || width == 40)
                : (width == 9 || width == 18 || width == 36);
}

unsigned parity_rounded(unsigned width, bool five) {
    if (five)
        return width % 5 != 0 ? width + width / 4 : width;
    return width % 9 != 0 ? width + width / 8 : width;
}

// A running bit number as a line number: one more for each parity position it reaches.
ulong32 skip_parity(ulong32 value, bool five) {
    static const ulong32 NINE[] = {8, 17, 26, 35};
    static const ulong32 FIVE[] = {4, 9, 14, 19, 24, 29, 34, 39};
    if (five) {
        for (ulong32 p : FIVE)
            if (value >= p)
                ++value;
    } else {
        for (ulong32 p : NINE)
            if (value >= p)
                ++value;
    }
    return value;
}

// Port A in groups of five with the error-correcting code: the lines its pattern scan skips.
ulong32 skip_ecc_parity(ulong32 value) {
    static const ulong32 ECC[] = {4, 9, 14, 19, 21, 26, 31, 36};
    for (ulong32 p : ECC)
        if (value >= p)
            ++value;
    return value;
}

struct WIDTH_SLOT {
    ulong32 logical = 0;
    unsigned physical = 0;
};

} // namespace

bool ASM_SINGLE_RAM_MODEL_KRN_MEAB::maps_unconnected_data_outputs(CDB_ATOM_NODE* atom) const {
    const HDB_INSTANCE_NAME* atom_iname = atom->get_instance_name();
    ASMRAM_CHECK(atom_iname != nullptr, "atom_iname != NULL");
    if (const HDB_ENUM_OPTION* own =
            HDB_ENUM_OPTION::get_enum_option(atom_iname, ACF_VARIABLE_TYPE_ENUM(909)))
        return static_cast<int>(own->get_value()) == 3;
    const HDB_ENUM_OPTION* global =
        ASM_MODEL::s_cap == nullptr
            ? nullptr
            : HDB_ENUM_OPTION::get_enum_option(ASM_MODEL::s_cap, ACF_VARIABLE_TYPE_ENUM(908));
    if (global == nullptr || static_cast<int>(global->get_value()) == 3)
        return false;
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const bool c0 = port_uses_clock(a, 0) || port_uses_clock(b, 0);
    const bool c1 = port_uses_clock(a, 1) || port_uses_clock(b, 1);
    const bool wide_a = t(a, 38) || t(a, 41);
    const bool wide_b = t(b, 38) || t(b, 41);
    if (!any(a, {3, 29, 31}))
        return wide_a || ((t(a, 18) || t(a, 40)) && c0 && c1);
    return wide_a || wide_b || ((t(b, 18) || t(b, 40)) && c0 && c1);
}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) {
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const bool five = m_five_bit_groups;
    const int family = base_family();
    const ulong32 n_a = static_cast<ulong32>(m_lines[DATA].size());
    const ulong32 n_b = static_cast<ulong32>(m_lines[DATA_B].size());
    std::vector<long32> pattern(n_a, -1), logical_a(n_a, -1), logical_b(n_a, -1);
    std::vector<long32>& out_a = m_data_outa_physical_to_logical_map;
    std::vector<long32>& out_b = m_data_outb_physical_to_logical_map;
    std::vector<long32>& in_a = m_data_ina_physical_to_logical_map;
    std::vector<long32>& in_b = m_data_inb_physical_to_logical_map;

    // Width slots: ports A's two sides, then port B's.
    WIDTH_SLOT slot[4];
    auto fill = [&](int k, int port, const ASMRAM_FLAGS& f) {
        slot[k].logical = CUT_RAM_UTIL::get_data_width(atom, port);
        slot[k].physical = get_port_width(f, PORT_TYPE_1);
    };
    if (m_packed_on_port_b) {
        if (!t(b, 1))
            fill(2, 0, b);
        fill(3, 0, b);
    } else if (m_packed_on_port_a) {
        if (!t(a, 1))
            fill(0, 0, a);
        fill(1, 0, a);
    } else if (m_native_bidir_dual) {
        fill(0, 0, a);
        fill(1, 0, a);
        fill(2, 1, b);
        fill(3, 1, b);
    } else if (t(a, 1) && !t(a, 54)) {
        fill(1, 0, a);
    } else if (t(a, 4) && !t(a, 54)) {
        fill(0, 0, a);
        fill(1, 0, a);
    } else if (t(a, 1) && t(a, 54)) {
        fill(1, 0, b);
    } else if (t(a, 3) || t(a, 4)) {
        fill(0, 0, a);
        fill(1, 1, b);
    } else {
        ASMRAM_ERROR("Unknown Ram mode");
    }

    // Gap filling: data outputs that drive nothing still take the lines that follow the placed ones. A
    // port whose widths carry no parity never fills a parity line: its bits run past them, as the
    // pattern below places them.
    const bool gap_filling =
        acf_variable_includes_family(ACF_VARIABLE_TYPE_ENUM(908), DEV_FAMILY_ENUM(family)) &&
        maps_unconnected_data_outputs(atom);
    auto gap_fill = [&](std::vector<long32>& map, long32& running, ulong32 i, long32 index, bool parity) {
        if (index != -1) {
            if (running == -1)
                for (ulong32 bit = 0; bit < i; ++bit) {
                    const ulong32 line = parity ? bit : skip_parity(bit, five);
                    if (line < map.size())
                        map[line] = static_cast<long32>(bit);
                }
            running = index;
            return;
        }
        if (running == -1)
            return;
        ulong32 next = static_cast<ulong32>(running) + 1;
        if (!parity && (five ? next % 5 == 4 : next % 9 == 8))
            ++next;
        if (map[static_cast<ulong32>(running)] == static_cast<long32>(i) - 1 && next < map.size() &&
            map[next] == -1) {
            map[next] = static_cast<long32>(i);
            running = static_cast<long32>(next);
        }
    };
    auto parity_of = [&](int first_slot) {
        return is_parity_width(slot[first_slot].physical, five) ||
               is_parity_width(slot[first_slot + 1].physical, five);
    };

    // The buffer that a data output drives, -1 when it drives nothing.
    auto driver_of = [&](int out_port, ulong32 i) -> const CDB_RE_NODE* {
        CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(out_port), static_cast<unsigned short>(i));
        if (oterm == nullptr)
            return nullptr;
        const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
        const unsigned fanout = re_oterm == nullptr ? 0 : re_oterm->get_number_of_fanout();
        ASMRAM_CHECK(fanout <= 1, "fanout <= 1");
        if (fanout == 0)
            return nullptr;
        const CDB_RE_NODE* buffer = (*re_oterm->begin_fanout())->get_my_node();
        if (m_drives_fx_output_buffers)
            ASMRAM_CHECK(re_type(buffer) == 418, "ram_driver_type == CDB_RE_FX_OUTPUT_BUFFER_ENUM");
        else
            ASMRAM_CHECK(re_type(buffer) == 208, "ram_driver_type == CDB_RE_MEDIUM_EAB_BUFFER_ENUM");
        return buffer;
    };
    if (!m_packed_mode || m_packed_on_port_a) {
        const int out_port = t(a, 3) ? 42 : 41;
        const bool parity = parity_of(0);
        long32 running = -1;
        for (ulong32 i = 0; i < n_a; ++i) {
            long32 placed = -1;
            if (const CDB_RE_NODE* buffer = driver_of(out_port, i)) {
                long32 index = static_cast<long32>(re_index(buffer));
                if (m_read_outputs_swap_halves && (t(a, 3) || t(a, 54))) {
                    if (family == 48) {
                        if (index >= 20 && !t(b, 38) && !t(b, 86))
                            index -= 20;
                    } else {
                        index = index < 18 ? index + 18 : index - 18;
                    }
                } else if (m_single_port_outputs_swap_halves && !t(a, 3) && !t(a, 54) && family != 48) {
                    index = index < 18 ? index + 18 : index - 18;
                }
                ASMRAM_CHECK(index >= 0 && static_cast<ulong32>(index) < out_a.size(),
                             "driver_index < m_data_lines.size()");
                if (gap_filling)
                    gap_fill(out_a, running, i, index, parity);
                out_a[static_cast<ulong32>(index)] = static_cast<long32>(i);
                placed = index;
                if (SPACE::s_dump_ram_routing)
                    asmram_debug("Port A Data: Physical driver index = %d , Logical Index = %d", index,
                                 static_cast<int>(i));
            }
            logical_a[i] = CUT_RAM_UTIL::get_logical_index(atom, P(81), static_cast<unsigned short>(i));
            if (gap_filling && placed == -1 && logical_a[i] != -1)
                gap_fill(out_a, running, i, -1, parity);
        }
    }
    if (m_native_bidir_dual || m_packed_on_port_b) {
        const int out_port = m_packed_mode ? 41 : 42;
        const ulong32 half = constant(220, 39) / 2;
        const bool parity = parity_of(2);
        long32 running = -1;
        for (ulong32 i = 0; i < n_b; ++i) {
            long32 placed = -1;
            if (const CDB_RE_NODE* buffer = driver_of(out_port, i)) {
                long32 index = static_cast<long32>(re_index(buffer));
                if ((m_packed_mode || m_native_bidir_dual) && m_port_b_outputs_offset_by_half &&
                    !m_drives_fx_output_buffers) {
                    ASMRAM_CHECK(static_cast<ulong32>(index) >= half, "driver_index >= offset");
                    index -= static_cast<long32>(half);
                }
                if (family == 48)
                    index -= 20;
                ASMRAM_CHECK(index >= 0 && static_cast<ulong32>(index) < out_b.size(),
                             "driver_index < m_data_lines.size()");
                if (gap_filling)
                    gap_fill(out_b, running, i, index, parity);
                out_b[static_cast<ulong32>(index)] = static_cast<long32>(i);
                placed = index;
                if (SPACE::s_dump_ram_routing)
                    asmram_debug("Port B Data: Physical driver index = %d , Logical Index = %d", index,
                                 static_cast<int>(i));
            }
            if (i < logical_b.size()) {
                logical_b[i] = CUT_RAM_UTIL::get_logical_index(atom, P(m_packed_mode ? 81 : 93),
                                                               static_cast<unsigned short>(i));
                if (gap_filling && placed == -1 && logical_b[i] != -1)
                    gap_fill(out_b, running, i, -1, parity);
            }
        }
    }

    // One port's pattern from its data-out map(s); merges it back and sets the data-in map.
    auto build_port = [&](int first_slot, int last_slot, std::vector<long32>& map_out,
                          const std::vector<long32>* alt, std::vector<long32>& map_in,
                          const std::vector<long32>& logical, ulong32 lines_len,
                          std::initializer_list<ulong32> parity_lines, bool rom, bool ecc_skip) {
        ulong32 word = 0xFFFFFFFFu, lw = 0;
        for (int k = first_slot; k <= last_slot; ++k)
            if (slot[k].physical != 0 && slot[k].physical < word) {
                word = slot[k].physical;
                lw = slot[k].logical;
            }
        ASMRAM_CHECK(word != 0xFFFFFFFFu, "word_size != static_cast<DWORD>(-1)");
        const bool parity = is_parity_width(slot[first_slot].physical, five) ||
                            is_parity_width(slot[first_slot + 1].physical, five);
        const ulong32 lines =
            parity ? lines_len : (lines_len >= (five ? 8u : 4u) ? lines_len - (five ? 8 : 4) : 0);
        std::fill(pattern.begin(), pattern.end(), -1);
        if (!parity)
            for (ulong32 p : parity_lines)
                ASMRAM_CHECK(p >= map_out.size() || map_out[p] == -1, "Illegal use of parity bit");
        for (ulong32 w = 0; w * word < lines; ++w)
            for (ulong32 bit = 0; bit < word; ++bit) {
                ulong32 line = w * word + bit, position = bit;
                if (!parity && ecc_skip) {
                    line = skip_ecc_parity(line);
                    position = skip_ecc_parity(position);
                } else if (!parity) {
                    line = skip_parity(line, five);
                    position = skip_parity(position, five);
                }
                ASMRAM_CHECK(line < lines_len, "current_index < m_data_lines.size()");
                long32 value = map_out[line];
                if (value == -1 && alt != nullptr)
                    value = (*alt)[line];
                if (value == -1 || lw == 0)
                    continue;
                value %= static_cast<long32>(lw);
                if (pattern[position] == -1)
                    pattern[position] = value;
                else
                    ASMRAM_CHECK(pattern[position] == value, "Illegal ram mapping");
            }
        const ulong32 span = parity ? word : (five ? word + word / 4 : word + word / 8);
        for (ulong32 k = 1; k * word < lines; ++k)
            for (ulong32 bit = 0; bit < span && bit < pattern.size(); ++bit) {
                if (pattern[bit] == -1)
                    continue;
                ulong32 line = k * word + bit;
                if (!parity) {
                    if (five) {
                        for (ulong32 threshold : {5u, 10u, 15u, 20u, 25u, 30u, 35u, 40u})
                            if (bit >= threshold)
                                --line;
                        line = skip_parity(line, five);
                    } else {
                        line = skip_parity(line, five);
                        for (ulong32 threshold : {9u, 18u, 27u})
                            if (bit >= threshold)
                                --line;
                    }
                }
                ASMRAM_CHECK(line < lines_len, "current_index < m_data_lines.size()");
                pattern[line] = static_cast<long32>(k * lw) + pattern[bit];
            }
        for (ulong32 i = 0; i < lines_len && i < map_out.size(); ++i) {
            if (map_out[i] == -1)
                map_out[i] = pattern[i];
            else
                ASMRAM_CHECK(map_out[i] == pattern[i], "Illegal ram mapping");
        }
        const unsigned in_width = parity_rounded(slot[first_slot].physical, five);
        for (ulong32 i = 0; i < in_width && i < map_in.size(); ++i) {
            if (m_append_data_inputs) {
                map_in[i] = logical[i];
                map_out[i] = logical[i];
            } else {
                map_in[i] = pattern[i];
            }
        }
        if (!rom)
            for (ulong32 i = 0; i < in_width && i < map_in.size(); ++i)
                if (map_out[i] != -1)
                    ASMRAM_CHECK(map_in[i] == logical[i], "Illegal ram mapping");
    };
    if (!m_packed_mode || m_packed_on_port_a) {
        if (five)
            build_port(0, 1, out_a, m_native_bidir_dual ? &out_b : nullptr, in_a, logical_a, n_a,
                       {4, 9, 14, 19}, t(a, 1), t(a, 80));
        else
            build_port(0, 1, out_a, m_native_bidir_dual ? &out_b : nullptr, in_a, logical_a, n_a, {8, 17},
                       t(a, 1), false);
        if (m_native_bidir_dual) {
            for (ulong32 i = 0; i < n_b && i < out_b.size(); ++i) {
                if (out_b[i] == -1)
                    out_b[i] = pattern[i];
                else
                    ASMRAM_CHECK(out_b[i] == pattern[i], "Illegal ram mapping");
            }
            const unsigned in_width = parity_rounded(slot[2].physical, five);
            for (ulong32 i = 0; i < in_width && i < in_b.size(); ++i) {
                if (m_append_data_inputs) {
                    in_b[i] = logical_b[i];
                    out_b[i] = logical_b[i];
                } else {
                    in_b[i] = pattern[i];
                }
            }
        }
    }
    if (m_packed_on_port_b) {
        if (five)
            build_port(2, 3, out_b, nullptr, in_b, logical_b, n_b, {4, 9, 14, 19, 24, 29, 34, 39}, t(b, 1),
                       false);
        else
            build_port(2, 3, out_b, nullptr, in_b, logical_b, n_b, {8, 17, 26, 35}, t(b, 1), false);
    }

    check_logical_counts(atom, {{171, 230}, {172, 231}, {81, 220}, {93, 221}, {107, 228}, {108, 225}}, 39);
    if (m_data_inputs_repeat) {
        replicate_data_in_maps(in_a, slot[0].physical, "m_data_ina_physical_to_logical_map");
        replicate_data_in_maps(in_b, slot[2].physical, "m_data_inb_physical_to_logical_map");
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::replicate_data_in_maps(std::vector<long32>& m, unsigned width,
                                                           const std::string& name) const {
    // Writes line `line` = value when the source entry is set; the target must still be free.
    auto write = [&](ulong32 line, long32 source, long32 offset, const std::string& index_text) {
        if (source == -1 || line >= m.size())
            return;
        const std::string text = name + "[" + index_text + "] == -1";
        ASMRAM_CHECK(m[line] == -1, text.c_str());
        m[line] = source + offset;
    };
    if (m.empty())
        return;
    const std::vector<long32> src(m.begin(), m.end());
    auto at = [&](ulong32 i) { return i < src.size() ? src[i] : -1; };
    if (!m_five_bit_groups) {
        if (width == 1) {
            if (at(0) == -1)
                return;
            for (ulong32 i = 1; i <= 7; ++i)
                write(i, 0, static_cast<long32>(i), "i");
            for (ulong32 i = 9; i <= 16; ++i)
                write(i, 0, static_cast<long32>(i - 1), "i");
        } else if (width == 2) {
            for (ulong32 i : {2u, 4u, 6u}) {
                write(i, at(0), static_cast<long32>(i), "i*2");
                write(i + 1, at(1), static_cast<long32>(i), "i*2+1");
            }
            for (ulong32 i : {8u, 10u, 12u, 14u}) {
                write(i + 1, at(0), static_cast<long32>(i), "i*2+1");
                write(i + 2, at(1), static_cast<long32>(i), "i*2+2");
            }
        } else if (width == 4) {
            for (ulong32 k = 0; k < 4; ++k)
                write(4 + k, at(k), 4, "i*4+" + std::to_string(k));
            for (ulong32 i : {8u, 12u})
                for (ulong32 k = 0; k < 4; ++k)
                    write(i + 1 + k, at(k), static_cast<long32>(i), "i*4+" + std::to_string(k + 1));
        } else if (width == 8 || width == 9) {
            for (ulong32 p = 9; p <= 17; ++p)
                write(p, at(p - 9), static_cast<long32>(width), "i");
        }
        return;
    }
    if (width == 1) {
        if (at(0) == -1)
            return;
        const std::pair<ulong32, ulong32> runs[] = {{1, 1}, {5, 4}, {10, 8}, {15, 12}};
        for (const auto& run : runs)
            for (ulong32 k = 0; k < (run.first == 1 ? 3u : 4u); ++k)
                write(run.first + k, 0, static_cast<long32>(run.second + k), "i");
    } else if (width == 2) {
        write(2, at(0), 2, "i*2");
        write(3, at(1), 2, "i*2+1");
        for (ulong32 i : {4u, 6u}) {
            write(i + 1, at(0), static_cast<long32>(i), "i*2+1");
            write(i + 2, at(1), static_cast<long32>(i), "i*2+2");
        }
        for (ulong32 i : {8u, 10u}) {
            write(i + 2, at(0), static_cast<long32>(i), "i*2+2");
            write(i + 3, at(1), static_cast<long32>(i), "i*2+3");
        }
        for (ulong32 i : {12u, 14u}) {
            write(i + 3, at(0), static_cast<long32>(i), "i*2+3");
            write(i + 4, at(1), static_cast<long32>(i), "i*2+4");
        }
    } else if (width == 4) {
        for (ulong32 base : {5u, 10u, 15u})
            for (ulong32 k = 0; k < 4; ++k)
                write(base + k, at(k), static_cast<long32>(base / 5 * 4), "i");
    } else if (width == 5) {
        for (ulong32 base : {5u, 10u, 15u})
            for (ulong32 p = base; p < base + 5; ++p)
                write(p, at(p - base), static_cast<long32>(base), "i");
    } else if (width == 8) {
        for (ulong32 k = 0; k < 4; ++k) {
            write(10 + k, at(k), 8, "i");
            write(15 + k, at(5 + k), 8, "i");
        }
    } else if (width == 10) {
        for (ulong32 p = 10; p <= 19; ++p)
            write(p, at(p - 10), 10, "i");
    }
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_KRN_MEAB::probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE db_port,
                                                           ulong32 index) const {
    ASMRAM_FLAGS raw0 = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    ASMRAM_FLAGS raw1 = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    const bool packed = t(raw0, 31) || t(raw1, 31);
    const bool packed_a = packed && CUT_RAM_UTIL::get_physical_port(atom) == 0;
    const bool packed_b = packed && !packed_a;
    if (packed_b)
        raw1 = raw0;
    ASMRAM_CHECK(atom->is_ram(), "Unsupported atom type");
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const bool side_b = !packed_a && (!t(a, 4) || packed_b);
    const bool side_a = !packed_b;
    auto term = [&](int p, ulong32 i) {
        return atom->get_input_term_by_type(P(p), static_cast<unsigned short>(i));
    };
    const int port = static_cast<int>(db_port);
    const bool ports = m_has_port_address_inputs;
    auto partner = [&](int p) {
        switch (p) {
        case 33:
            return 34;
        case 34:
            return 33;
        case 39:
            return 40;
        case 40:
            return 39;
        case 41:
            return ports ? 42 : 40;
        case 42:
            return ports ? 41 : 39;
        case 37:
            return 38;
        default:
            return 37;
        }
    };
    // The four candidates of a clock, clock-enable or clear pair: (side, physical-port flag of use 0 and
    // 1, whether the flag must be set, the use test).
    auto pair_rule = [&](bool second_line, int flag0, int flag1, auto uses) -> CDB_ATOM_ITERM* {
        const int own = port, other = partner(port);
        struct CANDIDATE {
            bool side;
            const ASMRAM_FLAGS& model_flags;
            const ASMRAM_FLAGS& raw;
            int use;
        };
        const CANDIDATE candidates[] = {
            {side_a, a, raw0, 0}, {side_b, b, raw1, 0}, {side_a, a, raw0, 1}, {side_b, b, raw1, 1}};
        for (const CANDIDATE& c : candidates) {
            if (!c.side)
                continue;
            const int flag = c.use == 0 ? flag0 : flag1;
            if (t(c.model_flags, flag) != second_line || !uses(c.raw, c.use))
                continue;
            // Side 0 answers its own line for use 0 and the partner for use 1; side 1 the reverse.
            const int p = (c.use == 0) != second_line ? own : other;
            if (CDB_ATOM_ITERM* found = term(p, 0))
                return found;
        }
        return nullptr;
    };
    auto clock_use = [](const ASMRAM_FLAGS& f, int n) { return port_uses_clock(f, n); };
    auto clear_use = [&](const ASMRAM_FLAGS& f, int n) { return port_registers_use_clear(ports, f, n); };
    auto logical_term = [&](int p) -> CDB_ATOM_ITERM* {
        const int logical = CUT_RAM_UTIL::get_logical_index(atom, P(p), static_cast<unsigned short>(index));
        if (logical == -1)
            return nullptr;
        if (SPACE::s_dump_ram_routing) {
            const char* format = port == 107   ? "Port A Address: Physical index = %d , Logical Index = %d"
                                 : port == 108 ? "Port B Address: Physical index = %d , Logical Index = %d"
                                 : port == 171 ? "Port A BE: Physical index = %d , Logical Index = %d"
                                               : "Port B BE: Physical index = %d , Logical Index = %d";
            asmram_debug(format, static_cast<int>(index), logical);
        }
        return term(p, static_cast<ulong32>(logical));
    };
    const bool rom_in_sdp = t(a, 1) && t(a, 54);
    switch (port) {
    case 33:
    case 39:
    case 41:
        return pair_rule(false, 59, 60, clock_use);
    case 34:
    case 40:
    case 42:
        return pair_rule(true, 59, 60, clock_use);
    case 37:
        return pair_rule(false, 62, 63, clear_use);
    case 38:
        return pair_rule(true, 62, 63, clear_use);
    case 81: {
        if (packed_b)
            return nullptr;
        const long32 entry = index < m_data_ina_physical_to_logical_map.size()
                                 ? m_data_ina_physical_to_logical_map[index]
                                 : -1;
        return entry == -1 ? nullptr : term(81, static_cast<ulong32>(entry));
    }
    case 93: {
        if (packed_a)
            return nullptr;
        const long32 entry = index < m_data_inb_physical_to_logical_map.size()
                                 ? m_data_inb_physical_to_logical_map[index]
                                 : -1;
        return entry == -1 ? nullptr : term(packed_b ? 81 : 93, static_cast<ulong32>(entry));
    }
    case 88:
    case 89:
    case 92:
        return rom_in_sdp || packed_b ? nullptr : term(port, index);
    case 100:
    case 101: {
        if (packed_a)
            return nullptr;
        if ((t(a, 54) && (t(a, 1) || t(a, 4))) || packed_b)
            return term(!ports || port == 100 ? 88 : 89, index);
        return atom->get_any_input_term_at_type(db_port);
    }
    case 104:
        return packed_a ? nullptr : term(rom_in_sdp || packed_b ? 92 : 104, index);
    case 107:
        return rom_in_sdp || packed_b ? nullptr : logical_term(107);
    case 108:
        return packed_a ? nullptr : logical_term(rom_in_sdp || packed_b ? 107 : 108);
    case 171:
        return packed_b ? nullptr : logical_term(171);
    case 172:
        return packed_a ? nullptr : logical_term(packed_b ? 171 : 172);
    default:
        return term(port, index);
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::check_repeated_data_lines(const SOURCE_LINES& lines, unsigned width,
                                                              bool avoid_demux_error) const {
    auto compare = [&](ulong32 i, ulong32 j) {
        if (j >= lines.size())
            return true;
        return atom_source(lines[i]) == atom_source(lines[j]);
    };
    auto mismatch = [&]() {
        if (!avoid_demux_error)
            ASMRAM_ERROR("Improper Demux Detected");
        asmram_debug("Improper Demux Detected");
    };
    for (ulong32 i = 0; i < width && i < lines.size(); ++i) {
        if (!m_five_bit_groups) {
            if (width == 1 || width == 2 || width == 4) {
                for (ulong32 j = i + width; j < 8; j += width)
                    if (!compare(i, j))
                        mismatch();
                for (ulong32 j = i + 9; j < 17; j += width)
                    if (!compare(i, j))
                        mismatch();
            } else if (width == 9) {
                if (!compare(i, i + 9))
                    mismatch();
            }
        } else {
            if (width == 1 || width == 2) {
                for (ulong32 start : {0u, 5u, 10u, 15u})
                    for (ulong32 j = start + i + (start == 0 ? width : 0); j < start + 4; j += width)
                        if (!compare(i, j))
                            mismatch();
            } else if (width == 5) {
                if (!compare(i, i + 5) && !compare(i, i + 10) && !compare(i, i + 15))
                    mismatch();
            } else if (width == 10) {
                if (!compare(i, i + 10))
                    mismatch();
            }
        }
    }
}

namespace {

// The clock-enable rules of the families with port-address inputs: port B's input enables follow port
// A's on clock 0, output enables follow the output clocks, and the enables a family must or must not use.
void check_port_address_clock_enables(ASMRAM_FLAGS& a, ASMRAM_FLAGS& b, bool clock0_driven,
                                      bool packed_or_bidir, int family,
                                      std::initializer_list<int> ce_usage_families) {
    static const char* const INPUT_CE[] = {
        "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA0) == m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA0)",
        "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA1) == m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA1)",
        "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA2) == m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA2)",
        "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA3) == m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA3)"};
    static const char* const CORE_CE[] = {
        "m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA0) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA0)",
        "m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA1) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA1)",
        "m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA2) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA2)",
        "m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA3) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA3)"};
    const bool b_input_on_clock0 =
        (t(b, 8) && !t(b, 44)) || (t(b, 13) && !t(b, 22)) || (t(b, 11) && !t(b, 24));
    if (b_input_on_clock0 && !(t(a, 3) && t(b, 24))) {
        for (int k = 0; k < 4; ++k)
            ASMRAM_CHECK(t(a, 65 + k) == t(b, 65 + k), INPUT_CE[k]);
        clr_all(b, {65, 66, 67, 68});
        for (int k = 0; k < 4; ++k)
            ASMRAM_CHECK(t(a, 69 + k) == t(b, 69 + k), CORE_CE[k]);
        clr_all(b, {69, 70, 71, 72});
    }
    int enable[2] = {-1, -1};
    if (t(a, 9)) {
        if (t(b, 9) && t(b, 26) == t(a, 26)) {
            ASMRAM_CHECK(
                t(a, 73) == t(b, 73),
                "m_ram_mode_a.test(CDB_RAM_OUTPUT_CE_ENA0) == m_ram_mode_b.test(CDB_RAM_OUTPUT_CE_ENA0)");
            ASMRAM_CHECK(
                t(a, 74) == t(b, 74),
                "m_ram_mode_a.test(CDB_RAM_OUTPUT_CE_ENA1) == m_ram_mode_b.test(CDB_RAM_OUTPUT_CE_ENA1)");
        }
        int& e = enable[t(a, 26) ? 1 : 0];
        if (t(a, 73))
            e = 0;
        if (t(a, 74))
            e = 1;
    }
    if (t(b, 9)) {
        int& e = enable[t(b, 26) ? 1 : 0];
        if (t(b, 73))
            e = 0;
        if (t(b, 74))
            e = 1;
    }
    clr_all(a, {73, 74});
    clr_all(b, {73, 74});
    if (enable[0] != -1)
        a.set(F(enable[0] == 0 ? 73 : 74));
    if (enable[1] != -1)
        b.set(F(enable[1] == 0 ? 73 : 74));
    if (!t(a, 4) && !t(a, 1) && clock0_driven && any(a, {8, 11, 12, 13, 48})) {
        static const char* const CLEAR_B[] = {
            "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA0)", "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA1)",
            "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA2)", "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA3)"};
        const bool control = (t(b, 13) && !t(b, 22)) || (t(b, 11) && !t(b, 24));
        const bool data = ((t(b, 48) && !t(b, 49)) || (t(b, 8) && !t(b, 44))) && packed_or_bidir;
        if (control || data)
            for (int k = 0; k < 4; ++k)
                ASMRAM_CHECK(!t(b, 65 + k), CLEAR_B[k]);
    }
    const unsigned raw_width_a = SPACE::get_port_width(a, SPACE::PORT_TYPE_1);
    const unsigned raw_width_b = SPACE::get_port_width(b, SPACE::PORT_TYPE_1);
    const bool check_a = raw_width_a != 0 && !t(a, 1);
    const bool check_b = raw_width_b != 0 && !t(b, 1) && t(b, t(b, 24) ? 60 : 59);
    if (!cfg_is_on("vl3_ram_allow_extra_ce", false) && family == 51) {
        struct TEXTS {
            const char *ena0, *ena1, *ena2_core, *ena3_core, *ena23;
        };
        const TEXTS TA = {
            "!m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA0)", "!m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA1)",
            "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA2) == m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA2)",
            "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA3) == m_ram_mode_a.test(CDB_RAM_CORE_CE_ENA3)",
            "m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA2) || m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA3)"};
        const TEXTS TB = {
            "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA0)", "!m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA1)",
            "m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA2) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA2)",
            "m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA3) == m_ram_mode_b.test(CDB_RAM_CORE_CE_ENA3)",
            "m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA2) || m_ram_mode_b.test(CDB_RAM_INPUT_CE_ENA3)"};
        auto check = [](const ASMRAM_FLAGS& f, const TEXTS& x) {
            ASMRAM_CHECK(!t(f, 65), x.ena0);
            ASMRAM_CHECK(!t(f, 66), x.ena1);
            if (t(f, 71) || t(f, 72)) {
                ASMRAM_CHECK(t(f, 67) == t(f, 71), x.ena2_core);
                ASMRAM_CHECK(t(f, 68) == t(f, 72), x.ena3_core);
            } else {
                ASMRAM_CHECK(t(f, 67) || t(f, 68), x.ena23);
            }
        };
        if (check_a)
            check(a, TA);
        if (check_b)
            check(b, TB);
    }
    if (!cfg_is_on("vl3_ram_allow_extra_ce", false) && family_in(family, ce_usage_families)) {
        auto check = [](const ASMRAM_FLAGS& f) {
            const bool input_not_using_ce = !any(f, {65, 66, 67, 68});
            const bool core_not_using_ce = !any(f, {69, 70, 71, 72});
            const bool input_using_first_ena = any(f, {65, 66});
            const bool core_using_first_ena = any(f, {69, 70});
            ASMRAM_CHECK(!(input_not_using_ce && core_not_using_ce),
                         "!(input_not_using_ce && core_not_using_ce)");
            ASMRAM_CHECK(!(input_not_using_ce && core_using_first_ena),
                         "!(input_not_using_ce && core_using_first_ena)");
            ASMRAM_CHECK(!(input_using_first_ena && core_using_first_ena),
                         "!(input_using_first_ena && core_using_first_ena)");
        };
        if (check_a)
            check(a);
        if (check_b)
            check(b);
    }
}

} // namespace

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    if (m_ram_usage != RAM_OR_ROM)
        return;
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    ASMRAM_CHECK(any(a, {1, 3, 4, 29, 31}), "Illegal RAM usage");
    auto adjusted = [&](unsigned width) {
        if (m_five_bit_groups)
            return width % 5 != 0 ? width + width / 4 : width;
        return width % 9 != 0 ? width + width / 8 : width;
    };
    // Widths 1 and 2 (and 4 in groups of nine) stay.
    auto physical_width = [&](unsigned width) {
        if (width == 1 || width == 2 || (!m_five_bit_groups && width == 4))
            return width;
        return adjusted(width);
    };
    const unsigned width_a = physical_width(get_port_width(a, PORT_TYPE_1));
    const unsigned width_b = physical_width(get_port_width(b, PORT_TYPE_1));
    const SOURCE_LINES& data_a = m_lines[DATA];
    const SOURCE_LINES& data_b = m_lines[DATA_B];
    if (!m_data_inputs_repeat)
        for (ulong32 i = width_a; i < data_a.size(); ++i)
            ASMRAM_CHECK(!data_a[i].is_used, "!m_data_lines[i].is_used");
    const bool avoid = cfg_is_on("asmram_avoid_ram_demux_ie", false);
    if (m_data_inputs_repeat && width_a != 0)
        check_repeated_data_lines(data_a, width_a, avoid);
    if (t(a, 29)) {
        if (!m_data_inputs_repeat)
            for (ulong32 i = width_b; i < data_b.size(); ++i)
                ASMRAM_CHECK(!data_b[i].is_used, "!m_data_b_lines[i].is_used");
        if (m_data_inputs_repeat && width_b != 0)
            check_repeated_data_lines(data_b, width_b, avoid);
    }

    const int family = base_family();
    const bool g1 = family_in(family, {14, 31, 32, 42, 44, 48, 50, 51});
    bool clear_a_is_used = false, clear_b_is_used = false;
    if (family_in(family, {6, 15, 30}) || g1) {
        clear_a_is_used = (t(a, 21) && !t(a, 27)) || (t(b, 21) && !t(b, 27));
        clear_b_is_used = (t(a, 21) && t(a, 27)) || (t(b, 21) && t(b, 27));
        if (g1) {
            clear_a_is_used = clear_a_is_used || (t(a, 20) && !t(a, 25)) || (t(b, 20) && !t(b, 25));
            clear_b_is_used = clear_b_is_used || (t(a, 20) && t(a, 25)) || (t(b, 20) && t(b, 25));
        }
    } else if (family == 56) {
        clear_a_is_used = any(a, {45, 20, 47, 50}) || (t(b, 19) && !t(b, 23)) || (t(b, 20) && !t(b, 25)) ||
                          (t(b, 50) && !t(b, 51)) || (t(a, 21) && !t(a, 27)) || (t(b, 21) && !t(b, 27)) ||
                          (t(b, 45) && !t(b, 5));
        clear_b_is_used = (t(b, 19) && t(b, 23)) || (t(b, 20) && t(b, 25)) || (t(b, 50) && t(b, 51)) ||
                          (t(a, 21) && t(a, 27)) || (t(b, 21) && t(b, 27)) || (t(b, 45) && t(b, 5));
    } else {
        ASMRAM_ERROR("unknown family");
    }
    const bool clock_a_is_used = any(a, {8, 11, 12, 48}) || (t(b, 13) && !t(b, 22)) ||
                                 (t(b, 11) && !t(b, 24)) || (t(b, 48) && !t(b, 49)) ||
                                 (t(a, 9) && !t(a, 26)) || (t(b, 9) && !t(b, 26));
    const bool clock_b_is_used = (t(b, 13) && t(b, 22)) || (t(b, 11) && t(b, 24)) || (t(b, 48) && t(b, 49)) ||
                                 (t(a, 9) && t(a, 26)) || (t(b, 9) && t(b, 26)) || (t(b, 8) && t(b, 44));
    refuse_controls_unlike_the_flags(
        "M4K", {clear_a_is_used, clear_b_is_used, clock_a_is_used, clock_b_is_used},
        {line_is_used(CLEAR, 0), line_is_used(CLEAR, 1), line_is_used(CLOCK, 0), line_is_used(CLOCK, 1)});
    ASMRAM_CHECK(clear_a_is_used == line_is_used(CLEAR, 0), "clear_a_is_used == clear_a_found");
    ASMRAM_CHECK(clear_b_is_used == line_is_used(CLEAR, 1), "clear_b_is_used == clear_b_found");
    ASMRAM_CHECK(clock_a_is_used == line_is_used(CLOCK, 0), "clock_a_is_used == clock_a_found");
    ASMRAM_CHECK(clock_b_is_used == line_is_used(CLOCK, 1), "clock_b_is_used == clock_b_found");

    const bool clock0_driven = line_has_source(CLOCK, 0);
    if (family_in(family, {6, 15, 30})) {
        if (t(a, 9) && t(b, 9) && t(b, 26) == t(a, 26))
            ASMRAM_CHECK(t(a, 58) == t(b, 58), "m_ram_mode_a.test(CDB_RAM_OUTPUT_REG_BYPASS_CE) == "
                                               "m_ram_mode_b.test(CDB_RAM_OUTPUT_REG_BYPASS_CE)");
        const bool bypass0 = (t(a, 9) && !t(a, 26) && t(a, 58)) || (t(b, 9) && !t(b, 26) && t(b, 58));
        const bool bypass1 = (t(a, 9) && t(a, 26) && t(a, 58)) || (t(b, 9) && t(b, 26) && t(b, 58));
        put(a, 58, bypass0);
        put(b, 58, bypass1);
        if (!t(a, 4) && !t(a, 1) && clock0_driven && any(a, {8, 11, 12, 48})) {
            const char* text = "m_ram_mode_a.test(CDB_RAM_INPUT_REG_BYPASS_CE) == "
                               "m_ram_mode_b.test(CDB_RAM_INPUT_REG_BYPASS_CE)";
            if ((t(b, 13) && !t(b, 22)) || (t(b, 11) && !t(b, 24)))
                ASMRAM_CHECK(t(a, 57) == t(b, 57), text);
            if (((t(b, 48) && !t(b, 49)) || (t(b, 8) && !t(b, 44))) && (m_packed_mode || m_native_bidir_dual))
                ASMRAM_CHECK(t(a, 57) == t(b, 57), text);
        }
    }
    if (g1)
        check_port_address_clock_enables(a, b, clock0_driven, m_packed_mode || m_native_bidir_dual, family,
                                         {42, 50});

    // Address line counts by the unadjusted width.
    auto limit_for = [&](unsigned width, const char* unknown) -> ulong32 {
        const int lines = asmram_medium_block_address_lines(width);
        if (lines < 0)
            ASMRAM_ERROR(unknown);
        return static_cast<ulong32>(lines);
    };
    auto address_list = [&](RAM_INPUT_PORT_TYPE first, RAM_INPUT_PORT_TYPE second) -> const SOURCE_LINES& {
        auto i = m_ram_input_lists.find(first);
        if (i == m_ram_input_lists.end())
            i = m_ram_input_lists.find(second);
        ASMRAM_CHECK(i != m_ram_input_lists.end(), "i != m_ram_input_lists.end()");
        return *i->second;
    };
    auto used_count = [](const SOURCE_LINES& lines) {
        ulong32 n = 0;
        for (const SIGNAL& line : lines)
            n += line.is_used ? 1 : 0;
        return n;
    };
    auto any_used = [&](RAM_INPUT_PORT_TYPE type) { return used_count(m_lines[type]) != 0; };
    struct SIDE {
        const ASMRAM_FLAGS& flags;
        RAM_INPUT_PORT_TYPE list, fallback, stall;
        const char *unknown, *at_most, *exact;
    };
    const SIDE sides[] = {{a, WRITE_ADDRESS, ADDRESS, ADDRESS_STALL, "Port A : Unknown ram mode",
                           "port_count <= porta_count_limit",
                           "(port_count == porta_count_limit) || ((port_count == porta_count_limit-1) && "
                           "m_ram_mode_a.test(CDB_RAM_PACKED))"},
                          {b, READ_ADDRESS, ADDRESS_B, ADDRESS_STALL_B, "Port B : Unknown ram mode",
                           "port_count <= portb_count_limit",
                           "(port_count == portb_count_limit) || ((port_count == portb_count_limit-1) && "
                           "m_ram_mode_b.test(CDB_RAM_PACKED))"}};
    for (const SIDE& side : sides) {
        const ulong32 port_count = used_count(address_list(side.list, side.fallback));
        ulong32 limit = limit_for(get_port_width(side.flags, PORT_TYPE_1), side.unknown);
        if (m_has_port_address_inputs)
            limit += constant(223, 39) - 12;
        if (family != 56 && (!any_used(side.stall) || family == 30))
            ASMRAM_CHECK(port_count <= limit, side.at_most);
        else
            ASMRAM_CHECK(port_count == limit || (port_count + 1 == limit && t(side.flags, 31)), side.exact);
    }

    if (m_has_port_address_inputs) {
        if (any(a, {1, 4, 29}))
            mark_line_used(READ_ENABLE, 0);
        if (any(a, {3, 29, 31}) || any(b, {38, 41}))
            mark_line_used(READ_ENABLE, 1);
    }
    if (m_intrinsic_rom_a && line_has_source(CLOCK, 0) && line_has_source(WRITE_ENABLE, 0))
        ASMRAM_CHECK(!(t(a, 12) && t(a, 57)), "!m_ram_mode_a.test(CDB_RAM_INPUT_REG_BYPASS_CE)");
    if (m_intrinsic_rom_b && line_has_source(WRITE_ENABLE, 1) && line_has_source(CLOCK, t(b, 44) ? 1 : 0))
        ASMRAM_CHECK(!(t(b, 12) && t(b, 57)), "!m_ram_mode_b.test(CDB_RAM_INPUT_REG_BYPASS_CE)");
}

// ====================================================================================================
// Large blocks
// ====================================================================================================

namespace {

enum MRAM_GROUP { M6, M30, M56, M31 };

MRAM_GROUP mram_group() {
    const int family = base_family();
    if (family == 6)
        return M6;
    if (family == 30)
        return M30;
    if (family == 56)
        return M56;
    if (family_in(family, {31, 32, 50, 51}))
        return M31;
    ASMRAM_ERROR("unknown family");
}

} // namespace

ASM_RAM_MODEL_KRN_MRAM::ASM_RAM_MODEL_KRN_MRAM() : ASM_RAM_MODEL_BASE(BT(40)) {
    struct COMMON {
        RAM_INPUT_PORT_TYPE type;
        int port;
    };
    for (const COMMON& row : {COMMON{CLEAR, 37}, COMMON{CLOCK, 33}, COMMON{CLOCK_ENABLE, 39},
                              COMMON{DATA, 81}, COMMON{DATA_B, 93}, COMMON{WRITE_ENABLE, 88},
                              COMMON{BYTE_ENABLE, 171}, COMMON{BYTE_ENABLE_B, 172}}) {
        m_port_translation_map[row.type] = P(row.port);
        m_ram_port_usage_map[row.type] = true;
    }
    m_ram_port_usage_map[READ_ENABLE] = true;
    const MRAM_GROUP group = mram_group();
    const bool all_invertible = group == M30;
    for (int i = 0; i < RAM_INPUT_PORT_TYPE_COUNT; ++i)
        m_ram_port_usage_map.emplace(static_cast<RAM_INPUT_PORT_TYPE>(i), false);
    if (group == M31) {
        m_port_translation_map[ADDRESS] = P(107);
        m_port_translation_map[ADDRESS_B] = P(108);
        m_port_translation_map[READ_ENABLE] = P(89);
        m_port_translation_map[READ_ENABLE_B] = P(101);
        m_port_translation_map[WRITE_ENABLE_B] = P(100);
        for (RAM_INPUT_PORT_TYPE type : {ADDRESS, ADDRESS_B, READ_ENABLE_B, WRITE_ENABLE_B})
            m_ram_port_usage_map[type] = true;
    } else {
        m_port_translation_map[READ_ADDRESS] = P(108);
        m_port_translation_map[WRITE_ADDRESS] = P(107);
        m_port_translation_map[READ_ENABLE] = P(101);
        m_ram_port_usage_map[READ_ADDRESS] = true;
        m_ram_port_usage_map[WRITE_ADDRESS] = true;
    }
    if (group != M56) {
        m_port_translation_map[ADDRESS_STALL] = P(92);
        m_port_translation_map[ADDRESS_STALL_B] = P(104);
        m_ram_port_usage_map[ADDRESS_STALL] = true;
        m_ram_port_usage_map[ADDRESS_STALL_B] = true;
    }
    for (const auto& entry : m_port_translation_map) {
        const RAM_INPUT_PORT_TYPE type = entry.first;
        const bool control = family_in(
            type, {CLEAR, CLOCK, CLOCK_ENABLE, READ_ENABLE, READ_ENABLE_B, WRITE_ENABLE, WRITE_ENABLE_B});
        m_port_is_invertible_map[type] = all_invertible || control;
    }
    struct PIA_ROW {
        int port;
        ulong32 f6, f56, f31;
    };
    static const PIA_ROW PIA_ROWS[] = {{33, PIA0 | PIA1 | PIA6 | PIA7, PIA0 | PIA1, PIA0 | PIA1},
                                       {34, PIA0 | PIA1 | PIA6 | PIA7, PIA2 | PIA3, PIA0 | PIA1},
                                       {37, PIA4 | PIA10, PIA4 | PIA5, PIA6 | PIA7},
                                       {38, PIA4 | PIA10, PIA4 | PIA5, PIA6 | PIA7},
                                       {39, PIA2 | PIA3 | PIA8 | PIA9, PIA2 | PIA3, PIA2 | PIA3},
                                       {40, PIA2 | PIA3 | PIA8 | PIA9, PIA0 | PIA1, PIA2 | PIA3},
                                       {41, 0, 0, PIA4 | PIA5},
                                       {42, 0, 0, PIA4 | PIA5},
                                       {88, PIA5, PIA6 | PIA7, PIA9 | PIA11},
                                       {89, 0, 0, PIA8 | PIA10},
                                       {100, 0, 0, PIA9 | PIA11},
                                       {101, PIA11, PIA6 | PIA7, PIA8 | PIA10},
                                       {365, PIA6 | PIA7, 0, 0},
                                       {366, PIA0 | PIA1, 0, 0},
                                       {367, PIA8 | PIA9, 0, 0},
                                       {368, PIA2 | PIA3, 0, 0},
                                       {373, PIA10, 0, 0},
                                       {374, PIA4 | PIA10, 0, 0}};
    if (group != M30)
        for (const PIA_ROW& row : PIA_ROWS)
            set_pia_mask(row.port, group == M6 ? row.f6 : group == M56 ? row.f56 : row.f31);
    create_single_models<ASM_SINGLE_RAM_MODEL_KRN_MRAM>();
}

ASM_RAM_MODEL_KRN_MRAM::~ASM_RAM_MODEL_KRN_MRAM() {}

void ASM_RAM_MODEL_KRN_MRAM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    forward_atom(ASM_MODEL::s_eab_index_mram,
                 "static_cast<DWORD>(s_eab_index_mram) < m_ram_model_list.size()", atom, streams);
}

void ASM_RAM_MODEL_KRN_MRAM::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    finish_phase_and_dump(streams, "_mram_asm_model");
}

const CDB_RE_NODE* ASM_RAM_MODEL_KRN_MRAM::look_up_pia_connection(ulong32 eab_index, ulong32 line) const {
    return pia_connection_of_line(eab_index, line);
}

ASM_RAM_MODEL_KRN_MRAM::RAM_LABCLK_CONNECTION_STATUS
ASM_RAM_MODEL_KRN_MRAM::get_labclk_connection_status(ulong32 eab_index, unsigned int gid) const {
    // An index beyond the blocks has no model to ask.
    ASMRAM_CHECK(eab_index < m_ram_model_list.size() && m_ram_model_list[eab_index] != nullptr,
                 "mram_model != NULL");
    return static_cast<const ASM_SINGLE_RAM_MODEL_KRN_MRAM*>(m_ram_model_list[eab_index])
        ->get_labclk_connection_status(gid);
}

ASM_SINGLE_RAM_MODEL_KRN_MRAM::ASM_SINGLE_RAM_MODEL_KRN_MRAM(
    const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
    const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia)
    : ASM_SINGLE_RAM_MODEL_BASE(port_translation, port_is_invertible, ram_port_usage, port_to_pia, BT(40)) {
    for (ulong32 line = 0; line < 12; ++line)
        m_pia_to_db_port_data_pair_map[1u << line] = UNUSED_PORT;
    if (mram_group() == M31)
        m_data_inputs_repeat = m_true_dual_for_split_clocks = true;
}

ASM_SINGLE_RAM_MODEL_KRN_MRAM::~ASM_SINGLE_RAM_MODEL_KRN_MRAM() {}

ASM_SINGLE_RAM_MODEL_KRN_MRAM::STATUS
ASM_SINGLE_RAM_MODEL_KRN_MRAM::get_labclk_connection_status(unsigned int gid) const {
    const auto i = m_labclk_connection_map.find(gid);
    return i == m_labclk_connection_map.end() ? ASM_RAM_MODEL_KRN_MRAM::NOT_CONNECTED : i->second;
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::cache_ram_mode(CDB_ATOM_NODE* atom) {
    const ASMRAM_FLAGS raw0 = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    const ASMRAM_FLAGS raw1 = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    const int physical_port = CUT_RAM_UTIL::get_physical_port(atom);
    m_native_bidir_dual = m_packed_mode = m_packed_on_port_a = m_packed_on_port_b = false;
    if (!t(raw0, 31) && !t(raw1, 31)) {
        m_ram_mode_a = raw0;
        m_ram_mode_b = raw1;
    } else if (physical_port != 0) {
        m_ram_mode_b = raw0;
        m_packed_mode = m_packed_on_port_b = true;
        clr(m_ram_mode_b, 29);
        for (int n : {14, 15, 16, 17, 18, 38, 39, 40, 41, 42}) {
            clr(m_ram_mode_b, n);
            if (t(raw1, n))
                m_ram_mode_b.set(F(n));
        }
    } else {
        m_ram_mode_a = raw0;
        m_packed_mode = m_packed_on_port_a = true;
        clr(m_ram_mode_a, 29);
    }
    if (mixed_feed_mode_is_zero(atom)) {
        m_mixed_feed_mode_zero = true;
        ASMRAM_CHECK(!t(m_ram_mode_a, 80), "!m_ram_mode_a.test(CDB_RAM_ENABLE_ECC)");
    }
    normalise_flags();
    align_clocks();
    m_ram_usage = RAM_OR_ROM;
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::normalise_flags() {
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    m_append_data_inputs = SPACE::s_default_on_ram_append_data_inputs && !t(a, 1) && !t(b, 1);
    SPACE::s_ram_append_data_inputs = m_append_data_inputs;
    if (!m_has_port_address_inputs)
        ASMRAM_CHECK(!t(a, 1), "Illegal Vastram flag - ROM");
    static const std::initializer_list<int> WIDTHS = {14, 15, 16, 17, 18, 38, 39, 40, 41, 42, 43};
    if (m_packed_on_port_a) {
        ASMRAM_CHECK(!t(a, 43), "!m_ram_mode_a.test(CDB_RAM_BY144)");
    } else if (m_packed_on_port_b) {
        ASMRAM_CHECK(!t(b, 43), "!m_ram_mode_b.test(CDB_RAM_BY144)");
        write_enable_becomes_read_enable(b);
    } else if (t(a, 4)) {
        ASMRAM_CHECK(!t(a, 54), "!m_ram_mode_a.test(CDB_RAM_SINGLE_PORT_IMPLEMENTED_IN_SIMPLE_DUAL_PORT)");
        ASMRAM_CHECK(!t(a, 43), "!m_ram_mode_a.test(CDB_RAM_BY144)");
        clr_all(b, WIDTHS);
    } else if (t(a, 3)) {
        if (m_true_dual_for_split_clocks && m_mixed_feed_mode_zero && t(b, 24)) {
            ASMRAM_CHECK(!t(a, 42), "!m_ram_mode_a.test(CDB_RAM_BY72)");
            ASMRAM_CHECK(!t(b, 42), "!m_ram_mode_b.test(CDB_RAM_BY72)");
            a.set(F(29));
            b.set(F(29));
        }
        ASMRAM_CHECK(t(a, 43) == t(b, 43), "Mixed width not supported in Vastram simple dual");
        copy_flags(b, a, {58});
        if (t(a, 43))
            a.set(F(54));
        if (t(b, 43)) {
            b.set(F(54));
            copy_flags(b, a, {9, 21, 26, 27});
        }
    } else if (t(a, 29)) {
        m_native_bidir_dual = true;
    } else {
        ASMRAM_CHECK(t(a, 1), "Illegal ram type assigned to Vastram");
        ASMRAM_CHECK(!t(b, 19), "MRAM rom - no RE port yet the port register clear flag is being set");
        ASMRAM_CHECK(!t(a, 47), "MRAM rom - no WE port yet the port register clear flag is being set");
        ASMRAM_CHECK(!t(a, 51), "!m_ram_mode_a.test(CDB_RAM_BYTE_ENABLE_CLEAR)");
        ASMRAM_CHECK(!t(a, 49), "!m_ram_mode_a.test(CDB_RAM_BYTE_ENABLE_CLOCK)");
        ASMRAM_CHECK(!t(b, 51), "!m_ram_mode_b.test(CDB_RAM_BYTE_ENABLE_CLEAR)");
        ASMRAM_CHECK(!t(b, 49), "!m_ram_mode_b.test(CDB_RAM_BYTE_ENABLE_CLOCK)");
        if (t(a, 54)) {
            clr_all(a, {17, 18, 38, 39, 40, 41, 42});
            clr_all(b, {11, 20, 25, 24});
            copy_flags(a, b, {11, 20});
            clr_all(a, {11, 20, 25, 24});
            read_enable_from_write_enable(a, b);
            copy_flags(a, b, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 59, 60, 62, 63});
            if (t(b, 42))
                copy_flags(a, b, {9, 21, 26, 27});
        } else {
            clr_all(b, {17, 18, 38, 39, 40, 41, 42});
        }
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::align_clocks() {
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    const MRAM_GROUP group = mram_group();
    bool in[2] = {false, false}, out[2] = {false, false};
    ASMRAM_FLAGS* flags[2] = {&a, &b};
    if (group == M6 || group == M30)
        for (int p = 0; p < 2; ++p) {
            const ASMRAM_FLAGS& f = *flags[p];
            for (int n = 0; n < 2; ++n)
                if (port_input_registers_use_clock(f, n) && port_output_register_uses_clock(f, n) &&
                    t(f, 57) != t(f, 58)) {
                    in[p] = t(f, 57);
                    out[p] = t(f, 58);
                }
        }
    auto toggle_port = [&](int p) {
        const ASMRAM_FLAGS& f = *flags[p];
        if (t(f, 59)) {
            if (port_input_registers_use_clock(f, 0))
                in[p] = !in[p];
            if (t(f, 9) && !t(f, 26))
                out[p] = !out[p];
        }
        if (!t(f, 60)) {
            if (port_input_registers_use_clock(f, 1))
                in[p] = !in[p];
            if (t(f, 9) && t(f, 26))
                out[p] = !out[p];
        }
    };
    if (!m_packed_on_port_b)
        toggle_port(0);
    const bool single_port_on_a = t(a, 4) && !m_packed_on_port_b && !t(a, 54);
    const bool port_b_takes_part = !m_packed_on_port_a && !single_port_on_a;
    if (port_b_takes_part)
        toggle_port(1);
    for (int p = 0; p < 2; ++p) {
        ASMRAM_FLAGS& f = *flags[p];
        if (in[p]) {
            swap_clock_enable_pairs(f);
            if (p == 0 && t(f, 12))
                flip(f, 46);
            if (p == 1 && t(f, 13))
                flip(f, 22);
            if (t(f, 11))
                flip(f, 24);
            if (t(f, 8))
                flip(f, 44);
            if (t(f, 48))
                flip(f, 49);
        }
        if (out[p]) {
            swap_output_enable(f);
            if (t(f, 9))
                flip(f, 26);
        }
    }
    if (group == M31) {
        bool cin_a = false, cout_a = false, cin_b = false, cout_b = false;
        if (!m_packed_on_port_b) {
            cin_a = t(a, 62) && port_input_registers_use_clear(a, 0);
            cout_a =
                (t(a, 62) && port_output_uses_clear(a, 0)) || (!t(a, 63) && port_output_uses_clear(a, 1));
        }
        if (port_b_takes_part) {
            cin_b = (t(b, 62) && t(b, 11) && t(b, 20) && !t(b, 25)) ||
                    (!t(b, 63) && t(b, 11) && t(b, 20) && t(b, 25));
            cout_b =
                (t(b, 62) && port_output_uses_clear(b, 0)) || (!t(b, 63) && port_output_uses_clear(b, 1));
        }
        if (cin_a && t(a, 11) && t(a, 20))
            flip(a, 25);
        if (cout_a && t(a, 21))
            flip(a, 27);
        if (cin_b && t(b, 11) && t(b, 20))
            flip(b, 25);
        if (cout_b && t(b, 21))
            flip(b, 27);
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::cache_ram_input(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom,
                                                    RAM_INPUT_PORT_TYPE type, ulong32 index) {
    const auto map_iter = m_port_translation_map.find(type);
    ASMRAM_CHECK(map_iter != m_port_translation_map.end(), "map_iter != m_port_translation_map.end()");
    const int base = static_cast<int>(map_iter->second);
    const int i = static_cast<int>(index);
    const bool ports = m_has_port_address_inputs;
    const MRAM_GROUP group = mram_group();
    STATUS status = ASM_RAM_MODEL_KRN_MRAM::NOT_CONNECTED;
    int port = base;
    switch (type) {
    case CLEAR:
        port = base + i;
        status = ports ? ASM_RAM_MODEL_KRN_MRAM::CONNECTED
                       : (index == 0 ? ASM_RAM_MODEL_KRN_MRAM::PORT_A : ASM_RAM_MODEL_KRN_MRAM::PORT_B);
        break;
    case CLOCK:
    case CLOCK_ENABLE:
        if (group == M6 || group == M30) {
            static const int CLOCKS[] = {33, 366, 34, 365};
            static const int ENABLES[] = {39, 368, 40, 367};
            ASMRAM_CHECK(index <= 3, "clock port index out of range");
            port = type == CLOCK ? CLOCKS[index] : ENABLES[index];
            status = type == CLOCK_ENABLE ? ASM_RAM_MODEL_KRN_MRAM::NOT_CONNECTED
                     : index < 2          ? ASM_RAM_MODEL_KRN_MRAM::PORT_A
                                          : ASM_RAM_MODEL_KRN_MRAM::PORT_B;
        } else if (group == M31) {
            port = base + i;
            status = ASM_RAM_MODEL_KRN_MRAM::CONNECTED;
        } else if (group == M56) {
            port = base + i;
        } else {
            ASMRAM_ERROR("unknown family for MRAM");
        }
        break;
    case DATA:
    case DATA_B:
        if (data_line_of_other_slice(index))
            return;
        break;
    case READ_ENABLE:
        port = ports && index == 1 ? 101 : base + i;
        status = ports ? ASM_RAM_MODEL_KRN_MRAM::CONNECTED : ASM_RAM_MODEL_KRN_MRAM::PORT_B;
        break;
    case WRITE_ENABLE:
        port = ports && index == 1 ? 100 : base + i;
        status = ports ? ASM_RAM_MODEL_KRN_MRAM::CONNECTED : ASM_RAM_MODEL_KRN_MRAM::PORT_A;
        break;
    case READ_ENABLE_B:
    case WRITE_ENABLE_B:
        port = base + i;
        break;
    default:
        break;
    }
    if (!store_probed_line(signal, atom, P(port), index, type))
        return;
    if (signal->source_oterm != nullptr) {
        const CDB_RE_NODE* source_node = signal->source_oterm->get_my_node();
        ASMRAM_CHECK(source_node != nullptr, "source_node != NULL");
        if (re_type(source_node) == 217 || re_type(source_node) == 222) {
            const ulong32 gid = source_node->get_global_id();
            ASMRAM_CHECK(gid != 0xFFFFFFFFu, "gid != DEV_ILLEGAL_GLOBAL_ID");
            m_labclk_connection_map[gid] = status;
        }
    }
}

bool ASM_SINGLE_RAM_MODEL_KRN_MRAM::cache_pia_usage(DB_INPUT_PORT_TYPE port,
                                                    const RAM_SOURCE_SIGNAL_DATA* signal) {
    if (pia_cache_holds_port(port))
        return true;
    const CDB_RE_NODE* pia_re_node = node_of(signal);
    const MRAM_GROUP group = mram_group();
    const ulong32 index = re_index(pia_re_node);
    ulong32 pia_bit = 0;
    if (group == M6) {
        ASMRAM_CHECK(index < 6, "index < 6");
        ASMRAM_CHECK(pia_re_node != nullptr, "pia_re_node != NULL");
        ASMRAM_CHECK(re_type(pia_re_node) == 300, "re_type == CDB_RE_MRAM_SEC_INPUT_ENUM");
        const CDB_RE_OBJECT* mram_node_iterm = pia_re_node->get_single_iterm();
        ASMRAM_CHECK(mram_node_iterm != nullptr, "mram_node_iterm != NULL");
        const CDB_RE_OBJECT* driver = mram_node_iterm->get_source();
        const CDB_RE_NODE* mram_node = driver == nullptr ? nullptr : driver->get_my_node();
        ASMRAM_CHECK(mram_node != nullptr, "mram_node != NULL");
        ASMRAM_CHECK(re_type(mram_node) == 1591, "re_type == CDB_RE_TVX_EC_ENUM");
        DEV_LOCATION pia_loc, mram_loc;
        const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
        ASMRAM_CHECK(die != nullptr, "die_info != NULL");
        die->get_location(pia_re_node->get_global_id(), pia_loc);
        die->get_location(mram_node->get_global_id(), mram_loc);
        const long32 offset_x = pia_loc[DEV_LOCATION_X] - mram_loc[DEV_LOCATION_X];
        ASMRAM_CHECK(offset_x == 0 || offset_x == 11, "(offset_x == 0) || (offset_x == 11)");
        pia_bit = (1u << index) << (offset_x == 11 ? 6 : 0);
        ASMRAM_CHECK(pia_bit <= PIA11, "pia_bit <= PIA11");
    } else if (group == M31) {
        ASMRAM_CHECK(re_type(pia_re_node) != 299,
                     "pia_re_node->get_re_type() != CDB_RE_MEAB_SEC_RIGHT_INPUT_ENUM");
        ASMRAM_CHECK(index < 12, "index < 12");
        pia_bit = 1u << index;
        ASMRAM_CHECK(pia_bit <= PIA11, "pia_bit <= PIA11");
    } else if (group == M56) {
        ASMRAM_CHECK(index < 8, "index < 8");
        pia_bit = 1u << index;
        ASMRAM_CHECK(pia_bit <= PIA7, "pia_bit <= PIA7");
    } else {
        ASMRAM_ERROR("unknown family");
    }
    return record_routed_pia_line(port, signal, pia_bit, index);
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) {
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const MRAM_GROUP group = mram_group();
    const ulong32 n_a = static_cast<ulong32>(m_lines[DATA].size());
    const ulong32 n_b = static_cast<ulong32>(m_lines[DATA_B].size());
    std::vector<long32> logical_a(n_a, -1), logical_b(n_a, -1);
    std::vector<long32>& out_a = m_data_outa_physical_to_logical_map;
    std::vector<long32>& out_b = m_data_outb_physical_to_logical_map;
    std::vector<long32>& in_a = m_data_ina_physical_to_logical_map;
    std::vector<long32>& in_b = m_data_inb_physical_to_logical_map;
    const int out_type_a = t(a, 3) ? 42 : 41;
    const int out_type_b = m_packed_mode ? 41 : 42;
    const int in_type_b = m_packed_mode ? 81 : 93;

    // Widths in use: (logical, physical) of port A and port B.
    ulong32 logical_width[2] = {0, 0};
    unsigned physical_width[2] = {0, 0};
    auto use = [&](int k, int port, const ASMRAM_FLAGS& f) {
        logical_width[k] = CUT_RAM_UTIL::get_data_width(atom, port);
        physical_width[k] = get_port_width(f, PORT_TYPE_1);
    };
    if (m_packed_on_port_b) {
        use(1, 0, b);
    } else if (m_packed_on_port_a) {
        use(0, 0, a);
    } else if (t(a, 1) && !t(a, 54)) {
        use(0, 0, a);
    } else if (any(a, {1, 3, 4, 29})) {
        use(0, 0, a);
        use(1, 1, b);
    } else {
        ASMRAM_ERROR("Unknown Ram mode");
    }

    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    auto location = [&](ulong32 gid, long32& x, long32& y) {
        ASMRAM_CHECK(die != nullptr, "dev_die->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )");
        DEV_LOCATION loc;
        die->get_location(gid, loc);
        x = loc[DEV_LOCATION_X];
        y = loc[DEV_LOCATION_Y];
    };
    // The physical line of the buffer that data output i drives; -1 when it drives none.
    auto driver_line = [&](int out_type, ulong32 i, bool port_b) -> long32 {
        CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(out_type), static_cast<unsigned short>(i));
        if (oterm == nullptr)
            return -1;
        const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
        const unsigned fanout = re_oterm == nullptr ? 0 : re_oterm->get_number_of_fanout();
        ASMRAM_CHECK(fanout <= 1, "fanout <= 1");
        if (fanout == 0)
            return -1;
        const CDB_RE_NODE* buffer = (*re_oterm->begin_fanout())->get_my_node();
        long32 index = 0;
        if (m_drives_fx_output_buffers) {
            ASMRAM_CHECK(re_type(buffer) == 418, "ram_driver_type == CDB_RE_FX_OUTPUT_BUFFER_ENUM");
            index = static_cast<long32>(re_index(buffer));
            if (!port_b) {
                if (group == M30 && t(a, 3) && !t(a, 43) && index >= 72)
                    index -= 72;
                if (group == M31 && (t(a, 3) || t(a, 54)) && index >= 36)
                    index -= 36;
            }
        } else {
            ASMRAM_CHECK(re_type(buffer) == 209, "ram_driver_type == CDB_RE_VAST_RAM_BUFFER_ENUM");
            const ulong32 sub = re_index(buffer);
            long32 block_x = 0, block_y = 0, x = 0, y = 0;
            location(atom->get_location_index(), block_x, block_y);
            location(buffer->get_global_id(), x, y);
            const unsigned width = physical_width[port_b || t(a, 3) ? 1 : 0];
            if (group == M6) {
                index = asmram_mram_driver_index_fam6(block_x, block_y, x, y, sub, width);
                if (!port_b && t(a, 3) && !t(a, 43) && index >= 72)
                    index -= 72;
            } else if (group == M31) {
                const bool wide = port_b || t(a, 3) || t(a, 54);
                index = asmram_mram_driver_index_fam31(block_y, y, x - block_x, sub, width, wide,
                                                       !port_b && wide && t(a, 80));
            } else {
                // Family 56 numbers the buffers by the block's orientation.
                index = asmram_mram_driver_index_fam56(
                    block_x, block_y, x, y, sub, die->get_block_orientation(atom->get_location_index()));
            }
            if (port_b) {
                const ulong32 offset = constant(220, 40) / 2;
                ASMRAM_CHECK(index >= 0 && static_cast<ulong32>(index) < n_a,
                             "driver_index < m_data_lines.size()");
                ASMRAM_CHECK(static_cast<ulong32>(index) >= offset, "driver_index >= offset");
                index -= static_cast<long32>(offset);
            }
        }
        ASMRAM_CHECK(index >= 0 && static_cast<ulong32>(index) < n_a, "driver_index < m_data_lines.size()");
        return index;
    };
    if (!m_packed_on_port_b)
        for (ulong32 i = 0; i < n_a; ++i) {
            const long32 line = driver_line(out_type_a, i, false);
            if (line != -1) {
                out_a[static_cast<ulong32>(line)] = static_cast<long32>(i);
                if (SPACE::s_dump_ram_routing)
                    asmram_debug("Port A Data Out: Physical driver index = %d , Logical Index = %d", line,
                                 static_cast<int>(i));
            }
            logical_a[i] = CUT_RAM_UTIL::get_logical_index(atom, P(81), static_cast<unsigned short>(i));
            if (SPACE::s_dump_ram_routing && logical_a[i] != -1)
                asmram_debug("Port A Data In: Physical index = %d , Logical Index = %d", static_cast<int>(i),
                             logical_a[i]);
        }
    if (m_native_bidir_dual || m_packed_on_port_b)
        for (ulong32 i = 0; i < n_b; ++i) {
            const long32 line = driver_line(out_type_b, i, true);
            if (line != -1 && static_cast<ulong32>(line) < out_b.size()) {
                out_b[static_cast<ulong32>(line)] = static_cast<long32>(i);
                if (SPACE::s_dump_ram_routing)
                    asmram_debug("Port B Data Out: Physical driver index = %d , Logical Index = %d", line,
                                 static_cast<int>(i));
            }
            logical_b[i] =
                CUT_RAM_UTIL::get_logical_index(atom, P(in_type_b), static_cast<unsigned short>(i));
            if (SPACE::s_dump_ram_routing && logical_b[i] != -1)
                asmram_debug("Port B Data In: Physical index = %d , Logical Index = %d", static_cast<int>(i),
                             logical_b[i]);
        }

    // The slice pattern over the word of the narrowest port in use.
    ulong32 word = 0xFFFFFFFFu, lw = 0;
    for (int k = 0; k < 2; ++k)
        if (physical_width[k] != 0 && physical_width[k] < word) {
            word = physical_width[k];
            lw = logical_width[k];
        }
    ASMRAM_CHECK(word != 0xFFFFFFFFu, "word_size != static_cast<DWORD>(-1)");
    if (m_packed_mode)
        lw = word;
    bool parity = false;
    for (unsigned w : physical_width)
        parity = parity || w == 9 || w == 18 || w == 36 || w == 72 || w == 144;
    std::vector<long32>& primary = m_packed_on_port_b ? out_b : out_a;
    const std::vector<long32>* secondary = m_native_bidir_dual ? &out_b : nullptr;
    const ulong32 size = static_cast<ulong32>(primary.size());
    if (!parity)
        for (ulong32 p = 8; p < 72 && p < size; p += 9)
            ASMRAM_CHECK(primary[p] == -1, "Illegal use of parity bit");
    auto physical = [&](ulong32 q) { return parity ? q : q + q / 8; };
    const ulong32 scan = parity ? size : (size > 16 ? size - 16 : 0);
    std::vector<long32> pattern(word, -1);
    for (ulong32 q = 0; q < scan; ++q) {
        const ulong32 line = physical(q);
        ASMRAM_CHECK(line < size, "current_index < m_data_lines.size()");
        long32 value = primary[line];
        if (value == -1 && secondary != nullptr && line < secondary->size())
            value = (*secondary)[line];
        if (value == -1 || lw == 0)
            continue;
        value %= static_cast<long32>(lw);
        long32& slot = pattern[q % word];
        if (slot == -1)
            slot = value;
        else
            ASMRAM_CHECK(slot == value, "Illegal ram mapping");
    }
    std::vector<long32> unfolded(size, -1);
    for (ulong32 q = 0; q < scan; ++q)
        if (pattern[q % word] != -1 && physical(q) < size)
            unfolded[physical(q)] = static_cast<long32>((q / word) * lw) + pattern[q % word];
    auto merge = [&](std::vector<long32>& map, bool port_a) {
        for (ulong32 i = 0; i < map.size() && i < size; ++i) {
            if (map[i] == -1) {
                map[i] = unfolded[i];
            } else if (map[i] != unfolded[i]) {
                if (port_a)
                    asmram_debug("Master: %d Compare: %d Index: %d", unfolded[i], map[i],
                                 static_cast<int>(i));
                ASMRAM_ERROR("Illegal ram mapping");
            }
        }
    };
    auto data_in = [&](std::vector<long32>& map_in, const std::vector<long32>& map_out,
                       const std::vector<long32>& work, unsigned width) {
        const unsigned rounded = width >= 8 && width % 9 != 0 ? width + width / 8 : width;
        for (ulong32 i = 0; i < rounded && i < map_in.size(); ++i) {
            map_in[i] = m_append_data_inputs ? work[i] : unfolded[i];
            if (map_out[i] != -1)
                ASMRAM_CHECK(map_in[i] == work[i], "Illegal ram mapping");
        }
    };
    if (!m_packed_on_port_b) {
        merge(out_a, true);
        data_in(in_a, out_a, logical_a, physical_width[0]);
    }
    if (m_native_bidir_dual || m_packed_on_port_b) {
        merge(out_b, false);
        data_in(in_b, out_b, logical_b, physical_width[1]);
    }

    check_logical_counts(atom, {{171, 230}, {172, 231}, {81, 220}, {93, 221}, {107, 228}, {108, 225}}, 40);

    if (m_data_inputs_repeat) {
        // A narrow port's data inputs repeat across the physical bus.
        auto repeat = [](std::vector<long32>& m, ulong32 width, ulong32 end, const char* text) {
            const std::vector<long32> src = m;
            if (width == 8 || width == 9 || width == 16 || width == 18) {
                const ulong32 step = width <= 9 ? 9 : 18;
                if (end == 36 && step == 18) {
                    for (ulong32 i = 0; i < 18 && i + 18 < m.size(); ++i)
                        if (src[i] != -1) {
                            ASMRAM_CHECK(m[i + 18] == -1, text);
                            m[i + 18] = static_cast<long32>(width) + src[i];
                        }
                    return;
                }
                for (ulong32 i = step; i < end && i < m.size(); ++i) {
                    if (src[i % step] == -1)
                        continue;
                    ASMRAM_CHECK(m[i] == -1, text);
                    m[i] = static_cast<long32>((i / step) * width) + src[i % step];
                }
            } else if (end == 72 && (width == 32 || width == 36)) {
                for (ulong32 i = 0; i < 36 && i + 36 < m.size(); ++i)
                    if (src[i] != -1) {
                        ASMRAM_CHECK(m[i + 36] == -1, text);
                        m[i + 36] = static_cast<long32>(width) + src[i];
                    }
            }
        };
        repeat(in_a, logical_width[0], 72, "m_data_ina_physical_to_logical_map[i] == -1");
        repeat(in_b, logical_width[1], 36, "m_data_inb_physical_to_logical_map[i] == -1");
    }
}

namespace {

// Whether a port's clock enable on clock n is kept: a port with an output register that uses only one
// of its clocks and does not bypass both enables keeps it; otherwise an enable is dropped where the
// registers on that clock bypass it.
bool clock_enable_stands(const ASMRAM_FLAGS& f, int n) {
    if (t(f, 9) && port_uses_clock(f, 0) != port_uses_clock(f, 1) && !(t(f, 57) && t(f, 58)))
        return true;
    return !((port_input_registers_use_clock(f, n) && t(f, 57)) ||
             (port_output_register_uses_clock(f, n) && t(f, 58)));
}

} // namespace

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_KRN_MRAM::family6_clear(CDB_ATOM_NODE* atom, bool first, bool packed_a,
                                                             bool packed_b) const {
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    auto term = [&](int p) { return atom->get_input_term_by_type(P(p), 0); };
    if (first) {
        if (packed_a || (t(a, 4) && !packed_b))
            return t(a, 21) ? term(t(a, 27) ? 38 : 37) : nullptr;
        if (!m_native_bidir_dual) {
            if (t(a, 3) && t(a, 43))
                return t(a, 21) ? term(t(a, 27) ? 374 : 373) : nullptr;
            ASMRAM_CHECK(t(a, 3) || packed_b, "Illegal Ram Mode");
            return nullptr;
        }
        if (!t(a, 21))
            return nullptr;
        if (!t(a, 27))
            return term(37);
        return term(t(b, 21) && t(b, 27) ? 374 : 38);
    }
    if (!m_native_bidir_dual) {
        if (t(a, 3) || packed_b)
            return t(b, 21) ? term(t(b, 27) ? 38 : 37) : nullptr;
        ASMRAM_CHECK(packed_a || t(a, 4), "Illegal Ram Mode");
        return nullptr;
    }
    if (!t(b, 21))
        return nullptr;
    if (t(b, 27))
        return term(38);
    return term(t(a, 21) && !t(a, 27) ? 373 : 37);
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_KRN_MRAM::family56_clear(CDB_ATOM_NODE* atom, bool first,
                                                              ulong32 index) const {
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    auto term = [&](int p, ulong32 i) {
        return atom->get_input_term_by_type(P(p), static_cast<unsigned short>(i));
    };
    if (first) {
        if (m_packed_on_port_b)
            return nullptr;
        if (!m_packed_on_port_a && !m_native_bidir_dual && !t(a, 4) && !(t(a, 3) && t(a, 43))) {
            ASMRAM_CHECK(t(a, 3), "Illegal Ram Mode");
            return nullptr;
        }
        if (!t(a, 21))
            return nullptr;
        return t(a, 27) ? term(38, 1) : term(37, index);
    }
    if (!m_native_bidir_dual && !m_packed_on_port_b && !t(a, 3)) {
        ASMRAM_CHECK(m_packed_on_port_a || t(a, 4), "Illegal Ram Mode");
        return nullptr;
    }
    if (!t(b, 21))
        return nullptr;
    return t(b, 27) ? term(38, index) : term(37, 0);
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_KRN_MRAM::probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE db_port,
                                                           ulong32 index) const {
    ASMRAM_FLAGS raw0 = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    ASMRAM_FLAGS raw1 = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    ASMRAM_CHECK(atom->is_ram(), "Unsupported atom type");
    const MRAM_GROUP group = mram_group();
    bool packed_a = false, packed_b = false;
    if (group == M56) {
        packed_a = m_packed_on_port_a;
        packed_b = m_packed_on_port_b;
    } else if (t(raw0, 31) || t(raw1, 31)) {
        packed_a = CUT_RAM_UTIL::get_physical_port(atom) == 0;
        packed_b = !packed_a;
    }
    if (packed_b)
        raw1 = raw0;
    const ASMRAM_FLAGS& a = m_ram_mode_a;
    const ASMRAM_FLAGS& b = m_ram_mode_b;
    const bool g31 = group == M31;
    const bool rom_in_sdp = g31 && t(a, 1) && t(a, 54);
    auto term = [&](int p, ulong32 i) {
        return atom->get_input_term_by_type(P(p), static_cast<unsigned short>(i));
    };
    auto logical_term = [&](int p, int shown) -> CDB_ATOM_ITERM* {
        const int logical = CUT_RAM_UTIL::get_logical_index(atom, P(p), static_cast<unsigned short>(index));
        if (logical == -1)
            return nullptr;
        if (SPACE::s_dump_ram_routing) {
            const char* format = shown == 107   ? "Port A Address: Physical index = %d , Logical Index = %d"
                                 : shown == 108 ? "Port B Address: Physical index = %d , Logical Index = %d"
                                 : shown == 171 ? "Port A BE: Physical index = %d , Logical Index = %d"
                                                : "Port B BE: Physical index = %d , Logical Index = %d";
            asmram_debug(format, static_cast<int>(index), logical);
        }
        return term(p, static_cast<ulong32>(logical));
    };
    const int port = static_cast<int>(db_port);
    // Families 6 and 30 test the model's own flags, the others the atom's.
    const bool own_flags = group == M6 || group == M30;
    const ASMRAM_FLAGS& use_a = own_flags ? a : raw0;
    const ASMRAM_FLAGS& use_b = own_flags ? b : raw1;
    bool side_a = !packed_b;
    bool side_b = !packed_a && !(t(a, 4) && !packed_b);
    // Pairs of physical lines: the first line X answers X for use 0 and its partner for use 1, the
    // second line the reverse; `uses` tests a port's flags for use 0 or 1.
    auto pair_rule = [&](int first, int second, bool second_line, int flag0, int flag1,
                         bool (*uses)(ASMRAM_FLAGS, int)) -> CDB_ATOM_ITERM* {
        struct CANDIDATE {
            bool side;
            const ASMRAM_FLAGS& model_flags;
            const ASMRAM_FLAGS& flags;
            int use;
        };
        const CANDIDATE candidates[] = {
            {side_a, a, use_a, 0}, {side_b, b, use_b, 0}, {side_a, a, use_a, 1}, {side_b, b, use_b, 1}};
        for (const CANDIDATE& c : candidates) {
            if (!c.side || t(c.model_flags, c.use == 0 ? flag0 : flag1) != second_line ||
                !uses(c.flags, c.use))
                continue;
            const int p = c.use == 0 ? first : second;
            if (CDB_ATOM_ITERM* found = term(p, 0)) {
                if (own_flags && (first == 39) && !clock_enable_stands(c.model_flags, c.use))
                    return nullptr;
                return found;
            }
        }
        return nullptr;
    };
    auto clock_use = [](ASMRAM_FLAGS f, int n) { return port_uses_clock(f, n); };
    auto clear_use = [](ASMRAM_FLAGS f, int n) { return port_uses_clear(f, n); };
    if (own_flags && (port == 366 || port == 365 || port == 368 || port == 367)) {
        // The second clock (or clock enable) line of each physical port carries that port's logical
        // clock 1: the atom's line of the same port, but for a packed or single-port block the other
        // physical port's line.
        const bool port_b = port == 365 || port == 367;
        const bool enable = port == 368 || port == 367;
        const ASMRAM_FLAGS& f = port_b ? b : a;
        if (!(port_b ? side_b : side_a) || !port_uses_clock(f, 1))
            return nullptr;
        int answer = port;
        if (packed_a || packed_b || t(a, 4))
            answer = port_b ? (enable ? 39 : 33) : (enable ? 40 : 34);
        CDB_ATOM_ITERM* found = term(answer, 0);
        return found != nullptr && enable && !clock_enable_stands(f, 1) ? nullptr : found;
    }
    if (own_flags && (port == 37 || port == 374 || port == 38 || port == 373))
        return family6_clear(atom, port == 37 || port == 374, packed_a, packed_b);
    if (group == M56 && (port == 37 || port == 38))
        return family56_clear(atom, port == 37, index);
    switch (port) {
    case 33:
        return pair_rule(33, 34, false, 59, 60, clock_use);
    case 34:
        return pair_rule(33, 34, true, 59, 60, clock_use);
    case 39:
        return pair_rule(39, 40, false, 59, 60, clock_use);
    case 40:
        return pair_rule(39, 40, true, 59, 60, clock_use);
    case 41:
        return g31 ? pair_rule(41, 42, false, 59, 60, clock_use) : term(port, index);
    case 42:
        return g31 ? pair_rule(41, 42, true, 59, 60, clock_use) : term(port, index);
    case 37:
        return pair_rule(37, 38, false, 62, 63, clear_use);
    case 38:
        return pair_rule(37, 38, true, 62, 63, clear_use);
    case 81: {
        if (packed_b)
            return nullptr;
        const long32 entry = index < m_data_ina_physical_to_logical_map.size()
                                 ? m_data_ina_physical_to_logical_map[index]
                                 : -1;
        return entry == -1 ? nullptr : term(81, static_cast<ulong32>(entry));
    }
    case 93: {
        if (packed_a)
            return nullptr;
        const long32 entry = index < m_data_inb_physical_to_logical_map.size()
                                 ? m_data_inb_physical_to_logical_map[index]
                                 : -1;
        return entry == -1 ? nullptr : term(packed_b ? 81 : 93, static_cast<ulong32>(entry));
    }
    case 107:
        return packed_b || rom_in_sdp ? nullptr : logical_term(107, 107);
    case 171:
        return packed_b ? nullptr : logical_term(171, 171);
    case 108:
        return packed_a ? nullptr : logical_term(packed_b || rom_in_sdp ? 107 : 108, 108);
    case 172:
        return packed_a ? nullptr : logical_term(packed_b ? 171 : 172, 172);
    case 88:
    case 89:
    case 92:
        if (port == 89 && !g31)
            return term(port, index);
        if (port == 92 && group == M56)
            return term(port, index);
        return packed_b || rom_in_sdp ? nullptr : term(port, index);
    case 100:
    case 101: {
        if (port == 100 && !g31)
            return term(port, index);
        if (packed_a)
            return nullptr;
        if (packed_b || (g31 && t(a, 54) && (t(a, 1) || t(a, 4))))
            return term(!g31 || port == 100 ? 88 : 89, index);
        return atom->get_any_input_term_at_type(db_port);
    }
    case 104:
        if (group == M56)
            return term(port, index);
        return packed_a ? nullptr : term(packed_b || rom_in_sdp ? 92 : 104, index);
    default:
        return term(port, index);
    }
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    if (m_ram_usage != RAM_OR_ROM)
        return;
    ASMRAM_FLAGS& a = m_ram_mode_a;
    ASMRAM_FLAGS& b = m_ram_mode_b;
    ASMRAM_CHECK(any(a, {1, 3, 4, 29, 31}), "Illegal RAM usage");
    ASMRAM_CHECK(!t(a, 0) && !t(b, 0), "MRAM - Read during write incorrectly set");
    auto adjusted = [](unsigned w) { return w >= 8 && w % 9 != 0 ? w + w / 8 : w; };
    const unsigned width_a = adjusted(get_port_width(a, PORT_TYPE_1));
    const unsigned width_b = adjusted(get_port_width(b, PORT_TYPE_1));
    const SOURCE_LINES& data_a = m_lines[DATA];
    const SOURCE_LINES& data_b = m_lines[DATA_B];
    if (!m_data_inputs_repeat)
        for (ulong32 i = width_a; i < data_a.size(); ++i)
            ASMRAM_CHECK(!data_a[i].is_used, "!m_data_lines[i].is_used");
    const bool avoid = cfg_is_on("asmram_avoid_ram_demux_ie", false);
    // A mismatching repeated data line fails the run on either port unless the switch tolerates it.
    auto repeat_check = [&](const SOURCE_LINES& lines, unsigned width, ulong32 end) {
        for (ulong32 i = 0; i < width && i < lines.size(); ++i)
            for (ulong32 j = width + i; j < end && j < lines.size(); j += width)
                if (atom_source(lines[i]) != atom_source(lines[j])) {
                    if (!avoid)
                        ASMRAM_ERROR("Improper Demux Detected");
                    asmram_debug("Improper Demux Detected");
                }
    };
    if (m_data_inputs_repeat && (width_a == 9 || width_a == 18 || width_a == 36))
        repeat_check(data_a, width_a, 72);
    if (t(a, 29)) {
        if (!m_data_inputs_repeat)
            for (ulong32 i = width_b; i < data_b.size(); ++i)
                ASMRAM_CHECK(!data_b[i].is_used, "!m_data_b_lines[i].is_used");
        if (m_data_inputs_repeat && (width_b == 9 || width_b == 18))
            repeat_check(data_b, width_b, 36);
    }
    const bool clear_a_found = line_is_used(CLEAR, 0), clear_b_found = line_is_used(CLEAR, 1);
    const bool clock_found[4] = {line_is_used(CLOCK, 0), line_is_used(CLOCK, 1), line_is_used(CLOCK, 2),
                                 line_is_used(CLOCK, 3)};
    const MRAM_GROUP group = mram_group();
    bool clear_a_is_used = false, clear_b_is_used = false, clock_a_is_used = false;
    auto clears_6 = [&]() {
        clear_a_is_used = t(a, 21) && ((t(a, 3) && t(a, 43)) || t(a, 29) || t(a, 4) || t(a, 31));
        clear_b_is_used =
            (t(a, 3) && (t(a, 43) ? t(a, 21) : t(b, 21))) || ((t(a, 29) || t(a, 31)) && t(b, 21));
    };
    if (group == M6 || group == M30) {
        clears_6();
        const bool a0 = port_uses_clock(a, 0) && !t(a, 59), a1 = port_uses_clock(a, 1) && !t(a, 60);
        const bool b0 = port_uses_clock(a, 0) && t(a, 59), b1 = port_uses_clock(a, 1) && t(a, 60);
        const bool c0 = port_uses_clock(b, 0) && t(b, 59), c1 = port_uses_clock(b, 1) && t(b, 60);
        const bool d0 = port_uses_clock(b, 0) && !t(b, 59), d1 = port_uses_clock(b, 1) && !t(b, 60);
        ASMRAM_CHECK(!(a0 && a1) && !(b0 && b1), "conflicting CLOCKn_PHYSICAL_PORT flags on Port A MRAM");
        ASMRAM_CHECK(!(c0 && c1) && !(d0 && d1), "conflicting CLOCKn_PHYSICAL_PORT flags on Port B MRAM");
        clock_a_is_used = a0 || a1;
        if (clear_a_found && line_has_source(CLEAR, 0) && clear_a_is_used) {
            ASMRAM_CHECK(!(!t(a, 27) && t(a, 62)), "Bad CLEAR0_PHYSICAL_PORT setting on MRAM Port A");
            ASMRAM_CHECK(!(t(a, 27) && t(a, 63)), "Bad CLEAR1_PHYSICAL_PORT setting on MRAM Port A");
        }
        if (clear_b_found && line_has_source(CLEAR, 1) && clear_b_is_used) {
            ASMRAM_CHECK(!(!t(b, 27) && !t(b, 62)), "Bad CLEAR0_PHYSICAL_PORT setting on MRAM Port B");
            ASMRAM_CHECK(!(t(b, 27) && !t(b, 63)), "Bad CLEAR1_PHYSICAL_PORT setting on MRAM Port B");
        }
        ASMRAM_CHECK((b0 || b1) == clock_found[1], "clock_b_is_used == clock_b_found");
        ASMRAM_CHECK((c0 || c1) == clock_found[2], "clock_c_is_used == clock_c_found");
        ASMRAM_CHECK((d0 || d1) == clock_found[3], "clock_d_is_used == clock_d_found");
    } else if (group == M56) {
        clears_6();
        const bool a0 = (port_uses_clock(a, 0) && !t(a, 59)) || (port_uses_clock(b, 0) && !t(b, 59));
        const bool a1 = (port_uses_clock(a, 1) && !t(a, 60)) || (port_uses_clock(b, 1) && !t(b, 60));
        const bool b0 = (port_uses_clock(a, 0) && t(a, 59)) || (port_uses_clock(b, 0) && t(b, 59));
        const bool b1 = (port_uses_clock(a, 1) && t(a, 60)) || (port_uses_clock(b, 1) && t(b, 60));
        if (!m_packed_mode) {
            ASMRAM_CHECK(!(a0 && a1),
                         "conflicting CLOCKn_PHYSICAL_PORT flags on Velmor MRAM physical port A");
            ASMRAM_CHECK(!(b0 && b1),
                         "conflicting CLOCKn_PHYSICAL_PORT flags on Velmor MRAM physical port B");
        }
        clock_a_is_used = a0 || a1;
        ASMRAM_CHECK((b0 || b1) == clock_found[1], "clock_b_is_used == clock_b_found");
    } else {
        clear_a_is_used = (t(a, 21) && !t(a, 27)) || (t(b, 21) && !t(b, 27)) || (t(a, 20) && !t(a, 25)) ||
                          (t(b, 20) && !t(b, 25));
        clear_b_is_used = (t(a, 21) && t(a, 27)) || (t(b, 21) && t(b, 27)) || (t(a, 20) && t(a, 25)) ||
                          (t(b, 20) && t(b, 25));
        clock_a_is_used = any(a, {8, 11, 12, 48}) || (t(b, 13) && !t(b, 22)) || (t(b, 11) && !t(b, 24)) ||
                          (t(b, 48) && !t(b, 49)) || (t(a, 9) && !t(a, 26)) || (t(b, 9) && !t(b, 26));
        const bool clock_b_is_used = (t(b, 13) && t(b, 22)) || (t(b, 11) && t(b, 24)) ||
                                     (t(b, 48) && t(b, 49)) || (t(a, 9) && t(a, 26)) ||
                                     (t(b, 9) && t(b, 26)) || (t(b, 8) && t(b, 44));
        ASMRAM_CHECK(clock_b_is_used == clock_found[1], "clock_b_is_used == clock_b_found");
    }
    ASMRAM_CHECK(clear_a_is_used == clear_a_found, "clear_a_is_used == clear_a_found");
    ASMRAM_CHECK(clear_b_is_used == clear_b_found, "clear_b_is_used == clear_b_found");
    ASMRAM_CHECK(clock_a_is_used == clock_found[0], "clock_a_is_used == clock_a_found");
    if (group == M31)
        check_port_address_clock_enables(a, b, line_has_source(CLOCK, 0),
                                         m_packed_mode || m_native_bidir_dual, base_family(), {50});
    if (m_has_port_address_inputs) {
        if (any(a, {1, 4, 29}))
            mark_line_used(READ_ENABLE, 0);
        if (any(a, {3, 29, 31}) || t(b, 42))
            mark_line_used(READ_ENABLE, 1);
    }
}

// ---- dumps of the medium and large blocks ----

void ASM_SINGLE_RAM_MODEL_KRN_MEAB::print(std::ostream& out, int indent, unsigned int gid,
                                          int assembler_index) const {
    if (m_ram_usage == NOT_USED)
        return;
    asmram_print_tabs(out, indent);
    out << "******* VELMOR MEAB SINGLE RAM MODEL *********\n";
    asmram_print_tabs(out, indent);
    out << "PACKED MODE:\t" << (m_packed_mode ? "true" : "false") << "\n";
    asmram_print_tabs(out, indent);
    out << "NATIVE BIDIR DUAL:\t" << (m_native_bidir_dual ? "true" : "false") << "\n";
    ASM_SINGLE_RAM_MODEL_BASE::print(out, indent, gid, assembler_index);
}

void ASM_SINGLE_RAM_MODEL_KRN_MRAM::print(std::ostream& out, int indent, unsigned int gid,
                                          int assembler_index) const {
    if (m_ram_usage == NOT_USED)
        return;
    asmram_print_tabs(out, indent);
    out << "******* VELMOR MRAM SINGLE RAM MODEL *********\n";
    asmram_print_tabs(out, indent);
    out << "PACKED MODE:\t" << (m_packed_mode ? "true" : "false") << "\n";
    asmram_print_tabs(out, indent);
    out << "NATIVE BIDIR DUAL:\t" << (m_native_bidir_dual ? "true" : "false") << "\n";
    asmram_print_tabs(out, indent);
    out << "LABCLK PORT MAPPING:\n";
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    for (const auto& entry : m_labclk_connection_map) {
        static const char* const WORDS[] = {"PORT_A", "PORT_B", "NOT CONNECTED", "CONNECTED"};
        const int status = static_cast<int>(entry.second);
        ASMRAM_CHECK(status >= 0 && status <= 3, "unknown lab clock connection status to MRAM");
        asmram_print_tabs(out, indent + 1);
        out << (die != nullptr ? die->get_location_name(entry.first) : std::to_string(entry.first)) << " --> "
            << WORDS[status] << "\n";
    }
    ASM_SINGLE_RAM_MODEL_BASE::print(out, indent, gid, assembler_index);
}

// ---- physical data-out lines of the large block's output buffers ----

long32 asmram_mram_driver_index_fam6(long32 block_x, long32 block_y, long32 buffer_x, long32 buffer_y,
                                     ulong32 sub, unsigned width) {
    const long32 offset = (block_y - buffer_y) + 6;
    ASMRAM_CHECK(offset >= 0 && offset < 6, "offset < 6");
    const long32 row_offset = buffer_x - block_x;
    ASMRAM_CHECK(row_offset == 0 || row_offset == 11, "(row_offset == 0) || (row_offset == 11)");
    long32 index = static_cast<long32>(sub) + 12 * offset;
    switch (width) {
    case 8:
    case 9:
        index = (index - 3) / 8;
        break;
    case 16:
    case 18:
        index = (index - 1) / 4;
        break;
    case 32:
    case 36:
        index = index / 2;
        break;
    case 72:
    case 144:
        break;
    default:
        ASMRAM_ERROR("unknown data width for MRAM");
    }
    return row_offset == 11 ? index + 72 : index;
}

long32 asmram_mram_driver_index_fam31(long32 block_y, long32 buffer_y, long32 row_offset, ulong32 sub,
                                      unsigned width, bool wide, bool ecc) {
    const long32 offset = (block_y - buffer_y) + 7;
    ASMRAM_CHECK(offset >= 0 && offset <= 7, "offset <= 7");
    ASMRAM_CHECK(row_offset == 0, "row_offset == 0");
    long32 index = (wide ? 10 : 5) * offset + static_cast<long32>(sub % 10);
    if (!wide && index >= 18)
        index -= 3;
    if (wide && index >= 36)
        index -= 8;
    switch (width) {
    case 8:
    case 9:
        index /= 4;
        break;
    case 16:
    case 18:
        index /= 2;
        break;
    case 32:
    case 36:
    case 72:
        break;
    default:
        ASMRAM_ERROR("unknown data width for MRAM");
    }
    if (wide && width != 72)
        index /= 2;
    if (ecc)
        return index;
    // Without the error-correcting code the bits are interleaved.
    switch (width) {
    case 16:
    case 18:
        return index % 2 == 1 ? index / 2 + 9 : index / 2;
    case 32:
    case 36: {
        static const long32 ADD[] = {0, 18, 9, 27};
        return index / 4 + ADD[index % 4];
    }
    case 72: {
        static const long32 ADD[] = {0, 36, 18, 54, 9, 45, 27, 63};
        return index / 8 + ADD[index % 8];
    }
    default:
        return index;
    }
}

long32 asmram_mram_driver_index_fam56(long32 block_x, long32 block_y, long32 buffer_x, long32 buffer_y,
                                      ulong32 sub, int orientation) {
    ASMRAM_CHECK(orientation == 24 || orientation == 25, "unknown Ram Orientation");
    long32 group_base = 0;
    if (buffer_y == block_y)
        group_base = 0;
    else if (buffer_y == block_y + 12)
        group_base = 6;
    else
        ASMRAM_ERROR("Unknown location");
    const long32 dx = buffer_x - block_x;
    ASMRAM_CHECK(dx >= 1 && dx <= 11 && dx % 2 == 1, "unknown Index");
    const long32 number = orientation == 24 ? (dx - 1) / 2 : (11 - dx) / 2;
    return static_cast<long32>(sub) + 12 * (group_base + number);
}

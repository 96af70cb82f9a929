// RAM clock and control interface settings and the control input routing (see asm_ram_interface.h).
#define ASMRAM_SOURCE "comp/asmram/asm_ram_interface"
#include "asm_ram_interface.h"

#include "asmcc_util_export.h"
#include "asmram_util.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmram;

namespace {

using SPACE = ASM_RAM_MODEL_SPACE;

const char* const CLOCKS_PER_LAB_CHECK =
    "line_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, BLOCK_DEVICE)";
const char* const FAST_INPUTS_CHECK =
    "line_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_FAST_INPUTS, BLOCK_DEVICE)";
const char* const SHARED_LINE_CHECK = "(shared_line_index == this->m_unused_index_preferred) || "
                                      "(shared_line_index == this->m_unused_index_alternate)";
const char* const UNKNOWN_SHARED_RE = "unknown shared RE for CE FAST MUX archgroup";

bool in_range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The LAB-line element types that every fast mux takes as a PIA line.
bool is_pia_lab_line(int type) {
    return in_range(type, 110, 113) || in_range(type, 130, 133);
}

// The LAB-line types of the shared read/write-enable mux, which write nothing for it.
bool is_shared_mux_lab_line(int type) {
    return family_in(type, {10, 11, 12, 14, 18, 43}) || is_pia_lab_line(type);
}

int kind_of(ASMRAM_FAST_MUX_GROUP::MUX mux) {
    switch (mux) {
    case ASMRAM_FAST_MUX_GROUP::CLEAR_MUX:
        return SPACE::CLEAR;
    case ASMRAM_FAST_MUX_GROUP::CLOCK_MUX:
        return SPACE::CLOCK;
    case ASMRAM_FAST_MUX_GROUP::READ_ENABLE_MUX:
        return SPACE::READ_ENABLE;
    case ASMRAM_FAST_MUX_GROUP::WRITE_ENABLE_MUX:
        return SPACE::WRITE_ENABLE;
    case ASMRAM_FAST_MUX_GROUP::CLOCK_ENABLE_MUX:
        return SPACE::CLOCK_ENABLE;
    }
    return SPACE::CLEAR;
}

} // namespace

// ---- fast muxes ----

bool ASMRAM_FAST_MUX_GROUP::position_of(const CDB_RE_NODE* source, ulong32* position) const {
    const int type = asmram_re_type(source);
    const ulong32 index = asmram_re_index(source);
    const ulong32 pia_mux_bits = constant(214);
    const bool ce = m_mux == CLOCK_ENABLE_MUX;
    const bool lab_line_a =
        family_in(type, {8, 9, 12, 14, 18, 43}) && (m_mux == CLEAR_MUX || m_mux == READ_ENABLE_MUX);
    const bool lab_line_b =
        family_in(type, {10, 11, 12, 14, 18, 43}) && (m_mux == CLOCK_MUX || m_mux == WRITE_ENABLE_MUX);
    if (is_pia_lab_line(type) || lab_line_a || lab_line_b) {
        // The source's PIA line: the walk never asks the model for it, so it is line 0.
        const ulong32 line_index = 0;
        if (pia_mux_bits == 0 && !ce)
            return false;
        ASMRAM_CHECK(line_index < pia_mux_bits, "line_index < pia_mux_bits");
        *position = line_index;
        return true;
    }
    if ((type == 217 || type == 222) && !ce) {
        ASMRAM_CHECK(index < device_constant(179), CLOCKS_PER_LAB_CHECK);
        *position = index + pia_mux_bits;
        return true;
    }
    if (type == 96 || ((type == 3 || type == 16) && !ce)) {
        if (m_mux == CLOCK_MUX && type != 16)
            ASMRAM_CHECK(index < device_constant(185), FAST_INPUTS_CHECK);
        *position = index + pia_mux_bits;
        return true;
    }
    if ((type == 4 || type == 97) && m_mux == CLOCK_MUX) {
        *position = index + device_constant(185) + pia_mux_bits;
        return true;
    }
    if (type == 297 || type == 298 || type == 300) {
        *position = index;
        return true;
    }
    if (type == 299) {
        *position = index + constant(234);
        return true;
    }
    ASMRAM_ERROR("Illegal RE type");
}

ulong32 ASMRAM_FAST_MUX_GROUP::enable_port_index(int lines_constant) const {
    if (constant(lines_constant) < 2) {
        ASMRAM_CHECK(group_index() == -1, "m_asmdb_arch_group->get_index() == -1");
        return 0;
    }
    return static_cast<ulong32>(group_index());
}

void ASMRAM_FAST_MUX_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const bool enable = m_mux == READ_ENABLE_MUX || m_mux == WRITE_ENABLE_MUX;
    const ulong32 n = num_eab();
    if (n == 0)
        return;
    const ulong32 index = !enable ? static_cast<ulong32>(group_index())
                                  : enable_port_index(m_mux == READ_ENABLE_MUX ? 222 : 227);
    const int kind = kind_of(m_mux);
    for (ulong32 eab = 0; eab < n; ++eab) {
        ulong32 position = 0;
        if (const CDB_RE_NODE* own = source(eab, kind, index)) {
            if (position_of(own, &position))
                mux_select(eab, position, streams);
            continue;
        }
        if (!enable)
            continue;
        // An enable without a source follows the other enable's routing when the assignment asks for it.
        const CDB_RE_NODE* other =
            source(eab, m_mux == READ_ENABLE_MUX ? SPACE::WRITE_ENABLE : SPACE::READ_ENABLE, index);
        CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries_no_update(ASM_MODEL::s_cap);
        ASMRAM_CHECK(entries != nullptr, "db_entries != NULL");
        CDB_CHIP_DB_ENTRY* chip = entries->get_chip_db_entry(0);
        ASMRAM_CHECK(chip != nullptr, "chip != NULL");
        if (asmcc_get_string_option(ASM_MODEL::s_cap, chip->get_chip(), ACF_VARIABLE_TYPE_ENUM(553)) !=
                nullptr &&
            other != nullptr && !in_range(asmram_re_type(other), 297, 300))
            mux_select(eab, m_mux == READ_ENABLE_MUX ? 8 : 9, streams);
    }
}

void ASM_RAM_WERE_FAST_MUX::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    if (n == 0)
        return;
    ASMRAM_CHECK(constant(222) == constant(227), "read_enable_lines == write_enable_lines");
    const ulong32 index = enable_port_index(227);
    for (ulong32 eab = 0; eab < n; ++eab) {
        bool set_bits_we = false;
        ulong32 line_index_we = 0;
        if (const CDB_RE_NODE* we = source(eab, SPACE::WRITE_ENABLE, index)) {
            const int type = asmram_re_type(we);
            line_index_we = asmram_re_index(we);
            if (type == 3 || type == 16 || type == 96 || type == 217 || type == 222) {
                if (type == 217 || type == 222)
                    ASMRAM_CHECK(line_index_we < device_constant(179),
                                 "line_index_we < s_asm_const_cache->get_constant("
                                 "ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, BLOCK_DEVICE)");
                mux_select(eab, line_index_we, streams);
                set_bits_we = true;
            } else if (!is_shared_mux_lab_line(type) && !in_range(type, 297, 300)) {
                ASMRAM_ERROR("Illegal RE type");
            }
        }
        if (const CDB_RE_NODE* re = source(eab, SPACE::READ_ENABLE, index)) {
            const int type = asmram_re_type(re);
            const ulong32 line_index_re = asmram_re_index(re);
            if (type == 3 || type == 16 || type == 96 || type == 217 || type == 222) {
                if (type == 217 || type == 222)
                    ASMRAM_CHECK(line_index_re < device_constant(179),
                                 "line_index_re < s_asm_const_cache->get_constant("
                                 "ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, BLOCK_DEVICE)");
                ASMRAM_CHECK(!set_bits_we || line_index_re == line_index_we,
                             "!set_bits_we || (line_index_re == line_index_we)");
                mux_select(eab, line_index_re, streams);
            } else if (!is_shared_mux_lab_line(type) && !in_range(type, 297, 300)) {
                ASMRAM_ERROR("Illegal RE type");
            }
        }
    }
}

ASM_RAM_CE_FAST_MUX::ASM_RAM_CE_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                         ASM_RAM_MODEL_BASE* ram_model)
    : ASMRAM_FAST_MUX_GROUP(arch_group, ram_model, CLOCK_ENABLE_MUX) {
    const int family = base_family();
    const int bt = block_type_number();
    const long32 index = group_index();
    const char* const UNKNOWN_BLOCK = "unknown block type for RAM_CE_FAST_MUX";
    const char* const UNKNOWN_INDEX = "unknown MRAM arch index for RAM_CE_FAST_MUX";
    auto choose = [this](ulong32 preferred, ulong32 alternate) {
        m_unused_index_preferred = preferred;
        m_unused_index_alternate = alternate;
    };
    if (family == 56) {
        m_select_unused_index_if_used = true;
        if (bt == 38) {
            choose(6, 7);
        } else if (bt == 39) {
            choose(3, 7);
        } else if (bt == 40) {
            ASMRAM_CHECK(index == 0 || index == 1, UNKNOWN_INDEX);
            m_default_may_collide_with_clock = true;
            if (index == 0)
                choose(2, 3);
            else
                choose(0, 1);
        } else {
            ASMRAM_ERROR(UNKNOWN_BLOCK);
        }
    } else if (family == 6) {
        m_select_unused_index_if_used = true;
        if (bt == 38 || bt == 39) {
            choose(2, 3);
        } else if (bt == 40) {
            ASMRAM_CHECK(index >= 0 && index <= 3, UNKNOWN_INDEX);
            m_skip_shared_line_check = true;
            if (index % 2 == 0)
                choose(2, 2);
            else
                choose(3, 3);
        } else {
            ASMRAM_ERROR(UNKNOWN_BLOCK);
        }
    } else if (family == 15) {
        ASMRAM_CHECK(bt == 39, UNKNOWN_BLOCK);
        m_select_unused_index_if_used = true;
        choose(2, 3);
    } else if (family_in(family, {14, 42, 44, 50, 51})) {
        ASMRAM_CHECK(bt == 39 || bt == 40, UNKNOWN_BLOCK);
        ASMRAM_CHECK(index >= 0 && index <= 3, UNKNOWN_INDEX);
        m_avoid_partner_line = true;
        if (index <= 1)
            choose(2, 3);
        else
            choose(4, 5);
    } else {
        ASMRAM_ERROR("unknown family for RAM_CE_FAST_MUX");
    }
}

ulong32 ASM_RAM_CE_FAST_MUX::avoid_line(ulong32 shared_line_index) const {
    if (shared_line_index == m_unused_index_preferred)
        return m_unused_index_alternate;
    ASMRAM_CHECK(shared_line_index == m_unused_index_alternate, SHARED_LINE_CHECK);
    return m_unused_index_preferred;
}

void ASM_RAM_CE_FAST_MUX::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const ulong32 index = static_cast<ulong32>(group_index());
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        ulong32 value = 0;
        if (const CDB_RE_NODE* own = source(eab, SPACE::CLOCK_ENABLE, index)) {
            if (position_of(own, &value))
                mux_select(eab, value, streams);
            continue;
        }
        if (m_select_unused_index_if_used && used(eab, SPACE::CLOCK_ENABLE, index)) {
            value = m_unused_index_preferred;
            const CDB_RE_NODE* shared =
                m_skip_shared_line_check
                    ? nullptr
                    : source(eab, m_default_may_collide_with_clock ? SPACE::CLOCK : SPACE::CLOCK_ENABLE,
                             index == 0 ? 1 : 0);
            if (shared != nullptr) {
                const int type = asmram_re_type(shared);
                if (type == 297 || type == 298 || type == 300)
                    value = avoid_line(asmram_re_index(shared));
                else if (type == 299)
                    value = avoid_line(asmram_re_index(shared) + constant(234));
                else if (type == 217 || type == 222)
                    ASMRAM_CHECK(m_default_may_collide_with_clock, "this->m_default_may_collide_with_clock");
                else
                    ASMRAM_ERROR(UNKNOWN_SHARED_RE);
            }
            mux_select(eab, value, streams);
        } else if (m_avoid_partner_line) {
            static const ulong32 PARTNERS[] = {1, 0, 3, 2};
            ASMRAM_CHECK(index <= 3, "Illegal clock index");
            value = m_unused_index_preferred;
            if (const CDB_RE_NODE* partner = source(eab, SPACE::CLOCK_ENABLE, PARTNERS[index])) {
                const int type = asmram_re_type(partner);
                ASMRAM_CHECK(type == 297 || type == 298 || type == 300, UNKNOWN_SHARED_RE);
                value = avoid_line(asmram_re_index(partner));
            }
            mux_select(eab, value, streams);
        }
    }
}

// ---- inversions ----

void ASMRAM_INVERT_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const ulong32 index = static_cast<ulong32>(group_index());
    for (ulong32 eab = 0; eab < n; ++eab)
        if (usage(eab) != 0)
            mux_select(eab, inverted(eab, m_kind, index) ? 1 : 0, streams);
}

ASM_RAM_CLOCK_INVERT::ASM_RAM_CLOCK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                           ASM_RAM_MODEL_BASE* ram_model)
    : ASMRAM_EOP_GROUP(arch_group, ram_model) {
    m_unused_clock_takes_default = family_in(base_family(), {6, 30}) && block_type_number() == 40;
}

void ASM_RAM_CLOCK_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const ulong32 index = static_cast<ulong32>(group_index());
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        bool value = inverted(eab, SPACE::CLOCK, index);
        if (m_unused_clock_takes_default && !used(eab, SPACE::CLOCK, index))
            value = m_unused_clock_inversion;
        mux_select(eab, value ? 1 : 0, streams);
    }
}

ASM_RAM_READ_ENABLE_INVERT::ASM_RAM_READ_ENABLE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                       ASM_RAM_MODEL_BASE* ram_model)
    : ASMRAM_FAST_MUX_GROUP(arch_group, ram_model, READ_ENABLE_MUX) {
    const int family = base_family();
    if (family_in(family, {14, 31, 32, 42, 44, 50, 51}))
        m_port_b_mode_flips_inversion = false;
    else if (!family_in(family, {6, 15, 30, 56}))
        ASMRAM_ERROR("Unexpected family");
}

void ASM_RAM_READ_ENABLE_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    if (n == 0)
        return;
    const ulong32 index = enable_port_index(222);
    const int bt = block_type_number();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0 || !used(eab, SPACE::READ_ENABLE, index))
            continue;
        bool value = inverted(eab, SPACE::READ_ENABLE, index);
        if ((bt == 39 || bt == 40) && m_port_b_mode_flips_inversion && t(mode(eab, 1), 29))
            value = !value;
        mux_select(eab, value ? 1 : 0, streams);
    }
}

void ASM_RAM_WRITE_ENABLE_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    if (n == 0)
        return;
    const ulong32 index = enable_port_index(227);
    for (ulong32 eab = 0; eab < n; ++eab)
        if (usage(eab) != 0 && used(eab, SPACE::WRITE_ENABLE, index))
            mux_select(eab, inverted(eab, SPACE::WRITE_ENABLE, index) ? 1 : 0, streams);
}

// ---- PIA lines, row clocks and LEIM lines ----

void ASM_RAM_PIA_TO_INPUT_KRN::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const ulong32 line = static_cast<ulong32>(group_index());
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        const CDB_RE_NODE* pia_re = m_ram_model->look_up_pia_connection(eab, line);
        if (pia_re == nullptr)
            continue;
        const int type = asmram_re_type(pia_re);
        // A secondary signal on the line: this block gets no setting (later blocks are not affected).
        if (type == 217 || type == 222)
            continue;
        ASMRAM_CHECK(in_range(type, 297, 300), "Unknown RE type encountered for secondary signals");
        const CDB_RE_NODE* lab_line = asmram_driver_of(pia_re);
        ASMRAM_CHECK(lab_line != nullptr && asmram_re_type(lab_line) == 191,
                     "pia_re->get_re_type() == CDB_RE_KRN_LAB_LINE_ENUM");
        mux_select(eab, asmram_re_index(lab_line), streams);
    }
}

void ASMRAM_CACHED_LINE_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const ulong32 index = static_cast<ulong32>(group_index());
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const ulong32 line =
            m_leim ? m_ram_model->get_leim_lab_line(eab, index) : m_ram_model->get_rowclk_line(eab, index);
        if (line != 0xFFFFFFFFu)
            mux_select(eab, line, streams);
    }
}

// ---- clock-enable and clear enables, stage-0 selects ----

void ASM_RAM_ENABLE_CE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const long32 k = group_index();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        ASMRAM_CHECK(k >= 0 && k <= 3, "Unexpected CE Index");
        const int kk = static_cast<int>(k);
        bool in_use = false;
        for (int port = 0; port < 2; ++port) {
            const ASMRAM_FLAGS flags = mode(eab, port);
            in_use = in_use || t(flags, 65 + kk) || t(flags, 69 + kk) || (kk < 2 && t(flags, 73 + kk));
        }
        if (in_use)
            mux_select(eab, 1, streams);
    }
}

void ASMRAM_ENABLE_CLEAR_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const ASMRAM_FLAGS a = mode(eab, 0);
        const ASMRAM_FLAGS b = mode(eab, 1);
        // Input-register clears go by port; the read-address and data-out clears by their own choice.
        bool in_use = any(m_second ? b : a, {47, 50, 45, 19});
        for (const ASMRAM_FLAGS* flags : {&a, &b})
            in_use = in_use || (t(*flags, 20) && t(*flags, 25) == m_second) ||
                     (t(*flags, 21) && t(*flags, 27) == m_second);
        if (in_use)
            mux_select(eab, 1, streams);
    }
}

void ASMRAM_STAGE0_SELECT_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const long32 index = group_index();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const ASMRAM_FLAGS flags =
            index == 0 || index == 1 ? mode(eab, static_cast<int>(index)) : ASMRAM_FLAGS();
        unsigned value = 0;
        if (t(flags, m_first_flag) || t(flags, m_first_flag + 1))
            value = 1;
        else if (m_enables == 4 && (t(flags, m_first_flag + 2) || t(flags, m_first_flag + 3)))
            value = 2;
        mux_select_cga_enum(eab, value, streams);
    }
}

// ---- control input routing ----

namespace {

const int M20K_INPUT = 599, ROWCLKSEL = 600, GLOBAL_LOCAL_SEL = 602, LEIMSEL = 603, LEIM = 445;

int type_or_none(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : asmram_re_type(node);
}

// The two LEIM lines of an input kind for a group index.
void leim_pair(ASMRAM_INPUT_ROUTING_GROUP::INPUT input, long32 index, ulong32* first, ulong32* second) {
    switch (input) {
    case ASMRAM_INPUT_ROUTING_GROUP::READ_ENABLE_INPUT:
        *first = 14, *second = 34;
        break;
    case ASMRAM_INPUT_ROUTING_GROUP::WRITE_ENABLE_INPUT:
        *first = 15, *second = 35;
        break;
    case ASMRAM_INPUT_ROUTING_GROUP::CLOCK_ENABLE_INPUT:
        *first = index == 2 || index == 3 ? 36 : 16;
        *second = *first + 1;
        break;
    case ASMRAM_INPUT_ROUTING_GROUP::CLEAR_INPUT:
        *first = 12, *second = 32;
        break;
    case ASMRAM_INPUT_ROUTING_GROUP::CLOCK_INPUT:
        *first = 13, *second = 33;
        break;
    }
}

struct ROUTING_TEXTS {
    const char* leim_index;   // own tree's LEIM index check
    const char* leim_index_2; // partner tree's
};

ROUTING_TEXTS routing_texts(ASMRAM_INPUT_ROUTING_GROUP::INPUT input) {
    switch (input) {
    case ASMRAM_INPUT_ROUTING_GROUP::READ_ENABLE_INPUT:
        return {"leim_index==LEIM14 || leim_index==LEIM34", "leim_index_2==LEIM34 || leim_index_2==LEIM14"};
    case ASMRAM_INPUT_ROUTING_GROUP::WRITE_ENABLE_INPUT:
        return {"leim_index==LEIM35 || leim_index==LEIM15", "leim_index_2==LEIM35 || leim_index_2==LEIM15"};
    case ASMRAM_INPUT_ROUTING_GROUP::CLOCK_ENABLE_INPUT:
        return {"(leim_index==LEIM17 || leim_index==LEIM16) || (leim_index==LEIM37 || leim_index==LEIM36)",
                "(leim_index_2==LEIM17 || leim_index_2==LEIM16) || (leim_index_2==LEIM37 || "
                "leim_index_2==LEIM36)"};
    case ASMRAM_INPUT_ROUTING_GROUP::CLEAR_INPUT:
        return {"leim_index==LEIM32 || leim_index==LEIM12", nullptr};
    case ASMRAM_INPUT_ROUTING_GROUP::CLOCK_INPUT:
        return {"leim_index==LEIM13 || leim_index==LEIM33", nullptr};
    }
    return {nullptr, nullptr};
}

} // namespace

ulong32 ASMRAM_INPUT_ROUTING_GROUP::table_value(long32 index, ulong32 line, bool is_inverted) const {
    ulong32 first = 0, second = 0;
    leim_pair(m_input, index, &first, &second);
    switch (m_input) {
    case READ_ENABLE_INPUT:
    case WRITE_ENABLE_INPUT: {
        if (index != 0 && index != 1)
            return 0;
        const ulong32 own = index == 0 ? first : second, other = index == 0 ? second : first;
        const ulong32 value = line == own ? 0 : line == other ? 1 : line == ROW_CLOCK ? 2 : 99;
        return value == 99 ? 0 : value + (is_inverted ? 3 : 0);
    }
    case CLOCK_ENABLE_INPUT: {
        if (index < 0 || index > 3)
            return 0;
        const ulong32 value = line == first ? 0 : line == second ? 1 : 99;
        return value == 99 ? 0 : value + (is_inverted ? 2 : 0);
    }
    case CLEAR_INPUT:
    case CLOCK_INPUT: {
        if (index != 0 && index != 1)
            return 0;
        const ulong32 own = index == 0 ? first : second;
        const ulong32 value = line == own ? 0 : line == ROW_CLOCK ? 1 : 99;
        return value == 99 ? 0 : value + (is_inverted ? 2 : 0);
    }
    }
    return 0;
}

ulong32 ASMRAM_INPUT_ROUTING_GROUP::own_line(const CDB_RE_NODE* source) const {
    ASMRAM_CHECK(type_or_none(source) == M20K_INPUT, "type==CDB_RE_M20K_INPUT");
    const CDB_RE_NODE* node = asmram_driver_of(source);
    if (m_input == CLOCK_ENABLE_INPUT) {
        if (type_or_none(node) == GLOBAL_LOCAL_SEL) {
            node = asmram_driver_of(node);
            ASMRAM_CHECK(type_or_none(node) == LEIMSEL, "type==CDB_RE_LEIMSEL");
        } else {
            ASMRAM_CHECK(type_or_none(node) == LEIMSEL,
                         "type==CDB_RE_GLOBAL_LOCAL_SEL || type==CDB_RE_LEIMSEL");
        }
        node = asmram_driver_of(node);
    } else {
        ASMRAM_CHECK(type_or_none(node) == GLOBAL_LOCAL_SEL, "type==CDB_RE_GLOBAL_LOCAL_SEL");
        node = asmram_driver_of(node);
        if (type_or_none(node) == ROWCLKSEL)
            return ROW_CLOCK;
        if (m_input == READ_ENABLE_INPUT || m_input == WRITE_ENABLE_INPUT) {
            ASMRAM_CHECK(type_or_none(node) == LEIMSEL, "type==CDB_RE_LEIMSEL");
            node = asmram_driver_of(node);
        }
    }
    ASMRAM_CHECK(type_or_none(node) == LEIM, "type==CDB_RE_LEIM_ENUM");
    const ulong32 line = asmram_re_index(node);
    ulong32 first = 0, second = 0;
    leim_pair(m_input, m_input == CLOCK_ENABLE_INPUT && line >= 36 ? 2 : 0, &first, &second);
    ASMRAM_CHECK(line == first || line == second, routing_texts(m_input).leim_index);
    return line;
}

ulong32 ASMRAM_INPUT_ROUTING_GROUP::partner_free_line(const CDB_RE_NODE* source) const {
    ASMRAM_CHECK(type_or_none(source) == M20K_INPUT, "type_2==CDB_RE_M20K_INPUT");
    const CDB_RE_NODE* node = asmram_driver_of(source);
    if (type_or_none(node) == GLOBAL_LOCAL_SEL) {
        node = asmram_driver_of(node);
        if (m_input == CLOCK_ENABLE_INPUT)
            ASMRAM_CHECK(type_or_none(node) == LEIMSEL, "type_2==CDB_RE_LEIMSEL");
        else
            ASMRAM_CHECK(type_or_none(node) == LEIMSEL || type_or_none(node) == ROWCLKSEL,
                         "type_2==CDB_RE_LEIMSEL || type_2 == CDB_RE_ROWCLKSEL");
        if (type_or_none(node) == ROWCLKSEL)
            return ROW_CLOCK;
    } else {
        ASMRAM_CHECK(type_or_none(node) == LEIMSEL,
                     "type_2==CDB_RE_GLOBAL_LOCAL_SEL || type_2==CDB_RE_LEIMSEL");
    }
    node = asmram_driver_of(node);
    ASMRAM_CHECK(type_or_none(node) == LEIM, "type_2==CDB_RE_LEIM_ENUM");
    const ulong32 line = asmram_re_index(node);
    ulong32 first = 0, second = 0;
    leim_pair(m_input, m_input == CLOCK_ENABLE_INPUT && line >= 36 ? 2 : 0, &first, &second);
    ASMRAM_CHECK(line == first || line == second, routing_texts(m_input).leim_index_2);
    return line == first ? second : first;
}

void ASMRAM_INPUT_ROUTING_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const long32 index = group_index();
    ASMRAM_CHECK(index != -1, "m_asmdb_arch_group->get_index()!= -1");
    ASMRAM_CHECK(block_type_number() == 39, "block_type==BLOCK_MEAB");
    static const int KINDS[] = {SPACE::READ_ENABLE, SPACE::WRITE_ENABLE, SPACE::CLOCK_ENABLE, SPACE::CLEAR,
                                SPACE::CLOCK};
    const int kind = KINDS[m_input];
    ulong32 first = 0, second = 0;
    leim_pair(m_input, index, &first, &second);
    const ulong32 default_line = (m_input == CLOCK_ENABLE_INPUT || index != 1) ? first : second;
    const bool has_partner =
        m_input == READ_ENABLE_INPUT || m_input == WRITE_ENABLE_INPUT || m_input == CLOCK_ENABLE_INPUT;
    static const ulong32 CE_PARTNERS[] = {1, 0, 3, 2};
    const ulong32 partner_index = m_input == CLOCK_ENABLE_INPUT
                                      ? (index >= 0 && index <= 3 ? CE_PARTNERS[index] : 0)
                                      : (index == 0 ? 1 : 0);
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        const ulong32 line_index = static_cast<ulong32>(index);
        const CDB_RE_NODE* own = source(eab, kind, line_index);
        const bool is_inverted = inverted(eab, kind, line_index);
        bool is_used = used(eab, kind, line_index);
        bool read_both_ports = false;
        if (m_input == WRITE_ENABLE_INPUT) {
            is_used = is_used || usage(eab) == 1;
            read_both_ports = true;
        }
        ulong32 value = table_value(index, default_line, is_inverted);
        bool any_port_rom = false;
        if (read_both_ports)
            any_port_rom = t(mode(eab, 0), 1) || t(mode(eab, 1), 1);
        if (!is_used)
            continue;
        if (own != nullptr) {
            value = table_value(index, own_line(own), is_inverted);
        } else if (has_partner) {
            const CDB_RE_NODE* partner = source(eab, kind, partner_index);
            if (partner != nullptr) {
                const ulong32 line = partner_free_line(partner);
                if (line != ROW_CLOCK)
                    value = table_value(index, line, is_inverted);
            } else if (m_input == WRITE_ENABLE_INPUT && any_port_rom) {
                value = 3;
            }
        }
        mux_select_cga_enum(eab, static_cast<unsigned>(value), streams);
    }
}

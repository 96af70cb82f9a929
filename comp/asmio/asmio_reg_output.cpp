// Data inversion, pin mode and output-register selection of the I/O cell, and the groups that give the
// pins no atom occupies their settings at the end of the phase.
#include "asmio_reg.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "settingsfile/cfg_settings.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_pe_force_weak_pull_up", "asmio_original_oe0_setting"};
} // namespace

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using T = ASMIO_ELEMENT_TEST;
using R = ASMIO_ELEMENT_RULE;
constexpr long32 ANY = ASMIO_NO_REGISTER_KIND;

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) {
    return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b);
}

// The pad atom of the cell; a cell without one cannot answer the pad's settings.
CDB_ATOM_NODE* pad_atom_of(ASMIO_ATOM_FACTS& facts) {
    CDB_ATOM_NODE* pad = facts.pad_atom();
    ASMIO_GROUP_CHECK(pad != nullptr, "pad_atom != NULL");
    return pad;
}

// The operation mode of an output phase alignment (setting 85): 0 register, 1 stage (data path); 2 and 3
// the output-enable path's.
int operation_mode(const CDB_ATOM_NODE* atom) {
    return asmio_read_enum(atom, 85, "Illegal Operation Mode");
}
[[noreturn]] void illegal_operation_mode() {
    ASMIO_GROUP_FAIL("Illegal operation mode for output phase alignment");
}

// The block type of the structured-ASIC families' pin lists, by the database block type.
ASMDB_ARCH_GROUP_BLOCK_TYPE fixara_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE database,
                                              std::initializer_list<std::pair<int, int>> map) {
    for (const auto& entry : map)
        if (static_cast<int>(database) == entry.first)
            return block(entry.second);
    ASMIO_GROUP_FAIL("Unknown Fixara Block Type");
}

// The standard description of the pad atom's I/O standard (null when the pad does not support it).
const DEV_IO_STANDARD_DESC* pad_standard_desc(const CDB_ATOM_NODE* pad_atom) {
    const int standard = asmio_read_enum(pad_atom, 15, "Illegal I/O Standard");
    const DEV_PAD_INFO* pads =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_pad_info() : nullptr;
    const DEV_PAD* pad =
        pads != nullptr ? pads->get_pad_by_global_id(pad_atom->get_location_index()) : nullptr;
    return pad != nullptr ? pad->get_io_standard_desc_by_enum(standard) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

bool asmio_sundrav_invert_oe0() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ASMIO_GROUP_CHECK(device != nullptr, "m_dev_device != NULL");
    const DEV_BASIC_INFO* basic = device->get_basic_info();
    ASMIO_GROUP_CHECK(basic != nullptr, "m_dev_basic_info != NULL");
    const int d = static_cast<int>(basic->get_device_enum());
    bool invert = true;
    if ((d >= 36 && d <= 38) || (d >= 167 && d <= 170)) {
        const DEV_PART_ENUM part = basic->get_part_enum();
        invert = !(part != DEV_PART_GENERIC && DEV_PART_MANAGER().test_part_trait_of(part, 13));
    }
    if (cfg_is_on("asmio_original_oe0_setting", false))
        invert = false;
    return invert;
}

// ---------------------------------------------------------------------------------------------------------

namespace {

struct DATA_INVERT_VARIANT {
    bool database_block_type;
    bool fixara;
    bool lo_data_on_index_0;
};

// The data port of a half-rate stage for the arch-group index: 0 when the stage goes on to the next rule.
int half_rate_port(long32 idx, const int (&ports)[4]) {
    ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal index");
    return ports[idx];
}

} // namespace

ASMIO_MIO_DATA_INVERT::ASMIO_MIO_DATA_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_pin_block_type(block(134)), m_unused_data_invert(true) {
    const DATA_INVERT_VARIANT v = asmio_choose_by_family<DATA_INVERT_VARIANT>({
        {{8, 48}, {false, false, false}},
        {{14, 42, 44, 50, 51}, {true, false, true}},
        {{31, 32}, {false, true, true}},
    });
    if (v.database_block_type)
        m_pin_block_type = arch_group->get_block_type();
    if (v.fixara)
        m_pin_block_type = fixara_block_type(arch_group->get_block_type(), {{187, 134}});
    m_lo_data_on_index_0 = v.lo_data_on_index_0;
}

void ASMIO_MIO_DATA_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const bool half = facts->has(M::ASMIO_DDIO_OUT_HR_LO) || facts->has(M::ASMIO_DDIO_OUT_HR_HI);
    const long32 idx = group_index();
    const bool lo0 = m_lo_data_on_index_0;
    int follow = 0;
    unsigned short follow_index = 0;
    bool check_buffer = false;

    // The half-rate stages, each on its two indexes.
    static const R kHrLo = R(M::ASMIO_DDIO_OUT_HR_LO, ANY, T::ALWAYS)
                               .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                                             M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO});
    static const R kHrHi =
        R(M::ASMIO_DDIO_OUT_HR_HI, ANY, T::ALWAYS)
            .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUT_FF, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                          M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI});
    if (facts->has(M::ASMIO_DDIO_OUT_HR_LO)) {
        asmio_check_mask(kHrLo, *facts);
        const int p = lo0 ? half_rate_port(idx, {548, 0, 549, 0}) : half_rate_port(idx, {0, 549, 0, 548});
        if (p != 0 && facts->io_type() == M::ASMIO_DDIO_OUT_HR_LO)
            follow = p;
    }
    if (follow == 0 && facts->has(M::ASMIO_DDIO_OUT_HR_HI)) {
        asmio_check_mask(kHrHi, *facts);
        const int p = lo0 ? half_rate_port(idx, {0, 548, 0, 549}) : half_rate_port(idx, {549, 0, 548, 0});
        if (p != 0 && facts->io_type() == M::ASMIO_DDIO_OUT_HR_HI)
            follow = p;
    }
    if (follow == 0) {
        const M::ASMIO_IO_USAGE_ENUM phase_flags[] = {M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                                                      M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO,
                                                      M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI};
        const M::ASMIO_IO_USAGE_ENUM* phase = nullptr;
        for (const M::ASMIO_IO_USAGE_ENUM& flag : phase_flags)
            if (phase == nullptr && facts->has(flag))
                phase = &flag;
        if (phase != nullptr) {
            // The first phase-alignment flag set decides.
            if (facts->io_type() != *phase || half)
                return;
            ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal index");
            if (idx >= 2)
                return;
            follow = 19;
            follow_index = static_cast<unsigned short>(idx);
        } else if (facts->has(M::ASMIO_OUT_FF)) {
            asmio_require_clear(*facts, M::ASMIO_DDIO_OUT);
            asmio_require_clear(*facts, M::ASMIO_DDIO_OUT_HR_LO);
            check_buffer = atom->is_io_obuf();
            if (ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(395)) && idx == 0 &&
                !half)
                follow = 19;
        } else if (facts->has(M::ASMIO_DDIO_OUT)) {
            if (!(asmio_element_test(R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 607), *facts) && !half))
                return;
            ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal Data Index!");
            if (idx >= 2)
                return;
            follow = (idx == 1) == lo0 ? 549 : 548;
        } else if (facts->has(M::ASMIO_PSEUDO_DIFF_OUT)) {
            if (asmio_element_test(R(M::ASMIO_PSEUDO_DIFF_OUT, ANY, T::PSEUDO_DIFF_OUT), *facts) && idx == 0)
                follow = 10;
        } else if (facts->has(M::ASMIO_OBUF)) {
            if (atom->is_io_obuf() && idx == 0)
                follow = 9;
        }
    }
    ulong32 value = 0;
    if (follow != 0 && asmio_port_polarity(atom, asmio_port(follow), follow_index, value))
        write(*facts, value, streams);
    if (check_buffer) {
        const CDB_ATOM_ITERM* obuf_iterm = asmio_connected_input(atom, asmio_port(9));
        ASMIO_GROUP_CHECK(obuf_iterm != nullptr, "OBUF MUST BE CONNECTED!!!");
        ASMIO_GROUP_CHECK(!obuf_iterm->is_inverted(), "!(obuf_iterm->is_inverted())");
    }
}

void ASMIO_MIO_DATA_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASM_IO_PIN_MODE_TYPE unused_mode = ASM_MODEL::s_modular_io_pin_model->get_unused_pin_mode();
    write_pin_list(
        m_pin_block_type,
        [&](ulong32, M::IO_PIN_TYPE type, ulong32& value) {
            switch (type) {
            case M::UNBONDED:
                value = m_unused_data_invert;
                return true;
            case M::UNUSED:
                if (unused_mode == ASM_IO_PIN_MODE_INPUT)
                    value = !m_unused_data_invert;
                else if (unused_mode == ASM_IO_PIN_MODE_OUTPUT)
                    value = m_unused_data_invert;
                else
                    ASMIO_GROUP_FAIL("Unsupported unused pin mode");
                return true;
            default:
                return false;
            }
        },
        streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_PIN_MODE::ASMIO_MIO_PIN_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_pin_block_type(arch_group->get_block_type()) {
    const bool fixara =
        asmio_choose_by_family<bool>({{{8, 14, 42, 44, 48, 50, 51}, false}, {{31, 32}, true}});
    if (fixara)
        m_pin_block_type =
            fixara_block_type(arch_group->get_block_type(), {{146, 134}, {149, 134}, {147, 60}, {148, 61}});
}

namespace {

// The registered output-enable usages, each with its element test and its data port.
const R kOeRegisterRules[] = {
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, ANY, T::IO_TYPE, -1).with_action(19),
    R(M::ASMIO_OE_FF, ANY, T::FF_IN_MODE, 396).with_clear({M::ASMIO_DDIO_OE}).with_action(19),
    R(M::ASMIO_DDIO_OE, ANY, T::DDIO_OE_AT, 608).with_action(21),
};

} // namespace

void ASMIO_MIO_PIN_MODE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool is_reg = false;
    for (const R& rule : kOeRegisterRules) {
        if (!facts->has(rule.flag))
            continue;
        is_reg = true;
        asmio_check_mask(rule, *facts);
        if (asmio_element_test(rule, *facts))
            ASMIO_GROUP_CHECK(asmio_is_connected(atom, rule.action), "cdb_is_connected(atom_iterm)");
    }
    const bool ibuf = facts->has(M::ASMIO_IBUF);
    const bool obuf = facts->has(M::ASMIO_OBUF);
    const bool input_only = !is_reg && ibuf && !obuf;
    const bool is_bidir = ibuf && obuf;
    bool is_open_drain = false;
    if (obuf && atom->is_io_obuf())
        is_open_drain = asmio_read_bool(atom, 22, "Illegal open_drain atom state");
    if (input_only) {
        ASMIO_GROUP_CHECK(!is_open_drain, "!is_open_drain");
        write(*facts, ASM_IO_PIN_MODE_INPUT, streams);
        return;
    }
    if (!atom->is_io_obuf())
        return;
    if (asmio_data_flag(pad_standard_desc(pad_atom_of(*facts)), 41)) {
        ASMIO_GROUP_CHECK(!is_bidir, "!is_bidir");
        ASMIO_GROUP_CHECK(!is_open_drain, "!is_open_drain");
        ASMIO_GROUP_CHECK(!is_reg, "!is_reg");
    }
    ASM_IO_PIN_MODE_TYPE mode;
    if (asmio_is_connected(atom, 21)) {
        if (is_reg)
            mode =
                is_open_drain ? ASM_IO_PIN_MODE_REG_TRISTATE_OPEN_DRAIN : ASM_IO_PIN_MODE_REG_TRISTATE_OUTPUT;
        else
            mode = is_open_drain ? ASM_IO_PIN_MODE_TRISTATE_OPEN_DRAIN : ASM_IO_PIN_MODE_TRISTATE_OUTPUT;
    } else {
        ASMIO_GROUP_CHECK(!is_reg, "!is_reg");
        mode = is_open_drain ? ASM_IO_PIN_MODE_OPEN_DRAIN : ASM_IO_PIN_MODE_OUTPUT;
    }
    write(*facts, mode, streams);
}

void ASMIO_MIO_PIN_MODE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    ASM_IO_PIN_MODE_TYPE unbonded = ASM_MODEL::s_modular_io_pin_model->get_unbonded_pin_mode();
    ASM_IO_PIN_MODE_TYPE unused = ASM_MODEL::s_modular_io_pin_model->get_unused_pin_mode();
    if (cfg_is_on("asm_pe_force_weak_pull_up", false))
        unbonded = unused = ASM_IO_PIN_MODE_INPUT;
    write_pin_list(
        m_pin_block_type,
        [&](ulong32, M::IO_PIN_TYPE type, ulong32& value) {
            switch (type) {
            case M::UNBONDED:
                value = unbonded;
                return true;
            case M::UNUSED:
                value = unused;
                return true;
            case M::VREF:
                value = ASM_IO_PIN_MODE_INPUT;
                return true;
            default:
                return false;
            }
        },
        streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_REG_FEEDS_PIN_OUT::ASMIO_MIO_REG_FEEDS_PIN_OUT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_delay_one_is_direct(asmio_choose_by_family<bool>({{{14, 44}, false}, {{42}, true}})) {}

void ASMIO_MIO_REG_FEEDS_PIN_OUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool is_register = false;
    if (facts->has(M::ASMIO_OUT_FF)) {
        asmio_require_clear(*facts, M::ASMIO_DDIO_OUT);
        is_register = ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(395));
    } else if (facts->has(M::ASMIO_DDIO_OUT)) {
        is_register = asmio_element_test(R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 0), *facts);
    } else if (facts->has(M::ASMIO_OBUF)) {
        if (atom->is_io_obuf())
            write(*facts, 0, streams);
        return;
    } else if (!facts->has(M::ASMIO_IBUF) && !facts->has(M::ASMIO_PAD)) {
        ASMIO_GROUP_FAIL("Unknown I/O mask state");
    }
    if (!is_register)
        return;
    const ulong32 delay = asmio_read_uint(pad_atom_of(*facts), 14, "Illegal delay value");
    write(*facts, delay == 0 || (delay == 1 && m_delay_one_is_direct) ? 2 : 3, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL::ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    asmio_choose_by_family<bool>({{{31, 32, 50, 51}, true}});
}

void ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool is_register = false;
    bool is_stage = false;
    bool is_out_buf = false;
    if (facts->has(M::ASMIO_OUT_FF)) {
        asmio_require_clear(*facts, M::ASMIO_DDIO_OUT);
        is_register = ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(395));
    } else if (facts->has(M::ASMIO_DDIO_OUT)) {
        is_stage = asmio_element_test(R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 607), *facts);
    } else if (facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) {
        if (asmio_element_test(R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, ANY, T::OUTPUT_PHASE_ALIGN_AT, 607),
                               *facts)) {
            const int mode = operation_mode(atom);
            if (mode == 0)
                is_register = true;
            else if (mode == 1)
                is_stage = true;
            else
                illegal_operation_mode();
        }
    } else if (facts->has(M::ASMIO_OBUF)) {
        is_out_buf = atom->is_io_obuf();
    } else if (!facts->has(M::ASMIO_IBUF) && !facts->has(M::ASMIO_PAD)) {
        ASMIO_GROUP_FAIL("Unknown I/O mask state");
    }
    CDB_ATOM_NODE* pad = pad_atom_of(*facts);
    const ulong32 t4_delay = asmio_read_uint(pad, 148, "Illegal T4 delay setting");
    const bool negative_pin = asmio_read_bool(pad, 18, "Illegal Negative Pin");
    const ulong32 t4 = negative_pin || is_out_buf ? 0 : t4_delay;
    if (is_stage || t4 != 0) {
        ASMIO_GROUP_CHECK(!is_out_buf, "!is_out_buf");
        write(*facts, 3, streams);
    } else if (is_register) {
        write(*facts, 2, streams);
    } else if (is_out_buf) {
        write(*facts, 0, streams);
    }
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_CLR_SELECT_DDIO_OE::ASMIO_MIO_CLR_SELECT_DDIO_OE(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    const bool vl5 = asmio_choose_by_family<bool>({{{8, 14, 31, 32, 42, 44, 50, 51}, false}, {{48}, true}});
    m_ignore_phase_align_oe = vl5;
    m_invert_select = vl5;
}

void ASMIO_MIO_CLR_SELECT_DDIO_OE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool select = false;
    if (facts->has(M::ASMIO_DDIO_OE)) {
        asmio_require_clear(*facts, M::ASMIO_OE_FF);
        select = true;
    } else if (!m_ignore_phase_align_oe && facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)) {
        asmio_require_clear(*facts, M::ASMIO_OE_FF);
        if (!asmio_element_test(R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, ANY, T::OUTPUT_PHASE_ALIGN_AT, 608),
                                *facts))
            return;
        const int mode = operation_mode(atom);
        if (mode != 2 && mode != 3)
            illegal_operation_mode();
        select = mode == 3;
    } else {
        return;
    }
    write(*facts, (select != m_invert_select) ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_DDIO_SELECT_REG::ASMIO_MIO_DDIO_SELECT_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {}

void ASMIO_MIO_DDIO_SELECT_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    if (facts->has(M::ASMIO_DDIO_OUT)) {
        asmio_require_clear(*facts, M::ASMIO_OUT_FF);
        asmio_require_clear(*facts, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT);
        write(*facts, 1, streams);
    } else if (facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) {
        asmio_require_clear(*facts, M::ASMIO_OUT_FF);
        if (facts->io_type() != M::ASMIO_OUTPUT_PHASE_ALIGN_OUT)
            return;
        const int mode = operation_mode(atom);
        if (mode != 0 && mode != 1)
            illegal_operation_mode();
        write(*facts, static_cast<ulong32>(mode), streams);
    }
}

// ---------------------------------------------------------------------------------------------------------

namespace {
// Structured-ASIC families only; the pin list of the database block type's pins.
ASMDB_ARCH_GROUP_BLOCK_TYPE scan_chain_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE database) {
    asmio_choose_by_family<bool>({{{31, 32}, true}});
    return fixara_block_type(database, {{184, 60}, {188, 60}, {185, 61}, {189, 61}, {186, 134}, {190, 134}});
}
} // namespace

ASMIO_MIO_FX_SCAN_CHAIN_BYPASS::ASMIO_MIO_FX_SCAN_CHAIN_BYPASS(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_pin_block_type(scan_chain_block_type(arch_group->get_block_type())) {}

void ASMIO_MIO_FX_SCAN_CHAIN_BYPASS::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    write_pin_list(
        m_pin_block_type,
        [](ulong32, M::IO_PIN_TYPE type, ulong32& value) {
            value = 1;
            return type != M::USED;
        },
        streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_RB_OE0_INV::ASMIO_MIO_RB_OE0_INV(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_invert_oe0(false) {
    asmio_choose_by_family<bool>({{{8}, true}}, "Unknown Family");
    m_invert_oe0 = asmio_sundrav_invert_oe0();
}

void ASMIO_MIO_RB_OE0_INV::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    bool value = m_invert_oe0;
    const ulong32 gid = atom->get_location_index();
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    if (gid != DEV_ILLEGAL_GLOBAL_ID && proxy != nullptr && proxy->is_hps_devce() &&
        proxy->get_pad_info() != nullptr) {
        const DEV_PAD* pad = proxy->get_pad_info()->get_pad_by_global_id(gid);
        if (pad != nullptr && pad->is_valid_bool_enum(8) && pad->get_bool_data(8) &&
            pad->is_valid_bool_enum(149) && pad->get_bool_data(149))
            value = false;
    }
    mux_select(static_cast<ulong32>(index), value ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Rows

namespace {

const ASMIO_FACTORY_ROW kGeneralRows[] = {
    ASMIO_ROW(261, 261, ASMIO_MIO_CLR_SELECT_DDIO_OE),
    ASMIO_ROW(262, 262, ASMIO_MIO_DDIO_SELECT_REG),
    ASMIO_ROW(305, 305, ASMIO_MIO_DATA_INVERT),
    ASMIO_ROW(308, 308, ASMIO_MIO_REG_FEEDS_PIN_OUT),
    ASMIO_ROW(309, 309, ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL),
    ASMIO_ROW(502, 504, ASMIO_MIO_PIN_MODE),
    ASMIO_ROW(2474, 2474, ASMIO_MIO_FX_SCAN_CHAIN_BYPASS),
};
const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(261, 261, ASMIO_MIO_CLR_SELECT_DDIO_OE),
    ASMIO_ROW(305, 305, ASMIO_MIO_DATA_INVERT),
    ASMIO_ROW(504, 504, ASMIO_MIO_PIN_MODE),
    ASMIO_ROW(4548, 4548, ASMIO_MIO_RB_OE0_INV),
};
const ASMIO_FACTORY_ROWS kGeneral(ASMIO_FACTORY_MIO, kGeneralRows);
const ASMIO_FACTORY_ROWS kSundrav(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace

// RAM mode and configuration settings (see asm_ram_modes.h).
#define ASMRAM_SOURCE "comp/asmram/asm_ram"
#include "asm_ram_modes.h"

#include "asmram_model_krn_export.h"
#include "asmram_util.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "netutil/cut_ram_util.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{
    "m20k_allow_use_of_bist_feature", "vlv_enable_all_read_before_write_modes",
    "vlv_enable_sp_read_before_write_modes", "vlv_enable_tdp_read_before_write_modes"};
} // namespace

using namespace asmram;

namespace {

const char* const UNSUPPORTED_USAGE = "Unsupported RAM usage";

const std::vector<ASMRAM_FLAG_RULE>& mode_rules() {
    static const std::vector<ASMRAM_FLAG_RULE> RULES = {
        {643, 0, ASMRAM_USAGE_ANY, {}, {}, {}, ASMRAM_VALUE_CONSTANT, 1},
        {649, 0, ASMRAM_USAGE_ONE, {}, {}, {}, ASMRAM_VALUE_FLAG, 31},
        {651, 0, ASMRAM_USAGE_STRICT, {}, {4, 29, 31}, {}, ASMRAM_VALUE_CONSTANT, 1},
        // The port-B flow-through setting follows port A's flags.
        {652, 0, ASMRAM_USAGE_STRICT, {}, {4, 29, 31}, {}, ASMRAM_VALUE_CONSTANT, 1},
        {653, 0, ASMRAM_USAGE_STRICT, {}, {75, 76}, {4, 29, 31}, ASMRAM_VALUE_CONSTANT, 1},
        {654, 1, ASMRAM_USAGE_STRICT, {}, {75, 76}, {4, 29, 31}, ASMRAM_VALUE_CONSTANT, 1},
        {658, 0, ASMRAM_USAGE_ONE, {}, {}, {}, ASMRAM_VALUE_FLAG, 80},
        {661, 0, ASMRAM_USAGE_ONE, {}, {}, {}, ASMRAM_VALUE_CONSTANT, 0, true},
    };
    return RULES;
}

} // namespace

#define ASMRAM_DEFINE_MODE_RULE_CLASS(NAME, TYPE)                                                            \
    ASMRAM_DEFINE_FLAG_RULE_CLASS(NAME, TYPE, mode_rules, UNSUPPORTED_USAGE)

ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_ENABLE, 643)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_USE_PACKED_MODE, 649)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_FLOW_THROUGH_MODE, 651)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_FLOW_THROUGH_MODE_B, 652)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_NEW_DATA_MODE, 653)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_NEW_DATA_MODE_B, 654)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASM_RAM_ENABLE_ECC, 658)
ASMRAM_DEFINE_MODE_RULE_CLASS(ASMRAM_RAM_ERAM_POWERDOWN, 661)

// ---- data width ----

namespace {

// The code of a width; -1 where the width has none.
int width_code(unsigned width, bool family_48) {
    struct CODE {
        unsigned width;
        int family_48;
        int other;
    };
    static const CODE CODES[] = {{1, 0, 0},  {2, 1, 1},   {4, 2, 2},   {5, 2, -1},  {8, 5, 3},
                                 {9, -1, 5}, {10, 5, -1}, {16, 6, 4},  {18, -1, 6}, {20, 6, -1},
                                 {32, 8, 7}, {36, -1, 8}, {40, 8, -1}, {72, -1, 9}, {144, -1, 10}};
    for (const CODE& c : CODES)
        if (c.width == width)
            return family_48 ? c.family_48 : c.other;
    return -1;
}

} // namespace

void ASMRAM_DATA_WRITE_MODE_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        const int u = usage(eab);
        if (u == 0)
            continue;
        ASMRAM_CHECK(u == 1, "Unsupported RAM mode");
        const unsigned width = SPACE::get_port_width(mode(eab, m_port), SPACE::PORT_TYPE_1);
        const int code = width_code(width, base_family() == 48);
        if (code >= 0)
            mux_select(eab, static_cast<ulong32>(code), streams);
    }
}

// ---- usage mode ----

void ASMRAM_USAGE_MODE_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        const int u = usage(eab);
        if (u == 0)
            continue;
        ASMRAM_CHECK(u == 1, UNSUPPORTED_USAGE);
        const ASMRAM_FLAGS flags = mode(eab, m_port);
        if (t(flags, 1))
            mux_select(eab, 0, streams);
        else if (t(flags, 4))
            mux_select(eab, 1, streams);
        else if (any(flags, {3, 29, 30}))
            mux_select(eab, 2, streams);
        else if (m_strict)
            ASMRAM_ERROR(UNSUPPORTED_USAGE);
    }
}

// ---- ROM only, content file, true dual port ----

void ASM_RAM_IS_ROM_ONLY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    if (n == 0)
        return;
    // The medium block model answers whether a port is an intrinsic ROM.
    const auto* medium = dynamic_cast<const ASM_RAM_MODEL_KRN_MEAB*>(m_ram_model);
    ASMRAM_CHECK(medium != nullptr, "m_ram_model is a medium block model");
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const bool rom =
            medium->is_intrinsic_rom(eab, SPACE::PORT_A) && medium->is_intrinsic_rom(eab, SPACE::PORT_B);
        mux_select(eab, rom ? 1 : 0, streams);
    }
}

void ASM_RAM_USE_MIF::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 1) {
            mux_select(0, 1, streams);
            return;
        }
    }
}

ASM_RAM_USE_TRUE_DUAL_PORT_MODE::ASM_RAM_USE_TRUE_DUAL_PORT_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                 ASM_RAM_MODEL_BASE* ram_model)
    : ASMRAM_EOP_GROUP(arch_group, ram_model) {
    const int family = base_family();
    if (family_in(family, {31, 32, 42, 48, 50, 51}))
        m_family_allows_single_port_tdp = true;
    else if (family_in(family, {6, 14, 15, 30, 44, 56}))
        m_family_allows_single_port_tdp = false;
    else
        ASMRAM_ERROR("Unexpected Family");
}

void ASM_RAM_USE_TRUE_DUAL_PORT_MODE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const ASMRAM_FLAGS flags = mode(eab, 0);
        bool value = t(flags, 29) || t(flags, 31);
        if ((block_type_number() == 39 || m_family_allows_single_port_tdp) && (t(flags, 4) || t(flags, 1)) &&
            !t(flags, 54))
            value = true;
        mux_select(eab, value ? 1 : 0, streams);
    }
}

// ---- write option ----

void ASMRAM_WRITE_OPTION_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        const ASMRAM_FLAGS flags = mode(eab, m_port);
        int write_mode = 0;
        if (t(flags, 79)) {
            if (base_family() == 48 && !cfg_is_on("vlv_enable_all_read_before_write_modes", false)) {
                if (t(flags, 4) && !cfg_is_on("vlv_enable_sp_read_before_write_modes", false))
                    ASMRAM_ERROR("VLV read before write mode in single port configuration is detected");
                if (t(flags, 29) && !cfg_is_on("vlv_enable_tdp_read_before_write_modes", false))
                    ASMRAM_ERROR("VLV read before write mode in true dual port configuration is detected");
            }
            write_mode = 1;
        }
        if (t(flags, 78)) {
            ASMRAM_CHECK(write_mode == 0, "write_mode == ASM_RAM_ILLEGAL_WRITE");
            write_mode = 2;
        }
        if (t(flags, 77)) {
            ASMRAM_CHECK(write_mode == 0, "write_mode == ASM_RAM_ILLEGAL_WRITE");
            write_mode = 3;
        }
        if (write_mode != 0)
            mux_select(eab, static_cast<ulong32>(write_mode), streams);
    }
}

// ---- atom phase ----

namespace {

// The medium-block EAB of the current atom, -1 for every other atom.
long32 medium_eab() {
    return ASM_MODEL::s_eab_index_meab;
}

} // namespace

void ASM_RAM_USE_EXTENDED_READ_PULSE_TAVIX::process_atom(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    if (medium_eab() == -1)
        return;
    mux_select(static_cast<ulong32>(medium_eab()),
               CUT_RAM_UTIL::ram_requires_slow_read_settings(atom) ? 1 : 0, streams);
}

void ASM_RAM_USE_EXTENDED_WRITE_PULSE_PARVEX::process_atom(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    if (medium_eab() == -1)
        return;
    ulong32 value = 0;
    if ((CUT_RAM_UTIL::ram_mode_is(atom, 0, 3) || CUT_RAM_UTIL::ram_mode_is(atom, 0, 29)) &&
        CUT_RAM_UTIL::ram_mode_is(atom, 1, 24) != CUT_RAM_UTIL::ram_mode_is(atom, 0, 24)) {
        const CDB_ATOM_ITERM* a = atom->get_input_term_by_type(P(33), 0);
        const CDB_ATOM_ITERM* b = atom->get_input_term_by_type(P(34), 0);
        if (a != nullptr && b != nullptr && a->is_connected() && b->is_connected()) {
            if (a->get_source() != b->get_source() || a->is_inverted() != b->is_inverted())
                value = 1;
        }
    }
    mux_select(static_cast<ulong32>(medium_eab()), value, streams);
}

void ASMRAM_RAM_ECC_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (medium_eab() == -1)
        return;
    const CUT_RAM_MODE flags = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    if (!t(flags, 80))
        return;
    const long32 index = m_asmdb_arch_group->get_index();
    if (index == 0) {
        enum CDB_ECC_PIPELINE_STAGE_ENABLED_ENUM : int {};
        ZTL_ENUM_TYPE<CDB_ECC_PIPELINE_STAGE_ENABLED_ENUM> stage(-1);
        ASM_MODEL::s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(184), &stage);
        mux_select_cga_enum(static_cast<ulong32>(medium_eab()), stage.get_int_value() == 0 ? 2 : 1, streams);
    } else if (index == 1) {
        mux_select_cga_enum(static_cast<ulong32>(medium_eab()), 1, streams);
    }
}

void ASMRAM_RAM_BIST_ENABLE::process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) {
    if (medium_eab() == -1)
        return;
    const bool bist = cfg_is_on("m20k_allow_use_of_bist_feature", false);
    mux_select_cga_enum(static_cast<ulong32>(medium_eab()), bist ? 1 : 0, streams);
}

// RAM register settings (see asm_ram_registers.h).
#define ASMRAM_SOURCE "comp/asmram/asm_ram_registers"
#include "asm_ram_registers.h"

#include "asmram_util.h"

using namespace asmram;

namespace {

const char* const READ_CLOCK_MISMATCH =
    "clock_index == static_cast<DWORD>(ram_mode.test(CDB_RAM_READ_ENABLE_CLOCK) ? 1 : 0)";
const char* const DATA_IN_CLOCK_MISMATCH =
    "clock_index == static_cast<DWORD>(ram_mode.test(CDB_RAM_DATA_IN_CLOCK) ? 1 : 0)";

// Every row takes the blocks of usage 1; a value given as a flag is that flag as 0 or 1.
const std::vector<ASMRAM_FLAG_RULE>& register_rules() {
    const ASMRAM_USAGE_RULE ONE = ASMRAM_USAGE_ONE;
    const ASMRAM_VALUE_RULE FLAG = ASMRAM_VALUE_FLAG;
    const ASMRAM_VALUE_RULE NOT_FLAG = ASMRAM_VALUE_NOT_FLAG;
    static const std::vector<ASMRAM_FLAG_RULE> RULES = {
        // type, port, usage, all of, any of, any of, value
        {593, 0, ONE, {}, {}, {}, FLAG, 9},
        {594, 1, ONE, {}, {}, {}, FLAG, 9},
        {595, 1, ONE, {48}, {}, {}, FLAG, 49},
        {598, 1, ONE, {8}, {}, {}, FLAG, 44},
        {601, 1, ONE, {11}, {}, {}, FLAG, 24},
        {602, 1, ONE, {13}, {}, {}, FLAG, 22},
        {606, 0, ONE, {}, {}, {}, NOT_FLAG, 57},
        {607, 1, ONE, {}, {}, {}, NOT_FLAG, 57},
        {608, 0, ONE, {}, {}, {}, NOT_FLAG, 58},
        {609, 1, ONE, {}, {}, {}, NOT_FLAG, 58},
        {614, 0, ONE, {}, {73, 74}, {}, NOT_FLAG, 73},
        {615, 1, ONE, {}, {73, 74}, {}, NOT_FLAG, 73},
        {616, 1, ONE, {48}, {}, {}, FLAG, 51},
        {617, 1, ONE, {8, 45}, {}, {}, FLAG, 5},
        {618, 0, ONE, {21}, {}, {}, FLAG, 27},
        {619, 1, ONE, {21}, {}, {}, FLAG, 27},
        {620,
         1,
         ONE,
         {11, 20},
         {},
         {},
         FLAG,
         25,
         false,
         false,
         20,
         11,
         "!(ram_mode.test(CDB_RAM_REG_READ_ADDRESS_CLEAR))"},
        {621,
         1,
         ONE,
         {13, 19},
         {},
         {},
         FLAG,
         23,
         false,
         false,
         19,
         13,
         "!(ram_mode.test(CDB_RAM_REG_READ_ENABLE_CLEAR))"},
        {628, 0, ONE, {48}, {}, {}, FLAG, 50},
        {629, 1, ONE, {48}, {}, {}, FLAG, 50},
        {630, 0, ONE, {11}, {}, {}, FLAG, 20},
        {631, 1, ONE, {11}, {}, {}, FLAG, 20},
        {632, 0, ONE, {8}, {}, {}, FLAG, 45, false, true},
        {633, 1, ONE, {8}, {}, {}, FLAG, 45, false, true},
        {638, 1, ONE, {13}, {}, {}, FLAG, 19},
        {639, 0, ONE, {12}, {}, {}, FLAG, 47, false, true},
    };
    return RULES;
}

} // namespace

#define ASMRAM_DEFINE_REGISTER_RULE_CLASS(NAME, TYPE)                                                        \
    ASMRAM_DEFINE_FLAG_RULE_CLASS(NAME, TYPE, register_rules, nullptr)

ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_REG_DATA_OUT, 593)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_REG_DATA_OUT_B, 594)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLK_BYTE_ENABLE_B, 595)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLK_DATA_B, 598)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLK_READ_ADDRESS_B, 601)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLK_READ_ENABLE_B, 602)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_ENABLE_CE_INPUT, 606)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_ENABLE_CE_INPUT_B, 607)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_ENABLE_CE_OUTPUT, 608)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_ENABLE_CE_OUTPUT_B, 609)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_CE_SELECT_OUTPUT, 614)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_CE_SELECT_OUTPUT_B, 615)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_BYTE_ENABLE_B, 616)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_B, 617)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_OUT, 618)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_OUT_B, 619)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_READ_ADDRESS_B, 620)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_SELECT_CLR_READ_ENABLE_B, 621)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_BYTE_ENABLE, 628)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_BYTE_ENABLE_B, 629)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_READ_ADDRESS, 630)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_READ_ADDRESS_B, 631)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_DATA_IN, 632)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_DATA_IN_B, 633)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_READ_ENABLE_B, 638)
ASMRAM_DEFINE_REGISTER_RULE_CLASS(ASM_RAM_USE_CLR_WRITE_ENABLE, 639)

void ASMRAM_REGISTER_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab)
        if (usage(eab) == 1)
            process_block(eab, mode(eab, m_port), streams);
}

void ASMRAM_INPUT_CLOCKS_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                              ASMDB_SETTING_STREAMS& streams) {
    // (register flag, its clock flag)
    static const int REGISTERS[][2] = {{8, 44}, {11, 24}, {13, 22}, {12, 46}, {48, 49}};
    for (const auto& r : REGISTERS)
        if (t(flags, r[0]))
            mux_select(eab, t(flags, r[1]) ? 1 : 0, streams);
}

void ASMRAM_DATA_OUT_CLOCK_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                                ASMDB_SETTING_STREAMS& streams) {
    if (t(flags, 9)) {
        mux_select(eab, t(flags, 26) ? 1 : 0, streams);
    } else if (t(flags, 21)) {
        if (m_port == 0) {
            // An unregistered data out cleared in a dual-port RAM follows port B's address clock.
            const bool b_clock = t(flags, 3) && !t(flags, 29) && t(mode(eab, 1), 24);
            mux_select(eab, b_clock ? 1 : 0, streams);
        } else {
            ASMRAM_CHECK(t(flags, 24) == t(flags, 22), READ_CLOCK_MISMATCH);
            mux_select(eab, t(flags, 24) ? 1 : 0, streams);
        }
    }
}

void ASMRAM_SHARED_CLOCK_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                              ASMDB_SETTING_STREAMS& streams) {
    // (first register, its clock), (second register, its clock)
    const int first = m_read_side ? 11 : 48, first_clock = m_read_side ? 24 : 49;
    const int second = m_read_side ? 13 : 8, second_clock = m_read_side ? 22 : 44;
    const char* mismatch = m_read_side ? READ_CLOCK_MISMATCH : DATA_IN_CLOCK_MISMATCH;
    if (!t(flags, first) && !t(flags, second))
        return;
    bool clock = t(flags, first) ? t(flags, first_clock) : t(flags, second_clock);
    if (t(flags, first) && t(flags, second))
        ASMRAM_CHECK(t(flags, first_clock) == t(flags, second_clock), mismatch);
    mux_select(eab, clock ? 1 : 0, streams);
}

// ---- clock-enable selects of the input and core registers ----

struct ASMRAM_CE_SELECT_SPEC {
    int type;
    int port;
    int first, second; // the enables of the port's side, first match wins
    ulong32 first_value, second_value;
    int forbidden[2];     // the other side's enables
    bool forbidden_first; // tested before the enables (else only when neither enable is set)
    const char* forbidden_error;
    int fallback; // the other register group's enable
    ulong32 fallback_value;
};

namespace {

const ASMRAM_CE_SELECT_SPEC CE_SELECT_SPECS[] = {
    {610, 0, 65, 67, 0, 2, {66, 68}, false, "ENA1 and ENA3 can't be set on the A side", 69, 2},
    {611, 1, 66, 68, 1, 3, {65, 67}, true, "ENA0,ENA2 can't be set on the b side", 70, 3},
    {612, 0, 69, 71, 0, 2, {70, 72}, false, "ENA1 and ENA3 can't be set on the A side", 65, 2},
    {613, 1, 70, 72, 1, 3, {69, 71}, true, "ENA0 and ENA2 can't be set on the B side", 66, 3},
};

const ASMRAM_CE_SELECT_SPEC& ce_select_spec(int type) {
    for (const ASMRAM_CE_SELECT_SPEC& spec : CE_SELECT_SPECS)
        if (spec.type == type)
            return spec;
    ASMRAM_ERROR("Unknown setting rule");
}

} // namespace

ASMRAM_CE_SELECT_GROUP::ASMRAM_CE_SELECT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               ASM_RAM_MODEL_BASE* ram_model, int type)
    : ASMRAM_REGISTER_GROUP(arch_group, ram_model, ce_select_spec(type).port), m_spec(ce_select_spec(type)) {
    const int family = base_family();
    if (family_in(family, {31, 32, 42, 50, 51}))
        m_write_only_matching_index = m_allow_other_ce_group = true;
    else if (!family_in(family, {14, 44}))
        ASMRAM_ERROR("Unexpected Family");
}

void ASMRAM_CE_SELECT_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                           ASMDB_SETTING_STREAMS& streams) {
    const bool forbidden = t(flags, m_spec.forbidden[0]) || t(flags, m_spec.forbidden[1]);
    if (m_spec.forbidden_first)
        ASMRAM_CHECK(!forbidden, m_spec.forbidden_error);
    bool found = true;
    ulong32 value = 0;
    if (t(flags, m_spec.first)) {
        value = m_spec.first_value;
    } else if (t(flags, m_spec.second)) {
        value = m_spec.second_value;
    } else {
        if (!m_spec.forbidden_first)
            ASMRAM_CHECK(!forbidden, m_spec.forbidden_error);
        // Port B's core enable does not fall back to its input enable for a read enable registered on
        // clock 0.
        const bool blocked = m_spec.type == 613 && t(flags, 13) && !t(flags, 22);
        found = m_allow_other_ce_group && t(flags, m_spec.fallback) && !blocked;
        value = m_spec.fallback_value;
    }
    if (found && (!m_write_only_matching_index || static_cast<long32>(value) == group_index()))
        mux_select(eab, value, streams);
}

void ASMRAM_USE_CONTROL_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab)
        if (usage(eab) != 0)
            mux_select(eab, used(eab, m_kind, static_cast<ulong32>(group_index())) ? 1 : 0, streams);
}

ASMRAM_USE_CLR_DATA_OUT_GROUP::ASMRAM_USE_CLR_DATA_OUT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             ASM_RAM_MODEL_BASE* ram_model, int port)
    : ASMRAM_REGISTER_GROUP(arch_group, ram_model, port) {
    const int family = base_family();
    if (family_in(family, {14, 31, 32, 42, 44, 50, 51}))
        m_write_always = true;
    else if (!family_in(family, {6, 15, 30, 56}))
        ASMRAM_ERROR("unexpected family");
}

void ASMRAM_USE_CLR_DATA_OUT_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                                  ASMDB_SETTING_STREAMS& streams) {
    if (t(flags, 9) || m_write_always)
        mux_select(eab, t(flags, 21) ? 1 : 0, streams);
}

void ASMRAM_USE_CLR_DATA_OUT_LATCH_GROUP::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                                        ASMDB_SETTING_STREAMS& streams) {
    mux_select(eab, !t(flags, 9) && t(flags, 21) ? 1 : 0, streams);
}

void ASMRAM_OUTCLR_ENABLE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (group_index() == 0 || group_index() == 1)
        ASMRAM_REGISTER_GROUP::process_end_of_phase(streams);
}

void ASMRAM_OUTCLR_ENABLE::process_block(ulong32 eab, const ASMRAM_FLAGS& flags,
                                         ASMDB_SETTING_STREAMS& streams) {
    const unsigned kind = !t(flags, 21) ? 0 : t(flags, 9) ? 1 : 2;
    mux_select_cga_enum(eab, kind, streams);
}

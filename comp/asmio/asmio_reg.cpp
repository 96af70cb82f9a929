// Register-control and control-inversion groups of the I/O cell.
#include "asmio_reg.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using T = ASMIO_ELEMENT_TEST;
using R = ASMIO_ELEMENT_RULE;
using I = ASMIO_INDEX_CONDITION;
constexpr long32 ANY = ASMIO_NO_REGISTER_KIND;

inline DB_INPUT_PORT_TYPE port(int p) {
    return static_cast<DB_INPUT_PORT_TYPE>(p);
}
bool connected(const CDB_ATOM_NODE* atom, int p) {
    return asmio_connected_input(atom, port(p)) != nullptr;
}

// Physical implementations and location elements of the cell's parts.
enum : long32 { IN_FF = 394, OUT_FF = 395, OE_FF = 396, RESYNC_FF = 551 };
enum : long32 { EL_IN = 606, EL_OUT = 607, EL_OE = 608, EL_FIFO = 1730 };

// How a hit is valued.
enum ACTION : int {
    A_REGISTER = 1,
    A_STAGE,
    A_FIFO,
    A_DDIO_STAGE,
    A_PHASE_STAGE,
    A_SWITCH_579,
    A_DQS_IN,
    A_FIFO_CE
};

// The register rules (rules 1 to 4).
constexpr R kOeFf = R(M::ASMIO_OE_FF, OE_FF, T::FF_IN_MODE, OE_FF).with_clear({M::ASMIO_DDIO_OE});
constexpr R kOutFf = R(M::ASMIO_OUT_FF, OUT_FF, T::FF_IN_MODE, OUT_FF).with_clear({M::ASMIO_DDIO_OUT});
constexpr R kInFf = R(M::ASMIO_IN_FF, IN_FF, T::FF_IN_MODE, IN_FF).with_clear({M::ASMIO_DDIO_IN});
constexpr R kResyncHi = R(M::ASMIO_IN_RESYNC_HI, IN_FF, T::FF_IN_MODE, RESYNC_FF);
constexpr R kResyncLo = R(M::ASMIO_IN_RESYNC_LO, IN_FF, T::FF_IN_MODE, RESYNC_FF);
// The DDIO stages (rules 5 to 7).
constexpr R kDdioOe = R(M::ASMIO_DDIO_OE, OE_FF, T::DDIO_OE_AT, EL_OE).with_clear({M::ASMIO_OE_FF});
constexpr R kDdioOut = R(M::ASMIO_DDIO_OUT, OUT_FF, T::DDIO_OUT_AT, EL_OUT).with_clear({M::ASMIO_OUT_FF});
constexpr R kDdioIn = R(M::ASMIO_DDIO_IN, IN_FF, T::DDIO_IN_AT, EL_IN).with_clear({M::ASMIO_IN_FF});
// The half-rate stages (rules 8 to 10).
constexpr R kHrLo = R(M::ASMIO_DDIO_OUT_HR_LO, OUT_FF, T::IO_TYPE, -1)
                        .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                                      M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO});
constexpr R kHrHi = R(M::ASMIO_DDIO_OUT_HR_HI, OUT_FF, T::IO_TYPE, -1)
                        .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUT_FF, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                                      M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI});
constexpr R kHrOe = R(M::ASMIO_DDIO_OUT_HR_OE, OE_FF, T::IO_TYPE, -1);
// Half-rate input and phase alignment (rules 11 to 14).
constexpr R kHalfRateIn = R(M::ASMIO_HALF_RATE_INPUT, IN_FF, T::HALF_RATE_INPUT);
constexpr R kInPaHi = R(M::ASMIO_INPUT_PHASE_ALIGN_HI, IN_FF, T::INPUT_PHASE_ALIGN_AT_PHYS, 444);
constexpr R kInPaLo = R(M::ASMIO_INPUT_PHASE_ALIGN_LO, IN_FF, T::INPUT_PHASE_ALIGN_AT_PHYS, 443);
constexpr R kOpaOut = R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, OUT_FF, T::IO_TYPE, -1);
constexpr R kOpaOutLo = R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO, OUT_FF, T::IO_TYPE, -1);
constexpr R kOpaOutHi = R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI, OUT_FF, T::IO_TYPE, -1);
constexpr R kOpaOe = R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, OE_FF, T::IO_TYPE, -1);
// A used input FIFO (rule 15).
constexpr R kFifo = R(M::ASMIO_IR_FIFO_USERDES, IN_FF, T::FIFO_WITH_PORT, 5883);

// The register, stage and FIFO rules of the clear and power-up groups, in their order.
const R kClearRules[] = {
    kOeFf.with_action(A_REGISTER),     kOutFf.with_action(A_REGISTER),    kInFf.with_action(A_REGISTER),
    kResyncHi.with_action(A_REGISTER), kResyncLo.with_action(A_REGISTER), kDdioOe.with_action(A_STAGE),
    kDdioOut.with_action(A_STAGE),     kDdioIn.with_action(A_STAGE),      kHrLo.with_action(A_STAGE),
    kHrHi.with_action(A_STAGE),        kHrOe.with_action(A_STAGE),        kHalfRateIn.with_action(A_STAGE),
    kInPaHi.with_action(A_STAGE),      kInPaLo.with_action(A_STAGE),      kOpaOut.with_action(A_STAGE),
    kOpaOutLo.with_action(A_STAGE),    kOpaOutHi.with_action(A_STAGE),    kOpaOe.with_action(A_STAGE),
    kFifo.with_action(A_FIFO),
};

// Whether a used FIFO's mode makes it the element: modes 0 and 1 do not, 2 to 4 do.
bool fifo_mode_hits(const CDB_ATOM_NODE* atom) {
    const int mode = asmio_read_enum(atom, 5019, "Illegal FIFO atom state");
    ASMIO_GROUP_CHECK(mode >= 0 && mode <= 4, "Unhandled fifo mode");
    return mode >= 2;
}

const R* match_clear_rules(const ASMIO_IO_GROUP& group, ASMIO_ATOM_FACTS& facts) {
    const R* rule = asmio_match_element(kClearRules, facts, group.register_kind(), group.group_index());
    if (rule != nullptr && rule->action == A_FIFO && !fifo_mode_hits(facts.atom()))
        return nullptr;
    return rule;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_USE_CLR::ASMIO_MIO_USE_CLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind) {}

void ASMIO_MIO_USE_CLR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    facts->phys_impl();
    const R* rule = match_clear_rules(*this, *facts);
    if (rule == nullptr)
        return;
    ulong32 value = 1;
    if (rule->action == A_REGISTER) {
        if (connected(atom, 6)) {
            ASMIO_GROUP_CHECK(!atom->powers_up(), "!(atom->powers_up())");
        } else if (connected(atom, 1)) {
            ASMIO_GROUP_CHECK(atom->powers_up(), "atom->powers_up()");
        } else {
            value = 0;
        }
    } else if (rule->action == A_STAGE) {
        const CDB_ATOM_ITERM* clear = asmio_connected_input(atom, port(71));
        if (clear == nullptr ||
            (clear->is_vcc() && !atom->is_active_high(port(71)) && atom->is_default_high(port(71)))) {
            value = 0;
        } else {
            int async_mode = -1;
            ASMIO_GROUP_CHECK(asmio_try_read_enum(atom, 82, async_mode) ||
                                  asmio_try_read_enum(atom, 84, async_mode),
                              "s_cga_interface->get_enum_data(atom, CGA_ENUM_ASYNC_MODE, &async_mode)");
            if (async_mode == 1)
                ASMIO_GROUP_CHECK(!atom->powers_up(), "!(atom->powers_up())");
            else if (async_mode == 2)
                ASMIO_GROUP_CHECK(atom->powers_up(), "atom->powers_up()");
        }
    }
    write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_POWERS_UP_HIGH::ASMIO_MIO_POWERS_UP_HIGH(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                   long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind) {}

void ASMIO_MIO_POWERS_UP_HIGH::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = match_clear_rules(*this, *facts);
    if (rule == nullptr)
        return;
    write(*facts, rule->action == A_FIFO ? 0 : (atom->powers_up() ? 1 : 0), streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// Registers, then the DDIO stages (reset mode 81), then the phase-alignment stages (reset mode 83).
const R kSclrRules[] = {
    kOeFf.with_action(A_REGISTER),        kOutFf.with_action(A_REGISTER),
    kInFf.with_action(A_REGISTER),        kDdioOe.with_action(A_DDIO_STAGE),
    kDdioOut.with_action(A_DDIO_STAGE),   kDdioIn.with_action(A_DDIO_STAGE),
    kOpaOut.with_action(A_PHASE_STAGE),   kOpaOutLo.with_action(A_PHASE_STAGE),
    kOpaOutHi.with_action(A_PHASE_STAGE), kOpaOe.with_action(A_PHASE_STAGE),
};

int reset_mode_setting(int action) {
    return action == A_DDIO_STAGE ? 81 : 83;
}

// The synchronous clear mode of a register by its ports: 0 none, 1 port 29, 2 port 31.
ulong32 register_sclr_mode(const CDB_ATOM_NODE* atom) {
    const bool first = connected(atom, 29);
    const bool second = connected(atom, 31);
    ASMIO_GROUP_CHECK(!(first && second), "Illegal synchronous reset state");
    return first ? 1 : second ? 2 : 0;
}

} // namespace

ASMIO_MIO_USE_SCLR::ASMIO_MIO_USE_SCLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind) {}

void ASMIO_MIO_USE_SCLR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = match(kSclrRules, *facts);
    if (rule == nullptr)
        return;
    if (rule->action == A_REGISTER) {
        write(*facts, register_sclr_mode(atom), streams);
        return;
    }
    if (!connected(atom, 72))
        return;
    const int mode = asmio_read_enum(atom, reset_mode_setting(rule->action), "Illegal reset state");
    write(*facts, static_cast<ulong32>(mode), streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

const R kTieOffRules[] = {
    kOeFf,
    kOutFf,
    kInFf,
    kDdioOe,
    kDdioIn,
    kDdioOut,
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, OUT_FF, T::OUTPUT_PHASE_ALIGN_AT, EL_OUT)
        .with_clear({M::ASMIO_DDIO_OUT, M::ASMIO_OUT_FF}),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, OE_FF, T::OUTPUT_PHASE_ALIGN_AT, EL_OE),
};
// Base families 8 and 48, by arch-group type.
const R kTieOffOeRules[] = {
    R(M::ASMIO_OE_FF, ANY, T::IO_TYPE, -1).with_clear({M::ASMIO_DDIO_OE}),
    R(M::ASMIO_DDIO_OE, ANY, T::IO_TYPE, -1),
};
const R kTieOffOutRules[] = {
    R(M::ASMIO_OUT_FF, ANY, T::IO_TYPE, -1).with_clear({M::ASMIO_DDIO_OUT}),
    R(M::ASMIO_DDIO_OUT, ANY, T::IO_TYPE, -1),
};

} // namespace

ASMIO_MIO_SET_CE_TO_TIE_OFF::ASMIO_MIO_SET_CE_TO_TIE_OFF(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                         long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind) {
    struct VARIANT {
        HANDLER handler;
        bool tie_off_when_unconnected;
    };
    const VARIANT v = asmio_choose_by_family<VARIANT>({
        {{14, 31, 32, 42, 44, 50, 51}, {&ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_general, true}},
        {{48}, {&ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_vl5, true}},
        {{8}, {&ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_vl5, false}},
    });
    m_handler = v.handler;
    m_tie_off_when_unconnected = v.tie_off_when_unconnected;
}

void ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || match(kTieOffRules, *facts) == nullptr)
        return;
    write(*facts, connected(atom, 8) ? 0 : 1, streams);
}

void ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = nullptr;
    switch (group_type()) {
    case 272:
        rule = match(kTieOffOeRules, *facts);
        break;
    case 505:
        rule = match(kTieOffOutRules, *facts);
        break;
    default:
        ASMIO_GROUP_FAIL("unknown archtype in ASMIO_MIO_SET_CE_TO_TIE_OFF::process_atom_vl5");
    }
    if (rule == nullptr)
        return;
    const CDB_ATOM_ITERM* enable = asmio_connected_input(atom, port(8));
    ulong32 value = enable == nullptr ? 1 : 0;
    if (!m_tie_off_when_unconnected && enable != nullptr && enable->is_vcc())
        value = atom->is_default_high(port(8)) ? 1 : 0;
    write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

const R kCeInvertRules[] = {
    kOeFf,
    kOutFf,
    R(M::ASMIO_IN_FF, IN_FF, T::FF_IN_MODE, IN_FF),
    kDdioOe,
    kDdioOut,
    kDdioIn,
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, OUT_FF, T::OUTPUT_PHASE_ALIGN_AT, EL_OUT),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, OE_FF, T::OUTPUT_PHASE_ALIGN_AT, EL_OE),
    R(M::ASMIO_IR_FIFO_USERDES, IN_FF, T::FIFO_AT, EL_FIFO).with_action(A_FIFO_CE),
};
// The output register standing in for the output-enable register.
const R kCeInvertOutputRegisterRules[] = {
    R(M::ASMIO_OUT_FF, ANY, T::FF_IN_MODE, OUT_FF).with_clear({M::ASMIO_DDIO_OUT}),
    R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, EL_OUT).with_clear({M::ASMIO_OUT_FF}),
};

} // namespace

ASMIO_MIO_CE_INVERT::ASMIO_MIO_CE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind), m_oe_uses_output_register(asmio_choose_by_family<bool>({
                                                     {{8, 48}, true},
                                                     {{6, 14, 15, 30, 31, 32, 42, 44, 50, 51, 56}, false},
                                                 })) {}

void ASMIO_MIO_CE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = match(kCeInvertRules, *facts);
    if (rule == nullptr && m_register_kind == OE_FF && m_oe_uses_output_register)
        rule = match(kCeInvertOutputRegisterRules, *facts);
    if (rule == nullptr)
        return;
    ulong32 value = 0;
    if (asmio_port_polarity(atom, port(rule->action == A_FIFO_CE ? 6854 : 8), 0, value))
        write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

const R kClkInvertRules[] = {
    kOeFf.at_index(I::FIRST),
    kOutFf.at_index(I::FIRST),
    kInFf.at_index(I::FIRST),
    kDdioOe.at_index(I::FIRST),
    R(M::ASMIO_DDIO_IN, IN_FF, T::DDIO_IN_AT, 0)
        .with_clear({M::ASMIO_IN_FF})
        .at_index(I::FIRST)
        .with_action(A_DQS_IN),
    kDdioOut.at_index(I::FIRST).with_action(A_SWITCH_579),
    kHrLo.at_index(I::SECOND).with_action(A_SWITCH_579),
    kHrHi.at_index(I::SECOND).with_action(A_SWITCH_579),
    kHrOe.at_index(I::SECOND).with_action(A_SWITCH_579),
    R(M::ASMIO_IN_RESYNC_HI, RESYNC_FF, T::FF_IN_MODE, RESYNC_FF),
    R(M::ASMIO_IN_RESYNC_LO, RESYNC_FF, T::FF_IN_MODE, RESYNC_FF),
};

} // namespace

ASMIO_MIO_CLK_INVERT::ASMIO_MIO_CLK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind) {}

void ASMIO_MIO_CLK_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = match(kClkInvertRules, *facts);
    if (rule == nullptr)
        return;
    const bool dqs = rule->action == A_DQS_IN && asmio_read_bool(atom, 229, "Illegal DQS value");
    ulong32 value = 0;
    if (!asmio_port_polarity(atom, port(rule->action == A_SWITCH_579 ? 579 : 7), 0, value))
        return;
    ulong32 negative = 0;
    if (dqs && asmio_port_polarity(atom, port(550), 0, negative))
        ASMIO_GROUP_CHECK(negative == value, "neg_invert == use_invert");
    write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// The stages whose clear is port 71; the general variant adds the phase-alignment stages.
const R kClrStageRules[] = {
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_OE_AT, EL_OE),
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_OUT_AT, EL_OUT),
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_IN_AT, EL_IN),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_DDIO_OUT_HR_OE),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_DDIO_OUT_HR_HI),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_DDIO_OUT_HR_LO),
    R(ASMIO_ANY_USAGE, ANY, T::HALF_RATE_INPUT),
};
const R kPhaseStageRules[] = {
    R(ASMIO_ANY_USAGE, ANY, T::INPUT_PHASE_ALIGN),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OE),
};
const R kSclrStageGeneralRules[] = {
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_OE_AT, 0),
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_OUT_AT, EL_OUT),
    R(ASMIO_ANY_USAGE, ANY, T::DDIO_IN_AT, 0),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO),
    R(ASMIO_ANY_USAGE, ANY, T::IO_TYPE, M::ASMIO_OUTPUT_PHASE_ALIGN_OE),
};
// Whether the synchronous clear is in use, on the usage mask.
const R kSclrInUseRules[] = {
    kOeFf.with_action(A_REGISTER),        kOutFf.with_action(A_REGISTER),
    kInFf.with_action(A_REGISTER),        kDdioOe.with_action(A_DDIO_STAGE),
    kDdioOut.with_action(A_DDIO_STAGE),   kDdioIn.with_action(A_DDIO_STAGE),
    kOpaOut.with_action(A_PHASE_STAGE),   kOpaOutHi.with_action(A_PHASE_STAGE),
    kOpaOutLo.with_action(A_PHASE_STAGE), kOpaOe.with_action(A_PHASE_STAGE),
};

template <std::size_t N> bool any_rule(const R (&rules)[N], ASMIO_ATOM_FACTS& facts) {
    return asmio_match_element(rules, facts, ANY, -1) != nullptr;
}

bool sclr_in_use(ASMIO_ATOM_FACTS& facts) {
    const R* rule = asmio_match_element(kSclrInUseRules, facts, ANY, -1);
    if (rule == nullptr)
        return true;
    if (rule->action == A_REGISTER)
        return register_sclr_mode(facts.atom()) != 0;
    if (!connected(facts.atom(), 72))
        return true;
    return asmio_read_enum(facts.atom(), reset_mode_setting(rule->action), "Illegal reset state") != 0;
}

} // namespace

ASMIO_MIO_CLR_INVERT::ASMIO_MIO_CLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_handler(asmio_choose_by_family<HANDLER>({
          {{8}, &ASMIO_MIO_CLR_INVERT::process_atom_sundrav},
          {{14, 31, 32, 42, 44, 48, 50, 51}, &ASMIO_MIO_CLR_INVERT::process_atom_general},
      })) {}

void ASMIO_MIO_CLR_INVERT::process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process(atom, streams, true);
}

void ASMIO_MIO_CLR_INVERT::process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process(atom, streams, false);
}

void ASMIO_MIO_CLR_INVERT::process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    int chosen = 0;
    if (atom->is_ff())
        chosen = connected(atom, 6) ? 6 : connected(atom, 1) ? 1 : 0;
    else if ((any_rule(kClrStageRules, *facts) || (general && any_rule(kPhaseStageRules, *facts))) &&
             connected(atom, 71))
        chosen = 71;
    ulong32 value = 0;
    if (chosen != 0 && asmio_port_polarity(atom, port(chosen), 0, value))
        write(*facts, value, streams);
}

ASMIO_MIO_SCLR_INVERT::ASMIO_MIO_SCLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_handler(asmio_choose_by_family<HANDLER>({
          {{8}, &ASMIO_MIO_SCLR_INVERT::process_atom_sundrav},
          {{14, 31, 32, 42, 44, 48, 50, 51}, &ASMIO_MIO_SCLR_INVERT::process_atom_general},
      })) {}

void ASMIO_MIO_SCLR_INVERT::process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process(atom, streams, true);
}

void ASMIO_MIO_SCLR_INVERT::process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process(atom, streams, false);
}

void ASMIO_MIO_SCLR_INVERT::process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    int chosen = 0;
    if (atom->is_ff())
        chosen = connected(atom, 29) ? 29 : connected(atom, 31) ? 31 : 0;
    else if ((general ? any_rule(kSclrStageGeneralRules, *facts) : any_rule(kClrStageRules, *facts)) &&
             connected(atom, 72))
        chosen = 72;
    ulong32 value = 0;
    if (chosen == 0 || !asmio_port_polarity(atom, port(chosen), 0, value))
        return;
    if (sclr_in_use(*facts))
        write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Rows

namespace {

const ASMIO_FACTORY_ROW kRegisterControlRows[] = {
    ASMIO_ROW_KIND(266, 266, ASMIO_MIO_CE_INVERT, 396),
    ASMIO_ROW(267, 267, ASMIO_MIO_CLR_INVERT),
    ASMIO_ROW(268, 268, ASMIO_MIO_SCLR_INVERT),
    ASMIO_ROW_KIND(269, 269, ASMIO_MIO_USE_CLR, 396),
    ASMIO_ROW_KIND(270, 270, ASMIO_MIO_POWERS_UP_HIGH, 396),
    ASMIO_ROW_KIND(271, 271, ASMIO_MIO_USE_SCLR, 396),
    ASMIO_ROW_KIND(272, 272, ASMIO_MIO_SET_CE_TO_TIE_OFF, 396),
    ASMIO_ROW_KIND(273, 273, ASMIO_MIO_CLK_INVERT, 396),
    ASMIO_ROW_KIND(276, 276, ASMIO_MIO_CLK_INVERT, 395),
    ASMIO_ROW_KIND(277, 277, ASMIO_MIO_CE_INVERT, 394),
    ASMIO_ROW_KIND(280, 280, ASMIO_MIO_CE_INVERT, 395),
    ASMIO_ROW_KIND(306, 306, ASMIO_MIO_USE_CLR, 394),
    ASMIO_ROW_KIND(307, 307, ASMIO_MIO_USE_CLR, 395),
    ASMIO_ROW_KIND(314, 314, ASMIO_MIO_POWERS_UP_HIGH, 394),
    ASMIO_ROW_KIND(315, 315, ASMIO_MIO_POWERS_UP_HIGH, 395),
    ASMIO_ROW_KIND(316, 316, ASMIO_MIO_USE_SCLR, 394),
    ASMIO_ROW_KIND(501, 501, ASMIO_MIO_USE_SCLR, 395),
    ASMIO_ROW_KIND(505, 505, ASMIO_MIO_SET_CE_TO_TIE_OFF, 395),
};
// The general factory has two rows the Sundra V factory has not.
const ASMIO_FACTORY_ROW kGeneralOnlyRows[] = {
    ASMIO_ROW_KIND(278, 278, ASMIO_MIO_CLK_INVERT, 551),
    ASMIO_ROW_KIND(279, 279, ASMIO_MIO_CLK_INVERT, 394),
};
const ASMIO_FACTORY_ROWS kGeneral(ASMIO_FACTORY_MIO, kRegisterControlRows);
const ASMIO_FACTORY_ROWS kGeneralOnly(ASMIO_FACTORY_MIO, kGeneralOnlyRows);
const ASMIO_FACTORY_ROWS kSundrav(ASMIO_FACTORY_SUNDRAV_MIO, kRegisterControlRows);

} // namespace

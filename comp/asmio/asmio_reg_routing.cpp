// LAB-line and fast-clock routing selections of the I/O cell.
#include "asmio_reg_routing.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "routenet/cdb_re_netlist.h"

#include <vector>

using namespace asmio_reg;
using namespace asmio_detail;

// Routing types by what they write; a type in no list stops with "Illegal RE type".
struct ASMIO_ROUTING_ACTIONS {
    std::vector<long32> mux;          // the mux index
    std::vector<long32> mux_plus_one; // the mux index + 1
    std::vector<long32> zero;         // 0
    std::vector<long32> ignore;       // nothing
    std::vector<long32> step_back;    // the mux index of the type-191 element one step back
};

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using T = ASMIO_ELEMENT_TEST;
using R = ASMIO_ELEMENT_RULE;
constexpr long32 ANY = ASMIO_NO_REGISTER_KIND;

bool listed(const std::vector<long32>& types, long32 type) {
    for (long32 t : types)
        if (t == type)
            return true;
    return false;
}

const ASMIO_ROUTING_ACTIONS kDataActions = {{191},
                                            {},
                                            {},
                                            {428, 1303, 1444, 1445, 1448, 1449, 1452, 1470, 1533, 1535, 1538,
                                             1539, 1546, 1553, 1554, 1562, 1564, 1575, 1578},
                                            {445}};
const ASMIO_ROUTING_ACTIONS kInputActions = {{14, 191}, {}, {}, {217, 223, 311, 318, 428}, {}};
const ASMIO_ROUTING_ACTIONS kOutputActions = {{14, 191}, {}, {}, {217, 223, 428}, {}};
const ASMIO_ROUTING_ACTIONS kOeActions = {{14, 191}, {}, {}, {428, 1564}, {}};
const ASMIO_ROUTING_ACTIONS kClearActions = {{14, 191}, {}, {}, {428}, {}};
const ASMIO_ROUTING_ACTIONS kInputClockActions = {{}, {217, 223}, {191}, {311, 318}, {}};
const ASMIO_ROUTING_ACTIONS kOutputClockActions = {{}, {217, 223}, {191}, {}, {}};

// The input register, the DDIO input stage and the resynchronisation registers.
const R kInputRules[] = {
    R(M::ASMIO_IN_FF, ANY, T::FF_IN_MODE, 394).with_clear({M::ASMIO_DDIO_IN}),
    R(M::ASMIO_DDIO_IN, ANY, T::DDIO_IN_AT, 0),
    R(M::ASMIO_IN_RESYNC_HI, ANY, T::FF_IN_MODE, 551),
    R(M::ASMIO_IN_RESYNC_LO, ANY, T::FF_IN_MODE, 551),
};

// The clear lines: the registers (action 1) before the stages (action 2).
enum : int { A_REGISTER = 1, A_STAGE };
const R kClearRules[] = {
    R(M::ASMIO_OE_FF, ANY, T::FF_IN_MODE, 396).with_clear({M::ASMIO_DDIO_OE}).with_action(A_REGISTER),
    R(M::ASMIO_OUT_FF, ANY, T::FF_IN_MODE, 395).with_clear({M::ASMIO_DDIO_OUT}).with_action(A_REGISTER),
    R(M::ASMIO_IN_FF, ANY, T::FF_IN_MODE, 394).with_clear({M::ASMIO_DDIO_IN}).with_action(A_REGISTER),
    R(M::ASMIO_IN_RESYNC_HI, ANY, T::FF_IN_MODE, 551).with_action(A_REGISTER),
    R(M::ASMIO_IN_RESYNC_LO, ANY, T::FF_IN_MODE, 551).with_action(A_REGISTER),
    R(M::ASMIO_DDIO_OE, ANY, T::DDIO_OE_AT, 608).with_clear({M::ASMIO_OE_FF}).with_action(A_STAGE),
    R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 607).with_clear({M::ASMIO_OUT_FF}).with_action(A_STAGE),
    R(M::ASMIO_DDIO_IN, ANY, T::DDIO_IN_AT, 606).with_clear({M::ASMIO_IN_FF}).with_action(A_STAGE),
    R(M::ASMIO_DDIO_OUT_HR_LO, ANY, T::DDIO_OUT_AT_PHYS, 436)
        .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT})
        .with_action(A_STAGE),
    R(M::ASMIO_DDIO_OUT_HR_HI, ANY, T::DDIO_OUT_AT_PHYS, 437)
        .with_one_of({M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT})
        .with_action(A_STAGE),
    R(M::ASMIO_DDIO_OUT_HR_OE, ANY, T::DDIO_OUT_AT_PHYS, 438).with_action(A_STAGE),
    R(M::ASMIO_HALF_RATE_INPUT, ANY, T::HALF_RATE_INPUT).with_action(A_STAGE),
    R(M::ASMIO_INPUT_PHASE_ALIGN_HI, ANY, T::INPUT_PHASE_ALIGN_AT_PHYS, 444).with_action(A_STAGE),
    R(M::ASMIO_INPUT_PHASE_ALIGN_LO, ANY, T::INPUT_PHASE_ALIGN_AT_PHYS, 443).with_action(A_STAGE),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, ANY, T::OUTPUT_PHASE_ALIGN_AT, 607).with_action(A_STAGE),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, ANY, T::OUTPUT_PHASE_ALIGN_AT, 608).with_action(A_STAGE),
};
const R kSyncClearRules[] = {
    kClearRules[0],
    kClearRules[1],
    kClearRules[2],
    R(M::ASMIO_DDIO_OE, ANY, T::DDIO_OE_AT, 608).with_clear({M::ASMIO_OE_FF}).with_action(A_STAGE),
    R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 607).with_clear({M::ASMIO_OUT_FF}).with_action(A_STAGE),
    R(M::ASMIO_DDIO_IN, ANY, T::DDIO_IN_AT, 606).with_clear({M::ASMIO_IN_FF}).with_action(A_STAGE),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, ANY, T::OUTPUT_PHASE_ALIGN_AT, 607).with_action(A_STAGE),
    R(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, ANY, T::OUTPUT_PHASE_ALIGN_AT, 608).with_action(A_STAGE),
};

// The families of the data and control LAB lines, and of the clear lines and the output fast clock.
#define ASMIO_LAB_LINE_FAMILIES                                                                              \
    { 14, 31, 32, 42, 44, 50, 51 }
#define ASMIO_CLEAR_LINE_FAMILIES                                                                            \
    { 14, 42, 44, 50, 51 }

// The port of a multiplexer of two arch-group types (`first` and the next one).
int port_for_type(ulong32 type, ulong32 first, int first_port, int second_port) {
    ASMIO_GROUP_CHECK(type == first || type == first + 1, "Unsupported archgroup");
    return type == first ? first_port : second_port;
}

// The first of two ports that is connected, else the second.
int connected_or(const CDB_ATOM_NODE* atom, int first, int second) {
    return asmio_connected_input(atom, in_port(first)) != nullptr ? first : second;
}

// The arch group of the first or only element of its kind.
bool first_index(long32 idx) {
    return idx == 0 || idx == -1;
}

void require_one_of(const ASMIO_ATOM_FACTS& facts, std::initializer_list<M::ASMIO_IO_USAGE_ENUM> flags) {
    for (M::ASMIO_IO_USAGE_ENUM flag : flags)
        if (facts.has(flag))
            return;
    ASMIO_GROUP_FAIL(asmio_mask_requirement_text(flags));
}

void require_clear(const ASMIO_ATOM_FACTS& facts, std::initializer_list<M::ASMIO_IO_USAGE_ENUM> flags) {
    for (M::ASMIO_IO_USAGE_ENUM flag : flags)
        asmio_require_clear(facts, flag);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_ROUTING_SELECT::ASMIO_MIO_ROUTING_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                   const ASMIO_ROUTING_ACTIONS& actions, bool lab_line,
                                                   std::initializer_list<int> families)
    : ASMIO_IO_GROUP(arch_group), m_actions(actions), m_lab_line(lab_line) {
    if (families.size() != 0)
        check_family(families);
}

void ASMIO_MIO_ROUTING_SELECT::follow(const ASMIO_ATOM_FACTS& facts, int port, unsigned short index,
                                      ASMDB_SETTING_STREAMS& streams) const {
    CDB_ATOM_NODE* atom = facts.atom();
    CDB_ATOM_ITERM* term = asmio_connected_input(atom, in_port(port), index);
    if (term == nullptr)
        return;
    if (m_lab_line)
        asm_validate_port_polarity(atom, term, in_port(port));
    if (term->is_vcc_or_gnd())
        return;
    // The routing-source rule, with the fast clocks' own text for a missing source.
    CDB_RE_NODE* source = ASM_MODEL::s_re_proxy->get_first_useful_re_source(term->get_equivalent_re_iterm());
    ASMIO_GROUP_CHECK(source != nullptr, m_lab_line ? "re_source != NULL" : "clk_source != NULL");
    const long32 type = static_cast<long32>(source->get_re_type());
    ulong32 value = 0;
    if (listed(m_actions.mux, type)) {
        value = asmio_routing_index(source);
    } else if (listed(m_actions.mux_plus_one, type)) {
        value = asmio_routing_index(source) + 1;
    } else if (listed(m_actions.zero, type)) {
        value = 0;
    } else if (listed(m_actions.ignore, type)) {
        return;
    } else if (listed(m_actions.step_back, type)) {
        CDB_RE_OBJECT* input = source->get_single_iterm();
        CDB_RE_OBJECT* driver = input != nullptr ? input->get_source() : nullptr;
        CDB_RE_NODE* lab_line = driver != nullptr ? driver->get_my_node() : nullptr;
        ASMIO_GROUP_CHECK(lab_line != nullptr && static_cast<long32>(lab_line->get_re_type()) == 191,
                          "Illegal source");
        value = asmio_routing_index(lab_line);
    } else {
        asmio_illegal_re_type();
    }
    write(facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_LABLINE_TO_DATA::ASMIO_MIO_LABLINE_TO_DATA(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kDataActions, true, ASMIO_LAB_LINE_FAMILIES) {
    switch (group_index()) {
    case 0:
        m_port = 9;
        break;
    case 1:
    case 2:
    case 3:
        m_port = 9224;
        break;
    default:
        ASMIO_GROUP_FAIL("Unsupported index");
    }
}

void ASMIO_MIO_LABLINE_TO_DATA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const CDB_ATOM_NODE* pad = facts.pad_atom();
    bool neg_pin = false;
    ASMIO_GROUP_CHECK(pad != nullptr && asmio_try_read_bool(pad, 18, neg_pin), "Illegal neg pin setting");
    const int element = facts.location_element();
    const long32 phys = facts.phys_impl();
    const bool half = facts.has(M::ASMIO_DDIO_OUT_HR_LO) || facts.has(M::ASMIO_DDIO_OUT_HR_HI);
    const long32 idx = group_index();
    unsigned short port_index = 0;
    auto hit = [&](int port) {
        m_port = port;
        follow(facts, m_port, port_index, streams);
    };

    // The half-rate stages: indexes 0 and 2 serve the low stage, 1 and 3 the high one.
    const struct {
        M::ASMIO_IO_USAGE_ENUM flag;
        long32 phys;
        long32 first_idx, second_idx;
    } half_rate[] = {{M::ASMIO_DDIO_OUT_HR_LO, 436, 0, 2}, {M::ASMIO_DDIO_OUT_HR_HI, 437, 1, 3}};
    for (const auto& stage : half_rate) {
        if (!facts.has(stage.flag))
            continue;
        require_one_of(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal index");
        if ((idx == stage.first_idx || idx == stage.second_idx) && is_ddio_out(atom) && phys == stage.phys)
            return hit(idx == stage.first_idx ? 548 : 549);
    }
    if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) {
        ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal index");
        if (idx <= 1 && is_output_phase_alignment(atom) && element == 607 && !half) {
            port_index = static_cast<unsigned short>(idx);
            return hit(19);
        }
    }
    if (facts.has(M::ASMIO_OUT_FF)) {
        require_clear(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, M::ASMIO_DDIO_OUT_HR_HI,
                              M::ASMIO_DDIO_OUT_HR_LO});
        if (is_ff(atom, 395) && idx == 0)
            return hit(19);
    }
    if (facts.has(M::ASMIO_DDIO_OUT)) {
        require_clear(facts, {M::ASMIO_OUT_FF, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        ASMIO_GROUP_CHECK(idx >= 0 && idx <= 3, "Illegal Data Index!");
        if (idx <= 1 && is_ddio_out(atom) && element == 607 && !half)
            return hit(idx == 1 ? 549 : 548);
    }
    if (facts.has(M::ASMIO_PSEUDO_DIFF_OUT) && is_pseudo_diff_out(atom) && idx == 0)
        return hit(10);
    if (facts.has(M::ASMIO_T9_DELAY_OUT) && atom->is_delay_chain() && idx == 0 && phys == 449)
        return hit(19);
    if (facts.has(M::ASMIO_T10_DELAY_OUT) && atom->is_delay_chain() && idx == 0 && phys == 453)
        return hit(19);
    if (facts.has(M::ASMIO_OBUF) && atom->is_io_obuf() && idx == 0 && !neg_pin)
        return hit(9);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_LABLINE_TO_INPUT::ASMIO_MIO_LABLINE_TO_INPUT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kInputActions, true, ASMIO_LAB_LINE_FAMILIES),
      m_port(port_for_type(group_type(), 253, 8, 7)) {}

void ASMIO_MIO_LABLINE_TO_INPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kInputRules, *facts) != nullptr)
        follow(*facts, m_port, 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_LABLINE_TO_OUTPUT::ASMIO_MIO_LABLINE_TO_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kOutputActions, true, ASMIO_LAB_LINE_FAMILIES),
      m_port(port_for_type(group_type(), 257, 8, 7)) {}

void ASMIO_MIO_LABLINE_TO_OUTPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    // The clock line starts every atom at the register clock.
    if (m_port == 579)
        m_port = 7;
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const long32 phys = facts.phys_impl();
    const int element = facts.location_element();
    const long32 idx = group_index();
    // A hit on a DDIO or half-rate stage turns the clock line to the stage's clock.
    auto stage_clock = [&]() {
        if (m_port == 7)
            m_port = 579;
    };

    if (facts.has(M::ASMIO_OUT_FF)) {
        require_clear(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, M::ASMIO_DDIO_OUT_HR_HI,
                              M::ASMIO_DDIO_OUT_HR_LO});
        if (is_ff(atom, 395) && first_index(idx))
            return follow(facts, m_port, 0, streams);
    }
    if (facts.has(M::ASMIO_OE_FF)) {
        require_clear(facts, {M::ASMIO_DDIO_OE, M::ASMIO_OUTPUT_PHASE_ALIGN_OE});
        if (is_ff(atom, 396) && first_index(idx))
            return follow(facts, m_port, 0, streams);
    }
    if (facts.has(M::ASMIO_DDIO_OUT)) {
        require_clear(facts, {M::ASMIO_OUT_FF, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        if (is_ddio_out(atom) && element == 607 && first_index(idx)) {
            stage_clock();
            return follow(facts, m_port, 0, streams);
        }
    }
    if (facts.has(M::ASMIO_DDIO_OE)) {
        require_clear(facts, {M::ASMIO_OE_FF, M::ASMIO_OUTPUT_PHASE_ALIGN_OE});
        if (is_ddio_oe(atom) && element == 608 && first_index(idx))
            return follow(facts, m_port, 0, streams);
    }
    // The half-rate stages of index 1; only a hit turns the clock line.
    const struct {
        M::ASMIO_IO_USAGE_ENUM flag;
        long32 phys;
        bool requirement;
    } half_rate[] = {{M::ASMIO_DDIO_OUT_HR_LO, 436, true},
                     {M::ASMIO_DDIO_OUT_HR_HI, 437, true},
                     {M::ASMIO_DDIO_OUT_HR_OE, 438, false}};
    for (const auto& stage : half_rate) {
        if (!facts.has(stage.flag))
            continue;
        if (stage.requirement)
            require_one_of(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        if (is_ddio_out(atom) && phys == stage.phys && m_port != 8 && idx == 1) {
            stage_clock();
            return follow(facts, m_port, 0, streams);
        }
    }
    if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT) && is_output_phase_alignment(atom) && element == 607 &&
        idx == -1)
        return follow(facts, m_port, 0, streams);
    if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE) && is_output_phase_alignment(atom) && element == 608 &&
        idx == -1)
        return follow(facts, m_port, 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_LABLINE_TO_OE::ASMIO_MIO_LABLINE_TO_OE(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kOeActions, true, ASMIO_LAB_LINE_FAMILIES),
      m_port(port_for_type(group_type(), 255, 9224, 8)) {}

void ASMIO_MIO_LABLINE_TO_OE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const long32 phys = facts.phys_impl();
    const int element = facts.location_element();
    const long32 idx = group_index();
    const bool data = group_type() == 255; // else the register's clock enable
    const bool half_rate_oe = facts.has(M::ASMIO_DDIO_OUT_HR_OE);
    auto hit = [&](int port) {
        m_port = port;
        follow(facts, m_port, 0, streams);
    };
    bool seen = false;

    if (half_rate_oe) {
        seen = true;
        if (data) {
            ASMIO_GROUP_CHECK(idx == 0 || idx == 1, "Invalid Index");
            if (is_ddio_out(atom) && phys == 438)
                return hit(idx == 0 ? 548 : 549);
        }
    }
    if (facts.has(M::ASMIO_OE_FF)) {
        seen = true;
        asmio_require_clear(facts, M::ASMIO_DDIO_OE);
        if (is_ff(atom, 396) && (!data || (!half_rate_oe && first_index(idx))))
            return hit(data ? 19 : 8);
    }
    if (facts.has(M::ASMIO_DDIO_OE)) {
        seen = true;
        asmio_require_clear(facts, M::ASMIO_OE_FF);
        if (is_ddio_oe(atom) && (!data || (!half_rate_oe && first_index(idx))))
            return hit(data ? 21 : 8);
    }
    if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)) {
        require_clear(facts, {M::ASMIO_OE_FF, M::ASMIO_DDIO_OE});
        if (is_output_phase_alignment(atom) && element == 608 && (!data || (!half_rate_oe && idx == 0)))
            hit(data ? 19 : 8);
        return;
    }
    if (!data || seen || !facts.has(M::ASMIO_OBUF))
        return;
    if (facts.has(M::ASMIO_T9_DELAY_OE)) {
        if (atom->is_delay_chain() && phys == 450)
            hit(19);
    } else if (facts.has(M::ASMIO_T10_DELAY_OE)) {
        if (atom->is_delay_chain() && phys == 454)
            hit(19);
    } else if (atom->is_io_obuf()) {
        hit(21);
    }
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_LABLINE_TO_CLR::ASMIO_MIO_LABLINE_TO_CLR(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kClearActions, true, ASMIO_CLEAR_LINE_FAMILIES) {}

void ASMIO_MIO_LABLINE_TO_CLR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    facts->phys_impl();
    const R* rule = match(kClearRules, *facts);
    if (rule != nullptr)
        follow(*facts, rule->action == A_REGISTER ? connected_or(atom, 1, 6) : 71, 0, streams);
}

ASMIO_MIO_LABLINE_TO_SCLR::ASMIO_MIO_LABLINE_TO_SCLR(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kClearActions, true, ASMIO_CLEAR_LINE_FAMILIES) {}

void ASMIO_MIO_LABLINE_TO_SCLR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const R* rule = match(kSyncClearRules, *facts);
    if (rule != nullptr)
        follow(*facts, rule->action == A_REGISTER ? connected_or(atom, 31, 29) : 72, 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_INREG_CLK_FAST_MUX::ASMIO_MIO_INREG_CLK_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kInputClockActions, false, {}) {}

void ASMIO_MIO_INREG_CLK_FAST_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kInputRules, *facts) != nullptr)
        follow(*facts, 7, 0, streams);
}

ASMIO_MIO_OUTREG_CLK_FAST_MUX::ASMIO_MIO_OUTREG_CLK_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_ROUTING_SELECT(arch_group, kOutputClockActions, false, ASMIO_CLEAR_LINE_FAMILIES) {}

void ASMIO_MIO_OUTREG_CLK_FAST_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const M::ASMIO_IO_USAGE_ENUM io_type = facts.io_type();
    facts.phys_impl();
    const long32 idx = group_index();
    int port = 7;
    bool hit = false;
    // A half-rate stage of index 1 is clocked by its stage clock.
    if (facts.has(M::ASMIO_DDIO_OUT_HR_LO)) {
        require_one_of(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        hit = io_type == M::ASMIO_DDIO_OUT_HR_LO && idx == 1;
    }
    if (!hit && facts.has(M::ASMIO_DDIO_OUT_HR_HI)) {
        require_one_of(facts, {M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT});
        hit = io_type == M::ASMIO_DDIO_OUT_HR_HI && idx == 1;
    }
    if (!hit && facts.has(M::ASMIO_DDIO_OUT_HR_OE) && idx == 1)
        hit = io_type == M::ASMIO_DDIO_OUT_HR_OE;
    if (hit)
        port = 579;

    if (facts.has(M::ASMIO_OUT_FF)) {
        asmio_require_clear(facts, M::ASMIO_DDIO_OUT);
        if (is_ff(atom, 395) && first_index(idx))
            return follow(facts, port, 0, streams);
    } else if (hit) {
        return follow(facts, port, 0, streams);
    }
    if (facts.has(M::ASMIO_OE_FF)) {
        asmio_require_clear(facts, M::ASMIO_DDIO_OE);
        if (is_ff(atom, 396) && first_index(idx))
            return follow(facts, port, 0, streams);
    }
    if (facts.has(M::ASMIO_DDIO_OE)) {
        asmio_require_clear(facts, M::ASMIO_OE_FF);
        if (is_ddio_oe(atom) && first_index(idx) && facts.location_element() == 608)
            return follow(facts, port, 0, streams);
    }
    if (facts.has(M::ASMIO_DDIO_OUT)) {
        asmio_require_clear(facts, M::ASMIO_OUT_FF);
        if (is_ddio_out(atom) && first_index(idx) && facts.location_element() == 607)
            return follow(facts, 579, 0, streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(248, 248, ASMIO_MIO_LABLINE_TO_DATA),    ASMIO_ROW(251, 251, ASMIO_MIO_LABLINE_TO_CLR),
    ASMIO_ROW(252, 252, ASMIO_MIO_LABLINE_TO_SCLR),    ASMIO_ROW(253, 254, ASMIO_MIO_LABLINE_TO_INPUT),
    ASMIO_ROW(255, 256, ASMIO_MIO_LABLINE_TO_OE),      ASMIO_ROW(257, 258, ASMIO_MIO_LABLINE_TO_OUTPUT),
    ASMIO_ROW(259, 259, ASMIO_MIO_INREG_CLK_FAST_MUX), ASMIO_ROW(260, 260, ASMIO_MIO_OUTREG_CLK_FAST_MUX),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

} // namespace

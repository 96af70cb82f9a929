// Output and output-enable register paths and the clocks of the I/O registers.
#include "asmio_reg_path.h"

#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"

using namespace asmio_reg;
using namespace asmio_detail;

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using USAGE = M::ASMIO_IO_USAGE_ENUM;
using T = ASMIO_ELEMENT_TEST;
using R = ASMIO_ELEMENT_RULE;
constexpr long32 ANY = ASMIO_NO_REGISTER_KIND;

// I/O types of the parts these groups tell apart.
constexpr USAGE kOpaOe = M::ASMIO_OUTPUT_PHASE_ALIGN_OE;        // 27
constexpr USAGE kOpaOutLo = M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO; // 54
constexpr USAGE kOpaOutHi = M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI; // 55
constexpr USAGE kOut2x = M::ASMIO_OUT_2X_FF;                    // 65
constexpr USAGE kOe2x = M::ASMIO_OE_2X_FF;                      // 66

// An input that is connected and not tied to a constant.
bool driven(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = asmio_connected_input(atom, in_port(port));
    return iterm != nullptr && !iterm->is_vcc_or_gnd();
}

bool named(CDB_ATOM_NODE* atom, int port, const char* name) {
    return clock_source_named(atom, port, 587, name);
}

// The source kind of a pseudo-differential output's data: the output buffer of its pair.
bool is_pseudo_diff_source(const CDB_ATOM_NODE* source) {
    return source != nullptr && source->is_io_obuf();
}

// The register clock of the I/O register (port 7, 579 for a DDIO output stage), in rule order.
enum : int { A_CLOCK = 1, A_STAGE_CLOCK };
const R kRegisterClockRules[] = {
    R(M::ASMIO_OE_FF, ANY, T::FF_IN_MODE, 396).with_clear({M::ASMIO_DDIO_OE}).with_action(A_CLOCK),
    R(M::ASMIO_OUT_FF, ANY, T::FF_IN_MODE, 395).with_clear({M::ASMIO_DDIO_OUT}).with_action(A_CLOCK),
    R(M::ASMIO_DDIO_OE, ANY, T::DDIO_OE_AT, 608).with_action(A_CLOCK),
    R(M::ASMIO_DDIO_OUT, ANY, T::DDIO_OUT_AT, 607).with_action(A_STAGE_CLOCK),
};

} // namespace

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const USAGE io_type = facts.io_type();
    if (facts.has(M::ASMIO_OUT_2X_FF)) {
        if (io_type == kOut2x)
            write(facts, facts.has(M::ASMIO_DDIO_OUT) ? 4 : 3, streams);
    } else if (facts.has(M::ASMIO_OUT_FF)) {
        asmio_require_clear(facts, M::ASMIO_DDIO_OUT);
        if (is_ff(atom, 395))
            write(facts, 1, streams);
    } else if (facts.has(M::ASMIO_DDIO_OUT)) {
        if (is_ddio_out(atom) && facts.location_element() == 607)
            write(facts, 2, streams);
    } else if (io_type == kOpaOutLo || io_type == kOpaOutHi) {
        switch (asmio_read_enum(atom, 85, "Illegal Operation Mode")) {
        case 0:
            write(facts, 1, streams);
            break;
        case 1:
            write(facts, 2, streams);
            break;
        default:
            ASMIO_GROUP_FAIL("Illegal operation mode for output phase alignment");
        }
    } else if (!facts.has(M::ASMIO_PSEUDO_DIFF_OUT)) {
        if (facts.has(M::ASMIO_OBUF) && atom->is_io_obuf())
            write(facts, 0, streams);
    } else if (is_pseudo_diff_out(atom)) {
        const CDB_ATOM_ITERM* data = asmio_connected_input(atom, in_port(10));
        if (data != nullptr && !data->is_vcc_or_gnd() && data->get_source() != nullptr &&
            is_pseudo_diff_source(data->get_source()->get_my_node()))
            write(facts, 5, streams);
        else if (facts.has(M::ASMIO_OBUF))
            write(facts, 0, streams);
        else
            ASMIO_GROUP_FAIL(asmio_mask_test_text(M::ASMIO_OBUF));
    }
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::ASMIO_MIO_REG_OEREG_SELECT_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_handler(asmio_choose_by_family<HANDLER>({
          {{8}, &ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::process_atom_sundrav},
          {{14, 31, 32, 42, 44, 48, 50, 51}, &ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::process_atom_general},
      })) {}

void ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::process_atom_sundrav(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    select(atom, streams, true);
}

void ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::process_atom_general(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    select(atom, streams, false);
}

void ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::select(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                               bool sundrav) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    if (facts.has(M::ASMIO_OE_2X_FF)) {
        if (facts.io_type() == kOe2x)
            write(facts, 4, streams);
        return;
    }
    bool gate = false;
    bool register_case = true;
    ulong32 value = 4;
    auto require_input = [&](int port) {
        ASMIO_GROUP_CHECK(asmio_connected_input(atom, in_port(port)) != nullptr,
                          "cdb_is_connected(atom_iterm)");
        gate = true;
    };
    if (facts.has(M::ASMIO_OE_FF)) {
        asmio_require_clear(facts, M::ASMIO_DDIO_OE);
        if (is_ff(atom, 396))
            require_input(19);
    } else if (facts.has(M::ASMIO_DDIO_OE)) {
        if (is_ddio_oe(atom) && facts.location_element() == 608)
            require_input(21);
    } else if (!sundrav && facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)) {
        if (facts.io_type() == kOpaOe)
            require_input(19);
    } else {
        register_case = false;
        if (!facts.has(M::ASMIO_OBUF))
            return;
        gate = atom->is_io_obuf();
        value = 0;
    }
    // The register's path: its checks run even for an atom of the case that is not written.
    if (register_case) {
        if (sundrav) {
            if (!facts.has(M::ASMIO_DDIO_OUT)) {
                value = 2;
            } else {
                asmio_require_clear(facts, M::ASMIO_OUT_FF);
                value = 6;
            }
        } else {
            const CDB_ATOM_NODE* pad = facts.pad_atom();
            ulong32 t4 = 0;
            ASMIO_GROUP_CHECK(pad != nullptr && asmio_try_read_uint(pad, 148, t4),
                              "Illegal T4 delay setting");
            value = t4 > 0 ? 6 : 2;
        }
    }
    if (gate)
        write(facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_DQS_CLK_SELECTION_MUX::ASMIO_MIO_DQS_CLK_SELECTION_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_io_block_type(arch_group->get_block_type()) {
    m_handler = asmio_choose_by_family<HANDLER>({
        {{8, 48}, &ASMIO_MIO_DQS_CLK_SELECTION_MUX::process_atom_vl5},
        {{31, 32, 50, 51}, &ASMIO_MIO_DQS_CLK_SELECTION_MUX::process_atom_general},
    });
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family == 31 || family == 32) {
        switch (static_cast<int>(arch_group->get_block_type())) {
        case 188:
            m_io_block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(60);
            break;
        case 189:
            m_io_block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(61);
            break;
        case 190:
        case 191:
        case 192:
            m_io_block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(134);
            break;
        default:
            ASMIO_GROUP_FAIL("Unknown Block Type");
        }
    }
}

void ASMIO_MIO_DQS_CLK_SELECTION_MUX::process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const USAGE io_type = facts.io_type();
    int port = 7;
    if (facts.has(M::ASMIO_OUT_ENA_DUTY_CYCLE_ADJ)) {
        ASMIO_GROUP_CHECK(facts.has(M::ASMIO_DDIO_OE) || facts.has(M::ASMIO_OE_FF) ||
                              facts.has(M::ASMIO_OUT_FF) || facts.has(M::ASMIO_DDIO_OUT),
                          "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OE) || "
                          "mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OE_FF) || "
                          "mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUT_FF) || "
                          "mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT) )");
        if (!is_duty_cycle_adjustment(atom))
            return;
        port = 3079;
    } else {
        // A 2x register takes its clock from the 2x clock select.
        if (io_type == kOut2x || io_type == kOe2x)
            return;
        const R* rule = match(kRegisterClockRules, facts);
        if (rule == nullptr)
            return;
        port = rule->action == A_STAGE_CLOCK ? 579 : 7;
    }
    const bool dq = named(atom, port, "DQ_CLK");
    const bool dqs = named(atom, port, "DQS_CLK");
    bool clk0 = named(atom, port, "CLKOUT0");
    const bool dqsoph = named(atom, port, "DQS_0PHASE_CLK");
    const bool addr = named(atom, port, "ADDR_CLK");
    const CDB_ATOM_ITERM* clock = asmio_connected_input(atom, in_port(port));
    if (clock == nullptr || clock->is_vcc_or_gnd())
        clk0 = true;
    else
        ASMIO_GROUP_CHECK(dq != (addr ^ dqsoph ^ clk0 ^ dqs), "dq^dqs^clk0^dqsoph^addr");
    ulong32 value = 0;
    if (dq) {
        ASMIO_GROUP_CHECK(!dqs && !clk0 && !dqsoph && !addr, "!dqs && !clk0 && !dqsoph && !addr");
        value = 1;
    } else if (dqs) {
        ASMIO_GROUP_CHECK(!clk0 && !dqsoph && !addr, "!dq && !clk0 && !dqsoph && !addr");
        value = 0;
    } else if (clk0) {
        ASMIO_GROUP_CHECK(!dqsoph && !addr, "!dq && !dqs && !dqsoph && !addr");
        value = 4;
    } else if (dqsoph) {
        ASMIO_GROUP_CHECK(!addr, "!dq &&!dqs && !clk0 && !addr");
        value = 2;
    } else if (addr) {
        value = 5;
    } else {
        ASMIO_GROUP_FAIL("No valid clock found for IO reg");
    }
    write(facts, value, streams);
}

void ASMIO_MIO_DQS_CLK_SELECTION_MUX::process_atom_general(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const USAGE io_type = facts->io_type();
    if (!((facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT) && io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OUT) ||
          (facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE) && io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OE)))
        return;
    const bool pc = asmio_read_bool(atom, 237, "Illegal Phasectrl Clock value");
    const long32 dqs_index = ASM_MODEL::s_modular_io_pin_model->convert_index(
        facts->index(), m_io_block_type, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(52));
    const bool uses_dqs = dqs_index != -1 && ASM_MODEL::s_modular_io_pin_model->out_phase_align_uses_dqs_clk(
                                                 atom, static_cast<ulong32>(dqs_index));
    write(*facts, uses_dqs ? (pc ? 0 : 2) : (pc ? 1 : 3), streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_OE_2X_CLK::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    const USAGE io_type = io_type_of(atom);
    if (io_type != kOut2x && io_type != kOe2x)
        return;
    const bool dq = named(atom, 7, "DQ_2X_CLK");
    const bool dqs = named(atom, 7, "DQS_2X_CLK");
    const bool ck = named(atom, 7, "CK_2X_CLK");
    unsigned int value = 0;
    if (driven(atom, 7)) {
        ASMIO_GROUP_CHECK(dq != (ck ^ dqs), "Unexpected clock source for the 2x register");
        if (dq)
            value = 0;
        else if (dqs)
            value = 1;
        else if (ck)
            value = 2;
        else
            ASMIO_GROUP_FAIL("No valid clock found for 2x clk");
    } else {
        ASMIO_GROUP_CHECK(!dqs && !ck, "(dqs_2x == 0) && (clk_2x == 0)");
    }
    mux_select_cga_enum(static_cast<ulong32>(index), value, streams);
}

void ASM_MIO_OE_0PHASE_CLK::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const USAGE io_type = facts->io_type();
    if (!((facts->has(kOpaOutHi) && io_type == kOpaOutHi) ||
          (facts->has(kOpaOutLo) && io_type == kOpaOutLo) || (facts->has(kOpaOe) && io_type == kOpaOe)))
        return;
    const bool dq = named(atom, 7, "DQ_0PHASE_CLK");
    const bool dqs = named(atom, 7, "DQS_0PHASE_CLK");
    if (driven(atom, 7)) {
        ASMIO_GROUP_CHECK(dq != dqs, "dq_0phs^dqs_0phs");
        write(*facts, dq ? 1 : 0, streams);
        return;
    }
    ASMIO_GROUP_CHECK(!dqs, "!dqs_0phs");
    write(*facts, 1, streams);
}

void ASMIO_MIO_CFF_SCAN_CHAIN_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && facts->has(M::ASMIO_HALF_RATE_INPUT) && is_half_rate_input(atom))
        write(*facts, asmio_read_bool(atom, 244, "Illegal dataout bypass value") ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(275, 275, ASMIO_MIO_OE_2X_CLK),
    ASMIO_ROW(289, 289, ASMIO_MIO_CFF_SCAN_CHAIN_SELECTION),
    ASMIO_ROW(297, 297, ASMIO_MIO_DQS_CLK_SELECTION_MUX),
    ASMIO_ROW(310, 310, ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT),
    ASMIO_ROW(311, 311, ASMIO_MIO_REG_OEREG_SELECT_OUTPUT),
    ASMIO_ROW(2560, 2560, ASM_MIO_OE_0PHASE_CLK),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(297, 297, ASMIO_MIO_DQS_CLK_SELECTION_MUX),
    ASMIO_ROW(310, 310, ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT),
    ASMIO_ROW(311, 311, ASMIO_MIO_REG_OEREG_SELECT_OUTPUT),
};
const ASMIO_FACTORY_ROWS kSundravRegistered(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace

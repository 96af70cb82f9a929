// Phase alignment, cycle delay and phase transfer of the I/O cell.
#include "asmio_reg_phase.h"

#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

using namespace asmio_reg;

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using T = ASMIO_ELEMENT_TEST;
using R = ASMIO_ELEMENT_RULE;
constexpr long32 ANY = ASMIO_NO_REGISTER_KIND;

// In-LO, In-HI: the stage's flag and an input phase-alignment atom of that implementation.
constexpr R kInLo = R(M::ASMIO_INPUT_PHASE_ALIGN_LO, ANY, T::INPUT_PHASE_ALIGN_AT_PHYS, 443);
constexpr R kInHi = R(M::ASMIO_INPUT_PHASE_ALIGN_HI, ANY, T::INPUT_PHASE_ALIGN_AT_PHYS, 444);
// Out-X: the flag and an atom of that I/O type.
constexpr R out_stage(M::ASMIO_IO_USAGE_ENUM flag, long32 kind = ANY) {
    return R(flag, kind, T::IO_TYPE, -1);
}

// The low stage decides when it is used; the high stage is tried otherwise.
const R kInputStage[] = {kInLo.deciding(), kInHi};
// The high stage is tried when the low one fails.
const R kEitherInputStage[] = {kInLo, kInHi};
const R kOutputStages[] = {
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT), out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OE),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI), out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO)};
const R kOeStage[] = {out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)};
const R kOutStage395[] = {out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, 395)};
// The first flag set among the register's stages decides.
const R kPhaseTransferStages[] = {
    R(M::ASMIO_INPUT_PHASE_ALIGN_LO, 394, T::INPUT_PHASE_ALIGN_AT_PHYS, 443).deciding(),
    R(M::ASMIO_INPUT_PHASE_ALIGN_HI, 394, T::INPUT_PHASE_ALIGN_AT_PHYS, 444).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OE, 395).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, 395).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI, 395).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO, 395).deciding(),
};
const R kDynamicOutputDelayStages[] = {
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OE).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI).deciding(),
};
const R kDynamicTransferStages[] = {
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OE).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI).deciding(),
    out_stage(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO).deciding(),
};

int delay_mode(const CDB_ATOM_NODE* atom, int id) {
    return asmio_read_enum(atom, id, "Illegal delay state");
}

// Mode 0 enables (1), mode 1 disables (0), mode 4 leaves the setting alone.
bool enable_mapping(int mode, ulong32& value) {
    switch (mode) {
    case 0:
        value = 1;
        return true;
    case 1:
        value = 0;
        return true;
    case 4:
        return false;
    default:
        ASMIO_GROUP_FAIL("Unknown delay mode");
    }
}

// Mode 4 is the run-time choice (1); modes 0 to 3, 5 and 6 are not (0).
ulong32 dynamic_mapping(int mode) {
    ASMIO_GROUP_CHECK(mode >= 0 && mode <= 6, "Unknown delay mode");
    return mode == 4 ? 1 : 0;
}

// The value a DQS configuration port gives: `ones` write 1, `zeros` 0, others stop with `error_text`.
// Nothing when the port is open or tied.
bool dqs_config_control(CDB_ATOM_NODE* atom, int port, std::initializer_list<long32> ones,
                        std::initializer_list<long32> zeros, const char* error_text, ulong32& value) {
    CDB_ATOM_ITERM* atom_iterm = asmio_connected_input(atom, in_port(port));
    if (atom_iterm == nullptr || atom_iterm->is_vcc_or_gnd())
        return false;
    CDB_ATOM_OTERM* source = atom_iterm->get_source();
    ASMIO_GROUP_CHECK(source != nullptr && asmio_detail::is_dqs_config(source->get_my_node()),
                      "dqs_source->is_dqs_config()");
    ASMIO_GROUP_CHECK(!atom_iterm->is_inverted(), "!atom_iterm->is_inverted()");
    const long32 usage = static_cast<long32>(source->get_any_usage_as());
    if (is_one_of(usage, ones))
        value = 1;
    else if (is_one_of(usage, zeros))
        value = 0;
    else
        ASMIO_GROUP_FAIL(error_text);
    return true;
}

} // namespace

void ASMIO_MIO_INPUT_OPA_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || match(kInputStage, *facts) == nullptr)
        return;
    write(*facts, asmio_read_bool(atom, 239, "Illegal reg state") ? 3 : 2, streams);
}

void ASMIO_MIO_ENABLE_INPUT_CYCLE_DELAY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    ulong32 value = 0;
    if (facts && match(kInputStage, *facts) != nullptr && enable_mapping(delay_mode(atom, 86), value))
        write(*facts, value, streams);
}

void ASMIO_MIO_ENABLE_PHASE_TRANSFER_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    ulong32 value = 0;
    if (facts && match(kInputStage, *facts) != nullptr && enable_mapping(delay_mode(atom, 88), value))
        write(*facts, value, streams);
}

void ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                              ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kPhaseTransferStages, *facts) != nullptr)
        write(*facts, dynamic_mapping(delay_mode(atom, 88)), streams);
}

void ASMIO_MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                                 ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kEitherInputStage, *facts) != nullptr)
        write(*facts, dynamic_mapping(delay_mode(atom, 86)), streams);
}

void ASMIO_MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                                  ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kOutputStages, *facts) != nullptr)
        write(*facts, dynamic_mapping(delay_mode(atom, 87)), streams);
}

void ASMIO_MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                              ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kOeStage, *facts) != nullptr)
        write(*facts, dynamic_mapping(delay_mode(atom, 87)), streams);
}

void ASMIO_MIO_OPA_OE_CLK_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kOeStage, *facts) != nullptr)
        write(*facts, 1, streams);
}

void ASMIO_MIO_DQS_OPA_CLK_SELECTION_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && match(kOutStage395, *facts) != nullptr)
        write(*facts, 1, streams);
}

void ASMIO_MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY::process_atom(CDB_ATOM_NODE* atom,
                                                            ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    ulong32 value = 0;
    if (facts && match(kDynamicOutputDelayStages, *facts) != nullptr &&
        dqs_config_control(atom, 561, {532, 4616}, {534},
                           "OUTPUT CYCLE DELAY BEING FED BY ILLEGAL DQS CONFIG PORT!", value))
        write(*facts, value, streams);
}

void ASMIO_MIO_SET_DYNAMIC_PHASE_TRANSFER_REG::process_atom(CDB_ATOM_NODE* atom,
                                                            ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    ulong32 value = 0;
    if (facts && match(kDynamicTransferStages, *facts) != nullptr &&
        dqs_config_control(atom, 570, {558, 4611}, {551},
                           "PHASE TRANSFER REG BEING FED BY ILLEGAL DQS CONFIG PORT!", value))
        write(*facts, value, streams);
}

void ASMIO_MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                                  ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !asmio_detail::is_output_phase_alignment(atom) ||
        !is_one_of(atom->get_location_element(), {607, 608}))
        return;
    ulong32 value = 0;
    switch (asmio_read_enum(atom, 124, "Illegal delay enum")) {
    case 0:
        value = 1;
        break;
    case 1:
        value = 4;
        break;
    case 2:
        value = 2;
        break;
    default:
        ASMIO_GROUP_FAIL("unknown OUTPUT_PHASE_ALIGNMENT duty cycle delay mode enum");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(197, 197, ASMIO_MIO_ENABLE_INPUT_CYCLE_DELAY),
    ASMIO_ROW(198, 198, ASMIO_MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY),
    ASMIO_ROW(223, 223, ASMIO_MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION),
    ASMIO_ROW(225, 225, ASMIO_MIO_SET_DYNAMIC_PHASE_TRANSFER_REG),
    ASMIO_ROW(226, 226, ASMIO_MIO_ENABLE_PHASE_TRANSFER_REG),
    ASMIO_ROW(283, 283, ASMIO_MIO_OPA_OE_CLK_SELECTION),
    ASMIO_ROW(284, 284, ASMIO_MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION),
    ASMIO_ROW(285, 285, ASMIO_MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION),
    ASMIO_ROW(286, 286, ASMIO_MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION),
    ASMIO_ROW_KIND(287, 287, ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION, 394),
    ASMIO_ROW_KIND(288, 288, ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION, 395),
    ASMIO_ROW(293, 293, ASMIO_MIO_INPUT_OPA_SELECTION),
    ASMIO_ROW_KIND(296, 296, ASMIO_MIO_DQS_OPA_CLK_SELECTION_MUX, 395),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

} // namespace

// The VL5 duty-cycle adjustment stage and the input register's read FIFO and clocks.
#include "asmio_reg_vl5.h"

#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

using namespace asmio_reg;
using namespace asmio_detail;

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;

// Exactly one of the input register and the DDIO input.
void check_ddio_xor_ff(const ASMIO_ATOM_FACTS& facts) {
    ASMIO_GROUP_CHECK(facts.has(M::ASMIO_IN_FF) != facts.has(M::ASMIO_DDIO_IN), "ddio^ff");
}

// Whether the atom is the clocked part of the input register: the register itself or the DDIO input.
bool register_gate(ASMIO_ATOM_FACTS& facts) {
    if (facts.has(M::ASMIO_IN_FF)) {
        ASMIO_GROUP_CHECK(!facts.has(M::ASMIO_DDIO_IN),
                          "!mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_IN)");
        return facts.io_type() == M::ASMIO_IN_FF;
    }
    if (facts.has(M::ASMIO_DDIO_IN))
        return facts.atom()->is_ddio_in();
    return false;
}

bool read_fifo_atom(const ASMIO_ATOM_FACTS& facts) {
    return facts.has(M::ASMIO_READ_FIFO) && is_read_fifo(facts.atom());
}

// A connected input not tied to a constant.
bool driven(const CDB_ATOM_ITERM* iterm) {
    return iterm != nullptr && !iterm->is_vcc_or_gnd();
}

// The clock inversion of an input: a tie against the port's non-inverting level, or the term's inversion.
ulong32 tie_or_invert(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* iterm, int port) {
    if (iterm->is_vcc_or_gnd())
        return iterm->is_vcc() != atom->is_active_high(in_port(port)) ? 1 : 0;
    return iterm->is_inverted() ? 1 : 0;
}

// The DQS clock of a DDIO input (its second clock, port 550).
bool dqs_clocked_ddio(const ASMIO_ATOM_FACTS& facts) {
    return facts.has(M::ASMIO_DDIO_IN) && facts.atom()->is_ddio_in() &&
           asmio_read_bool(facts.atom(), 229, "Illegal DQS value");
}

// One delay-settings input of the adjustment atom: driven, from an output of an atom.
CDB_ATOM_OTERM* delay_settings_source(const CDB_ATOM_NODE* atom, unsigned short literal) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in_port(269), literal);
    ASMIO_GROUP_CHECK(cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd(),
                      "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
    CDB_ATOM_OTERM* oterm = iterm->get_source();
    ASMIO_GROUP_CHECK(oterm != nullptr, "oterm != NULL");
    ASMIO_GROUP_CHECK(oterm->get_my_node() != nullptr, "io_or_dqs_config != NULL");
    return oterm;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT_ENA::process_atom(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index != -1 && is_duty_cycle_adjustment(atom))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !is_duty_cycle_adjustment(atom))
        return;
    const CDB_ATOM_NODE* config = delay_settings_source(atom, 0)->get_my_node();
    for (unsigned short literal = 0; literal < 4; ++literal) {
        const CDB_ATOM_OTERM* oterm = delay_settings_source(atom, literal);
        ASMIO_GROUP_CHECK(oterm->get_my_node() == config, "result == true");
        ASMIO_GROUP_CHECK(static_cast<int>(oterm->get_any_usage_as()) == 930,
                          "port_type == DB_DUTY_CYCLE_DELAY_SETTINGS");
    }
    if (is_dqs_config(config)) {
        const long32 selection = asmio_read_int(atom, 410, "Illegal delay value");
        if (selection == 0 || selection == 1)
            mux_select(static_cast<ulong32>(index), selection == 0 ? 2 : 3, streams);
    } else if (is_io_config(config)) {
        mux_select(static_cast<ulong32>(index), 1, streams);
    } else {
        ASMIO_GROUP_FAIL("unknown duty cycle adjustment configuration mode.");
    }
}

void ASMIO_MIO_VL5_DUTY_CYCLE_DELAY_MODE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !is_duty_cycle_adjustment(atom))
        return;
    static const ulong32 kValues[] = {3, 2, 0};
    const int mode = asmio_read_enum(atom, 124, "Illegal DCA dleay mode specified.");
    ASMIO_GROUP_CHECK(mode >= 0 && mode <= 2, "unknown duty cycle delay mode enum");
    mux_select(static_cast<ulong32>(index), kValues[mode], streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                            ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    if (facts->has(M::ASMIO_READ_FIFO)) {
        check_ddio_xor_ff(*facts);
        if (is_read_fifo(atom))
            write(*facts, 1, streams);
    } else {
        ASMIO_GROUP_CHECK(!facts->has(M::ASMIO_HALF_RATE_INPUT),
                          "Half rate input to cdata#in connections are not supported");
    }
}

void ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN::process_atom(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !(facts->has(M::ASMIO_READ_FIFO) || facts->has(M::ASMIO_IR_FIFO_USERDES)))
        return;
    if (!facts->has(M::ASMIO_IR_FIFO_USERDES))
        check_ddio_xor_ff(*facts);
    const bool userdes = atom->is_ir_fifo_userdes();
    if (!userdes && !is_read_fifo(atom))
        return;
    const bool connected = asmio_connected_input(atom, in_port(userdes ? 6859 : 3204)) != nullptr;
    write(*facts, connected ? 1 : 0, streams);
}

void ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_DATAIN_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                                   ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    if (facts->has(M::ASMIO_READ_FIFO)) {
        check_ddio_xor_ff(*facts);
        ASMIO_GROUP_CHECK(!facts->has(M::ASMIO_INPUT_PHASE_ALIGN_HI),
                          "!mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INPUT_PHASE_ALIGN_HI)");
        ASMIO_GROUP_CHECK(!facts->has(M::ASMIO_INPUT_PHASE_ALIGN_LO),
                          "!mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INPUT_PHASE_ALIGN_LO)");
        if (is_read_fifo(atom))
            write(*facts, 1, streams);
    } else {
        ASMIO_GROUP_CHECK(!facts->has(M::ASMIO_INPUT_PHASE_ALIGN_HI) &&
                              !facts->has(M::ASMIO_INPUT_PHASE_ALIGN_LO),
                          "Input phase alignment to fifo connections are not supported");
    }
}

void ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_HALF_RATE_MODE::process_atom(CDB_ATOM_NODE* atom,
                                                                    ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && read_fifo_atom(*facts))
        write(*facts, asmio_read_bool(atom, 484, "Illegal use half rate read value") ? 1 : 0, streams);
}

void ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_WRITE_CLK_SELECT_RSC_0PHASE_CLK::process_atom(
    CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && read_fifo_atom(*facts) && driven(asmio_connected_input(atom, in_port(3200))))
        write(*facts, clock_source_named(atom, 3200, 588, "RSC_0PHASE_CLK") ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !register_gate(*facts))
        return;
    int port = 7;
    switch (group_type()) {
    case 2553:
        break;
    case 2552:
        if (!atom->is_ddio_in())
            return;
        if (asmio_read_bool(atom, 229, "Illegal DQS value"))
            port = 550;
        break;
    default:
        ASMIO_GROUP_FAIL("ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT");
    }
    const bool ndqs = clock_source_named(atom, port, 587, "NDQSCLK");
    const bool dqs = clock_source_named(atom, port, 587, "DQSCLK");
    bool clk0 = clock_source_named(atom, port, 587, "CLKIN0");
    const CDB_ATOM_ITERM* clock = asmio_connected_input(atom, in_port(port));
    if (clock == nullptr || clock->is_vcc_or_gnd())
        clk0 = true;
    else
        ASMIO_GROUP_CHECK(ndqs != (clk0 ^ dqs), "ndqs^dqs^clk0");
    ulong32 value = 0;
    if (ndqs) {
        ASMIO_GROUP_CHECK(!dqs && !clk0, "!dqs && !clk0");
        value = 2;
    } else if (dqs) {
        ASMIO_GROUP_CHECK(!clk0, "!ndqs && !clk0");
        value = 1;
    }
    write(*facts, value, streams);
}

bool ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE::clkin0_source_matches(ASMIO_ATOM_FACTS& facts,
                                                                       int port) const {
    const bool gate = register_gate(facts);
    if (gate && driven(asmio_connected_input(facts.atom(), in_port(port))))
        return clock_source_named(facts.atom(), port, 587, "CLKIN0");
    return gate;
}

void ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE::process_atom(CDB_ATOM_NODE* atom,
                                                              ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    for (int port : {7, 550}) {
        if (port == 550 && !dqs_clocked_ddio(*facts))
            return;
        if (clkin0_source_matches(*facts, port) && asmio_connected_input(atom, in_port(port)) != nullptr)
            write(*facts, 1, streams);
    }
}

bool ASMIO_MIO_VL5_CLK_INVERT::clock_source_matches(ASMIO_ATOM_FACTS& facts, int& port) const {
    const char* name = nullptr;
    bool gate = false;
    switch (group_type()) {
    case 2549:
        name = "CLKIN0";
        gate = register_gate(facts);
        break;
    case 2550:
        name = "DQSCLK";
        gate = register_gate(facts);
        break;
    case 2551:
        name = "NDQSCLK";
        gate = register_gate(facts);
        break;
    case 2556:
        name = "CLKIN1";
        port = 3204;
        if (facts.has(M::ASMIO_READ_FIFO)) {
            asmio_require_clear(facts, M::ASMIO_IN_FF);
            gate = is_read_fifo(facts.atom());
        }
        break;
    default:
        ASMIO_GROUP_FAIL("unknown arch type for ASMIO_MIO_VL5_CLK_INVERT");
    }
    if (gate && driven(asmio_connected_input(facts.atom(), in_port(port))))
        return clock_source_named(facts.atom(), port, 587, name);
    return gate;
}

void ASMIO_MIO_VL5_CLK_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    for (int first : {7, 550}) {
        if (first == 550 && !dqs_clocked_ddio(*facts))
            return;
        int port = first;
        if (!clock_source_matches(*facts, port))
            continue;
        const CDB_ATOM_ITERM* clock = asmio_connected_input(atom, in_port(port));
        if (clock != nullptr)
            write(*facts, tie_or_invert(atom, clock, port), streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(2548, 2548, ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE),
    ASMIO_ROW(2549, 2551, ASMIO_MIO_VL5_CLK_INVERT),
    ASMIO_ROW(2552, 2553, ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT),
    ASMIO_ROW(2554, 2554, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_DATAIN_SELECT),
    ASMIO_ROW(2555, 2555, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN),
    ASMIO_ROW(2556, 2556, ASMIO_MIO_VL5_CLK_INVERT),
    ASMIO_ROW(2557, 2557, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_HALF_RATE_MODE),
    ASMIO_ROW(2558, 2558, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_WRITE_CLK_SELECT_RSC_0PHASE_CLK),
    ASMIO_ROW(2589, 2589, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_SELECT),
    ASMIO_ROW(2613, 2613, ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT_ENA),
    ASMIO_ROW(2626, 2626, ASMIO_MIO_VL5_DUTY_CYCLE_DELAY_MODE),
    ASMIO_ROW(2637, 2637, ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(2555, 2555, ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN),
};
const ASMIO_FACTORY_ROWS kSundravRegistered(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace

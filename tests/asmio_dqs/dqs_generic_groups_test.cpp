// The generic DQS groups: which input a port-level group stands for, the settings copies, the clock
// and DLL selects and the clock inverts written at the end of the phase.
#include "dqs_fixture.h"

#include <stdexcept>
#include <string>

namespace {

using namespace dqs_test;

DB_INPUT_PORT_TYPE P(int port) { return DB_INPUT_PORT_TYPE(port); }

// DQS block 0 stands behind HIO block 4; DQS block 1 behind HIO block 5.
struct DQS_BLOCK {
    BENCH bench{14};
    explicit DQS_BLOCK(int family = 14) : bench(family) {
        bench.device.io_table(52, {1000, 1001});
        bench.start();
        bench.model->conversion(52, 5, 0, 4);
        bench.model->conversion(52, 5, 1, 5);
        INDEX_RESET::reset();
        ASM_MODEL::s_dqs_index = 0;
    }
    // The atoms are set up: the group phase follows.
    void start() {}
    // An atom recorded in the usage of HIO block 4.
    CDB_ATOM_NODE* used(int type, int element, long32 phys = 1) {
        CDB_ATOM_NODE* a = bench.atom(type, element, phys);
        bench.use(a, 5, 4);
        return a;
    }
    CDB_ATOM_NODE* used(CDB_ATOM_IO_KIND kind, int element, long32 phys = 1) {
        return used(cdb_atom_io_kind_type(kind), element, phys);
    }
    CDB_ATOM_NODE* lcell() { return bench.atom(T_LCELL, 7); }
    void drive(CDB_ATOM_NODE* atom, int port, bool inverted = false, unsigned short index = 0) {
        bench.atoms.builder().connect(lcell(), DB_OUTPUT_PORT_TYPE(9), 0, atom, P(port), index);
        if (inverted)
            bench.atoms.builder().set_inverted(atom, P(port), index);
    }
};

TEST_F(DQS_TEST, PostambleLabLinePortByIndexAndUsage) {
    // Type 417 stands for a LAB line into the postamble; the group writes the inversion of that input.
    DQS_BLOCK b;
    CDB_ATOM_NODE* chain = b.used(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    CDB_ATOM_NODE* enable = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE, 628);
    CDB_ATOM_NODE* ddio = b.used(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 440);
    b.start();
    (void)chain;
    b.drive(enable, 558, true);
    b.drive(ddio, 549, true);
    ASM_ARCH_GROUP* index0 = b.bench.group(&generic, 417, 52, 0);
    ASM_ARCH_GROUP* index1 = b.bench.group(&generic, 417, 52, 1);
    // Index 1 stands for the DDIO output's second input. Index 0 finds its first input and demands the
    // DDIO output feed the DQS enable, which it does not here.
    EXPECT_EQ(b.bench.run(index1, ddio), "417/1 select(0, 1)\n");
    EXPECT_INTERNAL_ERROR(b.bench.run(index0, ddio),
                          "s_modular_io_pin_model->is_single_direct_connect( atom, DB_DATA_OUT, 0, "
                          "ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_ENABLE, DB_DQS_ENABLE, 0, "
                          "ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS)",
                          TAG);
    // The DQS enable is found only while no DDIO output, enable control or T11 chain is used.
    EXPECT_EQ(b.bench.run(index0, enable), "");
    ASM_ARCH_GROUP* other = b.bench.group(&generic, 417, 52, 2);
    EXPECT_INTERNAL_ERROR(b.bench.run(other, enable), "unknown LABLINE_TO_POST_AMBLE index", TAG);
}

TEST_F(DQS_TEST, PostambleLabLineOfTheEnableAlone) {
    DQS_BLOCK b;
    b.used(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    CDB_ATOM_NODE* enable = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE, 628);
    b.start();
    b.bench.atoms.builder().tie_gnd(enable, P(558), 0);
    ASM_ARCH_GROUP* group = b.bench.group(&generic, 417, 52, 0);
    // A GND tie on an active-high port is the inverting level.
    EXPECT_EQ(b.bench.run(group, enable), "417/0 select(0, 1)\n");
}

TEST_F(DQS_TEST, PostambleT11ChainStillChecksTheEnableConnection) {
    // The T11 chain is not found when the DDIO output with DQS enable is used, yet its connection to the
    // DQS enable is checked and stops the run.
    DQS_BLOCK b;
    b.used(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    b.used(CDB_ATOM_IO_KIND_DQS_ENABLE, 628);
    b.used(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 440);
    CDB_ATOM_NODE* t11 = b.used(T_DELAY_CHAIN, 630, 456);
    b.start();
    ASM_ARCH_GROUP* group = b.bench.group(&generic, 417, 52, 0);
    EXPECT_INTERNAL_ERROR(b.bench.run(group, t11),
                          "s_modular_io_pin_model->is_single_direct_connect( atom, DB_DATA_OUT, 0, "
                          "ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_ENABLE, DB_DQS_ENABLE, 0, "
                          "ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS)",
                          TAG);
}

TEST_F(DQS_TEST, PostambleChecksNeedTheEnableAndTheChain) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* control = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
    b.start();
    ASM_ARCH_GROUP* group = b.bench.group(&generic, 319, 52, 0);
    EXPECT_INTERNAL_ERROR(b.bench.run(group, control), "exists_enable", TAG);
}

TEST_F(DQS_TEST, TerminationLabLineOfTheOutputBuffer) {
    // Type 416 stands for the buffer's termination control only while no termination register is used;
    // with one used, an inverted control input is a fault.
    DQS_BLOCK plain;
    CDB_ATOM_NODE* obuf = plain.used(T_IO_OBUF, 600);
    plain.start();
    plain.drive(obuf, 567, true);
    ASM_ARCH_GROUP* group = plain.bench.group(&generic, 416, 52, 0);
    EXPECT_EQ(plain.bench.run(group, obuf), "416/0 select(0, 1)\n");
    ASM_ARCH_GROUP* other = plain.bench.group(&generic, 416, 52, 4);
    EXPECT_INTERNAL_ERROR(plain.bench.run(other, obuf), "unknown LABLINE_TO_OCT_CONTROL index", TAG);

    DQS_BLOCK with_register;
    CDB_ATOM_NODE* obuf2 = with_register.used(T_IO_OBUF, 600);
    CDB_ATOM_NODE* ff = with_register.bench.atom(T_FF, 638);
    ff->set_mode(397);
    with_register.bench.use(ff, 5, 4);
    with_register.start();
    with_register.drive(obuf2, 567);
    ASM_ARCH_GROUP* group2 = with_register.bench.group(&generic, 416, 52, 0);
    EXPECT_EQ(with_register.bench.run(group2, obuf2), "");
    with_register.bench.atoms.builder().set_inverted(obuf2, P(567), 0);
    EXPECT_INTERNAL_ERROR(with_register.bench.run(group2, obuf2), "!dyn_term_ctrl->is_inverted()", TAG);
}

TEST_F(DQS_TEST, EnumCopiesFollowTheirCondition) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* control = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
    CDB_ATOM_NODE* divider = b.used(CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, 631);
    b.start();
    b.bench.settings().set_bool(control->get_id(), 240, false);
    b.bench.settings().set_enum(control->get_id(), 88, 4);
    b.bench.settings().set_enum(control->get_id(), 90, 2);
    ASM_ARCH_GROUP* level = b.bench.group(&generic, 420);
    ASM_ARCH_GROUP* invert = b.bench.group(&generic, 425);
    ASM_ARCH_GROUP* divider_phase = b.bench.group(&generic, 408);
    // The enable control does not level its DQS enable: nothing, though the enum is set.
    EXPECT_EQ(b.bench.run(level, control), "");
    EXPECT_EQ(b.bench.run(invert, control), "425/-1 select(0, 2)\n");
    // A clock divider whose phase-setting input is open writes 0.
    EXPECT_EQ(b.bench.run(divider_phase, divider), "408/-1 select(0, 0)\n");
    // The invert-phase value 4 selects dynamic control, whose input must come from the configuration atom:
    // an open one is the project's fault, refused naming the atom and the input.
    b.bench.settings().set_enum(control->get_id(), 90, 4);
    try {
        b.bench.run(invert, control);
        ADD_FAILURE() << "an open dynamic phase-invert input was not refused";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "DQS enable control \"a0\" (id 0): its input port 572[0] is open; at its site it takes that input "
                  "from output 559 of its DQS block's configuration");
    }
}

TEST_F(DQS_TEST, EnableHalfCycleDelayAndShiftRegisterLength) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* control = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
    CDB_ATOM_NODE* config = b.used(CDB_ATOM_IO_KIND_DQS_CONFIG, 636);
    b.start();
    b.bench.settings().set_bool(control->get_id(), 241, false);
    b.bench.settings().set_bool(config->get_id(), 433, true);
    ASM_ARCH_GROUP* half_cycle = b.bench.group(&generic, 372);
    EXPECT_EQ(b.bench.run(half_cycle, control), "372/-1 select(0, 1)\n");
    // Base family 14 has no enhanced mode.
    ASM_ARCH_GROUP* length = b.bench.group(&generic, 290);
    EXPECT_INTERNAL_ERROR(b.bench.run(length, config), "m_is_enhanced_mode_valid", TAG);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(50));
    ASM_ARCH_GROUP* enhanced = b.bench.group(&generic, 290);
    EXPECT_EQ(b.bench.run(enhanced, config), "290/-1 select(0, 1)\n");
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(42));
    EXPECT_INTERNAL_ERROR(b.bench.group(&generic, 290), "Unknown Family", TAG);
}

TEST_F(DQS_TEST, MasterInputWritesOnlyAtARealDqsIndex) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* divider = b.used(CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, 631);
    b.start();
    b.bench.settings().set_bool(divider->get_id(), 235, false);
    ASM_ARCH_GROUP* group = b.bench.group(&generic, 428);
    EXPECT_EQ(b.bench.run(group, divider), "428/-1 select(0, 0)\n");
    // Without a DQS index there is no block to write, rather than a write at the all-ones index.
    ASM_MODEL::s_dqs_index = -1;
    EXPECT_EQ(b.bench.run(group, divider), "");
    b.bench.settings().set_bool(divider->get_id(), 235, true);
    EXPECT_INTERNAL_ERROR(b.bench.run(group, divider), "found missing MASTERIN connection to IO_CLOCK_DIVIDER atom", TAG);
}

TEST_F(DQS_TEST, DelayChainInputSelectOfTiedInputs) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* chain = b.used(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    b.start();
    b.bench.settings().set_bool(chain->get_id(), 119, true);
    b.bench.atoms.builder().tie_vcc(chain, P(269), 0);
    b.bench.atoms.builder().tie_gnd(chain, P(269), 3);
    ASM_ARCH_GROUP* delay_ctrl = b.bench.group(&generic, 346);
    // VCC then GND on an active-high port: 3 then 4, which agree as constants; the first stays.
    EXPECT_EQ(b.bench.run(delay_ctrl, chain), "346/-1 select(0, 3)\n");
    // With offset control enabled, type 347 reads the offset input, which must not be tied.
    b.bench.atoms.builder().tie_gnd(chain, P(270), 0);
    ASM_ARCH_GROUP* offset = b.bench.group(&generic, 347);
    EXPECT_INTERNAL_ERROR(b.bench.run(offset, chain),
                          "dqs_delay_chain error:  dqs_offsetctrl_enable==true but offsetctrlin is connected to vcc/gnd",
                          TAG);
    // A constant next to a core-driven input does not agree.
    b.drive(chain, 269, false, 1);
    EXPECT_INTERNAL_ERROR(b.bench.run(delay_ctrl, chain),
                          "(temp_result == ASM_DDR_INPUT_SELECT_VCC) || (temp_result == ASM_DDR_INPUT_SELECT_GND)", TAG);
    // No DQS index: nothing is written (the all-ones index is no block).
    ASM_MODEL::s_dqs_index = -1;
    ASM_MODEL::s_hio_index = 4;
    b.bench.model->conversion(5, 58, 4, 0);
    ASM_ARCH_GROUP* single = b.bench.group(&generic, 345);
    b.bench.atoms.builder().tie_vcc(chain, P(74), 0);
    EXPECT_EQ(b.bench.run(single, chain), "");
}

TEST_F(DQS_TEST, ClockDividerInvertWrittenForEveryDqsBlock) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* divider = b.used(CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, 631);
    CDB_ATOM_NODE* control = b.used(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
    b.start();
    // Class 1 (phase-controlled) with an inverted clock, and an inverted clock beside it: they cancel.
    b.bench.settings().set_bool(divider->get_id(), 234, true);
    b.bench.settings().set_uint(divider->get_id(), 141, 0);
    b.bench.settings().set_enum(divider->get_id(), 90, 1);
    b.bench.atoms.builder().tie_gnd(divider, P(7), 0);
    b.bench.atoms.builder().tie_gnd(control, P(7), 0);
    ASM_ARCH_GROUP* group = b.bench.group(&generic, 391);
    EXPECT_EQ(group->query_end_of_phase(), 1);
    b.bench.run(group, divider);
    b.bench.run(group, control);
    EXPECT_EQ(b.bench.end_of_phase(group), "391/-1 select(0, 0)\n391/-1 select(1, 0)\n");
    // A fresh group with the divider's own source class 0 would keep the divider's inversion; here a
    // plain tied clock is class 2, so the XOR rule stays.
    ASM_ARCH_GROUP* fresh = b.bench.group(&generic, 391);
    b.bench.run(fresh, divider);
    EXPECT_EQ(b.bench.end_of_phase(fresh), "391/-1 select(0, 1)\n391/-1 select(1, 0)\n");
}

TEST_F(DQS_TEST, DdioDqsEnableClockInvertXorsTheNeighbours) {
    DQS_BLOCK b;
    CDB_ATOM_NODE* ddio = b.used(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 440);
    CDB_ATOM_NODE* half_rate = b.used(CDB_ATOM_IO_KIND_HALF_RATE_INPUT, 634);
    b.start();
    b.drive(ddio, 579, true);
    b.bench.atoms.builder().tie_gnd(half_rate, P(7), 0);
    ASM_ARCH_GROUP* alone = b.bench.group(&generic, 392);
    b.bench.run(alone, ddio);
    EXPECT_EQ(b.bench.end_of_phase(alone), "392/-1 select(0, 1)\n392/-1 select(1, 0)\n");
    ASM_ARCH_GROUP* both = b.bench.group(&generic, 392);
    b.bench.run(both, ddio);
    b.bench.run(both, half_rate);
    EXPECT_EQ(b.bench.end_of_phase(both), "392/-1 select(0, 0)\n392/-1 select(1, 0)\n");
}

TEST_F(DQS_TEST, ClockInvertNeedsTheDeviceDqsCount) {
    BENCH bench(14);
    bench.start();
    EXPECT_INTERNAL_ERROR(bench.group(&generic, 391), "dqs_cache != NULL", TAG);
}

} // namespace

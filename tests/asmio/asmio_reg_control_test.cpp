// The common pattern of the setting groups (block index, mask and requirement texts) and the register
// control and control-inversion groups.
#include "asmio_group_fixture.h"

namespace {

using namespace asmio_test;

class REG_CONTROL_TEST : public PIN_MODEL_TEST {};

TEST_F(REG_CONTROL_TEST, MaskAndRequirementTextsNameTheFlags) {
    EXPECT_STREQ(asmio_usage_name(MODEL::ASMIO_OUT_FF), "ASMIO_OUT_FF");
    EXPECT_STREQ(asmio_usage_name(MODEL::ASMIO_USAGE_BEGIN), "ASMIO_USAGE_BEGIN");
    EXPECT_STREQ(asmio_usage_name(MODEL::ASMIO_DQS_T11_DELAY_MRANK), "ASMIO_DQS_T11_DELAY_MRANK");
    EXPECT_STREQ(asmio_usage_name(MODEL::ASMIO_USAGE_NOT_CLASSIFIED), "");
    EXPECT_EQ(asmio_mask_clear_text(MODEL::ASMIO_DDIO_OUT),
              "!(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT))");
    EXPECT_EQ(asmio_mask_requirement_text({MODEL::ASMIO_DDIO_OUT, MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT}),
              "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT)) || "
              "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT))");
}

TEST_F(REG_CONTROL_TEST, AtomOutsideTheBlockKindReadsNoMaskAndWritesNothing) {
    // No atom occupies any block: a mask read would stop the run.
    CELL cell(14);
    CDB_ATOM_NODE* atom = cell.signal();
    for (ulong32 type : {266u, 267u, 268u, 269u, 270u, 271u, 272u, 273u}) {
        GROUP group(cell, type);
        EXPECT_EQ(group.run(atom, -1), WRITES{}) << type;
    }
}

TEST_F(REG_CONTROL_TEST, UseClrOfRegistersChecksPowerUp) {
    struct CASE {
        const char* name;
        int port; // 0: neither
        bool powers_up;
        WRITES writes;
        const char* error;
    };
    const std::vector<CASE> cases = {
        {"clear connected", 6, false, {1}, nullptr},
        {"clear connected, powers up high", 6, true, {}, "!(atom->powers_up())"},
        {"preset connected, powers up high", 1, true, {1}, nullptr},
        {"preset connected, powers up low", 1, false, {}, "atom->powers_up()"},
        {"neither", 0, false, {0}, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CELL cell(14);
        CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT);
        reg->set_powers_up(c.powers_up);
        if (c.port != 0)
            cell.drive(reg, c.port);
        GROUP group(cell, 307);
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(group.run(reg), c.error, TAG);
        else
            EXPECT_EQ(group.run(reg), c.writes);
        // The groups of the other registers do not take it.
        GROUP oe(cell, 269);
        GROUP in(cell, 306);
        EXPECT_EQ(oe.run(reg), WRITES{});
        EXPECT_EQ(in.run(reg), WRITES{});
    }
}

TEST_F(REG_CONTROL_TEST, RegisterBesideItsDdioStageStopsWithTheMaskText) {
    CELL cell(14);
    CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT);
    cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    for (ulong32 type : {307u, 315u})
        EXPECT_INTERNAL_ERROR(GROUP(cell, type).run(reg),
                              "!(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT))", TAG)
            << type;
}

TEST_F(REG_CONTROL_TEST, HalfRateStagesRequireTheirFullRateStage) {
    // Low and high half-rate stages alone in the cell.
    const std::string three = "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT)) || "
                              "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) || "
                              "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO))";
    const std::string four = "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT)) || "
                             "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUT_FF)) || "
                             "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) || "
                             "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI))";
    {
        CELL cell(14);
        CDB_ATOM_NODE* lo = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_HALF_RATE, 436);
        EXPECT_INTERNAL_ERROR(GROUP(cell, 307).run(lo), three, TAG);
    }
    {
        CELL cell(14);
        CDB_ATOM_NODE* hi = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_HALF_RATE, 437);
        EXPECT_INTERNAL_ERROR(GROUP(cell, 307).run(hi), four, TAG);
    }
}

TEST_F(REG_CONTROL_TEST, UseClrOfStagesByClearPort) {
    struct CASE {
        const char* name;
        int clear; // 0 open, 1 tied to VCC, 2 driven
        bool default_high, active_high;
        WRITES writes;
    };
    const std::vector<CASE> cases = {
        {"open clear", 0, false, false, {0}},
        {"clear tied to VCC at its inactive default", 1, true, false, {0}},
        {"clear tied to VCC, active high", 1, true, true, {1}},
        {"driven clear", 2, true, false, {1}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CELL cell(14);
        CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
        ddio->set_port_answer(DB_INPUT_PORT_TYPE(71), CDB_ATOM_PORT_DEFAULT_HIGH, c.default_high);
        ddio->set_port_answer(DB_INPUT_PORT_TYPE(71), CDB_ATOM_PORT_ACTIVE_HIGH, c.active_high);
        if (c.clear == 1)
            cell.tie(ddio, 71, true);
        if (c.clear == 2)
            cell.drive(ddio, 71);
        cell.set_enum(ddio, 82, 0);
        EXPECT_EQ(GROUP(cell, 307).run(ddio), c.writes);
    }
    // A used clear needs the asynchronous mode, and the mode fixes the power-up level.
    CELL cell(14);
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    cell.drive(ddio, 71);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 307).run(ddio),
                          "s_cga_interface->get_enum_data(atom, CGA_ENUM_ASYNC_MODE, &async_mode)", TAG);
    cell.set_enum(ddio, 84, 2);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 307).run(ddio), "atom->powers_up()", TAG);
    ddio->set_powers_up(true);
    EXPECT_EQ(GROUP(cell, 307).run(ddio), WRITES{1});
}

TEST_F(REG_CONTROL_TEST, UsedInputFifoByMode) {
    struct CASE {
        int mode;
        WRITES use_clr, powers_up;
        const char* error;
    };
    const std::vector<CASE> cases = {{1, {}, {}, nullptr},
                                     {3, {1}, {0}, nullptr},
                                     {-1, {}, {}, "Illegal FIFO atom state"},
                                     {5, {}, {}, "Unhandled fifo mode"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.mode);
        CELL cell(8, 8);
        CDB_ATOM_NODE* fifo = cell.add(812, 1730);
        cell.drive(fifo, 5883);
        if (c.mode >= 0)
            cell.set_enum(fifo, 5019, c.mode);
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(GROUP(cell, 306).run(fifo), c.error, TAG);
            EXPECT_INTERNAL_ERROR(GROUP(cell, 314).run(fifo), c.error, TAG);
        } else {
            EXPECT_EQ(GROUP(cell, 306).run(fifo), c.use_clr);
            EXPECT_EQ(GROUP(cell, 314).run(fifo), c.powers_up);
        }
    }
}

TEST_F(REG_CONTROL_TEST, UseSclrByPortsAndResetMode) {
    struct CASE {
        std::vector<int> ports;
        WRITES writes;
        const char* error;
    };
    for (const CASE& c : std::vector<CASE>{{{}, {0}, nullptr},
                                           {{29}, {1}, nullptr},
                                           {{31}, {2}, nullptr},
                                           {{29, 31}, {}, "Illegal synchronous reset state"}}) {
        CELL cell(14);
        CDB_ATOM_NODE* reg = cell.add_register(394, EL_IN);
        for (int p : c.ports)
            cell.drive(reg, p);
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(GROUP(cell, 316).run(reg), c.error, TAG);
        else
            EXPECT_EQ(GROUP(cell, 316).run(reg), c.writes);
    }
    // A DDIO stage writes its reset mode (setting 81), nothing when its port 72 is open.
    CELL cell(14);
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    EXPECT_EQ(GROUP(cell, 501).run(ddio), WRITES{});
    cell.drive(ddio, 72);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 501).run(ddio), "Illegal reset state", TAG);
    cell.set_enum(ddio, 81, 3);
    EXPECT_EQ(GROUP(cell, 501).run(ddio), WRITES{3});
}

TEST_F(REG_CONTROL_TEST, CeInvertOfOutputEnableFallsBackToTheOutputRegisterInFamily48) {
    for (int family : {48, 14}) {
        SCOPED_TRACE(family);
        CELL cell(family);
        CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT, 841);
        cell.drive(reg, 8, true);
        EXPECT_EQ(GROUP(cell, 266).run(reg), family == 48 ? WRITES{1} : WRITES{});
        EXPECT_EQ(GROUP(cell, 280).run(reg), WRITES{1});
    }
}

TEST_F(REG_CONTROL_TEST, ClkInvertOfTheSecondOutputGroupFollowsTheHalfRateClock) {
    {
        CELL cell(14);
        CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT);
        cell.drive(reg, 7, true);
        EXPECT_EQ(GROUP(cell, 276, 0).run(reg), WRITES{1});
        EXPECT_EQ(GROUP(cell, 276, 1).run(reg), WRITES{});
    }
    CELL cell(14);
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    cell.drive(ddio, 579, false);
    cell.drive(ddio, 7, true);
    CDB_ATOM_NODE* lo = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_HALF_RATE, 436);
    cell.drive(lo, 579, true);
    // The full-rate stage of the first group follows port 579 too.
    EXPECT_EQ(GROUP(cell, 276, 0).run(ddio), WRITES{0});
    EXPECT_EQ(GROUP(cell, 276, 0).run(lo), WRITES{});
    EXPECT_EQ(GROUP(cell, 276, 1).run(lo), WRITES{1});
    EXPECT_EQ(GROUP(cell, 276, 1).run(ddio), WRITES{});
}

TEST_F(REG_CONTROL_TEST, ClkInvertOfDqsClockedInputChecksTheNegativeClock) {
    CELL cell(14);
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT); // keeps the output side busy
    (void)ddio;
    CDB_ATOM_NODE* in = cell.add(T_DDIO_IN, EL_IN);
    cell.drive(in, 7, true);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 279).run(in), "Illegal DQS value", TAG);
    cell.set_bool(in, 229, true);
    cell.drive(in, 550, false);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 279).run(in), "neg_invert == use_invert", TAG);
    cell.set_bool(in, 229, false);
    EXPECT_EQ(GROUP(cell, 279).run(in), WRITES{1});
}

TEST_F(REG_CONTROL_TEST, SclrInvertWritesOnlyAnInUseSynchronousClear) {
    for (int family : {14, 8}) {
        SCOPED_TRACE(family);
        CELL cell(family, family == 8 ? 8 : -1);
        CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT, 1, 841, "MP_DDIO_OUT0");
        CDB_ATOM_NODE* reg = cell.add_register(394, EL_IN, 842);
        cell.drive(ddio, 72, true);
        cell.set_enum(ddio, 81, 0);
        EXPECT_EQ(GROUP(cell, 268).run(ddio), WRITES{});
        cell.set_enum(ddio, 81, 1);
        EXPECT_EQ(GROUP(cell, 268).run(ddio), WRITES{1});
        // A register: port 29 first.
        cell.drive(reg, 31, true);
        EXPECT_EQ(GROUP(cell, 268).run(reg), WRITES{1});
        cell.drive(reg, 29, false);
        EXPECT_INTERNAL_ERROR(GROUP(cell, 268).run(reg), "Illegal synchronous reset state", TAG);
    }
}

TEST_F(REG_CONTROL_TEST, ClrInvertFollowsClearThenPreset) {
    CELL cell(14);
    CDB_ATOM_NODE* reg = cell.add_register(396, EL_OE);
    EXPECT_EQ(GROUP(cell, 267).run(reg), WRITES{});
    cell.drive(reg, 1, true);
    EXPECT_EQ(GROUP(cell, 267).run(reg), WRITES{1});
    cell.drive(reg, 6, false);
    EXPECT_EQ(GROUP(cell, 267).run(reg), WRITES{0});
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    cell.tie(ddio, 71, true);
    EXPECT_EQ(GROUP(cell, 267).run(ddio), WRITES{1});
}

TEST_F(REG_CONTROL_TEST, CeTieOffByFamilyVariant) {
    struct CASE {
        int family;
        int enable; // 0 open, 1 tied to VCC, 2 driven
        bool default_high;
        WRITES writes;
    };
    const std::vector<CASE> cases = {
        {14, 0, false, {1}}, {14, 1, true, {0}}, {14, 2, false, {0}}, {48, 0, false, {1}}, {48, 1, true, {0}},
        {8, 0, false, {1}},  {8, 1, true, {1}},  {8, 1, false, {0}},  {8, 2, true, {0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.enable));
        CELL cell(c.family, c.family == 8 ? 8 : -1);
        CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT, 841);
        reg->set_port_answer(DB_INPUT_PORT_TYPE(8), CDB_ATOM_PORT_DEFAULT_HIGH, c.default_high);
        if (c.enable == 1)
            cell.tie(reg, 8, true);
        if (c.enable == 2)
            cell.drive(reg, 8);
        EXPECT_EQ(GROUP(cell, 505).run(reg), c.writes);
        EXPECT_EQ(GROUP(cell, 272).run(reg), WRITES{});
    }
}

} // namespace

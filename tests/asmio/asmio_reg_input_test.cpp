// Input register modes, the half-rate stages, the negative edge and the DQS clock selections.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

// A family whose input register has routing slots.
constexpr int kSlots = 42;

class REG_INPUT_TEST : public PIN_MODEL_TEST {};

void set_bool(CDB_ATOM_NODE* atom, int id, bool value) {
    CGA_SETTING_STORE::get().set_bool(atom->get_id(), id, value);
}
void set_enum(CDB_ATOM_NODE* atom, int id, int value) {
    CGA_SETTING_STORE::get().set_enum(atom->get_id(), id, value);
}

TEST_F(REG_INPUT_TEST, InputRegisterModeMatchesTheSlotOfTheDataInMux) {
    // (type, group index, mux index reached, value or -1)
    const struct {
        int type;
        long32 group_index;
        long32 mux;
        long value;
    } rows[] = {
        {234, 1, 3, 3}, {234, 1, 2, -1}, {234, 0, 2, -1}, {235, 0, 0, 3}, {235, 3, 3, 3}, {235, 1, 1, -1},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kSlots);
        b.pad();
        CDB_ATOM_NODE* reg = b.reg(606, 394);
        b.feed(reg, 10, 0, {{53, 0}, {228, row.mux}});
        b.start();
        const WRITES expected = row.value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.value)};
        EXPECT_EQ(b.run(row.type, row.group_index, reg), expected) << row.type << " " << row.group_index;
    }
}

TEST_F(REG_INPUT_TEST, InputRegisterModeStopsOnRoutingItCannotHandle) {
    {
        REG_BENCH b(kSlots);
        b.pad();
        CDB_ATOM_NODE* reg = b.reg(606, 394);
        b.feed(reg, 10, 0, {{191, 0}});
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(235, 0, reg), "Unable to handle RE.", TAG);
        const std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("Failing Atom ID = " + std::to_string(reg->get_id())), std::string::npos)
            << lines.back();
    }
    {
        // A register-only element must lead to an input register.
        REG_BENCH b(kSlots);
        b.pad();
        CDB_ATOM_NODE* reg = b.reg(606, 394);
        b.feed(reg, 10, 0, {{1328, 0}});
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(235, 0, reg),
                              "ASM_MODEL::atom_is_a_ff_in_mode(in_reg, DEV_PHYS_IMPL_IO_IN_FF)", TAG);
    }
    {
        REG_BENCH b(kSlots);
        CDB_ATOM_NODE* reg = b.reg(607, 395);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(235, 0, reg), "Unknown I/O mask state", TAG);
    }
    {
        // The walk needs the register's output, driving something, on both sides.
        REG_BENCH b(kSlots);
        b.pad();
        CDB_ATOM_NODE* open = b.reg(606, 394);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(235, 0, open), "atom_oterm != NULL", TAG);
        open->add_output_term(DB_OUTPUT_PORT_TYPE(10), 0);
        EXPECT_INTERNAL_ERROR(b.run(235, 0, open), "atom_oterm->has_fanout()", TAG);
        b.atoms.builder().connect(open, DB_OUTPUT_PORT_TYPE(10), 0, b.outside(T_LCELL), DB_INPUT_PORT_TYPE(0),
                                  0);
        EXPECT_INTERNAL_ERROR(b.run(235, 0, open), "re_oterm != NULL", TAG);
    }
    {
        REG_BENCH b(kSlots);
        b.pad();
        CDB_ATOM_NODE* half = b.atom(CDB_ATOM_IO_KIND_HALF_RATE_INPUT, 634);
        set_bool(half, 244, false);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(235, 0, half), "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_IN))",
                              TAG);
    }
    REG_BENCH b(14);
    EXPECT_INTERNAL_ERROR(b.group(234, 0), "Unsupported Family", TAG);
}

TEST_F(REG_INPUT_TEST, HalfRateStagesOfTheirRegisterKind) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* hr_lo = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
    CDB_ATOM_NODE* hr_oe = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 438, "oe");
    CDB_ATOM_NODE* reg = b.reg(607, 395);
    b.start();
    EXPECT_EQ(b.run(292, -1, hr_lo), (WRITES{1}));
    EXPECT_EQ(b.run(291, -1, hr_lo), WRITES{});
    EXPECT_EQ(b.run(291, -1, hr_oe), (WRITES{1}));
    EXPECT_EQ(b.run(292, -1, hr_oe), WRITES{});
    EXPECT_EQ(b.run(292, -1, reg), WRITES{});
    // The output-enable register clock inversion covers the half-rate stages and both registers.
    EXPECT_EQ(b.run(274, -1, hr_lo), (WRITES{1}));
    EXPECT_EQ(b.run(274, -1, hr_oe), (WRITES{1}));
    EXPECT_EQ(b.run(274, -1, reg), (WRITES{1}));
}

TEST_F(REG_INPUT_TEST, HalfRateClockFromThePhyOrTheCore) {
    for (bool phy : {false, true}) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* hr = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 437, "hi");
        CDB_ATOM_NODE* source =
            b.outside(phy ? cdb_atom_io_kind_type(CDB_ATOM_IO_KIND_CLK_PHASE_SELECT) : T_LCELL);
        for (int port : {579, 580, 581})
            b.atoms.builder().connect(source, DB_OUTPUT_PORT_TYPE(9), 0, hr, DB_INPUT_PORT_TYPE(port), 0);
        b.start();
        EXPECT_EQ(b.run(2605, -1, hr), (WRITES{phy ? 1u : 0u}));
        EXPECT_EQ(b.run(2576, -1, hr), WRITES{});
    }
    REG_BENCH b(14);
    CDB_ATOM_NODE* hr = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(2605, -1, hr), "cdb_is_connected(iterm_lo) && !iterm_lo->is_vcc_or_gnd()",
                          TAG);
}

TEST_F(REG_INPUT_TEST, HalfRateSelectionOfThePhaseAlignmentStage) {
    // Second handler (family 14): output phase alignment with bool 274 and the cycle-delay mode.
    const struct {
        bool with_half;
        bool reg_274;
        int mode;
        long value;
        const char* error;
    } rows[] = {
        {false, false, 0, 3, nullptr}, {false, false, 1, 2, nullptr},
        {false, false, 4, 2, nullptr}, {false, false, 2, 0, "Unknown delay mode"},
        {false, true, 2, 0, nullptr},  {true, true, 0, 1, nullptr},
    };
    for (const auto& row : rows) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* opa = b.opa(607);
        if (row.with_half)
            b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
        set_bool(opa, 274, row.reg_274);
        set_enum(opa, 87, row.mode);
        b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(294, -1, opa), row.error, TAG);
        else
            EXPECT_EQ(b.run(294, -1, opa), (WRITES{static_cast<ulong32>(row.value)})) << row.mode;
        // The output-enable group does not serve the output stage.
        EXPECT_EQ(b.run(295, -1, opa), WRITES{});
    }
    // A half-rate stage alone selects 1 in the group of its register.
    REG_BENCH b(14);
    CDB_ATOM_NODE* oe = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 438, "oe");
    b.start();
    EXPECT_EQ(b.run(295, -1, oe), (WRITES{1}));
    EXPECT_EQ(b.run(294, -1, oe), WRITES{});
}

TEST_F(REG_INPUT_TEST, NegativeEdgeOfThePhaseAlignmentRegister) {
    const struct {
        int mode;
        long value;
    } rows[] = {{0, 1}, {1, 0}, {4, -1}, {2, -2}};
    for (const auto& row : rows) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* opa = b.opa(608);
        set_enum(opa, 88, row.mode);
        b.start();
        if (row.value == -2)
            EXPECT_INTERNAL_ERROR(b.run(304, -1, opa), "Unknown delay mode", TAG);
        else
            EXPECT_EQ(b.run(304, -1, opa),
                      row.value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.value)});
        // The enable of the DQS clock selection is set for the output-enable stage only.
        EXPECT_EQ(b.run(298, -1, opa), (WRITES{1}));
    }
    REG_BENCH b(14);
    CDB_ATOM_NODE* opa = b.opa(607);
    b.start();
    EXPECT_EQ(b.run(298, -1, opa), WRITES{});
    EXPECT_INTERNAL_ERROR(b.run(304, -1, opa), "Illegal delay state", TAG);
}

TEST_F(REG_INPUT_TEST, DqsInputClockByRoutingSource) {
    // (routing type of the clock, 0 open, -1 tied; value or -1 for an error)
    const struct {
        int re_type;
        long value;
    } rows[] = {{191, 0}, {217, 0}, {1322, 0}, {310, 1}, {311, 1}, {318, 1}, {0, 0}, {-1, 0}, {1400, -1}};
    for (const auto& row : rows) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* reg = b.reg(606, 394);
        if (row.re_type > 0)
            b.drive(reg, 7, 0, row.re_type, 4);
        else if (row.re_type < 0)
            b.tie(reg, 7, 0, true);
        b.start();
        if (row.value < 0)
            EXPECT_INTERNAL_ERROR(b.run(281, -1, reg), "Illegal RE type", TAG);
        else
            EXPECT_EQ(b.run(281, -1, reg), (WRITES{static_cast<ulong32>(row.value)})) << row.re_type;
    }
    // A DDIO input checks its DQS setting against the source.
    for (bool dqs : {false, true}) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
        b.drive(ddio, 7, 0, 310, 4);
        set_bool(ddio, 122, dqs);
        set_bool(ddio, 229, dqs);
        b.start();
        if (dqs)
            EXPECT_EQ(b.run(281, -1, ddio), (WRITES{1}));
        else
            EXPECT_INTERNAL_ERROR(b.run(281, -1, ddio), "Bad usage of DQS input clock", TAG);
        EXPECT_EQ(b.run(282, -1, ddio), (WRITES{dqs ? 1u : 0u}));
    }
    REG_BENCH b(14);
    CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(282, -1, ddio), "Illegal DQS value", TAG);
}

} // namespace

namespace {

using namespace asmio_test;

TEST_F(REG_INPUT_TEST, HalfRateSelectionOfTheVl5AlignmentStages) {
    // (mode of the high output alignment stage, a half-rate stage beside it, value or -1 for an error)
    const struct {
        int mode;
        bool half;
        long value;
    } rows[] = {{2, false, 3}, {3, false, 4}, {0, false, 2}, {4, true, 2},
                {1, true, 1},  {5, false, 0}, {6, false, -1}};
    for (const auto& row : rows) {
        REG_BENCH b(48);
        CDB_ATOM_NODE* hi =
            b.atom(CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT, 607, 1, "oa", {841}, "output_alignment1");
        if (row.half)
            b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 1, "lo", {841}, "ddio_out0");
        CGA_SETTING_STORE::get().set_enum(hi->get_id(), 87, row.mode);
        b.start();
        // The register kind is not consulted in this family.
        for (int type : {294, 295}) {
            if (row.value < 0) {
                EXPECT_INTERNAL_ERROR(b.run(type, -1, hi), "Unknown delay mode", TAG);
            } else {
                EXPECT_EQ(b.run(type, -1, hi), (WRITES{static_cast<ulong32>(row.value)})) << row.mode;
            }
        }
    }
    // A half-rate stage without an alignment stage selects 1 for the atoms of the I/O.
    REG_BENCH b(48);
    CDB_ATOM_NODE* oe = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 1, "oe", {840});
    b.start();
    EXPECT_EQ(b.run(294, -1, oe), (WRITES{1}));
}

TEST_F(REG_INPUT_TEST, DqsClockSelectionOfThePhaseAlignmentStage) {
    // Without a DQS group for the I/O, the stage does not use the DQS clock: 1 with the phase-control
    // clock, 3 without.
    for (int pc = -1; pc <= 1; ++pc) {
        REG_BENCH b(50);
        CDB_ATOM_NODE* opa = b.opa(607);
        CDB_ATOM_NODE* reg = b.reg(608, 396);
        if (pc >= 0)
            CGA_SETTING_STORE::get().set_bool(opa->get_id(), 237, pc == 1);
        b.start();
        if (pc < 0) {
            CGA_SETTING_STORE::get().erase(opa->get_id(), CGA_KIND_BOOL, 237);
            EXPECT_INTERNAL_ERROR(b.run(297, -1, opa), "Illegal Phasectrl Clock value", TAG);
        } else {
            EXPECT_EQ(b.run(297, -1, opa), (WRITES{pc == 1 ? 1u : 3u}));
        }
        EXPECT_EQ(b.run(297, -1, reg), WRITES{});
    }
}

} // namespace

// The sources of the output and output-enable paths and the clocks of the I/O registers.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_PATH_TEST : public PIN_MODEL_TEST {};

constexpr int kVl5 = 48;
constexpr int kOutputPath = 841;
constexpr int kOePath = 840;

void set_uint(CDB_ATOM_NODE* atom, int id, ulong32 value) {
    CGA_SETTING_STORE::get().set_uint(atom->get_id(), id, value);
}

WRITES one(long value) {
    return value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(value)};
}

TEST_F(REG_PATH_TEST, OutputPathSource) {
    {
        REG_BENCH b(14);
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        CDB_ATOM_NODE* reg = b.reg(607, 395);
        b.start();
        EXPECT_EQ(b.run(310, -1, reg), (WRITES{1}));
        EXPECT_EQ(b.run(310, -1, obuf), WRITES{});
    }
    {
        REG_BENCH b(14);
        CDB_ATOM_NODE* ddio = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607);
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        b.start();
        EXPECT_EQ(b.run(310, -1, ddio), (WRITES{2}));
        EXPECT_EQ(b.run(310, -1, obuf), WRITES{});
    }
    // A pseudo-differential output driven by its pair's output buffer is the source; otherwise the
    // buffer is, and without a buffer the run stops.
    for (int form = 0; form < 3; ++form) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* pdo = b.atom(CDB_ATOM_IO_KIND_PSEUDO_DIFF_OUT, 676);
        if (form < 2)
            b.atom(T_IO_OBUF, 600);
        if (form == 0)
            b.atoms.builder().connect(b.outside(T_IO_OBUF), DB_OUTPUT_PORT_TYPE(1), 0, pdo,
                                      DB_INPUT_PORT_TYPE(10), 0);
        b.start();
        if (form == 2)
            EXPECT_INTERNAL_ERROR(b.run(310, -1, pdo), "mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OBUF)",
                                  TAG);
        else
            EXPECT_EQ(b.run(310, -1, pdo), (WRITES{form == 0 ? 5u : 0u}));
    }
    // The 2x register and the output alignment stages of the VL5 output path.
    for (bool ddio : {false, true}) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg2x = b.reg(596, 395, 395, {kOutputPath});
        CDB_ATOM_NODE* plain = b.reg(607, 395, 1, {kOutputPath});
        if (ddio)
            b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607, 1, "ddio", {kOutputPath}, "mp_ddio_out0");
        b.start();
        EXPECT_EQ(b.run(310, -1, reg2x), (WRITES{ddio ? 4u : 3u}));
        EXPECT_EQ(b.run(310, -1, plain), WRITES{});
    }
    for (int mode : {0, 1, 2}) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* lo =
            b.atom(CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT, 607, 1, "oa", {kOutputPath}, "output_alignment0");
        CGA_SETTING_STORE::get().set_enum(lo->get_id(), 85, mode);
        b.start();
        if (mode == 2)
            EXPECT_INTERNAL_ERROR(b.run(310, -1, lo), "Illegal operation mode for output phase alignment",
                                  TAG);
        else
            EXPECT_EQ(b.run(310, -1, lo), (WRITES{mode == 0 ? 1u : 2u}));
    }
}

TEST_F(REG_PATH_TEST, OutputEnablePathByT4DelayOrFamily) {
    // (family, T4 of the pad, writes of the register)
    const struct {
        int family;
        long t4;
        long value;
    } rows[] = {{14, 0, 2}, {14, 3, 6}, {42, 1, 6}, {14, -1, -2}};
    for (const auto& row : rows) {
        REG_BENCH b(row.family);
        CDB_ATOM_NODE* pad = b.pad();
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        CDB_ATOM_NODE* reg = b.reg(608, 396);
        b.drive(reg, 19, 0, 191, 0);
        if (row.t4 >= 0)
            set_uint(pad, 148, static_cast<ulong32>(row.t4));
        b.start();
        if (row.value == -2) {
            EXPECT_INTERNAL_ERROR(b.run(311, -1, reg), "Illegal T4 delay setting", TAG);
            // The checks of the register's case run for every atom of the I/O.
            EXPECT_INTERNAL_ERROR(b.run(311, -1, obuf), "Illegal T4 delay setting", TAG);
        } else {
            EXPECT_EQ(b.run(311, -1, reg), one(row.value)) << row.family << " " << row.t4;
            EXPECT_EQ(b.run(311, -1, obuf), WRITES{});
        }
    }
    {
        REG_BENCH b(14);
        set_uint(b.pad(), 148, 0);
        CDB_ATOM_NODE* reg = b.reg(608, 396);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(311, -1, reg), "cdb_is_connected(atom_iterm)", TAG);
    }
    {
        REG_BENCH b(14);
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        b.start();
        EXPECT_EQ(b.run(311, -1, obuf), (WRITES{0}));
    }
    {
        // Sundra V reads no T4 delay.
        REG_BENCH b(8);
        b.pad();
        CDB_ATOM_NODE* reg = b.reg(608, 396, 1, {kOePath});
        b.drive(reg, 19, 0, 191, 0);
        b.start(8);
        EXPECT_EQ(b.run(311, -1, reg), (WRITES{2}));
    }
}

// The clock names the VL5 register clock takes, and the value each selects.
TEST_F(REG_PATH_TEST, RegisterClockByNameInVl5) {
    const struct {
        const char* source; // "-" open, "" tied
        long value;
        const char* error;
    } rows[] = {
        {"-", 4, nullptr},        {"", 4, nullptr},
        {"DQ_CLK", 1, nullptr},   {"DQS_CLK", 0, nullptr},
        {"CLKOUT0", 4, nullptr},  {"DQS_0PHASE_CLK", 2, nullptr},
        {"ADDR_CLK", 5, nullptr}, {"OTHER", 0, "dq^dqs^clk0^dqsoph^addr"},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg = b.reg(607, 395, 1, {kOutputPath});
        CDB_ATOM_NODE* reg2x = b.reg(596, 396, 396, {kOePath});
        const std::string source = row.source;
        if (source == "")
            b.tie(reg, 7, 0, false);
        else if (source != "-")
            b.drive_named(reg, 7, 0, 587, source);
        b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(297, -1, reg), row.error, TAG);
        else
            EXPECT_EQ(b.run(297, -1, reg), one(row.value)) << row.source;
        // The 2x register takes its clock from the 2x clock select.
        EXPECT_EQ(b.run(297, -1, reg2x), WRITES{});
    }
    // Several names on the path: an even count fails the parity check, an odd one the check of the name
    // that takes priority.
    const struct {
        std::vector<std::string> names;
        const char* error;
    } several[] = {
        {{"DQ_CLK", "DQS_CLK"}, "dq^dqs^clk0^dqsoph^addr"},
        {{"DQ_CLK", "DQS_CLK", "CLKOUT0"}, "!dqs && !clk0 && !dqsoph && !addr"},
        {{"DQS_CLK", "CLKOUT0", "ADDR_CLK"}, "!dq && !clk0 && !dqsoph && !addr"},
        {{"CLKOUT0", "DQS_0PHASE_CLK", "ADDR_CLK"}, "!dq && !dqs && !dqsoph && !addr"},
    };
    for (const auto& row : several) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg = b.reg(607, 395, 1, {kOutputPath});
        b.drive_named(reg, 7, 0, 587, row.names);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(297, -1, reg), row.error, TAG);
    }

    REG_BENCH general(14);
    EXPECT_INTERNAL_ERROR(general.group(297), "Unsupported Family", TAG);
    REG_BENCH rlx(31);
    EXPECT_INTERNAL_ERROR(rlx.group(297), "Unknown Block Type", TAG);
    EXPECT_NE(rlx.group(297, -1, 188), nullptr);
}

TEST_F(REG_PATH_TEST, DoubleRateRegisterClock) {
    const struct {
        std::vector<std::string> names; // empty: open
        long value;
        const char* error;
    } rows[] = {
        {{}, 0, nullptr},
        {{"DQ_2X_CLK"}, 0, nullptr},
        {{"DQS_2X_CLK"}, 1, nullptr},
        {{"CK_2X_CLK"}, 2, nullptr},
        {{"DQ_2X_CLK", "DQS_2X_CLK", "CK_2X_CLK"}, 0, nullptr},
        {{"DQ_2X_CLK", "DQS_2X_CLK"}, 0, "Unexpected clock source for the 2x register"},
        {{"OTHER"}, 0, "Unexpected clock source for the 2x register"},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg2x = b.reg(596, 395, 395, {kOutputPath});
        CDB_ATOM_NODE* reg = b.reg(607, 395, 1, {kOutputPath});
        if (!row.names.empty())
            b.drive_named(reg2x, 7, 0, 587, row.names);
        b.start();
        if (row.error != nullptr) {
            EXPECT_INTERNAL_ERROR(b.run(275, -1, reg2x), row.error, TAG);
            continue;
        }
        EXPECT_EQ(b.run(275, -1, reg2x), one(row.value));
        ASSERT_EQ(b.last_log().size(), 1u);
        EXPECT_EQ(b.last_log()[0].form, ASMDB_SELECT_BY_ENUM_VALUE);
        EXPECT_EQ(b.run(275, -1, reg), WRITES{});
    }
}

TEST_F(REG_PATH_TEST, ZeroPhaseClockOfTheAlignmentRegister) {
    const struct {
        const char* source; // "-" open
        long value;
        const char* error;
    } rows[] = {
        {"-", 1, nullptr},
        {"DQS_0PHASE_CLK", 0, nullptr},
        {"DQ_0PHASE_CLK", 1, nullptr},
        {"OTHER", 0, "dq_0phs^dqs_0phs"},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* oe = b.atom(CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT, 608, 1, "oa", {kOePath});
        CDB_ATOM_NODE* reg = b.reg(607, 395, 1, {kOutputPath});
        if (std::string(row.source) != "-")
            b.drive_named(oe, 7, 0, 587, row.source);
        b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(2560, -1, oe), row.error, TAG);
        else
            EXPECT_EQ(b.run(2560, -1, oe), one(row.value)) << row.source;
        EXPECT_EQ(b.run(2560, -1, reg), WRITES{});
    }
}

TEST_F(REG_PATH_TEST, DataOutBypassOfTheHalfRateInput) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* half = b.atom(CDB_ATOM_IO_KIND_HALF_RATE_INPUT, 634);
    CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
    CGA_SETTING_STORE::get().set_bool(half->get_id(), 244, false);
    b.start();
    EXPECT_EQ(b.run(289, -1, half), (WRITES{0}));
    EXPECT_EQ(b.run(289, -1, ddio), WRITES{});
}

} // namespace

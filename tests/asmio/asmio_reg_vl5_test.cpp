// The VL5 generation (base family 48): the duty-cycle adjustment stage and the input register's read FIFO
// and clocks.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_VL5_TEST : public PIN_MODEL_TEST {};

constexpr int kVl5 = 48;
constexpr int kInputPath = 842;

void set_bool(CDB_ATOM_NODE* atom, int id, bool value) {
    CGA_SETTING_STORE::get().set_bool(atom->get_id(), id, value);
}

// An input register of the VL5 input path.
CDB_ATOM_NODE* input_register(REG_BENCH& b) {
    return b.reg(606, 394, 1, {kInputPath});
}

TEST_F(REG_VL5_TEST, DutyCycleAdjustmentSourceAndMode) {
    // (configuration kind, delay selection, literals from a second atom, usage, value or -1, error)
    const struct {
        const char* name;
        int config;
        long32 selection;
        bool mixed;
        int usage;
        long value;
        const char* error;
    } rows[] = {
        {"DQS configuration, selection 0", CDB_ATOM_IO_KIND_DQS_CONFIG, 0, false, 930, 2, nullptr},
        {"DQS configuration, selection 1", CDB_ATOM_IO_KIND_DQS_CONFIG, 1, false, 930, 3, nullptr},
        {"DQS configuration, selection 2", CDB_ATOM_IO_KIND_DQS_CONFIG, 2, false, 930, -1, nullptr},
        {"I/O configuration", CDB_ATOM_IO_KIND_IO_CONFIG, 0, false, 930, 1, nullptr},
        {"two configuration atoms", CDB_ATOM_IO_KIND_IO_CONFIG, 0, true, 930, 0, "result == true"},
        {"another output", CDB_ATOM_IO_KIND_IO_CONFIG, 0, false, 931, 0,
         "port_type == DB_DUTY_CYCLE_DELAY_SETTINGS"},
        {"a core atom", -1, 0, false, 930, 0, "unknown duty cycle adjustment configuration mode."},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* dca = b.atom(CDB_ATOM_IO_KIND_DUTY_CYCLE_ADJUSTMENT, 837);
        CDB_ATOM_NODE* config = b.outside(
            row.config < 0 ? T_LCELL : cdb_atom_io_kind_type(static_cast<CDB_ATOM_IO_KIND>(row.config)));
        CDB_ATOM_NODE* other = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
        for (int k = 0; k < 4; ++k)
            b.atoms.builder().connect(row.mixed && k == 3 ? other : config, DB_OUTPUT_PORT_TYPE(row.usage), k,
                                      dca, DB_INPUT_PORT_TYPE(269), k);
        CGA_SETTING_STORE::get().set_int(dca->get_id(), 410, row.selection);
        b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(2637, -1, dca), row.error, TAG) << row.name;
        else
            EXPECT_EQ(b.run(2637, -1, dca),
                      row.value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.value)})
                << row.name;
        EXPECT_EQ(b.run(2613, -1, dca), (WRITES{1})) << row.name;
    }
    REG_BENCH b(kVl5);
    CDB_ATOM_NODE* dca = b.atom(CDB_ATOM_IO_KIND_DUTY_CYCLE_ADJUSTMENT, 837);
    CDB_ATOM_NODE* reg = input_register(b);
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(2637, -1, dca), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()", TAG);
    EXPECT_INTERNAL_ERROR(b.run(2626, -1, dca), "Illegal DCA dleay mode specified.", TAG);
    const struct {
        int mode;
        long value;
    } modes[] = {{0, 3}, {1, 2}, {2, 0}, {3, -1}};
    for (const auto& m : modes) {
        CGA_SETTING_STORE::get().set_enum(dca->get_id(), 124, m.mode);
        if (m.value < 0)
            EXPECT_INTERNAL_ERROR(b.run(2626, -1, dca), "unknown duty cycle delay mode enum", TAG);
        else
            EXPECT_EQ(b.run(2626, -1, dca), (WRITES{static_cast<ulong32>(m.value)})) << m.mode;
    }
    for (int type : {2613, 2626, 2637})
        EXPECT_EQ(b.run(type, -1, reg), WRITES{}) << type;
}

TEST_F(REG_VL5_TEST, ReadFifoOfTheInputRegister) {
    REG_BENCH b(kVl5);
    CDB_ATOM_NODE* reg = input_register(b);
    CDB_ATOM_NODE* fifo = b.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    b.drive_named(fifo, 3200, 0, 588, "RSC_0PHASE_CLK");
    set_bool(fifo, 484, true);
    b.start();
    EXPECT_EQ(b.run(2589, -1, fifo), (WRITES{1}));
    EXPECT_EQ(b.run(2589, -1, reg), WRITES{});
    EXPECT_EQ(b.run(2554, -1, fifo), (WRITES{1}));
    EXPECT_EQ(b.run(2557, -1, fifo), (WRITES{1}));
    EXPECT_EQ(b.run(2558, -1, fifo), (WRITES{1}));
    // The read clock enable follows whether the read clock is connected.
    EXPECT_EQ(b.run(2555, -1, fifo), (WRITES{0}));

    REG_BENCH c(kVl5);
    input_register(c);
    CDB_ATOM_NODE* clocked = c.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    c.drive(clocked, 3204, 0, 191, 0);
    c.drive(clocked, 3200, 0, 191, 0);
    c.start();
    EXPECT_EQ(c.run(2555, -1, clocked), (WRITES{1}));
    EXPECT_EQ(c.run(2558, -1, clocked), (WRITES{0}));
    EXPECT_INTERNAL_ERROR(c.run(2557, -1, clocked), "Illegal use half rate read value", TAG);
}

TEST_F(REG_VL5_TEST, ReadFifoMaskChecks) {
    {
        // A FIFO behind both the register and the DDIO input.
        REG_BENCH b(kVl5);
        input_register(b);
        b.atom(T_DDIO_IN, 606);
        CDB_ATOM_NODE* fifo = b.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
        b.start();
        for (int type : {2589, 2555, 2554})
            EXPECT_INTERNAL_ERROR(b.run(type, -1, fifo), "ddio^ff", TAG) << type;
    }
    {
        REG_BENCH b(kVl5);
        input_register(b);
        CDB_ATOM_NODE* fifo = b.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
        b.atom(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT, 632, 1, "ipa", {}, "input_phase_alignment1");
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(2554, -1, fifo),
                              "!mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INPUT_PHASE_ALIGN_HI)", TAG);
    }
    {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* ipa =
            b.atom(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT, 632, 1, "ipa", {}, "input_phase_alignment0");
        CDB_ATOM_NODE* half = b.atom(CDB_ATOM_IO_KIND_HALF_RATE_INPUT, 634);
        set_bool(half, 244, false);
        b.start();
        EXPECT_INTERNAL_ERROR(b.run(2554, -1, ipa),
                              "Input phase alignment to fifo connections are not supported", TAG);
        EXPECT_INTERNAL_ERROR(b.run(2589, -1, half),
                              "Half rate input to cdata#in connections are not supported", TAG);
    }
}

TEST_F(REG_VL5_TEST, InputRegisterClockByNetworkName) {
    // (clock source: a name, "" tied, "-" open; value of type 2553)
    const struct {
        const char* source;
        long value;
    } rows[] = {{"CLKIN0", 0}, {"DQSCLK", 1}, {"NDQSCLK", 2}, {"", 0}, {"-", 0}, {"OTHER", -1}};
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg = input_register(b);
        const std::string source = row.source;
        if (source == "")
            b.tie(reg, 7, 0, true);
        else if (source != "-")
            b.drive_named(reg, 7, 0, 587, source);
        b.start();
        if (row.value < 0)
            EXPECT_INTERNAL_ERROR(b.run(2553, -1, reg), "ndqs^dqs^clk0", TAG);
        else
            EXPECT_EQ(b.run(2553, -1, reg), (WRITES{static_cast<ulong32>(row.value)})) << row.source;
        // Type 2552 serves the DDIO input only.
        EXPECT_EQ(b.run(2552, -1, reg), WRITES{}) << row.source;
    }
    REG_BENCH b(kVl5);
    CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
    b.drive_named(ddio, 7, 0, 587, "CLKIN0");
    b.drive_named(ddio, 550, 0, 587, "DQSCLK");
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(2552, -1, ddio), "Illegal DQS value", TAG);
    set_bool(ddio, 229, true);
    EXPECT_EQ(b.run(2552, -1, ddio), (WRITES{1}));
    EXPECT_EQ(b.run(2553, -1, ddio), (WRITES{0}));
    // CLKIN0 feeds the first clock, so its enable is written once, not for the DQS clock.
    EXPECT_EQ(b.run(2548, -1, ddio), (WRITES{1}));
    // The DQS clock's inversion is written for the second clock.
    EXPECT_EQ(b.run(2550, -1, ddio), (WRITES{0}));
}

TEST_F(REG_VL5_TEST, ClockInversionOfTheNamedNetwork) {
    // (type, clock: a name or "vcc"/"gnd"; inverted; writes)
    const struct {
        int type;
        const char* source;
        bool inverted;
        WRITES writes;
    } rows[] = {
        {2549, "CLKIN0", true, {1}}, {2549, "CLKIN0", false, {0}},  {2550, "CLKIN0", true, {}},
        {2550, "DQSCLK", true, {1}}, {2551, "NDQSCLK", false, {0}}, {2549, "vcc", false, {0}},
        {2549, "gnd", false, {1}},   {2551, "gnd", false, {1}},
    };
    for (const auto& row : rows) {
        REG_BENCH b(kVl5);
        CDB_ATOM_NODE* reg = input_register(b);
        reg->set_port_answer(DB_INPUT_PORT_TYPE(7), CDB_ATOM_PORT_ACTIVE_HIGH, true);
        const std::string source = row.source;
        if (source == "vcc" || source == "gnd") {
            b.tie(reg, 7, 0, source == "vcc");
        } else {
            b.drive_named(reg, 7, 0, 587, source);
            b.atoms.builder().set_inverted(reg, DB_INPUT_PORT_TYPE(7), 0, row.inverted);
        }
        b.start();
        EXPECT_EQ(b.run(row.type, -1, reg), row.writes) << row.type << " " << row.source;
        // A tied clock counts as CLKIN0.
        if (source == "vcc") {
            EXPECT_EQ(b.run(2553, -1, reg), (WRITES{0}));
        }
    }
    // The FIFO's second clock (CLKIN1) on its read clock input, behind a DDIO input.
    REG_BENCH b(kVl5);
    CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
    set_bool(ddio, 229, false);
    CDB_ATOM_NODE* fifo = b.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    b.drive_named(fifo, 3204, 0, 587, "CLKIN1");
    b.atoms.builder().set_inverted(fifo, DB_INPUT_PORT_TYPE(3204), 0, true);
    b.start();
    EXPECT_EQ(b.run(2556, -1, fifo), (WRITES{1}));
    EXPECT_EQ(b.run(2556, -1, ddio), WRITES{});

    REG_BENCH with_register(kVl5);
    input_register(with_register);
    CDB_ATOM_NODE* read_fifo = with_register.atom(CDB_ATOM_IO_KIND_READ_FIFO, 839);
    with_register.start();
    EXPECT_INTERNAL_ERROR(with_register.run(2556, -1, read_fifo),
                          "!(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IN_FF))", TAG);
}

} // namespace

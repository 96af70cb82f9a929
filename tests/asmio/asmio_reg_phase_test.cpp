// Phase alignment, cycle delay and phase transfer of the I/O cell.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_PHASE_TEST : public PIN_MODEL_TEST {};

void set_enum(CDB_ATOM_NODE* atom, int id, int value) {
    CGA_SETTING_STORE::get().set_enum(atom->get_id(), id, value);
}

// An I/O with both input phase-alignment stages and both output phase-alignment stages.
struct PHASE_IO {
    REG_BENCH b{14};
    CDB_ATOM_NODE* in_lo = b.atom(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT, 632, 443);
    CDB_ATOM_NODE* in_hi = b.atom(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT, 632, 444);
    CDB_ATOM_NODE* out = b.opa(607);
    CDB_ATOM_NODE* oe = b.opa(608);
};

TEST_F(REG_PHASE_TEST, ModeMappingsOfTheInputStages) {
    PHASE_IO io;
    io.b.start();
    // (type, mode, value or -1 for no write, error)
    const struct {
        int type;
        int mode;
        long value;
        const char* error;
    } rows[] = {
        {197, 0, 1, nullptr},
        {197, 1, 0, nullptr},
        {197, 4, -1, nullptr},
        {197, 2, 0, "Unknown delay mode"},
        {286, 4, 1, nullptr},
        {286, 6, 0, nullptr},
        {286, 0, 0, nullptr},
        {286, 7, 0, "Unknown delay mode"},
        {286, -1, 0, "Unknown delay mode"},
    };
    for (const auto& row : rows) {
        set_enum(io.in_lo, 86, row.mode);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(io.b.run(row.type, -1, io.in_lo), row.error, TAG)
                << row.type << " " << row.mode;
        else if (row.value < 0)
            EXPECT_EQ(io.b.run(row.type, -1, io.in_lo), WRITES{}) << row.type << " " << row.mode;
        else
            EXPECT_EQ(io.b.run(row.type, -1, io.in_lo), (WRITES{static_cast<ulong32>(row.value)}))
                << row.type << " " << row.mode;
    }
    // With the low stage used, the high stage's atom is not the element.
    EXPECT_EQ(io.b.run(197, -1, io.in_hi), WRITES{});
    set_enum(io.in_lo, 86, 0);
    CGA_SETTING_STORE::get().erase(io.in_lo->get_id(), CGA_KIND_ENUM, 86);
    EXPECT_INTERNAL_ERROR(io.b.run(197, -1, io.in_lo), "Illegal delay state", TAG);
    set_enum(io.in_lo, 88, 0);
    EXPECT_EQ(io.b.run(226, -1, io.in_lo), (WRITES{1}));
    EXPECT_EQ(io.b.run(287, -1, io.in_lo), (WRITES{0}));
    EXPECT_EQ(io.b.run(288, -1, io.in_lo), WRITES{});
}

TEST_F(REG_PHASE_TEST, InputStageLowDecidesWhenBothAreUsed) {
    PHASE_IO io;
    CGA_SETTING_STORE::get().set_bool(io.in_lo->get_id(), 239, true);
    CGA_SETTING_STORE::get().set_bool(io.in_hi->get_id(), 239, false);
    io.b.start();
    EXPECT_EQ(io.b.run(293, -1, io.in_lo), (WRITES{3}));
    // The low stage's flag is set, so the high stage's atom is not tried.
    EXPECT_EQ(io.b.run(293, -1, io.in_hi), WRITES{});
    EXPECT_EQ(io.b.run(293, -1, io.out), WRITES{});

    REG_BENCH hi_only(14);
    CDB_ATOM_NODE* hi = hi_only.atom(CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT, 632, 444);
    hi_only.start();
    EXPECT_INTERNAL_ERROR(hi_only.run(293, -1, hi), "Illegal reg state", TAG);
    CGA_SETTING_STORE::get().set_bool(hi->get_id(), 239, false);
    EXPECT_EQ(hi_only.run(293, -1, hi), (WRITES{2}));
    // The dynamic input cycle delay tries the high stage when the low one fails.
    set_enum(hi, 86, 4);
    EXPECT_EQ(hi_only.run(286, -1, hi), (WRITES{1}));
}

TEST_F(REG_PHASE_TEST, OutputStagesSelectTheirClocksAndDelays) {
    PHASE_IO io;
    set_enum(io.out, 87, 4);
    set_enum(io.oe, 87, 3);
    set_enum(io.out, 88, 4);
    io.b.start();
    const struct {
        int type;
        bool oe_atom;
        WRITES writes;
    } rows[] = {
        {285, false, {1}}, {285, true, {0}},  {284, true, {0}}, {284, false, {}}, {283, true, {1}},
        {283, false, {}},  {296, false, {1}}, {296, true, {}},  {287, false, {}}, {288, false, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(io.b.run(row.type, -1, row.oe_atom ? io.oe : io.out), row.writes)
            << row.type << " " << row.oe_atom;
    // The output-enable stage is the first flag set of the phase-transfer selection: only its atom
    // decides, and it needs the enum.
    EXPECT_INTERNAL_ERROR(io.b.run(288, -1, io.oe), "Illegal delay state", TAG);
}

TEST_F(REG_PHASE_TEST, DynamicControlFromADqsConfigurationPort) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* opa = b.opa(607);
    CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_DQS_CONFIG);
    CDB_ATOM_NODE* io_config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
    b.start();
    // Unconnected: nothing.
    EXPECT_EQ(b.run(198, -1, opa), WRITES{});
    const struct {
        int port;
        int usage;
        bool inverted;
        CDB_ATOM_NODE* source;
        long value;
        const char* error;
    } rows[] = {
        {561, 532, false, config, 1, nullptr},
        {561, 4616, false, config, 1, nullptr},
        {561, 534, false, config, 0, nullptr},
        {561, 551, false, config, 0, "OUTPUT CYCLE DELAY BEING FED BY ILLEGAL DQS CONFIG PORT!"},
        {561, 532, true, config, 0, "!atom_iterm->is_inverted()"},
        {561, 532, false, io_config, 0, "dqs_source->is_dqs_config()"},
        {570, 551, false, config, 0, nullptr},
        {570, 558, false, config, 1, nullptr},
        {570, 4611, false, config, 1, nullptr},
        {570, 532, false, config, 0, "PHASE TRANSFER REG BEING FED BY ILLEGAL DQS CONFIG PORT!"},
        {570, 558, true, config, 0, "!atom_iterm->is_inverted()"},
    };
    unsigned short literal = 0;
    for (const auto& row : rows) {
        CDB_ATOM_ITERM* iterm = b.atoms.builder().connect(row.source, DB_OUTPUT_PORT_TYPE(row.usage),
                                                          literal++, opa, DB_INPUT_PORT_TYPE(row.port), 0);
        iterm->set_inverted(row.inverted);
        const int type = row.port == 561 ? 198 : 225;
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(b.run(type, -1, opa), row.error, TAG) << row.port << " " << row.usage;
        else
            EXPECT_EQ(b.run(type, -1, opa), (WRITES{static_cast<ulong32>(row.value)}))
                << row.port << " " << row.usage;
    }
    b.tie(opa, 570, 0, true);
    EXPECT_EQ(b.run(225, -1, opa), WRITES{});
}

TEST_F(REG_PHASE_TEST, DutyCycleEdgeOfTheOutputStages) {
    PHASE_IO io;
    io.b.start();
    EXPECT_INTERNAL_ERROR(io.b.run(223, -1, io.out), "Illegal delay enum", TAG);
    const struct {
        int mode;
        ulong32 value;
    } rows[] = {{0, 1}, {1, 4}, {2, 2}};
    for (const auto& row : rows) {
        set_enum(io.oe, 124, row.mode);
        EXPECT_EQ(io.b.run(223, -1, io.oe), (WRITES{row.value})) << row.mode;
    }
    set_enum(io.oe, 124, 3);
    EXPECT_INTERNAL_ERROR(io.b.run(223, -1, io.oe),
                          "unknown OUTPUT_PHASE_ALIGNMENT duty cycle delay mode enum", TAG);
    EXPECT_EQ(io.b.run(223, -1, io.in_lo), WRITES{});
}

} // namespace

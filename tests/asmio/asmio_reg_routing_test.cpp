// LAB-line and fast-clock routing selections: which port of which atom a multiplexer feeds, and what the
// routing element that drives it writes.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_ROUTING_TEST : public PIN_MODEL_TEST {};

enum ACTION { MUX, MUX_PLUS_ONE, ZERO, NONE, ILLEGAL };

// One multiplexer: the group (type, index) and the register whose port it follows.
struct MUX_ROW {
    const char* name;
    int type;
    long32 group_index;
    int element, mode, port;
    // The action of each routing type of the list below.
    ACTION actions[9];
};

// The routing types tried on every multiplexer (445 is the one-step-back hop to a type-191 element).
const int kReTypes[9] = {14, 191, 217, 223, 311, 318, 428, 1564, 9999};

TEST_F(REG_ROUTING_TEST, RoutingElementActionsOfEveryMultiplexer) {
    const MUX_ROW rows[] = {
        {"data",
         248,
         0,
         607,
         395,
         19,
         {ILLEGAL, MUX, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, NONE, NONE, ILLEGAL}},
        {"input ce", 253, -1, 606, 394, 8, {MUX, MUX, NONE, NONE, NONE, NONE, NONE, ILLEGAL, ILLEGAL}},
        {"input clock", 254, -1, 606, 394, 7, {MUX, MUX, NONE, NONE, NONE, NONE, NONE, ILLEGAL, ILLEGAL}},
        {"output ce", 257, -1, 607, 395, 8, {MUX, MUX, NONE, NONE, ILLEGAL, ILLEGAL, NONE, ILLEGAL, ILLEGAL}},
        {"oe data",
         255,
         0,
         608,
         396,
         19,
         {MUX, MUX, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, NONE, NONE, ILLEGAL}},
        {"oe ce", 256, -1, 608, 396, 8, {MUX, MUX, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, NONE, NONE, ILLEGAL}},
        {"clear",
         251,
         -1,
         607,
         395,
         6,
         {MUX, MUX, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, NONE, ILLEGAL, ILLEGAL}},
        {"sync clear",
         252,
         -1,
         606,
         394,
         29,
         {MUX, MUX, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, NONE, ILLEGAL, ILLEGAL}},
        {"fast input clock",
         259,
         -1,
         606,
         394,
         7,
         {ILLEGAL, ZERO, MUX_PLUS_ONE, MUX_PLUS_ONE, NONE, NONE, ILLEGAL, ILLEGAL, ILLEGAL}},
        {"fast output clock",
         260,
         -1,
         607,
         395,
         7,
         {ILLEGAL, ZERO, MUX_PLUS_ONE, MUX_PLUS_ONE, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL, ILLEGAL}},
    };
    for (const MUX_ROW& row : rows) {
        for (int t = 0; t < 9; ++t) {
            REG_BENCH b(14);
            CGA_SETTING_STORE::get().set_bool(b.pad()->get_id(), 18, false);
            CDB_ATOM_NODE* reg = b.reg(row.element, row.mode);
            b.drive(reg, row.port, 0, kReTypes[t], 6);
            b.start();
            const std::string what = std::string(row.name) + " from " + std::to_string(kReTypes[t]);
            switch (row.actions[t]) {
            case MUX:
                EXPECT_EQ(b.run(row.type, row.group_index, reg), (WRITES{6})) << what;
                break;
            case MUX_PLUS_ONE:
                EXPECT_EQ(b.run(row.type, row.group_index, reg), (WRITES{7})) << what;
                break;
            case ZERO:
                EXPECT_EQ(b.run(row.type, row.group_index, reg), (WRITES{0})) << what;
                break;
            case NONE:
                EXPECT_EQ(b.run(row.type, row.group_index, reg), WRITES{}) << what;
                break;
            case ILLEGAL:
                EXPECT_INTERNAL_ERROR(b.run(row.type, row.group_index, reg), "Illegal RE type", TAG) << what;
                break;
            }
            // An atom that lies in no block of the group's kind writes nothing.
            if (row.actions[t] != NONE) {
                EXPECT_EQ(b.run(row.type, row.group_index, reg, -1), WRITES{}) << what;
            }
        }
    }
}

TEST_F(REG_ROUTING_TEST, DataLineFollowsOneHopBackToALabLine) {
    // 0: the hop is fed by a LAB line; 1: by another element; 2: the hop has no input of its own.
    for (int above = 0; above < 3; ++above) {
        REG_BENCH b(14);
        CGA_SETTING_STORE::get().set_bool(b.pad()->get_id(), 18, false);
        CDB_ATOM_NODE* reg = b.reg(607, 395);
        CDB_RE_NODE* hop = b.drive(reg, 19, 0, 445, 2);
        if (above < 2)
            b.routing_builder.connect(b.element(above == 0 ? 191 : 14, 9), hop);
        b.start();
        if (above == 0)
            EXPECT_EQ(b.run(248, 0, reg), (WRITES{9}));
        else if (above == 1)
            EXPECT_INTERNAL_ERROR(b.run(248, 0, reg), "Illegal RE type", TAG);
        else
            EXPECT_INTERNAL_ERROR(b.run(248, 0, reg), "Illegal source", TAG);
    }
}

TEST_F(REG_ROUTING_TEST, OpenAndTiedPortsWriteNothing) {
    for (int state = 0; state < 3; ++state) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* reg = b.reg(607, 395);
        reg->set_port_answer(DB_INPUT_PORT_TYPE(8), CDB_ATOM_PORT_FLOAT_INVERTS, true);
        if (state == 0)
            b.open(reg, 8, 0);
        else
            b.tie(reg, 8, 0, state == 1);
        b.start();
        EXPECT_EQ(b.run(257, -1, reg), WRITES{}) << state;
    }
    // The fast clock needs a routing source.
    REG_BENCH b(14);
    CDB_ATOM_NODE* reg = b.reg(606, 394);
    CDB_ATOM_ITERM* clock = b.atoms.builder().connect(b.outside(T_LCELL), DB_OUTPUT_PORT_TYPE(9), 0, reg,
                                                      DB_INPUT_PORT_TYPE(7), 0);
    b.routing_builder.input(b.routing_node(reg), clock->get_port_index());
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(259, -1, reg), "clk_source != NULL", TAG);
}

TEST_F(REG_ROUTING_TEST, OutputBufferOfTheNegativePinWritesNoData) {
    for (int neg : {-1, 0, 1}) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* pad = b.pad();
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        b.drive(obuf, 9, 0, 191, 4);
        if (neg >= 0)
            CGA_SETTING_STORE::get().set_bool(pad->get_id(), 18, neg == 1);
        b.start();
        if (neg < 0)
            EXPECT_INTERNAL_ERROR(b.run(248, 0, obuf), "Illegal neg pin setting", TAG);
        else
            EXPECT_EQ(b.run(248, 0, obuf), neg == 1 ? WRITES{} : WRITES{4}) << neg;
        if (neg >= 0) {
            EXPECT_EQ(b.run(248, 1, obuf), WRITES{});
        }
    }
}

TEST_F(REG_ROUTING_TEST, DataLinesOfTheHalfRateStages) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    CGA_SETTING_STORE::get().set_bool(pad->get_id(), 18, false);
    CDB_ATOM_NODE* lo = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
    CDB_ATOM_NODE* ddio = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607, 1, "ddio");
    b.drive(lo, 548, 0, 191, 1);
    b.drive(lo, 549, 0, 191, 2);
    b.drive(ddio, 548, 0, 191, 3);
    b.drive(ddio, 549, 0, 191, 4);
    b.start();
    EXPECT_EQ(b.run(248, 0, lo), (WRITES{1}));
    EXPECT_EQ(b.run(248, 2, lo), (WRITES{2}));
    // Index 1 skips the half-rate rule and the DDIO rule needs both half-rate flags clear.
    EXPECT_EQ(b.run(248, 1, lo), WRITES{});
    EXPECT_EQ(b.run(248, 1, ddio), WRITES{});

    REG_BENCH lone(14);
    CDB_ATOM_NODE* lone_lo = lone.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
    lone.pad();
    CGA_SETTING_STORE::get().set_bool(lone.pad()->get_id(), 18, false);
    lone.start();
    EXPECT_INTERNAL_ERROR(lone.run(248, 0, lone_lo),
                          "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT)) || "
                          "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT))",
                          TAG);
}

TEST_F(REG_ROUTING_TEST, OutputClockLineFollowsTheDdioStageClock) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* reg = b.reg(607, 395);
    b.drive(reg, 7, 0, 191, 5);
    b.start();
    EXPECT_EQ(b.run(258, -1, reg), (WRITES{5}));

    REG_BENCH d(14);
    CDB_ATOM_NODE* ddio = d.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607, 1, "ddio");
    for (int port : {579, 580, 581})
        d.drive(ddio, port, 0, 191, port - 570, 0);
    d.start();
    // The port the group turned for one atom does not stay for the next.
    std::unique_ptr<ASM_ARCH_GROUP> g = d.group(258);
    EXPECT_EQ(d.run(*g, ddio), (WRITES{9}));
    EXPECT_EQ(d.run(*g, ddio), (WRITES{9}));
    // The clock-enable line of the same stage follows port 8, which the stage does not drive.
    EXPECT_EQ(d.run(257, -1, ddio), WRITES{});
}

TEST_F(REG_ROUTING_TEST, HalfRateHighRuleTurnsTheClockPortOnlyOnAHit) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* opa = b.opa(607);
    CDB_ATOM_NODE* hi = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 437, "hi");
    b.drive(opa, 7, 0, 191, 3);
    b.drive(opa, 579, 0, 191, 4);
    for (int port : {579, 580, 581})
        b.drive(hi, port, 0, 191, 8, 1);
    b.start();
    // No half-rate hit for the phase-alignment atom: its register clock (port 7) is followed.
    EXPECT_EQ(b.run(258, -1, opa), (WRITES{3}));
    // The half-rate stage itself (index 1) is a hit and follows its stage clock.
    EXPECT_EQ(b.run(258, 1, hi), (WRITES{8}));
}

TEST_F(REG_ROUTING_TEST, ClearLinesPreferThePrimaryClearPort) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* reg = b.reg(608, 396);
    b.drive(reg, 1, 0, 191, 2);
    b.drive(reg, 6, 0, 191, 3);
    b.drive(reg, 31, 0, 191, 4);
    b.drive(reg, 29, 0, 191, 5);
    CDB_ATOM_NODE* ddio = b.atom(T_DDIO_IN, 606);
    b.drive(ddio, 71, 0, 191, 6);
    b.drive(ddio, 72, 0, 14, 7);
    b.start();
    EXPECT_EQ(b.run(251, -1, reg), (WRITES{2}));
    EXPECT_EQ(b.run(252, -1, reg), (WRITES{4}));
    EXPECT_EQ(b.run(251, -1, ddio), (WRITES{6}));
    EXPECT_EQ(b.run(252, -1, ddio), (WRITES{7}));
}

TEST_F(REG_ROUTING_TEST, ConstructorsCheckFamilyTypeAndIndex) {
    {
        REG_BENCH b(14);
        EXPECT_INTERNAL_ERROR(b.group(248, 4), "Unsupported index", TAG);
        EXPECT_NE(b.group(259), nullptr);
    }
    for (int type : {248, 253, 255, 257, 251, 252, 260}) {
        REG_BENCH b(48);
        EXPECT_INTERNAL_ERROR(b.group(type, 0), "Unsupported Family", TAG) << type;
    }
    {
        REG_BENCH b(31);
        EXPECT_NE(b.group(248, 0), nullptr);
        EXPECT_INTERNAL_ERROR(b.group(251), "Unsupported Family", TAG);
        EXPECT_NE(b.group(259), nullptr);
    }
}

} // namespace

namespace {

using namespace asmio_test;

TEST_F(REG_ROUTING_TEST, OutputEnableLineByTheStageThatTakesIt) {
    // No output-enable register: the output enable goes through the T9 chain, the T10 chain or the buffer.
    for (int chain : {0, 450, 454}) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        b.drive(obuf, 21, 0, 191, 3);
        CDB_ATOM_NODE* delay = chain != 0 ? b.atom(T_DELAY_CHAIN, 630, chain, "chain") : nullptr;
        if (delay != nullptr)
            b.drive(delay, 19, 0, 191, 4);
        b.start();
        EXPECT_EQ(b.run(255, 0, obuf), chain == 0 ? WRITES{3} : WRITES{}) << chain;
        if (delay != nullptr) {
            EXPECT_EQ(b.run(255, 0, delay), (WRITES{4})) << chain;
        }
        // The clock-enable line serves registers only.
        EXPECT_EQ(b.run(256, -1, obuf), WRITES{});
    }
    // A register takes the output enable: the buffer's line is not written.
    REG_BENCH r(14);
    CDB_ATOM_NODE* obuf = r.atom(T_IO_OBUF, 600);
    r.drive(obuf, 21, 0, 191, 3);
    r.reg(608, 396);
    r.start();
    EXPECT_EQ(r.run(255, 0, obuf), WRITES{});
    // The half-rate output-enable stage: its data inputs by index.
    REG_BENCH h(14);
    CDB_ATOM_NODE* stage = h.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 438, "oe");
    h.drive(stage, 548, 0, 191, 1);
    h.drive(stage, 549, 0, 191, 2);
    h.start();
    EXPECT_EQ(h.run(255, 0, stage), (WRITES{1}));
    EXPECT_EQ(h.run(255, 1, stage), (WRITES{2}));
    EXPECT_INTERNAL_ERROR(h.run(255, 2, stage), "Invalid Index", TAG);
}

TEST_F(REG_ROUTING_TEST, OutputFastClockOfTheHalfRateStages) {
    REG_BENCH b(14);
    CDB_ATOM_NODE* lo = b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 604, 436, "lo");
    b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607, 1, "ddio");
    for (int port : {579, 580, 581})
        b.drive(lo, port, 0, 217, 4, 0);
    b.start();
    // Index 1 serves the half-rate stage's clock; index 0 does not.
    EXPECT_EQ(b.run(260, 1, lo), (WRITES{5}));
    EXPECT_EQ(b.run(260, 0, lo), WRITES{});
}

} // namespace

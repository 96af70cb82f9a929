// Dynamic control of the delay chains from I/O configuration atoms, and the T4 output delay.
#include "asmio_reg_fixture.h"

namespace {

using namespace asmio_test;

class REG_DELAY_CONTROL_TEST : public PIN_MODEL_TEST {};

void set_bool(CDB_ATOM_NODE* atom, int id, bool value) {
    CGA_SETTING_STORE::get().set_bool(atom->get_id(), id, value);
}

// A delay chain of the block and the I/O configuration atom that may control it.
struct CHAIN {
    REG_BENCH b{14};
    CDB_ATOM_NODE* chain;
    CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
    unsigned short next_output = 0;

    explicit CHAIN(long32 phys) : chain(b.atom(T_DELAY_CHAIN, 630, phys, "chain")) {}
    // Drives literals 0..n-1 of the chain's port from outputs of the configuration atom used as `usage`.
    void control(int port, int n, int usage, CDB_ATOM_NODE* source = nullptr) {
        for (int k = 0; k < n; ++k)
            b.atoms.builder().connect(source != nullptr ? source : config, DB_OUTPUT_PORT_TYPE(usage),
                                      next_output++, chain, DB_INPUT_PORT_TYPE(port), k);
    }
};

TEST_F(REG_DELAY_CONTROL_TEST, DynamicControlOfTheStaticChains) {
    const struct {
        const char* name;
        int type;
        long32 phys;
        int port, literals, usage;
        bool dynamic;  // bool 432 of the chain
        bool enhanced; // bool 433 of the configuration atom
        long value;    // -1: nothing written
        const char* error;
    } rows[] = {
        {"T1 control", 200, 445, 269, 4, 528, false, false, 1, nullptr},
        {"T1 control short of a literal", 200, 445, 269, 3, 528, false, false, 0,
         "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()"},
        {"T1 control from another output", 200, 445, 269, 4, 529, false, false, 0,
         "port_type == dynamic_ctrl_type"},
        {"T1 enable off", 201, 445, 927, 0, 926, false, false, 0, nullptr},
        {"T1 enable on", 201, 445, 927, 1, 926, true, true, 1, nullptr},
        {"T1 enable outside enhanced mode", 201, 445, 927, 1, 926, true, false, 0, "enhanced_mode"},
        {"T10 output enable of its own", 208, 453, 927, 1, 927, true, true, 1, nullptr},
        {"T10 output shared with the output enable", 208, 453, 927, 1, 925, true, true, -1, nullptr},
        {"T10 output enable from another source", 208, 453, 927, 1, 924, true, true, 0,
         "unknown control source for T10 output delay chain"},
        {"T10 output-enable chain of the output", 211, 453, 927, 1, 925, true, true, 1, nullptr},
        {"T10 output-enable chain not shared", 211, 453, 927, 1, 927, true, true, -1, nullptr},
        {"T10 output-enable chain", 211, 454, 927, 1, 925, true, true, 1, nullptr},
        {"T10 output-enable setting", 212, 454, 269, 3, 530, false, false, 1, nullptr},
        {"T9 enable", 215, 449, 927, 1, 924, true, true, 1, nullptr},
        {"T9 setting", 216, 450, 269, 4, 529, false, false, 1, nullptr},
        {"T9 setting of a T1 chain", 216, 445, 269, 4, 529, false, false, -1, nullptr},
    };
    for (const auto& row : rows) {
        CHAIN c(row.phys);
        c.control(row.port, row.literals, row.usage);
        set_bool(c.chain, 432, row.dynamic);
        set_bool(c.config, 433, row.enhanced);
        c.b.start();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(c.b.run(row.type, -1, c.chain), row.error, TAG) << row.name;
        else
            EXPECT_EQ(c.b.run(row.type, -1, c.chain),
                      row.value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.value)})
                << row.name;
    }
}

TEST_F(REG_DELAY_CONTROL_TEST, DynamicControlSourceMustBeAnIoConfiguration) {
    CHAIN c(445);
    c.control(269, 4, 528, c.b.outside(T_LCELL));
    c.b.start();
    EXPECT_INTERNAL_ERROR(c.b.run(200, -1, c.chain), "io_config->is_io_config()", TAG);
    CHAIN unread(445);
    unread.control(927, 1, 926);
    set_bool(unread.chain, 432, true);
    unread.b.start();
    EXPECT_INTERNAL_ERROR(unread.b.run(201, -1, unread.chain), "Illegal IO_CONFIG atom found", TAG);
    CHAIN no_432(453);
    no_432.b.start();
    EXPECT_INTERNAL_ERROR(no_432.b.run(208, -1, no_432.chain), "Illegal DELAY_CHAIN atom found", TAG);
}

TEST_F(REG_DELAY_CONTROL_TEST, DutyCycleDelayControl) {
    for (int mode : {0, 1, 3}) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* opa = b.opa(607);
        CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
        CGA_SETTING_STORE::get().set_enum(opa->get_id(), 124, mode);
        set_bool(config, 433, true);
        b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(928), 0, opa, DB_INPUT_PORT_TYPE(928), 0);
        for (int k = 0; k < 4; ++k)
            b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(930), k, opa, DB_INPUT_PORT_TYPE(929), k);
        b.start();
        if (mode == 3)
            EXPECT_INTERNAL_ERROR(b.run(222, -1, opa), "unknown duty cycle delay mode enum", TAG);
        else
            EXPECT_EQ(b.run(222, -1, opa), (WRITES{mode == 0 ? 0u : 1u})) << mode;
    }
    REG_BENCH b(14);
    CDB_ATOM_NODE* opa = b.opa(608);
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(222, -1, opa), "Illegal OUTPUT_PHASE_ALIGNMENT atom found", TAG);
    CGA_SETTING_STORE::get().set_enum(opa->get_id(), 124, 2);
    EXPECT_INTERNAL_ERROR(b.run(222, -1, opa), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()", TAG);
}

TEST_F(REG_DELAY_CONTROL_TEST, T4DelayOfTheOutputPaths) {
    const struct {
        ulong32 t4;
        bool ddio, neg, oe_reg;
        long t4_value; // T4 group: -1 nothing, -2 the requirement error
        long oe_value; // T4 output-enable group
    } rows[] = {
        {0, true, true, true, -1, -1},  {3, true, false, false, 3, -1},   {3, false, true, false, 3, -1},
        {3, false, false, true, -2, 1}, {2, false, false, false, -2, -1},
    };
    for (const auto& row : rows) {
        REG_BENCH b(14);
        CDB_ATOM_NODE* pad = b.pad();
        if (row.ddio)
            b.atom(CDB_ATOM_IO_KIND_DDIO_OUT, 607, 1, "ddio");
        if (row.oe_reg)
            b.reg(608, 396);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 148, row.t4);
        set_bool(pad, 18, row.neg);
        b.start();
        if (row.t4_value == -2)
            EXPECT_INTERNAL_ERROR(
                b.run(206, -1, pad),
                "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DDIO_OUT)) || "
                "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) || "
                "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO)) || "
                "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI)) || "
                "(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUTPUT_PHASE_ALIGN_OE)) || is_neg_pin",
                TAG);
        else
            EXPECT_EQ(b.run(206, -1, pad),
                      row.t4_value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.t4_value)});
        EXPECT_EQ(b.run(219, -1, pad),
                  row.oe_value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.oe_value)});
    }
    REG_BENCH b(14);
    CDB_ATOM_NODE* pad = b.pad();
    b.start();
    EXPECT_INTERNAL_ERROR(b.run(206, -1, pad), "Illegal T4 delay setting", TAG);
    EXPECT_INTERNAL_ERROR(b.run(219, -1, pad), "Illegal T4 delay setting", TAG);
}

} // namespace

namespace {

using namespace asmio_test;

// Paired delay chains of the VL5 paths and the configuration atom that controls them.
struct PAIRED {
    REG_BENCH b{48};
    CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
    unsigned short next_output = 0;

    CDB_ATOM_NODE* chain(int path, const char* sub_block) {
        return b.atom(T_DELAY_CHAIN, 630, 1, sub_block, {path}, sub_block);
    }
    void control(CDB_ATOM_NODE* chain, int n, int usage) {
        for (int k = 0; k < n; ++k)
            b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(usage), next_output++, chain,
                                      DB_INPUT_PORT_TYPE(269), k);
    }
};

TEST_F(REG_DELAY_CONTROL_TEST, Vl5PairedChainsControlCompensationAndPowerSaving) {
    PAIRED p;
    CDB_ATOM_NODE* t1 = p.chain(842, "delay_chain_t1");
    CDB_ATOM_NODE* t1b = p.chain(842, "delay_chain_t1_b");
    CDB_ATOM_NODE* t8b = p.chain(842, "delay_chain_t8b");
    CDB_ATOM_NODE* t9 = p.chain(841, "delay_chain_t9");
    p.control(t1, 6, 528);
    p.control(t1b, 6, 4521);
    p.control(t8b, 2, 4520);
    for (CDB_ATOM_NODE* c : {t1, t1b})
        set_bool(c, 488, true);
    set_bool(t9, 488, true);
    p.b.start();
    EXPECT_EQ(p.b.run(2635, -1, t1), (WRITES{1}));
    EXPECT_EQ(p.b.run(2635, -1, t1b), (WRITES{1}));
    EXPECT_INTERNAL_ERROR(p.b.run(2632, -1, t8b), "port_type == dynamic_src_type", TAG);
    EXPECT_EQ(p.b.run(2632, -1, t1), WRITES{});
    // One T9 chain alone: a debug line and nothing.
    EXPECT_EQ(p.b.run(2636, -1, t9), WRITES{});
    const std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Found only one T9 delay chain in the output path of IO register."),
              std::string::npos);
    // Compensation of the T1 pair, not of the lone T9 chain.
    EXPECT_EQ(p.b.run(2587, -1, t1), (WRITES{1}));
    EXPECT_EQ(p.b.run(2616, -1, t9), WRITES{});
    EXPECT_INTERNAL_ERROR(p.b.run(2587, -1, t8b), "Not able to fetch use pvt compensation parameter.", TAG);
    // Chains in use are not powered down; some types never write.
    const struct {
        int type;
        WRITES writes;
    } saving[] = {{2595, {0}}, {2596, {0}}, {2599, {0}}, {2600, {}}, {2610, {}}, {2578, {}}, {2609, {}}};
    for (const auto& row : saving)
        EXPECT_EQ(p.b.run(row.type, -1, t1), row.writes) << row.type;
}

TEST_F(REG_DELAY_CONTROL_TEST, Vl5LoneInputChainStops) {
    PAIRED p;
    CDB_ATOM_NODE* t1 = p.chain(842, "delay_chain_t1");
    CDB_ATOM_NODE* t8a = p.chain(842, "delay_chain_t8a");
    p.control(t8a, 2, 4520);
    p.b.start();
    EXPECT_INTERNAL_ERROR(p.b.run(2635, -1, t1),
                          "Found only one T1 delay chain in the input path of IO register.", TAG);
    EXPECT_EQ(p.b.run(2632, -1, t8a), (WRITES{1}));
}

TEST_F(REG_DELAY_CONTROL_TEST, SundravChainsDeskewAndBypass) {
    REG_BENCH b(8);
    CDB_ATOM_NODE* pad = b.pad();
    CDB_ATOM_NODE* t1 = b.atom(T_DELAY_CHAIN, 630, 1, "t1", {842}, "DELAY_CHAIN_T1");
    CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
    for (int k = 0; k < 5; ++k)
        b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(528), k, t1, DB_INPUT_PORT_TYPE(269), k);
    CGA_SETTING_STORE::get().set_uint(pad->get_id(), 152, 9);
    b.start(8);
    auto run = [&](int type, CDB_ATOM_NODE* atom) {
        std::unique_ptr<ASM_ARCH_GROUP> g = b.sundrav_group(type, true);
        EXPECT_NE(g, nullptr) << type;
        return g ? b.run(*g, atom) : WRITES{};
    };
    EXPECT_EQ(run(4526, t1), (WRITES{1}));
    EXPECT_EQ(run(4528, t1), WRITES{});
    // The T1 chain is in use: no power saving.
    EXPECT_EQ(run(4519, t1), WRITES{});
    EXPECT_EQ(run(4529, pad), (WRITES{9}));
    EXPECT_INTERNAL_ERROR(run(4527, pad), "Illegal io pad atom", TAG);

    REG_BENCH q(8);
    CDB_ATOM_NODE* t7 = q.atom(T_DELAY_CHAIN, 630, 1, "t7", {846}, "DELAY_CHAIN_T7");
    q.start(8);
    std::unique_ptr<ASM_ARCH_GROUP> saving = q.sundrav_group(4519, true);
    EXPECT_EQ(q.run(*saving, t7), (WRITES{1}));
}

TEST_F(REG_DELAY_CONTROL_TEST, DeserialiserBypassOnlyWithoutDpaInTheSundravFamily) {
    // (user-family flag, DPA in use: 1 yes, 0 no, -1 unreadable; writes)
    const struct {
        bool sundrav;
        int dpa;
        long value;
    } rows[] = {{true, 0, 1}, {true, 1, -1}, {false, 0, -1}, {true, -1, -2}};
    for (const auto& row : rows) {
        REG_BENCH b(8);
        CDB_ATOM_NODE* fifo = b.outside(812);
        CDB_ATOM_NODE* dpa = b.outside(811);
        b.atoms.builder().connect(dpa, DB_OUTPUT_PORT_TYPE(1), 0, fifo, DB_INPUT_PORT_TYPE(6864), 0);
        if (row.dpa >= 0)
            set_bool(dpa, 562, row.dpa == 1);
        b.start(row.sundrav ? 8 : 17);
        std::unique_ptr<ASM_ARCH_GROUP> g = b.sundrav_group(4525, row.sundrav);
        ASSERT_NE(g, nullptr);
        if (row.value == -2)
            EXPECT_INTERNAL_ERROR(b.run(*g, fifo), "Illegal serdes dpa atom", TAG);
        else
            EXPECT_EQ(b.run(*g, fifo), row.value < 0 ? WRITES{} : WRITES{static_cast<ulong32>(row.value)});
    }
}

} // namespace

namespace {

using namespace asmio_test;

TEST_F(REG_DELAY_CONTROL_TEST, T10OutputChainSharedWithTheOutputEnable) {
    // (family, control usage of input 269, dynamic (bool 432), enable usage of input 927, fine settings
    // 301/303 equal, value or -1, error)
    const struct {
        const char* name;
        int family;
        int usage;
        bool dynamic;
        int enable_usage;
        bool equal;
        long value;
        const char* error;
    } rows[] = {
        {"shared, static", 50, 530, false, 0, true, 1, nullptr},
        {"own settings", 50, 929, false, 0, false, 0, nullptr},
        {"shared with other fine settings", 50, 530, false, 0, false, 0,
         "T10 output fine setting must match T10 output enable fine setting in this case"},
        {"shared with other fine settings, unchecked", 51, 530, false, 0, false, 1, nullptr},
        {"shared, dynamic", 31, 530, true, 925, false, 1, nullptr},
        {"shared, own enable", 31, 530, true, 927, false, 0, "share_with_oe"},
        {"own settings, shared enable", 32, 929, true, 925, false, 0, "!share_with_oe"},
        {"another control", 50, 924, false, 0, true, 0, "unknown control source for T10 output delay chain"},
    };
    for (const auto& row : rows) {
        REG_BENCH b(row.family);
        CDB_ATOM_NODE* pad = b.pad();
        CDB_ATOM_NODE* t10 = b.atom(T_DELAY_CHAIN, 630, 453, "t10");
        CDB_ATOM_NODE* config = b.outside(CDB_ATOM_IO_KIND_IO_CONFIG);
        b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(row.usage), 0, t10, DB_INPUT_PORT_TYPE(269), 0);
        if (row.enable_usage != 0)
            b.atoms.builder().connect(config, DB_OUTPUT_PORT_TYPE(row.enable_usage), 1, t10,
                                      DB_INPUT_PORT_TYPE(927), 0);
        set_bool(t10, 432, row.dynamic);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 301, 2);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 303, row.equal ? 2 : 3);
        b.start();
        if (row.error != nullptr) {
            EXPECT_INTERNAL_ERROR(b.run(207, -1, t10), row.error, TAG) << row.name;
        } else {
            EXPECT_EQ(b.run(207, -1, t10), (WRITES{static_cast<ulong32>(row.value)})) << row.name;
        }
        EXPECT_EQ(b.run(207, -1, pad), WRITES{}) << row.name;
    }
    REG_BENCH b(14);
    EXPECT_INTERNAL_ERROR(b.group(207), "Unsupported Family", TAG);
}

TEST_F(REG_DELAY_CONTROL_TEST, SharedT10ChainsNeedTheSameFineControl) {
    for (bool oe_dynamic : {false, true}) {
        REG_BENCH b(50);
        CDB_ATOM_NODE* pad = b.pad();
        CDB_ATOM_NODE* obuf = b.atom(T_IO_OBUF, 600);
        CDB_ATOM_NODE* t10 = b.atom(T_DELAY_CHAIN, 630, 453, "t10");
        CDB_ATOM_NODE* t10_oe = b.atom(T_DELAY_CHAIN, 630, 454, "t10_oe");
        b.atoms.builder().connect(obuf, DB_OUTPUT_PORT_TYPE(1), 0, pad, DB_INPUT_PORT_TYPE(24), 0);
        b.atoms.builder().connect(t10_oe, DB_OUTPUT_PORT_TYPE(1), 0, obuf, DB_INPUT_PORT_TYPE(21), 0);
        b.atoms.builder().connect(b.outside(CDB_ATOM_IO_KIND_IO_CONFIG), DB_OUTPUT_PORT_TYPE(530), 0, t10,
                                  DB_INPUT_PORT_TYPE(269), 0);
        set_bool(t10, 432, false);
        set_bool(t10_oe, 432, oe_dynamic);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 301, 2);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 303, 2);
        b.start();
        if (oe_dynamic) {
            EXPECT_INTERNAL_ERROR(
                b.run(207, -1, t10),
                "T10 output fine control must match T10 output enable fine control in this case", TAG);
        } else {
            EXPECT_EQ(b.run(207, -1, t10), (WRITES{1}));
        }
    }
}

} // namespace

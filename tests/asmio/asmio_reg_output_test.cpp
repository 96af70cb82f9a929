// Data inversion, pin mode and output-register selection, and the unused pins at the end of the phase.
#include "asmio_group_fixture.h"

#include "asmcc_netlist_faq.h"
#include "chipentry/cdb_chip_unused_pads.h"
#include "hierbase/hdb_instance_name.h"
#include "netutil/cut_atom_util.h"
#include "settingsfile/cfg_settings.h"

namespace {

using namespace asmio_test;

class REG_OUTPUT_TEST : public PIN_MODEL_TEST {};

// Four pins of block type 134: 0 and 1 bonded, 2 unbonded, 3 a reference pin; the groups' writes at the
// end of the phase as (index, value) pairs.
struct PIN_LIST {
    explicit PIN_LIST(int reserved_mode) {
        device.pad(1000);
        device.pad(1001);
        device.gid(1002, EL_PAD);
        device.pad(1003, false).data.set_int_data(32, 1);
        device.io_table(134, {1000, 1001, 1002, 1003});
        context = std::make_unique<CONTEXT>(device, -1, reserved_mode);
        model = context->build();
    }
    // Index 0 carries a pad atom.
    void use_first() {
        ASM_MODEL::s_gpio_index = 0;
        ASMDB_SETTING_STREAMS streams;
        model->process_atom(atoms.add(T_IO_PAD, 1000, EL_PAD), streams);
        ASM_MODEL::s_gpio_index = -1;
    }
    std::vector<std::pair<ulong32, ulong32>> end_of_phase(ulong32 type) {
        ASMDB_RECORDING_ARCH_GROUP arch_group(ASMDB_ARCH_GROUP_TYPE(type), B(134));
        std::unique_ptr<ASM_ARCH_GROUP> group(
            asmio_search_for_mio_arch_groups(&arch_group, nullptr, nullptr));
        EXPECT_EQ(group->query_end_of_phase(), 1);
        ASMDB_SETTING_STREAMS streams;
        group->process_end_of_phase(streams);
        std::vector<std::pair<ulong32, ulong32>> writes;
        for (const ASMDB_SELECT_RECORD& record : arch_group.m_records)
            writes.emplace_back(record.index, record.value);
        return writes;
    }
    DEVICE device{14};
    std::unique_ptr<CONTEXT> context;
    std::unique_ptr<MODEL> model;
    ATOMS atoms;
};

TEST_F(REG_OUTPUT_TEST, PinModeOfTheOutputBuffer) {
    struct CASE {
        const char* name;
        bool open_drain, oe_connected, registered;
        ulong32 mode;
    };
    const std::vector<CASE> cases = {
        {"output", false, false, false, 1},
        {"open drain", true, false, false, 3},
        {"tri-state output", false, true, false, 2},
        {"tri-state open drain", true, true, false, 4},
        {"registered tri-state output", false, true, true, 5},
        {"registered tri-state open drain", true, true, true, 6},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CELL cell(14);
        cell.add_pad();
        CDB_ATOM_NODE* obuf = cell.add(T_IO_OBUF, EL_OBUF);
        cell.set_bool(obuf, 22, c.open_drain);
        if (c.oe_connected)
            cell.drive(obuf, 21);
        if (c.registered) {
            CDB_ATOM_NODE* oe = cell.add_register(396, EL_OE);
            cell.drive(oe, 19);
        }
        EXPECT_EQ(GROUP(cell, 502).run(obuf), WRITES{c.mode});
    }
}

TEST_F(REG_OUTPUT_TEST, PinModeOfAnInputAndItsFaults) {
    CELL cell(14);
    CDB_ATOM_NODE* pad = cell.add_pad();
    CDB_ATOM_NODE* ibuf = cell.add(T_IO_IBUF, EL_IBUF);
    // An input pin: every atom of the cell writes INPUT.
    EXPECT_EQ(GROUP(cell, 503).run(ibuf), WRITES{0});
    EXPECT_EQ(GROUP(cell, 503).run(pad), WRITES{0});

    CELL bad(14);
    bad.add_pad();
    CDB_ATOM_NODE* obuf = bad.add(T_IO_OBUF, EL_OBUF);
    EXPECT_INTERNAL_ERROR(GROUP(bad, 502).run(obuf), "Illegal open_drain atom state", TAG);
    bad.set_bool(obuf, 22, false);
    // A registered output enable whose data input is open.
    CDB_ATOM_NODE* oe = bad.add_register(396, EL_OE);
    EXPECT_INTERNAL_ERROR(GROUP(bad, 502).run(oe), "cdb_is_connected(atom_iterm)", TAG);
    bad.drive(oe, 19);
    EXPECT_INTERNAL_ERROR(GROUP(bad, 502).run(obuf), "!is_reg", TAG);
}

TEST_F(REG_OUTPUT_TEST, PinModeAtTheEndOfThePhase) {
    // Index 0 is the used cell; 1 unused (bonded), 2 unbonded, 3 a reference pin.
    struct CASE {
        int reserved_mode;
        bool force_weak_pull_up;
        std::vector<std::pair<ulong32, ulong32>> writes;
    };
    const std::vector<CASE> cases = {
        {0, false, {{1, 0}, {2, 1}, {3, 0}}},
        {1, false, {{1, 1}, {2, 1}, {3, 0}}},
        {1, true, {{1, 0}, {2, 0}, {3, 0}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.reserved_mode);
        cfg_set_value("asm_pe_force_weak_pull_up", c.force_weak_pull_up ? "on" : "off");
        PIN_LIST pins(c.reserved_mode);
        pins.use_first();
        EXPECT_EQ(pins.end_of_phase(504), c.writes);
    }
    cfg_set_value("asm_pe_force_weak_pull_up", "off");
}

TEST_F(REG_OUTPUT_TEST, UnusedPinGroupsStayOutOfTheEndOfThePhaseWithoutPrewiredPeriphery) {
    CELL cell(14);
    for (bool prewired : {false, true}) {
        ASMCC_NETLIST_FAQ faq(ASMCC_SOURCE_NETLIST_TYPE(0), prewired, false, false, false);
        ASM_MODEL::s_netlist_faq = &faq;
        for (ulong32 type : {305u, 504u})
            EXPECT_EQ(GROUP(cell, type).get()->query_end_of_phase(), prewired ? 1 : 0) << type;
        ASM_MODEL::s_netlist_faq = nullptr;
    }
    for (ulong32 type : {305u, 504u})
        EXPECT_EQ(GROUP(cell, type).get()->query_end_of_phase(), 1) << type;
}

TEST_F(REG_OUTPUT_TEST, DataInvertOfTheDdioStageSwapsIndexesBetweenFamilies) {
    struct CASE {
        int family;
        long32 index;
        ulong32 value; // the polarity of the port followed: 548 is driven inverted, 549 plain
    };
    for (const CASE& c : std::vector<CASE>{{48, 0, 0}, {48, 1, 1}, {14, 0, 1}, {14, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.index));
        CELL cell(c.family);
        CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT, 1, 841, "MP_DDIO_OUT0");
        cell.drive(ddio, 548, true);
        cell.drive(ddio, 549, false);
        EXPECT_EQ(GROUP(cell, 305, c.index).run(ddio), WRITES{c.value});
        EXPECT_EQ(GROUP(cell, 305, 2).run(ddio), WRITES{});
        EXPECT_INTERNAL_ERROR(GROUP(cell, 305, 4).run(ddio), "Illegal Data Index!", TAG);
    }
}

TEST_F(REG_OUTPUT_TEST, DataInvertOfRegisterAndBuffer) {
    CELL cell(14);
    CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT);
    CDB_ATOM_NODE* obuf = cell.add(T_IO_OBUF, EL_OBUF);
    cell.drive(reg, 19, true);
    EXPECT_EQ(GROUP(cell, 305, 0).run(reg), WRITES{1});
    EXPECT_EQ(GROUP(cell, 305, 1).run(reg), WRITES{});
    // The buffer behind a register must take its data plainly.
    EXPECT_INTERNAL_ERROR(GROUP(cell, 305, 0).run(obuf), "OBUF MUST BE CONNECTED!!!", TAG);
    cell.drive(obuf, 9, true);
    EXPECT_INTERNAL_ERROR(GROUP(cell, 305, 0).run(obuf), "!(obuf_iterm->is_inverted())", TAG);
    // A buffer alone follows its own data.
    CELL plain(14);
    CDB_ATOM_NODE* buffer = plain.add(T_IO_OBUF, EL_OBUF);
    plain.drive(buffer, 9, true);
    EXPECT_EQ(GROUP(plain, 305, 0).run(buffer), WRITES{1});
    EXPECT_EQ(GROUP(plain, 305, 1).run(buffer), WRITES{});
}

TEST_F(REG_OUTPUT_TEST, DataInvertAtTheEndOfThePhase) {
    for (int reserved_mode : {0, 1}) {
        PIN_LIST pins(reserved_mode);
        // Unused pins invert only when they drive; unbonded always; reference pins get nothing.
        const std::vector<std::pair<ulong32, ulong32>> expected = {
            {0, reserved_mode == 1 ? 1u : 0u}, {1, reserved_mode == 1 ? 1u : 0u}, {2, 1}};
        EXPECT_EQ(pins.end_of_phase(305), expected) << reserved_mode;
    }
}

TEST_F(REG_OUTPUT_TEST, RegisterFeedsPinByPadDelay) {
    struct CASE {
        int family;
        ulong32 delay;
        WRITES writes;
    };
    for (const CASE& c : std::vector<CASE>{{42, 1, {2}}, {14, 1, {3}}, {14, 0, {2}}, {44, 2, {3}}}) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.delay));
        CELL cell(c.family);
        CDB_ATOM_NODE* pad = cell.add_pad();
        CDB_ATOM_NODE* reg = cell.add_register(395, EL_OUT);
        CGA_SETTING_STORE::get().set_uint(pad->get_id(), 14, c.delay);
        EXPECT_EQ(GROUP(cell, 308).run(reg), c.writes);
        EXPECT_EQ(GROUP(cell, 308).run(pad), WRITES{});
    }
}

TEST_F(REG_OUTPUT_TEST, ClearSelectOfTheDdioOutputEnableIsInvertedInFamily48) {
    for (int family : {48, 14}) {
        CELL cell(family);
        CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OE, EL_OE, 1, 840);
        EXPECT_EQ(GROUP(cell, 261).run(ddio), family == 48 ? WRITES{0} : WRITES{1}) << family;
    }
}

TEST_F(REG_OUTPUT_TEST, DdioSelectOfTheOutputPath) {
    CELL cell(14);
    CDB_ATOM_NODE* ddio = cell.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    EXPECT_EQ(GROUP(cell, 262).run(ddio), WRITES{1});
    CELL both(14);
    both.add(CDB_ATOM_IO_KIND_DDIO_OUT, EL_OUT);
    CDB_ATOM_NODE* reg = both.add_register(395, EL_OUT);
    EXPECT_INTERNAL_ERROR(GROUP(both, 262).run(reg), "!(mask.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_OUT_FF))",
                          TAG);
}

TEST_F(REG_OUTPUT_TEST, ConstructorsStopOnUnlistedFamiliesAndBlockTypes) {
    struct CASE {
        int family;
        ulong32 type;
        int block_type;
        const char* error;
    };
    const std::vector<CASE> cases = {
        {6, 305, 134, "Unsupported Family"},          {31, 305, 134, "Unknown Fixara Block Type"},
        {31, 504, 150, "Unknown Fixara Block Type"},  {48, 308, 134, "Unsupported Family"},
        {14, 309, 134, "Unsupported Family"},         {14, 2474, 186, "Unsupported Family"},
        {31, 2474, 187, "Unknown Fixara Block Type"},
    };
    for (const CASE& c : cases) {
        DEVICE device(14);
        CONTEXT context(device);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(c.type), B(c.block_type));
        EXPECT_INTERNAL_ERROR(asmio_search_for_mio_arch_groups(&g, nullptr, nullptr), c.error, TAG)
            << c.family << "/" << c.type;
    }
    DEVICE device(14);
    CONTEXT context(device);
    ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(4548), B(134));
    EXPECT_INTERNAL_ERROR(asmio_search_for_sundrav_mio_arch_groups(&g, nullptr, nullptr, true),
                          "Unknown Family", TAG);
}

TEST_F(REG_OUTPUT_TEST, ScanChainBypassOfUnusedStructuredAsicPins) {
    DEVICE device(31);
    device.pad(1000);
    device.pad(1001, false);
    device.io_table(134, {1000, 1001});
    for (int table : {5, 6, 52, 53, 54, 56, 57})
        device.io_table(table, {});
    CONTEXT context(device);
    auto model = context.build();
    ASMDB_RECORDING_ARCH_GROUP arch_group(ASMDB_ARCH_GROUP_TYPE(2474), B(186));
    std::unique_ptr<ASM_ARCH_GROUP> group(asmio_search_for_mio_arch_groups(&arch_group, nullptr, nullptr));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->query_atom(), 0);
    EXPECT_EQ(group->query_end_of_phase(), 1);
    ASMDB_SETTING_STREAMS streams;
    group->process_end_of_phase(streams);
    // An unused and an unbonded pin.
    ASSERT_EQ(arch_group.m_records.size(), 2u);
    for (ulong32 i = 0; i < 2; ++i) {
        EXPECT_EQ(arch_group.m_records[i].index, i);
        EXPECT_EQ(arch_group.m_records[i].value, 1u);
    }
}

} // namespace

namespace {

using namespace asmio_test;

TEST_F(REG_OUTPUT_TEST, OeInvertOfInputsAndOutputBuffers) {
    CELL input(14);
    input.add_pad();
    CDB_ATOM_NODE* ibuf = input.add(T_IO_IBUF, EL_IBUF);
    EXPECT_EQ(GROUP(input, 265, 0).run(ibuf), WRITES{0});

    CELL output(14);
    output.add_pad();
    CDB_ATOM_NODE* obuf = output.add(T_IO_OBUF, EL_OBUF);
    // An open output enable: its default level against its active level.
    obuf->set_port_answer(DB_INPUT_PORT_TYPE(21), CDB_ATOM_PORT_DEFAULT_HIGH, true);
    obuf->set_port_answer(DB_INPUT_PORT_TYPE(21), CDB_ATOM_PORT_ACTIVE_HIGH, false);
    EXPECT_EQ(GROUP(output, 265, 0).run(obuf), WRITES{1});
    output.drive(obuf, 21, false);
    EXPECT_EQ(GROUP(output, 265, 0).run(obuf), WRITES{0});
}

// The pad's differential-input override (bool option 714 on its hierarchy name) counts as on when it
// is on, or when it is given and the partner pad of the pair has it on.
TEST_F(REG_OUTPUT_TEST, DifferentialInputOverrideOfAPadOrItsPartner) {
    const ACF_VARIABLE_TYPE_ENUM OVERRIDE = ACF_VARIABLE_TYPE_ENUM(714);
    ASM_MODEL::register_cut_io_util(DEV_FAMILY_ENUM(14));
    ATOMS atoms;
    CDB_ATOM_NODE* pad = atoms.add(T_IO_PAD, 1000, EL_PAD, "pad714");
    CDB_ATOM_NODE* partner = atoms.add(T_IO_PAD, 1001, EL_PAD, "partner714");
    auto* own_name = const_cast<HDB_INSTANCE_NAME*>(pad->get_instance_name());
    auto* partner_name = const_cast<HDB_INSTANCE_NAME*>(partner->get_instance_name());
    ASSERT_NE(own_name, partner_name);
    struct CASE {
        const char* name;
        int own;     // -1: no option, else its value
        int other;   // the partner's, likewise
        bool paired; // the pads form a pair
        bool on;
    };
    const CASE cases[] = {
        {"no option", -1, -1, true, false},
        {"own on", 1, -1, false, true},
        {"own off", 0, -1, true, false},
        {"own off, the partner on", 0, 1, true, true},
        {"own off, an unpaired pad with it on", 0, 1, false, false},
        {"no option, the partner on", -1, 1, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        own_name->remove_option(OVERRIDE);
        partner_name->remove_option(OVERRIDE);
        if (c.own >= 0)
            own_name->set_bool_option(OVERRIDE, c.own == 1);
        if (c.other >= 0)
            partner_name->set_bool_option(OVERRIDE, c.other == 1);
        CUT_ATOM_IO::pin_data(pad).partner = c.paired ? partner : nullptr;
        EXPECT_EQ(asmio_option_714_on(pad), c.on);
    }
    CUT_ATOM_IO::pin_data(pad).partner = nullptr;
    own_name->remove_option(OVERRIDE);
    partner_name->remove_option(OVERRIDE);
    ASM_MODEL::unregister_cut_io_util();
    EXPECT_FALSE(asmio_option_714_on(nullptr));
}

// The output-enable inversion reads the override as the I/O-standard group does: an input of a
// differential standard on a pad without a true differential input buffer needs it.
TEST_F(REG_OUTPUT_TEST, OeInvertTakesTheDifferentialInputOverrideOfThePad) {
    const ACF_VARIABLE_TYPE_ENUM OVERRIDE = ACF_VARIABLE_TYPE_ENUM(714);
    for (bool override_on : {false, true}) {
        SCOPED_TRACE(override_on);
        CELL input(14);
        DEV_IO_STANDARD_DESC& lvds = input.device().data().add_io_standard(DEV_IO_STANDARD_ENUM(47));
        lvds.set_bool_data(11, true); // differential
        lvds.set_bool_data(40, true); // a differential input
        CDB_ATOM_NODE* pad = input.add_pad(47);
        auto* name = const_cast<HDB_INSTANCE_NAME*>(pad->get_instance_name());
        name->set_bool_option(OVERRIDE, override_on);
        CDB_ATOM_NODE* ibuf = input.add(T_IO_IBUF, EL_IBUF);
        if (override_on)
            EXPECT_EQ(GROUP(input, 265, 0).run(ibuf), WRITES{0});
        else
            EXPECT_INTERNAL_ERROR(
                GROUP(input, 265, 0).run(ibuf),
                "dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER) && "
                "dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER)",
                TAG);
        name->remove_option(OVERRIDE);
    }
}

// Index 0 is used; 1 unused and bonded; 2 unbonded with pad datum 32 = 0; 3 unbonded without it; 4 a
// reference pin.
TEST_F(REG_OUTPUT_TEST, OeInvertAtTheEndOfThePhase) {
    struct CASE {
        const char* name;
        int reserved_mode;
        bool force_weak_pull_up;
        int unused_config;
        int block_type;
        std::vector<std::pair<ulong32, ulong32>> writes;
    };
    const std::vector<CASE> cases = {
        {"unused pins as inputs", 0, false, 0, 134, {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
        {"unused pins driving", 1, false, 0, 134, {{1, 1}, {2, 0}, {3, 1}, {4, 0}}},
        {"driving, the pad configured 1", 1, false, 1, 134, {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
        {"driving, the pad configured 2", 1, false, 2, 134, {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
        {"forced weak pull-up", 0, true, 0, 134, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"forced weak pull-up on a clock input", 0, true, 0, 60, {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        cfg_set_value("asm_pe_force_weak_pull_up", c.force_weak_pull_up ? "on" : "off");
        DEVICE device(14);
        device.pad(1000);
        device.pad(1001);
        device.pad(1002, false).data.set_int_data(32, 0);
        device.pad(1003, false);
        device.pad(1004, false).data.set_int_data(32, 1);
        device.io_table(c.block_type, {1000, 1001, 1002, 1003, 1004});
        CONTEXT context(device, -1, c.reserved_mode);
        auto model = context.build();
        cdb_set_config_at_unused_pad(&context.chip(),
                                     ASM_MODEL::s_ddb_proxy->get_pad_info()->get_pad_id_by_global_id(1001),
                                     c.unused_config);
        ATOMS atoms;
        if (c.block_type == 60)
            ASM_MODEL::s_clk_index = 0;
        else
            ASM_MODEL::s_gpio_index = 0;
        ASMDB_SETTING_STREAMS none;
        model->process_atom(atoms.add(T_IO_PAD, 1000, EL_PAD), none);
        INDEX_RESET::reset();
        ASMDB_RECORDING_ARCH_GROUP arch_group(ASMDB_ARCH_GROUP_TYPE(265), B(c.block_type), 1);
        std::unique_ptr<ASM_ARCH_GROUP> group(
            asmio_search_for_mio_arch_groups(&arch_group, nullptr, nullptr));
        ASMDB_SETTING_STREAMS streams;
        group->process_end_of_phase(streams);
        std::vector<std::pair<ulong32, ulong32>> writes;
        for (const ASMDB_SELECT_RECORD& record : arch_group.m_records)
            writes.emplace_back(record.index, record.value);
        EXPECT_EQ(writes, c.writes);
    }
    cfg_set_value("asm_pe_force_weak_pull_up", "off");
}

} // namespace

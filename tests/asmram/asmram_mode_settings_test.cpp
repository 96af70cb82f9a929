// The mode, configuration and register setting groups of the RAM blocks.
#include "asmram_settings_fixture.h"

#include "asmram_model_krn_export.h"

#include "compframe/cmp_project.h"
#include "netutil/cut_ram_util.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace asmram_test;

class MODE_SETTINGS_TEST : public SETTINGS_TEST {
protected:
    void SetUp() override {
        SETTINGS_TEST::SetUp();
        set_up_family(42, 3);
    }
};

// One flag of one port under a flag condition: block 0 meets the condition with the value flag set,
// block 1 meets it with the value flag clear, block 2 misses it (a row without a condition has none).
TEST_F(MODE_SETTINGS_TEST, FlagRowsWriteTheirValueOnlyWhenTheConditionHolds) {
    struct CASE {
        int type;
        int port;
        std::initializer_list<int> on;    // block 0
        std::initializer_list<int> clear; // block 1
        std::initializer_list<int> off;   // block 2
        const char* writes;
    };
    const CASE cases[] = {
        // mode and configuration
        {643, 0, {}, {}, {}, "0=1 1=1 2=1"},
        {649, 0, {31}, {}, {}, "0=1 1=0 2=0"},
        {651, 0, {4}, {29}, {3}, "0=1 1=1"},
        {652, 0, {31}, {4}, {}, "0=1 1=1"},
        {653, 0, {75, 4}, {76, 31}, {75}, "0=1 1=1"},
        {658, 0, {80}, {}, {}, "0=1 1=0 2=0"},
        {661, 0, {}, {}, {}, "0~0 1~0 2~0"},
        // registers
        {593, 0, {9}, {}, {}, "0=1 1=0 2=0"},
        {594, 1, {9}, {}, {}, "0=1 1=0 2=0"},
        {595, 1, {48, 49}, {48}, {49}, "0=1 1=0"},
        {598, 1, {8, 44}, {8}, {44}, "0=1 1=0"},
        {601, 1, {11, 24}, {11}, {24}, "0=1 1=0"},
        {602, 1, {13, 22}, {13}, {22}, "0=1 1=0"},
        {606, 0, {}, {57}, {}, "0=1 1=0 2=1"},
        {607, 1, {}, {57}, {}, "0=1 1=0 2=1"},
        {608, 0, {}, {58}, {}, "0=1 1=0 2=1"},
        {609, 1, {}, {58}, {}, "0=1 1=0 2=1"},
        {614, 0, {74}, {73, 74}, {}, "0=1 1=0"},
        {615, 1, {74}, {73}, {}, "0=1 1=0"},
        {616, 1, {48, 51}, {48}, {51}, "0=1 1=0"},
        {617, 1, {8, 45, 5}, {8, 45}, {8, 5}, "0=1 1=0"},
        {618, 0, {21, 27}, {21}, {27}, "0=1 1=0"},
        {619, 1, {21, 27}, {21}, {27}, "0=1 1=0"},
        {620, 1, {11, 20, 25}, {11, 20}, {11, 25}, "0=1 1=0"},
        {621, 1, {13, 19, 23}, {13, 19}, {13, 23}, "0=1 1=0"},
        {628, 0, {48, 50}, {48}, {50}, "0=1 1=0"},
        {629, 1, {48, 50}, {48}, {50}, "0=1 1=0"},
        {630, 0, {11, 20}, {11}, {20}, "0=1 1=0"},
        {631, 1, {11, 20}, {11}, {20}, "0=1 1=0"},
        {632, 0, {8, 45}, {8}, {45}, "0=1 1=0"},
        {633, 1, {8, 45}, {8}, {45}, "0=1 1=0"},
        {638, 1, {13, 19}, {13}, {19}, "0=1 1=0"},
        {639, 0, {12, 47}, {12}, {47}, "0=1 1=0"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        FAKE_RAM_MODEL model(39);
        const std::initializer_list<int>* sets[] = {&c.on, &c.clear, &c.off};
        for (ulong32 eab = 0; eab < 3; ++eab) {
            if (c.port == 0)
                model.use(eab, *sets[eab], {});
            else
                model.use(eab, {}, *sets[eab]);
        }
        EXPECT_EQ(run(c.type, model), c.writes);
        if (c.type >= 651 && c.type <= 653)
            continue; // a usage other than 0 and 1 stops these (tested below)
        // The other port's flags and blocks of usage 2 change nothing.
        FAKE_RAM_MODEL other(39);
        for (ulong32 eab = 0; eab < 3; ++eab) {
            if (c.port == 0)
                other.use(eab, {}, *sets[eab], eab == 2 ? 0 : 2);
            else
                other.use(eab, *sets[eab], {}, eab == 2 ? 0 : 2);
        }
        EXPECT_EQ(run(c.type, other), c.type == 643 ? "0=1 1=1" : "") << "usage 2 / port swapped";
    }
}

TEST_F(MODE_SETTINGS_TEST, RegisterClearFlagsWithoutTheirRegisterAndDataInputClearsOfLargeBlocksStop) {
    struct CASE {
        int type;
        int block_type;
        std::initializer_list<int> b;
        const char* error;
    };
    const CASE cases[] = {
        {620, 39, {20}, "!(ram_mode.test(CDB_RAM_REG_READ_ADDRESS_CLEAR))"},
        {621, 39, {19}, "!(ram_mode.test(CDB_RAM_REG_READ_ENABLE_CLEAR))"},
        {633, 40, {8}, "Unknown Block type"},
        {633, 38, {8, 45}, ""},
        {603,
         39,
         {11, 13, 24},
         "clock_index == static_cast<DWORD>(ram_mode.test(CDB_RAM_READ_ENABLE_CLOCK) ? 1 : 0)"},
        {604,
         39,
         {48, 8, 44},
         "clock_index == static_cast<DWORD>(ram_mode.test(CDB_RAM_DATA_IN_CLOCK) ? 1 : 0)"},
        {600,
         39,
         {21, 24},
         "clock_index == static_cast<DWORD>(ram_mode.test(CDB_RAM_READ_ENABLE_CLOCK) ? 1 : 0)"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        FAKE_RAM_MODEL model(c.block_type);
        model.use(0, {}, c.b);
        EXPECT_EQ(error_of(c.type, model), c.error);
        if (*c.error != 0) {
            EXPECT_EQ(last_error_file, "comp/asmram/asm_ram_registers");
        }
    }
    FAKE_RAM_MODEL large(40);
    large.use(0, {12}, {});
    EXPECT_EQ(error_of(639, large), "Unknown Block type");
}

TEST_F(MODE_SETTINGS_TEST, ClockChoicesOfRegisteredInputsAndOutputs) {
    struct CASE {
        int type;
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        const char* writes;
    };
    const CASE cases[] = {
        // Large-block input clocks: one write per registered input, in order.
        {596, {8, 11, 24, 12, 46}, {}, "0=0 0=1 0=1"},
        {597, {}, {48, 49, 13}, "0=0 0=1"},
        // Data-out clock: registered data out takes flag 26; a cleared unregistered one on port A follows
        // port B's address clock in a dual-port RAM.
        {599, {9, 26}, {}, "0=1"},
        {599, {21, 3}, {24}, "0=1"},
        {599, {21, 3, 29}, {24}, "0=0"},
        {599, {}, {24}, ""},
        {600, {}, {21, 24, 22}, "0=1"},
        // Port B's shared clocks.
        {603, {}, {11, 13, 24, 22}, "0=1"},
        {603, {}, {13, 22}, "0=1"},
        {604, {}, {8, 44}, "0=1"},
        {604, {}, {48}, "0=0"},
        // Data-out clears.
        {634, {21}, {}, "0=1"},
        {636, {9, 21}, {}, "0=0"},
        {637, {}, {21}, "0=1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        FAKE_RAM_MODEL model(40);
        model.use(0, c.a, c.b);
        EXPECT_EQ(run(c.type, model), c.writes);
    }
}

TEST_F(MODE_SETTINGS_TEST, ClockEnableSelectsByFamily) {
    struct CASE {
        int family;
        int type;
        long32 index;
        std::initializer_list<int> flags;
        const char* writes; // or the error
    };
    const CASE cases[] = {
        {31, 610, 2, {67}, "0=2"},
        {31, 610, 0, {67}, ""},
        {31, 610, 2, {65}, ""},
        {31, 610, 2, {69}, "0=2"}, // falls back to the core enable
        {14, 610, 2, {65}, "0=0"},
        {14, 610, 0, {67}, "0=2"},
        {14, 610, 0, {69}, ""},
        {14, 610, 0, {65, 66}, "0=0"},
        {14, 610, 0, {66}, "ENA1 and ENA3 can't be set on the A side"},
        {14, 611, 1, {66, 65}, "ENA0,ENA2 can't be set on the b side"},
        {42, 611, 3, {70}, "0=3"},
        {42, 612, 0, {69}, "0=0"},
        {42, 612, 0, {72}, "ENA1 and ENA3 can't be set on the A side"},
        {42, 613, 3, {66}, "0=3"},
        {42, 613, 3, {66, 13}, ""},
        {42, 613, 1, {71}, "ENA0 and ENA2 can't be set on the B side"},
        {56, 610, 0, {65}, "Unexpected Family"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.type) + "/" + std::to_string(c.index));
        set_up_family(c.family, 1);
        FAKE_RAM_MODEL model(39);
        if (c.type == 610 || c.type == 612)
            model.use(0, c.flags, {});
        else
            model.use(0, {}, c.flags);
        const std::string error = error_of(c.type, model, c.index);
        EXPECT_EQ(error.empty() ? run(c.type, model, c.index) : error, c.writes);
    }
}

TEST_F(MODE_SETTINGS_TEST, UseOfClockEnableAndClearCountsEveryUsageAndOutputClearKinds) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {}, {}, 2).used.insert({ASM_RAM_MODEL_SPACE::CLOCK_ENABLE, 1});
    model.use(1, {}, {});
    EXPECT_EQ(run(626, model, 1), "0=1 1=0");
    EXPECT_EQ(run(627, model, 1), "0=0 1=0");
    FAKE_RAM_MODEL clears(39);
    clears.use(0, {}, {21, 9});
    clears.use(1, {21}, {21});
    clears.use(2, {}, {});
    EXPECT_EQ(run(676, clears, 0), "0~0 1~2 2~0");
    EXPECT_EQ(run(676, clears, 1), "0~1 1~2 2~0");
    EXPECT_EQ(run(676, clears, 2), "");
    set_up_family(56, 1);
    FAKE_RAM_MODEL unregistered(39);
    unregistered.use(0, {21}, {});
    EXPECT_EQ(run(634, unregistered), "");
    set_up_family(8, 1);
    EXPECT_EQ(error_of(634, unregistered), "unexpected family");
}

TEST_F(MODE_SETTINGS_TEST, DataWidthCodesDependOnTheFamily) {
    struct CASE {
        int family;
        int width_flag;
        const char* writes;
    };
    // Width flags: 17 is 8 bits, 39 is 9, 18 is 16, 83 is 5, 43 is 144.
    const CASE cases[] = {{42, 39, "0=5"},  {48, 39, ""},    {42, 17, "0=3"}, {48, 17, "0=5"},
                          {42, 18, "0=4"},  {48, 18, "0=6"}, {42, 83, ""},    {48, 83, "0=2"},
                          {42, 43, "0=10"}, {48, 43, ""},    {42, 1, ""}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.width_flag));
        set_up_family(c.family, 1);
        FAKE_RAM_MODEL model(39);
        model.use(0, {c.width_flag}, {c.width_flag});
        EXPECT_EQ(run(591, model), c.writes);
        EXPECT_EQ(run(592, model), c.writes);
    }
    FAKE_RAM_MODEL odd(39);
    odd.use(0, {17}, {}, 3);
    EXPECT_EQ(error_of(591, odd), "Unsupported RAM mode");
    EXPECT_EQ(last_error_file, "comp/asmram/asm_ram");
}

TEST_F(MODE_SETTINGS_TEST, UsageModesAndTheirErrors) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {1}, {4});
    model.use(1, {4}, {29});
    model.use(2, {30}, {});
    EXPECT_EQ(run(624, model), "0=0 1=1 2=2");
    EXPECT_EQ(run(640, model), "0=0 1=1 2=2");
    // Port B without a mode flag: no write, where port A stops.
    EXPECT_EQ(run(625, model), "0=1 1=2");
    model.use(2, {}, {});
    EXPECT_EQ(error_of(624, model), "Unsupported RAM usage");
    EXPECT_EQ(error_of(640, model), "Unsupported RAM usage");
    model.use(2, {3}, {}, 4);
    EXPECT_EQ(error_of(651, model), "Unsupported RAM usage");
    EXPECT_EQ(error_of(625, model), "Unsupported RAM usage");
}

TEST_F(MODE_SETTINGS_TEST, ContentFileFlagIsWrittenOnceAtIndexZero) {
    FAKE_RAM_MODEL model(39);
    EXPECT_EQ(run(623, model), "");
    model.use(1, {4});
    model.use(2, {4});
    EXPECT_EQ(run(623, model), "0=1");
    set_up_family(42, 0);
    FAKE_RAM_MODEL none(39);
    EXPECT_EQ(run(623, none), "");
    EXPECT_EQ(run(643, none), "");
}

TEST_F(MODE_SETTINGS_TEST, RomOnlyAsksTheMediumBlockModel) {
    // The medium-block model answers from its atoms: none here, so no port is an intrinsic ROM.
    ASM_RAM_MODEL_KRN_MEAB medium;
    EXPECT_EQ(run(622, medium), "");
    // Another model cannot answer; the group says so instead of reading past it.
    FAKE_RAM_MODEL fake(39);
    fake.use(0, {1});
    EXPECT_EQ(error_of(622, fake), "m_ram_model is a medium block model");
}

TEST_F(MODE_SETTINGS_TEST, TrueDualPortRuleByBlockTypeAndFamily) {
    struct CASE {
        int family;
        int block_type;
        std::initializer_list<int> a;
        const char* writes;
    };
    const CASE cases[] = {
        {56, 39, {4}, "0=1"}, {56, 39, {4, 54}, "0=0"},         {56, 40, {4}, "0=0"},
        {42, 40, {4}, "0=1"}, {42, 40, {1, 54}, "0=0"},         {6, 39, {29, 54}, "0=1"},
        {6, 40, {31}, "0=1"}, {8, 39, {}, "Unexpected Family"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.block_type));
        set_up_family(c.family, 1);
        FAKE_RAM_MODEL model(c.block_type);
        model.use(0, c.a);
        const std::string error = error_of(648, model);
        EXPECT_EQ(error.empty() ? run(648, model) : error, c.writes);
    }
}

TEST_F(MODE_SETTINGS_TEST, WriteOptionTakesOneModeAndGuardsReadBeforeWrite) {
    struct CASE {
        int family;
        std::initializer_list<int> flags;
        const char* switch_on; // or null
        const char* writes;    // or the error
    };
    const char* const TWO = "write_mode == ASM_RAM_ILLEGAL_WRITE";
    const CASE cases[] = {
        {42, {79}, nullptr, "0=1"},
        {42, {78}, nullptr, "0=2"},
        {42, {77}, nullptr, "0=3"},
        {42, {}, nullptr, ""},
        {42, {79, 78}, nullptr, TWO},
        {42, {78, 77}, nullptr, TWO},
        {42, {79, 77}, nullptr, TWO},
        {48, {79, 4}, nullptr, "VLV read before write mode in single port configuration is detected"},
        {48,
         {79, 29},
         "vlv_enable_sp_read_before_write_modes",
         "VLV read before write mode in true dual port configuration is detected"},
        {48, {79, 4}, "vlv_enable_sp_read_before_write_modes", "0=1"},
        {48, {79, 4, 29}, "vlv_enable_all_read_before_write_modes", "0=1"},
        {48, {79, 3}, nullptr, "0=1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.writes);
        set_up_family(c.family, 1);
        std::unique_ptr<zen_test::SCOPED_SWITCH> on;
        if (c.switch_on != nullptr)
            on = std::make_unique<zen_test::SCOPED_SWITCH>(c.switch_on, "on");
        FAKE_RAM_MODEL model(39);
        model.use(0, c.flags, c.flags);
        const std::string error = error_of(655, model);
        EXPECT_EQ(error.empty() ? run(655, model) : error, c.writes);
        EXPECT_EQ(error_of(656, model), error);
    }
}

TEST_F(MODE_SETTINGS_TEST, MediumBlockAtomSettings) {
    FAKE_RAM_MODEL model(39);
    CDB_ATOM_NODE* ecc = ram_atom("ecc", flags({80, 3}), flags({}));
    CDB_ATOM_NODE* plain = ram_atom("plain", flags({3}), flags({}));
    // Error correction: index 0 by the pipeline-stage setting, index 1 always 1, index 2 nothing.
    EXPECT_EQ(run_atom(659, model, ecc, 1, -1, 0), "1~1");
    ASM_MODEL::s_cga_interface->set_enum_data(ecc, CGA_ENUM_DATA_ENUM(184), 0);
    EXPECT_EQ(run_atom(659, model, ecc, 1, -1, 0), "1~2");
    EXPECT_EQ(run_atom(659, model, ecc, 1, -1, 1), "1~1");
    EXPECT_EQ(run_atom(659, model, ecc, 1, -1, 2), "");
    EXPECT_EQ(run_atom(659, model, plain, 1, -1, 0), "");
    // Self test follows the switch; atoms outside the medium blocks get nothing.
    EXPECT_EQ(run_atom(660, model, plain, 0), "0~0");
    {
        zen_test::SCOPED_SWITCH bist("m20k_allow_use_of_bist_feature", "on");
        EXPECT_EQ(run_atom(660, model, plain, 0), "0~1");
    }
    EXPECT_EQ(run_atom(660, model, plain, -1, 0), "");
    EXPECT_EQ(run_atom(641, model, plain, 2), "2=0");
    CUT_RAM_UTIL::set_ram_requires_slow_read_settings(plain, true);
    EXPECT_EQ(run_atom(641, model, plain, 2), "2=1");
    EXPECT_EQ(run_atom(641, model, plain, -1), "");
}

TEST_F(MODE_SETTINGS_TEST, ExtendedWritePulseWhenTheTwoClocksDiffer) {
    FAKE_RAM_MODEL model(39);
    // Port A's address clock differs from port B's; the two clock inputs come from different sources.
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 24}), flags({}));
    EXPECT_EQ(run_atom(642, model, ram, 0), "0=0"); // no clock inputs
    drive(ram, 33, 0, 20, 0);
    drive(ram, 34, 0, 20, 1);
    EXPECT_EQ(run_atom(642, model, ram, 0), "0=1");
    CDB_ATOM_NODE* same = ram_atom("same", flags({29, 24}), flags({}));
    CDB_RE_NODE* shared_driver = drive(same, 33, 0, 20, 0);
    CDB_ATOM_NODE* source = shared_driver->get_single_iterm()->get_source()->get_my_node()->get_atom();
    drive(same, 34, 0, 20, 1, source);
    EXPECT_EQ(run_atom(642, model, same, 0), "0=0");
    same->get_input_term_by_type(DB_INPUT_PORT_TYPE(34), 0)->set_inverted(true);
    EXPECT_EQ(run_atom(642, model, same, 0), "0=1");
    // Both clocks alike: no extended pulse.
    CUT_RAM_UTIL::set_ram_mode(ram, 1, flags({24}));
    EXPECT_EQ(run_atom(642, model, ram, 0), "0=0");
}

// A project marks a RAM that needs the slow read settings with its bool setting; the extended read pulse
// of its block follows it, and a RAM without the setting (or with it false) gets 0.
TEST_F(MODE_SETTINGS_TEST, SlowReadSettingOfAProjectsRamGivesTheExtendedReadPulse) {
    const std::string ram = R"("type": "CDB_ATOM_RAM", "ram": {"block": "M4K", "ports": {"a": {"flags": [4],
        "first": 0, "last": 15, "width": 8}}})";
    const std::string text = R"({"format": 1, "revision": "slow",
        "chip": {"name": "slow", "family": "Korrin", "device": "KR20F256C6"}, "atoms": [
        {"id": 1, "name": "slow", "hpath": "top|slow", "settings": {"bool": {"CGA_BOOL_RAM_SLOW_READ": true}}, )" +
                             ram + R"(},
        {"id": 2, "name": "fast", "hpath": "top|fast", "settings": {"bool": {"8890": false}}, )" +
                             ram + R"(},
        {"id": 3, "name": "plain", "hpath": "top|plain", )" +
                             ram + "}]}";
    const std::string folder = (std::filesystem::temp_directory_path() / "asmram_slow_read").string();
    std::filesystem::create_directories(folder);
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(text, "", folder, &error);
    ASSERT_NE(project, nullptr) << error;
    FAKE_RAM_MODEL model(39);
    struct CASE {
        const char* name;
        bool slow;
    };
    for (const CASE& c : {CASE{"slow", true}, CASE{"fast", false}, CASE{"plain", false}}) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE* atom = project->get_atom_netlist()->find_node_by_name(c.name);
        ASSERT_NE(atom, nullptr);
        EXPECT_EQ(CUT_RAM_UTIL::ram_requires_slow_read_settings(atom), c.slow);
        EXPECT_EQ(run_atom(641, model, atom, 3), c.slow ? "3=1" : "3=0");
    }
    project.reset();
    std::filesystem::remove_all(folder);
}

} // namespace

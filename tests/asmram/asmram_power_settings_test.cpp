// The power, delay and duty-cycle setting groups of the medium and large RAM blocks.
#include "asmram_settings_fixture.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_part_manager.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_ram_util.h"

namespace {

using namespace asmram_test;

class POWER_SETTINGS_TEST : public SETTINGS_TEST {
protected:
    void SetUp() override {
        SETTINGS_TEST::SetUp();
        set_up_family(42, 3);
        ASM_MODEL::register_chip(&chip);
        ASM_MODEL::register_dev_part_manager(&parts);
    }
    void TearDown() override {
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::register_dev_part_manager(nullptr);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(0));
        SETTINGS_TEST::TearDown();
    }

    // The device-data tree that holds `data` (a JSON node list) for the arch group (type, block type).
    void set_group_tree(int type, const std::string& block_type, const std::string& data) {
        const std::string json = "{\"type\": 1, \"children\": [{\"type\": 30, \"children\": [{\"type\": 2, "
                                 "\"children\": [{\"type\": 31, \"string\": \"ARCH_GROUP_TYPE_" +
                                 std::to_string(type) + "\"}, {\"type\": 32, \"string\": \"" + block_type +
                                 "\"}, {\"type\": 34, \"children\": [" + data + "]}]}]}]}";
        std::string error;
        tree = ASMDB_DIRT::from_json_text(json, &error);
        ASSERT_NE(tree, nullptr) << error;
        ASM_MODEL::register_asmdb_dirt(tree.get());
    }
    // A named element of the tree, with a value and/or children.
    static std::string element(const std::string& name, int value = -99, const std::string& children = "") {
        std::string out = "{\"type\": 5, \"children\": [{\"type\": 4, \"string\": \"" + name + "\"}";
        if (value != -99)
            out += ", {\"type\": 24, \"integers\": [" + std::to_string(value) + "]}";
        if (!children.empty())
            out += ", " + children;
        return out + "]}";
    }

    // Places block i of element `element` in power tile i (the tile of a block is its X location).
    void place_blocks_in_tiles(int element, std::vector<int> settings) {
        data->m_has_back_bias = true;
        long32 x = 0;
        for (DEV_GID_RECORD& record : data->m_gids)
            if (static_cast<int>(record.element) == element)
                record.location[DEV_LOCATION_X] = x++, record.location[DEV_LOCATION_Y] = 0;
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        std::vector<CDB_PWR_TILE_SETTING_INFO::TILE> tiles(settings.size());
        for (std::size_t i = 0; i < settings.size(); ++i)
            tiles[i].setting = CDB_PWR_TILE_SETTING_ENUM(settings[i]);
        chip.get_pwr_tile_setting_info()->set_tiles(tiles);
    }

    CDB_CHIP_DB_ENTRY chip;
    DEV_PART_MANAGER parts;
    std::unique_ptr<ASMDB_DIRT> tree;
};

TEST_F(POWER_SETTINGS_TEST, HighSpeedTilesOfUnusedBlocksAndUsedBlocksOutsideThem) {
    place_blocks_in_tiles(260, {0, 0, 1});
    FAKE_RAM_MODEL model(39);
    model.use(0, {4});
    EXPECT_EQ(run(662, model), "1=0");
    EXPECT_EQ(run(663, model), "0~0");
    model.use(2, {4});
    EXPECT_EQ(error_of(662, model), "Used RAM blocks must be high speed");
    EXPECT_EQ(error_of(663, model), "Used RAM blocks must be VSS");
    FAKE_RAM_MODEL small(38);
    EXPECT_EQ(error_of(662, small), "Unexpected RAM Type");
    chip.get_pwr_tile_setting_info()->set_tiles({});
    EXPECT_EQ(error_of(662, model), "num_eab <= hslp_util->get_num_tiles()");
}

TEST_F(POWER_SETTINGS_TEST, VoltageIsTheNominalCoreVoltageInTenthsOfAVolt) {
    FAKE_RAM_MODEL model(39);
    model.use(1, {4});
    chip.set_nominal_core_voltage(1150);
    EXPECT_EQ(run(667, model), "1=11");
    chip.set_nominal_core_voltage(900);
    ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(16));
    EXPECT_EQ(run(667, model), "0=9 1=9 2=9");
}

TEST_F(POWER_SETTINGS_TEST, DelayFromTheModeFlags) {
    struct CASE {
        int block_type;
        long32 index;
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        ulong32 value;
    };
    const CASE cases[] = {
        {39, 0, {4}, {}, 1},           {39, 0, {4, 54}, {}, 0},     {39, 0, {4}, {3}, 0},
        {39, 0, {77, 14}, {}, 2},      {39, 0, {4, 77, 14}, {}, 3}, {39, 0, {77, 14, 1}, {}, 1},
        {40, 0, {77, 14}, {}, 0},      {40, 0, {77, 39}, {}, 2},    {40, 1, {}, {4, 77, 18}, 3},
        {39, 1, {4, 77, 14}, {80}, 4}, {39, 0, {1, 31}, {80}, 4},
    };
    for (const CASE& c : cases) {
        FAKE_RAM_MODEL model(c.block_type);
        model.use(0, c.a, c.b);
        EXPECT_EQ(run(664, model, c.index), "0=" + std::to_string(c.value));
    }
    FAKE_RAM_MODEL odd(39);
    odd.use(0, {4}, {}, 2);
    EXPECT_EQ(error_of(664, odd, 0), "Unsupported RAM usage");
}

TEST_F(POWER_SETTINGS_TEST, DelayFromTheTreeByPartStatusModeAndTemperature) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {4});
    model.use(1, {3});
    model.use(2, {1});
    // No entry for the part status: -1 everywhere.
    set_group_tree(665, "BLOCK_MEAB", element("ENGINEERING_SAMPLE", 5));
    EXPECT_EQ(run(665, model), "0=4294967295 1=4294967295 2=4294967295");
    // A default only.
    set_group_tree(665, "BLOCK_MEAB", element("PRODUCTION", 5));
    EXPECT_EQ(run(665, model), "0=5 1=5 2=5");
    // One mode value: the other modes get -1; the later match wins; the temperature entries count
    // only for their condition (production parts here are never at extreme temperature).
    set_group_tree(665, "BLOCK_MEAB",
                   element("PRODUCTION", 5,
                           element("DUAL_PORT", 7) + ", " + element("DUAL_PORT", 8) + ", " +
                               element("SINGLE_PORT", -99,
                                       element("NGT_INDUSTRIAL_EXTREME_TEMP", 1) + ", " +
                                           element("NOT_NGT_INDUSTRIAL_EXTREME_TEMP", 2))));
    EXPECT_EQ(run(665, model), "0=2 1=8 2=4294967295");
    EXPECT_TRUE(std::any_of(MSG_LOG::debug_lines().begin(), MSG_LOG::debug_lines().end(),
                            [](const MSG_DEBUG_LINE& l) {
                                return l.text == "WARNING: No operating conditions found in CHIP_ENTRY.";
                            }));
    set_group_tree(665, "BLOCK_MEAB", element("PRODUCTION", 5, element("FAST", 7)));
    EXPECT_EQ(error_of(665, model), "Unexpected Mode");
    set_group_tree(665, "BLOCK_MEAB", element("PRODUCTION", 5, element("ROM", -99, element("COLD"))));
    EXPECT_EQ(error_of(665, model), "settings_dirt3 != NULL");
    set_group_tree(665, "BLOCK_MEAB", element("PRODUCTION", 5, element("ROM", 3)));
    model.use(0, {}, {});
    EXPECT_EQ(error_of(665, model), "Unsupported RAM usage");
}

TEST_F(POWER_SETTINGS_TEST, NamedDelaysOfTheTreeWithTheirErrorCorrectionValue) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {80});
    model.use(1, {4});
    const std::string fast_read =
        element("FAST_READ", -99, element("ECC_ENABLED", 9) + ", " + element("ECC_DISABLED", 6));
    set_group_tree(666, "BLOCK_MEAB", element("WRITE_EN_DELAY", 3) + ", " + fast_read);
    EXPECT_EQ(run(666, model, 10), "0=9 1=6");
    EXPECT_EQ(run(666, model, 21), "0=6 1=6");
    EXPECT_EQ(run(666, model, 4), "0=3 1=3");
    EXPECT_EQ(run(666, model, 15), "0=3 1=3");
    EXPECT_EQ(run(666, model, 3), "0=4294967295 1=4294967295");
    EXPECT_EQ(run(666, model, 22), "0=4294967295 1=4294967295");
    set_group_tree(665, "BLOCK_MEAB", element("FAST_READ", 1));
    EXPECT_EQ(error_of(666, model, 10), "arch_group_dirt != NULL");
}

TEST_F(POWER_SETTINGS_TEST, DutyCycleDependencyByFamilyAndItsWarning) {
    struct CASE {
        int family;
        int block_type;
        const char* writes; // for a packed RAM on physical port B with the setting 2, group index 0 and 1
    };
    const CASE cases[] = {
        {31, 39, "0=1|0=1"}, {31, 40, "|"},    {42, 39, "0=1|0=1"},
        {42, 40, "|0=2"},    {51, 39, "|0=2"}, {51, 40, "|0=2"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.block_type));
        set_up_family(c.family, 1);
        FAKE_RAM_MODEL model(c.block_type);
        CDB_ATOM_NODE* ram = ram_atom("ram" + std::to_string(m_next_gid), flags({31}), flags({}));
        CUT_RAM_UTIL::set_physical_port(ram, 1);
        ASM_MODEL::s_cga_interface->set_enum_data(ram, CGA_ENUM_DATA_ENUM(125), 2);
        const long32 meab = c.block_type == 39 ? 0 : -1, mram = c.block_type == 40 ? 0 : -1;
        const std::string writes =
            run_atom(657, model, ram, meab, mram, 0) + "|" + run_atom(657, model, ram, meab, mram, 1);
        EXPECT_EQ(writes, c.writes);
    }
    // Unpacked RAMs are served by every group; a failed setting read stops.
    set_up_family(51, 1);
    FAKE_RAM_MODEL model(39);
    CDB_ATOM_NODE* plain = ram_atom("plain", flags({4}), flags({}));
    EXPECT_INTERNAL_ERROR(
        run_atom(657, model, plain, 0, -1, 0),
        "s_cga_interface->get_enum_data(atom, CGA_ENUM_CLOCK_DUTY_CYCLE_DEPENDENCE, &dcd_setting)", TAG);
    ASM_MODEL::s_cga_interface->set_enum_data(plain, CGA_ENUM_DATA_ENUM(125), 1);
    EXPECT_EQ(run_atom(657, model, plain, 0, -1, 0), "0=1");
    EXPECT_EQ(run_atom(657, model, plain, -1, 0, 1), "");

    // The lock switches force the setting on in every block type and post the warning once per group.
    set_up_family(50, 1);
    const auto warnings = [] {
        int n = 0;
        for (const MSG_LOG_ENTRY& post : MSG_LOG::posts())
            n += post.id == 118000 && post.type == MSG_POST_TYPE_WARNING &&
                 post.text == "RAM Duty Cycle Dependency mode may reduce the performance of memory blocks";
        return n;
    };
    MSG_LOG::clear();
    {
        zen_test::SCOPED_SWITCH lock("sundraii_ram_lock_patch", "on");
        FAKE_RAM_MODEL large(40);
        EXPECT_EQ(run_atom(657, large, plain, -1, 0, 0), "0=1");
        EXPECT_EQ(warnings(), 1);
        EXPECT_EQ(run_atom(657, large, plain, -1, 0, 1), "0=1");
        EXPECT_EQ(warnings(), 2);
        MSG_INDEX::get_default_index()->set_suppressed(118000, true);
        EXPECT_EQ(run_atom(657, large, plain, -1, 0, 0), "0=1");
        EXPECT_EQ(warnings(), 2);
        MSG_INDEX::get_default_index()->set_suppressed(118000, false);
    }
    FAKE_RAM_MODEL small(38);
    EXPECT_INTERNAL_ERROR(run_atom(657, small, plain, 0), "Unexpected block", TAG);
    set_up_family(31, 1);
    EXPECT_INTERNAL_ERROR(run_atom(657, small, plain, 0), "Unexpected Block", TAG);
    set_up_family(48, 1);
    EXPECT_INTERNAL_ERROR(run_atom(657, small, plain, 0), "Unexpected_family", TAG);
}

} // namespace

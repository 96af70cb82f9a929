// The power-setting tile map of the device data: what the loader reads and refuses, how the chip entry
// takes it, and the device-data check of the devices whose DSP blocks take power settings.
#include "zen_test.h"

#include "bitsbase/asmdb_device_db.h"
#include "chipentry/cdb_pwr_tile_setting_info.h"
#include "devicebase/dev_data_check.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "diegraph/dkrn_die_info.h"
#include "standin/standin_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PowerTilesTest : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        fs::remove_all(m_folder);
        standin_reset_all();
        STANDIN_TEST::TearDown();
    }
    // Loads a data folder of one Korrin device whose die is `die`; the loader's error, empty when it
    // reads.
    std::string load(const std::string& die) {
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "catalog.json") << R"({"format": 1, "packages": [{"id": 1, "name": "FBGA"}],
            "speed_grades": [{"id": 6, "name": "6"}], "temperature_grades": [{"id": 1, "name": "Commercial"}],
            "families": [{"id": 56, "name": "Korrin"}], "device_files": ["dev.json"]})";
        std::ofstream(m_folder / "dev.json") << R"({"devices": [{"id": 1, "name": "K1", "family": 56,
            "elements": [{"id": 7}], "die": )"
                                             << die << R"(}],
            "parts": [{"id": 1, "name": "K1F256C6", "device": 1, "package": 1, "pins": 256, "speed": 6,
                       "grade": 1, "lcells": 10, "io": 4}]})";
        std::string error;
        return dev_database_load_folder(m_folder.string(), &error) ? "" : error;
    }

    fs::path m_folder = fs::temp_directory_path() / ("zen_power_tiles_" + std::to_string(::getpid()));
};

TEST_F(PowerTilesTest, TheLoaderReadsATileMapAsBackBiasDataAndRefusesAMalformedOne) {
    ASSERT_EQ(
        load(R"({"gids": [{"gid": 1, "element": 7, "loc": {"13": 2, "14": 0}}], "power_tiles": [0, 1, 2]})"),
        "");
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("K1F256C6")));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    EXPECT_EQ(die->get_power_tile_settings(), (std::vector<int>{0, 1, 2}));
    const DKRN_BACK_BIAS_REGION_INFO* back_bias =
        die->get_krn_die_info()->get_place_info()->get_back_bias_region_info();
    ASSERT_NE(back_bias, nullptr);
    EXPECT_TRUE(back_bias->data_exists());
    // The chip takes the map once; tiles already set stay.
    CDB_PWR_TILE_SETTING_INFO info;
    info.take_device_tile_map(die->get_power_tile_settings());
    ASSERT_EQ(info.get_num_pwr_setting_tiles(), 3u);
    EXPECT_EQ(info.get_pwr_setting_of_tile(2), CDB_PWR_TILE_SETTING_ENUM(2));
    info.take_device_tile_map({1});
    EXPECT_EQ(info.get_num_pwr_setting_tiles(), 3u);
    DMGR_UTILITY::destroy_device();

    struct CASE {
        const char* die;
        const char* error;
    };
    const CASE cases[] = {
        {R"({"power_tiles": []})",
         "dev.json: devices[0].die.power_tiles: a tile map lists at least one tile"},
        {R"({"power_tiles": [0, 256]})",
         "dev.json: devices[0].die.power_tiles[1]: expected an integer from 0 to 255"},
        {R"({"power_tiles": [1], "back_bias": false})",
         "dev.json: devices[0].die.back_bias: a device with power tiles has back-bias data"},
        {R"({"power_tiles": {"0": 1}})", "dev.json: devices[0].die.power_tiles: expected a list"},
    };
    for (const CASE& c : cases)
        EXPECT_NE(load(c.die).find(c.error), std::string::npos) << c.die << ": " << load(c.die);
}

// KR20's DSP blocks stand in column 20; with the high-speed/low-power group in its assembler database,
// the check asks for a tile map that covers them.
TEST_F(PowerTilesTest, TheCheckAsksATileForEveryDspBlockWhoseGroupsIncludeThePowerSetting) {
    m_folder = fs::temp_directory_path() / ("zen_power_tiles_asmdb_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    for (const auto& entry : fs::directory_iterator(asmdb_default_folder()))
        fs::copy(entry.path(), m_folder / entry.path().filename());
    std::ofstream(m_folder / "zz_power_tiles.json") << R"({"arch_groups": [
        {"family": 56, "device": "KR20", "type": 2200, "block_type": 41, "index": -1, "base": 225000, "bits_per_index": 3}]})";
    DEV_DATA_CHECK_OPTIONS options;
    options.asmdb_folder = m_folder.string();
    DEV_DEVICE_DATA* kr20 = nullptr;
    for (const auto& entry : DEV_DATABASE::get().devices())
        if (entry.second->m_name == "KR20")
            kr20 = DEV_DATABASE_BUILDER().device(entry.first);
    ASSERT_NE(kr20, nullptr);
    auto faults = [&]() {
        std::string text;
        for (const std::string& line : dev_check_device_data(DEV_DATABASE::get(), options))
            text += line + "\n";
        return text;
    };
    EXPECT_EQ(faults(),
              "KR20: its DSP blocks take power settings (arch group 2200), but die.power_tiles lists 0 "
              "tiles for 4 DSP blocks\n");
    kr20->m_power_tiles.assign(20, 0);
    EXPECT_EQ(faults(),
              "KR20: gid 6000 (DSP block, X 20): die.power_tiles has no tile for its column (20 tiles)\n");
    kr20->m_power_tiles.assign(21, 0);
    EXPECT_EQ(faults(), "");
}

} // namespace

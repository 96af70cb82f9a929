// The power-setting tiles on the assembler host's road: the device's tile map reaches the chip, and the
// DSP blocks' high-speed/low-power group writes each block's tile setting through libbitsdsp.so.
#include "zen_test.h"

#include "asm_host_files.h"

#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "hosts/zen_asm_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

DEV_DEVICE_DATA& device_named(const std::string& name) {
    for (const auto& entry : DEV_DATABASE::get().devices())
        if (entry.second->m_name == name)
            return *DEV_DATABASE_BUILDER().device(entry.first);
    throw std::runtime_error("no device " + name);
}

class AsmHostPowerTilesTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_root = asm_host_test::scratch_folder("asm_host_power_tiles_");
        // The build's assembler database with the DSP blocks' high-speed/low-power group on KR20.
        fs::create_directories(m_root / "asmdb");
        for (const auto& entry : fs::directory_iterator(asmdb_default_folder()))
            fs::copy(entry.path(), m_root / "asmdb" / entry.path().filename());
        asm_host_test::write_file(m_root / "asmdb" / "zz_power_tiles.json", R"({"arch_groups": [
  {"family": 56, "device": "KR20", "type": 2200, "block_type": 41, "index": -1, "base": 225000, "bits_per_index": 3}]})");
        m_options.asmdb_folder = (m_root / "asmdb").string();
        // A fitted KR20 project without atoms: every DSP block is unused.
        asm_host_test::write_file(m_root / "p" / "db" / "project.json",
                                  R"({"format": 1, "revision": "p", "chip": {"name": "p", "family": "Korrin",
  "device": "KR20F256C6"}, "atoms": [], "connections": []})");
    }
    void TearDown() override {
        fs::remove_all(m_root);
        STANDIN_TEST::TearDown();
    }

    // The listing's rows of the DSP block type, "index setting value".
    std::string dsp_rows(const ZEN_ASM_HOST_RESULT& result) const {
        const std::string listing = asm_host_test::read_file(result.listing_path);
        std::string rows;
        const std::regex row("\n41 (\\d+) (\\d+) (\\d+) ");
        for (auto it = std::sregex_iterator(listing.begin(), listing.end(), row);
             it != std::sregex_iterator(); ++it)
            rows += (rows.empty() ? "" : ", ") + (*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str();
        return rows;
    }

    fs::path m_root;
    ZEN_ASM_HOST_OPTIONS m_options;
};

TEST_F(AsmHostPowerTilesTest, TheDevicesTileMapReachesTheDspBlocksHighSpeedLowPowerGroup) {
    // KR20's four DSP blocks stand in column 20: tile 20 of the map.
    std::vector<int> tiles(21, 0);
    tiles[20] = 2;
    device_named("KR20").m_power_tiles = tiles;
    ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble((m_root / "p").string(), m_options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(dsp_rows(result), "0 2 1, 1 2 1, 2 2 1, 3 2 1");
    // A low-power tile of setting 1 writes nothing.
    tiles[20] = 1;
    device_named("KR20").m_power_tiles = tiles;
    result = zen_asm_host_assemble((m_root / "p").string(), m_options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(dsp_rows(result), "");
    // Without a tile map the run fails and says why.
    device_named("KR20").m_power_tiles.clear();
    result = zen_asm_host_assemble((m_root / "p").string(), m_options);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("NUM_MACS <= hslp_util->get_num_tiles()"), std::string::npos) << result.error;
}

} // namespace

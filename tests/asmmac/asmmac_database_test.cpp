// The DSP entries of the assembler database: on KR20 and KR40 each DSP arch group's bits (its blocks, or
// for the per-row group its rows, times its bits per index) lie inside the CRAM and apart from every other
// group's, RAM groups included; the DSP constants the Korrin model reads are there; and the Korrin device
// without DSP blocks on its die lists no DSP groups.
#include "zen_test.h"

#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr int BLOCK_MAC = 41;
constexpr int ELEMENT_DSP_BLOCK = 262;
// The groups with one index per block row: the nine-bit width per row, and on KR20 the row registers
// (written per row, the row's block being the row itself in this family), the scan-in rows and the row
// outputs' inversion and order; KR40 has the same.
const std::set<int> PER_ROW_GROUPS = {2138, 2142, 2143, 2145, 2147, 2149, 2151, 2179, 2180, 2184, 2185};
constexpr unsigned long long ROWS_PER_BLOCK = 8;

// One device: its DSP blocks, its groups inside the CRAM and apart, the DSP constants.
void check_dsp_groups(int device, const char* device_name, unsigned blocks, int groups) {
    const std::map<int, int> elements = {{38, 259}, {39, 260}, {40, 261}, {BLOCK_MAC, ELEMENT_DSP_BLOCK}};
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->m_name, device_name);
    DEV_DIE_INFO die(data);
    ASSERT_EQ(die.get_number_of_elements(ELEMENT_DSP_BLOCK), blocks);
    std::string error;
    auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 56, device_name, &error);
    ASSERT_TRUE(db) << error;
    const ulong32 cram = db->get_space_sizes().cram;
    std::map<unsigned long long, std::pair<unsigned long long, std::string>> ranges;
    int dsp_groups = 0;
    for (const ASMDB_ARCH_GROUP_RECORD& g : db->get_arch_groups()) {
        const int block_type = static_cast<int>(g.block_type);
        if (elements.count(block_type) == 0)
            continue;
        const std::string name = std::to_string(static_cast<int>(g.type)) + "/" + std::to_string(block_type) +
                                 "/" + std::to_string(g.index);
        unsigned long long indices = die.get_number_of_elements(elements.at(block_type));
        if (block_type == BLOCK_MAC) {
            ++dsp_groups;
            if (PER_ROW_GROUPS.count(static_cast<int>(g.type)) != 0)
                indices *= ROWS_PER_BLOCK;
        }
        const unsigned long long end = g.base + indices * g.bits_per_index;
        EXPECT_LE(end, cram) << name;
        EXPECT_TRUE(ranges.emplace(g.base, std::make_pair(end, name)).second) << name;
    }
    EXPECT_EQ(dsp_groups, groups);
    for (auto it = ranges.begin(); it != ranges.end() && std::next(it) != ranges.end(); ++it)
        EXPECT_LE(it->second.first, std::next(it)->first)
            << it->second.second << " overlaps " << std::next(it)->second.second;

    // The constants of the DSP block (DIRT 57, block table 27): lines and rows the model sizes its caches by.
    ASSERT_NE(db->get_dirt(), nullptr);
    const ASMDB_DIRT* mac = db->get_dirt()->get_child(ASMDB_DIRT_TYPE(57));
    ASSERT_NE(mac, nullptr);
    const ASMDB_DIRT* block = mac->get_child(ASMDB_DIRT_TYPE(27));
    ASSERT_NE(block, nullptr);
    const std::map<int, long32> constants = {{187, 8}, {192, 8}, {194, 2},  {195, 4},
                                             {198, 2}, {200, 0}, {207, 18}, {209, 0}};
    for (const auto& [type, value] : constants) {
        const ASMDB_DIRT* c = block->get_child(ASMDB_DIRT_TYPE(type));
        ASSERT_NE(c, nullptr) << type;
        ASSERT_EQ(c->get_num_elements(), 1u) << type;
        EXPECT_EQ(c->get_integer(0), value) << type;
    }
}

TEST(ASMMAC_DATABASE_TEST, DspGroupsKeepTheirBitsApartInsideTheCram) {
    struct CASE {
        int device;
        const char* name;
        unsigned blocks;
        int groups;
    };
    for (const CASE& c : {CASE{37, "KR20", 4, 106}, CASE{38, "KR40", 6, 106}}) {
        SCOPED_TRACE(c.name);
        check_dsp_groups(c.device, c.name, c.blocks, c.groups);
    }
}

TEST(ASMMAC_DATABASE_TEST, KorrinDevicesWithoutDspSitesListNoDspGroups) {
    for (const char* device : {"KR10", "KR80"}) {
        SCOPED_TRACE(device);
        std::string error;
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 56, device, &error);
        ASSERT_TRUE(db) << error;
        for (const ASMDB_ARCH_GROUP_RECORD& g : db->get_arch_groups())
            EXPECT_NE(static_cast<int>(g.block_type), BLOCK_MAC) << static_cast<int>(g.type);
    }
}

} // namespace

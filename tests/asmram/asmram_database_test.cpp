// The RAM arch groups of the assembler database: on every Korrin device each group's bits (its blocks
// times its bits per block) lie inside the CRAM, apart from every other group's, content and settings
// alike, and every block kind with groups has blocks.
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

TEST(ASMRAM_DATABASE_TEST, KorrinGroupsKeepTheirBitsApartInsideTheCram) {
    // Block type -> device element of its blocks.
    const std::map<int, int> elements = {{38, 259}, {39, 260}, {40, 261}};
    struct CASE {
        int device;
        const char* name;
        bool settings; // the device lists the RAM setting groups
    };
    for (const CASE& c : {CASE{36, "KR10", true}, CASE{37, "KR20", true}, CASE{38, "KR40", false}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(c.device);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->m_name, c.name);
        DEV_DIE_INFO die(data);
        std::string error;
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 56, c.name, &error);
        ASSERT_TRUE(db) << error;
        const ulong32 cram = db->get_space_sizes().cram;
        // First bit -> (end, group) of every group that has blocks on the device.
        std::map<unsigned long long, std::pair<unsigned long long, std::string>> ranges;
        std::set<int> types;
        for (const ASMDB_ARCH_GROUP_RECORD& g : db->get_arch_groups()) {
            const int block_type = static_cast<int>(g.block_type);
            if (elements.count(block_type) == 0)
                continue; // not a RAM block's group
            types.insert(static_cast<int>(g.type));
            const std::string name = std::to_string(static_cast<int>(g.type)) + "/" +
                                     std::to_string(block_type) + "/" + std::to_string(g.index);
            const unsigned long long blocks = die.get_number_of_elements(elements.at(block_type));
            EXPECT_NE(blocks, 0u) << name << ": a group of a block kind the device lacks";
            if (blocks == 0)
                continue;
            const unsigned long long end = g.base + blocks * g.bits_per_index;
            EXPECT_LE(end, cram) << name;
            EXPECT_TRUE(ranges.emplace(g.base, std::make_pair(end, name)).second) << name;
        }
        for (auto it = ranges.begin(); it != ranges.end() && std::next(it) != ranges.end(); ++it)
            EXPECT_LE(it->second.first, std::next(it)->first)
                << it->second.second << " overlaps " << std::next(it)->second.second;
        // A content writer for each block kind the device has, and none for a kind it lacks (its group
        // would have no block model); on the installed devices also the mode, register, clock/control
        // and voltage groups.
        for (int type : {644, 645, 646})
            EXPECT_EQ(types.count(type), die.get_number_of_elements(elements.at(type - 606)) != 0 ? 1u : 0u)
                << type;
        for (int type : {591, 593, 588, 667})
            EXPECT_EQ(types.count(type), c.settings ? 1u : 0u) << type;
    }
}

} // namespace

// The DSP constants of the Grendal and RLX blocks in the assembler database: every size the twin models
// build their lists with, on a Grendal part's family and on RLX III.
#include "zen_test.h"

#include "bitsbase/asmdb_device_db.h"

#include <map>

namespace {

TEST(ASMMAC_TWIN_DATABASE_TEST, GrendalAndRlxBlocksHaveFourRowsAndTheirLineCounts) {
    const std::map<int, long32> constants = {{187, 4}, {196, 4}, {197, 4}, {198, 4}, {199, 2}, {200, 2},
                                             {201, 2}, {203, 4}, {205, 4}, {207, 18}, {208, 2}, {209, 2}};
    const std::pair<int, const char*> devices[] = {{7, "GR20"}, {31, "RX10"}};
    for (const auto& [family, device] : devices) {
        SCOPED_TRACE(device);
        std::string error;
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), family, device, &error);
        ASSERT_TRUE(db) << error;
        ASSERT_NE(db->get_dirt(), nullptr);
        const ASMDB_DIRT* mac = db->get_dirt()->get_child(ASMDB_DIRT_TYPE(57));
        ASSERT_NE(mac, nullptr);
        const ASMDB_DIRT* block = mac->get_child(ASMDB_DIRT_TYPE(27));
        ASSERT_NE(block, nullptr);
        for (const auto& [type, value] : constants) {
            const ASMDB_DIRT* c = block->get_child(ASMDB_DIRT_TYPE(type));
            ASSERT_NE(c, nullptr) << type;
            EXPECT_EQ(c->get_integer(0), value) << type;
        }
    }
}

} // namespace

// The clock-network entries of the assembler database: on SU10, SU80 and VL40 every arch group's bits (its
// blocks times its bits per index) lie inside the CRAM and apart from every other group's, those of the
// other modules included, and the clock-buffer groups cover the types the PLL module's factory builds.
#include "zen_test.h"

#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

struct DEVICE_CASE {
    int device_id;
    const char* name;
    int family;
    std::set<int> types; // the clock-network arch-group types the device lists
};

std::set<int> types_from(int first, int last, std::set<int> without = {}, std::set<int> with = {}) {
    std::set<int> types = std::move(with);
    for (int t = first; t <= last; ++t)
        if (without.count(t) == 0)
            types.insert(t);
    return types;
}

void PrintTo(const DEVICE_CASE& c, std::ostream* out) {
    *out << c.name;
}

class ASMPLL_DATABASE_TEST : public ::testing::TestWithParam<DEVICE_CASE> {};

TEST_P(ASMPLL_DATABASE_TEST, ClockNetworkGroupsKeepTheirBitsApartInsideTheCram) {
    const DEVICE_CASE& c = GetParam();
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(c.device_id);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->m_name, c.name);
    DEV_DIE_INFO die(data);
    std::string error;
    auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), c.family, c.name, &error);
    ASSERT_TRUE(db) << error;

    // A block type has as many blocks as each element kind it is listed for has instances.
    std::map<int, unsigned long long> blocks;
    for (const ASMDB_ELEMENT_BLOCK& b : db->get_element_blocks()) {
        const unsigned long long count = die.get_number_of_elements(b.element);
        auto known = blocks.emplace(static_cast<int>(b.block_type), count).first;
        known->second = std::max(known->second, count);
    }
    const ulong32 cram = db->get_space_sizes().cram;
    std::map<unsigned long long, std::pair<unsigned long long, std::string>> ranges;
    std::set<int> clock_types;
    for (const ASMDB_ARCH_GROUP_RECORD& g : db->get_arch_groups()) {
        const int type = static_cast<int>(g.type);
        const int block_type = static_cast<int>(g.block_type);
        const std::string name =
            std::to_string(type) + "/" + std::to_string(block_type) + "/" + std::to_string(g.index);
        const auto known = blocks.find(block_type);
        const unsigned long long indices = known != blocks.end() ? known->second : 1;
        if ((type >= 2718 && type <= 2744) || type == 3200) {
            clock_types.insert(type);
            EXPECT_GT(indices, 0u) << name << ": no element of the die has its block type";
        }
        const unsigned long long end = g.base + indices * g.bits_per_index;
        EXPECT_LE(end, cram) << name;
        EXPECT_TRUE(ranges.emplace(g.base, std::make_pair(end, name)).second) << name;
    }
    for (auto it = ranges.begin(); it != ranges.end() && std::next(it) != ranges.end(); ++it)
        EXPECT_LE(it->second.first, std::next(it)->first)
            << it->second.second << " overlaps " << std::next(it)->second.second;
    EXPECT_EQ(clock_types, c.types);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ASMPLL_DATABASE_TEST,
    ::testing::Values(DEVICE_CASE{9, "SU10", 8, types_from(2718, 2744, {}, {3200})},
                      DEVICE_CASE{46, "SU80", 8, types_from(2718, 2744, {2736, 2737, 2738})},
                      DEVICE_CASE{413, "VL40", 48, types_from(2718, 2744, {2736, 2737, 2738})}),
    [](const ::testing::TestParamInfo<DEVICE_CASE>& info) { return info.param.name; });

} // namespace

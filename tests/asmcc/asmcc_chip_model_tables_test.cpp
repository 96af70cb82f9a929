#include "asmcc_block_info.h"
#include "asmcc_chip_model_export.h"
#include "asmcc_icd_block_floorplan_export.h"
#include "asmcc_port.h"
#include "asmcc_proxy_export.h"

#include "asmcc_context_fixture.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
const auto MLAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(20);
const auto E = [](int e) { return DEV_ELEMENT_ENUM(e); };
const auto IN = [](int p) { return DB_INPUT_PORT_TYPE(p); };
const auto OUT = [](int p) { return DB_OUTPUT_PORT_TYPE(p); };

// A family model that opens the table builders and records the prewired ports it is told.
class BUILDING_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    using ASMCC_CHIP_MODEL::build_internal_index_based_gidmap;
    using ASMCC_CHIP_MODEL::get_block_info;
    using ASMCC_CHIP_MODEL::get_gid_map;
    using ASMCC_CHIP_MODEL::import_mkbitsbase_conversion_map;
    using ASMCC_CHIP_MODEL::load_gid_map;
    using ASMCC_CHIP_MODEL::load_prewired_connections;

    std::vector<std::string> told;

    void cache_prewired_port(DEV_ELEMENT_ENUM element, DB_INPUT_PORT_TYPE port, const std::string& name,
                             unsigned short index) override {
        told.push_back("in " + name);
        ASMCC_CHIP_MODEL::cache_prewired_port(element, port, name, index);
    }
    void cache_prewired_port(DEV_ELEMENT_ENUM element, DB_OUTPUT_PORT_TYPE port, const std::string& name,
                             unsigned short index) override {
        told.push_back("out " + name);
        ASMCC_CHIP_MODEL::cache_prewired_port(element, port, name, index);
    }
};

// An assembler database tree whose index cache (DIRT type 23) lists, at the position of block type 18,
// the given gids.
std::unique_ptr<ASMDB_DIRT> index_cache_tree(const std::vector<long32>& lab_gids) {
    auto root = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
    ASMDB_DIRT* cache = root->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(23), ASMDB_DIRT::INNER));
    for (int position = 0; position <= 18; ++position) {
        auto gids = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER);
        if (position == 18)
            for (long32 gid : lab_gids)
                gids->add_integer(gid);
        cache->add_child(std::move(gids));
    }
    return root;
}

TEST_F(CONTEXT_TEST, GidMapFromTheAssemblerDatabaseNumbersItsGidsInOrder) {
    auto tree = index_cache_tree({700, 300, 500});
    ASM_MODEL::register_asmdb_dirt(tree.get());
    BUILDING_CHIP_MODEL model;
    model.load_gid_map(LAB);
    EXPECT_EQ(model.get_index(700, LAB), 0);
    EXPECT_EQ(model.get_index(500, LAB), 2);
    EXPECT_EQ(model.get_num_element(LAB), 3);
    EXPECT_INTERNAL_ERROR(model.load_gid_map(LAB), "cache_iter == this->m_gidmap_block_cache.end()", TAG);
    EXPECT_INTERNAL_ERROR(model.load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE(19)), "ddata != NULL", TAG);

    const struct {
        std::vector<long32> gids;
        const char* text;
    } refusals[] = {{{700, 300, 700}, "gid_map->size() == length"},
                    {{700, -1}, "gid != DEV_ILLEGAL_GLOBAL_ID"}};
    for (const auto& r : refusals) {
        auto bad = index_cache_tree(r.gids);
        ASM_MODEL::register_asmdb_dirt(bad.get());
        BUILDING_CHIP_MODEL other;
        EXPECT_INTERNAL_ERROR(other.load_gid_map(LAB), r.text, TAG);
    }
    ASMDB_DIRT no_cache(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
    ASM_MODEL::register_asmdb_dirt(&no_cache);
    BUILDING_CHIP_MODEL without_cache;
    EXPECT_INTERNAL_ERROR(without_cache.load_gid_map(LAB), "index_cache != NULL", TAG);
    ASM_MODEL::register_asmdb_dirt(nullptr);
    BUILDING_CHIP_MODEL without_tree;
    EXPECT_INTERNAL_ERROR(without_tree.load_gid_map(LAB), "dirt != NULL", TAG);
}

// A die of nested placement blocks: top (kind 10) > mid (20) > low (30) > leaf (40), and a second top.
struct NESTED_DIE {
    NESTED_DIE() : data(std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D")) {
        for (int element : {10, 20, 30, 40, 50, 227, 259, 260, 261, 509})
            data->add_element(E(element)).set_int_data(13, 1);
        add(1, 10, 0, DEV_ILLEGAL_GLOBAL_ID);
        add(2, 20, 1, 1);
        add(3, 30, 2, 2);
        add(4, 40, 3, 3);
        add(5, 10, 9, DEV_ILLEGAL_GLOBAL_ID);
        add(60, 50, 4, 3);
        add(61, 50, 5, 3);
        basic =
            std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(6), DEV_DEVICE_ENUM(7), DEV_PART_INVALID, data);
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
    }
    ~NESTED_DIE() { ASM_MODEL::register_ddb_proxy(nullptr); }
    void add(ulong32 gid, int element, long32 z, ulong32 container) {
        DEV_GID_RECORD* r = data->add_gid(gid, E(element));
        r->location[DEV_LOCATION_X] = 1;
        r->location[DEV_LOCATION_Y] = 2;
        r->location[DEV_LOCATION_Z] = z;
        r->container = container;
    }

    std::shared_ptr<DEV_DEVICE_DATA> data;
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
};

TEST_F(CONTEXT_TEST, ContainerClimbHonoursItsLevels) {
    NESTED_DIE die;
    BUILDING_CHIP_MODEL model;
    const struct {
        int container;
        int levels;
        ulong32 expected;
    } cases[] = {
        {10, -1, 1},
        {20, -1, 2},
        {30, -1, 3}, // unlimited: up to the kind
        {30, 0, 3},
        {30, 1, 3},
        {20, 0, DEV_ILLEGAL_GLOBAL_ID}, // 0 and 1 climb one level
        {20, 2, 2},
        {10, 2, DEV_ILLEGAL_GLOBAL_ID},
        {10, 3, 1},                      // n climbs at most n
        {99, -1, DEV_ILLEGAL_GLOBAL_ID}, // ends at the top, another kind
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.get_container_device_gid(4, E(c.container), c.levels, false), c.expected)
            << c.container << " " << c.levels;
    EXPECT_EQ(model.get_container_device_gid(1, E(10), -1, true), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_INTERNAL_ERROR(model.get_container_device_gid(1, E(10), -1, false), "place_block->is_contained()",
                          TAG);
    EXPECT_INTERNAL_ERROR(model.get_container_device_gid(999, E(10), -1, false), "place_block != NULL", TAG);
    EXPECT_INTERNAL_ERROR(model.get_container_device_gid(DEV_ILLEGAL_GLOBAL_ID, E(10), -1, false),
                          "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
}

TEST_F(CONTEXT_TEST, GidMapFromTheDieAgreesWithTheDieOrderAndConvertsByRelation) {
    NESTED_DIE die;
    BUILDING_CHIP_MODEL model;
    model.build_internal_index_based_gidmap(MLAB, E(50));
    EXPECT_EQ(model.get_num_element(MLAB), static_cast<long32>(die.die->get_number_of_elements(50)));
    for (ulong32 i = 0; i < die.die->get_number_of_elements(50); ++i)
        EXPECT_EQ(model.get_index(die.die->get_global_id(50, i), MLAB), static_cast<long32>(i));
    EXPECT_INTERNAL_ERROR(model.build_internal_index_based_gidmap(MLAB, E(50)),
                          "cache_iter == this->m_gidmap_block_cache.end()", TAG);
    EXPECT_INTERNAL_ERROR(model.build_internal_index_based_gidmap(BLOCK_NO_TYPE, E(50)),
                          "BLOCK_NO_TYPE != block_type", TAG);
    EXPECT_INTERNAL_ERROR(model.build_internal_index_based_gidmap(LAB, DEV_ELEMENT_INVALID),
                          "DEV_ELEMENT_INVALID != dev_element", TAG);
    EXPECT_INTERNAL_ERROR(model.build_internal_index_based_gidmap(ASMDB_ARCH_GROUP_BLOCK_TYPE(5), E(77)),
                          "elem_desc != NULL", TAG);

    // The assembler database's relation gives the conversion; indexes it has no answer for are left out.
    ASMDB_DIE asmdb_die;
    asmdb_die.add_index_relation("mlab_to_lab", 1, 8);
    ASM_MODEL::register_asmdb_die(&asmdb_die);
    model.import_mkbitsbase_conversion_map(MLAB, LAB, "mlab_to_lab");
    EXPECT_EQ(model.convert_index(1, MLAB, LAB), 8);
    EXPECT_EQ(model.convert_index(0, MLAB, LAB), -1);
    // A second import for the pair leaves the first in force.
    asmdb_die.add_index_relation("other", 1, 9);
    model.import_mkbitsbase_conversion_map(MLAB, LAB, "other");
    EXPECT_EQ(model.convert_index(1, MLAB, LAB), 8);
    ASM_MODEL::register_asmdb_die(nullptr);
}

// The gid maps of a whole device, one block type per element kind, answer as the ordered map of every
// instance's gid to its die index does: every gid of each kind, and the gids next to them that are not
// of the kind.
TEST_F(CONTEXT_TEST, GidMapsOfADeviceAnswerAsAnOrderedMapOfItsInstances) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU80F1152C6")));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die = device->get_die_info();
    ASM_DDB_PROXY proxy(device->get_basic_info(), die, nullptr, nullptr, DEV_SPEED_ENUM(6));
    ASM_MODEL::register_ddb_proxy(&proxy);
    BUILDING_CHIP_MODEL model;
    int type = 1;
    std::size_t checked = 0;
    for (DEV_ELEMENT_ENUM element : device->get_basic_info()->get_element_enums()) {
        const ulong32 count = die->get_number_of_elements(element);
        if (count == 0)
            continue;
        const auto block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(type++);
        model.build_internal_index_based_gidmap(block_type, element);
        std::map<ulong32, ulong32> former;
        for (ulong32 i = 0; i < count; ++i)
            former[die->get_global_id(element, i)] = i;
        ASSERT_EQ(model.get_num_element(block_type), static_cast<long32>(former.size())) << element;
        std::vector<std::pair<ulong32, ulong32>> walked;
        model.get_gid_map(block_type)->for_each(
            [&](ulong32 gid, ulong32 index) { walked.emplace_back(gid, index); });
        EXPECT_EQ(walked, (std::vector<std::pair<ulong32, ulong32>>(former.begin(), former.end()))) << element;
        for (const auto& [gid, index] : former) {
            ASSERT_EQ(model.get_index(gid, block_type), static_cast<long32>(index)) << gid;
            for (ulong32 next : {gid - 1, gid + 1})
                if (next != DEV_ILLEGAL_GLOBAL_ID && former.count(next) == 0) {
                    EXPECT_INTERNAL_ERROR(model.get_index(next, block_type),
                                          "Failed to find the asm index for the given GID", TAG);
                }
        }
        if (former.count(0) == 0) {
            EXPECT_INTERNAL_ERROR(model.get_index(0, block_type), "Failed to find the asm index for the given GID",
                                  TAG);
        }
        checked += former.size();
    }
    EXPECT_GT(checked, 24000u) << "the logic array is among the kinds";
    ASM_MODEL::register_ddb_proxy(nullptr);
}

// Gids set in any order, again with other indexes, make the same map as an ordered map given the same.
TEST(ASMCC_GID_MAP_TEST, SettingInAnyOrderAgreesWithAnOrderedMap) {
    const std::vector<std::vector<std::pair<ulong32, ulong32>>> cases = {
        {{5, 0}, {6, 1}, {7, 2}, {9, 3}},                   // die order, one gap
        {{7, 2}, {5, 0}, {6, 1}},                           // backwards: runs join in the middle
        {{5, 0}, {6, 1}, {7, 2}, {6, 9}},                   // a gid inside a run moves: the run splits
        {{5, 0}, {6, 1}, {5, 7}, {7, 2}, {7, 8}, {6, 1}},   // the ends of a run move, a gid set twice alike
        {{0, 0}, {0xFFFFFFFEu, 1}, {0xFFFFFFFDu, 0}},       // the ends of the gid range
        {{10, 4}, {11, 5}, {12, 6}, {11, 5}, {11, 1}, {11, 5}}, // split, then healed
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        ASMCC_CHIP_MODEL::GID_MAP map;
        std::map<ulong32, ulong32> former;
        for (const auto& [gid, index] : cases[c]) {
            map.set(gid, index);
            former[gid] = index;
        }
        EXPECT_EQ(map.size(), former.size()) << c;
        std::vector<std::pair<ulong32, ulong32>> walked;
        map.for_each([&](ulong32 gid, ulong32 index) { walked.emplace_back(gid, index); });
        EXPECT_EQ(walked, (std::vector<std::pair<ulong32, ulong32>>(former.begin(), former.end()))) << c;
        for (const auto& [gid, index] : cases[c])
            for (ulong32 probe : {gid - 1, gid, gid + 1}) {
                ulong32 got = ZEN_ALL_ONES;
                auto known = former.find(probe);
                EXPECT_EQ(map.find(probe, &got), known != former.end()) << c << " " << probe;
                if (known != former.end()) {
                    EXPECT_EQ(got, known->second) << c << " " << probe;
                }
            }
    }
    // A long random sequence against the ordered map, set one by one and all at once.
    ASMCC_CHIP_MODEL::GID_MAP map, at_once;
    std::map<ulong32, ulong32> former;
    std::vector<std::pair<ulong32, ulong32>> sequence;
    unsigned long long state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const ulong32 gid = static_cast<ulong32>(state >> 33) % 3000;
        const ulong32 index = (state >> 20) % 4 == 0 ? static_cast<ulong32>(state >> 40) % 3000 : gid + 7;
        map.set(gid, index);
        former[gid] = index;
        sequence.emplace_back(gid, index);
    }
    at_once.set_all(sequence);
    for (const ASMCC_CHIP_MODEL::GID_MAP* built : {&map, &at_once}) {
        std::vector<std::pair<ulong32, ulong32>> walked;
        built->for_each([&](ulong32 gid, ulong32 index) { walked.emplace_back(gid, index); });
        EXPECT_EQ(walked, (std::vector<std::pair<ulong32, ulong32>>(former.begin(), former.end())));
        EXPECT_EQ(built->size(), former.size());
    }
}

TEST_F(CONTEXT_TEST, PrewiredPortsAreRememberedPerKindAndDirection) {
    BUILDING_CHIP_MODEL model;
    EXPECT_FALSE(model.is_prewired(E(40), IN(7), "clk", 0));
    EXPECT_EQ(static_cast<const BUILDING_CHIP_MODEL&>(model).get_block_info(E(40)), nullptr)
        << "asking creates nothing";

    model.process_prewired_connection(E(40), IN(7), "clk", 0, E(50), OUT(7), "clk", 0);
    EXPECT_EQ(model.told, (std::vector<std::string>{"in clk", "out clk"}))
        << "through the overrides, input first";
    EXPECT_TRUE(model.is_prewired(E(40), IN(7), "clk", 0));
    EXPECT_TRUE(model.is_prewired(E(50), OUT(7), "clk", 0));
    // Input and output keys with the same number, name and index are different ports.
    EXPECT_FALSE(model.is_prewired(E(40), OUT(7), "clk", 0));
    EXPECT_FALSE(model.is_prewired(E(50), IN(7), "clk", 0));
    // Names compare with case; port type and bus index count.
    EXPECT_FALSE(model.is_prewired(E(40), IN(7), "CLK", 0));
    EXPECT_FALSE(model.is_prewired(E(40), IN(7), "clk", 1));
    EXPECT_FALSE(model.is_prewired(E(40), IN(8), "clk", 0));
    model.cache_prewired_port(E(40), IN(7), "clk", 0);
    const ASMCC_BLOCK_INFO* info = static_cast<const BUILDING_CHIP_MODEL&>(model).get_block_info(E(40));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_port_table().size(), 1u) << "caching twice leaves one port";

    EXPECT_INTERNAL_ERROR(model.is_prewired(E(40), DB_MAX_OUTPUT_PORT_TYPE, "x", 0),
                          "DB_MAX_OUTPUT_PORT_TYPE != port", TAG);
    EXPECT_INTERNAL_ERROR(model.is_prewired(DEV_ELEMENT_INVALID, IN(1), "x", 0),
                          "DEV_ELEMENT_INVALID != type", TAG);
    EXPECT_INTERNAL_ERROR(model.cache_prewired_port(E(40), DB_MAX_INPUT_PORT_TYPE, "x", 0),
                          "DB_MAX_INPUT_PORT_TYPE != iport", TAG);
    EXPECT_INTERNAL_ERROR(model.cache_prewired_port(DEV_ELEMENT_INVALID, OUT(1), "x", 0),
                          "DEV_ELEMENT_INVALID != blk_type", TAG);
}

TEST_F(CONTEXT_TEST, PrewiredPortsOfTheDeviceDataAreLoadedThroughTheOverrides) {
    // The sample's device lists two connections from the PLLs' clock outputs to the I/O data input.
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C7")));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ASM_DDB_PROXY proxy(device->get_basic_info(), device->get_die_info(), nullptr, nullptr,
                        DEV_SPEED_ENUM(7));
    ASM_MODEL::register_ddb_proxy(&proxy);
    BUILDING_CHIP_MODEL model;
    model.load_prewired_connections();
    EXPECT_EQ(model.told, (std::vector<std::string>{"in datain", "out clkout", "in datain", "out clkout"}));
    EXPECT_TRUE(model.is_prewired(E(163), IN(19), "datain", 0));
    EXPECT_TRUE(model.is_prewired(E(50), OUT(3), "clkout", 0));
    EXPECT_TRUE(model.is_prewired(E(50), OUT(3), "clkout", 1));
    EXPECT_FALSE(model.is_prewired(E(50), OUT(3), "clkout", 2));
    EXPECT_FALSE(model.is_prewired(E(163), IN(19), "datain", 1));
    EXPECT_EQ(static_cast<const BUILDING_CHIP_MODEL&>(model).get_block_info(E(7)), nullptr);
    ASM_MODEL::register_ddb_proxy(nullptr);
    EXPECT_INTERNAL_ERROR(model.load_prewired_connections(), "proxy != NULL", TAG);
}

// A key of a direction the port table does not know.
class ODD_PORT : public ASMCC_PORT {
public:
    ODD_PORT() : ASMCC_PORT(IN(3), "p", 0) { set_direction(2); }
};

TEST(ASMCC_PORT_TEST, PortKeyHashAndEquality) {
    const ASMCC_PORT in(IN(3), "ab", 1);
    const ASMCC_PORT out(OUT(3), "ab", 1);
    // (direction << 6) ^ (type << 4) ^ index, then 'a' and 'b' at shifts 0 and 8.
    EXPECT_EQ(ASMCC_PORT_UTIL::hash(in), (0u << 6) ^ (3u << 4) ^ 1u ^ 'a' ^ ('b' << 8));
    EXPECT_EQ(ASMCC_PORT_UTIL::hash(out), (1u << 6) ^ (3u << 4) ^ 1u ^ 'a' ^ ('b' << 8));
    // A character above 127 is widened with its sign.
    const ASMCC_PORT high(IN(0), "\xff", 0);
    EXPECT_EQ(ASMCC_PORT_UTIL::hash(high), 0xFFFFFFFFu);
    EXPECT_EQ(ASMCC_PORT_UTIL::hash(ASMCC_PORT(IN(0), "abcde", 0)),
              static_cast<ulong32>('a' ^ ('b' << 8) ^ ('c' << 16) ^ ('d' << 24) ^ 'e'));
    EXPECT_TRUE(ASMCC_PORT_UTIL::equal(in, ASMCC_PORT(IN(3), "ab", 1)));
    EXPECT_FALSE(ASMCC_PORT_UTIL::equal(in, out));
    EXPECT_FALSE(ASMCC_PORT_UTIL::equal(in, ASMCC_PORT(IN(3), "aB", 1)));
    EXPECT_FALSE(ASMCC_PORT_UTIL::equal(in, ASMCC_PORT(IN(3), "ab", 2)));
    const ODD_PORT odd;
    EXPECT_FALSE(ASMCC_PORT_UTIL::equal(odd, in)) << "directions differ before the check";
    EXPECT_INTERNAL_ERROR(ASMCC_PORT_UTIL::equal(odd, ODD_PORT()), "Cannot compare unknown ports", TAG);
}

class TEST_FLOORPLAN : public ASMCC_ICD_BLOCK_FLOORPLAN {
public:
    void build_floorplan() override {}
};

TEST_F(CONTEXT_TEST, FloorplanIsAOneInstanceModel) {
    EXPECT_EQ(ASMCC_ICD_BLOCK_FLOORPLAN::get_instance(), nullptr);
    {
        TEST_FLOORPLAN floorplan;
        EXPECT_EQ(ASMCC_ICD_BLOCK_FLOORPLAN::get_instance(), &floorplan);
        EXPECT_INTERNAL_ERROR(TEST_FLOORPLAN(), "s_instance == NULL", TAG);
        TEST_FLOORPLAN copy(floorplan);
        EXPECT_EQ(ASMCC_ICD_BLOCK_FLOORPLAN::get_instance(), &floorplan) << "a copy is not registered";
    }
    EXPECT_EQ(ASMCC_ICD_BLOCK_FLOORPLAN::get_instance(), nullptr) << "a deleted floorplan is not handed out";
}

} // namespace

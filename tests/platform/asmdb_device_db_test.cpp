// The assembler database folder: entries chosen for one device, device entries over family ones, files
// in name order, and every malformed file refused with its file and place.
#include "zen_test.h"

#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "devicetext/dev_strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class AsmdbDeviceDbTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_folder =
            fs::temp_directory_path() /
            ("asmdb_device_db_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        fs::remove_all(m_folder);
        STANDIN_TEST::TearDown();
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(m_folder / name) << text;
    }
    std::unique_ptr<ASMDB_DEVICE_DB> read(int family, const std::string& device, std::string* error) const {
        return ASMDB_DEVICE_DB::read_folder(m_folder.string(), family, device, error);
    }

    fs::path m_folder;
};

TEST_F(AsmdbDeviceDbTest, DeviceEntriesOverrideFamilyEntriesAndFilesAreReadInNameOrder) {
    // b.json is read after a.json although written first.
    write("b.json", R"({"arch_groups": [{"family": 8, "type": 2745, "block_type": 41}],
                        "spaces": [{"family": 8, "device": "SU10", "name": "cram", "bits": 64}],
                        "element_blocks": [{"family": 8, "device": "SU10", "element": 7, "block_type": 3}],
                        "dirt": [{"family": 8, "device": "SU10", "node": {"type": 50, "index": 2, "children": []}}],
                        "relations": [{"family": 8, "device": "SU10", "name": "r", "pairs": [[1, 5], [1, 6]]}]})");
    write("a.json",
          R"({"arch_groups": [{"family": 8, "device": "SU10", "type": 2754, "block_type": 1, "index": 0,
                                         "base": 100, "bits_per_index": 2},
                                        {"family": 9, "type": 2754, "block_type": 1},
                                        {"family": 8, "device": "SU20", "type": 2754, "block_type": 2}],
                        "spaces": [{"family": 8, "name": "cram", "bits": 32}, {"family": 8, "name": "cff", "bits": 8}],
                        "element_blocks": [{"family": 8, "element": 7, "block_type": 1},
                                           {"family": 8, "element": 163, "block_type": 5},
                                           {"family": 8, "element": 163, "block_type": 134}],
                        "dirt": [{"family": 8, "node": {"type": 50, "children": []}},
                                 {"family": 8, "node": {"type": 295, "children": []}}],
                        "relations": [{"family": 8, "name": "r", "pairs": [[1, 2], [3, 4]]},
                                      {"family": 8, "name": "s", "pairs": [[0, -1]]},
                                      {"family": 8, "name": "t", "from_block": 355, "to_block": 134,
                                       "pairs": [[0, 1]]}]})");
    write("notes.txt", "not read");
    std::string error;
    auto db = read(8, "SU10", &error);
    ASSERT_TRUE(db) << error;
    EXPECT_TRUE(db->has_spaces());
    EXPECT_EQ(db->get_space_sizes().cram, 64u);
    EXPECT_EQ(db->get_space_sizes().cff, 8u);
    EXPECT_EQ(db->get_space_sizes().unvm, 0u);
    ASSERT_EQ(db->get_arch_groups().size(), 2u);
    const ASMDB_ARCH_GROUP_RECORD& rpi = db->get_arch_groups()[0];
    EXPECT_EQ(std::make_tuple(int(rpi.type), int(rpi.block_type), rpi.index, rpi.base, rpi.bits_per_index),
              std::make_tuple(2754, 1, 0, 100u, 2u));
    const ASMDB_ARCH_GROUP_RECORD& hard = db->get_arch_groups()[1];
    EXPECT_EQ(std::make_tuple(int(hard.type), hard.index, hard.base, hard.bits_per_index),
              std::make_tuple(2745, -1, 0u, 32u));
    std::vector<std::pair<int, int>> blocks;
    for (const ASMDB_ELEMENT_BLOCK& b : db->get_element_blocks())
        blocks.emplace_back(b.element, b.block_type);
    // The device's own block type replaces the family's; an element kind keeps its block types in order.
    EXPECT_EQ(blocks, (std::vector<std::pair<int, int>>{{7, 3}, {163, 5}, {163, 134}}));
    ASSERT_NE(db->get_dirt(), nullptr);
    EXPECT_EQ(db->get_dirt()->get_child(ASMDB_DIRT_TYPE(50))->get_index(), 2);
    EXPECT_NE(db->get_dirt()->get_child(ASMDB_DIRT_TYPE(295)), nullptr);
    // The device's relation replaces the family's whole; within a list a later pair wins.
    const std::string r = "r", s = "s";
    EXPECT_EQ(db->get_die()->convert_index(1, &r), 6);
    EXPECT_EQ(db->get_die()->convert_index(3, &r), -1);
    EXPECT_EQ(db->get_die()->convert_index(0, &s), -1);
    // A relation with block types is also the conversion between them.
    ASSERT_EQ(db->get_block_conversions().size(), 1u);
    const ASMDB_BLOCK_CONVERSION& t = db->get_block_conversions()[0];
    EXPECT_EQ(std::make_tuple(int(t.from), int(t.to), t.relation),
              std::make_tuple(355, 134, std::string("t")));

    // The layout reaches the database group: setting 1 of block 3 at 100 + 3 * 2 + 1.
    ASMDB_ARCH_GROUP_BASE group(rpi.type, rpi.block_type, rpi.index);
    asmdb_apply_layout(group, rpi);
    EXPECT_EQ(group.get_setting_bit(3, 1).addr, 107u);

    // Another device of the family has the family's entries only; another family has none.
    auto su20 = read(8, "SU20", &error);
    ASSERT_TRUE(su20) << error;
    EXPECT_EQ(su20->get_space_sizes().cram, 32u);
    EXPECT_EQ(su20->get_arch_groups().size(), 2u);
    EXPECT_EQ(su20->get_die()->convert_index(3, &r), 4);
    auto other = read(30, "CX10", &error);
    ASSERT_TRUE(other) << error;
    EXPECT_FALSE(other->has_spaces());
    EXPECT_TRUE(other->get_arch_groups().empty());
}

// An entry may name the devices that share it: each of them has it, another device of the family not; a
// list holding anything but names is refused with its place.
TEST_F(AsmdbDeviceDbTest, AnEntryNamingSeveralDevicesServesEachOfThem) {
    write("a.json",
          R"({"spaces": [{"family": 50, "device": ["VF30GX", "VF30GXES"], "name": "cram", "bits": 64}],
                        "arch_groups": [{"family": 50, "device": ["VF30GX", "VF30GXES"], "type": 1607,
                                         "block_type": 233},
                                        {"family": 50, "device": "VF30GXES", "type": 1620, "block_type": 232}]})");
    std::string error;
    for (const auto& device : {std::make_pair("VF30GX", 1u), std::make_pair("VF30GXES", 2u)}) {
        auto db = read(50, device.first, &error);
        ASSERT_TRUE(db) << error;
        EXPECT_EQ(db->get_space_sizes().cram, 64u) << device.first;
        EXPECT_EQ(db->get_arch_groups().size(), device.second) << device.first;
    }
    auto other = read(50, "VF60GX", &error);
    ASSERT_TRUE(other) << error;
    EXPECT_FALSE(other->has_spaces());
    write("a.json", R"({"spaces": [{"family": 50, "device": ["VF30GX", 48], "name": "cram", "bits": 64}]})");
    EXPECT_FALSE(read(50, "VF30GX", &error));
    EXPECT_EQ(error, "a.json: spaces[0]: \"device\" must be a string or a list of strings");
}

// A group that selects settings by text takes the texts from its names.
TEST_F(AsmdbDeviceDbTest, NamesAreTheSettingsAGroupSelectsByText) {
    write("hd.json", R"({"arch_groups": [
        {"family": 8, "type": 3577, "block_type": 395, "base": 40, "bits_per_index": 2,
         "names": {"dis_pcs_bypass": 0, "en_pcs_bypass": 1}}]})");
    std::string error;
    auto db = read(8, "SU10", &error);
    ASSERT_TRUE(db) << error;
    ASMDB_ARCH_GROUP_BASE group(db->get_arch_groups()[0].type, db->get_arch_groups()[0].block_type);
    asmdb_apply_layout(group, db->get_arch_groups()[0]);
    ASMDB_SETTING_STREAMS streams;
    group.select_by_enum_name(1, "en_pcs_bypass", streams);
    ASSERT_EQ(streams.get_bit_settings().size(), 1u);
    EXPECT_EQ(streams.get_bit_settings()[0].addr, 40u + 2 + 1);
}

TEST_F(AsmdbDeviceDbTest, AnEncodingNamesHowASettingTakesTheBitsOfABlock) {
    write("io.json", R"({"arch_groups": [
        {"family": 8, "type": 245, "block_type": 134, "base": 50, "bits_per_index": 20, "encoding": "binary"},
        {"family": 8, "type": 301, "block_type": 134, "base": 10, "bits_per_index": 2, "encoding": "one_hot"},
        {"family": 8, "type": 302, "block_type": 134, "base": 20, "bits_per_index": 2}]})");
    std::string error;
    auto db = read(8, "SU10", &error);
    ASSERT_TRUE(db) << error;
    ASSERT_EQ(db->get_arch_groups().size(), 3u);
    EXPECT_TRUE(db->get_arch_groups()[0].binary);
    EXPECT_FALSE(db->get_arch_groups()[1].binary);
    EXPECT_FALSE(db->get_arch_groups()[2].binary);
    // Drive code 1049 (pull-up 1, pull-down 25) of block 1: 20 bits from 50 + 20, bits 0, 3, 4 and 10 set.
    ASMDB_ARCH_GROUP_BASE group(db->get_arch_groups()[0].type, db->get_arch_groups()[0].block_type);
    asmdb_apply_layout(group, db->get_arch_groups()[0]);
    ASMDB_SETTING_STREAMS streams;
    group.select(1, 1049, streams);
    std::vector<ulong32> set;
    for (const DB_BIT_SETTING& bit : streams.get_bit_settings())
        if (bit.value != 0)
            set.push_back(bit.addr);
    EXPECT_EQ(streams.get_bit_settings().size(), 20u);
    EXPECT_EQ(set, (std::vector<ulong32>{70, 73, 74, 80}));
}

TEST_F(AsmdbDeviceDbTest, MalformedFilesAreRefusedWithFileAndPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[1]", "core.json: an entry must be an object"},
        {"{\"spaces\": 3}", "core.json: spaces must be a list"},
        {"{\"space\": []}", "core.json: unknown member \"space\""},
        {"{\"spaces\": [{\"family\": 8, \"name\": \"cram\"}]}", "core.json: spaces[0]: \"bits\" is missing"},
        {"{\"spaces\": [{\"family\": 8, \"name\": \"flash\", \"bits\": 1}]}",
         "core.json: spaces[0]: \"flash\" is not a space (cram, cff, unvm, option_reg)"},
        {"{\"spaces\": [{\"family\": 8, \"name\": \"cram\", \"bits\": 4294967296}]}",
         "core.json: spaces[0]: \"bits\" must be from 0 to 4294967295"},
        {"{\"spaces\": [{\"family\": 8, \"name\": \"cram\", \"bits\": 1}, {\"family\": 8, \"name\": "
         "\"cram\", "
         "\"bits\": 2}]}",
         "core.json: spaces[1]: space cram given twice for the device"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 2754, \"block_type\": 1, \"index\": 0}, {\"family\": "
         "8, "
         "\"device\": \"SU10\", \"type\": 2754, \"block_type\": 1, \"index\": 0}]}",
         "core.json: arch_groups[1]: an arch group of this type, block type and index is given twice for the "
         "device"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 2754, \"block_type\": 1, \"bits_per_index\": 0}]}",
         "core.json: arch_groups[0]: \"bits_per_index\" must be from 1 to 4294967295"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 245, \"block_type\": 134, \"encoding\": \"gray\"}]}",
         "core.json: arch_groups[0]: \"encoding\" must be \"one_hot\" or \"binary\""},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 245, \"block_type\": 134, \"bits_per_index\": 33, "
         "\"encoding\": \"binary\"}]}",
         "core.json: arch_groups[0]: a binary setting takes at most 32 bits per index"},
        {"{\"arch_groups\": [{\"family\": \"8\", \"type\": 2754, \"block_type\": 1}]}",
         "core.json: arch_groups[0]: \"family\" must be an integer"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 2754, \"block_type\": 1, \"colour\": 1}]}",
         "core.json: arch_groups[0]: unknown member \"colour\""},
        {"{\"element_blocks\": [{\"family\": 8, \"element\": 7, \"block_type\": 0}]}",
         "core.json: element_blocks[0]: \"block_type\" must be from 1 to 2147483647"},
        {"{\"element_blocks\": [{\"family\": 8, \"element\": 7, \"block_type\": 1}, {\"family\": 8, "
         "\"element\": 7, \"block_type\": 1}]}",
         "core.json: element_blocks[1]: block type 1 given twice for this element"},
        {"{\"element_blocks\": [{\"family\": 8, \"element\": 819, \"block_type\": 305, \"gids\": []}]}",
         "core.json: element_blocks[0]: \"gids\" must be a list of one gid or more"},
        {"{\"element_blocks\": [{\"family\": 8, \"element\": 819, \"block_type\": 305, \"gids\": [5, -1]}]}",
         "core.json: element_blocks[0]: gids[1] must be a device global id"},
        {"{\"element_blocks\": [{\"family\": 8, \"element\": 819, \"block_type\": 305, \"gids\": [5, 5]}]}",
         "core.json: element_blocks[0]: gid 5 listed twice"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 1, \"block_type\": 1, \"bits_per_index\": 2, "
         "\"names\": {\"on\": 2}}]}",
         "core.json: arch_groups[0]: names.on must be a setting of the group (0 to bits_per_index - 1)"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 1, \"block_type\": 1, \"names\": []}]}",
         "core.json: arch_groups[0]: \"names\" must be a list of setting names or an object of setting texts "
         "and their settings"},
        {"{\"arch_groups\": [{\"family\": 8, \"type\": 1, \"block_type\": 1, \"names\": [\"a\", \"a\"]}]}",
         "core.json: arch_groups[0]: setting name \"a\" given twice"},
        {"{\"dirt\": [{\"family\": 8, \"node\": {\"type\": 50}}]}",
         "core.json: dirt[0]: device data: root: a node needs exactly one of \"children\", \"string\" and "
         "\"integers\""},
        {"{\"dirt\": [{\"family\": 8, \"node\": {\"type\": 50, \"children\": []}}, {\"family\": 8, \"node\": "
         "{\"type\": 50, \"children\": []}}]}",
         "core.json: dirt[1]: a DIRT table of type 50 is given twice for the device"},
        {"{\"relations\": [{\"family\": 8, \"name\": \"r\", \"pairs\": [[1]]}]}",
         "core.json: relations[0]: pairs[0] must be [from, to], two indexes from -2 to 2147483647"},
        {"{\"relations\": [{\"family\": 8, \"name\": \"r\", \"pairs\": {}}]}",
         "core.json: relations[0]: \"pairs\" must be a list"},
        {"{\"relations\": [{\"family\": 8, \"name\": \"r\", \"pairs\": []}, {\"family\": 8, \"name\": "
         "\"r\", \"pairs\": []}]}",
         "core.json: relations[1]: relation r given twice for the device"},
        {"{\"relations\": [{\"family\": 8, \"name\": \"r\", \"from_block\": 355, \"pairs\": []}]}",
         "core.json: relations[0]: \"from_block\" and \"to_block\" go together"},
        {"{\"spaces\": [}", "core.json: byte 13: not valid JSON"},
        {"{\"spaces\": [], \"spaces\": []}", "core.json: spaces: duplicate key"},
    };
    for (const auto& c : cases) {
        write("core.json", c.first);
        std::string error;
        EXPECT_EQ(read(8, "SU10", &error), nullptr) << c.first;
        EXPECT_EQ(error, c.second) << c.first;
        // The shared read names the same fault, that of the file's text now, not the one before.
        std::string shared_error;
        EXPECT_EQ(ASMDB_DEVICE_DB::read_folder_shared(m_folder.string(), 8, "SU10", &shared_error), nullptr)
            << c.first;
        EXPECT_EQ(shared_error, c.second) << c.first;
    }
    std::string error;
    EXPECT_EQ(ASMDB_DEVICE_DB::read_folder((m_folder / "missing").string(), 8, "SU10", &error), nullptr);
    EXPECT_EQ(error, (m_folder / "missing").string() + ": the assembler database folder is missing");
}

// A shared read gives the database read before only while the folder's files and their texts are the
// same, for the same device; a changed, added or removed file, or a mended one, is read again.
TEST_F(AsmdbDeviceDbTest, ASharedReadIsGivenAgainOnlyWhileTheFilesAreTheSame) {
    const std::string folder = m_folder.string();
    const auto shared = [&](const std::string& device) {
        std::string error;
        std::shared_ptr<const ASMDB_DEVICE_DB> db =
            ASMDB_DEVICE_DB::read_folder_shared(folder, 8, device, &error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    };
    write("core.json", R"({"spaces": [{"family": 8, "device": "SU10", "name": "cram", "bits": 64}]})");
    const auto first = shared("SU10");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_space_sizes().cram, 64u);
    EXPECT_EQ(shared("SU10"), first);
    const auto other = shared("SU20");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_FALSE(other->has_spaces());

    // The same length, another text.
    write("core.json", R"({"spaces": [{"family": 8, "device": "SU10", "name": "cram", "bits": 96}]})");
    const auto changed = shared("SU10");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->get_space_sizes().cram, 96u);
    EXPECT_EQ(first->get_space_sizes().cram, 64u) << "a database given out stays as it was read";

    write("more.json", R"({"spaces": [{"family": 8, "device": "SU10", "name": "cff", "bits": 8}]})");
    const auto added = shared("SU10");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->get_space_sizes().cff, 8u);
    fs::remove(m_folder / "more.json");
    const auto removed = shared("SU10");
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->get_space_sizes().cff, 0u);
    EXPECT_EQ(removed->get_space_sizes().cram, 96u);

    write("more.json", R"({"spaces": [{"family": 8, "device": "SU10", "name": "cff"}]})");
    std::string error;
    EXPECT_EQ(ASMDB_DEVICE_DB::read_folder_shared(folder, 8, "SU10", &error), nullptr);
    EXPECT_EQ(error, "more.json: spaces[0]: \"bits\" is missing");
    write("more.json", R"({"spaces": [{"family": 8, "device": "SU10", "name": "cff", "bits": 16}]})");
    const auto mended = shared("SU10");
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->get_space_sizes().cff, 16u);
}

TEST_F(AsmdbDeviceDbTest, TheBuildsDatabaseGivesEveryFamilyASpaceAndTheSamplePartItsGroups) {
    std::string error;
    auto su10 = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 8, "SU10", &error);
    ASSERT_TRUE(su10) << error;
    EXPECT_TRUE(su10->has_spaces());
    bool polarity = false, hard_block = false;
    for (const ASMDB_ARCH_GROUP_RECORD& record : su10->get_arch_groups()) {
        polarity = polarity || record.type == 2754;
        hard_block = hard_block || (record.type >= 2745 && record.type <= 2747);
    }
    EXPECT_TRUE(polarity);
    EXPECT_TRUE(hard_block);
    // SU10's drive strength holds every code of its family, pull-up 1023 x 1024 + pull-down 1023 at the
    // last GPIO included, inside the CRAM.
    bool drive_strength = false;
    for (const ASMDB_ARCH_GROUP_RECORD& record : su10->get_arch_groups()) {
        if (record.type != 245)
            continue;
        drive_strength = true;
        ASMDB_ARCH_GROUP_BASE group(record.type, record.block_type, record.index);
        asmdb_apply_layout(group, record);
        ASMDB_SETTING_STREAMS streams;
        group.select(7, 1048575, streams);
        for (const DB_BIT_SETTING& bit : streams.get_bit_settings())
            EXPECT_LT(bit.addr, su10->get_space_sizes().cram);
    }
    EXPECT_TRUE(drive_strength);
    // Every part the fitter can choose has somewhere to assemble into.
    for (const auto& entry : DEV_DATABASE::get().parts()) {
        const DEV_PART_RECORD& part = entry.second;
        const char* device = dstr_get_user_string(part.device);
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), part.family, device, &error);
        ASSERT_TRUE(db) << error;
        EXPECT_TRUE(db->has_spaces()) << part.name;
    }
}

// The I/O index cache (DIRT table 23) that the I/O pin model is built from: every Sundra V device has one,
// and where a device has one, each bonded pad is in exactly one of its pad lists (block types other than
// the DQS kinds 52 to 57 and the transceiver kinds), which name pads only. The transceiver module's lists
// (block types 66, 69, 72, 73 and 218 to 243) name transceiver blocks of the die (the LC PLLs and their
// clock dividers and the reference-clock dividers included).
TEST_F(AsmdbDeviceDbTest, IoIndexCachesListEveryBondedPadOfTheirDeviceOnce) {
    std::set<int> devices;
    for (const auto& entry : DEV_DATABASE::get().parts())
        devices.insert(static_cast<int>(entry.second.device));
    int sundra_devices = 0;
    for (int id : devices) {
        std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(id);
        ASSERT_NE(data, nullptr) << id;
        SCOPED_TRACE(data->m_name);
        std::string error;
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), static_cast<int>(data->m_family),
                                               data->m_name, &error);
        ASSERT_TRUE(db) << error;
        const ASMDB_DIRT* cache = db->get_dirt()->get_child(ASMDB_DIRT_TYPE(23));
        if (static_cast<int>(data->m_family) == 8) {
            ++sundra_devices;
            EXPECT_NE(cache, nullptr);
        }
        if (cache == nullptr)
            continue;
        std::map<ulong32, int> listed; // pad gid -> the lists naming it
        std::vector<const ASMDB_DIRT*> children;
        cache->get_children(children);
        const auto transceiver_kind = [](int block_type) {
            return block_type == 66 || block_type == 69 || block_type == 72 || block_type == 73 ||
                   (block_type >= 218 && block_type <= 243) || (block_type >= 254 && block_type <= 261) ||
                   block_type == 290;
        };
        const std::set<int> transceiver_elements{397, 780, 194, 691, 692, 693, 694, 781,
                                                 700, 767, 782, 808, 589, 697, 696, 783};
        std::map<ulong32, int> element_of;
        for (const DEV_GID_RECORD& record : data->m_gids)
            element_of[record.gid] = static_cast<int>(record.element);
        for (const ASMDB_DIRT* child : children) {
            if (transceiver_kind(child->get_index())) {
                for (ulong32 i = 0; i < child->get_num_elements(); ++i) {
                    const auto found = element_of.find(child->get_element(i));
                    EXPECT_TRUE(found != element_of.end() && transceiver_elements.count(found->second) == 1)
                        << "block type " << child->get_index() << " lists gid " << child->get_element(i);
                }
            } else if (child->get_index() < 52 || child->get_index() > 57) {
                for (ulong32 i = 0; i < child->get_num_elements(); ++i)
                    ++listed[child->get_element(i)];
            }
        }
        std::set<ulong32> pad_gids;
        for (const DEV_PAD_RECORD& pad : data->m_pads) {
            const ulong32 gid =
                pad.data.is_valid_int_enum(0) ? static_cast<ulong32>(pad.data.get_int_data(0)) : pad.gid;
            pad_gids.insert(gid);
            if (pad.data.get_bool_data(0)) {
                EXPECT_EQ(listed[gid], 1) << "pad gid " << gid;
            }
        }
        for (const auto& entry : listed)
            EXPECT_EQ(pad_gids.count(entry.first), 1u) << "listed gid " << entry.first << " is no pad";
    }
    EXPECT_EQ(sundra_devices, 5); // SU10, SU20, SU80, SU900 and SU5GX
}

} // namespace

#include "zen_test.h"

#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_translator.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_die_info.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using BitsbaseTest = zen_test::STANDIN_TEST;

std::vector<DB_BIT_SETTING> bits(std::initializer_list<std::pair<ulong32, int>> list) {
    std::vector<DB_BIT_SETTING> out;
    for (const auto& b : list)
        out.push_back(DB_BIT_SETTING{b.first, static_cast<unsigned char>(b.second)});
    return out;
}

std::string to_text(const std::vector<DB_BIT_SETTING>& list) {
    std::string text;
    for (const auto& b : list)
        text += std::to_string(b.addr) + "=" + std::to_string(b.value) + " ";
    return text;
}

TEST_F(BitsbaseTest, RecordingGroupLogsEveryFormInOrderAndWritesItsBits) {
    ASMDB_RECORDING_ARCH_GROUP group(ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT, ASMDB_ARCH_GROUP_BLOCK_TYPE(52),
                                     1);
    group.set_bit_layout(1000, 4);
    group.set_enum_name("fast", 2);
    group.set_setting_bit(3, 6, 77, 0); // beyond the layout: only the table places it
    ASMDB_SETTING_STREAMS streams;

    group.select_vector(2, {1, 0, 5}, streams);
    group.select_with_flag(2, 1, false, streams);
    group.select(3, 2, streams);
    group.fixara_select_with_flag(0, 9, true, streams);
    group.fixara_select(0, 12, streams);
    group.select_by_enum_name(1, "fast", streams);
    group.select_by_enum_value(1, 3, streams);
    group.force_all_bits_to_zero(3, streams);
    group.select_group_wide(1, streams);
    group.select(3, 2, streams); // the same index and setting again

    EXPECT_EQ(asmdb_to_string(group.m_records), "412/1 select_vector(2, [1,0,5])\n"
                                                "412/1 select_with_flag(2, 1, 0)\n"
                                                "412/1 select(3, 2)\n"
                                                "412/1 fixara_select_with_flag(0, 9, 1)\n"
                                                "412/1 fixara_select(0, 12)\n"
                                                "412/1 select_by_enum_name(1, \"fast\")\n"
                                                "412/1 select_by_enum_value(1, 3)\n"
                                                "412/1 force_all_bits_to_zero(3)\n"
                                                "412/1 select_group_wide(1)\n"
                                                "412/1 select(3, 2)\n");
    EXPECT_EQ(to_text(streams.get_bit_settings()),
              to_text(bits({{1008, 1},
                            {1009, 0},
                            {1010, 1}, // vector: block 2 = 1008..1011
                            {1009, 0}, // with flag
                            {1014, 1}, // plain
                            {9, 1},    // structured-ASIC: block-level addresses
                            {12, 1},
                            {1006, 1}, // by name "fast" = setting 2 of block 1
                            {1007, 1}, // by enum value
                            {1012, 0},
                            {1013, 0},
                            {1014, 0},
                            {1015, 0},
                            {77, 0},   // all zero, table entry last
                            {1001, 1}, // group-wide: as block 0
                            {1014, 1}})));

    long32 index = 0;
    ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    ASMDB_ARCH_GROUP_BASE::get_current_arch_data(&index, &type, &block_type);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(type, ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT);
    EXPECT_EQ(block_type, 52);
}

TEST_F(BitsbaseTest, EachBitFormAppendsExactlyOneBitAtTheTableAddress) {
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(2754), ASMDB_ARCH_GROUP_BLOCK_TYPE(39));
    group.set_bit_layout(0, 8192);
    group.set_setting_bit(5, 4000, 0x12345, 1);
    group.set_setting_bit(5, 7, 0xA0000010, 0); // a CFF bit selected by writing 0
    group.set_setting_bit(ASMDB_GROUP_WIDE_INDEX, 1, 0x88000002, 1);
    group.set_enum_name("x8", 7);

    struct CASE {
        const char* form;
        std::function<void(ASMDB_SETTING_STREAMS&)> write;
        DB_BIT_SETTING bit;
    };
    const std::vector<CASE> cases = {
        {"with flag, table", [&](auto& s) { group.select_with_flag(5, 4000, false, s); }, {0x12345, 0}},
        {"with flag, default",
         [&](auto& s) { group.select_with_flag(2, 4000, true, s); },
         {2 * 8192 + 4000, 1}},
        {"plain, table value", [&](auto& s) { group.select(5, 7, s); }, {0xA0000010, 0}},
        {"plain, default", [&](auto& s) { group.select(0, 8191, s); }, {8191, 1}},
        {"enum value", [&](auto& s) { group.select_by_enum_value(5, 7, s); }, {0xA0000010, 0}},
        {"enum name", [&](auto& s) { group.select_by_enum_name(5, "x8", s); }, {0xA0000010, 0}},
        {"fixara with flag", [&](auto& s) { group.fixara_select_with_flag(5, 4000, true, s); }, {0x12345, 1}},
        {"fixara, default", [&](auto& s) { group.fixara_select(9, 40, s); }, {40, 1}},
        {"group wide", [&](auto& s) { group.select_group_wide(1, s); }, {0x88000002, 1}},
    };
    for (const auto& c : cases) {
        ASMDB_SETTING_STREAMS streams;
        c.write(streams);
        ASSERT_EQ(streams.get_bit_settings().size(), 1u) << c.form;
        EXPECT_EQ(streams.get_bit_settings()[0], c.bit)
            << c.form << ": " << to_text(streams.get_bit_settings());
        EXPECT_TRUE(streams.get_block_bit_settings().empty() && streams.get_block_signal_settings().empty() &&
                    streams.get_block_parameter_settings().empty())
            << c.form;
    }
}

TEST_F(BitsbaseTest, WritesTheLayoutCannotPlaceStopTheRun) {
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(1), BLOCK_MAC);
    group.set_bit_layout(0xFFFFFF00, 32);
    ASMDB_SETTING_STREAMS streams;
    EXPECT_INTERNAL_ERROR(group.select(0, 32, streams), "Setting outside the bits of the arch group",
                          "ASMDB");
    EXPECT_INTERNAL_ERROR(group.select(8, 0, streams), "Bit address of the arch group out of range", "ASMDB");
    EXPECT_INTERNAL_ERROR(group.select_by_enum_name(0, "slow", streams),
                          "Unknown setting name for the arch group: \"slow\"", "ASMDB");
    EXPECT_TRUE(streams.get_bit_settings().empty());
    group.select(7, 31, streams); // the last bit that fits
    EXPECT_EQ(streams.get_bit_settings()[0].addr, 0xFFFFFFFFu);
    // The question the value-copying groups ask before such a write agrees with it.
    EXPECT_TRUE(group.holds_setting(0, 31));
    EXPECT_FALSE(group.holds_setting(0, 32));
    group.set_setting_bit(0, 40, 7);
    EXPECT_TRUE(group.holds_setting(0, 40)) << "a table bit lies outside the layout";
    ASMDB_ARCH_GROUP_BASE binary(ASMDB_ARCH_GROUP_TYPE(2), BLOCK_MAC);
    binary.set_bit_layout(0, 8, true);
    EXPECT_TRUE(binary.holds_setting(0, 255));
    EXPECT_FALSE(binary.holds_setting(0, 256));
}

// A binary layout writes a setting as its digits over the block's bits, lowest first, every bit with
// its value; one bit more than the block holds is outside the group, and the table still moves a bit.
TEST_F(BitsbaseTest, BinaryLayoutWritesTheSettingsDigitsOverTheBlock) {
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(245), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    group.set_bit_layout(100, 4, true);
    group.set_setting_bit(2, 3, 900); // bit 3 of block 2 lies elsewhere
    group.set_enum_name("strong", 9);
    struct CASE {
        const char* name;
        std::function<void(ASMDB_SETTING_STREAMS&)> write;
        const char* bits;
    };
    const std::vector<CASE> cases = {
        {"select 0", [&](ASMDB_SETTING_STREAMS& s) { group.select(0, 0, s); }, "100=0 101=0 102=0 103=0 "},
        {"select 5 at block 1", [&](ASMDB_SETTING_STREAMS& s) { group.select(1, 5, s); },
         "104=1 105=0 106=1 107=0 "},
        {"the largest setting", [&](ASMDB_SETTING_STREAMS& s) { group.select(0, 15, s); },
         "100=1 101=1 102=1 103=1 "},
        {"by enum value", [&](ASMDB_SETTING_STREAMS& s) { group.select_by_enum_value(1, 6, s); },
         "104=0 105=1 106=1 107=0 "},
        {"by enum name", [&](ASMDB_SETTING_STREAMS& s) { group.select_by_enum_name(0, "strong", s); },
         "100=1 101=0 102=0 103=1 "},
        {"group wide", [&](ASMDB_SETTING_STREAMS& s) { group.select_group_wide(2, s); },
         "100=0 101=1 102=0 103=0 "},
        {"a table bit", [&](ASMDB_SETTING_STREAMS& s) { group.select(2, 8, s); }, "108=0 109=0 110=0 900=1 "},
        {"the flagged form keeps one bit",
         [&](ASMDB_SETTING_STREAMS& s) { group.select_with_flag(1, 2, true, s); }, "106=1 "},
        {"zeroing", [&](ASMDB_SETTING_STREAMS& s) { group.force_all_bits_to_zero(1, s); },
         "104=0 105=0 106=0 107=0 "},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ASMDB_SETTING_STREAMS streams;
        c.write(streams);
        EXPECT_EQ(to_text(streams.get_bit_settings()), c.bits);
    }
    ASMDB_SETTING_STREAMS streams;
    EXPECT_INTERNAL_ERROR(group.select(0, 16, streams), "Setting outside the bits of the arch group",
                          "ASMDB");
    EXPECT_TRUE(streams.get_bit_settings().empty());

    // 32 bits take every setting.
    group.set_bit_layout(0, 32, true);
    group.select(0, 0xFFFFFFFFu, streams);
    ASSERT_EQ(streams.get_bit_settings().size(), 32u);
    EXPECT_EQ(streams.get_bit_settings()[31].addr, 31u);
    EXPECT_EQ(streams.get_bit_settings()[31].value, 1);
}

TEST_F(BitsbaseTest, SharedLogKeepsTheOrderAcrossGroupsAndSettingNamesComeFromTheGroup) {
    std::vector<ASMDB_SELECT_RECORD> log;
    ASMDB_RECORDING_ARCH_GROUP a(ASMDB_ARCH_GROUP_TYPE(2745), ASMDB_ARCH_GROUP_BLOCK_TYPE(100), -1, &log);
    ASMDB_RECORDING_ARCH_GROUP b(ASMDB_ARCH_GROUP_TYPE(2746), ASMDB_ARCH_GROUP_BLOCK_TYPE(100), 3, &log);
    b.set_setting_name(4, "CGA_ENUM_MODE");
    ASMDB_SETTING_STREAMS streams;
    a.select(0, 1, streams);
    b.select(1, 1, streams);
    a.select_with_flag(0, 2, true, streams);
    EXPECT_EQ(asmdb_to_string(log),
              "2745/-1 select(0, 1)\n2746/3 select(1, 1)\n2745/-1 select_with_flag(0, 2, 1)\n");
    EXPECT_TRUE(a.m_records.empty());
    EXPECT_EQ(&a.log(), &log);
    EXPECT_EQ(b.get_setting_name(4), "CGA_ENUM_MODE");
    EXPECT_EQ(b.get_setting_name(5), "");

    long32 index = 0;
    ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
    ASMDB_ARCH_GROUP_BASE::get_current_arch_data(&index, &type, nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, 2745);
}

TEST_F(BitsbaseTest, StreamsKeepFourEditableListsInOrder) {
    ASMDB_SETTING_STREAMS streams;
    for (ulong32 a : {30u, 10u, 20u})
        streams.get_bit_settings().push_back(DB_BIT_SETTING{a, 1});
    streams.get_bit_settings().erase(streams.get_bit_settings().begin());
    streams.get_block_bit_settings().push_back(ASMDB_BLOCK_BIT_SETTING{5, 1, false});
    ASMDB_BLOCK_SIGNAL_SETTING signal;
    signal.dest_signal_portname = "clkin[1]";
    signal.signal_data_type = ASMDB_BLOCK_SIGNAL_POLARITY_DATA;
    streams.get_block_signal_settings().push_back(signal);
    ASMDB_BLOCK_PARAMETER_SETTING parameter;
    parameter.param_kind = 1;
    parameter.value = 4;
    streams.get_block_parameter_settings().push_back(parameter);

    ASMDB_SETTING_STREAMS copy = streams;
    copy.get_block_signal_settings()[0].is_cfg_data = true;
    EXPECT_EQ(to_text(copy.get_bit_settings()), "10=1 20=1 ");
    EXPECT_EQ(copy.get_block_bit_settings()[0].block_bit_address, 5u);
    EXPECT_EQ(copy.get_block_signal_settings()[0].dest_signal_portname, "clkin[1]");
    EXPECT_FALSE(streams.get_block_signal_settings()[0].is_cfg_data);
    EXPECT_EQ(copy.get_block_parameter_settings()[0].value, 4u);
}

const char* const ARCH_GROUP_TREE = R"({"type": 1, "children": [
    {"type": 23, "children": [
        {"type": 52, "index": 52, "integers": [4000, 4001, 4294967295]}]},
    {"type": 30, "children": [
        {"type": 35, "children": [
            {"type": 31, "string": "ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT"},
            {"type": 32, "string": "BLOCK_TYPE_52"},
            {"type": 33, "integers": [-1]},
            {"type": 34, "children": []}]}]}]})";

TEST_F(BitsbaseTest, DirtTreeFromJsonAnswersChildLookups) {
    std::string error;
    auto root = ASMDB_DIRT::from_json_text(ARCH_GROUP_TREE, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_TRUE(root->is_inner_node());
    EXPECT_EQ(root->get_child(ASMDB_DIRT_TYPE(99)), nullptr);
    EXPECT_EQ(root->get_child_at(2), nullptr);

    const ASMDB_DIRT* cache = root->get_child(ASMDB_DIRT_TYPE(23));
    ASSERT_NE(cache, nullptr);
    const ASMDB_DIRT* gids = cache->get_child(ASMDB_DIRT_TYPE(52));
    ASSERT_NE(gids, nullptr);
    EXPECT_TRUE(gids->is_integer_node());
    EXPECT_FALSE(gids->has_children());
    EXPECT_EQ(gids->get_index(), 52);
    EXPECT_EQ(gids->get_num_elements(), 3u);
    EXPECT_EQ(gids->get_element(2), 0xFFFFFFFFu);
    EXPECT_EQ(gids->get_integer(2), -1);
    EXPECT_INTERNAL_ERROR(gids->get_integer(3), "DIRT integer position out of range", "ASMDB");

    std::vector<const ASMDB_DIRT*> entries = {root.get()}; // replaced, not appended to
    root->get_child(ASMDB_DIRT_TYPE(30))->get_children(entries);
    ASSERT_EQ(entries.size(), 1u);
    const ASMDB_DIRT* entry = entries[0];
    EXPECT_EQ(entry->get_child_at(0)->get_string(), "ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT");
    EXPECT_TRUE(entry->get_child(ASMDB_DIRT_TYPE(31))->is_string_node());
    EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string(entry->get_child_at(1)->get_string()), 52);
    EXPECT_EQ(entry->get_child(ASMDB_DIRT_TYPE(33))->get_integer(0), -1);
    const ASMDB_DIRT* data = entry->get_child(ASMDB_DIRT_TYPE(34));
    EXPECT_TRUE(data->is_inner_node());
    EXPECT_FALSE(data->has_children());
    EXPECT_EQ(data->get_index(), -1);
    EXPECT_EQ(data->get_string(), "");
    EXPECT_EQ(data->get_num_elements(), 0u);
}

TEST_F(BitsbaseTest, BadDirtFixturesAreRefusedWithThePlaceOfTheFault) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"({"type": 1, "children": [)", "device data: not valid JSON"},
        {R"({"children": []})", "device data: root: \"type\" must be a 32-bit integer"},
        {R"({"type": 1, "children": [{"type": 2, "string": "a", "integers": [1]}]})",
         "device data: root/children[0]: a node needs exactly one of \"children\", \"string\" and "
         "\"integers\""},
        {R"({"type": 1, "children": [{"type": 2, "integers": [4294967296]}]})",
         "device data: root/children[0]: \"integers\" must hold 32-bit integers"},
        {R"({"type": 1, "value": 3, "integers": [1]})", "device data: root: unknown member \"value\""},
        {R"({"type": 1, "integers": []})", "device data: root: \"integers\" must be a non-empty array"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ASMDB_DIRT::from_json_text(c.first, &error), nullptr) << c.first;
        EXPECT_EQ(error, c.second);
    }
    std::string deep = R"({"type": 1, "integers": [1]})";
    for (int i = 0; i < 300; ++i)
        deep = R"({"type": 1, "children": [)" + deep + "]}";
    std::string error;
    EXPECT_EQ(ASMDB_DIRT::from_json_text(deep, &error), nullptr);
    EXPECT_NE(error.find(": the tree is nested too deeply"), std::string::npos) << error;
    EXPECT_EQ(ASMDB_DIRT::read_json_file("/nonexistent/dirt.json", &error), nullptr);
    EXPECT_EQ(error, "/nonexistent/dirt.json: cannot open the device-data file");
}

TEST_F(BitsbaseTest, DieRelationsAnswerMinusOneWhenAbsent) {
    ASMDB_DIE die;
    die.add_index_relation("gpio_to_dqs_index", 4, 1);
    die.add_index_relation("gpio_to_dqs_index", 4, 2);
    const std::string relation = "gpio_to_dqs_index", other = "io_4iomodule_to_gpio";
    EXPECT_EQ(die.convert_index(4, &relation), 2);
    EXPECT_EQ(die.convert_index(5, &relation), -1);
    EXPECT_EQ(die.convert_index(4, &other), -1);
    EXPECT_INTERNAL_ERROR(die.convert_index(4, nullptr), "relation != nullptr", "ASMDB");
}

TEST_F(BitsbaseTest, BlockInfoPlacesBlockBitsAtTheBlockBase) {
    ASMDB_BLOCK_INFO info("hssi_pma");
    EXPECT_EQ(info.get_exported_port_map(), nullptr);
    EXPECT_EQ(info.get_block_bit_to_trellan_bit_map(), nullptr);
    info.add_exported_port("dataout[3]", 17);
    info.add_trellan_bit(17, ASMDB_TRELLAN_ADDRESS{"ram0", 5});
    ASSERT_NE(info.get_exported_port_map(), nullptr);
    EXPECT_EQ(info.get_exported_port_map()->at("dataout[3]"), 17u);
    EXPECT_EQ(info.get_block_bit_to_trellan_bit_map()->at(17).buffer_name, "ram0");

    info.set_block_base_address(2, 0x1000);
    std::vector<DB_BIT_SETTING> settings = bits({{17, 1}, {0, 0}});
    info.calculate_bits(settings, 2);
    EXPECT_EQ(to_text(settings), "4113=1 4096=0 ");
    EXPECT_INTERNAL_ERROR(info.calculate_bits(settings, 3), "Block index has no base address", "ASMDB");
    info.set_block_base_address(3, 0xFFFFF000);
    EXPECT_INTERNAL_ERROR(info.calculate_bits(settings, 3), "Block bit address out of range", "ASMDB");
}

TEST_F(BitsbaseTest, TranslatorNamesRoundTripAndRegisteredNamesResetToTheBuiltIns) {
    EXPECT_EQ(asmdb_get_debug_string(BLOCK_MAC), "BLOCK_MAC");
    EXPECT_EQ(asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE(38)), "BLOCK_TYPE_38");
    EXPECT_EQ(asmdb_get_debug_string(ASMDB_DIRT_TYPE(178)), "DIRT_TYPE_178");
    EXPECT_EQ(asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE(2745)), "ARCH_GROUP_TYPE_2745");
    const std::vector<std::pair<std::string, bool>> block_names = {
        {"BLOCK_NO_TYPE", true},   {"BLOCK_TYPE_38", true},          {"BLOCK_TYPE_-3", true},
        {"BLOCK_TYPE_038", false}, {"BLOCK_TYPE_", false},           {"BLOCK_TYPE_9x", false},
        {"block_mac", false},      {"BLOCK_TYPE_99999999999", false}};
    for (const auto& c : block_names)
        EXPECT_EQ(asmdb_exists_asmdb_arch_group_block_type_by_string(c.first), c.second) << c.first;
    EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string("BLOCK_TYPE_-3"), -3);
    EXPECT_EQ(asmdb_get_asmdb_arch_group_type_by_string("ASMDB_AT_MIO_DQS_BUS_B_MODE_SELECT"), 442);
    EXPECT_INTERNAL_ERROR(asmdb_get_asmdb_arch_group_type_by_string("BLOCK_MAC"),
                          "Unknown arch group type name: \"BLOCK_MAC\"", "ASMDB");

    asmdb_register_block_type_name(ASMDB_ARCH_GROUP_BLOCK_TYPE(38), "BLOCK_SEAB", "M512");
    EXPECT_EQ(asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE(38)), "BLOCK_SEAB");
    EXPECT_EQ(ASMDB_TRANSLATOR::get_instance()->get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE(38)), "M512");
    EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string("BLOCK_SEAB"), 38);
    EXPECT_INTERNAL_ERROR(asmdb_register_block_type_name(ASMDB_ARCH_GROUP_BLOCK_TYPE(40), "BLOCK_SEAB", ""),
                          "Database name given to two numbers: \"BLOCK_SEAB\"", "ASMDB");
    EXPECT_INTERNAL_ERROR(
        asmdb_register_block_type_name(ASMDB_ARCH_GROUP_BLOCK_TYPE(40), "BLOCK_TYPE_41", ""),
        "Illegal name for a database number: \"BLOCK_TYPE_41\"", "ASMDB");

    standin_reset_all();
    EXPECT_EQ(asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE(38)), "BLOCK_TYPE_38");
    EXPECT_FALSE(asmdb_exists_asmdb_arch_group_block_type_by_string("BLOCK_SEAB"));
    EXPECT_EQ(asmdb_get_debug_string(BLOCK_DEVICE), "BLOCK_DEVICE");
}

// The transceiver location order on VF60GX: X first (the I/O at X 0 and 9 and the logic array's first LAB at
// X 1 before the quads at X 41), then Y, then the third coordinate, a coordinate the location lacks as -1;
// equal locations by gid (the quad and the inter-quad line segment at its lowest row); gids the die cannot
// place last, by gid.
TEST_F(BitsbaseTest, TransceiverGidsSortByXThenYThenZThenGidAndUnplacedOnesLast) {
    const auto data = DEV_DATABASE::get().find_device(50);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->m_name, "VF60GX");
    const DEV_DIE_INFO die(data);
    std::vector<ulong32> gids{999999, 20003, 20018, 1004, 20014, 20002, 1000000, 999998, 20001, 20000, 1001};
    std::sort(gids.begin(), gids.end(), ASMDB_HSSI_GID_LOCATION_SORT_FN(die));
    EXPECT_EQ(gids, (std::vector<ulong32>{1001, 1000000, 1004, 20000, 20014, 20001, 20018, 20002, 20003,
                                          999998, 999999}));
}

} // namespace

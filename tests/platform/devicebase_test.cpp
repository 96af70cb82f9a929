#include "zen_test.h"

#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "diegraph/dkrn_die_info.h"
#include "standin/standin_reset.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

class DevicebaseTest : public zen_test::STANDIN_TEST {};

DEV_PART_ENUM part(const char* name) {
    DEV_PART_ENUM p = dstr_get_dev_part_enum_by_string(name);
    EXPECT_NE(p, DEV_PART_INVALID) << name;
    return p;
}

// A family with two devices built in a few lines, for the tests that need exact numbers.
void build_small_database() {
    DEV_DATABASE_BUILDER b(true);
    b.add_text(DEV_TEXT_KIND::PACKAGE, 1, "FBGA");
    b.add_text(DEV_TEXT_KIND::SPEED, 6, "6");
    b.add_text(DEV_TEXT_KIND::IO_STANDARD, 4, "3.3-V LVTTL");
    b.add_family(DEV_FAMILY_KORRIN, "Korrin").traits = {51};

    DEV_DEVICE_DATA& d = b.add_device(static_cast<DEV_DEVICE_ENUM>(1), DEV_FAMILY_KORRIN, "K1");
    d.add_element(DEV_ELEMENT_LE).set_int_data(2, 100);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(163)).set_bool_data(5, false);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(397)).set_int_data(2, 1);
    DEV_GID_RECORD* quad = d.add_gid(10, DEV_ELEMENT_HSSI_QUAD);
    quad->location[DEV_LOCATION_X] = 3;
    quad->location[DEV_LOCATION_Y] = 0;
    quad->data.set_int_data(DEV_DIE_INFO_INT_QUAD_NUMBER, 0);
    DEV_GID_RECORD* pad_gid = d.add_gid(11, static_cast<DEV_ELEMENT_ENUM>(163));
    pad_gid->location[DEV_LOCATION_X] = 3;
    pad_gid->location[DEV_LOCATION_Y] = 2;
    pad_gid->container = 10;
    d.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4)).set_int_data(0, 29);
    DEV_PAD_RECORD& pad = d.add_pad();
    pad.gid = 11;
    pad.data.set_bool_data(0, true);
    DEV_PACKAGE_RECORD& pkg = d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
    pkg.pins.push_back(DEV_PIN_RECORD{"A1", {0}, {}});

    DEV_PART_RECORD& p =
        b.add_part(static_cast<DEV_PART_ENUM>(1), "K1F16C6", static_cast<DEV_DEVICE_ENUM>(1));
    p.package = static_cast<DEV_PACKAGE_ENUM>(1);
    p.pins = 16;
    p.speed = static_cast<DEV_SPEED_ENUM>(6);
    p.lcells = 100;
    p.io = 1;
}

TEST_F(DevicebaseTest, ShippedDataCoversTheFamiliesTheLibrariesSwitchOn) {
    DEV_PART_MANAGER parts;
    DEV_FAMILY_MANAGER families;
    for (int f : {2, 5, 6, 7, 8, 14, 15, 17, 30, 31, 32, 37, 42, 44, 48, 50, 51, 56}) {
        auto family = static_cast<DEV_FAMILY_ENUM>(f);
        std::vector<DEV_PART_ENUM> list;
        parts.filter_part_list(list, dstr_get_user_string(family), "Any", "Any", "Any", true, true);
        ASSERT_GE(list.size(), 2u) << f;
        EXPECT_LT(parts.get_lcell_count_of(list.front()), parts.get_lcell_count_of(list.back())) << f;
        EXPECT_TRUE(families.has_new_ddb_support(family)) << f;
        DEV_DEVICE_ENUM device = parts.get_device_of(list.front());
        EXPECT_TRUE(parts.device_is_installed(device, list.front())) << f;
    }
    EXPECT_EQ(families.get_base_family_enum(static_cast<DEV_FAMILY_ENUM>(17)), 8);
    EXPECT_TRUE(families.test_trait_of(DEV_FAMILY_KORRIN, 51));
    EXPECT_NE(families.get_auto_default_part_of(static_cast<DEV_FAMILY_ENUM>(37)), DEV_PART_INVALID);
    EXPECT_EQ(families.get_auto_default_part_of(DEV_FAMILY_KORRIN), DEV_PART_INVALID);
    std::vector<DEV_FAMILY_ENUM> tech;
    EXPECT_TRUE(families.get_tech_migration_families_of(DEV_FAMILY_TAVIX, tech));
    EXPECT_EQ(tech, std::vector<DEV_FAMILY_ENUM>{DEV_FAMILY_CALVEX});
    EXPECT_FALSE(families.get_tech_migration_families_of(DEV_FAMILY_KORRIN, tech));
    EXPECT_TRUE(parts.test_part_trait_of(part("KR10F256C7"), 13));
    EXPECT_TRUE(parts.test_part_trait_of(part("PX20F256C6"), 9));
    EXPECT_FALSE(families.has_new_ddb_support(DEV_FAMILY_GENERIC));
    // Of the shipped dies only the sample part's SU10, PX10 (its clock network of PLLs, counters and
    // LVDS clock lines) and VL50GX and SU5GX (whose 28 nm banks' clock-network groups write only then)
    // have a prewired periphery.
    for (const auto& entry : DEV_DATABASE::get().parts()) {
        std::shared_ptr<const DEV_DEVICE_DATA> device = DEV_DATABASE::get().find_device(entry.second.device);
        ASSERT_NE(device, nullptr) << entry.second.name;
        EXPECT_EQ(device->m_prewired_periphery, device->m_name == "SU10" || device->m_name == "PX10" ||
                                                    device->m_name == "VL50GX" || device->m_name == "SU5GX")
            << entry.second.name;
    }
}

TEST_F(DevicebaseTest, EveryUserStringMapsBackToItsValue) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    for (const auto& entry : db.parts()) {
        auto p = static_cast<DEV_PART_ENUM>(entry.first);
        std::string name = dstr_get_user_string(p);
        EXPECT_EQ(dstr_get_dev_part_enum_by_string(name.c_str()), p) << name;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(dstr_get_dev_part_enum_by_string(name.c_str()), p) << name;
    }
    for (const auto& entry : db.families()) {
        auto f = static_cast<DEV_FAMILY_ENUM>(entry.first);
        EXPECT_EQ(dstr_get_dev_family_enum_by_string(dstr_get_user_string(f)), f);
    }
    EXPECT_STREQ(dstr_get_debug_string(DEV_FAMILY_KORRIN), "KORRIN");
    EXPECT_EQ(dstr_get_dev_voltage_enum_by_string("3.3V"), DEV_VOLTAGE_3_3_V);
    EXPECT_EQ(dstr_get_dev_io_standard_enum_by_string("no such standard"), DEV_IO_STANDARD_NONE);
    EXPECT_FALSE(dstr_exists_dev_part_enum_by_string("no such part"));
    EXPECT_STREQ(dstr_get_user_string(static_cast<DEV_PART_ENUM>(4000)), "");
    EXPECT_STREQ(dstr_get_debug_string(static_cast<DEV_ELEMENT_ENUM>(1799)), "1799");
}

TEST_F(DevicebaseTest, FilterPartListIsSmallestFirstAndHonoursItsFilters) {
    DEV_PART_MANAGER parts;
    std::vector<DEV_PART_ENUM> list;
    // Same logic-cell count: the lower speed value first; same speed: the fewer I/O first.
    EXPECT_EQ(parts.filter_part_list(list, "korrin", "Any", "Any", "Any", false, false), 6);
    std::vector<DEV_PART_ENUM> expected{part("KR10F256C6"), part("KR10F256C7"), part("KR20F256C6"),
                                        part("KR20H484I6"), part("KR40F256C6"), part("KR80F256C6")};
    EXPECT_EQ(list, expected);

    struct CASE {
        const char* package;
        const char* pins;
        const char* speed;
        bool installed_only;
        std::vector<const char*> names;
    } cases[] = {
        {"Any", "Any", "Any", true, {"KR10F256C6", "KR10F256C7", "KR20F256C6", "KR20H484I6", "KR40F256C6"}},
        {"hbga", "Any", "Any", true, {"KR20H484I6"}},
        {"Any", "256", "7", true, {"KR10F256C7"}},
        {"FBGA", "484", "Any", true, {}},
    };
    for (const CASE& c : cases) {
        list.clear();
        parts.filter_part_list(list, "Korrin", c.package, c.pins, c.speed, c.installed_only, true);
        std::vector<DEV_PART_ENUM> want;
        for (const char* name : c.names)
            want.push_back(part(name));
        EXPECT_EQ(list, want) << c.package << " " << c.pins << " " << c.speed;
    }
    // Part trait 15 keeps a part out of the selectable list only.
    list.clear();
    parts.filter_part_list(list, "Velmor IV", "Any", "Any", "Any", true, true);
    EXPECT_EQ(std::count(list.begin(), list.end(), part("VF20H484I6")), 0);
    list.clear();
    parts.filter_part_list(list, "Velmor IV", "Any", "Any", "Any", true, false);
    EXPECT_EQ(std::count(list.begin(), list.end(), part("VF20H484I6")), 1);
    list.clear();
    EXPECT_EQ(parts.filter_part_list(list, "no such family", "Any", "Any", "Any", true, true), 0);
}

TEST_F(DevicebaseTest, OnlyOneCurrentDeviceAtATime) {
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
    ASSERT_TRUE(DMGR_UTILITY::create_device(part("KR10F256C6")));
    DEV_DEVICE* first = DMGR_UTILITY::get_current_device();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_basic_info()->get_part_enum(), part("KR10F256C6"));
    EXPECT_EQ(first->get_basic_info()->get_family_enum(), DEV_FAMILY_KORRIN);

    ASSERT_TRUE(DMGR_UTILITY::create_device(part("KR20F256C6")));
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_basic_info()->get_part_enum(), part("KR20F256C6"));

    // A part that is not a real installed part fails and leaves the current device alone.
    for (DEV_PART_ENUM bad : {part("KR80F256C6"), DEV_PART_INVALID, DEV_PART_GENERIC, DEV_PART_MAX})
        EXPECT_FALSE(DMGR_UTILITY::create_device(bad)) << bad;
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_basic_info()->get_part_enum(), part("KR20F256C6"));

    DMGR_UTILITY::destroy_device();
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
    EXPECT_TRUE(DMGR_UTILITY::create_typical_device(DEV_FAMILY_KORRIN));
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_part_enum(), part("KR10F256C6"));
    std::vector<std::string> log = DMGR_UTILITY::get_call_log();
    EXPECT_EQ(log[0], "create_device KR10F256C6");
    EXPECT_EQ(log[6], "destroy_device");
}

TEST_F(DevicebaseTest, AccountDevicesNeverReplaceTheCurrentOne) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(part("TV10F256C6")));
    DEV_DEVICE* current = DMGR_UTILITY::get_current_device();
    DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    DEV_DEVICE* a = DMGR_UTILITY::create_device(account, part("CX10F256C6"));
    DEV_DEVICE* b = DMGR_UTILITY::create_device(account, part("CX20F256C6"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), current);
    EXPECT_EQ(DMGR_UTILITY::create_device(account, part("KR80F256C6")), nullptr);
    EXPECT_EQ(DMGR_UTILITY::create_device(account + 1, part("CX10F256C6")), nullptr);
    EXPECT_TRUE(DMGR_UTILITY::close_account(account));
    EXPECT_FALSE(DMGR_UTILITY::close_account(account));
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), current);
}

TEST_F(DevicebaseTest, AbsentDataIsNotFalseOrZero) {
    build_small_database();
    ASSERT_TRUE(DMGR_UTILITY::create_device(static_cast<DEV_PART_ENUM>(1)));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_ELEMENT_DESC* io = device->get_basic_info()->get_element_by_enum(163);
    ASSERT_NE(io, nullptr);
    EXPECT_TRUE(io->is_valid_bool_enum(5));
    EXPECT_FALSE(io->get_bool_data(5));
    EXPECT_FALSE(io->is_valid_bool_enum(6));
    EXPECT_FALSE(io->is_valid_int_enum(2));
    EXPECT_EQ(device->get_basic_info()->get_element_by_enum(50), nullptr);

    // A read that finds nothing leaves the caller's value as it was.
    DEV_DIE_INFO* die = device->get_die_info();
    long32 value = -7;
    EXPECT_TRUE(die->get_int_data(10, DEV_DIE_INFO_INT_QUAD_NUMBER, &value));
    EXPECT_EQ(value, 0);
    value = -7;
    EXPECT_FALSE(die->get_int_data(10, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    EXPECT_FALSE(die->get_int_data(DEV_ILLEGAL_GLOBAL_ID, DEV_DIE_INFO_INT_QUAD_NUMBER, &value));
    EXPECT_EQ(value, -7);
    bool flag = true;
    EXPECT_FALSE(die->get_bool_data(10, 3, &flag));
    EXPECT_TRUE(flag);

    // Missing pieces of a device are null rather than empty; a device with a package migrates only to its
    // own part.
    EXPECT_EQ(device->get_fx_info(), nullptr);
    ASSERT_NE(device->get_migration_info(), nullptr);
    EXPECT_EQ(device->get_migration_info()->get_part_enum_list_in_migration_chain(),
              std::vector<DEV_PART_ENUM>{static_cast<DEV_PART_ENUM>(1)});
    EXPECT_FALSE(device->get_migration_info()->has_nonsocket_migration());
    EXPECT_EQ(DEV_PART_MANAGER().get_device_resource_count_of(static_cast<DEV_PART_ENUM>(1), 7), 0);
}

TEST_F(DevicebaseTest, PadsNameTheirCurrentGroupsAndStandardsTheCurrentsTheyDraw) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(part("OB32T44C5")));
    const DEV_PAD_INFO* pads = DMGR_UTILITY::get_current_device()->get_pad_info();
    ASSERT_NE(pads, nullptr);
    EXPECT_EQ(pads->get_int_data(1), 2);
    EXPECT_EQ(pads->get_int_data(2), 2);
    const DEV_PAD* first = pads->get_pad(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_int_data(7), 0);
    EXPECT_EQ(first->get_int_data(9), 48);
    const DEV_IO_STANDARD_DESC* lvttl = pads->get_default_desc_for_io_standard(4);
    ASSERT_NE(lvttl, nullptr);
    const auto strength = static_cast<DEV_CURRENT_STRENGTH_ENUM>(1);
    EXPECT_TRUE(lvttl->is_valid_current_enum(strength));
    EXPECT_EQ(lvttl->get_real_vcc_current(strength), 24);
    EXPECT_EQ(lvttl->get_real_gnd_current(strength), 16);
    EXPECT_EQ(lvttl->get_real_vcc_current(static_cast<DEV_CURRENT_STRENGTH_ENUM>(2)), 0);
}

TEST_F(DevicebaseTest, BuilderChangesLeaveMadeDevicesAndTheDefaultDataAlone) {
    DEV_PART_ENUM p = part("KR10F256C6");
    DEV_DEVICE_ENUM d = DEV_PART_MANAGER().get_device_of(p);
    ASSERT_TRUE(DMGR_UTILITY::create_device(p));
    DEV_DATABASE_BUILDER().device(d)->m_basic.set_int_data(2, 99);
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_basic_info()->get_int_data(2), 2);
    ASSERT_TRUE(DMGR_UTILITY::create_device(p));
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_basic_info()->get_int_data(2), 99);
    standin_reset_all();
    ASSERT_TRUE(DMGR_UTILITY::create_device(p));
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_basic_info()->get_int_data(2), 2);
}

TEST_F(DevicebaseTest, DieAndPadLookupsByGid) {
    build_small_database();
    ASSERT_TRUE(DMGR_UTILITY::create_device(static_cast<DEV_PART_ENUM>(1)));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    DEV_DIE_INFO* die = device->get_die_info();
    const DEV_ELEMENT_DESC* quad = device->get_basic_info()->get_element_by_enum(DEV_ELEMENT_HSSI_QUAD);
    EXPECT_EQ(die->get_number_of_elements(quad), 1u);
    EXPECT_EQ(die->get_global_id(quad, 0), 10u);
    EXPECT_EQ(die->get_global_id(quad, 1), DEV_ILLEGAL_GLOBAL_ID);

    DEV_LOCATION loc;
    ASSERT_TRUE(die->get_location(11, loc));
    EXPECT_EQ(loc[DEV_LOCATION_Y], 2);
    EXPECT_FALSE(loc.location_exists(DEV_LOCATION_Z));
    DEV_LOCATION at;
    at[DEV_LOCATION_X] = 3;
    at[DEV_LOCATION_Y] = 0;
    EXPECT_EQ(die->get_global_id(at, quad), 10u);
    at[DEV_LOCATION_Y] = 1;
    EXPECT_EQ(die->get_global_id(at, quad), DEV_ILLEGAL_GLOBAL_ID);

    const DKRN_PLACE_BLOCK* block = die->get_krn_die_info()->get_place_info()->get_place_block(11);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->is_contained());
    EXPECT_EQ(block->get_container()->get_element_enum(), DEV_ELEMENT_HSSI_QUAD);
    EXPECT_FALSE(block->get_container()->is_contained());

    DEV_PAD_INFO* pads = device->get_pad_info();
    EXPECT_EQ(pads->get_pad_id_by_global_id(11), 0u);
    EXPECT_EQ(pads->get_pad_id_by_global_id(DEV_ILLEGAL_GLOBAL_ID), DEV_ILLEGAL_PAD_ID);
    EXPECT_EQ(pads->get_pad_by_global_id(10), nullptr);
    // The pad takes its pin id from the part's package.
    EXPECT_EQ(pads->get_pad(0)->get_int_data(DEV_PAD_INT_PIN_ID), 0);
    EXPECT_EQ(device->get_pkg_info()->get_pin_id_by_string("A1"), 0u);
    EXPECT_EQ(device->get_pkg_info()->get_pin_id_by_string("Z9"), DEV_ILLEGAL_PIN_ID);
    EXPECT_EQ(pads->get_default_io_standard_enum(), DEV_IO_STANDARD_NONE);
    ASSERT_NE(pads->get_default_desc_for_io_standard(4), nullptr);
    EXPECT_EQ(pads->get_default_desc_for_io_standard(4)->get_voltage_enum(), DEV_VOLTAGE_3_3_V);
}

TEST_F(DevicebaseTest, TheLogicArrayAnswersLikeListedGids) {
    // SU10: 10 x 10 LABs of 10 logic elements from gid 1000000, beside the listed periphery.
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    EXPECT_EQ(die->get_number_of_elements(227), 100u);
    EXPECT_EQ(die->get_number_of_elements(DEV_ELEMENT_LE), 1000u);
    const ulong32 cell = die->get_global_id(DEV_ELEMENT_LE, 123); // LAB 12, position 3
    EXPECT_EQ(cell, 1000000u + 100 + 123);
    EXPECT_EQ(die->get_element_enum(cell), DEV_ELEMENT_LE);
    EXPECT_EQ(die->get_index_of_global_id(cell), 123u);
    DEV_LOCATION loc;
    ASSERT_TRUE(die->get_location(cell, loc));
    EXPECT_EQ(loc[DEV_LOCATION_X], 3);
    EXPECT_EQ(loc[DEV_LOCATION_Y], 2);
    EXPECT_EQ(loc[16], 12);
    EXPECT_EQ(loc[DEV_LOCATION_SUB_LOC], 3);
    EXPECT_EQ(die->get_global_id(loc, DEV_ELEMENT_LE), cell);
    // Names go both ways; a wrong coordinate in a name is no location.
    const std::string name = die->get_location_name(cell);
    EXPECT_EQ(name, "LE_X3_Y2_N123");
    DEV_LOCATION decoded;
    ASSERT_TRUE(die->decode_location_name(name, decoded, true));
    EXPECT_EQ(decoded, loc);
    EXPECT_FALSE(die->decode_location_name("LE_X4_Y2_N123", decoded, true));
    EXPECT_FALSE(die->decode_location_name("LE_X1_Y1_N1000", decoded, true));
    EXPECT_EQ(die->get_global_id(DEV_ELEMENT_LE, 1000), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_FALSE(die->get_location(1000000u + 1100, loc));
}

TEST_F(DevicebaseTest, MigrationGroupsPathsAndTheMergedDevice) {
    DEV_PART_MANAGER parts;
    DEV_PART_ENUM main = part("KR10F256C6");
    std::vector<DEV_PART_ENUM> path;
    // Without installed parts the path holds the uninstalled member only.
    EXPECT_EQ(parts.get_migration_path(main, path, false, nullptr, 16, true), 1);
    EXPECT_EQ(path, std::vector<DEV_PART_ENUM>{part("KR80F256C6")});
    EXPECT_EQ(parts.get_migration_path(main, path, true, nullptr, 16, true), 4);
    std::vector<DEV_FAMILY_ENUM> calvex{DEV_FAMILY_CALVEX};
    EXPECT_EQ(parts.get_migration_path(part("TV20F256C6"), path, true, &calvex, 16, true), 1);
    EXPECT_EQ(path, std::vector<DEV_PART_ENUM>{part("CX20F256C6")});

    std::vector<DEV_PART_ENUM> illegal, conflicting;
    EXPECT_TRUE(parts.migration_is_valid(main, {part("KR20F256C6")}, &illegal, &conflicting));
    EXPECT_FALSE(parts.migration_is_valid(main, {part("TV10F256C6"), part("KR20F256C6"), part("KR20H484I6")},
                                          &illegal, &conflicting));
    EXPECT_EQ(illegal, std::vector<DEV_PART_ENUM>{part("TV10F256C6")});
    EXPECT_EQ(conflicting, std::vector<DEV_PART_ENUM>{part("KR20H484I6")});
    EXPECT_EQ(parts.get_migration_status(main, {part("KR20F256C6")}), 4 | 1);
    EXPECT_EQ(parts.get_migration_status(main, {part("TV10F256C6")}), 0);

    // The merged device keeps the pins every part shares.
    ASSERT_TRUE(DMGR_UTILITY::create_device(main));
    EXPECT_FALSE(DMGR_UTILITY::migrate_device_to({part("KR80F256C6"), main}));
    ASSERT_TRUE(DMGR_UTILITY::migrate_device_to({part("KR20F256C6"), main}));
    DEV_DEVICE* merged = DMGR_UTILITY::get_current_device();
    const DEV_MIGRATION_INFO* info = merged->get_migration_info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_number_of_migratable_parts(), 2u);
    EXPECT_EQ(info->get_part_enum_of(0), part("KR20F256C6"));
    EXPECT_EQ(merged->get_pkg_info()->get_number_of_pins(), 10u); // A1..A8, VCC1, GND1
    ulong32 a1 = merged->get_pkg_info()->get_pin_id_by_string("A1");
    EXPECT_EQ(info->get_pin_mapping(0, a1), info->get_pkg_info_of(0)->get_pin_id_by_string("A1"));
    EXPECT_FALSE(info->has_nonsocket_migration());
}

// Each case breaks one thing in an otherwise good folder; the error names the file and the place.
TEST_F(DevicebaseTest, MalformedDataFilesGiveOneClearError) {
    const std::string good_catalog = R"({"format": 1, "packages": [{"id": 1, "name": "FBGA"}],
        "speed_grades": [{"id": 6, "name": "6"}], "temperature_grades": [{"id": 1, "name": "Commercial"}],
        "families": [{"id": 56, "name": "Korrin"}], "device_files": ["dev.json"]})";
    const std::string good_devices = R"({"devices": [{"id": 1, "name": "K1", "family": 56}],
        "parts": [{"id": 1, "name": "K1F256C6", "device": 1, "package": 1, "pins": 256, "speed": 6,
                   "grade": 1, "lcells": 10, "io": 4}]})";
    // A device of four listed gids whose die gives these routing paths.
    auto routed_device = [](const std::string& paths) {
        return R"({"devices": [{"id": 1, "name": "K1", "family": 56, "elements": [{"id": 7}],
            "die": {"gids": [{"gid": 1, "element": 7}, {"gid": 2, "element": 7}, {"gid": 3, "element": 7},
                             {"gid": 4, "element": 7}],
                    "routing_paths": [)" +
               paths + R"(]}}], "parts": [{"id": 1, "name": "K1F256C6", "device": 1, "package": 1, "pins": 256,
                                        "speed": 6, "grade": 1, "lcells": 10, "io": 4}]})";
    };
    struct CASE {
        const char* what;
        std::string catalog;
        std::string devices;
        const char* error;
    } cases[] = {
        {"good", good_catalog, good_devices, nullptr},
        {"not JSON", good_catalog, "{\"devices\": [", "dev.json: byte 14: not valid JSON"},
        {"unknown key", good_catalog, R"({"devicez": []})", "dev.json: top level: unknown key \"devicez\""},
        {"missing key", good_catalog, R"({"devices": [{"id": 1, "family": 56}]})",
         "dev.json: devices[0]: missing key \"name\""},
        {"wrong type", good_catalog, R"({"devices": [{"id": "one", "name": "K1", "family": 56}]})",
         "dev.json: devices[0].id: expected an integer"},
        {"unknown family", good_catalog, R"({"devices": [{"id": 1, "name": "K1", "family": 57}]})",
         "dev.json: devices[0].family: unknown family 57"},
        {"part named twice", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "family": 56}], "parts": [
             {"id": 1, "name": "P", "device": 1, "package": 1, "pins": 1, "speed": 6, "grade": 1, "lcells": 1, "io": 1},
             {"id": 2, "name": "p", "device": 1, "package": 1, "pins": 1, "speed": 6, "grade": 1, "lcells": 1, "io": 1}]})",
         "dev.json: parts[1]: part 2 or its name \"p\" is taken"},
        {"unknown migration part", good_catalog,
         good_devices.substr(0, good_devices.size() - 1) +
             R"(, "migration_sets": [{"parts": ["K1F256C6", "K9"]}]})",
         "dev.json: migration_sets[0].parts: unknown part \"K9\""},
        {"die of a device listed before it", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "family": 56, "elements": [{"id": 7}],
                          "die": {"gids": [{"gid": 1, "element": 7}]}},
                         {"id": 2, "name": "K2", "family": 56, "die_of": "K1"}],
             "parts": [{"id": 1, "name": "K1F256C6", "device": 2, "package": 1, "pins": 256, "speed": 6,
                        "grade": 1, "lcells": 10, "io": 4}]})",
         nullptr},
        {"die of a device not listed before it", good_catalog,
         R"({"devices": [{"id": 2, "name": "K2", "family": 56, "die_of": "K1"}, {"id": 1, "name": "K1", "family": 56}]})",
         "dev.json: devices[0].die_of: no device named K1 is listed before it in this file"},
        {"die of a device with a fault of its own", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "family": 56},
                         {"id": 2, "name": "K2", "family": 56, "die_of": "K1", "elementz": []}]})",
         "dev.json: devices[1]: unknown key \"elementz\""},
        {"duplicate key", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "name": "K2", "family": 56}]})",
         "device data: dev.json: devices[0].name: duplicate key"},
        {"number too large", good_catalog, R"({"devices": [{"id": 1e400, "name": "K1", "family": 56}]})",
         "device data: dev.json: devices[0].id: number 1e400 is out of range"},
        {"line break in a key", good_catalog,
         "{\"devices\": [{\"id\": 1, \"name\": \"K1\", \"family\": 56, \"x\\ny\": 1}]}",
         "device data: dev.json: devices[0]: unknown key \"x\\ny\""},
        {"logic array meeting a listed gid", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "family": 56, "elements": [{"id": 7}, {"id": 227}],
             "die": {"gids": [{"gid": 105, "element": 7}],
                     "lab_grid": {"first_gid": 100, "columns": 2, "rows": 1, "cells": 4}}}]})",
         "dev.json: devices[0].die.lab_grid.first_gid: gid 105 is listed and in the array"},
        {"logic array without its element", good_catalog,
         R"({"devices": [{"id": 1, "name": "K1", "family": 56, "elements": [{"id": 7}],
             "die": {"lab_grid": {"first_gid": 100, "columns": 2, "rows": 1, "cells": 4, "lab_element": 227}}}]})",
         "dev.json: devices[0].die.lab_grid.lab_element: element 227 has no descriptor in this device"},
        {"routing path through a gid the die lacks", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 9, "input": 74, "through": [2]})"),
         "dev.json: devices[0].die.routing_paths[0].sink: gid 9 is not on the die"},
        {"routing path without routing elements", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74, "through": []})"),
         "dev.json: devices[0].die.routing_paths[0].through: a path goes through one routing element or "
         "more"},
        {"routing element shared by paths from one output", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74, "through": [2]},
                          {"source": 1, "output": 251, "sink": 3, "input": 269, "through": [2]})"),
         nullptr},
        {"routing element reached from two outputs", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74, "through": [2]},
                          {"source": 1, "output": 252, "sink": 3, "input": 269, "through": [2]})"),
         "dev.json: devices[0].die.routing_paths[1].through[0]: gid 2 is reached from another place on "
         "another path"},
        {"routing element reached from two routing elements", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74, "through": [2, 4]},
                          {"source": 1, "output": 251, "sink": 3, "input": 269, "through": [4]})"),
         "dev.json: devices[0].die.routing_paths[1].through[0]: gid 4 is reached from another place on "
         "another path"},
        {"routing element of a routing type of its own", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74,
                           "through": [{"gid": 2, "type": 305}, 4]},
                          {"source": 1, "output": 251, "sink": 3, "input": 269,
                           "through": [{"gid": 2, "type": 305}]})"),
         nullptr},
        {"routing type beyond the routing types", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74,
                           "through": [{"gid": 2, "type": 1997}]})"),
         "dev.json: devices[0].die.routing_paths[0].through[0].type: expected an integer from 1 to 1996"},
        {"routing element of a misspelt key", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74,
                           "through": [{"gid": 2, "kind": 305}]})"),
         "dev.json: devices[0].die.routing_paths[0].through[0]: unknown key \"kind\""},
        {"shared routing element of two routing types", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74,
                           "through": [{"gid": 2, "type": 305}]},
                          {"source": 1, "output": 251, "sink": 3, "input": 269, "through": [2]})"),
         "dev.json: devices[0].die.routing_paths[1].through[0]: gid 2 has routing type 305 on another path"},
        {"one connection with two paths", good_catalog,
         routed_device(R"({"source": 1, "output": 251, "sink": 3, "input": 74, "through": [2]},
                          {"source": 1, "output": 251, "sink": 3, "input": 74, "through": [4]})"),
         "dev.json: devices[0].die.routing_paths[1]: the connection has a path already"},
        {"current of a strength the standard does not offer",
         good_catalog.substr(0, good_catalog.size() - 1) +
             R"(, "io_standards": [{"id": 4, "name": "3.3-V LVTTL"}]})",
         R"({"devices": [{"id": 1, "name": "K1", "family": 56,
             "io_standards": [{"id": 4, "currents": [1], "vcc_currents": {"1": 12}, "gnd_currents": {"2": 8}}]}]})",
         "dev.json: devices[0].io_standards[0].gnd_currents.2: current strength 2 is not listed under "
         "\"currents\""},
        {"file outside the folder",
         R"({"format": 1, "families": [{"id": 56, "name": "Korrin"}], "device_files": ["../dev.json"]})",
         good_devices, "catalog.json: device_files[0]: \"../dev.json\" is not a plain file name"},
    };
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zen_devdata_" + std::to_string(::getpid()));
    for (const CASE& c : cases) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "catalog.json") << c.catalog;
        std::ofstream(folder / "dev.json") << c.devices;
        std::string error;
        bool ok = dev_database_load_folder(folder.string(), &error);
        if (c.error == nullptr) {
            EXPECT_TRUE(ok) << c.what << ": " << error;
            EXPECT_TRUE(DEV_PART_MANAGER().exists_part_enum_by_string("K1F256C6")) << c.what;
            // A device that takes its die from another has that die's gids under its own name.
            if (ok && std::string(c.what) == "die of a device listed before it") {
                std::shared_ptr<const DEV_DEVICE_DATA> k2 = DEV_DATABASE::get().find_device(2);
                ASSERT_TRUE(k2);
                EXPECT_EQ(k2->m_name, "K2");
                EXPECT_NE(k2->find_gid(1), nullptr);
            }
        } else {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
        std::filesystem::remove_all(folder);
    }
    // A failed load keeps the database that was current.
    EXPECT_TRUE(DEV_PART_MANAGER().exists_part_enum_by_string("K1F256C6"));
    standin_reset_all();
    EXPECT_FALSE(DEV_PART_MANAGER().exists_part_enum_by_string("K1F256C6"));
}

} // namespace

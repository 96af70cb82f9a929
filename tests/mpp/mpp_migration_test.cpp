// Device migration: the migration lists of the chip's assignments, their checks, the targeted devices of
// the chip entry and the merged migration device.
#include "mpp_run_fixture.h"

#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_operating_conditions.h"

using namespace mpp_test;

namespace {

constexpr DEV_FAMILY_ENUM TAVIX = DEV_FAMILY_ENUM(6);
constexpr DEV_PART_ENUM TV10F256C6 = DEV_PART_ENUM(10);
constexpr DEV_PART_ENUM TV20F256C6 = DEV_PART_ENUM(11);

std::set<std::string> parse(const char* text) {
    HDB_SECTION scope(ACF_SECTION_TYPE_NONE, "scope");
    if (text != nullptr)
        scope.set_string_option(var(554), text);
    std::set<std::string> names;
    bool found = get_migration_device_list(&scope, 554, &names);
    EXPECT_EQ(found, !names.empty());
    return names;
}

} // namespace

TEST(MPP_MIGRATION_LIST, names_are_split_at_commas_without_empty_pieces_or_trimming) {
    EXPECT_EQ(parse(",TV10F256C6,,TV20F256C6,"), std::set<std::string>({"TV10F256C6", "TV20F256C6"}));
    EXPECT_EQ(parse("TV20F256C6,TV10F256C6,TV10F256C6"), std::set<std::string>({"TV10F256C6", "TV20F256C6"}));
    EXPECT_EQ(parse(" TV10F256C6"), std::set<std::string>({" TV10F256C6"}));
    EXPECT_TRUE(parse(",,").empty());
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse(nullptr).empty());
    HDB_SECTION scope(ACF_SECTION_TYPE_NONE, "scope");
    EXPECT_INTERNAL_ERROR(get_migration_device_list(&scope, 554, nullptr),
                          "Caller passed NULL migration list to get_migration_device_list", "MPP");
}

class MPP_MIGRATION_TEST : public RUN_TEST {
protected:
    // A compile of the part with its device current, as after part selection.
    void compile(DEV_FAMILY_ENUM family, const char* part) {
        make_project(family, part).add_five_atom_design();
        ASSERT_TRUE(DMGR_UTILITY::create_device(dstr_part(part)));
        chip().clear_setter_log();
        MSG_LOG::clear();
    }

    static DEV_PART_ENUM dstr_part(const char* name) {
        for (const auto& entry : DEV_DATABASE::get().parts())
            if (entry.second.name == name)
                return entry.second.part;
        return DEV_PART_INVALID;
    }

    void assign(int variable, const char* text) { hdb_chip().set_string_option(var(variable), text); }

    bool migrate() { return mpp_process_device_migration(&chip(), &hdb_chip()); }

    std::set<std::string> targeted() { return *chip().get_dev_mig_targeted_device(); }
};

TEST_F(MPP_MIGRATION_TEST, migration_is_ignored_without_trait_38_lists_or_a_user_part) {
    compile(SUNDRA_V, "SU20F256C6");
    assign(554, "SU10F256C6");
    EXPECT_TRUE(migrate());

    compile(TAVIX, "TV20F256C6");
    EXPECT_TRUE(migrate());
    EXPECT_TRUE(chip().get_setter_log().empty());
    EXPECT_TRUE(zen_test::posted_ids().empty());

    assign(554, "TV10F256C6");
    hdb_chip().get_device()->set_name("AUTO");
    EXPECT_TRUE(migrate());
    EXPECT_TRUE(chip().get_setter_log().empty());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119037}));
    EXPECT_EQ(
        posts[0].text,
        "Ignoring migration device list(s), because an auto device is specified in Zentor II Settings File");
}

TEST_F(MPP_MIGRATION_TEST, accepted_targets_are_stored_and_the_merged_device_becomes_current) {
    compile(TAVIX, "TV20F256C6");
    assign(554, "TV10F256C6,TV20F256C6,,BOGUS");

    EXPECT_TRUE(migrate());
    EXPECT_EQ(targeted(), std::set<std::string>({"TV10F256C6"}));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119023, 119018, 119021}));
    EXPECT_EQ(posts[0].text, "BOGUS is an illegal device name and cannot be used for device migration");
    EXPECT_EQ(posts[1].text, "Selected Migration Device List");
    ASSERT_EQ(posts[1].sub_messages.size(), 1u);
    EXPECT_EQ(posts[1].sub_messages[0].text, "Selected TV10F256C6 for migration");
    EXPECT_EQ(posts[2].text, "Selected migration device list is legal with 8 total of migratable pins");

    const DEV_DEVICE* merged = DMGR_UTILITY::get_current_device();
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged->get_migration_info(), nullptr);
    EXPECT_EQ(merged->get_migration_info()->get_part_enum_list_in_migration_chain(),
              std::vector<DEV_PART_ENUM>({TV10F256C6, TV20F256C6}));
    EXPECT_TRUE(contains(DMGR_UTILITY::get_call_log(), "load_timing_info"));
}

TEST_F(MPP_MIGRATION_TEST, the_design_may_use_at_most_the_migratable_pins) {
    for (long32 io : {8, 9}) {
        SCOPED_TRACE(io);
        compile(TAVIX, "TV20F256C6");
        assign(554, "TV10F256C6");
        CUT_ATOM_COUNTER::set_atom_resources(chip().get_atom_netlist()->find_node_by_name("a"), {{163, io}});
        CUT_ATOM_COUNTER::set_atom_resources(chip().get_atom_netlist()->find_node_by_name("b"), {});
        CUT_ATOM_COUNTER::set_atom_resources(chip().get_atom_netlist()->find_node_by_name("q"), {});

        EXPECT_EQ(migrate(), io == 8);
        std::vector<unsigned> ids = zen_test::posted_ids();
        EXPECT_EQ(ids.back(), io == 8 ? 119021u : 119014u);
        EXPECT_EQ(contains(zen_test::debug_lines_of("MPP"),
                           "Invalid migration. Insufficient number of migratable IO."),
                  io == 9);
    }
}

TEST_F(MPP_MIGRATION_TEST, the_device_database_rejects_illegal_and_conflicting_targets) {
    compile(TAVIX, "TV20F256C6");
    assign(554, "GR10F256C6");
    EXPECT_FALSE(migrate());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119016}));
    EXPECT_EQ(posts[0].text, "Illegal migration device(s) GR10F256C6 selected");

    compile(DEV_FAMILY_KORRIN, "KR20F256C6");
    assign(554, "KR20H484I6");
    EXPECT_FALSE(migrate());
    posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119017}));
    EXPECT_EQ(posts[0].text, "Conflicting migration devices selected, named KR20H484I6");
}

TEST_F(MPP_MIGRATION_TEST, technology_targets_must_be_one_name_of_an_allowed_family) {
    struct ROW {
        const char* migration; // 554, null: absent
        const char* technology;
        bool multiple_allowed;
        bool result;
        std::set<std::string> targeted;
        std::vector<unsigned> ids;
    };
    const ROW rows[] = {
        {nullptr, "CX20F256C6", false, true, {"CX20F256C6"}, {119018, 119021}},
        {"TV10F256C6", "<None>", false, true, {"TV10F256C6"}, {119018, 119021}},
        {"TV10F256C6", "", false, true, {}, {119024}},
        {nullptr, "CX20F256C6,CX10F256C6", false, true, {}, {119024}},
        {nullptr, "GR20F256C6", false, true, {}, {119025}},
        // Several names pass under the switch; the second name is not in the main part's group.
        {nullptr, "CX20F256C6,CX10F256C6", true, false, {"CX10F256C6", "CX20F256C6"}, {119016}},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.technology);
        compile(TAVIX, "TV20F256C6");
        if (row.migration != nullptr)
            assign(554, row.migration);
        assign(553, row.technology);
        zen_test::SCOPED_SWITCH multiple("mpp_allow_multiple_technology_migration_devices",
                                         row.multiple_allowed ? "on" : "off");

        EXPECT_EQ(migrate(), row.result);
        EXPECT_EQ(targeted(), row.targeted);
        EXPECT_EQ(zen_test::posted_ids(), row.ids);
    }
}

TEST_F(MPP_MIGRATION_TEST, technology_messages_name_the_option_text_and_the_device) {
    compile(TAVIX, "TV20F256C6");
    assign(553, "CX20F256C6,CX10F256C6");
    migrate();
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].text, "Selected Technology Migration Device CX20F256C6,CX10F256C6 is illegal");

    // A family without technology migration refuses every technology target.
    compile(DEV_FAMILY_KORRIN, "KR20F256C6");
    assign(553, "KR10F256C6");
    EXPECT_TRUE(migrate());
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"),
                         "KR10F256C6 is from family not allowed for Tech migration"));
    posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119025}));
    EXPECT_EQ(posts[0].text,
              "KR10F256C6 is an illegal device name and cannot be used for technology device migration");
}

TEST_F(MPP_MIGRATION_TEST, uninstalled_parts_of_the_group_are_listed_and_cannot_be_targets) {
    compile(DEV_FAMILY_KORRIN, "KR20F256C6");
    assign(554, "KR10F256C6,KR80F256C6");
    EXPECT_TRUE(migrate());
    EXPECT_EQ(targeted(), std::set<std::string>({"KR10F256C6"}));
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"), "Uninstalled device is KR80F256C6"));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119023, 119018, 119021}));
}

TEST_F(MPP_MIGRATION_TEST, the_tandemfoot_base_pin_flag_is_read_in_families_with_trait_26) {
    compile(DEV_FAMILY_ENUM(50), "VF20F256C6");
    assign(554, "VF10F256C6");
    chip().set_dev_mig_base_pin_tandemfoot(true);
    EXPECT_TRUE(migrate());
    EXPECT_FALSE(chip().get_dev_mig_base_pin_tandemfoot());
    EXPECT_EQ(zen_test::posted_ids().front(), 119022u);

    compile(DEV_FAMILY_ENUM(50), "VF20F256C6");
    assign(554, "VF10F256C6");
    hdb_chip().set_bool_option(var(552), true);
    EXPECT_TRUE(migrate());
    EXPECT_TRUE(chip().get_dev_mig_base_pin_tandemfoot());
}

TEST_F(MPP_MIGRATION_TEST, without_a_current_device_the_list_is_posted_and_pins_are_not_counted) {
    compile(TAVIX, "TV20F256C6");
    assign(554, "TV10F256C6");
    DMGR_UTILITY::destroy_device();
    EXPECT_TRUE(migrate());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119018}));
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
}

TEST_F(MPP_MIGRATION_TEST, a_null_chip_entry_or_hierarchy_chip_is_an_internal_error) {
    compile(TAVIX, "TV20F256C6");
    EXPECT_INTERNAL_ERROR(mpp_process_device_migration(nullptr, &hdb_chip()), "cdb_chip != NULL", "MPP");
    EXPECT_INTERNAL_ERROR(mpp_process_device_migration(&chip(), nullptr), "hdb_chip != NULL", "MPP");
}

// ---- inside a selection run ----

TEST_F(MPP_MIGRATION_TEST, a_failed_migration_still_reads_the_options_and_marks_the_chip_entry) {
    make_project(TAVIX, "TV20F256C6").add_five_atom_design();
    assign(554, "TV10F256C6");
    CUT_ATOM_COUNTER::set_atom_resources(chip().get_atom_netlist()->find_node_by_name("a"), {{163, 9}});

    EXPECT_FALSE(run());
    const std::vector<std::string>& log = chip().get_setter_log();
    EXPECT_TRUE(contains(log, "set_dev_mig_targeted_device"));
    EXPECT_TRUE(contains(log, "set_default_io_standard"));
    EXPECT_FALSE(contains(log, "set_nominal_core_voltage"));
    EXPECT_TRUE(CUT_OPERATING_CONDITIONS::get_call_log().empty());
    EXPECT_FALSE(contains(zen_test::debug_lines_of("MPP"), "CDB_CHIP initialized"));
    EXPECT_EQ(log.back(), "set_netlist_initialized_by_mpp");
    EXPECT_TRUE(chip().netlist_initialized_by_mpp());
}

TEST_F(MPP_MIGRATION_TEST, the_no_pin_out_list_of_a_migration_device_names_its_migratable_parts) {
    make_project(TAVIX, "TV20F256C6").add_five_atom_design();
    assign(554, "TV10F256C6");
    DEV_DATABASE_BUILDER().part(TV10F256C6)->traits.insert(9);
    DEV_DATABASE_BUILDER().part(TV20F256C6)->traits.insert(9);

    EXPECT_TRUE(run());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.back().id, 119009u);
    ASSERT_EQ(posts.back().sub_messages.size(), 2u);
    EXPECT_EQ(
        posts.back().sub_messages[0].text,
        "Specifications for device TV10F256C6 are subject to change. Contact Korvane for information on "
        "availability.");

    // The list follows the migration device's parts.
    DEV_DATABASE_BUILDER().part(TV20F256C6)->traits.erase(9);
    make_project(TAVIX, "TV20F256C6").add_five_atom_design();
    assign(554, "TV10F256C6");
    EXPECT_TRUE(run());
    posts = zen_test::take_posts();
    ASSERT_EQ(posts.back().sub_messages.size(), 1u);
    EXPECT_NE(posts.back().sub_messages[0].text.find("TV10F256C6"), std::string::npos);
}

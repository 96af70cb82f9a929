#include "zen_test.h"

#include "assignbase/acf_manager.h"
#include "assignbase/acf_variable.h"
#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using HierbaseTest = zen_test::STANDIN_TEST;

ACF_VARIABLE_TYPE_ENUM var(int n) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(n);
}

ACF_SECTION_TYPE_ENUM section(int n) {
    return static_cast<ACF_SECTION_TYPE_ENUM>(n);
}

TEST_F(HierbaseTest, ChipOptionWinsOverSection21WhichIsTheOnlyFallback) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("top");
    HDB_CHIP* chip = cap->add_chip("top");
    HDB_SECTION* defaults = cap->add_section(section(21), "defaults");
    HDB_SECTION* other = cap->add_section(section(12), "other");

    chip->set_bool_option(var(594), true);
    defaults->set_bool_option(var(594), false);
    defaults->set_bool_option(var(595), true);
    other->set_bool_option(var(597), true);
    cap->set_bool_option(var(597), true);
    chip->set_string_option(var(598), "ON"); // another kind on the chip does not hide section 21
    defaults->set_bool_option(var(598), true);

    const HDB_BOOL_OPTION* on_chip = hdb_find_chip_option<HDB_BOOL_OPTION>(cap, chip, var(594));
    ASSERT_NE(on_chip, nullptr);
    EXPECT_TRUE(on_chip->get_value());
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(cap, chip, var(595)),
              HDB_BOOL_OPTION::get_bool_option(defaults, var(595)));
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(cap, chip, var(598)),
              HDB_BOOL_OPTION::get_bool_option(defaults, var(598)));
    // Only sections of type 21 stand in: not type 12, not the action point itself.
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(cap, chip, var(597)), nullptr);
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(cap, chip, var(999)), nullptr);
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(cap, nullptr, var(595)),
              HDB_BOOL_OPTION::get_bool_option(defaults, var(595)));
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(nullptr, chip, var(595)), nullptr);

    HDB_CMP_ACTION_PT_INSTANCE* bare = hdb_create_cmp_action_pt("bare");
    EXPECT_EQ(hdb_find_chip_option<HDB_BOOL_OPTION>(bare, bare->add_chip("bare"), var(595)), nullptr);
}

TEST_F(HierbaseTest, OptionValuesParseFromText) {
    HDB_SECTION scope(section(21), "s");
    struct BOOL_CASE {
        const char* text;
        bool valid;
        bool value;
    };
    for (const BOOL_CASE& c : std::vector<BOOL_CASE>{{"on", true, true},
                                                     {"ON", true, true},
                                                     {"True", true, true},
                                                     {"1", true, true},
                                                     {"off", true, false},
                                                     {"FALSE", true, false},
                                                     {"0", true, false},
                                                     {"yes", false, false},
                                                     {"", false, false},
                                                     {"on ", false, false}}) {
        HDB_OPTION* option = scope.set_option_text(var(1), HDB_OPTION_KIND_BOOL, c.text);
        EXPECT_EQ(option != nullptr, c.valid) << '"' << c.text << '"';
        HDB_STRING_OPTION text_option(var(2), c.text);
        EXPECT_EQ(text_option.parse_on_off_value(), c.value) << '"' << c.text << '"';
    }

    EXPECT_EQ(scope.set_option_text(var(3), HDB_OPTION_KIND_INT, "-42")
                  ? HDB_INT_OPTION::get_int_option(&scope, var(3))->get_value()
                  : 0,
              -42);
    EXPECT_EQ(scope.set_option_text(var(3), HDB_OPTION_KIND_INT, "12x"), nullptr);
    EXPECT_EQ(scope.set_option_text(var(3), HDB_OPTION_KIND_INT, " 7"), nullptr);
    EXPECT_EQ(HDB_INT_OPTION::get_int_option(&scope, var(3))->get_value(), -42)
        << "a refused text changes nothing";

    ASSERT_NE(scope.set_option_text(var(4), HDB_OPTION_KIND_ENUM, "OFF"), nullptr);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&scope, var(4), false)->get_value(), ACF_ENUM_VALUE_OFF);
    ASSERT_NE(scope.set_option_text(var(4), HDB_OPTION_KIND_ENUM, "131"), nullptr);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&scope, var(4))->get_value_enum(), 131);
    EXPECT_EQ(scope.set_option_text(var(4), HDB_OPTION_KIND_ENUM, "NO_SUCH_VALUE"), nullptr);

    // The builders' texts read back as the same values.
    scope.set_enum_option(var(5), static_cast<ACF_ENUM_VALUE_ENUM>(131));
    const HDB_OPTION* built = HDB_OPTION::get_option(&scope, var(5));
    ASSERT_NE(scope.set_option_text(var(6), HDB_OPTION_KIND_ENUM, built->get_value_str()), nullptr);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&scope, var(6))->get_value(), 131);
    EXPECT_EQ(scope.set_bool_option(var(7), false)->get_value_str(), "OFF");
    EXPECT_EQ(scope.set_enum_option(var(8), ACF_ENUM_VALUE_OFF)->get_value_str(), "OFF");

    // Typed getters see only options of their kind.
    scope.set_string_option(var(9), "a,b");
    EXPECT_EQ(HDB_BOOL_OPTION::get_bool_option(&scope, var(9)), nullptr);
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(&scope, var(9))->get_value(), "a,b");
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(static_cast<const HDB_OPTION_INTERFACE*>(nullptr), var(9)),
              nullptr);

    // Location assignments and assignment flags.
    EXPECT_EQ(HDB_LOCATION_OPTION::get_option(&scope), nullptr);
    scope.set_location_option(var(20), "PIN_A1")->set_flag(9);
    EXPECT_EQ(HDB_LOCATION_OPTION::get_option(&scope)->get_value(), "PIN_A1");
    EXPECT_TRUE(HDB_OPTION::get_option(&scope, var(20))->test_flag(9));
    EXPECT_FALSE(HDB_OPTION::get_option(&scope, var(20))->test_flag(8));
}

TEST_F(HierbaseTest, InstanceNamesGiveTheirPathsIdsAndDescendants) {
    HDB_INSTANCE_NAME* q = hdb_make_instance_name("top|u1|q");
    HDB_INSTANCE_NAME* u1 = hdb_find_instance_name("top|u1");
    HDB_INSTANCE_NAME* top = hdb_find_instance_name("top");
    ASSERT_NE(u1, nullptr);
    EXPECT_EQ(hdb_make_instance_name("top|u1|q"), q) << "an existing path is found, not made again";
    HDB_INSTANCE_NAME* r = hdb_make_instance_name("top|u1|r");
    HDB_INSTANCE_NAME* u2 = hdb_make_instance_name("top|u2");
    EXPECT_EQ(hdb_find_instance_name("top|nothing"), nullptr);

    EXPECT_EQ(q->get_hierarchy_path(), "top|u1|q");
    EXPECT_EQ(q->get_hpath_to_root(), "top|u1|q");
    EXPECT_EQ(q->get_short_hpath(), "u1|q");
    std::string out = "old text";
    q->get_short_hpath(out, 0);
    EXPECT_EQ(out, "u1|q");
    EXPECT_EQ(top->get_short_hpath(1), "top");

    std::vector<std::string> walk;
    for (auto it = top->begin_descendant(); it != top->end_descendant(); ++it)
        walk.push_back((*it)->get_hierarchy_path());
    EXPECT_EQ(walk, (std::vector<std::string>{"top|u1", "top|u1|q", "top|u1|r", "top|u2"}));
    EXPECT_EQ(u1->begin_descendant() == u1->end_descendant(), false);
    EXPECT_TRUE(u2->begin_descendant() == u2->end_descendant());
    walk.clear();
    for (auto it = u1->begin_descendant(); it != u1->end_descendant(); ++it)
        walk.push_back((*it)->get_name());
    EXPECT_EQ(walk, (std::vector<std::string>{"q", "r"})) << "the walk stays below its root";

    for (HDB_INSTANCE_NAME* name : {top, u1, q, r, u2}) {
        EXPECT_NE(name->get_id(), 0u);
        EXPECT_EQ(HDB_NAME_MGR::get_iname(HDB_NAME_MGR::get_iname_id(name)), name);
    }
    EXPECT_EQ(HDB_NAME_MGR::get_iname(0), nullptr);
    EXPECT_EQ(HDB_NAME_MGR::get_iname(1000), nullptr);

    // The flag word is the name's own, also through a const name.
    const HDB_INSTANCE_NAME* as_const = q;
    as_const->get_flag()->set_flag(0x1);
    HDB_INSTANCE_NAME_FLAG word = *as_const->get_flag();
    word.set_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING | 0x20);
    as_const->set_flag(word);
    EXPECT_TRUE(q->get_flag()->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING | 0x1));
    EXPECT_FALSE(q->get_flag()->test_flag(0x40 | 0x1));
    EXPECT_EQ(q->get_flag()->get_word(), 0x2021u);
}

// Many names under wide and deep parents, some made after room was made for them and many through the
// index's growth: each path finds its own name, a same text under another parent is another name.
TEST_F(HierbaseTest, NameIndexFindsEveryNameThroughGrowthAndReservedRoom) {
    std::vector<std::pair<std::string, HDB_INSTANCE_NAME*>> made;
    auto make = [&made](const std::string& path) { made.emplace_back(path, hdb_make_instance_name(path)); };
    for (int i = 0; i < 3000; ++i)
        make("top|b" + std::to_string(i % 7) + "|n" + std::to_string(i));
    hdb_reserve_instance_names(5000);
    for (int i = 0; i < 3000; ++i)
        make("top|c|b" + std::to_string(i % 7) + "|n" + std::to_string(i));
    for (const auto& [path, name] : made) {
        EXPECT_EQ(name->get_hierarchy_path(), path);
        EXPECT_EQ(hdb_find_instance_name(path), name);
        EXPECT_EQ(hdb_make_instance_name(path), name);
    }
    EXPECT_NE(hdb_find_instance_name("top|b1|n1"), hdb_find_instance_name("top|c|b1|n1"));
    EXPECT_EQ(hdb_find_instance_name("top|b1|n2"), nullptr);
}

TEST_F(HierbaseTest, NameManagerIsCurrentBetweenInitAndUninitAndLogsItsCalls) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    EXPECT_EQ(hdb_get_current_name_mgr(), nullptr);
    EXPECT_FALSE(HDB_NAME_MGR::is_initialized());

    HDB_NAME_MGR::uninit();
    HDB_NAME_MGR::init(cap);
    HDB_NAME_MGR* mgr = hdb_get_current_name_mgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(HDB_NAME_MGR::is_initialized());
    EXPECT_EQ(HDB_NAME_MGR::get_cap(), cap);
    mgr->enable_asgn_cache();
    EXPECT_TRUE(mgr->is_asgn_cache_enabled());
    mgr->disable_asgn_cache();
    HDB_NAME_MGR::keep_obsv_name(cap, HDB_INSTANCE_NAME_FLAG::POST_FITTING, false);
    HDB_NAME_MGR::reset_id_map();
    HDB_NAME_MGR::open_cap_inst(cap);
    HDB_NAME_MGR::close_cap_inst_for_delete(nullptr);
    HDB_NAME_MGR::get_iname(7);
    HDB_NAME_MGR::uninit();
    EXPECT_EQ(hdb_get_current_name_mgr(), nullptr);

    EXPECT_EQ(hdb_get_call_log(),
              (std::vector<std::string>{"HDB_NAME_MGR::uninit", "HDB_NAME_MGR::init rev",
                                        "HDB_NAME_MGR::enable_asgn_cache", "HDB_NAME_MGR::disable_asgn_cache",
                                        "HDB_NAME_MGR::keep_obsv_name rev 8192 false",
                                        "HDB_NAME_MGR::reset_id_map", "HDB_NAME_MGR::open_cap_inst rev",
                                        "HDB_NAME_MGR::close_cap_inst_for_delete <null>",
                                        "HDB_NAME_MGR::get_iname 7", "HDB_NAME_MGR::uninit"}));
}

TEST_F(HierbaseTest, ActionPointsAreFoundByNameAndKeepTheirChipsAndStatuses) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    EXPECT_EQ(cap->begin_chip(), nullptr);
    HDB_CHIP* first = cap->add_chip("rev");
    HDB_CHIP* second = cap->add_chip("other");
    first->get_device()->set_name("AUTO");
    EXPECT_EQ(cap->begin_chip(), first);
    EXPECT_EQ(HDB_CMP_ACTION_PT_INSTANCE::find_chip(cap, "other"), second);
    EXPECT_EQ(HDB_CMP_ACTION_PT_INSTANCE::find_chip(cap, "none"), nullptr);
    EXPECT_EQ(HDB_CMP_ACTION_PT_INSTANCE::find_chip(nullptr, "rev"), nullptr);
    EXPECT_EQ(cap->find_section(section(21)), nullptr);
    HDB_SECTION* defaults = cap->add_section(section(21), "defaults");
    EXPECT_EQ(cap->find_section(section(21)), defaults);
    EXPECT_EQ(cap->get_type(), 25);

    cap->set_compile_status(14);
    cap->set_compile_status(13);
    cap->clear_compile_status(13);
    EXPECT_TRUE(cap->test_compile_status(14));
    EXPECT_FALSE(cap->test_compile_status(13));

    EXPECT_FALSE(first->has_short_name_db());
    cap->get_short_name_db()->initialize(cap);
    first->set_short_name_db(cap->get_short_name_db());
    EXPECT_TRUE(first->has_short_name_db());

    HDB_CMP_ACTION_PT_INSTANCE* read = HDB_CMP_ACTION_PT_INSTANCE::read_pdb("db", "rev", 0);
    EXPECT_EQ(read, cap);
    HDB_CMP_ACTION_PT_INSTANCE::close_pdb_and_clear_cache(&read, 0);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(HDB_CMP_ACTION_PT_INSTANCE::read_pdb("db", "rev", 0), cap) << "closing keeps the database";
    EXPECT_EQ(HDB_CMP_ACTION_PT_INSTANCE::read_pdb("db", "missing", 0), nullptr);
}

TEST_F(HierbaseTest, AssignmentReaderGivesTheOpenRevisionsActionPoint) {
    EXPECT_EQ(HDB_ASGN_READER(1).read_cap_inst(), nullptr) << "no project open";
    ACF_MANAGER* manager = ACF_MANAGER::get_acf_manager();
    ASSERT_NE(manager, nullptr);
    manager->set_open_project_status(3);
    EXPECT_EQ(manager->open_project(".", "proj", "rev", true, true, true, true, true), 3);
    EXPECT_EQ(HDB_ASGN_READER(1).read_cap_inst(), nullptr) << "a failed open leaves no project";

    manager->set_open_project_status(0);
    ASSERT_EQ(manager->open_project(".", "proj", "rev", true, true, true, true, true), 0);
    HDB_CMP_ACTION_PT_INSTANCE* made = HDB_ASGN_READER(1).read_cap_inst();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_name(), "rev");
    ASSERT_NE(made->begin_chip(), nullptr);
    EXPECT_EQ(made->begin_chip()->get_device()->get_name(), "AUTO");
    EXPECT_EQ(HDB_ASGN_READER(1).read_cap_inst(), made);

    ACF_MANAGER::set_absent(true);
    EXPECT_EQ(ACF_MANAGER::get_acf_manager(), nullptr);
}

TEST_F(HierbaseTest, AssignmentTablesAnswerDefaultsAndOverrides) {
    EXPECT_TRUE(acf_variable_includes_family(var(616), DEV_FAMILY_KORRIN));
    EXPECT_FALSE(acf_variable_includes_family(var(616), DEV_FAMILY_INVALID));
    EXPECT_FALSE(acf_variable_includes_family(var(616), DEV_FAMILY_GENERIC));
    acf_set_variable_families(var(616), {DEV_FAMILY_TAVIX});
    EXPECT_TRUE(acf_variable_includes_family(var(616), DEV_FAMILY_TAVIX));
    EXPECT_FALSE(acf_variable_includes_family(var(616), DEV_FAMILY_KORRIN));

    EXPECT_EQ(acf_get_reserve_all_unused_pins_variable(DEV_FAMILY_KORRIN), 596);
    EXPECT_EQ(acf_get_reserve_all_unused_pins_variable(DEV_FAMILY_INVALID), 0);
    acf_set_reserve_all_unused_pins_variable(DEV_FAMILY_KORRIN, ACF_VARIABLE_TYPE_NONE);
    EXPECT_EQ(acf_get_reserve_all_unused_pins_variable(DEV_FAMILY_KORRIN), 0);
    EXPECT_EQ(acf_get_register_packing_variable(DEV_FAMILY_KORRIN), 0);

    // Texts round-trip, with and without a table entry.
    for (int n : {588, 4321}) {
        EXPECT_EQ(acf_string_to_variable_type(acf_variable_type_to_string(var(n))), n);
        EXPECT_EQ(acf_string_to_section_type(acf_get_section_name(section(n))), n);
    }
    EXPECT_EQ(acf_string_to_variable_type("NO SUCH VARIABLE"), 0);
    EXPECT_STREQ(acf_variable_type_to_string(var(4321)), "ACF_VARIABLE_4321");
    EXPECT_EQ(acf_get_variable_section_types(var(635)), std::vector<ACF_SECTION_TYPE_ENUM>{section(25)});
}

} // namespace

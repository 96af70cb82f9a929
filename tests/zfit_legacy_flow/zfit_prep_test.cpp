// The preparation stage of run_legacy_fitter_flow on a compilation built in memory.
#include "zen_test.h"

#include "zfit_cmd.h"
#include "zfit_fixara.h"
#include "zfit_flow_fixture.h"
#include "zfit_framework.h"
#include "zfit_prep_fixture.h"
#include "zfit_utils.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "dynload/thr_drl.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "logicstore/logdb_database.h"
#include "projectinfo/idu_project_info.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "settingsfile/cfg_settings.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr DEV_FAMILY_ENUM TAVIX = static_cast<DEV_FAMILY_ENUM>(6);
constexpr DEV_FAMILY_ENUM KORRIN = static_cast<DEV_FAMILY_ENUM>(56);
constexpr DEV_FAMILY_ENUM SOREL = static_cast<DEV_FAMILY_ENUM>(2);

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

std::vector<unsigned> ids_of(const std::vector<MSG_LOG_ENTRY>& posts) {
    std::vector<unsigned> ids;
    for (const MSG_LOG_ENTRY& post : posts)
        ids.push_back(post.id);
    return ids;
}

// ---- Opening the databases ----

TEST_F(ZFIT_PREP_TEST, an_ordinary_compile_replaces_the_fitter_logs_with_the_synthesis_ones) {
    write_file(db_file("top.map.psl"), "from synthesis");
    write_file(db_file("top.cmp.psl"), "stale");
    const std::string cmp_segment = zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "Top", "cmp");
    write_file(cmp_segment, "stale");
    ZCU_UW2_UTIL::script_enabled(true);

    ASSERT_TRUE(prepare());

    EXPECT_EQ(m_cap, &cap());
    EXPECT_EQ(m_chip_entry, &chip());
    EXPECT_EQ(opened_stage(), 4);
    EXPECT_EQ(LOGDB_DATABASE::get_call_log(),
              std::vector<std::string>({"initialize Top 2", "delete Top 2", "copy Top 1 2"}));
    EXPECT_NE(LOGDB_DATABASE::get_database(), nullptr);
    EXPECT_EQ(read_file(db_file("top.cmp.psl")), "from synthesis");
    EXPECT_FALSE(fs::exists(cmp_segment));
    EXPECT_TRUE(zfit_log_has(CDB_CMP_ENTRY::get_call_log(), "read_named_db_entries Top 1"));
    EXPECT_TRUE(zfit_log_has(CDB_CMP_ENTRY::get_call_log(), "delete_named_db_entries Top 3"));
    EXPECT_EQ(cdb_get_deleted_pinwatch_names(), std::vector<std::string>({"Top"}));
    EXPECT_EQ(ZCU_UW2_DETAILS::get_instance()->get_compilation_entry()->get_family(), "Sundra V");
    EXPECT_NE(cga_current_interface(), nullptr);
    EXPECT_TRUE(zen_test::posted_ids().empty());
}

TEST_F(ZFIT_PREP_TEST, named_entries_of_the_stage_become_the_action_points) {
    auto* entries = new CDB_DB_ENTRIES(&cap());
    auto* stored = new CDB_CHIP_DB_ENTRY(0);
    stored->set_base_family_enum(SUNDRA_V);
    stored->set_user_family_enum(SUNDRA_V);
    stored->set_atom_netlist(new CDB_ATOM_NETLIST);
    entries->set_chip_db_entry(0, stored);
    CDB_CMP_ENTRY::store_named_db_entries("Top", 1, entries);

    ASSERT_TRUE(prepare());
    EXPECT_EQ(m_chip_entry, stored);
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(&cap()), entries);
}

struct STAGE_CASE {
    const char* name;
    bool eco;
    bool fitted;
    bool post_operations_only;
    bool io_smart_recompile;
    int stage;
    const char* named_read; // "" when no named entries are read
    bool ok;
    unsigned message;
};

TEST_F(ZFIT_PREP_TEST, the_kind_of_run_chooses_the_opening_stage) {
    const STAGE_CASE cases[] = {
        {"ordinary", false, false, false, false, 4, "read_named_db_entries Top 1", true, 0},
        {"post-operations only after a fit", false, true, true, false, 18, "read_named_db_entries Top 9",
         true, 0},
        {"post-operations only without a fit", false, false, true, false, 18, "", false, 11720},
        {"ECO after a fit", true, true, false, false, 0, "", true, 0},
        {"ECO without an earlier fit", true, false, false, false, 0, "", false, 11724},
        {"I/O smart recompile", false, false, false, true, 0, "", true, 0},
    };
    for (const STAGE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        open(SUNDRA_V, "AUTO");
        facade().clear_call_log();
        zen_test::take_posts();
        options().m_fitter_eco = c.eco;
        options().m_fitter_post_operations_only = c.post_operations_only;
        options().m_io_smart_recompile = c.io_smart_recompile;
        if (c.fitted)
            cap().set_compile_status(14);
        const size_t named_before = CDB_CMP_ENTRY::get_call_log().size();
        const size_t logdb_before = LOGDB_DATABASE::get_call_log().size();

        EXPECT_EQ(prepare(), c.ok);
        EXPECT_EQ(opened_stage(), c.stage);
        std::vector<std::string> named(CDB_CMP_ENTRY::get_call_log().begin() + named_before,
                                       CDB_CMP_ENTRY::get_call_log().end());
        if (*c.named_read == '\0')
            EXPECT_TRUE(named.empty());
        else
            EXPECT_TRUE(zfit_log_has(named, c.named_read));
        // Only an ordinary compile replaces the fitter's log database.
        EXPECT_EQ(LOGDB_DATABASE::get_call_log().size() - logdb_before, c.stage == 4 ? 3u : 1u);
        std::vector<unsigned> ids = ids_of(zen_test::take_posts());
        EXPECT_EQ(ids, c.message != 0 ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
    }
}

TEST_F(ZFIT_PREP_TEST, a_missing_netlist_or_action_point_says_what_to_run_first) {
    // Without a synthesised netlist.
    std::unique_ptr<CDB_ATOM_NETLIST> netlist(chip().get_atom_netlist());
    chip().set_atom_netlist(nullptr);
    EXPECT_FALSE(prepare());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11720}));
    EXPECT_EQ(m_chip_entry, &chip());
    chip().set_atom_netlist(netlist.release());

    // A family the chip entry does not know.
    zen_test::take_posts();
    chip().set_user_family_enum(static_cast<DEV_FAMILY_ENUM>(58));
    EXPECT_FALSE(prepare());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11720}));
    chip().set_user_family_enum(SUNDRA_V);

    // No action point, with the partition-merge segments present: the merge has not run.
    zen_test::take_posts();
    write_file(zfit_segment_file_name(ZFIT_SEGMENT_HIERARCHY_DB, "Top", "map_bb"), "");
    write_file(zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "Top", "map_bb"), "");
    facade().script_open_action_point_fails(true);
    EXPECT_FALSE(prepare());
    EXPECT_EQ(m_cap, nullptr);
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11761}));

    // The database opening itself fails: nothing else runs.
    zen_test::take_posts();
    facade().script_open_databases(false);
    EXPECT_FALSE(prepare());
    EXPECT_TRUE(zen_test::posted_ids().empty());
}

TEST_F(ZFIT_PREP_TEST, an_io_check_without_synthesis_gets_an_empty_netlist_and_a_warning) {
    options().m_check_ios = true;
    std::unique_ptr<CDB_ATOM_NETLIST> netlist(chip().get_atom_netlist());
    chip().set_atom_netlist(nullptr);

    ASSERT_TRUE(prepare());
    ASSERT_NE(chip().get_atom_netlist(), nullptr);
    EXPECT_TRUE(chip().get_atom_netlist()->get_node_list().empty());
    EXPECT_FALSE(options().m_check_ios_without_netlist);
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({11747}));
    EXPECT_NE(posts[0].text.find("Top"), std::string::npos);
    EXPECT_NE(posts[0].text.find(RDB_FITTER_CHECK_IOS), std::string::npos);
    // The I/O check opens with the check flag and without the first one.
    EXPECT_TRUE(zfit_log_has(facade().get_call_log(), "open_databases false true"));
}

TEST_F(ZFIT_PREP_TEST, an_io_check_without_a_compiled_database_opens_the_project_and_stores_it) {
    options().m_check_ios = true;
    CDB_CMP_ENTRY::set_db_entries(&cap(), nullptr); // no chip entry

    ASSERT_TRUE(prepare());
    EXPECT_TRUE(options().m_check_ios_without_netlist);
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "write_named_databases 1 0"));
    EXPECT_TRUE(zfit_log_has(facade().get_call_log(), "set_up_prep_state \"Top\" chip 0 0"));
    // The new chip entry, with an empty netlist, belongs to the action point that the project opening made.
    EXPECT_EQ(m_cap, facade().get_cap_instance());
    ASSERT_NE(m_chip_entry, nullptr);
    EXPECT_EQ(m_chip_entry, zcu_get_chip_entry(&facade()));
    ASSERT_NE(m_chip_entry->get_atom_netlist(), nullptr);
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11747}));

    // With merged partitions the merge is missing instead.
    zen_test::take_posts();
    CDB_CMP_ENTRY::set_db_entries(&cap(), nullptr);
    write_file(zfit_segment_file_name(ZFIT_SEGMENT_HIERARCHY_DB, "Top", "map_bb"), "");
    write_file(zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "Top", "map_bb"), "");
    options().m_check_ios = false;
    EXPECT_FALSE(prepare());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11761}));
}

TEST_F(ZFIT_PREP_TEST, missing_links_are_internal_errors) {
    // The preparation reads the family assignment when it reads the settings files.
    cap().remove_option(FAMILY_VARIABLE);
    EXPECT_INTERNAL_ERROR(zfit_prepare_netlist(&cap(), &chip()), "family_opt != 0", "ZFIT_LEGACY_FLOW");

    open(SUNDRA_V, "AUTO");
    std::unique_ptr<CDB_ATOM_NETLIST> netlist(chip().get_atom_netlist());
    chip().set_atom_netlist(nullptr);
    EXPECT_INTERNAL_ERROR(zfit_prepare_netlist(&cap(), &chip()), "netlist", "ZFIT_LEGACY_FLOW");
    chip().set_atom_netlist(netlist.release());

    // A report folder holding a null entry.
    auto* report = new RDB_REPORT;
    report->add_main_folder(new RDB_FOLDER_OBJECT("Top"));
    report->get_main_folder()->get_object_list()->push_back(nullptr);
    RDB_REPORT::add_report("Top", 1, report);
    EXPECT_INTERNAL_ERROR(zfit_clean_report_folder("Top"), "*iter != 0", "ZFIT_LEGACY_FLOW");
    report->get_main_folder()->get_object_list()->clear();

    EXPECT_INTERNAL_ERROR(zfit_prepare_io_smart_recompile(&cap(), nullptr), "chip_entry != 0",
                          "ZFIT_LEGACY_FLOW");
    m_framework->set_facade(nullptr);
    HDB_CMP_ACTION_PT_INSTANCE* opened = nullptr;
    CDB_CHIP_DB_ENTRY* entry = nullptr;
    EXPECT_INTERNAL_ERROR(zfit_prepare_databases(&opened, &entry), "facade != NULL", "ZFIT_LEGACY_FLOW");
    EXPECT_INTERNAL_ERROR(options().execute(), "facade != 0", "ZFIT_LEGACY_FLOW");
    EXPECT_INTERNAL_ERROR(options().write_reports(true, ""), "facade != NULL", "ZFIT_LEGACY_FLOW");
    EXPECT_INTERNAL_ERROR(zfit_check_ios_family_support(nullptr), "facade != NULL", "ZFIT_LEGACY_FLOW");
    m_framework->set_facade(&facade());
}

// ---- Pinwatch databases ----

TEST_F(ZFIT_PREP_TEST, a_pinwatch_compile_of_a_full_selection_family_reopens_for_an_ordinary_compile) {
    struct CASE {
        DEV_FAMILY_ENUM family;
        bool produced;
        int stage;
    };
    for (const CASE& c : {CASE{SOREL, false, 4}, CASE{SUNDRA_V, true, 0}}) {
        SCOPED_TRACE(c.family);
        open(c.family, "AUTO");
        options().m_pinwatch = true;
        hdb_clear_call_log();
        HDB_CMP_ACTION_PT_INSTANCE* opened = nullptr;
        int stage = 0;
        zfit_prepare_pinwatch_database(&facade(), &opened, &stage);
        EXPECT_EQ(opened != nullptr, c.produced);
        EXPECT_EQ(stage, c.stage);
        const bool closed =
            zfit_log_has(hdb_get_call_log(), "HDB_NAME_MGR::close_cap_inst_for_delete <null>");
        EXPECT_EQ(closed, !c.produced);
        EXPECT_TRUE(zen_test::debug_lines_of("ZFIT_LEGACY_FLOW").size() > 0);

        // The whole opening: without a produced action point it is opened again with stage 4.
        facade().clear_call_log();
        ASSERT_TRUE(prepare());
        EXPECT_EQ(opened_stage(), c.stage);
        // A Pinwatch compile keeps its stored Pinwatch information.
        EXPECT_TRUE(cdb_get_deleted_pinwatch_names().empty());
    }
    options().m_pinwatch = false;
    HDB_CMP_ACTION_PT_INSTANCE* opened = nullptr;
    int stage = 0;
    EXPECT_INTERNAL_ERROR(zfit_prepare_pinwatch_database(&facade(), &opened, &stage),
                          "framework->m_pinwatch || framework->m_incremental_logiscan", "ZFIT_LEGACY_FLOW");
}

// ---- The ordinary preparation ----

struct TIMING_CASE {
    const char* name;
    bool compute_slack;
    bool eco;
    int compilation_mode;
    int reuse_mode;
    std::vector<std::string> tapi;
    std::vector<std::string> tdb;
    bool comparison_db_deleted;
};

TEST_F(ZFIT_PREP_TEST, the_timing_databases_are_readied_for_the_kind_of_run) {
    const TIMING_CASE cases[] = {
        {"ordinary", false, false, 0, 0, {"remove 0", "remove 1"}, {"save", "prepare_for_fit 1"}, true},
        {"incremental design", false, false, 2, 0, {"invalidate"}, {"save", "prepare_for_fit 1"}, true},
        {"ECO", false, true, 0, 0, {"invalidate"}, {"save", "prepare_for_fit 1"}, true},
        {"reusing an earlier compile",
         false,
         false,
         0,
         1,
         {"remove 0", "remove 1"},
         {"save", "prepare_for_fit 1"},
         false},
        {"slack computation", true, false, 0, 0, {}, {}, false},
    };
    for (const TIMING_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        open(SUNDRA_V, "AUTO");
        options().m_compute_slack = c.compute_slack;
        options().m_fitter_eco = c.eco;
        IDU_PROJECT_INFO::script_incremental_compilation_mode(c.compilation_mode);
        IDU_PROJECT_INFO::script_incremental_reuse_mode(c.reuse_mode);
        const size_t tapi_before = tapi_get_call_log().size();
        const size_t tdb_before = tdb_get_call_log().size();
        const size_t drl_before = thr_drl_get_log().size();

        zfit_prepare_netlist(&cap(), &chip());

        EXPECT_EQ(
            std::vector<std::string>(tapi_get_call_log().begin() + tapi_before, tapi_get_call_log().end()),
            c.tapi);
        EXPECT_EQ(std::vector<std::string>(tdb_get_call_log().begin() + tdb_before, tdb_get_call_log().end()),
                  c.tdb);
        bool found = false;
        for (size_t i = drl_before; i < thr_drl_get_log().size(); ++i)
            found = found || thr_drl_get_log()[i].symbol == "ztk_db_util_delete_comparison_db";
        EXPECT_EQ(found, c.comparison_db_deleted);
    }
}

TEST_F(ZFIT_PREP_TEST, the_ordinary_preparation_marks_the_netlist_and_sets_the_assignments) {
    options().m_device_part = "SU10F256C6";
    ASSERT_TRUE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_EQ(chip().get_atom_netlist()->get_int_attribute(28), 0);
    const std::vector<std::string>& zcu_log = zcu_get_call_log();
    // The settings files are read with the device of the option, then the part is set up.
    EXPECT_TRUE(zfit_log_has(zcu_log, "read_acf_assignment 1 SU10F256C6"));
    EXPECT_TRUE(zfit_log_has(zcu_log, "set_assignment 551 SU10F256C6 1"));
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "set_assignments"));
    EXPECT_TRUE(zfit_log_has(zcu_log, "prep_report_folder 1"));
    EXPECT_TRUE(zen_test::posted_ids().empty());
}

TEST_F(ZFIT_PREP_TEST, a_part_that_is_neither_known_nor_auto_fails_before_any_assignment_is_read) {
    options().m_device_part = "NOSUCHPART";
    EXPECT_FALSE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11731}));
    EXPECT_TRUE(zfit_log_lines(zcu_get_call_log(), "read_acf_assignment").empty());
    EXPECT_FALSE(zfit_log_has(m_framework->get_call_log(), "set_assignments"));

    // "auto" in any case is accepted.
    zen_test::take_posts();
    options().m_device_part = "auto";
    EXPECT_TRUE(zfit_prepare_netlist(&cap(), &chip()));
}

TEST_F(ZFIT_PREP_TEST, register_packing_is_assigned_where_the_family_has_the_variable) {
    options().m_packed_register = "MINIMIZE AREA";
    EXPECT_TRUE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11739}));
    EXPECT_TRUE(m_framework->get_assignments().empty());

    zen_test::take_posts();
    acf_set_register_packing_variable(SUNDRA_V, static_cast<ACF_VARIABLE_TYPE_ENUM>(704));
    EXPECT_TRUE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_TRUE(zen_test::posted_ids().empty());
    ASSERT_EQ(m_framework->get_assignments().size(), 1u);
    EXPECT_EQ(m_framework->get_assignments()[0].second, "MINIMIZE AREA");
}

TEST_F(ZFIT_PREP_TEST, without_reading_assignments_the_settings_files_are_left_alone) {
    options().m_read_assignments = false;
    EXPECT_TRUE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_TRUE(zfit_log_lines(zcu_get_call_log(), "read_acf_assignment").empty());

    // A failed read ends the preparation.
    options().m_read_assignments = true;
    m_framework->clear_call_log();
    zcu_script_read_acf_assignment_fails(true);
    EXPECT_FALSE(zfit_prepare_netlist(&cap(), &chip()));
    EXPECT_FALSE(zfit_log_has(m_framework->get_call_log(), "set_assignments"));
}

// ---- Device part and family ----

struct DEVICE_CASE {
    const char* name;
    const char* device; // the hierarchy device's name
    bool set_up_ok;
    bool set_up_explains;
    const char* set_up_part;
    bool ok;
    const char* message_part; // the part 11731 names; null when nothing is posted
};

// A family name selects automatically within that family, as "AUTO" does; only the chip's own family.
TEST_F(ZFIT_PREP_TEST, the_device_must_be_an_installed_fittable_part_auto_or_the_chips_family) {
    {
        DEV_DATABASE_BUILDER builder;
        builder.part(DEV_PART_MANAGER().get_part_enum_by_string("SU20F256C6"))->traits.insert(15);
    }
    const DEVICE_CASE cases[] = {
        {"auto", "auto", true, false, "", true, nullptr},
        {"installed part", "SU10F256C6", true, false, "", true, nullptr},
        {"the chip's family", "Sundra V", true, false, "", true, nullptr},
        {"another family", "Velmor V", true, false, "", false, "Velmor V"},
        {"part not to be fitted", "SU20F256C6", true, false, "", false, "SU20F256C6"},
        {"device not installed", "KR80F256C6", true, false, "", false, "KR80F256C6"},
        {"set-up names the part", "AUTO", false, false, "SU10F256C7", false, "SU10F256C7"},
        {"set-up explains itself", "AUTO", false, true, "", false, nullptr},
    };
    for (const DEVICE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        m_project->chip().get_device()->set_name(c.device);
        facade().script_set_up_device(c.set_up_ok, false, c.set_up_explains, c.set_up_part,
                                      "the set-up's own text");
        chip().set_part_enum_for_timing(static_cast<DEV_PART_ENUM>(7));

        EXPECT_EQ(zfit_set_up_device_part(&facade(), ""), c.ok);
        EXPECT_EQ(chip().get_part_enum_for_timing(), DEV_PART_INVALID);
        EXPECT_EQ(zfit_log_has(zen_test::debug_lines_of("ZFIT_LEGACY_FLOW"), "the set-up's own text"),
                  c.set_up_explains);
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        if (c.message_part == nullptr) {
            EXPECT_TRUE(posts.empty());
        } else {
            ASSERT_EQ(ids_of(posts), std::vector<unsigned>({11731}));
            EXPECT_NE(posts[0].text.find(c.message_part), std::string::npos) << posts[0].text;
        }
    }
}

TEST_F(ZFIT_PREP_TEST, an_eco_compile_keeps_the_part_of_the_chip_entry) {
    const DEV_PART_ENUM part = DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6");
    chip().set_part_enum(part);
    options().m_fitter_eco = true;
    EXPECT_TRUE(zfit_set_up_device_part(&facade(), "SU20F256C6"));
    EXPECT_EQ(m_project->chip().get_device()->get_name(), "SU10F256C6");

    // A generic part leaves the assignment alone.
    zfit_reset_compile_mode_states();
    chip().set_part_enum(DEV_PART_GENERIC);
    m_project->chip().get_device()->set_name("AUTO");
    EXPECT_TRUE(zfit_set_up_device_part(&facade(), "SU20F256C6"));
    EXPECT_EQ(m_project->chip().get_device()->get_name(), "AUTO");
}

struct FAMILY_CASE {
    const char* name;
    DEV_FAMILY_ENUM chip_family;
    DEV_FAMILY_ENUM netlist_family;
    const char* device;
    bool fixara_import;
    unsigned message;
};

TEST_F(ZFIT_PREP_TEST, a_netlist_synthesised_for_another_family_says_how_to_resynthesise) {
    const FAMILY_CASE cases[] = {
        {"same family", SUNDRA_V, SUNDRA_V, "AUTO", false, 0},
        {"no netlist family", SUNDRA_V, DEV_FAMILY_INVALID, "AUTO", false, 0},
        {"other family, part", SUNDRA_V, TAVIX, "SU10F256C6", false, 11723},
        {"other family, auto", SUNDRA_V, TAVIX, "AUTO", false, 11722},
        {"Fixara import not prepared", static_cast<DEV_FAMILY_ENUM>(45), TAVIX, "AUTO", true, 11757},
        {"Fixara without import", static_cast<DEV_FAMILY_ENUM>(45), TAVIX, "AUTO", false, 11722},
    };
    for (const FAMILY_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        chip().set_user_family_enum(c.chip_family);
        m_project->chip().get_device()->set_name(c.device);
        zfit_get_fixara_state()->m_fixara_compile = c.fixara_import;
        zfit_get_fixara_state()->m_prototype_import_compile = c.fixara_import;
        EXPECT_EQ(zfit_check_synthesis_family(&facade(), c.netlist_family), c.message == 0);
        EXPECT_EQ(ids_of(zen_test::take_posts()),
                  c.message != 0 ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
    }
}

// ---- The report folder ----

TEST_F(ZFIT_PREP_TEST, cleaning_the_report_folder_keeps_synthesis_folders_and_other_objects) {
    auto* report = new RDB_REPORT;
    auto* main_folder = new RDB_FOLDER_OBJECT("Top");
    report->add_main_folder(main_folder);
    for (const char* name : {"Technology Mapper", "Fitter", "PARTITION MERGE", "Assembler"})
        main_folder->add_object_to_list(new RDB_FOLDER_OBJECT(name));
    main_folder->add_object_to_list(new RDB_TEXT_OBJECT("Notes", "text"));
    RDB_REPORT::add_report("Top", 1, report);

    zfit_clean_report_folder("Top");

    std::vector<std::string> names;
    for (const RDB_OBJECT* object : *main_folder->get_object_list())
        names.push_back(object->get_name());
    EXPECT_EQ(names, std::vector<std::string>({"Technology Mapper", "PARTITION MERGE", "Notes"}));
    zfit_clean_report_folder("no such report");
}

// ---- Run modes ----

struct MODE_CASE {
    const char* name;
    DEV_FAMILY_ENUM family;
    bool check_ios;
    bool io_smart_recompile;
    int tdc; // -1: no option 637
    bool ok;
    unsigned message;
};

TEST_F(ZFIT_PREP_TEST, an_early_timing_estimate_runs_alone_on_a_family_that_has_it) {
    const MODE_CASE cases[] = {
        {"alone without option", TAVIX, false, false, -1, true, 0},
        {"alone, normal compilation", TAVIX, false, false, 79, true, 0},
        {"alone, other normal compilation", TAVIX, false, false, 80, true, 0},
        {"alone, other compilation", TAVIX, false, false, 81, false, 11760},
        {"with the I/O check", TAVIX, true, false, -1, false, 11759},
        {"with an I/O smart recompile", TAVIX, false, true, -1, false, 11759},
        {"family without it", SUNDRA_V, false, false, -1, false, 11758},
        {"I/O check on a family without it", static_cast<DEV_FAMILY_ENUM>(14), true, false, -1, false, 11748},
    };
    for (const MODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.family, "AUTO");
        options().m_early_timing_estimate = true;
        options().m_check_ios = c.check_ios;
        options().m_io_smart_recompile = c.io_smart_recompile;
        if (c.tdc >= 0)
            cap().set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(637),
                                  static_cast<ACF_ENUM_VALUE_ENUM>(c.tdc));
        EXPECT_EQ(zfit_apply_run_modes(), c.ok);
        EXPECT_EQ(ids_of(zen_test::take_posts()),
                  c.message != 0 ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
        EXPECT_TRUE(facade().early_timing_estimate_field());
        EXPECT_EQ(facade().check_ios_field(), c.check_ios);
    }
}

TEST_F(ZFIT_PREP_TEST, the_pre_placement_switches_are_set_even_when_the_modes_fail) {
    options().m_pre_placement = true;
    options().m_resource_allocation = true;
    options().m_early_timing_estimate = true; // Sundra V has no early timing estimate
    EXPECT_FALSE(zfit_apply_run_modes());
    for (const char* name : {"fit_stop_after_packing", "fit_report_lab_usage_stats", "fit_preplace_only"})
        EXPECT_TRUE(cfg_is_on(name, false)) << name;
    for (const char* name : {"fit_stop_after_packing", "fit_report_lab_usage_stats", "fit_preplace_only"})
        cfg_set_value(name, "off");
}

// ---- Incremental design ----

struct ZIC_CASE {
    const char* name;
    bool merged;        // the partition-merge segment exists
    int boundary_ports; // the synthesis boundary-port segment: 0 absent, 1 older, 2 newer than the database
    int mode;
    unsigned message; // 0: true
};

TEST_F(ZFIT_PREP_TEST, the_incremental_design_set_up_matches_the_segments_on_disk) {
    const ZIC_CASE cases[] = {
        {"nothing merged, off", false, 0, 0, 0},
        {"nothing merged, incremental", false, 0, 2, 11765},
        {"merged without boundary ports, off", true, 0, 0, 0},
        {"older boundary ports, off", true, 1, 0, 0},
        {"newer boundary ports, off", true, 2, 0, 11764},
        {"boundary ports, merge mode", true, 1, 1, 11766},
        {"boundary ports, incremental", true, 1, 2, 0},
        {"boundary ports, other mode", true, 1, 5, 0},
        {"no boundary ports, incremental", true, 0, 2, 11767},
        {"no boundary ports, merge mode", true, 0, 1, 0},
    };
    const std::string merge = zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "Top", "map_bb");
    const std::string database = zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "Top", "map");
    const std::string ports = zfit_segment_file_name(ZFIT_SEGMENT_BOUNDARY_PORT_DB, "Top", "map");
    for (const ZIC_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(merge);
        fs::remove(ports);
        if (c.merged)
            write_file(merge, "");
        write_file(database, "");
        if (c.boundary_ports != 0) {
            write_file(ports, "");
            const auto now = fs::last_write_time(database);
            fs::last_write_time(ports, c.boundary_ports == 1 ? now - std::chrono::hours(1)
                                                             : now + std::chrono::hours(1));
        }
        IDU_PROJECT_INFO::script_incremental_compilation_mode(c.mode);
        EXPECT_EQ(zfit_check_incremental_design(), c.message == 0);
        EXPECT_EQ(ids_of(zen_test::take_posts()),
                  c.message != 0 ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
    }

    // The partition manager's state flag fails the check without a message; no information passes it.
    IDU_PARTITION_MANAGER::script_state_flag(true);
    EXPECT_FALSE(zfit_check_incremental_design());
    IDU_PARTITION_MANAGER::script_state_flag(false);
    IDU_PROJECT_INFO::script_load_fails(true);
    EXPECT_TRUE(zfit_check_incremental_design());
    EXPECT_TRUE(zen_test::posted_ids().empty());
    IDU_PARTITION_MANAGER::script_absent(true);
    EXPECT_INTERNAL_ERROR(zfit_check_incremental_design(), "idu_mgr", "ZFIT_LEGACY_FLOW");
}

// ---- I/O smart recompile ----

TEST_F(ZFIT_PREP_TEST, an_io_smart_recompile_needs_an_earlier_fit_of_a_family_that_has_it) {
    // No earlier fit.
    options().m_io_smart_recompile = true;
    EXPECT_FALSE(zfit_prepare_io_smart_recompile(&cap(), &chip()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11726}));

    // Fitted, routed, on a family without it: still sets up the family and the part.
    zen_test::take_posts();
    cap().set_compile_status(14);
    CDB_RE_NETLIST_BUILDER(*chip().get_re_netlist()).add_node(1, 0);
    EXPECT_FALSE(zfit_prepare_io_smart_recompile(&cap(), &chip()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11728}));
    EXPECT_EQ(chip().get_part_enum(), DEV_PART_GENERIC);

    // Without reading assignments it cannot run at all.
    zen_test::take_posts();
    options().m_read_assignments = false;
    EXPECT_FALSE(zfit_prepare_io_smart_recompile(&cap(), &chip()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({11728, 11730}));
}

TEST_F(ZFIT_PREP_TEST, an_io_smart_recompile_of_a_fitted_part_keeps_that_part) {
    open(KORRIN, "KR10F256C6");
    options().m_io_smart_recompile = true;
    cap().set_compile_status(14);
    CDB_RE_NETLIST_BUILDER(*chip().get_re_netlist()).add_node(1, 0);
    const DEV_PART_ENUM part = DEV_PART_MANAGER().get_part_enum_by_string("KR10F256C6");

    EXPECT_TRUE(zfit_prepare_io_smart_recompile(&cap(), &chip()));
    EXPECT_EQ(chip().get_part_enum(), part);
    EXPECT_EQ(facade().part_field(), part);
    EXPECT_TRUE(zfit_log_has(zcu_get_call_log(), "read_acf_assignment 1 null"));
    EXPECT_TRUE(zfit_log_has(zcu_get_call_log(), "set_assignment 551 KR10F256C6 1"));
    EXPECT_TRUE(zen_test::posted_ids().empty());

    // A fit without a routing netlist cannot be.
    chip().get_re_netlist()->clear_all_data();
    EXPECT_INTERNAL_ERROR(zfit_prepare_io_smart_recompile(&cap(), &chip()),
                          "chip_entry->get_re_netlist()->has_nodes()", "ZFIT_LEGACY_FLOW");
}

// ---- The whole stage ----

TEST_F(ZFIT_PREP_TEST,
       the_stage_sets_up_the_wildcards_and_checks_the_incremental_design_unless_checking_ios) {
    hdb_clear_call_log();
    ASSERT_TRUE(options().initialize_databases());
    std::vector<std::string> wildcards =
        zfit_log_lines(hdb_get_call_log(), "HDB_SYNONYMS_MANAGER::initialize_wildcards");
    ASSERT_EQ(wildcards.size(), 2u);
    EXPECT_NE(wildcards[0].find("20"), std::string::npos);
    EXPECT_NE(wildcards[1].find("23"), std::string::npos);

    // The incremental check fails the stage, but not an I/O check's.
    IDU_PARTITION_MANAGER::script_state_flag(true);
    EXPECT_FALSE(options().initialize_databases());
    options().m_check_ios = true;
    EXPECT_TRUE(options().initialize_databases());
}

} // namespace

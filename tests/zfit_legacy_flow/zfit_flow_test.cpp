// The road of run_legacy_fitter_flow on the shipped sample project.
#include "zen_test.h"
#include "zen_commit_kill.h"

#include <nlohmann/json.hpp>

#include "zfit_flow_fixture.h"
#include "zfit_framework.h"
#include "zfit_legacy_flow.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "blockcfgdb/u2b_config_db.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "dynload/thr_drl.h"
#include "compframe/cmp_fit_stamp.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "keyvaluebase/idb_database.h"
#include "logicstore/logdb_database.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "placeengine/fmain_placer.h"
#include "projectcore/pjc_project.h"
#include "projectinfo/idu_project_info.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_writer.h"
#include "settingsfile/cfg_settings.h"
#include "tclglue/ktcl_package.h"
#include "testswitch/tst_switch.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"
#include "toolkitutil/ztk_pr_utility.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample, with its output folder in the temporary folder instead of the source tree: one folder per
// test and process, since the binary runs in order and shuffled side by side and each test reads the
// files its own run wrote.
std::unique_ptr<CMP_PROJECT> open_sample(std::string* error) {
    const std::string folder =
        (std::filesystem::temp_directory_path() /
         (std::string("zfit_flow_test_project_") + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    return cmp_open_project_text(read_file(SAMPLE + "/project.json"), read_file(SAMPLE + "/zentor.ini"), folder,
                                 error);
}

class ZFIT_FLOW_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_options = std::make_unique<ZFIT_OPTIONS_SNAPSHOT>();
        std::string error;
        m_project = open_sample(&error);
        ASSERT_NE(m_project, nullptr) << error;
        m_framework = ZCU_FRAMEWORK::get_zcu_instance();
        m_framework->set_facade(m_project->get_facade());
        m_framework->set_cap(m_project->get_revision_name());
        m_framework->set_project(SAMPLE);
    }

    void TearDown() override {
        m_options.reset();
        m_project.reset();
        if (!m_db_dir.empty()) {
            gen_set_db_dir_full_name("");
            std::filesystem::remove_all(m_db_dir);
        }
        STANDIN_TEST::TearDown();
    }

    int run() { return zfit_run_legacy_fitter_flow(nullptr); }

    // An empty database folder of the test process's own, removed after the test.
    void use_fresh_db_dir() {
        m_db_dir = (std::filesystem::temp_directory_path() / ("zfit_flow_test_" + std::to_string(::getpid())))
                       .string();
        std::filesystem::remove_all(m_db_dir);
        std::filesystem::create_directories(m_db_dir);
        gen_set_db_dir_full_name(m_db_dir);
    }

    // The debug lines of the run, every module, in order.
    static std::vector<std::string> debug_texts() {
        std::vector<std::string> texts;
        for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
            texts.push_back(line.text);
        return texts;
    }

    // Position of the first line at or after from that equals text; npos-like size() when absent.
    static size_t find(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
        auto it = std::find(lines.begin() + std::min(from, lines.size()), lines.end(), text);
        return static_cast<size_t>(it - lines.begin());
    }

    static bool has(const std::vector<std::string>& lines, const std::string& text) {
        return find(lines, text) < lines.size();
    }

    // Framework steps in call order, without the other log lines.
    std::vector<std::string> steps() const {
        static const std::vector<std::string> STEPS = {"create_facade", "parallel_begin",
                                                       "trigger_ie",    "write_named_databases 1 0",
                                                       "parallel_end",  "release_databases"};
        std::vector<std::string> out;
        for (const std::string& line : m_framework->get_call_log())
            if (std::find(STEPS.begin(), STEPS.end(), line) != STEPS.end())
                out.push_back(line);
        return out;
    }

    ZFIT_FRAMEWORK& options() { return *ZFIT_FRAMEWORK::instance(); }
    CMP_FACADE& facade() { return *m_project->get_facade(); }

    // A fresh copy of the sample as the framework's project.
    void reopen_sample() {
        std::string error;
        m_project = open_sample(&error);
        ASSERT_NE(m_project, nullptr) << error;
        m_framework->set_facade(m_project->get_facade());
        m_framework->set_project(SAMPLE);
    }

    // The incremental-design flow on merged partitions with the boundary ports of synthesis.
    void set_up_incremental_design(bool partitions_safe) {
        use_fresh_db_dir();
        for (const std::string& file :
             {zfit_segment_file_name(ZFIT_SEGMENT_HIERARCHY_DB, "sample", "map_bb"),
              zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "sample", "map_bb"),
              zfit_segment_file_name(ZFIT_SEGMENT_BOUNDARY_PORT_DB, "sample", "map")}) {
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            std::ofstream(file) << "";
        }
        IDU_PROJECT_INFO::script_incremental_compilation_mode(2);
        BPM_BOUNDARY_PORT_MANAGER::store_bp_info("sample", "map", {"top"});
        BPM_BOUNDARY_PORT_MANAGER::script_partitions_safe(partitions_safe);
    }

    std::unique_ptr<ZFIT_OPTIONS_SNAPSHOT> m_options;
    std::unique_ptr<CMP_PROJECT> m_project;
    ZCU_FRAMEWORK* m_framework = nullptr;
    std::string m_db_dir;
};

std::unique_ptr<U2B_CONFIG_DB>& u2b_config_db() {
    static std::unique_ptr<U2B_CONFIG_DB> s_db;
    return s_db;
}

std::vector<std::string> profiler_scopes() {
    std::vector<std::string> names;
    for (const GEN_PROFILE_EVENT& event : gen_profile_get_log())
        // The scopes of the command's own stages (partition processing and the fitter report have theirs).
        if (event.source == GEN_PROFILE_SCOPE && event.open && event.tag == "ZFIT_LEGACY_FLOW" &&
            event.name != "Process Partitions" && event.name != "Create Fitter Reports")
            names.push_back(event.name + (event.category.empty() ? "" : " / " + event.category));
    return names;
}

TEST_F(ZFIT_FLOW_TEST, the_sample_fits_with_every_stage_in_order) {
    EXPECT_EQ(run(), 0);

    EXPECT_EQ(steps(),
              std::vector<std::string>({"create_facade", "parallel_begin", "trigger_ie",
                                        "write_named_databases 1 0", "parallel_end", "release_databases"}));
    std::vector<std::string> lines = debug_texts();
    size_t mpp = find(lines, "trigger_substate_ie MPP");
    size_t selection = find(lines, "MPP Begin", mpp);
    size_t selected = find(lines, "MPP End", selection);
    // The device-options panel is filed by a report manager of its own right after selection.
    size_t panel_103 = find(lines, "RPT_MANAGER Created...", selected);
    size_t fitter = find(lines, "trigger_substate_ie FITTER", panel_103);
    EXPECT_EQ(panel_103, selected + 1);
    size_t placer = find(lines, "fmain_start 15 1", fitter);
    size_t reports = find(lines, "Creating report panel - RPT_COLLECTOR_PANEL_ENUM = 1  ...", placer);
    size_t finished = find(lines, "Work finished.", reports);
    ASSERT_LT(finished, lines.size());
    const std::vector<std::string>& facade_log = m_project->get_facade()->get_call_log();
    EXPECT_NE(std::find(facade_log.begin(), facade_log.end(), "set_text_and_flag \"\" false"),
              facade_log.end());
    EXPECT_FALSE(has(lines, "Work failed!"));

    // The placer placed the pins, the PLL and the logic (in the die's LABs) and the fit is recorded.
    CDB_CHIP_DB_ENTRY* chip = m_project->get_chip_entry();
    for (CDB_ATOM_NODE* atom : chip->get_atom_netlist()->get_node_list()) {
        if (atom->is_pin() || atom->is_pll()) {
            EXPECT_NE(atom->get_location_index(), ZEN_ALL_ONES) << atom->get_name();
        }
    }
    EXPECT_TRUE(chip->get_fit_successful());
    EXPECT_TRUE(chip->netlist_is_good());
    EXPECT_TRUE(m_project->get_cap()->test_compile_status(14));
    EXPECT_TRUE(zen_test::posted_ids().empty() ||
                std::none_of(MSG_LOG::posts().begin(), MSG_LOG::posts().end(),
                             [](const MSG_LOG_ENTRY& e) { return e.type == MSG_POST_TYPE_ERROR; }));
    // The report went to the output folder in both forms; the release destroyed the atom editor.
    const std::string output = m_project->get_output_folder() + "/sample.fit";
    EXPECT_TRUE(std::ifstream(output + ".rpt").good());
    EXPECT_TRUE(std::ifstream(output + ".json").good());
    EXPECT_TRUE(has(lines, "amm_destroy"));
}

// The cells of the pin's row under the titles, in every pin table of the JSON report.
void find_pin_rows(const nlohmann::json& node, const std::string& pin,
                   std::vector<std::map<std::string, std::string>>* rows) {
    if (node.is_object() && node.contains("rows") && !node["rows"].empty() &&
        node["rows"][0][0] == "Pin Name") {
        const nlohmann::json& titles = node["rows"][0];
        for (const nlohmann::json& row : node["rows"]) {
            if (row[0] != pin)
                continue;
            std::map<std::string, std::string> cells;
            for (size_t i = 0; i < row.size() && i < titles.size(); ++i)
                cells[titles[i]] = row[i];
            rows->push_back(cells);
        }
    }
    if (node.is_structured())
        for (const nlohmann::json& child : node)
            find_pin_rows(child, pin, rows);
}

TEST_F(ZFIT_FLOW_TEST, the_sample_report_shows_its_pins_at_their_assigned_locations) {
    ASSERT_EQ(run(), 0);
    const nlohmann::json report =
        nlohmann::json::parse(read_file(m_project->get_output_folder() + "/sample.fit.json"));
    for (const auto& pin : std::vector<std::pair<std::string, std::string>>{{"clk", "A1"}, {"dout", "A8"}}) {
        std::vector<std::map<std::string, std::string>> rows;
        find_pin_rows(report, pin.first, &rows);
        ASSERT_EQ(rows.size(), 1u) << pin.first;
        EXPECT_EQ(rows[0]["Pin #"], pin.second) << pin.first;
        EXPECT_EQ(rows[0]["Location Assigned By"], "User") << pin.first;
    }
}

TEST_F(ZFIT_FLOW_TEST, a_location_the_part_lacks_fails_the_run_with_the_placer_message) {
    hdb_find_instance_name("top|dout")
        ->set_location_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(200), "PIN_Z99");
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(has(debug_texts(), "Work failed!"));
    auto post = std::find_if(MSG_LOG::posts().begin(), MSG_LOG::posts().end(),
                             [](const MSG_LOG_ENTRY& e) { return e.id == FMAIN_MSG_NO_SUCH_LOCATION; });
    ASSERT_NE(post, MSG_LOG::posts().end());
    EXPECT_EQ(post->text,
              "Can't place top|dout at location PIN_Z99 -- part SU10F256C6 has no such location for it");
}

TEST_F(ZFIT_FLOW_TEST, a_second_run_in_eco_mode_takes_the_reuse_road_on_the_fitted_netlist) {
    ASSERT_EQ(run(), 0);
    options().m_fitter_eco = true;
    options().m_eco_allow_no_changes = true;
    EXPECT_EQ(run(), 0);
    std::vector<unsigned> ids = zen_test::posted_ids();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 11745u), ids.end());
    EXPECT_TRUE(has(debug_texts(), "Incremental compilation will use part, SU10F256C6"));
    EXPECT_TRUE(has(debug_texts(), "fmain_start 0 1"));
}

TEST_F(ZFIT_FLOW_TEST, the_stages_drive_the_outside_databases_in_order) {
    PJC_PROJECT* project = PJC_PROJECT::open_current_project("sample");
    u2b_config_db().reset(new U2B_CONFIG_DB);
    m_project->get_chip_entry()->set_u2b_config_db(u2b_config_db().get());
    IDB_DATABASE::create_default();
    ASSERT_EQ(run(), 0);

    // The framework knows the project by its file name; the project handle went back.
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "set_project sample"));
    EXPECT_FALSE(project->get_write_assignments_on_project_close_in_regtest_mode());
    EXPECT_EQ(project->get_reference_count(), 1);
    EXPECT_EQ(uw2_get_call_log(), std::vector<std::string>({"init_data", "send_data"}));

    // Timing databases: preparation, database stage, release.
    EXPECT_EQ(tapi_get_call_log(), std::vector<std::string>({"remove 0", "remove 1", "read 5"}));
    EXPECT_EQ(tdb_get_call_log(), std::vector<std::string>({"save", "prepare_for_fit 1", "save",
                                                            "end_netlist", "free_netlist 0"}));
    EXPECT_EQ(LOGDB_DATABASE::get_call_log(),
              std::vector<std::string>(
                  {"initialize sample 2", "delete sample 2", "copy sample 1 2", "commit", "unload"}));
    EXPECT_EQ(LOGDB_DATABASE::get_database(), nullptr);
    EXPECT_EQ(cut_rpt_get_summary_log(), std::vector<std::string>({"update_summary 2 1 0 0 0"}));
    EXPECT_EQ(u2b_config_db()->get_synch_count(), 1);
    EXPECT_EQ(IDB_DATABASE::get_call_log(),
              std::vector<std::string>({"write_to_disk sample", "set_default null"}));
    EXPECT_EQ(IDB_DATABASE::get_instance(), nullptr);

    std::vector<std::string> wildcards = zfit_log_lines(hdb_get_call_log(), "HDB_SYNONYMS_MANAGER::");
    ASSERT_EQ(wildcards.size(), 4u);
    EXPECT_NE(wildcards[0].find("initialize_wildcards"), std::string::npos);
    EXPECT_NE(wildcards[1].find("initialize_wildcards"), std::string::npos);
    EXPECT_EQ(wildcards[2], "HDB_SYNONYMS_MANAGER::print_conflict_wildcards");
    EXPECT_EQ(wildcards[3], "HDB_SYNONYMS_MANAGER::release_wildcards");

    EXPECT_EQ(profiler_scopes(),
              std::vector<std::string>(
                  {"Execute ZFIT Framework / Fitter - Other", "MPP", "write_reports / Reports & Databases",
                   "write_databases / Reports & Databases", "release_databases / Reports & Databases"}));
    const std::vector<std::pair<std::string, std::string>> meminfo = {
        {"MPP", "start"}, {"FITTER", "start"}, {"FITTER", "end"}};
    std::vector<std::pair<std::string, std::string>> flow_meminfo;
    for (const auto& point : gen_meminfo_get_log())
        if (point.first == "MPP" || point.first == "FITTER")
            flow_meminfo.push_back(point);
    EXPECT_EQ(flow_meminfo, meminfo);
    EXPECT_EQ(facade().progress_ranges(), (std::vector<std::pair<int, int>>{{0, 10}, {10, 100}}));
    m_project->get_chip_entry()->set_u2b_config_db(nullptr);
}

TEST_F(ZFIT_FLOW_TEST, an_auto_run_ends_after_device_selection_and_still_writes_reports_and_databases) {
    options().m_auto = true;
    EXPECT_EQ(run(), 0);
    std::vector<std::string> lines = debug_texts();
    EXPECT_TRUE(has(lines, "trigger_substate_ie MPP"));
    EXPECT_FALSE(has(lines, "trigger_substate_ie FITTER"));
    EXPECT_TRUE(zfit_log_lines(lines, "fmain_start").empty());
    EXPECT_EQ(cut_rpt_get_summary_log(), std::vector<std::string>({"update_summary 2 1 0 0 0"}));
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "write_named_databases 1 0"));
}

TEST_F(ZFIT_FLOW_TEST, an_io_check_announces_its_flow_and_files_no_options_panel_after_a_good_selection) {
    options().m_check_ios = true;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(m_framework->get_exe_flows(), std::vector<int>({11}));
    EXPECT_FALSE(zfit_log_has(facade().get_call_log(), "set_text_and_flag \"\" false"));
    EXPECT_EQ(cut_rpt_get_summary_log(), std::vector<std::string>({"update_summary 9 1 0 0 0"}));
    EXPECT_TRUE(m_project->get_chip_entry()->get_fit_ran_check_ios());
}

TEST_F(ZFIT_FLOW_TEST, help_runs_nothing) {
    Tcl_FindExecutable(nullptr);
    Tcl_Interp* interp = Tcl_CreateInterp();
    ASSERT_EQ(Zentor_host_Init(interp), TCL_OK);
    ASSERT_EQ(Tcl_EvalEx(interp, "load {} Legacy_fitter", -1, TCL_EVAL_GLOBAL), TCL_OK);
    EXPECT_EQ(Tcl_EvalEx(interp, "::zentor::legacy_fitter::run_legacy_fitter_flow -h", -1, TCL_EVAL_GLOBAL),
              TCL_OK);
    Tcl_DeleteInterp(interp);
    EXPECT_FALSE(zfit_log_has(m_framework->get_call_log(), "create_facade"));
    EXPECT_TRUE(uw2_get_call_log().empty());
}

struct INCREMENTAL_CASE {
    const char* name;
    bool partitions_safe;
    bool debug_switch;
    bool split;
    bool stops;
};

TEST_F(ZFIT_FLOW_TEST, an_incremental_design_run_saves_its_boundary_ports_and_splits_the_netlist) {
    const INCREMENTAL_CASE cases[] = {
        {"safe partitions", true, false, true, false},
        {"partitions not safe to split", false, false, false, false},
        {"not safe, debugging", false, true, false, true},
    };
    for (const INCREMENTAL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reopen_sample();
        set_up_incremental_design(c.partitions_safe);
        zen_test::SCOPED_SWITCH debug_switch("zid_debug_ini", c.debug_switch ? "on" : "off");
        MSG_LOG::clear();

        if (c.stops) {
            EXPECT_INTERNAL_ERROR(run(), "partitions_ok", "ZFIT_LEGACY_FLOW");
        } else {
            EXPECT_EQ(run(), 0);
            std::vector<std::string> lines = debug_texts();
            EXPECT_TRUE(has(lines, "Preserving but invalidating TAPI for ZIC iDAT..."));
            EXPECT_TRUE(has(lines, "   using DBM_TYPE_CMP"));
            EXPECT_EQ(has(lines, "Invoking splitter at end of successful fit..."), c.split);
            EXPECT_EQ(has(lines, "asplit_start"), c.split);
            EXPECT_EQ(has(lines, "ERROR: partitions not safe to split!"), !c.partitions_safe);
            std::vector<unsigned> ids = zen_test::posted_ids();
            EXPECT_EQ(std::count(ids.begin(), ids.end(), 11769u), c.partitions_safe ? 0 : 1);
            EXPECT_TRUE(has(lines, "bpm_drl_boundary_port_manager_delete"));
            EXPECT_EQ(options().m_bp_manager, nullptr);
            // The compiled boundary ports are there for the next run.
            BPM_BOUNDARY_PORT_MANAGER saved;
            EXPECT_TRUE(saved.load_bp_info("sample", "cmp"));
        }
    }
}

// ---- The execute stage ----

struct PINWATCH_FAMILY_CASE {
    const char* name;
    int family;
    bool override_switch;
    unsigned message;
};

TEST_F(ZFIT_FLOW_TEST, pinwatch_is_refused_on_families_for_eco_or_without_it) {
    const PINWATCH_FAMILY_CASE cases[] = {
        {"family with ECO support", 8, false, 11740},
        {"ECO support forced", 6, true, 11740},
        {"family without either", 37, false, 11741},
    };
    for (const PINWATCH_FAMILY_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CMP_TEST_PROJECT project(static_cast<DEV_FAMILY_ENUM>(c.family));
        m_framework->set_facade(&project.facade());
        zen_test::SCOPED_SWITCH eco_override("has_fitter_eco_support_override",
                                             c.override_switch ? "on" : "off");
        options().m_pinwatch = true;
        zfit_reset_compile_mode_states();
        EXPECT_FALSE(options().execute());
        EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({c.message}));
        EXPECT_TRUE(zfit_log_lines(zcu_get_call_log(), "check_blackbox_resolved").empty());
        zen_test::take_posts();
    }
    m_framework->set_facade(&facade());
}

TEST_F(ZFIT_FLOW_TEST, the_temporary_report_is_deleted_after_execute_when_its_file_exists) {
    use_fresh_db_dir();
    options().m_auto = true;
    EXPECT_TRUE(options().initialize_databases());
    const std::string type_name = rdb_report_type_to_string(12);
    RDB_REPORT::add_report("sample", 12, new RDB_REPORT);

    options().execute();
    EXPECT_NE(RDB_REPORT::get_report("sample", 12), nullptr);

    std::ofstream(zfit_segment_file_name(ZFIT_SEGMENT_REPORT_DB, "sample", type_name.c_str())) << "";
    options().execute();
    EXPECT_EQ(RDB_REPORT::get_report("sample", 12), nullptr);
}

// ---- The report stage ----

TEST_F(ZFIT_FLOW_TEST, an_eco_compile_can_skip_its_reports) {
    options().m_fitter_eco = true;
    zfit_reset_compile_mode_states();
    m_project->get_cap()->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(639),
                                          static_cast<ACF_ENUM_VALUE_ENUM>(3));
    EXPECT_FALSE(options().write_reports(false, ""));
    EXPECT_TRUE(options().write_reports(true, ""));
    EXPECT_TRUE(has(debug_texts(), "Skipping report generation for ECO compile"));
    EXPECT_TRUE(cut_rpt_get_summary_log().empty());

    // Without the option a failed ECO compile writes none either.
    m_project->get_cap()->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(639),
                                          static_cast<ACF_ENUM_VALUE_ENUM>(2));
    EXPECT_FALSE(options().write_reports(false, ""));
    EXPECT_TRUE(has(debug_texts(), "Re-using Post-fit Netlists: Skip writing reports if the fitter failed."));
    EXPECT_TRUE(cut_rpt_get_summary_log().empty());
}

// A report that cannot be written (here its output folder is a regular file, which fails for root too)
// is an error naming the file, and the run fails.
TEST_F(ZFIT_FLOW_TEST, a_report_that_cannot_be_written_fails_the_run_with_the_file_named) {
    const std::string blocker = "zfit_flow_test_blocker_" + std::to_string(::getpid());
    std::ofstream(blocker) << "not a folder";
    m_project->get_facade()->script_output_folder(blocker + "/output");

    EXPECT_EQ(run(), 1);
    const std::string path = blocker + "/output/sample.fit.rpt";
    const auto& posts = MSG_LOG::posts();
    auto error = std::find_if(posts.begin(), posts.end(), [](const MSG_LOG_ENTRY& e) {
        return e.id == RDB_MSG_CANNOT_WRITE_REPORT_FILE;
    });
    ASSERT_NE(error, posts.end());
    EXPECT_EQ(error->type, MSG_POST_TYPE_ERROR);
    EXPECT_EQ(error->text, "Cannot write the report file " + path + ": Not a directory");
    EXPECT_TRUE(has(debug_texts(), "Work failed!"));
    EXPECT_FALSE(has(debug_texts(), "Work finished."));
    std::filesystem::remove(blocker);
}

struct ACCESS_CASE {
    const char* name;
    std::uint64_t count;
    bool regtest;
    bool customer_release;
    bool stops;
};

TEST_F(ZFIT_FLOW_TEST, a_switch_read_too_often_stops_the_report_stage_outside_regression_tests) {
    const ACCESS_CASE cases[] = {
        {"at the limit", 2000000, false, false, false},
        {"over the limit", 2000001, false, false, true},
        {"regression test", 2000001, true, false, false},
        {"customer release", 2000001, false, true, false},
    };
    for (const ACCESS_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        cfg_set_access_count("hot_switch", c.count);
        tst_set_regtest_mode(c.regtest);
        m_framework->script_customer_release(c.customer_release);
        if (c.stops) {
            EXPECT_INTERNAL_ERROR(
                options().write_reports(true, ""),
                "INI variable hot_switch was accessed 2000001 times in the fitter.  Please fix this.",
                "ZFIT_LEGACY_FLOW");
        } else {
            EXPECT_TRUE(options().write_reports(true, ""));
        }
    }
    tst_set_regtest_mode(false);
    m_framework->script_customer_release(false);
    cfg_set_access_count("hot_switch", 0);
}

// ---- The database stage ----

TEST_F(ZFIT_FLOW_TEST, a_failed_run_that_reused_netlists_or_smart_recompiled_adds_nothing) {
    options().m_pinwatch = true;
    EXPECT_FALSE(options().write_databases(false));
    EXPECT_TRUE(
        has(debug_texts(), "Failed while re-using post-fit netlists: Results were not added to database."));
    options().m_pinwatch = false;

    // An I/O smart recompile still drops the partition utility.
    options().m_io_smart_recompile = true;
    ZTK_PR_UTILITY::get_instance(true);
    EXPECT_TRUE(options().write_databases(false));
    EXPECT_EQ(ZTK_PR_UTILITY::get_instance(false), nullptr);
    EXPECT_TRUE(zfit_log_lines(m_framework->get_call_log(), "write_named_databases").empty());
    EXPECT_TRUE(tdb_get_call_log().empty());
}

TEST_F(ZFIT_FLOW_TEST, the_settings_file_is_written_only_while_the_assignments_were) {
    m_framework->script_write_zsf(true);
    EXPECT_TRUE(options().write_databases(true));
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "write_zsf"));

    m_framework->clear_call_log();
    m_framework->script_step_fails("write_assignments", true);
    EXPECT_FALSE(options().write_databases(true));
    EXPECT_FALSE(zfit_log_has(m_framework->get_call_log(), "write_zsf"));
    // The named databases are still written, but their segments stay.
    EXPECT_TRUE(zfit_log_has(m_framework->get_call_log(), "write_named_databases 1 0"));
    m_framework->script_write_zsf(false);
}

struct BOUNDARY_CASE {
    const char* name;
    bool ok;
    bool failed_mode; // facade mode query B
    bool post_operations_database;
    bool early_timing_estimate;
    bool check_ios;
    const char* saved; // "" when not saved
    unsigned message;
    bool split;
};

TEST_F(ZFIT_FLOW_TEST, the_boundary_ports_are_saved_and_the_netlist_split_after_a_good_incremental_fit) {
    const BOUNDARY_CASE cases[] = {
        {"good fit", true, false, false, false, false, "save sample cmp", 0, true},
        {"post-operations database", true, false, true, false, false, "save sample fitter_post_operations", 0,
         true},
        {"early timing estimate", true, false, false, true, false, "save sample cmp", 11762, false},
        {"I/O check", true, false, false, false, true, "save sample cmp", 11763, false},
        {"failed fit", false, false, false, false, false, "save sample cmp", 0, false},
        {"failed fit the facade keeps", false, true, false, false, false, "", 0, false},
    };
    for (const BOUNDARY_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BPM_BOUNDARY_PORT_MANAGER::store_bp_info("sample", "map", {"top"});
        auto* manager = new BPM_BOUNDARY_PORT_MANAGER;
        ASSERT_TRUE(manager->load_bp_info("sample", "map"));
        options().m_bp_manager = manager;
        options().m_write_fitter_post_operations_database = c.post_operations_database;
        facade().script_mode(1, c.failed_mode);
        facade().script_early_timing_estimate(c.early_timing_estimate);
        facade().script_check_ios(c.check_ios);
        const size_t tapi_before = tapi_get_call_log().size();
        MSG_LOG::clear();

        options().write_databases(c.ok);

        EXPECT_EQ(zfit_log_lines(manager->get_call_log(), "save "),
                  *c.saved != '\0' ? std::vector<std::string>{c.saved} : std::vector<std::string>{});
        std::vector<std::string> tapi(tapi_get_call_log().begin() + tapi_before, tapi_get_call_log().end());
        EXPECT_EQ(zfit_log_lines(tapi, "remove "),
                  std::vector<std::string>({"remove 0", "remove 1", "remove 2", "remove 3"}));
        EXPECT_EQ(zen_test::posted_ids(),
                  c.message != 0 ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
        EXPECT_EQ(has(debug_texts(), "Invoking splitter at end of successful fit..."), c.split);
        delete manager;
        options().m_bp_manager = nullptr;
    }

    // A manager outside the incremental-design flow cannot be saved.
    options().m_bp_manager = new BPM_BOUNDARY_PORT_MANAGER;
    facade().script_mode(1, false);
    EXPECT_INTERNAL_ERROR(options().write_databases(true), "m_bp_manager->is_zid_flow()", "ZFIT_LEGACY_FLOW");
}

// ---- The release stage ----

TEST_F(ZFIT_FLOW_TEST, the_release_deletes_the_boundary_port_manager) {
    options().m_bp_manager = new BPM_BOUNDARY_PORT_MANAGER;
    LOGDB_DATABASE::initialize("sample", 2);
    EXPECT_TRUE(options().release_databases());
    EXPECT_EQ(options().m_bp_manager, nullptr);
    EXPECT_TRUE(zfit_log_has(zen_test::debug_lines_of("PORTBOUNDS"), "bpm_drl_boundary_port_manager_delete"));
    EXPECT_TRUE(zfit_log_has(zen_test::debug_lines_of("ATOMEDIT"), "amm_destroy"));
    EXPECT_EQ(LOGDB_DATABASE::get_database(), nullptr);
    EXPECT_EQ(tapi_get_call_log(), std::vector<std::string>({"read 5"}));
    EXPECT_EQ(tdb_get_call_log(), std::vector<std::string>({"end_netlist", "free_netlist 0"}));

    m_framework->script_step_fails("release_databases", true);
    EXPECT_FALSE(options().release_databases());
}

TEST_F(ZFIT_FLOW_TEST, a_second_run_in_the_process_works_on_its_own_project) {
    ASSERT_EQ(run(), 0);
    std::string error;
    m_project = open_sample(&error);
    ASSERT_NE(m_project, nullptr) << error;
    m_framework->set_facade(m_project->get_facade());
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(m_project->get_chip_entry()->get_fit_successful());
}

TEST_F(ZFIT_FLOW_TEST, an_internal_error_mid_run_still_ends_the_run_and_the_next_run_works) {
    // Partitions not safe to split stop the fitter sub-state while the run holds its boundary-port
    // manager.
    set_up_incremental_design(false);
    {
        zen_test::SCOPED_SWITCH debug_switch("zid_debug_ini", "on");
        std::ostringstream console;
        MSG_LOG::set_console(&console);
        EXPECT_INTERNAL_ERROR(run(), "partitions_ok", "ZFIT_LEGACY_FLOW");
        MSG_LOG::set_console(&std::cout);

        const std::vector<std::string>& log = m_framework->get_call_log();
        EXPECT_TRUE(zfit_log_has(log, "parallel_end"));
        EXPECT_TRUE(zfit_log_has(log, "release_databases"));
        EXPECT_EQ(uw2_get_call_log(), std::vector<std::string>({"init_data", "send_data"}));
        EXPECT_EQ(options().m_bp_manager, nullptr);
        EXPECT_TRUE(has(debug_texts(), "Work failed!"));
        EXPECT_NE(console.str().find("Work failed!\nFitter failed: part "), std::string::npos)
            << console.str();
        // The summary counts the internal error that stopped the run.
        EXPECT_NE(console.str().find("; 1 error, "), std::string::npos) << console.str();
    }

    // The same process goes on with an ordinary run.
    IDU_PROJECT_INFO::script_incremental_compilation_mode(0);
    use_fresh_db_dir();
    reopen_sample();
    MSG_LOG::clear();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(m_project->get_chip_entry()->get_fit_successful());
    EXPECT_TRUE(has(debug_texts(), "Work finished."));
}

TEST_F(ZFIT_FLOW_TEST, the_console_shows_the_posted_messages_and_the_closing_lines_without_debug_lines) {
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    const int result = run();
    MSG_LOG::set_console(&std::cout);
    ASSERT_EQ(result, 0);

    // Nothing but posted messages, then the three closing lines.
    std::vector<std::string> lines;
    std::istringstream in(console.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 3u);
    const size_t posts = MSG_LOG::posts().size();
    EXPECT_EQ(lines.size(), posts + 3) << console.str();
    EXPECT_EQ(lines[lines.size() - 3], "Work finished.");
    EXPECT_EQ(lines[lines.size() - 2],
              "Device utilisation: logic 4 / 1,000; registers 2 / 1,000; pins 5 / 8; memory bits 16 / "
              "23,040; DSP 0 / 2; PLL 1 / 2; fractional PLL 0 / 2");
    const std::string output = m_project->get_output_folder();
    EXPECT_EQ(lines.back(),
              "Fitter succeeded: part " +
                  std::string(dstr_get_user_string(m_project->get_chip_entry()->get_part_enum())) +
                  "; wrote " + output + "/sample.fit.json, " + output + "/sample.fit.rpt, " + output +
                  "/sample.pin; 0 errors, 0 warnings");
}

// A copy of the sample in a folder of the test's own (its name ends in `suffix`), opened from the folder
// as the host opens a project, so that the fit puts its files in place through the project's journal.
class ZFIT_FOLDER_TEST : public ZFIT_FLOW_TEST {
protected:
    void TearDown() override {
        fio_set_commit_hook(nullptr);
        m_project.reset();
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
        gen_set_working_directory("");
        gen_set_project_output_directory("");
        ZFIT_FLOW_TEST::TearDown();
    }
    void make_folder(const std::string& suffix) {
        m_folder = (std::filesystem::temp_directory_path() /
                    ("zfit_folder_" + std::to_string(::getpid()) + "_" + suffix))
                       .string();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(SAMPLE + "/project.json", m_folder + "/project.json");
        std::filesystem::copy_file(SAMPLE + "/zentor.ini", m_folder + "/zentor.ini");
    }
    // Opens the folder's project and fits it; the flow's result.
    int fit_folder() {
        std::string error;
        m_project = cmp_open_project(m_folder, &error);
        EXPECT_NE(m_project, nullptr) << error;
        if (m_project == nullptr)
            return -1;
        m_framework->set_facade(m_project->get_facade());
        m_framework->set_cap(m_project->get_revision_name());
        m_framework->set_project(m_folder);
        return run();
    }
    std::string m_folder;
};

// The fit's files are one unit: a re-fit killed at each step of its commit (the journal put in place, each
// rename and removal, the journal's removal) leaves, once the journal is completed, the earlier fit's set
// or the new one, never some of each; the earlier bit image and listing go with the earlier fit.
TEST_F(ZFIT_FOLDER_TEST, a_refit_killed_at_each_step_of_its_commit_leaves_the_earlier_set_or_the_new_one) {
    make_folder("unit");
    ASSERT_EQ(fit_folder(), 0);
    const std::vector<std::string> fitted = {"output/sample.fit.rpt", "output/sample.fit.json",
                                             "output/sample.pin", "db/project.json", "db/zentor.ini"};
    const std::vector<std::string> made_from_it = {"output/sample.zbits", "output/sample.bits.txt"};
    auto earlier = [](const std::string& name) { return "earlier " + name; };
    bool completed = false;
    for (std::size_t step = 0; step < 40 && !completed; ++step) {
        for (const std::vector<std::string>* names : {&fitted, &made_from_it})
            for (const std::string& name : *names)
                std::ofstream(m_folder + "/" + name, std::ios::binary) << earlier(name);
        zen_test::commit_kill_step() = step;
        fio_set_commit_hook(zen_test::kill_at_commit_step);
        bool killed = false;
        try {
            fit_folder();
        } catch (const std::runtime_error&) {
            killed = true;
        }
        fio_set_commit_hook(nullptr);
        completed = !killed;
        std::string error;
        ASSERT_TRUE(cmp_recover_commit(m_folder, &error)) << step << ": " << error;
        EXPECT_FALSE(std::filesystem::exists(m_folder + "/db/.fit-commit")) << step;
        // The earlier set whole, or the new one whole.
        const bool old_set = read_file(m_folder + "/" + fitted[0]) == earlier(fitted[0]);
        EXPECT_EQ(old_set, step == 0) << "killed at step " << step;
        for (const std::string& name : fitted)
            EXPECT_EQ(read_file(m_folder + "/" + name) == earlier(name), old_set) << name << ", step " << step;
        for (const std::string& name : made_from_it)
            EXPECT_EQ(std::filesystem::exists(m_folder + "/" + name), old_set) << name << ", step " << step;
    }
    EXPECT_TRUE(completed) << "no run went through its commit";
}

// A disk that fills while a refit writes its set (the reports, the pin-out file, the fitted save) keeps the
// earlier set byte for byte, wherever it fills; the next run with room writes the new set.
TEST_F(ZFIT_FOLDER_TEST, a_refit_on_a_disk_that_fills_keeps_the_earlier_set_byte_for_byte) {
    make_folder("full");
    ASSERT_EQ(fit_folder(), 0);
    const std::vector<std::string> fitted = {"output/sample.fit.rpt", "output/sample.fit.json",
                                             "output/sample.pin", "db/project.json"};
    long long whole = 0;
    for (const std::string& name : fitted)
        whole += static_cast<long long>(std::filesystem::file_size(m_folder + "/" + name));
    auto earlier = [](const std::string& name) { return "earlier " + name; };
    for (const long long budget : {0LL, 1LL, 4096LL, whole / 2, whole - 1}) {
        for (const std::string& name : fitted)
            std::ofstream(m_folder + "/" + name, std::ios::binary) << earlier(name);
        fio_set_write_budget(budget);
        const int result = fit_folder();
        fio_set_write_budget(-1);
        EXPECT_NE(result, 0) << "budget " << budget;
        for (const std::string& name : fitted)
            EXPECT_EQ(read_file(m_folder + "/" + name), earlier(name)) << name << ", budget " << budget;
    }
    ASSERT_EQ(fit_folder(), 0);
    for (const std::string& name : fitted)
        EXPECT_NE(read_file(m_folder + "/" + name), earlier(name)) << name;
}

// A project folder whose name holds a line break or another control character leaves the closing summary
// one line: the names in it are written escaped.
TEST_F(ZFIT_FOLDER_TEST, the_summary_line_writes_control_characters_of_names_escaped) {
    make_folder("forged\nFitter succeeded\x01");
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    const int result = fit_folder();
    MSG_LOG::set_console(&std::cout);
    ASSERT_EQ(result, 0);
    const std::string text = console.str();
    const std::size_t at = text.rfind("\nFitter succeeded: part ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find("_forged\\nFitter succeeded\\u0001/output/sample.pin"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 20), "0 errors, 0 warnings") << line;
    EXPECT_EQ(text.find("\nFitter succeeded\x01"), std::string::npos) << text;
}

enum FAILING_STEP { FACADE, PREPARATION, PARALLEL_BEGIN, SELECTION, PLACER };

struct FAILURE_CASE {
    FAILING_STEP step;
    const char* name;
    // The step's own message: a posted id, or 0 when the step reports none.
    unsigned message_id;
    bool released;
    bool usage_data;
    bool executed;
};

void PrintTo(const FAILURE_CASE& c, std::ostream* out) {
    *out << c.name;
}

class ZFIT_FLOW_FAILURE_TEST : public ZFIT_FLOW_TEST, public ::testing::WithParamInterface<FAILURE_CASE> {};

TEST_P(ZFIT_FLOW_FAILURE_TEST, a_failing_step_fails_the_run_and_still_ends_parallel_work) {
    const FAILURE_CASE& c = GetParam();
    switch (c.step) {
    case FACADE:
        m_framework->script_step_fails("create_facade", true);
        break;
    case PREPARATION:
        options().m_device_part = "NOSUCHPART";
        break;
    case PARALLEL_BEGIN:
        m_framework->script_step_fails("parallel_begin", true);
        break;
    case SELECTION: {
        // More input pins than any part of the family has.
        CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
        for (int i = 0; i < 1000; ++i)
            netlist->add_input_node(
                new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra" + std::to_string(i)));
        break;
    }
    case PLACER:
        fmain_script_fails(true);
        break;
    }

    EXPECT_EQ(run(), 1);

    std::vector<std::string> lines = debug_texts();
    EXPECT_TRUE(has(lines, "Work failed!"));
    EXPECT_FALSE(has(lines, "Work finished."));
    const std::vector<std::string>& log = m_framework->get_call_log();
    EXPECT_TRUE(zfit_log_has(log, "parallel_end"));
    EXPECT_EQ(zfit_log_has(log, "release_databases"), c.released);
    EXPECT_EQ(uw2_get_call_log(), c.usage_data ? std::vector<std::string>({"init_data", "send_data"})
                                               : std::vector<std::string>());
    EXPECT_EQ(has(lines, "Executing..."), c.executed);
    std::vector<unsigned> ids = zen_test::posted_ids();
    if (c.message_id != 0) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.message_id), ids.end());
    }
    if (c.step == FACADE) {
        EXPECT_FALSE(zfit_log_has(log, "parallel_begin"));
    }
    if (c.executed) {
        // A failed fit still writes the reports, with the failure in the summary, and the databases.
        EXPECT_EQ(cut_rpt_get_summary_log(), std::vector<std::string>({"update_summary 2 2 0 0 0"}));
        EXPECT_TRUE(zfit_log_has(log, "write_named_databases 0 0"));
    }
    if (c.step == SELECTION) {
        EXPECT_FALSE(has(lines, "fmain_start 0 1"));
    }
    if (c.step == PLACER) {
        EXPECT_TRUE(has(lines, "fmain_start 0 0"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    STEPS, ZFIT_FLOW_FAILURE_TEST,
    ::testing::Values(FAILURE_CASE{FACADE, "facade", 0, false, false, false},
                      FAILURE_CASE{PREPARATION, "preparation", 11731, true, false, false},
                      FAILURE_CASE{PARALLEL_BEGIN, "parallel_begin", 0, true, true, false},
                      FAILURE_CASE{SELECTION, "selection", 119003, true, true, true},
                      FAILURE_CASE{PLACER, "placer", 0, true, true, true}),
    [](const ::testing::TestParamInfo<FAILURE_CASE>& info) { return info.param.name; });

} // namespace

namespace {

// The stand-in placer on the sample's atoms and the SU10F256C6 die (8 user I/Os, 2 PLLs).
TEST_F(ZFIT_FLOW_TEST, the_placer_fills_free_sites_in_die_order_and_fails_without_moving_anything) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    // The part's user I/O sites are pad cells.
    const int io_site = 602;
    CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
    // rst_n has no location assignment.
    CDB_ATOM_NODE* kept = netlist->find_node_by_name("rst_n");
    ulong32 kept_site = die->get_global_id(io_site, 1);
    kept->set_location(kept_site, static_cast<DEV_ELEMENT_ENUM>(io_site));

    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    EXPECT_EQ(kept->get_location_index(), kept_site);
    std::set<ulong32> sites;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        const bool logic = atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() || atom->is_ff();
        if (atom->is_io_ibuf() || atom->is_io_obuf()) {
            // The I/O buffers go to the buffer cells at their pads' sites.
            const CDB_ATOM_NODE* pad = atom->is_io_ibuf()
                                           ? atom->get_input_term(0)->get_source()->get_my_node()
                                           : atom->get_output_term(0)->get_first_fanout()->get_my_node();
            ASSERT_TRUE(pad->is_io_pad()) << atom->get_name();
            EXPECT_EQ(static_cast<int>(die->get_element_enum(atom->get_location_index())),
                      atom->is_io_ibuf() ? 599 : 600)
                << atom->get_name();
            DEV_LOCATION at, pad_at;
            ASSERT_TRUE(die->get_location(atom->get_location_index(), at)) << atom->get_name();
            ASSERT_TRUE(die->get_location(pad->get_location_index(), pad_at)) << atom->get_name();
            for (int which : {13, 14, 17})
                EXPECT_EQ(at.get_location(which), pad_at.get_location(which)) << atom->get_name();
            continue;
        }
        if (!atom->is_pin() && !atom->is_pll() && !logic) {
            EXPECT_EQ(atom->get_location_index(), ZEN_ALL_ONES) << atom->get_name();
            continue;
        }
        // Logic goes to the logic elements of the die's LABs.
        EXPECT_EQ(static_cast<int>(die->get_element_enum(atom->get_location_index())),
                  atom->is_pin() ? io_site : atom->is_pll() ? 50 : 7)
            << atom->get_name();
        EXPECT_TRUE(sites.insert(atom->get_location_index()).second) << atom->get_name();
    }
    // The next pin takes a free user I/O.
    CDB_ATOM_NODE* extra = new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra");
    netlist->add_input_node(extra);
    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    EXPECT_EQ(sites.count(extra->get_location_index()), 0u);

    // Three more pins than free user I/Os: nothing moves.
    std::vector<CDB_ATOM_NODE*> more;
    for (int i = 0; i < 3; ++i) {
        more.push_back(new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "more" + std::to_string(i)));
        netlist->add_input_node(more.back());
    }
    EXPECT_FALSE(fmain_start(m_project->get_facade()));
    for (CDB_ATOM_NODE* atom : more)
        EXPECT_EQ(atom->get_location_index(), ZEN_ALL_ONES);
    fmain_script_fails(true);
    EXPECT_FALSE(fmain_start(nullptr));
}

TEST_F(ZFIT_FLOW_TEST, report_files_never_leave_the_output_folder) {
    for (const char* revision : {"../sample", "a/b", "..\\sample"}) {
        m_project->get_facade()->script_revision_name(revision);
        EXPECT_TRUE(zen_test::catch_internal_error([&] {
                        zcu_output_report_to_file(m_framework, "", true, false);
                    }).has_value())
            << revision;
    }
}

} // namespace

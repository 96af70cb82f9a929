// The staged flow's command tables, its commands run in an interpreter on the sample, and the database
// expert's steps.
#include "fit2_commands.h"
#include "fit2_database_expert.h"
#include "fit2_env.h"
#include "fit2_report_manager.h"
#include "fit2_state_env.h"
#include "fit2_tcl_args_auto.h"
#include "fit2_utils.h"

#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_project.h"
#include "compframe/zcu_framework.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_instance_name.h"
#include "logicstore/logdb_database.h"
#include "portmapbase/u2b2_port_map_db.h"
#include "portmapcfg/u2b2_cfg_db_manager.h"
#include "projectcore/pjc_project.h"
#include "projectinfo/idu_project_info.h"
#include "reportbase/rdb_report.h"
#include "tclglue/ktcl_package.h"
#include "timingcore/tdc_accessories.h"

#include <tcl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";
const char* const PART = "SU10F256C7";

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The cases share the process with the others: each starts from the reset hook (no notice printed yet).
using Fit2TclTables = zen_test::STANDIN_TEST;

TEST_F(Fit2TclTables, OptionLookupsTakeUniquePrefixesWithinTheCommand) {
    struct ROW {
        const char* command;
        const char* name;
        int arg;
    };
    const std::vector<ROW> rows = {
        {"fitter_netlist_exists", "h", FIT2_AUTO_ARGUMENT_H},
        {"fitter_netlist_exists", "he", FIT2_AUTO_ARGUMENT_HELP},
        {"fitter_netlist_exists", "hel", FIT2_AUTO_ARGUMENT_HELP},
        {"fitter_netlist_exists", "l", FIT2_AUTO_ARGUMENT_LONG_HELP},
        {"fitter_netlist_exists", "long_hel", FIT2_AUTO_ARGUMENT_LONG_HELP},
        {"fitter_netlist_exists", "", FIT2_AUTO_ARGUMENT_COUNT + 1},
        {"fit_create_timing_netlist", "force_t", 0},
        {"fit_create_timing_netlist", "force_", 0},
        {"fit_create_timing_netlist", "force_ti", FIT2_AUTO_ARGUMENT_FORCE_TIMING_NETLIST_CREATION},
        {"fit_create_timing_netlist", "force_td", FIT2_AUTO_ARGUMENT_FORCE_TDB_NETLIST_BUILDS_FROM_SCRATCH},
        {"fit_create_timing_netlist", "force_p", FIT2_AUTO_ARGUMENT_FORCE_POST_MAP_ROUTING},
        {"fit_create_timing_netlist", "r", FIT2_AUTO_ARGUMENT_REQUEST_TYPE},
        {"fit_create_timing_netlist", "m", FIT2_AUTO_ARGUMENT_MODE},
        {"fit_create_timing_netlist", "part", 0},
        {"create_fitter_netlist", "p", FIT2_AUTO_ARGUMENT_PART},
        {"create_fitter_netlist", "r", FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES},
        {"create_fitter_netlist", "mode", 0},
        {"fit_place_periphery", "part", 0},
        {"fit_place_periphery", "mo", FIT2_AUTO_ARGUMENT_MODE},
        {"fit_supports_tcl_fitter_flow", "f", FIT2_AUTO_ARGUMENT_FAMILY},
        {"fit_supports_tcl_fitter_flow", "family", FIT2_AUTO_ARGUMENT_FAMILY},
        {"commit_fitter_netlist", "w", FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES},
    };
    for (const ROW& row : rows) {
        const KTCL_CMD_DEFINITION* definition = fit2_command_definition(row.command);
        ASSERT_NE(definition, nullptr) << row.command;
        EXPECT_EQ(definition->name_to_arg(row.name), row.arg) << row.command << " " << row.name;
    }
    // Value words are exact, and only the commands with value words have value lookups.
    EXPECT_EQ(fit2_auto_string_to_value_enum("fast"), FIT2_AUTO_VALUE_FAST);
    EXPECT_EQ(fit2_auto_string_to_value_enum("fas"), 0);
    EXPECT_EQ(fit2_auto_string_to_value_enum(""), FIT2_AUTO_VALUE_COUNT + 1);
    EXPECT_NE(fit2_command_definition("fit_place_periphery")->name_to_value, nullptr);
    EXPECT_NE(fit2_command_definition("fit_create_timing_netlist")->name_to_value, nullptr);
    EXPECT_EQ(fit2_command_definition("create_fitter_netlist")->name_to_value, nullptr);
    EXPECT_EQ(fit2_auto_argument_enum_to_string(FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES),
              std::string("write_settings_files"));
    for (int value : {0, FIT2_AUTO_ARGUMENT_COUNT + 1})
        EXPECT_INTERNAL_ERROR(fit2_auto_argument_enum_to_string(value),
                              "The calling function has passed an illegal FIT2_AUTO_ARGUMENT_ENUM", "FIT2");
    for (int value : {0, FIT2_AUTO_VALUE_COUNT + 1})
        EXPECT_INTERNAL_ERROR(fit2_auto_value_enum_to_string(value),
                              "The calling function has passed an illegal FIT2_AUTO_VALUE_ENUM", "FIT2");

    std::vector<std::string> fitter;
    for (const KTCL_CALLBACK* callback = fit2_fitter_callbacks(); callback->name != nullptr; ++callback)
        fitter.push_back(callback->name);
    EXPECT_EQ(fitter,
              (std::vector<std::string>{
                  "create_fitter_netlist", "commit_fitter_netlist", "delete_fitter_netlist",
                  "fit_place_periphery", "fit_core_place_and_route", "fit_delete_timing_netlist",
                  "fit_create_timing_netlist", "fit_process_regtest_mode", "fitter_netlist_exists",
                  "fit_place_periphery_in_interactive_mode", "fit_place_periphery_completed_successfully",
                  "fit_core_place_and_route_completed_successfully"}));
    EXPECT_EQ(std::string(fit2_fitter_internal_callbacks()[0].name), "fit_supports_tcl_fitter_flow");
    EXPECT_EQ(fit2_fitter_internal_callbacks()[1].name, nullptr);
}

TEST_F(Fit2TclTables, CorePlacerByFamilyGroup) {
    for (int family : {8, 9, 17, 48})
        EXPECT_EQ(fit2_core_placer_of(family), FIT2_CORE_PLACER_A) << family;
    for (int family : {10, 41})
        EXPECT_EQ(fit2_core_placer_of(family), FIT2_CORE_PLACER_B) << family;
    for (int family : {0, 7, 11, 58})
        EXPECT_INTERNAL_ERROR(fit2_core_placer_of(family), "Device family not supported", "FIT2");
}

TEST_F(Fit2TclTables, WorkaroundNoticeIsPrintedOncePerProcess) {
    MSG_LOG::clear();
    fit2_print_workaround_notice();
    fit2_print_workaround_notice();
    const std::vector<std::string> lines = zen_test::debug_lines_of("FIT2");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "****** HACK WARNING ******");
    EXPECT_EQ(lines[1].find("\tcomp/fit2/fit2_placement_tcl.cpp("), 0u) << lines[1];
    EXPECT_NE(lines[1].find(") contains a hack by fit2 and is tracked by case 94088"), std::string::npos);
    EXPECT_EQ(lines[2], "\tDescription: Cannot unload FPP at the end of periphery placement.");
    EXPECT_EQ(lines[3], "**** END HACK WARNING ****");
}

// The sample opened as a host opens it, with an interpreter that has the staged flow's packages.
class Fit2CommandsTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        FIT2_STATE_ENV::destroy();
        m_framework = ZCU_FRAMEWORK::get_zcu_instance();
        m_project = reopen();
        ASSERT_NE(m_project, nullptr);
        m_framework->set_cap(m_project->get_revision_name());
        m_framework->set_project(SAMPLE);
        PJC_PROJECT::open_current_project("sample")->set_active_revision_name(m_project->get_revision_name());
        Tcl_FindExecutable(nullptr);
        m_interp = Tcl_CreateInterp();
        ASSERT_EQ(Zentor_host_Init(m_interp), TCL_OK);
        ASSERT_EQ(eval("load {} Fitter"), TCL_OK) << result();
        ASSERT_EQ(eval("load {} Fitter_internal"), TCL_OK) << result();
    }
    void TearDown() override {
        if (FIT2_ENV::exists())
            fit2_env_destroy_all();
        FIT2_STATE_ENV::destroy();
        FIT2_REPORT_MANAGER::destroy();
        Tcl_DeleteInterp(m_interp);
        m_project.reset();
        STANDIN_TEST::TearDown();
    }

    // The sample opened afresh, the framework's project. Its folder is in the run's own temporary folder:
    // the cases write files there, and the binary's whole and shuffled runs go side by side.
    std::unique_ptr<CMP_PROJECT> reopen() {
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(
            read_file(SAMPLE + "/project.json"), read_file(SAMPLE + "/zentor.ini"),
            (std::filesystem::temp_directory_path() / "fit2_commands_test_project").string(), &error);
        EXPECT_NE(project, nullptr) << error;
        m_framework->set_facade(project->get_facade());
        m_framework->set_project_facade(project->get_facade());
        return project;
    }

    int eval(const std::string& script) { return Tcl_EvalEx(m_interp, script.c_str(), -1, TCL_EVAL_GLOBAL); }
    std::string result() const { return Tcl_GetStringResult(m_interp); }
    void create() {
        ASSERT_EQ(eval(std::string("::zentor::fitter::create_fitter_netlist -part ") + PART +
                       " -read_settings_files off"),
                  TCL_OK)
            << result();
    }

    static int trace_command(ClientData data, Tcl_Interp*, int, const char* command, Tcl_Command, int,
                             Tcl_Obj* const*) {
        if (std::string(command).rfind("::coreplace_a::cpa_", 0) == 0)
            static_cast<std::vector<std::string>*>(data)->push_back(command);
        return TCL_OK;
    }

    std::unique_ptr<CMP_PROJECT> m_project;
    ZCU_FRAMEWORK* m_framework = nullptr;
    Tcl_Interp* m_interp = nullptr;
};

TEST_F(Fit2CommandsTest, TimingCommandTextHasItsOptionsInTheFixedOrderAfterTwoBlanks) {
    create();
    ASSERT_EQ(
        eval("namespace eval ::coreplace_a {}; proc ::coreplace_a::cpa_create_timing_netlist {args} {}; "
             "proc ::coreplace_a::cpa_delete_tdb_netlist {args} {}"),
        TCL_OK);
    // Before the periphery is placed nothing runs.
    EXPECT_EQ(eval("::zentor::fitter::fit_create_timing_netlist"), TCL_ERROR);
    EXPECT_EQ(result(), "ERROR: The fitter has not successfully completed running the periphery placer. Run "
                        "\"fit_place_periphery\" to complete periphery placement.");
    FIT2_STATE_ENV::get_or_create()->set_periphery_placement_completed(true);

    std::vector<std::string> commands;
    Tcl_Trace trace = Tcl_CreateObjTrace(m_interp, 0, 0, trace_command, &commands, nullptr);
    EXPECT_EQ(eval("::zentor::fitter::fit_create_timing_netlist -mode fast -request_type can_ignore_changes "
                   "-force_post_map_routing"),
              TCL_OK)
        << result();
    EXPECT_EQ(eval("::zentor::fitter::fit_create_timing_netlist"), TCL_OK);
    EXPECT_EQ(eval("::zentor::fitter::fit_create_timing_netlist -skip_delay_annotation -invoke_mode signoff "
                   "-force_tdb_netlist_builds_from_scratch -force_ti"),
              TCL_OK);
    EXPECT_EQ(eval("::zentor::fitter::fit_delete_timing_netlist"), TCL_OK);
    Tcl_DeleteTrace(m_interp, trace);
    EXPECT_EQ(
        commands,
        (std::vector<std::string>{
            "::coreplace_a::cpa_create_timing_netlist  -force_most_map_routing -request_type "
            "can_ignore_changes "
            "-mode fast",
            "::coreplace_a::cpa_create_timing_netlist ",
            "::coreplace_a::cpa_create_timing_netlist  -skip_delay_annotation -force_timing_netlist_creation "
            "-force_tdb_netlist_builds_from_scratch -invoke_mode signoff",
            "::coreplace_a::cpa_delete_tdb_netlist "}));
    const std::vector<unsigned> ids = zen_test::posted_ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11908u), 3);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11909u), 1);

    // A post-change step that fails runs nothing and writes no text.
    tdc_script_post_change(false);
    Tcl_ResetResult(m_interp);
    commands.clear();
    trace = Tcl_CreateObjTrace(m_interp, 0, 0, trace_command, &commands, nullptr);
    EXPECT_EQ(eval("::zentor::fitter::fit_create_timing_netlist"), TCL_ERROR);
    Tcl_DeleteTrace(m_interp, trace);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(result(), "");
}

TEST_F(Fit2CommandsTest, SupportQueryAnswersPerFamilyAndLeavesALiveRunsActionPointAlone) {
    struct ROW {
        const char* args;
        int answer;
    };
    const std::vector<ROW> rows = {
        {"-family {Sundra V}", 1},
        {"-family {Tavix}", 0},
        {"-family nosuch", 0},
        {"-family nosuch -part SU10F256C7", 1},
        {"-family nosuch -read_settings_files off", 1}, // the chip entry's family decides
        {"-family {Tavix} -read_settings_files on", 0},
    };
    for (const ROW& row : rows) {
        ASSERT_EQ(eval(std::string("::zentor::fitter_internal::fit_supports_tcl_fitter_flow ") + row.args),
                  TCL_OK)
            << result();
        EXPECT_EQ(result(), std::to_string(row.answer)) << row.args;
    }
    {
        zen_test::SCOPED_SWITCH off("zfit2_enable_tcl_fitter_flow", "off");
        ASSERT_EQ(eval("::zentor::fitter_internal::fit_supports_tcl_fitter_flow -family {Sundra V}"), TCL_OK);
        EXPECT_EQ(result(), "0");
    }
    EXPECT_EQ(eval("::zentor::fitter_internal::fit_supports_tcl_fitter_flow"), TCL_ERROR);
    EXPECT_EQ(eval("::zentor::fitter_internal::fit_supports_tcl_fitter_flow -h"), TCL_OK);
    EXPECT_NE(result(), "0");

    // During a run the query keeps the run's chip entry as it is.
    create();
    CDB_CHIP_DB_ENTRY* chip = fit2_env_get_chip_entry();
    ASSERT_EQ(
        eval("::zentor::fitter_internal::fit_supports_tcl_fitter_flow -family x -read_settings_files off"),
        TCL_OK);
    EXPECT_EQ(result(), "1");
    EXPECT_EQ(fit2_env_get_chip_entry(), chip);
    EXPECT_TRUE(chip->netlist_initialized_by_mpp());
}

TEST_F(Fit2CommandsTest, InitializationRunsItsStepsInOrderAndStopsAtTheFirstFalse) {
    FIT2_ENV::create();
    FIT2_ENV::get()->set_revision_name(m_project->get_revision_name());
    FIT2_REPORT_MANAGER::get_or_create()->set_rev_name(m_project->get_revision_name());
    fit2_env_create_database_expert();
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    ASSERT_TRUE(expert->create_compiler_facade());
    MSG_LOG::clear();
    ASSERT_TRUE(expert->do_all_initialization(PART, false));
    const std::vector<std::string> lines = zen_test::debug_lines_of("FIT2");
    const std::vector<std::string> marks = {"Preparing to load databases",
                                            "Preparing to initialize databases", "Family and Part Checks",
                                            "IDU operating mode: 0"};
    for (size_t i = 1; i < marks.size(); ++i)
        EXPECT_LT(index_of(lines, marks[i - 1]), index_of(lines, marks[i])) << marks[i];
    EXPECT_NE(RDB_REPORT::get_report(m_project->get_revision_name(), 9), nullptr);
    // One initialisation per expert.
    EXPECT_INTERNAL_ERROR(expert->load_databases(expert->get_facade()), "m_cap_inst == NULL", "FIT2");
}

TEST_F(Fit2CommandsTest, InitializationStopsAtTheFirstFailingStep) {
    struct ROW {
        const char* name;
        const char* part;
        bool incremental_fails;
        unsigned error;
        bool reports_made;
    };
    const std::vector<ROW> rows = {
        {"a part that does not exist", "NOSUCH", false, 11778, false},
        {"the AUTO part", "auto", false, 11785, false},
        {"the incremental prerequisites", PART, true, 0, true},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        m_project = reopen();
        IDU_PARTITION_MANAGER::script_state_flag(row.incremental_fails);
        FIT2_ENV::create();
        FIT2_ENV::get()->set_revision_name(m_project->get_revision_name());
        FIT2_REPORT_MANAGER::get_or_create()->set_rev_name(m_project->get_revision_name());
        fit2_env_create_database_expert();
        FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
        ASSERT_TRUE(expert->create_compiler_facade());
        MSG_LOG::clear();
        EXPECT_FALSE(expert->do_all_initialization(row.part, false));
        EXPECT_EQ(zen_test::posted_ids(),
                  row.error == 0 ? std::vector<unsigned>{} : std::vector<unsigned>{row.error});
        EXPECT_EQ(RDB_REPORT::get_report(m_project->get_revision_name(), 9) != nullptr, row.reports_made);
        EXPECT_FALSE(has(zen_test::debug_lines_of("FIT2"), "IDU operating mode: 0"));
        fit2_env_destroy_all();
        IDU_PARTITION_MANAGER::script_state_flag(false);
    }
}

TEST_F(Fit2CommandsTest, FailedSettingsWriteMarksTheNetlistNotGoodAndWritesNoNamedDatabases) {
    create();
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    m_framework->clear_call_log();
    MSG_LOG::clear();
    m_framework->script_step_fails("write_assignments", true);
    EXPECT_FALSE(expert->write_fitter_databases(true));
    EXPECT_FALSE(expert->get_chip_entry()->netlist_is_good());
    EXPECT_FALSE(has(m_framework->get_call_log(), "write_named_databases 0 0"));
    const std::vector<std::string> lines = zen_test::debug_lines_of("FIT2");
    EXPECT_TRUE(has(lines, "Failed to write fitter databases"));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(".asm.") != std::string::npos;
    }));
    EXPECT_TRUE(has(LOGDB_DATABASE::get_call_log(), "commit"));

    // Off means off: the assignments are not written, and the databases are.
    m_framework->clear_call_log();
    EXPECT_TRUE(expert->write_fitter_databases(false));
    EXPECT_FALSE(has(m_framework->get_call_log(), "write_assignments"));
    EXPECT_TRUE(expert->get_chip_entry()->netlist_is_good());
}

TEST_F(Fit2CommandsTest, OptionsPanelIsFiledAfterASuccessfulSelectionOnly) {
    create();
    const std::vector<std::string>& log = m_project->get_facade()->get_call_log();
    EXPECT_TRUE(has(log, "set_text_and_flag \"\" false"));
    EXPECT_TRUE(fit2_env_get_chip_entry()->netlist_initialized_by_mpp());
    // A second selection on the same chip entry is refused.
    EXPECT_INTERNAL_ERROR(fit2_env_get_database_expert()->run_device_selection(fit2_env_get_facade()),
                          "!m_chip_entry->netlist_initialized_by_mpp()", "FIT2");
}

TEST_F(Fit2CommandsTest, FailedCommitKeepsTheEnvironmentAndACreationAfterATeardownThatFailedIsRefused) {
    create();
    tdc_script_pre_change(false);
    EXPECT_EQ(eval("::zentor::fitter::commit_fitter_netlist"), TCL_ERROR);
    EXPECT_EQ(result(), "ERROR: Unable to commit the fitter netlist.");
    EXPECT_TRUE(FIT2_ENV::exists());
    EXPECT_EQ(eval("::zentor::fitter::fitter_netlist_exists"), TCL_OK);
    EXPECT_EQ(result(), "1");
    tdc_script_pre_change(true);

    // The teardown's release fails: the environment stays, and a creation says the netlist exists.
    m_framework->script_step_fails("release_databases", true);
    EXPECT_EQ(eval("::zentor::fitter::delete_fitter_netlist"), TCL_ERROR);
    EXPECT_EQ(result(), "ERROR: Unable to delete the fitter netlist.");
    FIT2_STATE_ENV::get_or_create()->set_fitter_netlist_created(false);
    EXPECT_EQ(eval(std::string("::zentor::fitter::create_fitter_netlist -part ") + PART), TCL_ERROR);
    EXPECT_EQ(result(),
              "ERROR: Fitter netlist already exists. Delete the fitter netlist before running this command.");
    m_framework->script_step_fails("release_databases", false);
    MSG_LOG::clear();
    EXPECT_EQ(eval("::zentor::fitter::delete_fitter_netlist"), TCL_OK) << result();
    EXPECT_FALSE(FIT2_ENV::exists());
    // Without the created flag the teardown posts no deletion message.
    EXPECT_TRUE(zen_test::posted_ids().empty());
}

TEST_F(Fit2CommandsTest, SettingsFilesAreReadUnlessTheOptionSaysOffAndThePartOptionWinsOverThem) {
    struct ROW {
        const char* option;
        bool read;
    };
    const std::vector<ROW> rows = {{"", true},
                                   {"-read_settings_files off", false},
                                   {"-read_settings_files OFF", false},
                                   {"-read_settings_files on", true}};
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.option);
        const size_t before = zcu_get_call_log().size();
        // The sample's settings name the AUTO part; the part of the option wins over them, so the checks
        // after the reading pass.
        EXPECT_EQ(
            eval(std::string("::zentor::fitter::create_fitter_netlist -part ") + PART + " " + row.option),
            TCL_OK)
            << result();
        const std::vector<std::string>& log = zcu_get_call_log();
        EXPECT_EQ(
            std::any_of(log.begin() + before, log.end(),
                        [](const std::string& line) { return line.rfind("read_acf_assignment", 0) == 0; }),
            row.read);
        if (FIT2_ENV::exists()) {
            ASSERT_EQ(eval("::zentor::fitter::delete_fitter_netlist"), TCL_OK) << result();
        }
        m_project = reopen();
    }
}

TEST_F(Fit2CommandsTest, CreationChecksTheNetlistAndDumpsTheFitEntryOnlyWhenAsked) {
    struct ROW {
        const char* name;
        const char* switch_name;
        bool dump;
        bool atm;
        bool duplicate;
    };
    const std::vector<ROW> rows = {
        {"no switch", nullptr, false, false, false},
        {"the netlist dump", "fmain_dump_fit_entry_netlist", true, false, false},
        {"the atom file", "fmain_dump_fit_entry_atm_netlist", false, true, false},
        {"a duplicate name made on purpose", "test_duplicate_names", false, false, true},
    };
    const std::string base = fio_join_output_path(gen_get_working_directory(),
                                                  m_project->get_revision_name() + ".fmain_fit_entry");
    // The project's folder, which a host's project has.
    std::filesystem::create_directories(gen_get_working_directory());
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        std::remove(base.c_str());
        std::remove((base + ".atm").c_str());
        std::unique_ptr<zen_test::SCOPED_SWITCH> on;
        if (row.switch_name != nullptr)
            on = std::make_unique<zen_test::SCOPED_SWITCH>(row.switch_name, "on");
        MSG_LOG::clear();
        create();
        const std::vector<unsigned> ids = zen_test::posted_ids();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 171000u), row.duplicate ? 1 : 0);
        // The connections are sound whatever the names.
        EXPECT_TRUE(has(zen_test::debug_lines_of("FIT2"), "All checks passed."));
        EXPECT_EQ(std::ifstream(base).good(), row.dump);
        EXPECT_EQ(std::ifstream(base + ".atm").good(), row.atm);
        if (row.atm) {
            EXPECT_EQ(read_file(base + ".atm").rfind("ATM 5 8\nfamily 8\n", 0), 0u);
        }
        ASSERT_EQ(eval("::zentor::fitter::delete_fitter_netlist"), TCL_OK) << result();
        m_project = reopen();
    }
    std::remove(base.c_str());
    std::remove((base + ".atm").c_str());
}

TEST_F(Fit2CommandsTest, CommitStepsMarkPostFittingNamesOnlyAfterACoreFitAndWriteThePortMapDatabases) {
    create();
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    const CDB_ATOM_NODE* atom = *expert->get_chip_entry()->get_atom_netlist()->begin_node_list();
    ASSERT_NE(atom->get_instance_name(), nullptr);
    auto marked = [atom] {
        return atom->get_instance_name()->get_flag()->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING);
    };
    EXPECT_TRUE(expert->annotate_hdb_chip());
    EXPECT_FALSE(marked());
    FIT2_STATE_ENV::get_or_create()->set_core_place_and_route_completed(true);
    EXPECT_TRUE(expert->annotate_hdb_chip());
    EXPECT_TRUE(marked());

    const std::string name = m_project->get_revision_name();
    const std::vector<std::string> files = {gen_generate_pdb_filename(name, "bcm", nullptr),
                                            gen_generate_pdb_filename(name, "pmdb", nullptr),
                                            gen_generate_pdb_filename(name, "pmcfg", nullptr)};
    for (const std::string& file : files)
        std::remove(file.c_str());
    // Nothing to write: nothing is written.
    EXPECT_TRUE(expert->write_port_map_database());
    for (const std::string& file : files)
        EXPECT_FALSE(std::ifstream(file).good()) << file;
    DBCM_DB_MANAGER::get_or_create_instance();
    DBCM_BUNDLE_SINGLETON::create_bundle()->get_port_map_db()->add(U2B2_LOGICAL_PORT("dout", 3, 0), {7});
    U2B2_CFG_DB_MANAGER::get_or_create_instance(PART);
    EXPECT_TRUE(expert->write_port_map_database());
    for (const std::string& file : files)
        EXPECT_TRUE(std::ifstream(file).good()) << file;
    EXPECT_EQ(read_file(files[1]), "dout 3 0: 7\n");
    EXPECT_EQ(DBCM_BUNDLE_SINGLETON::get_bundle(), nullptr) << "the bundle is destroyed once written";
    U2B2_PORT_MAP_DB read_back;
    EXPECT_TRUE(read_back.read_from_pdb(name));
    EXPECT_EQ(read_back.get(U2B2_LOGICAL_PORT("dout", 3, 0), 1), std::vector<std::uint32_t>{7});
    DBCM_BUNDLE_SINGLETON::create_bundle()->set_port_map_db(nullptr);
    EXPECT_INTERNAL_ERROR(expert->write_port_map_database(), "port_map_db != NULL", "FIT2");
    for (const std::string& file : files)
        std::remove(file.c_str());
}

} // namespace

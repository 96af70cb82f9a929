// The staged flow's report manager: its three reports, their links, filing objects and the reload line.
#include "fit2_report_manager.h"

#include "zen_test.h"

#include "gencore/gen_env.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "tclglue/ktcl_package.h"

#include <tcl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const char* const REV = "top";

std::vector<std::string> names_of(const RDB_FOLDER_OBJECT* folder) {
    std::vector<std::string> names;
    for (const RDB_OBJECT* object : *folder->get_object_list())
        names.push_back(object->get_name());
    return names;
}

class Fit2ReportManagerTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        FIT2_REPORT_MANAGER::destroy();
    }
    void TearDown() override {
        FIT2_REPORT_MANAGER::destroy();
        ktcl_set_ipc_sh_mode(false);
        gen_set_is_zentor_exe(false);
        STANDIN_TEST::TearDown();
    }

    // A compiler report as an earlier compile leaves it.
    RDB_REPORT* add_compiler_report(const std::vector<RDB_OBJECT*>& objects) {
        auto* report = new RDB_REPORT();
        report->add_main_folder(new RDB_FOLDER_OBJECT("cmp_report"));
        for (RDB_OBJECT* object : objects)
            report->get_main_folder()->add_object_to_list(object);
        RDB_REPORT::add_report(REV, 1, report);
        return report;
    }

    // The manager of REV with its three reports made in the database expert's order.
    FIT2_REPORT_MANAGER* make_all_reports() {
        add_compiler_report({});
        FIT2_REPORT_MANAGER* manager = FIT2_REPORT_MANAGER::get_or_create();
        manager->set_rev_name(REV);
        manager->create_fit_report();
        manager->create_sta_report();
        manager->create_interactive_fitter_report();
        return manager;
    }

    static std::string printed_by(const std::function<void()>& fn) {
        ::testing::internal::CaptureStdout();
        fn();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(Fit2ReportManagerTest,
       FitReportReplacesTheCompilersOwnFoldersButKeepsMapperAndMergeWhateverTheirCase) {
    RDB_REPORT* compiler = add_compiler_report({
        new RDB_FOLDER_OBJECT("technology MAPPER"),
        new RDB_FOLDER_OBJECT("Old Fitter"),
        new RDB_TEXT_OBJECT("Notes", "kept: not a folder"),
        new RDB_FOLDER_OBJECT("PARTITION merge"),
    });
    FIT2_REPORT_MANAGER* manager = FIT2_REPORT_MANAGER::get_or_create();
    EXPECT_EQ(FIT2_REPORT_MANAGER::get_or_create(), manager);
    manager->set_rev_name(REV);
    manager->create_fit_report();

    EXPECT_EQ(names_of(compiler->get_main_folder()),
              (std::vector<std::string>{"technology MAPPER", "Notes", "PARTITION merge", "Fitter"}));
    RDB_REPORT* fit = RDB_REPORT::get_report(REV, 8);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->get_main_folder()->get_name(), "fit_report");
    auto* link = dynamic_cast<RDB_LINK_RPT_OBJECT*>(compiler->get_main_folder()->find_object("Fitter"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->get_link_rpt(), fit);
    EXPECT_EQ(link->get_creator_module(), "FIT2");
    EXPECT_EQ(compiler->get_current_folder(), link);

    // Made again, the fit report is a new one and the old link goes with the cleaning.
    manager->create_fit_report();
    EXPECT_NE(RDB_REPORT::get_report(REV, 8), nullptr);
    EXPECT_EQ(names_of(compiler->get_main_folder()),
              (std::vector<std::string>{"technology MAPPER", "Notes", "PARTITION merge", "Fitter"}));
}

TEST_F(Fit2ReportManagerTest, InteractiveFitterReportStartsWithItsNoticeAndSummaryAndLinksFitAndTiming) {
    FIT2_REPORT_MANAGER* manager = make_all_reports();
    RDB_REPORT* fitw = manager->get_interactive_fitter_report();
    ASSERT_NE(fitw, nullptr);
    EXPECT_EQ(fitw, RDB_REPORT::get_report(REV, 9));
    EXPECT_EQ(names_of(fitw->get_main_folder()),
              (std::vector<std::string>{"Legal Notice", "Interactive Fitter Summary", "Fitter",
                                        "Timing Analyzer"}));
    auto* legal = dynamic_cast<RDB_TEXT_OBJECT*>(fitw->get_main_folder()->find_object("Legal Notice"));
    ASSERT_NE(legal, nullptr);
    EXPECT_TRUE(legal->is_html());
    EXPECT_EQ(legal->get_text(), RDB_LEGAL_STR);
    EXPECT_EQ(fitw->get_main_folder()->find_object("Interactive Fitter Summary")->get_type(), 7);
    auto* sta_link =
        dynamic_cast<RDB_LINK_RPT_OBJECT*>(fitw->get_main_folder()->find_object("Timing Analyzer"));
    ASSERT_NE(sta_link, nullptr);
    EXPECT_EQ(sta_link->get_link_rpt(), RDB_REPORT::get_report(REV, 3));

    // A reset empties the main folder whatever it holds and starts it again.
    fitw->get_main_folder()->add_object_to_list(new RDB_FOLDER_OBJECT("Interactive Fitter"));
    EXPECT_TRUE(manager->reset_interactive_fitter_report());
    EXPECT_EQ(names_of(fitw->get_main_folder()),
              (std::vector<std::string>{"Legal Notice", "Interactive Fitter Summary"}));
}

TEST_F(Fit2ReportManagerTest, MissingReportsNamesAndLinkClashesStopWithTheirTexts) {
    FIT2_REPORT_MANAGER* manager = FIT2_REPORT_MANAGER::get_or_create();
    const char* no_name = "::gen_strlen(m_rev_name.c_str()) != 0";
    EXPECT_INTERNAL_ERROR(manager->create_fit_report(), no_name, "FIT2_RPT");
    EXPECT_INTERNAL_ERROR(manager->create_sta_report(), no_name, "FIT2_RPT");
    EXPECT_INTERNAL_ERROR(manager->get_interactive_fitter_report(), no_name, "FIT2_RPT");
    RDB_TEXT_OBJECT object("o", "");
    EXPECT_INTERNAL_ERROR(manager->add_rdb_object_to_fit_report(&object, "", true), no_name, "FIT2_RPT");

    manager->set_rev_name(REV);
    EXPECT_INTERNAL_ERROR(manager->create_fit_report(), "cmp_report != NULL", "FIT2_RPT");
    EXPECT_INTERNAL_ERROR(manager->add_rdb_object_to_fit_report(&object, "", true), "Fit report not created",
                          "FIT2_RPT");
    EXPECT_INTERNAL_ERROR(manager->add_rdb_object_to_interactive_fitter_report(&object, "", true),
                          "Fitw report not created", "FIT2_RPT");
    EXPECT_INTERNAL_ERROR(manager->reset_interactive_fitter_report(), "fitw_report != NULL", "FIT2_RPT");

    // The timing report must exist before the interactive-fitter report links it.
    add_compiler_report({new RDB_TEXT_OBJECT("Fitter", "not a folder: the cleaning keeps it")});
    EXPECT_INTERNAL_ERROR(manager->create_fit_report(), "A folder named Fitter already exists in the report",
                          "FIT2_RPT");
    add_compiler_report({});
    manager->create_fit_report();
    EXPECT_INTERNAL_ERROR(manager->create_interactive_fitter_report(), "STA report not created", "FIT2_RPT");
}

TEST_F(Fit2ReportManagerTest, FilingWithoutReplaceRefusesAClashAndChangesNothing) {
    FIT2_REPORT_MANAGER* manager = make_all_reports();
    RDB_FOLDER_OBJECT* fit_main = RDB_REPORT::get_report(REV, 8)->get_main_folder();

    auto* first = new RDB_TEXT_OBJECT("Summary", "first");
    EXPECT_TRUE(manager->add_rdb_object_to_fit_report(first, "Resource Section||Usage", false));
    RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(fit_main, "Resource Section||Usage", false);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->find_object("Summary"), first);

    std::unique_ptr<RDB_TEXT_OBJECT> refused(new RDB_TEXT_OBJECT("Summary", "second"));
    EXPECT_FALSE(manager->add_rdb_object_to_fit_report(refused.get(), "Resource Section||Usage", false));
    EXPECT_EQ(names_of(folder), std::vector<std::string>{"Summary"});
    EXPECT_EQ(folder->find_object("Summary"), first);
    EXPECT_EQ(refused->get_parent(), nullptr); // still the caller's

    auto* replacement = new RDB_TEXT_OBJECT("Summary", "third");
    EXPECT_TRUE(manager->add_rdb_object_to_fit_report(replacement, "Resource Section||Usage", true));
    EXPECT_EQ(names_of(folder), std::vector<std::string>{"Summary"});
    EXPECT_EQ(folder->find_object("Summary"), replacement);
    // Filing an object again where it already is keeps it.
    EXPECT_TRUE(manager->add_rdb_object_to_fit_report(replacement, "Resource Section||Usage", true));
    EXPECT_EQ(folder->find_object("Summary"), replacement);

    // An empty path files straight into the main folder; the interactive report files below its own folder.
    EXPECT_TRUE(manager->add_rdb_object_to_fit_report(new RDB_TEXT_OBJECT("Top", ""), "", false));
    EXPECT_NE(fit_main->find_object("Top"), nullptr);
    EXPECT_TRUE(
        manager->add_rdb_object_to_interactive_fitter_report(new RDB_TEXT_OBJECT("Top", ""), "", false));
    EXPECT_NE(
        RDB_REPORT::get_report(REV, 9)->get_main_folder()->find_object_by_path("Interactive Fitter||Top"),
        nullptr);
}

TEST_F(Fit2ReportManagerTest, AddFunctionsReloadTheObjectsSectionInTheInteractiveShellOnly) {
    make_all_reports();
    ktcl_set_ipc_sh_mode(true);
    struct ROW {
        bool interactive_report;
        const char* path;
        const char* name;
        bool replace;
        bool added;
        const char* line;
    };
    const std::vector<ROW> rows = {
        {false, "Resource Section", "Usage", false, true,
         "itc_open_report_section {Fitter||Resource Section||Usage}\n"},
        {false, "Resource Section", "Usage", false, false,
         "itc_open_report_section {Fitter||Resource Section||Usage}\n"},
        {false, "", "Top", true, true, "itc_open_report_section {Fitter||Top}\n"},
        {true, "Placement", "Cells", false, true,
         "itc_open_report_section {Interactive Fitter||Placement||Cells}\n"},
        {true, "", "Cells", false, true, "itc_open_report_section {Interactive Fitter||Cells}\n"},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.line);
        auto* object = new RDB_TEXT_OBJECT(row.name, "");
        bool added = false;
        const std::string printed = printed_by([&] {
            added = row.interactive_report
                        ? fit2_int_fitter_report_add_rdb_object(object, row.path, row.replace)
                        : fit2_fitter_report_add_rdb_object(object, row.path, row.replace);
        });
        EXPECT_EQ(added, row.added);
        EXPECT_EQ(printed, row.line);
        if (!added)
            delete object;
    }
    EXPECT_EQ(zen_test::debug_lines_of("FIT2_RPT").back(),
              "SEND_TO_GUI: itc_open_report_section {Interactive Fitter||Cells}");

    ktcl_set_ipc_sh_mode(false);
    EXPECT_EQ(printed_by([] { fit2_reload_interactive_fitter_report(); }), "");
    EXPECT_INTERNAL_ERROR(fit2_fitter_report_add_rdb_object(nullptr, "", false), "rdb_obj_to_add != NULL",
                          "FIT2_RPT");
}

TEST_F(Fit2ReportManagerTest, ReloadWritesTheReportsUnlessInTheSuitesMainExecutable) {
    make_all_reports();
    // A folder of this run alone: the binary runs in order and shuffled side by side, and repeats itself.
    static int s_run = 0;
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("fit2_report_manager_test_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(++s_run));
    std::error_code ignored;
    std::filesystem::remove_all(out, ignored);
    std::filesystem::create_directories(out);
    RDB_REPORT::set_output_directory(out.string());

    gen_set_is_zentor_exe(true);
    fit2_reload_report("Fitter");
    EXPECT_FALSE(std::filesystem::exists(out / "top.fitw.rpt"));
    gen_set_is_zentor_exe(false);
    fit2_reload_report("Fitter");
    for (const char* name : {"top.cmp.rpt", "top.fit.rpt", "top.sta.rpt", "top.fitw.rpt", "top.fitw.json"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
    std::filesystem::remove_all(out, ignored);
}

TEST_F(Fit2ReportManagerTest, ReloadLineQuotesTheSectionAsOneTclWord) {
    const std::vector<std::string> sections = {
        "Fitter||Usage", "", "a}b", "a{b", "{a} b", "trail\\", "x [exit] $y", "brace}{again", "new\nline"};
    Tcl_Interp* interp = Tcl_CreateInterp();
    for (const std::string& section : sections) {
        SCOPED_TRACE(section);
        const std::string line = fit2_reload_report_line(section);
        EXPECT_EQ(line.rfind("itc_open_report_section ", 0), 0u);
        // The line parses as one command with the section as its only argument, unchanged.
        Tcl_Obj* list = Tcl_NewStringObj(line.c_str(), -1);
        Tcl_IncrRefCount(list);
        int count = 0;
        ASSERT_EQ(Tcl_ListObjLength(interp, list, &count), TCL_OK);
        EXPECT_EQ(count, 2);
        Tcl_Obj* word = nullptr;
        ASSERT_EQ(Tcl_ListObjIndex(interp, list, 1, &word), TCL_OK);
        EXPECT_EQ(std::string(Tcl_GetString(word)), section);
        Tcl_DecrRefCount(list);
        // Evaluated as a command, the section reaches it as it is, without substitution.
        ASSERT_EQ(Tcl_Eval(interp, "proc itc_open_report_section {s} {set ::got $s}"), TCL_OK);
        ASSERT_EQ(Tcl_Eval(interp, line.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
        EXPECT_EQ(std::string(Tcl_GetVar(interp, "got", TCL_GLOBAL_ONLY)), section);
    }
    Tcl_DeleteInterp(interp);
    EXPECT_EQ(fit2_reload_report_line("Fitter||Usage"), "itc_open_report_section {Fitter||Usage}");
}

TEST_F(Fit2ReportManagerTest, InteractiveFolderQueryNeverCreates) {
    EXPECT_EQ(fit2_get_interactive_fitter_rdb_folder(), nullptr);
    EXPECT_FALSE(FIT2_REPORT_MANAGER::exists());

    FIT2_REPORT_MANAGER* manager = make_all_reports();
    EXPECT_EQ(fit2_get_interactive_fitter_rdb_folder(), nullptr); // no folder "Interactive Fitter" yet
    EXPECT_EQ(names_of(manager->get_interactive_fitter_report()->get_main_folder()).size(), 4u);
    ASSERT_TRUE(
        manager->add_rdb_object_to_interactive_fitter_report(new RDB_TEXT_OBJECT("x", ""), "", false));
    RDB_FOLDER_OBJECT* folder = fit2_get_interactive_fitter_rdb_folder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->get_name(), "Interactive Fitter");

    RDB_REPORT::delete_report(REV, 9);
    EXPECT_EQ(fit2_get_interactive_fitter_rdb_folder(), nullptr);
    FIT2_REPORT_MANAGER::destroy();
    EXPECT_FALSE(FIT2_REPORT_MANAGER::exists());
    FIT2_REPORT_MANAGER::destroy(); // nothing to do
}

} // namespace

// The flow summary that the flows' summary updates file into the fit report and the compiler report.
#include "rpt_sample_fixture.h"

#include "compframe/cmp_facade.h"
#include "devicebase/dev_part_manager.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <string>
#include <vector>

namespace {

using ROWS = std::vector<std::vector<std::string>>;

class FlowSummaryTest : public rpt_test::SAMPLE_PROJECT_TEST {
protected:
    CMP_FACADE* facade() { return m_project->get_facade(); }
    void choose_part() {
        facade()->take_selected_part(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C7"));
    }
    void update(int status) { CUT_RPT_UTILITY(facade()).update_summary(2, status, false, false, false); }

    static int count_named(const RDB_FOLDER_OBJECT* folder, const std::string& name) {
        int count = 0;
        for (const RDB_OBJECT* object : *folder->get_object_list())
            count += object->get_name() == name ? 1 : 0;
        return count;
    }
    static ROWS rows_of(const RDB_REPORT* report) {
        ROWS rows;
        const RDB_OBJECT* object = report->get_main_folder()->find_object(RDB_FLOW_SUMMARY_TABLE_NAME);
        const RDB_TABLE_OBJECT* table =
            object != nullptr ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
        if (table == nullptr)
            return rows;
        for (const RDB_TABLE_ROW* row : *table) {
            rows.emplace_back();
            for (const RDB_TABLE_ELEMENT* cell : *row)
                rows.back().push_back(cell->get_string());
        }
        return rows;
    }
    static ROWS expected(const std::string& status, const std::string& part) {
        return {
            {"Flow Status", status}, {"Revision Name", "sample"}, {"Family", "Sundra V"}, {"Device", part}};
    }
};

// Each status in turn over one report: a status other than ok or failed keeps what is shown, and the
// panel is refilled in place, never filed twice.
TEST_F(FlowSummaryTest, StatusesRefillOnePanelFirstInTheFitReport) {
    choose_part();
    struct CASE {
        int status;
        const char* shown;
    };
    const CASE cases[] = {{0, "In progress"}, {1, "Successful"}, {0, "Successful"},
                          {2, "Failed"},      {7, "Failed"},     {1, "Successful"}};
    RDB_REPORT* report = facade()->get_current_report();
    ASSERT_NE(report, nullptr);
    for (const CASE& c : cases) {
        update(c.status);
        EXPECT_EQ(rows_of(report), expected(c.shown, "SU10F256C7")) << c.status;
        EXPECT_EQ(count_named(report->get_main_folder(), RDB_FLOW_SUMMARY_TABLE_NAME), 1);
        EXPECT_EQ(report->get_main_folder()->get_object_list()->front()->get_name(),
                  RDB_FLOW_SUMMARY_TABLE_NAME);
        EXPECT_EQ(report->get_main_folder()->get_object_list()->front()->get_type(), 7);
    }
}

TEST_F(FlowSummaryTest, BeforeAPartIsChosenTheDeviceReadsAuto) {
    update(0);
    EXPECT_EQ(rows_of(facade()->get_current_report()), expected("In progress", "AUTO"));
}

// Another kind of object of that name gives way to the summary; the rest of the folder stays.
TEST_F(FlowSummaryTest, AnotherObjectOfThatNameIsReplacedByTheSummary) {
    choose_part();
    RDB_FOLDER_OBJECT* folder = facade()->get_current_report()->get_main_folder();
    folder->add_object_to_list(new RDB_TEXT_OBJECT("Other", "kept"));
    folder->add_object_to_list(new RDB_TEXT_OBJECT(RDB_FLOW_SUMMARY_TABLE_NAME, "old"));
    update(1);
    EXPECT_EQ(count_named(folder, RDB_FLOW_SUMMARY_TABLE_NAME), 1);
    EXPECT_NE(folder->find_object("Other"), nullptr);
    EXPECT_EQ(rows_of(facade()->get_current_report()), expected("Successful", "SU10F256C7"));
}

// The compiler report's summary is filled where the report holds one, and none is added where it does not.
TEST_F(FlowSummaryTest, TheFlowReportsOwnSummaryIsFilledAndNoneIsAddedToIt) {
    choose_part();
    RDB_REPORT* flow = facade()->get_flow_report();
    ASSERT_NE(flow, nullptr);
    update(1);
    EXPECT_EQ(flow->get_main_folder()->find_object(RDB_FLOW_SUMMARY_TABLE_NAME), nullptr);

    flow->get_main_folder()->add_object_to_list(rdb_create_summary_object(RDB_FLOW_SUMMARY_TABLE_NAME));
    update(2);
    EXPECT_EQ(rows_of(flow), expected("Failed", "SU10F256C7"));
    EXPECT_EQ(rows_of(facade()->get_current_report()), expected("Failed", "SU10F256C7"));
}

TEST_F(FlowSummaryTest, WithoutAFacadeOrReportNothingIsFiledAndTheCallIsLogged) {
    CUT_RPT_UTILITY().update_summary(2, 1, false, false, false);
    EXPECT_EQ(facade()->get_current_report()->get_main_folder()->find_object(RDB_FLOW_SUMMARY_TABLE_NAME),
              nullptr);
    facade()->script_current_report(nullptr);
    facade()->script_flow_report(nullptr);
    update(1);
    EXPECT_EQ(cut_rpt_get_summary_log(),
              (std::vector<std::string>{"update_summary 2 1 0 0 0", "update_summary 2 1 0 0 0"}));
}

} // namespace

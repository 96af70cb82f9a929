// The signal and memory panels of the sample project: pinned by a golden file, and present in the text of
// the whole report.
#include "rpt_golden.h"
#include "rpt_manager.h"
#include "rpt_sample_fixture.h"

#include "compframe/cmp_facade.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"
#include "reportbase/rdb_writer.h"

#include <sstream>
#include <string>

namespace {

using SamplePanelsTest = rpt_test::SAMPLE_PROJECT_TEST;

TEST_F(SamplePanelsTest, SignalAndMemoryPanelsMatchTheirGoldenFile) {
    {
        RPT_MANAGER manager(m_project->get_facade());
        for (int panel : {82, 83, 84, 86, 87})
            manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true);
    }
    std::ostringstream json;
    rdb_write_json(m_project->get_facade()->get_current_report(), json);
    rpt_test::expect_golden("rpt_signal_memory_panels", json.str());
}

// The summary panel the manager answers for the sample's family, with the device options and the flow
// summary that names the chosen part, in both forms of the report.
TEST_F(SamplePanelsTest, ResourceUsageSummaryMatchesItsGoldenFiles) {
    CMP_FACADE* facade = m_project->get_facade();
    facade->take_selected_part(DMGR_UTILITY::get_current_device()->get_part_enum());
    {
        RPT_MANAGER manager(facade);
        for (int panel : {103, 9, 10})
            manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true);
    }
    CUT_RPT_UTILITY(facade).update_summary(2, 1, false, false, false);
    const RDB_REPORT* report = m_project->get_facade()->get_current_report();
    std::ostringstream json, text;
    rdb_write_json(report, json);
    rdb_write_text(report, text);
    rpt_test::expect_golden("rpt_sample_usage_summary", json.str());
    rpt_test::expect_golden("rpt_sample_usage_summary", text.str(), "txt");
}

TEST_F(SamplePanelsTest, WholeReportShowsTheSignalAndMemoryTables) {
    thr_drl_set_library_dir(ZEN_RPT_PLUGIN_DIR);
    {
        RPT_MANAGER manager(m_project->get_facade());
        manager.do_fitter_reports(true);
    }
    std::ostringstream text;
    rdb_write_text(m_project->get_facade()->get_current_report(), text);
    for (const std::string& table :
         {std::string(RDB_CONTROL_SIGNAL_TABLE_NAME), std::string(RDB_GLOBAL_SIGNAL_TABLE_NAME),
          std::string(RDB_FANOUT_TABLE_NAME), "Fitter " + std::string(RDB_MEMORY_TABLE_NAME)})
        EXPECT_NE(text.str().find(table + " ---"), std::string::npos) << table;
    EXPECT_NE(text.str().find("ram0|mem"), std::string::npos);
}

} // namespace

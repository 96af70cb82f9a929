// The pin panels of the sample project's full report: in the text report, and pinned by a golden file.
#include "rpt_golden.h"
#include "rpt_manager.h"
#include "rpt_sample_fixture.h"

#include "zen_test.h"

#include "compframe/cmp_facade.h"
#include "compframe/cmp_project.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"
#include "reportbase/rdb_writer.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

namespace {

using JSON = nlohmann::ordered_json;

void collect_named_tables(const JSON& object, const std::set<std::string>& names, JSON& found) {
    if (object.value("kind", "") == "table" && names.count(object.value("name", "")) != 0)
        found.push_back(object);
    if (object.contains("objects"))
        for (const JSON& child : object["objects"])
            collect_named_tables(child, names, found);
}

class PIN_PANELS_GOLDEN_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        thr_drl_set_library_dir(ZEN_RPT_PLUGIN_DIR);
    }
};

TEST_F(PIN_PANELS_GOLDEN_TEST, SampleProjectReportShowsThePinTables) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = rpt_test::open_sample(&error);
    ASSERT_NE(project, nullptr) << error;
    ASSERT_TRUE(DMGR_UTILITY::create_typical_device(project->get_family()));
    RDB_REPORT* report = project->get_facade()->get_current_report();
    ASSERT_NE(report, nullptr);
    {
        RPT_MANAGER manager(project->get_facade());
        manager.do_fitter_reports(true);
    }

    std::ostringstream text_out, json_out;
    rdb_write_text(report, text_out);
    rdb_write_json(report, json_out);
    const std::set<std::string> names = {RDB_INPUT_PIN_TABLE_NAME, RDB_OUTPUT_PIN_TABLE_NAME,
                                         RDB_BIDIR_PIN_TABLE_NAME, RDB_DELAY_CHAIN_TABLE_NAME,
                                         RDB_PAD_TO_CORE_FANOUT_TABLE_NAME};
    JSON found = JSON::array();
    collect_named_tables(JSON::parse(json_out.str())["main_folder"], names, found);
    // The sample has input and output pins only, and its device no delay chains.
    ASSERT_EQ(found.size(), 2u);
    for (const JSON& table : found)
        EXPECT_NE(text_out.str().find(table["name"].get<std::string>() + " ---"), std::string::npos)
            << table["name"];

    rpt_test::expect_golden("rpt_pin_panels", found.dump(2) + "\n");
}

} // namespace

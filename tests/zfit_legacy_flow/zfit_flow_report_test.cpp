// What a fitter run reports of the user's design: the pins' I/O standards that device selection keeps,
// and the RAM row of the block kind the RAM was mapped to.
#include "zen_test.h"

#include "zfit_flow_fixture.h"
#include "zfit_legacy_flow.h"

#include "compframe/cmp_facade.h"
#include "compframe/cmp_project.h"
#include "compframe/zcu_framework.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"
#include "reportbase/rdb_writer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using JSON = nlohmann::ordered_json;

// Two input pins with standards of the family's parts (1.8 V, 1.5 V), an output pin without one, and a
// 16 x 1 RAM mapped to an M4K block, clocked on its first clock input.
const char* const PROJECT = R"({
  "format": 1,
  "revision": "stdram",
  "chip": {"name": "stdram", "family": "Sundra V", "device": "AUTO",
           "options": [{"var": 596, "kind": "enum", "value": 3}]},
  "options": [{"var": 303, "kind": "string", "value": "Sundra V"}],
  "sections": [{"type": 21, "name": "stdram", "options": [{"var": 635, "kind": "enum", "value": 79}]},
               {"type": 12, "name": "stdram", "options": [{"var": 452, "kind": "bool", "value": true}]}],
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "clk", "hpath": "top|clk", "pin": "input",
     "settings": {"enum": {"15": 8}}},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "din", "hpath": "top|din", "pin": "input",
     "settings": {"enum": {"15": 9}}},
    {"id": 3, "type": "CDB_ATOM_PIN", "name": "dout", "hpath": "top|dout", "pin": "output"},
    {"id": 4, "type": "CDB_ATOM_RAM", "name": "ram0", "hpath": "top|ram0",
     "ram": {"block": "M4K", "ports": {"a": {"flags": [4], "first": 0, "last": 15, "width": 1}},
             "slices": [{"output": [41, 0], "name": "top|ram0|mem", "width": 1, "depth": 16, "bit": 0,
                         "first": 0, "last": 15}]}}
  ],
  "connections": [
    {"from": [1, 3, 0], "to": [4, 33, 0]},
    {"from": [2, 3, 0], "to": [4, 19, 0]},
    {"from": [4, 41, 0], "to": [3, 19, 0]}
  ]
})";

void collect_table(const JSON& object, const std::string& name, const JSON*& found) {
    if (object.value("kind", "") == "table" && object.value("name", "") == name)
        found = &object;
    if (object.contains("objects"))
        for (const JSON& child : object["objects"])
            collect_table(child, name, found);
}

const char* const FOLDER = "zfit_flow_report_test_project";

class ZFIT_FLOW_REPORT_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_options = std::make_unique<ZFIT_OPTIONS_SNAPSHOT>();
        std::string error;
        m_project = cmp_open_project_text(PROJECT, "use_new_rpt=on\n", FOLDER, &error);
        ASSERT_NE(m_project, nullptr) << error;
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        framework->set_facade(m_project->get_facade());
        framework->set_cap(m_project->get_revision_name());
        framework->set_project(FOLDER);
    }

    void TearDown() override {
        m_options.reset();
        m_project.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FOLDER, ignored);
        STANDIN_TEST::TearDown();
    }

    // The report of the run as JSON.
    JSON report() const {
        std::ostringstream json;
        rdb_write_json(m_project->get_facade()->get_current_report(), json);
        return JSON::parse(json.str());
    }

    // Each row of the named table as (first cell, cell of the column), the header row left out.
    static std::vector<std::pair<std::string, std::string>>
    cells(const JSON& report, const std::string& table, const std::string& column) {
        const JSON* found = nullptr;
        collect_table(report["main_folder"], table, found);
        std::vector<std::pair<std::string, std::string>> out;
        if (found == nullptr) {
            ADD_FAILURE() << "no table " << table;
            return out;
        }
        const JSON& rows = (*found)["rows"];
        std::size_t c = 0;
        while (c < rows[0].size() && rows[0][c] != column)
            ++c;
        if (c == rows[0].size()) {
            ADD_FAILURE() << "no column " << column << " in " << table;
            return out;
        }
        for (std::size_t r = 1; r < rows.size(); ++r)
            out.emplace_back(rows[r][0].get<std::string>(), rows[r][c].get<std::string>());
        return out;
    }

    std::unique_ptr<ZFIT_OPTIONS_SNAPSHOT> m_options;
    std::unique_ptr<CMP_PROJECT> m_project;
};

using ROWS = std::vector<std::pair<std::string, std::string>>;

TEST_F(ZFIT_FLOW_REPORT_TEST, pins_keep_the_users_standards_and_the_ram_row_agrees_with_its_block_kind) {
    ASSERT_EQ(zfit_run_legacy_fitter_flow(nullptr), 0);
    const JSON fit = report();

    // Device selection gives the device default (2.5 V) only to the pin without a standard of its own.
    EXPECT_EQ(cells(fit, RDB_INPUT_PIN_TABLE_NAME, RDB_IO_STANDARD),
              (ROWS{{"clk", "1.8 V"}, {"din", "1.5 V"}}));
    EXPECT_EQ(cells(fit, RDB_OUTPUT_PIN_TABLE_NAME, RDB_IO_STANDARD), (ROWS{{"dout", "2.5 V"}}));

    // The row names the M4K kind, counts its one block there and none elsewhere, and sees the clock.
    const std::string ram_table = std::string("Fitter ") + RDB_MEMORY_TABLE_NAME;
    EXPECT_EQ(cells(fit, ram_table, RDB_TBLE_HDR_TYPE), (ROWS{{"ram0|mem", "M4K block"}}));
    EXPECT_EQ(cells(fit, ram_table, "M4K blocks"), (ROWS{{"ram0|mem", "1"}}));
    EXPECT_EQ(cells(fit, ram_table, "M512 blocks"), (ROWS{{"ram0|mem", "0"}}));
    EXPECT_EQ(cells(fit, ram_table, RDB_TBLE_HDR_CLOCK_MODE),
              (ROWS{{"ram0|mem", RDB_RAM_CLOCK_MODE_SINGLE_CLOCK}}));
}

} // namespace

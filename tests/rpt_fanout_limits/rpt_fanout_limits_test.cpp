// The row limits of the high fan-out table. The table reads its two switches once per process, so this
// executable sets them before any table is made.
#include "../rpt/rpt_panel_fixture.h"

#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

using namespace rpt_test;

namespace {

class FanoutLimitsTest : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device();
        build_chip();
    }

    // A signal of that fan-out, named after it unless a name is given.
    void signal(int fanout, const std::string& name = std::string()) {
        CDB_ATOM_NODE* src = atom(LCELL_COMB, name.empty() ? "s" + std::to_string(fanout) : name);
        for (int i = 0; i < fanout; ++i)
            wire(src, 9, m_builder->add_atom(LCELL_FF, src->get_name() + "_" + std::to_string(i)), 19);
    }

    std::vector<std::string> rows_of_fanouts(std::initializer_list<int> fanouts) {
        for (int fanout : fanouts)
            signal(fanout);
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
        return column_of(table.get(), RDB_FANOUT);
    }
};

// Each test runs in a process of its own (as CTest runs them) or after the first one here, which sets the
// same limits.
void set_limits(const char* max_rows, const char* min_fanouts) {
    cfg_set_value("rpt_non_global_high_fanout_signals_max_rows", max_rows);
    cfg_set_value("rpt_non_global_high_fanout_signals_min_fanouts", min_fanouts);
}

TEST_F(FanoutLimitsTest, TheFirstMaxRowsAlwaysShowThenOnlyThoseOfTheMinimumFanout) {
    set_limits("2", "500");
    EXPECT_EQ(rows_of_fanouts({400, 900, 600, 700}),
              (std::vector<std::string>{RDB_FANOUT, "900", "700", "600"}));
}

// Of equal fan-outs the later signal comes first.
TEST_F(FanoutLimitsTest, TheFirstRowsAreTheLargestOfTheSmallFanouts) {
    set_limits("2", "500");
    for (const auto& [name, fanout] : std::vector<std::pair<std::string, int>>{
             {"a", 100}, {"b", 300}, {"c", 200}, {"d", 300}, {"e", 100}, {"f", 600}})
        signal(fanout, name);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    EXPECT_EQ(column_of(table.get(), RDB_NAME), (std::vector<std::string>{RDB_NAME, "f", "d"}));
}

TEST_F(FanoutLimitsTest, LimitsAreReadOnceForTheProcess) {
    set_limits("2", "500");
    EXPECT_EQ(rows_of_fanouts({100, 300, 200}), (std::vector<std::string>{RDB_FANOUT, "300", "200"}));
    set_limits("1000", "0"); // too late: the table keeps the limits it read first
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    EXPECT_EQ(column_of(table.get(), RDB_FANOUT), (std::vector<std::string>{RDB_FANOUT, "300", "200"}));
}

} // namespace

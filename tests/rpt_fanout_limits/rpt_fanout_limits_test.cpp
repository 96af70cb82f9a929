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

    // A signal of that fan-out, named after it.
    void signal(int fanout) {
        CDB_ATOM_NODE* src = atom(LCELL_COMB, "s" + std::to_string(fanout));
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

TEST_F(FanoutLimitsTest, LimitsAreReadOnceForTheProcess) {
    set_limits("2", "500");
    EXPECT_EQ(rows_of_fanouts({100, 300, 200}), (std::vector<std::string>{RDB_FANOUT, "300", "200"}));
    set_limits("1000", "0"); // too late: the table keeps the limits it read first
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    EXPECT_EQ(column_of(table.get(), RDB_FANOUT), (std::vector<std::string>{RDB_FANOUT, "300", "200"}));
}

} // namespace

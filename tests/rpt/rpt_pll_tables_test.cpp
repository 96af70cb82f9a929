// The PLL usage and summary panels.
#include "rpt_pll_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "hierbase/hdb_instance_name.h"
#include "logicstore/logdb_database.h"
#include "msgcore/msg_post.h"
#include "reportbase/rdb_texts.h"

#include <memory>

namespace {

using rpt_test::out;
using rpt_test::PLL_TEST;
using rpt_test::texts_of;

class PllTablesTest : public PLL_TEST {
protected:
    void SetUp() override {
        PLL_TEST::SetUp();
        build_device();
    }
    // The row of the turned summary whose first cell is the title.
    static std::vector<std::string> setting_row(const RDB_TABLE_OBJECT* table, const std::string& title) {
        for (const auto& row : texts_of(table))
            if (!row.empty() && row[0] == title)
                return row;
        return {};
    }
};

TEST_F(PllTablesTest, UsageTableHasClockRowsThenCounterRowsAsLongAsTheHeader) {
    build_family(42);
    CDB_ATOM_NODE* p = pll("pll0");
    drive_register(p, 3, 0, "q0");
    p->add_output_term(out(22), 1); // clock 1 (counter C1) drives nothing
    set_bool(p, CUT_PLL_BOOL_COUNTER_CASCADING);
    set_vector(p, CDB_PLL_UINT_VEC_COUNTER_MODE,
               {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    pll("pll_without_m");
    set_int(m_builder->atom("pll_without_m"), CDB_PLL_INT_M, 0);

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_pll_usage_table());
    const auto rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 4u) << "one clock row, counter rows for C5 and C1, none for M and N";
    const std::vector<std::string> header = {
        RDB_NAME,      "Output Clock",         "Mult",       "Div",     "Output Frequency",
        "Phase Shift", RDB_PHASE_SHIFT_STEP,   "Duty Cycle", "Counter", RDB_MODULO,
        RDB_HIGH_LOW,  RDB_COUNTER_CASCADE_IN, "Initial",    "VCO Tap", RDB_PLL_TW_FRIENDLY_NAME};
    EXPECT_EQ(rows[0], header);
    EXPECT_EQ(rows[1][1], "data_out[0]");
    EXPECT_EQ(rows[1][8], "C0");
    EXPECT_EQ(rows[1][14], p->get_instance_name()->get_short_hpath(1) + "|data_out[0]");
    EXPECT_EQ(rows[2][0], "(Counter C5)");
    EXPECT_EQ(rows[2][8], "C5");
    EXPECT_EQ(rows[3][8], "C1");
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), header.size()) << row[0];
}

TEST_F(PllTablesTest, FamilyWithoutPllTablesGivesAnEmptyHeaderAndADebugLinePerPll) {
    build_family(8);
    pll("pll0");
    pll("pll1");
    auto unsupported_lines = [] {
        int n = 0;
        for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
            n += line.text == "This report doesn't support PLL display for this device yet." ? 1 : 0;
        return n;
    };
    std::unique_ptr<RDB_TABLE_OBJECT> usage(collector().collect_pll_usage_table());
    EXPECT_EQ(texts_of(usage.get()), (rpt_test::TABLE_TEXTS{{}}));
    std::unique_ptr<RDB_TABLE_OBJECT> summary(collector().collect_pll_summary_table());
    EXPECT_EQ(texts_of(summary.get()), (rpt_test::TABLE_TEXTS{{}}));
    EXPECT_EQ(unsupported_lines(), 6) << "a header and two PLLs, twice";
}

TEST_F(PllTablesTest, SummaryIsTurnedWithLoggedInputsAndMismatchColour) {
    build_family(42);
    CDB_ATOM_NODE* p0 = pll("pll0");
    CDB_ATOM_NODE* p1 = pll("pll1");
    for (CDB_ATOM_NODE* p : {p0, p1})
        set_bool(p, CUT_PLL_BOOL_SCAN_RECONFIG);
    set_string(p1, CUT_PLL_STRING_SCAN_CHAIN_MIF_FILE, "pll1.mif");
    ASSERT_TRUE(LOGDB_DATABASE::load_database());
    LOGDB_DATABASE* db = LOGDB_DATABASE::get_database();
    const std::string name0 = p0->get_instance_name()->get_short_hpath();
    db->add_entry(19, {name0, "x"});
    db->add_entry(19, {name0, "a;b;c"});
    db->add_entry(15, {p1->get_instance_name()->get_hierarchy_path()});
    db->add_entry(7, {name0, "ignored"});

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_pll_summary_table());
    EXPECT_EQ(table->get_name(), RDB_PLL_SUMMARY_TABLE_NAME);
    const auto rows = texts_of(table.get());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{RDB_NAME, name0, p1->get_instance_name()->get_short_hpath()}));
    EXPECT_EQ(setting_row(table.get(), RDB_COMPENSATED_INPUTS),
              (std::vector<std::string>{RDB_COMPENSATED_INPUTS, "a,b,c", RDB_NONE}));
    const auto mif = setting_row(table.get(), RDB_SCAN_CHAIN_MIF_FILE);
    ASSERT_EQ(mif.size(), 3u);
    EXPECT_EQ(mif[1], RDB_NONE);
    EXPECT_EQ(mif[2], "pll1.mif (mismatches detected between MIF file settings and PLL settings)");
    for (int r = 0; r < table->get_number_of_rows(); ++r) {
        const RDB_TABLE_ROW& row = *table->get_row(r);
        for (std::size_t c = 1; c < row.size(); ++c) {
            const bool mismatch = row[0]->get_string() == RDB_SCAN_CHAIN_MIF_FILE && c == 2;
            EXPECT_EQ(row[c]->get_foreground(), mismatch ? 1u : 4u) << row[0]->get_string() << " " << c;
            EXPECT_EQ(row[c]->get_background(), 5u);
        }
    }
}

TEST_F(PllTablesTest, SummaryGivesEveryPllItsColumn) {
    build_family(42);
    for (int i = 0; i < 45; ++i)
        pll("pll" + std::to_string(i));
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_pll_summary_table());
    for (const auto& row : texts_of(table.get()))
        EXPECT_EQ(row.size(), 46u) << row[0];
}

TEST_F(PllTablesTest, SummaryWithoutLogDatabaseShowsNoLoggedCells) {
    build_family(42);
    pll("pll0");
    LOGDB_DATABASE::unload_database();
    LOGDB_DATABASE::set_loadable(false);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_pll_summary_table());
    EXPECT_EQ(setting_row(table.get(), RDB_COMPENSATED_INPUTS),
              (std::vector<std::string>{RDB_COMPENSATED_INPUTS, RDB_NONE}));
    EXPECT_EQ(setting_row(table.get(), RDB_SCAN_CHAIN_MIF_FILE),
              (std::vector<std::string>{RDB_SCAN_CHAIN_MIF_FILE, RDB_NONE}));
    EXPECT_EQ(LOGDB_DATABASE::get_database(), nullptr);
}

TEST_F(PllTablesTest, SummaryWithoutPllsStaysUnturned) {
    build_family(42);
    pll("pll0");
    set_int(m_builder->atom("pll0"), CDB_PLL_INT_M, 0);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_pll_summary_table());
    ASSERT_EQ(table->get_number_of_rows(), 1);
    EXPECT_EQ(texts_of(table.get())[0][0], RDB_NAME);
    EXPECT_GT(texts_of(table.get())[0].size(), 2u);
}

} // namespace

// The wildcard conflicts table and the wrapped entity utilisation table.
#include "rpt_panel_fixture.h"

#include "assignbase/acf_variable.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_synonyms.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <algorithm>

using namespace rpt_test;

namespace {

constexpr auto IO_STANDARD = static_cast<ACF_VARIABLE_TYPE_ENUM>(691);

class WILDCARD_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device();
        build_chip();
    }
    static ulong32 id_of(const std::string& path) {
        return HDB_NAME_MGR::get_iname_id(hdb_make_instance_name(path));
    }
    // A wildcard name carrying its value for the variable.
    static ulong32 wildcard(const std::string& path, const std::string& value) {
        HDB_INSTANCE_NAME* name = hdb_make_instance_name(path);
        name->set_string_option(IO_STANDARD, value);
        return HDB_NAME_MGR::get_iname_id(name);
    }
};

TEST_F(WILDCARD_TEST, NoConflictsGiveNoTable) {
    EXPECT_EQ(collector().collect_wildcard_conflict_table(), nullptr);
}

TEST_F(WILDCARD_TEST, OneRowPerNodeWithTheWinnerAndTheOtherWildcardsJoined) {
    const ulong32 w1 = wildcard("top|a*", "LVTTL"), w2 = wildcard("top|ab*", "LVCMOS"),
                  w3 = wildcard("top|*c", "SSTL");
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, id_of("top|abc"), {w1, w2, w3});
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, id_of("top|abd"), {w2, w1});
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, id_of("top|ac"), {w3});
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, 999999, {w1, w2}); // no name: no row
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_wildcard_conflict_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), std::string(RDB_FITTER) + " " + RDB_WILDCARD_CONFLICT);
    const std::string var = acf_get_variable_user_name(IO_STANDARD);
    const std::string abc = hdb_make_instance_name("top|abc")->get_short_hpath();
    const std::string abd = hdb_make_instance_name("top|abd")->get_short_hpath();
    const std::string ac = hdb_make_instance_name("top|ac")->get_short_hpath();
    const std::string n1 = HDB_NAME_MGR::get_iname(w1)->get_short_hpath(),
                      n2 = HDB_NAME_MGR::get_iname(w2)->get_short_hpath(),
                      n3 = HDB_NAME_MGR::get_iname(w3)->get_short_hpath();
    TABLE_TEXTS expected = {
        {RDB_ASGN_NAME, RDB_NODE_NAME_COL, RDB_VALUE, RDB_ASGN_FROM_WILDCARD, RDB_CONFLICT_WILDCARDS},
        {var, abc, "LVTTL", n1, n2 + ", " + n3},
        {var, abd, "LVCMOS", n2, n1},
        {var, ac, "SSTL", n3, ""},
    };
    TABLE_TEXTS rows = texts_of(table.get());
    // The rows follow the conflicts table's node-id order.
    std::sort(rows.begin() + 1, rows.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    std::sort(expected.begin() + 1, expected.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    EXPECT_EQ(rows, expected);
}

TEST_F(WILDCARD_TEST, WinnerWithoutItsOptionIsAnInternalError) {
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, id_of("top|n"), {id_of("top|bare*")});
    EXPECT_INTERNAL_ERROR(collector().collect_wildcard_conflict_table(), "option != 0", "RPT");
}

TEST_F(WILDCARD_TEST, EntityTableIsRenamedAndAbsentTableStaysAbsent) {
    // No atom has a hierarchy name: the utility makes no table and the collector passes null on.
    EXPECT_EQ(collector().collect_entity_utilization_table(false), nullptr);

    atom(LCELL_COMB, "sub|x");
    atom(LCELL_FF, "sub|y");
    std::unique_ptr<RDB_OBJECT> plain(collector().collect_entity_utilization_table(false));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_name(), std::string(RDB_FITTER) + " Resource Utilization by Entity");
    std::unique_ptr<RDB_OBJECT> fractional(collector().collect_entity_utilization_table(true));
    ASSERT_NE(fractional, nullptr);
    EXPECT_EQ(fractional->get_name(), plain->get_name());
}

TEST_F(WILDCARD_TEST, FractionalEntityTableIsPlacedAfterAnEarlyEstimateOrRouting) {
    atom(LCELL_COMB, "sub|x");
    std::unique_ptr<RDB_OBJECT>(collector().collect_entity_utilization_table(true));
    m_facade.script_early_timing_estimate(true);
    std::unique_ptr<RDB_OBJECT>(collector().collect_entity_utilization_table(true));
    const auto& log = cut_rpt_get_entity_table_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "collect_entity_utilization_table_fractional 0");
    EXPECT_EQ(log[1], "collect_entity_utilization_table_fractional 1");
}

} // namespace

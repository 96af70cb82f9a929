// The panels read from the log database: the I/O rules tables (70 to 72) and the transceiver
// reconfiguration table (105).
#include "rpt_panel_fixture.h"

#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "logicstore/logdb_database.h"
#include "reportbase/rdb_texts.h"
#include "zen_test.h"

#include <algorithm>
#include <memory>

namespace {

using namespace rpt_test;

using ROW = std::vector<std::string>;
using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;

constexpr int RULE_VCCIO = 1, RULE_PLACEMENT = 3;

class LOG_PANEL_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        ASSERT_TRUE(LOGDB_DATABASE::load_database());
    }

    // The device, with the catalogue's rule texts; with_rules gives it two rules, with_package a package
    // (and so a migration chain of its own part).
    void make_device(bool with_rules, bool with_package) {
        build_device([&](DEV_DEVICE_DATA& d) {
            d.m_has_pads = true;
            if (with_rules) {
                d.m_io_rules.emplace_back(static_cast<DEV_IO_RULE_ENUM>(RULE_VCCIO));
                DEV_IO_RULE& rule = d.m_io_rules.back();
                rule.set_string_data(0, "I/O standard and VCCIO");
                rule.set_int_data(1, 1);
                rule.set_int_data(2, 2);
                rule.set_int_data(3, 5);
                // A later rule of the same id wins.
                d.m_io_rules.emplace_back(static_cast<DEV_IO_RULE_ENUM>(RULE_VCCIO));
                d.m_io_rules.back().set_string_data(0, "VCCIO of the bank");
                d.m_io_rules.back().set_int_data(1, 1);
                d.m_io_rules.back().set_int_data(2, 2);
                d.m_io_rules.back().set_int_data(3, 5);
            }
            if (with_package)
                d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        });
        DEV_DATABASE_BUILDER b;
        b.add_text(DEV_TEXT_KIND::IO_RULE, RULE_VCCIO, "DEV_IO_RULE_IO_STANDARD_VCCIO");
        b.add_text(DEV_TEXT_KIND::IO_RULE, RULE_PLACEMENT, "DEV_IO_RULE_PIN_LOCATION");
        b.add_text(DEV_TEXT_KIND::IO_RULE_STATUS, 1, "Fail");
        b.add_text(DEV_TEXT_KIND::IO_RULE_STATUS, 2, "Pass");
        b.add_text(DEV_TEXT_KIND::IO_RULE_CATEGORY, 1, "Voltage and current compatibility");
        b.add_text(DEV_TEXT_KIND::IO_RULE_SEVERITY, 2, "High");
        b.add_text(DEV_TEXT_KIND::IO_RULE_AREA, 1, "LVDS");
        b.add_text(DEV_TEXT_KIND::IO_RULE_AREA, 4, "Transceivers");
        b.add_text(DEV_TEXT_KIND::IO_RULE_AREA, 5, "I/O");
        if (with_package) {
            b.part(PART)->package = static_cast<DEV_PACKAGE_ENUM>(1);
            ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
        }
        build_chip();
    }

    static void log(int kind, const std::vector<std::string>& values) {
        LOGDB_DATABASE::get_database()->add_entry(kind, values);
    }
};

const ROW s_rules_header = {"Status",   "ID",          "Category", "Rule Description",
                            "Severity", "Information", "Area",     "Extra Information"};

TEST_F(LOG_PANEL_TEST, io_rules_summary_lists_kind_5_entries_in_log_order) {
    make_device(false, false);
    log(5, {"Total Pass", "12"});
    log(6, {"ignored"});
    log(5, {"Total Unchecked"}); // a short entry reads its missing count as empty
    TABLE table(collector().collect_io_rules_summary_table());
    EXPECT_EQ(table->get_name(), RDB_IO_RULES_SUMMARY_TABLE_NAME);
    EXPECT_EQ(texts_of(table.get()),
              (TABLE_TEXTS{{"Statistic", "Count"}, {"Total Pass", "12"}, {"Total Unchecked", ""}}));
}

TEST_F(LOG_PANEL_TEST, io_rules_rows_complete_empty_fields_from_the_device_rule) {
    make_device(true, false);
    // Full entry; entry with empty fields 2, 3, 5, 8 and a device rule; the same without a device rule;
    // a short entry; a disclaimer whatever its other values.
    log(6,
        {"DEV_IO_RULE_IO_STANDARD_VCCIO", "Pass", "R1", "Cat", "Desc", "Low", "Info", "D1", "Area", "More"});
    log(6, {"DEV_IO_RULE_IO_STANDARD_VCCIO", "Fail", "", "", "Desc", "", "Info", "D1", "", "More"});
    log(6, {"DEV_IO_RULE_PIN_LOCATION", "Pass", "", "", "Desc", "", "Info", "D1", "", "More"});
    log(6, {"DEV_IO_RULE_IO_STANDARD_VCCIO", "Fail"});
    log(6, {"DEV_IO_RULE_GXB_DISCLAIMER", "Pass", "x", "x", "x", "x", "x", "x", "x", "x"});
    TABLE table(collector().collect_io_rules_table());
    EXPECT_EQ(
        texts_of(table.get()),
        (TABLE_TEXTS{
            s_rules_header,
            {"Pass", "R1", "Cat", "Desc", "Low", "Info", "Area", "More"},
            {"Fail", "VCCIO of the bank", "Voltage and current compatibility", "Desc", "High", "Info", "I/O",
             "More"},
            {"Pass", "", "", "Desc", "", "Info", "", "More"},
            {"Fail", "VCCIO of the bank", "Voltage and current compatibility", "", "High", "", "I/O", ""},
            {"----", "----", "Disclaimer", "Transceiver block related rules are checked but not reported.",
             "None", "----", "Transceivers"}}));
}

TEST_F(LOG_PANEL_TEST, io_rules_device_column_appears_with_migratable_parts) {
    make_device(true, true);
    log(6, {"DEV_IO_RULE_IO_STANDARD_VCCIO", "Fail", "R1", "C", "D", "S", "I", "D1P", "A", "E"});
    log(6, {"DEV_IO_RULE_IO_STANDARD_VCCIO", "Pass", "R1", "C", "D", "S", "I", "D1P", "A", "E"});
    log(6, {"DEV_IO_RULE_LVDS_DISCLAIMER"});
    TABLE table(collector().collect_io_rules_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][6], "Device");
    EXPECT_EQ(rows[1][6], "D1P") << "a failed rule names the device";
    EXPECT_EQ(rows[2][6], "ALL");
    EXPECT_EQ(rows[3], (ROW{"----", "----", "Disclaimer", "LVDS rules are checked but not reported.", "None",
                            "----", "ALL", "LVDS"}));
}

// The closing disclaimer: a device with rules, reporting not disabled, and no rule entry in the log.
struct CLOSING_CASE {
    bool rules;
    bool disabled;
    bool entry;
    bool closing;
};

class IO_RULES_CLOSING_TEST : public LOG_PANEL_TEST, public ::testing::WithParamInterface<CLOSING_CASE> {};

TEST_P(IO_RULES_CLOSING_TEST, closing_disclaimer_row) {
    const CLOSING_CASE& c = GetParam();
    make_device(c.rules, false);
    zen_test::SCOPED_SWITCH disable("disable_io_rule_reporting", c.disabled ? "on" : "off");
    if (c.entry)
        log(6, {"DEV_IO_RULE_OCT_DISCLAIMER"});
    TABLE table(collector().collect_io_rules_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    const ROW closing = {"----", "----", "Disclaimer", "Errors were found before rules were checked.",
                         "None", "----"};
    EXPECT_EQ(!rows.empty() && rows.back() == closing, c.closing);
    EXPECT_EQ(rows.size(), c.closing || c.entry ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(cases, IO_RULES_CLOSING_TEST,
                         ::testing::Values(CLOSING_CASE{true, false, false, true},
                                           CLOSING_CASE{true, true, false, false},
                                           CLOSING_CASE{true, false, true, false},
                                           CLOSING_CASE{false, false, false, false}));

TEST_F(LOG_PANEL_TEST, io_rules_matrix_rows_are_the_first_value_and_the_split_second) {
    make_device(false, false);
    log(7, {"Rule", "A;B;C"});
    log(7, {"R1", "x;;y"});
    log(7, {"R2"});
    TABLE table(collector().collect_io_rules_matrix_table());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{"Rule", "A", "B", "C"}, {"R1", "x", "", "y"}, {"R2"}}));
}

TEST_F(LOG_PANEL_TEST, io_rules_tables_without_a_log_database_keep_their_header_only) {
    make_device(true, false);
    LOGDB_DATABASE::unload_database();
    LOGDB_DATABASE::set_loadable(false);
    TABLE summary(collector().collect_io_rules_summary_table());
    TABLE matrix(collector().collect_io_rules_matrix_table());
    TABLE rules(collector().collect_io_rules_table());
    EXPECT_EQ(summary->get_number_of_rows(), 1);
    EXPECT_EQ(matrix->get_number_of_rows(), 0);
    EXPECT_EQ(rules->get_number_of_rows(), 2) << "the header and the closing disclaimer";
}

TEST_F(LOG_PANEL_TEST, hssi_reconfig_lists_components_interfaces_and_cells) {
    make_device(false, false);
    for (const char* iface : {"if0", "if1"})
        for (const char* cell : {"c0", "c1", "c2"})
            log(20, {"k0", "Component 0", iface, "type_" + std::string(iface), "cell_type", cell});
    // A new component whose interface name equals the previous one still starts an interface row.
    log(20, {"k1", "Component 1", "if1", "t", "ct", "c9"});
    TABLE table(collector().collect_hssi_reconfig_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 1u + 9u + 3u);
    EXPECT_EQ(rows[0], (ROW{RDB_HSSI_RECONFIG_INTERFACE_COMPONENT, RDB_HSSI_RECONFIG_INTERFACE_TYPE,
                            RDB_HSSI_RECONFIG_INTERFACE_NAME}));
    EXPECT_EQ(rows[1], (ROW{"Component 0", "", ""}));
    EXPECT_EQ(rows[2], (ROW{"    -- Interface if0", "type_if0", ""}));
    EXPECT_EQ(rows[3], (ROW{"         -- Cell", "cell_type", "c0"}));
    EXPECT_EQ(rows[6], (ROW{"    -- Interface if1", "type_if1", ""}));
    EXPECT_EQ(rows[10], (ROW{"Component 1", "", ""}));
    EXPECT_EQ(rows[11], (ROW{"    -- Interface if1", "t", ""}));
    EXPECT_EQ(rows[12], (ROW{"         -- Cell", "ct", "c9"}));
}

TEST_F(LOG_PANEL_TEST, hssi_reconfig_empty_first_key_starts_no_component_row) {
    make_device(false, false);
    log(20, {"", "ignored", "if0", "t", "ct", "c0"});
    TABLE table(collector().collect_hssi_reconfig_table());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{"Component", "Type", "Name"},
                                                  {"    -- Interface if0", "t", ""},
                                                  {"         -- Cell", "ct", "c0"}}));
}

TEST_F(LOG_PANEL_TEST, hssi_reconfig_without_entries_is_null_and_says_so) {
    make_device(false, false);
    log(19, {"not a reconfiguration cell"});
    EXPECT_EQ(collector().collect_hssi_reconfig_table(), nullptr);
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "number of reconfig location cell elements == 0"),
              lines.end());
}

} // namespace

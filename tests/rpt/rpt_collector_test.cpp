#include "rpt_panel_fixture.h"

#include "zen_test.h"

#include "atomfam_obrin/cdb_atom_obrin_mcell.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_clkbuf_util.h"
#include "reportbase/rdb_texts.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr auto LCELL = static_cast<CDB_ATOM_TYPE>(1);
constexpr auto PIN = static_cast<CDB_ATOM_TYPE>(5);
constexpr auto CLKBUF = static_cast<CDB_ATOM_TYPE>(14);
constexpr auto MCELL = static_cast<CDB_ATOM_TYPE>(22);
constexpr auto WIRE = static_cast<CDB_ATOM_TYPE>(28);
constexpr auto FAMILY = static_cast<DEV_FAMILY_ENUM>(42);
constexpr auto PART = static_cast<DEV_PART_ENUM>(1);
constexpr auto IN = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

std::vector<std::string> texts_of(const RDB_TABLE_ROW* row) {
    std::vector<std::string> texts;
    for (const RDB_TABLE_ELEMENT* e : *row)
        texts.push_back(e->get_string());
    return texts;
}

std::vector<std::vector<std::string>> texts_of(const RDB_TABLE_OBJECT& table) {
    std::vector<std::vector<std::string>> rows;
    for (const RDB_TABLE_ROW* row : table)
        rows.push_back(texts_of(row));
    return rows;
}

void delete_row(RDB_TABLE_ROW* row) {
    for (RDB_TABLE_ELEMENT* e : *row)
        delete e;
    delete row;
}

RDB_TABLE_OBJECT* make_table(const std::vector<std::vector<std::string>>& rows) {
    RDB_TABLE_OBJECT* table = rdb_create_table("T");
    for (const auto& row : rows)
        table->add_row(rpt_create_string_row(row));
    return table;
}

// A device whose die has octant regions (type 2) left and right of x = 5, one quadrant region (type 1)
// over the left half, and a periphery region (type 8) at the right edge.
void add_region_device() {
    DEV_DATABASE_BUILDER b(true);
    b.add_family(FAMILY, "Fam");
    DEV_DEVICE_DATA& d = b.add_device(static_cast<DEV_DEVICE_ENUM>(1), FAMILY, "D1");
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(30)).set_string_data(2, "Widget");
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(31)).set_string_data(0, "Gadget");
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(32));
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(40)).set_int_data(2, 1000);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(511));
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(291));
    d.m_basic.set_bool_data(13, true);
    d.m_has_clock_regions = true;
    d.m_clock_regions = {{2, 0, 0, 4, 9}, {2, 5, 0, 9, 9}, {1, 0, 0, 4, 9}, {8, 9, 0, 9, 9}};
    ulong32 gid = 100;
    auto add = [&](int element, long32 x, long32 y, long32 sub) {
        DEV_GID_RECORD* r = d.add_gid(gid++, static_cast<DEV_ELEMENT_ENUM>(element));
        r->location[DEV_LOCATION_X] = x;
        r->location[DEV_LOCATION_Y] = y;
        r->location[DEV_LOCATION_INDEX] = sub;
        return r;
    };
    add(511, 1, 1, 0)->data.set_int_data(1, 7); // gid 100
    add(511, 6, 1, 0)->data.set_int_data(1, 7); // gid 101
    add(511, 6, 2, 0)->data.set_int_data(1, 3); // gid 102
    add(291, 1, 1, 0);                          // gid 103: left octant
    add(291, 2, 1, 3);                          // gid 104: left octant, sub-location 3
    add(291, 7, 1, 1);                          // gid 105: right octant
    add(14, 2, 2, 0)->data.set_int_data(6, 12); // gid 106: a clock buffer site with clock line 12
    add(14, 9, 5, 0);                           // gid 107: right edge
    b.add_part(PART, "D1P", static_cast<DEV_DEVICE_ENUM>(1));
}

class RptCollectorTest : public rpt_test::PANEL_TEST {
protected:
    CDB_ATOM_NODE* add_atom(CDB_ATOM_TYPE type) {
        auto* atom = new CDB_ATOM_NODE(type);
        m_netlist->add_node(atom);
        return atom;
    }

    RPT_COLLECTOR& make_collector() {
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_facade, &m_info);
        return *m_collector;
    }
};

// ---- Texts and rows ----

TEST(RptCollectorTexts, UsageTextsAndDigitGrouping) {
    struct CASE {
        int used, total;
        const char* usage;
    } cases[] = {
        {12, 100, "12 / 100 ( 12 % )"},
        {1, 1000, "1 / 1,000 ( < 1 % )"},
        {0, 0, "0 / 0 ( -- )"},
        {5, 0, "5"},
        {1, 200, "1 / 200 ( < 1 % )"},
        {0, 200, "0 / 200 ( 0 % )"},
        {199, 200, "199 / 200 ( 100 % )"},
        {1234567, 2000000, "1,234,567 / 2,000,000 ( 62 % )"},
        {150, 100, "150 / 100 ( 150 % )"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(rpt_format_usage(c.used, c.total), c.usage) << c.used << " / " << c.total;

    struct GROUP {
        int value, radix;
        const char* text;
    } groups[] = {{0, 10, "0"},
                  {999, 10, "999"},
                  {1000, 10, "1,000"},
                  {100000, 10, "100,000"},
                  {1234567, 10, "1,234,567"},
                  {0x12345, 16, "12,345"}};
    for (const GROUP& g : groups)
        EXPECT_EQ(rpt_group_digits(g.value, g.radix), g.text) << g.value;
}

TEST(RptCollectorTexts, UsageRows) {
    EXPECT_EQ(rpt_create_usage_row("LEs", 0, 0, false, false), nullptr);
    EXPECT_EQ(rpt_create_usage_entry_row(RPT_USAGE_ENTRY{"LEs", 0, 0, true}), nullptr);

    struct CASE {
        int used, available;
        bool split, force;
        std::vector<std::string> cells;
    } cases[] = {
        {0, 0, false, true, {"LEs", "0 / 0 ( -- )"}},
        {0, 0, true, true, {"LEs", "0 / 0", "--"}},
        {12, 100, false, false, {"LEs", "12 / 100 ( 12 % )"}},
        {1, 1000, true, false, {"LEs", "1 / 1,000", "< 1 %"}},
        {3, 0, true, false, {"LEs", "3", ""}},
    };
    for (const CASE& c : cases) {
        RDB_TABLE_ROW* row = rpt_create_usage_row("LEs", c.used, c.available, c.split, c.force);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(texts_of(row), c.cells) << c.used << " / " << c.available;
        delete_row(row);
    }

    RDB_TABLE_ROW* row = rpt_create_usage_entry_row(RPT_USAGE_ENTRY{"Pins", 2, 4, true});
    EXPECT_EQ(texts_of(row), (std::vector<std::string>{"Pins", "2 / 4", "50 %"}));
    delete_row(row);
    row = rpt_create_empty_row();
    EXPECT_EQ(texts_of(row), (std::vector<std::string>{" ", " "}));
    delete_row(row);
    row = rpt_create_count_row("Fan-out", 12345u, 10);
    EXPECT_EQ(texts_of(row), (std::vector<std::string>{"Fan-out", "12,345"}));
    delete_row(row);
}

TEST(RptCollectorTexts, ColoredRowsNeedOneColourPerText) {
    RDB_TABLE_ROW* row = rpt_create_colored_string_row({"a", "b"}, {{1, 5}, {4, 5}});
    ASSERT_EQ(row->size(), 2u);
    EXPECT_EQ((*row)[0]->get_foreground(), 1u);
    EXPECT_EQ((*row)[1]->get_foreground(), 4u);
    EXPECT_EQ((*row)[1]->get_background(), 5u);
    delete_row(row);
    EXPECT_INTERNAL_ERROR(rpt_create_colored_string_row({"a", "b"}, {{1, 5}}),
                          "String vec & color vec size mismatch", "RPT");
}

// ---- Sorting, transposing ----

TEST(RptCollectorTables, SortByColumnKeepsTheHeaderFirst) {
    const std::vector<std::vector<std::string>> rows = {
        {"Name", "Value"}, {"b", "2"}, {"ab", "10"}, {"a", "3"}, {"B", "1"}};
    struct CASE {
        const char* column;
        std::vector<std::vector<std::string>> sorted;
    } cases[] = {
        {"Name", {{"Name", "Value"}, {"B", "1"}, {"a", "3"}, {"ab", "10"}, {"b", "2"}}},
        // Texts compare byte-wise: "10" before "2".
        {"Value", {{"Name", "Value"}, {"B", "1"}, {"ab", "10"}, {"b", "2"}, {"a", "3"}}},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_table(rows));
        rpt_sort_table_by_column(table.get(), c.column);
        EXPECT_EQ(texts_of(*table), c.sorted) << c.column;
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table(make_table(rows));
    EXPECT_INTERNAL_ERROR(rpt_sort_table_by_column(table.get(), "value"), "Column to sort by not found",
                          "RPT");
    EXPECT_INTERNAL_ERROR(rpt_sort_table_by_column(nullptr, "Name"), "table != NULL", "RPT");
    RDB_TABLE_OBJECT empty("E");
    EXPECT_INTERNAL_ERROR(rpt_sort_table_by_column(&empty, "Name"), "row != NULL", "RPT");
    // A data row too short for the column stops the sort.
    std::unique_ptr<RDB_TABLE_OBJECT> ragged(make_table({{"Name", "Value"}, {"a", "1"}, {"b"}}));
    EXPECT_INTERNAL_ERROR(rpt_sort_table_by_column(ragged.get(), "Value"),
                          "s_col_number >= 0 && s_col_number < row1->size() && s_col_number < row2->size()",
                          "RPT");
}

TEST(RptCollectorTables, TransposeSwapsRowsAndColumns) {
    struct CASE {
        const char* what;
        std::vector<std::vector<std::string>> in, out;
    } cases[] = {
        {"3 x 5",
         {{"h1", "h2", "h3", "h4", "h5"}, {"a1", "a2", "a3", "a4", "a5"}, {"b1", "b2", "b3", "b4", "b5"}},
         {{"h1", "a1", "b1"},
          {"h2", "a2", "b2"},
          {"h3", "a3", "b3"},
          {"h4", "a4", "b4"},
          {"h5", "a5", "b5"}}},
        {"empty header cell in column 2 ends the table",
         {{"h0", "h1", "", "h3"}, {"a0", "a1", "a2", "a3"}},
         {{"h0", "a0"}, {"h1", "a1"}}},
        {"an empty middle cell ends its output row",
         {{"h0", "h1"}, {"", "a1"}, {"b0", "b1"}},
         {{"h0"}, {"h1", "a1", "b1"}}},
        {"a short row leaves its missing cells empty",
         {{"h0", "h1"}, {"a0"}, {"b0", "b1"}},
         {{"h0", "a0", "b0"}, {"h1"}}},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<RDB_TABLE_OBJECT> in(make_table(c.in));
        std::unique_ptr<RDB_TABLE_OBJECT> out(rpt_transpose_table(in.get()));
        EXPECT_EQ(texts_of(*out), c.out) << c.what;
        EXPECT_EQ(out->get_name(), "T");
        EXPECT_EQ(texts_of(*in), c.in) << "input left as it was: " << c.what;
    }

    // Colours travel with their cells.
    std::unique_ptr<RDB_TABLE_OBJECT> in(rdb_create_table("C"));
    in->add_row(rpt_create_colored_string_row({"h0", "h1"}, {{1, 5}, {4, 5}}));
    std::unique_ptr<RDB_TABLE_OBJECT> out(rpt_transpose_table(in.get()));
    ASSERT_EQ(out->get_number_of_rows(), 2);
    EXPECT_EQ((*out->get_row(1))[0]->get_foreground(), 4u);
    EXPECT_EQ((*out->get_row(0))[0]->get_background(), 5u);
}

// ---- Histogram ----

TEST(RptCollectorTables, HistogramBins) {
    struct CASE {
        const char* what;
        std::vector<unsigned> samples;
        int bins;
        std::vector<std::vector<std::string>> rows; // empty: no chart
    } cases[] = {
        {"no samples", {}, 10, {}},
        {"all zero", {0, 0, 0}, 10, {}},
        {"small samples", {1, 2}, 10, {{"X", "Y"}, {"0", "0"}, {"1", "1"}, {"2", "1"}}},
        {"largest 10 gives 11 bins of width 1",
         {10, 0},
         10,
         {{"X", "Y"},
          {"0", "1"},
          {"1", "0"},
          {"2", "0"},
          {"3", "0"},
          {"4", "0"},
          {"5", "0"},
          {"6", "0"},
          {"7", "0"},
          {"8", "0"},
          {"9", "0"},
          {"10", "1"}}},
        {"largest 25 gives 13 bins of width 2",
         {0, 1, 2, 25},
         10,
         {{"X", "Y"},
          {"0 - 1", "2"},
          {"2 - 3", "1"},
          {"4 - 5", "0"},
          {"6 - 7", "0"},
          {"8 - 9", "0"},
          {"10 - 11", "0"},
          {"12 - 13", "0"},
          {"14 - 15", "0"},
          {"16 - 17", "0"},
          {"18 - 19", "0"},
          {"20 - 21", "0"},
          {"22 - 23", "0"},
          {"24 - 25", "1"}}},
    };
    for (const CASE& c : cases) {
        RPT_HISTOGRAM_CHART histogram("Chart", "X", "Y", c.bins);
        for (unsigned s : c.samples)
            histogram.add_value(s);
        std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(histogram.fill_bins());
        if (c.rows.empty()) {
            EXPECT_EQ(chart, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(chart, nullptr) << c.what;
        EXPECT_EQ(chart->get_name(), "Chart");
        EXPECT_EQ(chart->get_number_of_bins(), static_cast<int>(c.rows.size()) - 1) << c.what;
        EXPECT_EQ(texts_of(*chart), c.rows) << c.what;
    }

    // Asking for no bins is refused instead of dividing by zero.
    RPT_HISTOGRAM_CHART none("Chart", "X", "Y", 0);
    none.add_value(3);
    EXPECT_INTERNAL_ERROR(none.fill_bins(), "m_n_bin > 0", "RPT");
}

// ---- Row builder ----

TEST(RptCollectorTables, RowUtilityBuildsAndCommitsPendingRows) {
    RDB_TABLE_OBJECT table("T");
    {
        RPT_TABLE_ROW_UTILITY builder;
        builder.commit(&table); // nothing pending
        const char* const words[] = {"x", "y"};
        builder.add_string("a");
        builder.add_string(std::string("b"));
        builder.add_int(7);
        builder.add_strings(2, words);
        builder.add_elements({new RDB_TABLE_STRING_ELEMENT("z")});
        builder.commit(&table);
        builder.add_string("left pending"); // freed by the destructor
        EXPECT_INTERNAL_ERROR(builder.add_element(nullptr), "element != NULL", "RPT");
    }
    EXPECT_EQ(texts_of(table), (std::vector<std::vector<std::string>>{{"a", "b", "7", "x", "y", "z"}}));
}

// ---- Collector object ----

TEST_F(RptCollectorTest, TableAllocationFailureIsAnInternalError) {
    RPT_COLLECTOR& collector = make_collector();
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(collector.create_table_object("T"), "table_object != NULL", "RPT");
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(collector.create_chart_object("C", "x", "y", 3), "chart != NULL", "RPT");
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(rpt_create_string_row({"a"}), "row != NULL", "RPT");

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector.create_table_object("T"));
    EXPECT_EQ(table->get_name(), "T");
    EXPECT_EQ(table->get_number_of_rows(), 0);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(collector.create_chart_object("C", "x", "y", 3));
    EXPECT_EQ(chart->get_number_of_bins(), 3);
    EXPECT_EQ(texts_of(*chart), (std::vector<std::vector<std::string>>{{"x", "y"}}));
}

TEST_F(RptCollectorTest, ConstructionChecks) {
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(nullptr, &m_info), "m_facade != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(&m_facade, nullptr), "m_device_info != 0", "RPT");

    HDB_CMP_ACTION_PT_INSTANCE bare("bare");
    m_facade.script_cap(&bare);
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(&m_facade, &m_info), "db_entries != NULL", "RPT");
    CDB_CMP_ENTRY::set_db_entries(&bare, new CDB_DB_ENTRIES(&bare));
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(&m_facade, &m_info), "m_cdb_chip != NULL", "RPT");
    CDB_CMP_ENTRY::set_db_entries(&bare, nullptr);

    build_chip(DEV_FAMILY_INVALID, FAMILY);
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(&m_facade, &m_info), "m_base_device_family != DEV_FAMILY_INVALID",
                          "RPT");
    m_facade.script_base_family(FAMILY);
    m_chip->set_internal_family_enum(DEV_FAMILY_INVALID);
    EXPECT_INTERNAL_ERROR(RPT_COLLECTOR(&m_facade, &m_info), "m_internal_device_family != DEV_FAMILY_INVALID",
                          "RPT");
}

TEST_F(RptCollectorTest, TakesTheCompilationsHandlesAndCounts) {
    add_region_device();
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    build_chip(FAMILY, static_cast<DEV_FAMILY_ENUM>(7));
    add_atom(LCELL);
    add_atom(LCELL);
    CDB_ATOM_NODE* placed = add_atom(CLKBUF);
    placed->set_location(106, static_cast<DEV_ELEMENT_ENUM>(14));
    CDB_ATOM_NODE* no_line = add_atom(CLKBUF);
    no_line->set_location(107, static_cast<DEV_ELEMENT_ENUM>(14));
    CDB_ATOM_NODE* unplaced = add_atom(CLKBUF);
    m_netlist->add_node(nullptr);

    RPT_COLLECTOR& c = make_collector();
    EXPECT_EQ(c.get_action_point(), m_cap.get());
    EXPECT_EQ(c.get_cdb_chip(), m_chip);
    EXPECT_EQ(c.get_atom_netlist(), m_netlist);
    EXPECT_EQ(c.get_dev_device(), DMGR_UTILITY::get_current_device());
    EXPECT_EQ(c.get_base_device_family(), FAMILY);
    EXPECT_EQ(c.get_internal_device_family(), static_cast<DEV_FAMILY_ENUM>(7));
    EXPECT_EQ(c.get_device_info(), &m_info);
    EXPECT_EQ(c.get_atom_counter().get_count_of(7), 2);
    EXPECT_NE(c.get_cut_io(), nullptr);
    EXPECT_TRUE(c.is_routing_netlist_empty());
    EXPECT_EQ(c.get_atom_location_attribute(static_cast<int>(placed->get_id())), 12);
    EXPECT_EQ(c.get_atom_location_attribute(static_cast<int>(no_line->get_id())), -1);
    EXPECT_EQ(c.get_atom_location_attribute(static_cast<int>(unplaced->get_id())), -1);

    RPT_USAGE_ENTRY entry;
    c.fill_counted_usage_entry(entry, static_cast<DEV_ELEMENT_ENUM>(30));
    EXPECT_EQ(entry.name, "Widgets");
    EXPECT_EQ(entry.used, 0);
    c.fill_usage_entry(entry, "Blocks", 1500, static_cast<DEV_ELEMENT_ENUM>(40), false);
    EXPECT_EQ(entry.name, "Blocks");
    EXPECT_EQ(entry.used, 1000);
    EXPECT_EQ(entry.available, 1000);
    c.fill_usage_entry(entry, "Blocks", 1500, static_cast<DEV_ELEMENT_ENUM>(40), true);
    EXPECT_EQ(entry.used, 1500);
    c.fill_element_usage_entry(entry, 5, static_cast<DEV_ELEMENT_ENUM>(31));
    EXPECT_EQ(entry.name, "Gadgets");
    EXPECT_EQ(entry.used, 5);

    // A check-I/O run never counts its routing netlist as empty.
    m_facade.script_check_ios(true);
    EXPECT_FALSE(RPT_COLLECTOR(&m_facade, &m_info).is_routing_netlist_empty());
}

TEST_F(RptCollectorTest, InitialNetlistDumpStaysInTheOutputFolder) {
    build_chip();
    add_atom(LCELL)->add_output_term(OUT(1), 65535);
    const std::string folder = ::testing::TempDir() + "rpt_collector_dump";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    m_facade.script_output_folder(folder);
    m_facade.script_dump_name("design");
    zen_test::SCOPED_SWITCH dump("rpt_dump_initial_netlist", "on");
    make_collector();
    std::ifstream in(folder + "/design.rpt_dump");
    std::string first;
    ASSERT_TRUE(std::getline(in, first));
    EXPECT_NE(first.find(" 1 "), std::string::npos) << first; // the logic cell's atom type

    m_facade.script_dump_name("../escape");
    EXPECT_TRUE(zen_test::catch_internal_error([&] { RPT_COLLECTOR(&m_facade, &m_info); }).has_value());
    EXPECT_FALSE(std::filesystem::exists(folder + "/../escape.rpt_dump"));
}

TEST_F(RptCollectorTest, DieDataLoadedByTheCollectorIsUnloadedAtDestruction) {
    add_region_device();
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    ASSERT_NE(die, nullptr);
    die->load_data(DEV_DIE_INFO_TYPE_PLACE); // already there: stays
    {
        RPT_COLLECTOR c(&m_facade, &m_info);
        c.load_routing_and_placement_data();
        c.load_gid_database_data();
        c.load_routing_and_placement_data(); // a second call changes nothing
        EXPECT_TRUE(die->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
        EXPECT_TRUE(die->is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    }
    EXPECT_FALSE(die->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_FALSE(die->is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    EXPECT_TRUE(die->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    const std::vector<std::string> expected = {
        "Routing info is not loaded... Loading routing data...",
        "GID database info is not loaded... Loading gid database data...",
        "Routing info had to be loaded, so unload it since it's no longer needed...",
        "GID database info had to be loaded, so unload it since it's no longer needed...",
    };
    EXPECT_EQ(lines, expected);

    // A device whose basic information says it has no routing data gets none loaded.
    DEV_DATABASE_BUILDER().device(1)->m_basic.set_bool_data(25, true);
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    die = DMGR_UTILITY::get_current_device()->get_die_info();
    {
        RPT_COLLECTOR c(&m_facade, &m_info);
        c.load_routing_and_placement_data();
        EXPECT_FALSE(die->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
        EXPECT_TRUE(die->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    }
    EXPECT_FALSE(die->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
}

// ---- Device queries ----

TEST_F(RptCollectorTest, DeviceQueries) {
    EXPECT_EQ(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(30)), "");
    EXPECT_INTERNAL_ERROR(make_collector().has_basic_info_bool(13), "m_dev_device != NULL", "RPT");

    add_region_device();
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    RPT_COLLECTOR& c = make_collector();
    EXPECT_TRUE(c.has_basic_info_bool(13));
    EXPECT_FALSE(c.has_basic_info_bool(14));
    EXPECT_EQ(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(30)), "Widget");
    EXPECT_EQ(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(31)), "Gadget");
    EXPECT_EQ(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(32)), "<name not available>");
    EXPECT_EQ(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(33)), "<name not available>");

    DEV_DATABASE_BUILDER().device(1)->add_element(static_cast<DEV_ELEMENT_ENUM>(50)).set_int_data(23, 5);
    DEV_DATABASE_BUILDER().device(1)->add_element(static_cast<DEV_ELEMENT_ENUM>(51)).set_int_data(23, 7);
    m_collector.reset();
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    RPT_COLLECTOR& c2 = make_collector();
    EXPECT_TRUE(c2.is_interconnect_element(static_cast<DEV_ELEMENT_ENUM>(50)));
    EXPECT_FALSE(c2.is_interconnect_element(static_cast<DEV_ELEMENT_ENUM>(51)));
    EXPECT_FALSE(c2.is_interconnect_element(static_cast<DEV_ELEMENT_ENUM>(30)));

    // Without placement data the counts come from the device's element totals.
    EXPECT_EQ(rpt_count_available_elements(7, static_cast<DEV_ELEMENT_ENUM>(40)), 1000);
    EXPECT_EQ(rpt_count_available_elements_by_octant(), 3); // three instances of element 291
    c2.load_routing_and_placement_data();
    EXPECT_EQ(rpt_count_available_elements(7, static_cast<DEV_ELEMENT_ENUM>(40)), 2);
    EXPECT_EQ(rpt_count_available_elements(3, static_cast<DEV_ELEMENT_ENUM>(40)), 1);
    // Left octant: highest sub-location 3, right octant: 1, so (3 + 1) + (1 + 1).
    EXPECT_EQ(rpt_count_available_elements_by_octant(), 6);

    EXPECT_EQ(rpt_count_clock_regions(2), 2);
    EXPECT_EQ(rpt_count_clock_regions(8), 1);
    EXPECT_EQ(rpt_count_clock_regions(3), 0);
    EXPECT_EQ(rpt_get_octant_of_location(1, 1), 0);
    EXPECT_EQ(rpt_get_octant_of_location(7, 1), 1);
    EXPECT_EQ(rpt_get_octant_of_location(50, 50), 0); // outside every region
}

TEST_F(RptCollectorTest, AtomRegionsAndClockNetworkUsage) {
    add_region_device();
    ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    build_chip();
    CDB_ATOM_NODE* buffer = add_atom(CLKBUF);
    CDB_ATOM_OTERM* out = buffer->add_output_term(OUT(22), 65535);
    CDB_ATOM_OTERM* unused = buffer->add_output_term(OUT(23), 65535);
    (void)unused;
    auto sink = [&](ulong32 gid, int global_type) {
        CDB_ATOM_NODE* atom = add_atom(LCELL);
        atom->set_location(gid, static_cast<DEV_ELEMENT_ENUM>(511));
        CDB_ATOM_ITERM* in = atom->add_input_term(IN(7), 65535);
        in->set_global(true, global_type);
        out->add_fanout(in);
        return in;
    };
    sink(100, 4);                            // global network
    sink(100, 5);                            // quadrant 1 (left half)
    sink(101, 9);                            // right half: no quadrant
    sink(100, 6);                            // left octant
    sink(101, 8);                            // right octant
    sink(101, 6);                            // right octant again
    sink(101, 7);                            // type-7 use
    sink(101, 10);                           // periphery region 0 (default)
    CDB_ATOM_ITERM* feedback = sink(101, 4); // on the feedback path: ignored
    CUT_CLKBUF_UTIL::set_fpll_clock_feedback_path(out, feedback, true);
    CDB_ATOM_ITERM* local = sink(100, 5);
    local->set_global(false, 5); // not a global input: ignored

    EXPECT_EQ(rpt_get_quadrant_of_atom(local->get_my_node(), device), 1);
    EXPECT_EQ(rpt_get_octant_of_atom(local->get_my_node()), 0);
    EXPECT_EQ(rpt_get_octant_of_atom(feedback->get_my_node()), 1);
    EXPECT_EQ(rpt_get_periphery_region_of_atom(feedback->get_my_node(), device), 0);
    EXPECT_EQ(rpt_get_quadrant_of_atom(buffer, device), 0); // unplaced

    unsigned globals = 1, quadrants = 0, octants = 0, type7 = 0, peripheries = 0;
    rpt_count_clock_network_usage(device, buffer, globals, quadrants, octants, type7, peripheries, false);
    EXPECT_EQ(globals, 2u); // counters only grow
    EXPECT_EQ(quadrants, 1u);
    EXPECT_EQ(octants, 2u);
    EXPECT_EQ(type7, 1u);
    EXPECT_EQ(peripheries, 1u);

    // Without locations every use counts in the first region.
    globals = quadrants = octants = type7 = peripheries = 0;
    rpt_count_clock_network_usage(device, buffer, globals, quadrants, octants, type7, peripheries, true);
    EXPECT_EQ(quadrants, 1u);
    EXPECT_EQ(octants, 1u);

    EXPECT_INTERNAL_ERROR(rpt_count_clock_network_usage(device, nullptr, globals, quadrants, octants, type7,
                                                        peripheries, false),
                          "atom != 0 && iterm_atom != 0", "RPT");
}

// ---- Netlist queries ----

TEST_F(RptCollectorTest, DrivesGlobal) {
    build_chip();
    auto connect = [&](CDB_ATOM_NODE* from, DB_OUTPUT_PORT_TYPE port, CDB_ATOM_NODE* to, int in_port) {
        CDB_ATOM_OTERM* o = from->add_output_term(port, 65535);
        CDB_ATOM_ITERM* i = to->add_input_term(IN(in_port), 65535);
        o->add_fanout(i);
        return i;
    };
    CDB_ATOM_NODE* src = add_atom(LCELL);
    CDB_ATOM_NODE* dst = add_atom(LCELL);
    connect(src, OUT(1), dst, 7);
    EXPECT_FALSE(rpt_drives_global(src));
    EXPECT_EQ(rpt_get_drives_global_text(src), RDB_NO);

    // Through a clock buffer whose kind-22 output has global fan-out, unless it uses clock select.
    CDB_ATOM_NODE* buf = add_atom(CLKBUF);
    connect(src, OUT(2), buf, 69);
    connect(buf, OUT(22), dst, 8)->set_global(true, 4);
    EXPECT_TRUE(rpt_drives_global(src));
    EXPECT_EQ(rpt_get_drives_global_text(src), RDB_YES);
    CUT_CLKBUF_UTIL::set_clkbuf_uses_clkselect(buf, true);
    EXPECT_FALSE(rpt_drives_global(src));

    // Through router-created wires, also when they form a loop.
    CDB_ATOM_NODE* other = add_atom(LCELL);
    CDB_ATOM_NODE* w1 = add_atom(WIRE);
    CDB_ATOM_NODE* w2 = add_atom(WIRE);
    connect(other, OUT(1), w1, 1);
    connect(w1, OUT(1), w2, 1);
    connect(w2, OUT(1), w1, 2);
    EXPECT_FALSE(rpt_drives_global(other));
    connect(w2, OUT(2), dst, 9)->set_global(true, 5);
    EXPECT_TRUE(rpt_drives_global(other));
}

TEST_F(RptCollectorTest, InputUsageAndGlobalTypeTexts) {
    build_chip();
    CDB_ATOM_NODE* atom = add_atom(LCELL);
    struct CASE {
        int usage;
        const char* text;
    } cases[] = {{1, RDB_ALOAD},     {6, RDB_CLR},  {374, RDB_CLR},  {7, RDB_CLK},      {580, RDB_CLK},
                 {8, RDB_CE},        {368, RDB_CE}, {21, RDB_OE},    {161, RDB_PRESET}, {29, RDB_SCLEAR},
                 {31, RDB_SLOAD},    {100, RDB_WE}, {101, RDB_RE},   {59, RDB_SPRESET}, {167, RDB_INVERTA},
                 {282, RDB_ADDNSUB}, {2, RDB_NONE}, {9999, RDB_NONE}};
    for (const CASE& c : cases) {
        CDB_ATOM_ITERM* in = atom->add_input_term(IN(c.usage), 65535);
        EXPECT_EQ(rpt_get_iterm_usage_string(in), c.text) << c.usage;
    }

    EXPECT_STREQ(rpt_get_global_type_string(8), rpt_get_global_type_string(6));
    EXPECT_STREQ(rpt_get_global_type_string(9), rpt_get_global_type_string(5));
    EXPECT_STRNE(rpt_get_global_type_string(6), rpt_get_global_type_string(5));
    EXPECT_STRNE(rpt_get_global_type_string(4), "");
    EXPECT_STREQ(rpt_get_global_signal_type_string(nullptr), RDB_UNKNOWN);
    CDB_ATOM_ITERM* in = atom->add_input_term(IN(7), 0);
    in->set_global(true, 9);
    EXPECT_STREQ(rpt_get_global_signal_type_string(in), rpt_get_global_type_string(5));
}

TEST_F(RptCollectorTest, PinIoStandard) {
    build_chip();
    CDB_ATOM_NODE* pin = add_atom(PIN);
    CDB_ATOM_NODE* cell = add_atom(LCELL);
    cga_init_for(FAMILY);
    CGA_SETTING_STORE::get().set_enum(pin->get_id(), 15, 4);
    EXPECT_EQ(rpt_get_pin_io_standard(pin), static_cast<DEV_IO_STANDARD_ENUM>(4));
    EXPECT_INTERNAL_ERROR(rpt_get_pin_io_standard(nullptr), "atom != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_get_pin_io_standard_name(cell), "atom->is_pin()", "RPT");
}

TEST_F(RptCollectorTest, ProductTermControlUsages) {
    build_chip();
    RPT_COLLECTOR& c = make_collector();
    CDB_ATOM_NODE* mcell = add_atom(MCELL);
    CDB_ATOM_OTERM* reg_out = mcell->add_output_term(OUT(3), 65535);
    reg_out->set_registered(true);
    CDB_ATOM_NODE* clock_src = add_atom(LCELL);
    CDB_ATOM_NODE* clear_src = add_atom(LCELL);
    CDB_ATOM_OTERM* clock_out = clock_src->add_output_term(OUT(1), 65535);
    CDB_ATOM_OTERM* clear_out = clear_src->add_output_term(OUT(1), 65535);
    auto literal_input = [&](CDB_ATOM_OTERM* source, unsigned short literal) {
        CDB_ATOM_ITERM* in = mcell->add_input_term(IN(50), literal);
        in->set_literal_index(literal);
        if (source != nullptr)
            source->add_fanout(in);
    };
    literal_input(clock_out, 0);
    literal_input(clear_out, 1);
    CDB_ATOM_OBRIN_MCELL& view = CDB_ATOM_OBRIN_MCELL::attach(mcell);
    view.set_control_flags(1 | 2 | 8);
    view.set_pterm(3, {CDB_PTERM_LITERAL_USAGE(0, false),
                       CDB_PTERM_LITERAL_USAGE(CDB_ATOM_OBRIN_MCELL::LITERAL_VCC, false)});
    view.set_pterm(2, {CDB_PTERM_LITERAL_USAGE(1, true)});
    view.set_pterm(4, {CDB_PTERM_LITERAL_USAGE(0, false)}); // preset flag not set: ignored

    std::map<CDB_ATOM_OTERM*, std::list<std::string>> usages;
    rpt_collect_pterm_control_usages(c, reg_out, usages);
    ASSERT_EQ(usages.size(), 2u);
    EXPECT_EQ(usages[clock_out], (std::list<std::string>{RDB_CLK, RDB_CE}));
    EXPECT_EQ(usages[clear_out], (std::list<std::string>{RDB_CLR}));

    // A combinational output adds nothing.
    std::map<CDB_ATOM_OTERM*, std::list<std::string>> none;
    rpt_collect_pterm_control_usages(c, mcell->add_output_term(OUT(1), 65535), none);
    EXPECT_TRUE(none.empty());
    EXPECT_INTERNAL_ERROR(rpt_collect_pterm_control_usages(c, nullptr, none), "aoterm != NULL", "RPT");
    // A literal without its input term.
    view.set_pterm(2, {CDB_PTERM_LITERAL_USAGE(5, false)});
    EXPECT_INTERNAL_ERROR(rpt_collect_pterm_control_usages(c, reg_out, none), "lit_iterm != NULL", "RPT");
    // An undriven literal input.
    literal_input(nullptr, 5);
    EXPECT_INTERNAL_ERROR(rpt_collect_pterm_control_usages(c, reg_out, none), "tmp_oterm != NULL", "RPT");
}

} // namespace

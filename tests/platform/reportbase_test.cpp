#include "zen_test.h"

#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_post.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "reportbase/rdb_writer.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ReportbaseTest = zen_test::STANDIN_TEST;

std::vector<std::string> names_of(const RDB_FOLDER_OBJECT& folder) {
    std::vector<std::string> names;
    for (const RDB_OBJECT* object : *folder.get_object_list())
        names.push_back(object->get_name());
    return names;
}

std::vector<std::string> row_texts(const RDB_TABLE_ROW* row) {
    std::vector<std::string> texts;
    for (const RDB_TABLE_ELEMENT* element : *row)
        texts.push_back(element->get_string());
    return texts;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small report: a settings table with a Latin-1 degree sign, a nested folder with a table that has a
// header text and a footer, a chart and a file reference.
RDB_REPORT* make_fixture_report() {
    auto* report = new RDB_REPORT();
    auto* main = new RDB_FOLDER_OBJECT("Compilation");
    report->add_main_folder(main);

    auto* settings = rdb_create_table("Flow Settings");
    settings->add_string_row("Option", "Setting", RDB_ROW_END);
    settings->add_row(rdb_create_row({"Revision Name", "top"}));
    settings->add_row(rdb_create_row({"Junction temperature", "85 \xB0"
                                                              "C"}));
    main->add_object_to_list(settings);

    RDB_FOLDER_OBJECT* section = rdb_get_folder_by_name(main, "Fitter||Resource Section", true);
    auto* usage = new RDB_TABLE_OBJECT("Usage");
    usage->set_creator_module("FIT");
    usage->set_header("Used resources");
    usage->set_footer("* estimated\n");
    usage->add_string_row("Resource", "Used", "Total", RDB_ROW_END);
    auto* row = new RDB_TABLE_ROW{new RDB_TABLE_STRING_ELEMENT("Pins*"), new RDB_TABLE_INT_ELEMENT(3),
                                  new RDB_TABLE_INT_ELEMENT(100)};
    (*row)[1]->set_foreground(1);
    (*row)[1]->set_background(5);
    usage->add_row(row);
    section->add_object_to_list(usage);

    auto* chart = new RDB_CHART_TABLE_OBJECT("LAB Usage", 2);
    chart->add_string_row("LEs per LAB", "LABs", RDB_ROW_END);
    chart->add_row("0 - 9", 4);
    chart->add_row("10 - 19", 1);
    section->add_object_to_list(chart);

    auto* pin_file = new RDB_EMBEDDED_OBJECT(RDB_PINFILE, 7);
    pin_file->set_info_str("out/top.pin");
    main->add_object_to_list(pin_file);

    RDB_REPORT::add_report("top", 8, report);
    report->set_current_folder(section);
    return report;
}

TEST_F(ReportbaseTest, FolderByNameFindsOrCreatesAlongAPath) {
    RDB_FOLDER_OBJECT main("main");
    EXPECT_EQ(rdb_get_folder_by_name(&main, "Fitter", false), nullptr);
    EXPECT_TRUE(main.get_object_list()->empty());

    RDB_FOLDER_OBJECT* fitter = rdb_get_folder_by_name(&main, "Fitter", true);
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->get_parent(), &main);
    EXPECT_EQ(rdb_get_folder_by_name(&main, "Fitter", true), fitter);

    RDB_FOLDER_OBJECT* nested = rdb_get_folder_by_name(&main, "Fitter||I/O||Rules", true);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->get_name(), "Rules");
    EXPECT_EQ(nested->get_parent()->get_parent(), fitter);
    EXPECT_EQ(rdb_get_folder_by_name(&main, "Fitter||I/O||Rules", false), nested);
    EXPECT_EQ(names_of(main), std::vector<std::string>{"Fitter"});

    fitter->add_object_to_list(new RDB_TABLE_OBJECT("Pins"));
    EXPECT_EQ(rdb_get_folder_by_name(&main, "Fitter||Pins", true), nullptr) << "a table is not a folder";
    EXPECT_EQ(rdb_get_folder_by_name(&main, "", true), nullptr);
    EXPECT_EQ(rdb_get_folder_by_name(&main, "Fitter||||x", true), nullptr);
    EXPECT_EQ(rdb_get_folder_by_name(nullptr, "Fitter", true), nullptr);
    EXPECT_EQ(names_of(*fitter), (std::vector<std::string>{"I/O", "Pins"}));
}

TEST_F(ReportbaseTest, FindObjectByPathAndByName) {
    RDB_FOLDER_OBJECT main("main");
    RDB_FOLDER_OBJECT* a = rdb_get_folder_by_name(&main, "a", true);
    auto* b = new RDB_TABLE_OBJECT("b");
    a->add_object_to_list(b);
    a->add_object_to_list(new RDB_TABLE_OBJECT("b"));

    EXPECT_EQ(main.find_object_by_path("a||b"), b) << "the first object of a name";
    EXPECT_EQ(main.find_object_by_path("a"), a);
    EXPECT_EQ(main.find_object_by_path("a||x"), nullptr);
    EXPECT_EQ(main.find_object_by_path("a||b||c"), nullptr);
    EXPECT_EQ(main.find_object_by_path("b"), nullptr);
    EXPECT_EQ(a->find_object("b"), b);

    RDB_TABLE_OBJECT probe("b");
    EXPECT_TRUE(rdb_object_exists_in_folder(a, &probe));
    EXPECT_FALSE(rdb_object_exists_in_folder(&main, &probe));
    EXPECT_FALSE(rdb_object_exists_in_folder(nullptr, &probe));
}

TEST_F(ReportbaseTest, FolderOwnsWhatItHoldsAndRemoveDeletes) {
    RDB_FOLDER_OBJECT folder("f");
    auto* first = new RDB_TABLE_OBJECT("first");
    auto* second = new RDB_TEXT_OBJECT("second", "text");
    auto* third = new RDB_FOLDER_OBJECT("third");
    folder.add_object_to_list(first);
    folder.add_object_to_list(second);
    folder.add_object_to_list_top(third);
    EXPECT_EQ(names_of(folder), (std::vector<std::string>{"third", "first", "second"}));

    EXPECT_TRUE(folder.move_object_to_end(third));
    EXPECT_EQ(names_of(folder), (std::vector<std::string>{"first", "second", "third"}));

    EXPECT_TRUE(folder.remove_object_from_list(first));
    EXPECT_TRUE(folder.remove_object_from_list("third"));
    EXPECT_EQ(names_of(folder), std::vector<std::string>{"second"});

    // Not in the folder: nothing is deleted and the caller keeps the object.
    RDB_TABLE_OBJECT outside("outside");
    EXPECT_FALSE(folder.remove_object_from_list(&outside));
    EXPECT_FALSE(folder.move_object_to_end(&outside));
    EXPECT_FALSE(folder.remove_object_from_list("missing"));

    // The flows' cleaning: delete an object and erase its entry themselves.
    RDB_OBJECT_LIST* list = folder.get_object_list();
    delete list->front();
    list->erase(list->begin());
    EXPECT_TRUE(list->empty());
}

TEST_F(ReportbaseTest, AddingAnObjectTwiceOrAFolderIntoItselfIsRefused) {
    RDB_FOLDER_OBJECT folder("f");
    RDB_FOLDER_OBJECT* sub = rdb_get_folder_by_name(&folder, "sub", true);
    auto* table = new RDB_TABLE_OBJECT("t");
    folder.add_object_to_list(table);

    EXPECT_INTERNAL_ERROR(sub->add_object_to_list(table), "object->get_parent() == NULL", "RDB");
    EXPECT_INTERNAL_ERROR(folder.add_object_to_list(nullptr), "object != NULL", "RDB");
    RDB_FOLDER_OBJECT loose("loose");
    EXPECT_INTERNAL_ERROR(loose.add_object_to_list(&loose), "Folder added into itself", "RDB");
    EXPECT_EQ(names_of(folder), (std::vector<std::string>{"sub", "t"}));
}

TEST_F(ReportbaseTest, RowsCountTheHeaderAndStringRowsStopAtTheEndMarker) {
    RDB_TABLE_OBJECT table("t");
    table.add_string_row("Name", "Value", RDB_ROW_END);
    EXPECT_EQ(table.get_number_of_rows(), 1);
    table.add_row(rdb_create_row({"a", "1"}));
    table.add_string_row("b", RDB_ROW_END, "not read");
    table.add_row_to_top(rdb_create_row({"top"}));
    table.add_string_row(RDB_ROW_END);

    ASSERT_EQ(table.get_number_of_rows(), 5);
    EXPECT_EQ(row_texts(table.get_row(0)), std::vector<std::string>{"top"});
    EXPECT_EQ(row_texts(table.get_row(1)), (std::vector<std::string>{"Name", "Value"}));
    EXPECT_EQ(row_texts(table.get_row(3)), std::vector<std::string>{"b"});
    EXPECT_TRUE(table.get_row(4)->empty());
    EXPECT_EQ(table.get_row(5), nullptr);

    EXPECT_EQ(table.find_row("a"), table.get_row(2));
    EXPECT_EQ(table.find_row("1"), nullptr) << "only the first cell is matched";
    EXPECT_TRUE(table.remove_row(0));
    EXPECT_FALSE(table.remove_row(4));
    EXPECT_FALSE(table.remove_row(-1));
    while (table.get_number_of_rows() > 0)
        table.remove_row(0);
    EXPECT_EQ(table.begin(), table.end());
}

TEST_F(ReportbaseTest, RowWithANullElementIsRefusedAndFreed) {
    RDB_TABLE_OBJECT table("t");
    auto* row = new RDB_TABLE_ROW{new RDB_TABLE_STRING_ELEMENT("a"), nullptr};
    EXPECT_INTERNAL_ERROR(table.add_row(row), "element != NULL", "RDB");
    EXPECT_INTERNAL_ERROR(table.add_row(nullptr), "row != NULL", "RDB");
    EXPECT_EQ(table.get_number_of_rows(), 0);
}

TEST_F(ReportbaseTest, ElementsGiveTheirTextAndColours) {
    HDB_INSTANCE_NAME* name = hdb_make_instance_name("top|u1|q");
    RDB_TABLE_INAME_ELEMENT iname(name);
    EXPECT_EQ(iname.get_string(), "u1|q");
    EXPECT_EQ(iname.get_iname(), name);
    EXPECT_EQ(RDB_TABLE_INAME_ELEMENT(nullptr).get_string(), "");
    EXPECT_EQ(RDB_TABLE_INT_ELEMENT(-42).get_string(), "-42");
    EXPECT_EQ(RDB_TABLE_STRING_ELEMENT(static_cast<const char*>(nullptr)).get_string(), "");

    RDB_TABLE_STRING_ELEMENT text("x");
    EXPECT_EQ(text.get_foreground(), 0u);
    EXPECT_EQ(text.get_background(), 0u);
    text.set_foreground(4);
    text.set_background(5);
    EXPECT_EQ(text.get_foreground(), 4u);
    EXPECT_EQ(text.get_background(), 5u);
    std::string scratch;
    EXPECT_EQ(text.view_string(scratch), "x");
    EXPECT_EQ(RDB_TABLE_INT_ELEMENT(7).view_string(scratch), "7");
}

// Cells of the texts that fill whole columns share one copy of the text: setting, replacing and deleting
// such cells, among cells of texts of their own, gives every cell its own text and frees only the blocks
// cells own (the sanitized build checks each free).
TEST_F(ReportbaseTest, CellsOfCommonTextsShareOneCopyAndFreeOnlyTheirOwn) {
    const std::vector<std::string> texts = {"No",    "None", "N/A", "Yes",         "Clock enable", "Nope",
                                            "None ", "no",   "",    "Async. load", "Latch enable!"};
    std::vector<std::unique_ptr<RDB_TABLE_STRING_ELEMENT>> cells;
    for (const std::string& text : texts)
        cells.push_back(std::make_unique<RDB_TABLE_STRING_ELEMENT>(text));
    std::string scratch;
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(cells[i]->view_string(scratch), texts[i]) << i;
    // Every cell takes every text in turn, shared or its own, and back.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const std::string& text : texts) {
            cells[i]->set_string(text);
            EXPECT_EQ(cells[i]->get_string(), text);
        }
        cells[i]->set_string(texts[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(cells[i]->get_string(), texts[i]) << i;
    // Two cells of one common text show the same characters.
    std::string other;
    EXPECT_EQ(cells[0]->view_string(scratch).data(),
              RDB_TABLE_STRING_ELEMENT("No").view_string(other).data());
}

// Colours belong to the cell: a cell made where a coloured one was deleted starts without any, and
// clearing both colours of a cell leaves it like a new one.
TEST_F(ReportbaseTest, ColoursDoNotOutliveTheirCell) {
    for (int round = 0; round < 2; ++round) {
        auto* coloured = new RDB_TABLE_STRING_ELEMENT("a");
        coloured->set_foreground(1);
        coloured->set_background(5);
        delete coloured;
        auto* plain = new RDB_TABLE_STRING_ELEMENT("b");
        EXPECT_EQ(plain->get_foreground(), 0u);
        EXPECT_EQ(plain->get_background(), 0u);
        plain->set_background(3);
        plain->set_background(0);
        EXPECT_EQ(plain->get_background(), 0u);
        delete plain;
    }
}

TEST_F(ReportbaseTest, ChartKeepsTitlesFirstAndOneRowPerBar) {
    RDB_CHART_TABLE_OBJECT chart("c", 3);
    chart.add_string_row("x", "y", RDB_ROW_END);
    chart.add_row("0 - 9", 7);
    chart.add_row("10 - 19", 0);

    EXPECT_EQ(chart.get_type(), 3);
    EXPECT_EQ(chart.dynamic_cast_to_RDB_TABLE_OBJECT(), &chart);
    EXPECT_EQ(chart.get_number_of_bins(), 3);
    ASSERT_EQ(chart.get_number_of_rows(), 3);
    EXPECT_EQ(row_texts(chart.get_row(0)), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(row_texts(chart.get_row(1)), (std::vector<std::string>{"0 - 9", "7"}));
    auto* value = dynamic_cast<RDB_TABLE_INT_ELEMENT*>((*chart.get_row(2))[1]);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->get_value(), 0);
}

TEST_F(ReportbaseTest, ObjectKindsAndTheTableCast) {
    RDB_FOLDER_OBJECT folder("f");
    RDB_LINK_RPT_OBJECT link("l");
    RDB_LEGAL_OBJECT legal(RDB_LEGAL_STR);
    RDB_TABLE_OBJECT table("t");
    RDB_EMBEDDED_OBJECT embedded("e", 6);
    RDB_MEMORY_OBJECT memory("m", "m", 1, 1, 1, nullptr);
    RDB_SUMMARY_OBJECT* summary = rdb_create_summary_object("s");
    const std::vector<std::pair<RDB_OBJECT*, int>> kinds = {
        {&folder, 1}, {&link, 1}, {&legal, 2}, {&table, 3}, {&embedded, 4}, {&memory, 5}, {summary, 7}};
    for (const auto& kind : kinds)
        EXPECT_EQ(kind.first->get_type(), kind.second) << kind.first->get_name();
    EXPECT_EQ(folder.dynamic_cast_to_RDB_TABLE_OBJECT(), nullptr);
    EXPECT_EQ(summary->dynamic_cast_to_RDB_TABLE_OBJECT(), summary);
    EXPECT_EQ(legal.get_name(), "Legal Notice");
    EXPECT_EQ(legal.get_text(), RDB_LEGAL_STR);
    delete summary;
}

TEST_F(ReportbaseTest, MemoryCellsStartAtZeroAndAreRangeChecked) {
    RDB_MEMORY_OBJECT memory("ram", "top|ram", 4, 3, 2, nullptr);
    EXPECT_EQ(memory.get_value_at(3, 2), 0);
    memory.set_value_at(3, 2, 1);
    EXPECT_EQ(memory.get_value_at(3, 2), 1);
    EXPECT_EQ(memory.get_value_at(3, 1), 0);
    EXPECT_INTERNAL_ERROR(memory.set_value_at(4, 0, 1), "address < m_depth", "RDB");
    EXPECT_INTERNAL_ERROR(memory.get_value_at(0, 3), "bit < m_width", "RDB");
    EXPECT_INTERNAL_ERROR(RDB_MEMORY_OBJECT("big", "big", 0x10000, 0x10000, 16, nullptr),
                          "depth * width <= 2^28", "RDB");
}

TEST_F(ReportbaseTest, RegistryKeepsReportsByRevisionAndType) {
    auto* fit = new RDB_REPORT();
    RDB_REPORT::add_report("top", 8, fit);
    EXPECT_EQ(RDB_REPORT::get_report("top", 8), fit);
    EXPECT_EQ(RDB_REPORT::get_report("top", "fit"), fit);
    EXPECT_EQ(RDB_REPORT::get_report("top", 9), nullptr);
    EXPECT_EQ(RDB_REPORT::get_report("other", 8), nullptr);
    EXPECT_EQ(RDB_REPORT::get_report("top", "no such type"), nullptr);

    auto* again = new RDB_REPORT();
    RDB_REPORT::add_report("top", 8, again); // the earlier report is deleted (ASan checks)
    EXPECT_EQ(RDB_REPORT::get_report("top", 8), again);
    EXPECT_INTERNAL_ERROR(RDB_REPORT::add_report("top", 3, again), "Report registered twice", "RDB");
    EXPECT_INTERNAL_ERROR(RDB_REPORT::add_report("top", 3, nullptr), "report != NULL", "RDB");
    EXPECT_EQ(RDB_REPORT::get_report("top", 3), nullptr);

    RDB_REPORT::add_report("top", 12, new RDB_REPORT());
    EXPECT_TRUE(RDB_REPORT::delete_report("top", 12, nullptr));
    EXPECT_FALSE(RDB_REPORT::delete_report("top", 12, nullptr));
    RDB_REPORT::free_all_reports();
    EXPECT_EQ(RDB_REPORT::get_report("top", 8), nullptr);

    // A registered report deleted by its holder leaves the registry.
    auto* gone = new RDB_REPORT();
    RDB_REPORT::add_report("top", 1, gone);
    delete gone;
    EXPECT_EQ(RDB_REPORT::get_report("top", 1), nullptr);
}

TEST_F(ReportbaseTest, FreeAllReportsLeavesHeldReportsRegistered) {
    auto* compiler = new RDB_REPORT();
    auto* fit = new RDB_REPORT();
    RDB_REPORT::add_report("top", 1, compiler);
    RDB_REPORT::add_report("top", 8, fit);
    compiler->set_held(true);
    RDB_REPORT::free_all_reports();
    EXPECT_EQ(RDB_REPORT::get_report("top", 1), compiler);
    EXPECT_EQ(RDB_REPORT::get_report("top", 8), nullptr);

    // Released, it goes with the next call; an explicit delete never asks.
    compiler->set_held(false);
    RDB_REPORT::free_all_reports();
    EXPECT_EQ(RDB_REPORT::get_report("top", 1), nullptr);
    auto* held = new RDB_REPORT();
    held->set_held(true);
    RDB_REPORT::add_report("top", 1, held);
    EXPECT_TRUE(RDB_REPORT::delete_report("top", 1, nullptr));
}

TEST_F(ReportbaseTest, ReportTypeNamesRoundTrip) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "cmp"}, {3, "sta"}, {8, "fit"}, {9, "fitw"}, {12, "type12"}, {0, "type0"}, {-2, "type-2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rdb_report_type_to_string(c.first), c.second);
        int type = 99;
        EXPECT_TRUE(rdb_report_type_from_string(c.second, type)) << c.second;
        EXPECT_EQ(type, c.first);
    }
    for (const char* bad : {"", "type", "type08", "type8", "typex", "FIT", "type12 "}) {
        int type = 99;
        EXPECT_FALSE(rdb_report_type_from_string(bad, type)) << bad;
        EXPECT_EQ(type, 99);
    }
}

TEST_F(ReportbaseTest, CurrentFolderIsClearedWhenItsFolderIsDeleted) {
    auto* report = new RDB_REPORT();
    report->add_main_folder(new RDB_FOLDER_OBJECT("main"));
    EXPECT_EQ(report->get_current_folder(), nullptr);
    RDB_FOLDER_OBJECT* sub = rdb_get_folder_by_name(report->get_main_folder(), "sub", true);
    report->set_current_folder(sub);
    EXPECT_EQ(report->get_current_folder()->get_parent(), report->get_main_folder());
    report->get_main_folder()->remove_object_from_list(sub);
    EXPECT_EQ(report->get_current_folder(), nullptr);
    delete report;
}

TEST_F(ReportbaseTest, LinkFilesIntoTheLinkedReport) {
    auto* compiler = new RDB_REPORT();
    compiler->add_main_folder(new RDB_FOLDER_OBJECT("Compilation"));
    RDB_REPORT::add_report("top", 1, compiler);
    auto* fit = new RDB_REPORT();
    fit->add_main_folder(new RDB_FOLDER_OBJECT("fit_report"));
    RDB_REPORT::add_report("top", 8, fit);

    RDB_LINK_RPT_OBJECT* link = rdb_get_link_rpt_obj_by_name(compiler->get_main_folder(), "Fitter", true);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(rdb_get_link_rpt_obj_by_name(compiler->get_main_folder(), "Fitter", true), link);
    EXPECT_EQ(link->get_link_rpt(), nullptr);
    EXPECT_EQ(RDB_REPORT::get_report("top", "fit", link), nullptr);
    link->set_rev_name_and_rpt_type("top", "fit", false);
    EXPECT_EQ(link->get_link_rpt(), fit);
    EXPECT_EQ(RDB_REPORT::get_report("top", "fit", link), fit);
    EXPECT_EQ(RDB_REPORT::get_report("top", 1, link), nullptr);

    RDB_FOLDER_OBJECT* section = rdb_get_folder_by_name(link, "Resource Section", true);
    EXPECT_EQ(section->get_parent(), fit->get_main_folder());
    EXPECT_EQ(compiler->get_main_folder()->find_object_by_path("Fitter||Resource Section"), section);
    EXPECT_EQ(names_of(*fit->get_main_folder()), std::vector<std::string>{"Resource Section"});

    compiler->get_main_folder()->add_object_to_list(new RDB_TABLE_OBJECT("Pins"));
    EXPECT_EQ(rdb_get_link_rpt_obj_by_name(compiler->get_main_folder(), "Pins", true), nullptr);

    // Deleting the link leaves the linked report and its content.
    EXPECT_TRUE(compiler->get_main_folder()->remove_object_from_list(link));
    EXPECT_EQ(fit->get_main_folder()->find_object("Resource Section"), section);
}

const char* const EXPECTED_TEXT = "Report: top (fit)\n"
                                  "\n"
                                  "=== Compilation ===\n"
                                  "\n"
                                  "--- Compilation / Flow Settings ---\n"
                                  "| Option               | Setting |\n"
                                  "|----------------------|---------|\n"
                                  "| Revision Name        | top     |\n"
                                  "| Junction temperature | 85 \xC2\xB0"
                                  "C   |\n"
                                  "\n"
                                  "=== Compilation / Fitter ===\n"
                                  "\n"
                                  "=== Compilation / Fitter / Resource Section ===\n"
                                  "\n"
                                  "--- Compilation / Fitter / Resource Section / Usage ---\n"
                                  "Used resources\n"
                                  "| Resource | Used | Total |\n"
                                  "|----------|------|-------|\n"
                                  "| Pins*    | 3    | 100   |\n"
                                  "* estimated\n"
                                  "\n"
                                  "--- Compilation / Fitter / Resource Section / LAB Usage ---\n"
                                  "LEs per LAB | LABs\n"
                                  "0 - 9       | ######################################## 4\n"
                                  "10 - 19     | ########## 1\n"
                                  "\n"
                                  "--- Compilation / Pin-Out File ---\n"
                                  "File: out/top.pin\n"
                                  "\n";

TEST_F(ReportbaseTest, TextReportAlignsTablesAndDrawsCharts) {
    RDB_REPORT* report = make_fixture_report();
    std::ostringstream out;
    rdb_write_text(report, out);
    EXPECT_EQ(out.str(), EXPECTED_TEXT);
}

const char* const EXPECTED_JSON = R"({
  "kind": "report",
  "revision": "top",
  "type": 8,
  "type_name": "fit",
  "current_folder": "Compilation||Fitter||Resource Section",
  "main_folder": {
    "kind": "folder",
    "name": "Compilation",
    "objects": [
      {
        "kind": "table",
        "name": "Flow Settings",
        "rows": [
          [
            "Option",
            "Setting"
          ],
          [
            "Revision Name",
            "top"
          ],
          [
            "Junction temperature",
            "85 °C"
          ]
        ]
      },
      {
        "kind": "folder",
        "name": "Fitter",
        "objects": [
          {
            "kind": "folder",
            "name": "Resource Section",
            "objects": [
              {
                "kind": "table",
                "name": "Usage",
                "creator": "FIT",
                "header": "Used resources",
                "footer": "* estimated\n",
                "rows": [
                  [
                    "Resource",
                    "Used",
                    "Total"
                  ],
                  [
                    "Pins*",
                    {
                      "text": "3",
                      "fg": 1,
                      "bg": 5
                    },
                    "100"
                  ]
                ]
              },
              {
                "kind": "chart",
                "name": "LAB Usage",
                "bins": 2,
                "x_title": "LEs per LAB",
                "y_title": "LABs",
                "bars": [
                  {
                    "label": "0 - 9",
                    "value": 4
                  },
                  {
                    "label": "10 - 19",
                    "value": 1
                  }
                ]
              }
            ]
          }
        ]
      },
      {
        "kind": "embedded",
        "name": "Pin-Out File",
        "embedded_type": 7,
        "info": "out/top.pin"
      }
    ]
  }
}
)";

TEST_F(ReportbaseTest, JsonFormHoldsTheSameContent) {
    RDB_REPORT* report = make_fixture_report();
    std::ostringstream out;
    rdb_write_json(report, out);
    EXPECT_EQ(out.str(), EXPECTED_JSON);
}

TEST_F(ReportbaseTest, Latin1TextBecomesUtf8AndUtf8StaysAsItIs) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"85 \xB0"
         "C",
         "85 \xC2\xB0"
         "C"},
        {"85 \xC2\xB0"
         "C",
         "85 \xC2\xB0"
         "C"},
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},         // a three-byte sequence
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},     // a four-byte sequence
        {"caf\xE9", "caf\xC3\xA9"},                   // Latin-1 e-acute at the end
        {"\xC3", "\xC3\x83"},                         // a cut sequence
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // an overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // a surrogate
        {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rdb_text_to_utf8(c.first), c.second) << c.first;
}

TEST_F(ReportbaseTest, TextReportOfSummaryTextAndMemoryObjects) {
    RDB_FOLDER_OBJECT folder("f");
    RDB_SUMMARY_OBJECT* summary = rdb_create_summary_object("Flow Summary");
    summary->add_row(rdb_create_row({"Flow Status", "Successful"}));
    summary->add_row(rdb_create_row({"Revision", "top"}));
    folder.add_object_to_list(summary);
    auto* legal = new RDB_TEXT_OBJECT("Notice", "line one\nline two\n");
    legal->set_is_html(true);
    folder.add_object_to_list(legal);
    auto* memory = new RDB_MEMORY_OBJECT("ram", "top|ram", 17, 3, 5, nullptr);
    memory->set_value_at(0, 0, 1);
    memory->set_value_at(16, 2, 1);
    memory->set_value_at(16, 1, 2);
    folder.add_object_to_list(memory);

    std::ostringstream out;
    rdb_write_text(&folder, out);
    std::string text = out.str();
    EXPECT_NE(text.find("--- f / Flow Summary ---\n"
                        "| Flow Status | Successful |\n"
                        "| Revision    | top        |\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("--- f / Notice ---\nline one\nline two\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find("top|ram: 17 words x 3 bits, address width 5\n00: 001\n01: 000\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n10: 1X0\n"), std::string::npos) << text;

    std::ostringstream json;
    rdb_write_json(memory, json);
    EXPECT_NE(json.str().find("\"words\": [\n    \"001\",\n    \"000\","), std::string::npos) << json.str();
}

// Hierarchical names hold the column separator: such a cell is quoted (quotes inside doubled) and the
// columns stay aligned; a cell starting with a quote is quoted so that it is not read as quoted text.
TEST_F(ReportbaseTest, CellsHoldingTheColumnSeparatorAreQuoted) {
    RDB_FOLDER_OBJECT folder("f");
    RDB_TABLE_OBJECT* table = rdb_create_table("Names");
    table->add_row(rdb_create_row({"Name", "Fan-Out"}));
    table->add_row(rdb_create_row({"top|sub|reg", "2"}));
    table->add_row(rdb_create_row({"\"q\"", "1"}));
    table->add_row(rdb_create_row({"a \"b\" | c", "3"}));
    table->add_row(rdb_create_row({"say \"hi\"", "4"}));
    folder.add_object_to_list(table);
    auto* chart = new RDB_CHART_TABLE_OBJECT("Bars", 1);
    chart->add_string_row("x|y", "count", RDB_ROW_END);
    chart->add_row("a|b", 2);
    folder.add_object_to_list(chart);

    std::ostringstream out;
    rdb_write_text(&folder, out);
    EXPECT_EQ(out.str(), "=== f ===\n\n"
                         "--- f / Names ---\n"
                         "| Name          | Fan-Out |\n"
                         "|---------------|---------|\n"
                         "| \"top|sub|reg\" | 2       |\n"
                         "| \"\"\"q\"\"\"       | 1       |\n"
                         "| \"a \"\"b\"\" | c\" | 3       |\n"
                         "| say \"hi\"      | 4       |\n\n"
                         "--- f / Bars ---\n"
                         "\"x|y\" | count\n"
                         "\"a|b\" | ######################################## 2\n\n");
}

TEST_F(ReportbaseTest, JsonEscapesControlCharactersQuotesAndBackslashesAndWritesEmptyListsInline) {
    RDB_FOLDER_OBJECT folder("a\"b\\c\nd\te\x01\x1f\x7f/\b\f\r");
    folder.add_object_to_list(rdb_create_table("e"));
    rdb_get_folder_by_name(&folder, "sub", true);

    std::ostringstream out;
    rdb_write_json(&folder, out);
    EXPECT_EQ(out.str(), "{\n"
                         "  \"kind\": \"folder\",\n"
                         "  \"name\": \"a\\\"b\\\\c\\nd\\te\\u0001\\u001f\x7f/\\b\\f\\r\",\n"
                         "  \"objects\": [\n"
                         "    {\n"
                         "      \"kind\": \"table\",\n"
                         "      \"name\": \"e\",\n"
                         "      \"rows\": []\n"
                         "    },\n"
                         "    {\n"
                         "      \"kind\": \"folder\",\n"
                         "      \"name\": \"sub\",\n"
                         "      \"objects\": []\n"
                         "    }\n"
                         "  ]\n"
                         "}\n");
}

// An output name is replaced by the new file, so a name that is a device (or a FIFO) is refused before
// anything is written, and the device is left as it is.
TEST_F(ReportbaseTest, ReportNamedAfterADeviceIsRefusedAndTheDeviceKept) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    RDB_REPORT* report = make_fixture_report();
    for (bool json : {false, true}) {
        MSG_LOG::clear();
        EXPECT_FALSE(json ? rdb_write_json_file(report, "/dev/full")
                          : rdb_write_text_file(report, "/dev/full"));
        ASSERT_EQ(MSG_LOG::posts().size(), 1u);
        EXPECT_EQ(MSG_LOG::posts().front().id, RDB_MSG_CANNOT_WRITE_REPORT_FILE);
        EXPECT_EQ(MSG_LOG::posts().front().text,
                  "Cannot write the report file /dev/full: not a regular file");
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}

// A missing report is a failed write that names the file and leaves what the file held.
TEST_F(ReportbaseTest, NoReportToWriteIsAnErrorAndLeavesTheFile) {
    const std::string path = ::testing::TempDir() + "reportbase_no_report.rpt";
    std::ofstream(path) << "earlier report";
    for (bool json : {false, true}) {
        MSG_LOG::clear();
        EXPECT_FALSE(json ? rdb_write_json_file(nullptr, path) : rdb_write_text_file(nullptr, path));
        ASSERT_EQ(MSG_LOG::posts().size(), 1u);
        EXPECT_EQ(MSG_LOG::posts().front().id, RDB_MSG_CANNOT_WRITE_REPORT_FILE);
        EXPECT_EQ(MSG_LOG::posts().front().text,
                  "Cannot write the report file " + path + ": there is no report to write");
    }
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "earlier report");
}

// The path's folder is a regular file, which no user (root included) can write into.
TEST_F(ReportbaseTest, FileThatCannotBeWrittenIsAnErrorNamingIt) {
    namespace fs = std::filesystem;
    const fs::path blocker = fs::path(::testing::TempDir()) / "reportbase_blocker";
    std::ofstream(blocker.string()) << "a file";
    RDB_REPORT report;
    for (bool json : {false, true}) {
        MSG_LOG::clear();
        const std::string path = (blocker / (json ? "top.fit.json" : "top.fit.rpt")).string();
        EXPECT_FALSE(json ? rdb_write_json_file(&report, path) : rdb_write_text_file(&report, path));
        ASSERT_EQ(MSG_LOG::posts().size(), 1u);
        const MSG_LOG_ENTRY& error = MSG_LOG::posts().front();
        EXPECT_EQ(error.id, RDB_MSG_CANNOT_WRITE_REPORT_FILE);
        EXPECT_EQ(error.type, MSG_POST_TYPE_ERROR);
        EXPECT_EQ(error.text, "Cannot write the report file " + path + ": Not a directory");
    }
    fs::remove(blocker);
}

TEST_F(ReportbaseTest, LinkBackIntoItsOwnReportIsWrittenOnce) {
    auto* report = new RDB_REPORT();
    report->add_main_folder(new RDB_FOLDER_OBJECT("main"));
    RDB_REPORT::add_report("top", 9, report);
    rdb_get_link_rpt_obj_by_name(report->get_main_folder(), "self", true)
        ->set_rev_name_and_rpt_type("top", "fitw", false);
    rdb_get_link_rpt_obj_by_name(report->get_main_folder(), "later", true)
        ->set_rev_name_and_rpt_type("top", "fit", false);

    std::ostringstream text;
    rdb_write_text(report, text);
    EXPECT_EQ(text.str(), "Report: top (fitw)\n\n"
                          "=== main ===\n\n"
                          "=== main / self ===\n"
                          "(link to the fitw report of revision top: shown above)\n\n"
                          "=== main / later ===\n"
                          "(link to the fit report of revision top: not available)\n\n");
    std::ostringstream json;
    rdb_write_json(report, json);
    EXPECT_NE(json.str().find("\"cycle\": true"), std::string::npos);
}

TEST_F(ReportbaseTest, WriteReportPutsBothFormsIntoTheOutputFolder) {
    make_fixture_report();
    EXPECT_TRUE(RDB_REPORT::write_report("top", 8)) << "no output folder: kept in memory";
    EXPECT_FALSE(RDB_REPORT::write_report("top", 3));

    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "reportbase_write_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    RDB_REPORT::set_output_directory(dir.string());
    EXPECT_TRUE(RDB_REPORT::write_all_reports(""));
    EXPECT_EQ(read_file((dir / "top.fit.rpt").string()), EXPECTED_TEXT);
    EXPECT_EQ(read_file((dir / "top.fit.json").string()), EXPECTED_JSON);

    RDB_REPORT::add_report("../up", 8, new RDB_REPORT());
    EXPECT_FALSE(RDB_REPORT::write_report("../up", 8));
    EXPECT_FALSE(RDB_REPORT::write_all_reports(""));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "up.fit.rpt"));
    fs::remove_all(dir);
}

// A run gives the revision's reports a head (date, settings) and closes them with the messages posted
// since it began, as the console showed them; the JSON form holds the same. Other revisions, and the
// revision once the run has ended, are written as before.
TEST_F(ReportbaseTest, RunHeadAndClosingMessagesFrameTheRevisionsReports) {
    const unsigned ids[] = {910001, 910002};
    const MSG_POST_TYPE types[] = {MSG_POST_TYPE_INFO, MSG_POST_TYPE_ERROR};
    MSG_ID_REGISTRAR registrar(ids, types, 2);
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    auto post = [](MSG_POST& msg, unsigned id, const char* text) {
        msg.fill_args(text);
        msg.set_id(id);
        msg.post();
    };
    MSG_I before;
    post(before, 910001, "before the run/I");
    RDB_REPORT* report = make_fixture_report();
    RDB_REPORT::add_report("other", 8, new RDB_REPORT());
    RDB_REPORT::get_report("other", 8)->add_main_folder(new RDB_FOLDER_OBJECT("Other"));
    rdb_begin_report_run("top", "01/02/2026 03:04:05", {{"use_new_rpt", "on"}, {"Seed", "3"}});
    MSG_I loaded;
    post(loaded, 910001, "Loaded 14 atoms in 0.00 s/I");
    MSG_E failed;
    auto* where = new MSG_I();
    where->fill_args("at pad 3/I");
    where->set_id(910001);
    failed.add_msg(where);
    post(failed, 910002, "Can't place \xB0 pin/E");
    MSG_LOG::set_console(&std::cout);

    std::ostringstream text;
    rdb_write_text(report, text);
    const std::string expected_head = "Report: top (fit)\n"
                                      "Run date: 01/02/2026 03:04:05\n"
                                      "Settings that differ from their defaults:\n"
                                      "    use_new_rpt = on\n"
                                      "    Seed = 3\n"
                                      "\n"
                                      "=== Compilation ===\n";
    const std::string expected_tail = "=== Messages ===\n"
                                      "Info (910001): Loaded 14 atoms in 0.00 s\n"
                                      "Error (910002): Can't place \xC2\xB0 pin\n"
                                      "    Info (910001): at pad 3\n";
    EXPECT_EQ(text.str().substr(0, expected_head.size()), expected_head);
    ASSERT_GE(text.str().size(), expected_tail.size());
    EXPECT_EQ(text.str().substr(text.str().size() - expected_tail.size()), expected_tail);
    // Between head and tail the report is as it is without a run.
    const std::string body(EXPECTED_TEXT);
    EXPECT_NE(text.str().find(body.substr(body.find("=== Compilation ==="))), std::string::npos);

    std::ostringstream json;
    rdb_write_json(report, json);
    EXPECT_NE(json.str().find(R"("type_name": "fit",
  "run": {
    "date": "01/02/2026 03:04:05",
    "settings": [
      {
        "name": "use_new_rpt",
        "value": "on"
      },
      {
        "name": "Seed",
        "value": "3"
      }
    ],
    "messages": [
      {
        "type": "Info",
        "id": 910001,
        "text": "Loaded 14 atoms in 0.00 s"
      },
      {
        "type": "Error",
        "id": 910002,
        "text": "Can't place )" "\xC2\xB0" R"( pin",
        "sub_messages": [
          {
            "type": "Info",
            "id": 910001,
            "text": "at pad 3"
          }
        ]
      }
    ]
  },
  "current_folder")"),
              std::string::npos)
        << json.str().substr(0, 1200);

    std::ostringstream other;
    rdb_write_text(RDB_REPORT::get_report("other", 8), other);
    EXPECT_EQ(other.str(), "Report: other (fit)\n\n=== Other ===\n\n");

    // Without settings the head says so; a run without messages ends with that said.
    rdb_begin_report_run("top", "01/02/2026 03:04:06", {});
    std::ostringstream fresh;
    rdb_write_text(report, fresh);
    const std::string bare_head = "Report: top (fit)\nRun date: 01/02/2026 03:04:06\n"
                                  "Settings that differ from their defaults: none\n\n";
    const std::string bare_tail = "=== Messages ===\n(no messages)\n";
    EXPECT_EQ(fresh.str().substr(0, bare_head.size()), bare_head);
    EXPECT_EQ(fresh.str().substr(fresh.str().size() - bare_tail.size()), bare_tail);

    rdb_end_report_run("top");
    std::ostringstream after;
    rdb_write_text(report, after);
    EXPECT_EQ(after.str(), EXPECTED_TEXT);
    std::ostringstream after_json;
    rdb_write_json(report, after_json);
    EXPECT_EQ(after_json.str(), EXPECTED_JSON);
}

} // namespace

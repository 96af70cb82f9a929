// The report run: capability record, panel gates, the two panel sequences, folder choice and filing.
#include "rpt_golden.h"
#include "rpt_manager.h"
#include "rpt_sample_fixture.h"

#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_project.h"
#include "containers/ztl_profiler.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_section.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "netutil/cut_rpt_ale_count.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "reportbase/rdb_writer.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "sigintegrity/sin_value_utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

// Reaches the manager's private steps: the gates, the folder choice and filing, the panel sequences.
class RPT_MANAGER_TEST_ACCESS {
public:
    using PANEL_LIST = std::vector<std::pair<int, bool>>;

    static bool is_open(RPT_MANAGER& manager, int panel, bool fit_ok) {
        return manager.is_panel_open(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), fit_ok);
    }
    static void update_style(RPT_MANAGER& manager) { manager.update_logic_util_report_style(); }
    static RDB_FOLDER_OBJECT* folder_for(RPT_MANAGER& manager, int panel) {
        return manager.get_folder_for_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), nullptr);
    }
    static void add_panel(RPT_MANAGER& manager, RDB_OBJECT* object, int panel) {
        manager.add_panel_to_report(object, static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel));
    }
    static PANEL_LIST standard_panels(RPT_MANAGER& manager, bool fit_ok) {
        PANEL_LIST panels;
        manager.visit_standard_panels(fit_ok, [&](RPT_COLLECTOR_PANEL_ENUM panel, bool panel_fit_ok) {
            panels.emplace_back(panel, panel_fit_ok);
        });
        return panels;
    }
    static PANEL_LIST preplace_only_panels(bool fit_ok) {
        PANEL_LIST panels;
        RPT_MANAGER::visit_preplace_only_panels(fit_ok,
                                                [&](RPT_COLLECTOR_PANEL_ENUM panel, bool panel_fit_ok) {
                                                    panels.emplace_back(panel, panel_fit_ok);
                                                });
        return panels;
    }
};

namespace {

using ACCESS = RPT_MANAGER_TEST_ACCESS;

DEV_FAMILY_ENUM fam(int family) {
    return static_cast<DEV_FAMILY_ENUM>(family);
}

std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// The names of a folder's objects, in order.
std::vector<std::string> names_in(const RDB_FOLDER_OBJECT* folder) {
    std::vector<std::string> names;
    for (const RDB_OBJECT* object : *folder->get_object_list())
        names.push_back(object->get_name());
    return names;
}

// The folder names from the results folder down to the folder ("" for the results folder itself).
std::string path_below(const RDB_FOLDER_OBJECT* folder, const RDB_FOLDER_OBJECT* results) {
    std::string path;
    for (const RDB_FOLDER_OBJECT* f = folder; f != nullptr && f != results; f = f->get_parent())
        path = path.empty() ? f->get_name() : f->get_name() + "||" + path;
    return path;
}

// ---- capability record ----

// Every field of the record for internal family 7 and base family 7, in field order.
const std::vector<int> FIELDS_OF_FAMILY_7 = {1, 1,   0, 1, 0, 1, 1, 0, 0, 1, //  1-10
                                             0, 1,   1, 1, 1, 1, 0, 0, 0, 1, // 11-20
                                             0, 0,   1, 1, 0, 0, 1, 0, 1, 1, // 21-30
                                             0, 0,   0, 1, 0, 0, 1, 0, 1, 0, // 31-40
                                             1, 693, 2, 0, 1, 1, 0, 0, 1, 0, // 41-50
                                             1, 1,   1, 0, 1, 0, 0, 0, 0, 0, // 51-60
                                             32};                            // 61

TEST(RPT_DEVICE_INFO_TEST, StartsClearedAndFollowsTheFamilies) {
    RPT_DEVICE_INFO info;
    for (int field = 1; field <= RPT_DEVICE_INFO::FIELD_COUNT; ++field)
        EXPECT_EQ(info.get_field(field), field == 43 ? 3 : field == 48 ? 1 : 0) << "field " << field;

    info.set_families(fam(7), fam(7));
    ASSERT_EQ(FIELDS_OF_FAMILY_7.size(), static_cast<size_t>(RPT_DEVICE_INFO::FIELD_COUNT));
    for (int field = 1; field <= RPT_DEVICE_INFO::FIELD_COUNT; ++field)
        EXPECT_EQ(info.get_field(field), FIELDS_OF_FAMILY_7[field - 1]) << "field " << field;
    EXPECT_TRUE(info.enable_display_rlx_style_drg_info_reporting());
    EXPECT_TRUE(info.is_grendal());
    EXPECT_FALSE(info.is_family_fixara());
    EXPECT_EQ(info.gxb_tx_output_clock_element(), 693);
}

class RPT_DEVICE_INFO_FAMILY_TEST : public zen_test::STANDIN_TEST {};

TEST_F(RPT_DEVICE_INFO_FAMILY_TEST, EachFieldReadsItsOwnFamily) {
    struct CASE {
        int internal;
        int base;
        int field;
        int value;
    };
    const CASE cases[] = {
        // Internal-family fields ignore the base family, and the other way round.
        {7, 6, 4, 1},
        {6, 7, 4, 0},
        {7, 6, 42, 693},
        {6, 7, 42, 0},
        {46, 6, 42, 191},
        {7, 6, 13, 0},
        {6, 7, 13, 1},
        {7, 6, 43, 3},
        {6, 7, 43, 2},
        {6, 42, 43, 0},
        {7, 6, 54, 1},
        {6, 7, 55, 1},
        {6, 51, 61, 31},
        {51, 6, 61, 0},
        {7, 6, 44, 0},
        {8, 7, 44, 1},
        {30, 30, 59, 1},
        {31, 6, 59, 0},
        // Field 11 is set by either family.
        {31, 6, 11, 1},
        {6, 41, 11, 1},
        {6, 6, 11, 0},
        {41, 6, 11, 0},
        // Field 8: the switch (on when unset) for the fifth transceiver families, always on for 42.
        {8, 6, 8, 1},
        {42, 6, 8, 1},
        {7, 8, 8, 0},
    };
    for (const CASE& c : cases) {
        RPT_DEVICE_INFO info;
        info.set_families(fam(c.internal), fam(c.base));
        EXPECT_EQ(info.get_field(c.field), c.value)
            << "internal " << c.internal << ", base " << c.base << ", field " << c.field;
    }

    zen_test::SCOPED_SWITCH skew("enable_display_package_skew_compensation_reporting", "off");
    RPT_DEVICE_INFO off;
    off.set_families(fam(48), fam(48));
    EXPECT_FALSE(off.report_package_skew_compensation());
    RPT_DEVICE_INFO family_42;
    family_42.set_families(fam(42), fam(42));
    EXPECT_TRUE(family_42.report_package_skew_compensation());
}

// ---- manager ----

// A compilation in memory: facade, compile action point, chip entry with a small placed netlist, a
// report whose main folder is the current one, the current device, and the stand-in power plug-in.
class RPT_MANAGER_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        thr_drl_set_library_dir(ZEN_RPT_PLUGIN_DIR);
        // Held for the whole test, so the plug-in keeps its state while the run loads and unloads it.
        m_plugin = thr_drl_load("powerreadout");
        ASSERT_NE(m_plugin, nullptr) << thr_drl_get_error();
        m_set_panel = reinterpret_cast<void (*)(int)>(
            thr_drl_find_function(m_plugin, "powerreadout_fixture_set_panel"));
        ASSERT_NE(m_set_panel, nullptr);
        set_power_panel(0);
    }

    void TearDown() override {
        if (m_set_panel != nullptr)
            set_power_panel(0);
        m_report.reset();
        thr_drl_unload(m_plugin);
        STANDIN_TEST::TearDown();
    }

    // The chip's internal family is the facade's family.
    void make_project(int internal, int base, bool with_device = true, bool routed = true) {
        m_cap = hdb_create_cmp_action_pt("top");
        auto* chip = new CDB_CHIP_DB_ENTRY();
        chip->set_internal_family_enum(fam(internal));
        chip->set_base_family_enum(fam(base));
        auto* netlist = new CDB_ATOM_NETLIST();
        CDB_ATOM_NETLIST_BUILDER builder(*netlist);
        CDB_ATOM_NODE* pin = builder.add_pin(5, "in", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|in");
        CDB_ATOM_NODE* lut = builder.add_atom(2, "lut", "top|lut");
        builder.add_atom(2, "unplaced", "top|unplaced");
        builder.set_location(pin, 1000);
        builder.set_location(lut, 3000);
        chip->set_atom_netlist(netlist);
        if (routed) {
            auto* routing = new CDB_RE_NETLIST();
            CDB_RE_NETLIST_BUILDER(*routing).add_node(1, 3000, lut);
            chip->set_re_netlist(routing);
        }
        auto* entries = new CDB_DB_ENTRIES(m_cap);
        entries->set_chip_db_entry(0, chip);
        CDB_CMP_ENTRY::set_db_entries(m_cap, entries);

        m_facade.script_cap(m_cap);
        m_facade.script_family(fam(internal));
        m_facade.script_base_family(fam(base));
        m_report = std::make_unique<RDB_REPORT>();
        m_results = new RDB_FOLDER_OBJECT("Fitter");
        m_report->add_main_folder(m_results);
        m_report->set_current_folder(m_results);
        m_facade.script_current_report(m_report.get());
        if (with_device) {
            ASSERT_TRUE(
                DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C7")));
        }
    }

    std::set<int> open_panels(RPT_MANAGER& manager, bool fit_ok) {
        std::set<int> open;
        for (int panel = 0; panel <= 106; ++panel)
            if (ACCESS::is_open(manager, panel, fit_ok))
                open.insert(panel);
        return open;
    }

    // The power plug-in's panel: 0 none, 1 a table of its header row alone, 2 a table with one row, 3 a text.
    void set_power_panel(int kind) { m_set_panel(kind); }

    void (*m_set_panel)(int) = nullptr;

    CMP_FACADE m_facade;
    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    std::unique_ptr<RDB_REPORT> m_report;
    RDB_FOLDER_OBJECT* m_results = nullptr;
    THR_DRL_HANDLE m_plugin = nullptr;
};

TEST_F(RPT_MANAGER_TEST, ConstructionRefusesMissingFacadeReportAndRecord) {
    EXPECT_INTERNAL_ERROR(RPT_MANAGER manager(nullptr), "m_facade != NULL", "RPT");

    make_project(8, 8);
    m_facade.script_current_report(nullptr);
    EXPECT_INTERNAL_ERROR(RPT_MANAGER manager(&m_facade), "m_report != NULL", "RPT");

    m_facade.script_current_report(m_report.get());
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(RPT_MANAGER manager(&m_facade), "m_device_info != 0", "RPT");
}

TEST_F(RPT_MANAGER_TEST, RefusesFamiliesWithoutNewDeviceDatabaseUnlessSwitched) {
    make_project(DEV_FAMILY_GENERIC, 8);
    {
        RPT_MANAGER manager(&m_facade);
        EXPECT_INTERNAL_ERROR(manager.do_fitter_reports(true), "No support for old families", "RPT");
    }
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Using the old RPT..."), lines.end());
    EXPECT_EQ(lines.back().rfind("RPT_MANAGER Destroyed...(RPT lived for ", 0), 0u) << lines.back();

    // Switched, the new manager runs; the resource usage summary then refuses the family.
    zen_test::SCOPED_SWITCH use_new("use_new_rpt", "on");
    RPT_MANAGER manager(&m_facade);
    EXPECT_INTERNAL_ERROR(manager.do_fitter_reports(true), "fam_info.has_new_ddb_support(user_device)",
                          "RPT");
    EXPECT_TRUE(RPT_MANAGER::use_new_manager(DEV_FAMILY_GENERIC));
    const std::vector<std::string> new_lines = zen_test::debug_lines_of("RPT");
    EXPECT_NE(std::find(new_lines.begin(), new_lines.end(), "Using the NEW RPT for new DEV devices..."),
              new_lines.end());
}

TEST_F(RPT_MANAGER_TEST, NumbersWithoutAPanelGiveNullAndFileNothing) {
    make_project(8, 8);
    set_power_panel(2);
    RPT_MANAGER manager(&m_facade);
    for (int panel : {-1, 0, 1, 6, 75, 106, 1000})
        EXPECT_EQ(manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true), nullptr)
            << "panel " << panel;
    EXPECT_TRUE(m_results->get_object_list()->empty());
}

// Panel 2 comes from the power plug-in, so it shows how a collector's answer is filed.
TEST_F(RPT_MANAGER_TEST, FilesWhatTheCollectorGivesExceptHeaderOnlyTables) {
    make_project(8, 8);
    RPT_MANAGER manager(&m_facade);
    const RPT_COLLECTOR_PANEL_ENUM power = RPT_PANEL_POWER_FILES_READ;

    set_power_panel(0);
    EXPECT_EQ(manager.collect_report_panel(power, true), nullptr);
    set_power_panel(1); // the header row alone: deleted
    EXPECT_EQ(manager.collect_report_panel(power, true), nullptr);
    EXPECT_TRUE(m_results->get_object_list()->empty());

    set_power_panel(2);
    RDB_OBJECT* table = manager.collect_report_panel(power, true);
    ASSERT_NE(table, nullptr);
    set_power_panel(3);
    RDB_OBJECT* text = manager.collect_report_panel(power, false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(names_in(m_results),
              (std::vector<std::string>{"Power Analyzer Files Read", "Power Analyzer Notes"}));
    EXPECT_EQ(table->get_parent(), m_results);
    EXPECT_EQ(table->get_creator_module(), "FIT");
    EXPECT_EQ(text->get_creator_module(), "FIT");

    // The plug-in is loaded for each call and released again.
    int loads = 0, unloads = 0;
    for (const THR_DRL_EVENT& event : thr_drl_get_log()) {
        loads += event.action == THR_DRL_LOAD && event.name == "powerreadout";
        unloads += event.action == THR_DRL_UNLOAD;
    }
    EXPECT_EQ(loads, 1 + 4); // the test's own load, then one per call
    EXPECT_EQ(unloads, 4);
}

// The I/O rules matrix has no header row: one logged row is a table worth filing, none is dropped.
TEST_F(RPT_MANAGER_TEST, IoRulesMatrixOfOneRowIsFiledAndAnEmptyOneDropped) {
    make_project(8, 8);
    RPT_MANAGER manager(&m_facade);
    const auto matrix = static_cast<RPT_COLLECTOR_PANEL_ENUM>(72);
    ASSERT_TRUE(LOGDB_DATABASE::load_database());
    EXPECT_EQ(manager.collect_report_panel(matrix, true), nullptr);
    LOGDB_DATABASE::get_database()->add_entry(7, {"Rule", "A;B"});
    RDB_OBJECT* table = manager.collect_report_panel(matrix, true);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), RDB_IO_RULES_MATRIX_TABLE_NAME);
    EXPECT_EQ(table->dynamic_cast_to_RDB_TABLE_OBJECT()->get_number_of_rows(), 1);
    // The summary still needs a row below its header.
    EXPECT_EQ(manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(70), true), nullptr);
}

TEST_F(RPT_MANAGER_TEST, PowerPluginThatDoesNotLoadIsAnInternalErrorWithItsText) {
    make_project(8, 8);
    RPT_MANAGER manager(&m_facade);
    thr_drl_fail_load("powerreadout");
    auto error = zen_test::catch_internal_error(
        [&] { manager.collect_report_panel(RPT_PANEL_POWER_FILES_READ, true); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->tag(), "RPT");
    EXPECT_FALSE(error->text().empty());
    EXPECT_EQ(error->text(), thr_drl_get_error());
}

TEST_F(RPT_MANAGER_TEST, EachPanelGoesIntoItsFolder) {
    make_project(8, 8);
    RPT_MANAGER manager(&m_facade);
    const std::string fitter = RDB_RESOURCE_USAGE_SECTION_NAME;
    std::map<int, std::string> expected;
    for (int panel : range(2, 105))
        expected[panel] = fitter;
    for (int panel : {2, 3, 4, 5, 7, 77, 102, 103, 104})
        expected[panel] = "";
    for (int panel : {40, 41, 42, 43, 105})
        expected[panel] = fitter + "||" + RDB_GXB_REPORT_FOLDER_NAME;
    for (int panel : {63, 65, 66, 67, 68, 69})
        expected[panel] = fitter + "||" + RDB_IO_STANDARDS_FOLDER_NAME;
    for (int panel : {70, 71, 72})
        expected[panel] = RDB_IO_RULES_FOLDER_NAME;
    expected[87] = fitter + "||" + RDB_MEMORY_CONTENT_FOLDER_NAME;
    for (int panel : range(90, 101))
        expected[panel] = fitter + "||" + RDB_ROUTING_SECTIONS_FOLDER_NAME;
    expected.erase(6);
    expected.erase(75);

    for (const auto& [panel, path] : expected)
        EXPECT_EQ(path_below(ACCESS::folder_for(manager, panel), m_results), path) << "panel " << panel;
    // Found or created once each; every folder the manager made is the fitter's.
    EXPECT_EQ(names_in(m_results), (std::vector<std::string>{fitter, RDB_IO_RULES_FOLDER_NAME}));
    RDB_FOLDER_OBJECT* section = rdb_get_folder_by_name(m_results, fitter, false);
    EXPECT_EQ(names_in(section),
              (std::vector<std::string>{RDB_GXB_REPORT_FOLDER_NAME, RDB_IO_STANDARDS_FOLDER_NAME,
                                        RDB_MEMORY_CONTENT_FOLDER_NAME, RDB_ROUTING_SECTIONS_FOLDER_NAME}));
    EXPECT_EQ(section->get_creator_module(), "FIT");
    for (const RDB_OBJECT* folder : *section->get_object_list())
        EXPECT_EQ(folder->get_creator_module(), "FIT") << folder->get_name();
    EXPECT_EQ(m_results->find_object(RDB_IO_RULES_FOLDER_NAME)->get_creator_module(), "FIT");

    for (int panel : {0, 1, 6, 75, 106})
        EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, panel), "folder_object != NULL", "RPT");
}

TEST_F(RPT_MANAGER_TEST, FolderThatCannotBeMadeIsAnInternalError) {
    make_project(8, 8);
    {
        // A name taken by a table cannot become a folder.
        RPT_MANAGER manager(&m_facade);
        m_results->add_object_to_list(new RDB_TABLE_OBJECT(RDB_IO_RULES_FOLDER_NAME));
        EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 70), "folder_object != NULL", "RPT");
        RDB_FOLDER_OBJECT* section = ACCESS::folder_for(manager, 8);
        section->add_object_to_list(new RDB_TABLE_OBJECT(RDB_ROUTING_SECTIONS_FOLDER_NAME));
        EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 92), "folder_object != NULL", "RPT");
    }
    {
        RPT_MANAGER manager(&m_facade);
        m_results->remove_object_from_list(RDB_RESOURCE_USAGE_SECTION_NAME);
        m_results->add_object_to_list(new RDB_TABLE_OBJECT(RDB_RESOURCE_USAGE_SECTION_NAME));
        EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 8), "new_folder != NULL", "RPT");
    }
    m_report->set_current_folder(nullptr);
    RPT_MANAGER manager(&m_facade);
    EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 2), "m_results_folder != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 8), "m_results_folder != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(ACCESS::folder_for(manager, 70), "m_results_folder != NULL", "RPT");
}

TEST_F(RPT_MANAGER_TEST, DeviceOptionsFiledTwiceLeaveTheNewerOne) {
    make_project(8, 8);
    auto table = [](const char* name, const char* value) {
        auto* t = new RDB_TABLE_OBJECT(name);
        t->add_string_row("Option", "Setting", RDB_ROW_END);
        t->add_string_row("Auto-restart", value, RDB_ROW_END);
        return t;
    };
    {
        RPT_MANAGER first(&m_facade);
        ACCESS::add_panel(first, table(RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME, "Off"), 103);
    }
    RPT_MANAGER second(&m_facade);
    RDB_TABLE_OBJECT* newer = table(RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME, "On");
    ACCESS::add_panel(second, newer, 103);
    EXPECT_EQ(names_in(m_results), (std::vector<std::string>{RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME}));
    EXPECT_EQ(m_results->find_object(RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME), newer);
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Device Options panel was almost added twice!"), 1);

    // Any other panel filed twice is there twice.
    ACCESS::add_panel(second, table(RDB_WILDCARD_CONFLICT, "a"), 102);
    ACCESS::add_panel(second, table(RDB_WILDCARD_CONFLICT, "b"), 102);
    EXPECT_EQ(names_in(m_results), (std::vector<std::string>{RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME,
                                                             RDB_WILDCARD_CONFLICT, RDB_WILDCARD_CONFLICT}));
}

TEST_F(RPT_MANAGER_TEST, StandardRunAsksEveryPanelButTheEquationFile) {
    make_project(8, 8);
    RPT_MANAGER manager(&m_facade);
    for (bool fit_ok : {true, false}) {
        RPT_MANAGER_TEST_ACCESS::PANEL_LIST expected;
        for (int panel : range(1, 105))
            if (panel != 77)
                expected.emplace_back(panel, fit_ok);
        EXPECT_EQ(ACCESS::standard_panels(manager, fit_ok), expected);
    }
    // The equation file is answered when asked for directly.
    EXPECT_TRUE(ACCESS::is_open(manager, 77, false));

    manager.do_fitter_reports(true);
    EXPECT_TRUE(gen_profile_get_open_bins().empty());
    std::vector<std::string> bins;
    for (const GEN_PROFILE_EVENT& event : gen_profile_get_log())
        if (event.source == GEN_PROFILE_BIN && event.open && event.name.rfind("panel ", 0) == 0)
            bins.push_back(event.name);
    ASSERT_EQ(bins.size(), 3u * 105u); // two visits above and the run
    EXPECT_EQ(bins.back(), "panel 105");
    const auto& scopes = ztl_profiler_events();
    ASSERT_FALSE(scopes.empty());
    EXPECT_EQ(scopes.front().name, "panel 1"); // from the visits; the run starts its own scope
    EXPECT_TRUE(std::any_of(scopes.begin(), scopes.end(), [](const ZTL_PROFILER_EVENT& e) {
        return e.open && e.category == "rpt" && e.name == "report time";
    }));
}

TEST_F(RPT_MANAGER_TEST, PrePlacementRunAsksItsFixedList) {
    std::vector<int> with_fit_ok = {7, 8, 13, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 73, 62};
    for (int panel : range(27, 37))
        with_fit_ok.push_back(panel);
    for (int panel : {53, 48, 45, 38, 46, 47, 39, 44, 51, 52, 54, 55, 57, 56, 61})
        with_fit_ok.push_back(panel);
    for (bool fit_ok : {true, false}) {
        RPT_MANAGER_TEST_ACCESS::PANEL_LIST expected;
        for (int panel : with_fit_ok)
            expected.emplace_back(panel, fit_ok);
        for (int panel : {49, 50, 74})
            expected.emplace_back(panel, true);
        for (int panel : range(63, 72))
            expected.emplace_back(panel, fit_ok);
        EXPECT_EQ(ACCESS::preplace_only_panels(fit_ok), expected);
    }

    // The run takes that list when the facade says the run only checks I/O assignments: the power panel
    // is not asked for, no folder moves.
    make_project(8, 8);
    m_facade.script_check_ios(true);
    set_power_panel(2);
    m_results->add_object_to_list(new RDB_FOLDER_OBJECT(RDB_REC_ADVANCED_FITTER_DATA_FOLDER));
    m_results->add_object_to_list(new RDB_TEXT_OBJECT("Flow Summary", "done"));
    RPT_MANAGER manager(&m_facade);
    const size_t drl_events = thr_drl_get_log().size();
    manager.do_fitter_reports(false);
    EXPECT_EQ(thr_drl_get_log().size(), drl_events);
    EXPECT_EQ(names_in(m_results),
              (std::vector<std::string>{RDB_REC_ADVANCED_FITTER_DATA_FOLDER, "Flow Summary",
                                        RDB_RESOURCE_USAGE_SECTION_NAME}));
    EXPECT_TRUE(ztl_profiler_events().empty());
}

TEST_F(RPT_MANAGER_TEST, FailedFitDropsExactlyThePanelsThatNeedTheFit) {
    struct CONFIG {
        int internal;
        int base;
    };
    // Internal 8 opens the fifth transceiver family's panels, 42 the fourth's; bases 30 and 31 the guides.
    zen_test::SCOPED_SWITCH fxiii("rpt_fitter_fxiii_reverse_drg", "on");
    std::set<int> dropped;
    for (const CONFIG& config : {CONFIG{8, 8}, CONFIG{42, 42}, CONFIG{30, 30}, CONFIG{31, 31}}) {
        make_project(config.internal, config.base);
        RPT_MANAGER manager(&m_facade);
        const std::set<int> with_fit = open_panels(manager, true);
        const std::set<int> without_fit = open_panels(manager, false);
        for (int panel : without_fit)
            EXPECT_EQ(with_fit.count(panel), 1u) << "panel " << panel << " opens only after a failed fit";
        for (int panel : with_fit)
            if (without_fit.count(panel) == 0)
                dropped.insert(panel);
        m_report.reset();
    }
    EXPECT_EQ(dropped, (std::set<int>{3, 4, 5, 40, 41, 42, 43, 44, 55, 61, 76, 90, 91}));
}

TEST_F(RPT_MANAGER_TEST, ResourceSummaryStyleChoosesThePanelsOfEachPair) {
    const std::set<int> first = {9, 11, 13, 78};
    const std::set<int> second = {10, 12, 14, 79};
    std::set<int> both = first;
    both.insert(second.begin(), second.end());
    struct CASE {
        const char* style; // null: the switch is not set
        int base;
        std::set<int> open;
    };
    const CASE cases[] = {
        {nullptr, 8, second}, {nullptr, 6, first}, {"0", 48, first},  {"0", 6, first},
        {"2", 41, both},      {"2", 6, first},     {"3", 17, second}, {"3", 6, {}},
        {"-1", 9, {}},        {"-1", 6, {}},       {"1", 9, second},  {"1", 30, first},
    };
    for (const CASE& c : cases) {
        make_project(c.base, c.base);
        std::unique_ptr<zen_test::SCOPED_SWITCH> style;
        if (c.style != nullptr)
            style = std::make_unique<zen_test::SCOPED_SWITCH>("logic_util_rpt_style", c.style);
        RPT_MANAGER manager(&m_facade);
        ACCESS::update_style(manager);
        std::set<int> open;
        for (int panel : both)
            if (ACCESS::is_open(manager, panel, true))
                open.insert(panel);
        EXPECT_EQ(open, c.open) << "style " << (c.style ? c.style : "unset") << ", base family " << c.base;
        m_report.reset();
    }
}

TEST_F(RPT_MANAGER_TEST, GatesOfFamiliesSwitchesAndDevice) {
    make_project(8, 30);
    {
        RPT_MANAGER manager(&m_facade);
        EXPECT_TRUE(ACCESS::is_open(manager, 4, true));
        EXPECT_FALSE(ACCESS::is_open(manager, 5, true));
        EXPECT_TRUE(ACCESS::is_open(manager, 104, true)); // internal family 8 has trait 130
        EXPECT_FALSE(ACCESS::is_open(manager, 18, true)); // field 1
        EXPECT_TRUE(ACCESS::is_open(manager, 76, true));  // field 5
        EXPECT_FALSE(ACCESS::is_open(manager, 74, true)); // field 6
        EXPECT_FALSE(ACCESS::is_open(manager, 87, true)); // field 2
        EXPECT_TRUE(ACCESS::is_open(manager, 64, true));
        EXPECT_FALSE(ACCESS::is_open(manager, 80, true)); // the device has no basic-info bool 13
        EXPECT_FALSE(ACCESS::is_open(manager, 81, true));
        EXPECT_TRUE(ACCESS::is_open(manager, 90, true));

        zen_test::SCOPED_SWITCH skip_reverse("rpt_skip_calvex_reverse_drg", "on");
        zen_test::SCOPED_SWITCH skip_usage("rpt_skip_interconnect_usage_summary", "on");
        SIN_VALUE_UTILS::set_advanced_io_analysis_enabled(true);
        EXPECT_FALSE(ACCESS::is_open(manager, 4, true));
        EXPECT_FALSE(ACCESS::is_open(manager, 90, true));
        EXPECT_FALSE(ACCESS::is_open(manager, 91, true));
        EXPECT_FALSE(ACCESS::is_open(manager, 64, true));
    }
    m_report.reset();
    make_project(7, 31);
    zen_test::SCOPED_SWITCH fxiii("rpt_fitter_fxiii_reverse_drg", "on");
    RPT_MANAGER manager(&m_facade);
    EXPECT_TRUE(ACCESS::is_open(manager, 5, true));
    EXPECT_FALSE(ACCESS::is_open(manager, 4, true));
    EXPECT_FALSE(ACCESS::is_open(manager, 104, true));
    for (int panel : {18, 74, 87, 37, 44})
        EXPECT_TRUE(ACCESS::is_open(manager, panel, true)) << "panel " << panel;
    EXPECT_FALSE(ACCESS::is_open(manager, 76, true));
}

TEST_F(RPT_MANAGER_TEST, MissingCurrentDeviceStopsTheRunWithAnInternalError) {
    make_project(8, 8, /*with_device=*/false);
    RPT_MANAGER manager(&m_facade);
    EXPECT_INTERNAL_ERROR(manager.do_fitter_reports(true), "m_dev_device != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(80), true),
                          "m_dev_device != NULL", "RPT");
    EXPECT_TRUE(gen_profile_get_open_bins().empty());
}

TEST_F(RPT_MANAGER_TEST, StandardRunMovesTheTwoDataFoldersToTheEnd) {
    make_project(8, 8);
    set_power_panel(2);
    m_results->add_object_to_list(new RDB_FOLDER_OBJECT(RDB_REC_ADVANCED_FITTER_DATA_FOLDER));
    m_results->add_object_to_list(new RDB_FOLDER_OBJECT(RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER));
    m_results->add_object_to_list(new RDB_TEXT_OBJECT("Flow Summary", "done"));
    {
        RPT_MANAGER manager(&m_facade);
        manager.do_fitter_reports(true);
    }
    EXPECT_EQ(names_in(m_results),
              (std::vector<std::string>{
                  "Flow Summary", "Power Analyzer Files Read", RDB_RESOURCE_USAGE_SECTION_NAME,
                  "Fitter Device Options", "Operating Settings and Conditions",
                  RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER, RDB_REC_ADVANCED_FITTER_DATA_FOLDER}));

    // A missing one is skipped.
    m_results->remove_object_from_list(RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER);
    m_results->add_object_to_list(new RDB_TEXT_OBJECT("Notes", ""));
    RPT_MANAGER manager(&m_facade);
    manager.do_fitter_reports(false);
    EXPECT_EQ(
        names_in(m_results),
        (std::vector<std::string>{"Flow Summary", "Power Analyzer Files Read",
                                  RDB_RESOURCE_USAGE_SECTION_NAME, "Operating Settings and Conditions",
                                  "Notes", "Power Analyzer Files Read", "Fitter Device Options",
                                  "Operating Settings and Conditions", RDB_REC_ADVANCED_FITTER_DATA_FOLDER}));
}

TEST_F(RPT_MANAGER_TEST, VirtualDeviceLogicIsFixedUpOnlyAfterAFitOfTheStyleFamilies) {
    struct CASE {
        int base;
        bool fit_ok;
        bool routed;
        bool early_timing_estimate;
        bool fixed_up;
    };
    const CASE cases[] = {
        {8, true, true, false, true},  {48, true, true, false, true},  {8, false, true, false, false},
        {6, true, true, false, false}, {8, true, false, false, false}, {8, true, true, true, false},
    };
    for (const CASE& c : cases) {
        make_project(c.base, c.base, true, c.routed);
        m_facade.script_early_timing_estimate(c.early_timing_estimate);
        // The fix-up is the update that also updates the summary; the logic blocks count without it.
        const auto fix_ups = [] {
            std::vector<std::string> lines;
            for (const std::string& line : cut_rpt_ale_count_get_log())
                if (line.size() > 5 && line.compare(line.size() - 5, 5, " true") == 0)
                    lines.push_back(line);
            return lines;
        };
        const size_t before = fix_ups().size();
        {
            RPT_MANAGER manager(&m_facade);
            manager.do_fitter_reports(c.fit_ok);
        }
        const std::vector<std::string> log = fix_ups();
        ASSERT_EQ(log.size(), before + (c.fixed_up ? 1 : 0)) << "base " << c.base << ", fit " << c.fit_ok;
        if (c.fixed_up) { // two of the three atoms are placed
            EXPECT_EQ(log.back(), "update_ale_counts_from_placement " + std::to_string(c.base) + " 2 true");
        }
        m_report.reset();
    }
}

// ---- the written report ----

// Every table, chart and summary of the JSON form, with its path as the text report heads it.
void collect_tables(const nlohmann::ordered_json& object, const std::string& path,
                    std::vector<std::pair<std::string, const nlohmann::ordered_json*>>& tables) {
    const std::string here =
        path.empty() ? object["name"].get<std::string>() : path + " / " + object["name"].get<std::string>();
    const std::string kind = object["kind"];
    if (kind == "folder") {
        for (const auto& child : object["objects"])
            collect_tables(child, here, tables);
    } else if (kind == "table" || kind == "chart" || kind == "summary") {
        tables.emplace_back(here, &object);
    }
}

// The text report shows every table of the JSON form under its heading, with every cell in order.
void expect_text_and_json_agree(const RDB_REPORT* report, std::string* json_text) {
    std::ostringstream json_out, text_out;
    rdb_write_json(report, json_out);
    rdb_write_text(report, text_out);
    *json_text = json_out.str();
    const std::string text = text_out.str();

    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*json_text);
    std::vector<std::pair<std::string, const nlohmann::ordered_json*>> tables;
    collect_tables(json["main_folder"], "", tables);
    ASSERT_FALSE(tables.empty());
    for (const auto& [path, table] : tables) {
        size_t at = text.find("--- " + path + " ---");
        ASSERT_NE(at, std::string::npos) << path;
        for (const auto& row : (*table)["rows"])
            for (const auto& cell : row) {
                const std::string cell_text =
                    cell.is_string() ? cell.get<std::string>() : cell["text"].get<std::string>();
                at = text.find(cell_text, at);
                ASSERT_NE(at, std::string::npos) << path << ": " << cell_text;
            }
    }
}

TEST_F(RPT_MANAGER_TEST, ReportRunOverTheSampleProjectFilesItsPanels) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = rpt_test::open_sample(&error);
    ASSERT_NE(project, nullptr) << error;
    ASSERT_TRUE(DMGR_UTILITY::create_typical_device(project->get_family()));
    set_power_panel(2);
    CMP_FACADE* facade = project->get_facade();
    RDB_REPORT* report = facade->get_current_report();
    ASSERT_NE(report, nullptr);
    {
        RPT_MANAGER manager(facade);
        manager.do_fitter_reports(true);
    }
    EXPECT_NE(report->get_current_folder()->find_object("Power Analyzer Files Read"), nullptr);
    std::string json_text;
    expect_text_and_json_agree(report, &json_text);
}

// A project file's log entries reach the panels that read the log database through the report run.
TEST_F(RPT_MANAGER_TEST, ReportRunOverAProjectWithLogEntriesFilesTheIoRulesSummary) {
    const std::string sample = std::string(ZEN_SOURCE_DIR) + "/examples/sample";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rpt_manager_log_entries";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(sample + "/" + CMP_SETTINGS_FILE_NAME, folder / CMP_SETTINGS_FILE_NAME);
    nlohmann::json spec;
    std::ifstream(sample + "/" + CMP_PROJECT_FILE_NAME) >> spec;
    spec["log_entries"] = {{{"kind", 5}, {"values", {"Total Pass", "12"}}},
                           {{"kind", 5}, {"values", {"Total Unchecked", "0"}}}};
    std::ofstream(folder / CMP_PROJECT_FILE_NAME) << spec.dump();

    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.string(), &error);
    std::filesystem::remove_all(folder);
    ASSERT_NE(project, nullptr) << error;
    ASSERT_TRUE(DMGR_UTILITY::create_typical_device(project->get_family()));
    set_power_panel(2);
    RDB_REPORT* report = project->get_facade()->get_current_report();
    ASSERT_NE(report, nullptr);
    {
        RPT_MANAGER manager(project->get_facade());
        manager.do_fitter_reports(true);
    }
    RDB_OBJECT* summary = report->get_current_folder()->find_object_by_path(
        std::string(RDB_IO_RULES_FOLDER_NAME) + "||" + RDB_IO_RULES_SUMMARY_TABLE_NAME);
    ASSERT_NE(summary, nullptr);
    const RDB_TABLE_OBJECT* table = summary->dynamic_cast_to_RDB_TABLE_OBJECT();
    ASSERT_NE(table, nullptr);
    std::vector<std::vector<std::string>> rows;
    for (const RDB_TABLE_ROW* row : *table) {
        rows.emplace_back();
        for (const RDB_TABLE_ELEMENT* cell : *row)
            rows.back().push_back(cell->get_string());
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"Statistic", "Count"}, {"Total Pass", "12"}, {"Total Unchecked", "0"}}));
}

TEST_F(RPT_MANAGER_TEST, ReportRunMatchesItsGoldenFile) {
    make_project(8, 8);
    set_power_panel(2);
    m_results->add_object_to_list(new RDB_FOLDER_OBJECT(RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER));
    m_results->add_object_to_list(new RDB_TEXT_OBJECT("Flow Summary", "Fitter ran on top."));
    {
        RPT_MANAGER first(&m_facade); // the flows file the device options right after device selection
        first.collect_report_panel(RPT_PANEL_DEVICE_SPECIFIC_INFO, true);
    }
    RPT_MANAGER manager(&m_facade);
    manager.do_fitter_reports(true);

    std::string json_text;
    expect_text_and_json_agree(m_report.get(), &json_text);
    rpt_test::expect_golden("rpt_manager_report_run", json_text);
}

} // namespace

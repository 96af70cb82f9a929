// The selection run (MPP_ROOT::start) and the staged flow's interface.
#include "mpp_interface.h"
#include "mpp_main.h"
#include "mpp_run_fixture.h"

#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "netutil/cut_operating_conditions.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "settingsfile/cfg_settings.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace mpp_test;

namespace {

bool bins_all_closed() {
    return gen_profile_get_open_bins().empty();
}

// A fresh folder below the system's temporary folder, removed with the object.
class SCRATCH_FOLDER {
public:
    explicit SCRATCH_FOLDER(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~SCRATCH_FOLDER() { std::filesystem::remove_all(m_path); }
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// ---- the sample project ----

class MPP_SAMPLE_TEST : public zen_test::STANDIN_TEST {};

TEST_F(MPP_SAMPLE_TEST, a_run_chooses_the_smallest_fitting_part_and_initialises_the_chip_entry_in_order) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_open_project(std::string(ZEN_SOURCE_DIR) + "/examples/sample", &error);
    ASSERT_TRUE(project) << error;
    CDB_CHIP_DB_ENTRY& chip = *project->get_chip_entry();
    chip.clear_setter_log();
    MSG_LOG::clear();
    // The sample's pins come with their standards, which the run keeps.
    std::map<std::string, int> pin_standards;
    for (CDB_ATOM_NODE* atom : chip.get_atom_netlist()->get_node_list())
        if (atom->is_pin())
            pin_standards[atom->get_name()] = pin_io_standard(atom);

    ASSERT_TRUE(MPP_ROOT().start(project->get_facade(), false));

    // The part: in the chip entry, at the facade and as the current device.
    EXPECT_EQ(chip.get_part_enum(), SU10F256C6);
    EXPECT_EQ(chip.get_device_name(), "SU10F256C6");
    EXPECT_EQ(project->get_facade()->part_field(), SU10F256C6);
    ASSERT_NE(DMGR_UTILITY::get_current_device(), nullptr);
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_part_enum(), SU10F256C6);

    // Every write, in order: families, part, the flag cleared, the options in table order, the
    // operating conditions, and the flag set by the update and again at the end.
    std::vector<std::string> expected = {
        "delete_pwr_tile_setting_info_data", "set_base_family_enum", "set_internal_family_enum",
        "set_external_family_enum",          "set_part_enum",        "set_netlist_initialized_by_mpp"};
    for (const char* flag : {"user_start_up_clock",
                             "auto_restart",
                             "release_clears_first",
                             "dev_clr",
                             "dev_oe",
                             "init_done",
                             "pr_pins",
                             "tri_state_spi_pins",
                             "cvp_confdone",
                             "cvp_confdone_open_drain",
                             "init_done_open_drain",
                             "pr_error_open_drain",
                             "pr_ready_open_drain",
                             "pr_done_open_drain",
                             "pr_pins_open_drain",
                             "nceo_open_drain",
                             "crc_error",
                             "crc_error_open_drain",
                             "internal_scrubbing",
                             "pll_lock",
                             "enable_vref_a",
                             "enable_vref_b"})
        expected.push_back(std::string("clear_") + flag);
    for (const char* setter :
         {"set_enforce_configuration_vccio", "set_configuration_vccio_level", "set_unused_pins_reserved_mode",
          "set_nceo_reserved_mode", "set_default_io_standard"})
        expected.push_back(setter);
    expected.insert(expected.end(), 10, "set_voltage_at_pin"); // family trait 114: every package pin
    for (const char* setter :
         {"set_nominal_core_voltage", "set_min_junction_temperature", "set_max_junction_temperature",
          "set_netlist_initialized_by_mpp", "set_netlist_initialized_by_mpp"})
        expected.push_back(setter);
    EXPECT_EQ(chip.get_setter_log(), expected);

    // What the writes left.
    EXPECT_EQ(chip.get_base_family_enum(), SUNDRA_V);
    EXPECT_EQ(chip.get_internal_family_enum(), SUNDRA_V);
    EXPECT_EQ(chip.get_external_family_enum(), SUNDRA_V);
    EXPECT_TRUE(chip.netlist_initialized_by_mpp());
    EXPECT_EQ(chip.get_unused_pins_reserved_mode(), 5); // the chip's option 596 = 3
    EXPECT_EQ(chip.get_nceo_reserved_mode(), 5);
    EXPECT_EQ(chip.get_configuration_vccio_level(), 32);
    EXPECT_EQ(chip.get_crc_clock_divisor(), -1);
    EXPECT_EQ(chip.get_default_io_standard(), 7);
    EXPECT_EQ(chip.get_default_io_standard_num_banks(), 2);
    EXPECT_EQ(chip.get_default_io_standard_voltage(), 27);
    EXPECT_EQ(chip.get_voltage_at_pin(9), 1);
    EXPECT_EQ(chip.get_nominal_core_voltage(),
              DEV_DATABASE::get().voltage_mv(DEV_OPERATING_CONDITIONS::get_default_voltage(SU10F256C6)));
    EXPECT_EQ(chip.get_max_junction_temperature(), 85);
    EXPECT_TRUE(contains(DMGR_UTILITY::get_call_log(), "load_timing_info_for_model 0 2"));
    EXPECT_TRUE(contains(DMGR_UTILITY::get_call_log(), "load_timing_info_for_model 1 3"));
    for (CDB_ATOM_NODE* atom : chip.get_atom_netlist()->get_node_list())
        if (atom->is_pin()) {
            EXPECT_EQ(pin_io_standard(atom), pin_standards[atom->get_name()]) << atom->get_name();
        }

    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119004}));
    EXPECT_EQ(posts[0].text, "Automatically selected device SU10F256C6 for design sample");
    EXPECT_TRUE(bins_all_closed());
}

// ---- the run ----

class MPP_START_TEST : public RUN_TEST {};

TEST_F(MPP_START_TEST, a_failed_selection_writes_nothing_and_stops) {
    make_project().add_five_atom_design();
    hdb_chip().get_device()->set_name("NOSUCHPART");

    EXPECT_FALSE(run());
    EXPECT_TRUE(chip().get_setter_log().empty());
    EXPECT_FALSE(contains(facade().get_call_log(), "take_selected_part 0"));
    EXPECT_TRUE(CUT_OPERATING_CONDITIONS::get_call_log().empty());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119002, 119003}));
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"), "MPP End"));
    EXPECT_TRUE(bins_all_closed());
}

// External families 1 to 58 are named by their user string; any other number is reported with 119000.
// Either way the run goes on with the part's family as its base family.
TEST_F(MPP_START_TEST, the_external_family_is_checked_against_1_to_58_and_the_run_goes_on) {
    struct CASE {
        int family;
        const char* debug_line;
    };
    const CASE cases[] = {
        {0, "Bad family enum 0"},
        {59, "Bad family enum 59"},
        {58, "Using new MPP with DEV for Generic!"},
        {8, "Using new MPP with DEV for Sundra V!"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family);
        make_project().add_five_atom_design();
        chip().set_external_family_enum(DEV_FAMILY_ENUM(c.family));

        EXPECT_TRUE(run());
        EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"), c.debug_line));
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        ASSERT_FALSE(posts.empty());
        if (c.family == 0 || c.family == 59) {
            EXPECT_EQ(posts[0].id, 119000u);
            EXPECT_EQ(posts[0].text, "Cannot recognize the specified device family Unknown");
        } else {
            EXPECT_EQ(ids_of(posts), std::vector<unsigned>({119006}));
        }
        EXPECT_EQ(chip().get_external_family_enum(), c.family);
        EXPECT_EQ(chip().get_base_family_enum(), SUNDRA_V);
        MSG_LOG::clear();
    }
}

TEST_F(MPP_START_TEST, a_part_of_another_family_becomes_the_base_family_and_is_handed_over_twice) {
    make_project().add_five_atom_design();
    chip().set_external_family_enum(DEV_FAMILY_ENUM(17));
    facade().script_base_family(DEV_FAMILY_ENUM(17));

    EXPECT_TRUE(run());
    EXPECT_EQ(chip().get_base_family_enum(), SUNDRA_V);
    EXPECT_EQ(chip().get_external_family_enum(), 17);
    std::vector<std::string> handed = among(facade().get_call_log(), {"take_selected_part 19"});
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(
        contains(zen_test::debug_lines_of("MPP"),
                 "WARNING: Recovering from the family Pellix V not matching part SU20F256C6. Setting family "
                 "to Sundra V."));
}

TEST_F(MPP_START_TEST, only_a_new_part_clears_the_routing_netlist_and_the_power_tiles) {
    for (DEV_PART_ENUM earlier : {SU20F256C6, SU20H484I6}) {
        SCOPED_TRACE(earlier);
        make_project().add_five_atom_design();
        chip().set_part_enum(earlier);
        CDB_RE_NETLIST_BUILDER(*chip().get_re_netlist()).add_node(1, 0);
        chip().get_pwr_tile_setting_info()->set_tiles({CDB_PWR_TILE_SETTING_INFO::TILE()});

        EXPECT_TRUE(run());
        bool same = earlier == SU20F256C6;
        EXPECT_EQ(chip().get_re_netlist()->has_nodes(), same);
        EXPECT_EQ(chip().get_pwr_tile_setting_info()->get_num_pwr_setting_tiles(), same ? 1u : 0u);
        EXPECT_EQ(contains(chip().get_setter_log(), "delete_pwr_tile_setting_info_data"), !same);
    }
}

TEST_F(MPP_START_TEST, reuse_and_atm_compiles_keep_the_chip_entry_except_in_legacy_families) {
    struct ROW {
        bool first, second, atm;
        int internal_family;
        bool updated;
        std::vector<std::string> queries;
        const char* skip_line;
    };
    const char* F = "is_first_reuse_compile";
    const char* S = "is_second_reuse_compile";
    const char* A = "is_atm_flow";
    const ROW rows[] = {
        {false, false, false, 8, true, {F, S, A}, nullptr},
        {true, false, false, 8, false, {F}, "CDB_CHIP re-initialization skipped. "},
        {false, true, false, 8, false, {F, S}, "CDB_CHIP re-initialization skipped. "},
        {true, false, false, 2, true, {F, A}, nullptr},
        {false, false, true, 8, false, {F, S, A}, "CDB_CHIP re-initialization skipped for Fixara ATM flow"},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << row.second << row.atm << row.internal_family);
        make_project().add_five_atom_design();
        chip().set_internal_family_enum(DEV_FAMILY_ENUM(row.internal_family));
        facade().script_first_reuse_compile(row.first);
        facade().script_second_reuse_compile(row.second);
        facade().script_atm_flow(row.atm);
        MSG_LOG::clear();

        EXPECT_TRUE(run());
        EXPECT_EQ(among(facade().get_call_log(), {F, S, A}), row.queries);
        std::vector<std::string> lines = zen_test::debug_lines_of("MPP");
        EXPECT_EQ(contains(lines, "CDB_CHIP initialized"), row.updated);
        if (row.skip_line != nullptr) {
            EXPECT_TRUE(contains(lines, row.skip_line));
        }
        EXPECT_TRUE(chip().netlist_initialized_by_mpp());
    }
}

TEST_F(MPP_START_TEST, rejected_operating_conditions_fail_the_run_after_the_options_and_still_mark_the_chip) {
    make_project().add_five_atom_design();
    DEV_DATABASE_BUILDER().part(SU20F256C6)->traits.insert(4);
    CUT_OPERATING_CONDITIONS::script_verification(false);

    EXPECT_FALSE(run());
    EXPECT_EQ(CUT_OPERATING_CONDITIONS::get_call_log(),
              std::vector<std::string>({"read_chip_entry", "read_acf false"}));
    const std::vector<std::string>& log = chip().get_setter_log();
    EXPECT_TRUE(contains(log, "set_default_io_standard"));
    EXPECT_FALSE(contains(log, "set_nominal_core_voltage"));
    EXPECT_FALSE(contains(zen_test::debug_lines_of("MPP"), "CDB_CHIP initialized"));
    EXPECT_FALSE(contains(DMGR_UTILITY::get_call_log(), "load_timing_info_for_model 0 2"));
    EXPECT_EQ(log.back(), "set_netlist_initialized_by_mpp");
    EXPECT_TRUE(chip().netlist_initialized_by_mpp());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119006, 119007}));
}

TEST_F(MPP_START_TEST, timing_corners_and_power_tiles_follow_the_internal_familys_traits) {
    struct ROW {
        int family;
        const char* device;
        int internal_family;
        bool timing, tiles;
    };
    // Every catalogue family with trait 135 also has PLLs and so trait 10: an internal family of the test's
    // own gives trait 135 alone. A device's die keeps its loaded data from row to row: the rows without
    // power tiles come first.
    constexpr int ONLY_135 = 55;
    const ROW rows[] = {
        {8, "SU20F256C6", ONLY_135, true, false}, // trait 135
        {8, "SU20F256C6", 37, false, false},      // neither
        {8, "SU20F256C6", 8, true, true},         // traits 135 and 10
        {48, "VL20F256C6", 48, true, true},       // traits 135 and 10
        {8, "SU20F256C6", 2, false, true},        // trait 10
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.device + std::string(" in internal family ") + std::to_string(row.internal_family));
        make_project(DEV_FAMILY_ENUM(row.family), row.device).add_five_atom_design();
        if (row.internal_family == ONLY_135)
            DEV_DATABASE_BUILDER().add_family(DEV_FAMILY_ENUM(ONLY_135), "F55").traits = {135};
        chip().set_internal_family_enum(DEV_FAMILY_ENUM(row.internal_family));
        size_t timing_calls = DMGR_UTILITY::get_call_log().size();

        EXPECT_TRUE(run());
        std::vector<std::string> calls(DMGR_UTILITY::get_call_log().begin() + timing_calls,
                                       DMGR_UTILITY::get_call_log().end());
        EXPECT_EQ(contains(calls, "load_timing_info_for_model 0 2") &&
                      contains(calls, "load_timing_info_for_model 1 3"),
                  row.timing);
        EXPECT_EQ(chip().get_pwr_tile_setting_info()->get_init_count(), row.tiles ? 1 : 0);
        EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_die_info()->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE),
                  row.tiles);
    }
}

TEST_F(MPP_START_TEST, advance_information_follows_the_part_and_family_traits) {
    struct ROW {
        int part_trait;
        bool family_trait_80;
        std::vector<unsigned> ids;
    };
    const ROW rows[] = {{0, false, {119006}},
                        {4, false, {119006, 119007}},
                        {4, true, {119006, 119008}},
                        {9, false, {119006, 119009}}};
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.part_trait);
        make_project().add_five_atom_design();
        if (row.part_trait != 0)
            DEV_DATABASE_BUILDER().part(SU20F256C6)->traits.insert(row.part_trait);
        if (row.family_trait_80)
            DEV_DATABASE_BUILDER().family(SUNDRA_V)->traits.insert(80);

        EXPECT_TRUE(run());
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        EXPECT_EQ(ids_of(posts), row.ids);
        const MSG_LOG_ENTRY& last = posts.back();
        if (row.part_trait == 4) {
            EXPECT_NE(last.text.find("Specifications for device SU20F256C6 are subject to change."),
                      std::string::npos);
        }
        if (row.part_trait == 9) {
            ASSERT_EQ(last.sub_messages.size(), 1u);
            EXPECT_EQ(last.sub_messages[0].id, 119010u);
            EXPECT_EQ(last.sub_messages[0].text,
                      "Specifications for device SU20F256C6 are subject to change. "
                      "Contact Korvane for information on availability.");
        }
        DEV_DATABASE_BUILDER().part(SU20F256C6)->traits.erase(row.part_trait);
        DEV_DATABASE_BUILDER().family(SUNDRA_V)->traits.erase(80);
    }
}

TEST_F(MPP_START_TEST, the_summary_line_counts_the_atoms_under_its_switch) {
    SCRATCH_FOLDER folder("mpp_summary");
    zen_test::SCOPED_SWITCH dump("mpp_dump_summary", "on");
    make_project(SUNDRA_V, "SU20F256C6", folder.path());
    CDB_ATOM_NETLIST_BUILDER& b = m_project->builder();
    b.add_atom(1, "lc1");
    b.add_atom(1, "lc2");
    b.add_pin(5, "p1", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
    b.add_pin(5, "p2", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
    b.add_pin(5, "p3", CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT);
    b.add_atom(10, "ram");
    // Both halves of a split logic cell count as logic cells.
    b.add_atom(2, "comb");
    b.add_atom(3, "ff");
    b.add_atom(14, "clkbuf");
    b.add_null_entry();

    EXPECT_TRUE(run());
    std::string summary = folder.path() + "/output/test.mpp_summary";
    EXPECT_EQ(read_file(summary), "test, SU20F256C6, 4, 1, 3, 1\n");

    // Without a design (a pre-placement-only compile) the counts give way to a marker.
    std::filesystem::remove(summary);
    std::unique_ptr<CDB_ATOM_NETLIST> netlist(chip().get_atom_netlist());
    chip().set_atom_netlist(nullptr);
    facade().script_check_ios(true);
    EXPECT_TRUE(run());
    EXPECT_EQ(read_file(summary), "test, SU20F256C6, ERROR_NO_DESIGN\n");
}

TEST_F(MPP_START_TEST, a_summary_file_that_cannot_be_opened_is_only_a_debug_line) {
    SCRATCH_FOLDER folder("mpp_summary_blocked");
    zen_test::SCOPED_SWITCH dump("mpp_dump_summary", "on");
    make_project(SUNDRA_V, "SU20F256C6", folder.path()).add_five_atom_design();
    std::string blocker = folder.path() + "/file";
    std::ofstream(blocker) << "x";
    facade().script_output_folder(blocker + "/output", false);

    EXPECT_TRUE(run());
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"),
                         "Open failed: " + blocker + "/output/test.mpp_summary (Not a directory)"));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119006}));
}

TEST_F(MPP_START_TEST, missing_links_to_the_chip_are_internal_errors) {
    EXPECT_INTERNAL_ERROR(MPP_ROOT().start(nullptr, false), "cmp != NULL", "MPP");
    EXPECT_TRUE(bins_all_closed());

    CMP_FACADE bare;
    EXPECT_INTERNAL_ERROR(MPP_ROOT().start(&bare, false), "Compiler access point instance is NULL", "MPP");
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("bare");
    bare.script_cap(cap);
    EXPECT_INTERNAL_ERROR(MPP_ROOT().start(&bare, false), "db_entries != 0", "MPP");
    auto* entries = new CDB_DB_ENTRIES(cap);
    CDB_CMP_ENTRY::set_db_entries(cap, entries);
    EXPECT_INTERNAL_ERROR(MPP_ROOT().start(&bare, false), "cdb_chip != 0", "MPP");
    entries->set_chip_db_entry(0, new CDB_CHIP_DB_ENTRY());
    EXPECT_INTERNAL_ERROR(MPP_ROOT().start(&bare, false), "hdb_chip != NULL", "MPP");
    EXPECT_TRUE(bins_all_closed());
}

// ---- the staged flow's interface ----

class MPP_INTERFACE_TEST : public RUN_TEST {};

TEST_F(MPP_INTERFACE_TEST, select_device_and_init_cdb_chip_is_a_silent_run) {
    make_project().add_five_atom_design();
    MPP_INTERFACE mpp;
    chip().clear_setter_log();

    EXPECT_TRUE(mpp.select_device_and_init_cdb_chip(&facade()));
    EXPECT_EQ(chip().get_part_enum(), SU20F256C6);
    EXPECT_TRUE(chip().netlist_initialized_by_mpp());
    EXPECT_TRUE(contains(CUT_OPERATING_CONDITIONS::get_call_log(), "read_acf true"));
}

TEST_F(MPP_INTERFACE_TEST, select_device_chooses_a_part_without_touching_the_chip_entry) {
    make_project().add_five_atom_design();
    MPP_INTERFACE mpp;
    chip().clear_setter_log();
    facade().clear_call_log();

    EXPECT_EQ(mpp.select_device(&facade()), SU20F256C6);
    EXPECT_TRUE(chip().get_setter_log().empty());
    EXPECT_TRUE(among(facade().get_call_log(), {"take_selected_part 19"}).empty());
}

TEST_F(MPP_INTERFACE_TEST, owns_its_root_and_refuses_a_failed_allocation) {
    long long live = mem_live_count("MPP_ROOT");
    {
        MPP_INTERFACE mpp;
        EXPECT_EQ(mem_live_count("MPP_ROOT"), live + 1);
    }
    EXPECT_EQ(mem_live_count("MPP_ROOT"), live);

    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(MPP_INTERFACE(), "Failed to allocate memory for MPP interface", "MPP");
}

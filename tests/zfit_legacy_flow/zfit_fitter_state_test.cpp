// The "FITTER" sub-state: what runs after the engine in each kind of compile, the slack emulation, the
// post-fitting name marking, the PLL conversion and the final atom dump.
#include "zfit_compile_modes.h"
#include "zfit_fitter_state.h"
#include "zfit_framework.h"

#include "atomfam_rlx/cdb_atom_lutram_slice.h"
#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "netutil/cut_equation_files.h"
#include "netutil/cut_invert_oterm.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_util.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_constrained_routing_ec_sublocation.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"
#include "timingcore/tdc_accessories.h"
#include "zen_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const ulong32 POST_FITTING = HDB_INSTANCE_NAME_FLAG::POST_FITTING;
const ulong32 RAM_NAME = 0x20;
const ulong32 LOGIC_NAME = 0x4000000;
const ulong32 REGISTERED = 0x40;

const int LOGIC = 2;
const int REGISTER = 3;
const int PLL = 8;
const int RAM = 10;
const int RLX_LUTRAM = 40;
const int OTHER_LUTRAM = 186;

const DB_OUTPUT_PORT_TYPE RAM_OUT_A = DB_OUTPUT_PORT_TYPE(41);
const DB_OUTPUT_PORT_TYPE RAM_OUT_B = DB_OUTPUT_PORT_TYPE(42);
const DB_OUTPUT_PORT_TYPE LOCKED = DB_OUTPUT_PORT_TYPE(13);
const DB_INPUT_PORT_TYPE DATA_IN = DB_INPUT_PORT_TYPE(0);

ulong32 word(const HDB_INSTANCE_NAME* name) {
    return name->get_flag()->get_word();
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool report_ran() {
    for (const GEN_PROFILE_EVENT& e : gen_profile_get_log())
        if (e.open && e.name == "Create Fitter Reports")
            return e.tag == TAG && e.category == "Reports & Databases" && e.limit == 2147483647;
    return false;
}

class ZFIT_FITTER_STATE_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
        m_saved = {f->m_compute_slack, f->m_fitter_eco, f->m_pinwatch, f->m_incremental_logiscan};
        // A folder of the test's own: the tests of the suite may run at the same time.
        m_folder =
            std::string("zfit_fitter_state_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_project = std::make_unique<CMP_TEST_PROJECT>(DEV_FAMILY_ENUM(8), "AUTO", "test", m_folder);
        facade().script_output_folder(m_folder);
        m_framework = ZCU_FRAMEWORK::get_zcu_instance();
        m_framework->set_facade(&facade());
        HDB_NAME_MGR::init(&m_project->cap());
        zfit_reset_compile_mode_states();
        // The report reads the device.
        DEV_PART_ENUM part = DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6");
        chip_entry().set_part_enum(part);
        ASSERT_TRUE(DMGR_UTILITY::create_device(part));
    }

    void TearDown() override {
        ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
        f->m_compute_slack = m_saved[0];
        f->m_fitter_eco = m_saved[1];
        f->m_pinwatch = m_saved[2];
        f->m_incremental_logiscan = m_saved[3];
        zfit_reset_compile_mode_states();
        m_framework->set_facade(nullptr);
        m_project.reset();
        std::filesystem::remove_all(m_folder);
        STANDIN_TEST::TearDown();
    }

    CMP_FACADE& facade() { return m_project->facade(); }
    CDB_CHIP_DB_ENTRY& chip_entry() { return m_project->chip_entry(); }

    // An atom named "top|<name>", with an instance name unless unnamed.
    CDB_ATOM_NODE* atom(int type, const std::string& name, bool named = true) {
        CDB_ATOM_NODE* node = m_project->builder().add_atom(type, name, "top|" + name);
        if (named)
            node->set_instance_name(hdb_make_instance_name("top|" + name));
        return node;
    }
    // An output with a name of its own ("" keeps the atom's).
    static CDB_ATOM_OTERM* output(CDB_ATOM_NODE* node, DB_OUTPUT_PORT_TYPE port,
                                  const std::string& name = "") {
        CDB_ATOM_OTERM* oterm = node->add_output_term(port, 0);
        if (!name.empty())
            oterm->set_instance_name(hdb_make_instance_name(name));
        return oterm;
    }
    // The output's RAM slice, of the logical memory of that name.
    static const HDB_INSTANCE_NAME* slice_of(const CDB_ATOM_OTERM* oterm, const std::string& memory) {
        CDB_RAM_SLICE_INFO slice;
        slice.set_logical_name(hdb_make_instance_name(memory));
        CUT_RAM_UTIL::set_slice_info(oterm, slice);
        return slice.get_logical_name();
    }

    bool run() { return zfit_fitter_state_run(m_framework, ZFIT_FRAMEWORK::instance()); }

    std::string m_folder;
    std::unique_ptr<CMP_TEST_PROJECT> m_project;
    ZCU_FRAMEWORK* m_framework = nullptr;
    std::vector<bool> m_saved;
};

// ---- the sub-state in each kind of compile ----

struct RUN_CASE {
    const char* name;
    bool engine_fails;
    bool report_skip;
    bool eco;
    int eco_report_option; // value of option 639; -1: not set
    bool pre_placement_only;
    bool reuse;
    bool pinwatch;
    // Expected:
    bool ok;
    int status; // 14, 13 or 0 (untouched)
    bool marked;
    bool equations;
    bool reports;
};

TEST_F(ZFIT_FITTER_STATE_TEST, WhatRunsAfterTheEngineInEachKindOfCompile) {
    const RUN_CASE cases[] = {
        {"ordinary", false, false, false, -1, false, false, false, true, 14, true, true, true},
        {"engine fails", true, false, false, -1, false, false, false, false, 13, true, true, true},
        {"engine fails, report skip", true, true, false, -1, false, false, false, false, 0, false, false,
         false},
        {"Pinwatch, engine fails", true, false, false, -1, false, false, true, false, 0, false, false, false},
        {"ECO, reports skipped", false, false, true, 3, false, false, false, true, 14, true, true, false},
        {"ECO, other option value", false, false, true, 2, false, false, false, true, 14, true, true, true},
        {"ECO, engine fails", true, true, true, -1, false, false, false, false, 13, true, true, true},
        {"pre-placement only", false, false, false, -1, true, false, false, true, 14, true, false, true},
        {"reuse", false, false, false, -1, false, true, false, true, 14, false, false, true},
    };
    for (const RUN_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CDB_ATOM_NODE* lc = atom(LOGIC, "lc");
        ZFIT_FRAMEWORK::instance()->m_fitter_eco = c.eco;
        ZFIT_FRAMEWORK::instance()->m_pinwatch = c.pinwatch;
        fmain_script_fails(c.engine_fails);
        facade().script_report_skip(c.report_skip);
        facade().script_check_ios(c.pre_placement_only);
        facade().script_first_reuse_compile(c.reuse);
        if (c.eco_report_option >= 0)
            m_project->cap().set_enum_option(ACF_VARIABLE_TYPE_ENUM(639),
                                             ACF_ENUM_VALUE_ENUM(c.eco_report_option));
        HDB_CMP_ACTION_PT_INSTANCE& cap = m_project->cap();
        cap.set_compile_status(13);
        cap.set_compile_status(14);
        // The regression-test dumps run in every case.
        tst_set_regtest_mode(true);
        tst_set_value("General Section", "CMP_LIST_OPTIONS", "ACF_VARIABLE_5");

        EXPECT_EQ(run(), c.ok);

        EXPECT_EQ(cap.test_compile_status(14), c.status != 13) << "status 14";
        EXPECT_EQ(cap.test_compile_status(13), c.status != 14) << "status 13";
        EXPECT_EQ(chip_entry().get_fit_successful(), c.status == 14);
        EXPECT_EQ((word(lc->get_instance_name()) & POST_FITTING) != 0, c.marked);
        EXPECT_EQ(m_project->chip().has_short_name_db(), c.marked);
        EXPECT_EQ(contains(zcu_get_call_log(), "add_equations_panel FIT " + m_folder + "/test.fit.eqn"),
                  c.equations);
        EXPECT_EQ(cut_equation_files_get_call_log().size(), c.equations ? 1u : 0u);
        EXPECT_EQ(report_ran(), c.reports);
        EXPECT_EQ(contains(zen_test::debug_lines_of(TAG), "Skipping report generation for ECO compile"),
                  c.eco && c.eco_report_option == 3);
        EXPECT_EQ(tst_get_write_log().size(), 2u) << "the list-options dump wrote the option name";
        EXPECT_FALSE(hdb_get_current_name_mgr()->is_asgn_cache_enabled());
    }
}

TEST_F(ZFIT_FITTER_STATE_TEST, ReuseLoadsTheTimingModelOnlyForFamiliesWithTheTrait) {
    // Of the device data's families, 56 has trait 51 and 8 has not.
    const struct {
        int family;
        bool reuse;
        bool loads;
    } cases[] = {{56, true, true}, {8, true, false}, {56, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << (c.reuse ? " reuse" : ""));
        TearDown();
        SetUp();
        facade().script_first_reuse_compile(c.reuse);
        facade().script_family(DEV_FAMILY_ENUM(c.family));
        EXPECT_TRUE(run());
        EXPECT_EQ(contains(DMGR_UTILITY::get_call_log(), "load_timing_info"), c.loads);
    }
}

TEST_F(ZFIT_FITTER_STATE_TEST, NeedsTheNameManager) {
    HDB_NAME_MGR::uninit();
    EXPECT_INTERNAL_ERROR(run(), "mgr != 0", TAG);
}

// ---- the slack emulation ----

struct SLACK_CASE {
    const char* name;
    bool netlist_fails;
    bool slack_fails;
    bool no_netlist;
    bool no_accessories;
    // Expected:
    bool ok;
    bool init_failed_line;
    std::vector<std::string> tdc_log;
};

const std::string INIT_LINE = "initialize_netlist 000003e8 00000001 80000001 80000001 80000001 0 1";
const std::string SLACK_LINE = "compute_slack 0 0 0 1";

TEST_F(ZFIT_FITTER_STATE_TEST, SlackEmulationCallsAndLines) {
    const SLACK_CASE cases[] = {
        {"succeeds", false, false, false, false, true, false, {INIT_LINE, SLACK_LINE, "write_results tdc"}},
        {"slack fails", false, true, false, false, false, false, {INIT_LINE, SLACK_LINE}},
        {"netlist set-up fails", true, false, false, false, false, true, {INIT_LINE}},
        {"no atom netlist", false, false, true, false, false, true, {}},
        {"no accessories", false, false, false, true, false, true, {}},
    };
    for (const SLACK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        tdc_script_netlist_fails(c.netlist_fails);
        tdc_script_slack_fails(c.slack_fails);
        tdc_script_absent(c.no_accessories);
        tdc_script_figure_of_merit(-42);
        CDB_ATOM_NETLIST* netlist = chip_entry().get_atom_netlist();
        if (c.no_netlist)
            chip_entry().set_atom_netlist(nullptr);

        EXPECT_EQ(zfit_emulate_tdc_slack(&facade()), c.ok);
        chip_entry().set_atom_netlist(netlist);

        EXPECT_EQ(tapi_get_call_log(), std::vector<std::string>{"select 0"});
        EXPECT_EQ(tdb_get_call_log(), (std::vector<std::string>{"use_atom_netlist 1", "free_netlist 0"}));
        EXPECT_EQ(tdc_get_call_log(), c.tdc_log);
        const std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
        EXPECT_EQ(contains(lines, "Initialize Netlist failed"), c.init_failed_line);
        const std::string sep = "===================================";
        const std::vector<std::string> merit = {sep, sep, "FIGURE_OF_MERIT = -42", sep, sep};
        EXPECT_EQ(lines == merit, c.ok);
    }
    CMP_FACADE no_chip;
    EXPECT_INTERNAL_ERROR(zfit_emulate_tdc_slack(&no_chip), "chip != 0", TAG);
}

TEST_F(ZFIT_FITTER_STATE_TEST, SlackRunSkipsTheEngineAndRecordsAnUnsuccessfulFit) {
    for (bool slack_fails : {false, true}) {
        SCOPED_TRACE(slack_fails);
        TearDown();
        SetUp();
        ZFIT_FRAMEWORK::instance()->m_compute_slack = true;
        tdc_script_slack_fails(slack_fails);
        EXPECT_EQ(run(), !slack_fails);
        EXPECT_TRUE(fmain_get_call_log().empty());
        EXPECT_TRUE(m_project->cap().test_compile_status(13));
        EXPECT_FALSE(m_project->cap().test_compile_status(14));
        EXPECT_FALSE(chip_entry().get_fit_successful());
        EXPECT_TRUE(contains(zen_test::debug_lines_of(TAG), "Begin Emulation of TDC slack computation"));
        EXPECT_TRUE(report_ran());
    }
}

// ---- post-fitting marking ----

TEST_F(ZFIT_FITTER_STATE_TEST, NamesOfAtomsAndOutputsGetTheirKindFlags) {
    CDB_ATOM_NODE* ram = atom(RAM, "ram");
    CDB_ATOM_OTERM* ram_out = output(ram, RAM_OUT_A, "top|ram|q");
    const HDB_INSTANCE_NAME* memory = slice_of(ram_out, "top|mem");
    CDB_ATOM_NODE* reg = atom(REGISTER, "reg");
    CDB_ATOM_OTERM* reg_out = output(reg, DB_REG_OUT, "top|reg|q");
    CDB_ATOM_OTERM* kept = output(reg, DB_OUTPUT_PORT_TYPE(11), "top|reg|kept");
    kept->set_registered(true);
    kept->get_instance_name()->get_flag()->set_flag(0x8);
    CDB_ATOM_NODE* shared = atom(LOGIC, "shared");
    shared->set_instance_name_unique(false);
    output(shared, DB_DATA_OUT);
    // An unnamed RAM still gets its slice marked.
    CDB_ATOM_NODE* unnamed = atom(RAM, "unnamed", false);
    const HDB_INSTANCE_NAME* unnamed_memory = slice_of(output(unnamed, RAM_OUT_A), "top|mem2");

    zfit_annotate_post_fitting_names(&facade());

    EXPECT_EQ(word(ram->get_instance_name()), POST_FITTING | RAM_NAME);
    EXPECT_EQ(word(ram_out->get_instance_name()), POST_FITTING | RAM_NAME);
    EXPECT_EQ(word(memory), POST_FITTING);
    EXPECT_EQ(word(reg->get_instance_name()), POST_FITTING | LOGIC_NAME);
    EXPECT_EQ(word(reg_out->get_instance_name()), POST_FITTING | LOGIC_NAME | REGISTERED);
    EXPECT_EQ(word(kept->get_instance_name()), POST_FITTING | LOGIC_NAME | 0x8);
    // The shared name gets its kind through its output (which has no name of its own).
    EXPECT_EQ(word(shared->get_instance_name()), POST_FITTING | LOGIC_NAME);
    EXPECT_EQ(word(unnamed_memory), POST_FITTING);
}

TEST_F(ZFIT_FITTER_STATE_TEST, NameGroupsMustBePostFittingNames) {
    CDB_ATOM_NODE* lc = atom(LOGIC, "lc");
    HDB_INSTANCE_NAME* group = hdb_make_instance_name("top|group");
    const_cast<HDB_INSTANCE_NAME*>(lc->get_instance_name())->set_group(group);
    output(lc, DB_DATA_OUT);
    EXPECT_INTERNAL_ERROR(zfit_annotate_post_fitting_names(&facade()),
                          "group_flag->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", TAG);
    // Without outputs the atom's own name is checked.
    lc->delete_output_term(lc->get_output_term(0));
    EXPECT_INTERNAL_ERROR(zfit_annotate_post_fitting_names(&facade()),
                          "flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", TAG);
    group->get_flag()->set_flag(POST_FITTING);
    zfit_annotate_post_fitting_names(&facade());
    EXPECT_TRUE(lc->get_instance_name()->get_flag()->test_flag(POST_FITTING | LOGIC_NAME));
}

struct COMPILE_FLAG_CASE {
    const char* name;
    int family;
    int atom_type;
    DB_OUTPUT_PORT_TYPE port;
    bool use_cut;
    bool marked;
    const char* error; // null: none
};

TEST_F(ZFIT_FITTER_STATE_TEST, CompileFlagsByFamilyAtomAndPort) {
    const COMPILE_FLAG_CASE cases[] = {
        {"RAM, port 41 with the RAM utility", 8, RAM, RAM_OUT_A, true, true, nullptr},
        {"RAM, port 42 with the RAM utility", 8, RAM, RAM_OUT_B, true, true, nullptr},
        {"RAM, port 41 without", 8, RAM, RAM_OUT_A, false, false, nullptr},
        {"RAM, port 42 without", 8, RAM, RAM_OUT_B, false, false, "Unrecognized ram"},
        {"RAM, another port", 8, RAM, DB_DATA_OUT, true, false, nullptr},
        {"LUT-RAM of family 8", 8, RLX_LUTRAM, RAM_OUT_B, true, false, nullptr},
        {"LUT-RAM of family 51", 51, RLX_LUTRAM, RAM_OUT_A, true, false, nullptr},
        {"LUT-RAM of family 31 through its view", 31, RLX_LUTRAM, RAM_OUT_B, false, true, nullptr},
        {"LUT-RAM of family 32, port 41 without", 32, RLX_LUTRAM, RAM_OUT_A, false, false, nullptr},
        {"LUT-RAM of family 31 without a view", 31, OTHER_LUTRAM, RAM_OUT_B, false, false,
         "Unrecognized ram"},
        {"LUT-RAM of family 12", 12, RLX_LUTRAM, RAM_OUT_B, false, false,
         "New family that support LUTRAM not handled in zfit_set_compile_flags()"},
    };
    for (const COMPILE_FLAG_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE* node = atom(c.atom_type, std::string("m") + std::to_string(&c - cases));
        CDB_ATOM_OTERM* oterm = output(node, c.port);
        const HDB_INSTANCE_NAME* memory = slice_of(oterm, "top|mem_" + node->get_name());
        CDB_RAM_SLICE_INFO view_slice;
        view_slice.set_logical_name(memory);
        cdb_set_lutram_slice_info(node, view_slice);
        auto call = [&] { zfit_set_compile_flags(DEV_FAMILY_ENUM(c.family), node, oterm, c.use_cut); };
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(call(), c.error, TAG);
        else
            call();
        EXPECT_EQ(word(memory), c.marked ? POST_FITTING : 0u);
    }
}

TEST_F(ZFIT_FITTER_STATE_TEST, MarkingTakesTheRamUtilityAnswerOfTheFacadesFamily) {
    // Family 31 without the RAM utility: its LUT-RAM atoms go through their view, its RAMs' port 41 stays.
    facade().script_family(DEV_FAMILY_ENUM(31));
    CUT_RAM_UTIL::set_family_uses_cut_ram_util(DEV_FAMILY_ENUM(31), false);
    CDB_ATOM_NODE* lutram = atom(RLX_LUTRAM, "lutram");
    const HDB_INSTANCE_NAME* lutram_memory = hdb_make_instance_name("top|lutram_mem");
    CDB_RAM_SLICE_INFO slice;
    slice.set_logical_name(lutram_memory);
    cdb_set_lutram_slice_info(lutram, slice);
    output(lutram, RAM_OUT_B);
    CDB_ATOM_NODE* ram = atom(RAM, "ram");
    const HDB_INSTANCE_NAME* ram_memory = slice_of(output(ram, RAM_OUT_A), "top|ram_mem");
    HDB_INSTANCE_NAME* subloc_name = hdb_make_instance_name("top|ram|subloc");
    const CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION subloc(subloc_name->get_id());
    CUT_RAM_UTIL::set_ec_sublocs(ram, {&subloc});

    zfit_annotate_post_fitting_names(&facade());
    EXPECT_EQ(word(lutram_memory), POST_FITTING);
    EXPECT_EQ(word(ram_memory), 0u);
    EXPECT_EQ(word(subloc_name), 0u);
}

TEST_F(ZFIT_FITTER_STATE_TEST, EcSublocationNames) {
    CDB_ATOM_NODE* ram = atom(RAM, "ram");
    HDB_INSTANCE_NAME* plain = hdb_make_instance_name("top|ram|a");
    HDB_INSTANCE_NAME* fitted = hdb_make_instance_name("top|ram|b");
    fitted->get_flag()->set_flag(POST_FITTING);
    const CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION a(plain->get_id());
    const CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION b(fitted->get_id());
    const CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION unnamed(0);
    CUT_RAM_UTIL::set_ec_sublocs(ram, {&a, nullptr, &b, &unnamed});

    zfit_mark_ec_sublocation_names(ram, false);
    EXPECT_EQ(word(plain), 0u);
    zfit_mark_ec_sublocation_names(ram, true);
    EXPECT_EQ(word(plain), 0x1u);
    EXPECT_EQ(word(fitted), POST_FITTING);

    // The marking's second pass reaches them.
    plain->get_flag()->clear_flag(0x1);
    zfit_annotate_post_fitting_names(&facade());
    EXPECT_EQ(word(plain), 0x1u);
}

TEST_F(ZFIT_FITTER_STATE_TEST, BoundaryPortNamesOfTheActiveManager) {
    HDB_INSTANCE_NAME* in = hdb_make_instance_name("top|part|in");
    HDB_INSTANCE_NAME* out = hdb_make_instance_name("top|part|out");
    BPM_BOUNDARY_PORT_MANAGER manager;
    manager.add_input_port(in->get_id());
    manager.add_input_port(0);
    manager.add_output_port(out->get_id());
    manager.add_output_port(999999);

    zfit_mark_boundary_port_names();
    EXPECT_EQ(word(in), 0u) << "no active manager";
    CUT_UTIL::set_boundary_port_manager(&manager);
    manager.set_active(false);
    zfit_mark_boundary_port_names();
    EXPECT_EQ(word(in), 0u) << "inactive manager";
    manager.set_active(true);
    zfit_mark_boundary_port_names();
    EXPECT_EQ(word(in), POST_FITTING);
    EXPECT_EQ(word(out), POST_FITTING);
    CUT_UTIL::set_boundary_port_manager(nullptr);

    thr_drl_fail_load("portbounds");
    auto error = zen_test::catch_internal_error([] { zfit_mark_boundary_port_names(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), thr_drl_get_error());
    EXPECT_EQ(error->tag(), TAG);
}

// ---- PLL conversion ----

struct PLL_CASE {
    const char* name;
    int family;
    int base_family;
    bool locked_connected;
    bool invert_succeeds;
    // Expected:
    int type;
    std::vector<std::string> calculations; // "<what>": checked against the atom's id
    bool inverted;
    bool line;
};

TEST_F(ZFIT_FITTER_STATE_TEST, AutoPllsBecomeFastByFamily) {
    const PLL_CASE cases[] = {
        {"base 56, LOCKED connected", 56, 56, true, true, 1, {"calculate_real_parameters"}, true, true},
        {"base 56, LOCKED unconnected", 56, 56, false, true, 1, {"calculate_real_parameters"}, false, false},
        {"base 56, inversion fails", 56, 56, true, false, 1, {"calculate_real_parameters"}, true, false},
        {"base 6", 6, 6, true, true, 1, {"calculate_real_parameters"}, false, false},
        {"base 30", 30, 30, true, true, 1, {"calculate_real_parameters"}, false, false},
        {"family 40", 40, 56, true, true, 2, {}, false, false},
        {"family 53", 53, 6, true, true, 2, {}, false, false},
        {"other base family", 8, 8, true, true, 2, {}, false, false},
    };
    for (const PLL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        facade().script_family(DEV_FAMILY_ENUM(c.family));
        chip_entry().set_base_family_enum(DEV_FAMILY_ENUM(c.base_family));
        cut_script_invert_oterm(c.invert_succeeds);
        CDB_ATOM_NODE* pll = atom(PLL, "pll");
        CDB_ATOM_NODE* fast = atom(PLL, "fast");
        CDB_ATOM_NODE* user = atom(LOGIC, "user");
        output(pll, LOCKED);
        if (c.locked_connected)
            m_project->builder().connect(pll, LOCKED, 0, user, DATA_IN, 0);
        CUT_PLL_UTIL::set_pll_type(pll, 2);
        CUT_PLL_UTIL::set_pll_type(fast, 1);

        zfit_convert_auto_plls(&facade());

        EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(pll), c.type);
        EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(fast), 1);
        std::vector<std::string> expected;
        for (const std::string& what : c.calculations)
            expected.push_back(what + " " + std::to_string(pll->get_id()));
        EXPECT_EQ(cut_pll_calculation_get_call_log(), expected);
        EXPECT_EQ(cut_invert_oterm_get_call_log().size(), c.inverted ? 1u : 0u);
        const std::string line = "Converted PLL atom " + std::to_string(pll->get_id()) +
                                 " from AUTO to FAST. Inverted its LOCKED oterm by inserting lcell.";
        EXPECT_EQ(zen_test::debug_lines_of(TAG),
                  c.line ? std::vector<std::string>{line} : std::vector<std::string>{});
    }
}

// ---- final atom dump ----

TEST_F(ZFIT_FITTER_STATE_TEST, FinalAtomDumpIsSwitchedAndStaysInTheProjectFolder) {
    atom(LOGIC, "lc");
    // The dump belongs to the project folder, not to the output folder below it.
    facade().script_output_folder(m_folder + "/output");
    const std::string path = m_folder + "/test.fad";
    EXPECT_TRUE(run());
    EXPECT_FALSE(std::filesystem::exists(path)) << "off by default";

    for (const char* name : {"zfit_final_atom_dump", "cmp_final_atom_dump"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        zen_test::SCOPED_SWITCH on(name, "on");
        EXPECT_TRUE(run());
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find(" lc"), std::string::npos) << text.str();
        EXPECT_FALSE(std::filesystem::exists(m_folder + "/output/test.fad"));
    }

    // The dump is the first file of a pre-placement-only run: its own path refuses the name.
    zen_test::SCOPED_SWITCH on("zfit_final_atom_dump", "on");
    facade().script_check_ios(true);
    for (const char* revision : {"../escape", "a/b", "..", "a\\b"}) {
        SCOPED_TRACE(revision);
        facade().script_revision_name(revision);
        auto error = zen_test::catch_internal_error([&] { run(); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->tag(), "FIO");
        EXPECT_NE(error->text().find(revision), std::string::npos) << error->text();
    }
    EXPECT_FALSE(std::filesystem::exists("escape.fad"));
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/a"));
}

} // namespace

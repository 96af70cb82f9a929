// The option commands as a Tcl user types them, the setters behind them and the option table.
#include "legacy_fitter_tcl_fixture.h"
#include "zfit_flow_fixture.h"

#include "zfit_framework.h"
#include "zfit_options.h"

#include "compframe/zcu_framework.h"
#include "memcore/mem_core.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ASSIGNMENT = std::pair<ACF_VARIABLE_TYPE_ENUM, std::string>;

ASSIGNMENT assignment(int var, const std::string& text) {
    return {static_cast<ACF_VARIABLE_TYPE_ENUM>(var), text};
}

ZFIT_FRAMEWORK& flow() {
    return *ZFIT_FRAMEWORK::instance();
}

class ZfitOptionsTest : public LEGACY_FITTER_TCL_TEST {
protected:
    void SetUp() override {
        LEGACY_FITTER_TCL_TEST::SetUp();
        m_saved = std::make_unique<ZFIT_OPTIONS_SNAPSHOT>();
    }
    void TearDown() override {
        m_saved.reset();
        LEGACY_FITTER_TCL_TEST::TearDown();
    }

    // The assignments the command added.
    std::vector<ASSIGNMENT> assignments_of(const std::string& command) {
        const auto& all = ZCU_FRAMEWORK::get_zcu_instance()->get_assignments();
        std::size_t before = all.size();
        EXPECT_EQ(eval(command), TCL_OK) << command << ": " << result();
        EXPECT_EQ(result(), "") << command;
        return std::vector<ASSIGNMENT>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    std::vector<std::string> debug_lines() { return zen_test::debug_lines_of("ZFIT_LEGACY_FLOW"); }

    std::unique_ptr<ZFIT_OPTIONS_SNAPSHOT> m_saved;
};

TEST(ZfitOptionTable, VariableTypesByExactName) {
    const std::vector<std::pair<const char*, long32>> cases = {{"seed", 652},
                                                               {"effort", 778},
                                                               {"inner_num", 548},
                                                               {"one_fit_attempt", 642},
                                                               {"tdc", 637},
                                                               {"optimize_io_register_for_timing", 640},
                                                               {"pack_register", 704},
                                                               {"early_timing_estimate", 795},
                                                               {"part", 0},
                                                               {"import_settings_files", 0},
                                                               {"read_assignment", 0},
                                                               {"app_description", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(zfit_get_option_variable_type(c.first), c.second) << c.first;
    for (const char* name : {"Seed", "see", "seeds", ""})
        EXPECT_INTERNAL_ERROR(zfit_get_option_variable_type(name),
                              std::string("Cannot find option for ") + name, "ZFIT_LEGACY_FLOW");
}

TEST(ZfitOptionTable, TwentyNineRecordsWhoseAliasesShareTheirProcessing) {
    int count = 0;
    for (const ZFIT_OPTION_RECORD* r = zfit_option_table; r->m_name != nullptr; ++r, ++count) {
        SCOPED_TRACE(r->m_name);
        EXPECT_STREQ(r->m_help_file, "zfit.options.hlp");
        EXPECT_EQ(r->m_routine == nullptr, std::strcmp(r->m_name, "app_description") == 0);
        if (r->m_alias_of != nullptr) {
            const ZFIT_OPTION_RECORD* target = zfit_option_table;
            while (target->m_name != nullptr && std::strcmp(target->m_name, r->m_alias_of) != 0)
                ++target;
            ASSERT_NE(target->m_name, nullptr);
            EXPECT_EQ(r->m_routine, target->m_routine);
        }
    }
    EXPECT_EQ(count, 29);
}

TEST_F(ZfitOptionsTest, AssignmentOptionsHandTheirValueToTheFramework) {
    const std::vector<std::pair<std::string, ASSIGNMENT>> cases = {
        {"fit_process_seed_option 652", assignment(652, "652")},
        {"fit_process_effort_option FAST", assignment(778, "FAST FIT")},
        {"fit_process_effort_option standard", assignment(778, "STANDARD FIT")},
        {"fit_process_effort_option Auto", assignment(778, "AUTO FIT")},
        {"fit_process_one_fit_option on", assignment(642, "on")},
        {"fit_process_tdc_option ON", assignment(637, "NORMAL_COMPILATION")},
        {"fit_process_tdc_option off", assignment(637, "off")},
        {"fit_process_opt_io_register_for_timing_option normal", assignment(640, "normal")},
        {"fit_process_inner_num_option 3", assignment(548, "3")},
        {"fit_process_early_timing_estimate_option realistic", assignment(795, "realistic")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assignments_of(c.first), std::vector<ASSIGNMENT>{c.second}) << c.first;

    MSG_LOG::clear();
    assignments_of("fit_process_seed_option 7");
    EXPECT_EQ(debug_lines(),
              (std::vector<std::string>{"zfit_process_acf_option", "Processing ACF Option SEED = 7"}));
    MSG_LOG::clear();
    assignments_of("fit_process_effort_option fast");
    EXPECT_EQ(debug_lines(),
              (std::vector<std::string>{"zfit_process_effort_option => fast", "zfit_process_acf_option",
                                        "Processing ACF Option FITTER_EFFORT = FAST FIT"}));
}

// The commands check a value against what the option takes before its setter runs: a refused call is one
// line naming the command, the value and what it takes, with an error code a script can test, and it
// changes nothing. The setters themselves still pass a text they do not know on as it is.
TEST_F(ZfitOptionsTest, OptionCommandsRefuseAValueTheOptionDoesNotTakeAndChangeNothing) {
    struct CASE {
        const char* command;
        const char* refusal;
    };
    const CASE cases[] = {
        {"fit_process_effort_option turbo",
         "fit_process_effort_option: \"turbo\" is no value of effort; it takes one of standard, fast or auto"},
        {"fit_process_effort_option balanced", "fit_process_effort_option: \"balanced\" is no value of effort;"},
        {"fit_process_seed_option abc",
         "fit_process_seed_option: \"abc\" is no value of seed; it takes a whole number from 0 to 2147483647"},
        {"fit_process_seed_option -5", "fit_process_seed_option: \"-5\" is no value of seed;"},
        {"fit_process_seed_option {a b}", "fit_process_seed_option: \"a b\" is no value of seed;"},
        {"fit_process_seed_option 2147483648", "fit_process_seed_option: \"2147483648\" is no value of seed;"},
        {"fit_process_inner_num_option 0",
         "fit_process_inner_num_option: \"0\" is no value of inner_num; it takes a whole number from 1"},
        {"fit_process_device_option NOSUCH",
         "fit_process_device_option: \"NOSUCH\" is no value of part; it takes a part of the device data"},
        {"fit_process_packed_register_option tight",
         "fit_process_packed_register_option: \"tight\" is no value of pack_register; it takes one of off, "
         "normal, minimize_area, minimize_area_with_chains or auto"},
        {"fit_process_early_timing_estimate_option exact",
         "fit_process_early_timing_estimate_option: \"exact\" is no value of early_timing_estimate;"},
    };
    const auto& all = ZCU_FRAMEWORK::get_zcu_instance()->get_assignments();
    for (const CASE& c : cases) {
        const std::size_t before = all.size();
        const std::string part = flow().m_device_part, packed = flow().m_packed_register;
        const bool early = flow().m_early_timing_estimate;
        EXPECT_EQ(eval(c.command), TCL_ERROR) << c.command;
        EXPECT_EQ(result().rfind(c.refusal, 0), 0u) << c.command << ": " << result();
        EXPECT_EQ(result().find('\n'), std::string::npos) << result();
        EXPECT_EQ(eval("lrange $::errorCode 0 2"), TCL_OK);
        EXPECT_EQ(result(), "ZENTOR ARGS VALUE") << c.command;
        EXPECT_EQ(all.size(), before) << c.command;
        EXPECT_EQ(flow().m_device_part, part) << c.command;
        EXPECT_EQ(flow().m_packed_register, packed) << c.command;
        EXPECT_EQ(flow().m_early_timing_estimate, early) << c.command;
    }
    // The setter itself keeps an effort it does not know as it is.
    const std::size_t before = all.size();
    EXPECT_TRUE(zfit_process_effort_option(778, "balanced"));
    ASSERT_EQ(all.size(), before + 1);
    EXPECT_EQ(all.back(), assignment(778, "balanced"));
}

TEST_F(ZfitOptionsTest, EarlyTimingEstimateSetsItsFlagAndAssignsOnlyAValue) {
    MSG_LOG::clear();
    EXPECT_TRUE(assignments_of("fit_process_early_timing_estimate_option {}").empty());
    EXPECT_TRUE(flow().m_early_timing_estimate);
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"zfit_process_early_timing_estimate_option => ",
                                                       "Set early timing estimate option"}));
}

TEST_F(ZfitOptionsTest, SwitchOptionsSetTheirFlag) {
    struct CASE {
        const char* command;
        bool ZFIT_FRAMEWORK::*field;
        const char* setter;
        bool check_ios_line;
    };
    const std::vector<CASE> cases = {
        {"fit_process_auto_option", &ZFIT_FRAMEWORK::m_auto, "zfit_process_auto_option", true},
        {"fit_process_pre_placement_option", &ZFIT_FRAMEWORK::m_pre_placement,
         "zfit_process_pre_placement_option", true},
        {"fit_process_check_ios_option", &ZFIT_FRAMEWORK::m_check_ios, "zfit_process_check_ios_option", true},
        {"fit_process_resource_allocation_option", &ZFIT_FRAMEWORK::m_resource_allocation,
         "zfit_process_resource_allocation_option", false},
        {"fit_process_pinwatch_option", &ZFIT_FRAMEWORK::m_pinwatch, "zfit_process_pinwatch_option", false},
        {"fit_process_eco_option", &ZFIT_FRAMEWORK::m_fitter_eco, "zfit_process_eco_option", false},
        {"fit_process_incremental_logiscan_option", &ZFIT_FRAMEWORK::m_incremental_logiscan,
         "zfit_process_incremental_logiscan_option", false},
        {"fit_process_io_smart_recompile", &ZFIT_FRAMEWORK::m_io_smart_recompile,
         "zfit_process_io_smart_recompile", false},
        {"fit_process_compute_slack", &ZFIT_FRAMEWORK::m_compute_slack, "zfit_process_compute_slack", false},
        {"fit_process_write_fitter_post_operations_database_option",
         &ZFIT_FRAMEWORK::m_write_fitter_post_operations_database,
         "zfit_process_write_fitter_post_operations_database_option", false},
        {"fit_process_fitter_post_operations_only_option", &ZFIT_FRAMEWORK::m_fitter_post_operations_only,
         "zfit_process_fitter_post_operations_only_option", false},
    };
    for (const CASE& c : cases) {
        MSG_LOG::clear();
        EXPECT_TRUE(assignments_of(c.command).empty()) << c.command;
        EXPECT_TRUE(flow().*c.field) << c.command;
        std::vector<std::string> expected = {std::string(c.setter) + " => "};
        if (c.check_ios_line)
            expected.push_back("Set check ios option");
        EXPECT_EQ(debug_lines(), expected) << c.command;
    }

    assignments_of("fit_process_check_netlist");
    EXPECT_TRUE(flow().m_fitter_eco);
    EXPECT_TRUE(flow().m_eco_allow_no_changes);
}

TEST_F(ZfitOptionsTest, DeviceAndPackedRegisterKeepTheirText) {
    assignments_of("fit_process_device_option SU10F256C6");
    EXPECT_EQ(flow().m_device_part, "SU10F256C6");
    assignments_of("fit_process_packed_register_option minimize_area");
    EXPECT_EQ(flow().m_packed_register, "minimize_area");
}

TEST_F(ZfitOptionsTest, ReadAndWriteAssignmentOptionsOnlyEverClearTheirFlag) {
    for (const auto& option :
         {std::make_pair("fit_process_read_assignment_option", &ZFIT_FRAMEWORK::m_read_assignments),
          std::make_pair("fit_process_write_assignment_option", &ZFIT_FRAMEWORK::m_write_assignments)}) {
        const std::string command = option.first;
        bool before = flow().*option.second;
        assignments_of(command + " on");
        EXPECT_EQ(flow().*option.second, before) << command;
        assignments_of(command + " OFF");
        EXPECT_FALSE(flow().*option.second) << command;
        assignments_of(command + " on");
        EXPECT_FALSE(flow().*option.second) << command << ": an earlier off stays";
    }
}

TEST_F(ZfitOptionsTest, PartitionPreserveKeepsTheFirstSourceAndRefusesMalformedValues) {
    MSG_LOG::clear();
    EXPECT_EQ(eval("fit_process_partition_preserve top=a=b"), TCL_ERROR);
    EXPECT_EQ(eval("fit_process_partition_preserve top"), TCL_ERROR);
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{
                                 "zfit_process_partition_preserve => top=a=b", "Bad argument B: top=a=b",
                                 "zfit_process_partition_preserve => top", "Bad argument A: top"}));

    assignments_of("fit_process_partition_preserve u1=post_fit");
    assignments_of("fit_process_partition_preserve u1=source");
    assignments_of("fit_process_partition_preserve =");
    ASSERT_NE(flow().m_partition_preserves, nullptr);
    const ZFIT_PARTITION_PRESERVES& preserves = *flow().m_partition_preserves;
    EXPECT_EQ(preserves.at("u1"), "post_fit");
    EXPECT_EQ(preserves.at(""), "");
    EXPECT_EQ(preserves.count("top"), 0u);
    EXPECT_EQ(zen_test::debug_lines_of("ZFIT_LEGACY_FLOW").back(),
              "Using one-time partition back annotation:  = ");
}

} // namespace

// The package ::zentor::legacy_fitter: its command tables, option lookups, registration, and the glue's
// parsing of its commands as a Tcl user calls them.
#include "legacy_fitter_tcl_fixture.h"

#include "zfit_legacy_flow_tcl_args_auto.h"

#include "compframe/zcu_framework.h"

#include <string>
#include <vector>

namespace {

// The commands in callback-table order with their one positional argument ("" for none).
const std::vector<std::pair<std::string, std::string>> s_commands = {
    {"run_legacy_fitter_flow", ""},
    {"fit_process_device_option", "device"},
    {"fit_process_seed_option", "seed"},
    {"fit_process_effort_option", "effort"},
    {"fit_process_one_fit_option", "one_fit_attempt"},
    {"fit_process_packed_register_option", "pack_register"},
    {"fit_process_tdc_option", "tdc"},
    {"fit_process_opt_io_register_for_timing_option", "optimize_io_register_for_timing"},
    {"fit_process_auto_option", ""},
    {"fit_process_pre_placement_option", ""},
    {"fit_process_check_ios_option", ""},
    {"fit_process_early_timing_estimate_option", "early_timing_estimate"},
    {"fit_process_resource_allocation_option", ""},
    {"fit_process_pinwatch_option", ""},
    {"fit_process_eco_option", ""},
    {"fit_process_incremental_logiscan_option", ""},
    {"fit_process_check_netlist", ""},
    {"fit_process_inner_num_option", "inner_num"},
    {"fit_process_io_smart_recompile", ""},
    {"fit_process_compute_slack", ""},
    {"fit_process_partition_preserve", "override_back_annotation_level"},
    {"fit_process_write_fitter_post_operations_database_option", ""},
    {"fit_process_fitter_post_operations_only_option", ""},
    {"fit_process_read_assignment_option", "read_option"},
    {"fit_process_write_assignment_option", "write_option"},
};

const char* const NO_INTERPRETER = "A Tcl interpreter must exist before registering ::zentor::legacy_fitter!";

class ZfitTclArgsTest : public LEGACY_FITTER_TCL_TEST {};

class ZfitTclRegistrationTest : public LEGACY_FITTER_TCL_TEST {
protected:
    bool load_package() const override { return false; }
};

TEST(ZfitTclArgs, ArgumentEnumerationNamesAndExactLookup) {
    const std::vector<std::string> names = {"h",
                                            "help",
                                            "long_help",
                                            "device",
                                            "early_timing_estimate",
                                            "effort",
                                            "inner_num",
                                            "one_fit_attempt",
                                            "optimize_io_register_for_timing",
                                            "override_back_annotation_level",
                                            "pack_register",
                                            "read_option",
                                            "seed",
                                            "tdc",
                                            "write_option"};
    ASSERT_EQ(names.size(), 15u);
    for (int value = 1; value <= 15; ++value) {
        EXPECT_EQ(zfit_legacy_flow_auto_argument_enum_to_string(value), names[value - 1]);
        EXPECT_EQ(zfit_legacy_flow_auto_string_to_argument_enum(names[value - 1].c_str()), value);
    }
    EXPECT_EQ(zfit_legacy_flow_auto_string_to_argument_enum("se"), 0);
    EXPECT_EQ(zfit_legacy_flow_auto_string_to_argument_enum("Seed"), 0);
    EXPECT_EQ(zfit_legacy_flow_auto_string_to_argument_enum(""), 16);
    EXPECT_EQ(zfit_legacy_flow_auto_string_to_argument_enum(nullptr), 16);
    for (int bad : {0, 16, -1})
        EXPECT_INTERNAL_ERROR(
            zfit_legacy_flow_auto_argument_enum_to_string(bad),
            "The calling function has passed an illegal ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ENUM",
            "ZFIT_LEGACY_FLOW");
}

TEST(ZfitTclArgs, CallbackTableAndDescriptorsDeclareEachCommandsPositionalArgument) {
    const KTCL_CALLBACK* callbacks = zfit_legacy_flow_legacy_fitter_callbacks();
    for (std::size_t i = 0; i < s_commands.size(); ++i) {
        SCOPED_TRACE(s_commands[i].first);
        EXPECT_EQ(callbacks[i].name, s_commands[i].first);
        EXPECT_NE(callbacks[i].str_proc, nullptr);
        EXPECT_EQ(callbacks[i].obj_proc, nullptr);

        const KTCL_CMD_DEFINITION* d = zfit_legacy_flow_legacy_fitter_definition(static_cast<int>(i));
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->package, "legacy_fitter");
        EXPECT_EQ(d->command, s_commands[i].first);
        EXPECT_EQ(d->value_to_name, nullptr);
        EXPECT_EQ(d->name_to_value, nullptr);
        EXPECT_EQ(d->reserved2, nullptr);
        if (s_commands[i].second.empty()) {
            EXPECT_EQ(d->args[0].arg, 0);
        } else {
            EXPECT_EQ(d->arg_to_name(d->args[0].arg), s_commands[i].second);
            EXPECT_EQ(d->args[0].kind, KTCL_ONE_ARG);
            EXPECT_EQ(d->args[0].positional, 1);
            EXPECT_EQ(d->args[0].optional, 0);
            EXPECT_EQ(d->args[0].allowed, nullptr);
            EXPECT_EQ(d->args[1].arg, 0);
        }
    }
    const KTCL_CALLBACK& end = callbacks[s_commands.size()];
    EXPECT_TRUE(end.name == nullptr && end.str_proc == nullptr && end.obj_proc == nullptr);
    EXPECT_EQ(zfit_legacy_flow_legacy_fitter_definition(25), nullptr);
}

TEST(ZfitTclArgs, OptionLookupTakesHelpNamesAndTheirUniquePrefixesOnly) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"h", 1},      {"help", 2},     {"long_help", 3}, {"he", 2},         {"hel", 2},   {"l", 3},
        {"lo", 3},     {"long_hel", 3}, {"helpx", 0},     {"long_helpx", 0}, {"Help", 0},  {"x", 0},
        {"device", 0}, {"seed", 0},     {"d", 0},         {"", 16},          {nullptr, 16}};
    // A command with a positional argument and one without: the argument's own name is no option.
    for (int index : {0, 1, 2, 24}) {
        const KTCL_CMD_DEFINITION* d = zfit_legacy_flow_legacy_fitter_definition(index);
        for (const auto& c : cases)
            EXPECT_EQ(d->name_to_arg(c.first), c.second)
                << d->command << " " << (c.first != nullptr ? c.first : "null");
    }
}

TEST_F(ZfitTclRegistrationTest, StaticPackageRegistersTheTwentyFiveCommandsAndProvidesTheVersion) {
    ktcl_clear_call_log();
    ASSERT_EQ(eval("load {} Legacy_fitter"), TCL_OK) << result();
    ASSERT_EQ(eval("package present ::zentor::legacy_fitter"), TCL_OK) << result();
    EXPECT_EQ(result(), "1.0");

    // Each command lives in the package's namespace and is exported from it.
    std::string registered = "register";
    std::string exported;
    for (const auto& command : s_commands) {
        registered += " " + command.first;
        exported += (exported.empty() ? "" : " ") + command.first;
        EXPECT_EQ(eval("info commands ::zentor::legacy_fitter::" + command.first), TCL_OK);
        EXPECT_EQ(result(), "::zentor::legacy_fitter::" + command.first);
    }
    EXPECT_EQ(eval("info commands ::" + s_commands[0].first), TCL_OK);
    EXPECT_EQ(result(), "") << "nothing in the global namespace";
    EXPECT_EQ(eval("namespace eval ::zentor::legacy_fitter {namespace export}"), TCL_OK);
    EXPECT_EQ(result(), exported);
    EXPECT_EQ(ktcl_get_call_log(),
              (std::vector<std::string>{"begin ::zentor::legacy_fitter 1.0 null null false", registered,
                                        "end", "interpreter", "provide ::zentor::legacy_fitter 1.0"}));
}

TEST_F(ZfitTclRegistrationTest, UnloadRemovesTheCommandsThroughTheGlue) {
    ASSERT_EQ(Legacy_fitter_Init(m_interp), TCL_OK) << result();
    ktcl_clear_call_log();
    EXPECT_EQ(Legacy_fitter_Unload(m_interp, 0), TCL_OK);
    EXPECT_EQ(ktcl_get_call_log(), (std::vector<std::string>{"interpreter",
                                                             "begin ::zentor::legacy_fitter 1.0 classicflow "
                                                             "zfit_legacy_flow_legacy_fitter true",
                                                             "unregister ::zentor::legacy_fitter", "end"}));
    EXPECT_EQ(eval("info commands ::zentor::legacy_fitter::*"), TCL_OK);
    EXPECT_EQ(result(), "");
}

TEST_F(ZfitTclRegistrationTest, WithoutTheHostsInterpreterRegistrationIsAnInternalError) {
    ktcl_reset(); // the glue forgets the interpreter
    EXPECT_INTERNAL_ERROR(zfit_legacy_flow_legacy_fitter_register_tcl(), NO_INTERPRETER, "ZFIT_LEGACY_FLOW");
    EXPECT_INTERNAL_ERROR(zfit_legacy_flow_legacy_fitter_unregister_tcl(),
                          "A Tcl interpreter must exist before unregistering ::zentor::legacy_fitter!",
                          "ZFIT_LEGACY_FLOW");

    // Tcl's own load reaches the init directly: the error comes back as a Tcl error, not an exception,
    // and reads as an internal error.
    EXPECT_EQ(eval("load {} Legacy_fitter"), TCL_ERROR);
    EXPECT_EQ(result(), std::string("Internal Error: ") + NO_INTERPRETER + " (ZFIT_LEGACY_FLOW)");
    EXPECT_EQ(Legacy_fitter_Unload(m_interp, 0), TCL_ERROR);
    EXPECT_EQ(result(), "Internal Error: A Tcl interpreter must exist before unregistering "
                        "::zentor::legacy_fitter! (ZFIT_LEGACY_FLOW)");
}

TEST_F(ZfitTclRegistrationTest, AFailedPackageProvisionFailsTheInit) {
    ASSERT_EQ(eval("package provide ::zentor::legacy_fitter 2.0"), TCL_OK);
    EXPECT_EQ(zfit_legacy_flow_legacy_fitter_register_tcl(), TCL_ERROR);
    EXPECT_EQ(eval("load {} Legacy_fitter"), TCL_ERROR);
    EXPECT_NE(result().find("conflicting versions provided for package \"::zentor::legacy_fitter\""),
              std::string::npos)
        << result();
}

TEST_F(ZfitTclArgsTest, HelpOptionsAnswerWithoutRunningTheCommand) {
    std::size_t assignments = ZCU_FRAMEWORK::get_zcu_instance()->get_assignments().size();
    for (const char* option : {"-h", "-help", "-he", "-hel"}) {
        ASSERT_EQ(eval(std::string("fit_process_seed_option ") + option), TCL_OK) << option;
        EXPECT_EQ(result(), "Usage: fit_process_seed_option [-h | -help | -long_help] <seed>") << option;
    }
    ASSERT_EQ(eval("fit_process_seed_option 5 -l"), TCL_OK);
    EXPECT_EQ(result().rfind("Usage: fit_process_seed_option [-h | -help | -long_help] <seed>\n\n", 0), 0u)
        << result();
    EXPECT_NE(result().find("<seed>"), std::string::npos);
    EXPECT_EQ(ZCU_FRAMEWORK::get_zcu_instance()->get_assignments().size(), assignments);

    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    framework->clear_call_log();
    ASSERT_EQ(eval("run_legacy_fitter_flow -help"), TCL_OK);
    EXPECT_EQ(result(), "Usage: run_legacy_fitter_flow [-h | -help | -long_help]");
    EXPECT_TRUE(framework->get_call_log().empty()) << "the flow did not run";
}

// Every argument of every command is described in its -long_help: its name, type, values, default and
// meaning, from the descriptions the command's table points to.
TEST_F(ZfitTclArgsTest, LongHelpDescribesEveryArgumentFromTheTables) {
    for (int i = 0; const KTCL_CMD_DEFINITION* d = zfit_legacy_flow_legacy_fitter_definition(i); ++i) {
        SCOPED_TRACE(d->command);
        ASSERT_EQ(eval(std::string(d->command) + " -long_help"), TCL_OK);
        const std::string help = result();
        for (const KTCL_ARG_SPEC* spec = d->args; spec->arg != 0; ++spec) {
            const KTCL_ARG_HELP* described = nullptr;
            for (const KTCL_ARG_HELP* h = d->arg_help; h != nullptr && h->arg != 0; ++h)
                if (h->arg == spec->arg)
                    described = h;
            ASSERT_NE(described, nullptr) << d->arg_to_name(spec->arg);
            for (const char* field : {described->type, described->values, described->default_value, described->meaning})
                ASSERT_NE(field, nullptr);
            const std::string line = std::string("<") + d->arg_to_name(spec->arg) + ">  ";
            EXPECT_NE(help.find(line), std::string::npos) << help;
            for (const std::string& text : {std::string(described->meaning), "Type: " + std::string(described->type),
                                           "Values: " + std::string(described->values),
                                           "Default: " + std::string(described->default_value)})
                EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
        }
    }
    // The effort and the seed, as a user asks for them.
    ASSERT_EQ(eval("fit_process_effort_option -long_help"), TCL_OK);
    EXPECT_NE(result().find("Values: standard, fast or auto, in any case. Default: the project's own setting."),
              std::string::npos)
        << result();
}

TEST_F(ZfitTclArgsTest, RefusedCallsGiveTheGluesTextAndSetNothing) {
    std::size_t assignments = ZCU_FRAMEWORK::get_zcu_instance()->get_assignments().size();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fit_process_seed_option -seed 5",
         "ERROR: Unknown option -seed for command fit_process_seed_option."},
        {"fit_process_seed_option -s 5", "ERROR: Unknown option -s for command fit_process_seed_option."},
        {"fit_process_seed_option -Help", "ERROR: Unknown option -Help for command fit_process_seed_option."},
        {"fit_process_seed_option", "wrong # args: should be \"fit_process_seed_option seed\""},
        {"fit_process_seed_option 1 2", "wrong # args: should be \"fit_process_seed_option seed\""},
        {"fit_process_auto_option on", "wrong # args: should be \"fit_process_auto_option\""},
        {"fit_process_device_option -device X",
         "ERROR: Unknown option -device for command fit_process_device_option."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eval(c.first), TCL_ERROR) << c.first;
        EXPECT_EQ(result(), c.second);
    }
    EXPECT_EQ(ZCU_FRAMEWORK::get_zcu_instance()->get_assignments().size(), assignments);
}

} // namespace

#include "tclglue_fixture.h"

#include "tclglue/ktcl_args.h"
#include "tclglue/ktcl_package.h"

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A small package laid out as the system's packages are: an argument enumeration with "h", "help" and
// "long_help" first, a value enumeration, per-command option lookups with unique prefixes.
enum {
    ARG_H = 1,
    ARG_HELP,
    ARG_LONG_HELP,
    ARG_FORCE_POST_MAP_ROUTING,
    ARG_FORCE_TIMING_NETLIST_CREATION,
    ARG_MODE,
    ARG_PART,
    ARG_FAMILY,
    ARG_DEVICE,
    ARG_STR_LIST,
    ARG_COUNT = ARG_STR_LIST
};
const char* const s_arg_names[] = {"",
                                   "h",
                                   "help",
                                   "long_help",
                                   "force_post_map_routing",
                                   "force_timing_netlist_creation",
                                   "mode",
                                   "part",
                                   "family",
                                   "device",
                                   "str list"};
enum { VALUE_FAST = 1, VALUE_SLOW, VALUE_INTERACTIVE, VALUE_COUNT = VALUE_INTERACTIVE };
const char* const s_value_names[] = {"", "fast", "slow", "interactive"};

const char* arg_to_name(int arg) {
    if (arg < 1 || arg > ARG_COUNT)
        ZEN_INTERNAL_ERROR("illegal argument", "GLUETEST");
    return s_arg_names[arg];
}

const char* value_to_name(int value) {
    if (value < 1 || value > VALUE_COUNT)
        ZEN_INTERNAL_ERROR("illegal value", "GLUETEST");
    return s_value_names[value];
}

int name_to_value(const char* name) {
    if (name == nullptr || *name == '\0')
        return VALUE_COUNT + 1;
    for (int value = 1; value <= VALUE_COUNT; ++value)
        if (std::strcmp(name, s_value_names[value]) == 0)
            return value;
    return 0;
}

// Exact names of the help options and the command's named options, then their unique proper prefixes.
int lookup(const char* name, std::initializer_list<int> named) {
    if (name == nullptr || *name == '\0')
        return ARG_COUNT + 1;
    std::vector<int> options = {ARG_H, ARG_HELP, ARG_LONG_HELP};
    options.insert(options.end(), named.begin(), named.end());
    for (int option : options)
        if (std::strcmp(name, s_arg_names[option]) == 0)
            return option;
    int found = 0, count = 0;
    for (int option : options)
        if (std::strlen(name) < std::strlen(s_arg_names[option]) &&
            std::strncmp(name, s_arg_names[option], std::strlen(name)) == 0) {
            found = option;
            ++count;
        }
    return count == 1 ? found : 0;
}

int make_netlist_lookup(const char* name) {
    return lookup(name, {ARG_FORCE_POST_MAP_ROUTING, ARG_FORCE_TIMING_NETLIST_CREATION, ARG_MODE, ARG_PART,
                         ARG_FAMILY});
}
int positional_lookup(const char* name) {
    return lookup(name, {});
}

const std::int32_t s_mode_values[] = {VALUE_FAST, VALUE_SLOW, 0};
const KTCL_ARG_SPEC s_make_netlist_args[] = {{ARG_FORCE_POST_MAP_ROUTING, KTCL_NO_ARG, 0, 1, nullptr},
                                             {ARG_FORCE_TIMING_NETLIST_CREATION, KTCL_NO_ARG, 0, 1, nullptr},
                                             {ARG_MODE, KTCL_ONE_ARG, 0, 1, s_mode_values},
                                             {ARG_PART, KTCL_ONE_ARG, 0, 1, nullptr},
                                             {ARG_FAMILY, KTCL_ONE_ARG, 0, 0, nullptr},
                                             {0, 0, 0, 0, nullptr}};
const KTCL_ARG_SPEC s_set_device_args[] = {{ARG_DEVICE, KTCL_ONE_ARG, 1, 0, nullptr}, {0, 0, 0, 0, nullptr}};
const KTCL_ARG_SPEC s_run_flow_args[] = {{ARG_STR_LIST, KTCL_MULT_ARG, 1, 1, nullptr}, {0, 0, 0, 0, nullptr}};

const KTCL_CMD_DEFINITION s_make_netlist_def = {"gluetest",          "make_netlist", arg_to_name,
                                                make_netlist_lookup, value_to_name,  name_to_value,
                                                s_make_netlist_args, nullptr,        nullptr};
const KTCL_CMD_DEFINITION s_set_device_def = {"gluetest",        "set_device", arg_to_name,
                                              positional_lookup, nullptr,      nullptr,
                                              s_set_device_args, nullptr,      nullptr};
const KTCL_CMD_DEFINITION s_run_flow_def = {"gluetest",        "run_flow", arg_to_name,
                                            positional_lookup, nullptr,    nullptr,
                                            s_run_flow_args,   nullptr,    nullptr};

int s_body_runs = 0;

int set_result(Tcl_Interp* interp, const std::string& text) {
    ++s_body_runs;
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_OK;
}

int make_netlist(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    static const KTCL_CMD s_cmd(&s_make_netlist_def);
    KTCL_ARGS args;
    bool help = false;
    int code = args.process_tcl_command_arguments(&s_cmd, &help, objc, objv);
    if (code != TCL_OK || help)
        return code;
    Tcl_Obj* part = args.get_tcl_obj_one_arg_option(ARG_PART);
    return set_result(
        interp, std::string("family=") + Tcl_GetString(args.get_tcl_obj_one_arg_option(ARG_FAMILY)) +
                    " part=" + (part != nullptr ? Tcl_GetString(part) : "-") +
                    " mode=" + std::to_string(args.get_enum_arg_option(ARG_MODE)) +
                    " fpmr=" + std::to_string(args.get_no_arg_option(ARG_FORCE_POST_MAP_ROUTING)) +
                    " ftnc=" + std::to_string(args.get_no_arg_option(ARG_FORCE_TIMING_NETLIST_CREATION)));
}

int set_device(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    static const KTCL_CMD s_cmd(&s_set_device_def);
    KTCL_ARGS args;
    bool help = false;
    int code = args.process_tcl_command_arguments(&s_cmd, &help, argc, argv);
    if (code != TCL_OK || help)
        return code;
    return set_result(interp, std::string("device=") + args.get_one_arg_pos_option(0) +
                                  " obj=" + Tcl_GetString(args.get_tcl_obj_one_arg_option(ARG_DEVICE)));
}

int run_flow(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    static const KTCL_CMD s_cmd(&s_run_flow_def);
    KTCL_ARGS args;
    bool help = false;
    int code = args.process_tcl_command_arguments(&s_cmd, &help, objc, objv);
    if (code != TCL_OK || help)
        return code;
    std::list<const char*>* values = args.get_mult_arg_pos_option();
    std::string text = "n=" + std::to_string(values->size());
    if (!values->empty()) {
        values->pop_front(); // the caller owns the edits: the flow name is taken off
        text += " rest=";
        for (const char* value : *args.get_mult_arg_pos_option())
            text += std::string(value) + "|";
    }
    return set_result(interp, text);
}

int explode(ClientData, Tcl_Interp*, int argc, const char* argv[]) {
    std::string how = argc > 1 ? argv[1] : "";
    if (how == "internal")
        ZEN_INTERNAL_ERROR("Fixture check failed", "GLUETEST");
    if (how == "std")
        throw std::runtime_error("bad state");
    throw 42;
}

const KTCL_CALLBACK s_callbacks[] = {{nullptr, "make_netlist", make_netlist},
                                     {set_device, "set_device", nullptr},
                                     {nullptr, "run_flow", run_flow},
                                     {explode, "explode", nullptr},
                                     {nullptr, nullptr, nullptr}};

// Registration and unregistration as the system's packages do them.
int gluetest_register() {
    ktcl_begin_package_setup("::zentor::gluetest", "1.0", nullptr, nullptr, false);
    ktcl_register_callbacks(s_callbacks);
    ktcl_end_package_setup();
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        ZEN_INTERNAL_ERROR("A Tcl interpreter must exist before registering ::zentor::gluetest!", "GLUETEST");
    return Tcl_PkgProvide(interp, "::zentor::gluetest", "1.0");
}

void gluetest_unregister() {
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        ZEN_INTERNAL_ERROR("A Tcl interpreter must exist before unregistering ::zentor::gluetest!",
                           "GLUETEST");
    ktcl_begin_package_setup("::zentor::gluetest", "1.0", "gluetest", "gluetest_gluetest", true);
    ktcl_unregister_package(interp);
    ktcl_end_package_setup();
}

extern "C" int Gluetest_Init(Tcl_Interp*) {
    gluetest_register();
    return TCL_OK;
}

class TclGlueTest : public KTCL_HOST_TEST {
protected:
    void SetUp() override {
        KTCL_HOST_TEST::SetUp();
        if (HasFatalFailure())
            return;
        Tcl_StaticPackage(nullptr, "Gluetest", Gluetest_Init, nullptr);
        ASSERT_EQ(eval("load {} Gluetest"), TCL_OK) << result();
        ASSERT_EQ(eval("namespace import ::zentor::gluetest::*"), TCL_OK) << result();
        m_setup_log = ktcl_get_call_log();
        ktcl_clear_call_log();
        s_body_runs = 0;
    }

    std::vector<std::string> m_setup_log;
};

struct CALL_CASE {
    const char* script;
    int code;
    const char* result;
};

const char* const MAKE_NETLIST_WRONG_ARGS = "wrong # args: should be \"make_netlist ?-force_post_map_routing? ?-force_timing_netlist_creation? ?-mode mode? ?-part part? -family family\"";
const char* const SET_DEVICE_WRONG_ARGS = "wrong # args: should be \"set_device device\"";

TEST_F(TclGlueTest, CallsParseOrAreRefusedWithTheGlueText) {
    const CALL_CASE cases[] = {
        // unique prefixes, exact names, both forms of the callbacks
        {"make_netlist -family F1", TCL_OK, "family=F1 part=- mode=-1 fpmr=0 ftnc=0"},
        {"make_netlist -fa F1 -force_p -m fast -pa P1", TCL_OK, "family=F1 part=P1 mode=1 fpmr=1 ftnc=0"},
        {"make_netlist -force_t -family F1 -mode slow -part -x", TCL_OK,
         "family=F1 part=-x mode=2 fpmr=0 ftnc=1"},
        {"make_netlist -family F1 -family F2", TCL_OK, "family=F2 part=- mode=-1 fpmr=0 ftnc=0"},
        {"set_device D1", TCL_OK, "device=D1 obj=D1"},
        {"set_device -5", TCL_OK, "device=-5 obj=-5"},
        {"set_device -", TCL_OK, "device=- obj=-"},
        // refusals
        {"make_netlist -force -family F1", TCL_ERROR,
         "ERROR: Ambiguous option -force for command make_netlist: it can be -force_post_map_routing or "
         "-force_timing_netlist_creation."},
        {"make_netlist -f F1", TCL_ERROR,
         "ERROR: Ambiguous option -f for command make_netlist: it can be -force_post_map_routing, "
         "-force_timing_netlist_creation or -family."},
        {"make_netlist -family F1 -bogus", TCL_ERROR,
         "ERROR: Unknown option -bogus for command make_netlist."},
        {"make_netlist -family F1 -device D1", TCL_ERROR,
         "ERROR: Unknown option -device for command make_netlist."},
        {"set_device -device D1", TCL_ERROR, "ERROR: Unknown option -device for command set_device."},
        {"make_netlist -part P1", TCL_ERROR, MAKE_NETLIST_WRONG_ARGS},
        {"make_netlist -family F1 -mode interactive", TCL_ERROR,
         "ERROR: Value \"interactive\" is not allowed for option -mode of command make_netlist. Allowed "
         "values: "
         "fast, slow."},
        {"make_netlist -family F1 -mode fas", TCL_ERROR,
         "ERROR: Value \"fas\" is not allowed for option -mode of command make_netlist. Allowed values: "
         "fast, "
         "slow."},
        // a missing or surplus argument in Tcl's own form
        {"make_netlist -family", TCL_ERROR, MAKE_NETLIST_WRONG_ARGS},
        {"make_netlist -family F1 extra", TCL_ERROR, MAKE_NETLIST_WRONG_ARGS},
        {"set_device", TCL_ERROR, SET_DEVICE_WRONG_ARGS},
        {"set_device D1 D2", TCL_ERROR, SET_DEVICE_WRONG_ARGS},
    };
    for (const CALL_CASE& c : cases) {
        s_body_runs = 0;
        EXPECT_EQ(eval(c.script), c.code) << c.script;
        EXPECT_EQ(result(), c.result) << c.script;
        EXPECT_EQ(s_body_runs, c.code == TCL_OK ? 1 : 0) << c.script;
    }
}

// A script tells the faults apart by the errorCode: ZENTOR ARGS, the kind of fault and the command.
TEST_F(TclGlueTest, RefusedCallsSetAnErrorCodeNamingTheFaultAndTheCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"set_device", "ZENTOR ARGS WRONG_ARGS set_device"},
        {"make_netlist -family", "ZENTOR ARGS WRONG_ARGS make_netlist"},
        {"set_device D1 D2", "ZENTOR ARGS WRONG_ARGS set_device"},
        {"make_netlist -family F1 -bogus", "ZENTOR ARGS UNKNOWN_OPTION make_netlist"},
        {"make_netlist -f F1", "ZENTOR ARGS AMBIGUOUS_OPTION make_netlist"},
        {"make_netlist -family F1 -mode interactive", "ZENTOR ARGS VALUE make_netlist"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eval(std::string("catch {") + c.first + "} - options; dict get $options -errorcode"), TCL_OK)
            << c.first;
        EXPECT_EQ(result(), c.second) << c.first;
    }
}

TEST_F(TclGlueTest, HelpOptionsAnswerWithoutRunningTheCommand) {
    const std::string usage =
        "Usage: make_netlist [-h | -help | -long_help] [-force_post_map_routing] "
        "[-force_timing_netlist_creation] [-mode <mode>] [-part <part>] -family <family>";
    for (const char* script : {"make_netlist -h", "make_netlist -help", "make_netlist -he",
                               "make_netlist -hel", "make_netlist -family F1 -h -bogus"}) {
        EXPECT_EQ(eval(script), TCL_OK) << script;
        EXPECT_EQ(result(), usage) << script;
    }
    for (const char* script : {"make_netlist -long_help", "make_netlist -l"}) {
        EXPECT_EQ(eval(script), TCL_OK) << script;
        EXPECT_EQ(result(), usage +
                                "\n\n"
                                "Command make_netlist of package gluetest.\n"
                                "  -h                              Shows the usage.\n"
                                "  -help                           Shows the usage.\n"
                                "  -long_help                      Shows this help.\n"
                                "  -force_post_map_routing         Optional switch. Type: a switch. Values: given or "
                                "not. Default: off.\n"
                                "  -force_timing_netlist_creation  Optional switch. Type: a switch. Values: given or "
                                "not. Default: off.\n"
                                "  -mode <mode>                    Optional option with one value. Type: a word. "
                                "Values: fast, slow. Default: none.\n"
                                "  -part <part>                    Optional option with one value. Type: a word. "
                                "Values: any. Default: none.\n"
                                "  -family <family>                Required option with one value. Type: a word. "
                                "Values: any. Default: none, it must be given.\n")
            << script;
    }
    EXPECT_EQ(eval("set_device -h"), TCL_OK);
    EXPECT_EQ(result(), "Usage: set_device [-h | -help | -long_help] <device>");
    EXPECT_EQ(eval("run_flow -help"), TCL_OK);
    EXPECT_EQ(result(), "Usage: run_flow [-h | -help | -long_help] [<str list> ...]");
    EXPECT_EQ(s_body_runs, 0);

    // The help flag is what a command procedure tests before doing its work.
    static const KTCL_CMD s_cmd(&s_set_device_def);
    KTCL_ARGS args;
    bool help = false;
    const char* argv[] = {"set_device", "-long_help"};
    EXPECT_EQ(args.process_tcl_command_arguments(&s_cmd, &help, 2, argv), TCL_OK);
    EXPECT_TRUE(help);
    const char* plain[] = {"set_device", "D1"};
    EXPECT_EQ(args.process_tcl_command_arguments(&s_cmd, &help, 2, plain), TCL_OK);
    EXPECT_FALSE(help);
    EXPECT_EQ(args.get_message(), "");
}

TEST_F(TclGlueTest, ListPositionalTakesEveryValueIncludingOptionWords) {
    EXPECT_EQ(eval("run_flow"), TCL_OK);
    EXPECT_EQ(result(), "n=0");
    EXPECT_EQ(eval("run_flow my_flow -x 1 -"), TCL_OK);
    EXPECT_EQ(result(), "n=4 rest=-x|1|-|");
    EXPECT_EQ(eval("run_flow my_flow -l"), TCL_OK); // a help option stays the glue's
    EXPECT_EQ(result().compare(0, 6, "Usage:"), 0);
}

TEST_F(TclGlueTest, ExceptionsInCallbacksBecomeTclErrorsThatReadAsInternalErrors) {
    EXPECT_EQ(eval("explode internal"), TCL_ERROR);
    EXPECT_EQ(result(), "Internal Error: Fixture check failed (GLUETEST)");
    EXPECT_EQ(eval("explode std"), TCL_ERROR);
    EXPECT_EQ(result(), "Internal Error: bad state");
    EXPECT_EQ(eval("explode other"), TCL_ERROR);
    EXPECT_EQ(result(), "ERROR: Unknown C++ exception");
    // Caught at the command, so a Tcl catch sees it and the interpreter goes on.
    EXPECT_EQ(eval("list [catch {explode internal} message] $message [set_device D1]"), TCL_OK);
    EXPECT_EQ(result(), "1 {Internal Error: Fixture check failed (GLUETEST)} {device=D1 obj=D1}");
}

TEST_F(TclGlueTest, CommandsLiveInThePackageNamespaceAndAreExported) {
    EXPECT_EQ(eval("lsort [info commands ::zentor::gluetest::*]"), TCL_OK);
    EXPECT_EQ(result(), "::zentor::gluetest::explode ::zentor::gluetest::make_netlist "
                        "::zentor::gluetest::run_flow ::zentor::gluetest::set_device");
    EXPECT_EQ(eval("lsort [namespace eval ::zentor::gluetest {namespace export}]"), TCL_OK);
    EXPECT_EQ(result(), "explode make_netlist run_flow set_device");
    EXPECT_EQ(eval("::zentor::gluetest::set_device D1"), TCL_OK);
    EXPECT_EQ(result(), "device=D1 obj=D1");
    // The host package's project commands are exported; its load is not, so importing every host
    // command leaves Tcl's own load in place.
    EXPECT_EQ(eval("namespace eval ::zentor::host {namespace export}"), TCL_OK);
    EXPECT_EQ(result(), "open_project set_debug_print_level set_ipc_sh_mode freeze_clock");
    EXPECT_EQ(eval("namespace import ::zentor::host::*; namespace origin load"), TCL_OK) << result();
    EXPECT_EQ(result(), "::load");
}

TEST_F(TclGlueTest, SetupAndUnregisterCallsAreLoggedInOrder) {
    EXPECT_EQ(m_setup_log,
              (std::vector<std::string>{"begin ::zentor::gluetest 1.0 null null false",
                                        "register make_netlist set_device run_flow explode", "end",
                                        "interpreter", "provide ::zentor::gluetest 1.0"}));
    EXPECT_EQ(eval("package present ::zentor::gluetest"), TCL_OK);

    gluetest_unregister();
    EXPECT_EQ(ktcl_get_call_log(),
              (std::vector<std::string>{"interpreter",
                                        "begin ::zentor::gluetest 1.0 gluetest gluetest_gluetest true",
                                        "unregister ::zentor::gluetest", "end"}));
    EXPECT_EQ(eval("info commands ::zentor::gluetest::set_device"), TCL_OK);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(eval("set_device D1"), TCL_ERROR);

    // Registering again brings the commands back.
    ktcl_clear_call_log();
    EXPECT_EQ(gluetest_register(), TCL_OK);
    EXPECT_EQ(eval("::zentor::gluetest::set_device D1"), TCL_OK);
    EXPECT_EQ(ktcl_get_call_log().back(), "provide ::zentor::gluetest 1.0");
}

TEST_F(TclGlueTest, InterpreterIsForgottenWhenDeletedOrReset) {
    EXPECT_EQ(ktcl_get_interpreter(), m_interp);
    Tcl_DeleteInterp(m_interp);
    m_interp = nullptr;
    EXPECT_EQ(ktcl_get_interpreter(), nullptr);
    EXPECT_INTERNAL_ERROR(gluetest_register(),
                          "A Tcl interpreter must exist before registering ::zentor::gluetest!", "GLUETEST");

    m_interp = Tcl_CreateInterp();
    ASSERT_EQ(Zentor_host_Init(m_interp), TCL_OK);
    EXPECT_EQ(gluetest_register(), TCL_OK);
    EXPECT_EQ(eval("::zentor::gluetest::set_device D1"), TCL_OK);
    ktcl_reset(); // the glue's commands go with its state
    EXPECT_EQ(ktcl_get_interpreter(), nullptr);
    EXPECT_EQ(eval("info commands ::zentor::gluetest::set_device"), TCL_OK);
    EXPECT_EQ(result(), "");
}

TEST_F(TclGlueTest, SetupMisuseIsAnInternalError) {
    EXPECT_INTERNAL_ERROR(ktcl_register_callbacks(s_callbacks),
                          "ktcl_register_callbacks: no registering package set-up is open", "KTCL");
    EXPECT_INTERNAL_ERROR(ktcl_end_package_setup(), "ktcl_end_package_setup: no package set-up is open",
                          "KTCL");
    EXPECT_INTERNAL_ERROR(ktcl_unregister_package(m_interp),
                          "ktcl_unregister_package: no unregistering package set-up is open", "KTCL");

    const KTCL_CALLBACK both[] = {{set_device, "twice", run_flow}, {nullptr, nullptr, nullptr}};
    const KTCL_CALLBACK unnamed[] = {{set_device, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    for (const KTCL_CALLBACK* table : {both, unnamed}) {
        ktcl_begin_package_setup("::zentor::bad", "1.0", nullptr, nullptr, false);
        EXPECT_INTERNAL_ERROR(
            ktcl_register_callbacks(table),
            "ktcl_register_callbacks: every callback needs a name and exactly one procedure", "KTCL");
    }
    ktcl_begin_package_setup("::zentor::bad", "1.0", nullptr, nullptr, false);
    EXPECT_INTERNAL_ERROR(ktcl_begin_package_setup("::zentor::other", "1.0", nullptr, nullptr, false),
                          "ktcl_begin_package_setup: the set-up of ::zentor::bad was not ended", "KTCL");
    // A failed set-up leaves none open, so the next package registers.
    EXPECT_EQ(gluetest_register(), TCL_OK);
}

TEST_F(TclGlueTest, InconsistentDefinitionsAndGetterMisuseAreInternalErrors) {
    const KTCL_ARG_SPEC positional_switch[] = {{ARG_DEVICE, KTCL_NO_ARG, 1, 0, nullptr},
                                               {0, 0, 0, 0, nullptr}};
    const KTCL_ARG_SPEC named_list[] = {{ARG_STR_LIST, KTCL_MULT_ARG, 0, 1, nullptr}, {0, 0, 0, 0, nullptr}};
    const KTCL_ARG_SPEC list_not_last[] = {{ARG_STR_LIST, KTCL_MULT_ARG, 1, 1, nullptr},
                                           {ARG_DEVICE, KTCL_ONE_ARG, 1, 1, nullptr},
                                           {0, 0, 0, 0, nullptr}};
    const KTCL_ARG_SPEC unknown_kind[] = {{ARG_PART, 2, 0, 1, nullptr}, {0, 0, 0, 0, nullptr}};
    const KTCL_ARG_SPEC help_clash[] = {{ARG_HELP, KTCL_NO_ARG, 0, 1, nullptr}, {0, 0, 0, 0, nullptr}};
    struct {
        KTCL_CMD_DEFINITION definition;
        const char* text;
    } cases[] = {
        {{"gluetest", "c", arg_to_name, positional_lookup, nullptr, nullptr, positional_switch, nullptr,
          nullptr},
         "Tcl command definition of c: argument 9 is a positional switch"},
        {{"gluetest", "c", arg_to_name, positional_lookup, nullptr, nullptr, named_list, nullptr, nullptr},
         "Tcl command definition of c: argument 10 is a list but not positional"},
        {{"gluetest", "c", arg_to_name, positional_lookup, nullptr, nullptr, list_not_last, nullptr, nullptr},
         "Tcl command definition of c: argument 9 follows the list positional"},
        {{"gluetest", "c", arg_to_name, positional_lookup, nullptr, nullptr, unknown_kind, nullptr, nullptr},
         "Tcl command definition of c: argument 7 has an unknown value kind"},
        {{"gluetest", "c", arg_to_name, positional_lookup, nullptr, nullptr, help_clash, nullptr, nullptr},
         "Tcl command definition of c: argument 2 is declared twice or clashes with a help option"},
        {{"gluetest", "c", arg_to_name, make_netlist_lookup, nullptr, nullptr, s_make_netlist_args, nullptr,
          nullptr},
         "Tcl command definition of c: argument 6 has allowed values but takes no single value or there are "
         "no "
         "value lookups"},
        {{"gluetest", "c", arg_to_name, [](const char*) { return 0; }, nullptr, nullptr, nullptr, nullptr,
          nullptr},
         "Tcl command definition of c: the option lookup must know -h, -help and -long_help"},
        {{"gluetest", "c", arg_to_name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
         "Tcl command definition of c: the command name and both argument lookups are required"},
    };
    for (const auto& c : cases)
        EXPECT_INTERNAL_ERROR(KTCL_CMD cmd(&c.definition), c.text, "KTCL");

    const KTCL_CMD cmd(&s_make_netlist_def);
    KTCL_ARGS args;
    EXPECT_INTERNAL_ERROR(args.get_no_arg_option(ARG_PART),
                          "KTCL_ARGS::get_no_arg_option called before the arguments were parsed", "KTCL");
    bool help = false;
    const char* argv[] = {"make_netlist", "-family", "F1"};
    ASSERT_EQ(args.process_tcl_command_arguments(&cmd, &help, 3, argv), TCL_OK);
    EXPECT_INTERNAL_ERROR(
        args.get_no_arg_option(ARG_PART),
        "KTCL_ARGS::get_no_arg_option: argument 7 is not a switch argument of command make_netlist", "KTCL");
    EXPECT_INTERNAL_ERROR(
        args.get_one_arg_pos_option(0),
        "KTCL_ARGS::get_one_arg_pos_option: command make_netlist has no one-value positional at "
        "position 0",
        "KTCL");
    EXPECT_INTERNAL_ERROR(args.get_mult_arg_pos_option(),
                          "KTCL_ARGS::get_mult_arg_pos_option: command make_netlist has no list positional",
                          "KTCL");
}

TEST_F(TclGlueTest, ParseErrorsWithoutAnInterpreterAreKeptInTheArguments) {
    ktcl_reset();
    const KTCL_CMD cmd(&s_make_netlist_def);
    KTCL_ARGS args;
    bool help = true;
    const char* argv[] = {"make_netlist"};
    EXPECT_EQ(args.process_tcl_command_arguments(&cmd, &help, 1, argv), TCL_ERROR);
    EXPECT_FALSE(help);
    EXPECT_EQ(args.get_message(), MAKE_NETLIST_WRONG_ARGS);
}

// A glue command that runs its argument with ktcl_run_internal_tcl_cmd; its result is left as it is.
int run_internal(ClientData keep, Tcl_Interp* interp, int, Tcl_Obj* const objv[]) {
    bool ok = ktcl_run_internal_tcl_cmd(interp, Tcl_GetString(objv[1]), keep != nullptr);
    Tcl_SetVar(interp, "::ok", ok ? "1" : "0", TCL_GLOBAL_ONLY);
    return TCL_OK;
}

TEST_F(TclGlueTest, InternalCommandsRunAtGlobalLevelAndKeepTheirResult) {
    static int s_keep = 1;
    Tcl_CreateObjCommand(m_interp, "run_keep", run_internal, &s_keep, nullptr);
    Tcl_CreateObjCommand(m_interp, "run_reset", run_internal, nullptr, nullptr);
    EXPECT_EQ(eval("proc p {} { set local 1; run_keep {info exists local} }; p"), TCL_OK);
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(eval("run_keep {error boom}; list $::ok [run_keep {error boom}]"), TCL_OK);
    EXPECT_EQ(result(), "0 boom");
    EXPECT_EQ(eval("list [run_reset {error boom}] $::ok"), TCL_OK);
    EXPECT_EQ(result(), "{} 0");
    EXPECT_EQ(eval("list [run_keep {set x 5}] $::ok"), TCL_OK);
    EXPECT_EQ(result(), "5 1");

    EXPECT_EQ(ktcl_run_internal_tcl_cmd_get_int_result(m_interp, "llength {a b c}", -1), 3);
    EXPECT_EQ(ktcl_run_internal_tcl_cmd_get_int_result(m_interp, "list a b", -1), -1);
    EXPECT_EQ(ktcl_run_internal_tcl_cmd_get_int_result(m_interp, "error x", -1), -1);

    EXPECT_FALSE(ktcl_require_tcl_package(m_interp, "::zentor::missing"));
    EXPECT_TRUE(ktcl_require_tcl_package(m_interp, "::zentor::gluetest"));

    ktcl_error_msg(m_interp, "ERROR: Open project does not exist.");
    EXPECT_EQ(result(), "ERROR: Open project does not exist.");

    EXPECT_FALSE(ktcl_is_ipc_sh_mode());
    ktcl_set_ipc_sh_mode(true);
    EXPECT_TRUE(ktcl_is_ipc_sh_mode());
    EXPECT_FALSE(ktcl_is_dynamically_loading());
}

} // namespace

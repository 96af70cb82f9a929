#include "fit2_tcl_args_auto.h"

#include "fit2_commands.h"
#include "fit2_utils.h"

#include "ktcl_table_sys.h"
#include "msgcore/msg_internal_error.h"
#include "tclglue/ktcl_package.h"

#include <array>
#include <cstring>

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;
const char* const VERSION = "1.0";

constexpr int ARGUMENT_COUNT = FIT2_AUTO_ARGUMENT_COUNT;
constexpr int VALUE_COUNT = FIT2_AUTO_VALUE_COUNT;

// Indexed by the enumeration value; entry 0 is never a name.
const char* const s_argument_names[ARGUMENT_COUNT + 1] = {"",
                                                          "h",
                                                          "help",
                                                          "long_help",
                                                          "family",
                                                          "force_post_map_routing",
                                                          "force_tdb_netlist_builds_from_scratch",
                                                          "force_timing_netlist_creation",
                                                          "invoke_mode",
                                                          "mode",
                                                          "part",
                                                          "read_settings_files",
                                                          "request_type",
                                                          "skip_delay_annotation",
                                                          "write_settings_files"};

const char* const s_value_names[VALUE_COUNT + 1] = {"",
                                                    "all",
                                                    "auto",
                                                    "can_ignore_changes",
                                                    "commit_placement",
                                                    "current",
                                                    "default",
                                                    "fast",
                                                    "interactive",
                                                    "must_reflect_changes",
                                                    "post_fitting",
                                                    "post_fitting_no_unload",
                                                    "post_synthesis",
                                                    "signoff",
                                                    "slow"};

// The exact-name hashes of the argument and the value names, both built on the first use of either.
struct NAMES {
    NAMES() {
        for (int value = 1; value <= ARGUMENT_COUNT; ++value)
            arguments[s_argument_names[value]] = value;
        for (int value = 1; value <= VALUE_COUNT; ++value)
            values[s_value_names[value]] = value;
    }
    KTCL_NAME_HASH arguments;
    KTCL_NAME_HASH values;
};

const NAMES& names() {
    static const NAMES s_names;
    return s_names;
}

constexpr std::int32_t s_mode_values[] = {FIT2_AUTO_VALUE_INTERACTIVE, FIT2_AUTO_VALUE_COMMIT_PLACEMENT, 0};
constexpr std::int32_t s_invoke_mode_values[] = {
    FIT2_AUTO_VALUE_AUTO,         FIT2_AUTO_VALUE_POST_SYNTHESIS,
    FIT2_AUTO_VALUE_POST_FITTING, FIT2_AUTO_VALUE_POST_FITTING_NO_UNLOAD,
    FIT2_AUTO_VALUE_SIGNOFF,      0};
constexpr std::int32_t s_timing_mode_values[] = {FIT2_AUTO_VALUE_SLOW,    FIT2_AUTO_VALUE_FAST,
                                                 FIT2_AUTO_VALUE_DEFAULT, FIT2_AUTO_VALUE_CURRENT,
                                                 FIT2_AUTO_VALUE_ALL,     0};
constexpr std::int32_t s_request_type_values[] = {FIT2_AUTO_VALUE_MUST_REFLECT_CHANGES,
                                                  FIT2_AUTO_VALUE_CAN_IGNORE_CHANGES, 0};

constexpr KTCL_ARG_SPEC END = {0, 0, 0, 0, nullptr};

constexpr KTCL_ARG_SPEC named(int arg, std::int32_t kind, const std::int32_t* allowed = nullptr) {
    return {arg, kind, 0, 1, allowed};
}

constexpr KTCL_ARG_SPEC s_no_args[] = {END};
constexpr KTCL_ARG_SPEC s_create_args[] = {named(FIT2_AUTO_ARGUMENT_PART, KTCL_ONE_ARG),
                                           named(FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES, KTCL_ONE_ARG), END};
constexpr KTCL_ARG_SPEC s_commit_args[] = {named(FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES, KTCL_ONE_ARG), END};
constexpr KTCL_ARG_SPEC s_periphery_args[] = {named(FIT2_AUTO_ARGUMENT_MODE, KTCL_ONE_ARG, s_mode_values),
                                              END};
constexpr KTCL_ARG_SPEC s_timing_args[] = {
    named(FIT2_AUTO_ARGUMENT_FORCE_POST_MAP_ROUTING, KTCL_NO_ARG),
    named(FIT2_AUTO_ARGUMENT_FORCE_TDB_NETLIST_BUILDS_FROM_SCRATCH, KTCL_NO_ARG),
    named(FIT2_AUTO_ARGUMENT_FORCE_TIMING_NETLIST_CREATION, KTCL_NO_ARG),
    named(FIT2_AUTO_ARGUMENT_INVOKE_MODE, KTCL_ONE_ARG, s_invoke_mode_values),
    named(FIT2_AUTO_ARGUMENT_MODE, KTCL_ONE_ARG, s_timing_mode_values),
    named(FIT2_AUTO_ARGUMENT_REQUEST_TYPE, KTCL_ONE_ARG, s_request_type_values),
    named(FIT2_AUTO_ARGUMENT_SKIP_DELAY_ANNOTATION, KTCL_NO_ARG),
    END};
constexpr KTCL_ARG_SPEC s_supports_args[] = {{FIT2_AUTO_ARGUMENT_FAMILY, KTCL_ONE_ARG, 0, 0, nullptr},
                                             named(FIT2_AUTO_ARGUMENT_PART, KTCL_ONE_ARG),
                                             named(FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES, KTCL_ONE_ARG),
                                             END};

using COMMAND_WORK = int (*)(Tcl_Interp*, KTCL_ARGS&);

// One command: its package, name, arguments, whether its options take value words, whether it sends
// the "FIT2_TCL : <command>" debug line after parsing, and its work.
struct COMMAND_ROW {
    const char* package;
    const char* name;
    const KTCL_ARG_SPEC* args;
    bool value_words;
    bool debug_line;
    COMMAND_WORK work;
};

// The twelve commands of ::zentor::fitter in callback-table order, then the one of ::zentor::fitter_internal.
constexpr COMMAND_ROW s_commands[] = {
    {"fitter", "create_fitter_netlist", s_create_args, false, true, fit2_cmd_create_fitter_netlist},
    {"fitter", "commit_fitter_netlist", s_commit_args, false, true, fit2_cmd_commit_fitter_netlist},
    {"fitter", "delete_fitter_netlist", s_no_args, false, true, fit2_cmd_delete_fitter_netlist},
    {"fitter", "fit_place_periphery", s_periphery_args, true, false, fit2_cmd_fit_place_periphery},
    {"fitter", "fit_core_place_and_route", s_no_args, false, false, fit2_cmd_fit_core_place_and_route},
    {"fitter", "fit_delete_timing_netlist", s_no_args, false, false, fit2_cmd_fit_delete_timing_netlist},
    {"fitter", "fit_create_timing_netlist", s_timing_args, true, false, fit2_cmd_fit_create_timing_netlist},
    {"fitter", "fit_process_regtest_mode", s_no_args, false, false, fit2_cmd_fit_process_regtest_mode},
    {"fitter", "fitter_netlist_exists", s_no_args, false, false, fit2_cmd_fitter_netlist_exists},
    {"fitter", "fit_place_periphery_in_interactive_mode", s_no_args, false, false,
     fit2_cmd_fit_place_periphery_in_interactive_mode},
    {"fitter", "fit_place_periphery_completed_successfully", s_no_args, false, false,
     fit2_cmd_fit_place_periphery_completed_successfully},
    {"fitter", "fit_core_place_and_route_completed_successfully", s_no_args, false, false,
     fit2_cmd_fit_core_place_and_route_completed_successfully},
    {"fitter_internal", "fit_supports_tcl_fitter_flow", s_supports_args, false, false,
     fit2_cmd_fit_supports_tcl_fitter_flow},
};

constexpr std::size_t COMMAND_COUNT = std::size(s_commands);
constexpr std::size_t FITTER_COMMAND_COUNT = 12;
static_assert(COMMAND_COUNT == 13, "twelve fitter commands and one internal command");

int option_lookup(std::size_t command, const char* name);

template <std::size_t I> int command_option_lookup(const char* name) {
    return option_lookup(I, name);
}

template <std::size_t... I>
constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> make_definitions(std::index_sequence<I...>) {
    return {{KTCL_CMD_DEFINITION{s_commands[I].package, s_commands[I].name, fit2_auto_argument_enum_to_string,
                                 command_option_lookup<I>,
                                 s_commands[I].value_words ? fit2_auto_value_enum_to_string : nullptr,
                                 s_commands[I].value_words ? fit2_auto_string_to_value_enum : nullptr,
                                 s_commands[I].args, nullptr, nullptr}...}};
}

constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> s_definitions =
    make_definitions(std::make_index_sequence<COMMAND_COUNT>());

int option_lookup(std::size_t command, const char* name) {
    static KTCL_OPTION_LOOKUP<COMMAND_COUNT> s_lookup(s_definitions, s_argument_names, ARGUMENT_COUNT,
                                                      fit2_auto_string_to_argument_enum);
    return s_lookup.lookup(command, name);
}

KTCL_COMMAND_CACHE<COMMAND_COUNT>& command_cache() {
    static KTCL_COMMAND_CACHE<COMMAND_COUNT> s_cache(s_definitions, TAG, FILE_NAME);
    return s_cache;
}

// What every command does: parse, stop at an error or a help request, then the command's work.
int run_command(std::size_t command, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    const int code = args.process_tcl_command_arguments(command_cache().get(command), &help, objc, objv);
    const COMMAND_ROW& row = s_commands[command];
    if (row.debug_line)
        fit2_debug("FIT2_TCL : %s", row.name);
    if (code != TCL_OK || help)
        return code;
    return row.work(interp, args);
}

template <std::size_t I> int command_proc(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    return run_command(I, interp, objc, objv);
}

template <std::size_t... I>
constexpr std::array<KTCL_CALLBACK, FITTER_COMMAND_COUNT + 1>
make_fitter_callbacks(std::index_sequence<I...>) {
    return {{KTCL_CALLBACK{nullptr, s_commands[I].name, command_proc<I>}...,
             KTCL_CALLBACK{nullptr, nullptr, nullptr}}};
}

constexpr std::array<KTCL_CALLBACK, FITTER_COMMAND_COUNT + 1> s_fitter_callbacks =
    make_fitter_callbacks(std::make_index_sequence<FITTER_COMMAND_COUNT>());

constexpr KTCL_CALLBACK s_internal_callbacks[] = {
    {nullptr, s_commands[FITTER_COMMAND_COUNT].name, command_proc<FITTER_COMMAND_COUNT>},
    {nullptr, nullptr, nullptr}};

// One package of the library.
struct PACKAGE {
    const char* name;
    const char* prefix;
    const KTCL_CALLBACK* callbacks;
    const char* no_interp_registering;
    const char* no_interp_unregistering;
};

const PACKAGE s_fitter = {"::zentor::fitter", "fit2_fitter", s_fitter_callbacks.data(),
                          "A Tcl interpreter must exist before registering ::zentor::fitter!",
                          "A Tcl interpreter must exist before unregistering ::zentor::fitter!"};
const PACKAGE s_fitter_internal = {
    "::zentor::fitter_internal", "fit2_fitter_internal", s_internal_callbacks,
    "A Tcl interpreter must exist before registering ::zentor::fitter_internal!",
    "A Tcl interpreter must exist before unregistering ::zentor::fitter_internal!"};

int register_package(const PACKAGE& package) {
    ktcl_begin_package_setup(package.name, VERSION, nullptr, nullptr, false);
    ktcl_register_callbacks(package.callbacks);
    ktcl_end_package_setup();
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        MSG_INTERNAL_ERROR::report(package.no_interp_registering, TAG, __FILE__, __LINE__);
    return Tcl_PkgProvide(interp, package.name, VERSION);
}

void unregister_package(const PACKAGE& package) {
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        MSG_INTERNAL_ERROR::report(package.no_interp_unregistering, TAG, __FILE__, __LINE__);
    ktcl_begin_package_setup(package.name, VERSION, "placeflow", package.prefix, true);
    ktcl_unregister_package(interp);
    ktcl_end_package_setup();
}

// Registers a package for its init: a Tcl_PkgProvide that fails leaves Tcl's text in the init's
// interpreter too.
int init_package(Tcl_Interp* interp, const PACKAGE& package) {
    return ktcl_package_init_step(interp, [&package] { return register_package(package); });
}

// At load: the two static packages, unless the library is loaded as a dynamic package.
const bool s_static_packages_declared = [] {
    if (ktcl_is_dynamically_loading() || ktcl_loaded_by_tcl())
        return false;
    Tcl_StaticPackage(nullptr, "Fitter", Fitter_Init, nullptr);
    Tcl_StaticPackage(nullptr, "Fitter_internal", Fitter_internal_Init, nullptr);
    return true;
}();

const KTCL_UNLOAD_UNREGISTER s_fitter_unload(fit2_fitter_unregister_tcl);
const KTCL_UNLOAD_UNREGISTER s_fitter_internal_unload(fit2_fitter_internal_unregister_tcl);

} // namespace

const char* fit2_auto_argument_enum_to_string(int value) {
    names();
    if (value < 1 || value > ARGUMENT_COUNT)
        MSG_INTERNAL_ERROR::report("The calling function has passed an illegal FIT2_AUTO_ARGUMENT_ENUM", TAG,
                                   __FILE__, __LINE__);
    return s_argument_names[value];
}

const char* fit2_auto_value_enum_to_string(int value) {
    names();
    if (value < 1 || value > VALUE_COUNT)
        MSG_INTERNAL_ERROR::report("The calling function has passed an illegal FIT2_AUTO_VALUE_ENUM", TAG,
                                   __FILE__, __LINE__);
    return s_value_names[value];
}

int fit2_auto_string_to_argument_enum(const char* name) {
    return ktcl_exact_lookup(names().arguments, ARGUMENT_COUNT, name);
}

int fit2_auto_string_to_value_enum(const char* name) {
    return ktcl_exact_lookup(names().values, VALUE_COUNT, name);
}

const KTCL_CALLBACK* fit2_fitter_callbacks() {
    return s_fitter_callbacks.data();
}

const KTCL_CALLBACK* fit2_fitter_internal_callbacks() {
    return s_internal_callbacks;
}

const KTCL_CMD_DEFINITION* fit2_command_definition(const char* command) {
    for (const KTCL_CMD_DEFINITION& definition : s_definitions)
        if (command != nullptr && std::strcmp(definition.command, command) == 0)
            return &definition;
    return nullptr;
}

int fit2_fitter_register_tcl() {
    return register_package(s_fitter);
}

void fit2_fitter_unregister_tcl() {
    unregister_package(s_fitter);
}

int fit2_fitter_internal_register_tcl() {
    return register_package(s_fitter_internal);
}

void fit2_fitter_internal_unregister_tcl() {
    unregister_package(s_fitter_internal);
}

int Fitter_Init(Tcl_Interp* interp) {
    Tcl_StaticPackage(nullptr, "Fitter_internal", Fitter_internal_Init, nullptr);
    return init_package(interp, s_fitter);
}

int Fitter_internal_Init(Tcl_Interp* interp) {
    Tcl_StaticPackage(nullptr, "Fitter", Fitter_Init, nullptr);
    return init_package(interp, s_fitter_internal);
}

int Fitter_Unload(Tcl_Interp* interp, int) {
    return ktcl_package_unload_step(interp, fit2_fitter_unregister_tcl);
}

int Fitter_internal_Unload(Tcl_Interp* interp, int) {
    return ktcl_package_unload_step(interp, fit2_fitter_internal_unregister_tcl);
}

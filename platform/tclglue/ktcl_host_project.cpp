#include "tclglue/ktcl_host_project.h"

#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "compframe/zcu_framework.h"
#include "ktcl_table_sys.h"
#include "msgcore/msg_post.h"
#include "projectcore/pjc_project.h"
#include "standin/standin_reset.h"
#include "tclglue/ktcl_internal.h"
#include "tclglue/ktcl_package.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const char* const FILE_NAME = __FILE__;

// The host package's arguments; like every package's, they begin with the help options.
enum HOST_ARGUMENT : int {
    HOST_ARG_H = 1,
    HOST_ARG_HELP,
    HOST_ARG_LONG_HELP,
    HOST_ARG_FOLDER,
    HOST_ARG_LEVEL,
    HOST_ARG_ON,
    HOST_ARG_FILE_NAME,
    HOST_ARG_PREFIX,
    HOST_ARG_SECONDS,
    HOST_ARG_COUNT = HOST_ARG_SECONDS
};

// Indexed by the argument value; entry 0 is never a name.
const char* const s_argument_names[HOST_ARG_COUNT + 1] = {"",      "h",  "help",     "long_help", "folder",
                                                          "level", "on", "fileName", "prefix",
                                                          "seconds"};

const char* argument_name(int arg) {
    return arg >= 1 && arg <= HOST_ARG_COUNT ? s_argument_names[arg] : nullptr;
}

// The exact-name hash of the argument names, built on first use.
struct ARGUMENT_NAMES {
    ARGUMENT_NAMES() {
        for (int arg = 1; arg <= HOST_ARG_COUNT; ++arg)
            hash[s_argument_names[arg]] = arg;
    }
    KTCL_NAME_HASH hash;
};

int exact_argument(const char* name) {
    static const ARGUMENT_NAMES s_names;
    return ktcl_exact_lookup(s_names.hash, HOST_ARG_COUNT, name);
}

// Every host command takes required values by position only.
constexpr KTCL_ARG_SPEC s_open_project_args[] = {{HOST_ARG_FOLDER, KTCL_ONE_ARG, 1, 0, nullptr},
                                                 {0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_debug_level_args[] = {{HOST_ARG_LEVEL, KTCL_ONE_ARG, 1, 0, nullptr},
                                                {0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_ipc_sh_mode_args[] = {{HOST_ARG_ON, KTCL_ONE_ARG, 1, 0, nullptr},
                                                {0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_load_args[] = {{HOST_ARG_FILE_NAME, KTCL_ONE_ARG, 1, 0, nullptr},
                                         {HOST_ARG_PREFIX, KTCL_ONE_ARG, 1, 0, nullptr},
                                         {0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_freeze_clock_args[] = {{HOST_ARG_SECONDS, KTCL_ONE_ARG, 1, 0, nullptr},
                                                 {0, 0, 0, 0, nullptr}};

constexpr std::size_t HOST_COMMAND_COUNT = 5;
int option_lookup(std::size_t command, const char* name);
template <std::size_t I> int command_option_lookup(const char* name) {
    return option_lookup(I, name);
}

const std::array<KTCL_CMD_DEFINITION, HOST_COMMAND_COUNT> s_definitions = {{
    {"host", "open_project", argument_name, command_option_lookup<0>, nullptr, nullptr, s_open_project_args,
     nullptr, nullptr},
    {"host", "set_debug_print_level", argument_name, command_option_lookup<1>, nullptr, nullptr,
     s_debug_level_args, nullptr, nullptr},
    {"host", "set_ipc_sh_mode", argument_name, command_option_lookup<2>, nullptr, nullptr, s_ipc_sh_mode_args,
     nullptr, nullptr},
    {"host", "load", argument_name, command_option_lookup<3>, nullptr, nullptr, s_load_args, nullptr,
     nullptr},
    {"host", "freeze_clock", argument_name, command_option_lookup<4>, nullptr, nullptr, s_freeze_clock_args,
     nullptr, nullptr},
}};

int option_lookup(std::size_t command, const char* name) {
    static KTCL_OPTION_LOOKUP<HOST_COMMAND_COUNT> s_lookup(s_definitions, s_argument_names, HOST_ARG_COUNT,
                                                           exact_argument);
    return s_lookup.lookup(command, name);
}

KTCL_COMMAND_CACHE<HOST_COMMAND_COUNT>& command_cache() {
    static KTCL_COMMAND_CACHE<HOST_COMMAND_COUNT> s_cache(s_definitions, KTCL_TAG, FILE_NAME);
    return s_cache;
}

std::unique_ptr<CMP_PROJECT>& open_project_slot() {
    static std::unique_ptr<CMP_PROJECT> s_project;
    return s_project;
}

void reset_open_project() {
    open_project_slot().reset();
}

const bool s_reset_registered = standin_register_reset("tclglue.project", reset_open_project);

int host_open_project(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    if (ktcl_parse_host_arguments("open_project", args, &help, objc, objv) != TCL_OK || help)
        return help ? TCL_OK : TCL_ERROR;
    std::string folder = args.get_one_arg_pos_option(0);
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_with_progress(folder, &error);
    if (project == nullptr) {
        ktcl_error_msg(interp, ("ERROR: " + error).c_str());
        return TCL_ERROR;
    }
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    if (framework == nullptr) {
        ktcl_error_msg(interp, "ERROR: the process has no compiler framework");
        return TCL_ERROR;
    }
    // A project opened after another in this interpreter starts from the defaults: what was set for the
    // one before is gone (options set before the first project is opened are that project's).
    if (open_project_slot() != nullptr)
        framework->start_project();
    framework->set_facade(project->get_facade());
    framework->set_project_facade(project->get_facade());
    // A run after one that released the databases reads them again from the folder.
    framework->set_project_reopener([folder]() -> CMP_FACADE* {
        std::string reopen_error;
        std::unique_ptr<CMP_PROJECT> again = cmp_open_project_with_progress(folder, &reopen_error);
        if (again == nullptr) {
            msg_print_console_line("ERROR: " + reopen_error);
            return nullptr;
        }
        CMP_FACADE* facade = again->get_facade();
        ZCU_FRAMEWORK::get_zcu_instance()->set_project_facade(facade);
        open_project_slot() = std::move(again);
        return facade;
    });
    framework->set_cap(project->get_revision_name());
    framework->set_rpt_name(project->get_revision_name());
    framework->set_project(project->get_folder());
    // The project is the process's current one, its revision the active one.
    PJC_PROJECT::open_current_project(std::filesystem::path(project->get_folder()).filename().string())
        ->set_active_revision_name(project->get_revision_name());
    Tcl_SetObjResult(interp, Tcl_NewStringObj(project->get_revision_name().c_str(), -1));
    open_project_slot() = std::move(project);
    return TCL_OK;
}

int host_set_debug_print_level(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    if (ktcl_parse_host_arguments("set_debug_print_level", args, &help, objc, objv) != TCL_OK || help)
        return help ? TCL_OK : TCL_ERROR;
    int level = 0;
    if (Tcl_GetIntFromObj(nullptr, args.get_tcl_obj_one_arg_option(HOST_ARG_LEVEL), &level) != TCL_OK) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::set_debug_print_level needs an integer level");
        return TCL_ERROR;
    }
    msg_set_debug_print_level(level);
    return TCL_OK;
}

// A graphical host runs its scripts in the interactive shell mode.
int host_set_ipc_sh_mode(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    if (ktcl_parse_host_arguments("set_ipc_sh_mode", args, &help, objc, objv) != TCL_OK || help)
        return help ? TCL_OK : TCL_ERROR;
    int on = 0;
    if (Tcl_GetBooleanFromObj(nullptr, args.get_tcl_obj_one_arg_option(HOST_ARG_ON), &on) != TCL_OK) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::set_ipc_sh_mode needs a boolean");
        return TCL_ERROR;
    }
    ktcl_set_ipc_sh_mode(on != 0);
    return TCL_OK;
}

} // namespace

int ktcl_parse_host_arguments(const char* command, KTCL_ARGS& args, bool* help, int objc,
                              Tcl_Obj* const objv[]) {
    for (std::size_t i = 0; i < HOST_COMMAND_COUNT; ++i)
        if (std::strcmp(s_definitions[i].command, command) == 0)
            return args.process_tcl_command_arguments(command_cache().get(i), help, objc, objv);
    MSG_INTERNAL_ERROR::report((std::string("no host command ") + command).c_str(), KTCL_TAG, FILE_NAME,
                               __LINE__);
}

bool ktcl_create_host_project_commands(Tcl_Interp* interp) {
    return ktcl_create_host_command(interp, "open_project", host_open_project, true) &&
           ktcl_create_host_command(interp, "set_debug_print_level", host_set_debug_print_level, true) &&
           ktcl_create_host_command(interp, "set_ipc_sh_mode", host_set_ipc_sh_mode, true);
}

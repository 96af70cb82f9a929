#include "zdbg_tcl_args_auto.h"

#include "asmdbg_export.h"

#include "ktcl_table_sys.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_user_error.h"
#include "projectcore/pjc_project.h"
#include "tclglue/ktcl_package.h"

#include <algorithm>
#include <array>
#include <list>
#include <string>

namespace {

#define ZDBG_TAG "ZDBG"
const char* const FILE_NAME = __FILE__;
const char* const PACKAGE = "::zentor::asmdbg";
const char* const VERSION = "1.0";

const MEM_INITIALIZER s_mem_initializer(ZDBG_TAG);

[[noreturn]] void zdbg_error(const char* text) {
    MSG_INTERNAL_ERROR::report(text, ZDBG_TAG, FILE_NAME, __LINE__);
}

// Indexed by the argument value; entry 0 is never a name.
const char* const s_argument_names[ZDBG_AUTO_ARGUMENT_COUNT + 1] = {
    "", "h", "help", "long_help", "file name", "flow name then arguments"};

// Only the help options are looked up by name; the commands' own values are positional.
struct HELP_NAMES {
    HELP_NAMES() {
        for (int value = ZDBG_AUTO_ARGUMENT_H; value <= ZDBG_AUTO_ARGUMENT_LONG_HELP; ++value)
            hash[s_argument_names[value]] = value;
    }
    KTCL_NAME_HASH hash;
};

const KTCL_NAME_HASH& help_names() {
    static const HELP_NAMES s_names;
    return s_names.hash;
}

constexpr KTCL_ARG_SPEC s_no_args[] = {{0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_run_flow_args[] = {
    {ZDBG_AUTO_ARGUMENT_FLOW_NAME_THEN_ARGUMENTS, KTCL_MULT_ARG, 1, 1, nullptr}, {0, 0, 0, 0, nullptr}};
constexpr KTCL_ARG_SPEC s_dump_ffit_args[] = {{ZDBG_AUTO_ARGUMENT_FILE_NAME, KTCL_ONE_ARG, 1, 0, nullptr},
                                              {0, 0, 0, 0, nullptr}};

enum COMMAND : std::size_t { INITIALIZE_DEBUG_ENV, RUN_FLOW, DUMP_FFIT, COMMAND_COUNT };

template <std::size_t I> int command_option_lookup(const char* name) {
    return zdbg_asmdbg_option_lookup(static_cast<int>(I), name);
}

const std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> s_definitions = {{
    {"asmdbg", "asmdbg_initialize_debug_env", zdbg_auto_argument_enum_to_string,
     command_option_lookup<INITIALIZE_DEBUG_ENV>, nullptr, nullptr, s_no_args, nullptr, nullptr},
    {"asmdbg", "asmdbg_run_flow", zdbg_auto_argument_enum_to_string, command_option_lookup<RUN_FLOW>, nullptr,
     nullptr, s_run_flow_args, nullptr, nullptr},
    {"asmdbg", "asmdbg_dump_ffit", zdbg_auto_argument_enum_to_string, command_option_lookup<DUMP_FFIT>,
     nullptr, nullptr, s_dump_ffit_args, nullptr, nullptr},
}};

KTCL_COMMAND_CACHE<COMMAND_COUNT>& command_cache() {
    static KTCL_COMMAND_CACHE<COMMAND_COUNT> s_cache(s_definitions, ZDBG_TAG, FILE_NAME);
    return s_cache;
}

// Parses the command's words into args; help, a parse error or a missing value answer at once.
int parse(COMMAND command, KTCL_ARGS* args, bool* help, int argc, const char* argv[]) {
    if (args == nullptr)
        zdbg_error("args != 0");
    return args->process_tcl_command_arguments(command_cache().get(command), help, argc, argv);
}

int initialize_debug_env(Tcl_Interp* interp) {
    PJC_PROJECT* project = PJC_PROJECT::get_current_project();
    if (project == nullptr) {
        ktcl_error_msg(
            interp, "ERROR: Open project does not exist. Open an existing project or create a new project.");
        return TCL_ERROR;
    }
    PJC_REVISION* revision = project->get_active_revision();
    if (revision == nullptr) {
        project->release();
        ktcl_error_msg(interp, "ERROR: Unable to find active revision. Specify an active revision name using "
                               "\"set_current_revision <revision name>\".");
        return TCL_ERROR;
    }
    revision->release();
    const std::string name = project->get_name();
    project->release();
    asmdbg_init_debug_env(name.c_str());
    return TCL_OK;
}

template <COMMAND C> int command_proc(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    KTCL_ARGS args;
    bool help = false;
    const int code = parse(C, &args, &help, argc, argv);
    if (code != TCL_OK || help)
        return code;
    switch (C) {
    case INITIALIZE_DEBUG_ENV:
        return initialize_debug_env(interp);
    case RUN_FLOW: {
        // The flow takes the list as its own; the argument object keeps the words.
        std::list<const char*>* values = args.get_mult_arg_pos_option();
        std::list<const char*> none;
        // A flow name that names no flow is the user's mistake: refused naming it and the flows there are.
        if (values != nullptr && !values->empty() && values->front() != nullptr) {
            const std::vector<std::string> names = asmdbg_debug_flow_names();
            const std::string name = values->front();
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                std::string known;
                for (const std::string& each : names)
                    known += (known.empty() ? "" : ", ") + each;
                throw MSG_USER_ERROR_EXCEPTION("run_debug_flow: no debug flow is named \"" + name +
                                               "\"; the flows are " + known);
            }
        }
        asmdbg_run_debug_flow(values != nullptr ? values : &none);
        return TCL_OK;
    }
    case DUMP_FFIT:
        asmdbg_dump_ffit_file(args.get_one_arg_pos_option(0));
        return TCL_OK;
    case COMMAND_COUNT:
        break;
    }
    return TCL_OK;
}

const KTCL_CALLBACK s_callbacks[] = {
    {command_proc<DUMP_FFIT>, "asmdbg_dump_ffit", nullptr},
    {command_proc<RUN_FLOW>, "asmdbg_run_flow", nullptr},
    {command_proc<INITIALIZE_DEBUG_ENV>, "asmdbg_initialize_debug_env", nullptr},
    {nullptr, nullptr, nullptr},
};

const bool s_static_package_declared = [] {
    if (ktcl_is_dynamically_loading() || ktcl_loaded_by_tcl())
        return false;
    Tcl_StaticPackage(nullptr, "Asmdbg", Asmdbg_Init, nullptr);
    return true;
}();

const KTCL_UNLOAD_UNREGISTER s_unload(zdbg_asmdbg_unregister_tcl);

} // namespace

const char* zdbg_auto_argument_enum_to_string(int value) {
    if (value < 1 || value > ZDBG_AUTO_ARGUMENT_COUNT)
        zdbg_error("The calling function has passed an illegal ZDBG_AUTO_ARGUMENT_ENUM");
    return s_argument_names[value];
}

int zdbg_auto_string_to_argument_enum(const char* name) {
    const int value = ktcl_exact_lookup(help_names(), ZDBG_AUTO_ARGUMENT_COUNT, name);
    return value == 0 ? ZDBG_AUTO_ARGUMENT_COUNT + 1 : value;
}

int zdbg_asmdbg_option_lookup(int index, const char* name) {
    static KTCL_OPTION_LOOKUP<COMMAND_COUNT> s_lookup(
        s_definitions, s_argument_names, ZDBG_AUTO_ARGUMENT_COUNT, zdbg_auto_string_to_argument_enum);
    if (index < 0 || static_cast<std::size_t>(index) >= COMMAND_COUNT)
        return 0;
    return s_lookup.lookup(static_cast<std::size_t>(index), name);
}

int zdbg_asmdbg_register_tcl() {
    ktcl_begin_package_setup(PACKAGE, VERSION, nullptr, nullptr, false);
    ktcl_register_callbacks(s_callbacks);
    ktcl_end_package_setup();
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        zdbg_error("A Tcl interpreter must exist before registering ::zentor::asmdbg!");
    return Tcl_PkgProvide(interp, PACKAGE, VERSION);
}

void zdbg_asmdbg_unregister_tcl() {
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        zdbg_error("A Tcl interpreter must exist before unregistering ::zentor::asmdbg!");
    ktcl_begin_package_setup(PACKAGE, VERSION, "debugtcl", "zdbg_asmdbg", true);
    ktcl_unregister_package(interp);
    ktcl_end_package_setup();
}

// Tcl's signatures; the work is on the glue's interpreter, so the arguments are not used.
int Asmdbg_Init(Tcl_Interp* interp) {
    return ktcl_package_init_step(interp, zdbg_asmdbg_register_tcl);
}

int Asmdbg_Unload(Tcl_Interp* interp, int) {
    return ktcl_package_unload_step(interp, zdbg_asmdbg_unregister_tcl);
}

#include "tclglue/ktcl_package.h"

#include "tclglue/ktcl_host_project.h"

#include "gencore/gen_env.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_user_error.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"
#include "tclglue/ktcl_internal.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <set>
#include <string>

const char* const KTCL_HOST_PACKAGE = "::zentor::host";
const char* const KTCL_HOST_VERSION = "1.0";

namespace {

const char* const s_assoc_key = "::zentor::host";

// One command the glue created; lives exactly as long as the Tcl command (freed by its delete proc).
struct KTCL_COMMAND_RECORD {
    std::string package;
    KTCL_CALLBACK callback;
    Tcl_Interp* interp;
    Tcl_Command token;
};

// A registered package whose provision is logged once it is present in its interpreter.
struct KTCL_PENDING_PROVIDE {
    std::string package;
    Tcl_Interp* interp; // preserved while pending
    bool armed;         // the interpreter was asked for after the set-up ended
};

struct KTCL_SETUP {
    bool open = false;
    bool unregister = false;
    std::string package;
    std::vector<KTCL_CALLBACK> callbacks;
};

struct KTCL_STATE {
    Tcl_Interp* interp = nullptr;
    std::vector<Tcl_Interp*> running; // interpreters of the glue commands and loads now running
    int dynamic_loads = 0;
    bool ipc_sh_mode = false;
    KTCL_SETUP setup;
    std::vector<KTCL_COMMAND_RECORD*> commands;
    std::vector<KTCL_PENDING_PROVIDE> pending;
};

KTCL_STATE& state() {
    static KTCL_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

const bool s_reset_registered = standin_register_reset("tclglue", ktcl_reset);

[[noreturn]] void glue_error(const std::string& text) {
    MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
}

std::string text_or_null(const char* text) {
    return text != nullptr ? text : "null";
}

void release_pending(std::size_t index) {
    Tcl_Release(state().pending[index].interp);
    state().pending.erase(state().pending.begin() + static_cast<std::ptrdiff_t>(index));
}

// Logs the provision of every armed package now present in its interpreter.
void flush_provides() {
    auto& pending = state().pending;
    for (std::size_t i = 0; i < pending.size();) {
        Tcl_Interp* interp = pending[i].interp;
        if (Tcl_InterpDeleted(interp)) {
            release_pending(i);
            continue;
        }
        if (pending[i].armed) {
            Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
            const char* version = Tcl_PkgPresentEx(interp, pending[i].package.c_str(), nullptr, 0, nullptr);
            std::string provided = version != nullptr ? version : "";
            Tcl_RestoreInterpState(interp, saved);
            if (version != nullptr) {
                call_log().add("provide " + pending[i].package + " " + provided);
                release_pending(i);
                continue;
            }
        }
        ++i;
    }
}

void log_call(const std::string& line) {
    flush_provides();
    call_log().add(line);
}

void forget_interpreter(ClientData, Tcl_Interp* interp) {
    if (state().interp == interp)
        state().interp = nullptr;
}

void adopt_interpreter(Tcl_Interp* interp) {
    state().interp = interp;
    Tcl_SetAssocData(interp, s_assoc_key, forget_interpreter, nullptr);
}

void command_deleted(ClientData data) {
    auto* record = static_cast<KTCL_COMMAND_RECORD*>(data);
    auto& commands = state().commands;
    commands.erase(std::remove(commands.begin(), commands.end(), record), commands.end());
    delete record;
}

// Marks an interpreter as running glue code for the life of the object.
class RUNNING_SCOPE {
public:
    explicit RUNNING_SCOPE(Tcl_Interp* interp) { state().running.push_back(interp); }
    ~RUNNING_SCOPE() { state().running.pop_back(); }
    RUNNING_SCOPE(const RUNNING_SCOPE&) = delete;
    RUNNING_SCOPE& operator=(const RUNNING_SCOPE&) = delete;
};

// Runs C++ code called from Tcl; no exception crosses back into Tcl's C frames. The error result reads
// as an internal error with its text (and module tag).
template <typename FN> int run_guarded(Tcl_Interp* interp, FN&& fn) {
    RUNNING_SCOPE scope(interp);
    std::string text = "ERROR: Unknown C++ exception";
    try {
        return fn();
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        text = msg_format_internal_error(e);
    } catch (const MSG_USER_ERROR_EXCEPTION& e) {
        // The user's input is at fault: its text as it is, with an error code a script can test.
        Tcl_SetObjResult(interp, Tcl_NewStringObj(e.what(), -1));
        Tcl_SetErrorCode(interp, "ZENTOR", "INPUT", nullptr);
        return TCL_ERROR;
    } catch (const std::exception& e) {
        text = msg_format_internal_error(e.what(), "");
    } catch (...) {
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_ERROR;
}

int string_command(ClientData data, Tcl_Interp* interp, int argc, const char* argv[]) {
    Tcl_CmdProc* proc = static_cast<KTCL_COMMAND_RECORD*>(data)->callback.str_proc;
    return run_guarded(interp, [&] { return proc(nullptr, interp, argc, argv); });
}

int object_command(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    Tcl_ObjCmdProc* proc = static_cast<KTCL_COMMAND_RECORD*>(data)->callback.obj_proc;
    return run_guarded(interp, [&] { return proc(nullptr, interp, objc, objv); });
}

// The namespace of a package: its name, qualified from the global namespace.
std::string package_namespace(const std::string& package) {
    return package.compare(0, 2, "::") == 0 ? package : "::" + package;
}

// The commands a fresh interpreter has in its global namespace: Tcl's own. Read once from an interpreter
// of our own, so that what a script imported or defined before does not count.
const std::set<std::string>& tcl_own_commands() {
    static const std::set<std::string> s_own = [] {
        std::set<std::string> own;
        Tcl_Interp* fresh = Tcl_CreateInterp();
        if (fresh != nullptr) {
            if (Tcl_Eval(fresh, "info commands") == TCL_OK) {
                Tcl_Obj* list = Tcl_GetObjResult(fresh);
                int count = 0;
                Tcl_Obj** items = nullptr;
                if (Tcl_ListObjGetElements(fresh, list, &count, &items) == TCL_OK)
                    for (int i = 0; i < count; ++i)
                        own.insert(Tcl_GetString(items[i]));
            }
            Tcl_DeleteInterp(fresh);
        }
        return own;
    }();
    return s_own;
}

// Adds the command (a plain name) to the export list of its namespace, which exists once a command of it
// was created. A command named as one of Tcl's own stays callable by its full name but is not exported:
// `namespace import <package>::*` would otherwise fail on it, or hide Tcl's command.
bool export_command(Tcl_Interp* interp, const std::string& space, const char* name) {
    Tcl_Namespace* ns = Tcl_FindNamespace(interp, space.c_str(), nullptr, 0);
    if (ns == nullptr)
        return false;
    if (tcl_own_commands().count(name) != 0)
        return true;
    return Tcl_Export(interp, ns, name, 0) == TCL_OK;
}

// Each command goes into the package's namespace and is exported from it, so scripts call it qualified
// or `namespace import` it.
void create_commands(Tcl_Interp* interp) {
    KTCL_SETUP& setup = state().setup;
    const std::string space = package_namespace(setup.package);
    for (const KTCL_CALLBACK& callback : setup.callbacks) {
        const std::string name = space + "::" + callback.name;
        auto* record = new KTCL_COMMAND_RECORD{setup.package, callback, interp, nullptr};
        Tcl_Command token =
            callback.str_proc != nullptr
                ? Tcl_CreateCommand(interp, name.c_str(), string_command, record, command_deleted)
                : Tcl_CreateObjCommand(interp, name.c_str(), object_command, record, command_deleted);
        if (token == nullptr) {
            delete record;
            glue_error("ktcl_end_package_setup: Tcl could not create the command " + name);
        }
        record->token = token;
        state().commands.push_back(record);
        if (!export_command(interp, space, callback.name))
            glue_error("ktcl_end_package_setup: Tcl could not export the command " + name);
    }
}

void delete_commands(Tcl_Interp* interp, const std::string* package) {
    std::vector<KTCL_COMMAND_RECORD*> doomed;
    for (KTCL_COMMAND_RECORD* record : state().commands)
        if ((interp == nullptr || record->interp == interp) &&
            (package == nullptr || record->package == *package))
            doomed.push_back(record);
    for (KTCL_COMMAND_RECORD* record : doomed)
        Tcl_DeleteCommandFromToken(record->interp, record->token); // frees the record
}

std::string init_symbol(const std::string& prefix) {
    std::string symbol = prefix;
    for (std::size_t i = 0; i < symbol.size(); ++i)
        symbol[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(symbol[i]))
                                             : std::tolower(static_cast<unsigned char>(symbol[i])));
    return symbol + "_Init";
}

bool is_prefix_word(const char* prefix) {
    if (*prefix == '\0')
        return false;
    for (const char* c = prefix; *c != '\0'; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return false;
    return true;
}

// ::zentor::host::load fileName prefix: loads a package library and runs its init <Prefix>_Init.
int host_load(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    if (ktcl_parse_host_arguments("load", args, &help, objc, objv) != TCL_OK || help)
        return help ? TCL_OK : TCL_ERROR;
    // The command takes its two values by position only, so they are the call's two words.
    Tcl_Obj* file_obj = objv[1];
    const char* file = args.get_one_arg_pos_option(0);
    const char* prefix = args.get_one_arg_pos_option(1);
    if (*file == '\0' || !is_prefix_word(prefix)) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::load needs a library file and a package prefix of "
                               "letters, digits and underscores.");
        return TCL_ERROR;
    }
    adopt_interpreter(interp);
    std::string symbol = init_symbol(prefix);
    const char* symbols[] = {symbol.c_str(), nullptr};
    Tcl_PackageInitProc* init = nullptr;
    Tcl_LoadHandle handle = nullptr; // never unloaded: the libraries stay for the process
    struct LOADING {
        LOADING() { ++state().dynamic_loads; }
        ~LOADING() { --state().dynamic_loads; }
    } loading;
    int code = run_guarded(interp, [&] {
        if (Tcl_LoadFile(interp, file_obj, symbols, 0, &init, &handle) != TCL_OK)
            return TCL_ERROR;
        return init(interp);
    });
    flush_provides();
    return code;
}

int host_command(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    Tcl_ObjCmdProc* proc = static_cast<KTCL_CALLBACK*>(data)->obj_proc;
    return run_guarded(interp, [&] { return proc(nullptr, interp, objc, objv); });
}

void host_command_deleted(ClientData data) {
    delete static_cast<KTCL_CALLBACK*>(data);
}

} // namespace

bool ktcl_create_host_command(Tcl_Interp* interp, const char* name, Tcl_ObjCmdProc* proc, bool exported) {
    const std::string space = package_namespace(KTCL_HOST_PACKAGE);
    auto* callback = new KTCL_CALLBACK{nullptr, name, proc};
    if (Tcl_CreateObjCommand(interp, (space + "::" + name).c_str(), host_command, callback,
                             host_command_deleted) == nullptr) {
        delete callback;
        return false;
    }
    return !exported || export_command(interp, space, name);
}

Tcl_Interp* ktcl_reporting_interpreter() {
    return state().running.empty() ? state().interp : state().running.back();
}

void ktcl_begin_package_setup(const char* package, const char* version, const char* library,
                              const char* prefix, bool unregister) {
    log_call("begin " + text_or_null(package) + " " + text_or_null(version) + " " + text_or_null(library) +
             " " + text_or_null(prefix) + (unregister ? " true" : " false"));
    KTCL_SETUP& setup = state().setup;
    if (setup.open) {
        std::string open_package = setup.package;
        setup = KTCL_SETUP();
        glue_error("ktcl_begin_package_setup: the set-up of " + open_package + " was not ended");
    }
    if (package == nullptr || *package == '\0')
        glue_error("ktcl_begin_package_setup: no package name");
    setup.open = true;
    setup.unregister = unregister;
    setup.package = package;
    setup.callbacks.clear();
}

void ktcl_register_callbacks(const KTCL_CALLBACK* callbacks) {
    KTCL_SETUP& setup = state().setup;
    std::string line = "register";
    std::vector<KTCL_CALLBACK> table;
    bool valid = callbacks != nullptr;
    for (const KTCL_CALLBACK* callback = callbacks; valid; ++callback) {
        if (callback->name == nullptr && callback->str_proc == nullptr && callback->obj_proc == nullptr)
            break;
        valid = callback->name != nullptr && *callback->name != '\0' &&
                (callback->str_proc == nullptr) != (callback->obj_proc == nullptr);
        if (valid) {
            table.push_back(*callback);
            line += std::string(" ") + callback->name;
        }
    }
    log_call(line);
    if (!setup.open || setup.unregister) {
        setup = KTCL_SETUP();
        glue_error("ktcl_register_callbacks: no registering package set-up is open");
    }
    if (!valid) {
        setup = KTCL_SETUP();
        glue_error("ktcl_register_callbacks: every callback needs a name and exactly one procedure");
    }
    setup.callbacks.insert(setup.callbacks.end(), table.begin(), table.end());
}

void ktcl_end_package_setup() {
    log_call("end");
    KTCL_SETUP& setup = state().setup;
    if (!setup.open)
        glue_error("ktcl_end_package_setup: no package set-up is open");
    Tcl_Interp* interp = state().interp;
    if (!setup.unregister && interp != nullptr) {
        try {
            create_commands(interp);
        } catch (...) {
            setup = KTCL_SETUP();
            throw;
        }
        Tcl_Preserve(interp);
        state().pending.push_back({setup.package, interp, false});
    }
    setup = KTCL_SETUP();
}

Tcl_Interp* ktcl_get_interpreter() {
    log_call("interpreter");
    Tcl_Interp* interp = state().interp;
    for (auto& pending : state().pending)
        if (pending.interp == interp)
            pending.armed = true;
    return interp;
}

void ktcl_unregister_package(Tcl_Interp* interp) {
    KTCL_SETUP& setup = state().setup;
    log_call("unregister " + (setup.open ? setup.package : std::string("null")));
    if (!setup.open || !setup.unregister) {
        setup = KTCL_SETUP();
        glue_error("ktcl_unregister_package: no unregistering package set-up is open");
    }
    ZEN_CHECK(interp != nullptr, KTCL_TAG);
    delete_commands(interp, &setup.package);
    auto& pending = state().pending;
    for (std::size_t i = 0; i < pending.size();) {
        if (pending[i].interp == interp && pending[i].package == setup.package)
            release_pending(i);
        else
            ++i;
    }
}

bool ktcl_is_dynamically_loading() {
    return state().dynamic_loads > 0;
}

void ktcl_error_msg(Tcl_Interp* interp, const char* text) {
    ZEN_CHECK(interp != nullptr, KTCL_TAG);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text != nullptr ? text : "", -1));
}

bool ktcl_run_internal_tcl_cmd(Tcl_Interp* interp, const char* command, bool keep_result) {
    ZEN_CHECK(interp != nullptr && command != nullptr, KTCL_TAG);
    int code = Tcl_EvalEx(interp, command, -1, TCL_EVAL_GLOBAL);
    if (!keep_result)
        Tcl_ResetResult(interp);
    return code == TCL_OK;
}

int ktcl_run_internal_tcl_cmd_get_int_result(Tcl_Interp* interp, const char* command, int def) {
    ZEN_CHECK(interp != nullptr && command != nullptr, KTCL_TAG);
    if (Tcl_EvalEx(interp, command, -1, TCL_EVAL_GLOBAL) != TCL_OK)
        return def;
    int value = 0;
    if (Tcl_GetIntFromObj(nullptr, Tcl_GetObjResult(interp), &value) != TCL_OK)
        return def;
    return value;
}

bool ktcl_require_tcl_package(Tcl_Interp* interp, const char* package) {
    ZEN_CHECK(interp != nullptr && package != nullptr, KTCL_TAG);
    return Tcl_PkgRequire(interp, package, nullptr, 0) != nullptr;
}

bool ktcl_is_ipc_sh_mode() {
    return state().ipc_sh_mode;
}

extern "C" int Zentor_host_Init(Tcl_Interp* interp) {
    if (interp == nullptr)
        return TCL_ERROR;
    adopt_interpreter(interp);
    // load stays unexported: importing it would clash with Tcl's own load.
    if (!ktcl_create_host_command(interp, "load", host_load, false))
        return TCL_ERROR;
    if (!ktcl_create_host_project_commands(interp))
        return TCL_ERROR;
    if (!ktcl_create_host_clock_commands(interp))
        return TCL_ERROR;
    return Tcl_PkgProvide(interp, KTCL_HOST_PACKAGE, KTCL_HOST_VERSION);
}

std::vector<std::string> ktcl_get_call_log() {
    flush_provides();
    return call_log().lines();
}

void ktcl_clear_call_log() {
    flush_provides();
    call_log().clear();
}

void ktcl_set_ipc_sh_mode(bool on) {
    state().ipc_sh_mode = on;
}

void ktcl_reset() {
    KTCL_STATE& s = state();
    delete_commands(nullptr, nullptr);
    while (!s.pending.empty())
        release_pending(s.pending.size() - 1);
    s.interp = nullptr;
    s.dynamic_loads = 0;
    s.ipc_sh_mode = false;
    s.setup = KTCL_SETUP();
    call_log().clear();
}

KTCL_UNLOAD_UNREGISTER::~KTCL_UNLOAD_UNREGISTER() {
    if (!gen_get_is_qt())
        return;
    try {
        m_unregister();
    } catch (...) {
        // Nothing is left to report to at unload.
    }
}

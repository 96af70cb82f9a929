// Tcl package set-up, the host package and the helpers that run Tcl from C++.
//
// The glue plays the host's part: its package ::zentor::host (init Zentor_host_Init in libplatform.so)
// records the interpreter, so a library's init asks ktcl_get_interpreter() instead of using its argument.
// A package registers its commands between ktcl_begin_package_setup and ktcl_end_package_setup. They are
// created in the package's namespace (package ::zentor::legacy_fitter: ::zentor::legacy_fitter::<command>)
// and exported from it, so scripts call them qualified or `namespace import` them; a command named as one
// of Tcl's own (`close`) is not exported and is called by its full name. Every command, the
// host package's too, runs behind a wrapper that turns internal errors and other C++ exceptions into
// TCL_ERROR with the error as the result, read as an internal error ("Internal Error: <text> (<tag>)").
//
// The host package also has the command `::zentor::host::load fileName prefix`, which pkgIndex.tcl uses
// to load a package library: ktcl_is_dynamically_loading() is true while it runs, and the library's init
// runs behind the same exception wrapper.
#pragma once

#include "platform_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

#include <string>
#include <vector>

// ---- package set-up ----

// Opens a package set-up. unregister is false to register the package's commands (library and prefix
// are then unused, usually null) and true to remove them (with ktcl_unregister_package).
PLATFORM_EXPORT void ktcl_begin_package_setup(const char* package, const char* version, const char* library,
                                              const char* prefix, bool unregister);
// Takes the callback table, ended by the all-null record; may be called more than once.
PLATFORM_EXPORT void ktcl_register_callbacks(const KTCL_CALLBACK* callbacks);
// Closes the set-up; a registering set-up creates its commands in the current interpreter, in the
// package's namespace, and exports them.
PLATFORM_EXPORT void ktcl_end_package_setup();
// The current interpreter (the one the host package was loaded into), or null.
PLATFORM_EXPORT Tcl_Interp* ktcl_get_interpreter();
// Deletes the commands of the package of the open unregistering set-up from interp.
PLATFORM_EXPORT void ktcl_unregister_package(Tcl_Interp* interp);
// True while the host loads a package library (so its load-time code declares no static package).
PLATFORM_EXPORT bool ktcl_is_dynamically_loading();
// Held by a package library for its unload: under the graphical host, whose interpreter outlives the
// library, the package's commands go with the library, so `unregister` runs then (a failure has no one
// left to be reported to). Elsewhere the interpreter ends first and nothing runs.
class PLATFORM_EXPORT KTCL_UNLOAD_UNREGISTER {
public:
    explicit KTCL_UNLOAD_UNREGISTER(void (*unregister)()) : m_unregister(unregister) {}
    ~KTCL_UNLOAD_UNREGISTER();
    KTCL_UNLOAD_UNREGISTER(const KTCL_UNLOAD_UNREGISTER&) = delete;
    KTCL_UNLOAD_UNREGISTER& operator=(const KTCL_UNLOAD_UNREGISTER&) = delete;

private:
    void (*m_unregister)();
};

// ---- helpers ----

// Sets text as the interpreter's result (callers' texts start "ERROR: ").
PLATFORM_EXPORT void ktcl_error_msg(Tcl_Interp* interp, const char* text);
// Runs a command text at global level; true when it returned TCL_OK. With keep_result the command's
// result (its error text on failure) stays in the interpreter; otherwise the result is reset.
PLATFORM_EXPORT bool ktcl_run_internal_tcl_cmd(Tcl_Interp* interp, const char* command, bool keep_result);
// Runs a command text at global level and returns its result as an integer; def when the command fails
// or its result is not an integer.
PLATFORM_EXPORT int ktcl_run_internal_tcl_cmd_get_int_result(Tcl_Interp* interp, const char* command,
                                                             int def);
// Loads a Tcl package (any version); true when it was found and provided. On failure Tcl's error text
// is the interpreter's result.
PLATFORM_EXPORT bool ktcl_require_tcl_package(Tcl_Interp* interp, const char* package);
// True in the interactive shell mode (set by a graphical host: ::zentor::host::set_ipc_sh_mode).
PLATFORM_EXPORT bool ktcl_is_ipc_sh_mode();

// ---- the host package ----

// The host package's name and version, as pkgIndex.tcl declares them.
PLATFORM_EXPORT extern const char* const KTCL_HOST_PACKAGE;
PLATFORM_EXPORT extern const char* const KTCL_HOST_VERSION;

extern "C" {
// Records interp as the current interpreter, creates ::zentor::host::load (not exported: importing it
// would hide Tcl's own load) and the exported project commands, and provides the host package.
PLATFORM_EXPORT int Zentor_host_Init(Tcl_Interp* interp);
}

// ---- test hooks ----

// The set-up calls in order, one line each: "begin <package> <version> <library|null> <prefix|null>
// <true|false>", "register <command> ...", "end", "interpreter", "provide <package> <version>" (logged
// once a registered package is present in its interpreter after the interpreter was asked for) and
// "unregister <package>".
PLATFORM_EXPORT std::vector<std::string> ktcl_get_call_log();
PLATFORM_EXPORT void ktcl_clear_call_log();
PLATFORM_EXPORT void ktcl_set_ipc_sh_mode(bool on);
// Deletes the glue's commands from their interpreters and forgets the interpreter, the set-up, the log
// and the flags.
PLATFORM_EXPORT void ktcl_reset();

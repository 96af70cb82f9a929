// The Tcl packages ::zentor::fitter 1.0 (static package "Fitter", 12 commands) and
// ::zentor::fitter_internal 1.0 (static package "Fitter_internal", fit_supports_tcl_fitter_flow): the
// library's argument and value enumerations, the per-command option lookups, the command descriptors and
// callbacks, and registration.
//
// A command's option lookup answers the exact names "h", "help", "long_help" and the command's own named
// options, and the unique prefixes of them within the command ("he", "hel" mean "help"; "r" means
// "request_type" for fit_create_timing_netlist); every other name is 0 (unknown), and a null or empty name
// is FIT2_AUTO_ARGUMENT_COUNT + 1. Value words are matched exactly.
#pragma once

#include "placeflow_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

enum FIT2_AUTO_ARGUMENT_ENUM {
    FIT2_AUTO_ARGUMENT_H = 1,
    FIT2_AUTO_ARGUMENT_HELP,
    FIT2_AUTO_ARGUMENT_LONG_HELP,
    FIT2_AUTO_ARGUMENT_FAMILY,
    FIT2_AUTO_ARGUMENT_FORCE_POST_MAP_ROUTING,
    FIT2_AUTO_ARGUMENT_FORCE_TDB_NETLIST_BUILDS_FROM_SCRATCH,
    FIT2_AUTO_ARGUMENT_FORCE_TIMING_NETLIST_CREATION,
    FIT2_AUTO_ARGUMENT_INVOKE_MODE,
    FIT2_AUTO_ARGUMENT_MODE,
    FIT2_AUTO_ARGUMENT_PART,
    FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES,
    FIT2_AUTO_ARGUMENT_REQUEST_TYPE,
    FIT2_AUTO_ARGUMENT_SKIP_DELAY_ANNOTATION,
    FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES,
    FIT2_AUTO_ARGUMENT_COUNT = FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES
};

enum FIT2_AUTO_VALUE_ENUM {
    FIT2_AUTO_VALUE_ALL = 1,
    FIT2_AUTO_VALUE_AUTO,
    FIT2_AUTO_VALUE_CAN_IGNORE_CHANGES,
    FIT2_AUTO_VALUE_COMMIT_PLACEMENT,
    FIT2_AUTO_VALUE_CURRENT,
    FIT2_AUTO_VALUE_DEFAULT,
    FIT2_AUTO_VALUE_FAST,
    FIT2_AUTO_VALUE_INTERACTIVE,
    FIT2_AUTO_VALUE_MUST_REFLECT_CHANGES,
    FIT2_AUTO_VALUE_POST_FITTING,
    FIT2_AUTO_VALUE_POST_FITTING_NO_UNLOAD,
    FIT2_AUTO_VALUE_POST_SYNTHESIS,
    FIT2_AUTO_VALUE_SIGNOFF,
    FIT2_AUTO_VALUE_SLOW,
    FIT2_AUTO_VALUE_COUNT = FIT2_AUTO_VALUE_SLOW
};

// The name of an argument (of a value word), 1 to 14; any other value is an internal error.
PLACEFLOW_EXPORT const char* fit2_auto_argument_enum_to_string(int value);
PLACEFLOW_EXPORT const char* fit2_auto_value_enum_to_string(int value);
// The value of an exact name; 0 for an unknown name, COUNT + 1 for a null or empty one.
PLACEFLOW_EXPORT int fit2_auto_string_to_argument_enum(const char* name);
PLACEFLOW_EXPORT int fit2_auto_string_to_value_enum(const char* name);

// The callback tables in registration order, ended by the all-null record.
PLACEFLOW_EXPORT const KTCL_CALLBACK* fit2_fitter_callbacks();
PLACEFLOW_EXPORT const KTCL_CALLBACK* fit2_fitter_internal_callbacks();
// The descriptor of a command by name (of either package), or null.
PLACEFLOW_EXPORT const KTCL_CMD_DEFINITION* fit2_command_definition(const char* command);

extern "C" {
// Register the package's commands in the glue's interpreter and provide the package; the result of
// Tcl_PkgProvide. Without an interpreter, the internal error "A Tcl interpreter must exist before
// registering ::zentor::fitter!" (or ::zentor::fitter_internal).
PLACEFLOW_EXPORT int fit2_fitter_register_tcl();
PLACEFLOW_EXPORT void fit2_fitter_unregister_tcl();
PLACEFLOW_EXPORT int fit2_fitter_internal_register_tcl();
PLACEFLOW_EXPORT void fit2_fitter_internal_unregister_tcl();

// The static packages' init and unload: each init first declares the other package as a static package.
// They work on the glue's interpreter; their own interpreter receives the error text when the work fails,
// and they then answer TCL_ERROR (no C++ exception leaves them).
PLACEFLOW_EXPORT int Fitter_Init(Tcl_Interp* interp);
PLACEFLOW_EXPORT int Fitter_Unload(Tcl_Interp* interp, int flags);
PLACEFLOW_EXPORT int Fitter_internal_Init(Tcl_Interp* interp);
PLACEFLOW_EXPORT int Fitter_internal_Unload(Tcl_Interp* interp, int flags);
}

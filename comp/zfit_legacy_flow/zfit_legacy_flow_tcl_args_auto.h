// The Tcl package ::zentor::legacy_fitter 1.0 (static package "Legacy_fitter"): its argument
// enumeration, the per-command option lookups, the command descriptors and callbacks, and registration.
//
// All 25 commands take only the help options by name; their one argument, where they have one, is
// positional and required. A command's option lookup answers the exact names "h", "help" and "long_help"
// and the unique prefixes of its named options ("he", "hel" mean "help", "l" ... "long_hel" mean
// "long_help"); every other name, the exact names of positional arguments included, is 0 (unknown), and a
// null or empty name is ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_COUNT + 1.
#pragma once

#include "classicflow_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

enum ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ENUM {
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_H = 1,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_HELP,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_LONG_HELP,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_DEVICE,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EARLY_TIMING_ESTIMATE,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EFFORT,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_INNER_NUM,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ONE_FIT_ATTEMPT,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OPTIMIZE_IO_REGISTER_FOR_TIMING,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OVERRIDE_BACK_ANNOTATION_LEVEL,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_PACK_REGISTER,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_READ_OPTION,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_SEED,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_TDC,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_WRITE_OPTION,
    ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_COUNT = ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_WRITE_OPTION
};

// The name of an argument value 1 to 15; any other value is an internal error.
CLASSICFLOW_EXPORT const char* zfit_legacy_flow_auto_argument_enum_to_string(int value);
// The argument of an exact name; 0 for an unknown name, 16 for a null or empty one.
CLASSICFLOW_EXPORT int zfit_legacy_flow_auto_string_to_argument_enum(const char* name);

// The package's callback table in registration order, ended by the all-null record.
CLASSICFLOW_EXPORT const KTCL_CALLBACK* zfit_legacy_flow_legacy_fitter_callbacks();
// The descriptor of the command at that position of the callback table (0 to 24), or null.
CLASSICFLOW_EXPORT const KTCL_CMD_DEFINITION* zfit_legacy_flow_legacy_fitter_definition(int index);

extern "C" {
// Registers the package's commands in the glue's interpreter and provides the package; the result of
// Tcl_PkgProvide. Without an interpreter, the internal error "A Tcl interpreter must exist before
// registering ::zentor::legacy_fitter!".
CLASSICFLOW_EXPORT int zfit_legacy_flow_legacy_fitter_register_tcl();
// Removes the package's commands from the glue's interpreter.
CLASSICFLOW_EXPORT void zfit_legacy_flow_legacy_fitter_unregister_tcl();

// The static package's init and unload. They work on the glue's interpreter; their own interpreter only
// receives the error text when the work fails, and they then answer TCL_ERROR (no C++ exception leaves
// them). A Tcl_PkgProvide that fails is a failed init, with Tcl's text as the result.
CLASSICFLOW_EXPORT int Legacy_fitter_Init(Tcl_Interp* interp);
CLASSICFLOW_EXPORT int Legacy_fitter_Unload(Tcl_Interp* interp, int flags);
}

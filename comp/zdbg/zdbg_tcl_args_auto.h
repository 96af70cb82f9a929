// The Tcl package ::zentor::asmdbg 1.0 (static package "Asmdbg"): the commands that drive the debug flows
// of libbitsdebug.
//   asmdbg_initialize_debug_env           sets up the debug environment for the open project
//   asmdbg_run_flow <flow> ?<options>...?   runs a debug flow ("custom", "fit_dump -fit -ffit")
//   asmdbg_dump_ffit <file name>          does nothing
#pragma once

#include "debugtcl_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

enum ZDBG_AUTO_ARGUMENT_ENUM : int {
    ZDBG_AUTO_ARGUMENT_H = 1,
    ZDBG_AUTO_ARGUMENT_HELP = 2,
    ZDBG_AUTO_ARGUMENT_LONG_HELP = 3,
    ZDBG_AUTO_ARGUMENT_FILE_NAME = 4,
    ZDBG_AUTO_ARGUMENT_FLOW_NAME_THEN_ARGUMENTS = 5,
};
constexpr int ZDBG_AUTO_ARGUMENT_COUNT = 5;

DEBUGTCL_EXPORT const char* zdbg_auto_argument_enum_to_string(int value);
// The exact names h, help and long_help; 0 for another name, 6 for a null or empty one.
DEBUGTCL_EXPORT int zdbg_auto_string_to_argument_enum(const char* name);
// The option lookup of the command at a table index (registration order): the exact names, then their
// unique prefixes ("he" help, "l" to "long_hel" long_help).
DEBUGTCL_EXPORT int zdbg_asmdbg_option_lookup(int index, const char* name);

DEBUGTCL_EXPORT int zdbg_asmdbg_register_tcl();
DEBUGTCL_EXPORT void zdbg_asmdbg_unregister_tcl();

extern "C" {
DEBUGTCL_EXPORT int Asmdbg_Init(Tcl_Interp* interp);
DEBUGTCL_EXPORT int Asmdbg_Unload(Tcl_Interp* interp, int flags);
}

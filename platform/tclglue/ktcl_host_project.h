// Host commands of the ::zentor::host package that let a tclsh script run a compilation:
//   ::zentor::host::open_project folder   opens the compiled project in folder (compframe loader) and makes
//                                         its facade and revision the framework's; returns the revision.
//   ::zentor::host::set_debug_print_level level   the msgcore debug print level.
//   ::zentor::host::set_ipc_sh_mode bool   the interactive shell mode of a graphical host
//                                          (ktcl_is_ipc_sh_mode).
// The open project stays until another is opened or the stand-ins are reset. The commands are exported
// and turn an exception into a Tcl error with its text. Like the packages' commands, each answers -h and
// -help with its usage and -long_help with its long help, and refuses a missing value or an unknown
// option with an "ERROR: " text.
#pragma once

#include "platform_export.h"

#include <tcl.h>

// Creates the commands in interp; false when Tcl refuses one.
PLATFORM_EXPORT bool ktcl_create_host_project_commands(Tcl_Interp* interp);

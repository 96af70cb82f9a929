// Shared between the glue's sources; not exported.
#pragma once

#include "tclglue/ktcl_args.h"

#include <tcl.h>

// The interpreter that runs the innermost glue command or host load, else the current interpreter.
Tcl_Interp* ktcl_reporting_interpreter();

// Creates the host package's command ::zentor::host::<name>, run behind the glue's exception wrapper and
// exported when asked. False when Tcl refuses it.
bool ktcl_create_host_command(Tcl_Interp* interp, const char* name, Tcl_ObjCmdProc* proc, bool exported);

// Parses the words of a host command (open_project, set_debug_print_level, set_ipc_sh_mode, load) as the
// packages' commands parse theirs: -h and -help answer the usage, -long_help the long help, and a missing
// value or an unknown option is an "ERROR: " text in the interpreter's result.
int ktcl_parse_host_arguments(const char* command, KTCL_ARGS& args, bool* help, int objc,
                              Tcl_Obj* const objv[]);

// The host's test hook of the clock (ktcl_host_clock.cpp).
bool ktcl_create_host_clock_commands(Tcl_Interp* interp);

#define KTCL_TAG "KTCL"

// Shared between the glue's sources; not exported.
#pragma once

#include <tcl.h>

// The interpreter that runs the innermost glue command or host load, else the current interpreter.
Tcl_Interp* ktcl_reporting_interpreter();

// Creates the host package's command ::zentor::host::<name>, run behind the glue's exception wrapper and
// exported when asked. False when Tcl refuses it.
bool ktcl_create_host_command(Tcl_Interp* interp, const char* name, Tcl_ObjCmdProc* proc, bool exported);

// The host's test hook of the clock (ktcl_host_clock.cpp).
bool ktcl_create_host_clock_commands(Tcl_Interp* interp);

#define KTCL_TAG "KTCL"

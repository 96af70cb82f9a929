// Shared between the glue's sources; not exported.
#pragma once

#include <tcl.h>

// The interpreter that runs the innermost glue command or host load, else the current interpreter.
Tcl_Interp* ktcl_reporting_interpreter();

#define KTCL_TAG "KTCL"

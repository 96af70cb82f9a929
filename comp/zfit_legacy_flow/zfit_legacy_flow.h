// The single-command fitter flow: the work of the command run_legacy_fitter_flow once its arguments are
// parsed.
#pragma once

#include "classicflow_export.h"

#include <tcl.h>

// Runs the whole fitter stage with the options the option commands stored; TCL_OK (0) when every stage
// succeeded, TCL_ERROR (1) otherwise. Every run that began ends (parallel work, usage data, release of
// the databases) and closes with "Work finished." or "Work failed!" and the summary line on the console,
// also when a stage stops with an internal error, which is passed on after that.
CLASSICFLOW_EXPORT int zfit_run_legacy_fitter_flow(Tcl_Interp* interp);

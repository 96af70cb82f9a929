// The work of the staged flow's Tcl commands once their arguments are parsed: each takes the interpreter
// and the parsed arguments and returns TCL_OK or TCL_ERROR, with "ERROR: " texts as the result.
#pragma once

#include "placeflow_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

#include <string>

// fit2_create_fitter_netlist.cpp
int fit2_cmd_create_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_commit_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_delete_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fitter_netlist_exists(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_place_periphery_in_interactive_mode(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_place_periphery_completed_successfully(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_core_place_and_route_completed_successfully(Tcl_Interp* interp, KTCL_ARGS& args);
// fit2_process_regtest_mode.cpp (the dumps: fit2_process_regtest_mode.h)
int fit2_cmd_fit_process_regtest_mode(Tcl_Interp* interp, KTCL_ARGS& args);
// fit2_placement_tcl.cpp
int fit2_cmd_fit_place_periphery(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_core_place_and_route(Tcl_Interp* interp, KTCL_ARGS& args);
// The notice of the coreplace_b commit, four debug lines, printed once per process.
PLACEFLOW_EXPORT void fit2_print_workaround_notice();
// fit2_sta_fitter_timing.cpp
int fit2_cmd_fit_create_timing_netlist(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_delete_timing_netlist(Tcl_Interp* interp, KTCL_ARGS& args);
int fit2_cmd_fit_supports_tcl_fitter_flow(Tcl_Interp* interp, KTCL_ARGS& args);

// Creates the fitter netlist: environment, experts, facade, every initialisation step and device
// selection; true when created. A failed creation tears down and leaves no environment. The run holds
// the project lock from here to its teardown; when another run holds it, nothing is created, the refusal
// is posted and, when busy is given, it holds the refusal's line.
PLACEFLOW_EXPORT bool fit2_create_fitter_netlist(Tcl_Interp* interp, const std::string& project_name,
                                                 const std::string& revision_name, const std::string& part,
                                                 bool read_settings_files, std::string* busy = nullptr);
// The teardown: shuts the core placer down when it was initialised, releases the databases and destroys
// the environment; false only when the database expert's delete step fails.
PLACEFLOW_EXPORT bool fit2_delete_fitter_netlist(Tcl_Interp* interp);

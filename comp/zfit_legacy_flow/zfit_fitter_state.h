// The "FITTER" sub-state of the single-command flow: the fitter engine (or the emulation of timing-driven
// slack computation), the post-fitting marking of the fitted netlist's names, the equation files, the
// final atom dump, the conversion of automatic PLLs, the compile status and the fitter report.
#pragma once

#include "classicflow_export.h"

#include "devicebase/dev_enums.h"

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CMP_FACADE;
class ZCU_FRAMEWORK;
class ZFIT_FRAMEWORK;

// True when the engine (or the slack emulation) succeeded and no error was posted.
CLASSICFLOW_EXPORT bool zfit_fitter_state_run(ZCU_FRAMEWORK* framework, ZFIT_FRAMEWORK* options);

// Builds the timing netlist over the chip entry's atom netlist and computes its slacks instead of
// fitting; true when both succeeded.
CLASSICFLOW_EXPORT bool zfit_emulate_tdc_slack(CMP_FACADE* facade);

// Marks every atom and output-term name of the fitted netlist, the names of the RAM slices and
// embedded-cell sublocations, and the active boundary-port manager's port names, as post-fitting names.
CLASSICFLOW_EXPORT void zfit_annotate_post_fitting_names(CMP_FACADE* facade);
// Marks the logical memory name of the RAM slice behind a RAM or LUT-RAM output.
CLASSICFLOW_EXPORT void zfit_set_compile_flags(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom,
                                               CDB_ATOM_OTERM* oterm, bool use_cut);
CLASSICFLOW_EXPORT void zfit_mark_ec_sublocation_names(CDB_ATOM_NODE* atom, bool use_cut);
CLASSICFLOW_EXPORT void zfit_mark_boundary_port_names();

// Turns the PLL atoms of type AUTO into FAST ones and recomputes their parameters.
CLASSICFLOW_EXPORT void zfit_convert_auto_plls(CMP_FACADE* facade);

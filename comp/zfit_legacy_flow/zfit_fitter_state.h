// The "FITTER" sub-state of the single-command flow: the fitter engine, the post-fitting marking of the
// fitted netlist's names, the compile status and the fitter report.
#pragma once

#include "classicflow_export.h"

class CMP_FACADE;
class ZCU_FRAMEWORK;
class ZFIT_FRAMEWORK;

// True when the engine succeeded and no error was posted.
CLASSICFLOW_EXPORT bool zfit_fitter_state_run(ZCU_FRAMEWORK* framework, ZFIT_FRAMEWORK* options);
// Marks every atom and output-term name of the fitted netlist, and the active boundary-port manager's
// port names, as post-fitting names.
CLASSICFLOW_EXPORT void zfit_annotate_post_fitting_names(CMP_FACADE* facade);
CLASSICFLOW_EXPORT void zfit_mark_boundary_port_names();

// The compiler utilities' equation-file writer: after a fit it writes the fitted netlist's logic equations
// beside the reports and answers the file's path, which the flows list in the report's equations panel.
//
// The stand-in writes no equations: it logs each call ("write_equation_files <revision> <0|1>") and
// answers the path the file would have, "<output folder>/<revision>.fit.eqn" ("" without a facade). A
// revision that is not a plain file name is an internal error (tag "FIO").
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CMP_FACADE;

PLATFORM_EXPORT std::string cut_write_equation_files(CMP_FACADE* facade, bool post_fit);

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& cut_equation_files_get_call_log();

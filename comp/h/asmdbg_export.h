// The debug flows of the second-generation assembler (libbitsdebug): a compiler framework that opens a
// compiled project the way an executable would, the debug environment that holds what the flows read of
// it, and the flows run by name ("custom", "fit_dump"). Driven by the Tcl package ::zentor::asmdbg.
#pragma once

#include "bitsdebug_export.h"

#include <list>
#include <string>
#include <vector>

// Sets up the framework for the named project and fills the debug environment; a set-up step that fails
// is an internal error naming the step.
BITSDEBUG_EXPORT void asmdbg_init_debug_env(const char* project);
// Runs the flow named by the first word of args, the other words its options. The flow name is taken
// off the list and the '-' of option words is stripped in place.
BITSDEBUG_EXPORT void asmdbg_run_debug_flow(std::list<const char*>* args);
// The names the debug flows can be run by, in order.
BITSDEBUG_EXPORT std::vector<std::string> asmdbg_debug_flow_names();
// Does nothing (the flow "fit_dump" writes the pin files).
BITSDEBUG_EXPORT void asmdbg_dump_ffit_file(const char* file);

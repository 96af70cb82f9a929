// The timing database manager: owns the timing netlist database of a compilation. The flows ask it to
// save its state, to release its netlist and to prepare it for a new run.
//
// The stand-in holds no netlist: every call is one line of its call log.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT TDB_MANAGER {
public:
    // Saves the manager's state with the compiler databases ("save").
    void save();
    // Ends the use of the timing netlist ("end_netlist").
    void end_netlist();
    // Frees the timing netlist; keep_models keeps the loaded delay models ("free_netlist <0|1>").
    void free_netlist(bool keep_models);
    // Prepares the manager for a new fit ("prepare_for_fit <0|1>").
    void prepare_for_fit(bool from_scratch);
    // Makes the timing netlist follow the atom netlist for a slack computation
    // ("use_atom_netlist <0|1>").
    void use_atom_netlist(bool on);
};

// The manager of the named timing database; null selects the default one. Never null.
PLATFORM_EXPORT TDB_MANAGER* tdb_get_manager(const char* name);

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& tdb_get_call_log();

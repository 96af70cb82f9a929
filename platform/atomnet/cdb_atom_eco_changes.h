// The atom netlist's ECO-change flag: set on a netlist when the ECO editor changed it after a full
// compilation. Kept per netlist in a store that tests and the loader fill (clear by default); the
// stand-in reset clears it.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NETLIST;

PLATFORM_EXPORT bool cdb_atom_netlist_has_eco_changes(const CDB_ATOM_NETLIST* netlist);
PLATFORM_EXPORT void cdb_atom_netlist_set_eco_changes(const CDB_ATOM_NETLIST* netlist, bool changed);

#include "atomnet/cdb_atom_eco_changes.h"

#include "standin/standin_reset.h"

#include <set>

namespace {

std::set<const CDB_ATOM_NETLIST*>& changed_netlists() {
    static std::set<const CDB_ATOM_NETLIST*> s_changed;
    return s_changed;
}

void reset_eco_changes() {
    changed_netlists().clear();
}

const bool s_reset_registered = standin_register_reset("atomnet_eco_changes", reset_eco_changes);

} // namespace

bool cdb_atom_netlist_has_eco_changes(const CDB_ATOM_NETLIST* netlist) {
    return netlist && changed_netlists().count(netlist) != 0;
}

void cdb_atom_netlist_set_eco_changes(const CDB_ATOM_NETLIST* netlist, bool changed) {
    if (!netlist)
        return;
    if (changed)
        changed_netlists().insert(netlist);
    else
        changed_netlists().erase(netlist);
}

// The test that leaves some pin atoms out of every pin report.
#include "rpt_collector.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"

bool rpt_is_excluded_pin_atom(CDB_ATOM_NODE* atom) {
    if (!atom->is_pin() || static_cast<int>(atom->get_atom_type()) != 5)
        return false;
    return cdb_atom_get_pin_attachment(atom)->is_excluded_from_pin_reports();
}

#include "netutil/cut_lcell_util.h"

#include "atomnet/cdb_atom_node.h"

bool CUT_LCELL_UTIL::atom_is_router_created_wire(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_router_created_wire();
}

// The logic-cell helper's wire questions (see cut_lcell_util.h).
#include "netutil/cut_lcell_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <set>

namespace {

std::set<unsigned>& wire_luts() {
    static std::set<unsigned> s_wire_luts; // atom ids
    return s_wire_luts;
}

void reset_wire_luts() {
    wire_luts().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.lcell_util_wires", reset_wire_luts);

} // namespace

CDB_ATOM_ITERM* CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(CDB_ATOM_ITERM* iterm) {
    // A chain of wires is followed once each, so a loop of wires ends too.
    std::set<const CDB_ATOM_NODE*> seen;
    while (iterm != nullptr && iterm->get_source() != nullptr) {
        const CDB_ATOM_NODE* wire = iterm->get_source()->get_my_node();
        if (!atom_is_router_created_wire(wire) || !seen.insert(wire).second)
            break;
        iterm = wire->get_single_iterm();
    }
    return iterm;
}

bool CUT_LCELL_UTIL::atom_is_wire_lut(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && wire_luts().count(atom->get_id()) != 0;
}

void CUT_LCELL_UTIL::set_wire_lut(const CDB_ATOM_NODE* atom, bool wire_lut) {
    if (atom == nullptr)
        return;
    if (wire_lut)
        wire_luts().insert(atom->get_id());
    else
        wire_luts().erase(atom->get_id());
}

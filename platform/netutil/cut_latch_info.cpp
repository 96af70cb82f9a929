#include "netutil/cut_latch_info.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, CUT_ATOM_LATCH_INFO>& latches() {
    static std::unordered_map<unsigned, CUT_ATOM_LATCH_INFO> s_latches; // by atom id
    return s_latches;
}

void reset_latches() {
    latches().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.latch_info", reset_latches);

} // namespace

CUT_ATOM_LATCH_INFO cut_get_atom_latch_info(const CDB_ATOM_NODE* atom) {
    // Most designs have no latches: the atom is not read then.
    if (atom == nullptr || latches().empty())
        return CUT_ATOM_LATCH_INFO();
    auto it = latches().find(atom->get_id());
    return it != latches().end() ? it->second : CUT_ATOM_LATCH_INFO();
}

void cut_set_atom_latch_info(const CDB_ATOM_NODE* atom, const CUT_ATOM_LATCH_INFO& info) {
    if (atom != nullptr)
        latches()[atom->get_id()] = info;
}

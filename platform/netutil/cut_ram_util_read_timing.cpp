// The RAM utility's read-timing answers (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_set>

namespace {

std::unordered_set<unsigned>& slow_read_atoms() {
    static std::unordered_set<unsigned> s_atoms;
    return s_atoms;
}

void reset_state() {
    slow_read_atoms().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util_read_timing", reset_state);

} // namespace

bool CUT_RAM_UTIL::ram_requires_slow_read_settings(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && slow_read_atoms().count(atom->get_id()) != 0;
}

void CUT_RAM_UTIL::set_ram_requires_slow_read_settings(const CDB_ATOM_NODE* atom, bool slow) {
    if (atom == nullptr)
        return;
    if (slow)
        slow_read_atoms().insert(atom->get_id());
    else
        slow_read_atoms().erase(atom->get_id());
}

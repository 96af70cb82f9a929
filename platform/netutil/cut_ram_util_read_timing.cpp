// The RAM utility's read-timing answers (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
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
    if (atom == nullptr)
        return false;
    if (slow_read_atoms().count(atom->get_id()) != 0)
        return true;
    // A project marks such a RAM with the bool setting CGA_BOOL_RAM_SLOW_READ (8890).
    bool slow = false;
    const CGA_INTERFACE* settings = cga_current_interface();
    return settings != nullptr &&
           settings->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(8890), &slow) && slow;
}

void CUT_RAM_UTIL::set_ram_requires_slow_read_settings(const CDB_ATOM_NODE* atom, bool slow) {
    if (atom == nullptr)
        return;
    if (slow)
        slow_read_atoms().insert(atom->get_id());
    else
        slow_read_atoms().erase(atom->get_id());
}

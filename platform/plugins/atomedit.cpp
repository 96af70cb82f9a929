// The atom modification manager plug-in that the flows load by name: one manager at a time, created on
// an atom netlist and destroyed at the end of the run. Each call sends a debug line (tag "ATOMEDIT",
// level 3).
#include "msgcore/msg_post.h"

#define ATOMEDIT_API extern "C" __attribute__((visibility("default")))

class BPM_BOUNDARY_PORT_MANAGER;
class CDB_ATOM_NETLIST;

namespace {

struct AMM_MANAGER {
    int mode;
    CDB_ATOM_NETLIST* netlist;
    BPM_BOUNDARY_PORT_MANAGER* bp_manager;
};

AMM_MANAGER* s_manager = nullptr;

} // namespace

// Replaces the manager of an earlier run that was not destroyed.
ATOMEDIT_API void* amm_create(int mode, CDB_ATOM_NETLIST* netlist, BPM_BOUNDARY_PORT_MANAGER* bp_manager) {
    msg_local_debug("ATOMEDIT", 3, "amm_create %d", mode);
    delete s_manager;
    s_manager = new AMM_MANAGER{mode, netlist, bp_manager};
    return s_manager;
}

ATOMEDIT_API void amm_destroy() {
    msg_local_debug("ATOMEDIT", 3, "amm_destroy");
    delete s_manager;
    s_manager = nullptr;
}

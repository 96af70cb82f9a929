// The boundary-port manager plug-in that the flows load by name. Managers are the compiler utilities'
// BPM_BOUNDARY_PORT_MANAGER; the active one is the utilities' active manager. Each call sends a debug
// line (tag "PORTBOUNDS", level 3) that tests read.
#include "msgcore/msg_post.h"
#include "netutil/cut_util.h"

#define PORTBOUNDS_API extern "C" __attribute__((visibility("default")))

class CMP_FACADE;

PORTBOUNDS_API BPM_BOUNDARY_PORT_MANAGER* bpm_drl_boundary_port_manager_factory(CMP_FACADE*) {
    msg_local_debug("PORTBOUNDS", 3, "bpm_drl_boundary_port_manager_factory");
    return new BPM_BOUNDARY_PORT_MANAGER;
}

PORTBOUNDS_API void bpm_drl_boundary_port_manager_delete(BPM_BOUNDARY_PORT_MANAGER* manager) {
    msg_local_debug("PORTBOUNDS", 3, "bpm_drl_boundary_port_manager_delete");
    if (CUT_UTIL::get_boundary_port_manager(false) == manager)
        CUT_UTIL::set_boundary_port_manager(nullptr);
    delete manager;
}

PORTBOUNDS_API BPM_BOUNDARY_PORT_MANAGER* bpm_drl_get_active_boundary_port_manager() {
    msg_local_debug("PORTBOUNDS", 3, "bpm_drl_get_active_boundary_port_manager");
    return CUT_UTIL::get_boundary_port_manager(false);
}

#include "netutil/cut_invert_oterm.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

namespace {

struct STATE {
    bool succeeds = true;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_state() {
    state() = STATE();
}

const bool s_reset_registered = standin_register_reset("netutil.invert_oterm", reset_state);

} // namespace

bool invert_oterm(CDB_CHIP_DB_ENTRY*, CDB_ATOM_OTERM* oterm, int) {
    if (oterm == nullptr)
        return false;
    call_log().add("invert_oterm " + std::to_string(oterm->get_my_node()->get_id()) + " " +
                   std::to_string(oterm->get_port_type()));
    return state().succeeds;
}

void cut_script_invert_oterm(bool succeeds) {
    state().succeeds = succeeds;
}

const std::vector<std::string>& cut_invert_oterm_get_call_log() {
    return call_log().lines();
}

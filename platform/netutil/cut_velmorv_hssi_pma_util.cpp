#include "netutil/cut_velmorv_hssi_pma_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& call_log() {
    static std::vector<std::string> s_log;
    return s_log;
}

void reset_log() {
    call_log().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.velmorv_hssi_pma_util", reset_log);

} // namespace

void CUT_VELMORV_HSSI_PMA_UTIL::set_derived_parameters(CDB_ATOM_NODE* atom) {
    call_log().push_back("set_derived_parameters " +
                         (atom != nullptr ? std::to_string(atom->get_id()) : std::string("null")));
}

const std::vector<std::string>& CUT_VELMORV_HSSI_PMA_UTIL::get_call_log() {
    return call_log();
}

#include "netutil/cut_velmorv_hssi_pma_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

void CUT_VELMORV_HSSI_PMA_UTIL::set_derived_parameters(CDB_ATOM_NODE* atom) {
    call_log().add("set_derived_parameters " +
                   (atom != nullptr ? std::to_string(atom->get_id()) : std::string("null")));
}

const std::vector<std::string>& CUT_VELMORV_HSSI_PMA_UTIL::get_call_log() {
    return call_log().lines();
}

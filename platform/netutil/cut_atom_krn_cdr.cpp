#include "netutil/cut_atom_krn_cdr.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void log_call(const char* what, const CDB_ATOM_NODE* atom) {
    call_log().add(std::string(what) + " " +
                   (atom != nullptr ? std::to_string(atom->get_id()) : std::string("null")));
}

} // namespace

void CUT_ATOM_KRN_CDR_RX::set_parameters(CDB_ATOM_NODE* atom) {
    log_call("rx set_parameters", atom);
}

bool CUT_ATOM_KRN_CDR_RX::check_parameters(CDB_ATOM_NODE* atom, bool) {
    log_call("rx check_parameters", atom);
    return true;
}

bool CUT_ATOM_KRN_CDR_TX::check_parameters(CDB_ATOM_NODE* atom, bool) {
    log_call("tx check_parameters", atom);
    return true;
}

const std::vector<std::string>& cut_atom_krn_cdr_get_call_log() {
    return call_log().lines();
}

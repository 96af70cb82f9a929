// The parameter steps of the PLL calculators (CUT_PLL_COMPUTATION_UTIL, CUT_ATOM_KRN_PLL).
#include "netutil/cut_pll_util.h"

#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomnet/cdb_atom_node.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <set>

namespace {

struct STATE {
    std::set<unsigned> keeps_automatic;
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

const bool s_reset_registered = standin_register_reset("netutil.pll_calculation", reset_state);

bool log_call(const char* what, const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return false;
    call_log().add(std::string(what) + " " + std::to_string(atom->get_id()));
    return true;
}

} // namespace

bool CUT_PLL_COMPUTATION_UTIL::process_user_asg(CDB_ATOM_NODE* atom, LOGDB_DATABASE_INTERFACE_HELPER*) {
    return log_call("process_user_asg", atom);
}

bool CUT_PLL_COMPUTATION_UTIL::calculate_real_parameters(CDB_ATOM_NODE* atom,
                                                         LOGDB_DATABASE_INTERFACE_HELPER*, bool) {
    return log_call("calculate_real_parameters", atom);
}

bool CUT_ATOM_KRN_PLL::process_user_asg(CDB_ATOM_KRN_PLL* pll, LOGDB_DATABASE_INTERFACE_HELPER*) {
    return pll != nullptr && log_call("process_user_asg", pll->get_atom());
}

bool CUT_ATOM_KRN_PLL::calculate_real_parameters(CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE*, int, int) {
    if (pll == nullptr || !log_call("calculate_real_parameters", pll->get_atom()))
        return false;
    if (pll->get_pll_type() == 2 && state().keeps_automatic.count(pll->get_atom()->get_id()) == 0)
        pll->set_pll_type(1);
    return true;
}

void CUT_ATOM_KRN_PLL::set_keeps_automatic_type(const CDB_ATOM_NODE* atom, bool keeps) {
    if (atom == nullptr)
        return;
    if (keeps)
        state().keeps_automatic.insert(atom->get_id());
    else
        state().keeps_automatic.erase(atom->get_id());
}

const std::vector<std::string>& cut_pll_calculation_get_call_log() {
    return call_log().lines();
}

#include "netutil/cut_hssi_parameter_solver.h"

#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& call_log() {
    static std::vector<std::string> s_log;
    return s_log;
}

void reset_log() {
    call_log().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.hssi_parameter_solver", reset_log);

} // namespace

CUT_HSSI_PARAMETER_SOLVER* CUT_HSSI_PARAMETER_SOLVER::create_solver(CDB_CHIP_DB_ENTRY* chip) {
    call_log().push_back("create_solver");
    return chip != nullptr ? new CUT_HSSI_PARAMETER_SOLVER(chip) : nullptr;
}

void CUT_HSSI_PARAMETER_SOLVER::destroy_solver(CUT_HSSI_PARAMETER_SOLVER* solver) {
    call_log().push_back("destroy_solver");
    delete solver;
}

bool CUT_HSSI_PARAMETER_SOLVER::solve(int mode) {
    call_log().push_back("solve " + std::to_string(mode));
    return m_chip != nullptr;
}

CUT_HSSI_PARAMETER_SOLVER::~CUT_HSSI_PARAMETER_SOLVER() = default;

const std::vector<std::string>& CUT_HSSI_PARAMETER_SOLVER::get_call_log() {
    return call_log();
}

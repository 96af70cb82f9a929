#include "netutil/cut_hssi_parameter_solver.h"

#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

CUT_HSSI_PARAMETER_SOLVER* CUT_HSSI_PARAMETER_SOLVER::create_solver(CDB_CHIP_DB_ENTRY* chip) {
    call_log().add("create_solver");
    return chip != nullptr ? new CUT_HSSI_PARAMETER_SOLVER(chip) : nullptr;
}

void CUT_HSSI_PARAMETER_SOLVER::destroy_solver(CUT_HSSI_PARAMETER_SOLVER* solver) {
    call_log().add("destroy_solver");
    delete solver;
}

bool CUT_HSSI_PARAMETER_SOLVER::solve(int mode) {
    call_log().add("solve " + std::to_string(mode));
    return m_chip != nullptr;
}

CUT_HSSI_PARAMETER_SOLVER::~CUT_HSSI_PARAMETER_SOLVER() = default;

const std::vector<std::string>& CUT_HSSI_PARAMETER_SOLVER::get_call_log() {
    return call_log().lines();
}

// The summary updates of CUT_RPT_UTILITY.
#include "netutil/cut_rpt_utility.h"

#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& summary_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

const char* flag(bool on) {
    return on ? "1" : "0";
}

} // namespace

void CUT_RPT_UTILITY::update_summary(int type, int status, bool flag1, bool flag2, bool flag3) {
    (void)m_facade;
    summary_log().add("update_summary " + std::to_string(type) + " " + std::to_string(status) + " " +
                      flag(flag1) + " " + flag(flag2) + " " + flag(flag3));
}

const std::vector<std::string>& cut_rpt_get_summary_log() {
    return summary_log().lines();
}

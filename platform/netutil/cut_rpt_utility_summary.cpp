// The summary updates of CUT_RPT_UTILITY.
#include "netutil/cut_rpt_utility.h"

#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& summary_log() {
    static std::vector<std::string> s_log;
    return s_log;
}

void reset_summary_log() {
    summary_log().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.rpt_utility_summary", reset_summary_log);

const char* flag(bool on) {
    return on ? "1" : "0";
}

} // namespace

void CUT_RPT_UTILITY::update_summary(int type, int status, bool flag1, bool flag2, bool flag3) {
    (void)m_facade;
    summary_log().push_back("update_summary " + std::to_string(type) + " " + std::to_string(status) + " " +
                            flag(flag1) + " " + flag(flag2) + " " + flag(flag3));
}

const std::vector<std::string>& cut_rpt_get_summary_log() {
    return summary_log();
}

#include "standin/standin_call_log.h"

#include "standin/standin_reset.h"

#include <algorithm>

namespace {

std::vector<STANDIN_CALL_LOG*>& all_logs() {
    static std::vector<STANDIN_CALL_LOG*> s_logs;
    return s_logs;
}

void clear_all_logs() {
    for (STANDIN_CALL_LOG* log : all_logs())
        log->clear();
}

const bool s_reset_registered = standin_register_reset("standin.call_logs", clear_all_logs);

} // namespace

STANDIN_CALL_LOG::STANDIN_CALL_LOG() {
    (void)s_reset_registered;
    all_logs().push_back(this);
}

STANDIN_CALL_LOG::~STANDIN_CALL_LOG() {
    std::vector<STANDIN_CALL_LOG*>& logs = all_logs();
    logs.erase(std::remove(logs.begin(), logs.end(), this), logs.end());
}

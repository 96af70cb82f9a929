#include "hierbase/hdb_call_log.h"

#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG* s_log = new STANDIN_CALL_LOG;
    return *s_log;
}

} // namespace

const std::vector<std::string>& hdb_get_call_log() {
    return call_log().lines();
}

void hdb_clear_call_log() {
    call_log().clear();
}

void hdb_log_call(const std::string& line) {
    call_log().add(line);
}

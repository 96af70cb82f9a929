#include "hierbase/hdb_call_log.h"

#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& call_log() {
    static std::vector<std::string>* s_log = new std::vector<std::string>;
    return *s_log;
}

const bool s_reset_registered = standin_register_reset("hierbase.log", hdb_clear_call_log);

} // namespace

const std::vector<std::string>& hdb_get_call_log() {
    return call_log();
}

void hdb_clear_call_log() {
    call_log().clear();
}

void hdb_log_call(const std::string& line) {
    call_log().push_back(line);
}

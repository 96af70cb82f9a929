#include "timingapi/tapi_db_manager.h"

#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& call_log() {
    static std::vector<std::string> s_log;
    return s_log;
}

void log_call(const std::string& line) {
    call_log().push_back(line);
}

const bool s_reset_registered = standin_register_reset("timingapi", [] { call_log().clear(); });

} // namespace

void TAPI_DB_MANAGER::remove_database(int db) {
    log_call("remove " + std::to_string(db));
}

void TAPI_DB_MANAGER::invalidate() {
    log_call("invalidate");
}

void TAPI_DB_MANAGER::write_database(int db) {
    log_call("write " + std::to_string(db));
}

void TAPI_DB_MANAGER::read_database(int db) {
    log_call("read " + std::to_string(db));
}

void TAPI_DB_MANAGER::select_database(int db) {
    log_call("select " + std::to_string(db));
}

TAPI_DB_MANAGER* tapi_get_db_manager(const char*) {
    static TAPI_DB_MANAGER s_manager;
    return &s_manager;
}

const std::vector<std::string>& tapi_get_call_log() {
    (void)s_reset_registered;
    return call_log();
}

#include "timingapi/tapi_db_manager.h"

#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

void TAPI_DB_MANAGER::remove_database(int db) {
    call_log().add("remove " + std::to_string(db));
}

void TAPI_DB_MANAGER::invalidate() {
    call_log().add("invalidate");
}

void TAPI_DB_MANAGER::write_database(int db) {
    call_log().add("write " + std::to_string(db));
}

void TAPI_DB_MANAGER::read_database(int db) {
    call_log().add("read " + std::to_string(db));
}

void TAPI_DB_MANAGER::select_database(int db) {
    call_log().add("select " + std::to_string(db));
}

TAPI_DB_MANAGER* tapi_get_db_manager(const char*) {
    static TAPI_DB_MANAGER s_manager;
    return &s_manager;
}

const std::vector<std::string>& tapi_get_call_log() {
    return call_log().lines();
}

#include "timingbase/tdb_manager.h"

#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

void TDB_MANAGER::save() {
    call_log().add("save");
}

void TDB_MANAGER::end_netlist() {
    call_log().add("end_netlist");
}

void TDB_MANAGER::free_netlist(bool keep_models) {
    call_log().add("free_netlist " + STANDIN_CALL_LOG::flag(keep_models));
}

void TDB_MANAGER::prepare_for_fit(bool from_scratch) {
    call_log().add("prepare_for_fit " + STANDIN_CALL_LOG::flag(from_scratch));
}

void TDB_MANAGER::use_atom_netlist(bool on) {
    call_log().add("use_atom_netlist " + STANDIN_CALL_LOG::flag(on));
}

TDB_MANAGER* tdb_get_manager(const char*) {
    static TDB_MANAGER s_manager;
    return &s_manager;
}

const std::vector<std::string>& tdb_get_call_log() {
    return call_log().lines();
}

#include "timingbase/tdb_manager.h"

#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& call_log() {
    static std::vector<std::string> s_log;
    return s_log;
}

void log_call(const std::string& line) {
    call_log().push_back(line);
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

const bool s_reset_registered = standin_register_reset("timingbase", [] { call_log().clear(); });

} // namespace

void TDB_MANAGER::save() {
    log_call("save");
}

void TDB_MANAGER::end_netlist() {
    log_call("end_netlist");
}

void TDB_MANAGER::free_netlist(bool keep_models) {
    log_call("free_netlist " + flag(keep_models));
}

void TDB_MANAGER::prepare_for_fit(bool from_scratch) {
    log_call("prepare_for_fit " + flag(from_scratch));
}

void TDB_MANAGER::use_atom_netlist(bool on) {
    log_call("use_atom_netlist " + flag(on));
}

TDB_MANAGER* tdb_get_manager(const char*) {
    static TDB_MANAGER s_manager;
    return &s_manager;
}

const std::vector<std::string>& tdb_get_call_log() {
    (void)s_reset_registered;
    return call_log();
}

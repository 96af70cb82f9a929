#include "keyvaluebase/idb_database.h"

#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <memory>

namespace {

struct IDB_STATE {
    std::unique_ptr<IDB_DATABASE> owned;
    IDB_DATABASE* current = nullptr;
    bool write_fails = false;
};

IDB_STATE& state() {
    static IDB_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_idb() {
    state().owned.reset();
    state().current = nullptr;
    state().write_fails = false;
}

const bool s_reset_registered = standin_register_reset("keyvaluebase", reset_idb);

} // namespace

IDB_DATABASE* IDB_DATABASE::get_instance() {
    return state().current;
}

void IDB_DATABASE::set_default(IDB_DATABASE* database) {
    call_log().add(database == nullptr ? "set_default null" : "set_default db");
    state().current = database;
}

bool IDB_DATABASE::write_to_disk(const std::string& name, const char*) {
    call_log().add("write_to_disk " + name);
    return !state().write_fails;
}

bool IDB_DATABASE::get_global_data(const IDB_FIELD& field, int& value) const {
    auto found = m_global_data.find({field.get_first(), field.get_second()});
    if (found == m_global_data.end())
        return false;
    value = found->second;
    return true;
}

void IDB_DATABASE::set_global_data(const IDB_FIELD& field, int value) {
    m_global_data[{field.get_first(), field.get_second()}] = value;
}

IDB_DATABASE* IDB_DATABASE::create_default() {
    state().owned.reset(new IDB_DATABASE);
    state().current = state().owned.get();
    return state().current;
}

void IDB_DATABASE::script_write_fails(bool fails) {
    state().write_fails = fails;
}

const std::vector<std::string>& IDB_DATABASE::get_call_log() {
    return call_log().lines();
}

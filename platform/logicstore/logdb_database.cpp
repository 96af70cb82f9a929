#include "logicstore/logdb_database.h"

#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <memory>

namespace {

std::unique_ptr<LOGDB_DATABASE>& current() {
    static std::unique_ptr<LOGDB_DATABASE> s_database;
    return s_database;
}

bool& loadable() {
    static bool s_loadable = true;
    return s_loadable;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_logicstore() {
    current().reset();
    loadable() = true;
}

const bool s_reset_registered = standin_register_reset("logicstore", reset_logicstore);

} // namespace

const std::string& LOGDB_DATABASE_ENTRY::get_value(unsigned i) const {
    static const std::string s_empty;
    return i < m_values.size() ? m_values[i] : s_empty;
}

bool LOGDB_DATABASE::load_database() {
    if (!loadable())
        return false;
    if (!current())
        current() = std::make_unique<LOGDB_DATABASE>();
    return true;
}

void LOGDB_DATABASE::set_loadable(bool loadable_now) {
    loadable() = loadable_now;
}

LOGDB_DATABASE* LOGDB_DATABASE::get_database() {
    return current().get();
}

void LOGDB_DATABASE::unload_database() {
    if (current())
        call_log().add("unload");
    current().reset();
}

bool LOGDB_DATABASE::initialize(const std::string& revision, int kind) {
    call_log().add("initialize " + revision + " " + std::to_string(kind));
    return load_database();
}

bool LOGDB_DATABASE::commit_database() {
    call_log().add("commit");
    return current() != nullptr;
}

bool LOGDB_DATABASE::delete_database_file(const std::string& revision, int kind) {
    call_log().add("delete " + revision + " " + std::to_string(kind));
    return true;
}

bool LOGDB_DATABASE::copy_database_file(const std::string& revision, int from_kind, int to_kind) {
    call_log().add("copy " + revision + " " + std::to_string(from_kind) + " " + std::to_string(to_kind));
    return true;
}

const std::vector<std::string>& LOGDB_DATABASE::get_call_log() {
    return call_log().lines();
}

const LOGDB_DATABASE_ENTRY* LOGDB_DATABASE::get_entry(unsigned i) const {
    return i < m_entries.size() ? &m_entries[i] : nullptr;
}

void LOGDB_DATABASE::add_entry(int kind, const std::vector<std::string>& values) {
    m_entries.emplace_back(kind, values);
}

bool LOGDB_DATABASE_INTERFACE_HELPER::add_entry(int kind, const std::vector<std::string>& values) const {
    LOGDB_DATABASE* database = get_database();
    if (database == nullptr)
        return false;
    database->add_entry(kind, values);
    return true;
}

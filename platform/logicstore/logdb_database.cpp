#include "logicstore/logdb_database.h"

#include "standin/standin_reset.h"

#include <memory>

namespace {

std::unique_ptr<LOGDB_DATABASE>& current() {
    static std::unique_ptr<LOGDB_DATABASE> s_database;
    return s_database;
}

const bool s_reset_registered = standin_register_reset("logicstore", LOGDB_DATABASE::unload_database);

} // namespace

const std::string& LOGDB_ENTRY::get_value(unsigned i) const {
    static const std::string s_empty;
    return i < m_values.size() ? m_values[i] : s_empty;
}

bool LOGDB_DATABASE::load_database() {
    if (!current())
        current() = std::make_unique<LOGDB_DATABASE>();
    return true;
}

LOGDB_DATABASE* LOGDB_DATABASE::get_database() {
    return current().get();
}

void LOGDB_DATABASE::unload_database() {
    current().reset();
}

const LOGDB_ENTRY* LOGDB_DATABASE::get_entry(unsigned i) const {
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

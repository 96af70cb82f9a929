#include "chipentry/cdb_cmp_entry.h"

#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <map>
#include <utility>

namespace {

struct CDB_STATE {
    std::map<const HDB_CMP_ACTION_PT_INSTANCE*, std::unique_ptr<CDB_DB_ENTRIES>> attached;
    std::map<std::pair<std::string, int>, std::unique_ptr<CDB_DB_ENTRIES>> named;
};

CDB_STATE& state() {
    static auto* s_state = new CDB_STATE;
    return *s_state;
}

STANDIN_CALL_LOG& call_log() {
    static auto* s_log = new STANDIN_CALL_LOG;
    return *s_log;
}

void reset_entries() {
    state().attached.clear();
    state().named.clear();
}

const bool s_reset_registered = standin_register_reset("chipentry", reset_entries);

std::string cap_name(const HDB_CMP_ACTION_PT_INSTANCE* cap) {
    return cap ? cap->get_name() : std::string("<null>");
}

} // namespace

CDB_CHIP_DB_ENTRY* CDB_DB_ENTRIES::get_chip_db_entry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_chips.size())
        return nullptr;
    return m_chips[index].get();
}

void CDB_DB_ENTRIES::set_chip_db_entry(int index, CDB_CHIP_DB_ENTRY* entry) {
    ZEN_CHECK(index >= 0, "CDB");
    if (static_cast<std::size_t>(index) >= m_chips.size())
        m_chips.resize(index + 1);
    if (m_chips[index].get() != entry)
        m_chips[index].reset(entry);
}

CDB_DB_ENTRIES* CDB_CMP_ENTRY::get_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap) {
    auto it = state().attached.find(cap);
    return it == state().attached.end() ? nullptr : it->second.get();
}

CDB_DB_ENTRIES* CDB_CMP_ENTRY::get_db_entries_no_update(const HDB_CMP_ACTION_PT_INSTANCE* cap) {
    return get_db_entries(cap);
}

void CDB_CMP_ENTRY::set_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_DB_ENTRIES* entries) {
    call_log().add("set_db_entries " + cap_name(cap));
    if (cap == nullptr) {
        delete entries;
        return;
    }
    auto& slot = state().attached[cap];
    if (slot.get() != entries)
        slot.reset(entries);
    if (!slot)
        state().attached.erase(cap);
}

CDB_DB_ENTRIES* CDB_CMP_ENTRY::read_named_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap, int stage) {
    std::string name = cap_name(cap);
    call_log().add("read_named_db_entries " + name + " " + std::to_string(stage));
    if (cap == nullptr)
        return nullptr;
    auto it = state().named.find({name, stage});
    if (it == state().named.end())
        return nullptr;
    CDB_DB_ENTRIES* entries = it->second.release();
    state().named.erase(it);
    return entries;
}

void CDB_CMP_ENTRY::delete_named_db_entries(const char* name, int stage) {
    std::string key = name ? name : "";
    call_log().add("delete_named_db_entries " + key + " " + std::to_string(stage));
    state().named.erase({key, stage});
}

void CDB_CMP_ENTRY::store_named_db_entries(const std::string& name, int stage, CDB_DB_ENTRIES* entries) {
    state().named[{name, stage}].reset(entries);
}

bool CDB_CMP_ENTRY::has_named_db_entries(const std::string& name, int stage) {
    return state().named.count({name, stage}) != 0;
}

const std::vector<std::string>& CDB_CMP_ENTRY::get_call_log() {
    return call_log().lines();
}

// The compiler database's entries of an action point: the chip entries of the compilation, and the named
// entries that earlier stages stored.
//
// The database owns what it is given: the entries attached to an action point, the chip entries of those
// entries, and the stored named entries, until they are replaced or the stand-in reset.
#pragma once

#include "chipentry/cdb_chip_db_entry.h"
#include "platform_export.h"

#include <memory>
#include <string>
#include <vector>

class HDB_CMP_ACTION_PT_INSTANCE;

class PLATFORM_EXPORT CDB_DB_ENTRIES {
public:
    explicit CDB_DB_ENTRIES(HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr) : m_cap(cap) {}
    CDB_DB_ENTRIES(const CDB_DB_ENTRIES&) = delete;
    CDB_DB_ENTRIES& operator=(const CDB_DB_ENTRIES&) = delete;

    HDB_CMP_ACTION_PT_INSTANCE* get_cap() const { return m_cap; }
    // Null for an index without an entry.
    CDB_CHIP_DB_ENTRY* get_chip_db_entry(int index) const;
    // Takes the entry; the one it replaces is deleted. A negative index is an internal error (tag "CDB").
    void set_chip_db_entry(int index, CDB_CHIP_DB_ENTRY* entry);

private:
    HDB_CMP_ACTION_PT_INSTANCE* m_cap;
    std::vector<std::unique_ptr<CDB_CHIP_DB_ENTRY>> m_chips;
};

class PLATFORM_EXPORT CDB_CMP_ENTRY {
public:
    // The entries attached to the action point; null when none (or no action point).
    static CDB_DB_ENTRIES* get_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap);
    static CDB_DB_ENTRIES* get_db_entries_no_update(const HDB_CMP_ACTION_PT_INSTANCE* cap);
    // Attaches the entries (taken) to the action point; the ones they replace are deleted; null detaches.
    static void set_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_DB_ENTRIES* entries);

    // The entries stored for the action point's name and the stage; they leave the store and belong to
    // the caller (who attaches them). Null when none are stored.
    static CDB_DB_ENTRIES* read_named_db_entries(const HDB_CMP_ACTION_PT_INSTANCE* cap, int stage);
    // Deletes the entries stored for the name and the stage, if any.
    static void delete_named_db_entries(const char* name, int stage);
    // Builder: stores entries (taken) for a name and a stage, replacing any stored before.
    static void store_named_db_entries(const std::string& name, int stage, CDB_DB_ENTRIES* entries);
    static bool has_named_db_entries(const std::string& name, int stage);

    // "read_named_db_entries <name> <stage>", "delete_named_db_entries <name> <stage>" and
    // "set_db_entries <name>" per call.
    static const std::vector<std::string>& get_call_log();
};

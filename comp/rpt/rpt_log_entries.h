// What the report panels read of the log database that earlier compile stages filled, and the owning
// handle of a table under construction.
#pragma once

#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "reportbase/rdb_table.h"

#include <memory>

// A table under construction: freed if its collector stops with an internal error.
struct RPT_TABLE_DELETER {
    void operator()(RDB_TABLE_OBJECT* table) const {
        mem_delete_wrapper(table, "RDB_TABLE_OBJECT", __FILE__);
    }
};
using RPT_OWNED_TABLE = std::unique_ptr<RDB_TABLE_OBJECT, RPT_TABLE_DELETER>;

// Log entry kinds of the I/O, DLL, DQS and transceiver reconfiguration panels.
enum RPT_LOG_ENTRY_KIND : int {
    RPT_LOG_IO_RULE_STATISTIC = 5,
    RPT_LOG_IO_RULE = 6,
    RPT_LOG_IO_RULE_MATRIX_ROW = 7,
    RPT_LOG_DLL = 16,
    RPT_LOG_DQS = 17,
    RPT_LOG_DQ = 18,
    RPT_LOG_HSSI_RECONFIG_CELL = 20,
};

// Loads the log database when none is loaded and gives it; null when there is none.
inline LOGDB_DATABASE* rpt_load_log_database() {
    LOGDB_DATABASE::load_database();
    return LOGDB_DATABASE::get_database();
}

// Calls visit(entry) for every entry of that kind, in log order; nothing without a database.
template <typename VISIT> void rpt_for_each_log_entry(const LOGDB_DATABASE* db, int kind, VISIT visit) {
    for (unsigned i = 0; db != nullptr && i < db->get_number_of_entries(); ++i) {
        const LOGDB_DATABASE_ENTRY* entry = db->get_entry(i);
        if (entry != nullptr && entry->get_kind() == kind)
            visit(*entry);
    }
}

inline bool rpt_log_has_entry(const LOGDB_DATABASE* db, int kind) {
    bool found = false;
    rpt_for_each_log_entry(db, kind, [&](const LOGDB_DATABASE_ENTRY&) { found = true; });
    return found;
}

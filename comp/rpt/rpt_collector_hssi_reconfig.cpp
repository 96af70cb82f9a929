// Transceiver reconfiguration table: components, their interfaces and the cells each interface reaches,
// as an indented listing of what the log database holds.
#include "rpt_collector.h"

#include "rpt_log_entries.h"

#include "reportbase/rdb_texts.h"

#include <array>

namespace {

const char* const s_interface_indent = "    -- ";
const char* const s_cell_indent = "         -- ";

// One logged cell: component key and text, interface name and type, cell type and name.
using RECONFIG_RECORD = std::array<std::string, 6>;

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_hssi_reconfig_table() {
    std::vector<RECONFIG_RECORD> records;
    LOGDB_DATABASE* db = rpt_load_log_database();
    if (db == nullptr)
        rpt_debug("Could not open logdb.");
    rpt_for_each_log_entry(db, RPT_LOG_HSSI_RECONFIG_CELL, [&](const LOGDB_DATABASE_ENTRY& entry) {
        RECONFIG_RECORD record;
        for (unsigned i = 0; i < record.size(); ++i)
            record[i] = entry.get_value(i);
        records.push_back(record);
    });
    rpt_debug("number of reconfig location cell elements == %d", static_cast<int>(records.size()));
    if (records.empty())
        return nullptr;

    RPT_OWNED_TABLE table(create_table_object(RDB_HSSI_RECONFIG_TABLE_NAME));
    table->add_row(
        rpt_create_string_row({RDB_HSSI_RECONFIG_INTERFACE_COMPONENT, RDB_HSSI_RECONFIG_INTERFACE_TYPE,
                               RDB_HSSI_RECONFIG_INTERFACE_NAME}));
    // The log writes the cells of one component, and within it of one interface, next to each other; a
    // group that comes back after another starts a new group row.
    std::string component;
    std::string interface_name;
    for (const RECONFIG_RECORD& r : records) {
        const bool new_component = r[0] != component;
        if (new_component) {
            component = r[0];
            table->add_row(rpt_create_string_row({r[1], "", ""}));
        }
        if (new_component || r[2] != interface_name) {
            interface_name = r[2];
            table->add_row(rpt_create_string_row(
                {std::string(s_interface_indent) + RDB_HSSI_RECONFIG_INTERFACE + " " + r[2], r[3], ""}));
        }
        table->add_row(
            rpt_create_string_row({std::string(s_cell_indent) + RDB_HSSI_RECONFIG_CELL, r[4], r[5]}));
    }
    return table.release();
}

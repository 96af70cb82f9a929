#include "rpt_channel_tables.h"

#include "rpt_check.h"
#include "rpt_log_entries.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "reportbase/rdb_texts.h"
#include "timevalue/big_time.h"

RDB_TABLE_OBJECT* rpt_collect_channel_table(RPT_COLLECTOR& collector, const RPT_CHANNEL_PANEL& panel,
                                            const std::function<bool(CDB_ATOM_NODE*)>& accept) {
    RPT_OWNED_TABLE table;
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        return nullptr;
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        if (atom == nullptr || !(atom->*panel.is_kind)() || !accept(atom))
            continue;
        if (!table) {
            table.reset(collector.create_table_object(panel.table_name));
            RPT_CHECK(table != NULL);
            std::vector<std::string> header;
            for (const RPT_CHANNEL_COLUMN& column : *panel.columns)
                header.push_back(column.header);
            table->add_row(rpt_create_string_row(header));
        }
        std::vector<std::string> row;
        for (const RPT_CHANNEL_COLUMN& column : *panel.columns)
            row.push_back(column.value(atom));
        table->add_row(rpt_create_string_row(row));
    }
    if (!table || !panel.transposed)
        return table.release();
    return rpt_transpose_table(table.get(), true);
}

bool rpt_read_string(const CDB_ATOM_NODE* atom, int id, std::string* value) {
    return cga_current_interface()->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(id), value);
}

std::string rpt_uint_cell(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    return rpt_read_uint_setting(atom, id, &value) ? std::to_string(value) : std::string();
}

std::string rpt_on_off_cell(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    return rpt_read_bool_setting(atom, id, &value) ? (value ? "On" : "Off") : std::string();
}

std::string rpt_enum_cell(const CDB_ATOM_NODE* atom, int id, const char* enum_type) {
    int value = 0;
    if (!rpt_read_enum_setting(atom, id, &value))
        return std::string();
    const char* text = astr_lookup_user_string(enum_type, value);
    return text != nullptr ? text : std::string();
}

std::string rpt_frequency_from_period(long long period_ps) {
    BIG_TIME time;
    time.set_time(period_ps, TIME_UNIT_PS);
    return time.to_string(TIME_UNIT_MHZ, 0, true);
}

std::string rpt_data_rate_from_period(long long period_ps, int precision) {
    BIG_TIME time(period_ps, TIME_UNIT_PS);
    time /= 2;
    std::string text = time.to_string(TIME_UNIT_MHZ, precision, true);
    const std::size_t end = text.find_first_of(". ");
    if (end != std::string::npos)
        text.erase(end);
    return text + " " + RDB_MEGABITS_PER_SECOND;
}

std::string rpt_termination_text(int code) {
    switch (code) {
    case 1:
        return "Off";
    case 30:
        return RDB_100_OHMS;
    case 31:
        return RDB_120_OHMS;
    case 32:
        return RDB_150_OHMS;
    default:
        return "Unknown";
    }
}

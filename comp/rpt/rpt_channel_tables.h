// The frame of the older transceiver channel tables: a walk over the atoms of one kind, one row per atom
// from a table of (header, value rule) columns, the table made at the first atom taken and, for the
// per-channel property tables, handed out transposed. The value rules and the family gates belong to each
// generation's collectors (rpt_collector_velmorgx_gxb_tables.cpp, rpt_collector_velmoriigx_gxb_tables.cpp).
#pragma once

#include "rpt_atom_settings.h"
#include "rpt_collector.h"

#include <functional>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class CGA_INTERFACE;

// One column: its header text and the rule that gives an atom's cell.
struct RPT_CHANNEL_COLUMN {
    std::string header;
    std::function<std::string(CDB_ATOM_NODE*)> value;
};

struct RPT_CHANNEL_PANEL {
    const char* table_name;
    bool (CDB_ATOM_NODE::*is_kind)() const;
    bool transposed;
    const std::vector<RPT_CHANNEL_COLUMN>* columns;
};

// Walks the netlist in its order over the non-null atoms of the panel's kind that accept takes (an atom it
// refuses is skipped; accept writes why). The table is null when no atom was taken; a transposed panel
// keeps empty cells in place.
RDB_TABLE_OBJECT* rpt_collect_channel_table(RPT_COLLECTOR& collector, const RPT_CHANNEL_PANEL& panel,
                                            const std::function<bool(CDB_ATOM_NODE*)>& accept);

// The alignment-pattern string setting; whether it was read.
bool rpt_read_string(const CDB_ATOM_NODE* atom, int id, std::string* value);

// The cell rules shared by the generations; a setting that cannot be read gives an empty cell.
// The number in decimal.
std::string rpt_uint_cell(const CDB_ATOM_NODE* atom, int id);
// "On" or "Off".
std::string rpt_on_off_cell(const CDB_ATOM_NODE* atom, int id);
// The user text of the value in the named enumeration.
std::string rpt_enum_cell(const CDB_ATOM_NODE* atom, int id, const char* enum_type);
// A frequency from a period in picoseconds: "<MHz> MHz" with no decimals.
std::string rpt_frequency_from_period(long long period_ps);
// A data rate from a serial clock period in picoseconds (half the period per bit), the number of the
// frequency it runs at, a blank and "Mbps"; decimals (from a "." on) are dropped.
std::string rpt_data_rate_from_period(long long period_ps, int precision);
// The on-chip termination code of a pin or channel: 1 "Off", 30 100 ohms, 31 120 ohms, 32 150 ohms, any
// other "Unknown".
std::string rpt_termination_text(int code);

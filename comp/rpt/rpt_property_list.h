// Two-column property lists (the 28 nm transceiver tables and the PLL and counter summary): each block of
// rows describes one atom, as a table of rows (label, indent, value source, condition) that one writer
// reads. A block opens with the atom's short hierarchical name, items below it are labelled "    -- ",
// "        -- " ... by depth, and a row of two empty texts closes it.
#pragma once

#include "placereport_export.h"

#include "atomsettings/cga_interface.h"
#include "reportbase/rdb_table.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;

// A setting text of RPT_COLLECTOR_UTIL.
using RPT_TEXT_MEMBER = void (*)(CDB_ATOM_NODE* atom, std::string& text);

// Where a row's value comes from.
enum class RPT_VALUE {
    MEMBER, // a setting text
    FIXED,  // the row's fixed text
    BOOL,   // RPT_COLLECTOR_UTIL::get_bool_setting of the row's bool setting
    ENUM    // RPT_COLLECTOR_UTIL::get_enum_setting of the row's enum setting
};

struct RPT_PROPERTY_ROW {
    int depth; // 0 none, then 4 blanks more per level before "-- "
    const char* label;
    RPT_VALUE source = RPT_VALUE::FIXED;
    RPT_TEXT_MEMBER member = nullptr;
    const char* fixed = "";
    int setting = 0;
    // The internal error when a BOOL or ENUM setting cannot be read; null: the "N/A" it shows stays.
    const char* must_read = nullptr;
    // The label is a format whose %s takes the setting's display name.
    bool label_names_setting = false;
    // The row is left out when its value is exactly this text.
    const char* unless = nullptr;
    // The rows after this one are left out when its value is exactly this text.
    const char* ends_when = nullptr;
};

// A member's row.
inline RPT_PROPERTY_ROW rpt_member_row(int depth, const char* label, RPT_TEXT_MEMBER member) {
    RPT_PROPERTY_ROW row{depth, label};
    row.source = RPT_VALUE::MEMBER;
    row.member = member;
    return row;
}
// A bool setting's row; a failed read stops the run with must_read unless it is null.
inline RPT_PROPERTY_ROW rpt_bool_row(int depth, const char* label, int setting, const char* must_read) {
    RPT_PROPERTY_ROW row{depth, label};
    row.source = RPT_VALUE::BOOL;
    row.setting = setting;
    row.must_read = must_read;
    return row;
}
inline RPT_PROPERTY_ROW rpt_fixed_row(int depth, const char* label, const char* value = "") {
    RPT_PROPERTY_ROW row{depth, label};
    row.fixed = value;
    return row;
}

// The label of a row at that depth ("        -- Name" for depth 2).
PLACEREPORT_EXPORT std::string rpt_property_label(int depth, const std::string& label);
// Adds one (name, value) row.
PLACEREPORT_EXPORT void rpt_add_property(RDB_TABLE_OBJECT* table, const std::string& name,
                                         const std::string& value);
// Adds the rows of the table for the atom, in order. Every value starts from an empty text, so that a
// member that keeps the text on failure never shows another cell's value.
PLACEREPORT_EXPORT void rpt_add_property_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* atom,
                                              const std::vector<RPT_PROPERTY_ROW>& rows);
// Opens an atom's block: (its short name, empty) at depth 0, or ("<prefix>name", empty) deeper, with a
// debug line naming the atom.
PLACEREPORT_EXPORT void rpt_open_property_block(RDB_TABLE_OBJECT* table, const CDB_ATOM_NODE* atom,
                                                int depth = 0);
// Closes a block with (empty, empty).
PLACEREPORT_EXPORT void rpt_close_property_block(RDB_TABLE_OBJECT* table);
// The netlist's atoms in node-list order (entries may be null); none without a netlist.
PLACEREPORT_EXPORT const std::vector<CDB_ATOM_NODE*>& rpt_atoms_of(const CDB_ATOM_NETLIST* netlist);

// The PLL and counter summary's pieces (rpt_collector_pll_summary_tables.cpp): a fractional PLL's output
// counters in finding order, and one PLL's block with the counters given.
PLACEREPORT_EXPORT void rpt_collect_pll_output_counters(CDB_ATOM_NODE* pll,
                                                        std::vector<CDB_ATOM_NODE*>& counters);
PLACEREPORT_EXPORT void rpt_add_pll_summary_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* pll,
                                                 const std::vector<CDB_ATOM_NODE*>& counters);

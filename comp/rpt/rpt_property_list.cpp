#include "rpt_property_list.h"

#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomtext/astr_text.h"
#include "gencore/gen_string.h"

std::string rpt_property_label(int depth, const std::string& label) {
    return depth <= 0 ? label : std::string(4 * static_cast<std::size_t>(depth), ' ') + "-- " + label;
}

void rpt_add_property(RDB_TABLE_OBJECT* table, const std::string& name, const std::string& value) {
    table->add_row(rpt_create_name_value_row(name, value));
}

void rpt_add_property_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NODE* atom,
                           const std::vector<RPT_PROPERTY_ROW>& rows) {
    for (const RPT_PROPERTY_ROW& row : rows) {
        std::string value;
        switch (row.source) {
        case RPT_VALUE::MEMBER:
            row.member(atom, value);
            break;
        case RPT_VALUE::FIXED:
            value = row.fixed;
            break;
        case RPT_VALUE::BOOL:
            if (!RPT_COLLECTOR_UTIL::get_bool_setting(atom, static_cast<CGA_BOOL_DATA_ENUM>(row.setting),
                                                      &value) &&
                row.must_read != nullptr)
                RPT_FAIL(row.must_read);
            break;
        case RPT_VALUE::ENUM:
            if (!RPT_COLLECTOR_UTIL::get_enum_setting(atom, static_cast<CGA_ENUM_DATA_ENUM>(row.setting),
                                                      &value) &&
                row.must_read != nullptr)
                RPT_FAIL(row.must_read);
            break;
        }
        if (row.unless != nullptr && value == row.unless)
            continue;
        std::string label = row.label;
        if (row.label_names_setting) {
            const char* name = astr_lookup_user_string("CGA_ENUM_DATA_ENUM", row.setting);
            label = stl_sprintf(row.label, name != nullptr ? name : "");
        }
        rpt_add_property(table, rpt_property_label(row.depth, label), value);
        if (row.ends_when != nullptr && value == row.ends_when)
            break;
    }
}

void rpt_open_property_block(RDB_TABLE_OBJECT* table, const CDB_ATOM_NODE* atom, int depth) {
    const std::string name = rpt_get_atom_short_name(atom);
    // The name is an argument, never the format: a design's names may hold '%'.
    rpt_debug("%s: %s", table->get_name().c_str(), name.c_str());
    rpt_add_property(table, rpt_property_label(depth, name), "");
}

void rpt_close_property_block(RDB_TABLE_OBJECT* table) {
    rpt_add_property(table, "", "");
}

const std::vector<CDB_ATOM_NODE*>& rpt_atoms_of(const CDB_ATOM_NETLIST* netlist) {
    static const std::vector<CDB_ATOM_NODE*> s_none;
    return netlist != nullptr ? netlist->get_node_list() : s_none;
}

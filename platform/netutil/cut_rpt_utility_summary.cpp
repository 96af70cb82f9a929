// The summary updates and the entity utilisation table of CUT_RPT_UTILITY.
#include "netutil/cut_rpt_utility.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "hierbase/hdb_instance_name.h"
#include "reportbase/rdb_table.h"
#include "standin/standin_call_log.h"

#include <map>

namespace {

STANDIN_CALL_LOG& summary_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

STANDIN_CALL_LOG& entity_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

const char* flag(bool on) {
    return on ? "1" : "0";
}

} // namespace

void CUT_RPT_UTILITY::update_summary(int type, int status, bool flag1, bool flag2, bool flag3) {
    (void)m_facade;
    summary_log().add("update_summary " + std::to_string(type) + " " + std::to_string(status) + " " +
                      flag(flag1) + " " + flag(flag2) + " " + flag(flag3));
}

const std::vector<std::string>& cut_rpt_get_summary_log() {
    return summary_log().lines();
}

const CDB_ATOM_NETLIST* CUT_RPT_UTILITY::get_chip_netlist() const {
    HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade != nullptr ? m_facade->get_cap_instance() : nullptr;
    CDB_DB_ENTRIES* entries = cap != nullptr ? CDB_CMP_ENTRY::get_db_entries(cap) : nullptr;
    CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    return chip != nullptr ? chip->get_atom_netlist() : nullptr;
}

RDB_TABLE_OBJECT* CUT_RPT_UTILITY::collect_entity_utilization_table() {
    const CDB_ATOM_NETLIST* netlist = get_chip_netlist();
    if (netlist == nullptr)
        return nullptr;
    // Every entity above an atom counts the atom.
    std::map<std::string, int> atoms_by_entity;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        const HDB_INSTANCE_NAME* name = atom != nullptr ? atom->get_instance_name() : nullptr;
        for (const HDB_INSTANCE_NAME* entity = name != nullptr ? name->get_parent() : nullptr;
             entity != nullptr; entity = entity->get_parent())
            ++atoms_by_entity[entity->get_hierarchy_path()];
    }
    if (atoms_by_entity.empty())
        return nullptr;
    auto* table = new RDB_TABLE_OBJECT("Resource Utilization by Entity");
    table->add_row(new RDB_TABLE_ROW{new RDB_TABLE_STRING_ELEMENT("Compilation Hierarchy Node"),
                                     new RDB_TABLE_STRING_ELEMENT("Atoms")});
    for (const auto& entity : atoms_by_entity)
        table->add_row(new RDB_TABLE_ROW{new RDB_TABLE_STRING_ELEMENT(entity.first),
                                         new RDB_TABLE_INT_ELEMENT(entity.second)});
    return table;
}

RDB_TABLE_OBJECT* CUT_RPT_UTILITY::collect_entity_utilization_table_fractional(bool placed) {
    entity_log().add(std::string("collect_entity_utilization_table_fractional ") + flag(placed));
    return collect_entity_utilization_table();
}

const std::vector<std::string>& cut_rpt_get_entity_table_log() {
    return entity_log().lines();
}

// The summary updates and the entity utilisation table of CUT_RPT_UTILITY.
#include "netutil/cut_rpt_utility.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_instance_name.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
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

constexpr int STATUS_OK = 1;
constexpr int STATUS_FAILED = 2;

// The status text of a call: a status other than ok or failed keeps what the summary shows.
std::string status_text(int status, const RDB_SUMMARY_OBJECT* existing) {
    if (status == STATUS_OK)
        return RDB_FLOW_STATUS_SUCCESSFUL;
    if (status == STATUS_FAILED)
        return RDB_FLOW_STATUS_FAILED;
    const RDB_TABLE_ROW* row = existing != nullptr ? existing->find_row(RDB_FLOW_STATUS) : nullptr;
    if (row != nullptr && row->size() > 1 && (*row)[1] != nullptr)
        return (*row)[1]->get_string();
    return RDB_FLOW_STATUS_IN_PROGRESS;
}

std::string part_text(DEV_PART_ENUM part) {
    if (part == DEV_PART_INVALID || part == DEV_PART_GENERIC)
        return "AUTO";
    return dstr_get_user_string(part);
}

// The report's flow summary: the summary object of that name in the main folder, emptied, or a new one
// put first (any other object of that name is replaced). Null without a main folder.
RDB_SUMMARY_OBJECT* flow_summary_of(RDB_REPORT* report, std::string& status, int status_number) {
    RDB_FOLDER_OBJECT* folder = report != nullptr ? report->get_main_folder() : nullptr;
    if (folder == nullptr)
        return nullptr;
    RDB_OBJECT* object = folder->find_object(RDB_FLOW_SUMMARY_TABLE_NAME);
    RDB_SUMMARY_OBJECT* summary =
        object != nullptr && object->get_type() == 7 ? static_cast<RDB_SUMMARY_OBJECT*>(object) : nullptr;
    status = status_text(status_number, summary);
    if (summary == nullptr) {
        if (object != nullptr)
            folder->remove_object_from_list(object);
        summary = rdb_create_summary_object(RDB_FLOW_SUMMARY_TABLE_NAME);
        folder->add_object_to_list_top(summary);
    }
    while (summary->remove_row(0)) {
    }
    return summary;
}

void fill_flow_summary(RDB_SUMMARY_OBJECT* summary, const std::string& status, const std::string& revision,
                       const std::string& family, const std::string& part) {
    summary->add_row(rdb_create_row({RDB_FLOW_STATUS, status}));
    summary->add_row(rdb_create_row({RDB_REVISION_NAME, revision}));
    summary->add_row(rdb_create_row({RDB_FLOW_FAMILY, family}));
    summary->add_row(rdb_create_row({RDB_FLOW_DEVICE, part}));
}

} // namespace

void CUT_RPT_UTILITY::update_summary(int type, int status, bool flag1, bool flag2, bool flag3) {
    if (m_facade != nullptr) {
        const std::string revision = m_facade->get_revision_name();
        const std::string family = dstr_get_user_string(m_facade->get_family());
        const std::string part = part_text(m_facade->get_current_part());
        RDB_REPORT* fit_report = m_facade->get_current_report();
        RDB_REPORT* flow_report = m_facade->get_flow_report();
        std::string status_shown;
        if (RDB_SUMMARY_OBJECT* summary = flow_summary_of(fit_report, status_shown, status))
            fill_flow_summary(summary, status_shown, revision, family, part);
        // The compiler report's own flow summary, where it has one, tells the same.
        RDB_FOLDER_OBJECT* flow_folder =
            flow_report != nullptr && flow_report != fit_report ? flow_report->get_main_folder() : nullptr;
        if (flow_folder != nullptr && flow_folder->find_object(RDB_FLOW_SUMMARY_TABLE_NAME) != nullptr) {
            if (RDB_SUMMARY_OBJECT* summary = flow_summary_of(flow_report, status_shown, status))
                fill_flow_summary(summary, status_shown, revision, family, part);
        }
    }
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

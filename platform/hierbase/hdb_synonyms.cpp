#include "hierbase/hdb_synonyms.h"

#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_section.h"
#include "standin/standin_reset.h"

#include <string>

namespace {

HDB_WILDCARD_CONFLICTS_TABLE& conflicts() {
    static auto* s_table = new HDB_WILDCARD_CONFLICTS_TABLE;
    return *s_table;
}

void reset_conflicts() {
    conflicts().clear();
}

const bool s_reset_registered = standin_register_reset("hierbase.synonyms", reset_conflicts);

} // namespace

void HDB_SYNONYMS_MANAGER::initialize_wildcards(HDB_CMP_ACTION_PT_INSTANCE* cap, int section_type) {
    hdb_log_call("HDB_SYNONYMS_MANAGER::initialize_wildcards " +
                 (cap ? cap->get_name() : std::string("<null>")) + " " + std::to_string(section_type));
}

void HDB_SYNONYMS_MANAGER::release_wildcards() {
    hdb_log_call("HDB_SYNONYMS_MANAGER::release_wildcards");
}

void HDB_SYNONYMS_MANAGER::print_conflict_wildcards() {
    hdb_log_call("HDB_SYNONYMS_MANAGER::print_conflict_wildcards");
}

const HDB_WILDCARD_CONFLICTS_TABLE& HDB_SYNONYMS_MANAGER::get_wildcard_conflicts_table() {
    return conflicts();
}

void HDB_SYNONYMS_MANAGER::add_wildcard_conflict(ACF_VARIABLE_TYPE_ENUM var, ulong32 node_id,
                                                 const std::vector<ulong32>& wildcard_ids) {
    conflicts()[var][node_id] = wildcard_ids;
}

// Wildcard conflicts and the region, partition and entity tables of the report utilities.
#include "rpt_check.h"
#include "rpt_collector.h"

#include "assignbase/acf_variable.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_synonyms.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_texts.h"
#include "toolkitutil/ztk_rpt_utility.h"

#include <memory>

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_wildcard_conflict_table() {
    RPT_CHECK(m_facade != NULL);
    const HDB_WILDCARD_CONFLICTS_TABLE& conflicts = HDB_SYNONYMS_MANAGER::get_wildcard_conflicts_table();
    if (conflicts.empty())
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table_object(std::string(RDB_FITTER) + " " + RDB_WILDCARD_CONFLICT));
    table->add_row(rpt_create_string_row(
        {RDB_ASGN_NAME, RDB_NODE_NAME_COL, RDB_VALUE, RDB_ASGN_FROM_WILDCARD, RDB_CONFLICT_WILDCARDS}));
    for (const auto& by_variable : conflicts) {
        const ACF_VARIABLE_TYPE_ENUM variable = by_variable.first;
        for (const auto& by_node : by_variable.second) {
            const HDB_INSTANCE_NAME* node = HDB_NAME_MGR::get_iname(by_node.first);
            if (node == nullptr)
                continue;
            const std::vector<ulong32>* wildcards = &by_node.second;
            RPT_CHECK(wildcards != 0);
            RPT_CHECK(!wildcards->empty());
            const HDB_INSTANCE_NAME* winner = HDB_NAME_MGR::get_iname(wildcards->front());
            const HDB_OPTION* option = winner != nullptr ? winner->get_option(variable) : nullptr;
            RPT_CHECK(option != 0);
            std::string others;
            for (std::size_t i = 1; i < wildcards->size(); ++i) {
                const HDB_INSTANCE_NAME* other = HDB_NAME_MGR::get_iname((*wildcards)[i]);
                if (i > 1)
                    others += ", ";
                if (other != nullptr)
                    others += other->get_short_hpath();
            }
            table->add_row(
                rpt_create_string_row({acf_get_variable_user_name(variable), node->get_short_hpath(),
                                       option->get_value_str(), winner->get_short_hpath(), others}));
        }
    }
    return table.release();
}

RDB_OBJECT* RPT_COLLECTOR::collect_regionfix_region_summary_table(bool fractional) {
    ZTK_RPT_UTILITY utility(m_facade);
    return utility.collect_regionfix_region_summary_table(fractional);
}

RDB_OBJECT* RPT_COLLECTOR::collect_partition_summary_table(bool fractional) {
    ZTK_RPT_UTILITY utility(m_facade);
    return utility.collect_partition_summary_table(fractional);
}

RDB_OBJECT* RPT_COLLECTOR::collect_entity_utilization_table(bool fractional) {
    CUT_RPT_UTILITY utility(m_facade);
    RDB_OBJECT* object = nullptr;
    if (fractional) {
        const bool placed = m_cdb_chip != nullptr &&
                            (m_facade->is_early_timing_estimate() || !m_cdb_chip->is_re_netlist_empty());
        object = utility.collect_entity_utilization_table_fractional(placed);
    } else {
        object = utility.collect_entity_utilization_table();
    }
    // The utility makes no table for some compilations; the panel is then simply absent.
    if (object != nullptr)
        object->set_name(stl_sprintf("%s %s", RDB_FITTER, object->get_name().c_str()));
    return object;
}

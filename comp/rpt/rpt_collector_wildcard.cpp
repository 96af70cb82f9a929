// Wildcard conflicts and the region, partition and entity tables of the report utilities.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_wildcard_conflict_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_regionfix_region_summary_table(bool) {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_partition_summary_table(bool) {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_entity_utilization_table(bool) {
    return nullptr;
}

// Register cascade chains, interconnect usage and logic-cell interconnection tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_register_cascade_chains_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_interconnect_usage_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_other_routing_usage_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lc_interconnection_table() {
    return nullptr;
}

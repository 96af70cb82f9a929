// Register cascade chains, interconnect usage and logic-cell interconnection tables.
#include "rpt_collector.h"
#include "rpt_check.h"

#include "gencore/gen_string.h"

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

std::string rpt_format_lab_name(int n) {
    const int quotient = n / 26;
    RPT_CHECK(quotient < 26);
    return stl_sprintf("%c%c", quotient == 0 ? ' ' : 'A' + quotient - 1, 'A' + n % 26);
}

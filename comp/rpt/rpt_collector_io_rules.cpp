// I/O rules summary, rules and matrix tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_matrix_table() {
    return nullptr;
}

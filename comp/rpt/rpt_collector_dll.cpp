// DLL, DQS and DQ summary tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dll_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dqs_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dq_summary_table() {
    return nullptr;
}

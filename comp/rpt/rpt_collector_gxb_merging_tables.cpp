// Transceiver element merging tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_gxb_merging_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_gxb_merging_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_gxb_merging_table() {
    return nullptr;
}

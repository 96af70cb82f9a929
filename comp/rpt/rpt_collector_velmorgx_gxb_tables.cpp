// First-generation transceiver tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_rx_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_tx_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_rx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorgx_cdr_tx_table() {
    return nullptr;
}

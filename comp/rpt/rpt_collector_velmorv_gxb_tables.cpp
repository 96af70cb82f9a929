// 28 nm transceiver channel and PLL tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_cdr_rx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_cdr_tx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_gxb_cmu_pll_table() {
    return nullptr;
}

// PLL usage and summary tables and the LVDS tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_summary_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_usage_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_dpa_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_rx_pkg_skew_compensation_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lvds_tx_pkg_skew_compensation_table() {
    return nullptr;
}

// Transceiver reconfiguration table.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_hssi_reconfig_table() {
    return nullptr;
}

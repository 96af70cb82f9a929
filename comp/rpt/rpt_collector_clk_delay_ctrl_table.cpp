// Clock delay control table.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_clk_delay_ctrl_table() {
    return nullptr;
}

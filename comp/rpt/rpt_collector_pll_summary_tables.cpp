// PLL and counter summary.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pll_and_counter_summary_table() {
    return nullptr;
}

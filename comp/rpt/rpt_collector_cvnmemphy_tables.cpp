// Memory-PHY interface summary table.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_cvnmemphy_summary_table() {
    return nullptr;
}

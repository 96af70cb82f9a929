// Expander charts.
#include "rpt_collector.h"

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_parallel_expander_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_shareable_expander_chart() {
    return nullptr;
}

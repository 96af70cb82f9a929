// Resource usage summary.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_resource_usage_summary(bool) {
    return nullptr;
}

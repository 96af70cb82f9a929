#include "toolkitutil/ztk_rpt_utility.h"

RDB_OBJECT* ZTK_RPT_UTILITY::collect_regionfix_region_summary_table(bool) {
    return nullptr;
}

RDB_OBJECT* ZTK_RPT_UTILITY::collect_partition_summary_table(bool) {
    return nullptr;
}

// Device options and operating conditions tables.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_device_specific_info_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_operating_settings_and_conditions_table() {
    return nullptr;
}

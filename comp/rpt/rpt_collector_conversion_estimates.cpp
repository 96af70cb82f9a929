// Device resource guides: forward and reverse guides of the structured-ASIC and FPGA companions.
#include "rpt_collector.h"

RDB_OBJECT* RPT_COLLECTOR::collect_calvex_device_resource_guide() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_calvex_reverse_device_resource_guide() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_fx_device_resource_guide() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_rlx_reverse_device_resource_guide() {
    return nullptr;
}

// PCI Express hard-IP table.
#include "rpt_collector.h"

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pcie_hip_table() {
    return nullptr;
}

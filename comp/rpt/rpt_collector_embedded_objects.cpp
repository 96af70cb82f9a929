// Pin-out file, pin-file and equation-file objects, I/O bank usage, non-socket pin mapping and dual-purpose
// pins.
#include "rpt_collector.h"

RDB_EMBEDDED_OBJECT* RPT_COLLECTOR::collect_pin_file_object() {
    return nullptr;
}

RDB_EMBEDDED_OBJECT* RPT_COLLECTOR::collect_equation_file_object() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::write_pin_out_file() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_nonsocket_pin_mapping_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dual_purpose_pin_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_bank_usage_table() {
    return nullptr;
}

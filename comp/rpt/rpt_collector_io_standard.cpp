// I/O standard usage, output load, VCCIO and I/O-ground tables, dedicated inputs and the DSP block panels.
#include "rpt_collector.h"

RDB_OBJECT* RPT_COLLECTOR::collect_io_standard_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_tco_load_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_group_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_group_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dedicated_inputs_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_summary() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_detail() {
    return nullptr;
}

// PIA interconnect, macrocell and LAB charts.
#include "rpt_collector.h"

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_pia_interconnect_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_macrocell_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_le_per_lab_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_wide_signals_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_signals_sourced_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_signals_sourced_out_chart() {
    return nullptr;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_distinct_inputs_chart() {
    return nullptr;
}

// A stand-in power plug-in for the report tests: thr_drl_load("powerreadout") finds it in the folder the
// tests point the loader at. Its panel is whatever the test chose last; it builds only report-database
// classes, so the objects outlive the plug-in's unloading.
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_table.h"

#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int s_panel_kind = 0;
} // namespace

// 0: no panel; 1: a table of its header row alone; 2: a table of a header row and one row; 3: a text.
FIXTURE_EXPORT void powerreadout_fixture_set_panel(int kind) {
    s_panel_kind = kind;
}

FIXTURE_EXPORT RDB_OBJECT* pan_drl_get_files_read_panel() {
    if (s_panel_kind == 3)
        return new RDB_TEXT_OBJECT("Power Analyzer Notes", "No signal activity file was read.");
    if (s_panel_kind != 1 && s_panel_kind != 2)
        return nullptr;
    RDB_TABLE_OBJECT* table = new RDB_TABLE_OBJECT("Power Analyzer Files Read");
    table->add_string_row("File", "Kind", RDB_ROW_END);
    if (s_panel_kind == 2)
        table->add_string_row("top.saf", "Signal activity", RDB_ROW_END);
    return table;
}

// The power plug-in that the report run loads by name. Power analysis reads no signal-activity files in
// this suite, so there is no files-read panel to file.
#include "reportbase/rdb_object.h"

extern "C" __attribute__((visibility("default"))) RDB_OBJECT* pan_drl_get_files_read_panel() { return nullptr; }

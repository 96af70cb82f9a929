// Database-file operations of the single-command flow and its two small utilities: the module's debug
// line and the posting of a message object.
//
// A segment file is named from a base name (the revision), a second part (a database kind text, a report
// type's name or "asm_labs") and the segment kind, which gives the extension. The names stay inside the
// database folder: a base or second part that is not a plain file name is an internal error of the
// archive naming, before anything touches the file system.
#pragma once

#include "classicflow_export.h"

#include "dynload/thr_drl.h"

#include <cstdint>
#include <string>

class MSG_POST;

enum ZFIT_SEGMENT_KIND {
    ZFIT_SEGMENT_HIERARCHY_DB,
    ZFIT_SEGMENT_COMPILER_DB,
    ZFIT_SEGMENT_DEVICE_DB,
    ZFIT_SEGMENT_BOUNDARY_PORT_DB,
    ZFIT_SEGMENT_REPORT_DB
};

// The second part of the device-database segment.
extern CLASSICFLOW_EXPORT const char* const ZFIT_ASM_LABS;

CLASSICFLOW_EXPORT std::string zfit_segment_file_name(ZFIT_SEGMENT_KIND kind, const char* base,
                                                      const char* second);

// Delete: true when the file is gone afterwards ("Deleted %s" / "Failed to delete %s").
// Exists: "%s exists" / "%s does not exist". Time: the modification time in seconds since 1970, 0 when
// the file's status cannot be read (no debug line).
CLASSICFLOW_EXPORT bool zfit_delete_hdb_file(const char* base, const char* second);
CLASSICFLOW_EXPORT bool zfit_hdb_file_exists(const char* base, const char* second);
CLASSICFLOW_EXPORT bool zfit_delete_cdb_file(const char* base, const char* second);
CLASSICFLOW_EXPORT bool zfit_cdb_file_exists(const char* base, const char* second);
CLASSICFLOW_EXPORT std::int64_t zfit_cdb_file_time(const char* base, const char* second);
CLASSICFLOW_EXPORT bool zfit_delete_asm_labs_file(const char* base);
CLASSICFLOW_EXPORT bool zfit_asm_labs_file_exists(const char* base);
CLASSICFLOW_EXPORT bool zfit_bpm_file_exists(const char* base, const char* second);
CLASSICFLOW_EXPORT std::int64_t zfit_bpm_file_time(const char* base, const char* second);
CLASSICFLOW_EXPORT bool zfit_rdb_file_exists(const char* base, const char* second);

// The module's debug line: printf-style, tag "ZFIT_LEGACY_FLOW", level 2.
CLASSICFLOW_EXPORT void zfit_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The module's debug line that the console shows whatever the debug print level (a run's closing line).
CLASSICFLOW_EXPORT void zfit_debug_shown(const char* text);

// Posts the message (built by a factory of zfit_msgs.h) and deletes it; the result of posting.
CLASSICFLOW_EXPORT bool zfit_post_message(MSG_POST* msg);

// A function of a library the flow loads by name and never unloads; a missing library or function is an
// internal error with the loader's text.
THR_DRL_FUNCTION zfit_load_function(const char* library, const char* symbol);

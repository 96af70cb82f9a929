// What the general library tells of the process and of the project's folders.
//
// The folders are settable paths: the stand-in knows no installation, and the project opener or a test
// sets them. Names built from revision names go through the file-name check of filecore.
#pragma once

#include "platform_export.h"

#include <string>
#include <utility>
#include <vector>

// False: no graphical host runs here.
PLATFORM_EXPORT bool gen_get_is_qt();
// False: the process is not the suite's main executable, so the flows write their reports themselves.
PLATFORM_EXPORT bool gen_get_is_zentor_exe();

// Records a library's memory report point: (tag, "start" | "end").
PLATFORM_EXPORT void gen_meminfo_report_dll_usage(const char* tag, const char* when);

// The project's output folder ("" until set: the current directory).
PLATFORM_EXPORT std::string gen_get_project_output_directory();
// The run's working folder, where the flows read and write their loose files: as set (the opened
// project's folder), else the current directory.
PLATFORM_EXPORT std::string gen_get_working_directory();
// The database folder: as set, else <working folder>/db.
PLATFORM_EXPORT std::string gen_get_db_dir_full_name();
// The device database folder ("" until set).
PLATFORM_EXPORT std::string gen_get_device_db_fullpath();
// The archive name of a revision's database: <db folder>/<base>[.<second>][.<third>] (empty or null parts
// are left out). The base and the whole name must be plain file names (fio_is_safe_file_name); otherwise
// an internal error.
PLATFORM_EXPORT std::string gen_generate_pdb_filename(const std::string& base, const std::string& second,
                                                      const char* third);
// The legal notice, each line starting with the prefix and ending with "\n".
PLATFORM_EXPORT std::string gen_get_legal_text(const char* prefix);

// ---- test hooks ----

PLATFORM_EXPORT void gen_set_is_qt(bool on);
PLATFORM_EXPORT void gen_set_is_zentor_exe(bool on);
PLATFORM_EXPORT void gen_set_project_output_directory(const std::string& directory);
PLATFORM_EXPORT void gen_set_working_directory(const std::string& directory);
PLATFORM_EXPORT void gen_set_db_dir_full_name(const std::string& directory);
PLATFORM_EXPORT void gen_set_device_db_fullpath(const std::string& directory);
PLATFORM_EXPORT const std::vector<std::pair<std::string, std::string>>& gen_meminfo_get_log();

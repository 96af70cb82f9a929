// Loading libraries and their functions by name at run time.
//
// A name is a plain library name ([A-Za-z0-9_]+) and resolves only to lib<name>.so in the build's library
// folder; other names are refused, so no text from outside can make the process load other code. Every
// load, lookup and unload is logged; failures leave their text for thr_drl_get_error().
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

using THR_DRL_HANDLE = void*;
using THR_DRL_FUNCTION = void (*)();

// The library's handle, or null (see thr_drl_get_error). Loading a library again gives the same handle.
PLATFORM_EXPORT THR_DRL_HANDLE thr_drl_load(const char* name);
// The function of that symbol, or null. Callers cast it to the function's own type.
PLATFORM_EXPORT THR_DRL_FUNCTION thr_drl_find_function(THR_DRL_HANDLE handle, const char* symbol);
// Releases one load of the library; false for a handle that is not loaded.
PLATFORM_EXPORT bool thr_drl_unload(THR_DRL_HANDLE handle);
// The text of the last failure ("" before any).
PLATFORM_EXPORT std::string thr_drl_get_error();

// True for a name that thr_drl_load accepts.
PLATFORM_EXPORT bool thr_drl_is_valid_name(const char* name);

enum THR_DRL_ACTION { THR_DRL_LOAD = 0, THR_DRL_FIND = 1, THR_DRL_UNLOAD = 2 };

struct THR_DRL_EVENT {
    THR_DRL_ACTION action;
    std::string name;   // the library (as asked for a load)
    std::string symbol; // for a lookup
    bool ok;
};

// ---- test hooks ----

// The folder searched; "" gives back the build's library folder.
PLATFORM_EXPORT void thr_drl_set_library_dir(const std::string& directory);
PLATFORM_EXPORT std::string thr_drl_get_library_dir();
// Makes every load of that name fail until reset.
PLATFORM_EXPORT void thr_drl_fail_load(const std::string& name);
PLATFORM_EXPORT const std::vector<THR_DRL_EVENT>& thr_drl_get_log();

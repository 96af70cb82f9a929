// Named switches of the run, read from the settings file (plain name=value lines).
//
// Every read is counted per name. No environment variable is read.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// True when the switch is "on", "true" or "1" in any case; def when unset.
PLATFORM_EXPORT bool cfg_is_on(const char* name, bool def);
// The switch as a decimal integer; def when unset or not a number.
PLATFORM_EXPORT int cfg_get_int_value(const char* name, int def);
// The switch's text; "" when unset.
PLATFORM_EXPORT std::string cfg_get_value(const char* name);
PLATFORM_EXPORT void cfg_set_value(const char* name, const char* value);

// Every switch that has a value (from the settings files or set by a caller), by name; not counted as reads.
PLATFORM_EXPORT std::vector<std::pair<std::string, std::string>> cfg_get_set_values();

// The switch read most often and its read count; false when nothing was read.
PLATFORM_EXPORT bool cfg_get_single_most_accessed_ini(std::string& name, std::uint64_t& count);

// Declares the switch names a source file reads, at namespace scope beside the reads, so that a settings
// file naming a switch that no code reads is warned about. Names stay known for the life of the process.
class PLATFORM_EXPORT CFG_KNOWN_SWITCHES {
public:
    CFG_KNOWN_SWITCHES(std::initializer_list<const char*> names);
};
PLATFORM_EXPORT bool cfg_is_known_switch(const std::string& name);
// Posts one warning (CFG_MSG_UNKNOWN_SWITCH) for each switch of the loaded settings files whose name no
// loaded library declares, naming it and its file and line; each such line is warned about once. A run
// calls it once its libraries are loaded.
PLATFORM_EXPORT void cfg_warn_unknown_switches();
constexpr unsigned CFG_MSG_UNKNOWN_SWITCH = 900400;

// ---- loading and test hooks ----

// Loads name=value lines (blank lines and lines starting with '#' or ';' are skipped; a leading UTF-8
// byte-order mark is skipped) over the current values. On a malformed file nothing is changed and error names
// the file, the line and the fault; a path that is not a regular file (a directory, a FIFO, a device) is
// refused unread.
PLATFORM_EXPORT bool cfg_load_settings_file(const std::string& path, std::string* error);
// Loads the same format from text; source names the text in errors.
PLATFORM_EXPORT bool cfg_load_settings_text(const std::string& text, const std::string& source,
                                            std::string* error);
PLATFORM_EXPORT bool cfg_has_value(const char* name);
PLATFORM_EXPORT void cfg_unset_value(const char* name);
// Sets a switch's read count (the flows' read limit is tested with it).
PLATFORM_EXPORT void cfg_set_access_count(const char* name, std::uint64_t count);
PLATFORM_EXPORT std::uint64_t cfg_get_access_count(const char* name);
// Forgets every value and count.
PLATFORM_EXPORT void cfg_reset();

// Profiling of long steps: named scopes and profile bins. Nothing is timed; every open and close is
// recorded in one log that tests read.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

enum GEN_PROFILE_SOURCE { GEN_PROFILE_SCOPE = 0, GEN_PROFILE_BIN = 1 };

struct GEN_PROFILE_EVENT {
    GEN_PROFILE_SOURCE source;
    bool open;            // false for a close
    std::string tag;      // the module tag (a bin's close repeats the tag it was opened with)
    std::string name;     // the step name
    std::string category; // "" when none was given
    int limit;
    bool matched; // a close found its open; always true for an open
};

// A profiler scope for its lifetime: opens at construction, closes at destruction.
// GEN_PROFILER("FIT2", "do_all_initialization", 2147483647, "Reports & Databases").
class PLATFORM_EXPORT GEN_PROFILER {
public:
    GEN_PROFILER(const char* tag, const char* step, int limit, const char* category = nullptr);
    ~GEN_PROFILER();
    GEN_PROFILER(const GEN_PROFILER&) = delete;
    GEN_PROFILER& operator=(const GEN_PROFILER&) = delete;

private:
    std::string m_tag;
    std::string m_step;
    std::string m_category;
    int m_limit;
};

// Profile bins, opened and closed by name; the same name may be open more than once (nested).
class PLATFORM_EXPORT GEN_PROFILE_BINS {
public:
    static void open_with_tag(const char* tag, const char* name, int limit, const char* category);
    // Closes the latest open bin of that name; a close without an open is recorded as unmatched.
    static void close(const char* name);
};

// ---- test hooks ----

PLATFORM_EXPORT const std::vector<GEN_PROFILE_EVENT>& gen_profile_get_log();
// The names of the bins open now, oldest first.
PLATFORM_EXPORT std::vector<std::string> gen_profile_get_open_bins();

// A profiling scope: records its opening at construction and its closing at destruction.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT ZTL_PROFILER {
public:
    ZTL_PROFILER(const char* category, const char* name);
    ~ZTL_PROFILER();
    ZTL_PROFILER(const ZTL_PROFILER&) = delete;
    ZTL_PROFILER& operator=(const ZTL_PROFILER&) = delete;

private:
    std::string m_category;
    std::string m_name;
};

struct ZTL_PROFILER_EVENT {
    bool open; // false: the scope closed
    std::string category;
    std::string name;
};

// The scopes opened and closed since the last stand-in reset, in order.
PLATFORM_EXPORT const std::vector<ZTL_PROFILER_EVENT>& ztl_profiler_events();

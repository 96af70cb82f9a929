// Usage data of the compiler executables: whether collection is on, the compilation entry that the
// stages fill, and the fitter's two collection points (start and send).
//
// The stand-in collects nothing: it records the calls and keeps the entry's fields for tests to read.
// Collection is off until a test turns it on; the reset turns it off and clears the entry.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

// The compilation's usage-data record.
class PLATFORM_EXPORT ZCU_UW2_COMPILATION_ENTRY {
public:
    void set_family(const std::string& family) { m_family = family; }
    const std::string& get_family() const { return m_family; }

private:
    std::string m_family;
};

class PLATFORM_EXPORT ZCU_UW2_DETAILS {
public:
    // The process's details; never null.
    static ZCU_UW2_DETAILS* get_instance();
    ZCU_UW2_COMPILATION_ENTRY* get_compilation_entry() { return &m_entry; }

private:
    ZCU_UW2_COMPILATION_ENTRY m_entry;
};

class PLATFORM_EXPORT ZCU_UW2_UTIL {
public:
    static bool uw2_enabled();
    // Test hook.
    static void script_enabled(bool on);
};

// The fitter's usage-data collection: started before the run's work, sent after it (logged "init_data",
// "send_data").
PLATFORM_EXPORT void uw2_fitter_call_init_data();
PLATFORM_EXPORT void uw2_fitter_call_send_data();

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& uw2_get_call_log();

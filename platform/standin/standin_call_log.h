// The call log of a stand-in: one line per call whose order the callers fix, for tests to read. Every
// log is emptied by standin_reset_all().
//
//     STANDIN_CALL_LOG& call_log() {
//         static STANDIN_CALL_LOG s_log;
//         return s_log;
//     }
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT STANDIN_CALL_LOG {
public:
    STANDIN_CALL_LOG();
    ~STANDIN_CALL_LOG();
    STANDIN_CALL_LOG(const STANDIN_CALL_LOG&) = delete;
    STANDIN_CALL_LOG& operator=(const STANDIN_CALL_LOG&) = delete;

    void add(const std::string& line) { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    // "1" or "0", the way the logs write a bool.
    static std::string flag(bool value) { return value ? "1" : "0"; }

private:
    std::vector<std::string> m_lines;
};

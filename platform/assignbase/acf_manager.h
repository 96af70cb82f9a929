// The assignment manager: opens a project's assignments for a revision.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT ACF_MANAGER {
public:
    // The process's manager; null when a test made it absent.
    static ACF_MANAGER* get_acf_manager();

    // Opens the project's assignments for the revision; 0 on success. The stand-in records the project
    // and revision and answers the status a test set (0 by default).
    int open_project(const char* directory, const char* project, const char* revision, bool b1, bool b2,
                     bool b3, bool b4, bool b5);

    bool is_project_open() const { return m_open; }
    const std::string& get_project() const { return m_project; }
    const std::string& get_revision() const { return m_revision; }

    // Test hooks.
    static void set_absent(bool absent);
    void set_open_project_status(int status) { m_status = status; }
    // "open_project <project> <revision>" per call.
    const std::vector<std::string>& get_call_log() const { return m_log; }

private:
    bool m_open = false;
    int m_status = 0;
    std::string m_project;
    std::string m_revision;
    std::vector<std::string> m_log;
};

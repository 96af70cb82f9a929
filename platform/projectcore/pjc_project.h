// The project the executable has open: a reference-counted object. The process holds one reference
// while the project is open; every get_current_project hands out another, which the caller releases.
// The project is deleted when its count reaches 0.
//
// The stand-in has no project until a test opens one (open_current_project); the reset closes it.
#pragma once

#include "platform_export.h"

#include <string>

class HDB_CMP_ACTION_PT_INSTANCE;
class PJC_REVISION;

class PLATFORM_EXPORT PJC_PROJECT {
public:
    // The open project with its count raised; null when none is open.
    static PJC_PROJECT* get_current_project();
    // Drops one reference; the last one deletes the project.
    void release();

    const std::string& get_name() const { return m_name; }
    int get_reference_count() const { return m_references; }

    // Whether closing the project in regression-test mode writes its assignments (true until set).
    void set_write_assignments_on_project_close_in_regtest_mode(bool on) { m_write_on_close = on; }
    bool get_write_assignments_on_project_close_in_regtest_mode() const { return m_write_on_close; }

    // The active revision as a handle the caller releases; null when the project has none.
    PJC_REVISION* get_active_revision() const;
    const std::string& get_active_revision_name() const { return m_active_revision; }
    void set_active_revision_name(const std::string& name) { m_active_revision = name; }

    // ---- test hooks ----
    // Opens a project of that name as the current one (an open one is closed first).
    static PJC_PROJECT* open_current_project(const std::string& name);
    // Drops the process's reference; the project lives on while a caller holds one.
    static void close_current_project();

private:
    explicit PJC_PROJECT(std::string name) : m_name(std::move(name)) {}
    ~PJC_PROJECT() = default;

    std::string m_name;
    int m_references = 1;
    bool m_write_on_close = true;
    std::string m_active_revision;
};

// One revision of the project, handed out as a handle (pjc_project.h: get_active_revision).
class PLATFORM_EXPORT PJC_REVISION {
public:
    const std::string& get_name() const { return m_name; }
    // The revision's compile action point when one is registered under its name, else null. The flag
    // is accepted for the callers' form.
    HDB_CMP_ACTION_PT_INSTANCE* get_cap_inst(bool flag) const;
    // Drops the handle.
    void release() { delete this; }

private:
    friend class PJC_PROJECT;
    explicit PJC_REVISION(std::string name) : m_name(std::move(name)) {}
    ~PJC_REVISION() = default;

    std::string m_name;
};

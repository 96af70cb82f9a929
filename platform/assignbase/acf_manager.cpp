#include "assignbase/acf_manager.h"

#include "standin/standin_reset.h"

namespace {

ACF_MANAGER*& manager_slot() {
    static ACF_MANAGER* s_manager = new ACF_MANAGER;
    return s_manager;
}

bool s_absent = false;

void reset_manager() {
    *manager_slot() = ACF_MANAGER();
    s_absent = false;
}

const bool s_reset_registered = standin_register_reset("assignbase.manager", reset_manager);

} // namespace

ACF_MANAGER* ACF_MANAGER::get_acf_manager() {
    return s_absent ? nullptr : manager_slot();
}

void ACF_MANAGER::set_absent(bool absent) {
    s_absent = absent;
}

int ACF_MANAGER::open_project(const char*, const char* project, const char* revision, bool, bool, bool, bool,
                              bool) {
    m_project = project ? project : "";
    m_revision = revision ? revision : "";
    m_log.push_back("open_project " + m_project + " " + m_revision);
    m_open = m_status == 0;
    return m_status;
}

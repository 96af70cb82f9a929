#include "projectcore/pjc_project.h"

#include "hierbase/hdb_section.h"
#include "standin/standin_reset.h"

namespace {

PJC_PROJECT*& current() {
    static PJC_PROJECT* s_current = nullptr;
    return s_current;
}

const bool s_reset_registered = standin_register_reset("projectcore", PJC_PROJECT::close_current_project);

} // namespace

PJC_PROJECT* PJC_PROJECT::get_current_project() {
    PJC_PROJECT* project = current();
    if (project != nullptr)
        ++project->m_references;
    return project;
}

void PJC_PROJECT::release() {
    if (--m_references == 0) {
        if (current() == this)
            current() = nullptr;
        delete this;
    }
}

PJC_PROJECT* PJC_PROJECT::open_current_project(const std::string& name) {
    close_current_project();
    current() = new PJC_PROJECT(name);
    return current();
}

void PJC_PROJECT::close_current_project() {
    PJC_PROJECT* project = current();
    current() = nullptr;
    if (project != nullptr)
        project->release();
}

PJC_REVISION* PJC_PROJECT::get_active_revision() const {
    if (m_active_revision.empty())
        return nullptr;
    return new PJC_REVISION(m_active_revision);
}

HDB_CMP_ACTION_PT_INSTANCE* PJC_REVISION::get_cap_inst(bool) const {
    return hdb_find_cmp_action_pt(m_name);
}

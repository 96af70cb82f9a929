#include "containers/ztl_profiler.h"

#include "standin/standin_reset.h"

namespace {

std::vector<ZTL_PROFILER_EVENT>& events() {
    static std::vector<ZTL_PROFILER_EVENT> s_events;
    return s_events;
}

void reset_events() {
    events().clear();
}

const bool s_reset_registered = standin_register_reset("containers", reset_events);

} // namespace

ZTL_PROFILER::ZTL_PROFILER(const char* category, const char* name)
    : m_category(category ? category : ""), m_name(name ? name : "") {
    events().push_back({true, m_category, m_name});
}

ZTL_PROFILER::~ZTL_PROFILER() {
    events().push_back({false, m_category, m_name});
}

const std::vector<ZTL_PROFILER_EVENT>& ztl_profiler_events() {
    return events();
}

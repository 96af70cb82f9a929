#include "bsgi_flow_tracker_export.h"

#include "standin/standin_reset.h"

namespace {
// The instance outlives a test's cases: each starts with nothing tracked.
const bool s_reset_registered =
    standin_register_reset("bsgi flow tracker", [] { BSGI_FLOW_TRACKER::get_instance().reset(); });
} // namespace

BSGI_FLOW_TRACKER& BSGI_FLOW_TRACKER::get_instance() {
    // Destroyed when the library unloads.
    static BSGI_FLOW_TRACKER s_instance;
    return s_instance;
}

BSGI_FLOW_TRACKER::~BSGI_FLOW_TRACKER() = default;

std::vector<std::string> BSGI_FLOW_TRACKER::get_all_flows() const {
    std::vector<std::string> names;
    for (const auto& entry : m_flows)
        names.push_back(entry.first);
    return names;
}

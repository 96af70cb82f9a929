#include "gencore/gen_profile.h"

#include "standin/standin_reset.h"

namespace {

struct GEN_PROFILE_STATE {
    std::vector<GEN_PROFILE_EVENT> log;
    std::vector<GEN_PROFILE_EVENT> open_bins; // the opening events, oldest first
};

GEN_PROFILE_STATE& profile_state() {
    static GEN_PROFILE_STATE s_state;
    return s_state;
}

void reset_profile() {
    profile_state() = GEN_PROFILE_STATE();
}

const bool s_reset_registered = standin_register_reset("gencore.profile", reset_profile);

std::string text_of(const char* text) {
    return text ? text : "";
}

} // namespace

GEN_PROFILER::GEN_PROFILER(const char* tag, const char* step, int limit, const char* category)
    : m_tag(text_of(tag)), m_step(text_of(step)), m_category(text_of(category)), m_limit(limit) {
    profile_state().log.push_back({GEN_PROFILE_SCOPE, true, m_tag, m_step, m_category, m_limit, true});
}

GEN_PROFILER::~GEN_PROFILER() {
    profile_state().log.push_back({GEN_PROFILE_SCOPE, false, m_tag, m_step, m_category, m_limit, true});
}

void GEN_PROFILE_BINS::open_with_tag(const char* tag, const char* name, int limit, const char* category) {
    GEN_PROFILE_EVENT event{GEN_PROFILE_BIN,   true,  text_of(tag), text_of(name),
                            text_of(category), limit, true};
    profile_state().log.push_back(event);
    profile_state().open_bins.push_back(event);
}

void GEN_PROFILE_BINS::close(const char* name) {
    auto& open = profile_state().open_bins;
    std::string key = text_of(name);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->name == key) {
            GEN_PROFILE_EVENT event = *it;
            event.open = false;
            profile_state().log.push_back(event);
            open.erase(std::next(it).base());
            return;
        }
    }
    profile_state().log.push_back({GEN_PROFILE_BIN, false, "", key, "", 0, false});
}

const std::vector<GEN_PROFILE_EVENT>& gen_profile_get_log() {
    return profile_state().log;
}

std::vector<std::string> gen_profile_get_open_bins() {
    std::vector<std::string> names;
    for (const auto& event : profile_state().open_bins)
        names.push_back(event.name);
    return names;
}

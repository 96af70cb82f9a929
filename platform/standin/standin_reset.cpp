#include "standin/standin_reset.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<std::string, STANDIN_RESET_FN>>& resets() {
    static std::vector<std::pair<std::string, STANDIN_RESET_FN>> s_resets;
    return s_resets;
}
} // namespace

bool standin_register_reset(const char* component, STANDIN_RESET_FN fn) {
    resets().emplace_back(component, fn);
    return true;
}

void standin_reset_all() {
    for (const auto& entry : resets())
        entry.second();
}

void standin_unregister_reset(STANDIN_RESET_FN fn) {
    auto& all = resets();
    all.erase(std::remove_if(all.begin(), all.end(), [fn](const auto& entry) { return entry.second == fn; }),
              all.end());
}

STANDIN_RESET_REGISTRATION::STANDIN_RESET_REGISTRATION(const char* component, STANDIN_RESET_FN fn) : m_fn(fn) {
    standin_register_reset(component, fn);
}

STANDIN_RESET_REGISTRATION::~STANDIN_RESET_REGISTRATION() {
    standin_unregister_reset(m_fn);
}

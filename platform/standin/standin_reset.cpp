#include "standin/standin_reset.h"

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

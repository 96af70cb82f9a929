#include "toolkitutil/ztk_pr_utility.h"

#include "standin/standin_reset.h"

#include <memory>

namespace {

std::unique_ptr<ZTK_PR_UTILITY>& instance() {
    static std::unique_ptr<ZTK_PR_UTILITY> s_instance;
    return s_instance;
}

const bool s_reset_registered = standin_register_reset("toolkitutil.pr_utility", [] { instance().reset(); });

} // namespace

ZTK_PR_UTILITY* ZTK_PR_UTILITY::get_instance(bool create) {
    if (instance() == nullptr && create)
        instance() = std::make_unique<ZTK_PR_UTILITY>();
    return instance().get();
}

void ZTK_PR_UTILITY::destroy() {
    instance().reset();
}

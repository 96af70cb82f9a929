#include "hierutil/hut_util.h"

#include "hierbase/hdb_instance_name.h"
#include "standin/standin_reset.h"

#include <set>
#include <utility>

namespace {

std::set<std::pair<ulong32, unsigned>>& disabled() {
    static std::set<std::pair<ulong32, unsigned>> s_disabled;
    return s_disabled;
}

void reset_hut_util() {
    disabled().clear();
}

const bool s_reset_registered = standin_register_reset("hierutil", reset_hut_util);

} // namespace

bool HUT_UTIL::is_message_disabled_for_iname(const HDB_INSTANCE_NAME* iname, unsigned msg_id) {
    if (iname == nullptr)
        return false;
    return disabled().count({iname->get_id(), msg_id}) != 0;
}

void HUT_UTIL::disable_message_for_iname(const HDB_INSTANCE_NAME* iname, unsigned msg_id, bool on) {
    if (iname == nullptr)
        return;
    if (on)
        disabled().insert({iname->get_id(), msg_id});
    else
        disabled().erase({iname->get_id(), msg_id});
}

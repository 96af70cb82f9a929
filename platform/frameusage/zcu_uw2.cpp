#include "frameusage/zcu_uw2.h"

#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

namespace {

struct UW2_STATE {
    bool enabled = false;
};

UW2_STATE& state() {
    static UW2_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_uw2() {
    state() = UW2_STATE();
    *ZCU_UW2_DETAILS::get_instance()->get_compilation_entry() = ZCU_UW2_COMPILATION_ENTRY();
}

const bool s_reset_registered = standin_register_reset("frameusage", reset_uw2);

} // namespace

ZCU_UW2_DETAILS* ZCU_UW2_DETAILS::get_instance() {
    static ZCU_UW2_DETAILS s_details;
    return &s_details;
}

bool ZCU_UW2_UTIL::uw2_enabled() {
    return state().enabled;
}

void ZCU_UW2_UTIL::script_enabled(bool on) {
    state().enabled = on;
}

void uw2_fitter_call_init_data() {
    call_log().add("init_data");
}

void uw2_fitter_call_send_data() {
    call_log().add("send_data");
}

const std::vector<std::string>& uw2_get_call_log() {
    return call_log().lines();
}

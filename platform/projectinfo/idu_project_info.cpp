#include "projectinfo/idu_project_info.h"

#include "standin/standin_reset.h"

namespace {

struct IDU_STATE {
    int mode = 0;
    int reuse_mode = 0;
    bool load_fails = false;
    int loads = 0;
    bool partition_manager_absent = false;
    bool state_flag = false;
};

IDU_STATE& state() {
    static IDU_STATE s_state;
    return s_state;
}

void reset_idu() {
    state() = IDU_STATE();
}

const bool s_reset_registered = standin_register_reset("projectinfo", reset_idu);

} // namespace

bool IDU_PROJECT_INFO::load_data(int) {
    ++state().loads;
    return !state().load_fails;
}

int IDU_PROJECT_INFO::get_effective_incremental_compilation_mode() const {
    return state().mode;
}

void IDU_PROJECT_INFO::script_incremental_compilation_mode(int mode) {
    state().mode = mode;
}

int IDU_PROJECT_INFO::get_load_count() {
    return state().loads;
}

int IDU_PROJECT_INFO::get_effective_incremental_reuse_mode() const {
    return state().reuse_mode;
}

void IDU_PROJECT_INFO::script_incremental_reuse_mode(int mode) {
    state().reuse_mode = mode;
}

void IDU_PROJECT_INFO::script_load_fails(bool fails) {
    state().load_fails = fails;
}

IDU_PARTITION_MANAGER* IDU_PARTITION_MANAGER::get_instance(int, bool, bool) {
    static IDU_PARTITION_MANAGER s_manager;
    return state().partition_manager_absent ? nullptr : &s_manager;
}

bool IDU_PARTITION_MANAGER::test_state_flag() const {
    return state().state_flag;
}

void IDU_PARTITION_MANAGER::script_absent(bool absent) {
    state().partition_manager_absent = absent;
}

void IDU_PARTITION_MANAGER::script_state_flag(bool on) {
    state().state_flag = on;
}

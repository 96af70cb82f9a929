#include "projectinfo/idu_project_info.h"

#include "standin/standin_reset.h"

namespace {

struct IDU_STATE {
    int mode = 0;
    int loads = 0;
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
    return true;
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

#include "toolkitutil/ztk_zic_utility.h"

#include "standin/standin_reset.h"

namespace {

struct ZIC_STATE {
    bool verdict = true;
    int checks = 0;
};

ZIC_STATE& state() {
    static ZIC_STATE s_state;
    return s_state;
}

void reset_zic() {
    state() = ZIC_STATE();
}

const bool s_reset_registered = standin_register_reset("toolkitutil.zic", reset_zic);

} // namespace

ZTK_ZIC_UTILITY* ZTK_ZIC_UTILITY::create(CMP_FACADE*, CDB_ATOM_NETLIST*, BPM_BOUNDARY_PORT_MANAGER*) {
    return new ZTK_ZIC_UTILITY();
}

bool ZTK_ZIC_UTILITY::check() {
    ++state().checks;
    return state().verdict;
}

void ZTK_ZIC_UTILITY::script_check(bool ok) {
    state().verdict = ok;
}

int ZTK_ZIC_UTILITY::get_check_count() {
    return state().checks;
}

#include "ramcheck/rutil_ram_estimator.h"

#include "netcore/cdb_ram_slice_info.h"
#include "standin/standin_reset.h"

#include <set>

namespace {

struct STATE {
    std::set<int> families_without_estimator;
    bool fail_next_set_up = false;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

const bool s_reset_registered = standin_register_reset("ramcheck.ram_estimator", [] { state() = STATE(); });

} // namespace

RUTIL_RAM_ESTIMATOR::RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO* basic_info, const CDB_ATOM_NETLIST* netlist,
                                         const std::string& name, bool flag)
    : m_basic_info(basic_info), m_netlist(netlist), m_name(name), m_flag(flag) {}

RUTIL_RAM_ESTIMATOR::~RUTIL_RAM_ESTIMATOR() = default;

bool RUTIL_RAM_ESTIMATOR::works_on_this_family(DEV_FAMILY_ENUM family) {
    return family > DEV_FAMILY_INVALID && family < DEV_FAMILY_GENERIC &&
           state().families_without_estimator.count(family) == 0;
}

void RUTIL_RAM_ESTIMATOR::set_works_on_family(DEV_FAMILY_ENUM family, bool works) {
    if (works)
        state().families_without_estimator.erase(family);
    else
        state().families_without_estimator.insert(family);
}

bool RUTIL_RAM_ESTIMATOR::set_up_rutil_estimator() {
    m_initialized = !state().fail_next_set_up;
    state().fail_next_set_up = false;
    return m_initialized;
}

void RUTIL_RAM_ESTIMATOR::fail_next_set_up() {
    state().fail_next_set_up = true;
}

void RUTIL_RAM_ESTIMATOR::get_eab_count(const CDB_RAM_SLICE_INFO& slice, unsigned& count1, unsigned& count2,
                                        unsigned& count3) const {
    const unsigned long long bits =
        static_cast<unsigned long long>(slice.get_logical_width()) * slice.get_logical_depth();
    count1 = 0;
    count2 = static_cast<unsigned>(
        bits == 0 ? 1 : (bits + RUTIL_RAM_ESTIMATOR_BLOCK_BITS - 1) / RUTIL_RAM_ESTIMATOR_BLOCK_BITS);
    count3 = 0;
}

#include "netutil/cut_pll_util.h"

#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

struct PLL_FACTS {
    int type = 0;
    bool separation_supported = false;
    bool as_gpp = false;
    bool as_egpp = false;
    std::vector<int> configurable_types;
};

struct PLL_STATE {
    std::unordered_map<unsigned, PLL_FACTS> atoms;
    std::set<int> supported_families;
};

PLL_STATE& state() {
    static PLL_STATE s_state;
    return s_state;
}

const PLL_FACTS* find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    auto it = state().atoms.find(atom->get_id());
    return it == state().atoms.end() ? nullptr : &it->second;
}

PLL_FACTS* edit(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? &state().atoms[atom->get_id()] : nullptr;
}

bool configurable_as(const CDB_ATOM_NODE* atom, int type) {
    const PLL_FACTS* f = find(atom);
    return f != nullptr && std::find(f->configurable_types.begin(), f->configurable_types.end(), type) !=
                               f->configurable_types.end();
}

void reset_pll_util() {
    state().atoms.clear();
    state().supported_families.clear();
}

const bool s_reset_registered = standin_register_reset("netutil.pll_util", reset_pll_util);

} // namespace

int CUT_PLL_UTIL::get_pll_type(const CDB_ATOM_NODE* atom) {
    const PLL_FACTS* f = find(atom);
    return f != nullptr ? f->type : 0;
}

void CUT_PLL_UTIL::set_pll_type(const CDB_ATOM_NODE* atom, int type) {
    if (PLL_FACTS* f = edit(atom))
        f->type = type;
}

long32 CUT_PLL_UTIL::get_int_data(const CDB_ATOM_NODE* atom, int setting) {
    long32 value = -1;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom != nullptr && cga != nullptr)
        cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(setting), &value);
    return value;
}

bool CUT_PLL_UTIL::is_gpp_egpp_separation_supported(const CDB_ATOM_NODE* atom) {
    const PLL_FACTS* f = find(atom);
    return f != nullptr && f->separation_supported;
}

bool CUT_PLL_UTIL::is_used_as_gpp_pll(const CDB_ATOM_NODE* atom) {
    const PLL_FACTS* f = find(atom);
    return f != nullptr && f->as_gpp;
}

bool CUT_PLL_UTIL::is_used_as_egpp_pll(const CDB_ATOM_NODE* atom) {
    const PLL_FACTS* f = find(atom);
    return f != nullptr && f->as_egpp;
}

void CUT_PLL_UTIL::set_gpp_egpp_use(const CDB_ATOM_NODE* atom, bool supported, bool as_gpp, bool as_egpp) {
    if (PLL_FACTS* f = edit(atom)) {
        f->separation_supported = supported;
        f->as_gpp = as_gpp;
        f->as_egpp = as_egpp;
    }
}

bool CUT_PLL_COMPUTATION_UTIL::is_family_supported(DEV_FAMILY_ENUM family) {
    return state().supported_families.count(family) != 0;
}

void CUT_PLL_COMPUTATION_UTIL::set_family_supported(DEV_FAMILY_ENUM family, bool supported) {
    if (supported)
        state().supported_families.insert(family);
    else
        state().supported_families.erase(family);
}

bool CUT_PLL_COMPUTATION_UTIL::can_be_configured_as(const CDB_ATOM_NODE* atom, const DEV_DEVICE*,
                                                    int type) const {
    return configurable_as(atom, type);
}

void CUT_PLL_COMPUTATION_UTIL::set_configurable_types(const CDB_ATOM_NODE* atom,
                                                      const std::vector<int>& types) {
    if (PLL_FACTS* f = edit(atom))
        f->configurable_types = types;
}

bool CUT_ATOM_KRN_PLL::can_be_configured_as(const CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE*, int type) const {
    return pll != nullptr && configurable_as(pll->get_atom(), type);
}

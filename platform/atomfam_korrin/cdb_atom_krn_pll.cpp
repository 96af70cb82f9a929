#include "atomfam_korrin/cdb_atom_krn_pll.h"

#include "atomnet/cdb_atom_node.h"
#include "netutil/cut_pll_util.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>

namespace {

std::map<unsigned, std::unique_ptr<CDB_ATOM_KRN_PLL>>& views() {
    static std::map<unsigned, std::unique_ptr<CDB_ATOM_KRN_PLL>> s_views;
    return s_views;
}

void reset_views() {
    views().clear();
}

const bool s_reset_registered = standin_register_reset("atomfam_korrin.pll", reset_views);

} // namespace

CDB_ATOM_KRN_PLL* CDB_ATOM_KRN_PLL::cast(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_pll())
        return nullptr;
    std::unique_ptr<CDB_ATOM_KRN_PLL>& view = views()[atom->get_id()];
    if (!view || view->get_atom() != atom)
        view = std::make_unique<CDB_ATOM_KRN_PLL>(atom);
    return view.get();
}

int CDB_ATOM_KRN_PLL::get_pll_type() const {
    return CUT_PLL_UTIL::get_pll_type(m_atom);
}

void CDB_ATOM_KRN_PLL::set_pll_type(int type) {
    CUT_PLL_UTIL::set_pll_type(m_atom, type);
}

int CDB_ATOM_KRN_PLL::get_real_output_clock_period(DB_OUTPUT_PORT_TYPE port, unsigned short index) const {
    return CUT_PLL_UTIL::get_real_output_clock_period(m_atom, port, index, 0);
}

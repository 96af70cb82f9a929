#include "atomfam_sundrav/cdb_atom_sundrav_cdr_pll.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>

namespace {

std::map<unsigned, std::unique_ptr<CDB_ATOM_SUNDRAV_CDR_PLL>>& views() {
    static std::map<unsigned, std::unique_ptr<CDB_ATOM_SUNDRAV_CDR_PLL>> s_views;
    return s_views;
}

void reset_views() {
    views().clear();
}

const bool s_reset_registered = standin_register_reset("atomfam_sundrav.cdr_pll", reset_views);

} // namespace

CDB_ATOM_SUNDRAV_CDR_PLL* CDB_ATOM_SUNDRAV_CDR_PLL::cast(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || atom->get_atom_type() != ATOM_TYPE)
        return nullptr;
    std::unique_ptr<CDB_ATOM_SUNDRAV_CDR_PLL>& view = views()[atom->get_id()];
    if (!view || view->get_atom() != atom)
        view = std::make_unique<CDB_ATOM_SUNDRAV_CDR_PLL>(atom);
    return view.get();
}

#include "atomfam_velmorv/cdb_atom_velmorv_hssi.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>

namespace {

template <typename VIEW> std::map<unsigned, std::unique_ptr<VIEW>>& views() {
    static std::map<unsigned, std::unique_ptr<VIEW>> s_views;
    return s_views;
}

template <typename VIEW> VIEW* cast_view(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || atom->get_atom_type() != VIEW::ATOM_TYPE)
        return nullptr;
    std::unique_ptr<VIEW>& view = views<VIEW>()[atom->get_id()];
    if (!view || view->get_atom() != atom)
        view = std::make_unique<VIEW>(atom);
    return view.get();
}

void reset_views() {
    views<CDB_ATOM_VELMORV_CDR_PLL>().clear();
    views<CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT>().clear();
    views<CDB_ATOM_VELMORV_LC_PLL>().clear();
}

const bool s_reset_registered = standin_register_reset("atomfam_velmorv.hssi", reset_views);

} // namespace

CDB_ATOM_VELMORV_CDR_PLL* CDB_ATOM_VELMORV_CDR_PLL::cast(CDB_ATOM_NODE* atom) {
    return cast_view<CDB_ATOM_VELMORV_CDR_PLL>(atom);
}

CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT* CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT::cast(CDB_ATOM_NODE* atom) {
    return cast_view<CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT>(atom);
}

CDB_ATOM_VELMORV_LC_PLL* CDB_ATOM_VELMORV_LC_PLL::cast(CDB_ATOM_NODE* atom) {
    return cast_view<CDB_ATOM_VELMORV_LC_PLL>(atom);
}

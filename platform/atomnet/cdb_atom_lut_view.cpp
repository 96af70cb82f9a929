#include "atomnet/cdb_atom_lut_view.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

struct VIEW_ENTRY {
    const CDB_ATOM_NODE* atom = nullptr;
    CDB_ATOM_LUT_VIEW view;
};

std::unordered_map<unsigned, VIEW_ENTRY>& views() {
    static std::unordered_map<unsigned, VIEW_ENTRY> s_views;
    return s_views;
}

const bool s_reset_registered = standin_register_reset("atomnet.lut_view", [] { views().clear(); });

constexpr std::uint32_t PASS_FIRST_INPUT = 0xAAAA;

} // namespace

const CDB_ATOM_LUT_VIEW* CDB_ATOM_LUT_VIEW::find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_lcell_comb())
        return nullptr;
    VIEW_ENTRY& entry = views()[atom->get_id()];
    if (entry.atom != atom)
        entry = VIEW_ENTRY{atom, CDB_ATOM_LUT_VIEW()};
    return &entry.view;
}

std::uint32_t CDB_ATOM_LUT_VIEW::get_lut_mask(const CDB_ATOM_OTERM* oterm) const {
    auto it = m_masks.find(oterm);
    return it != m_masks.end() ? it->second : PASS_FIRST_INPUT;
}

void CDB_ATOM_LUT_VIEW::set_lut_mask(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm,
                                     std::uint32_t mask) {
    const CDB_ATOM_LUT_VIEW* view = find(atom);
    if (view != nullptr)
        const_cast<CDB_ATOM_LUT_VIEW*>(view)->m_masks[oterm] = mask & 0xFFFF;
}

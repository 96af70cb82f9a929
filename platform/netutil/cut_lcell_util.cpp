#include "netutil/cut_lcell_util.h"

#include "atomnet/cdb_atom_lut_view.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"

bool CUT_LCELL_UTIL::atom_is_router_created_wire(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_router_created_wire();
}

namespace {

constexpr int LUT_MASK_SETTING = 8930;
constexpr int LUT_MASK_SELECTED_SETTING = 8931;
constexpr DB_OUTPUT_PORT_TYPE LUT_OUTPUT = static_cast<DB_OUTPUT_PORT_TYPE>(9);

const CGA_INTERFACE& lcell_settings() {
    static const CGA_INTERFACE s_plain;
    const CGA_INTERFACE* current = cga_current_interface();
    return current != nullptr ? *current : s_plain;
}

} // namespace

CDB_LUTMASK CUT_LCELL_UTIL::get_cell_lutmask(const CDB_ATOM_NODE* atom, bool selector) {
    CDB_LUTMASK mask(4, 0xAAAA);
    if (atom == nullptr)
        return CDB_LUTMASK(6, 0);
    const auto id =
        static_cast<CGA_UINT_VEC_DATA_ENUM>(selector ? LUT_MASK_SELECTED_SETTING : LUT_MASK_SETTING);
    long32 size = 0;
    if (lcell_settings().get_uint_vec_size(atom, id, &size) && size >= 1) {
        ulong32 low = 0;
        ulong32 high = 0;
        lcell_settings().get_uint_vec_data(atom, id, 0, &low);
        if (size >= 2)
            lcell_settings().get_uint_vec_data(atom, id, 1, &high);
        return CDB_LUTMASK(6, (std::uint64_t{high} << 32) | low);
    }
    if (const CDB_ATOM_LUT_VIEW* view = CDB_ATOM_LUT_VIEW::find(atom))
        mask = CDB_LUTMASK(4, view->get_lut_mask(atom->get_output_term_by_type(LUT_OUTPUT, 0)) & 0xFFFF);
    mask.set_num_inputs(6);
    return mask;
}

void CUT_LCELL_UTIL::set_cell_lutmask(const CDB_ATOM_NODE* atom, bool selector, std::uint64_t mask) {
    if (atom == nullptr)
        return;
    CGA_SETTING_STORE::get().set_uint_vector(atom->get_id(),
                                             selector ? LUT_MASK_SELECTED_SETTING : LUT_MASK_SETTING,
                                             {static_cast<ulong32>(mask), static_cast<ulong32>(mask >> 32)});
}

int CUT_LCELL_UTIL::get_num_lut_inputs(const CDB_ATOM_NODE* atom) {
    const CDB_LUTMASK mask = get_cell_lutmask(atom, false);
    int count = 0;
    for (std::uint32_t i = 0; i < mask.get_num_inputs(); ++i)
        if (!mask.is_independent_of(i))
            ++count;
    return count;
}

bool CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return false;
    for (int port : {8, 0})
        if (cdb_is_connected(atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(port), 0)))
            return true;
    return false;
}

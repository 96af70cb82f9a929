#include "atomfam_rlx/cdb_atom_lutram_slice.h"

#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, CDB_RAM_SLICE_INFO>& slices() {
    static std::unordered_map<unsigned, CDB_RAM_SLICE_INFO> s_slices; // by atom id
    return s_slices;
}

const bool s_reset_registered = standin_register_reset("atomfam.lutram_slices", [] { slices().clear(); });

} // namespace

CDB_RAM_SLICE_INFO cdb_get_lutram_slice_info(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return CDB_RAM_SLICE_INFO();
    auto it = slices().find(atom->get_id());
    return it != slices().end() ? it->second : CDB_RAM_SLICE_INFO();
}

void cdb_set_lutram_slice_info(const CDB_ATOM_NODE* atom, const CDB_RAM_SLICE_INFO& slice) {
    if (atom != nullptr)
        slices()[atom->get_id()] = slice;
}

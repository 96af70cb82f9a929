#include "netutil/cut_mac_util.h"

#include "standin/standin_reset.h"

namespace {

int s_slices_per_block = 1;
bool s_uses_18_bit_elements = false;

void reset_mac_util() {
    s_slices_per_block = 1;
    s_uses_18_bit_elements = false;
}

const bool s_reset_registered = standin_register_reset("netutil.mac_util", reset_mac_util);

} // namespace

int CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(
    const std::vector<const CDB_ATOM_NODE*>& slices, std::vector<int>* block_of_slice) {
    const int per_block = s_slices_per_block;
    if (block_of_slice != nullptr) {
        block_of_slice->clear();
        for (std::size_t i = 0; i < slices.size(); ++i)
            block_of_slice->push_back(static_cast<int>(i) / per_block);
    }
    return static_cast<int>((slices.size() + per_block - 1) / per_block);
}

void CUT_MAC_UTIL::set_slices_per_block(int slices) {
    s_slices_per_block = slices < 1 ? 1 : slices;
}

bool CUT_MAC_UTIL::mac_block_uses_18_bit_elements() {
    return s_uses_18_bit_elements;
}

void CUT_MAC_UTIL::set_mac_block_uses_18_bit_elements(bool uses) {
    s_uses_18_bit_elements = uses;
}

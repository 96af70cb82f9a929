// The slice form of the RAM packing checker's basic-slice count.
#include "ramcheck/rutil_ram_checker.h"

long32 RUTIL_SAC_RAM_PACKING_CHECKER::get_num_basic_slices_in_ram(
    int element, const CUT_RAM_PACKING_CHECKER_SLICE_INFO& slice, bool count_blocks, const void*, int,
    long32* blocks) const {
    const long32 per_block = get_basic_slices_per_block(element);
    const long32 slices = per_block > 0 ? slice.get_num_basic_slices() : 0;
    if (count_blocks && blocks != nullptr)
        *blocks = per_block > 0 ? (slices + per_block - 1) / per_block : 0;
    return slices;
}

long32 RUTIL_SAC_RAM_PACKING_CHECKER::get_num_basic_slices_occupied_by_ram_slice(
    const CUT_RAM_PACKING_CHECKER_SLICE_INFO* slice) const {
    return slice != nullptr ? slice->get_num_basic_slices() : 0;
}

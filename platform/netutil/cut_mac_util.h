// The compiler utilities' DSP-block helper: how many DSP blocks a list of DSP slices takes. The stand-in
// packs a fixed number of slices into one block (1 unless a test sets another).
#pragma once

#include "platform_export.h"

#include <vector>

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_MAC_UTIL {
public:
    // The blocks the slices need; block_of_slice (null ok) receives the block index of each slice.
    static int get_num_mac_blocks_needed_for_list_of_slices(const std::vector<const CDB_ATOM_NODE*>& slices,
                                                            std::vector<int>* block_of_slice);

    // Builder: slices per block (values below 1 count as 1).
    static void set_slices_per_block(int slices);

    // Whether the device's DSP blocks are counted in 18-bit elements (false unless a test says so).
    static bool mac_block_uses_18_bit_elements();
    static void set_mac_block_uses_18_bit_elements(bool uses);
};

// The compiler utilities' transceiver queries.
//
// A transceiver PLL's speed is its time setting 1 (the output rate, "3125 MHz"), as the PLL atom's
// settings hold it.
#pragma once

#include "platform_export.h"
#include "timevalue/big_time.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_HSSI_UTIL {
public:
    // Whether a transceiver PLL that clocks the pad's channel runs faster than `limit`: the PLLs among
    // the sources of the pad's PMA's inputs and of the inputs of the clock dividers that feed the PMA.
    // False for a pad without a PMA and for PLLs without a speed.
    static bool is_pll_speeds_above_specify_speeds(const CDB_ATOM_NODE* pad, const BIG_TIME& limit);
};

// The routing bit database of the structured-ASIC mode.
//
// Not built yet: only the switch the caddies read, which answers that the automatic routing-polarity
// netlist is off.
#pragma once

#include "bitscore_export.h"

class BITSCORE_EXPORT ASMCC_RPI_BIT_DB_MODEL {
public:
    static bool is_auto_rpi_netlist_enabled() { return false; }
};

// The compiler utilities' voltage options: the supply options a project chooses for the die's sides.
//
// The stand-in reads them from the compile action point's integer options TRANSCEIVER_LEFT_VOLTAGE_OPTION
// (1100, option type 0) and TRANSCEIVER_RIGHT_VOLTAGE_OPTION (1101, option type 1): each option present
// gives its value as the option of its type.
#pragma once

#include "platform_export.h"
#include "ztl_hash_sys.h"

class CMP_FACADE;

enum DEV_VOLTAGE_OPTION_TYPE_ENUM : int {
    DEV_VOLTAGE_OPTION_TYPE_LEFT = 0,
    DEV_VOLTAGE_OPTION_TYPE_RIGHT = 1,
};
// The option values; 1 is the low-voltage supply of a side.
enum DEV_VOLTAGE_OPTION_ENUM : int {
    DEV_VOLTAGE_OPTION_NONE = 0,
    DEV_VOLTAGE_OPTION_LOW = 1,
};

class PLATFORM_EXPORT CUT_VOLTAGE_UTIL {
public:
    // Adds the project's options to `options` (type -> value); false (nothing added) without a facade,
    // an action point or a hash.
    static bool
    read_voltage_options_from_acf(CMP_FACADE* facade,
                                  ZTL_HASH<DEV_VOLTAGE_OPTION_TYPE_ENUM, DEV_VOLTAGE_OPTION_ENUM>* options);
};

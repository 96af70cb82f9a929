// The compiler utilities' builder of transceiver PLL settings: computes the parameters of one
// transceiver PLL atom. The stand-in logs each call ("set_pll_parameters <atom id>", "debug_dump").
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_SUNDRAV_CDR_PLL;
class CDB_ATOM_VELMORV_CDR_PLL;
class CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT;
class CDB_ATOM_VELMORV_LC_PLL;
class CDB_CHIP_DB_ENTRY;

class PLATFORM_EXPORT CUT_PLL_SETTINGS_BUILDER_UTIL {
public:
    static void set_pll_parameters(CDB_ATOM_SUNDRAV_CDR_PLL* pll);
    static void set_pll_parameters(CDB_ATOM_VELMORV_CDR_PLL* pll);
    static void set_pll_parameters(CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT* pll);
    static void set_pll_parameters(CDB_ATOM_VELMORV_LC_PLL* pll);
    // The builder's debug dump of the chip's transceiver PLLs (logged, not written).
    static void debug_dump(const CDB_CHIP_DB_ENTRY* chip);

    static const std::vector<std::string>& get_call_log();
};

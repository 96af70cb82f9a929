// The compiler utilities' helper of the fifth transceiver architecture's PMA atoms: derives the
// parameters that follow from an atom's user settings. The stand-in logs each call
// ("set_derived_parameters <atom id>").
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_VELMORV_HSSI_PMA_UTIL {
public:
    // Atoms that are no PMA atoms are left alone.
    static void set_derived_parameters(CDB_ATOM_NODE* atom);

    static const std::vector<std::string>& get_call_log();
};

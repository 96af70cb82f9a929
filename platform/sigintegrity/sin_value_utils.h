// Signal-integrity values: whether advanced I/O analysis is enabled for a compilation. The answer is a
// setting of the stand-in (off by default) that tests change.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;
class CMP_FACADE;
class HDB_CMP_ACTION_PT_INSTANCE;

class PLATFORM_EXPORT SIN_VALUE_UTILS {
public:
    // The arguments are accepted as callers pass them (null and false for the compilation as a whole).
    static bool is_advanced_io_analysis_enabled(const CMP_FACADE* facade,
                                                const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                const CDB_ATOM_NODE* atom, bool verbose);

    // The output load of an I/O atom in pF; negative when none is known (sin_value_utils_loads.cpp).
    static int get_io_output_load(const CDB_ATOM_NODE* atom);

    // ---- test hooks ----
    // Sets the answer until the next stand-in reset.
    static void set_advanced_io_analysis_enabled(bool enabled);
    static void set_io_output_load(const CDB_ATOM_NODE* atom, int load_pf);
};

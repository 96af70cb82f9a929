// The project's incremental-design information: loaded on demand, it gives the effective incremental
// compilation mode of the project (0 off; 2 the incremental-design flow with design partitions). The
// stand-in answers a scripted mode (0 by default); the reset sets it back.
#pragma once

#include "platform_export.h"

class PLATFORM_EXPORT IDU_PROJECT_INFO {
public:
    // Loads the information of the given kind; true.
    bool load_data(int kind);
    int get_effective_incremental_compilation_mode() const;

    // ---- test hooks ----
    static void script_incremental_compilation_mode(int mode);
    static int get_load_count();
};

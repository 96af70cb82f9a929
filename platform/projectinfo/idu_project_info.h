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
    // The effective incremental reuse mode (0 by default: nothing of an earlier compile is reused).
    int get_effective_incremental_reuse_mode() const;

    // ---- test hooks ----
    static void script_incremental_compilation_mode(int mode);
    static void script_incremental_reuse_mode(int mode);
    // Makes load_data answer false (the information cannot be loaded).
    static void script_load_fails(bool fails);
    static int get_load_count();
};

// The manager of the project's design partitions. The stand-in's one manager exists unless a test made it
// absent; its state flag is clear unless a test set it.
class PLATFORM_EXPORT IDU_PARTITION_MANAGER {
public:
    // The manager of the given kind; null when absent.
    static IDU_PARTITION_MANAGER* get_instance(int kind, bool create, bool load);
    bool test_state_flag() const;

    // ---- test hooks ----
    static void script_absent(bool absent);
    static void script_state_flag(bool on);
};

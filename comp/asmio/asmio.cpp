// The I/O module's factories. No setting group is built yet: every factory answers null, so the host
// assembles no I/O settings.
#include "asmio_export.h"

ASM_ARCH_GROUP* asmio_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE*, const CDB_CHIP_DB_ENTRY*, const FIO_PATH*) {
    return nullptr;
}

ASM_ARCH_GROUP* asmio_search_for_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE*, const CDB_CHIP_DB_ENTRY*,
                                                 const FIO_PATH*) {
    return nullptr;
}

ASM_ARCH_GROUP* asmio_search_for_sundrav_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE*, const CDB_CHIP_DB_ENTRY*,
                                                         const FIO_PATH*, bool) {
    return nullptr;
}

bool asmio_covers_base_family(int base_family) {
    switch (base_family) {
    case 8:
    case 14:
    case 31:
    case 32:
    case 42:
    case 44:
    case 48:
    case 50:
    case 51:
        return true;
    default:
        return false;
    }
}

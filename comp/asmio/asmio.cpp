// The I/O module's factories. The entry factory picks the family's factories; the others are tables of
// rows (asmio_group.h) that the sources of the setting classes register. A type without a row answers
// null.
#include "asmio_export.h"
#include "asmio_group.h"

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "chipentry/cdb_chip_db_entry.h"

namespace {

// Whether the chip's user family is the Sundra V family itself (8) rather than Pellix V (17).
bool asmio_is_sundrav_user_family(const CDB_CHIP_DB_ENTRY* chip) {
    switch (static_cast<int>(chip->get_user_family_enum())) {
    case 8:
        return true;
    case 17:
        return false;
    default:
        ASMIO_GROUP_FAIL("Unsupported user family");
    }
}

// The families whose I/O groups the general factory and then the generic DQS factory give.
bool asks_general_then_dqs(int family) {
    return (family >= 1 && family <= 7) || (family >= 11 && family <= 16) || (family >= 18 && family <= 40) ||
           family == 42 || (family >= 44 && family <= 47) || (family >= 49 && family <= 56);
}

ASM_ARCH_GROUP* from_rows(ASMIO_FACTORY_ID factory, const ASMDB_ARCH_GROUP_BASE* arch_group,
                          const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path, bool flag) {
    return asmio_create_from_rows(factory, ASMIO_FACTORY_ARGS{arch_group, chip, path, flag});
}

} // namespace

ASM_ARCH_GROUP* asmio_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                             const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path) {
    ASMIO_GROUP_CHECK(chip != nullptr, "chip != NULL");
    const int family = static_cast<int>(chip->get_base_family_enum());
    if (family == 8) {
        ASM_ARCH_GROUP* group = asmio_search_for_sundrav_mio_arch_groups(arch_group, chip, path,
                                                                         asmio_is_sundrav_user_family(chip));
        if (group != nullptr)
            return group;
        return asmio_search_for_sundrav_dqs_arch_groups(arch_group, chip, path,
                                                        asmio_is_sundrav_user_family(chip));
    }
    if (family == 48) {
        ASM_ARCH_GROUP* group = asmio_search_for_mio_arch_groups(arch_group, chip, path);
        return group != nullptr ? group : asmio_search_for_vl5_dqs_arch_groups(arch_group, chip, path);
    }
    if (asks_general_then_dqs(family)) {
        ASM_ARCH_GROUP* group = asmio_search_for_mio_arch_groups(arch_group, chip, path);
        return group != nullptr ? group : asmio_search_for_dqs_arch_groups(arch_group, chip, path);
    }
    ASMIO_GROUP_FAIL("Unknown Family");
}

ASM_ARCH_GROUP* asmio_search_for_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                 const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path) {
    return from_rows(ASMIO_FACTORY_MIO, arch_group, chip, path, false);
}

ASM_ARCH_GROUP* asmio_search_for_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                 const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path) {
    return from_rows(ASMIO_FACTORY_DQS, arch_group, chip, path, false);
}

ASM_ARCH_GROUP* asmio_search_for_vl5_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                     const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path) {
    return from_rows(ASMIO_FACTORY_VL5_DQS, arch_group, chip, path, false);
}

ASM_ARCH_GROUP* asmio_search_for_sundrav_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                         const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path,
                                                         bool is_sundrav_user_family) {
    return from_rows(ASMIO_FACTORY_SUNDRAV_MIO, arch_group, chip, path, is_sundrav_user_family);
}

ASM_ARCH_GROUP* asmio_search_for_sundrav_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                         const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path,
                                                         bool is_sundrav_user_family) {
    return from_rows(ASMIO_FACTORY_SUNDRAV_DQS, arch_group, chip, path, is_sundrav_user_family);
}

// Rows of the general factory whose type ids create a plain group: it subscribes to no phase and writes
// nothing.
namespace {
const ASMIO_FACTORY_ROW kPlainGroupRows[] = {
    ASMIO_ROW(2546, 2547, ASM_ARCH_GROUP), ASMIO_ROW(2559, 2559, ASM_ARCH_GROUP),
    ASMIO_ROW(2561, 2575, ASM_ARCH_GROUP), ASMIO_ROW(2583, 2586, ASM_ARCH_GROUP),
    ASMIO_ROW(2588, 2588, ASM_ARCH_GROUP), ASMIO_ROW(2590, 2592, ASM_ARCH_GROUP),
    ASMIO_ROW(2594, 2594, ASM_ARCH_GROUP), ASMIO_ROW(2601, 2604, ASM_ARCH_GROUP),
    ASMIO_ROW(2612, 2612, ASM_ARCH_GROUP), ASMIO_ROW(2615, 2615, ASM_ARCH_GROUP),
    ASMIO_ROW(2617, 2617, ASM_ARCH_GROUP), ASMIO_ROW(2627, 2627, ASM_ARCH_GROUP),
    ASMIO_ROW(2633, 2634, ASM_ARCH_GROUP), ASMIO_ROW(2774, 2776, ASM_ARCH_GROUP),
    ASMIO_ROW(2779, 2779, ASM_ARCH_GROUP),
};
const ASMIO_FACTORY_ROWS kPlainGroups(ASMIO_FACTORY_MIO, kPlainGroupRows);
} // namespace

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

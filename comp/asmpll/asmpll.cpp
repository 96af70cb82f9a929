// The PLL module's factory.
//
// Not built yet: it answers null for every arch group, so no PLL setting group takes part in a run
// until the factory's type table and the setting classes exist.
#define ASMPLL_SOURCE "comp/asmpll/asmpll"
#include "asmpll_util.h"

ASM_ARCH_GROUP* asmpll_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE*, const CDB_CHIP_DB_ENTRY*,
                                              const FIO_PATH*) {
    return nullptr;
}

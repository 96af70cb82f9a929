// The DQS factory of base family 8 (Sundra V and Pellix V) and its groups.
#include "asmio_dqs_internal.h"

#include "asmio_export.h"

using namespace asmio_detail;
using namespace asmio_dqs;

ASM_ARCH_GROUP* asmio_search_for_sundrav_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE*, const CDB_CHIP_DB_ENTRY*,
                                                         const FIO_PATH*, bool) {
    return nullptr;
}

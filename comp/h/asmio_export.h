// The I/O module's factories of setting groups: each answers a new setting group for an arch group of
// its kinds (the caller owns it) or null. The setting groups come with later work: until then every
// factory answers null.
#pragma once

#include "bitsio_export.h"

class ASM_ARCH_GROUP;
class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                           const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path);
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                               const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path);
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                               const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path);
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_vl5_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                   const CDB_CHIP_DB_ENTRY* chip,
                                                                   const FIO_PATH* path);
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_sundrav_mio_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                       const CDB_CHIP_DB_ENTRY* chip,
                                                                       const FIO_PATH* path,
                                                                       bool is_sundrav_user_family);
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_search_for_sundrav_dqs_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                       const CDB_CHIP_DB_ENTRY* chip,
                                                                       const FIO_PATH* path,
                                                                       bool is_sundrav_user_family);

struct ASM_HOST_MODULE;
// The entry through which the assembler host finds this module.
extern "C" BITSIO_EXPORT const ASM_HOST_MODULE* zen_asm_host_module();

// Whether the I/O pin model covers a base family.
BITSIO_EXPORT bool asmio_covers_base_family(int base_family);

// The DSP module's factory of setting groups (libbitsdsp.so).
//
// The host offers every arch group of the assembler database to asmmac_search_for_arch_groups; the
// arch-group type is looked up in one table (asmmac_factory_rows) that names the class of every DSP
// setting group. A row whose class is not built yet has no maker and answers null, as every type outside
// the table does. The host owns what the factory returns and deletes it through the virtual destructor.
#pragma once

#include "bitsdsp_export.h"

#include <vector>

class ASM_ARCH_GROUP;
class ASM_MAC_MODEL;
class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

// The source path of the factory's allocations.
#define ASMMAC_FACTORY_SOURCE "comp/asmmac/asmmac"

using ASMMAC_GROUP_MAKER = ASM_ARCH_GROUP* (*)(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               const ASM_MAC_MODEL* mac_model, const char* class_name);

struct ASMMAC_FACTORY_ROW {
    int type;                // arch-group type
    const char* class_name;  // the setting class that answers it
    ASMMAC_GROUP_MAKER make; // null while the class is not built
};

// Every row in ascending type: 77, 2030 to 2200, 2748.
BITSDSP_EXPORT const std::vector<ASMMAC_FACTORY_ROW>& asmmac_factory_rows();

// A new setting group for a DSP arch group, null for any other type, for a class not built yet and for
// a failed allocation. `chip` and `path` are not used. The classes that take the MAC model stop with
// "m_mac_model != NULL" when it is null.
BITSDSP_EXPORT ASM_ARCH_GROUP* asmmac_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             const CDB_CHIP_DB_ENTRY* chip,
                                                             const FIO_PATH* path,
                                                             const ASM_MAC_MODEL* mac_model);

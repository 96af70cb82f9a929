// The device constants that the memory and DSP setting groups need, keyed by a device-data-tree type
// and a block type.
//
// Most families read them once from the device-data tree of the assembler database; five families
// without such a tree get a fixed set. The host builds the cache, registers it with
// ASM_MODEL::register_const_cache, and ASM_MODEL::unregister_const_cache deletes it.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

#include <map>
#include <utility>

class ASMDB_DIRT;
class DEV_BASIC_INFO;

class BITSCORE_EXPORT ASM_CONST_CACHE {
public:
    ASM_CONST_CACHE(const DEV_BASIC_INFO* basic_info, const ASMDB_DIRT* dirt);
    ASM_CONST_CACHE(const ASM_CONST_CACHE&) = default;
    ASM_CONST_CACHE& operator=(const ASM_CONST_CACHE&) = default;
    virtual ~ASM_CONST_CACHE();

    // Block type 0 reads as 74 (the whole device); a pair not cached stops the run.
    ulong32 get_constant(ASMDB_DIRT_TYPE dirt_type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // The block type whose constants a tree node of this DIRT type holds.
    ASMDB_ARCH_GROUP_BLOCK_TYPE translate_enum(ASMDB_DIRT_TYPE dirt_type) const;

    // The construction steps.
    void create_enum_translation_table();
    bool populate_const_cache_from_dirt(const ASMDB_DIRT* node);
    void initialize_all_constant();

private:
    const ASMDB_DIRT* m_dirt;
    std::map<ASMDB_DIRT_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE> m_translation_table;
    std::map<std::pair<ASMDB_DIRT_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE>, ulong32> m_constants;
};

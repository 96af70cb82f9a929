// Which per-kind index static of ASM_MODEL holds the current atom's index in an I/O block type. The
// atom preprocessor fills it; ASM_ARCH_GROUP::resolve_io_index_for_block reads it.
#pragma once

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

// The static of the block type; null for a block type that is no I/O block.
BITSCORE_EXPORT long32* asm_io_index_static_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

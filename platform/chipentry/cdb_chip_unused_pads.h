// The configuration the user gave the pads of a chip that no atom occupies, by pad id. Kept beside the
// chip entry: 0 for a pad (or chip) that was given none.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

class CDB_CHIP_DB_ENTRY;

PLATFORM_EXPORT int cdb_get_config_at_unused_pad(const CDB_CHIP_DB_ENTRY* chip, ulong32 pad_id);
PLATFORM_EXPORT void cdb_set_config_at_unused_pad(const CDB_CHIP_DB_ENTRY* chip, ulong32 pad_id, int config);
// Forgets the chip's configurations (a chip entry that goes away).
PLATFORM_EXPORT void cdb_clear_config_at_unused_pads(const CDB_CHIP_DB_ENTRY* chip);

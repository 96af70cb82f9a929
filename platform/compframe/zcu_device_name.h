// The device names that leave the choice of the part to device selection.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>

class CDB_CHIP_DB_ENTRY;

// True when device_name names the chip's own family, its user or its base family: device
// selection then chooses a part of that family, as for "AUTO". Another family's name, or a chip entry
// without one, is false.
PLATFORM_EXPORT bool zcu_device_names_chip_family(const std::string& device_name,
                                                  const CDB_CHIP_DB_ENTRY* chip_entry);

// "AUTO" (any case), or the name of the chip's own family.
PLATFORM_EXPORT bool zcu_device_is_selected_automatically(const std::string& device_name,
                                                          const CDB_CHIP_DB_ENTRY* chip_entry);

// The device tables of the assembler database: per device, the DIRT tree (e.g. the I/O index cache,
// table 23, whose children list the gids of each I/O block type) and the die's named index relations.
//
// They are read from platform/data/asmdb_tables/*.json, every file in name order:
//     {"devices": [{"family": 8, "device": "SU10",
//                   "dirt": {<DIRT node, as ASMDB_DIRT reads it>},
//                   "relations": {"gpio_to_dqs_index": [[0, 0], [1, 0]], ...}}]}
// "device" may be absent: the entry then serves every device of the family. The first entry that fits
// a device is its tables.
#pragma once

#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "platform_export.h"

#include <memory>
#include <string>

struct ASMDB_DEVICE_TABLES {
    std::unique_ptr<ASMDB_DIRT> dirt;
    std::unique_ptr<ASMDB_DIE> die;
};

// The tables of a device from the data folder; null members when no entry fits. A bad file is false
// with the fault, naming the file, in *error.
PLATFORM_EXPORT bool asmdb_read_device_tables(int family, const std::string& device, ASMDB_DEVICE_TABLES& tables,
                                              std::string* error);
// The same from one folder (tests).
PLATFORM_EXPORT bool asmdb_read_device_tables_from(const std::string& folder, int family, const std::string& device,
                                                   ASMDB_DEVICE_TABLES& tables, std::string* error);

// The device-data check: what every device of the device database must give the readers of its data
// (the fitter report's summary, pin, bank and clock panels, the pin-out file, the assembler's device
// proxy). A test runs it over every device file, and `zen_project_info --check-data` runs it for a
// person adding a device. Each fault is one line naming the device (or part), the pin, pad, element or
// location, and what is missing.
#pragma once

#include "devicebase/dev_database.h"
#include "platform_export.h"

#include <functional>
#include <string>
#include <vector>

class DEV_BASIC_INFO;
class DEV_DIE_INFO;

// What the assembler's device proxy lacks of a device, as the assembler words it ("element 597"); empty
// when it has all it reads. The assembler library gives it (asmcc_ddb_proxy_missing_datum).
using DEV_PROXY_DATA_GAP = std::function<std::string(const DEV_BASIC_INFO*, const DEV_DIE_INFO*)>;

struct DEV_DATA_CHECK_OPTIONS {
    // Devices the assembler database in this folder gives a space are checked against the device
    // proxy's needs; an empty folder: the build's (asmdb_default_folder()).
    std::string asmdb_folder;
    // Null: the proxy's needs are not checked.
    DEV_PROXY_DATA_GAP proxy_gap;
    // Whether the assembler has a device proxy for a family (asmcc_ddb_proxy_covers_family); the host
    // refuses the parts of the other families in one line, so they need nothing. Null: every family.
    std::function<bool(int)> proxy_covers;
};

// The faults of every device and part of the database, in device and part order; empty when it passes.
PLATFORM_EXPORT std::vector<std::string> dev_check_device_data(const DEV_DATABASE& db,
                                                               const DEV_DATA_CHECK_OPTIONS& options);

// The global-clock element the summary reads for a device's family: 609 for Velmor III, else 292.
PLATFORM_EXPORT int dev_global_clock_element_of(int family);

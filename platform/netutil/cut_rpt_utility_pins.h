// Package-pin look-ups of the report helper (cut_rpt_utility.h).
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>

class DEV_DEVICE;

// The name of the package pin bonded to the pad at a gid of the device: the pad's integer 1 (its pin
// id) in the device's package; "" without a device, pads, package, pad or pin.
PLATFORM_EXPORT std::string cut_get_package_pin_name(const DEV_DEVICE* device, ulong32 gid);

// The device-location library's translator: the user name of a location of a part. The stand-in names a
// location by the die's location name of the current device, when that device is of the part.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>

class PLATFORM_EXPORT DLOC_TRANSLATOR {
public:
    explicit DLOC_TRANSLATOR(DEV_PART_ENUM part) : m_part(part) {}

    DEV_PART_ENUM get_part() const { return m_part; }
    // False, and name untouched, when the current device is not of the part or has no such location.
    bool get_location_name(ulong32 gid, std::string& name) const;

private:
    DEV_PART_ENUM m_part;
};

// The part's translator (owned by the library); null for an invalid part.
PLATFORM_EXPORT const DLOC_TRANSLATOR* dloc_get_translator(DEV_PART_ENUM part);

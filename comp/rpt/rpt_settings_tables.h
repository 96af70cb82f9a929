// The shared text of a configuration pin's reserve mode (rpt_collector_embedded_objects.cpp).
#pragma once

#include "placereport_export.h"

#include "chipentry/cdb_chip_db_entry.h"

#include <string>

// Modes 0 to 7; any other value is the internal error "Unknown programming mode".
PLACEREPORT_EXPORT std::string rpt_get_reserve_unused_pins_string(int mode);

// The call log of the hierarchy database: the calls whose order the flows fix (name manager, wildcards,
// action-point databases, short-name database), one line each, for tests to compare.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

PLATFORM_EXPORT const std::vector<std::string>& hdb_get_call_log();
PLATFORM_EXPORT void hdb_clear_call_log();
// Appends one line (used by the hierarchy-database stand-ins).
PLATFORM_EXPORT void hdb_log_call(const std::string& line);

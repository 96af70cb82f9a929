// The report utilities' logic-element counter of virtual devices. The stand-in counts nothing: it records
// each update it is asked for, which tests read.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <cstddef>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CUT_RPT_ATOM_LOCATIONS;

class PLATFORM_EXPORT CUT_RPT_ALE_COUNT {
public:
    // The extra argument is accepted as callers pass it (null).
    void update_ale_counts_from_placement(const CDB_ATOM_NETLIST* netlist,
                                          const CUT_RPT_ATOM_LOCATIONS& locations, DEV_FAMILY_ENUM family,
                                          const void* extra, bool update_summary);
};

// ---- test hooks ----

// One line per update, "update_ale_counts_from_placement <family> <placed atoms> <true|false>", in order,
// since the last stand-in reset.
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_ale_count_get_log();

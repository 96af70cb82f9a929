// The synonyms manager: wildcard assignments and the conflicts among them.
#pragma once

#include "assignbase/acf_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <map>
#include <vector>

class HDB_CMP_ACTION_PT_INSTANCE;

// Per variable, per node name id, the wildcard name ids whose values met on the node; the first is the
// wildcard whose value the node received. Ordered by variable and id.
using HDB_WILDCARD_CONFLICTS_TABLE =
    std::map<ACF_VARIABLE_TYPE_ENUM, std::map<ulong32, std::vector<ulong32>>>;

class PLATFORM_EXPORT HDB_SYNONYMS_MANAGER {
public:
    // Each is logged ("HDB_SYNONYMS_MANAGER::<call> ...").
    static void initialize_wildcards(HDB_CMP_ACTION_PT_INSTANCE* cap, int section_type);
    static void release_wildcards();
    static void print_conflict_wildcards();
    // Owned by the manager.
    static const HDB_WILDCARD_CONFLICTS_TABLE& get_wildcard_conflicts_table();

    // Builder.
    static void add_wildcard_conflict(ACF_VARIABLE_TYPE_ENUM var, ulong32 node_id,
                                      const std::vector<ulong32>& wildcard_ids);
};

// Questions about families, answered from the device database. A value object: build one where needed.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT DEV_FAMILY_MANAGER {
public:
    // False for a family the database does not know.
    bool has_new_ddb_support(DEV_FAMILY_ENUM family) const;
    bool test_trait_of(DEV_FAMILY_ENUM family, int trait) const;
    // DEV_PART_INVALID when the family has none.
    DEV_PART_ENUM get_auto_default_part_of(DEV_FAMILY_ENUM family) const;
    // False when the family has no technology migration; otherwise out is filled with the families
    // allowed (it may stay empty).
    bool get_tech_migration_families_of(DEV_FAMILY_ENUM family, std::vector<DEV_FAMILY_ENUM>& out) const;
    // DEV_FAMILY_INVALID when none.
    DEV_FAMILY_ENUM get_fx_library_family_of(DEV_FAMILY_ENUM family) const;
    // By user name, ignoring case; DEV_FAMILY_INVALID when none.
    DEV_FAMILY_ENUM get_family_enum_by_string(const std::string& name) const;
    bool exists_family_enum_by_string(const std::string& name) const;
    // The family itself when it has no other base; DEV_FAMILY_INVALID for an unknown family.
    DEV_FAMILY_ENUM get_base_family_enum(DEV_FAMILY_ENUM family) const;
};

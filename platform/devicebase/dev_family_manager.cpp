#include "devicebase/dev_family_manager.h"

#include "devicebase/dev_database.h"

namespace {
const DEV_FAMILY_RECORD* find(DEV_FAMILY_ENUM family) {
    return DEV_DATABASE::get().find_family(family);
}
} // namespace

bool DEV_FAMILY_MANAGER::has_new_ddb_support(DEV_FAMILY_ENUM family) const {
    const DEV_FAMILY_RECORD* record = find(family);
    return record != nullptr && record->new_ddb_support;
}

bool DEV_FAMILY_MANAGER::test_trait_of(DEV_FAMILY_ENUM family, int trait) const {
    const DEV_FAMILY_RECORD* record = find(family);
    return record != nullptr && record->traits.count(trait) != 0;
}

DEV_PART_ENUM DEV_FAMILY_MANAGER::get_auto_default_part_of(DEV_FAMILY_ENUM family) const {
    const DEV_FAMILY_RECORD* record = find(family);
    return record == nullptr ? DEV_PART_INVALID : record->auto_default_part;
}

bool DEV_FAMILY_MANAGER::get_tech_migration_families_of(DEV_FAMILY_ENUM family,
                                                        std::vector<DEV_FAMILY_ENUM>& out) const {
    const DEV_FAMILY_RECORD* record = find(family);
    if (record == nullptr || !record->tech_migration)
        return false;
    out = record->tech_migration_families;
    return true;
}

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_fx_library_family_of(DEV_FAMILY_ENUM family) const {
    const DEV_FAMILY_RECORD* record = find(family);
    return record == nullptr ? DEV_FAMILY_INVALID : record->fx_library_family;
}

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_family_enum_by_string(const std::string& name) const {
    int id = DEV_FAMILY_INVALID;
    DEV_DATABASE::get().texts(DEV_TEXT_KIND::FAMILY).find(name, &id);
    return static_cast<DEV_FAMILY_ENUM>(id);
}

bool DEV_FAMILY_MANAGER::exists_family_enum_by_string(const std::string& name) const {
    return DEV_DATABASE::get().texts(DEV_TEXT_KIND::FAMILY).find(name, nullptr);
}

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_base_family_enum(DEV_FAMILY_ENUM family) const {
    const DEV_FAMILY_RECORD* record = find(family);
    return record == nullptr ? DEV_FAMILY_INVALID : record->base_family;
}

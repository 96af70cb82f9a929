#include "compframe/zcu_device_name.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_family_manager.h"
#include "gencore/gen_string.h"

bool zcu_device_names_chip_family(const std::string& device_name, const CDB_CHIP_DB_ENTRY* chip_entry) {
    if (chip_entry == nullptr)
        return false;
    DEV_FAMILY_MANAGER families;
    if (!families.exists_family_enum_by_string(device_name))
        return false;
    const DEV_FAMILY_ENUM named = families.get_family_enum_by_string(device_name);
    return named != DEV_FAMILY_INVALID &&
           (named == chip_entry->get_user_family_enum() || named == chip_entry->get_base_family_enum());
}

bool zcu_device_is_selected_automatically(const std::string& device_name, const CDB_CHIP_DB_ENTRY* chip_entry) {
    return gen_stricmp(device_name.c_str(), "AUTO") == 0 || zcu_device_names_chip_family(device_name, chip_entry);
}

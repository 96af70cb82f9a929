// Migration devices table, and the migration questions of the pin and signal tables.
#include "rpt_collector.h"
#include "rpt_check.h"

#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <vector>

namespace {

// Migration status bit: the parts share their pin-out.
constexpr int MIGRATION_PIN_COMPATIBLE = 4;

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_migration_devices_table() {
    RPT_CHECK(m_cdb_chip!=NULL);
    std::set<std::string> devices;
    if (get_migration_target_devices(devices).empty())
        return nullptr;
    RDB_TABLE_OBJECT* table = create_table_object(RDB_MIGRATION_DEVICES_TABLE_NAME);
    table->add_row(rpt_create_string_row({RDB_TBLHDR_MIGRATION_DEVICES}));
    for (const std::string& name : devices)
        table->add_row(rpt_create_string_row({name}));
    return table;
}

std::set<std::string>& RPT_COLLECTOR::get_migration_target_devices(std::set<std::string>& devices) {
    RPT_CHECK(m_cdb_chip != NULL);
    if (const std::set<std::string>* targets = m_cdb_chip->get_dev_mig_targeted_device())
        devices.insert(targets->begin(), targets->end());
    return devices;
}

bool RPT_COLLECTOR::is_migration_reporting_enabled() {
    if (!DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, 38))
        return false;
    std::set<std::string> devices;
    if (get_migration_target_devices(devices).empty())
        return false;
    HDB_CMP_ACTION_PT_INSTANCE* cap_inst = m_action_point;
    RPT_CHECK(cap_inst != NULL);
    const HDB_ENUM_OPTION* option =
        HDB_ENUM_OPTION::get_enum_option(cap_inst, static_cast<ACF_VARIABLE_TYPE_ENUM>(297));
    return option != nullptr && option->get_value() == 43;
}

bool RPT_COLLECTOR::is_tandemfoot_migration() {
    if (!DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, 38))
        return false;
    RPT_CHECK(m_cdb_chip != NULL);
    if (!m_cdb_chip->get_dev_mig_base_pin_tandemfoot())
        return false;
    const DEV_PART_MANAGER part_mgr;
    const std::string device_name = m_cdb_chip->get_device_name();
    RPT_CHECK(part_mgr.exists_part_enum_by_string(device_name));
    std::set<std::string> selected_migration_devices;
    get_migration_target_devices(selected_migration_devices);
    RPT_CHECK(selected_migration_devices.size() != 0);
    std::vector<DEV_PART_ENUM> migration_part_enum_list;
    for (auto iter = selected_migration_devices.begin(); iter != selected_migration_devices.end(); ++iter) {
        RPT_CHECK(part_mgr.exists_part_enum_by_string(*iter));
        migration_part_enum_list.push_back(part_mgr.get_part_enum_by_string(*iter));
    }
    RPT_CHECK(migration_part_enum_list.size() != 0);
    const int status = part_mgr.get_migration_status(part_mgr.get_part_enum_by_string(device_name),
                                                     migration_part_enum_list);
    return (status & MIGRATION_PIN_COMPATIBLE) != 0;
}

std::string& RPT_COLLECTOR::get_migration_pin_names(std::string& result, CDB_ATOM_NODE* atom) {
    result = RDB_UNASSIGNED;
    if (atom == nullptr || !atom->is_pin())
        return result;
    const std::string location = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
    if (location == RDB_UNASSIGNED)
        return result;
    const DEV_DEVICE* m_device = m_dev_device;
    RPT_CHECK(m_device != NULL);
    const DEV_PKG_INFO* pkg_info = m_device->get_pkg_info();
    RPT_CHECK(pkg_info != NULL);
    const ulong32 pin_id = pkg_info->get_pin_id_by_string(location);
    RPT_CHECK(pin_id != DEV_ILLEGAL_PIN_ID);
    if (pkg_info->is_valid_pin_string_enum(pin_id, 2))
        result = pkg_info->get_pin_string_data(pin_id, 2);
    return result;
}

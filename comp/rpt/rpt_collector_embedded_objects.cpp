// Pin-out file, pin-file and equation-file objects, I/O bank usage, non-socket pin mapping and dual-purpose
// pins.
#include "rpt_collector.h"

#include "rpt_check.h"
#include "rpt_pin_out_file.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_part_manager.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <vector>

namespace {

constexpr int PIN_OUT_FILE_KIND = 124;
constexpr int EQUATION_FILE_KIND = 128;
constexpr int PIN_FILE_EMBEDDED_TYPE = 7;
constexpr int EQUATION_FILE_EMBEDDED_TYPE = 6;
// Part trait of parts whose pin-out is not reported by default.
constexpr int NO_PIN_OUT_PART_TRAIT = 9;

RDB_EMBEDDED_OBJECT* new_embedded_object(const char* name, int type) {
    RDB_EMBEDDED_OBJECT* object =
        mem_new_wrapper<RDB_EMBEDDED_OBJECT>("RDB_EMBEDDED_OBJECT", __FILE__, std::string(name), type);
    RPT_CHECK(object != NULL);
    return object;
}

// True when neither the current part nor any part of the chain has the trait.
bool is_ordinary_design(DEV_PART_ENUM current, const std::vector<DEV_PART_ENUM>& chain) {
    const DEV_PART_MANAGER parts;
    return !parts.test_part_trait_of(current, NO_PIN_OUT_PART_TRAIT) &&
           parts.trait_matches_test_value_for_all_parts_in_list(chain, NO_PIN_OUT_PART_TRAIT, false);
}

} // namespace

bool RPT_COLLECTOR::is_hssi_migrated_design() {
    const CGA_INTERFACE* settings = cga_current_interface();
    if (settings == nullptr || m_atom_netlist == nullptr)
        return false;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        const CDB_ATOM_NODE* atom = *it;
        if (atom == nullptr || static_cast<int>(atom->get_atom_type()) != 166)
            continue;
        bool value = false;
        if (settings->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(400), &value) && value)
            return true;
    }
    return false;
}

bool RPT_COLLECTOR::is_pin_out_file_wanted(const std::vector<DEV_PART_ENUM>& chain) {
    if (cfg_is_on("rpt_dump_pin_file", false))
        return true;
    if (!is_ordinary_design(m_facade->get_current_part(), chain))
        return false;
    return !is_hssi_migrated_design() || cfg_is_on("enable_pinout_for_hssi_migrated_design", false);
}

std::string RPT_COLLECTOR::get_pin_out_file_path() {
    const std::string base = m_facade->get_base_name();
    if (!fio_is_safe_file_name(base))
        return "";
    FIO_PATH path(gen_get_project_output_directory());
    path.base(base);
    path.extension(FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_OUT_FILE_KIND), "");
    return path.fullpath();
}

RDB_EMBEDDED_OBJECT* RPT_COLLECTOR::collect_pin_file_object() {
    if (m_dev_device == nullptr || (m_routing_netlist_empty))
        return nullptr;
    std::vector<DEV_PART_ENUM> chain;
    if (const DEV_MIGRATION_INFO* migration = m_dev_device->get_migration_info())
        chain = migration->get_part_enum_list_in_migration_chain();
    else
        chain.push_back(m_facade->get_current_part());
    if (!is_pin_out_file_wanted(chain))
        return nullptr;
    const std::string path = get_pin_out_file_path();
    if (path.empty())
        return nullptr;
    RDB_EMBEDDED_OBJECT* object = new_embedded_object(RDB_PINFILE, PIN_FILE_EMBEDDED_TYPE);
    object->set_info_str(path);
    return object;
}

RDB_EMBEDDED_OBJECT* RPT_COLLECTOR::collect_equation_file_object() {
    RDB_EMBEDDED_OBJECT* object = new_embedded_object(RDB_EQUATIONS, EQUATION_FILE_EMBEDDED_TYPE);
    FIO_PATH path = m_facade->get_output_path();
    const std::string base = m_facade->get_base_name();
    const CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(m_facade->get_cap_instance());
    const CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    const bool routed = chip != nullptr && !chip->is_re_netlist_empty();
    path.base(base + (routed ? ".fit" : ".map"));
    path.extension(FIO_EXTENSION_TYPE_INFO::get_extension_string(EQUATION_FILE_KIND), "");
    object->set_info_str(path.fullpath());
    return object;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::write_pin_out_file() {
    if (m_dev_device == nullptr || m_dev_device->get_pad_info() == nullptr ||
        m_dev_device->get_pkg_info() == nullptr)
        return nullptr;
    const DEV_MIGRATION_INFO* migr_info = m_dev_device->get_migration_info();
    if (migr_info == nullptr && m_base_device_family == 41)
        return nullptr;
    RPT_CHECK(migr_info != NULL);
    if (!is_pin_out_file_wanted(migr_info->get_part_enum_list_in_migration_chain()))
        return nullptr;

    RPT_PIN_OUT_FILE_WRITER writer(this, m_device_info, m_facade);
    RDB_TABLE_OBJECT* table = writer.write_pins();
    if (!writer.file_ok()) {
        // The error message names the file; the panel reports nothing it could not write.
        delete table;
        return nullptr;
    }
    table->set_footer(std::string("Note: ") + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE);
    return table;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_nonsocket_pin_mapping_table() {
    const DEV_MIGRATION_INFO* migration =
        m_dev_device != nullptr ? m_dev_device->get_migration_info() : nullptr;
    RDB_TABLE_OBJECT* table = create_table_object(RDB_NONSOCKET_PIN_MAPPING_TABLE_NAME);
    if (migration == nullptr || migration->get_number_of_migratable_parts() == 0 ||
        !migration->has_nonsocket_migration())
        return table;
    table->add_row(
        rpt_create_string_row({RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_TBLHDR_MIGRATION_PIN_ID}));

    // The writer only names unused pads here; it leaves the pin-out file alone.
    RPT_PIN_OUT_FILE_WRITER writer(this, m_device_info, m_facade);
    writer.fill_pad_map();
    const DEV_PKG_INFO* pkg_info = m_dev_device->get_pkg_info();
    const DEV_PAD_INFO* pad_info = m_dev_device->get_pad_info();
    const DEV_PART_ENUM current_part = m_dev_device->get_basic_info()->get_part_enum();
    const ulong32 part_count = migration->get_number_of_migratable_parts();
    for (ulong32 p = 0; p < pkg_info->get_number_of_pins(); ++p) {
        for (ulong32 k = 0; k < part_count; ++k) {
            const ulong32 m = migration->get_pin_mapping(k, p);
            if (m == 0xFFFFFFFFu || migration->get_part_enum_of(k) == current_part)
                continue;
            const std::vector<ulong32> pads = pkg_info->get_list_of_pad_ids(p);
            const ulong32 first_pad = pads.empty() ? DEV_ILLEGAL_PAD_ID : pads.front();
            CDB_ATOM_NODE* atom = pads.empty() ? nullptr : writer.atom_on_pad(first_pad);
            const std::string pin_id =
                pkg_info->is_valid_pin_string_enum(p, 0) ? pkg_info->get_pin_string_data(p, 0) : "";
            const DEV_PKG_INFO* target = migration->get_pkg_info_of(k);
            const std::string migration_pin_id = target != nullptr && target->is_valid_pin_string_enum(m, 0)
                                                     ? target->get_pin_string_data(m, 0)
                                                     : "";
            std::string name;
            if (atom != nullptr)
                name = CUT_RPT_UTILITY::get_atom_name(atom);
            else if (!pads.empty())
                name = writer.get_unused_pad_usage(p, pad_info->get_pad(first_pad));
            else if (pkg_info->is_valid_pin_string_enum(p, 1))
                name = pkg_info->get_pin_string_data(p, 1);
            table->add_row(rpt_create_string_row({name, pin_id, migration_pin_id}));
        }
    }
    return table;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dual_purpose_pin_table() {
    return nullptr;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_bank_usage_table() {
    return nullptr;
}

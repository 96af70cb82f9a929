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
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_instance_name.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <map>
#include <memory>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"enable_pinout_for_hssi_migrated_design",
                                          "rpt_debug_unbonded_banks", "rpt_dump_pin_file"};
} // namespace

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

namespace {

// The voltage value that stands for no voltage in the bank table.
constexpr DEV_VOLTAGE_ENUM NO_VOLTAGE = static_cast<DEV_VOLTAGE_ENUM>(1);
// Family trait: VCCPD and VCCCLKIN pins exist, pin voltages come from the chip entry.
constexpr int PIN_VOLTAGES_IN_CHIP_TRAIT = 114;
constexpr ulong32 NO_PAD_ID = 0xFFFFFFFFu;

bool pad_bool(const DEV_PAD* pad, int field) {
    return pad->is_valid_bool_enum(field) && pad->get_bool_data(field);
}

bool pin_bool(const DEV_PKG_INFO* pkg_info, ulong32 pin, int field) {
    return pkg_info->is_valid_pin_bool_enum(pin, field) && pkg_info->get_pin_bool_data(pin, field);
}

std::string voltage_text(DEV_VOLTAGE_ENUM voltage) {
    // A voltage without a name (no voltage set) reads as none too.
    const char* text = dstr_get_user_string(voltage);
    return text != nullptr && *text != '\0' ? text : RDB_NONE;
}

// The pad's bank when its int 2 is valid, checked against the bank count; -1 when it has none.
int checked_pad_bank(const DEV_PAD* pad, int num_banks) {
    if (!pad->is_valid_int_enum(2))
        return -1;
    const long32 pin_bank_num = pad->get_int_data(2);
    RPT_CHECK(pin_bank_num < num_banks);
    RPT_CHECK(pin_bank_num >= 0);
    return static_cast<int>(pin_bank_num);
}

} // namespace

std::string rpt_get_reserve_unused_pins_string(int mode) {
    static const char* const texts[] = {"As input tri-stated",
                                        "As output driving ground",
                                        "As output driving an unspecified signal",
                                        "As input tri-stated with bus-hold",
                                        "As input tri-stated with weak pull-up",
                                        "Unreserved",
                                        "Compiler configured",
                                        "As output driving high"};
    if (mode < 0 || mode > 7)
        RPT_FAIL("Unknown programming mode");
    return texts[mode];
}

namespace {

// The reserved-as text of a used dual-purpose pad: the first function flag of the pad that is set decides.
std::string dual_purpose_reserved_type(const DEV_PAD* pad, const CDB_CHIP_DB_ENTRY* chip) {
    struct FUNCTION {
        int flag;
        std::string (*text)(const CDB_CHIP_DB_ENTRY*);
    };
    // clang-format off
    static const FUNCTION cascade[] = {
        {75, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_unused_pins_reserved_mode()); }},
        {96, [](const CDB_CHIP_DB_ENTRY*) { return std::string("Use as programming pin"); }},
        {76, [](const CDB_CHIP_DB_ENTRY* c) { return std::string(c->is_init_done() ? "Reserved as secondary function" : "Use as regular IO"); }},
        {77, [](const CDB_CHIP_DB_ENTRY* c) { return std::string(c->is_dev_clr() ? "Reserved as secondary function" : "Use as regular IO"); }},
        {78, [](const CDB_CHIP_DB_ENTRY* c) { return std::string(c->is_dev_oe() ? "Reserved as secondary function" : "Use as regular IO"); }},
        {90, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_dclk_reserved_mode()); }},
        {79, [](const CDB_CHIP_DB_ENTRY* c) { return std::string(c->is_user_start_up_clock() ? "Reserved as secondary function" : "Use as regular IO"); }},
        {80, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_unused_pins_reserved_mode()); }},
        {81, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_unused_pins_reserved_mode()); }},
        {82, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_rdynbusy_reserved_mode()); }},
        {126, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_flash_nce_reserved_mode()); }},
        {124, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_data1_reserved_mode()); }},
        {84, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_data7to1_reserved_mode()); }},
        {125, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_data7to2_reserved_mode()); }},
        {86, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_data0_reserved_mode()); }},
        {87, [](const CDB_CHIP_DB_ENTRY* c) { return std::string(c->is_crc_error() ? "Reserved as secondary function" : "Use as regular IO"); }},
        {83, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_other_apf_reserved_mode()); }},
        {91, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_sdo_reserved_mode()); }},
        {89, [](const CDB_CHIP_DB_ENTRY* c) { return rpt_get_reserve_unused_pins_string(c->get_sdo_reserved_mode()); }},
    };
    // clang-format on
    for (const FUNCTION& function : cascade)
        if (rpt_pad_flag(pad, function.flag))
            return function.text(chip);
    return rpt_get_reserve_unused_pins_string(chip->get_sdo_reserved_mode());
}

// The first occurrence of part removed from text.
std::string without_first(std::string text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dual_purpose_pin_table() {
    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_DUAL_PURPOSE_PIN_TABLE_NAME);
    RPT_CHECK(table_object);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    table->add_row(
        rpt_create_string_row({RDB_TBLHDR_DUAL_PURPOSE_PIN_LOCATION, RDB_TBLHDR_DUAL_PURPOSE_PIN_NAME,
                               RDB_TBLHDR_DUAL_PURPOSE_RESERVED_TYPE,
                               RDB_TBLHDR_DUAL_PURPOSE_USER_SIGNAL_NAME, RDB_TBLHDR_DUAL_PURPOSE_PIN_TYPE}));
    const DEV_PAD_INFO* pad_info = m_dev_device != nullptr ? m_dev_device->get_pad_info() : nullptr;
    RPT_CHECK(pad_info);
    std::map<ulong32, CDB_ATOM_NODE*> pad_map;
    if (m_atom_netlist != nullptr)
        for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
            CDB_ATOM_NODE* atom = *it;
            RPT_CHECK(atom != NULL);
            if (atom->is_pin())
                pad_map.emplace(pad_info->get_pad_id_by_global_id(atom->get_location_index()), atom);
        }
    auto atom_on = [&](ulong32 pad_id) -> CDB_ATOM_NODE* {
        if (pad_id == NO_PAD_ID)
            return nullptr;
        auto it = pad_map.find(pad_id);
        return it != pad_map.end() ? it->second : nullptr;
    };
    const DEV_PKG_INFO* pkg_info = m_dev_device->get_pkg_info();
    RPT_CHECK(pkg_info);
    for (ulong32 p = 0; p < pkg_info->get_number_of_pins(); ++p) {
        if (!pin_bool(pkg_info, p, 0))
            continue;
        const bool config_only = pin_bool(pkg_info, p, 29);
        const std::vector<ulong32> pads = pkg_info->get_list_of_pad_ids(p);
        for (ulong32 d : pads) {
            const DEV_PAD* pad = pad_info->get_pad(d);
            RPT_CHECK(pad);
            std::string pin_name;
            std::string reserved_type = "-";
            if (rpt_pad_flag(pad, 0) && !rpt_pad_flag(pad, 58) &&
                (rpt_pad_flag(pad, 118) || rpt_pad_flag(pad, 90))) {
                CDB_ATOM_NODE* atom = atom_on(d);
                if (atom == nullptr)
                    continue;
                const std::string location = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
                std::string signal = CUT_RPT_UTILITY::get_atom_name(atom);
                if (const HDB_INSTANCE_NAME* name = atom->get_instance_name()) {
                    signal = name->get_short_hpath();
                    const CDB_DB_ENTRIES* entries =
                        m_action_point != nullptr ? CDB_CMP_ENTRY::get_db_entries(m_action_point) : nullptr;
                    const CDB_CHIP_DB_ENTRY* chip =
                        entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
                    RPT_CHECK(chip);
                    if (!pad->is_valid_string_enum(4))
                        RPT_FAIL("Unable to look up the auxiliary function name.");
                    pin_name = pad->get_string_data(4);
                    reserved_type = dual_purpose_reserved_type(pad, chip);
                }
                std::string pin_type;
                if (config_only) {
                    pin_type = "Configuration Only Pin";
                    if (m_cut_io != nullptr && m_cut_io->is_reserved_pin(atom, 2))
                        pin_name = without_first(without_first(signal, "~KORVANE_"), "~");
                } else {
                    pin_type = "Dual Purpose Pin";
                    if (reserved_type == "Unreserved")
                        reserved_type = "Use as regular IO";
                }
                table->add_row(rpt_create_string_row({location, pin_name, reserved_type, signal, pin_type}));
            } else if (rpt_pad_flag(pad, 0) && rpt_pad_flag(pad, 58)) {
                if (pkg_info->is_valid_pin_string_enum(p, 0) && pad->is_valid_string_enum(4))
                    table->add_row(
                        rpt_create_string_row({pkg_info->get_pin_string_data(p, 0), pad->get_string_data(4),
                                               "-", "-", RDB_DEDICATED_PROG_IO}));
            } else if (rpt_pad_flag(pad, 0) && rpt_pad_flag(pad, 49)) {
                if (CDB_ATOM_NODE* atom = atom_on(d))
                    table->add_row(
                        rpt_create_string_row({CUT_RPT_UTILITY::get_atom_location_name(atom, false, false),
                                               pad->is_valid_string_enum(4) ? pad->get_string_data(4) : "",
                                               "-", CUT_RPT_UTILITY::get_atom_name(atom), RDB_JTAG_IO}));
            }
        }
    }
    return table.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_bank_usage_table() {
    const DEV_PAD_INFO* pad_info = m_dev_device != nullptr ? m_dev_device->get_pad_info() : nullptr;
    RPT_CHECK(pad_info != 0);
    const int num_banks = pad_info->is_valid_int_enum(4) ? static_cast<int>(pad_info->get_int_data(4)) : 0;
    const std::size_t bank_slots = num_banks > 0 ? static_cast<std::size_t>(num_banks) : 0;
    std::vector<int> used(bank_slots, 0);
    std::vector<int> available(bank_slots, 0);
    std::vector<DEV_VOLTAGE_ENUM> vref(bank_slots, NO_VOLTAGE);

    const DEV_FAMILY_MANAGER families;
    const bool voltage_columns = families.has_new_ddb_support(m_internal_device_family);
    const bool vref_on_pins = pad_info->is_valid_bool_enum(2) && pad_info->get_bool_data(2);
    const bool base_uses_gid = families.has_new_ddb_support(m_base_device_family);
    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_IO_BANK_USAGE_TABLE_NAME);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);

    // Placed pins by pad; an unplaced pin sits on no pad and is only counted.
    std::map<ulong32, CDB_ATOM_NODE*> pad_map;
    int unplaced = 0;
    if (m_atom_netlist != nullptr && base_uses_gid) {
        for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
            CDB_ATOM_NODE* atom = *it;
            RPT_CHECK(atom != NULL);
            if (!atom->is_pin())
                continue;
            if (atom->get_location_index() == ZEN_ALL_ONES) {
                ++unplaced;
                continue;
            }
            pad_map.emplace(pad_info->get_pad_id_by_global_id(atom->get_location_index()), atom);
        }
    }
    if (!base_uses_gid)
        RPT_FAIL("rpt_use_gid(m_base_device_family)");
    const DEV_PKG_INFO* pkg_info = m_dev_device->get_pkg_info();
    RPT_CHECK(pkg_info != 0);

    const bool pin_voltages = families.test_trait_of(m_base_device_family, PIN_VOLTAGES_IN_CHIP_TRAIT);
    std::map<int, DEV_VOLTAGE_ENUM> vccpd;
    std::map<int, DEV_VOLTAGE_ENUM> vccclkin;
    bool dual_purpose_vref = false;
    std::string bank_name = RDB_NONE;
    auto atom_on = [&](ulong32 pad_id) -> CDB_ATOM_NODE* {
        if (pad_id == NO_PAD_ID)
            return nullptr;
        auto it = pad_map.find(pad_id);
        return it != pad_map.end() ? it->second : nullptr;
    };
    auto apply_vref = [&](int b, DEV_VOLTAGE_ENUM v) {
        if (v == NO_VOLTAGE || b < 0 || b >= num_banks)
            return;
        DEV_VOLTAGE_ENUM& slot = vref[static_cast<std::size_t>(b)];
        if (slot == NO_VOLTAGE)
            slot = v;
        else if (slot != v)
            RPT_FAIL("Inconsistent VREF voltage for IO bank");
    };
    auto pin_voltage = [&](ulong32 p) {
        return m_cdb_chip != nullptr ? m_cdb_chip->get_voltage_at_pin(static_cast<int>(p)) : NO_VOLTAGE;
    };

    for (ulong32 p = 0; p < pkg_info->get_number_of_pins(); ++p) {
        if (pin_bool(pkg_info, p, 0)) {
            const std::vector<ulong32> pads = pkg_info->get_list_of_pad_ids(p);
            for (ulong32 d : pads) {
                const DEV_PAD* pad = pad_info->get_pad(d);
                RPT_CHECK(pad != NULL);
                if (!pad_bool(pad, 0) || !(pad_bool(pad, 7) || pad_bool(pad, 68) || pad_bool(pad, 69)))
                    continue;
                const int b = checked_pad_bank(pad, num_banks);
                if (b >= 0) {
                    CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, b, bank_name);
                    if (atom_on(d) != nullptr)
                        ++used[static_cast<std::size_t>(b)];
                    if (!rpt_is_config_only_pin(pkg_info, p, bank_name))
                        ++available[static_cast<std::size_t>(b)];
                }
                if (!dual_purpose_vref && pad_bool(pad, 18) && pad_bool(pad, 6))
                    dual_purpose_vref = true;
            }
        }
        if (pin_voltages) {
            if (pin_bool(pkg_info, p, 10)) {
                // The stand-in package keeps one bank per pin (no bank lists).
                if (!pkg_info->is_valid_pin_int_enum(p, 2))
                    RPT_FAIL("Missing bank information for VCCPD");
                vccpd[static_cast<int>(pkg_info->get_pin_int_data(p, 2))] = pin_voltage(p);
            }
            if (pkg_info->is_valid_pin_int_enum(p, 11) && pkg_info->get_pin_int_data(p, 11) == 16 &&
                pkg_info->is_valid_pin_int_enum(p, 2))
                vccclkin[static_cast<int>(pkg_info->get_pin_int_data(p, 2))] = pin_voltage(p);
        }
        DEV_VOLTAGE_ENUM v = NO_VOLTAGE;
        int b = num_banks;
        if (vref_on_pins && pin_bool(pkg_info, p, 15)) {
            v = pin_voltages || m_cut_io == nullptr ? pin_voltage(p)
                                                    : m_cut_io->get_vref_voltage_of_pin(p, m_atom_netlist);
            if (!pkg_info->is_valid_pin_int_enum(p, 2))
                RPT_FAIL("Incomplete Bank ID info at vref pin");
            b = static_cast<int>(pkg_info->get_pin_int_data(p, 2));
        } else if (pin_bool(pkg_info, p, 0)) {
            const std::vector<ulong32> pads = pkg_info->get_list_of_pad_ids(p);
            for (ulong32 d : pads) {
                const DEV_PAD* pad = pad_info->get_pad(d);
                RPT_CHECK(pad != NULL);
                if (!pad_bool(pad, 18))
                    continue;
                v = pin_voltages || m_cdb_chip == nullptr
                        ? pin_voltage(p)
                        : m_cdb_chip->get_voltage_at_vref_pad(static_cast<int>(d));
                // A VREF pad used as a user I/O supplies no VREF.
                const CDB_ATOM_NODE* atom = dual_purpose_vref ? atom_on(d) : nullptr;
                if (atom != nullptr && !atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(23)))
                    v = NO_VOLTAGE;
                if (pad->is_valid_int_enum(2))
                    b = static_cast<int>(pad->get_int_data(2));
                if (v != NO_VOLTAGE)
                    break;
            }
        }
        if (b != num_banks)
            apply_vref(b, v);
    }

    std::vector<std::string> header = {RDB_BANK_ID, RDB_USAGE};
    if (voltage_columns) {
        header.push_back(RDB_TBLHDR_VCCIO_VOLTAGE);
        header.push_back(RDB_TBLHDR_VREF_VOLTAGE);
        if (!vccpd.empty())
            header.push_back(RDB_TBLHDR_VCCPD_VOLTAGE);
        if (!vccclkin.empty())
            header.push_back(RDB_TBLHDR_VCCCLKIN_VOLTAGE);
    }
    table->add_row(rpt_create_string_row(header));

    std::vector<bool> bonded;
    CUT_ATOM_IO::find_io_banks_bonded(pad_info, pkg_info, bonded);
    bonded.resize(bank_slots, false);
    auto vccio_of = [&](int b) {
        return m_cut_io != nullptr ? m_cut_io->get_vccio_voltage_at_io_bank(b, pkg_info, m_action_point)
                                   : NO_VOLTAGE;
    };
    for (int b = 0; b < num_banks; ++b) {
        const std::size_t k = static_cast<std::size_t>(b);
        std::string name = RDB_NONE;
        CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, b, name);
        if (!bonded[k]) {
            if (cfg_is_on("rpt_debug_unbonded_banks", false)) {
                if (used[k] != 0)
                    rpt_debug("Unbonded bank %s has %d user I/O", name.c_str(), used[k]);
                if (available[k] != 0)
                    rpt_debug("Unbonded bank %s has %d user I/O available", name.c_str(), available[k]);
                const DEV_VOLTAGE_ENUM vccio = vccio_of(b);
                if (vccio != NO_VOLTAGE)
                    rpt_debug("Unbonded bank %s has VCCIO %s", name.c_str(), voltage_text(vccio).c_str());
                if (vref[k] != NO_VOLTAGE)
                    rpt_debug("Unbonded bank %s has VREF %s", name.c_str(), voltage_text(vref[k]).c_str());
            }
            continue;
        }
        const bool xcvr = m_cut_io != nullptr && m_cut_io->is_transceiver_bank(b);
        std::vector<std::string> row = {name, rpt_format_usage(used[k], available[k])};
        RPT_CHECK_TEXT(m_cdb_chip != 0, "m_cdb_chip!=0");
        if (voltage_columns) {
            const DEV_VOLTAGE_ENUM vccio = vccio_of(b);
            row.push_back(vccio != NO_VOLTAGE && !xcvr ? voltage_text(vccio) : RDB_NONE);
            row.push_back(vref[k] != NO_VOLTAGE && !xcvr ? voltage_text(vref[k]) : RDB_NONE);
            if (!vccpd.empty()) {
                auto it = vccpd.find(b);
                row.push_back(!xcvr && it != vccpd.end() ? voltage_text(it->second) : RDB_NONE);
            }
            if (!vccclkin.empty()) {
                auto it = vccclkin.find(b);
                row.push_back(it != vccclkin.end() ? voltage_text(it->second) : RDB_NONE);
            }
        }
        table->add_row(rpt_create_string_row(row));
    }
    if (voltage_columns && unplaced > 0)
        table->add_row(rpt_create_string_row({RDB_UNKNOWN_IOBANK, std::to_string(unplaced), RDB_NONE}));
    return table.release();
}

// The pin-out file writer: its life, the legend, the row formats and writing the file.
#include "rpt_pin_out_file.h"

#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "buildinfo/ver_info.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_disable_nc_pin_checking"};
} // namespace

namespace {

const unsigned s_message_ids[] = {RPT_MSG_CANNOT_WRITE_PIN_OUT_FILE, RPT_MSG_CANNOT_REMOVE_PIN_OUT_FILE};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR};
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, std::size(s_message_ids));

// The capability fields of the pin-out options: the guard, then option bits 0 to 7; and the RREF number.
constexpr int GUARD_FIELD = 45;
constexpr int FIRST_OPTION_FIELD = 46;
constexpr int RREF_NUMBER_FIELD = 43;
// The pin-out file kind and the bool option that asks for package delays.
constexpr int PIN_OUT_FILE_KIND = 124;
constexpr ACF_VARIABLE_TYPE_ENUM PACKAGE_DELAY_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(262);

const std::string DASH = " " + std::string(81, '-');

void post_file_error(unsigned id, const char* literal, const std::string& path, const std::string& reason) {
    MSG_E msg;
    msg.fill_args(literal, path.c_str(), reason.c_str());
    msg.set_id(id);
    msg.post();
}

std::string key_line(const char* key, const std::string& text) {
    return stl_sprintf(" -- %-*s : %s\n", 13, key, text.c_str());
}

} // namespace

RPT_PIN_OUT_FILE_WRITER::RPT_PIN_OUT_FILE_WRITER(RPT_COLLECTOR* collector, RPT_DEVICE_INFO* device_info,
                                                 CMP_FACADE* facade)
    : m_collector(collector), m_facade(facade), m_device_info(device_info) {
    RPT_CHECK(m_collector != 0);
    RPT_CHECK(m_facade != NULL);
    RPT_CHECK(m_device_info != NULL);
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(device != NULL);
    m_basic_info = device->get_basic_info();
    m_pad_info = device->get_pad_info();
    m_pkg_info = device->get_pkg_info();
    RPT_CHECK(m_pkg_info != NULL && m_pad_info != NULL && m_basic_info != NULL);
    m_part = device->get_part_enum();

    m_base_device_family = m_facade->get_base_family();
    m_user_device_family = m_basic_info->get_family_enum();
    RPT_CHECK(m_base_device_family != DEV_FAMILY_INVALID && m_user_device_family != DEV_FAMILY_INVALID);

    m_cut_io.reset(CUT_ATOM_IO::create_util(nullptr, m_base_device_family, false));
    RPT_CHECK(m_cut_io != NULL);
    RPT_CHECK(m_facade->get_action_pt_instance() != NULL);
    m_cap = m_facade->get_cap_instance();
    CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(m_cap);
    RPT_CHECK(db_entries != NULL);
    m_cdb_chip = db_entries->get_chip_db_entry(0);
    m_atom_netlist = m_cdb_chip != nullptr ? m_cdb_chip->get_atom_netlist() : nullptr;
    RPT_CHECK(m_cdb_chip != NULL && m_atom_netlist != NULL);

    m_migration_location_column =
        m_collector->is_migration_reporting_enabled() && m_collector->is_tandemfoot_migration();
    m_location_type_column = has_location_type_data();
    m_termination_column = m_user_device_family == 56 || m_user_device_family == 12;
    m_bus_hold_column = m_basic_info->is_valid_bool_enum(15) && m_basic_info->get_bool_data(15);
    m_weak_pull_up_column = m_basic_info->is_valid_bool_enum(16) && m_basic_info->get_bool_data(16);

    m_reserve_mode = static_cast<int>(m_cdb_chip->get_unused_pins_reserved_mode());
    m_reserve_text = get_reserve_usage(m_reserve_mode);

    m_table.reset(rdb_create_table(RDB_ALL_PACKAGE_PIN_TABLE_NAME));
    RPT_CHECK(m_table != NULL);

    // A base name that would leave the output folder names no file: write_pins reports it.
    m_path = m_collector->get_pin_out_file_path();
    m_remove_only = m_facade->is_remove_only();

    init_options();
}

RPT_PIN_OUT_FILE_WRITER::~RPT_PIN_OUT_FILE_WRITER() {
    // A table that write_pins never handed over (not called, or stopped by an internal error) goes with
    // the writer.
}

void RPT_PIN_OUT_FILE_WRITER::init_options() {
    const bool guard = m_device_info->get_field(GUARD_FIELD) != 0;
    if (!guard && DEV_PART_MANAGER().get_family_variant_of(m_part) == 7)
        RPT_FAIL("Illegal family while initializing options");
    m_option_mask = 0;
    for (int k = 0; k < 8; ++k)
        if (m_device_info->get_field(FIRST_OPTION_FIELD + k) != 0)
            m_option_mask |= 1u << k;
}

void RPT_PIN_OUT_FILE_WRITER::fill_pad_map() {
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != NULL);
        if (!atom->is_pin())
            continue;
        const ulong32 pad_id = m_pad_info->get_pad_id_by_global_id(atom->get_location_index());
        m_pad_map.emplace(pad_id, atom);
        const HDB_INSTANCE_NAME* iname = atom->get_instance_name();
        RPT_CHECK(iname != NULL);
        if (!m_package_delay_column) {
            const HDB_BOOL_OPTION* option = HDB_BOOL_OPTION::get_bool_option(iname, PACKAGE_DELAY_OPTION);
            if (option != nullptr)
                m_package_delay_column = option->get_value();
        }
    }
}

CDB_ATOM_NODE* RPT_PIN_OUT_FILE_WRITER::atom_on_pad(ulong32 pad_id) const {
    if (pad_id == DEV_ILLEGAL_PAD_ID)
        return nullptr;
    auto it = m_pad_map.find(pad_id);
    return it != m_pad_map.end() ? it->second : nullptr;
}

RDB_TABLE_OBJECT* RPT_PIN_OUT_FILE_WRITER::write_pins() {
    fill_pad_map();

    std::string migration_list;
    const bool migration_reporting = m_collector->is_migration_reporting_enabled();
    if (migration_reporting) {
        std::set<std::string> devices;
        m_collector->get_migration_target_devices(devices);
        for (const std::string& name : devices)
            migration_list += (migration_list.empty() ? "" : ", ") + name;
    }

    const bool write_text = !m_remove_only;
    if (write_text) {
        write_legend();
        m_text << stl_sprintf("%s %s\n", ver_get_korvane_product_name().c_str(),
                              ver_get_full_version(true).c_str());
        m_text << stl_sprintf("CHIP  \"%s\"  ASSIGNED TO AN: %s\n\n", m_cap->get_name().c_str(),
                              m_cdb_chip->get_device_name().c_str());
        if (migration_reporting)
            m_text << stl_sprintf("Device Migration List: \"%s\"\n", migration_list.c_str());
    }

    add_pin_row(RDB_PIN_PAD_ID, RDB_PIN_NAME_USAGE, RDB_PIN_LOCATION, RDB_PIN_MIGRATION_LOCATION,
                RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD, RDB_PIN_VOLTAGE, RDB_PIN_IO_BANK,
                RDB_PIN_USER_ASSIGNMENT, RDB_PIN_LOCATION_TYPE, RDB_TERMINATION, RDB_PIN_BUS_HOLD,
                RDB_PIN_WEAK_PULL_UP, RDB_PIN_PACKAGE_DELAY, "", write_text);
    if (write_text) {
        const std::size_t dashes =
            109 + (m_package_delay_column ? 16 : 0) + (m_migration_location_column ? 32 : 0);
        m_text << std::string(dashes, '-') << "\n";
    }

    std::vector<RPT_PIN_RECORD> records;
    collect_package_pins(m_pkg_info, records);
    find_rref_supply_sides(records);

    const bool vref_power = m_pad_info->is_valid_bool_enum(2) && m_pad_info->get_bool_data(2);
    for (const RPT_PIN_RECORD& record : records) {
        const ulong32 pin = record.index;
        if (pin_flag(pin, 0))
            add_io_pin_rows(pin, write_text);
        else if (pin_flag(pin, 4) || (pin_flag(pin, 15) && vref_power) || pin_flag(pin, 25))
            add_power_pin_row(pin, write_text);
        else
            add_other_pin_row(pin, write_text);
    }

    if (m_pkg_info->is_valid_bool_enum(3) && m_pkg_info->get_bool_data(3))
        add_pin_row("", "GND", "EPAD", "", "", "", "", "", "", "--", "", "--", "--", "--", "", write_text);

    write_file();
    return m_table.release();
}

void RPT_PIN_OUT_FILE_WRITER::write_file() {
    if (m_facade->get_base_name().empty()) {
        // A compilation without an output name has no pin-out file to write.
        rpt_debug("No output base name: the pin-out file is not written");
        return;
    }
    if (m_path.empty()) {
        m_file_ok = false;
        post_file_error(RPT_MSG_CANNOT_WRITE_PIN_OUT_FILE,
                        "Cannot write the pin-out file %1!s!: %2!s!/ERPT_CANNOT_WRITE_PIN_OUT_FILE",
                        "\"" + m_facade->get_base_name() + "." +
                            FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_OUT_FILE_KIND) + "\"",
                        "the name is not a plain file name in the output folder");
        return;
    }
    if (m_remove_only) {
        if (FIO_FILE_SYSTEM::exists(m_path) && !fio_output_set_remove(m_path)) {
            m_file_ok = false;
            post_file_error(RPT_MSG_CANNOT_REMOVE_PIN_OUT_FILE,
                            "Cannot remove the pin-out file %1!s!: %2!s!/ERPT_CANNOT_REMOVE_PIN_OUT_FILE",
                            m_path, "the file may be write-protected");
        }
        return;
    }
    // The output folder is made on first use, as for the report files.
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // Written beside the target and renamed over it, so the file is either complete or as it was.
    std::string reason;
    if (fio_write_output_file(m_path, m_text.str(), &reason))
        return;
    m_file_ok = false;
    post_file_error(RPT_MSG_CANNOT_WRITE_PIN_OUT_FILE,
                    "Cannot write the pin-out file %1!s!: %2!s!/ERPT_CANNOT_WRITE_PIN_OUT_FILE", m_path,
                    reason);
}

// ---- Legend ----

std::string RPT_PIN_OUT_FILE_WRITER::default_voltage_text() const {
    return rpt_voltage_text(DEV_OPERATING_CONDITIONS::get_default_voltage(m_part));
}

std::string RPT_PIN_OUT_FILE_WRITER::bank_name(long32 bank) const {
    std::string name;
    CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(m_pad_info, bank, name);
    return name;
}

std::string RPT_PIN_OUT_FILE_WRITER::core_voltage_text() const {
    // The stand-in keeps no per-part supply table: the part's default voltage stands for supply 0.
    return default_voltage_text();
}

void RPT_PIN_OUT_FILE_WRITER::write_bank_lines() {
    std::vector<bool> bonded;
    CUT_ATOM_IO::find_io_banks_bonded(m_pad_info, m_pkg_info, bonded);
    const long32 count = m_pad_info->is_valid_int_enum(4) ? m_pad_info->get_int_data(4) : 0;
    std::vector<bool> transceiver(bonded.size(), false);
    for (ulong32 id = 0; id < m_pad_info->get_number_of_pads(); ++id) {
        const DEV_PAD* pad = m_pad_info->get_pad(id);
        RPT_CHECK(pad != 0);
        if (!pad->is_valid_int_enum(2))
            continue;
        const long32 bank = pad->get_int_data(2);
        if (bank < 0 || bank >= count || static_cast<std::size_t>(bank) >= transceiver.size())
            continue;
        if (rpt_pad_flag(pad, 68) || rpt_pad_flag(pad, 69))
            transceiver[static_cast<std::size_t>(bank)] = true;
    }
    for (long32 bank = 0; bank < count && static_cast<std::size_t>(bank) < bonded.size(); ++bank) {
        if (!bonded[static_cast<std::size_t>(bank)] || transceiver[static_cast<std::size_t>(bank)])
            continue;
        m_text << " --\t\t\t\t\tBank " << bank_name(bank) << (bank <= 8 ? ":\t\t" : ":\t")
               << rpt_voltage_text(m_cut_io->get_vccio_voltage_at_io_bank(bank, m_pkg_info, m_cap)) << "\n";
    }
}

void RPT_PIN_OUT_FILE_WRITER::write_legend() {
    RPT_CHECK(m_collector != 0);
    const std::string default_voltage = default_voltage_text();
    m_text << gen_get_legal_text(" -- ");
    m_text << " -- \n"
           << " -- This is a Zentor II output file. It is for reporting purposes only, and is\n"
           << " -- not intended for use as a Zentor II input file. This file cannot be used\n"
           << " -- to make Zentor II pin assignments - for instructions on how to make pin\n"
           << " -- assignments, please see Zentor II help.\n";
    m_text << DASH << "\n\n\n\n" << DASH << "\n";

    m_text << " -- NC            : No Connect. This pin has no internal connection to the device.\n"
           << " -- DNU           : Do Not Use. This pin MUST NOT be connected.\n";
    const char* const vccpgm =
        " -- VCCPGM        : Dedicated power pin for configuration, which MUST be connected to "
        "%s depending on the requirements of the configuration device.\n";
    if (m_option_mask & 1u)
        m_text << stl_sprintf(vccpgm, "1.8V, 2.5V or 3.0V");
    else if (m_option_mask & 2u)
        m_text << stl_sprintf(vccpgm, "1.8V, 2.5V, 3.0V or 3.3V");

    const DEV_FAMILY_ENUM user = m_user_device_family;
    if (m_pkg_info->is_valid_int_enum(14)) {
        // The stand-in names power supply n "VCC<n>".
        const std::string name = "VCC" + gen_itoa(m_pkg_info->get_int_data(14), 10);
        if (DEV_OPERATING_CONDITIONS::get_default_voltage(m_part) == 0)
            m_text << stl_sprintf(" -- %-*s : %s.\n", 13, name.c_str(),
                                  "Dedicated power pin, which MUST be connected to VCC");
        else
            m_text << stl_sprintf(" -- %-*s : %s  (%s).\n", 13, name.c_str(),
                                  "Dedicated power pin, which MUST be connected to VCC",
                                  default_voltage.c_str());
    } else if (user == 38) {
        m_text << " -- VCC           : Dedicated power pin, which MUST be connected to VCC.\n";
    } else if (user == 53 || user == 40) {
        m_text
            << (gen_stricmp(default_voltage.c_str(), "3.3V") == 0
                    ? " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  "
                      "(2.5V/3.3V).\n"
                    : " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (1.8V).\n");
    } else if (m_option_mask & 4u) {
        m_text << " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  ("
               << core_voltage_text() << ").\n";
    }

    const DEV_FAMILY_MANAGER families;
    if (user == 37) {
        m_text << " -- VCCIO1        : Dedicated power pin, which MUST be connected to VCC  ("
               << rpt_voltage_text(m_cdb_chip->get_dev_voltage_at_iobank(0)) << ").\n";
        m_text << " -- VCCIO2        : Dedicated power pin, which MUST be connected to VCC  ("
               << rpt_voltage_text(m_cdb_chip->get_dev_voltage_at_iobank(1)) << ").\n";
    } else if (families.has_new_ddb_support(user)) {
        m_text << " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC\n"
               << " --                 of its bank.\n";
        write_bank_lines();
    } else if (user != 38) {
        m_text << " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC  (Refer to\n"
               << " --                 the table below for voltage).\n";
    }

    if (m_option_mask & 8u) {
        m_text << " -- RREF          : External reference resistor for the quad, MUST be connected to\n";
        // The stand-in knows no engineering-sample devices of these families.
        const bool es_device = DEV_PART_MANAGER().test_part_trait_of(m_part, 13);
        m_text << ((user == 48 || user == 9) && !es_device
                       ? " --                 GND via a 1.8k Ohm resistor.\n"
                       : " --                 GND via a 2k Ohm resistor.\n");
    }

    m_text << " -- GND           : Dedicated ground pin. Dedicated GND pins MUST be connected to GND.\n"
           << " --\t\t\t\t\tIt can also be used to report unused dedicated pins. The connection\n"
           << " --\t\t\t\t\ton the board for unused dedicated pins depends on whether this will\n"
           << " --\t\t\t\t\tbe used in a future design. One example is device migration. When\n"
           << " --\t\t\t\t\tusing device migration, refer to the device pin-tables. If it is a\n"
           << " --\t\t\t\t\tGND pin in the pin table or if it will not be used in a future design\n"
           << " --\t\t\t\t\tfor another purpose the it MUST be connected to GND. If it is an unused\n"
           << " --\t\t\t\t\tdedicated pin, then it can be connected to a valid signal on the board\n"
           << " --\t\t\t\t\t(low, high, or toggling) if that signal is required for a different\n"
           << " --\t\t\t\t\trevision of the design.\n";
    m_text
        << " -- GND+          : Unused input pin. It can also be used to report unused dual-purpose pins.\n"
        << " --\t\t\t\t\tThis pin should be connected to GND. It may also be connected  to a\n"
        << " --\t\t\t\t\tvalid signal  on the board  (low, high, or toggling)  if that signal\n"
        << " --\t\t\t\t\tis required for a different revision of the design.\n";
    if (has_unused_transceiver_pads())
        m_text
            << " -- GND*          : Unused  I/O  pin.   For transceiver I/O banks, connect each pin marked "
               "GND*\n"
            << " --           \t    either individually through a 10k Ohm resistor to GND or tie all pins\n"
            << " --           \t    together and connect through a single 10k Ohm resistor to GND.\n";
    else
        m_text << " -- GND*          : Unused  I/O  pin. Connect each pin marked GND* directly to GND\n"
               << " --           \t    or leave it unconnected.\n";
    m_text
        << key_line("RESERVED", "Unused I/O pin, which MUST be left unconnected.")
        << " -- RESERVED_INPUT    : Pin is tri-stated and should be connected to the board.\n"
        << " -- RESERVED_INPUT_WITH_WEAK_PULLUP    : Pin is tri-stated with internal weak pull-up resistor.\n"
        << " -- RESERVED_INPUT_WITH_BUS_HOLD       : Pin is tri-stated with bus-hold circuitry.\n"
        << " -- RESERVED_OUTPUT_DRIVEN_HIGH        : Pin is output driven high.\n";
    if (m_option_mask & 16u)
        m_text << " -- GXB_VCC*      : Connect each pin marked GXB_VCC* either individually through a\n"
               << " --                 10k Ohm resistor to VCCT/VCCR (1.2V) or tie all pins together\n"
               << " --                 and connect through a single 10k Ohm resistor to  VCCT/VCCR (1.2V).\n";
    if (m_option_mask & 32u)
        m_text << " -- GXB_GND*      : Unused GXB Receiver or dedicated reference clock pin. This pin\n"
               << " --                 must be connected to GXB_GND through a 10k Ohm resistor.\n"
               << " -- GXB_NC        : Unused GXB Transmitter or dedicated clock output pin. This pin\n"
               << " --                 must not be connected.\n";
    if (user == 12)
        m_text << " -- GXB_GND*      : Unused GXB Receiver, Transmitter or dedicated reference clock pin. "
                  "This pin\n"
               << " --                 can be left unconnected or connected to GXB_GND through a 10k Ohm "
                  "resistor.\n"
               << " --                 Connecting this pin to GXB_GND through a 10k Ohm resistor may improve "
                  "the\n"
               << " --                 device's immunity to noise.\n"
               << " -- GXB_VCC*      : Unused GXB Receiver, Transmitter or dedicated reference clock pin. "
                  "This pin\n"
               << " --                 can be left unconnected or connected to GXB_VCC through a 10k Ohm "
                  "resistor.\n"
               << " --                 Connecting this pin to GXB_VCC through a 10k Ohm resistor may improve "
                  "the\n"
               << " --                 device's immunity to noise.\n"
               << " -- GXB_RESERVED_IO    : Pin is reserved to avoid coupling noise into transceivers and "
                  "should be\n"
               << " --                      left unconnected on the board.\n";
    if (families.test_trait_of(m_base_device_family, 38) && families.test_trait_of(m_base_device_family, 26))
        m_text << " -- NON_MIGRATABLE: This pin cannot be migrated.\n";
    m_text << DASH;

    // Core-voltage note of migrations into the 0.9V families.
    if (m_collector->is_migration_reporting_enabled()) {
        const DEV_PART_MANAGER parts;
        std::set<std::string> devices;
        m_collector->get_migration_target_devices(devices);
        bool target_found = false;
        for (const std::string& name : devices) {
            if (!dstr_exists_dev_part_enum_by_string(name.c_str()))
                continue;
            const DEV_FAMILY_ENUM family =
                parts.get_family_of(dstr_get_dev_part_enum_by_string(name.c_str()));
            if (family == 31 || family == 32) {
                target_found = true;
                break;
            }
        }
        const DEV_FAMILY_ENUM fx_family = families.get_fx_library_family_of(m_base_device_family);
        if (target_found && (fx_family == 31 || fx_family == 32) &&
            DEV_OPERATING_CONDITIONS::voltage_mv_to_enum(m_cdb_chip->get_nominal_core_voltage()) != 10)
            m_text << "\n\n\n"
                   << DASH << "\n"
                   << " -- Fixara III devices only support 0.9V core voltage.\n"
                   << " -- Please ensure that the board design is able to provide VCC voltage level for both "
                      "0.9V and 1.1V.\n"
                   << DASH;
    }

    // Errata notes of the engineering samples of two families.
    if (user == 50 || user == 7) {
        const DEV_PART_MANAGER parts;
        const int speed = static_cast<int>(parts.get_speed_of(m_part));
        if ((speed == 6 || speed == 11) && parts.test_part_trait_of(m_part, 13)) {
            const char* const vcca =
                "VCCA values in the .pin file may not be correct for ES devices in the -2 "
                "and -2X speed grades. Please refer to the device errata.";
            const char* const vcc = "VCC values in the .pin file may not be correct for ES devices in the -2 "
                                    "and -2X speed grades. Please refer to the device errata.";
            std::vector<const char*> notes;
            const int variant = parts.get_family_variant_of(m_part);
            if (variant == 13)
                notes = {vcc};
            else if (variant == 7 && parts.get_device_of(m_part) == 443)
                notes = {vcca, vcc};
            for (const char* note : notes)
                m_text << "\n\n\n"
                       << DASH << "\n"
                       << " -- " << note << "\n"
                       << DASH;
        }
    }

    m_text << "\n\n\n\n"
           << DASH << "\n"
           << " -- " << RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE << "\n"
           << DASH << "\n\n";
}

// ---- Rows ----

void RPT_PIN_OUT_FILE_WRITER::add_pin_row(const std::string& pad_id, const std::string& name,
                                          const std::string& location, const std::string& migration_location,
                                          const std::string& direction, const std::string& io_standard,
                                          const std::string& voltage, const std::string& bank,
                                          const std::string& user_assignment,
                                          const std::string& location_type, const std::string& termination,
                                          const std::string& bus_hold, const std::string& weak_pull_up,
                                          const std::string& package_delay, const std::string& marker,
                                          bool write_text) {
    if (name == "NC" && user_assignment.empty())
        check_nc_row(name, location, direction, io_standard, voltage, bank);

    if (write_text) {
        const std::string shown_bank = bank == RDB_NONE ? std::string() : bank;
        std::string line = stl_sprintf("%-*s : %-*s", 28, name.c_str(), 9, location.c_str());
        if (m_migration_location_column)
            line += stl_sprintf(" (\t\t%-*s\t  )", 8, migration_location.c_str());
        line +=
            stl_sprintf(" : %-*s : %-*s : %-*s : %-*s : %-*s", 6, direction.c_str(), 17, io_standard.c_str(),
                        7, voltage.c_str(), 9, shown_bank.c_str(), 15, user_assignment.c_str());
        if (m_package_delay_column)
            line += stl_sprintf(" : %-*s", 13, package_delay.c_str());
        m_text << line << "\n";
    }

    std::vector<std::string> cells = {location, pad_id};
    if (m_migration_location_column)
        cells.push_back(migration_location);
    cells.insert(cells.end(), {bank, marker + name, direction, io_standard, voltage});
    if (m_location_type_column)
        cells.push_back(location_type);
    if (m_termination_column)
        cells.push_back(termination);
    cells.push_back(user_assignment);
    if (m_bus_hold_column)
        cells.push_back(bus_hold);
    if (m_weak_pull_up_column)
        cells.push_back(weak_pull_up);
    if (m_package_delay_column)
        cells.push_back(package_delay);
    m_table->add_row(rdb_create_row(cells));
}

void RPT_PIN_OUT_FILE_WRITER::check_nc_row(const std::string& name, const std::string& location,
                                           const std::string& direction, const std::string& io_standard,
                                           const std::string& voltage, const std::string& bank) const {
    if (name != "NC" || cfg_is_on("rpt_disable_nc_pin_checking", false))
        return;
    if (direction.empty() && io_standard.empty() && voltage.empty() && bank.empty())
        return;
    rpt_debug("Pin:%s is %s and has direction:%s iostd:%s voltage:%s iobank:%s", location.c_str(),
              name.c_str(), direction.c_str(), io_standard.c_str(), voltage.c_str(), bank.c_str());
    rpt_debug("NC pins are to be left unconnected on the board so we should not report any power information "
              "for them.");
    RPT_FAIL("NC pin reporting problem found.");
}

bool RPT_PIN_OUT_FILE_WRITER::has_location_type_data() const {
    for (ulong32 pin = 0; pin < m_pkg_info->get_number_of_pins(); ++pin) {
        if (!pin_flag(pin, 0))
            continue;
        for (ulong32 id : m_pkg_info->get_list_of_pad_ids(pin)) {
            const DEV_PAD* pad = m_pad_info->get_pad(id);
            if (pad != nullptr && rpt_pad_flag(pad, 7))
                for (int field = 1; field <= 4; ++field)
                    if (pad->is_valid_bool_enum(field))
                        return true;
        }
    }
    return false;
}

bool RPT_PIN_OUT_FILE_WRITER::has_unused_transceiver_pads() const {
    for (ulong32 pin = 0; pin < m_pkg_info->get_number_of_pins(); ++pin) {
        if (!pin_flag(pin, 0))
            continue;
        for (ulong32 id : m_pkg_info->get_list_of_pad_ids(pin)) {
            const DEV_PAD* pad = m_pad_info->get_pad(id);
            RPT_CHECK(pad != NULL);
            if (rpt_pad_flag(pad, 0) && pad->is_valid_bool_enum(58) && !pad->get_bool_data(58) &&
                pad->is_valid_bool_enum(49) && !pad->get_bool_data(49) &&
                (rpt_pad_flag(pad, 68) || rpt_pad_flag(pad, 69)))
                return true;
        }
    }
    return false;
}

void RPT_PIN_OUT_FILE_WRITER::collect_package_pins(const DEV_PKG_INFO* pkg_info,
                                                   std::vector<RPT_PIN_RECORD>& records) const {
    for (ulong32 pin = 0; pin < pkg_info->get_number_of_pins(); ++pin) {
        RPT_PIN_RECORD record;
        record.index = pin;
        record.name = pkg_info->is_valid_pin_string_enum(pin, 0) ? pkg_info->get_pin_string_data(pin, 0)
                                                                 : "Unable to get pin name from dev";
        records.push_back(record);
    }
    std::stable_sort(records.begin(), records.end(), [](const RPT_PIN_RECORD& a, const RPT_PIN_RECORD& b) {
        return gen_ilexcmp(a.name.c_str(), b.name.c_str()) < 0;
    });
}

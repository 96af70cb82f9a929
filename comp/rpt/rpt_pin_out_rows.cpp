// The rows of the pin-out file: the texts of I/O, power and other pins, the usage words of unused pads,
// the RREF rule, and the pin helpers the other pin panels share.
#include "rpt_pin_out_file.h"

#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <cctype>
#include <cstring>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_add_pin_prefixes", "rpt_config_only_restrictions_for_iobank",
                                          "rpt_test-oct-config_usage"};
} // namespace

namespace {

constexpr ACF_VARIABLE_TYPE_ENUM TEMPDIODE_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(929);
constexpr ACF_SECTION_TYPE_ENUM FALLBACK_SECTION = static_cast<ACF_SECTION_TYPE_ENUM>(21);
// Atom bits of a pin: its direction and the VREF use.
constexpr int BIT_INPUT = 4, BIT_OUTPUT = 5, BIT_BIDIR = 6, BIT_VREF = 23;

bool bit(const CDB_ATOM_NODE* atom, int b) {
    return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(b));
}

bool any_pad_flag(const DEV_PAD* pad, std::initializer_list<int> fields) {
    RPT_CHECK(pad);
    for (int field : fields)
        if (rpt_pad_flag(pad, field))
            return true;
    return false;
}

bool is_input_function_pad(const DEV_PAD* pad) {
    return any_pad_flag(pad, {86, 84, 75, 78, 77, 79, 80, 53, 55, 52, 56, 92, 98, 99, 95, 97, 94});
}
bool is_output_function_pad(const DEV_PAD* pad) {
    return any_pad_flag(pad, {76, 54, 96});
}
bool is_bidir_function_pad(const DEV_PAD* pad) {
    return any_pad_flag(pad, {93, 100, 90});
}

bool unused_receiver(unsigned mask, const DEV_PAD* pad) {
    return (mask & 64u) != 0 && rpt_pad_flag(pad, 68);
}
bool unused_transmitter(unsigned mask, const DEV_PAD* pad) {
    return (mask & 32u) != 0 && rpt_pad_flag(pad, 69);
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool starts_with(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

} // namespace

// ---- Shared helpers ----

bool rpt_pad_flag(const DEV_PAD* pad, int field) {
    RPT_CHECK(pad);
    return pad->is_valid_bool_enum(field) && pad->get_bool_data(field);
}

bool rpt_is_gxb_vcc_pad(const DEV_PAD* pad) {
    return (rpt_pad_flag(pad, 68) || rpt_pad_flag(pad, 69)) && rpt_pad_flag(pad, 70);
}

bool rpt_is_gxb_gnd_pad(const DEV_PAD* pad) {
    return (rpt_pad_flag(pad, 68) || rpt_pad_flag(pad, 69)) && pad->is_valid_bool_enum(70) &&
           !pad->get_bool_data(70);
}

bool rpt_is_config_only_pin(const DEV_PKG_INFO* pkg_info, ulong32 pin_id, const std::string& bank_name) {
    RPT_CHECK(pkg_info != NULL);
    RPT_CHECK(pin_id != DEV_ILLEGAL_PIN_ID);
    const bool config_only =
        pkg_info->is_valid_pin_bool_enum(pin_id, 29) && pkg_info->get_pin_bool_data(pin_id, 29);
    static const bool s_restrictions = cfg_is_on("rpt_config_only_restrictions_for_iobank", false);
    if (config_only && s_restrictions) {
        const std::string name = pkg_info->is_valid_pin_string_enum(pin_id, 0)
                                     ? pkg_info->get_pin_string_data(pin_id, 0)
                                     : "<unknown>";
        rpt_debug("Excluding %s from bank %s count as CONFIG_ONLY", name.c_str(), bank_name.c_str());
    }
    return config_only;
}

std::string rpt_normalize_vrefb_name(const std::string& name) {
    if (!starts_with(name, "VREFB"))
        return name;
    std::size_t i = 5;
    const std::size_t first_digit = i;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
        ++i;
    if (i == first_digit || i >= name.size() || name[i] != 'N')
        return name;
    const std::size_t n = i++;
    if (i >= name.size())
        return name;
    for (; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return name;
    return name.substr(0, n);
}

bool rpt_get_gxb_side(const char* usage, bool* left) {
    const char* gxb = usage != nullptr ? std::strstr(usage, "GXB") : nullptr;
    if (gxb == nullptr || gxb[3] == '\0')
        return false;
    const char* c = gxb + 3;
    while (std::isdigit(static_cast<unsigned char>(*c)))
        ++c;
    if (*c == 'L' || *c == 'R') {
        *left = *c == 'L';
        return true;
    }
    return false;
}

namespace {

// Whether the usage names this side: its own side markers first, then the other side's, then the
// transceiver block's side.
bool is_side_usage(const char* usage, bool left) {
    if (usage == nullptr)
        RPT_FAIL("usage_str != 0");
    const std::string text = usage;
    const bool left_marked = contains(text, "_L") || contains(text, "_BL") || contains(text, "_TL");
    const bool right_marked = contains(text, "_R") || contains(text, "_BR") || contains(text, "_TR");
    if (left ? left_marked : right_marked)
        return true;
    if (left ? right_marked : left_marked)
        return false;
    bool gxb_left = false;
    return rpt_get_gxb_side(usage, &gxb_left) && gxb_left == left;
}

} // namespace

bool rpt_is_left_side_usage(const char* usage) {
    return is_side_usage(usage, true);
}

bool rpt_is_right_side_usage(const char* usage) {
    return is_side_usage(usage, false);
}

bool rpt_migration_pin_flag_matches(ulong32 pin, ulong32 part_index, int field) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_MIGRATION_INFO* migration_info = device != nullptr ? device->get_migration_info() : nullptr;
    RPT_CHECK(migration_info != NULL);
    const DEV_PKG_INFO* merged_pkg_info = device->get_pkg_info();
    RPT_CHECK(merged_pkg_info != NULL);
    const DEV_PKG_INFO* original_pkg_info = migration_info->get_pkg_info_of(part_index);
    RPT_CHECK(original_pkg_info != NULL);
    const ulong32 mapped = migration_info->get_pin_mapping(part_index, pin);
    const bool merged_valid = merged_pkg_info->is_valid_pin_bool_enum(pin, field);
    const bool original_valid =
        mapped != DEV_ILLEGAL_PIN_ID && original_pkg_info->is_valid_pin_bool_enum(mapped, field);
    if (merged_valid && original_valid)
        return merged_pkg_info->get_pin_bool_data(pin, field) ==
               original_pkg_info->get_pin_bool_data(mapped, field);
    if (original_valid)
        return false;
    return !merged_valid;
}

const HDB_BOOL_OPTION* rpt_get_bool_option(const HDB_SECTION* owner, const HDB_OPTION_INTERFACE* options,
                                           ACF_VARIABLE_TYPE_ENUM variable) {
    if (options != nullptr)
        if (const HDB_BOOL_OPTION* option = HDB_BOOL_OPTION::get_bool_option(options, variable))
            return option;
    const HDB_SECTION* section = owner != nullptr ? owner->find_section(FALLBACK_SECTION) : nullptr;
    return section != nullptr ? HDB_BOOL_OPTION::get_bool_option(section, variable) : nullptr;
}

std::string rpt_voltage_text(int voltage) {
    const char* text = dstr_get_user_string(static_cast<DEV_VOLTAGE_ENUM>(voltage));
    return text != nullptr ? text : "";
}

// ---- Writer: texts of one pin ----

bool RPT_PIN_OUT_FILE_WRITER::pin_flag(ulong32 pin, int field) const {
    return m_pkg_info->is_valid_pin_bool_enum(pin, field) && m_pkg_info->get_pin_bool_data(pin, field);
}

std::string RPT_PIN_OUT_FILE_WRITER::get_reserve_usage(int mode) {
    switch (mode) {
    case 0:
        return "RESERVED_INPUT";
    case 1:
        return "GND*";
    case 2:
    case 5:
        return "RESERVED";
    case 3:
        return "RESERVED_INPUT_WITH_BUS_HOLD";
    case 4:
        return "RESERVED_INPUT_WITH_WEAK_PULLUP";
    case 6:
        // The compiler decides each pin's state; the board must leave it unconnected.
        return "RESERVED";
    case 7:
        return "RESERVED_OUTPUT_DRIVEN_HIGH";
    default:
        RPT_FAIL("Unknown programming mode");
    }
}

void RPT_PIN_OUT_FILE_WRITER::get_pin_texts(ulong32 pin, std::string& location,
                                            std::string& migration_location, std::string& usage,
                                            std::string& bank) const {
    location = m_pkg_info->is_valid_pin_string_enum(pin, 0) ? m_pkg_info->get_pin_string_data(pin, 0)
                                                            : "Unable to get pin name from DEV.";
    if (m_migration_location_column)
        migration_location = m_pkg_info->is_valid_pin_string_enum(pin, 2)
                                 ? m_pkg_info->get_pin_string_data(pin, 2)
                                 : "Unable to get migration pin name from DEV.";
    usage =
        m_pkg_info->is_valid_pin_string_enum(pin, 1) ? m_pkg_info->get_pin_string_data(pin, 1) : "No usage!!";
    if (m_pkg_info->is_valid_pin_int_enum(pin, 2))
        bank = bank_name(m_pkg_info->get_pin_int_data(pin, 2));
}

std::string RPT_PIN_OUT_FILE_WRITER::get_unused_pad_usage(ulong32 pin, const DEV_PAD* pad) const {
    RPT_CHECK(pad != NULL);
    const DEV_FAMILY_ENUM user = m_user_device_family;
    const bool has_aux = pad->is_valid_string_enum(4);
    // The words of unused transceiver pads ("" for another pad); receiver_gnd: receivers read "GND".
    auto transceiver_word = [&](bool receiver_gnd) -> std::string {
        if (unused_receiver(m_option_mask, pad))
            return receiver_gnd ? "GND" : "GXB_GND*";
        if (unused_transmitter(m_option_mask, pad))
            return "GXB_NC";
        if (rpt_is_gxb_vcc_pad(pad))
            return "GXB_VCC*";
        if (rpt_is_gxb_gnd_pad(pad))
            return user == 46 || user == 47 ? "GND*" : "GXB_GND*";
        return "";
    };
    if (pin_flag(pin, 29)) {
        if (rpt_pad_flag(pad, 58) || rpt_pad_flag(pad, 118) || rpt_pad_flag(pad, 49))
            return pad->get_string_data(4);
        if (has_aux && pad->get_string_data(4) == "NC")
            return "NC";
        const std::string word = cfg_get_value("rpt_test-oct-config_usage");
        return word.empty() ? "GND*" : word;
    }
    if (rpt_pad_flag(pad, 7) || rpt_pad_flag(pad, 10)) {
        if (pad->get_id() != DEV_ILLEGAL_PAD_ID && atom_on_pad(pad->get_id()) != nullptr &&
            pad->is_valid_string_enum(0))
            return pad->get_string_data(0);
        if (rpt_pad_flag(pad, 8))
            return m_reserve_text;
        if (rpt_pad_flag(pad, 11) && has_aux)
            return pad->get_string_data(4);
        const std::string word = transceiver_word(user == 8 || user == 17);
        return word.empty() ? "GND+" : word;
    }
    const std::string word = transceiver_word(user == 48 || user == 9 || user == 8 || user == 17);
    if (!word.empty())
        return word;
    if (has_aux)
        return pad->get_string_data(4);
    if (pad->is_valid_string_enum(3))
        return pad->get_string_data(3);
    return "Unable to determine AUXILIARY_FUNCTION_NAME or STRING_TYPE_NAME for this pin.";
}

std::string RPT_PIN_OUT_FILE_WRITER::get_pad_direction(ulong32 pad_id) const {
    const CDB_ATOM_NODE* atom = atom_on_pad(pad_id);
    if (atom == nullptr)
        return "";
    if (bit(atom, BIT_INPUT) && !bit(atom, BIT_BIDIR))
        return "input";
    if (bit(atom, BIT_OUTPUT) && !bit(atom, BIT_BIDIR))
        return "output";
    if (bit(atom, BIT_BIDIR))
        return "bidir";
    if (bit(atom, BIT_VREF))
        return "VREF";
    RPT_FAIL("Unknown pin direction");
}

std::string RPT_PIN_OUT_FILE_WRITER::get_pad_marker(ulong32 pad_id) const {
    if (pad_id == DEV_ILLEGAL_PAD_ID)
        RPT_FAIL("Illegal Pad");
    const DEV_PAD* pad = m_pad_info->get_pad(pad_id);
    RPT_CHECK(pad != NULL);
    if (rpt_pad_flag(pad, 7)) {
        CDB_ATOM_NODE* atom = atom_on_pad(pad_id);
        if (atom == nullptr)
            return "";
        if (m_cut_io->is_pin_skipped_in_reports(atom) || rpt_is_excluded_pin_atom(atom))
            return bit(atom, BIT_INPUT) ? "+" : "*";
        return "";
    }
    if (rpt_pad_flag(pad, 49))
        return "#";
    if (rpt_pad_flag(pad, 58))
        return "^";
    return "";
}

std::string RPT_PIN_OUT_FILE_WRITER::get_pad_io_standard(ulong32 pad_id) const {
    CDB_ATOM_NODE* atom = atom_on_pad(pad_id);
    if (atom == nullptr || m_cut_io->is_pin_skipped_in_reports(atom) || rpt_is_excluded_pin_atom(atom))
        return "";
    const DEV_PAD* pad = m_pad_info->get_pad(pad_id);
    if (pad == nullptr)
        return "";
    DEV_IO_STANDARD_ENUM standard = rpt_get_pin_io_standard(atom);
    if (m_base_device_family == 6) {
        if (standard == 13)
            RPT_FAIL("DEV_IO_STANDARD_1_2 != io_standard_enum");
        if (standard == 43 && rpt_pad_flag(pad, 54))
            standard = static_cast<DEV_IO_STANDARD_ENUM>(13);
    }
    const char* text = dstr_get_user_string(standard);
    return text != nullptr ? text : "";
}

std::string RPT_PIN_OUT_FILE_WRITER::get_chip_vccio_text(const std::string& default_text) const {
    const HDB_CHIP* hdb_chip = m_cdb_chip->get_chip();
    RPT_CHECK(hdb_chip != NULL);
    if (m_base_device_family != 37 && m_base_device_family != 56)
        return default_text;
    const auto var = static_cast<ACF_VARIABLE_TYPE_ENUM>(m_base_device_family == 37 ? 562 : 567);
    const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(hdb_chip, var);
    if (option == nullptr)
        return default_text;
    const std::string& value = option->get_value();
    if (!dstr_exists_dev_io_standard_enum_by_string(value.c_str()))
        return "INVALID";
    const DEV_IO_STANDARD_ENUM standard = dstr_get_dev_io_standard_enum_by_string(value.c_str());
    const DEV_IO_STANDARD_DESC* desc =
        standard != 0 ? m_pad_info->get_default_desc_for_io_standard(standard) : nullptr;
    if (desc == nullptr || desc->get_voltage_enum() == 0)
        return "INVALID";
    return rpt_voltage_text(desc->get_voltage_enum());
}

std::string RPT_PIN_OUT_FILE_WRITER::get_termination(const CDB_ATOM_NODE* atom) const {
    if (atom == nullptr || static_cast<int>(atom->get_atom_type()) != 11)
        return RDB_NONE;
    // The stand-in's on-chip termination of the atom stands for its termination type.
    const char* text = dstr_get_user_string(m_cut_io->get_oct_impedance_matching(atom));
    return text != nullptr ? text : RDB_NONE;
}

// ---- RREF ----

void RPT_PIN_OUT_FILE_WRITER::find_rref_supply_sides(const std::vector<RPT_PIN_RECORD>& records) {
    if ((m_option_mask & 128u) == 0)
        return;
    const int rref_number = m_device_info->get_field(43);
    bool left_found = false, right_found = false;
    for (const RPT_PIN_RECORD& record : records) {
        if (left_found && right_found)
            break;
        const ulong32 pin = record.index;
        if (!pin_flag(pin, 4) || !m_pkg_info->is_valid_pin_int_enum(pin, 11) ||
            m_pkg_info->get_pin_int_data(pin, 11) != 22)
            continue;
        const std::string usage =
            m_pkg_info->is_valid_pin_string_enum(pin, 1) ? m_pkg_info->get_pin_string_data(pin, 1) : "";
        const int v = static_cast<int>(m_cdb_chip->get_voltage_at_pin(static_cast<int>(pin)));
        const bool powered = v != 0 && v != 1;
        if (rpt_is_left_side_usage(usage.c_str())) {
            left_found = true;
            m_rref_left = m_rref_left || powered;
        } else if (rpt_is_right_side_usage(usage.c_str())) {
            right_found = true;
            m_rref_right = m_rref_right || powered;
        }
        if (rref_number == 0 && powered) {
            m_rref_left = true;
            m_rref_right = false;
            break;
        }
    }
}

void RPT_PIN_OUT_FILE_WRITER::apply_rref_rule(std::string& usage) const {
    if ((m_option_mask & 128u) == 0 || (m_option_mask & 8u) == 0 || !starts_with(usage, "RREF"))
        return;
    const int rref_number = m_device_info->get_field(43);
    const bool left = rpt_is_left_side_usage(usage.c_str());
    const bool right = rpt_is_right_side_usage(usage.c_str());
    if ((m_rref_left && (rref_number == 0 || left)) || (rref_number != 0 && right && m_rref_right))
        usage = "RREF";
    else
        usage = "GND";
}

// ---- Rows of one package pin ----

void RPT_PIN_OUT_FILE_WRITER::add_io_pin_rows(ulong32 pin, bool write_text) {
    std::string pad_id, name = "NC", location, migration_location, direction, io_standard, voltage;
    std::string bank = RDB_NONE, user_assignment, location_type = RDB_NONE, termination = RDB_NONE;
    std::string bus_hold = RDB_NO, weak_pull_up = "Off", package_delay = "--", marker;
    get_pin_texts(pin, location, migration_location, name, bank);

    bool first = true;
    for (ulong32 id : m_pkg_info->get_list_of_pad_ids(pin)) {
        const DEV_PAD* pad = m_pad_info->get_pad(id);
        RPT_CHECK(pad != NULL);
        if (!rpt_pad_flag(pad, 0))
            RPT_FAIL("PACKAGE_INFO says pin is bonded, but PAD_INFO disagrees.");
        pad_id = gen_itoa(static_cast<long32>(id), 10);
        direction = get_pad_direction(id);
        io_standard = get_pad_io_standard(id);
        voltage = "";
        bool marker_wanted = true;
        CDB_ATOM_NODE* atom = atom_on_pad(id);

        user_assignment = "";
        if (atom != nullptr) {
            marker_wanted = cfg_is_on("rpt_add_pin_prefixes", false);
            const HDB_INSTANCE_NAME* atom_iname = atom->get_instance_name();
            RPT_CHECK(atom_iname != 0);
            const CDB_ATOM_OTERM* prf_oterm = cdb_atom_get_primary_oterm(atom);
            RPT_CHECK(prf_oterm != 0);
            const HDB_INSTANCE_NAME* prf_oterm_iname = prf_oterm->get_instance_name();
            RPT_CHECK(prf_oterm_iname != 0);
            user_assignment = cdb_atom_get_location_assignment(atom) != nullptr ? "Y" : "N";
        }
        if (rpt_pad_flag(pad, 20))
            direction = "power";
        else if (rpt_pad_flag(pad, 23))
            direction = "gnd";
        if (pad->is_valid_int_enum(2))
            bank = bank_name(pad->get_int_data(2));
        location_type = RDB_NONE;
        if (rpt_pad_flag(pad, 7)) {
            if (rpt_pad_flag(pad, 3) || rpt_pad_flag(pad, 4))
                location_type = RDB_ROW_IO;
            else if (rpt_pad_flag(pad, 1) || rpt_pad_flag(pad, 2))
                location_type = RDB_COLUMN_IO;
        }
        termination = get_termination(atom);

        bool vref_pad = rpt_pad_flag(pad, 18) || rpt_pad_flag(pad, 115);
        if (vref_pad) {
            const int v = DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, 114)
                              ? static_cast<int>(m_cdb_chip->get_voltage_at_pin(static_cast<int>(pin)))
                              : static_cast<int>(m_cdb_chip->get_voltage_at_vref_pad(static_cast<int>(id)));
            if (v == 1 || v == 0) {
                // 0 (unset) reads as no VREF voltage too.
                if (rpt_pad_flag(pad, 7)) {
                    name = atom != nullptr ? CUT_RPT_UTILITY::get_atom_name(atom)
                                           : get_unused_pad_usage(pin, pad);
                } else {
                    name = "GND";
                    direction = "gnd";
                    io_standard = "";
                    bank = "";
                }
            } else {
                voltage = rpt_voltage_text(v);
                if (rpt_pad_flag(pad, 7)) {
                    if (!pad->is_valid_string_enum(4))
                        RPT_FAIL(
                            "Found a VREF pin that can also be used as a regular IO, but was unable to look "
                            "up the auxiliary function name.");
                    name = gen_toupper(pad->get_string_data(4));
                } else {
                    if (!pad->is_valid_string_enum(1))
                        RPT_FAIL("Unable to determine the name of a VREF pin");
                    name = gen_toupper(pad->get_string_data(1));
                }
                marker_wanted = false;
            }
        } else {
            if (atom != nullptr) {
                name = CUT_RPT_UTILITY::get_atom_name(atom);
                if (m_cut_io->is_reserved_pin(atom, 2)) {
                    if (cdb_atom_is_used_as_input(atom)) {
                        if (m_cut_io->has_weak_pull_up(atom)) {
                            name += " / RESERVED_INPUT_WITH_WEAK_PULLUP";
                            weak_pull_up = "On";
                        } else {
                            name += " / RESERVED_INPUT";
                        }
                    } else if (cdb_atom_is_used_as_output(atom)) {
                        const CDB_ATOM_ITERM* input = nullptr;
                        if (atom->is_io_pad()) {
                            const CDB_ATOM_NODE* obuf = CUT_ATOM_IO::get_output_buffer(atom, nullptr);
                            RPT_CHECK(obuf != NULL);
                            input = obuf->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(9), 0);
                        } else {
                            input = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(19), 0);
                        }
                        if (CUT_ATOM_IO::get_open_drain(atom))
                            name += " / RESERVED_OUTPUT_OPEN_DRAIN";
                        else if (input != nullptr && cdb_is_connected(input) && input->is_gnd())
                            ;
                        else if (input != nullptr && cdb_is_connected(input) && input->is_logical_vcc())
                            name += " / RESERVED_OUTPUT_DRIVEN_HIGH";
                        else
                            name += " / RESERVED";
                    }
                }
            } else {
                name = get_unused_pad_usage(pin, pad);
                if (rpt_pad_flag(pad, 20)) {
                    const std::string default_voltage = default_voltage_text();
                    if (rpt_pad_flag(pad, 22))
                        voltage = default_voltage;
                    else if (rpt_pad_flag(pad, 21))
                        voltage = pad->is_valid_int_enum(2)
                                      ? rpt_voltage_text(m_cut_io->get_vccio_voltage_at_io_bank(
                                            static_cast<int>(pad->get_int_data(2)), m_pkg_info, m_cap))
                                      : get_chip_vccio_text(default_voltage);
                }
            }
            const bool aux_matches = pad->is_valid_string_enum(4) && pad->get_string_data(4) == name;
            if (aux_matches) {
                if (is_input_function_pad(pad))
                    direction = "input";
                else if (is_output_function_pad(pad))
                    direction = "output";
                else if (is_bidir_function_pad(pad))
                    direction = "bidir";
            }
        }

        if (marker_wanted)
            marker = get_pad_marker(id);
        if (rpt_is_gxb_vcc_pad(pad) && name == "GXB_VCC*")
            voltage = rpt_voltage_text(m_base_device_family == 56 ? 23 : 18);

        if (atom != nullptr) {
            if (m_cut_io->has_bus_hold(atom))
                bus_hold = RDB_YES;
            if (m_cut_io->has_weak_pull_up(atom))
                weak_pull_up = "On";
        } else if (any_pad_flag(pad, {49, 58, 11, 19, 18})) {
            bus_hold = RDB_NONE;
            weak_pull_up = RDB_NONE;
        } else {
            if (rpt_pad_flag(pad, 110))
                bus_hold = RDB_NONE;
            else if (m_reserve_mode == 3)
                bus_hold = RDB_YES;
            if (rpt_pad_flag(pad, 111))
                weak_pull_up = RDB_NONE;
            else if (m_reserve_mode == 4)
                weak_pull_up = "On";
        }
        if (rpt_pad_flag(pad, 112)) {
            weak_pull_up = "On";
            location_type = RDB_WEAK_PULL_UP;
        }
        if (atom != nullptr && m_package_delay_column) {
            const HDB_INSTANCE_NAME* atom_iname = atom->get_instance_name();
            RPT_CHECK(atom_iname != 0);
            const HDB_BOOL_OPTION* option =
                HDB_BOOL_OPTION::get_bool_option(atom_iname, static_cast<ACF_VARIABLE_TYPE_ENUM>(262));
            if (option != nullptr && option->get_value() && m_pkg_info->is_valid_pin_int_enum(pin, 9))
                package_delay = gen_itoa(m_pkg_info->get_pin_int_data(pin, 9), 10) + "ps";
        }
        if (pin_flag(pin, 29) && name == "NC")
            bank = "";

        add_pin_row(pad_id, name, location, migration_location, direction, io_standard, voltage, bank,
                    user_assignment, location_type, termination, bus_hold, weak_pull_up, package_delay,
                    marker, write_text && first);
        marker.clear();
        first = false;
    }
}

void RPT_PIN_OUT_FILE_WRITER::add_power_pin_row(ulong32 pin, bool write_text) {
    std::string location, migration_location, usage, bank = RDB_NONE;
    get_pin_texts(pin, location, migration_location, usage, bank);
    std::string direction = "power";
    std::string name = m_pkg_info->is_valid_pin_string_enum(pin, 1) ? m_pkg_info->get_pin_string_data(pin, 1)
                                                                    : "This VCC IO pin has no name.";
    const bool vref_names = m_pad_info->is_valid_bool_enum(2) && m_pad_info->get_bool_data(2);
    auto bank_vccio = [this, pin]() -> int {
        return m_pkg_info->is_valid_pin_int_enum(pin, 2)
                   ? static_cast<int>(m_cut_io->get_vccio_voltage_at_io_bank(
                         static_cast<int>(m_pkg_info->get_pin_int_data(pin, 2)), m_pkg_info, m_cap))
                   : 0;
    };
    const bool has_type = m_pkg_info->is_valid_pin_int_enum(pin, 11);
    const long32 type = has_type ? m_pkg_info->get_pin_int_data(pin, 11) : -1;

    int v = 0;
    if (!DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, 114)) {
        if (vref_names && pin_flag(pin, 15)) {
            v = static_cast<int>(m_cut_io->get_vref_voltage_of_pin(pin, m_atom_netlist));
            name = rpt_normalize_vrefb_name(name);
        } else if (pin_flag(pin, 10)) {
            v = static_cast<int>(m_pad_info->get_int_data(15));
        } else if (pin_flag(pin, 8) || pin_flag(pin, 5)) {
            v = bank_vccio();
        } else if (contains(name, "VCCH_B")) {
            v = bank_vccio();
            if (v != 18 && v != 23)
                v = 23;
        } else if (gen_toupper(name).compare(0, 4, "VCCH") == 0) {
            v = bank_vccio();
        } else if (name == "VCCA") {
            v = 29;
        } else {
            v = static_cast<int>(DEV_OPERATING_CONDITIONS::get_default_voltage(m_part));
        }
        if (m_pkg_info->is_valid_pin_int_enum(pin, 3))
            v = static_cast<int>(m_pkg_info->get_pin_int_data(pin, 3));
    } else {
        v = static_cast<int>(m_cdb_chip->get_voltage_at_pin(static_cast<int>(pin)));
        if (has_type && type != -1 && v == 1) {
            if (type == 9 || (type >= 18 && type <= 23)) {
                name = "GND";
                direction = "";
            } else if (type != 14) {
                rpt_debug("Pin %d (%s) has %s == 0V", static_cast<int>(pin), name.c_str(),
                          ("power supply " + gen_itoa(type, 10)).c_str());
            }
        }
    }
    if (vref_names && pin_flag(pin, 15))
        name = rpt_normalize_vrefb_name(name);

    std::string voltage;
    if (v == 0 || v == 1) {
        voltage = "";
    } else if (contains(name, "VCCH_B")) {
        const int bank_v = bank_vccio();
        voltage = m_pkg_info->is_valid_pin_int_enum(pin, 2) && (bank_v == 18 || bank_v == 23)
                      ? rpt_voltage_text(v)
                      : "1.2V/1.5V";
    } else if (v == 32) {
        if (!has_type)
            RPT_FAIL("Auto voltage on a non-power pin type");
        std::vector<bool> marked(36, false);
        if (type == 15) {
            const bool found = CUT_DEV_RESOURCE_UTIL::find_configuration_device_support_voltage(
                static_cast<int>(m_cdb_chip->get_programming_mode()), &marked, nullptr);
            RPT_CHECK(true == found);
        } else if (type == 22) {
            marked[27] = marked[28] = true;
        } else if (type == 23) {
            marked[22] = marked[23] = true;
        } else {
            RPT_FAIL("Auto voltage on a unsupported power pin type");
        }
        for (std::size_t k = 0; k < marked.size(); ++k)
            if (marked[k])
                voltage += (voltage.empty() ? "" : "/") + rpt_voltage_text(static_cast<int>(k));
    } else if ((m_user_device_family == 53 || m_user_device_family == 40) && v == 29 && name == "VCCINT") {
        voltage = "2.5V/3.3V";
    } else {
        voltage = rpt_voltage_text(v);
    }

    const bool family_46_47 = m_user_device_family == 46 || m_user_device_family == 47;
    if (name == "VCCINT" || name == "NC" || name == "GND" || starts_with(name, "VCCA_PLL") ||
        starts_with(name, "VCCD_PLL") || starts_with(name, "VCCG_PLL") ||
        (family_46_47 && (name == "VCCA" || name == "VCCP" || name == "VCCR")))
        bank = "";
    add_pin_row("", gen_toupper(name), location, migration_location, direction, "", voltage, bank, "",
                RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, "--", "", write_text);
}

void RPT_PIN_OUT_FILE_WRITER::add_other_pin_row(ulong32 pin, bool write_text) {
    std::string location, migration_location, name = "NC", bank = RDB_NONE, direction, marker;
    get_pin_texts(pin, location, migration_location, name, bank);

    if ((name == "TEMPDIODEp" || name == "TEMPDIODEn") &&
        acf_variable_includes_family(TEMPDIODE_OPTION, m_user_device_family) && m_cap != nullptr &&
        m_cdb_chip != nullptr) {
        const HDB_CHIP* chip = m_cdb_chip->get_chip();
        const HDB_CHIP* hdb_chip =
            chip != nullptr ? HDB_CMP_ACTION_PT_INSTANCE::find_chip(m_cap, chip->get_name()) : nullptr;
        const HDB_BOOL_OPTION* option = rpt_get_bool_option(m_cap, hdb_chip, TEMPDIODE_OPTION);
        if (option != nullptr && option->get_value())
            name = "GND";
    }
    bank = "";
    apply_rref_rule(name);
    if (pin_flag(pin, 26))
        direction = "";
    else if (pin_flag(pin, 6))
        direction = "gnd";

    for (ulong32 id : m_pkg_info->get_list_of_pad_ids(pin)) {
        const DEV_PAD* pad = m_pad_info->get_pad(id);
        RPT_CHECK(pad != NULL);
        if (rpt_pad_flag(pad, 107))
            name = "NON-MIGRATABLE";
        else if (!pin_flag(pin, 6))
            name = "NC";
    }

    if (name.empty()) {
        DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        const DEV_MIGRATION_INFO* migration = device != nullptr ? device->get_migration_info() : nullptr;
        constexpr ulong32 DEV_ILLEGAL_MIG_PART_ID = 0xFFFFFFFFu;
        ulong32 original_mig_part_id = DEV_ILLEGAL_MIG_PART_ID;
        if (migration != nullptr)
            for (ulong32 k = 0; k < migration->get_number_of_migratable_parts(); ++k)
                if (migration->get_part_enum_of(k) == m_part) {
                    original_mig_part_id = k;
                    break;
                }
        RPT_CHECK(original_mig_part_id != DEV_ILLEGAL_MIG_PART_ID);
        if (!rpt_migration_pin_flag_matches(pin, original_mig_part_id, 0))
            name = m_reserve_text;
    }

    if (pin_flag(pin, 2)) {
        if (m_user_device_family != 31 && m_user_device_family != 32) {
            if (!m_pkg_info->is_valid_pin_int_enum(pin, 2))
                RPT_FAIL("m_pkg_info->is_valid_pin_int_enum( pin_id, DEV_PIN_INT_IO_BANK_ID )");
            if (!m_pkg_info->is_valid_pin_string_enum(pin, 1))
                RPT_FAIL("m_pkg_info->is_valid_pin_string_enum( pin_id, DEV_PIN_STRING_TYPE_NAME )");
        }
        if (m_pkg_info->is_valid_pin_string_enum(pin, 1))
            name = m_pkg_info->get_pin_string_data(pin, 1);
        if (m_pkg_info->is_valid_pin_int_enum(pin, 2))
            bank = bank_name(m_pkg_info->get_pin_int_data(pin, 2));
        marker = "^";
    }
    add_pin_row("", name, location, migration_location, direction, "", "", bank, "", RDB_NONE, RDB_NONE,
                RDB_NONE, RDB_NONE, "--", marker, write_text);
}

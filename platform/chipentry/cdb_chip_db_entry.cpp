#include "chipentry/cdb_chip_db_entry.h"

#include "atomnet/cdb_atom_netlist.h"
#include "blockcfgdb/u2b_config_db.h"
#include "devicetext/dev_strings.h"
#include "routenet/cdb_re_netlist.h"
#include "standin/standin_reset.h"

namespace {

std::vector<std::string>& deleted_pinwatch_names() {
    static auto* s_names = new std::vector<std::string>;
    return *s_names;
}

void reset_pinwatch_names() {
    deleted_pinwatch_names().clear();
}

const bool s_reset_registered = standin_register_reset("chipentry.pinwatch", reset_pinwatch_names);

} // namespace

void CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW::set_internal_family_enum(DEV_FAMILY_ENUM family) {
    note_view_setter("set_internal_family_enum");
    m_internal_family = family;
}

void CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW::set_external_family_enum(DEV_FAMILY_ENUM family) {
    note_view_setter("set_external_family_enum");
    m_external_family = family;
}

CDB_CHIP_DB_ENTRY::CDB_CHIP_DB_ENTRY(int index) : m_index(index) {}

CDB_CHIP_DB_ENTRY::~CDB_CHIP_DB_ENTRY() {
    delete m_re_netlist;
    delete m_atom_netlist;
}

void CDB_CHIP_DB_ENTRY::set_atom_netlist(CDB_ATOM_NETLIST* netlist) {
    log("set_atom_netlist");
    m_atom_netlist = netlist;
}

void CDB_CHIP_DB_ENTRY::set_re_netlist(CDB_RE_NETLIST* netlist) {
    log("set_re_netlist");
    m_re_netlist = netlist;
}

bool CDB_CHIP_DB_ENTRY::is_re_netlist_empty() const {
    return m_re_netlist == nullptr || !m_re_netlist->has_nodes();
}

void CDB_CHIP_DB_ENTRY::set_part_enum(DEV_PART_ENUM part) {
    log("set_part_enum");
    m_part = part;
}

void CDB_CHIP_DB_ENTRY::set_part_enum_for_timing(DEV_PART_ENUM part) {
    log("set_part_enum_for_timing");
    m_part_for_timing = part;
}

void CDB_CHIP_DB_ENTRY::set_base_family_enum(DEV_FAMILY_ENUM family) {
    log("set_base_family_enum");
    m_base_family = family;
}

void CDB_CHIP_DB_ENTRY::set_user_family_enum(DEV_FAMILY_ENUM family) {
    log("set_user_family_enum");
    m_internal_family = family;
}

std::string CDB_CHIP_DB_ENTRY::get_device_name() const {
    if (m_part > DEV_PART_INVALID && m_part < DEV_PART_GENERIC) {
        const char* name = dstr_get_user_string(m_part);
        if (name != nullptr && *name != '\0')
            return name;
    }
    return m_device_name;
}

void CDB_CHIP_DB_ENTRY::set_device_name(const std::string& name) {
    log("set_device_name");
    m_device_name = name;
}

void CDB_CHIP_DB_ENTRY::set_chip(HDB_CHIP* chip) {
    log("set_chip");
    m_chip = chip;
}

void CDB_CHIP_DB_ENTRY::adopt_u2b_config_db(std::unique_ptr<U2B_CONFIG_DB> db) {
    m_owned_u2b_config_db = std::move(db);
    m_u2b_config_db = m_owned_u2b_config_db.get();
}

void CDB_CHIP_DB_ENTRY::set_pinwatch_info(std::unique_ptr<CDB_PINWATCH_INFO> info) {
    log("set_pinwatch_info");
    m_pinwatch_info = std::move(info);
}

void CDB_CHIP_DB_ENTRY::pdb_delete_pinwatch_info(const char* name) {
    deleted_pinwatch_names().emplace_back(name ? name : "");
}

#define CDB_CHIP_DEFINE_BOOL_SETTER(setter, member)                                                          \
    void CDB_CHIP_DB_ENTRY::setter(bool on) {                                                                \
        log(#setter);                                                                                        \
        member = on;                                                                                         \
    }
CDB_CHIP_DEFINE_BOOL_SETTER(set_netlist_initialized_by_mpp, m_initialized_by_mpp)
CDB_CHIP_DEFINE_BOOL_SETTER(set_netlist_good, m_netlist_good)
CDB_CHIP_DEFINE_BOOL_SETTER(set_fit_successful, m_fit_successful)
CDB_CHIP_DEFINE_BOOL_SETTER(set_fit_finished, m_fit_finished)
CDB_CHIP_DEFINE_BOOL_SETTER(set_fit_ran_early_timing_estimate, m_fit_ran_early_timing_estimate)
CDB_CHIP_DEFINE_BOOL_SETTER(set_fit_ran_check_ios, m_fit_ran_check_ios)
CDB_CHIP_DEFINE_BOOL_SETTER(set_enforce_configuration_vccio, m_enforce_configuration_vccio)
CDB_CHIP_DEFINE_BOOL_SETTER(set_dev_mig_base_pin_tandemfoot, m_mig_base_pin_tandemfoot)
#undef CDB_CHIP_DEFINE_BOOL_SETTER

#define CDB_CHIP_DEFINE_FLAG(name)                                                                           \
    void CDB_CHIP_DB_ENTRY::set_##name() {                                                                   \
        log("set_" #name);                                                                                   \
        m_flags[FLAG_##name] = true;                                                                         \
    }                                                                                                        \
    void CDB_CHIP_DB_ENTRY::clear_##name() {                                                                 \
        log("clear_" #name);                                                                                 \
        m_flags[FLAG_##name] = false;                                                                        \
    }
CDB_CHIP_DEVICE_OPTION_FLAGS(CDB_CHIP_DEFINE_FLAG)
#undef CDB_CHIP_DEFINE_FLAG

#define CDB_CHIP_DEFINE_RESERVED_MODE(name)                                                                  \
    void CDB_CHIP_DB_ENTRY::set_##name##_reserved_mode(RESERVED_MODE mode) {                                 \
        log("set_" #name "_reserved_mode");                                                                  \
        m_reserved_modes[PIN_##name] = mode;                                                                 \
    }
CDB_CHIP_RESERVED_MODE_PINS(CDB_CHIP_DEFINE_RESERVED_MODE)
#undef CDB_CHIP_DEFINE_RESERVED_MODE

#define CDB_CHIP_DEFINE_VALUE_SETTER(setter, type, member)                                                   \
    void CDB_CHIP_DB_ENTRY::setter(type value) {                                                             \
        log(#setter);                                                                                        \
        member = value;                                                                                      \
    }
CDB_CHIP_DEFINE_VALUE_SETTER(set_crc_clock_divisor, int, m_crc_clock_divisor)
CDB_CHIP_DEFINE_VALUE_SETTER(set_configuration_vccio_level, DEV_VOLTAGE_ENUM, m_configuration_vccio_level)
CDB_CHIP_DEFINE_VALUE_SETTER(set_programming_mode, CDB_MGR_PROGRAMMING_MODE_ENUM, m_programming_mode)
CDB_CHIP_DEFINE_VALUE_SETTER(set_active_serial_clock, int, m_active_serial_clock)
CDB_CHIP_DEFINE_VALUE_SETTER(set_initialization_clock, int, m_initialization_clock)
CDB_CHIP_DEFINE_VALUE_SETTER(set_jtag_code, ulong32, m_jtag_code)
CDB_CHIP_DEFINE_VALUE_SETTER(set_cvp_mode, int, m_cvp_mode)
CDB_CHIP_DEFINE_VALUE_SETTER(set_update_mode, int, m_update_mode)
CDB_CHIP_DEFINE_VALUE_SETTER(set_nominal_core_voltage, int, m_nominal_core_voltage)
CDB_CHIP_DEFINE_VALUE_SETTER(set_min_junction_temperature, int, m_min_junction_temperature)
CDB_CHIP_DEFINE_VALUE_SETTER(set_max_junction_temperature, int, m_max_junction_temperature)
#undef CDB_CHIP_DEFINE_VALUE_SETTER

void CDB_CHIP_DB_ENTRY::set_default_io_standard(DEV_IO_STANDARD_ENUM standard, int num_io_banks,
                                                DEV_VOLTAGE_ENUM voltage) {
    log("set_default_io_standard");
    m_default_io_standard = standard;
    m_default_io_banks = num_io_banks;
    m_default_io_voltage = voltage;
}

void CDB_CHIP_DB_ENTRY::get_default_io_standard(DEV_IO_STANDARD_ENUM& standard, int& num_io_banks,
                                                DEV_VOLTAGE_ENUM& voltage) const {
    standard = m_default_io_standard;
    num_io_banks = m_default_io_banks;
    voltage = m_default_io_voltage;
}

namespace {

DEV_VOLTAGE_ENUM voltage_at(const std::map<int, DEV_VOLTAGE_ENUM>& voltages, int key) {
    auto it = voltages.find(key);
    return it == voltages.end() ? DEV_VOLTAGE_INVALID : it->second;
}

} // namespace

void CDB_CHIP_DB_ENTRY::set_voltage_at_pin(int pin, DEV_VOLTAGE_ENUM voltage) {
    log("set_voltage_at_pin");
    m_pin_voltages[pin] = voltage;
}

DEV_VOLTAGE_ENUM CDB_CHIP_DB_ENTRY::get_voltage_at_pin(int pin) const {
    return voltage_at(m_pin_voltages, pin);
}

void CDB_CHIP_DB_ENTRY::set_dev_voltage_at_iobank(int bank, DEV_VOLTAGE_ENUM voltage) {
    log("set_dev_voltage_at_iobank");
    m_bank_voltages[bank] = voltage;
}

DEV_VOLTAGE_ENUM CDB_CHIP_DB_ENTRY::get_dev_voltage_at_iobank(int bank) const {
    return voltage_at(m_bank_voltages, bank);
}

void CDB_CHIP_DB_ENTRY::set_voltage_at_vref_pad(int pad, DEV_VOLTAGE_ENUM voltage) {
    log("set_voltage_at_vref_pad");
    m_vref_pad_voltages[pad] = voltage;
}

DEV_VOLTAGE_ENUM CDB_CHIP_DB_ENTRY::get_voltage_at_vref_pad(int pad) const {
    return voltage_at(m_vref_pad_voltages, pad);
}

void CDB_CHIP_DB_ENTRY::set_dev_mig_targeted_device(const std::set<std::string>& devices) {
    log("set_dev_mig_targeted_device");
    m_mig_targeted_devices = devices;
}

void CDB_CHIP_DB_ENTRY::delete_pwr_tile_setting_info_data() {
    log("delete_pwr_tile_setting_info_data");
    m_pwr_tiles.delete_data();
}

const std::vector<std::string>& cdb_get_deleted_pinwatch_names() {
    return deleted_pinwatch_names();
}

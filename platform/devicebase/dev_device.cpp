#include "devicebase/dev_device.h"
#include "timingmodel/dtm_timing_info.h"

#include "devicebase/dev_asm_info.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_part_manager.h"

DEV_MIGRATION_INFO::DEV_MIGRATION_INFO(const std::vector<DEV_PART_ENUM>& parts,
                                       const DEV_PKG_INFO* merged_pkg)
    : m_parts(parts), m_merged_pkg(merged_pkg) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    for (DEV_PART_ENUM part : m_parts) {
        const DEV_PART_RECORD* record = db.find_part(part);
        std::shared_ptr<const DEV_DEVICE_DATA> data = record ? db.find_device(record->device) : nullptr;
        std::unique_ptr<DEV_PKG_INFO> pkg;
        if (data) {
            auto it = data->m_packages.find(record->package);
            if (it != data->m_packages.end())
                pkg = std::make_unique<DEV_PKG_INFO>(data, it->second);
        }
        m_data.push_back(data);
        m_pkgs.push_back(std::move(pkg));
    }
}

DEV_MIGRATION_INFO::~DEV_MIGRATION_INFO() = default;

DEV_PART_ENUM DEV_MIGRATION_INFO::get_part_enum_of(ulong32 k) const {
    return k < m_parts.size() ? m_parts[k] : DEV_PART_INVALID;
}

const DEV_PKG_INFO* DEV_MIGRATION_INFO::get_pkg_info_of(ulong32 k) const {
    return k < m_pkgs.size() ? m_pkgs[k].get() : nullptr;
}

ulong32 DEV_MIGRATION_INFO::get_pin_mapping(ulong32 k, ulong32 pin) const {
    const DEV_PKG_INFO* target = get_pkg_info_of(k);
    if (target == nullptr || m_merged_pkg == nullptr || pin >= m_merged_pkg->get_number_of_pins())
        return DEV_ILLEGAL_PIN_ID;
    return target->get_pin_id_by_string(m_merged_pkg->get_pin_name(pin));
}

bool DEV_MIGRATION_INFO::has_nonsocket_migration() const {
    DEV_PART_MANAGER parts;
    for (DEV_PART_ENUM part : m_parts)
        if (parts.get_pkg_of(part) != parts.get_pkg_of(m_parts.front()) ||
            parts.get_pin_count_of(part) != parts.get_pin_count_of(m_parts.front()))
            return true;
    return false;
}

std::string DEV_FX_INFO::get_cell_name(int cell) const {
    return cell >= 0 && cell < get_number_of_cells() ? m_data->m_fx_cells[cell].name : std::string();
}

DEV_FX_RECORD_ENUM DEV_FX_INFO::get_cell_record_type(int cell) const {
    return cell >= 0 && cell < get_number_of_cells() ? m_data->m_fx_cells[cell].record_type
                                                     : DEV_FX_RECORD_INVALID;
}

int DEV_FX_INFO::get_building_block_count(int cell) const {
    return cell >= 0 && cell < get_number_of_cells() ? m_data->m_fx_cells[cell].building_blocks : 0;
}

bool DEV_FX_INFO::get_record_value(int record, int field, int* value) const {
    auto it = m_data->m_fx_values.find({record, field});
    if (it == m_data->m_fx_values.end())
        return false;
    if (value != nullptr)
        *value = it->second;
    return true;
}

namespace {
const DEV_FAMILY_RECORD* family_of_part(DEV_PART_ENUM part) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    const DEV_PART_RECORD* record = db.find_part(part);
    return record ? db.find_family(record->family) : nullptr;
}
} // namespace

int DEV_OPERATING_CONDITIONS::get_default_slow_timing_corner(DEV_PART_ENUM part) {
    const DEV_FAMILY_RECORD* family = family_of_part(part);
    return family ? family->slow_timing_corner : -1;
}

int DEV_OPERATING_CONDITIONS::get_default_fast_timing_corner(DEV_PART_ENUM part) {
    const DEV_FAMILY_RECORD* family = family_of_part(part);
    return family ? family->fast_timing_corner : -1;
}

DEV_VOLTAGE_ENUM DEV_OPERATING_CONDITIONS::get_default_voltage(DEV_PART_ENUM part) {
    const DEV_FAMILY_RECORD* family = family_of_part(part);
    return family ? family->default_voltage : DEV_VOLTAGE_INVALID;
}

DEV_VOLTAGE_ENUM DEV_OPERATING_CONDITIONS::voltage_mv_to_enum(int mv) {
    return DEV_DATABASE::get().voltage_of_mv(mv);
}

DEV_DEVICE::DEV_DEVICE(const DEV_PART_RECORD& part, std::shared_ptr<const DEV_DEVICE_DATA> data)
    : m_part(part.part), m_data(data) {
    m_basic = std::make_unique<DEV_BASIC_INFO>(part.family, part.device, part.part, data);
    if (data->m_has_die)
        m_die = std::make_unique<DEV_DIE_INFO>(data);
    auto pkg = data->m_packages.find(part.package);
    const DEV_PACKAGE_RECORD* package = pkg == data->m_packages.end() ? nullptr : &pkg->second;
    if (data->m_has_pads)
        m_pads = std::make_unique<DEV_PAD_INFO>(data, package);
    if (package != nullptr) {
        m_pkg = std::make_unique<DEV_PKG_INFO>(data, *package);
        // A device of one part migrates only to that part: its chain is the part alone.
        m_migration =
            std::make_unique<DEV_MIGRATION_INFO>(std::vector<DEV_PART_ENUM>{part.part}, m_pkg.get());
    }
    if (data->m_has_fx)
        m_fx = std::make_unique<DEV_FX_INFO>(data);
    m_asm = std::make_unique<DEV_ASM_INFO>();
}

void DEV_DEVICE::use_package(std::shared_ptr<const DEV_PACKAGE_RECORD> package) {
    // The migration info points at the package it was made with.
    m_migration.reset();
    if (m_data->m_has_pads)
        m_pads = std::make_unique<DEV_PAD_INFO>(m_data, package.get());
    m_pkg = std::make_unique<DEV_PKG_INFO>(m_data, std::move(package));
}

DEV_DEVICE::~DEV_DEVICE() = default;

void DEV_DEVICE::load_timing_info() {
    if (!m_timing)
        m_timing = std::make_unique<DTM_TIMING_INFO>(m_data->m_micro_delays, m_data->m_re_table_delays);
}

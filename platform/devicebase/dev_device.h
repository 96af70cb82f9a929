// A device made for one part: its basic, die, pad, package, migration and structured-ASIC information.
// Each piece may be null when the data lack it. Devices are made and owned by DMGR_UTILITY.
#pragma once

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"

#include <memory>
#include <string>
#include <vector>

struct DEV_PART_RECORD;
class DTM_TIMING_INFO;
class DEV_ASM_INFO;

// The parts a merged migration device stands for, with their packages.
class PLATFORM_EXPORT DEV_MIGRATION_INFO {
public:
    // parts: the migratable parts, in order; each must be a known part with package data.
    explicit DEV_MIGRATION_INFO(const std::vector<DEV_PART_ENUM>& parts, const DEV_PKG_INFO* merged_pkg);
    ~DEV_MIGRATION_INFO();
    DEV_MIGRATION_INFO(const DEV_MIGRATION_INFO&) = delete;
    DEV_MIGRATION_INFO& operator=(const DEV_MIGRATION_INFO&) = delete;

    ulong32 get_number_of_migratable_parts() const { return static_cast<ulong32>(m_parts.size()); }
    // DEV_PART_INVALID when k is out of range.
    DEV_PART_ENUM get_part_enum_of(ulong32 k) const;
    const std::vector<DEV_PART_ENUM>& get_part_enum_list_in_migration_chain() const { return m_parts; }
    // Null when k is out of range.
    const DEV_PKG_INFO* get_pkg_info_of(ulong32 k) const;
    // The pin of part k's package with the name of the merged package's pin; 0xFFFFFFFF when none.
    ulong32 get_pin_mapping(ulong32 k, ulong32 pin) const;
    // True when the parts do not all share one package.
    bool has_nonsocket_migration() const;

private:
    std::vector<DEV_PART_ENUM> m_parts;
    std::vector<std::shared_ptr<const DEV_DEVICE_DATA>> m_data;
    std::vector<std::unique_ptr<DEV_PKG_INFO>> m_pkgs;
    const DEV_PKG_INFO* m_merged_pkg;
};

// Structured-ASIC cells of a device, by cell number.
class PLATFORM_EXPORT DEV_FX_INFO {
public:
    explicit DEV_FX_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data) : m_data(std::move(data)) {}

    int get_number_of_cells() const { return static_cast<int>(m_data->m_fx_cells.size()); }
    // Empty, DEV_FX_RECORD_INVALID and 0 for an unknown cell.
    std::string get_cell_name(int cell) const;
    DEV_FX_RECORD_ENUM get_cell_record_type(int cell) const;
    int get_building_block_count(int cell) const;
    // False (value untouched) when the record has no such field.
    bool get_record_value(int record, int field, int* value) const;

private:
    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
};

// Operating conditions of a part's family: the default corners and voltage, and the voltage table.
class PLATFORM_EXPORT DEV_OPERATING_CONDITIONS {
public:
    // -1 for an unknown part.
    static int get_default_slow_timing_corner(DEV_PART_ENUM part);
    static int get_default_fast_timing_corner(DEV_PART_ENUM part);
    // DEV_VOLTAGE_INVALID for an unknown part or a family without one.
    static DEV_VOLTAGE_ENUM get_default_voltage(DEV_PART_ENUM part);
    // DEV_VOLTAGE_INVALID when no voltage has that value.
    static DEV_VOLTAGE_ENUM voltage_mv_to_enum(int mv);
};

class PLATFORM_EXPORT DEV_DEVICE {
public:
    // The device of a known part; use DMGR_UTILITY to make one.
    DEV_DEVICE(const DEV_PART_RECORD& part, std::shared_ptr<const DEV_DEVICE_DATA> data);
    ~DEV_DEVICE();
    DEV_DEVICE(const DEV_DEVICE&) = delete;
    DEV_DEVICE& operator=(const DEV_DEVICE&) = delete;

    DEV_PART_ENUM get_part_enum() const { return m_part; }

    DEV_BASIC_INFO* get_basic_info() { return m_basic.get(); }
    const DEV_BASIC_INFO* get_basic_info() const { return m_basic.get(); }
    DEV_DIE_INFO* get_die_info() { return m_die.get(); }
    const DEV_DIE_INFO* get_die_info() const { return m_die.get(); }
    DEV_PAD_INFO* get_pad_info() { return m_pads.get(); }
    const DEV_PAD_INFO* get_pad_info() const { return m_pads.get(); }
    DEV_PKG_INFO* get_pkg_info() { return m_pkg.get(); }
    const DEV_PKG_INFO* get_pkg_info() const { return m_pkg.get(); }
    // The merged device that DMGR_UTILITY::migrate_device_to makes has the parts it stands for; a device
    // of one part with a package has that part alone; null otherwise.
    DEV_MIGRATION_INFO* get_migration_info() { return m_migration.get(); }
    const DEV_MIGRATION_INFO* get_migration_info() const { return m_migration.get(); }
    DEV_FX_INFO* get_fx_info() { return m_fx.get(); }
    const DEV_FX_INFO* get_fx_info() const { return m_fx.get(); }
    // Null until DMGR_UTILITY::load_timing_info has loaded it (from the die's delay table).
    const DTM_TIMING_INFO* get_timing_info() const { return m_timing.get(); }
    void load_timing_info();
    // Never null.
    DEV_ASM_INFO* get_asm_info() const { return m_asm.get(); }

    void set_migration_info(std::unique_ptr<DEV_MIGRATION_INFO> info) { m_migration = std::move(info); }
    // Gives the device another package (the merged one of a migration); pads take their pin ids from it.
    void use_package(std::shared_ptr<const DEV_PACKAGE_RECORD> package);

private:
    DEV_PART_ENUM m_part;
    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
    std::unique_ptr<DEV_BASIC_INFO> m_basic;
    std::unique_ptr<DEV_DIE_INFO> m_die;
    std::unique_ptr<DEV_PAD_INFO> m_pads;
    std::unique_ptr<DEV_PKG_INFO> m_pkg;
    std::unique_ptr<DEV_MIGRATION_INFO> m_migration;
    std::unique_ptr<DEV_FX_INFO> m_fx;
    std::unique_ptr<DEV_ASM_INFO> m_asm;
    std::unique_ptr<DTM_TIMING_INFO> m_timing;
};

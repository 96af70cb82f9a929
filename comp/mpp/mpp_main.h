// Device selection run: resolves the families, has the part chosen and its device made current, writes
// families and part into the chip entry, processes the migration lists, reads the device options and the
// operating conditions, readies timing and power tiles, updates the netlist-derived data and marks the
// chip entry as initialised by device selection.
#pragma once

#include "partpick_export.h"

#include "devicebase/dev_enums.h"

#include <set>
#include <string>

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class HDB_CHIP;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_OPTION_INTERFACE;

class PARTPICK_EXPORT MPP_ROOT {
public:
    MPP_ROOT() = default;
    MPP_ROOT(const MPP_ROOT& other) = default;
    MPP_ROOT& operator=(const MPP_ROOT& other) = default;
    ~MPP_ROOT() = default;

    // One selection run. silent: no resource errors during part selection (the staged flow). True when a
    // part was selected, its device made, the migration list accepted and the operating conditions
    // accepted.
    bool start(CMP_FACADE* cmp, bool silent);

private:
    // Copies the device-wide options of the chip's assignments into the chip entry.
    void init_device_options(CDB_CHIP_DB_ENTRY* chip, HDB_CMP_ACTION_PT_INSTANCE* action_point);

    // The facade of the run, stored by start.
    CMP_FACADE* m_facade = nullptr;
};

// Stores the accepted migration targets of the chip's assignments in the chip entry and makes the merged
// migration device current. False when the device database rejects the migration, when the design has
// more I/O than the migration devices share, or when an uninstalled target was named.
PARTPICK_EXPORT bool mpp_process_device_migration(CDB_CHIP_DB_ENTRY* chip, HDB_CHIP* hdb_chip);

// Parses the string option of the variable into names: split at ",", empty pieces dropped, pieces kept
// as written. True when the set is not empty.
PARTPICK_EXPORT bool get_migration_device_list(const HDB_OPTION_INTERFACE* options, int variable,
                                               std::set<std::string>* devices);

// The device-dependent update of the atoms after selection: generic PLL conversion and PLL / transceiver
// parameters (only with the short-name database), pin I/O standards, RAM atoms, the transceiver solver.
PARTPICK_EXPORT void update_cdb_chip(CDB_CHIP_DB_ENTRY* chip, DEV_FAMILY_ENUM base_family,
                                     DEV_FAMILY_ENUM user_family, bool has_short_name_db);

class PARTPICK_EXPORT MPP_MAIN_UTIL {
public:
    // Target block types and port widths of the RAM atoms, and the RAM-is-ROM messages.
    static void init_ram_atoms(CDB_CHIP_DB_ENTRY* chip);
};

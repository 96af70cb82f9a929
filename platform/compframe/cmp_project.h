// Opening a compiled project: a folder with project.json (the chip entry with its netlists and the
// assignments, docs/project-format.md) and the settings file zentor.ini beside it.
//
// Opening reads and checks the whole file before it touches anything: a fault gives one message naming
// the file and the place ("project.json: atoms[3].type: unknown atom type 9999") and leaves every
// stand-in as it was. A project that opens is installed into the process-wide stand-ins:
// - the settings file's switches (over the current values);
// - the atom netlist (atoms with the file's ids, the next id after the largest; the setting store is
//   cleared first and then holds the file's settings) and the routing netlist (empty when the file has
//   none), in chip entry 0 of the compile action point, which is
//   registered under the revision name with its chip, sections, options and instance names;
// - the settings interface readied for the chip's family, the current atom netlist, two reports of the
//   revision (type 8 and type 1, each with a main folder that is also its current folder) and the
//   project output folder (<project>/output, created when the facade's output path is first asked);
// - the project folder as the run's working folder (gen_set_working_directory), so that the run's loose
//   files and its db folder (<project>/db) are the project's own, wherever the process runs.
// What is installed stays until the stand-ins are reset; the project object owns only its facade.
#pragma once

#include "compframe/cmp_facade.h"
#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <memory>
#include <string>

class CDB_ATOM_NETLIST;
class CDB_CHIP_DB_ENTRY;
class CDB_RE_NETLIST;
struct CMP_FIT_STAMP;
class HDB_CHIP;
class HDB_CMP_ACTION_PT_INSTANCE;

// File names inside a project folder.
PLATFORM_EXPORT extern const char* const CMP_PROJECT_FILE_NAME;  // "project.json"
PLATFORM_EXPORT extern const char* const CMP_SETTINGS_FILE_NAME; // "zentor.ini"
PLATFORM_EXPORT extern const char* const CMP_OUTPUT_FOLDER_NAME; // "output"

class PLATFORM_EXPORT CMP_PROJECT {
public:
    ~CMP_PROJECT();
    CMP_PROJECT(const CMP_PROJECT&) = delete;
    CMP_PROJECT& operator=(const CMP_PROJECT&) = delete;

    const std::string& get_folder() const { return m_folder; }
    const std::string& get_output_folder() const { return m_output_folder; }
    const std::string& get_revision_name() const { return m_revision; }

    // The facade of the compilation, ready for use; owned by the project.
    CMP_FACADE* get_facade() const { return m_facade.get(); }
    HDB_CMP_ACTION_PT_INSTANCE* get_cap() const { return m_cap; }
    HDB_CHIP* get_hdb_chip() const { return m_hdb_chip; }
    CDB_CHIP_DB_ENTRY* get_chip_entry() const { return m_chip_entry; }
    // The chip entry's current netlists, which own their atoms and routing nodes: a step that installs
    // new netlists in the chip entry (the structured-ASIC clean-up) leaves the project naming those.
    CDB_ATOM_NETLIST* get_atom_netlist() const;
    // Empty when the file has no routing netlist.
    CDB_RE_NETLIST* get_re_netlist() const;

    // The chip's family as the file gives it, its base family, and the device assignment as written
    // ("AUTO", a family name or a part name).
    DEV_FAMILY_ENUM get_family() const { return m_family; }
    DEV_FAMILY_ENUM get_base_family() const { return m_base_family; }
    const std::string& get_device_assignment() const { return m_device; }
    // The assigned part; DEV_PART_GENERIC when the device is "AUTO" or a family.
    DEV_PART_ENUM get_assigned_part() const { return m_part; }

    unsigned long long get_connection_count() const { return m_connection_count; }
    // The chip's name, and the stamp of the fit that wrote the file ("fit_stamp"; null in a file without
    // one), as the file gives them.
    const std::string& get_chip_name() const { return m_chip_name; }
    const CMP_FIT_STAMP* get_fit_stamp() const { return m_fit_stamp.get(); }

private:
    friend struct CMP_PROJECT_INSTALLER;
    CMP_PROJECT() = default;

    std::string m_folder;
    std::string m_output_folder;
    std::string m_revision;
    std::unique_ptr<CMP_FACADE> m_facade;
    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    HDB_CHIP* m_hdb_chip = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    DEV_FAMILY_ENUM m_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_base_family = DEV_FAMILY_INVALID;
    std::string m_device;
    DEV_PART_ENUM m_part = DEV_PART_INVALID;
    unsigned long long m_connection_count = 0;
    const void* m_block_configuration = nullptr; // the chip installed in DBCM_DB_MANAGER, if any
    std::string m_chip_name;
    std::unique_ptr<CMP_FIT_STAMP> m_fit_stamp;
};

// Creates a project without files: no atoms, no assignments, no switches; the chip's family (a number)
// and device assignment are checked as in project.json. Installs as opening does. Null with *error set
// for an unknown family or device or a revision or chip name that is not a plain file name.
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT>
cmp_create_project(const std::string& revision, const std::string& chip_name, DEV_FAMILY_ENUM family,
                   const std::string& device, const std::string& folder, std::string* error);

// Opens the project in the folder. Null with *error set (one line naming the file and the place) when
// the folder, the project file or the settings file is missing, unreadable, malformed or inconsistent,
// or when either file is not a regular file (a directory, a FIFO or a device is refused unread).
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT> cmp_open_project(const std::string& folder, std::string* error);

// The same from texts; folder is where the project lives (its output folder is below it). An empty
// settings text loads no switches. Errors name project.json and zentor.ini as the files.
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT> cmp_open_project_text(const std::string& project_text,
                                                                   const std::string& settings_text,
                                                                   const std::string& folder,
                                                                   std::string* error);

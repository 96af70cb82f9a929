// Saving a fitted project: the project file with the fit's results written over it, in the folder
// format cmp_open_project reads (docs/project-format.md), so that a later process (the assembler
// host) opens the fitted design.
//
// The saved project is the original project.json with:
// - chip.device: the chosen part (the chip entry's device name);
// - every atom's location and element: the atom netlist's (an unplaced atom is written "unplaced");
// - routing: the chip entry's routing netlist, nodes in netlist order;
// - the I/O buffers the opening made for the design's pins (cmp_pin_pads.h), after the file's atoms, with
//   their placement.
// Everything else (assignments, settings, connections, RAM data) is kept as written. The settings file
// is copied beside it when the project has one.
#pragma once

#include "platform_export.h"

#include <string>

class CDB_CHIP_DB_ENTRY;

// Folder of the fitted project inside a project folder: its db folder.
PLATFORM_EXPORT extern const char* const CMP_FITTED_FOLDER_NAME; // "db"
PLATFORM_EXPORT std::string cmp_fitted_project_folder(const std::string& project_folder);

// The project text with the entry's fitted state written over it. Empty with *error set when the text
// is not a project object or the netlist holds an atom the text lacks (its data would be lost).
PLATFORM_EXPORT std::string cmp_fitted_project_text(const std::string& project_text,
                                                    const CDB_CHIP_DB_ENTRY& entry, std::string* error);

// Reads <project_folder>/project.json, writes the fitted project to <fitted_folder>/project.json
// (streamed from file to file, neither text held in memory; through a temporary file, so a reader never
// sees half a file; the folder is made when missing) and copies zentor.ini beside it. False with *error set
// when a file cannot be read or written.
PLATFORM_EXPORT bool cmp_save_fitted_project(const std::string& project_folder,
                                             const std::string& fitted_folder, const CDB_CHIP_DB_ENTRY& entry,
                                             std::string* error);

// Removes a saved fitted project (a failed fit leaves none behind). True when none is left.
PLATFORM_EXPORT bool cmp_remove_fitted_project(const std::string& fitted_folder);

// The fitter run's step: after a good fit the run's project (the working folder's project.json) is
// saved into the run's db folder; after a failed fit an earlier saved project is removed. A run that
// opened no project file, or has no chip entry, saves nothing. False with *error set when saving fails.
PLATFORM_EXPORT bool cmp_save_run_fitted_project(bool fit_ok, const CDB_CHIP_DB_ENTRY* entry,
                                                 std::string* error);

// Message ids of the fitted-project save, a range of their own (900300-900399); both are errors.
// "Cannot save the fitted project: <the file and the reason>" is a fault of the disk or the folder, not
// of the system.
constexpr unsigned CMP_MSG_CANNOT_SAVE_FITTED_PROJECT = 900300;
constexpr unsigned CMP_MSG_FITTED_PROJECT_KEPT = 900301;

// The staged flow's step after a placement that did not succeed: the run's db folder is left as it is
// (an earlier fitted project stays byte for byte) and an error says why nothing was saved. A run that
// opened no project file, or has no chip entry, posts nothing.
PLATFORM_EXPORT void cmp_keep_run_fitted_project(const CDB_CHIP_DB_ENTRY* entry);

// Posts that the fitted project could not be saved, with the reason (naming the file).
PLATFORM_EXPORT void cmp_post_cannot_save_fitted_project(const std::string& error);

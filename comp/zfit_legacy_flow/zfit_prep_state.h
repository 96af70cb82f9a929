// The prep state: a compilation set up from the project's settings alone, for an I/O assignment analysis
// that finds no compiled database, and the flow report it files.
#pragma once

#include "classicflow_export.h"

class CMP_FACADE;
class RDB_FOLDER_OBJECT;
class RDB_REPORT;

// Opens the project's assignments for the revision, reads the compile action point into the facade and
// the name manager, expands macrofunction assignments, creates chip entry 0, applies the device (null:
// none) and checks the family; then runs the facade's set-up, sets the chip entry's part and registers a
// new flow report (type 1) under the action point's name. False when the project cannot be opened, the
// device is refused or the family is not supported (no report is filed then).
CLASSICFLOW_EXPORT bool zfit_prep_state_open_project(CMP_FACADE* facade, const char* project,
                                                     const char* revision, const char* device);

// A new report whose main folder (also its current folder) holds the legal notice, the flow summary and
// the flow settings table; the caller owns it.
CLASSICFLOW_EXPORT RDB_REPORT* zfit_create_flow_report(CMP_FACADE* facade);
// Puts the legal notice at the top of the folder.
CLASSICFLOW_EXPORT void zfit_add_legal_notice(RDB_FOLDER_OBJECT* folder);
// Appends the flow settings table: the header, the time the table is built, the main task and the
// revision name.
CLASSICFLOW_EXPORT void zfit_add_flow_settings_table(CMP_FACADE* facade, RDB_FOLDER_OBJECT* folder);

// The preparation stage of run_legacy_fitter_flow (ZFIT_FRAMEWORK::initialize_databases) in its steps.
// Each step works on the flow singleton (ZFIT_FRAMEWORK::instance) and on the facade that the compiler
// framework holds; a false result has posted the message that explains it, except where noted.
#pragma once

#include "classicflow_export.h"

#include "devicebase/dev_enums.h"

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class HDB_CMP_ACTION_PT_INSTANCE;

// Opens the revision's databases for the kind of run and hands out the compile action point and the chip
// entry (as far as they were found, also on failure).
CLASSICFLOW_EXPORT bool zfit_prepare_databases(HDB_CMP_ACTION_PT_INSTANCE** cap,
                                               CDB_CHIP_DB_ENTRY** chip_entry);
// Pinwatch and incremental Logiscan compiles: opens the action point of the earlier compilation. A
// full-selection family gets nothing (*cap null) and stage 4, so that the caller opens it afresh.
CLASSICFLOW_EXPORT void zfit_prepare_pinwatch_database(CMP_FACADE* facade, HDB_CMP_ACTION_PT_INSTANCE** cap,
                                                       int* stage);
// The ordinary preparation: atom netlist, timing databases, device part, family, assignments.
CLASSICFLOW_EXPORT bool zfit_prepare_netlist(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip_entry);
// The preparation of an I/O smart recompile on the netlist of an earlier successful fit.
CLASSICFLOW_EXPORT bool zfit_prepare_io_smart_recompile(HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                        CDB_CHIP_DB_ENTRY* chip_entry);
// The run modes on the facade and on named switches, with their family checks.
CLASSICFLOW_EXPORT bool zfit_apply_run_modes();
// The incremental-design set-up against the partition-merge and boundary-port segments. False without a
// message when the partition manager's state flag is set.
CLASSICFLOW_EXPORT bool zfit_check_incremental_design();
// The chip entry's family after the assignments against the family of the synthesised netlist.
CLASSICFLOW_EXPORT bool zfit_check_synthesis_family(CMP_FACADE* facade, DEV_FAMILY_ENUM netlist_family);
// The device assignment (empty: none) and the facade's device set-up. When the set-up explains its own
// failure, its text goes to the debug line instead of a message.
CLASSICFLOW_EXPORT bool zfit_set_up_device_part(CMP_FACADE* facade, const char* part);
// Drops the folders of an earlier run from the compiler report of that name, except the technology mapper's
// and the partition merge's.
CLASSICFLOW_EXPORT void zfit_clean_report_folder(const char* report_name);
CLASSICFLOW_EXPORT bool zfit_check_ios_family_support(CMP_FACADE* facade);
CLASSICFLOW_EXPORT bool zfit_early_timing_estimate_family_support(CMP_FACADE* facade);

// The options of the single-command flow: the executable-option table, its lookup, and the setters
// behind the option commands (each also the processing routine of its table record).
//
// A setter takes the option's assignment variable and its value (null for an option without one), sends
// its debug lines, then stores the option in the flow's singleton (zfit_framework.h) or hands an
// assignment to the compiler framework; it returns false only for a malformed partition-preserve value.
#pragma once

#include "classicflow_export.h"

#include "zen_long_sys.h"

using ZFIT_OPTION_ROUTINE = bool (*)(ulong32 variable, const char* value);

// One record of the option table. Only the name and the variable type are read inside the system; the
// other fields are carried for the outside option machinery and its help. The reserved fields are null
// or 0 in every record.
struct ZFIT_OPTION_RECORD {
    const void* m_reserved0;
    const char* m_name;
    const char* m_alias_of; // the record whose processing this one shares, or null
    const void* m_reserved1;
    const char* m_value_words; // words shown for the value ("a|b|c" lists them), or null
    long32 m_kind;
    long32 m_variable_type; // the assignment variable the option sets, or 0
    long32 m_flag;
    long32 m_reserved2;
    ZFIT_OPTION_ROUTINE m_routine;
    const char* m_help_topic;
    const char* m_help_file;
    const void* m_reserved3;
    const void* m_reserved4;
    const void* m_reserved5;
};

// The 29 options, then a record whose name is null.
extern CLASSICFLOW_EXPORT const ZFIT_OPTION_RECORD zfit_option_table[];

// The variable type of the option with exactly that name (0 when it has none); a name that is not in the
// table is the internal error "Cannot find option for <name>".
CLASSICFLOW_EXPORT long32 zfit_get_option_variable_type(const char* name);

// Assignment options: "zfit_process_acf_option", "Processing ACF Option <user name> = <value>", then the
// framework's add_assignment.
CLASSICFLOW_EXPORT bool zfit_process_acf_option(ulong32 variable, const char* value);
// "standard", "fast", "auto" (any case) assign "STANDARD FIT", "FAST FIT", "AUTO FIT"; others as given.
CLASSICFLOW_EXPORT bool zfit_process_effort_option(ulong32 variable, const char* value);
// "on" (any case) assigns "NORMAL_COMPILATION"; others as given.
CLASSICFLOW_EXPORT bool zfit_process_tdc_option(ulong32 variable, const char* value);
// Sets the flag; a value that is not empty is assigned too.
CLASSICFLOW_EXPORT bool zfit_process_early_timing_estimate_option(ulong32 variable, const char* value);

// Texts of the singleton.
CLASSICFLOW_EXPORT bool zfit_process_device_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_packed_register_option(ulong32 variable, const char* value);

// Flags: giving the option sets its flag; nothing clears it again.
CLASSICFLOW_EXPORT bool zfit_process_auto_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_pre_placement_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_check_ios_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_resource_allocation_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_pinwatch_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_eco_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_incremental_logiscan_option(ulong32 variable, const char* value);
// An ECO compile that accepts an unchanged netlist.
CLASSICFLOW_EXPORT bool zfit_process_check_netlist(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_io_smart_recompile(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_compute_slack(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_write_fitter_post_operations_database_option(ulong32 variable,
                                                                                  const char* value);
CLASSICFLOW_EXPORT bool zfit_process_fitter_post_operations_only_option(ulong32 variable, const char* value);

// "off" (any case) clears the flag; any other value changes nothing.
CLASSICFLOW_EXPORT bool zfit_process_read_assignment_option(ulong32 variable, const char* value);
CLASSICFLOW_EXPORT bool zfit_process_write_assignment_option(ulong32 variable, const char* value);

// "name=source": one-time partition back annotation; the first source given for a name stays. False
// (debug line "Bad argument A: ..." or "Bad argument B: ...") without "=" or with a second "=".
CLASSICFLOW_EXPORT bool zfit_process_partition_preserve(ulong32 variable, const char* value);

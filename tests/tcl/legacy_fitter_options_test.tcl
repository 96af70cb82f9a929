# ::zentor::legacy_fitter as a Tcl user meets it: loading, the 25 commands, and the option commands typed
# as in a fitter script. The test-only package ::zentor::legacy_fitter_probe reads what they stored.
# Usage: tclsh legacy_fitter_options_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

proc option {name} {
    dict get [legacy_fitter_probe options] $name
}

proc last_assignment {} {
    lindex [legacy_fitter_probe assignments] end
}

set libdir [lindex $argv 0]
lappend auto_path $libdir

# Before the host package is loaded there is no interpreter to register in.
check_error "load without the host" {load [file join $libdir libclassicflow.so] Legacy_fitter} \
    "Internal Error: A Tcl interpreter must exist before registering ::zentor::legacy_fitter! (ZFIT_LEGACY_FLOW)"

check "package version" {package require ::zentor::legacy_fitter} 1.0
check "qualified help" {::zentor::legacy_fitter::fit_process_seed_option -he} \
    "Usage: fit_process_seed_option \[-h | -help | -long_help\] <seed>"
namespace import ::zentor::legacy_fitter::*
set commands {
    run_legacy_fitter_flow fit_process_device_option fit_process_seed_option fit_process_effort_option
    fit_process_one_fit_option fit_process_packed_register_option fit_process_tdc_option
    fit_process_opt_io_register_for_timing_option fit_process_auto_option fit_process_pre_placement_option
    fit_process_check_ios_option fit_process_early_timing_estimate_option fit_process_resource_allocation_option
    fit_process_pinwatch_option fit_process_eco_option fit_process_incremental_logiscan_option
    fit_process_check_netlist fit_process_inner_num_option fit_process_io_smart_recompile fit_process_compute_slack
    fit_process_partition_preserve fit_process_write_fitter_post_operations_database_option
    fit_process_fitter_post_operations_only_option fit_process_read_assignment_option
    fit_process_write_assignment_option
}
check "25 commands" {llength $commands} 25
foreach command $commands {
    check "command $command" [list namespace origin $command] ::zentor::legacy_fitter::$command
}
check "probe package" {package require ::zentor::legacy_fitter_probe} 1.0

# Options that become assignments of the compiler framework.
foreach {script expected} {
    {fit_process_seed_option 652}                             {652 652}
    {fit_process_effort_option FAST}                          {778 {FAST FIT}}
    {fit_process_effort_option standard}                      {778 {STANDARD FIT}}
    {fit_process_effort_option auto}                          {778 {AUTO FIT}}
    {fit_process_one_fit_option on}                           {642 on}
    {fit_process_tdc_option ON}                               {637 NORMAL_COMPILATION}
    {fit_process_tdc_option off}                              {637 off}
    {fit_process_opt_io_register_for_timing_option normal}    {640 normal}
    {fit_process_inner_num_option 4}                          {548 4}
    {fit_process_early_timing_estimate_option optimistic}     {795 optimistic}
} {
    check "$script returns nothing" $script ""
    check "$script assigns" {last_assignment} $expected
}
legacy_fitter_probe debug
check "seed debug lines" {fit_process_seed_option 9; legacy_fitter_probe debug} \
    [list zfit_process_acf_option "Processing ACF Option SEED = 9"]

# An empty early timing estimate sets the flag and assigns nothing.
set before [llength [legacy_fitter_probe assignments]]
check "early timing estimate without a value" {fit_process_early_timing_estimate_option ""} ""
check "no assignment for an empty value" {llength [legacy_fitter_probe assignments]} $before
check "early timing estimate flag" {option early_timing_estimate} 1

# Options that the flow's singleton keeps.
check "device" {fit_process_device_option SR1T100C7; option device_part} SR1T100C7
check "packed register" {fit_process_packed_register_option auto; option packed_register} auto
foreach {command field} {
    fit_process_auto_option                                  auto
    fit_process_pre_placement_option                         pre_placement
    fit_process_check_ios_option                             check_ios
    fit_process_resource_allocation_option                   resource_allocation
    fit_process_pinwatch_option                              pinwatch
    fit_process_eco_option                                   fitter_eco
    fit_process_incremental_logiscan_option                  incremental_logiscan
    fit_process_io_smart_recompile                           io_smart_recompile
    fit_process_compute_slack                                compute_slack
    fit_process_write_fitter_post_operations_database_option write_fitter_post_operations_database
    fit_process_fitter_post_operations_only_option           fitter_post_operations_only
} {
    check "$field starts off" [list option $field] 0
    check "$command sets $field" "$command; option $field" 1
}
check "check netlist" {fit_process_check_netlist; list [option fitter_eco] [option eco_allow_no_changes]} {1 1}

foreach {command field} {
    fit_process_read_assignment_option  read_assignments
    fit_process_write_assignment_option write_assignments
} {
    check "$field starts on" [list option $field] 1
    check "$command on keeps it" "$command on; option $field" 1
    check "$command OFF clears it" "$command OFF; option $field" 0
    check "$command on does not undo off" "$command on; option $field" 0
}

# Partition preserve: name=source, first source kept; malformed values fail with the debug line.
legacy_fitter_probe debug
check_error "second =" {fit_process_partition_preserve top=a=b} ""
check "second = debug line" {lindex [legacy_fitter_probe debug] end} "Bad argument B: top=a=b"
check_error "no =" {fit_process_partition_preserve top} ""
check "no = debug line" {lindex [legacy_fitter_probe debug] end} "Bad argument A: top"
check "first source stays" {
    fit_process_partition_preserve u1=post_fit
    fit_process_partition_preserve u1=source
    legacy_fitter_probe preserves
} {u1 post_fit}

# The glue parses every command: help without running, unknown options and missing values refused.
set before [llength [legacy_fitter_probe assignments]]
check "short help" {fit_process_seed_option -h} \
    "Usage: fit_process_seed_option \[-h | -help | -long_help\] <seed>"
check "help by prefix" {fit_process_seed_option -hel} \
    "Usage: fit_process_seed_option \[-h | -help | -long_help\] <seed>"
check "long help by prefix" {string match "Usage: fit_process_tdc_option *<tdc>*" [fit_process_tdc_option -lo]} 1
check "help set nothing" {llength [legacy_fitter_probe assignments]} $before
check "flow help" {run_legacy_fitter_flow -long_h} [run_legacy_fitter_flow -long_help]
check_error "unknown option" {fit_process_seed_option -seed 3} \
    "ERROR: Unknown option -seed for command fit_process_seed_option."
check_error "unknown prefix" {fit_process_auto_option -x} \
    "ERROR: Unknown option -x for command fit_process_auto_option."
check_error "missing value" {fit_process_inner_num_option} \
    "wrong # args: should be \"fit_process_inner_num_option inner_num\""
check "missing value: the errorCode" {catch {fit_process_inner_num_option} - options; dict get $options -errorcode} \
    {ZENTOR ARGS WRONG_ARGS fit_process_inner_num_option}
check_error "switch command takes no value" {fit_process_eco_option on} \
    "wrong # args: should be \"fit_process_eco_option\""
check "refusals set nothing" {llength [legacy_fitter_probe assignments]} $before

finish "legacy_fitter options"

# The assignments of the option commands reach the compile action point, where the flow reads them back:
# an early timing estimate needs the timing-driven compilation that fit_process_tdc_option assigns.
# Usage: tclsh legacy_fitter_option_assignments_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_option_assignments_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

# Korrin supports early timing estimates.
fit_process_early_timing_estimate_option realistic
open_copy tdc_off Korrin
fit_process_tdc_option off
expect "an early timing estimate without timing-driven compilation fails" {[run] == 1}
expect "it says so" {[posted_ids] eq {11760}}

open_copy tdc_on Korrin
fit_process_tdc_option on
expect "an early timing estimate with timing-driven compilation fits" {[run] == 0}

# A value that the option cannot hold fails the run and names the value and the assignment.
open_copy tdc_bad Korrin
fit_process_tdc_option sometimes
expect "an illegal value fails the run" {[run] == 1}
expect "it is named" {
    [legacy_fitter_probe messages] eq {{20001 error {Illegal value "sometimes" for assignment TIMING_DRIVEN_COMPILE}}}
}

cd $work
file delete -force $work
finish "legacy_fitter option assignments"

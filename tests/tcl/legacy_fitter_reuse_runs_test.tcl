# Runs that keep the part of an earlier fit: a post-operations-only run needs a fitted project.
# Usage: tclsh legacy_fitter_reuse_runs_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_reuse_runs_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

open_copy fitted
fit_process_device_option AUTO
expect "the project fits" {[run] == 0}
# The option stays set for the rest of the project's runs.
fit_process_fitter_post_operations_only_option
expect "post-operations only after the fit" {[run] == 0}
expect "and again" {[run] == 0}

# The next project starts from the defaults: the option is given again.
open_copy unfitted
fit_process_fitter_post_operations_only_option
set code [catch {run_legacy_fitter_flow} result]
expect "post-operations only on an unfitted project fails" {$code == 1}
expect "with the message of a missing earlier stage" {[posted_ids] eq {11720}}

cd $work
file delete -force $work
finish "legacy_fitter reuse runs"

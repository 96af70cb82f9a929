# A flow in a tclsh with no project open says so; two projects opened one after the other in one tclsh:
# the second starts from the defaults and its own files, whatever options and assignments the first was
# given.
# Usage: tclsh legacy_fitter_projects_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_projects_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

set no_project "No project is open: open one with ::zentor::host::open_project <folder> before run_legacy_fitter_flow"
check_error "a flow with no project open" {run_legacy_fitter_flow} $no_project
expect "it is one posted error" {[posted_ids] eq {20002}}
check "its errorCode" {catch {run_legacy_fitter_flow} - options; dict get $options -errorcode} {ZENTOR FIT_FAILED}

proc report_of {folder} {
    return [read_file [file join $folder output sample.fit.rpt]]
}

set first [open_copy first]
fit_process_effort_option fast
fit_process_seed_option 7
expect "the first project's options are assignments" {[llength [legacy_fitter_probe assignments]] == 2}
expect "the first project fits" {[run] == 0}
set first_report [report_of $first]
expect "its report shows its effort" {[string first "FITTER_EFFORT" $first_report] >= 0}
expect "and its seed" {[regexp {SEED[^\n]*7} $first_report]}

set second [open_copy second]
expect "the second project starts without assignments" {[llength [legacy_fitter_probe assignments]] == 0}
expect "the second project fits" {[run] == 0}
set second_report [report_of $second]
expect "its report shows no effort of the first" {[string first "FITTER_EFFORT" $second_report] < 0}
expect "nor its seed" {![regexp {SEED[^\n]*7} $second_report]}

# Options given to the second project are its own.
fit_process_effort_option fast
expect "an option given after the opening holds" {[llength [legacy_fitter_probe assignments]] == 1}
expect "the second project fits again" {[run] == 0}
expect "with its own effort" {[string first "FITTER_EFFORT" [report_of $second]] >= 0}

cd $work
file delete -force $work
finish "legacy_fitter projects"

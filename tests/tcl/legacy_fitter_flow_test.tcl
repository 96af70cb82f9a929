# The single-command fitter flow as a user types it in a plain tclsh: open a project, set options, run.
# Usage: tclsh legacy_fitter_flow_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

lappend auto_path [lindex $argv 0]
package require ::zentor::legacy_fitter

# A copy of the shipped sample, so the run writes its output outside the source tree.
set sample [file normalize [file join [file dirname [info script]] .. .. examples sample]]
set work [file join [pwd] legacy_fitter_flow_work]
proc fresh_project {name} {
    global sample work
    set folder [file join $work $name]
    file delete -force $folder
    file mkdir $folder
    foreach file {project.json zentor.ini} {
        file copy [file join $sample $file] $folder
    }
    return $folder
}

# A run on the sample succeeds and writes the report in both forms.
set project [fresh_project good]
expect "open returns the revision" {[::zentor::host::open_project $project] eq "sample"}
fit_process_effort_option fast
fit_process_device_option AUTO
set code [catch {run_legacy_fitter_flow} result]
expect "the sample fits" {$code == 0}
expect "text report written" {[file size [file join $project output sample.fit.rpt]] > 0}
expect "JSON report written" {[file size [file join $project output sample.fit.json]] > 0}

# Help runs nothing.
expect "help returns at once" {[catch {run_legacy_fitter_flow -h}] == 0}

# A part that does not exist fails the run, which Tcl sees as an error; a later run with a good option
# in the same process succeeds again.
set project [fresh_project bad_part]
::zentor::host::open_project $project
fit_process_device_option NOSUCHPART
expect "a bad part fails the run" {[catch {run_legacy_fitter_flow}] == 1}
fit_process_device_option AUTO
set project [fresh_project again]
::zentor::host::open_project $project
expect "the next run succeeds" {[catch {run_legacy_fitter_flow}] == 0}

# An I/O assignment analysis of the sample (the option stays set for the rest of the process).
set project [fresh_project check_ios]
::zentor::host::open_project $project
fit_process_check_ios_option
expect "an I/O assignment analysis succeeds" {[catch {run_legacy_fitter_flow}] == 0}
expect "it writes its report" {[file size [file join $project output sample.fit.rpt]] > 0}

# A broken project is refused with the file and the fault named.
set project [fresh_project broken]
set out [open [file join $project project.json] w]
puts $out "\{ not json"
close $out
set code [catch {::zentor::host::open_project $project} message]
expect "a broken project is refused" {$code == 1 && [string match "ERROR: *project.json*" $message]}

file delete -force $work
finish "legacy_fitter flow"

# Runs the single-command fitter flow on a compiled project, as a user types it in tclsh:
#   tclsh scripts/fit_sample.tcl <library folder> <project folder>
# Prints the posted messages and the flow's progress lines; the report is written as
# <revision>.fit.rpt and <revision>.fit.json into the project's output folder. Exits 0 when the flow
# succeeded, 1 otherwise.
if {$argc != 2} {
    puts stderr "usage: tclsh fit_sample.tcl <library folder> <project folder>"
    exit 2
}
lassign $argv libdir project
lappend auto_path [file normalize $libdir]
package require ::zentor::legacy_fitter

# Show the flow's progress lines ("Work finished.", "Work failed!").
::zentor::host::set_debug_print_level 2

if {[catch {::zentor::host::open_project $project} revision]} {
    puts stderr "Cannot open project $project: $revision"
    puts "Work failed!"
    exit 1
}
puts "Fitting revision $revision of $project"

fit_process_effort_option fast
fit_process_device_option AUTO

if {[catch {run_legacy_fitter_flow} error]} {
    if {$error ne ""} {
        puts stderr "run_legacy_fitter_flow: $error"
    }
    exit 1
}
puts "Report: [file join $project output $revision.fit.rpt]"
exit 0

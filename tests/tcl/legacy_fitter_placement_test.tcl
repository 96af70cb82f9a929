# Placement in the single-command fitter flow as a user sees it from tclsh: location assignments are
# honoured, a location that cannot be had fails the run with the placer's message, and a later ECO run
# in the same interpreter reuses the fitted netlist.
# Usage: tclsh legacy_fitter_placement_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [file normalize [lindex $argv 0]]
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] legacy_fitter_placement_work]

# A copy of the sample in its own folder, its project text changed by the string map.
proc project_copy {name {map {}}} {
    global work
    return [copy_sample [file join $work $name] $map]
}

# Fits the project in a tclsh of its own through the shipped script; returns its exit code and output.
proc fit_in_child {project} {
    global root libdir
    set code [catch {exec [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $project \
                         2>@1} output]
    return [list $code $output]
}


fit_process_effort_option fast
fit_process_device_option AUTO

# The sample's assigned pins sit where they are assigned, and the pin table says so.
set project [project_copy sample]
::zentor::host::open_project $project
expect "the sample fits" {[catch {run_legacy_fitter_flow}] == 0}
set report [read_file [file join $project output sample.fit.rpt]]
expect "dout is reported at its assigned pin" {[regexp -line {^\| dout +\| A8 +\|.*\| User +\|} $report]}
expect "clk is reported at its assigned pin" {[regexp -line {^\| clk +\| A1 +\|.*\| User +\|} $report]}

# A pin the part does not have, and two pins on one location, fail the run naming the pin.
foreach {name map message} {
    unknown_location {PIN_A8 PIN_Z99}
        "Error (170000): Can't place top|dout at location PIN_Z99 -- part SU10F256C6 has no such location for it"
    shared_location {PIN_A1 PIN_A8}
        "Error (170001): Can't place top|dout at location PIN_A8 -- the location is already taken by top|clk"
} {
    lassign [fit_in_child [project_copy $name $map]] code output
    expect "$name fails the run" {$code == 1}
    expect "$name posts the placer's message" {[string first $message $output] >= 0}
    expect "$name says the work failed" {[string first "Work failed!" $output] >= 0}
}

# After a normal run, an ECO run on the fitted netlist in the same interpreter takes the reuse road. The
# check-netlist option stays set for the rest of the process, so this comes last.
set project [project_copy eco]
::zentor::host::open_project $project
expect "the full compilation fits" {[catch {run_legacy_fitter_flow}] == 0}
fit_process_check_netlist
expect "the ECO run on the fitted netlist succeeds" {[catch {run_legacy_fitter_flow}] == 0}

file delete -force $work
finish "legacy_fitter placement"

# The road check's fitting process: loads the fitter packages once, then fits one project per line of its
# standard input, "<mode>\t<project folder>\t<part>", until the input ends:
#   tclsh scripts/road_fit.tcl <library folder>
# Mode "fit" runs the single-command flow on the project; mode "staged" runs the staged flow's steps (the
# staged flow places the periphery once per process, so a process takes one staged job). After each
# project it prints "@@road-end\t<status>\t<first word of the error code>\t<error text on one line>";
# the flow's own lines come before it. scripts/road_check.py drives it.
lappend auto_path [file normalize [lindex $argv 0]]
package require ::zentor::legacy_fitter

proc road_one_line {text} {
    return [string map [list \n " | " \t " "] $text]
}

proc road_staged {part} {
    package require ::zentor::fitter
    foreach step [list [list ::zentor::fitter::create_fitter_netlist -part $part] \
                      ::zentor::fitter::fit_place_periphery ::zentor::fitter::fit_core_place_and_route \
                      ::zentor::fitter::commit_fitter_netlist ::zentor::fitter::delete_fitter_netlist] {
        {*}$step
    }
}

while {[gets stdin line] >= 0} {
    lassign [split $line \t] mode folder part
    set status [catch {
        cd $folder
        ::zentor::host::open_project $folder
        if {$mode eq "staged"} {
            road_staged $part
        } else {
            ::zentor::legacy_fitter::run_legacy_fitter_flow
        }
    } error options]
    set code ""
    if {$status != 0} {
        set code [lindex [dict get $options -errorcode] 0]
    } else {
        set error ""
    }
    puts "@@road-end\t$status\t$code\t[road_one_line $error]"
    flush stdout
}
exit 0

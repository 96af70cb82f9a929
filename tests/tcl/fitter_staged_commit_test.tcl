# Which roads of the staged flow save a fitted project at commit: only a core placement that succeeded
# replaces db/project.json; after any other the earlier fitted project stays byte for byte, an error
# says why and the commit fails. The flow keeps process state, so each road runs in a tclsh of its own.
# Usage: tclsh fitter_staged_commit_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [file normalize [lindex $argv 0]]
set work [file join [pwd] fitter_staged_commit_work]
set earlier "{\"earlier\": \"fitted project\"}\n"

# Runs the road on a fresh sample (its project text changed by map) whose db folder holds the earlier
# fitted project when seeded; answers the project folder and the child's output lines.
proc run_road {name map seeded steps} {
    global work libdir earlier
    set project [copy_sample [file join $work $name] $map]
    if {$seeded} {
        write_file [file join $project db project.json] $earlier
    }
    set child [file join $work $name.tcl]
    write_file $child [string map [list @LIBDIR@ $libdir @PROJECT@ $project @STEPS@ $steps] {
        lappend auto_path @LIBDIR@
        package require ::zentor::fitter
        namespace import ::zentor::fitter::*
        ::zentor::host::open_project @PROJECT@
        package require periphplace
        create_fitter_netlist -part SU10F256C7 -read_settings_files off
        @STEPS@
        set code [catch {commit_fitter_netlist} result]
        puts "COMMIT $code $result"
        delete_fitter_netlist
    }]
    set lines [split [exec [info nameofexecutable] $child 2>@1] \n]
    return [list $project $lines]
}

set placed {
    fit_place_periphery
    fit_core_place_and_route
}
set core_fails {
    ::placers::placer_script_fails cpa_place_core_and_route
    fit_place_periphery
    catch {fit_core_place_and_route}
}
set periphery_fails {
    ::placers::placer_script_fails cpa_run_fitter_preparation
    catch {fit_place_periphery}
    catch {fit_core_place_and_route}
}
set core_refused {
    fit_place_periphery
    catch {fit_core_place_and_route}
}
set periphery_only {
    fit_place_periphery
}
# Two pins assigned one location: the placer itself refuses the design.
set taken {{"value": "PIN_A8"} {"value": "PIN_A1"}}
set unable "ERROR: Unable to commit the fitter netlist."

# name, project map, earlier fitted project seeded, steps, commit's code and result, fitted project saved
foreach {name map seeded steps code result saved} [list \
    placed            {}     1 $placed          0 ""      1 \
    placed_first_time {}     0 $placed          0 ""      1 \
    core_fails        {}     1 $core_fails      1 $unable 0 \
    core_fails_none   {}     0 $core_fails      1 $unable 0 \
    location_taken    $taken 1 $core_refused    1 $unable 0 \
    periphery_fails   {}     1 $periphery_fails 1 $unable 0 \
    periphery_only    {}     1 $periphery_only  1 $unable 0 \
] {
    lassign [run_road $name $map $seeded $steps] project lines
    set fitted [file join $project db project.json]
    check "$name: the commit's result" {string trim [lsearch -inline -glob $lines "COMMIT *"]} \
        [string trim "COMMIT $code $result"]
    expect "$name: the fit report is written" {[file exists [file join $project output sample.fit.rpt]]}
    set kept [lsearch -inline -glob $lines "*The fitted project was not saved*"]
    if {!$saved} {
        expect "$name: a commit that placed nothing writes no pin-out file" \
            {![file exists [file join $project output sample.pin]]}
    }
    if {$saved} {
        expect "$name: the fitted project is saved" \
            {[file exists $fitted] && [string match "*SU10F256C7*" [read_file $fitted]]}
        expect "$name: and nothing says it was not" {$kept eq ""}
    } elseif {$seeded} {
        expect "$name: the earlier fitted project is kept byte for byte" {[read_file $fitted] eq $earlier}
        expect "$name: an error says so" {[string match "*core placement did not succeed*is kept as it was" $kept]}
    } else {
        expect "$name: no fitted project is made" {![file exists $fitted]}
        expect "$name: an error says none was saved" {[string match "*core placement did not succeed*does not exist" $kept]}
    }
}

file delete -force $work
finish "staged fitter commit"

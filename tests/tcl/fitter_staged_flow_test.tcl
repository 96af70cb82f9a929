# The staged fitter flow as a user types it in a plain tclsh: open a project, then one command per step.
# Usage: tclsh fitter_staged_flow_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [file normalize [lindex $argv 0]]
lappend auto_path $libdir
set work [file join [pwd] fitter_staged_flow_work]
proc fresh_project {name} {
    global work
    return [copy_sample [file join $work $name]]
}

# The single-command flow first, in the same process: nothing of its run is seen by the staged flow.
package require ::zentor::legacy_fitter
::zentor::host::open_project [fresh_project legacy]
expect "the single-command flow runs first" {[catch {::zentor::legacy_fitter::run_legacy_fitter_flow}] == 0}

package require ::zentor::fitter
package require ::zentor::fitter_internal
namespace import ::zentor::fitter::*
set not_created "ERROR: The fitter netlist does not exists. Run \"create_fitter_netlist\" to create the fitter netlist."

# The glue refuses what the tables do not allow, before any work.
expect "a missing family is an error" {[catch {::zentor::fitter_internal::fit_supports_tcl_fitter_flow}] == 1}
expect "interactive is no timing mode" {[catch {fit_create_timing_netlist -mode interactive}] == 1}
check "help answers without work" {catch {fitter_netlist_exists -h}} 0
check "a family with the staged-flow trait is supported" \
    {::zentor::fitter_internal::fit_supports_tcl_fitter_flow -family {Sundra V}} 1
check "a family without it is not" {::zentor::fitter_internal::fit_supports_tcl_fitter_flow -family {Tavix}} 0
check "an unknown family is not" {::zentor::fitter_internal::fit_supports_tcl_fitter_flow -family nosuch} 0

# Nothing exists yet.
check "no netlist before creation" {fitter_netlist_exists} 0
check_error "delete without an environment" {delete_fitter_netlist} $not_created
check_error "commit without a netlist" {commit_fitter_netlist} $not_created
check_error "periphery placement without a netlist" {fit_place_periphery} $not_created

# The whole road on the sample, the periphery placed interactively.
set project [fresh_project staged]
::zentor::host::open_project $project
# The periphery placer's package: its commands in ::periphplace, the interactive road's exported (a
# script imports them); the placers' call log, for the tests, in ::placers.
package require periphplace
check "no periphery placer command in the global namespace" {concat {*}[lmap name \
    {get_periph_cells place_periph_cells commit_periph_placement load_periph_placer place_periphery} \
    {info commands ::$name}]} {}
check "the interactive road's exported" {lsort [namespace eval ::periphplace {namespace export}]} \
    {commit_periph_placement get_periph_cells place_periph_cells}
check "place_periph_cells answers -h" \
    {string match "Usage: place_periph_cells *" [::periphplace::place_periph_cells -h]} 1
namespace import ::periphplace::*
# The core placers' commands, which only the flow runs, stay in their packages' namespaces, none exported.
package require coreplace_a
package require coreplace_b
foreach {space prefix} {::coreplace_a cpa_ ::coreplace_b cpb_} {
    check "no $prefix command in the global namespace" {info commands ::${prefix}*} {}
    check "$space holds the ${prefix} commands" {expr {[llength [info commands ${space}::${prefix}*]] > 0}} 1
    check "$space exports none" {namespace eval $space {namespace export}} {}
}
::placers::placer_call_log -clear
check "create" {create_fitter_netlist -part SU10F256C7 -read_settings_files off} ""
check "the netlist exists" {fitter_netlist_exists} 1
check_error "create twice" {create_fitter_netlist -part SU10F256C7 -read_settings_files off} \
    "ERROR: Fitter netlist already exists. Delete the fitter netlist before running this command."
check "enter interactive mode" {fit_place_periphery -mode interactive} ""
check "interactive mode is on" {fit_place_periphery_in_interactive_mode} 1
check "periphery not completed yet" {fit_place_periphery_completed_successfully} 0
check_error "interactive twice" {fit_place_periphery -mode interactive} \
    "ERROR: The fitter is already in interactive mode of the periphery placer."
check_error "core placement before the periphery" {fit_core_place_and_route} \
    "ERROR: The fitter has not successfully completed running the periphery placer. Run \"fit_place_periphery\" to complete periphery placement."
check "place the cells by hand" {place_periph_cells -all} ""
check "commit the placement" {fit_place_periphery -mode commit_placement} ""
check "interactive mode is off" {fit_place_periphery_in_interactive_mode} 0
check "periphery completed" {fit_place_periphery_completed_successfully} 1
check "core place and route" {fit_core_place_and_route} ""
check "core completed" {fit_core_place_and_route_completed_successfully} 1
check "create the timing netlist" {fit_create_timing_netlist -mode fast -request_type can_ignore_changes -force_post_map_routing} ""
check "delete the timing netlist" {fit_delete_timing_netlist} ""
check "regression-test mode outside a regression test" {fit_process_regtest_mode} ""
check "commit" {commit_fitter_netlist} ""
check "commit again runs every step again" {commit_fitter_netlist} ""
check "delete" {delete_fitter_netlist} ""
check "no netlist after deletion" {fitter_netlist_exists} 0
check "core not completed after deletion" {fit_core_place_and_route_completed_successfully} 0
check "the placers ran in order" {::placers::placer_call_log} [list \
    cpa_initialize_fitter \
    {cpa_run_fitter_preparation -mode interactive} \
    {place_periph_cells -all} \
    {get_periph_cells -unplaced -all} \
    {cpa_run_fitter_preparation -mode commit_placement} \
    {get_periph_cells -unplaced -all} \
    {get_periph_cells -unplaced -all} \
    cpa_place_core_and_route \
    {cpa_create_timing_netlist -force_most_map_routing -request_type can_ignore_changes -mode fast} \
    cpa_delete_tdb_netlist \
    cpa_shutdown_fitter]
expect "the fit report is written" {[file size [file join $project output sample.fit.rpt]] > 0}
expect "with its pins placed" {[string match "*Input Pins*" [read_file [file join $project output sample.fit.rpt]]]}
expect "with the device options filed after the selection" \
    {[string match "*Fitter Device Options*" [read_file [file join $project output sample.fit.rpt]]]}
expect "the fitted project is saved with its part" {[string match "*SU10F256C7*" [read_file [file join $project db project.json]]]}

# A new netlist in the same process reads the databases again: the periphery was placed once already.
check "create again after delete" {create_fitter_netlist -part SU10F256C7 -read_settings_files off} ""
check_error "the periphery cannot be placed twice in a process" {fit_place_periphery} \
    "ERROR: The fitter has previously attempted to run the periphery fitter but this version of Zentor II does not support running the operation more than once in the same TCL shell."
check "delete it" {delete_fitter_netlist} ""

# A creation that fails leaves nothing behind; the next command says there is no netlist.
::zentor::host::open_project [fresh_project auto_part]
check_error "the AUTO part is refused" {create_fitter_netlist -read_settings_files off} \
    "ERROR: Unable to create the fitter netlist."
check_error "no environment after a failed creation" {delete_fitter_netlist} $not_created

# What a graphical host sees: the debug lines of the commands and the report sections to reload.
set child [file join $work child.tcl]
write_file $child [string map [list @LIBDIR@ $libdir @PROJECT@ [fresh_project child]] {
    lappend auto_path @LIBDIR@
    package require ::zentor::fitter
    namespace import ::zentor::fitter::*
    ::zentor::host::open_project @PROJECT@
    ::zentor::host::set_debug_print_level 2
    ::zentor::host::set_ipc_sh_mode 1
    create_fitter_netlist -part SU10F256C7 -read_settings_files off
    fit_place_periphery
    delete_fitter_netlist
}]
set lines [split [exec [info nameofexecutable] $child 2>@1] \n]
expect "create sends its debug line" {[lsearch -exact $lines "FIT2_TCL : create_fitter_netlist"] >= 0}
expect "delete sends its debug line" {[lsearch -exact $lines "FIT2_TCL : delete_fitter_netlist"] >= 0}
expect "the periphery command sends none" {[lsearch -glob $lines "FIT2_TCL : fit_place*"] < 0}
expect "the summary section is reloaded" {[lsearch -exact $lines "itc_open_report_section {Interactive Fitter Summary}"] >= 0}
expect "the fitter section is reloaded" {[lsearch -exact $lines "itc_open_report_section {Fitter}"] >= 0}

# The periphery is placed once per process: the other placers' roads run in child processes, each
# printing its placers' call log last.
# The settings files are not read unless `read` is empty (the option left out).
proc run_child {name map part steps {read {-read_settings_files off}}} {
    global work libdir
    set project [copy_sample [file join $work $name] $map]
    set child [file join $work $name.tcl]
    write_file $child [string map [list @LIBDIR@ $libdir @PROJECT@ $project @PART@ $part @STEPS@ $steps \
                                        @READ@ $read] {
        lappend auto_path @LIBDIR@
        package require ::zentor::fitter
        namespace import ::zentor::fitter::*
        ::zentor::host::open_project @PROJECT@
        ::zentor::host::set_debug_print_level 2
        package require periphplace
        namespace import ::periphplace::*
        ::placers::placer_call_log -clear
        create_fitter_netlist {*}[expr {"@PART@" eq "" ? {} : {-part @PART@}}] @READ@
        @STEPS@
        commit_fitter_netlist
        delete_fitter_netlist
        puts "LOG [::placers::placer_call_log]"
    }]
    set lines [split [exec [info nameofexecutable] $child 2>@1] \n]
    return [list $project $lines]
}

# A family of the second core placer, its periphery placed interactively.
lassign [run_child second_placer {{Sundra V} Quenra} QN10F256C7 {
    fit_place_periphery -mode interactive
    place_periph_cells -all
    fit_place_periphery -mode commit_placement
    fit_core_place_and_route
}] project lines
check "the second core placer ran in order" {lrange [lsearch -inline -glob $lines "LOG *"] 1 end} [list \
    cpb_initialize_fitter \
    cpb_process_design_without_device \
    cpb_do_pre_periphery_placement_that_should_be_moved_into_fpp \
    load_periph_placer \
    {place_periph_cells -all} \
    {get_periph_cells -unplaced -all} \
    commit_periph_placement \
    cpb_do_post_periphery_placement_that_should_be_moved_into_fpp \
    {get_periph_cells -unplaced -all} \
    cpb_run_u2b2_prefit \
    {get_periph_cells -unplaced -all} \
    cpb_place_core_and_route \
    cpb_shutdown_fitter]
expect "the commit's notice is printed" {[lsearch -exact $lines "****** HACK WARNING ******"] >= 0}
expect "the fit report is written for it" {[file size [file join $project output sample.fit.rpt]] > 0}
expect "its fitted project is saved with its part" \
    {[string match "*QN10F256C7*" [read_file [file join $project db project.json]]]}

# A family that keeps a port-map database: the commit writes it beside the project's databases.
lassign [run_child port_map {{Sundra V} {Velmor V}} VL10F256C7 {
    fit_place_periphery
    fit_core_place_and_route
}] project lines
check "the first core placer ran" {lrange [lsearch -inline -glob $lines "LOG *"] 1 end} [list \
    cpa_initialize_fitter \
    cpa_run_fitter_preparation \
    {get_periph_cells -unplaced -all} \
    {get_periph_cells -unplaced -all} \
    cpa_place_core_and_route \
    cpa_shutdown_fitter]
expect "the port-map database is written" {[string match "*clk 116 0: *" [read_file [file join $project db sample.pmdb]]]}
expect "and its configuration" {[read_file [file join $project db sample.pmcfg]] eq "part VL10F256C7\n"}
expect "and the block-configuration manager" {[file exists [file join $project db sample.bcm]]}

# A family name as the device leaves the part to device selection within that family; another family's
# name is still refused.
lassign [run_child family_device {{"device": "AUTO"} {"device": "Sundra V"}} "" {
    fit_place_periphery
    fit_core_place_and_route
}] project lines
expect "a family name as the device creates the netlist" \
    {[lsearch -exact $lines "LOG"] < 0 && [lsearch -glob $lines "LOG cpa_initialize_fitter*"] >= 0}
expect "and the fitted project is saved with a part of that family" \
    {[regexp {"SU[0-9]+F[0-9]+C[0-9]+"} [read_file [file join $project db project.json]]]}
# The part given to the command wins over the project's device whether or not the settings files are
# read: over AUTO, and over another part of the family.
foreach {name map} {
    part_over_auto {}
    part_over_part {{"device": "AUTO"} {"device": "SU10F256C6"}}
} {
    lassign [run_child $name $map SU10F256C7 {
        fit_place_periphery
        fit_core_place_and_route
    } {}] project lines
    expect "$name: the -part option creates the netlist with the settings files read" \
        {[lsearch -glob $lines "LOG cpa_initialize_fitter*"] >= 0}
    expect "$name: the fitted project is saved with the part of the option" \
        {[regexp {"device": ?"SU10F256C7"} [read_file [file join $project db project.json]]]}
}
::zentor::host::open_project [fresh_project other_family]
check_error "another family's name is refused" {create_fitter_netlist -part {Velmor V} -read_settings_files off} \
    "ERROR: Unable to create the fitter netlist."
check_error "and leaves no environment" {delete_fitter_netlist} $not_created

# One run at a time on a project: a staged run holds the project lock from creation to deletion, so a
# second staged run and a single-command fit of the project are refused in one line naming it.
set project [fresh_project locked]
set holder_script [file join $work holder.tcl]
write_file $holder_script [string map [list @LIBDIR@ $libdir @PROJECT@ $project] {
    lappend auto_path @LIBDIR@
    package require ::zentor::fitter
    namespace import ::zentor::fitter::*
    ::zentor::host::open_project @PROJECT@
    create_fitter_netlist -part SU10F256C7 -read_settings_files off
    puts "HOLDING [pid]"
    flush stdout
    gets stdin
    delete_fitter_netlist
    puts "RELEASED"
    flush stdout
    gets stdin
}]
proc read_until {channel pattern} {
    while {[gets $channel line] >= 0} {
        if {[string match $pattern $line]} {
            return $line
        }
    }
    return ""
}
proc second_run {name body} {
    global work libdir project
    set script [file join $work $name.tcl]
    write_file $script [string map [list @LIBDIR@ $libdir @PROJECT@ $project @BODY@ $body] {
        lappend auto_path @LIBDIR@
        package require ::zentor::fitter
        package require ::zentor::legacy_fitter
        namespace import ::zentor::fitter::*
        ::zentor::host::open_project @PROJECT@
        set status [catch {@BODY@} result]
        puts "RESULT $status $result"
        puts "EXISTS [fitter_netlist_exists]"
    }]
    catch {exec [info nameofexecutable] $script 2>@1} output
    return [split $output \n]
}
set holder [open |[list [info nameofexecutable] $holder_script 2>@1] r+]
set holding [read_until $holder "HOLDING *"]
set holder_pid [lindex $holding 1]
expect "the staged run takes the project's lock, naming itself" \
    {$holder_pid ne "" && [string trim [read_file [file join $project .zentor.lock]]] eq $holder_pid}
set busy "The project * is in use by another run (process $holder_pid); try again when it has ended"
set lines [second_run staged_beside {create_fitter_netlist -part SU10F256C7 -read_settings_files off}]
expect "a second staged run is refused naming the first" {[lsearch -glob $lines "Error (*): $busy"] >= 0}
expect "its result says why" {[lsearch -glob $lines "RESULT 1 ERROR: $busy"] >= 0}
expect "and it has no netlist" {[lsearch -exact $lines "EXISTS 0"] >= 0}
set lines [second_run legacy_beside {::zentor::legacy_fitter::run_legacy_fitter_flow}]
expect "a single-command fit beside it is refused naming the staged run" \
    {[lsearch -glob $lines "RESULT 1 $busy"] >= 0}
expect "and writes no report" {![file exists [file join $project output sample.fit.rpt]]}
puts $holder ""
flush $holder
expect "the staged run lets go of the lock when its netlist is deleted" \
    {[read_until $holder "RELEASED"] eq "RELEASED" && ![file exists [file join $project .zentor.lock]]}
set lines [second_run staged_after {create_fitter_netlist -part SU10F256C7 -read_settings_files off}]
expect "a staged run after it creates its netlist" {[lsearch -exact $lines "RESULT 0 "] >= 0}
puts $holder ""
catch {close $holder}

file delete -force $work
finish "staged fitter flow"

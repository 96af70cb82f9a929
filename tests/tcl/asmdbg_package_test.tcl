# The debug flows' Tcl package in a plain tclsh: the sample, fitted with the legacy fitter as
# scripts/fit_sample.tcl fits it, gets its FIT and FFIT pin files from the flow "fit_dump", equal to the
# reviewed ones, and the project fits again after; without an open project the set-up is refused;
# asmdbg_dump_ffit writes nothing. Each case runs in a child tclsh, as the package's state lives for the
# process.
# Usage: tclsh asmdbg_package_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [lindex $argv 0]
set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] asmdbg_package_work]
file delete -force $work
file mkdir $work

# Runs a script in a child tclsh with the packages on the path; its stdout and its exit status.
proc child {script} {
    global libdir work
    return [run_child_tclsh $libdir $work "" $script]
}

lassign [child {
    package require ::zentor::asmdbg
    puts "init: [catch {::zentor::asmdbg::asmdbg_initialize_debug_env} message] $message"
}] status output
expect "without an open project the set-up is a Tcl error" \
    {[string first "init: 1 ERROR: Open project does not exist. Open an existing project or create a new project." $output] >= 0}

set project [copy_sample [file join $work sample]]
set fit [file join $project output sample.fit]
set ffit [file join $project output sample.ffit]
lassign [child [string map [list @PROJECT@ $project] {
    package require ::zentor::legacy_fitter
    ::zentor::host::open_project @PROJECT@
    ::zentor::legacy_fitter::run_legacy_fitter_flow
    ::zentor::host::freeze_clock 1767225600
    package require ::zentor::asmdbg
    namespace import ::zentor::asmdbg::*
    puts "init: [catch {asmdbg_initialize_debug_env} message] $message"
    puts "run: [catch {asmdbg_run_flow fit_dump -fit -ffit} message] $message"
    puts "nosuch: [catch {asmdbg_run_flow nosuch} message] $message"
    cd [file dirname @PROJECT@]
    puts "dump: [catch {asmdbg_dump_ffit sample.ffit} message] $message"
    puts "refit: [catch {::zentor::legacy_fitter::run_legacy_fitter_flow} message] $message"
}]] status output
if {$status != 0} {puts $output}
expect "the fit and the flow run" {$status == 0}
expect "the set-up succeeds" {[string first "init: 0 " $output] >= 0}
expect "the flow succeeds" {[string first "run: 0 " $output] >= 0}
expect "an unknown flow is refused naming it and the flows, not as an internal error" \
    {[string match "*\nnosuch: 1 run_debug_flow: no debug flow is named \"nosuch\"; the flows are *custom, fit_dump\n*" $output]}
expect "asmdbg_dump_ffit succeeds" {[string first "dump: 0 " $output] >= 0}
expect "asmdbg_dump_ffit writes nothing" {![file exists [file join $work sample.ffit]]}
expect "the host's framework stays the process's: the project fits again after the set-up" \
    {[string first "refit: 0 " $output] >= 0}
set golden [file join $root tests golden asmdbg]
check "the FIT file is the reviewed one" {read_file $fit} [read_file [file join $golden sample.fit]]
check "the FFIT file is the reviewed one" {read_file $ffit} [read_file [file join $golden sample.ffit]]
expect "the FIT file ends with END;" {[string range [read_file $fit] end-4 end] eq "END;\n"}
expect "the FFIT file ends with // END; and no line end" {[string range [read_file $ffit] end-6 end] eq "// END;"}

# A project fitted by an earlier tclsh: the flows read the fitted project the fit saved, and write the
# same files.
file delete $fit $ffit
lassign [child [string map [list @PROJECT@ $project] {
    package require ::zentor::legacy_fitter
    ::zentor::host::open_project @PROJECT@
    ::zentor::host::freeze_clock 1767225600
    package require ::zentor::asmdbg
    puts "init: [catch {::zentor::asmdbg::asmdbg_initialize_debug_env} message] $message"
    # A second set-up opens the fitted project again in place of the first one's.
    puts "again: [catch {::zentor::asmdbg::asmdbg_initialize_debug_env} message] $message"
    puts "run: [catch {::zentor::asmdbg::asmdbg_run_flow fit_dump -fit -ffit} message] $message"
    puts "refit: [catch {::zentor::legacy_fitter::run_legacy_fitter_flow} message] $message"
}]] status output
if {$status != 0} {puts $output}
expect "after a fit by an earlier tclsh the set-up succeeds" {[string first "init: 0 " $output] >= 0}
expect "after a fit by an earlier tclsh a second set-up succeeds" {[string first "again: 0 " $output] >= 0}
expect "after a fit by an earlier tclsh the flow succeeds" {[string first "run: 0 " $output] >= 0}
expect "after the flows on the fitted project, the project fits again" {[string first "refit: 0 " $output] >= 0}
check "the FIT file of the fitted project is the reviewed one" {read_file $fit} \
    [read_file [file join $golden sample.fit]]
check "the FFIT file of the fitted project is the reviewed one" {read_file $ffit} \
    [read_file [file join $golden sample.ffit]]

# A project never fitted is refused in one line naming the folder, not as an internal error; nothing is
# written.
# The last line of a child tclsh that opens the project and sets the debug flows up on it.
proc set_up_in_child {project} {
    lassign [child [string map [list @PROJECT@ $project] {
        package require ::zentor::legacy_fitter
        ::zentor::host::open_project @PROJECT@
        package require ::zentor::asmdbg
        puts "init: [catch {::zentor::asmdbg::asmdbg_initialize_debug_env} message] $message"
    }]] status output
    return [lindex [split [string trimright $output] "\n"] end]
}
set unfitted [copy_sample [file join $work unfitted]]
check "a project never fitted is refused in one line naming it" {set_up_in_child $unfitted} \
    "init: 1 asmdbg_initialize_debug_env: $unfitted: the project was never fitted (no db/project.json)"
expect "the refusal of a project never fitted writes no file" {![file exists [file join $unfitted output]]}

# A project changed since its fit by an earlier tclsh is refused in one line, its earlier files kept.
write_file [file join $project project.json] "[read_file [file join $project project.json]] "
set before [read_file $fit]
check "a project changed since its fit is refused in one line" {set_up_in_child $project} \
    "init: 1 asmdbg_initialize_debug_env: $project: the project changed since it was fitted; fit it again"
check "the refusal of a changed project keeps the earlier FIT file" {read_file $fit} $before

file delete -force $work
finish asmdbg_package

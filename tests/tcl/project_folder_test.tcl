# A fitter run reads and writes inside its project folder only, fails with a reason when its files
# cannot be written, and a project whose settings file is not a regular file is refused at once.
# Usage: tclsh project_folder_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

lappend auto_path [lindex $argv 0]
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set work [file join [pwd] project_folder_work]
file delete -force $work
file mkdir $work

proc fresh_project {name} {
    global work
    return [copy_sample [file join $work $name]]
}

fit_process_effort_option fast
fit_process_device_option AUTO

# The run's database files as a run of revision "sample" reads, replaces and deletes them.
set segments {sample.map.psl sample.cmp.psl sample.cmp.hdb sample.cmp.cdb sample.asm.hdb sample.asm.cdb
    sample.asm_labs.ddb}

# Another project's db/ in the current directory: the run must leave every file of it as it was.
set elsewhere [file join $work elsewhere]
foreach name $segments {
    write_file [file join $elsewhere db $name] "other project $name"
}
set project [fresh_project own_db]
write_file [file join $project db sample.map.psl] "from synthesis"
write_file [file join $project db sample.asm.cdb] "stale assembler segment"
set out [open [file join $project zentor.ini] a]
puts $out "zfit_final_atom_dump=on"
close $out

set home [pwd]
cd $elsewhere
::zentor::host::open_project $project
expect "the run from another folder succeeds" {[catch {run_legacy_fitter_flow}] == 0}
cd $home
foreach name $segments {
    set path [file join $elsewhere db $name]
    expect "$name of the other project is untouched" \
        {[file exists $path] && [read_file $path] eq "other project $name"}
}
expect "the project's own db was used" \
    {[read_file [file join $project db sample.cmp.psl]] eq "from synthesis" &&
     ![file exists [file join $project db sample.asm.cdb]]}
expect "the final atom dump is in the project folder" {[file size [file join $project sample.fad]] > 0}
expect "and nowhere else" {![file exists [file join $elsewhere sample.fad]] &&
                           ![file exists [file join $project output sample.fad]]}

# An output "folder" that is a regular file cannot be written, not even by root: the run fails and
# writes no report.
set project [fresh_project output_is_a_file]
write_file [file join $project output] "not a folder"
::zentor::host::open_project $project
expect "an unwritable output folder fails the run" {[catch {run_legacy_fitter_flow}] == 1}

# A read-only project folder, where permissions hold (they do not for root).
set project [fresh_project read_only]
file attributes $project -permissions 0555
if {[catch {close [open [file join $project probe] w]}]} {
    ::zentor::host::open_project $project
    expect "a read-only project folder fails the run" {[catch {run_legacy_fitter_flow}] == 1}
    expect "and has no report" {![file exists [file join $project output sample.fit.rpt]]}
} else {
    puts "read-only project folder: skipped, permissions do not hold for this user"
}
file attributes $project -permissions 0755

# A settings file that is a directory, a FIFO or a device is refused unread with its name, instead of
# aborting, blocking or reading as empty.
set kinds {}
set project [fresh_project ini_directory]
file delete [file join $project zentor.ini]
file mkdir [file join $project zentor.ini]
lappend kinds directory $project
set project [fresh_project ini_fifo]
file delete [file join $project zentor.ini]
exec mkfifo [file join $project zentor.ini]
lappend kinds FIFO $project
set project [fresh_project ini_device]
file delete [file join $project zentor.ini]
file link -symbolic [file join $project zentor.ini] /dev/zero
lappend kinds device $project
foreach {kind project} $kinds {
    check_error "a settings file that is a $kind is refused" [list ::zentor::host::open_project $project] \
        "ERROR: zentor.ini: not a regular file"
}

file delete -force $work
finish "project folder"

# Runs the single-command fitter flow on a compiled project, as a user types it in tclsh:
#   tclsh scripts/fit_sample.tcl <library folder> <project folder> ?-effort <effort>? ?-device <part>? ?-debug?
# -effort and -device set the fitter effort and the part; without them the project's own settings stand.
# -debug also shows the flow's debug lines. The console shows the posted messages, then "Work finished."
# or "Work failed!" and the run's summary line (result, part, files written, errors and warnings); the
# report is written as <revision>.fit.rpt and <revision>.fit.json into the project's output folder.
# --help (or -h, -help) prints the usage. Exits 0 when the flow succeeded or the usage was asked for, 1 when
# it failed, 2 for a wrong command line.
set usage "usage: tclsh fit_sample.tcl <library folder> <project folder> ?-effort <effort>? ?-device <part>? ?-debug?"
if {[lsearch -exact {-h -help --help} [lindex $argv 0]] >= 0} {
    puts $usage
    exit 0
}
if {$argc < 2} {
    puts stderr $usage
    exit 2
}
lassign $argv libdir project
set effort ""
set device ""
set debug 0
set rest [lrange $argv 2 end]
while {[llength $rest] > 0} {
    set rest [lassign $rest word]
    switch -exact -- $word {
        -effort - -device {
            if {[llength $rest] == 0} {
                puts stderr "fit_sample.tcl: $word needs a value\n$usage"
                exit 2
            }
            set rest [lassign $rest [string range $word 1 end]]
        }
        -debug {
            set debug 1
        }
        default {
            puts stderr "fit_sample.tcl: unknown argument \"$word\"\n$usage"
            exit 2
        }
    }
}

lappend auto_path [file normalize $libdir]
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

if {$debug} {
    ::zentor::host::set_debug_print_level 3
}

if {[catch {::zentor::host::open_project $project} revision]} {
    puts stderr "Cannot open project $project: $revision"
    exit 1
}
puts "Fitting revision $revision of $project"

# An option value the fitter does not take is refused in one line, and nothing is fitted.
foreach {value command} [list $effort fit_process_effort_option $device fit_process_device_option] {
    if {$value ne "" && [catch {$command $value} refusal]} {
        puts stderr $refusal
        exit 1
    }
}

# A failed run is a Tcl error whose text is its reason. A run that failed on its own posted that reason
# already (error code ZENTOR); an internal error or a refused option is shown here.
if {[catch {run_legacy_fitter_flow} error options]} {
    if {$error ne "" && [lindex [dict get $options -errorcode] 0] ne "ZENTOR"} {
        puts stderr $error
    }
    exit 1
}
exit 0

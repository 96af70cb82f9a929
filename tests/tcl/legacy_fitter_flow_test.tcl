# The single-command fitter flow as a user types it in a plain tclsh: open a project, set options, run.
# Usage: tclsh legacy_fitter_flow_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [lindex $argv 0]
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

# A copy of the shipped sample, so the run writes its output outside the source tree.
set work [file join [pwd] legacy_fitter_flow_work]
proc fresh_project {name} {
    global work
    return [copy_sample [file join $work $name]]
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
# The report's flow summary names the part the run chose (the one the fitted project is saved with), in
# both forms.
regexp {"device": *"([^"]*)"} [read_file [file join $project db project.json]] -> chosen
expect "the fitted project names a part" {[string match "SU10F256*" $chosen]}
set report [read_file [file join $project output sample.fit.rpt]]
expect "the text report's flow summary names the chosen part" \
    {[regexp "\n--- sample / Flow Summary ---\n(\\|\[^\n\]*\n)*\\| Device +\\| $chosen +\\|\n" $report]}
expect "and says the run succeeded" {[regexp {\n\| Flow Status +\| Successful +\|\n} $report]}
expect "the JSON report's flow summary names the chosen part" \
    {[regexp "\"name\": \"Flow Summary\".*?\"Device\",\\s*\"$chosen\"" [read_file [file join $project output sample.fit.json]]]}
# The pin-out file beside the report lists the user's pins at the locations the project assigns.
set pinout [read_file [file join $project output sample.pin]]
expect "pin-out file names the chip" {[string first {CHIP  "sample"  ASSIGNED TO AN: } $pinout] >= 0}
expect "clk at its assigned location, marked as the user's" \
    {[regexp {\nclk +: A1 +: input +: [^:]*: [^:]*: [^:]*: Y +\n} $pinout]}
expect "dout at its assigned location" {[regexp {\ndout +: A8 +: output +: [^:]*: [^:]*: [^:]*: Y +\n} $pinout]}
expect "the pin-direction notice closes the legend" \
    {[string first " -- Pin directions (input, output or bidir) are based on device operating in user mode." $pinout] >= 0}

# Help runs nothing.
expect "help returns at once" {[catch {run_legacy_fitter_flow -h}] == 0}

# A part that does not exist is refused by the option command, naming it, and changes nothing: the run
# that follows fits with the project's own device assignment.
set project [fresh_project bad_part]
::zentor::host::open_project $project
expect "a bad part is refused by the option command" {[catch {fit_process_device_option NOSUCHPART} reason] == 1}
expect "and the refusal names it" {[string match "*NOSUCHPART*" $reason]}
expect "the run then fits with the project's own part" {[catch {run_legacy_fitter_flow}] == 0}
fit_process_device_option AUTO
set project [fresh_project again]
::zentor::host::open_project $project
expect "the next run succeeds" {[catch {run_legacy_fitter_flow}] == 0}

# An internal error in the middle of a run (a forced device that does not exist) reaches the script as
# one, with its module tag; the run still ended, so the next run in this interpreter works.
set project [fresh_project forced_bad_device]
set settings [open [file join $project zentor.ini] a]
puts $settings "sutil_set_device=NOSUCHPART"
close $settings
::zentor::host::open_project $project
set code [catch {run_legacy_fitter_flow} message]
expect "an internal error fails the run" {$code == 1}
expect "it reads as an internal error with its tag" \
    {$message eq "Internal Error: Zentor INI sutil_set_device's value is not a valid device. (MPP)"}
set project [fresh_project forced_device_cleared]
set settings [open [file join $project zentor.ini] a]
puts $settings "sutil_set_device="
close $settings
::zentor::host::open_project $project
expect "the run after it works" {[catch {run_legacy_fitter_flow}] == 0}

# The main job's script as a user runs it: by default the posted messages and the closing lines only,
# ending with the summary line; -debug adds the flow's debug lines.
set script [file normalize [file join [file dirname [info script]] .. .. scripts fit_sample.tcl]]
proc fit_sample {name args} {
    global script libdir
    set project [fresh_project $name]
    set status 0
    if {[catch {exec [info nameofexecutable] $script $libdir $project {*}$args 2>@1} output]} {
        # Tcl adds its own line after the output of a process that exited with a status.
        lassign $::errorCode kind pid status
        if {$kind ne "CHILDSTATUS"} {
            set status -1
        }
        set output [join [lrange [split $output \n] 0 end-1] \n]
    }
    return [list $status [split [string trimright $output \n] \n]]
}
lassign [fit_sample console] code lines
expect "the script succeeds" {$code == 0}
expect "fewer than 20 lines by default" {[llength $lines] < 20}
expect "no debug line by default" {[lsearch -exact $lines "Executing..."] < 0}
expect "Work finished. before the utilisation and the summary" {[lindex $lines end-2] eq "Work finished."}
expect "the utilisation line just above the summary" {[string match "Device utilisation: logic * / *" [lindex $lines end-1]]}
expect "the summary line ends the output" \
    {[string match "Fitter succeeded: part *; wrote *sample.fit.json, *sample.fit.rpt, *sample.pin; 0 errors, * warning*" \
        [lindex $lines end]]}
lassign [fit_sample console_debug -debug -effort fast] code lines
expect "debug lines when asked for" {$code == 0 && [lsearch -exact $lines "Executing..."] >= 0}
lassign [fit_sample console_bad_part -device NOSUCHPART] code lines
expect "a part the device data lack is refused in one line naming it, before any fit" \
    {$code == 1 && [string match "fit_process_device_option: \"NOSUCHPART\" is no value of part;*" [lindex $lines end]] &&
     [lsearch -glob $lines "Fitter *"] < 0}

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

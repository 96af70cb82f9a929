# Fits one shipped example into a folder of the build tree, once per CTest run, for the host scripts that
# read fitted examples (`fitted_example` in host_fixture.tcl). The folder is emptied first; a failed fit
# leaves no folder behind, so no script reads half a fit.
# Usage: tclsh fit_example.tcl <library folder> <example folder> <fitted folder>
source [file join [file dirname [info script]] .. tcl fixture harness.tcl]

lassign $argv libdir example fitted
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set name [file tail $example]
file delete -force $fitted
file mkdir [file dirname $fitted]
file copy $example $fitted
::zentor::host::open_project $fitted
set code [catch {run_legacy_fitter_flow} message]
expect "$name fits" {$code == 0}
if {$code != 0} {
    puts $message
    file delete -force $fitted
}
finish "$name fitted"

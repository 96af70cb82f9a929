# What the host-level scripts share: the check harness, their arguments (<library folder>
# <zen_project_info> <zen_gen_project>), the fitter packages, the source tree's root, a fresh work
# folder named after the script, and whole-file reading and writing.
source [file join [file dirname [info script]] .. tcl fixture harness.tcl]

lassign $argv libdir project_info gen_project
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] [file rootname [file tail $argv0]]_work]
file delete -force $work
file mkdir $work


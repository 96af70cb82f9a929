# The I/O groups example project through the single-command flow: its pins show in the VCCIO and I/O-ground
# group tables, its clock delay control atom and its DSP atoms in their tables.
# Usage: tclsh io_groups_example_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [lindex $argv 0]
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set example [file normalize [file join [file dirname [info script]] .. .. examples io_groups]]
set project [file join [pwd] io_groups_example_work]
file delete -force $project
file mkdir $project
file copy [file join $example project.json] $project

expect "open returns the revision" {[::zentor::host::open_project $project] eq "io_groups"}
expect "the example fits" {[catch {run_legacy_fitter_flow}] == 0}
set report [read_file [file join $project output io_groups.fit.rpt]]
foreach table {"I/O VCC" "I/O GND" "I/O VCC Groups" "I/O GND Groups" "Clock Delay Control"
               "Fitter DSP Block Usage Summary" "DSP Block Details"} {
    expect "the report has the $table table" {[string first "/ $table ---" $report] >= 0}
}
expect "VCCIO group A carries the output pin's current against its limit" \
    {[regexp {\|  A +\| 2 / 4 \( 50 % \) +\| 3.3V +\|  24 mA / 48 mA \( 50 % \)} $report]}
expect "the bidirectional pin is listed in its ground group with its current" \
    {[regexp {\|  A +\| bus +\| P5 +\| Bidirectional pin +\| 2.5V +\| 2.5 V +\| - +\| 8 mA} $report]}
expect "the clock delay control row names its source pin and delay chain" \
    {[regexp {\| clk_delay +\| clk +\| [^|]+\| Static +\| 3 +\|} $report]}
finish io_groups_example

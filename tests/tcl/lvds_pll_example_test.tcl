# The PLL and LVDS example project through the single-command flow: its PLL and its LVDS channels appear
# in the report's PLL and LVDS tables.
# Usage: tclsh lvds_pll_example_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [lindex $argv 0]
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set example [file normalize [file join [file dirname [info script]] .. .. examples lvds_pll]]
set project [file join [pwd] lvds_pll_example_work]
file delete -force $project
file mkdir $project
file copy [file join $example project.json] $project

expect "open returns the revision" {[::zentor::host::open_project $project] eq "lvds_pll"}
expect "the example fits" {[catch {run_legacy_fitter_flow}] == 0}
set report [read_file [file join $project output lvds_pll.fit.rpt]]
foreach table {"PLL Summary" "PLL Usage" "LVDS Receiver" "LVDS Transmitter"} {
    expect "the report has the $table table" {[string first "/ $table ---" $report] >= 0}
}
expect "the PLL's first clock runs at four times its input" \
    {[regexp {\| pll0 +\| oport_clock_out\[0\] +\| 4 +\| 1 +\| 400.00 MHz} $report]}
expect "the receiver reads its pin, rate and PLL" \
    {[regexp {\| rx0 +\| pll0 +\| None +\| 8 +\| rx_in +\| 400.0 Mbps \| pll0 \|} $report]}
expect "the summary shows the PLL's input frequency" {[regexp {\| Input Frequency 0 +\| 100.00 MHz} $report]}
finish lvds_pll_example

# The part a fitter script gives with fit_process_device_option is the compile's part: a part of another
# family than the synthesised netlist's is refused, and a Fixara part runs the Fixara checks.
# Usage: tclsh legacy_fitter_device_checks_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_device_checks_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

# A part of another family than the netlist's.
open_copy other_family
fit_process_device_option GR10F256C6
expect "a part of another family fails the run" {[run] == 1}
set messages [legacy_fitter_probe messages]
expect "it is refused with the family check's message" {[lsearch -index 0 $messages 11723] >= 0}
expect "the message names the part's family and the part" {
    [lindex [lsearch -index 0 -inline $messages 11723] 2] eq "Analysis and Synthesis (zentor_map) must be run using device family Grendal as value for --family option before running Fitter (zentor_fit) with device part GR10F256C6"
}

# The refused run changed nothing: a part of the netlist's family then fits the same project.
fit_process_device_option SU10F256C6
expect "a part of the netlist's family fits" {[run] == 0}

# A Fixara part on a netlist that no Fixara prototype compilation made: not a good netlist, no globals file.
open_copy fixara_unprepared
fit_process_device_option FX10F256C6
expect "a Fixara part on an unprepared netlist fails" {[run] == 1}
expect "netlist not good and globals file missing" {[posted_ids] eq {11753 11755}}

# After a fit, the netlist is a prototype's: without the region file, and then with both files, the
# Fixara part is refused as a netlist not prepared for Fixara.
open_copy fixara_prototype
fit_process_device_option AUTO
expect "the prototype fits" {[run] == 0}
fit_process_device_option FX10F256C6
expect "the Fixara run without files fails" {[run] == 1}
expect "globals and region files missing" {[posted_ids] eq {11755 11756}}
touch sample.gclk
touch sample.macr
expect "the Fixara run with both files fails" {[run] == 1}
expect "the netlist is not prepared for Fixara" {[posted_ids] eq {11757}}

# A Fixara project fits with its part given by option, and a second run is a prototype import compile.
open_copy fixara_project Fixara
touch sample.gclk
touch sample.macr
fit_process_device_option AUTO
expect "a Fixara project fits" {[run] == 0}
fit_process_device_option FX10F256C6
expect "its part given by option fits" {[run] == 0}

# A prototype whose last run selected the device without fitting (the auto option, which stays set).
open_copy fixara_unfitted
fit_process_auto_option
fit_process_device_option AUTO
expect "device selection alone succeeds" {[run] == 0}
fit_process_device_option FX10F256C6
expect "the Fixara run on an unsuccessful fit fails" {[run] == 1}
expect "the prototype fit was not successful, and its files are missing" {[posted_ids] eq {11754 11755 11756}}

cd $work
file delete -force $work
finish "legacy_fitter device checks"

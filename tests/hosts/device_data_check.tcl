# The device-data check as a person adding a device runs it: the shipped data pass, with the assembler's
# device proxy asked about every device its database covers; a copy with one pad pin left unmarked fails
# with one line naming the device, the pin and the missing mark.
# Usage: tclsh device_data_check.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

lassign [run_host $project_info --check-data] status output
check shipped_data_pass {set status} 0
expect shipped_data_closing_line {[regexp {^Device data check: \d+ devices and \d+ parts pass$} $output]}

set data [file join $work data]
file copy [file join $root platform data] $data
set korrin [file join $data devices_korrin.json]
set text [read_file $korrin]
set pin {{"name": "A1", "pads": [0], "bool": {"0": true}}}
set at [string first $pin $text]
expect korrin_has_a_marked_pin {$at >= 0}
write_file $korrin [string replace $text $at [expr {$at + [string length $pin] - 1}] {{"name": "A1", "pads": [0]}}]
lassign [run_host $project_info --check-data $data] status output
check unmarked_pad_pin_fails {set status} 1
check unmarked_pad_pin_line {lindex [split $output \n] 0} \
    {KR10: package 1 pin A1: is bonded to a pad but not marked an I/O pin (boolean 0)}
expect unmarked_pad_pin_count {[regexp {^Device data check: 1 fault in \d+ devices and \d+ parts$} [lindex [split $output \n] end]]}

# The oldest transceiver family's channels lie in a quad: a copy whose first transmitter channel of TV30GX
# names no container fails, naming the gid.
file delete -force $data
file copy [file join $root platform data] $data
set tavix [file join $data devices_tavix.json]
set text [read_file $tavix]
set channel {"name": "HSSI_TX_X11_Y2_N0", "container": 20000,}
expect tavix_gx_has_its_channel {[string first $channel $text] >= 0}
write_file $tavix [string map [list $channel {"name": "HSSI_TX_X11_Y2_N0",}] $text]
lassign [run_host $project_info --check-data $data] status output
check channel_outside_a_quad_fails {set status} 1
check channel_outside_a_quad_line {lindex [split $output \n] 0} \
    {TV30GX: gid 20010 (element 191) lies in no transceiver quad (element 397)}

finish device_data_check

# The device-data check as a person adding a device runs it: the shipped data pass, with the assembler's
# device proxy asked about every device its database covers; a copy with one pad pin left unmarked fails
# with one line naming the device, the pin and the missing mark.
# Usage: tclsh device_data_check.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

lassign [run_host $project_info --check-data] status output
check shipped_data_pass {set status} 0
expect shipped_data_closing_line {[regexp {^Device data check: \d+ devices and \d+ parts pass$} $output]}

set data [file join $work data]

# A fresh copy of the shipped data to break.
proc fresh_data {} {
    global root data
    file delete -force $data
    file copy [file join $root platform data] $data
}

# The check of the broken copy fails, and its output begins with the lines.
proc expect_faults {name lines} {
    global project_info data
    lassign [run_host $project_info --check-data $data] ::status ::output
    check ${name}_fail {set status} 1
    check ${name}_lines "lrange \[split \$output \\n\] 0 [expr {[llength $lines] - 1}]" $lines
}

fresh_data
set korrin [file join $data devices_korrin.json]
set text [read_file $korrin]
set pin {{"name": "A1", "pads": [0], "bool": {"0": true}}}
set at [string first $pin $text]
expect korrin_has_a_marked_pin {$at >= 0}
write_file $korrin [string replace $text $at [expr {$at + [string length $pin] - 1}] {{"name": "A1", "pads": [0]}}]
expect_faults unmarked_pad_pin \
    [list {KR10: package 1 pin A1: is bonded to a pad but not marked an I/O pin (boolean 0)}]
expect unmarked_pad_pin_count {[regexp {^Device data check: 1 fault in \d+ devices and \d+ parts$} [lindex [split $output \n] end]]}

# The oldest transceiver family's channels lie in a quad: a copy whose first transmitter channel of TV30GX
# names no container fails, naming the gid.
fresh_data
set tavix [file join $data devices_tavix.json]
set text [read_file $tavix]
set channel {"name": "HSSI_TX_X11_Y2_N0", "container": 20000,}
expect tavix_gx_has_its_channel {[string first $channel $text] >= 0}
write_file $tavix [string map [list $channel {"name": "HSSI_TX_X11_Y2_N0",}] $text]
expect_faults channel_outside_a_quad \
    [list {TV30GX: gid 20010 (element 191) lies in no transceiver quad (element 397)}]

# The shared families' clock lines between quads: a copy of VF30GX whose inter-quad path starts on a
# segment of quad 1 (the source is in quad 0), whose GPLL path names a quad control block as an inter-quad
# TX/RX line and whose GPLL line segment of quad 0's upper rows stands beside the quads fails with the
# three, naming the gids.
fresh_data
set velmoriv [file join $data devices_velmor_iv.json]
set text [read_file $velmoriv]
set segment {"loc": {"1": 1, "13": 12, "14": 5, "15": 2}, "name": "IQGPLLCLK_X12_Y5_N2"}
set path {"through": [20050, 20052, 20051]}
expect velmoriv_gx_has_its_gpll_lines {[string first $segment $text] >= 0 && [string first $path $text] >= 0}
write_file $velmoriv [string map [list $segment [string map {{"13": 12} {"13": 13}} $segment] \
    $path {"through": [20050, {"gid": 20018, "type": 548}, 20051]} \
    {20044, {"gid": 20014, "type": 548}} {20044, {"gid": 20034, "type": 548}}] $text]
expect_faults clock_lines \
    [list {VF30GX: the routing path from gid 20010 to gid 20024: its inter-quad line segment gid 20034 stands outside the quad of the source, where the line's first two segments are recorded} \
          {VF30GX: the routing path from gid 2000 to gid 20002 takes gid 20018 as an inter-quad TX/RX line (routing type 548), which is no inter-quad line segment (element 700)} \
          {VF30GX: gid 20052 (element 550, a GPLL line segment) stands in no transceiver quad's column and rows}]

# The fields and blocks the Zarvid groups count on: a copy of ZV30GX whose receiver PCS mode field is one
# bit short of its three blocks, whose second quad's number repeats the first's (the clock chain's
# positions) and whose die has a second calibration block beside the calibration buffers fails with the
# three.
fresh_data
set zarvid [file join $data devices_zarvid.json]
set asmgx [file join $data asmdb asmgx.json]
set text [read_file $zarvid]
set quad {"name": "HSSI_QUAD_X12_Y20_N0", "int": {"15": 1}}
set calibration {{"gid": 20047, "element": 589, "loc": {"13": 12, "14": 11, "15": 0}, "name": "HSSI_CAL_X12_Y11_N0", "int": {"0": 1, "22": 0}}}
expect zarvid_gx_has_its_second_quad {[string first $quad $text] >= 0 && [string first $calibration $text] >= 0}
write_file $zarvid [string map [list $quad {"name": "HSSI_QUAD_X12_Y20_N0", "int": {"15": 0}} $calibration \
    "$calibration,\n          [string map {20047 20099 Y11 Y12 {"14": 11} {"14": 12} {"22": 0} {"22": 1}} $calibration]"] $text]
set text [read_file $asmgx]
set field {"device": "ZV30GX", "type": 1081, "block_type": 218, "index": -1, "base": 2060,}
expect zarvid_gx_has_its_mode_field {[string first $field $text] >= 0}
write_file $asmgx [string map [list $field [string map {2060 2059} $field]] $text]
expect_faults zarvid_fields \
    [list {ZV30GX: the assembler database's arch group 1082 (block type 218, index -1) at bit 2048 reaches bit 2059 of arch group 1081 (block type 218, index -1): its field of bits_per_index bits per block of its gid list (DIRT 23) overlaps the other's} \
          {ZV30GX: the assembler database lists the calibration buffers (arch group 1169), which need exactly one calibration block (element 589), but the die has 2} \
          {ZV30GX: its central clock dividers (element 781, implementation 465, channel 0 of a CMU channel) stand in quads not numbered 0 to 1 (integer 15), the positions of the quads' clock chain}]

# The MZX hard IPs write the image, one field per group as long as the hard IPs' gid list: a copy whose
# hard-IP core clock divider field starts inside the mode field's second block fails, on VF30GX and on the
# engineering-sample device that shares its entries.
fresh_data
set asmgx [file join $data asmdb asmgx.json]
set text [read_file $asmgx]
set field {"device": ["VF30GX", "VF30GXES"], "type": 1480, "block_type": 228, "index": -1, "base": 3268,}
expect mzx_has_its_hard_ip_clock_divider_field {[string first $field $text] >= 0}
write_file $asmgx [string map [list $field [string map {3268 3266} $field]] $text]
expect_faults mzx_hard_ip_fields \
    [list {VF30GX: the assembler database's arch group 1465 (block type 228, index -1) at bit 3260 reaches bit 3266 of arch group 1480 (block type 228, index -1): its field of bits_per_index bits per block of its gid list (DIRT 23) overlaps the other's} \
          {VF30GXES: the assembler database's arch group 1465 (block type 228, index -1) at bit 3260 reaches bit 3266 of arch group 1480 (block type 228, index -1): its field of bits_per_index bits per block of its gid list (DIRT 23) overlaps the other's}]

# The 28 nm bank's value groups write one field per listed site of their block type: a copy of VL50GX
# whose right column's channel-PLL frequency select starts inside the LC PLL's regulator field, and whose
# last clock-enable field runs past the CRAM (14336 bits, grown for the generated writers' groups), fails
# with both, naming the groups.
fresh_data
set bank [file join $data asmdb asmgx_28nm.json]
set text [read_file $bank]
set select {"device": "VL50GX", "type": 3089, "block_type": 335, "index": -1, "base": 3360,}
set enable {"device": "VL50GX", "type": 3090, "block_type": 347, "index": -1, "base": 3534,}
expect vl50gx_has_its_right_column_channel_pll_fields {[string first $select $text] >= 0 && [string first $enable $text] >= 0}
write_file $bank [string map [list $select [string map {3360 3358} $select] $enable [string map {3534 14333} $enable]] $text]
expect_faults bank_fields \
    [list {VL50GX: the assembler database's arch group 3076 (block type 346) at bit 3354 reaches bit 3358 of arch group 3089 (block type 335): its field of bits_per_index bits for each of the 2 sites of its block type overlaps the other's} \
          {VL50GX: arch group 3090 (block type 347) takes CRAM bits 14333 to 14338, beyond the 14336 bits of its CRAM (space cram)}]

# The RLX IV model reads each quad's physical implementation and kind, each block's channel number and
# finds an LC PLL's LC tank through the database's relations: a copy of RV40GX whose quad 1 gives no
# implementation, whose quad 0 a kind that is neither up nor down, whose reference-clock divider no
# channel number and whose second LC goes to the third LC tank fails with the four, naming the gids.
fresh_data
set rlxiv [file join $data devices_rlx_iv.json]
set text [read_file $rlxiv]
set quad1 {"int": {"0": 1, "15": 1, "18": 0, "20": 17}}
set quad0 {"20": 16}
expect rlxiv_gx_has_its_quad_kinds {[string first $quad1 $text] >= 0 && [string first $quad0 $text] >= 0}
set divider {"container": 20000, "int": {"0": 1, "14": 0}}
expect rlxiv_gx_has_its_refclk_divider {[string first $divider $text] >= 0}
write_file $rlxiv [string map [list $quad1 {"int": {"15": 1, "18": 0, "20": 17}} $quad0 {"20": 18} \
    $divider {"container": 20000, "int": {"0": 1}}] $text]
set asmgx [file join $data asmdb asmgx.json]
set text [read_file $asmgx]
set relation {"name": "lc_cmu_to_lc_tank", "pairs": [[0, 0], [1, 1],}
expect rlxiv_gx_has_its_lc_relation {[string first $relation $text] >= 0}
write_file $asmgx [string map [list $relation {"name": "lc_cmu_to_lc_tank", "pairs": [[0, 0], [1, 2],}] $text]
expect_faults rlxiv_quads \
    [list {RV40GX: quad gid 20000 has the kind 18 (integer 20), neither an up quad (16) nor a down quad (17)} \
          {RV40GX: quad gid 20040 has no physical implementation (integer 0), which the RLX IV model reads of its quads} \
          {RV40GX: gid 20089 (element 783) lies in no transceiver quad (element 397) or has no channel number (integer 14)} \
          {RV40GX: gid 20077 (entry 1 of block type 233's gid list) goes by the relation "lc_cmu_to_lc_tank" to no LC tank (block type 231) that names its LC PLL}]

finish device_data_check

# The DQS example projects end to end: the fitter flow places each example's strobe logic (DQS delay chain,
# clock-phase selects, DLL, leveling delay chain, and the Sundra V example's SERDES receiver and
# transmitter) on the sites its location assignments name and routes the DLL, the strobes' local DQS buses
# and the SERDES clocks through the die's paths; the assembler host writes the
# reviewed listing, and a second assembly of the same fitted project writes the same bytes.
# Usage: tclsh dqs_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# Example, and the gid and element of each strobe atom (by name) in its fitted project.
foreach {example places} {
    dqs_sundrav {dll 1340 625 dqs~delay 1310 627 leveling 1330 743 addr_phase 1320 834 dqs_phase 1321 834
        dqs_enable_ctrl 1314 629 dqs_config 1316 636 lfifo 1318 1111 dll_offset 1342 626 rx 1610 1113
        tx 1621 1114 dqs2x_phase 1324 834 dq_phase 1325 834 pst0_phase 1326 834 pst_phase 1327 834
        seq_hr_phase 1328 834}
    dqs_generic {dqs_delay0 1310 627 dqs_enable0 1312 628 dqs_enable_ctrl0 1314 629 clk_div0 1316 631
        clk_div1 1317 631 dqs_delay1 1311 627}
    dqs_vl5 {dqs_delay0 1310 627 dqs_delay1 1311 627 dqs_enable_ctrl0 1314 629 clk_div0 1316 631
        leveling0 1330 743 dqs_phase0 1320 834 dq_phase0 1321 834 addr_phase0 1340 834 ck2x_phase0 1341 834
        dqs0_phase0 1342 834 dqs2x_phase0 1343 834 dq0_phase0 1344 834 dq2x_phase0 1345 834
        clkdiv_phase0 1346 834 pst0_phase0 1347 834 pst_phase0 1348 834 rsc0_phase0 1349 834
        rsc_phase0 1350 834}
    dqs_grendal {dqs_delay 1310 627 dqs_enable_ctrl 1314 629}
    dqs_vl5_datapath {dqs_config 1317 636 dqs_delay 1310 627 dqs_enable_ctrl 1314 629 clk_div 1316 631}
    dqs_generic_datapath {dqs_config 1316 636 dqs_delay 1310 627 dqs_enable_ctrl 1314 629}
} {
    set folder [fit_example $example $places]
    set listing [file join $folder output $example.bits.txt]
    set image [file join $folder output $example.zbits]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    if {$status != 0} {
        puts $output
        continue
    }
    expect "$example's listing is the reviewed one" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
    set first_listing [read_bytes $listing]
    set first_image [read_bytes $image]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles again" {$status == 0}
    expect "$example's second assembly writes the same listing and image" \
        {[read_bytes $listing] eq $first_listing && [read_bytes $image] eq $first_image}
}

# The VL5 bus-multiplexer completion (on by default, on a part of trait 13) gives no bits to the
# multiplexers the router left out: each strobe's bus-mode element serves two multiplexers and the design
# routes one, and the listing with the completion switched off is the same.
set folder [file join $work dqs_vl5]
write_file [file join $folder db zentor.ini] "asm_do_dqs_bus_hack=off\n"
lassign [run_host $assemble $folder] status output
expect "dqs_vl5 assembles without the bus-multiplexer completion" {$status == 0}
expect "the bus-multiplexer completion adds no bits" \
    {[read_bytes [file join $folder output dqs_vl5.bits.txt]] eq [read_bytes [file join $golden dqs_vl5.bits.txt]]}

# The VL5 clock-phase settings are written again at the complementary DQS block on a part of trait 13
# only: the same design on the device's other part writes each at its own block.
set lines [split [read_file [file join $work dqs_vl5 output dqs_vl5.bits.txt]] \n]
set folder [file join $work dqs_vl5_plain]
file copy [file join $root examples dqs_vl5] $folder
set project [file join $folder project.json]
write_file $project [string map {VL40F256C6 VL40F256C7} [read_file $project]]
::zentor::host::open_project $folder
expect "dqs_vl5 fits VL40F256C7" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
expect "dqs_vl5 assembles on VL40F256C7" {$status == 0}
set plain [split [read_file [file join $folder output dqs_vl5.bits.txt]] \n]
# Lines of one listing that the other lacks.
proc lines_not_in {these those} {
    set result {}
    foreach line $these {
        if {[lsearch -exact $those $line] < 0} {
            lappend result $line
        }
    }
    return $result
}
expect "the other part writes no line the trait-13 part does not" \
    {[lines_not_in $plain $lines] eq {{part VL40F256C7}}}
expect "the lines only the trait-13 part writes are the complementary writes at DQS block 1" \
    {[lines_not_in $lines $plain] eq [lrange {
        {part VL40F256C6} {52 1 1 1 1067} {52 1 6 1 1094} {52 1 1 1 1139} {52 1 0 1 1142} {52 1 0 1 1070}
        {52 1 5 1 1125} {52 1 0 1 1146} {52 1 1 1 1151} {52 1 1 1 1547} {52 1 4 1 1596} {52 1 1 1 1867}
        {52 1 0 1 1870} {52 1 0 1 1550} {52 1 5 1 1629} {52 1 0 1 1874} {52 1 1 1 1879} {52 1 1 1 1555}
        {52 1 6 1 1662} {52 1 0 1 1558} {52 1 7 1 1695} {52 1 1 1 1883} {52 1 0 1 1886} {52 1 4 1 1724}
        {52 1 1 1 1563} {52 1 5 1 1757} {52 1 1 1 1891} {52 1 0 1 1894} {52 1 1 1 1567} {52 1 7 1 1791}
        {52 1 1 1 1571} {52 1 4 1 1820} {52 1 1 1 1899} {52 1 0 1 1902} {52 1 1 1 1575} {52 1 6 1 1854}
        {52 1 1 1 1907} {52 1 0 1 1910}
    } 0 end]}

# A strobe's delays are settings of the pin on its DQS pad: a delay chain whose DQS pad holds no pin, or
# a pin there without the setting the device's groups read, is refused naming the chain, and so is a
# strobe-path delay chain whose delay controls its block's DQS configuration does not drive; none ends
# with an internal error.
foreach {name example edits message} {
    strobe_pad_without_a_pin dqs_generic_datapath
        {{"value": "PIN_A1"} {"value": "PIN_A2"}}
        {DQS delay chain "dqs_delay" (id 3): the strobe pad of its DQS site holds no pin; the strobe pin there holds the delays its DQS site is configured with}
    strobe_pin_without_a_delay dqs_grendal
        {{"149": 3, "19": 1, "304": 6} {"149": 3, "304": 6}}
        {DQS delay chain "dqs_delay" (id 1): the strobe pad of its DQS site holds pin "dqs", which has no uint setting 19; the strobe pin there holds the delays its DQS site is configured with}
    t7_control_open dqs_generic_datapath
        {{{"from": [2, 536, 3], "to": [5, 269, 3]},} {}}
        {delay chain "dqs~t7" (id 5): its input port 269\[3\] is open; at its site it takes that input from output 536 of its DQS block's configuration}
    t11_control_tied dqs_vl5_datapath
        {{{"from": [1, 4612, 0], "to": [6, 269, 7]}} {{"const": "gnd", "to": [6, 269, 7]}}}
        {delay chain "postamble~t11_disable" (id 6): its input port 269\[7\] is tied to a constant; at its site it takes that input from output 4612 or 4661 of its DQS block's configuration or enable control}
    enable_control_beside_t11s_it_does_not_drive dqs_vl5_datapath
        {DQSENABLECTRL_X0_Y0_N0 DQSENABLECTRL_X9_Y0_N1
         {{"from": [3, 525, 0], "to": [6, "DB_DATA_IN", 0]}} {{"const": "gnd", "to": [6, "DB_DATA_IN", 0]}}
         {{"from": [3, 525, 0], "to": [7, "DB_DATA_IN", 0]}} {{"const": "gnd", "to": [7, "DB_DATA_IN", 0]}}}
        {DQS enable control "dqs_enable_ctrl" (id 3): its DQS block holds a T11 delay chain, and its output 525 does not drive the data input (19) of both T11 chains of the block, the disabling and the enabling one, alone}
} {
    check_refused_edits $name $name $example $edits $message
}

file delete -force $work
finish "DQS examples"

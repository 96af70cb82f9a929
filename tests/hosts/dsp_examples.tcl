# The DSP example end to end: the fitter puts each multiplier and mac_out on the sites its group's mode
# gives it in one DSP block of KR20 (or where the project assigns it), the assembler host writes the
# reviewed listing through libbitsdsp.so, with its DSP block rows, and tells each mac_out once. The VL5
# hard block's LEIM and row-clock routing is selected on VL40.
# Usage: tclsh dsp_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]
source [file join [file dirname [info script]] dsp_fixture.tcl]

# Block 0 (gid 6000, X 20, Y 1) holds the one-adder pair: its mac_out at index 0 (output row gid 6200),
# its multipliers on local rows 0 and 2 (Y 7 and 5: multiplier sites 6106 and 6104). The 9-bit
# multiplier's output-only group needs a block of its own mode: block 1 (Y 9), index 0, row 0 (Y 15).
# The scan chain s0 -> s1 (two more 9-bit output-only groups) follows it there: rows 1 and 2, indexes 1
# and 2.
set output [check_dsp_example dsp_korrin DSP {
        m0 6106 281 m1 6104 281 sum 6200 282 m2 6114 281 p 6208 282
        s0 6112 281 t0 6210 282 s1 6110 281 t1 6212 282
    } {"ACIDMAC: mac_index 0 atom_id 22 " "ACIDMAC: mac_index 1 atom_id 24 " "ACIDMAC: mac_index 1 atom_id 26 " "ACIDMAC: mac_index 1 atom_id 28 "}]

# The same groups with the one-adder pair's signs, its add/subtract and its clock enable driven by a pin:
# block 0 also routes them from the logic array (the signs and add/subtract through their fast muxes),
# on the same sites.
check_dsp_example dsp_korrin_controls DSP {
        m0 6106 281 m1 6104 281 sum 6200 282 m2 6114 281 p 6208 282
        s0 6112 281 t0 6210 282 s1 6110 281 t1 6212 282
    } {"ACIDMAC: mac_index 0 atom_id 22 " "ACIDMAC: mac_index 1 atom_id 24 " "ACIDMAC: mac_index 1 atom_id 26 " "ACIDMAC: mac_index 1 atom_id 28 "}

# An accumulator on block 0: its multiplier on local row 2 (Y 5), the row the accumulating mode takes, and
# its mac_out at index 1. The signs, zero-accumulate and add/subtract are registered at both stages on
# clock 1 and clear 1, so the block's control-register selects write their second line.
check_dsp_example dsp_korrin_accum DSP {m0 6104 281 acc 6202 282} {"ACIDMAC: mac_index 0 atom_id 22 "}

# An output-only 18-bit group on block 0 whose result bits 0, 1 and 9 leave through output lines 0, 1 and
# 9 of local row 0, bit 1 inverted: the row-output inversion groups of logical bits 0 and 1 write 0 and 1,
# and the lower and upper output-order groups of line 0 (line 9 in the upper half) write logical order 0.
set output [check_dsp_example dsp_korrin_outputs DSP {m0 6106 281 p 6200 282} {"ACIDMAC: mac_index 0 atom_id 21 "}]
check "dsp_korrin_outputs writes the row-output groups" \
    [list lrange [split [read_file $listing] \n] end-12 end-1] [list \
    "41 0 0 1 224768" "41 0 1 1 224833" \
    "41 0 0 0 224896" "41 0 0 0 224897" "41 0 0 0 224898" "41 0 0 0 224899" "41 0 0 0 224900" \
    "41 0 0 0 225056" "41 0 0 0 225057" "41 0 0 0 225058" "41 0 0 0 225059" "41 0 0 0 225060"]

# An assigned mac_out takes its group into the block it names: the output-only group on block 3's index
# 2 (Y 25; the output row's name counts the output rows of the die), its multiplier on local row 2 (Y 29)
# with it; the other group keeps block 0.
set folder [file join $work dsp_korrin_assigned]
file copy [file join $root examples dsp_korrin] $folder
set project [file join $folder project.json]
set text [read_file $project]
set assignment {"instances": [{"path": "top|prod|p", "options": [{"var": "LOCATION", "kind": "location", "value": "DSPOUT_X21_Y25_N26"}]}],
  "atoms": [}
write_file $project [string map [list "\"atoms\": \[" $assignment] $text]
::zentor::host::open_project $folder
expect "the assigned design fits" {[catch {run_legacy_fitter_flow}] == 0}
foreach {name gid element} {p 6226 282 m2 6128 281 sum 6200 282} {
    check "the assigned design places $name" {site_of $folder $name} [list $gid $element]
}
lassign [run_host $assemble $folder] status output
expect "the assigned design assembles" {$status == 0}
if {$status != 0} {
    puts $output
}

# Korrin: a mac_out without mode bits (its setting's default, output only, is no bit); a multiplier left
# at its default width (two bits: 9) beside an 18-bit one; a clear index past the block's four; one
# source driving two clears of a block, one inverted; a sign at another bus index than 65535; a product
# into another port than the mac_out's data input; a mac_out that asks for rounding and saturation, which
# the Korrin block does not have (refused rather than assembled without them).
check_refusals dsp_korrin {
    no_mode_bit {"hpath": "top|prod|p", "bits": [30]} {"hpath": "top|prod|p"}
        {DSP output atom "p" (id 24): sets none of the mode bits 30 (output only)*}
    two_widths
        {"top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}
        {"top|dot|m1", "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}
        {DSP multiplier atom "m1" (id 21): base width 9 (CGA_UINT_MAC_BASE_WIDTH), but DSP multiplier atom "m0" (id 20) in the same DSP block has 18;*}
    clear_index {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]} {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 7]}
        {DSP output atom "sum" (id 22): CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS gives output port 3 clear 7; a Korrin DSP block has clocks and clears 0 to 3*}
    clear_inversions {"to": [21, "DB_CLEAR", 0], "inverted": true} {"to": [21, "DB_CLEAR", 0]}
        {DSP multiplier atom "m1" (id 21): its clear (port 6, index 0) is not inverted, but DSP multiplier atom "m0" (id 20) in the same DSP block takes the same source inverted;*}
    sign_index {"to": [22, 169, 65535]} {"to": [22, 169, 0]}
        {DSP output atom "sum" (id 22): its sign A (input port 169, bus index 65535) is not connected;*}
    product_port {"from": [20, "DB_DATA_OUT", 0], "to": [22, 12, 0]} {"from": [20, "DB_DATA_OUT", 0], "to": [22, 28, 0]}
        {DSP multiplier atom "m0" (id 20): its product (output port 3, bit 0) drives input port 28 of atom "sum" (id 22); it must drive the data input (port 12) of a DSP output atom*}
    korrin_round_saturate
        {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]}
        {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0], "CGA_UINT_VEC_MAC_ROUND_SATURATE": [284, 1, 0, 16]}
        {DSP output atom "sum" (id 22): CGA_UINT_VEC_MAC_ROUND_SATURATE asks for rounding or saturation of input port 284; a Korrin DSP block has neither rounding nor saturation}
}

# Tavix (TV10): block 0 (gid 6000, X 8, Y 1) holds a 9-bit output-only multiplier on row 0 (Y 4, site
# 6106; its mac_out at index 0, output row 6206) and an 18-bit one-adder pair on rows 2 and 3 (Y 2 and 1,
# sites 6102 and 6100; index 4, output row 6202): two rows, two modes. The head of the scan chain is
# assigned to the last row of block 1 (Y 5, site 6108, output row 6208); its A scan output feeds the A
# input of the multiplier on block 0's row 0.
set output [check_dsp_example dsp_tavix Tavix {
        m0 6106 281 p0 6206 282 m1 6102 281 m2 6100 281 sum 6202 282 mu 6108 281 pu 6208 282
    } {"ACIDMAC: mac_index 0 atom_id 21 " "ACIDMAC: mac_index 0 atom_id 24 " "ACIDMAC: mac_index 1 atom_id 26 "}]
# The Tavix controls: block 0 holds an accumulator in each half (ma on row 0, Y 4, site 6106, with acc at
# index 0, output row 6206; mb on row 2, Y 2, site 6102, with acc2 at index 4, output row 6202), block 1
# the dynamic-mode group (md on its row 0, Y 8, site 6114; dyn at index 0, output row 6214). Their
# rounding, saturation and sign-mode controls come from pins through the blocks' input lines.
check_dsp_example dsp_tavix_controls Tavix {
        ma 6106 281 acc 6206 282 mb 6102 281 acc2 6202 282 md 6114 281 dyn 6214 282
    } {"ACIDMAC: mac_index 0 atom_id 21 " "ACIDMAC: mac_index 0 atom_id 23 " "ACIDMAC: mac_index 1 atom_id 25 "}
# A group the placer cannot lay out fails the fit naming it by its mac_out, with what it asks of a block:
# the one adder turned into two adders needs a whole Tavix block, and the output-only groups hold a row of
# each of TV10's two blocks.
set folder [file join $work dsp_tavix_no_room]
file copy [file join $root examples dsp_tavix] $folder
set project [file join $folder project.json]
write_file $project [string map [list {"CGA_UINT_MAC_MODE": 3} {"CGA_UINT_MAC_MODE": 5}] [read_file $project]]
lassign [run_host [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder] status posts
expect "a DSP group without room fails the fit" {$status != 0}
expect "the fit names the group by its mac_out and what it asks of a block" {[string first \
    "Error (170008): Can't place the DSP group of top|dot|sum -- no DSP block of part TV10F256C6 has room left for its mode 5, base width 18 and 2 multiplier(s)" \
    $posts] >= 0}
expect "the fit does not report it as a count of DSP blocks" {[string first "instance(s)" $posts] < 0}

# A project opened after the assigned one keeps none of its sites.
check_reversed dsp_korrin
check_reversed dsp_tavix
check_reversed dsp_calvex

# Calvex (CX10): block 0 (gid 6000, X 8, Y 1) holds the one-adder group: its mac_out on the block's
# output site (6200, Y 1), m0 on row 0 (Y 5, site 6103) and m1 on row 1 (Y 4, 6102), m1's A operand
# scan-fed from m0's A scan output. Block 1 (Y 6) holds the 36 x 36 group: wide on its output site
# (6201), w0 to w3 on rows 0 to 3 (Y 10 to 7, sites 6107 to 6104).
set output [check_dsp_example dsp_calvex Calvex {
        sum 6200 282 m0 6103 281 m1 6102 281
        wide 6201 282 w0 6107 281 w1 6106 281 w2 6105 281 w3 6104 281
    } {"ACIDMAC: mac_index 0 atom_id 22 " "ACIDMAC: mac_index 1 atom_id 34 "}]
lassign [run_host $assemble $folder] status output
expect "dsp_calvex assembled again gives the same bytes" \
    {$status == 0 && [read_bytes $listing] eq [read_bytes [file join $golden dsp_calvex.bits.txt]]}

# The 36 x 36 group alone on block 0 (w0 to w3 on rows 0 to 3, Y 5 to 2, sites 6103 to 6100; its mac_out
# on the block's output site 6200), every operand, product and result registered on constant clocks and
# clears: the block's upper data registers and the product registers write their clock and clear selects.
check_dsp_example dsp_calvex_registers Calvex {
        w0 6103 281 w1 6102 281 w2 6101 281 w3 6100 281 wide 6200 282
    } {"ACIDMAC: mac_index 0 atom_id 34 "}

# Well-formed projects whose DSP atoms a Calvex block cannot take fit, and the assembler refuses each in
# one line naming the atom and the input or setting: a routed clock (the fitted project does not say which
# block input it enters), a one adder without its add/subtract input, a scan-fed bit from the wrong bit of
# the scan output, a multiplier without its sign input or with another sign than its block's, a mac_out
# in a mode the block has not, a clock enable without its clock.
set calvex_refusals {
    routed_clock {{"const": "gnd", "to": [22, 281, 65535]},}
        {{"const": "gnd", "to": [22, 281, 65535]}, {"from": [1, "DB_DATA_OUT", 0], "to": [20, "DB_CLOCK", 0]}, {"const": "vcc", "to": [20, "DB_CLOCK_ENABLE", 0]},}
        {DSP multiplier atom "m0" (id 20): its register control input port 7, index 0 is driven by a routed signal;*}
    no_add_sub {{"const": "gnd", "to": [22, 281, 65535]},} {}
        {DSP output atom "sum" (id 22): its input port 281 is not connected; a Calvex DSP block reads it in the one adder mode*}
    scan_bit {{"from": [20, 106, 3], "to": [21, 273, 3]}} {{"from": [20, 106, 4], "to": [21, 273, 3]}}
        {DSP multiplier atom "m1" (id 21): input port 273, index 3 comes from output port 106 bit 4 of DSP multiplier atom "m0" (id 20);*}
    open_sign {{"const": "gnd", "to": [21, 169, 65535]},} {}
        {DSP multiplier atom "m1" (id 21): its sign (input port 169) is not connected; a Calvex DSP block reads it*}
    other_sign {{"const": "gnd", "to": [21, 169, 65535]}} {{"const": "vcc", "to": [21, 169, 65535]}}
        {DSP multiplier atom "m1" (id 21): its input port 169 differs from that of DSP multiplier atom "m0" (id 20)*}
    mode_2 {"CGA_UINT_MAC_MODE": 3} {"CGA_UINT_MAC_MODE": 2}
        {DSP output atom "sum" (id 22): its mode (CGA_UINT_MAC_MODE) is 2; a Calvex DSP block works as output only (0)*}
    enable_alone {{"const": "gnd", "to": [22, 281, 65535]},}
        {{"const": "gnd", "to": [22, 281, 65535]}, {"const": "vcc", "to": [20, "DB_CLOCK_ENABLE", 0]},}
        {DSP multiplier atom "m0" (id 20): its clock (input port 7, index 0) and clock enable (input port 8, index 0) are not both connected*}
}
check_refusals dsp_calvex $calvex_refusals

# Parvex (MI10): blocks of one row at X 8, Y 1 and 3 (gids 6000 and 6001), two multiplier sites and two
# output rows each at the block's own place, by Z. The 18-bit multiplier takes block 0's whole row (Z 0,
# site 6100; its registered mac_out at index 0, output row 6200); the 9-bit one is assigned to Z 1 of
# block 1 (site 6103), so its mac_out takes index 1 (output row 6203).
set output [check_dsp_example dsp_parvex Parvex {
        m18 6100 281 p18 6200 282 m9 6103 281 p9 6203 282
    } {"ACIDMAC: mac_index 0 atom_id 21 " "ACIDMAC: mac_index 1 atom_id 23 "}]
check_reversed dsp_parvex

# Parvex: the block only passes its product out, so an accumulator mac_out is refused; it has one clock
# and one clear (index 0) and one line of each control kind; it rounds and saturates nothing.
check_refusals dsp_parvex {
    parvex_accumulator {"top|half|p9", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}}
        {"top|half|p9", "settings": {"uint": {"CGA_UINT_MAC_MODE": 1}}}
        {DSP output atom "p9" (id 23): its mode is 1 (CGA_UINT_MAC_MODE); a Parvex DSP block only passes its product out (mode 0, output only)}
    parvex_clock_index {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]} {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 1, 0]}
        {DSP output atom "p18" (id 21): CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS gives output port 3 clock 1; a Parvex DSP block has one clock and one clear, index 0}
    parvex_two_clocks {"from": [1, "DB_DATA_OUT", 0], "to": [21, "DB_CLOCK", 0]} {"from": [2, "DB_DATA_OUT", 0], "to": [21, "DB_CLOCK", 0]}
        {DSP output atom "p18" (id 21): its clock (port 7, index 0) is driven by atom "x0" (id 2), but DSP multiplier atom "m18" (id 20) in the same DSP block takes its clock from atom "clk" (id 1); a Parvex DSP block has one clock line}
    parvex_round_saturate {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]}
        {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0], "CGA_UINT_VEC_MAC_ROUND_SATURATE": [289, 0, 0, 8]}
        {DSP output atom "p18" (id 21): CGA_UINT_VEC_MAC_ROUND_SATURATE asks for rounding or saturation of input port 289; a Parvex DSP block has neither rounding nor saturation}
}

# Grendal (VT10, base family 51; a block of 4 rows, two multipliers a row told apart by Z, mac_out index k
# at Y + 2 or Y, Z 2 + k % 4). The scan chain mh -> mm -> mt of 18-bit output-only groups: its head and
# middle are assigned to rows 0 and 1 of block 1 (Y 8 and 7, Z 0: sites 6114 and 6112; indexes 0 and 2,
# output rows 6212 and 6214), the tail takes row 0 of block 0 (Y 4, site 6106; index 0, output row 6204),
# so that the chain runs from one block into the next. The two-adder group with its round and saturate
# input takes block 0's other half: index 4 (output row 6200), rows 2 and 3 (Y 2 and 1, Z 0 and 1).
set output [check_dsp_example dsp_grendal Grendal {
        mh 6114 281 ph 6212 282 mm 6112 281 pm 6214 282 mt 6106 281 pt 6204 282
        m0 6102 281 m1 6103 281 m2 6100 281 m3 6101 281 sum 6200 282
    } {"ACIDMAC: mac_index 0 atom_id 25 " "ACIDMAC: mac_index 0 atom_id 30 " "ACIDMAC: mac_index 1 atom_id 21 " "ACIDMAC: mac_index 1 atom_id 23 "}]
check_reversed dsp_grendal

# The same groups with the two-adder group's round and saturate inputs registered at both stages: the
# block's round and saturate register clock selects are written, on the same sites.
check_dsp_example dsp_grendal_registers Grendal {
        mh 6114 281 ph 6212 282 mm 6112 281 pm 6214 282 mt 6106 281 pt 6204 282
        m0 6102 281 m1 6103 281 m2 6100 281 m3 6101 281 sum 6200 282
    } {"ACIDMAC: mac_index 0 atom_id 25 " "ACIDMAC: mac_index 0 atom_id 30 " "ACIDMAC: mac_index 1 atom_id 21 " "ACIDMAC: mac_index 1 atom_id 23 "}

# The Grendal controls of the loopback, shift and chain-out modes, each group in a half of its own: the
# loopback pair on block 0's row 0 (Y 4, Z 0 and 1: sites 6106 and 6107; index 0, output row 6204) with a
# routed loop zero, the shift group in block 0's other half (row 2, sites 6102 and 6103; index 4, output
# row 6200) with routed shift and rotate inputs, and the accumulator with chain-out in block 1's upper
# half (rows 0 and 1, sites 6114, 6115, 6112 and 6113; index 0, output row 6212) with a routed zero
# chain-out, its four multipliers a cascade whose last scan output is registered (the scan-out delay).
check_dsp_example dsp_grendal_chains Grendal {
        l0 6106 281 l1 6107 281 loop 6204 282 s0 6102 281 s1 6103 281 shift 6200 282
        c0 6114 281 c1 6115 281 c2 6112 281 c3 6113 281 acc 6212 282
    } {"ACIDMAC: mac_index 0 atom_id 22 " "ACIDMAC: mac_index 0 atom_id 25 " "ACIDMAC: mac_index 1 atom_id 28 "}

# Scan chains the placer lays out itself: with the location assignments of a chain's atoms dropped (all of
# them, or one link's), whatever order the groups come in, the placer puts each downstream multiplier where
# the block's scan routing reaches it from its upstream one, and the design assembles.
foreach {example paths} {
    dsp_tavix {top|tap|mu top|tap|pu}
    dsp_grendal {top|chain|mh}
    dsp_grendal {top|chain|mm}
    dsp_grendal {top|chain|mh top|chain|mm}
} {
    set name "$example without the locations of [join $paths {, }]"
    set folder [file join $work ${example}_chain_[llength $paths]_[string map {| _} [lindex $paths 0]]]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    foreach path $paths {
        set pattern [format {(\{"path": "%s", "options": )\[[^\]]*\]} [string map {| \\|} $path]]
        expect "$name: the example assigns $path" {[regsub $pattern $text {\1[]} text] == 1}
    }
    write_file $project $text
    fit_and_assemble $name $folder $assemble
}

# A scan chain the placer has to look ahead for: dsp_korrin's chain s0 -> s1 made four 9-bit output-only
# groups long (s2 and s3 follow s1 bit for bit). The output-only group p takes row 0 of block 1 first, so
# the chain's head, placed in the first free row there (row 2), would leave its tail no row: the block
# below holds the one-adder pair, of another mode. The placer tries the head's other places until the
# whole chain fits (block 2, rows 0 to 6), and the design assembles.
set folder [file join $work dsp_korrin_chain_of_four]
file delete -force $folder
file copy [file join $root examples dsp_korrin] $folder
set project [file join $folder project.json]
set atoms {}
set links {}
foreach {mult out up} {40 41 27 42 43 40} {
    append atoms "    {\"id\": $mult, \"type\": \"CDB_ATOM_MAC_MULT\", \"name\": \"s$mult\", \"hpath\": \"top|chain|s$mult\", \"settings\": {\"uint_vec\": {\"CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS\": \[12, 9\]}}},\n"
    append atoms "    {\"id\": $out, \"type\": \"CDB_ATOM_MAC_OUT\", \"name\": \"t$out\", \"hpath\": \"top|chain|t$out\", \"bits\": \[30\]},\n"
    append links "    {\"const\": \"gnd\", \"to\": \[$mult, 169, 65535\]},\n    {\"const\": \"gnd\", \"to\": \[$mult, 170, 65535\]},\n"
    for {set bit 0} {$bit < 9} {incr bit} {
        append links "    {\"from\": \[$up, 106, $bit\], \"to\": \[$mult, 12, $bit\]},\n"
    }
    append links "    {\"from\": \[6, \"DB_DATA_OUT\", 0\], \"to\": \[$mult, 13, 0\]},\n"
    append links "    {\"from\": \[$mult, \"DB_DATA_OUT\", 0\], \"to\": \[$out, 12, 0\]},\n"
}
set text [read_file $project]
expect "the chain of four: the example lists its atoms and connections" \
    {[string first "\"atoms\": \[\n" $text] >= 0 && [string first "\"connections\": \[\n" $text] >= 0}
write_file $project [string map [list "\"atoms\": \[\n" "\"atoms\": \[\n$atoms" \
    "\"connections\": \[\n" "\"connections\": \[\n$links"] $text]
fit_and_assemble "a Korrin scan chain of four groups behind an output-only group" $folder $assemble
foreach {name gid} {s0 6122 s1 6120 s40 6118 s42 6116} {
    check "the chain of four places $name on block 2" [list site_of $folder $name] [list $gid 281]
}

# A chain no layout holds: s1 made 18 bits wide cannot share s0's block (one width a block) and cannot take
# s0's scan output from the block above (a chain into a block keeps its width). The search tries each of
# s0's places and the fit fails naming the chain's group, as a group without room.
set folder [file join $work dsp_korrin_chain_of_two_widths]
file delete -force $folder
file copy [file join $root examples dsp_korrin] $folder
set project [file join $folder project.json]
set text [read_file $project]
set s1 {"name": "s1", "hpath": "top|chain|s1", "settings": }
expect "the two-width chain: the example holds s1" {[string first $s1 $text] >= 0}
write_file $project [string map [list $s1 "$s1{\"uint\": {\"CGA_UINT_MAC_BASE_WIDTH\": 18}, "] \
    [string map [list "$s1{" $s1] $text]]
lassign [run_host [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder] status posts
expect "a chain no block holds fails the fit" {$status != 0 && [string first "Internal Error" $posts] < 0}
expect "the fit names the chain's group left" {[string first \
    "Error (170008): Can't place the DSP group of top|chain|t1 -- no DSP block of part KR20F256C6 has room left for its mode 0, base width 18 and 1 multiplier(s), in a scan chain" \
    $posts] >= 0}

# Well-formed projects whose DSP atoms a Grendal block cannot take fit, and the assembler refuses each in
# one line naming the atom and the setting or input, before the MAC model stops with an internal error
# (the project loader already refuses a mac_out mode and a base width the block does not have): a control
# the mode cannot use driven (the two-adder output's accumulator zero); a round width at the mode's full
# width (no round bit); a clock index past the block's four; a scan chain into a mode that does not
# cascade (one adder); a sign at another bus index.
set grendal_refusals {
    unused_control {"to": [30, 289, 65535]} {"to": [30, 277, 65535]}
        {DSP output atom "sum" (id 30): its accumulator zero input (port 277) is driven; a Grendal DSP block in two adders mode takes it unconnected or constant}
    full_round_width {[283, 1, 0, 20,} {[283, 1, 0, 38,}
        {DSP output atom "sum" (id 30): its round input (port 283) rounds at width 38 (CGA_UINT_VEC_MAC_ROUND_SATURATE); a Grendal DSP block in two adders mode rounds widths up to 32}
    clock_index {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]} {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 4, 0]}
        {DSP output atom "sum" (id 30): CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS gives port 3 clock 4; a Grendal DSP block has clocks and clears 0 to 3}
    chain_mode
        {{"id": 25, "type": "CDB_ATOM_MAC_OUT", "name": "pt", "hpath": "top|chain|pt", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}}}
        {{"id": 25, "type": "CDB_ATOM_MAC_OUT", "name": "pt", "hpath": "top|chain|pt", "settings": {"uint": {"CGA_UINT_MAC_MODE": 3}}}}
        {DSP multiplier atom "mt" (id 24): it is in a multiplier scan chain (output port 106 to input port 12), but its DSP output atom "pt" is in one adder mode;*}
    sign_index {"to": [26, 169, 65535]} {"to": [26, 169, 0]}
        {DSP multiplier atom "m0" (id 26): its sign A (input port 169, bus index 65535) is not connected; a Grendal DSP block reads both signs}
}
check_refusals dsp_grendal $grendal_refusals

# Register controls the block cannot give, refused in one line instead of the model's internal errors
# ("Illegal mac routing", "Illegal register control", "Invalid clock signal for data"): a register on a
# clock or clear the atom leaves unconnected, a clock without its enable, and two multipliers of one row
# whose input registers take clocks from different signals (the row has one input-register clock).
set grendal_control_refusals {
    register_clock_unconnected
        {{"id": 27, "type": "CDB_ATOM_MAC_MULT", "name": "m1", "hpath": "top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}}
        {{"id": 27, "type": "CDB_ATOM_MAC_MULT", "name": "m1", "hpath": "top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 1, 0, 13, 0, 0]}}}}
        {DSP multiplier atom "m1" (id 27): CGA_UINT_VEC_MAC_INPUT_REGISTERS gives port 12 clock 1, which the atom does not connect (input port 7)}
    register_clear_unconnected
        {{"id": 27, "type": "CDB_ATOM_MAC_MULT", "name": "m1", "hpath": "top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}}
        {{"id": 27, "type": "CDB_ATOM_MAC_MULT", "name": "m1", "hpath": "top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 1]}}}}
        {DSP multiplier atom "m1" (id 27): CGA_UINT_VEC_MAC_INPUT_REGISTERS gives port 13 clear 1, which the atom does not connect (input port 6)}
    clock_without_enable {{"const": "vcc", "to": [27, "DB_CLOCK_ENABLE", 0]},} {}
        {DSP multiplier atom "m1" (id 27): its clock (input port 7, index 0) and clock enable (input port 8, index 0) are not both connected; a Grendal DSP register takes its clock and enable as a pair}
    row_clock_conflict {{"from": [1, "DB_DATA_OUT", 0], "to": [27, "DB_CLOCK", 0]}}
        {{"from": [4, "DB_DATA_OUT", 0], "to": [27, "DB_CLOCK", 0]}}
        {DSP multiplier atom "m1" (id 27): its data input register takes clock line 1 of its DSP block, where row 2's other input registers take line 0; the input registers of a row share one clock}
}
check_refusals dsp_grendal $grendal_control_refusals

# The 36 x 36 check against a structured-ASIC migration target, on the user's road: a VT10 design whose
# chip names an RX10 part as its technology migration target, with a 36 x 36 output whose first two multipliers
# register their A inputs differently (the B inputs agree). The assembler reports the text once (as a
# non-stopping internal error, in the host's output) and goes on to write its files; the bypass switch in
# the run's settings file leaves the report out. The multipliers whose inputs the block switches ground
# one sign each; the design without that is refused in one line.
set mult36 {{"id": @ID@, "type": "CDB_ATOM_MAC_MULT", "name": "@NAME@", "hpath": "top|wide|@NAME@", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {@VEC@}}}}
set atoms36 {}
foreach {id name vec} {20 w0 {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0]} 21 w1 {"CGA_UINT_VEC_MAC_GROUNDED_INPUTS": [170]}
                       22 w2 {"CGA_UINT_VEC_MAC_GROUNDED_INPUTS": [169]} 23 w3 {}} {
    lappend atoms36 [string map [list @ID@ $id @NAME@ $name @VEC@ $vec] $mult36]
}
set connections36 {}
foreach id {20 21 22 23} port {12 13 14 15} {
    lappend connections36 "\{\"const\": \"gnd\", \"to\": \[$id, 169, 65535\]\}" "\{\"const\": \"gnd\", \"to\": \[$id, 170, 65535\]\}" \
        "\{\"from\": \[2, \"DB_DATA_OUT\", 0\], \"to\": \[$id, 12, 0\]\}" "\{\"from\": \[3, \"DB_DATA_OUT\", 0\], \"to\": \[$id, 13, 0\]\}" \
        "\{\"from\": \[$id, \"DB_DATA_OUT\", 0\], \"to\": \[24, $port, 0\]\}"
}
lappend connections36 {{"from": [1, "DB_DATA_OUT", 0], "to": [20, "DB_CLOCK", 0]}} {{"const": "vcc", "to": [20, "DB_CLOCK_ENABLE", 0]}} \
    {{"const": "gnd", "to": [20, "DB_CLEAR", 0]}} {{"from": [24, "DB_DATA_OUT", 0], "to": [10, "DB_DATA_IN", 0]}}
set project36 "\{\n  \"format\": 1,\n  \"revision\": \"dsp_wide\",
  \"options\": \[\{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"Velmor III\"\}\],
  \"chip\": \{\"name\": \"dsp_wide\", \"family\": \"Velmor III\", \"device\": \"VT10F256C6\",
           \"options\": \[\{\"var\": \"TECHNOLOGY_MIGRATION_DEVICES\", \"kind\": \"string\", \"value\": \"RX10F256C6\"\}\]\},
  \"atoms\": \[
    \{\"id\": 1, \"type\": \"CDB_ATOM_PIN\", \"name\": \"clk\", \"hpath\": \"top|clk\", \"pin\": \"input\"\},
    \{\"id\": 2, \"type\": \"CDB_ATOM_PIN\", \"name\": \"a\", \"hpath\": \"top|a\", \"pin\": \"input\"\},
    \{\"id\": 3, \"type\": \"CDB_ATOM_PIN\", \"name\": \"b\", \"hpath\": \"top|b\", \"pin\": \"input\"\},
    \{\"id\": 10, \"type\": \"CDB_ATOM_PIN\", \"name\": \"q\", \"hpath\": \"top|q\", \"pin\": \"output\"\},
    [join $atoms36 ",\n    "],
    \{\"id\": 24, \"type\": \"CDB_ATOM_MAC_OUT\", \"name\": \"wide\", \"hpath\": \"top|wide|wide\", \"settings\": \{\"uint\": \{\"CGA_UINT_MAC_MODE\": 7\}\}\}
  \],
  \"connections\": \[
    [join $connections36 ",\n    "]
  \]\n\}\n"
set text36 "Illegal Fixara 36x36 inmpelentation detected in the FPGA. \nThis design will generate a valid sof file but the DSP configuration is not suported in Fixara\n"
foreach {name settings reports} [list checked "" 1 bypassed "asm_bypass_36x36_rlx_dsp_check_on_fpga=on\n" 0] {
    set folder [file join $work dsp_wide_$name]
    file mkdir $folder
    write_file [file join $folder project.json] $project36
    ::zentor::host::open_project $folder
    expect "36 x 36 $name: the design fits" {[catch {run_legacy_fitter_flow}] == 0}
    if {$settings ne ""} {
        write_file [file join $folder db zentor.ini] $settings
    }
    lassign [run_host $assemble $folder] status output
    expect "36 x 36 $name: the run succeeds and writes its listing" \
        {$status == 0 && [file isfile [file join $folder output dsp_wide.bits.txt]]}
    if {$status != 0} {
        puts $output
    }
    check "36 x 36 $name: the text is reported $reports time(s)" \
        {regexp -all [string map {. \\. ( \\( ) \\)} $text36] $output} $reports
}
set folder [file join $work dsp_wide_refused]
file mkdir $folder
write_file [file join $folder project.json] [string map [list {"CGA_UINT_VEC_MAC_GROUNDED_INPUTS": [170]} {}] $project36]
::zentor::host::open_project $folder
expect "36 x 36 without a grounded sign: the design fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
expect "36 x 36 without a grounded sign: refused in one line, naming the atom" \
    {$status == 1 && [string match {*zen_assemble: DSP multiplier atom "w1" (id 21): CGA_UINT_VEC_MAC_GROUNDED_INPUTS grounds neither of its signs (ports 169 and 170); on row 0, Z 1 of a Grendal DSP block in this mode exactly one must be grounded; nothing written*} $output]}

# VL5 (VL40): one DSP hard block (gid 3000, block 0) whose multiplier takes two LEIM inputs and a row
# clock from three pins. The LEIM groups select LAB lines 3 (index 0, through a 608 element) and 6 (index
# 1, through a 445 element), the row-clock group block clock buffer 2 (behind a 601 element); the listing
# is the same on a second run.
set folder [fitted_example dsp_vl5]
check "dsp_vl5 places the multiplier on the first DSP block" {site_of $folder mult} [list 3000 262]
set listing [file join $folder output dsp_vl5.bits.txt]
foreach run {first second} {
    lassign [run_host $assemble $folder] status output
    expect "dsp_vl5 assembles ($run run)" {$status == 0}
    if {$status != 0} {
        puts $output
    }
    expect "dsp_vl5's listing is the reviewed one ($run run)" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden dsp_vl5.bits.txt]]}
}
check "the VL5 listing's DSP block rows are the LEIM and row-clock selections" \
    {regexp -all -inline -line {^41 .*$} [read_bytes $listing]} {{41 0 3 1 3843} {41 0 6 1 3862} {41 0 2 1 3874}}
check_reversed dsp_vl5

# A second hard-block multiplier fed by the same pins takes VL40's other DSP block, into which the die gives
# no routing path from those pins' buffers: the fit fails naming each input without a path, and saves no
# fitted project (the block's configuration would follow routing that does not exist).
set folder [file join $work dsp_vl5_second_block]
file copy [file join $root examples dsp_vl5] $folder
set project [file join $folder project.json]
write_file $project [string map [list \
    {{"id": 4, "type": "CDB_ATOM_MAC_MULT", "name": "mult", "hpath": "top|dsp|mult"}} \
    {{"id": 4, "type": "CDB_ATOM_MAC_MULT", "name": "mult", "hpath": "top|dsp|mult"},
    {"id": 5, "type": "CDB_ATOM_MAC_MULT", "name": "mult2", "hpath": "top|dsp|mult2"}} \
    {{"from": [3, "DB_DATA_OUT", 0], "to": [4, "DB_CLOCK", 0]}} \
    {{"from": [3, "DB_DATA_OUT", 0], "to": [4, "DB_CLOCK", 0]},
    {"from": [1, "DB_DATA_OUT", 0], "to": [5, 12, 0]},
    {"from": [2, "DB_DATA_OUT", 0], "to": [5, 13, 0]},
    {"from": [3, "DB_DATA_OUT", 0], "to": [5, "DB_CLOCK", 0]}} \
    {"hard_blocks": [} \
    {"hard_blocks": [{"atoms": [5], "ports": [[8334, 0, 12, 0], [8334, 1, 13, 0], [3714, 0, "DB_CLOCK", 0]]},}] \
    [read_file $project]]
expect "the second multiplier is in the project" {[string first {"atoms": [5]} [read_file $project]] >= 0}
lassign [run_host [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder] status posts
expect "a hard-block multiplier without routing paths fails the fit" {$status != 0}
foreach input {12\\[0\\] 13\\[0\\] 7\\[0\\]} {
    expect "the fit names input $input of the second multiplier" {[string match \
        "*Error (170009): Can't route input $input of top|dsp|mult2 -- part VL40F256C6 has no routing path to it from *" \
        $posts]}
}
expect "the fit names no input of the first multiplier" {[string first "of top|dsp|mult " $posts] < 0}
expect "no fitted project is saved without the paths" {![file exists [file join $folder db project.json]]}
if {$status == 0} {
    puts $posts
}

# A row clock that the hard block maps but the design leaves unconnected is refused before the groups, in
# one line naming the atom, the port and the input; nothing is written and no internal error is reached.
set folder [file join $work dsp_vl5_open_clock]
file copy [file join $root examples dsp_vl5] $folder
set project [file join $folder project.json]
set text [read_file $project]
expect "the example drives the row clock" \
    {[regsub {,\n\s*\{"from": \[3, "DB_DATA_OUT", 0\], "to": \[4, "DB_CLOCK", 0\]\}} $text "" text] == 1}
write_file $project $text
::zentor::host::open_project $folder
expect "dsp_vl5 without its row clock fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
set message {DSP multiplier atom "mult" (id 4): its hard block maps row clock 0 to input 7[0], which the atom does not connect}
expect "an unconnected mapped row clock is refused in one line, naming the atom" \
    {$status == 1 && [string first "zen_assemble: $message; nothing written" $output] >= 0}
expect "an unconnected mapped row clock reaches no internal error" {[string first "Internal Error" $output] < 0}
expect "an unconnected mapped row clock writes nothing" {![file exists [file join $folder output dsp_vl5.bits.txt]]}

# A second multiplier in no hard block, beside the configured one, is refused before the hard-block
# content model, which would stop at its missing configuration.
check_refusals dsp_vl5 {
    multiplier_in_no_hard_block
    {{"id": 4, "type": "CDB_ATOM_MAC_MULT", "name": "mult", "hpath": "top|dsp|mult"}}
    {{"id": 4, "type": "CDB_ATOM_MAC_MULT", "name": "mult", "hpath": "top|dsp|mult"},
    {"id": 5, "type": "CDB_ATOM_MAC_MULT", "name": "mult2", "hpath": "top|dsp|mult2"}}
    {DSP multiplier atom "mult2" (id 5): it belongs to no hard block, and the design's other DSP atoms are configured through theirs}
}

file delete -force $work
finish "DSP examples"

# The transceiver examples end to end: the fitter puts each transceiver atom on its assigned site, the
# assembler host builds the MZX quads' model through libbitsxcvr.so, writes the settings of the PCS, PMA,
# PLL, CMU and hard-IP blocks and of the device-wide groups (inter-quad TX/RX line, GPLL line, bias of the
# idle CMU and hard IP, calibration) and lists quad 0's subspace (the quad with the CMU atom; quad 1's CMU
# is idle) after the rows, equal to the reviewed listing, the same bytes on a rerun (with the GPLL debug
# switch also the quads' GPLL listing), and the LC PLL example its LC use bits, clock chains and rateswitch
# drive; the Zarvid example writes its quads' blocks, its hard IP and its device-wide groups into the
# image, equal to its reviewed listing, and so do the RLX IV and Lumetra
# examples, the RLX IV model mapping a used input to its physical port, and the oldest family's (Velmor II
# GX), whose transmitter takes core signals, one inverted and one tied to ground; the Velmor V example
# writes its 28 nm bank's PMA triplets, and its report's transceiver panels and PLL and counter summary
# are the reviewed ones, the same bytes on a second fit; a generated design of 1e4 atoms holding transceiver channels fits
# and assembles, on VF60GX and on VL50GX's bank.
# Usage: tclsh xcvr_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# Assembles an example twice: each run succeeds with the reviewed listing, the second with the same bytes.
# Returns the first listing.
proc assemble_twice {example folder} {
    global assemble golden
    set listing [file join $folder output $example.bits.txt]
    set first {}
    foreach run {first second} {
        lassign [run_host $assemble $folder] status output
        expect "the $run $example assembly succeeds" {$status == 0}
        expect "the $run $example assembly reports no internal error" {[string first "Internal Error" $output] < 0}
        if {$status != 0} {
            puts $output
            break
        }
        set text [read_bytes $listing]
        expect "the $run $example listing is the reviewed one" \
            {$text eq [read_bytes [file join $golden $example.bits.txt]]}
        if {$run eq "first"} {
            set first $text
        } else {
            expect "an $example rerun writes the same bytes" {$text eq $first}
        }
    }
    return $first
}

# Fits an example in a copy and assembles it twice (assemble_twice); its listing has rows of each of the
# block types. Returns the first listing.
proc assemble_example {example label block_types} {
    global root work
    set folder [fitted_example $example]
    set first [assemble_twice $example $folder]
    foreach type $block_types {
        expect "the $label listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
    }
    return $first
}

# Each row of a listing the pairs of rows and meanings name stands in it as one whole line.
proc expect_rows {label listing rows} {
    foreach {row meaning} $rows {
        expect "the $label listing: $meaning" {[regexp -line "^$row\$" $listing]}
    }
}

# A copy of an example with the text edits (a string map list) applied fits, and the assembler refuses it in
# one line, `message`, writing nothing.
proc expect_refused_copy {example copy edits message label} {
    global root work assemble
    set folder [file join $work $copy]
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    write_file $project [string map $edits [read_file $project]]
    ::zentor::host::open_project $folder
    expect "$label fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "$label is refused in one line, naming it" \
        {$status == 1 && [string first "zen_assemble: $message; nothing written" $output] >= 0}
    expect "$label writes nothing" {![file exists [file join $folder output $example.bits.txt]]}
    if {$status != 1} {
        puts $output
    }
}

# A receiver channel moved into quad 1, whose CMU no atom uses: the design fits, and the assembler refuses
# the channel in one line naming it (not an internal error of the groups), writing nothing.
expect_refused_copy xcvr_mzx rx_channel_without_a_cmu \
    {HSSI_RX_PCS_X12_Y3_N4 HSSI_RX_PCS_X12_Y13_N4 HSSI_RX_PMA_X12_Y3_N2 HSSI_RX_PMA_X12_Y13_N2} \
    {transceiver atom "rx_pcs1" (id 9): its quad holds no CMU atom, which the channel's settings need} \
    "the channel without a CMU"

# A transceiver PLL moved into quad 1 as well: refused in one line naming it, not the PLL group's internal
# error.
expect_refused_copy xcvr_mzx pll_without_a_cmu {HSSI_PLL_X12_Y3_N0 HSSI_PLL_X12_Y13_N0} \
    {transceiver atom "rpt_cas_pll" (id 203): its quad holds no CMU atom, which its settings need} \
    "the PLL without a CMU"

# A hard-IP value its arch group's field cannot hold, a bit vector shorter than the bits VF30GX's groups
# read of it, and a Gen2 hard IP's lane mask of another width than 8 where the RAM delay reads it
# (Zarvid): each refused in one line naming the atom and the setting, not an internal error.
foreach {example copy edits message} {
    xcvr_mzx hip_value_wider_than_its_field
    {{"CGA_UINT_PCIE_BAR0_SIZE": 12,} {"CGA_UINT_PCIE_BAR0_SIZE": 12, "CGA_UINT_PCIE_HIP_SETTING_179": 256,}}
    {transceiver atom "hip0" (id 12): CGA_UINT_PCIE_HIP_SETTING_179 is 256, which its configuration bits cannot hold}
    xcvr_mzx hip_lane_mask_too_short
    {{"11110000"} {"1111"}}
    {transceiver atom "hip0" (id 12): CGA_BITVEC_DSP_COEFFICIENTS has 4 bits, but the device's arch group 1474 reads its bit 4}
} {
    expect_refused_copy $example $copy $edits $message "the hard IP's $copy"
}
expect_refused_copy xcvr_zarvid hip_gen2_lane_mask_of_4_bits \
    [list "\"CGA_BOOL_PCIE_BAR0_64BIT\": true\}" \
        "\"CGA_BOOL_PCIE_BAR0_64BIT\": true, \"CGA_BOOL_PCIE_GEN2\": true\}, \"bitvec\": \{\"CGA_BITVEC_DSP_COEFFICIENTS\": \"1111\"\}"] \
    {transceiver atom "hip0" (id 7): CGA_BITVEC_DSP_COEFFICIENTS has 4 bits, but a Gen2 hard IP's lane mask has 8} \
    "the hard IP's hip_gen2_lane_mask_of_4_bits"

# The CMU and quad 0's channel blocks, and quad 1's transmitter, where the project assigns them.
set folder [fit_example xcvr_mzx {cmu0 20001 780 rx_pma0 20003 692 rx_pcs0 20005 691 tx_pma0 20010 694
    tx_pcs0 20012 693 tx_pcs1 20024 693 tx_pma1 20022 694 cmu_pll0 20037 194 hip0 20038 782}]
set first [assemble_twice xcvr_mzx $folder]
set sections [regexp -all -line {^subspace } $first]
expect "the listing holds one subspace, quad 0's" {$sections == 1 && [regexp -line {^subspace \S+0$} $first]}
# 4 x (4 + 23 + 8 + 18) + 2 x (8 + 13) + 4 register lines.
expect "the subspace lists the 25 pages' registers" {[regexp -all -line {^[01]{16}\t// } $first] == 258}
# Rows of the receiver and transmitter PCS and PMA, the channel and CMU PLLs, the CMU and the hard IP; the
# quad members' bits are also in quad 0's DPRIO registers (both receivers' bonding mode 2, page 1
# register 5; the CMU PLL's charge-pump code 15, page 13 register 2), the hard IP's in the image.
foreach type {218 219 220 221 230 234 69 228} {
    expect "the listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}
expect "the quad's registers hold the channels' bonding mode" {[string first "0000000000100010\t// 1, 5\n" $first] >= 0}
expect "the quad's registers hold the charge-pump code" {[string first "0000000000001111\t// d, 2\n" $first] >= 0}
expect "the hard IP writes the image, outside the subspace" {[regexp -line {^228 0 \d+ \d+ 3\d\d\d$} $first]}
# The device-wide groups: tx_pma0's clock reaches quad 1 over inter-quad line 0 (its channel PLL's select
# 3), the CMU PLL's free line 1 gets 4; quad 1's idle CMU gets bias 1 beside quad 0's used one (both are
# their quad's CMU 0, at the same address of each quad's own subspace, so each has its row); the idle hard IP on the left, where none is used, gets 2 from
# both bias groups; the calibration atom writes no bandgap bypass on this production part; the GPLL
# buffers of quad 0 (50) and quad 1 (12).
expect_rows MZX $first {
    {230 1 3 1 2684391443} "the inter-quad line's select"
    {234 0 4 1 2684407906} "the free line of the CMU PLL"
    {69 0 0 0 2684452896} "the used CMU's bias"
    {69 1 1 1 2684452896} "the idle CMU's bias"
    {228 1 2 1 3435} "the idle left hard IP's bias"
    {228 1 2 1 3439} "the idle left hard IP's MRAM bias"
    {72 0 0 0 3120} "the calibration block's bandgap bypass"
    {66 0 50 1 3105} "quad 0's GPLL buffers"
    {66 1 12 1 3109} "quad 1's GPLL buffers"
}

# With the GPLL debug switch on, the MZX assembly also lists its quads' GPLL buffers in the output folder,
# one line per quad and side, the same bytes on a rerun; the listing of the bits stays the reviewed one.
# The core PLL iq_core_pll drives quad 0's PLL buffer, whose GPLL line runs down through quad 0's two
# segments into the channel PLL pll0: the quads' side is used, quad 0 drives both segments down with the
# upper one's buffer on, and quad 1 is completed from its tap point (2: its upper segment up, the lower
# one's buffer on); the side the quads are not on is unused.
set folder [file join $work xcvr_mzx_gpll]
file delete -force $folder
file copy [file join $root examples xcvr_mzx] $folder
write_file [file join $folder zentor.ini] "asmgx_debug_gpll_clk=on\n"
::zentor::host::open_project $folder
expect "xcvr_mzx with the GPLL listing fits" {[catch {run_legacy_fitter_flow}] == 0}
set gpll_first {}
foreach run {first second} {
    set gpll [file join $folder output xcvr_mzx.gpll.txt]
    file delete -force $gpll
    assemble_twice xcvr_mzx $folder
    set text [read_bytes $gpll]
    if {$run eq "first"} {
        set gpll_first $text
    }
}
check "the GPLL listing names each quad once per side" {set gpll_first} \
    "QUADX12Y0\t\[<<\]----\[=\]--\[<<\]--\[+\]--\nQUADX12Y10\t\[||\]----\[+\]--\[>>\]--\[=\]--\nQUADX12Y0\tSide is not used \nQUADX12Y10\tSide is not used \n"
expect "a rerun writes the same GPLL listing" {$text eq $gpll_first}

# The core PLL moved to PLL_2, from whose site the die gives the channel PLL's reference clock no GPLL
# line: the design fits (the connection is linked directly), and the assembler refuses the channel PLL in
# one line naming it and its source, writing nothing.
expect_refused_copy xcvr_mzx gpll_unrouted {{"value": "PLL_1"} {"value": "PLL_2"}} \
    {transceiver atom "pll0" (id 11): its input 7 takes a clock from atom "iq_core_pll", which the die routes over no GPLL line from that atom's site} \
    "the reference clock over no GPLL line"

# The LC PLL example: an LC PLL atom with its LC and LC clock divider on LC PLL 1 of the quads' side, the
# divider's clocks into a clock divider of quad 0 (down the chain over positions 1 and 0) and of quad 1
# (position 1 alone), and quad 0's central clock divider into quad 1 (up over position 0) and into the LC
# divider's rateswitch input. The use bits of the three LC blocks, the chain's enables at both positions,
# the selects (0 at the LC PLL's own position, 2 further down, 1 from the central divider), the rateswitch
# drive (0: quad 0 is not above LC PLL 1) and the LC PLL's bandgap voltage as given (production part).
set folder [fit_example xcvr_mzx_lc {lc1 20065 780 lc_pll1 20066 194 lc_div1 20067 696 central_div 20055 781
    div_q0 20007 781 div_q1 20025 781}]
set first [assemble_twice xcvr_mzx_lc $folder]
expect_rows "LC PLL" $first {
    {233 1 1 1 3131} "the LC's use"
    {232 1 1 1 3135} "the LC PLL's use"
    {243 1 1 1 3139} "the LC clock divider's use"
    {243 1 0 0 3143} "the rateswitch drive, toward the lower quad"
    {231 1 1 1 3147} "the chain enabled at the LC PLL's position"
    {231 0 1 1 3146} "the chain enabled at position 0"
    {231 1 0 0 3173} "the downward select at the LC PLL's own position"
    {231 0 2 1 3171} "the downward select further down"
    {231 1 0 0 3189} "the second output's downward select at the LC PLL's position"
    {231 0 1 1 3162} "the central divider's upward select"
    {232 1 5 1 3155} "the LC PLL's bandgap voltage as given"
}
expect "the LC example writes no upward select from the LC PLL" {![regexp -line {^231 1 \d+ \d+ 316[4-9]$} $first]}

# The LC PLL without its LC atom (moved to LC PLL 0): refused in one line naming it and what its LC PLL
# lacks.
expect_refused_copy xcvr_mzx_lc lc_pll_without_its_lc {HSSI_CMU_X12_Y24_N1 HSSI_CMU_X12_Y22_N1} \
    {transceiver atom "lc_pll1" (id 2): its LC PLL holds no LC atom (a CMU atom on the LC PLL's CMU site), which its settings need} \
    "the LC PLL without its LC"

# The central divider drives the LC divider's rateswitch input, a line that starts at the central
# enhanced dividers only. Assigned to a quad's channel divider it is refused in one line naming both
# atoms and the rule (the Zarvid case of a central divider's clock from a channel PLL is a row of the
# topology table below). With its assignment dropped the fit puts it on the central enhanced site,
# whatever else is free, as it puts Zarvid's CMU PLL, which feeds the central divider on one clock input,
# on the central PLL site: each listing is the reviewed one.
expect_refused_copy xcvr_mzx_lc rateswitch_from_a_channel_divider {HSSI_CLKDIV_X12_Y1_N3 HSSI_CLKDIV_X12_Y3_N6} \
    {transceiver atom "lc_div1" (id 3): its input 668 is driven by atom "central_div", which stands on a site of another kind; an LC clock divider's rateswitch input comes from the rateswitch output of a central enhanced clock divider} \
    "the rateswitch from a channel divider"
foreach {example atom} {xcvr_mzx_lc central_div xcvr_zarvid cmu_pll0} {
    set folder [file join $work ${example}_${atom}_unassigned]
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    set assignment [string cat {^\s*\{"path": "top\|} $atom {", "options": \[[^\n]*\n}]
    expect "$example assigns $atom" {[regsub -line $assignment $text {} text] == 1}
    write_file $project $text
    ::zentor::host::open_project $folder
    expect "$example without the assignment of $atom fits" {[catch {run_legacy_fitter_flow}] == 0}
    assemble_twice $example $folder
}

# The engineering-sample example (VF30GXF256C6ES): a receiver PMA fed from a pad, its channel PLL above
# 6999 MHz, so the calibration block serving quad 0 is in state 1 (bypass on) although the calibration
# atom uses it; four LC PLLs on that block: the "REGULAR_10G" one keeps its bandgap voltage, the
# "REGULAR_6G" ones at 2500 MHz (half of 5000 MHz, post scale 1) get 3, at 3125 MHz 2 and at 2800 MHz
# (half of 2800 MHz, post scale 2) keep theirs. The calibration block's transmitter calibration takes the
# sample's fixed values (true and 6), and the CMU PLL the first revision's codes (80 uA: 7, regulator 15:
# 2, where the revision-B part xcvr_mzx writes 15 and 3).
set folder [fit_example xcvr_mzx_es {lc_pll0 20062 194 lc_pll3 20074 194 rx_pma0 20003 692 cal0 20042 589}]
set first [assemble_twice xcvr_mzx_es $folder]
expect_rows "engineering sample" $first {
    {72 0 1 1 3120} "the calibration block's bandgap bypass on"
    {72 0 1 1 3122} "the fixed transmitter calibration flag"
    {72 0 6 1 3125} "the fixed transmitter calibration value"
    {232 0 4 1 3152} "the 10G LC PLL's bandgap voltage kept"
    {232 1 3 1 3153} "the 6G LC PLL at 2500 MHz: 3"
    {232 2 2 1 3157} "the 6G LC PLL at 3125 MHz: 2"
    {232 3 7 1 3161} "the 6G LC PLL at 2800 MHz: kept"
    {234 0 7 1 2684407840} "the CMU PLL's charge-pump code of the first revision"
    {234 0 2 1 2684407873} "the CMU PLL's regulator code of the first revision"
}
expect "the sample writes no eye-width monitor at 0" {![regexp -line {^220 0 \d+ \d+ 268436686[45]$} $first]}

# Without the pad the channel is no fast one: the calibration atom leaves its block in state 2 (bypass
# off), and every LC PLL keeps its bandgap voltage.
set folder [file join $work xcvr_mzx_es_slow]
file copy [file join $root examples xcvr_mzx_es] $folder
set project [file join $folder project.json]
write_file $project [string map {{"from": [5, "DB_DATA_OUT", 0]} {"from": [3, 22, 0]}} [read_file $project]]
::zentor::host::open_project $folder
expect "the sample without a fast channel fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
set slow [read_bytes [file join $folder output xcvr_mzx_es.bits.txt]]
expect_rows "engineering sample, no fast channel" $slow {
    {72 0 0 0 3120} "the used calibration block's bypass off"
    {232 1 5 1 3153} "the 6G LC PLL at 2500 MHz keeps 5"
    {232 2 6 1 3157} "the 6G LC PLL at 3125 MHz keeps 6"
}

# An eye-width monitor other than 0 on the sample is refused in one line naming the receiver PMA (where
# the groups would stop with an internal error).
expect_refused_copy xcvr_mzx_es xcvr_mzx_es_eye \
    {{"CGA_UINT_DESERIALIZATION_FACTOR": 20} {"CGA_UINT_DESERIALIZATION_FACTOR": 20, "CGA_UINT_EYE_WIDTH_MONITOR": 1}} \
    {transceiver atom "rx_pma0" (id 4): There is no support for EYEWIDTH monitor in Velmor IV (GT/GX/E) 230 ES devices.} \
    "the sample's eye-width monitor"

# The MZX example as a bonded PCI Express Gen2 x8 link (xcvr_mzx_gen2): the CMU's quad mode 0, rx_pcs0
# bonded (channel bonding 1) and driving the hard IP at its output 838, the hard IP on eight lanes, in
# VF30GX's quad 0, which the die marks for the errata (integer 16). The receiver PCS's bonding mode is 1
# where the quad's mode gives 0 (rx_pcs1's, unbonded), and the run warns once that it compensates for the
# silicon errata; the same example on a quad without the mark, or on four lanes, writes the quad's mode.
set gen2 [assemble_example xcvr_mzx_gen2 "Velmor IV Gen2 x8" {218 219 228}]
expect_rows {Velmor IV Gen2 x8} $gen2 {
    {218 0 1 1 2684358736} "the marked Gen2 x8 receiver PCS's bonding mode is 1"
    {218 1 0 0 2684358740} "the unbonded receiver PCS's bonding mode is the quad's 0"
}
lassign [run_host $assemble [file join $work xcvr_mzx_gen2]] status output
check "the Gen2 x8 errata warning is posted once" {regexp -all {Warning \(116000\): Assembler is modifying programming files to compensate for the silicon errata} $output} 1
foreach {case edits} {
    four_lanes {{"CGA_UINT_PCIE_LANES": 8} {"CGA_UINT_PCIE_LANES": 4}}
    unbonded {{"CGA_ENUM_CHANNEL_BONDING": 1} {"CGA_ENUM_CHANNEL_BONDING": 0}}
} {
    set folder [file join $work gen2_$case]
    file copy [file join $root examples xcvr_mzx_gen2] $folder
    set project [file join $folder project.json]
    write_file $project [string map $edits [read_file $project]]
    ::zentor::host::open_project $folder
    expect "gen2 $case fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "gen2 $case assembles without the errata warning" {$status == 0 && [string first "116000" $output] < 0}
    expect "gen2 $case writes the quad's bonding mode 0" \
        {[regexp -line {^218 0 0 0 2684358736$} [read_bytes [file join $folder output xcvr_mzx_gen2.bits.txt]]]}
}

# The Zarvid example: one quad's CMU, CMU PLL and channel and a hard IP, every block in the image, and the
# device-wide groups of the family: tx_pma0's clock reaches quad 1's transmitter over inter-quad line 0
# (its channel PLL's select 3, the line's PCLK buffer on, line 0 driven up in quad 0, the free lines and
# quad 1's line taking the free direction 1, the quads' table buffers), and each CMU PLL's free line 1
# gets 4; the core PLL drives the channel PLL pll0 over quad 0's GPLL segments (50, and quad 1 from its
# tap point, 12); quad 0's central clock divider, fed by the CMU PLL (input select 1), drives quad 1's
# transmitter and the rateswitch of its clock divider, so the chain's enable and both selects write 1 at
# quad 0's position; quad 1's idle CMU gets bias 1, the idle left hard IP 2 from both bias groups; the
# receive channel of quad 1, above the calibration block, has its buffer on and quad 0's two off; the
# calibration atom writes 0; the PMA values: the receiver's equalizer, gradient and adaptive mode and its
# eye-width monitor (a production family: written), the transmitter's second pre-emphasis tap and its
# inversion; the loopbacks: the receiver sends its recovered
# clock back, the transmitter takes the reverse loopback, neither the serial nor the diagnostic one; the
# core PLL below the channel also clocks the receiver's LVDS and integrated-CDR inputs and the transmitter's
# FCLK input, whose enables of the bottom PLL are on (and the receiver's DPA select takes it from below);
# the receiver copies that PLL's M counter over its DPA divider (12 / 4 = 3: (3 + 1) / 2, 3 / 2, the
# preset's 4 / 4 and 2 for an odd quotient); neither transmitter takes a clock-divider set, so the
# serializer's clock selects write nothing.
set first [assemble_example xcvr_zarvid Zarvid {218 219 220 221 230 234 69 228 66 72 239 240}]
expect "the Zarvid listing has no subspace" {[regexp -all -line {^subspace } $first] == 0}
expect_rows Zarvid $first {
    {230 0 3 1 2421} "the inter-quad line's select"
    {221 0 1 1 2436} "the line's PCLK buffer"
    {66 0 1 1 2408} "quad 0's buffer of line 0, driven up"
    {66 1 1 1 2410} "quad 1's buffer of line 0, the free direction"
    {66 0 3 1 2405} "quad 0's table buffer"
    {66 1 2 1 2419} "quad 1's inter-quad clock buffer"
    {234 0 4 1 2432} "quad 0's CMU PLL's free line"
    {234 1 4 1 2435} "quad 1's CMU PLL's free line"
    {66 0 50 1 2397} "quad 0's GPLL buffers"
    {66 1 12 1 2401} "quad 1's GPLL buffers"
    {240 0 1 1 2492} "the central divider's chain enable"
    {240 0 1 1 2494} "the chain's select of its clock output"
    {240 0 1 1 2498} "the chain's select of its rateswitch output"
    {240 0 1 1 2504} "the central divider's input clock select"
    {69 0 0 0 2382} "the used CMU's bias"
    {69 1 1 1 2383} "the idle CMU's bias"
    {228 1 2 1 2387} "the idle left hard IP's bias"
    {228 1 2 1 2391} "the idle left hard IP's MRAM bias"
    {220 0 0 0 2460} "quad 0's first receive channel's calibration buffer"
    {220 2 1 1 2462} "quad 1's receive channel's calibration buffer"
    {72 0 0 0 2490} "the calibration block's bandgap bypass"
    {220 0 3 1 2465} "the receiver's equalizer control"
    {220 0 6 1 2568} "the receiver's eye-width monitor"
    {221 0 21 1 2444} "the transmitter's second pre-emphasis tap"
    {221 0 1 1 2456} "its inversion"
    {220 0 0 0 2516} "the receiver's serial loopback is off"
    {220 0 1 1 2520} "the receiver's reverse serial loopback"
    {220 0 1 1 2524} "the receiver's recovered clock sent back"
    {221 0 0 0 2536} "the transmitter's diagnostic loopback is off"
    {221 0 1 1 2540} "the transmitter's reverse serial loopback"
    {220 0 1 1 2532} "the receiver's bottom-PLL LVDS clock"
    {221 0 1 1 2548} "the transmitter's bottom-PLL LVDS clock"
    {220 0 1 1 2556} "the receiver's bottom-PLL integrated-CDR clock"
    {220 0 1 1 2560} "the receiver's DPA clock from below"
    {220 0 2 1 2597} "the copied M counter, (3 + 1) / 2"
    {220 0 1 1 2608} "the copied M counter halved"
    {220 0 1 1 2620} "the copied preset"
    {220 0 2 1 2633} "the copied counter's odd quotient"
}
expect "the serializer's clock selects write nothing" {![regexp -line {^221 \d+ \d+ \d+ 25(7[6-9]|8[0-9]|9[0-3])$} $first]}
expect "the top-PLL clock enables stay off" {![regexp -line {^22[01] \d+ \d+ \d+ 25(28|44|52)$} $first]}

# The Zarvid example with its core interface (xcvr_zarvid_core): eight logic cells' data and combinational
# outputs drive the hard IP's inputs and those of the PCSs, PMAs, channel PLL, central divider, calibration
# block and CMU; ZV30GX's core lines carry them, one per signal in the order the atoms first take them (the
# core PLL's clocks into the receiver PMA and the transmitter PMA take lines too; its clock into the
# channel PLL keeps the die's GPLL path). Each input's mux writes its line (five bits, lowest first), its
# fast mux 0 for a core line and its inversion 0; a bus input writes the bit of the group's index; a PMA's
# PCS-side select is 1 for an open input and 0 for a core line. The core interface only adds rows: every
# row of the plain example's listing below the core-interface groups (bit 2640) stands in this one, and the
# idle left hard IP gets none of the new rows.
set core [assemble_example xcvr_zarvid_core Zarvid {218 219 220 221 230 69 228 72 240}]
expect_rows {Zarvid core interface} $core {
    {228 0 5 1 2650} "the hard IP's input 596 selects core line 5 (bit 0)"
    {228 0 5 1 2652} "the hard IP's input 596 selects core line 5 (bit 2)"
    {228 0 0 0 2640} "its fast mux is 0 for a core line"
    {228 0 0 0 2660} "the hard IP's input 596 is not inverted"
    {228 0 1 1 2838} "the hard IP's bus input 661 bit 0 selects core line 1"
    {228 0 20 1 3728} "the hard IP's input 3015 bit 0 selects core line 20 (bit 2)"
    {228 0 20 1 3730} "the hard IP's input 3015 bit 0 selects core line 20 (bit 4)"
    {219 0 12 1 3758} "the transmitter PCS's input 696 bit 0 selects core line 12 (bit 2)"
    {230 0 11 1 4019} "the channel PLL's input 899 selects core line 11 (bit 3)"
    {220 0 1 1 3903} "the receiver PMA's open input 674 reads as the PCS side"
    {220 0 0 0 3900} "the receiver PMA's input 673 from a core line is not the PCS side"
    {220 0 1 1 1996} "the receiver's FREF clock (the PLL's output 4140) comes from the PLL below"
    {221 0 1 1 2002} "the transmitter's LOADEN clock (counter C2) comes from the PLL below"
    {221 0 1 1 2005} "the transmitter's CLK_DIVTX clock (counter C3) comes from the PLL below"
}
expect "the idle left hard IP gets no core-interface rows" \
    {![regexp -line {^228 1 \d+ \d+ (2[6-9]\d\d|3\d\d\d)$} $core]}
set plain_rows {}
foreach line [lrange [split [read_bytes [file join $golden xcvr_zarvid.bits.txt]] \n] 3 end] {
    if {[regexp {^\d+ \d+ \d+ \d+ (\d+)$} $line -> address] && $address < 2640} {
        lappend plain_rows $line
    }
}
set core_lines [split $core \n]
expect "the plain Zarvid example's rows stand in the core-interface example's listing" \
    {[llength $plain_rows] > 0 && [llength [lmap row $plain_rows {expr {[lsearch -exact $core_lines $row] < 0 ? $row : [continue]}}]] == 0}

# The integrated-CDR selects of the LVDS clocks: the plain Zarvid example's receiver takes its PLL's clock
# output 22 at input 785, not the FREF clock, so the FREF select keeps its default (writes nothing); its
# transmitter's FCLK comes from counter C1 of the PLL below. Copies whose clocks are wired otherwise are
# refused in one line naming the atom, where the model stopped with an internal error: FCLK from counter
# C2, FCLK from the PLL's output 4139, and input 785 driven by a logic cell.
expect "the FREF select writes nothing for a receiver without the FREF clock" \
    {![regexp -line {^220 \d+ \d+ \d+ 199[6-8]$} $first]}
expect_rows Zarvid $first {
    {221 0 1 1 1999} "the transmitter's FCLK clock (counter C1) comes from the PLL below"
    {220 0 1 1 2008} "the receiver's LVDS clock runs up from the PLL below"
}

# The interface enable and power-downs: the calibration block's AUX/LC 10G interface enable is 2, every
# quad's PCS power-down is released (the quad descriptor's integer 20 asks for it) and so is the used hard
# IP's, not the idle left one's.
expect_rows Zarvid $first {
    {72 0 2 1 1981} "the calibration block's interface enable is 2"
    {66 0 1 1 1982} "quad 0's PCS power-down is released"
    {66 1 1 1 1983} "quad 1's PCS power-down is released"
    {228 0 1 1 1984} "the used hard IP's power-down is released"
}
expect "the idle hard IP's power-down stays" {![regexp -line {^228 1 \d+ \d+ 1985$} $first]}
expect_refused_copy xcvr_zarvid zarvid_fclk_on_c2 \
    {{"CGA_UINT_VEC_PLL_CLK_COUNTER": [11, 12, 13]} {"CGA_UINT_VEC_PLL_CLK_COUNTER": [12, 12, 13]}} \
    {transceiver atom "tx_pma0" (id 6): its input 3010 (FCLK) takes clock output 0 of PLL "iq_core_pll" on\
 counter 12, where it takes the physical C1 counter (11)} \
    "the Zarvid example with FCLK on counter C2"
expect_refused_copy xcvr_zarvid zarvid_fclk_from_4139 \
    {{{"from": [101, 22, 0], "to": [6, 3010, 0]}} {{"from": [101, 4139, 0], "to": [6, 3010, 0]}}} \
    {transceiver atom "tx_pma0" (id 6): its input 3010 (FCLK) takes output 4139 of PLL "iq_core_pll", where\
 it takes a clock output (22)} \
    "the Zarvid example with FCLK from the PLL's output 4139"
expect_refused_copy xcvr_zarvid_core zarvid_fref_from_a_logic_cell \
    {{{"from": [101, 4140, 0], "to": [3, 785, 0]}} {{"from": [201, 3, 0], "to": [3, 785, 0]}}} \
    {transceiver atom "rx_pma0" (id 3): its input 785 is driven by "core0", which is no PLL, and the input\
 takes a PLL's clock} \
    "the Zarvid core-interface example with input 785 driven by a logic cell"

# The RLX IV example: one quad's CMU, CMU PLL and channel and a hard IP, through the family's model, and
# the device-wide groups over its up quad 0 and its down quad 1, whose instances of the inter-quad groups
# differ: tx_pcs0's clock reaches quad 1's transmitter PMA over inter-quad line 0, selected by instance 0
# at its channel PLL (the PCS's 4) with its PCLK buffer on (instance 0 only); each CMU PLL's free line 1
# gets 4 from the instance of its quad's kind (1 or 3); the line buffers take quad 0's driven line up (1)
# from instance 1 and quad 1's free line's direction (1) from instance 4, the tables give instance 0 quad
# 0's and instance 3 quad 1's value; the idle CMU gets bias 1, the idle left hard IP 2 from both bias
# groups; the calibration atom writes a bandgap bypass of 0; the core PLL's GPLL line gives quad 0's
# buffers 50 and quad 1's, completed from its tap point, 12.
set first [assemble_example xcvr_rlxiv "RLX IV" {218 219 220 221 230 234 69 228 66 72 231 232 233 243}]
expect_rows {RLX IV} $first {
    {230 0 4 1 2470} "the inter-quad line's select"
    {219 0 1 1 2504} "the PCS's PCLK buffer"
    {234 0 4 1 2482} "quad 0's free line of the CMU PLL"
    {234 1 4 1 2503} "quad 1's free line of the CMU PLL"
    {66 0 1 1 2456} "quad 0's driven line buffer"
    {66 1 1 1 2466} "quad 1's free line buffer"
    {66 0 1 1 2452} "quad 0's line buffer from the table"
    {66 1 1 1 2462} "quad 1's line buffer from the table"
    {69 0 0 0 2426} "the used CMU's bias"
    {69 1 1 1 2427} "the idle CMU's bias"
    {228 1 2 1 2431} "the idle left hard IP's bias"
    {228 1 2 1 2435} "the idle left hard IP's MRAM bias"
    {72 0 0 0 2520} "the calibration block's bandgap bypass"
    {66 0 50 1 2441} "quad 0's GPLL buffers"
    {66 1 12 1 2445} "quad 1's GPLL buffers"
}
# The LC PLLs: lc_pll1 (LC PLL 1 of the quads' side) drives its LC clock divider, whose outputs 667 and
# 394 reach the dividers of quad 0 and quad 1 over the clock chain, and the central divider of quad 0
# drives its rateswitch input and quad 1 (667) and its own quad (394); lc_pll0, LC PLL 0 of the other
# side, reaches quad 1 (393). The LC, LC PLL and LC clock-divider use bits; the rateswitch drive select
# 0 (quad 0 lies below LC PLL 1); the chain's enables at LC PLLs 1 and 0 of the first side and at the
# second side's first entry (LC tank 2); the downward select of 667 from the LC divider, 0 at its own
# position and 2 below, of 394 into quad 1, whose number is the LC PLL's, at its own position; the upward
# selects of the central divider's 667 (1) and of lc_pll0's 393 (0); the central divider's clock into its
# own quad takes no select; the family-32 bandgap group writes each LC PLL atom's bandgap voltage (5 and
# the default 0).
expect_rows {RLX IV} $first {
    {233 1 1 1 2522} "the LC's use bit"
    {232 1 1 1 2526} "the LC PLL's use bit"
    {243 1 1 1 2530} "the LC clock divider's use bit"
    {243 1 0 0 2534} "the rateswitch drive select"
    {231 1 1 1 2538} "the chain's enable at LC PLL 1"
    {231 0 1 1 2537} "the chain's enable at LC PLL 0"
    {231 2 1 1 2539} "the chain's enable on the second side"
    {231 1 0 0 2564} "the downward select of 667 at the LC divider's own position"
    {231 0 2 1 2562} "the downward select of 667 below it"
    {231 1 0 0 2580} "the downward select of 394 into the quad of the LC PLL's number"
    {231 0 1 1 2553} "the central divider's upward select of 667"
    {231 2 0 0 2590} "the second side's upward select of 393"
    {232 1 5 1 2546} "lc_pll1's bandgap voltage"
    {232 2 0 0 2549} "lc_pll0's bandgap voltage"
}
expect "the central divider's clock into its own quad takes no chain select" \
    {![regexp -line {^231 \d+ \d+ \d+ 25(69|7[0-8])$} $first]}
# The clock-input groups of the dividers: the central divider's input-clock select 0 (no CMU PLL drives
# it) and the dynamic dividers the central divider and lc_div1 enable (1), lc_div0 not (0).
expect_rows {RLX IV} $first {
    {240 0 0 0 2653} "the central divider's input-clock select"
    {240 0 1 1 2654} "the central divider's dynamic divider"
    {243 1 1 1 2656} "lc_div1's dynamic divider"
    {243 2 0 0 2657} "lc_div0's dynamic divider"
}
# The receiver PMA's eye-width monitor, 5 in the project, over its three bits.
expect_rows {RLX IV} $first {
    {220 0 5 1 2659} "the receiver's eye-width monitor, bit 0"
    {220 0 5 0 2660} "the receiver's eye-width monitor, bit 1"
    {220 0 5 1 2661} "the receiver's eye-width monitor, bit 2"
}
# The reference-clock divider (fed by the pin refclk) takes the family's common-mode voltage: 5 by
# default, 4 with hssi_set_refclk_vcm=0 in the project's settings file.
expect_rows {RLX IV} $first {{73 0 5 1 2651} "the reference-clock divider's common-mode voltage"}
set folder [file join $work rlxiv_refclk_vcm]
file copy [file join $root examples xcvr_rlxiv] $folder
write_file [file join $folder zentor.ini] "hssi_set_refclk_vcm=0\n"
::zentor::host::open_project $folder
expect "the RLX IV design with a chosen common-mode voltage fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
set listing [expr {$status == 0 ? [read_bytes [file join $folder output xcvr_rlxiv.bits.txt]] : ""}]
expect "the chosen common-mode voltage is written" \
    {[regexp -line {^73 0 4 1 2651$} $listing] && [regexp -line {^73 0 4 0 2649$} $listing]}
# Instances 2 and 3 of the select and instance 1 of the PCLK buffer serve down quads: nothing of quad 0.
expect "the down quads' instances write nothing of the up quad's channel" \
    {![regexp -line {^2(19|30) 0 \d+ \d+ 2(48[6-9]|49\d|50[89]|51[01])$} $first]}

# The inter-quad clock taken from the transmitter PMA instead of its PCS: outside PMA-direct mode the RLX
# IV PMA drives only its PCS with that output, and the assembler refuses the PMA in one line naming it
# and the output (where the model stopped with an internal error), writing nothing.
expect_refused_copy xcvr_rlxiv rlxiv_pma_clock_between_quads \
    {{"from": [5, 22, 0], "to": [10, 7, 0]} {"from": [6, 22, 0], "to": [10, 7, 0]}} \
    {transceiver atom "tx_pma0" (id 6): its output 22 drives a block other than its PCS, which outside PMA-direct mode only a PMA's signal-detect output (208) does} \
    "the PMA's clock into another quad"

# A hard-IP output into a receiver PMA's core-facing input: the RLX IV model maps it to the physical port
# of its row in the atom phase and says so among the debug lines.
set folder [file join $work rlxiv_port_map]
file copy [file join $root examples xcvr_rlxiv] $folder
set project [file join $folder project.json]
set edits [list {"connections": [} "\"connections\": \[\n    {\"from\": \[7, 699, 0\], \"to\": \[3, 890, 0\]},"]
write_file $project [string map $edits [read_file $project]]
::zentor::host::open_project $folder
expect "the RLX IV design with a mapped input fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble -debug $folder] status output
expect "the RLX IV design with a mapped input assembles" {$status == 0}
expect "its receiver PMA's input lands on physical port 293" \
    {[string first "PORT_MAP: rx_pma0 input 890\[0\] -> physical port 293\[0\]" $output] >= 0}
if {$status != 0} {
    puts $output
}

# The Lumetra example: one quad's CMU and channel and a hard IP (the family has no transceiver PLLs), and
# quad 1's transmitter PMA, which takes tx_pma0's clock over inter-quad line 0: the select writes the
# mask of the lines reached (1), each CMU the mask of its quad's free lines (14 and 15); the idle CMU gets
# bias 1, the idle left hard IP 1 (the project gives the left side its low-voltage option).
set first [assemble_example xcvr_lumetra Lumetra {218 219 220 221 69 228 72}]
expect_rows Lumetra $first {
    {221 0 1 1 2370} "the inter-quad line's select"
    {69 0 14 1 2385} "quad 0's free lines"
    {69 1 15 1 2389} "quad 1's free lines"
    {69 1 1 1 2353} "the idle CMU's bias"
    {228 1 1 1 2346} "the idle left hard IP's bias"
}

# The oldest family's example (Velmor II GX on TV30GX): a quad's CMU with its clock divider, a CMU PLL and
# the calibration block, and one channel's transmitter and receiver, whose block indexes the host's
# preprocessor gives the model. Two logic cells drive the transmitter's inputs 470 (inverted) and 474,
# which the placer routes through the quad's core lines 0 and 1; its input 471 is tied to ground.
set first [assemble_example xcvr_velmoriigx "Velmor II GX" {67 68 69 70 71 72}]
# The input muxes write the core lines' indexes, the inversion groups 1 for the inverted input and for
# the grounded one (whose default level is high); the grounded input selects no line and counts as
# unconnected; the receiver's CRU clock input 9 (the CMU's receiver map) is its remap's value.
expect_rows {Velmor II GX} $first {
    {68 0 0 0 2068} "input 470 selects core line 0"
    {68 0 1 1 2108} "input 474 selects core line 1"
    {68 0 1 1 2128} "the inverted input 470 is inverted"
    {68 0 1 1 2132} "the grounded input 471 is inverted against its high default"
    {68 0 0 0 2136} "the grounded input 471 counts as unconnected"
    {67 0 9 1 2152} "the receiver's clock input is the CMU's 9"
}
expect "the grounded input 471 selects no core line" {![regexp -line {^68 0 \d+ \d+ 20(8[89]|9\d|10[0-7])$} $first]}

# The oldest family's core interface (xcvr_velmoriigx_core): two logic cells' data and combinational
# outputs, core lines 0 to 3 in the order the quad's blocks first take them, drive the inputs of the CMU,
# its clock divider, a CMU PLL, the calibration block and one channel's transmitter and receiver. Each
# input's mux writes its line's index (five bits, lowest first), its fast mux 0 for a lab line and its
# inversion group 0; a bus input is the bit the group's index names, the receiver's clock input the bit
# the CMU's receiver map marks as the channel's own clock (6) and the CMU PLL's clock input the bit its
# PLL map marks; the termination-voltage inputs are selected as the atoms' CGA_BOOL_USE_TERMVOLTAGE_SIGNAL
# asks.
set core [assemble_example xcvr_velmoriigx_core "Velmor II GX" {67 68 69 70 71 72}]
expect_rows {Velmor II GX core interface} $core {
    {67 0 2 1 2309} "the receiver's input 490 selects core line 2"
    {67 0 3 1 2736} "the receiver's clock input 198 bit 4 selects core line 3 (bit 0)"
    {67 0 3 1 2737} "the receiver's clock input 198 bit 4 selects core line 3 (bit 1)"
    {67 0 2 1 2761} "the receiver's termination voltage selects core line 2"
    {67 0 0 0 2328} "the receiver's input 490 is not inverted"
    {68 0 1 1 2924} "the transmitter's input 566 bit 0 selects core line 1"
    {68 0 1 1 2948} "the transmitter's control input 223 selects core line 1"
    {70 0 2 1 3171} "the CMU PLL's clock input 7 bit 2 selects core line 2"
    {71 0 1 1 3193} "the clock divider's input 453 selects core line 1"
    {71 0 0 0 3188} "the clock divider's input 453 takes a lab line: fast mux 0"
}

# Copies whose termination-voltage input and setting disagree: refused in one line naming the atom, where
# the model stopped with an internal error.
expect_refused_copy xcvr_velmoriigx_core velmoriigx_core_termination_voltage_unconnected \
    [list {{"from": [8, 9, 0], "to": [5, 504, 0]},} {}] \
    {transceiver atom "tx0" (id 5): its input 504 bit 0 (the termination voltage) is unconnected, and its\
 CGA_BOOL_USE_TERMVOLTAGE_SIGNAL asks for that signal} \
    "the core-interface example with a transmitter's termination voltage unconnected"
expect_refused_copy xcvr_velmoriigx_core velmoriigx_core_termination_voltage_unused \
    [list {"bool": {"CGA_BOOL_USE_TERMVOLTAGE_SIGNAL": true}} {"bool": {"CGA_BOOL_USE_TERMVOLTAGE_SIGNAL": false}}] \
    {transceiver atom "rx0" (id 6): its input 504 bit 0 (the termination voltage) is driven, and its\
 CGA_BOOL_USE_TERMVOLTAGE_SIGNAL is off, which leaves that input unused} \
    "the core-interface example with a receiver's termination voltage driven and unused"

# The same example without its CMU (the atom made a bare channel atom, which has no site): the design fits,
# and the assembler refuses the first block that needs the quad's CMU in one line naming it.
expect_refused_copy xcvr_velmoriigx velmoriigx_without_a_cmu \
    [list {"type": "CDB_ATOM_HSSI_CMU", "name": "cmu0"} {"type": "CDB_ATOM_HSSI_CHANNEL", "name": "cmu0"} \
        {{"path": "top|cmu0", "options": [{"var": "LOCATION", "kind": "location", "value": "HSSI_CMU_X11_Y1_N0"}]},} {}] \
    {transceiver atom "clkdiv0" (id 2): its quad holds no CMU atom, which the channel's settings need} \
    "the Velmor II GX example without a CMU"

# The same example whose CMU gives no receiver map (the key names another map): the CMU is refused by
# name for the missing setting, where its map read stopped with "Illegal HSSI atom state".
expect_refused_copy xcvr_velmoriigx velmoriigx_without_a_receiver_map \
    {{"CGA_ENUM_VEC_RX_PHYSICAL_TO_LOGICAL": [} {"CGA_ENUM_VEC_CMU_PLL_LOGICAL_TO_PHYSICAL": [}} \
    {transceiver atom "cmu0" (id 1): it gives no CGA_ENUM_VEC_RX_PHYSICAL_TO_LOGICAL (enum-vector setting 0), the CMU map its quad's channels and PLLs are configured from} \
    "the Velmor II GX example without a receiver map"

# The Velmor V example: a 28 nm bank of two columns of PMA triplets on VL50GX. A TX CGB drives the XN line
# from triplet l0 to a channel PLL in l3 and the IQTXRX line 1 into the feedback of its neighbour's channel
# PLL; that channel PLL, a CMU PLL, drives the H line to a PCS of l1; in the ATT column an LC PLL drives a
# PCS of its own triplet over the H line and takes its feedback over IQTXRX line 4; a reference-clock
# divider takes a pin's clock. The clock-network groups write every PMA triplet block type.
set folder [fit_example xcvr_vl5 {cgb_l0 30060 1723 cdr_l0 30051 1722 cdr_l3 30351 1722 pcs_l1 30181 1727
    lc_r1 31190 1682 pcs_r1 31180 1727 cgb_r1 31162 1723 refclk_div 31130 1720 deser_a 31040 1721
    ser_a 31070 1724 rxbuf_a 31030 1720 txbuf_a 32000 1730 sel_a 32100 1731 rxpcs_a 32200 1732
    txpcs_b 32301 1733 rxpcs_c 32404 1734 txpcs_c 32504 1735 rxif_a 32600 1736 txif_a 32700 1737
    ppm_a 32800 1738 att_buf 32902 1739 att_txbuf 32912 1740 att_cdr 31295 1796 att_deser 31296 1798
    att_ser 31297 1800 counter0 2310 1685}]
# The report's 28 nm transceiver panels and its PLL and counter summary: the bonded standard-PCS pair
# (Gen 3), the 10G channel and the ATT channel, the transmit PLLs without the receive-only CDR PLL, and
# the fractional PLL with its select and its counters (counter0 twice: fed at both inputs), and the
# elements the project's log says were merged. The panels are the reviewed ones, and a second fit writes
# the same bytes.
proc xcvr_panels {folder} {
    set panels {}
    set keep 0
    foreach line [split [read_bytes [file join $folder output xcvr_vl5.fit.rpt]] \n] {
        if {[regexp {^(---|===) } $line]} {
            set keep [regexp {/ (Transceiver (Receiver|Transmitter) Channel|Transceiver CMU PLL|Transceiver Element Merging|PLL and Counter Summary) ---$} $line]
        }
        if {$keep} {
            append panels $line \n
        }
    }
    return $panels
}
set panels [xcvr_panels $folder]
set reviewed [read_bytes [file join $golden xcvr_vl5.rpt.txt]]
expect "the Velmor V report's transceiver panels are the reviewed ones" {$panels ne "" && $panels eq $reviewed}
if {$panels ne $reviewed} {
    write_file [file join [pwd] xcvr_vl5.rpt.txt] $panels
    puts "the panels written are in [file join [pwd] xcvr_vl5.rpt.txt]"
}
foreach title {"Transceiver Receiver Channel" "Transceiver Transmitter Channel" "Transceiver CMU PLL"
               "Transceiver Element Merging"} {
    expect "the report's Transceiver folder holds $title" \
        {[string first "/ Transceiver Reports / $title ---" $panels] >= 0}
}
expect "the PLL and Counter Summary is a panel of its own" {[string first "/ PLL and Counter Summary ---" $panels] >= 0}
expect "the receive-only CDR PLL is no transmit PLL" {![regexp -line {^\| cdr_a +\|} $panels]}
expect "a channel is named by its pin, not by the pin's I/O buffer" \
    {![regexp -line {^\| [^ ]*~[io]buf +\|} $panels] && [regexp -line {^\| rx_a +\| +\|$} $panels]}
::zentor::host::open_project $folder
expect "xcvr_vl5 fits again" {[catch {run_legacy_fitter_flow}] == 0}
check "a second fit of xcvr_vl5 writes the same panels" [list xcvr_panels $folder] $panels
set first [assemble_twice xcvr_vl5 $folder]
foreach type {305 317 329 341} {
    expect "the Velmor V listing has rows of PMA triplet block type $type" {[regexp -line "^$type \\d+ " $first]}
}
# The channel PLLs of both columns get their values: cdr_l0 on the left, cdr_a, cmu_a and cdr_c on the
# right (ATT) column; the ATT CDR att_cdr (receive ATT site 2, block type 353) gets the ATT controls and
# its M counter of 28 and reference divider through the ATT value groups, and the select of the line its
# reference clock comes over; the ATT deserializer gives the receivers of its triplet but the highest
# the ATT mode.
expect_rows "Velmor V" $first {
    {311 1 1 1 3196} "cdr_l0's M counter"
    {335 0 40 1 3399} "cdr_a's M counter of 40"
    {335 2 1 1 3446} "cmu_a's CGB clock enable"
    {330 0 5 1 3742} "cgb_a's xN clock source in the right column"
    {347 1 1 1 3466} "cdr_c's reference divider"
    {353 2 1 1 3546} "att_cdr's receive path drives the ATT transmit path"
    {353 2 28 1 3594} "att_cdr's M counter of 28"
    {353 2 1 1 3616} "att_cdr's reference divider"
    {353 2 1 1 7184} "att_cdr's reference clock comes over the REFCLK line (select 1)"
    {348 6 2 1 7121} "att_deser sets its triplet's lowest receiver to the ATT mode, 2"
    {348 7 2 1 7125} "... and the one above it"
    {387 0 deassert_early_en 1 3625} "ppm_a's PPM detector deasserts early, through the generated writer"
}

# The Sundra V example: SU5GX's bank of PMA triplets. A triplet's reference-clock divider drives line 3 of
# the reference IQ clock lines through the top buffer into the triplet above, to a channel PLL there; a TX
# CGB, a serializer passing its data straight to the core, an LC PLL and an ATT CDR. The listing has the
# line's buffer enables in both triplets, the clock buffer, the TX CGBs' receive-clock selects, the
# regulators, the local bias (group-wide), the management-interface control and offset cancellation of
# the channel PLL, the LC PLL's selects, the receive buffers' TRMM base addresses, the PMA-direct and
# data selects and the ATT controls.
set folder [fit_example xcvr_su5 {cgb_l0 30060 1723 ser_l0 30070 1724 refclk_div 42100 1729 cdr_l1 30150 1722
    lc_l0 30090 1682 att_cdr_r0 31095 1796}]
set first [assemble_twice xcvr_su5 $folder]
foreach type {305 306 310 312 317 318 323 324 353 489 490} {
    expect "the Sundra V listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}
foreach {row meaning} {
    {305 0 1 1 2024} "line 3's buffer is on in the lower triplet"
    {317 0 1 1 2072} "line 3's buffer is on in the triplet above"
    {317 0 1 1 2280} "the channel PLL's management-interface control is on"
    {489 0 1 1 2760} "the serializer's channel takes the PMA-direct path"
    {306 0 5 1 2848} "the TX CGB's xN clock source, through the value groups"
    {323 0 1 1 3082} "the channel PLL's M counter, through the value groups"
} {
    expect "the Sundra V listing: $meaning" {[regexp -line "^$row\$" $first]}
}

# The Velmor V hard-IP example: VL50GX's PCI Express hard IP, a standard PCS pair, a 10G channel, a
# common PCS-PMA interface, an ATT channel and a fractional PLL, written through libbitstab: the hard IP's
# bit vector and enum texts (groups of block type 380 over the atom's block 406) and its CvP mode, the
# byte order, speed negotiation and CID pattern fields, the gearbox widths through their maps, a FIFO
# threshold and the empty flag, the BER timer's fixed window and a scrambler seed preset, the PPM select
# at the interface and at the ATT channel's block, the fractional PLL's feedback mux and delay, and the
# Gen3 PCS, PCS-core interface, PIPE interface and aggregate blocks at their sites.
set folder [fit_example xcvr_hard_ip {hip 33050 1748 rx8g 33001 1732 tx8g 33011 1733 rx10g 33020 1734
    tx10g 33030 1735 pcs_pma 33040 1738 att 31195 1796 fpll 2301 1684 g3rx 33100 1741 g3tx 33110 1742
    g3pipe 33120 1743 rxpld 33131 1744 txpld 33141 1745 compld 33150 1746 pipe12 33161 1747 agg 33170 1749}]
set first [assemble_twice xcvr_hard_ip $folder]
foreach type {380 406 395 396 399 400 387 371 401 402 403 404 405 391 393 382} {
    expect "the hard-IP listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}
expect "the ATT channel's PPM select goes to the block beside it" {[regexp -line {^387 1 ppmsel_200 1 } $first]}
expect "the common PCS-PMA interface's early deassert takes its default, off" \
    {[regexp -line {^387 6 deassert_early_dis 1 3636$} $first]}
# The standard PCS's PIPE fields take each of their five vectors' six bits from the top down: the first
# vector's bits 0 and 1 at field bits 24 and 25 of 3539, the fourth vector's bit 5 at bit 11 of 3540.
expect "the PIPE interface's first field takes its first vector at bits 24 to 29" \
    {[regexp -line {^393 1 24 1 13837$} $first] && [regexp -line {^393 1 25 1 13838$} $first]}
expect "the PIPE interface's second field takes its fourth vector at bits 6 to 11" \
    {[regexp -line {^393 1 11 1 13884$} $first]}

# A destination the bank's lines do not reach is refused in one line naming the source, the line and the
# destination, and nothing is written: the XN line's channel PLL moved into the other column, and a
# channel PLL taking the IQTXRX feedback at a site the die routes no line to.
foreach {case edit message} {
    xn_other_column {CDR_PLL_X50_Y11_N2 CDR_PLL_X52_Y11_N2}
    {transceiver atom "cgb_l0" (id 1): its XN line (output 7738) reaches atom "cdr_l3", which is not placed in a PMA triplet of the same bank column; the line reaches no other}
    iqtxrx_unrouted {CDR_PLL_X50_Y2_N2 CDR_PLL_X50_Y3_N2}
    {transceiver atom "cdr_l0" (id 2): its input 3167 takes a clock from atom "cgb_l0", which the die routes over no IQTXRX line from that atom's site}
} {
    expect_refused_copy xcvr_vl5 $case $edit $message $case
}

# The channels' topology is checked before any model reads it, for every family: a copy that breaks one
# of its rules fits, and the assembler refuses it in one line naming the atoms and the rule, writing
# nothing: a receiver PCS without its PMA, a transmitter PCS whose data goes nowhere, a PCS and PMA whose
# widths disagree (the Lumetra PCS, which has no double-width serializer, at 32 bits), an RLX IV core
# signal on a bit beyond its port's bus, a fractional PLL's counter into the other bank column, a
# Zarvid central clock divider fed by its quad's transceiver PLL moved onto a channel PLL site, an ATT
# deserializer moved into the triplet of a receiver deserializer whose mode it would set, and an ATT CDR
# whose reference clock comes from a select over no ATT reference-clock line.
foreach {example case edits message} {
    xcvr_zarvid central_divider_from_a_channel_pll {HSSI_PLL_X12_Y1_N2 HSSI_PLL_X12_Y3_N0}
    {transceiver atom "central_div0" (id 103): its input 762 is driven by atom "cmu_pll0", which stands on a site of another kind; a central enhanced clock divider fed on one clock input takes it from the central transceiver PLL of its quad}
    xcvr_mzx rx_pcs_without_its_pma {{{"from": [2, 5, 0], "to": [3, 19, 0]},} {}}
    {transceiver atom "rx_pcs0" (id 3): its input 19 is driven by no atom; a receiver PCS takes its data from the receiver PMA of its channel}
    xcvr_mzx tx_pcs_output_open {{{"from": [4, 3, 0], "to": [5, 19, 0]},} {}}
    {transceiver atom "tx_pcs0" (id 4): its output 3 drives 0 atoms; a transmitter PCS passes its data to the one transmitter PMA of its channel}
    xcvr_mzx pcs_pma_width_mismatch {{"CGA_UINT_SERIALIZATION_FACTOR": 10} {"CGA_UINT_SERIALIZATION_FACTOR": 20}}
    {transceiver atom "tx_pcs1" (id 6): its channel width 10 (8b/10b coder off, double data mode off, double-width serializer off) needs a PMA serialization factor of 10, and its transmitter PMA atom "tx_pma1" has 20}
    xcvr_lumetra lumetra_32_bit_channel {{"CGA_UINT_RUN_LENGTH": 32} {"CGA_UINT_RUN_LENGTH": 32, "CGA_UINT_DATA_WIDTH": 32}}
    {transceiver atom "rx_pcs0" (id 4): its channel width 32 (8b/10b coder off, double data mode off) is a combination no PMA deserialization factor serves on this family; its receiver PMA atom "rx_pma0" has 8}
    xcvr_rlxiv core_signal_beyond_the_bus {{"connections": [} {"connections": [
    {"from": [7, 699, 0], "to": [5, 19, 45]},}}
    {transceiver atom "tx_pcs0" (id 5): its input 19[45] lies beyond the 40 bits of that port's bus on this family}
    xcvr_vl5 fpll_counter_to_the_other_column {{"connections": [} {"connections": [
    {"from": [52, 4424, 0], "to": [7, 6758, 0]},}}
    {transceiver atom "fpll" (id 50): its counter atom "counter0" drives atom "cgb_r1", which is placed in a PMA triplet of the other bank column; a fractional PLL's counters reach the triplets of its own column only}
    xcvr_vl5 att_deser_on_a_used_receiver {RX_ATT_DESER_X52_Y7_N7 RX_ATT_DESER_X52_Y1_N7}
    {transceiver atom "deser_a" (id 14): it is placed on receiver PMA_RX_DESER_X52_Y1_N1, whose mode ATT deserializer atom "att_deser" sets; an ATT deserializer takes every receiver of its PMA triplet but the highest}
    xcvr_vl5 att_cdr_reference_off_its_lines {{"from": [9, "DB_BUFFER_OUT", 0], "to": [45, 3154, 0]} {"from": [18, 4510, 0], "to": [45, 3154, 0]}}
    {transceiver atom "att_cdr" (id 45): its reference clock input 3154 is driven over none of the IQCLK, REFCLK or PLDCLK lines; an ATT CDR takes its reference clock from one of those}
} {
    expect_refused_copy $example $case $edits $message $case
}

# A copy of an example whose text is edited (each {from to} of `edits`), fitted in a process of its own
# (whose opening loads every library that registers setting domains): {folder status output}.
proc fit_edited_copy {example case edits} {
    global root work libdir
    set folder [file join $work $case]
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    expect "$case: $example holds the text the copy changes" {[string first [lindex $edits 0] $text] >= 0}
    write_file $project [string map $edits $text]
    lassign [run_host [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder] \
        status output
    return [list $folder $status $output]
}

# A hard IP's or a transceiver PLL's value that its group has no code for is refused by its setting's
# domain when the project is opened, also by the fit in a process that never assembles, in one
# line naming the atom and the values: a core clock divider of 3, a prefetchable BAR width (setting 167)
# of 16, a Zarvid PLL's regulator setting of 25, an RLX IV PLL's 20, which has no code among the revised
# ones that family uses. Nothing is fitted, and nothing assembled.
foreach {example case edits message} {
    xcvr_zarvid pll_regulator_25 {{"CGA_INT_VOLTAGE_REGULATOR": 20} {"CGA_INT_VOLTAGE_REGULATOR": 25}}
    {atom "cmu_pll0" (id 2): int setting CGA_INT_VOLTAGE_REGULATOR (320): 25 is not a transceiver PLL's voltage regulator setting (0, 10, 15, 20 or 30)}
    xcvr_rlxiv rlxiv_pll_regulator_20 {{"CGA_INT_VOLTAGE_REGULATOR": 15} {"CGA_INT_VOLTAGE_REGULATOR": 20}}
    {atom "cmu_pll0" (id 2): int setting CGA_INT_VOLTAGE_REGULATOR (320): 20 is not a transceiver PLL's voltage regulator setting (0, 10, 15 or 30)}
    xcvr_mzx hip_core_clock_divider_3 {{"CGA_UINT_PCIE_CORE_CLOCK_DIVIDER": 4} {"CGA_UINT_PCIE_CORE_CLOCK_DIVIDER": 3}}
    {atom "hip0" (id 12): uint setting CGA_UINT_PCIE_CORE_CLOCK_DIVIDER (255): 3 is not a hard IP's core clock divider (1, 2, 4, 8 or 16)}
    xcvr_lumetra hip_bar_prefetch_16 {{"CGA_UINT_PCIE_LANES": 8,} {"CGA_UINT_PCIE_LANES": 8, "167": 16,}}
    {atom "hip0" (id 7): uint setting CGA_UINT_PCIE_HIP_SETTING_167 (167): 16 is not a hard IP's prefetchable BAR width (0, 32 or 64)}
} {
    lassign [fit_edited_copy $example $case $edits] folder status output
    set said "project.json: $message"
    expect "$case: the fit refuses it in one line, naming the atom and the values" \
        {$status == 1 && [string first $said $output] >= 0}
    expect "$case: nothing fitted" {![file exists [file join $folder db project.json]]}
    if {$status != 1 || [string first $said $output] < 0} {
        puts $output
    }
    lassign [run_host $assemble $folder] status output
    expect "$case: nothing assembled" {$status == 1 && ![file exists [file join $folder output $example.bits.txt]]}
}

# A transmitter PCS's self-test mode that its width and coder have no programming for: the domain depends
# on the atom's other settings, so the assembler holds it before any group runs, in one line naming the
# atom and the values, and writes nothing.
foreach {example case edits message} {
    xcvr_mzx tx_self_test_mode_5 {{"CGA_ENUM_SELF_TEST_MODE": 3} {"CGA_ENUM_SELF_TEST_MODE": 5}}
    {atom "tx_pcs0" (id 4): enum setting CGA_ENUM_SELF_TEST_MODE (56): 5 is not a transmitter's self-test mode at an 8, 16 or 32 bit width without a coder with self test on at single width (3 or 6)}
} {
    lassign [fit_edited_copy $example $case $edits] folder status
    expect "$case fits" {$status == 0}
    lassign [run_host $assemble $folder] status output
    set said "zen_assemble: [file join $folder db project.json]: $message; nothing written"
    expect "$case is refused in one line, naming the atom and the values" \
        {$status == 1 && [string first $said $output] >= 0}
    expect "$case writes nothing" {![file exists [file join $folder output $example.bits.txt]]}
    if {$status != 1 || [string first $said $output] < 0} {
        puts $output
    }
}

# Copies whose channel or pad links the fit refuses, in one line naming the atom, where the report's
# channel and pin tables would stop, saving no fitted project: the oldest quad family's transmitter
# without its core clock (input 201); the first transceiver generation's transmitter whose output 3 drives
# no pin, and its receiver taking input 202 from a PLL instead of its XGM block; an input and an output
# I/O pad without their buffers.
set in_pad {"atoms": [
    {"id": 90, "type": "CDB_ATOM_IO_PAD", "name": "lone_in", "hpath": "top|lone_in", "pin": "input"},}
set out_pad {"atoms": [
    {"id": 90, "type": "CDB_ATOM_IO_PAD", "name": "lone_out", "hpath": "top|lone_out", "pin": "output"},}
foreach {example case edits said} [list \
    xcvr_velmoriigx velmoriigx_without_a_core_clock [list {{"from": [7, 3, 0], "to": [5, 201, 0]},} {}] \
    "Error (170007): Can't place top|tx0 -- its input 201 is unconnected, and a transceiver channel of part\
 TV30GXF256C6 takes its core clock there" \
    xcvr_velmorgx velmorgx_transmitter_output_open \
    [list {{"from": [8, 3, 0], "to": [10, "DB_DATA_IN", 0]},} {}] \
    "Error (170015): Can't place top|tx0 -- its output 3 drives nothing, and a transceiver channel of part\
 VX20GXF256C6 passes its serial data to its pin there" \
    xcvr_velmorgx velmorgx_receiver_control_from_a_pll \
    [list {{"from": [3, 0, 0], "to": [6, 202, 0]}} {{"from": [2, 22, 0], "to": [6, 202, 0]}}] \
    "Error (170014): Can't place top|rx0 -- its input 202 is driven by top|pll0, and a transceiver channel of\
 part VX20GXF256C6 takes its XGM block's control there" \
    dqs_sundrav input_pad_without_its_buffer [list {"atoms": [} $in_pad] \
    "Error (170018): Can't place top|lone_in -- it is the I/O pad of an input pin and has no input buffer\
 atom, through which a pad passes its pin's signal" \
    dqs_sundrav output_pad_without_its_buffer [list {"atoms": [} $out_pad] \
    "Error (170018): Can't place top|lone_out -- it is the I/O pad of an output pin and has no output\
 buffer atom, through which a pad passes its pin's signal" \
] {
    lassign [fit_edited_copy $example $case $edits] folder status output
    expect "$case: the fit fails naming the atom" {$status != 0 && [lsearch -exact [split $output \n] $said] >= 0}
    expect "$case: the run meets no internal error" {[string first "Internal Error" $output] < 0}
    if {[lsearch -exact [split $output \n] $said] < 0 || [string first "Internal Error" $output] >= 0} {
        puts $output
    }
    expect "$case: no fitted project is saved" {![file exists [file join $folder db project.json]]}
    # The failed run's report holds its flow summary and messages; the panels that walk the missing link
    # are not built.
    set report [read_bytes [file join $folder output [file tail $example].fit.rpt]]
    expect "$case: the report shows the failed flow and the refusal" \
        {[string first "| Flow Status   | Failed" $report] >= 0 && [string first $said $report] >= 0}
}

# A generated design of 1e4 atoms with four transceiver channels on VF60GX (a logic array beside the two
# quads, two channels each): the fit puts the channels' blocks on the quads' channel elements and a CMU
# on each quad's, and the assembly writes rows of every channel's four blocks and lists both quads'
# subspaces after the rows.
set folder [file join $work xcvr_10000]
expect "the generator writes a transceiver design" {[catch {exec $gen_project $folder 10000 1 -xcvr 4}] == 0}
set project [read_file [file join $folder project.json]]
check "the transceiver design names the GX part" {regexp -inline {"device": "[^"]*"} $project} \
    {{"device": "VF60GXF256C6"}}
check "it holds four channels' blocks and a CMU per quad" \
    {lmap type {150 151 152 153 156} {regexp -all "\"type\": $type," $project}} {4 4 4 4 2}
::zentor::host::open_project $folder
fit_process_effort_option fast
fit_process_device_option VF60GXF256C6
expect "the transceiver design fits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
set placed [regexp -all -inline {"location":\s*?(2000[0-9]|200[1-4][0-9]),\s*?"element":\s*?(\d+)\D} $fitted]
set sites {}
foreach {- at kind} $placed {
    lappend sites $kind
}
check "the fit puts the channels' blocks and the CMUs on the quads' elements" {lsort -integer $sites} \
    {691 691 691 691 692 692 692 692 693 693 693 693 694 694 694 694 780 780}
lassign [run_host $assemble $folder] status output
expect "the transceiver design assembles" {$status == 0}
expect "the transceiver design reports no internal error" {[string first "Internal Error" $output] < 0}
if {$status != 0} {
    puts $output
}
set text [read_bytes [file join $folder output synthetic.bits.txt]]
foreach type {218 219 220 221} {
    foreach channel {0 1 2 3} {
        expect "its listing has rows of channel $channel's block type $type" \
            {[regexp -line "^$type $channel \\d+ \\d+ \\d+$" $text]}
    }
}
expect "its listing holds both quads' subspaces" \
    {[regexp -all -line {^subspace } $text] == 2 && [regexp -line {^subspace \S+0$} $text] &&
     [regexp -line {^subspace \S+1$} $text]}
# A generated design of 1e4 atoms with four channels of VL50GX's 28 nm bank: the fit puts each channel's
# TX CGB, CMU PLL and PCS on the first column's channels in die order, and the assembly writes the PMA
# triplets' clock lines.
set folder [file join $work bank_10000]
expect "the generator writes a 28 nm bank design" {[catch {exec $gen_project $folder 10000 1 -bank 4}] == 0}
set project [read_file [file join $folder project.json]]
check "the bank design names the VL50GX part" {regexp -inline {"device": "[^"]*"} $project} \
    {{"device": "VL50GXF256C6"}}
check "it holds four TX CGBs, CMU PLLs and PCSs" {lmap type {705 673 703} {regexp -all "\"type\": $type," $project}} \
    {4 4 4}
::zentor::host::open_project $folder
fit_process_effort_option fast
fit_process_device_option VL50GXF256C6
expect "the bank design fits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
set placed [regexp -all -inline {"location":\s*?(30[01][5-8][0-9]),\s*?"element":\s*?(\d+)\D} $fitted]
set sites {}
foreach {- at kind} $placed {
    lappend sites $at
}
check "the fit puts the channels on the first column's first channels" {lsort -integer $sites} \
    {30050 30051 30052 30060 30061 30062 30080 30081 30082 30150 30160 30180}
lassign [run_host $assemble $folder] status output
expect "the bank design assembles" {$status == 0}
expect "the bank design reports no internal error" {[string first "Internal Error" $output] < 0}
if {$status != 0} {
    puts $output
}
set text [read_bytes [file join $folder output synthetic.bits.txt]]
# Every die writes rows of the PMA triplet blocks, used or not: the rows checked are settings that the
# four channels' clock routes select in the first triplets' blocks 305 and 317 (a design with one bank
# channel writes setting 0 at the same addresses).
expect_rows "28 nm bank" $text {
    {305 0 1 1 1040} "block 305 takes setting 1 at 1040 from the channels' routes"
    {305 0 1 1 1042} "block 305 takes setting 1 at 1042"
    {317 0 1 1 1182} "block 317 takes setting 1 at 1182"
    {317 0 1 1 1188} "block 317 takes setting 1 at 1188"
}
# Each channel PLL (311 blocks 0 to 2, 323 block 0) and TX CGB (306 blocks 0 to 2, 318 block 0) gets its
# value rows: the CMU PLLs' counters and the TX CGBs' clock sources and mode, from their defaults.
foreach {type index} {311 0 311 1 311 2 323 0 306 0 306 1 306 2 318 0} {
    expect "the bank design writes the value rows of block $index of $type" {[regexp -line "^$type $index \\S+ \\d+ \\d+$" $text]}
}
lassign [run_host $gen_project [file join $work bank_too_many] 1000 1 -bank 7] status output
expect "seven bank channels are refused" \
    {$status == 2 && [string match "zen_gen_project: -bank needs a number of transceiver bank channels, 1..6*" $output]}
lassign [run_host $gen_project [file join $work xcvr_too_many] 1000 1 -xcvr 5] status output
expect "five transceiver channels are refused" \
    {$status == 2 && [string match "zen_gen_project: -xcvr needs a number of transceiver channels, 1..4*" $output]}

file delete -force $work
finish "transceiver examples"

# The transceiver examples end to end: the fitter puts each transceiver atom on its assigned site, the
# assembler host builds the MZX quads' model through libbitsxcvr.so, writes the settings of the PCS, PMA,
# PLL, CMU and hard-IP blocks and lists quad 0's subspace (the quad with the CMU; quad 1 has none) after
# the rows, equal to the reviewed listing, the same bytes on a rerun (with the GPLL debug switch also the
# quads' GPLL listing); the Zarvid example writes its quad's
# blocks and its hard IP into the image, equal to its reviewed listing, and so do the RLX IV and Lumetra
# examples; a generated design of 1e4 atoms holding transceiver channels fits and assembles.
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

# A receiver channel moved into quad 1, which has no CMU: the design fits, and the assembler refuses the
# channel in one line naming it (not an internal error of the groups), writing nothing.
set folder [file join $work rx_channel_without_a_cmu]
file copy [file join $root examples xcvr_mzx] $folder
set project [file join $folder project.json]
set edits {HSSI_RX_PCS_X12_Y3_N4 HSSI_RX_PCS_X12_Y13_N4 HSSI_RX_PMA_X12_Y3_N2 HSSI_RX_PMA_X12_Y13_N2}
write_file $project [string map $edits [read_file $project]]
::zentor::host::open_project $folder
expect "the channel without a CMU fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
set message {transceiver atom "rx_pcs1" (id 9): its quad holds no CMU atom, which the channel's settings need}
expect "the channel without a CMU is refused in one line, naming it" \
    {$status == 1 && [string first "zen_assemble: $message; nothing written" $output] >= 0}
expect "the channel without a CMU writes nothing" {![file exists [file join $folder output xcvr_mzx.bits.txt]]}
if {$status != 1} {
    puts $output
}

set folder [file join $work xcvr_mzx]
file delete -force $folder
file copy [file join $root examples xcvr_mzx] $folder
::zentor::host::open_project $folder
expect "xcvr_mzx fits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
# The CMU and quad 0's channel blocks, and quad 1's transmitter, where the project assigns them.
foreach {name gid element} {cmu0 20001 780 rx_pma0 20003 692 rx_pcs0 20005 691 tx_pma0 20010 694
    tx_pcs0 20012 693 tx_pcs1 20024 693 tx_pma1 20022 694 cmu_pll0 20037 194 hip0 20038 782} {
    set placed [regexp "\"name\":\\s*?\"$name\",.*?\"location\":\\s*?(\\d+),\\s*?\"element\":\\s*?(\\d+)\\D" \
        $fitted -> at kind]
    expect "xcvr_mzx places $name on $gid" {$placed && $at == $gid && $kind == $element}
}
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

# With the GPLL debug switch on, the MZX assembly also lists its quads' GPLL buffers in the output folder,
# one line per quad and side (no transceiver PLL takes its reference clock over a GPLL line here), the same
# bytes on a rerun; the listing of the bits stays the reviewed one.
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
    "QUADX12Y0\tSide is not used \nQUADX12Y10\tSide is not used \nQUADX12Y0\tSide is not used \nQUADX12Y10\tSide is not used \n"
expect "a rerun writes the same GPLL listing" {$text eq $gpll_first}

# The Zarvid example: one quad's CMU, CMU PLL and channel and a hard IP, every block in the image.
set folder [file join $work xcvr_zarvid]
file delete -force $folder
file copy [file join $root examples xcvr_zarvid] $folder
::zentor::host::open_project $folder
expect "xcvr_zarvid fits" {[catch {run_legacy_fitter_flow}] == 0}
set first [assemble_twice xcvr_zarvid $folder]
expect "the Zarvid listing has no subspace" {[regexp -all -line {^subspace } $first] == 0}
foreach type {218 219 220 221 234 69 228} {
    expect "the Zarvid listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}

# The RLX IV example: one quad's CMU, CMU PLL and channel and a hard IP, through the family's model.
set folder [file join $work xcvr_rlxiv]
file delete -force $folder
file copy [file join $root examples xcvr_rlxiv] $folder
::zentor::host::open_project $folder
expect "xcvr_rlxiv fits" {[catch {run_legacy_fitter_flow}] == 0}
set first [assemble_twice xcvr_rlxiv $folder]
foreach type {218 219 220 221 234 69 228} {
    expect "the RLX IV listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}

# The Lumetra example: one quad's CMU and channel and a hard IP (the family has no transceiver PLLs).
set folder [file join $work xcvr_lumetra]
file delete -force $folder
file copy [file join $root examples xcvr_lumetra] $folder
::zentor::host::open_project $folder
expect "xcvr_lumetra fits" {[catch {run_legacy_fitter_flow}] == 0}
set first [assemble_twice xcvr_lumetra $folder]
foreach type {218 219 220 221 69 228} {
    expect "the Lumetra listing has rows of block type $type" {[regexp -line "^$type \\d+ " $first]}
}

# A generated design of 1e4 atoms with four transceiver channels on VF60GX (a logic array beside the two
# quads): the fit puts the channels' blocks on the quads' channel elements and the CMU on quad 0's, and
# the assembly lists quad 0's subspace after the rows.
set folder [file join $work xcvr_10000]
expect "the generator writes a transceiver design" {[catch {exec $gen_project $folder 10000 1 -xcvr 4}] == 0}
set project [read_file [file join $folder project.json]]
check "the transceiver design names the GX part" {regexp -inline {"device": "[^"]*"} $project} \
    {{"device": "VF60GXF256C6"}}
check "it holds four channels' blocks and one CMU" \
    {lmap type {150 151 152 153 156} {regexp -all "\"type\": $type," $project}} {4 4 4 4 1}
::zentor::host::open_project $folder
fit_process_effort_option fast
fit_process_device_option VF60GXF256C6
expect "the transceiver design fits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
set placed [regexp -all -inline {"location":\s*?(2000[0-9]|200[1-3][0-9]),\s*?"element":\s*?(\d+)\D} $fitted]
set sites {}
foreach {- at kind} $placed {
    lappend sites $kind
}
check "the fit puts the channels' blocks and the CMU on the quads' elements" {lsort -integer $sites} \
    {691 691 691 691 692 692 692 692 693 693 693 693 694 694 694 694 780}
lassign [run_host $assemble $folder] status output
expect "the transceiver design assembles" {$status == 0}
expect "the transceiver design reports no internal error" {[string first "Internal Error" $output] < 0}
if {$status != 0} {
    puts $output
}
set text [read_bytes [file join $folder output synthetic.bits.txt]]
expect "its listing holds quad 0's subspace only" \
    {[regexp -all -line {^subspace } $text] == 1 && [regexp -line {^subspace \S+0$} $text]}
lassign [run_host $gen_project [file join $work xcvr_too_many] 1000 1 -xcvr 5] status output
expect "five transceiver channels are refused" \
    {$status == 2 && [string match "zen_gen_project: -xcvr needs a number of transceiver channels, 1..4*" $output]}

file delete -force $work
finish "transceiver examples"

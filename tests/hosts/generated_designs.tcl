# Generated designs fit and assemble: zen_gen_project's projects of 1e3 and 1e4 atoms with two seeds each
# on the part the automatic selection picks, and small ones on the other Sundra V parts that hold them,
# through the single-command flow and zen_assemble with the block modules loaded.
# Usage: tclsh generated_designs.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

# Generates a design of `atoms` atoms (the part named, or AUTO), fits and assembles it; returns the part.
proc fit_and_assemble {name atoms seed {part AUTO}} {
    global work gen_project assemble
    set folder [file join $work $name]
    set what "$atoms atoms, seed $seed"
    expect "the generator writes $what" {[catch {exec $gen_project $folder $atoms $seed}] == 0}
    if {$part ne "AUTO"} {
        set project [file join $folder project.json]
        write_file $project [string map [list {"device": "AUTO"} "\"device\": \"$part\""] [read_file $project]]
    }
    ::zentor::host::open_project $folder
    fit_process_effort_option fast
    fit_process_device_option $part
    expect "$what fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "$what assembles" {$status == 0}
    if {$status != 0} {
        puts $output
    }
    set chosen ""
    set summary {zen_assemble: ([A-Z0-9]+): \d+ setting groups over \d+ arch groups, (\d+) configuration bits}
    regexp $summary $output -> chosen bits
    expect "$what names its part and writes bits" {$chosen ne "" && $bits > 0}
    set image [file join $folder output synthetic.zbits]
    expect "$what has its bit image" {[file exists $image] && [file size $image] > 0}
    file delete -force $folder
    return $chosen
}

foreach atoms {1000 10000} {
    foreach seed {1 2} {
        set part [fit_and_assemble auto_${atoms}_$seed $atoms $seed]
        expect "$atoms atoms, seed $seed: the automatic selection's part ($part)" {$part eq "SU80F1152C6"}
    }
}

# Fits the design in folder on the part and assembles it with the options given; the assembler's exit
# status and output go to ::status and ::output.
proc fit_and_assemble_on {folder part what args} {
    global assemble
    ::zentor::host::open_project $folder
    fit_process_effort_option fast
    fit_process_device_option $part
    expect "$what fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble {*}$args $folder] ::status ::output
    expect "$what assembles" {$::status == 0}
    if {$::status != 0} {
        puts $::output
    }
}

# The same shift register on one part of every family whose I/O the I/O module covers: each part's
# database gives the I/O index cache the pin model is built from, so that none is refused for want of it.
# The other families the assembler has a device proxy for assemble it too (their logic cells are named in
# warning 900504); Sorel, Sorel X and Quenra have none, and the Fixara compile asks for a preserved
# global-signal file, which a generated design does not have.
foreach {part family} {
    SU20F256C6 {Sundra V}   PX20F256C6 {Pellix V}  MI20F256C6 Mirel       RX20F256C6 {RLX III}
    RV10F256C7 {RLX IV}     ZV10F256C7 Zarvid      LM10F256C7 Lumetra     VL10F256C7 {Velmor V}
    VF10F256C7 {Velmor IV}  VT20F256C6 {Velmor III}
    CX10F256C7 Calvex       GR10F256C7 Grendal     KR10F256C7 Korrin      PL10F256C7 {Pellix II}
    TV10F256C7 Tavix        VX20GXF256C6 {Velmor GX}                      OB32T44C5 Obrin
} {
    set folder [file join $work shift_$part]
    expect "the generator writes a shift register for $part" {[catch {exec $gen_project $folder 40 1}] == 0}
    set project [file join $folder project.json]
    write_file $project [string map [list {"device": "AUTO"} "\"device\": \"$part\"" \
        {"family": "Sundra V"} "\"family\": \"$family\"" {"value": "Sundra V"} "\"value\": \"$family\""] \
        [read_file $project]]
    fit_and_assemble_on $folder $part "the shift register on $part"
}

# The largest part, which the automatic selection takes from 1e5 atoms on, and the small one.
expect "on SU900" {[fit_and_assemble su900 1000 3 SU900F1760C6] eq "SU900F1760C6"}
expect "on SU20" {[fit_and_assemble su20 60 1 SU20F256C6] eq "SU20F256C6"}

# DSP designs name the smallest Korrin part that holds them: one of 3900 atoms with eight DSP groups
# (two multipliers into one adder each) is KR20's, whose 4000 logic elements hold it, and one of 1e4
# atoms (9964 logic elements) KR40's. The larger one fits, the fit putting two groups into each of four of
# KR40's six DSP blocks, and the DSP module writes their settings.
proc device_of {folder} {
    regexp {"device": "([^"]*)"} [read_file [file join $folder project.json]] -> device
    return $device
}
set folder [file join $work dsp_3900]
expect "the generator writes a DSP design of 3900 atoms" {[catch {exec $gen_project $folder 3900 1 -dsp 8}] == 0}
check "3900 atoms with DSP groups are KR20's" {device_of $folder} KR20F256C6
set folder [file join $work dsp_10000]
expect "the generator writes a DSP design of 1e4 atoms" {[catch {exec $gen_project $folder 10000 1 -dsp 8}] == 0}
check "1e4 atoms with DSP groups are KR40's" {device_of $folder} KR40F256C6
fit_and_assemble_on $folder KR40F256C6 "the DSP design" -debug
check "each DSP group's mac_out reaches the model, two to a block" \
    {regexp -all -inline {mac_index \d+} $output} \
    {{mac_index 0} {mac_index 0} {mac_index 1} {mac_index 1} {mac_index 2} {mac_index 2} {mac_index 3} {mac_index 3}}
set listing [file join $folder output synthetic.bits.txt]
expect "the DSP design's listing holds DSP block rows" \
    {[file exists $listing] && [regexp {\n41 3 } [read_bytes $listing]]}

# The DSP rows of a listing per DSP block: index -> count, leaving out the rows at addresses from `from`
# up to `to` (exclusive).
proc dsp_rows_per_block {listing from to} {
    set rows [dict create]
    foreach line [split [read_bytes $listing] \n] {
        if {[regexp {^41 (\d+) \d+ \d+ (\d+)$} $line -> index address] && ($address < $from || $address >= $to)} {
            dict incr rows $index
        }
    }
    return [lsort -stride 2 -integer [dict get $rows]]
}
# KR40 lists KR20's DSP groups: the same eight DSP groups write the same rows per block on both parts,
# but for the row outputs' inversion and order groups (KR20 from CRAM bit 224768, KR40 from 374784), which
# follow the result bits the design's logic reads, and the two designs' logic differs.
set kr40_rows [dsp_rows_per_block $listing 374784 375456]
set folder [file join $work dsp_3900]
fit_and_assemble_on $folder KR20F256C6 "the smaller DSP design on KR20"
check "KR40 writes KR20's DSP rows per block" {set kr40_rows} \
    [dsp_rows_per_block [file join $folder output synthetic.bits.txt] 224768 225216]
lassign [run_host $gen_project [file join $work dsp_too_many] 1000 1 -dsp 9] status output
expect "nine DSP groups are refused" {$status == 2 && [string match "zen_gen_project: -dsp needs a number of DSP groups, 1..8*" $output]}

# A DSP design that no Korrin part holds is refused, and the refused run leaves its folder as it found it:
# a new folder is not left behind, and an earlier project in an existing folder keeps its bytes.
set folder [file join $work dsp_no_part]
lassign [run_host $gen_project $folder 40000 1 -dsp 8] status output
expect "a DSP design no part holds is refused" {$status == 1 && [string match "*no Korrin part holds*" $output]}
expect "the refused run leaves no folder" {![file exists $folder]}
set folder [file join $work dsp_no_part_again]
expect "a first design is written" {[catch {exec $gen_project $folder 100 1}] == 0}
set earlier [read_bytes [file join $folder project.json]]
lassign [run_host $gen_project $folder 40000 1 -dsp 8] status output
expect "the refused run over an earlier project keeps its bytes" \
    {$status == 1 && [read_bytes [file join $folder project.json]] eq $earlier}

# A design of 1e4 atoms with two clock-network groups on SU80: the fit puts the fed clock buffers on the
# clusters' global clock buffers and the fractional PLLs on the die's fractional-PLL sites, routes the
# PLL's clock and the fractional PLLs' feedback through the clusters' routing elements, and the PLL module
# writes clock-buffer block rows and each fractional PLL's own rows; a third group is refused.
set folder [file join $work pll_10000]
expect "the generator writes a clock-network design" {[catch {exec $gen_project $folder 10000 1 -pll 2}] == 0}
fit_and_assemble_on $folder SU80F1152C6 "the clock-network design"
expect "the clock-network design reports no internal error" {[string first "Internal Error" $output] < 0}
set listing [file join $folder output synthetic.bits.txt]
expect "the clock-network design's listing holds clock-buffer block rows" \
    {[file exists $listing] && [regexp {\n28[5-7] } [read_bytes $listing]]}
set fitted [read_file [file join $folder db project.json]]
check "the clock-network design's two fractional PLLs take the fractional-PLL sites" \
    {regexp -all -inline {"type": ?184,[^\}]*?"location": ?\d+,\s*"element": ?\d+} $fitted} \
    [regexp -all -inline {"type": ?184,[^\}]*?"location": ?230[01],\s*"element": ?1684} $fitted]
expect "the clock-network design has two fractional PLLs" \
    {[llength [regexp -all -inline {"type": ?184,} $fitted]] == 2}
set indexes {}
foreach {- index} [regexp -all -inline {\n371 (\d+) } [read_bytes $listing]] {
    dict set indexes $index 1
}
check "the clock-network design writes rows of both fractional PLLs" {lsort [dict keys $indexes]} {0 1}
lassign [run_host $gen_project [file join $work pll_too_many] 1000 1 -pll 3] status output
expect "three clock-network groups are refused" \
    {$status == 2 && [string match "zen_gen_project: -pll needs a number of clock-network groups, 1..2*" $output]}

file delete -force $work
finish "generated designs"

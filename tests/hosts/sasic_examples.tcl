# The structured-ASIC example end to end: the fitter flow fits it on the Fixara part, the assembler host
# configures its blocks through their block-configuration atoms and writes the reviewed listing, the bit
# image holds each block's image at its block's place, and a second assembly writes the same bytes.
# Usage: tclsh sasic_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# The set bits of a bit image's CRAM (the first space after the header).
proc cram_ones {image} {
    set bytes [read_bytes $image]
    set start [expr {[string first "\ndata\n" $bytes] + 6}]
    regexp {\ncram (\d+) } $bytes -> bits
    binary scan [string range $bytes $start [expr {$start + ($bits + 7) / 8 - 1}]] cu* cram
    set ones {}
    set address 0
    foreach byte $cram {
        for {set k 0} {$k < 8} {incr k; incr address} {
            if {($byte >> $k) & 1} {
                lappend ones $address
            }
        }
    }
    return $ones
}

set example sasic_small
set folder [fitted_example $example]
set fitted [read_file [file join $folder db project.json]]
expect "the fitted project names the part" {[regexp {"device":\s*"FX10F256C6"} $fitted]}

lassign [run_host $assemble $folder] status output
expect "$example assembles" {$status == 0}
expect "the image receives the blocks' three set bits" {
    [string match "*: 2 setting groups over 2 arch groups, 3 configuration bits written to *" $output]
}
set listing [file join $folder output $example.bits.txt]
set image [file join $folder output $example.zbits]
expect "$example's listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
# Memory blocks (2 bits each from 0) and DSP blocks (2 bits each from 8): the inverted enable of memory
# block 0, the grounded enable of memory block 2, the plain clear of DSP block 1.
expect "each block's image lies at its block's place" {[cram_ones $image] eq {1 5 10}}

set first_listing [read_bytes $listing]
set first_image [read_bytes $image]
lassign [run_host $assemble $folder] status output
expect "a second assembly succeeds" {$status == 0}
expect "and writes the same bytes" {[read_bytes $listing] eq $first_listing && [read_bytes $image] eq $first_image}

file delete -force $work
finish "structured-ASIC examples"

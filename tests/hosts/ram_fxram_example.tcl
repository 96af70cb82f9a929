# The structured-ASIC RAM example end to end (RX10): the fitter puts each FXRAM atom on an FXRAM block
# (element 601), the assembler host writes the reviewed listing (the inversion of each connected control
# port, the read-address and read-data registers, the read clock of a registered read address, and the
# content), and the content bits of the image read back to each RAM's words. FXRAM atoms whose settings
# the block's groups cannot take are refused in one line naming the atom; on a part without FXRAM blocks
# the fit refuses them by name.
# Usage: tclsh ram_fxram_example.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# lut4x2 (2 address bits, 4 words of 2 bits) takes block 0, lut16x1 (4 address bits, 16 words of 1 bit)
# block 1: blocks k are gids 7000 + k.
set folder [fit_example ram_rlx_fxram {lut4x2 7000 601 lut16x1 7001 601}]
lassign [run_host $assemble $folder] status output
expect "ram_rlx_fxram assembles" {$status == 0}
if {$status != 0} {
    puts $output
}
set listing [file join $folder output ram_rlx_fxram.bits.txt]
expect "ram_rlx_fxram's listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden ram_rlx_fxram.bits.txt]]}

# The content group starts at CRAM bit 6144, 128 bits a block. Word a, bit b of a RAM lies at
# a + b x depth + offset, where a column is 16 words deep for up to 4 address bits and a RAM of 2 address
# bits sits at offset 12 of it; the project gives content bit b x words + a.
set cram [cram_of [file join $folder output ram_rlx_fxram.zbits]]
set text [read_file [file join $folder project.json]]
foreach {block name words width offset} {0 lut4x2 4 2 12 1 lut16x1 16 1 0} {
    regexp "\"name\": \"$name\"\[^\n\]*\"1\": \"(\[01\]+)\"" $text -> content
    set size [string length $content]
    set wrong 0
    for {set a 0} {$a < $words} {incr a} {
        for {set b 0} {$b < $width} {incr b} {
            set want [string index $content [expr {$size - 1 - ($b * $words + $a)}]]
            if {[cram_bit $cram [expr {6144 + 128 * $block + $a + 16 * $b + $offset}]] != $want} {
                incr wrong
            }
        }
    }
    expect "$name's content bits read back to its initial content" {$wrong == 0}
}

# Well-formed projects whose FXRAM settings the block's groups would stop on fit, and the assembler refuses
# each in one line naming the atom, before anything is written.
set refused {RAM atom "lut4x2" (id 20) on an FXRAM block}
set lut4x2 {"uint": {"128": 2, "38": 2, "130": 0, "131": 3}, "int": {"191": 1}}
foreach {name edits message} [list \
    no_flags [list {"bitvec": {"0": "1000000000000101000000100", "1": "10110100"}} {"bitvec": {"1": "10110100"}}] \
        "$refused: its mode flags (bitvec setting 0) are not given" \
    no_content [list {, "1": "10110100"} {}] \
        "$refused: its mode flags give it initial content (flag 2), but its content (bitvec setting 1) is not given" \
    no_last_address [list {, "131": 3} {}] \
        "$refused: its mode flags give it initial content (flag 2), but its last address (uint setting 131) is not given" \
    short_content [list {"1": "10110100"} {"1": "0110100"}] \
        "$refused: its content holds 7 bits, but 4 words of 2 bits take 8" \
    wide_address [list {"128": 2,} {"128": 7,}] \
        "$refused: its address width is 7, but the block takes 1 to 6 address bits" \
    too_deep [list {"bitvec": {"0": "1000000000000101000000100", "1": "10110100"}, "uint": {"128": 2, "38": 2, "130": 0, "131": 3}} \
        {"bitvec": {"0": "1000000000000101000000100", "1": "10110100101101001011010010110100"}, "uint": {"128": 4, "38": 1, "130": 0, "131": 31}}] \
        "$refused: its 32 words do not fit the 16-word column of its 4-bit address" \
    wide_column [list {"191": 1} {"191": 2}] \
        "$refused: a RAM of 2 address bits takes a narrow column, but the device's structured-ASIC record of its block identity (int setting 191, 2) does not mark one (field 10 is not 4)" \
    no_identity [list {, "int": {"191": 1}} {}] \
        "$refused: a RAM of 2 address bits takes a narrow column, but its block identity (int setting 191) is not given" \
] {
    check_refused_edits "FXRAM $name" fxram_$name ram_rlx_fxram $edits $message
}

# On RX20, whose die has no FXRAM blocks, the fit refuses each FXRAM atom by name before anything is
# placed, and saves no fitted project.
foreach {example said} {
    ram_rlx_fxram "Can't place top|lut4x2 -- it is a structured-ASIC RAM atom, and part RX20F256C6 has no FXRAM blocks"
} {
    set folder [file join $work ${example}_on_rx20]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    write_file $project [string map {RX10F256C6 RX20F256C6} [read_file $project]]
    expect_fit_refused "$example on RX20" $folder "Error (170022): $said"
}

file delete -force $work
finish "structured-ASIC RAM example"

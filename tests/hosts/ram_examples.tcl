# The RAM example projects end to end: the fitter flow places each example's RAM on a block of its kind,
# the assembler host writes the reviewed listing, and the content bits of the image read back to the
# RAM's initial content (inline, or from the example's memory-initialisation file).
# Usage: tclsh ram_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# The initial content as words: the project's content text (highest bit first, bit b x depth + a), or
# the lines of the memory-initialisation file (highest data bit first).
proc words_of {folder depth width} {
    set text [read_file [file join $folder project.json]]
    set words {}
    if {[regexp {"content": "([01]+)"} $text -> content]} {
        set size [string length $content]
        for {set a 0} {$a < $depth} {incr a} {
            set word 0
            for {set b 0} {$b < $width} {incr b} {
                if {[string index $content [expr {$size - 1 - ($b * $depth + $a)}]] eq "1"} {
                    set word [expr {$word | (1 << $b)}]
                }
            }
            lappend words $word
        }
        return $words
    }
    regexp {"mif": "([^"]+)"} $text -> mif
    foreach line [split [read_file [file join $folder $mif]] \n] {
        if {$line eq "" || [string index $line 0] eq "#"} continue
        lappend words [expr "0b$line"]
    }
    return $words
}

# Example, its block (element and the gid of the first block of the kind), the first configuration bit of
# its blocks, and the
# bit of data bit b at address a inside the block (16 words of 8 bits; the small blocks have 16 columns,
# the medium 128, the large 256 with the data lines interleaved by 8).
foreach {example element first_gid base formula} {
    ram_small 259 3000 0 {16 * $b + $a}
    ram_medium 260 4000 16384 {128 * $b + $a}
    ram_large 261 5000 73728 {256 * 8 * $b + $a}
} {
    set folder [file join $work $example]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    ::zentor::host::open_project $folder
    expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    set fitted [read_file [file join $folder db project.json]]
    # The RAM is the first atom of each example.
    expect "$example's RAM is placed on the first block of its kind" \
        {[regexp {"location": (\d+),\s*"element": (\d+)} $fitted -> gid placed] && $placed == $element &&
         $gid == $first_gid}
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    expect "$example writes the 128 content bits" {[string match "*: 3 setting groups over 3 arch groups, 128 configuration bits written to *" $output]}
    set listing [file join $folder output $example.bits.txt]
    expect "$example's listing is the reviewed one" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
    set cram [cram_of [file join $folder output $example.zbits]]
    set words [words_of $folder 16 8]
    set wrong 0
    set ones 0
    for {set a 0} {$a < 16} {incr a} {
        for {set b 0} {$b < 8} {incr b} {
            set want [expr {([lindex $words $a] >> $b) & 1}]
            incr ones $want
            if {[cram_bit $cram [expr "$base + $formula"]] != $want} {
                incr wrong
            }
        }
    }
    expect "$example's content bits read back to its initial content" {$wrong == 0}
    expect "$example sets no other bit" {[cram_ones $cram] == $ones}
}

file delete -force $work
finish "RAM examples"

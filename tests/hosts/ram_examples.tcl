# The RAM example projects end to end: the fitter flow places each example's RAM on a block of its kind,
# the assembler host writes the reviewed listing (the RAM's content bits, then the mode, register,
# clock/control and voltage settings of its block), the content bits of the image read back to the RAM's
# initial content (inline, or from the example's memory-initialisation file), and the image holds exactly
# the listed bits.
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
# The small example also on KR10, a device without large blocks (no golden listing of its own).
foreach {example device element first_gid base formula} {
    ram_small KR20F256C6 259 3000 0 {16 * $b + $a}
    ram_medium KR20F256C6 260 4000 16384 {128 * $b + $a}
    ram_large KR20F256C6 261 5000 73728 {256 * 8 * $b + $a}
    ram_small KR10F256C6 259 3000 0 {16 * $b + $a}
} {
    set golden_listing [expr {$device eq "KR20F256C6"}]
    set folder [file join $work $example]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    if {!$golden_listing} {
        set text [read_file [file join $folder project.json]]
        write_file [file join $folder project.json] [string map [list KR20F256C6 $device] $text]
        set example "$example on $device"
    }
    ::zentor::host::open_project $folder
    expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    set fitted [read_file [file join $folder db project.json]]
    # The RAM is the first atom of each example.
    expect "$example's RAM is placed on the first block of its kind" \
        {[regexp {"location":\s*(\d+),\s*"element":\s*(\d+)} $fitted -> gid placed] && $placed == $element &&
         $gid == $first_gid}
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    # Every arch group of the part gets its setting group, and every bit written is a row of the listing.
    set written -1
    expect "$example builds a setting group for every arch group" \
        {[regexp {: (\d+) setting groups over (\d+) arch groups, (\d+) configuration bits written to } $output \
              -> groups arch_groups written] && $groups == $arch_groups}
    set name [file tail $folder]
    set listing [file join $folder output $name.bits.txt]
    if {$golden_listing} {
        expect "$example's listing is the reviewed one" \
            {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $name.bits.txt]]}
    }
    set rows [lrange [split [string trimright [read_file $listing] \n] \n] 3 end]
    expect "$example lists every bit it wrote" {[llength $rows] == $written}
    set cram [cram_of [file join $folder output $name.zbits]]
    set words [words_of $folder 16 8]
    set wrong 0
    for {set a 0} {$a < 16} {incr a} {
        for {set b 0} {$b < 8} {incr b} {
            set want [expr {([lindex $words $a] >> $b) & 1}]
            if {[cram_bit $cram [expr "$base + $formula"]] != $want} {
                incr wrong
            }
        }
    }
    expect "$example's content bits read back to its initial content" {$wrong == 0}
    # The image holds what the listing says and nothing else: the last row of an address is its bit, and
    # no two rows of different settings share an address.
    set last [dict create]
    set owner [dict create]
    set shared 0
    foreach row $rows {
        lassign $row block_type index setting value address
        set key "$block_type $index $setting"
        if {[dict exists $owner $address] && [dict get $owner $address] ne $key} {
            incr shared
        }
        dict set owner $address $key
        dict set last $address $value
    }
    expect "$example writes no two settings on one bit" {$shared == 0}
    set mismatched 0
    set listed_ones 0
    dict for {address value} $last {
        incr listed_ones $value
        if {[cram_bit $cram $address] != $value} {
            incr mismatched
        }
    }
    expect "$example's image holds the listing's bits and sets no other" \
        {$mismatched == 0 && [cram_ones $cram] == $listed_ones}
}

file delete -force $work
finish "RAM examples"

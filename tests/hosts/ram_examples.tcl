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
# The small example also on KR10, a device without large blocks (no golden listing of its own), the
# medium block of Tavix on TV30 and that of Velmor III on VT10.
foreach {example device element first_gid base formula} {
    ram_small KR20F256C6 259 3000 0 {16 * $b + $a}
    ram_medium KR20F256C6 260 4000 16384 {128 * $b + $a}
    ram_large KR20F256C6 261 5000 73728 {256 * 8 * $b + $a}
    ram_small KR10F256C6 259 3000 0 {16 * $b + $a}
    ram_tavix TV30F484C6 260 4000 13312 {128 * $b + $a}
    ram_velmoriii VT10F256C6 260 4000 8192 {128 * $b + $a}
} {
    # An example on its own part has a reviewed listing.
    set golden_listing [string match "*\"device\": \"$device\"*" \
        [read_file [file join $root examples $example project.json]]]
    if {$golden_listing} {
        set folder [fitted_example $example]
    } else {
        set folder [file join $work $example]
        file delete -force $folder
        file copy [file join $root examples $example] $folder
        set text [read_file [file join $folder project.json]]
        write_file [file join $folder project.json] [string map [list KR20F256C6 $device] $text]
        set example "$example on $device"
        ::zentor::host::open_project $folder
        expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    }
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

# A ROM of 16 one-bit words on a small block, its address lines 0 to lines - 1 tied low.
proc rom16x1 {lines} {
    set map {}
    set ties {}
    for {set i 0} {$i < $lines} {incr i} {
        lappend map "{\"port\": 107, \"line\": $i, \"logical\": $i}"
        lappend ties "{\"const\": \"gnd\", \"to\": \[1, 107, $i\]}"
    }
    return [string map [list @MAP@ [join $map ", "] @TIES@ [join $ties ", "]] {{
  "format": 1, "revision": "rom16x1",
  "chip": {"name": "rom16x1", "family": "Korrin", "device": "KR20F256C6"},
  "options": [{"var": "FAMILY", "kind": "string", "value": "Korrin"}],
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_RAM", "name": "rom0", "hpath": "top|rom0", "ram": {"block": "M512",
     "ports": {"a": {"flags": [1, 54], "first": 0, "last": 15, "width": 1},
               "b": {"flags": [14], "first": 0, "last": 15, "width": 1}},
     "content": "0110100110010110", "lines": [@MAP@]}},
    {"id": 10, "type": "CDB_ATOM_PIN", "name": "q0", "hpath": "top|q0", "pin": "output"}
  ],
  "connections": [@TIES@, {"from": [1, "DB_PORT_A_DATA_OUT", 0], "to": [10, "DB_DATA_IN", 0]}]
}}]
}

# RAMs whose block cannot take their mode flags, address lines or line map fit, and the assembler refuses
# them in one line naming the atom, its block and the fault, and writes nothing (edits of the examples).
set refused {RAM atom "rom0" (id 1) on an}
set tie {are connected and listed in "ram.lines"; tie the unused ones to gnd; nothing written}
# Each edit: the example and its regsub pattern and replacement pairs, or the 16 x 1 ROM (no example).
foreach {name example edits line} [list \
    "a small-block ROM without port b" ram_small {{, "b": \{[^\}]*\}} {}} \
        "$refused M512 block: the block reads through port b, but port b's mode flags give it no data width (flag 14, 15, 16, 17, 18, 39 or 40 for 1, 2, 4, 8, 16, 9 or 18 bits); nothing written" \
    "a small-block ROM without flag 54" ram_small {{\[1, 54\]} {[1]}} \
        "$refused M512 block: a ROM in this block runs as a simple dual-port one: port a needs mode flag 54; nothing written" \
    "a small-block ROM with four of its six address lines" ram_small \
        {{, \{"port": 107, "line": [45], "logical": [45]\}} {} {\{"const": "gnd", "to": \[1, 107, [45]\]\},\s*} {}} \
        "$refused M512 block: its 8-bit read port takes 6 address lines (input port 107), but 4 $tie" \
    "a 16 x 1 ROM with the four address lines its words use" {} {} \
        "$refused M512 block: its 1-bit read port takes 9 address lines (input port 107), but 4 $tie" \
    "a small-block ROM whose connected address lines have no line map" ram_small {{, "lines": \[[^\]]*\]} {}} \
        "$refused M512 block: input port 107 line 0 is connected, but \"ram.lines\" gives it no logical line; nothing written" \
    "a medium-block ROM with eight of its nine address lines" ram_medium \
        {{, \{"port": 107, "line": 8, "logical": 8\}} {} {\{"const": "gnd", "to": \[1, 107, 8\]\},\s*} {}} \
        "$refused M4K block: its 8-bit port b takes 9 address lines (input port 107), but 8 $tie" \
    "a medium-block ROM whose mode gives no width" ram_medium {{("b": \{"flags": )\[17\]} {\1[]}} \
        "$refused M4K block: the block reads through port b, but its mode flags give it no data width (flag 14, 15, 16, 17, 18, 38, 39, 40 or 41); nothing written" \
    "a ROM on a large block" ram_large {{\[2, 4, 17\]} {[1, 2, 17]}} \
        "$refused M-RAM block: the block takes no ROM (mode flag 1 on port a); nothing written" \
    "a ROM without content" ram_small {{, "content": "[01]*"} {}} \
        "$refused M512 block: a ROM (mode flag 1) needs its content: \"ram.content\" or the \"mif\" files of its slices; nothing written" \
    "a ROM whose content is laid out in a width its block lacks" ram_medium \
        {{("a": \{"flags": \[1, 54\], "first": 0, "last": 15, "width": )8} {\124}} \
        "$refused M4K block: its content is laid out 24 bits wide (port a's width in the block), which the block does not take (1, 2, 4, 8, 9, 16, 18, 32 or 36); nothing written" \
    "a line map that gives two lines one logical line" ram_small {{"line": 5, "logical": 5} {"line": 5, "logical": 4}} \
        "$refused M512 block: \"ram.lines\" gives lines 4 and 5 of input port 107 the same logical line 4; nothing written" \
    "a true dual-port RAM whose second clear is not connected" ram_controls \
        {{\{"from": \[5, "DB_DATA_OUT", 0\], "to": \[1, 38, 0\]\},\s*} {}} \
        "RAM atom \"ram0\" (id 1) on an M4K block: its mode flags put a register on clear 1, but input port 38 (clear 1) is not connected; nothing written" \
    "a true dual-port RAM whose second clock is not connected" ram_controls \
        {{\{"from": \[3, "DB_DATA_OUT", 0\], "to": \[1, 34, 0\]\},\s*} {}} \
        "RAM atom \"ram0\" (id 1) on an M4K block: its mode flags put a register on clock 1, but input port 34 (clock 1) is not connected; nothing written" \
    "a RAM whose clock 0 arrives on line 1 of its clock port" ram_controls \
        {{("to": \[1, 33, )0\]} {\11]}} \
        "RAM atom \"ram0\" (id 1) on an M4K block: input port 33 line 1 is connected, but the block reads clock 0 on line 0 of that port only (clock 1 is input port 34); nothing written" \
    "a RAM whose clear 0 arrives on line 1 of its clear port" ram_controls \
        {{("to": \[1, 37, )0\]} {\11]}} \
        "RAM atom \"ram0\" (id 1) on an M4K block: input port 37 line 1 is connected, but the block reads clear 0 on line 0 of that port only (clear 1 is input port 38); nothing written" \
] {
    set folder [file join $work refused]
    file delete -force $folder
    if {$example eq ""} {
        file mkdir $folder
        set text [rom16x1 4]
    } else {
        file copy [file join $root examples $example] $folder
        set text [read_file [file join $folder project.json]]
    }
    foreach {pattern replacement} $edits {
        expect "$name: the edit applies" {[regsub -all $pattern $text $replacement text] > 0}
    }
    write_file [file join $folder project.json] $text
    ::zentor::host::open_project $folder
    expect "$name fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    check "$name is refused in one line" {list $status $output} [list 1 "zen_assemble: $line"]
    expect "$name writes no image" {[glob -nocomplain -directory [file join $folder output] *.zbits] eq {}}
}

# A fitted project whose routing takes a RAM's data output through a buffer of another block, or a
# routing element that is no buffer, is refused in one line naming the output (edits of the medium
# example's fit, a routing node written as an object or as a row; its output 2 leaves through the
# buffer at gid 14002).
set folder [file join $work routed]
file delete -force $folder
file copy [file join $root examples ram_medium] $folder
::zentor::host::open_project $folder
expect "the medium example fits for the routing edits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
foreach {name pattern replacement line} [list \
    "a data output through another block's buffer" {("gid": ?|\[\d+,)14002\M} {\114038} \
        "M4K block: data output 41 line 2 drives the output buffer at gid 14038, which is not one of its block's" \
    "a data output through a routing element that is no buffer" {("type": ?|\[)208(,\s*"gid": ?14002\M|,14002\M)} {\1207\2} \
        "M4K block: data output 41 line 2 drives a routing element of type 207, not an output buffer of the block (type 208)" \
] {
    expect "$name: the edit applies" {[regsub $pattern $fitted $replacement text] == 1}
    write_file [file join $folder db project.json] $text
    lassign [run_host $assemble $folder] status output
    check "$name is refused in one line" {list $status $output} \
        [list 1 "zen_assemble: $refused $line; nothing written"]
}

# The 16 x 1 ROM with all nine address lines of its block's one-bit mode tied assembles, its content
# bits read back (16 columns, data bit 0).
set folder [file join $work rom16x1]
file delete -force $folder
file mkdir $folder
write_file [file join $folder project.json] [rom16x1 9]
::zentor::host::open_project $folder
expect "the 16 x 1 ROM with nine address lines fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
expect "and assembles" {$status == 0}
set cram [cram_of [file join $folder output rom16x1.zbits]]
set content 0110100110010110
set wrong 0
for {set a 0} {$a < 16} {incr a} {
    if {[cram_bit $cram $a] != [string index $content [expr {15 - $a}]]} {
        incr wrong
    }
}
expect "its content bits read back" {$wrong == 0}

# Korrin's logic is placed into its LABs: a logic cell that drives an address line of the small example's
# ROM is placed on a logic element, and the design assembles as the example does.
set folder [file join $work ram_logic]
file delete -force $folder
file copy [file join $root examples ram_small] $folder
set text [read_file [file join $folder project.json]]
set text [string map [list \
    {{"const": "gnd", "to": [1, 107, 0]}} {{"from": [20, "DB_COMB_OUT", 0], "to": [1, 107, 0]},
    {"from": [21, "DB_DATA_OUT", 0], "to": [20, "DB_DATAA", 0]}} \
    {"atoms": [} {"atoms": [{"id": 20, "type": "CDB_ATOM_LCELL_COMB", "name": "a0", "hpath": "top|a0"},
    {"id": 21, "type": "CDB_ATOM_PIN", "name": "din", "hpath": "top|din", "pin": "input"},}] $text]
write_file [file join $folder project.json] $text
::zentor::host::open_project $folder
expect "the example with logic fits" {[catch {run_legacy_fitter_flow}] == 0}
expect "its logic cell is placed on a logic element" \
    {[regexp {"name": ?"a0",\s*"hpath": ?"top\|a0",\s*"location": ?(\d+),\s*"element": ?7\M} \
          [read_file [file join $folder db project.json]]]}
lassign [run_host $assemble $folder] status output
expect "and it assembles" {$status == 0}

# ROMs read from a memory-initialisation file on each Korrin block kind that takes a ROM: every content bit
# of the image is the file's. A word's address bits go to the block's address lines up to its threshold (3
# on the small block, 6 on the medium) and above its mode's column selects; the line maps below put the
# 32 x 4 ROM's address bit 4 on the small block's line 6 (its lines 4 and 5 select columns in the 4-bit
# mode). Data bit b of word a sits at bit E of its block: with C columns (16 small, 128 medium), E =
# (a div C x mode width + b) x C + a mod C, each quarter of the block after the first shifted by an eighth
# of a quarter.
proc rom_from_mif {folder block depth width lines} {
    file mkdir $folder
    set words {}
    set mif ""
    set seed 12345
    for {set a 0} {$a < $depth} {incr a} {
        set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
        set word [expr {($seed >> 16) % (1 << $width)}]
        lappend words $word
        set text ""
        for {set b [expr {$width - 1}]} {$b >= 0} {incr b -1} {
            append text [expr {($word >> $b) & 1}]
        }
        append mif $text\n
    }
    write_file [file join $folder rom.mif] $mif
    set width_flag [dict get {1 14 2 15 4 16 8 17 16 18} $width]
    set map {}
    set ties {}
    set line 0
    foreach logical $lines {
        lappend map "{\"port\": 107, \"line\": $line, \"logical\": $logical}"
        lappend ties "{\"const\": \"gnd\", \"to\": \[1, 107, $line\]}"
        incr line
    }
    set slices {}
    set pins {}
    set outputs {}
    for {set b 0} {$b < $width} {incr b} {
        lappend slices "{\"output\": \[\"DB_PORT_A_DATA_OUT\", $b\], \"name\": \"top|mem\", \"width\": $width,\
            \"depth\": $depth, \"bit\": $b, \"first\": 0, \"last\": [expr {$depth - 1}], \"mif\": \"rom.mif\"}"
        lappend pins "{\"id\": [expr {10 + $b}], \"type\": \"CDB_ATOM_PIN\", \"name\": \"q$b\", \"hpath\": \"top|q$b\",\
            \"pin\": \"output\"}"
        lappend outputs "{\"from\": \[1, \"DB_PORT_A_DATA_OUT\", $b\], \"to\": \[[expr {10 + $b}], \"DB_DATA_IN\", 0\]}"
    }
    set last [expr {$depth - 1}]
    write_file [file join $folder project.json] "{
  \"format\": 1, \"revision\": \"rom\",
  \"chip\": {\"name\": \"rom\", \"family\": \"Korrin\", \"device\": \"KR20F256C6\"},
  \"options\": \[{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"Korrin\"}\],
  \"atoms\": \[
    {\"id\": 1, \"type\": \"CDB_ATOM_RAM\", \"name\": \"rom0\", \"hpath\": \"top|rom0\", \"ram\": {\"block\": \"$block\",
     \"ports\": {\"a\": {\"flags\": \[1, 54\], \"first\": 0, \"last\": $last, \"width\": $width},
               \"b\": {\"flags\": \[$width_flag\], \"first\": 0, \"last\": $last, \"width\": $width}},
     \"lines\": \[[join $map {, }]\], \"slices\": \[[join $slices {, }]\]}},
    [join $pins {, }]
  \],
  \"connections\": \[[join $ties {, }], [join $outputs {, }]\]
}"
    return $words
}

# Block, depth, width, the logical line of each physical address line, the block's first CRAM bit and
# its column count.
foreach {block depth width lines base columns} {
    M512 32 4 {0 1 2 3 5 6 4} 0 16
    M512 256 1 {0 1 2 3 4 5 6 7 8} 0 16
    M4K 32 4 {0 1 2 3 4 5 6 7 8 9} 16384 128
    M4K 256 1 {0 1 2 3 4 5 6 7 8 9 10 11} 16384 128
} {
    set name "a $depth x $width ROM on an $block block"
    set folder [file join $work rom_${block}_${depth}x$width]
    file delete -force $folder
    set words [rom_from_mif $folder $block $depth $width $lines]
    if {[fit_and_assemble $name $folder $assemble] != 0} {
        continue
    }
    set cram [cram_of [file join $folder output rom.zbits]]
    set quarter [expr {$block eq "M512" ? 128 : 1024}]
    set wrong 0
    for {set a 0} {$a < $depth} {incr a} {
        for {set b 0} {$b < $width} {incr b} {
            set e [expr {($a / $columns * $width + $b) * $columns + $a % $columns}]
            set e [expr {$e + $e / $quarter * ($quarter / 8)}]
            if {[cram_bit $cram [expr {$base + $e}]] != (([lindex $words $a] >> $b) & 1)} {
                incr wrong
            }
        }
    }
    check "$name: every content bit of the image is the file's" {set wrong} 0
}

# A ROM whose line map puts an address bit its words use on a column select of its mode would fold those
# words onto others: the assembler refuses it naming the bit and the line.
set folder [file join $work rom_column_select]
file delete -force $folder
rom_from_mif $folder M512 32 4 {0 1 2 3 4 5 6}
::zentor::host::open_project $folder
expect "a ROM with an address bit on a column select fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
check "and its assembly is refused naming the line" {list $status $output} [list 1 "zen_assemble: $refused M512\
 block: address bit 4, which its 32 words use, is on line 4 of input port 107, which carries no address in the\
 block: its 4-bit mode reads address bits on lines 0 to 3 and 6 to 8; nothing written"]

# A RAM wider or deeper than every mode of its block fails the fit naming the atom, the block and the
# limit, and nothing is saved.
foreach {name block ports said} {
    "a 16 x 72 RAM on an M512 block" M512 {"a": {"flags": [4, 54], "first": 0, "last": 15, "width": 72}}
        "Can't place top|ram0 on an M512 block -- its port a is 72 bits wide and 16 words deep, but the block\
 takes at most 18 bits wide (32 words at that width)"
    "a 1024 x 4 RAM on an M512 block" M512 {"a": {"flags": [4, 54], "first": 0, "last": 1023, "width": 4}}
        "Can't place top|ram0 on an M512 block -- its port a is 4 bits wide and 1024 words deep, but the block\
 takes at most 128 words of 4 bits (4-bit mode)"
    "a 256 x 32 RAM on an M4K block" M4K {"a": {"flags": [4], "first": 0, "last": 255, "width": 32}}
        "Can't place top|ram0 on an M4K block -- its port a is 32 bits wide and 256 words deep, but the block\
 takes at most 128 words of 32 bits (32-bit mode)"
} {
    set folder [file join $work too_large]
    file delete -force $folder
    file mkdir $folder
    write_file [file join $folder project.json] "{
  \"format\": 1, \"revision\": \"big\",
  \"chip\": {\"name\": \"big\", \"family\": \"Sundra V\", \"device\": \"AUTO\"},
  \"options\": \[{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"Sundra V\"}\],
  \"sections\": \[{\"type\": \"CHIP_DEFAULT_SECTION\", \"name\": \"big\"},
                {\"type\": \"DEFAULT_SECTION\", \"name\": \"big\"}\],
  \"atoms\": \[{\"id\": 1, \"type\": \"CDB_ATOM_RAM\", \"name\": \"ram0\", \"hpath\": \"top|ram0\",
              \"ram\": {\"block\": \"$block\", \"ports\": {$ports}}}\]
}"
    expect_fit_refused $name $folder "Error (170012): $said"
}

# A true dual-port RAM on the first M4K block with every register of both ports and their clears, port b's
# on the block's second clock (input 34) and clear (input 38): the listing is the reviewed one, and port
# b's data-in clock and clear selects (their groups at 11728 and 11824) take line 1 where port a's data-out
# selects (11744, 11840) keep line 0.
set folder [fit_example ram_controls {ram0 4000 260}]
lassign [run_host $assemble $folder] status output
expect "ram_controls assembles" {$status == 0}
expect "ram_controls builds a setting group for every arch group" \
    {[regexp {: (\d+) setting groups over (\d+) arch groups} $output -> groups arch_groups] && $groups == $arch_groups}
set listing [file join $folder output ram_controls.bits.txt]
expect "ram_controls's listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden ram_controls.bits.txt]]}
set selects {}
foreach row [lrange [split [string trimright [read_file $listing] \n] \n] 3 end] {
    lassign $row block_type index setting value address
    if {$block_type == 39 && $value == 1 && [lsearch -exact {11728 11729 11744 11745 11824 11825 11840 11841} $address] >= 0} {
        lappend selects $address
    }
}
check "port b's registers take clock 1 and clear 1, port a's output register clock 0 and clear 0" \
    {lsort -integer $selects} {11729 11744 11825 11840}

# A ROM of 16 words of 4 bits on Velmor V's VL10, whose medium blocks keep their content in 80-bit rows,
# one content group per row (from CRAM bit 16384): every content bit gets one row of the listing, and the
# ones among them are the content's ones. Below the content, the block's BIST and power-down settings
# (8224, 8240), both ports' stage-0 core, input and output clock-enable selects (8256 to 8336) and
# data-out clear kinds (8352, 8368) each write value 0 at block 0; the error-correction group (8192,
# 8208) writes nothing for a RAM without it.
set folder [fit_example ram_velmorv {rom0 4000 260}]
lassign [run_host $assemble $folder] status output
expect "ram_velmorv assembles" {$status == 0}
set listing [file join $folder output ram_velmorv.bits.txt]
expect "ram_velmorv's listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden ram_velmorv.bits.txt]]}
set content_bits [dict create]
set block_rows {}
foreach row [lrange [split [string trimright [read_file $listing] \n] \n] 3 end] {
    lassign $row block_type index setting value address
    if {$block_type != 39} continue
    if {$address >= 16384} {
        dict set content_bits $address $value
    } else {
        lappend block_rows [list $index $setting $value $address]
    }
}
regexp {"content": "([01]+)"} [read_file [file join $folder project.json]] -> content
set ones 0
dict for {address value} $content_bits {
    incr ones $value
}
check "ram_velmorv writes each content bit once, its ones the content's ones" \
    {list [dict size $content_bits] $ones} [list 64 [regexp -all 1 $content]]
check "ram_velmorv's block settings" {set block_rows} \
    [lmap address {8224 8240 8256 8272 8288 8304 8320 8336 8352 8368} {list 0 0 1 $address}]

file delete -force $work
finish "RAM examples"

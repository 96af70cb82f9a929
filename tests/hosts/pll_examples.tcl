# The PLL examples end to end: the fitter puts each clock-network atom on its site (a location assignment
# honoured) and routes the clock inputs through the die's clock-buffer clusters and IM system clocks; the
# assembler host writes the reviewed listing through libbitspll.so, with rows of the clock-buffer block
# types. A design with more clock selects than the part has sites fails the fit naming the atom.
# Usage: tclsh pll_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]
set fit_script [file join $root scripts fit_sample.tcl]
set tclsh [info nameofexecutable]

# Example, the gid and element of each clock-network atom (by name) in its fitted project, and the block
# types its listing must hold rows of (a pattern for the clock-buffer blocks).
foreach {example places block_types} {
    pll_sundrav {gclk 2110 1019 vcc_buf 2150 1020 sel 2140 1017 fpll 2000 50 lvds_clk 2020 1022
        dpa_clk 2030 1023 rx_dpa 1600 1112} {28[5-9]}
    pll_velmorv {gclk 2110 1019 sel 2140 1017 lvds_clk 2020 1022 rx0 1610 1113 tx0 1620 1114} {28[5-9]}
    pll_pellixv {fpll 2000 50 c_lvds 2060 1795 c_ext 2061 1795 extclk 2070 1796 lvds_clk 2020 1022
        lvds_rx 2170 1024} {375 368 293 371 441}
} {
    set folder [file join $work $example]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    ::zentor::host::open_project $folder
    expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    set fitted [read_file [file join $folder db project.json]]
    foreach {name gid element} $places {
        set placed [regexp "\"name\":\\s*?\"$name\",.*?\"location\":\\s*?(\\d+),\\s*?\"element\":\\s*?(\\d+)\\D" \
            $fitted -> at kind]
        expect "$example places $name on $gid" {$placed && $at == $gid && $kind == $element}
    }
    set listing [file join $folder output $example.bits.txt]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    expect "$example reports no internal error" {[string first "Internal Error" $output] < 0}
    if {$status != 0} {
        puts $output
        continue
    }
    expect "$example's listing is the reviewed one" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
    # A second run over the same fitted project writes the same bytes.
    set first [read_bytes $listing]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles again into the same listing" {$status == 0 && [read_bytes $listing] eq $first}
    foreach block_type $block_types {
        expect "$example's listing holds rows of block type $block_type" \
            {[regexp "\n$block_type " [read_bytes $listing]]}
    }
}

# Three clock selects on SU10, which has two: the one left without a site is refused by name and nothing
# is saved.
set folder [file join $work too_many_selects]
file copy [file join $root examples pll_sundrav] $folder
set project [file join $folder project.json]
set text [read_file $project]
set extra {"atoms": [
    {"id": 30, "type": "CDB_ATOM_CLKSEL", "name": "sel2", "hpath": "top|sel2"},
    {"id": 31, "type": "CDB_ATOM_CLKSEL", "name": "sel3", "hpath": "top|sel3"},}
write_file $project [string map [list "\"atoms\": \[" $extra] $text]
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "three clock selects fail the fit" {$status != 0}
set said "Error (170005): Can't place top|sel -- part SU10F256C6 has no free Clock select site left for it"
expect "the failure names the clock select left without a site" {[lsearch -exact [split $output \n] $said] >= 0}
if {[lsearch -exact [split $output \n] $said] < 0} {
    puts $output
}
expect "no fitted project is saved" {![file exists [file join $folder db project.json]]}

# A clock buffer fed from a pin whose input buffer the die joins to it by no clock-network path: the fit
# names the clock input, the clock buffer and its source instead of leaving an assembly that cannot follow
# the clock.
set folder [file join $work no_clock_path]
file copy [file join $root examples pll_sundrav] $folder
set project [file join $folder project.json]
write_file $project [string map [list {{"from": [1, "DB_DATA_OUT", 0], "to": [10, 69, 0]}} \
    {{"from": [2, "DB_DATA_OUT", 0], "to": [10, 69, 0]}}] [read_file $project]]
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "a clock buffer without a clock-network path fails the fit" {$status != 0}
set said "Error (170006): Can't route clock input 69\[0\] of top|gclk -- part SU10F256C6 has no clock-network\
 path to it from top|clk_b~ibuf"
expect "the failure names the clock input, its atom and its source" {[lsearch -exact [split $output \n] $said] >= 0}
if {[lsearch -exact [split $output \n] $said] < 0} {
    puts $output
}
expect "no fitted project is saved without the path" {![file exists [file join $folder db project.json]]}

# Pins without an I/O standard take the part's default in the fit, and the fitted project carries it, so
# that the assembler writes their buffers with the standard the fit checked.
set folder [file join $work default_standards]
file copy [file join $root examples pll_sundrav] $folder
set project [file join $folder project.json]
write_file $project [string map [list {"settings": {"enum": {"CGA_ENUM_IO_STANDARD": "1.5 V"}}} {"bits": []}] \
    [read_file $project]]
expect "the pins no longer name a standard" {[string first "CGA_ENUM_IO_STANDARD" [read_file $project]] < 0}
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "the design without pin standards fits" {$status == 0}
expect "its fitted pins carry the default standard" \
    {[regexp {"name": ?"clk_a",.*?"settings": ?\{"enum": ?\{"15": ?\d+\}\}} [read_file [file join $folder db project.json]]]}
lassign [run_host $assemble $folder] status output
expect "and it assembles without an internal error" {$status == 0 && [string first "Internal Error" $output] < 0}
if {$status != 0} {
    puts $output
}

file delete -force $work
finish "PLL examples"

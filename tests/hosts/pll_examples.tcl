# The PLL examples end to end: the fitter puts each clock-network atom on its site (a location assignment
# honoured), its report lists the fractional PLL in the PLL and counter summary, and it routes the clock
# inputs through the die's clock-buffer clusters and IM system clocks; the assembler host writes the
# reviewed listing through libbitspll.so, with rows of the clock-buffer block types, also with the atoms
# listed in reverse order. A design with more clock selects than the part has sites fails the fit naming
# the atom.
# Usage: tclsh pll_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]
set fit_script [file join $root scripts fit_sample.tcl]
set tclsh [info nameofexecutable]

# Example, the gid and element of each clock-network atom (by name) in its fitted project, and the block
# types its listing holds rows of (the clock-buffer blocks as a pattern).
foreach {example places block_types} {
    pll_sundrav {gclk 2110 1019 vcc_buf 2150 1020 sel 2140 1017 fpll 2300 1684 lvds_clk 2020 1022
        dpa_clk 2030 1023 rx_dpa 1600 1112 counter0 2324 1685 counter1 2310 1685 extclk 2330 1786}
        {28[5-9] 369 375 371 293}
    pll_sundrav_counters {gclk 2111 1019 gclk2 2110 1019 sel 2141 1017 tclk 2131 1016 fpll 2300 1684
        fpll1 2301 1684 c0 2310 1685 c3 2313 1685 c4 2314 1685 c17 2327 1685 extclk 2330 1786}
        {28[5-7] 369 371 375}
    pll_velmorv {gclk 2110 1019 sel 2140 1017 lvds_clk 2020 1022 rx0 1610 1113 tx0 1620 1114
        fpll 2300 1684 counter0 2324 1685 counter1 2310 1685 extclk 2330 1786 refclk_sel 2350 1788
        dll_out 2340 1787 dpa_out 2030 1023} {28[5-9] 369 375 371 293 370 373 377}
    pll_pellixv {fpll 2050 1684 c_lvds 2060 1685 c_ext 2061 1685 extclk 2070 1786 lvds_clk 2020 1022
        lvds_rx 2170 1024} {375 368 371 293 441}
} {
    set folder [fit_example $example $places]
    # The report's PLL and counter summary lists the example's fractional PLL.
    set report [read_file [file join $folder output $example.fit.rpt]]
    expect "$example's report holds the PLL and counter summary" \
        {[string first "PLL and Counter Summary" $report] >= 0 && [string first "-- PLL Enable" $report] >= 0}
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

# Each example with its atoms listed in reverse order: the placer gives every atom the site it takes in the
# listed order (its clock pins pads with a clock path, its fractional PLL and counters their sites), so the
# listing holds the reviewed rows and the bit image is the same bytes.
foreach example {pll_sundrav pll_sundrav_counters pll_velmorv pll_pellixv} {
    set reversed [check_reversed $example rows]
    expect "$example with its atoms reversed gives the same bit image" \
        {[read_bytes [file join $reversed output $example.zbits]] eq \
         [read_bytes [file join $work $example output $example.zbits]]}
}

# A plain PLL atom on PX10 takes a PLL site (element 50), which carries no fractional-PLL block: it sets
# no fractional-PLL groups (their settings are a fractional PLL's), so the design assembles into the
# reviewed listing with that atom reported as not assembled, not into an internal error.
set folder [file join $work pellixv_plain_pll]
file delete -force $folder
file copy [file join $root examples pll_pellixv] $folder
set project [file join $folder project.json]
set plain "    {\"id\": 99, \"type\": \"CDB_ATOM_PLL\", \"name\": \"pll0\", \"hpath\": \"top|pll0\"},\n"
write_file $project [string map [list "  \"atoms\": \[\n" "  \"atoms\": \[\n$plain"] [read_file $project]]
expect "the plain PLL is in the project" {[string first "CDB_ATOM_PLL\"" [read_file $project]] >= 0}
::zentor::host::open_project $folder
expect "a plain PLL on PX10 fits" {[catch {run_legacy_fitter_flow}] == 0}
lassign [run_host $assemble $folder] status output
expect "a plain PLL on PX10 assembles without an internal error" \
    {$status == 0 && [string first "Internal Error" $output] < 0}
expect "a plain PLL on PX10 adds no rows to the reviewed listing" \
    {[read_bytes [file join $folder output pll_pellixv.bits.txt]] eq \
     [read_bytes [file join $golden pll_pellixv.bits.txt]]}
expect "the plain PLL is reported as not assembled" {[string match "*CDB_ATOM_PLL was not assembled*pll0*" $output]}
if {$status != 0} {
    puts $output
}

# Well-formed PLL projects the setting groups cannot follow fit, and the assembler refuses each in one
# line naming the atom, before anything is written (not an internal error of the model or its groups):
# an external clock output fed straight from its fractional PLL without the source setting (its default,
# counter C0, names input 3253[0], which nothing drives); a counter on the way back fed by another kind of
# atom; a counter whose VCO input 6958 takes the fractional PLL of group 1 (SU10 lists the VCO buffers
# that feed it from group 0's); a counter division its configuration bits cannot hold; a Velmor V LVDS receiver clocked by a clock
# buffer, or by an input buffer off the LVDS clock lines.
set refusals {
    extclk_from_the_pll_without_setting_178_is_refused pll_sundrav {
        {{"enum": {"CGA_ENUM_PLL_EXTCLK_CNT_SRC": 1}}} {{}}
        {{"from": [18, 4424, 0], "to": [19, 3253, 1]}} {{"from": [13, 4347, 0], "to": [19, 6946, 0]}}}
        {PLL external clock output atom "extclk" (id 19): its source "Counter C0" (CGA_ENUM_PLL_EXTCLK_CNT_SRC, 0) names input port 3253\[0\], which is not connected}
    counter_fed_by_a_clock_buffer_is_refused pll_sundrav {
        {{"from": [17, 4424, 0], "to": [18, 832, 0]}} {{"from": [10, "DB_DATA_OUT", 0], "to": [18, 832, 0]}}}
        {PLL output counter atom "counter1" (id 18): it is driven by atom "gclk" (id 10), which is neither a PLL output counter nor a fractional PLL}
    counter_fed_by_the_other_groups_pll_is_refused pll_sundrav {
        {"FPLL_X5_Y0_N4"} {"FPLL_X5_Y2_N4"}}
        {PLL output counter atom "counter0" (id 17): its VCO input (input port 6958\[0\]) is driven by fractional PLL atom "fpll" (id 13) of fractional PLL group 1; input 6958 takes the VCO of group 0}
    velmorv_lvds_clock_from_a_clock_buffer_is_refused pll_velmorv {
        {{"from": [14, "DB_OPORT_CLOCK_OUT", 0], "to": [16, "DB_CLK0", 0]}}
        {{"from": [10, "DB_DATA_OUT", 0], "to": [16, "DB_CLK0", 0]}}}
        {LVDS receiver atom "rx0" (id 16): its LVDS clock (input port 33\[0\]) is driven by atom "gclk" (id 10); it takes the clock of a PLL LVDS output or an input buffer}
    velmorv_lvds_clock_off_the_lvds_clock_lines_is_refused pll_velmorv {
        {{"from": [14, "DB_OPORT_CLOCK_OUT", 0], "to": [16, "DB_CLK0", 0]}}
        {{"from": [2, "DB_DATA_OUT", 0], "to": [16, "DB_CLK0", 0]}}}
        {LVDS receiver atom "rx0" (id 16): its LVDS clock (input port 33\[0\]) from atom "*" (id *) reaches it on neither LVDS clock line (LVDS_CLKA, LVDS_CLKB)}
}
foreach {name example edits message} $refusals {
    check_refused_edits $name $name $example $edits $message
}

# A value outside the PLL module's domain is refused already when the project is opened for the fit, as
# every library that registers domains is loaded for the opening's check: one line naming the atom, and
# nothing fitted.
set folder [file join $work counter_division_beyond_its_bits_is_refused]
file delete -force $folder
file copy [file join $root examples pll_sundrav] $folder
set project [file join $folder project.json]
set text [read_file $project]
expect "counter division: the example holds the text to edit" {[string first {"CGA_INT_FPLL_C_CNT_HI_DIV": 4} $text] >= 0}
write_file $project [string map {{"CGA_INT_FPLL_C_CNT_HI_DIV": 4} {"CGA_INT_FPLL_C_CNT_HI_DIV": 300}} $text]
expect "counter division beyond its bits is refused at the opening, naming the atom" \
    {[catch {::zentor::host::open_project $folder} error] == 1 &&
     [string match {*project.json: atom "counter0" (id 17): int setting CGA_INT_FPLL_C_CNT_HI_DIV (427): 300 is not a fractional PLL counter's division (1 to 256)} $error]}
expect "counter division: nothing fitted" {![file exists [file join $folder db project.json]]}

# The Velmor V PLL writers on their own sites take only the values their maps write: a DPA divider or a
# DLL output source outside its writer's map is refused at the opening in one line naming the atom, and
# nothing is fitted.
foreach {name from to message} {
    dpa_divider_outside_its_map {"CGA_INT_DPADIV_REG_425": 4} {"CGA_INT_DPADIV_REG_425": 3}
    {atom "dpa_out" (id 23): int setting CGA_INT_DPADIV_REG_425 (425): 3 is not a value that ASMDD_PL_DPADIV_CGA_INT_TO_BCM_INT writes (1, 2 or 4)}
    dll_output_source_outside_its_map {"CGA_ENUM_DLLOUT_REG_181": 19} {"CGA_ENUM_DLLOUT_REG_181": 23}
    {atom "dll_out" (id 22): enum setting CGA_ENUM_DLLOUT_REG_181 (181): 23 is not a value that ASMDD_PL_DLLOUT_CGA_ENUM_TO_BCM_REG writes (0 to 22)}
} {
    set folder [file join $work $name]
    file delete -force $folder
    file copy [file join $root examples pll_velmorv] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    expect "$name: the example holds the text to edit" {[string first $from $text] >= 0}
    write_file $project [string map [list $from $to] $text]
    expect "$name is refused at the opening, naming the atom" \
        {[catch {::zentor::host::open_project $folder} error] == 1 && [string match "*project.json: $message" $error]}
    expect "$name: nothing fitted" {![file exists [file join $folder db project.json]]}
}

# A Velmor V PLL LVDS output that no output counter drives: the fit's LVDS receiver and transmitter rows
# show "--" for the data rate and the PLL, which the report cannot know, instead of stopping the report
# run with an internal error; the design assembles.
set folder [file join $work lvds_output_without_counter_reports_dashes]
file delete -force $folder
file copy [file join $root examples pll_velmorv] $folder
set project [file join $folder project.json]
set counter_edge "    {\"from\": \[15, 4424, 0\], \"to\": \[14, 3309, 0\]},\n"
expect "the example's counter drives its LVDS output" {[string first $counter_edge [read_file $project]] >= 0}
write_file $project [string map [list $counter_edge ""] [read_file $project]]
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "the LVDS output without a counter fits" {$status == 0 && [string first "Internal Error" $output] < 0}
set report [read_file [file join $folder output pll_velmorv.fit.rpt]]
foreach row {{| rx0  | lvds_clk | None    | 0          | rx_in        | --        | --  |}
             {| tx0  | lvds_clk | None    | 0          | tx_out       | --        | --  |}} {
    expect "the LVDS rows show no rate and no PLL: $row" {[string first $row $report] >= 0}
}
lassign [run_host $assemble $folder] status output
expect "the LVDS output without a counter assembles" {$status == 0 && [string first "Internal Error" $output] < 0}

# Three clock selects on SU10, which has two: the sites go by atom id, so the last one (top|sel3, listed
# before the example's own) is left without a site, refused by name, and nothing is saved.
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
set said "Error (170005): Can't place top|sel3 -- part SU10F256C6 has no free Clock select site left for it"
expect "the failure names the clock select left without a site" {[lsearch -exact [split $output \n] $said] >= 0}
if {[lsearch -exact [split $output \n] $said] < 0} {
    puts $output
}
expect "no fitted project is saved" {![file exists [file join $folder db project.json]]}

# A pin that feeds both the clock buffer and the clock select's first input, beside the pin of its second:
# the placer gives the clock buffer a site that the pin's input buffer reaches, but finds no clock select
# that both pins' buffers reach, so the fit names the clock input, the clock select and its source
# instead of leaving an assembly that cannot follow the clock.
set folder [file join $work no_clock_path]
file copy [file join $root examples pll_sundrav] $folder
set project [file join $folder project.json]
write_file $project [string map [list {{"from": [1, "DB_DATA_OUT", 0], "to": [10, 69, 0]}} \
    {{"from": [2, "DB_DATA_OUT", 0], "to": [10, 69, 0]}}] [read_file $project]]
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "a clock select without a clock-network path fails the fit" {$status != 0}
set said "Error (170006): Can't route clock input 69\[0\] of top|sel -- part SU10F256C6 has no clock-network\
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

# Velmor V copies whose links the LVDS table would stop on fail the fit in one line naming the atom,
# before anything is placed, and the failed run's report holds its flow summary and messages only: the
# cascaded counter (its clock from the counter before it) made to feed the PLL LVDS output, whose
# fractional-PLL source names input 6958, which nothing drives, and the LVDS transmitter whose output
# drives no pin.
foreach {case edits said} {
    lvds_counter_cascaded_without_its_vco
    {{{"from": [15, 4424, 0], "to": [14, 3309, 0]}} {{"from": [18, 4424, 0], "to": [14, 3309, 0]}}}
    {Error (170010): Can't place top|counter1 -- its fractional PLL source 0 (CGA_ENUM_PLL_C_CNT_FPLL_SRC) names input 6958, which no fractional PLL drives, and the PLL LVDS output top|lvds_clk takes its VCO from there}
    lvds_transmitter_output_open
    {{{"from": [17, "DB_DATA_OUT", 0], "to": [5, "DB_DATA_IN", 0]},} {}}
    {Error (170015): Can't place top|tx0 -- its output 3 drives nothing, and an LVDS transmitter of part VL40F256C6 passes its serial data to its pin there}
} {
    set folder [file join $work $case]
    file copy [file join $root examples pll_velmorv] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    expect "$case: the example holds the text to edit" {[string first [lindex $edits 0] $text] >= 0}
    write_file $project [string map $edits $text]
    lassign [run_host $tclsh $fit_script $libdir $folder] status output
    expect "$case: the fit fails naming the atom" {$status != 0 && [lsearch -exact [split $output \n] $said] >= 0}
    expect "$case: the run meets no internal error" {[string first "Internal Error" $output] < 0}
    if {[lsearch -exact [split $output \n] $said] < 0 || [string first "Internal Error" $output] >= 0} {
        puts $output
    }
    expect "$case: no fitted project is saved" {![file exists [file join $folder db project.json]]}
    set report [read_bytes [file join $folder output pll_velmorv.fit.rpt]]
    expect "$case: the report shows the failed flow and the refusal" \
        {[string first "| Flow Status   | Failed" $report] >= 0 && [string first $said $report] >= 0}
}

# A second LVDS channel pair (a receiver from a pin into a transmitter to a pin, clocked by the PLL LVDS
# output) does not fit VL40, which has one receiver and one transmitter site: the fit names what runs out
# by the kind of atom, as the device data gives those sites no name, and the failed run writes its report.
set folder [file join $work second_lvds_channels]
file copy [file join $root examples pll_velmorv] $folder
set project [file join $folder project.json]
set atoms {"atoms": [
    {"id": 30, "type": "CDB_ATOM_PIN", "name": "rx_in_2", "hpath": "top|rx_in_2", "pin": "input"},
    {"id": 31, "type": "CDB_ATOM_VELMORV_LVDS_RX", "name": "rx0_2", "hpath": "top|rx0_2"},
    {"id": 32, "type": "CDB_ATOM_VELMORV_LVDS_TX", "name": "tx0_2", "hpath": "top|tx0_2"},
    {"id": 33, "type": "CDB_ATOM_PIN", "name": "tx_out_2", "hpath": "top|tx_out_2", "pin": "output"},}
set links {"connections": [
    {"from": [30, "DB_DATA_OUT", 0], "to": [31, "DB_DATA_IN", 0]},
    {"from": [14, "DB_OPORT_CLOCK_OUT", 0], "to": [31, "DB_CLK0", 0]},
    {"from": [14, "DB_OPORT_CLOCK_OUT", 0], "to": [32, "DB_CLK0", 0]},
    {"from": [31, "DB_DATA_OUT", 0], "to": [32, "DB_DATA_IN", 0]},
    {"from": [32, "DB_DATA_OUT", 0], "to": [33, "DB_DATA_IN", 0]},}
write_file $project [string map [list {"atoms": [} $atoms {"connections": [} $links] [read_file $project]]
lassign [run_host $tclsh $fit_script $libdir $folder] status output
expect "a second LVDS channel pair does not fit" {$status != 0 && [string first "Internal Error" $output] < 0}
foreach kind {receiver transmitter} {
    set said "Error (170002): Can't fit the design into part VL40F256C6 -- it needs 2 LVDS $kind instance(s), but\
 the part has 1"
    expect "the capacity error names the LVDS ${kind}s it runs out of" {[lsearch -exact [split $output \n] $said] >= 0}
}
expect "the failed run writes its report" {[file exists [file join $folder output pll_velmorv.fit.rpt]]}
if {$status == 0 || [string first "Internal Error" $output] >= 0 || [string first "needs 2  instance" $output] >= 0} {
    puts $output
}

file delete -force $work
finish "PLL examples"

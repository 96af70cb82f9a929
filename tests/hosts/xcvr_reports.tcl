# The transceiver examples' report panels end to end: the fitter flow writes the MZX example's receiver
# and transmitter tables, CMU PLLs, clock dividers, core clock summary, PLL-to-transmitter skew and PCI
# Express hard-IP table, the Lumetra example's five third-family panels and its hard-IP table, the Velmor
# GX example's first-generation summaries and channel tables (two receivers, one DC coupled, and two
# transmitters on a PLL) and the Velmor II GX example's second-generation tables, core clock summary (four
# channels on one core clock, one on another) and element merging table (the merges of its log), each
# equal to the reviewed ones; a second report run on the fitted project gives the same bytes. A copy of the
# RLX IV example whose reference-clock divider no pin drives fits and writes its report.
# Usage: tclsh xcvr_reports.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

# The objects of the report's JSON with these table names, in the report's order, as the writer lays them
# out.
proc report_panels {folder example tables} {
    set lines [split [read_bytes [file join $folder output $example.fit.json]] \n]
    set panels {}
    set at 0
    while {[set at [lsearch -regexp -start $at $lines {^ +"name": }]] >= 0} {
        regexp {^( +)"name": "(.*)",$} [lindex $lines $at] -> indent name
        set close "^[string range $indent 2 end]\\\},?\$"
        if {[lsearch -exact $tables $name] >= 0} {
            set first $at
            while {$first > 0 && [lindex $lines $first] ne "[string range $indent 2 end]\{"} {
                incr first -1
            }
            set last [lsearch -regexp -start $at $lines $close]
            append panels [join [lrange $lines $first $last] \n] \n
        }
        incr at
    }
    return $panels
}

proc check_reports {example tables} {
    global root work
    set golden [file join $root tests golden hosts $example.xcvr_report.json]
    set folder [fitted_example $example]
    set report [read_bytes [file join $folder output $example.fit.rpt]]
    foreach table $tables {
        expect "the report of $example holds \"$table\"" {[string first " / $table ---" $report] >= 0}
    }
    set panels [report_panels $folder $example $tables]
    set reviewed [expr {[file exists $golden] ? [read_bytes $golden] : ""}]
    expect "the transceiver panels of $example are the reviewed ones" {$panels ne "" && $panels eq $reviewed}
    if {$panels ne $reviewed} {
        write_file [file join [pwd] $example.xcvr_report.json] $panels
        puts "the panels written are in [file join [pwd] $example.xcvr_report.json]"
    }
    expect "$example reports no internal error" {[string first "Internal Error" $report] < 0}
    ::zentor::host::open_project $folder
    expect "$example fits again" {[catch {run_legacy_fitter_flow}] == 0}
    check "a second run of $example gives the same panels" [list report_panels $folder $example $tables] $panels
}

check_reports xcvr_mzx {"Receiver Channel Summary" "Receiver Channel" "Transmitter Channel Summary"
    "Transmitter Channel" "CMU PLL" "CMU Clock Divider" "Core Clock Summary" "PLL to Transmitter Skew"
    "PCI Express Hard-IP Blocks"}
check_reports xcvr_lumetra {"Receiver Channel Summary" "Receiver Channel" "Transmitter Channel Summary"
    "Transmitter Channel" "Core Clock Summary" "PCI Express Hard-IP Blocks"}
check_reports xcvr_velmorgx {"Receiver Channel Summary" "Transmitter Channel Summary" "Receiver Channel"
    "Transmitter Channel"}
check_reports xcvr_velmoriigx {"Receiver Channel Summary" "Transmitter Channel Summary" "Receiver Channel"
    "Transmitter Channel" "CMU PLL" "CMU Clock Divider" "GXB Core Clock Summary" "Transceiver Element Merging"}

# A copy of xcvr_rlxiv whose reference-clock divider's input 69 no pin drives (the refclk pin's connection
# left out), a project the fitter accepts: the divider is left out of the pins' termination cells, and the
# fit writes its report with the input pin table (refclk now a plain input).
set folder [file join $work undriven_refclk_divider]
file copy [file join $root examples xcvr_rlxiv] $folder
set project [file join $folder project.json]
set text [read_file $project]
set connection {,
    {"from": [302, "DB_DATA_OUT", 0], "to": [301, 69, 0]}}
expect "xcvr_rlxiv's divider takes the refclk pin" {[string first $connection $text] >= 0}
write_file $project [string map [list $connection {}] $text]
::zentor::host::open_project $folder
set status [catch {run_legacy_fitter_flow} message]
expect "an undriven reference-clock divider is left out of the termination cells: the fit succeeds" \
    {$status == 0}
if {$status != 0} {
    puts $message
}
set rpt [file join $folder output xcvr_rlxiv.fit.rpt]
set report [expr {[file exists $rpt] ? [read_bytes $rpt] : ""}]
expect "an undriven reference-clock divider is left out of the termination cells: the input pins are reported" \
    {[regexp -line {^\| refclk +\| A1 +\|} $report] && [string first " / Input Pins ---" $report] >= 0}

# Cells checked against the design: each hard IP's Link Width is the lanes its CGA_UINT_PCIE_LANES gives,
# and the guide's LC PLL count is the number of the design's transceiver PLLs of the LC type (10).
proc report_cell {report label} {
    if {![regexp -line "^\\| $label +\\| (\\S+)" $report -> cell]} {
        return ""
    }
    return $cell
}
foreach example {xcvr_mzx xcvr_lumetra} {
    set folder [fitted_example $example]
    set design [read_file [file join $root examples $example project.json]]
    set report [read_bytes [file join $folder output $example.fit.rpt]]
    check "$example: the hard IP's Link Width is its lanes" {report_cell $report "Link Width"} \
        [lindex [regexp -inline {"CGA_UINT_PCIE_LANES": (\d+)} $design] 1]
}
# Chosen: a channel whose CMU input nothing drives shows the CMU placed in its quad, the one the assembler
# takes for it (xcvr_mzx's second receiver, in the quad of cmu0, takes no CMU clock).
set report [read_bytes [file join [fitted_example xcvr_mzx] output xcvr_mzx.fit.rpt]]
check "xcvr_mzx: a receiver without a CMU clock shows its quad's CMU" \
    {lrange [regexp -inline -line {^\| CMU Location +\| (\S+) +\| (\S+) +\|$} $report] 1 end} \
    {HSSI_CMU_X12_Y1_N0 HSSI_CMU_X12_Y1_N0}
set folder [fitted_example xcvr_mzx_lc]
set design [read_file [file join $root examples xcvr_mzx_lc project.json]]
set report [read_bytes [file join $folder output xcvr_mzx_lc.fit.rpt]]
check "xcvr_mzx_lc: the guide counts its LC PLLs" {report_cell $report "LC PLLs"} \
    [regexp -all {"CGA_ENUM_PLL_TYPE": 10\M} $design]

file delete -force $work
finish "transceiver reports"

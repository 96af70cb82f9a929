# The complete project of docs/project-format.md, written from that page alone (pins as CDB_ATOM_PIN, on
# Sundra V, device AUTO), fits and assembles: the fitted project lists the pins' buffers placed beside
# their pads, and the assembler host's listing has I/O rows for each pin. Also with its clock and output at
# 2.5 V, standards whose input and output buffer tables every family has.
# Usage: tclsh docs_project_assembly.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

set page [read_file [file join $root docs project-format.md]]
expect "the page has an example" {[regexp {```json\n(.*?)\n```} $page -> example]}

# The I/O block indexes (block type 134) that carry more set bits than the fewest any index carries: the
# pads the design uses, beside the unused pads, which get only their unused-pin settings.
proc io_indexes {listing} {
    set counts [dict create]
    foreach line [split $listing \n] {
        if {[regexp {^134 (\d+) \S+ (\d+) } $line -> index value]} {
            dict incr counts $index [expr {$value != 0}]
        }
    }
    if {[dict size $counts] == 0} {
        return {}
    }
    set fewest [tcl::mathfunc::min {*}[dict values $counts]]
    set used {}
    dict for {index count} $counts {
        if {$count > $fewest} {
            lappend used $index
        }
    }
    return [lsort -integer $used]
}

# Each variant: its name and what changes in the page's text.
foreach {variant changes} {
    "as written" {}
    "with the clock and output at 2.5 V" {
        {"name": "clk", "hpath": "top|clk", "pin": "input",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "1.8 V"}}}
        {"name": "clk", "hpath": "top|clk", "pin": "input",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "2.5 V"}}}
        {"name": "led", "hpath": "top|led", "pin": "output",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "1.8 V"}}}
        {"name": "led", "hpath": "top|led", "pin": "output",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "2.5 V"}}}
    }
} {
    set folder [file join $work [string map {" " _ . _} $variant]]
    file mkdir $folder
    set text [string map $changes $example]
    expect "$variant: the change applies" {[llength $changes] == 0 || $text ne $example}
    write_file [file join $folder project.json] $text

    ::zentor::host::open_project $folder
    fit_process_device_option AUTO
    expect "$variant: the project fits" {[catch {run_legacy_fitter_flow}] == 0}
    set fitted [read_file [file join $folder db project.json]]
    foreach {buffer element} {clk~ibuf 599 din~ibuf 599 led~obuf 600} {
        expect "$variant: the fitted project places $buffer on its pad's buffer cell" \
            {[regexp "\"name\":\\s*\"$buffer\",\[^\}\]*\"location\":\\s*\\d+,\[^\}\]*\"element\":\\s*$element" $fitted]}
    }

    lassign [run_host $assemble $folder] status output
    expect "$variant: zen_assemble succeeds ($output)" {$status == 0}
    set listing_file [file join $folder output blinky.bits.txt]
    set listing [expr {[file exists $listing_file] ? [read_file $listing_file] : ""}]
    expect "$variant: the listing has I/O rows for each of the three pins" {[llength [io_indexes $listing]] == 3}
}

file delete -force $work
finish "docs project assembly"

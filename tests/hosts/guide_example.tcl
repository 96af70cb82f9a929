# The guide examples end to end: the fitter flow writes each example's device resource guide, whose
# table (rows, cell colours, legend and notes) is the reviewed one, and a second report run on the
# fitted project gives the same table. Each example assembles.
# - guide_velmoriv: panel 3 of a Velmor IV design; its two RLX IV candidates are the installed parts of
#   the part's migration path;
# - guide_rlxiii: panel 5 of an RLX III design (its settings turn the guide on) over the Velmor III
#   part it is enabled to migrate to;
# - guide_tavix: panel 3 of a Tavix design with an M512 block, an initialised M4K block and a DSP over
#   the seven Fixara II parts; it is enabled to migrate to one of them, whose pin cells are green;
# - guide_calvex: panel 4 of a Calvex design with DQ and DQS pins, RAMs and a PLL over the Tavix part
#   it is enabled to migrate to (the enabled package makes its pin cells green).
# Usage: tclsh guide_example.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

# The guide's object in the report's JSON, as the writer lays it out.
proc guide_panel {folder example table} {
    set lines [split [read_bytes [file join $folder output $example.fit.json]] \n]
    set at [lsearch -exact $lines "        \"name\": \"$table\","]
    if {$at < 1} {
        return ""
    }
    set first [expr {$at - 1}]
    set last [lsearch -regexp -start $at $lines {^      \},?$}]
    return [join [lrange $lines $first $last] \n]\n
}

# Fits the example twice, compares its guide with the reviewed one and its text report's header row
# with the pattern, and assembles it.
proc check_guide {example table header} {
    global root work assemble
    set golden [file join $root tests golden hosts $example.drg.json]
    set folder [fitted_example $example]
    set panel [guide_panel $folder $example $table]
    set reviewed [expr {[file exists $golden] ? [read_bytes $golden] : ""}]
    expect "the guide of $example is the reviewed one" {$panel ne "" && $panel eq $reviewed}
    if {$panel ne $reviewed} {
        write_file [file join [pwd] $example.drg.json] $panel
        puts "the guide written is in [file join [pwd] $example.drg.json]"
    }
    set report [read_bytes [file join $folder output $example.fit.rpt]]
    expect "the text report of $example shows the guide with a column per candidate" \
        {[regexp $header $report]}

    ::zentor::host::open_project $folder
    expect "$example fits again" {[catch {run_legacy_fitter_flow}] == 0}
    check "a second run of $example gives the same guide" [list guide_panel $folder $example $table] $panel

    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
}

check_guide guide_velmoriv "Fixara Device Resource Guide" \
    {\| Resource +\| Velmor IV-GX VF20 +\| RV20F +\| RV30F +\|}
check_guide guide_tavix "Fixara II Device Resource Guide" \
    {\| Resource +\| Tavix TV20 +\| CX10 +\| CX10 +\| CX20 +\| CX20 +\| CX20 +\| CX20 +\| CX20 +\|}
check_guide guide_calvex "Tavix Device Resource Guide" {\| Resource +\| Fixara II CX10 +\| TV10 +\|}
check_guide guide_rlxiii "Velmor III Device Resource Guide" {\| Resource +\| Fixara III RX10 +\| VT10 +\|}

file delete -force $work
finish "guide example"

# The transceiver report examples end to end: the fitter flow writes each example's transceiver panels,
# which are the reviewed ones, and a second run on the same project writes the same bytes of them.
# - xcvr_velmorgx: a Velmor GX design (VX20GX) with two receivers, one DC coupled, and two transmitters
#   clocked by a PLL: the first generation's receiver and transmitter summaries and channel tables;
# - xcvr_velmoriigx: the Velmor II GX design (TV30GX) with four channels on one core clock and one on
#   another, and merged elements in its log: the second generation's tables, the core clock summary and
#   the element merging table.
# Usage: tclsh xcvr_report_examples.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]
set fit_script [file join $root scripts fit_sample.tcl]
set tclsh [info nameofexecutable]

# The text report's sections of these titles, in report order, each up to its blank line.
proc panels_of {report titles} {
    set kept {}
    set keep 0
    foreach line [split $report \n] {
        if {[regexp {^--- [^/]+ / (?:.* / )?([^/]+) ---$} $line -> title]} {
            set keep [expr {[lsearch -exact $titles $title] >= 0}]
        }
        if {$keep} {
            append kept $line\n
            if {$line eq ""} {
                set keep 0
            }
        }
    }
    return $kept
}

foreach {example titles} {
    xcvr_velmorgx {{Receiver Channel Summary} {Transmitter Channel Summary} {Receiver Channel}
        {Transmitter Channel}}
    xcvr_velmoriigx {{Receiver Channel Summary} {Transmitter Channel Summary} {Receiver Channel}
        {Transmitter Channel} {CMU PLL} {CMU Clock Divider} {GXB Core Clock Summary}
        {Transceiver Element Merging}}
} {
    set folder [file join $work $example]
    file copy [file join $root examples $example] $folder
    lassign [run_host $tclsh $fit_script $libdir $folder] status output
    expect "$example fits" {$status == 0 && [string first "Internal Error" $output] < 0}
    if {$status != 0} {
        puts $output
        continue
    }
    set report_file [file join $folder output $example.fit.rpt]
    set report [read_bytes $report_file]
    set panels [panels_of $report $titles]
    foreach title $titles {
        expect "$example's report has the panel \"$title\"" \
            {[string first "/ $title ---\n" $panels] >= 0}
    }
    set golden [file join $root tests golden hosts $example.xcvr.rpt]
    set reviewed [expr {[file exists $golden] ? [read_bytes $golden] : ""}]
    expect "the transceiver panels of $example are the reviewed ones" {$panels eq $reviewed}
    if {$panels ne $reviewed} {
        write_file [file join [pwd] $example.xcvr.rpt] $panels
        puts "the panels written are in [file join [pwd] $example.xcvr.rpt]"
    }
    file delete -force [file join $folder output] [file join $folder db]
    lassign [run_host $tclsh $fit_script $libdir $folder] status output
    expect "a second run of $example writes the same transceiver panels" \
        {$status == 0 && [panels_of [read_bytes $report_file] $titles] eq $panels}
}

file delete -force $work
finish "transceiver report examples"

# The reach report: every setting class of the DSP, PLL, I/O, RAM, transceiver and generated-writer
# factories is listed by a device and written by a shipped example's reviewed listing, or stands in the
# document's list with its reason, or waits on the open list (reach_open.txt). The totals agree with the
# class lines, the document shows the report's totals, and a listing row is counted for the group that
# holds its address.
# Usage: tclsh reach_report.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

set listings [file join $root tests golden hosts]
set document [file join $root docs device-database.md]

lassign [run_host $project_info --reach $listings $document] status output
check report_runs {set status} 0

# The class lines by module, and the totals lines by label.
set classes [dict create]
set totals [dict create]
set total_lines {}
foreach line [lrange [split $output \n] 1 end] {
    if {[regexp {^([^:\t]+): (\d+) classes, (\d+) listed, (\d+) written, (\d+) unreached \((\d+) documented\)$} \
            $line -> label c l w u d]} {
        dict set totals $label [list $c $l $w $u $d]
        lappend total_lines $line
    } else {
        lassign [split $line \t] module type class devices examples reason
        dict lappend classes $module [list $type $class $devices $examples $reason]
    }
}
check modules_reported {dict keys $totals} {DSP PLL I/O RAM XCVR GEN all}

# The host takes the first module's answer in its load order: type 3156, which the transceiver module
# answers with its CvP mode and the generated writers with a plain group, is the transceiver module's.
check type_of_two_modules_is_the_first_loaded \
    {lmap module {XCVR GEN} {regexp -all -line "^$module\t3156\t" $output}} {1 0}

# The classes still unreached that wait on work: "<module>\t<type>\t<class>" lines.
set open {}
foreach line [split [read_file [file join $root tests hosts reach_open.txt]] \n] {
    if {$line ne "" && [string index $line 0] ne "#"} {
        lappend open $line
    }
}

# Each module's totals count its class lines; an unreached class is documented or open, an open one is
# still unreached and a documented one is not reached after all.
set sum {0 0 0 0 0}
set unreached_open {}
dict for {module rows} $classes {
    set counts {0 0 0 0 0}
    foreach row $rows {
        lassign $row type class devices examples reason
        set reached [expr {$devices ne "-" && $examples ne "-"}]
        lset counts 0 [expr {[lindex $counts 0] + 1}]
        lset counts 1 [expr {[lindex $counts 1] + ($devices ne "-")}]
        lset counts 2 [expr {[lindex $counts 2] + ($examples ne "-")}]
        lset counts 3 [expr {[lindex $counts 3] + (!$reached && $reason eq "-")}]
        lset counts 4 [expr {[lindex $counts 4] + ($reason ne "-")}]
        set key "$module\t$type\t$class"
        if {!$reached && $reason eq "-"} {
            lappend unreached_open $key
            expect "$module $type $class is unreached: documented or open" {[lsearch -exact $open $key] >= 0}
        }
        if {$reached && $reason ne "-"} {
            expect "$module $type $class is reached: out of the documented list" 0
        }
    }
    check "$module totals count its classes" {dict get $totals $module} $counts
    foreach n {0 1 2 3 4} {
        lset sum $n [expr {[lindex $sum $n] + [lindex $counts $n]}]
    }
}
check all_totals_sum_the_modules {dict get $totals all} $sum
foreach key $open {
    expect "open [string map {\t " "} $key] is still unreached" {[lsearch -exact $unreached_open $key] >= 0}
}

# The document shows the totals as the report prints them.
set shown [read_file $document]
foreach line $total_lines {
    expect "the document shows \"$line\"" {[string first "    $line\n" $shown] >= 0}
}

# A row belongs to the group whose base is the highest at or below its address: KR20's power-off group
# (2197) begins where the scan-in rows (2180) end, so a row at its base is the power-off group's alone.
set crafted [file join $work listings]
file mkdir $crafted
write_file [file join $crafted crafted.bits.txt] \
    "ZENLIST 1\npart KR20F256C6\nblock_type index setting value address\n41 0 0 1 224600\n"
lassign [run_host $project_info --reach $crafted $document] status output
check crafted_report_runs {set status} 0
proc examples_of {output type} {
    regexp -line "^DSP\t$type\t\[^\t\]*\t\[^\t\]*\t(\[^\t\]*)\t" $output -> examples
    return $examples
}
check crafted_row_written_by_the_power_off_group {examples_of $output 2197} crafted
check crafted_row_not_the_scan_in_rows {examples_of $output 2180} -

# What cannot be read is named in one line.
lassign [run_host $project_info --reach [file join $work none] $document] status output
check missing_listings_refused [list list $status $output] \
    [list 1 "Error: cannot read the listings folder [file join $work none]"]
lassign [run_host $project_info --reach $crafted [file join $work none.md]] status output
check missing_document_refused [list list $status $output] \
    [list 1 "Error: cannot read the documented list [file join $work none.md]"]

finish reach_report

# What a fit tells its user around the flow: one progress line per stage with its elapsed time (and the
# loader's and placer's counts), the utilisation figures above the summary line, equal to the report's
# Usage Summary, and the report framed by the run's date and settings and closed by its messages, in
# both flows. The clock is frozen where bytes are compared (::zentor::host::freeze_clock).
# Usage: tclsh fit_progress.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]
set tclsh [info nameofexecutable]
set fit_sample [file join $root scripts fit_sample.tcl]
set seconds {\d+\.\d\d s}

# Runs a script in a child tclsh that has the library folder on its path; returns {status output}.
proc run_script {name script} {
    global work tclsh libdir
    set path [file join $work $name.tcl]
    write_file $path "lappend auto_path [list $libdir]\n$script"
    return [run_host $tclsh $path]
}

# The posted messages among console lines (sub-messages are indented below theirs).
proc message_lines {lines} {
    return [lsearch -all -inline -regexp $lines {^ *(Info|Warning|Error) \(\d+\): }]
}

# The report's text lines after "=== Messages ===".
proc report_messages {path} {
    set lines [split [string trimright [read_file $path] \n] \n]
    return [lrange $lines [expr {[lsearch -exact $lines "=== Messages ==="] + 1}] end]
}

# The Usage cell of a row of the text report's resource usage summary, by its label.
proc usage_cell {report label} {
    set at [string first "--- sample / Resource Section / Fitter Resource Usage Summary ---" $report]
    foreach line [lrange [split [string range $report $at end] \n] 3 end] {
        if {$line eq ""} {
            break
        }
        set cells [lmap cell [lrange [split $line |] 1 end-1] {string trim $cell}]
        if {[regsub {^-- } [lindex $cells 0] {}] eq $label} {
            return [lindex $cells 1]
        }
    }
    return ""
}

# ---- The sample as a user runs it: a handful of lines, one per stage, in order ----
set folder [copy_sample [file join $work sample]]
lassign [run_host $tclsh $fit_sample $libdir $folder] status output
expect "the sample fits" {$status == 0}
set lines [split $output \n]
expect "the sample's fit stays under 15 lines ([llength $lines])" {[llength $lines] < 15}
set stages [list \
    "^Info \\(900601\\): Loaded \\d+ atoms from [file join $folder project.json] in $seconds\$" \
    "^Info \\(900600\\): Device selection took $seconds\$" \
    "^Info \\(900602\\): Placed \\d+ atoms in $seconds\$" \
    "^Info \\(900600\\): Report writing took $seconds\$" \
    "^Info \\(900600\\): Saving the fitted project took $seconds\$"]
set at -1
foreach pattern $stages {
    set found [lsearch -all -regexp $lines $pattern]
    expect "one line, in stage order: $pattern" {[llength $found] == 1 && [lindex $found 0] > $at}
    set at [lindex $found 0]
}
expect "the loader counts the project's atoms" {[regexp {Loaded (\d+) atoms} $output -> loaded] && $loaded > 0}
expect "the placer counts the atoms it placed" {[regexp {Placed (\d+) atoms} $output -> placed] && $placed > 0}

# The utilisation line sits just above the summary line; each figure is the report's own Usage cell.
set usage [lindex $lines end-1]
expect "the summary line closes the run" {[string match "Fitter succeeded: part *" [lindex $lines end]]}
expect "the utilisation line is above it" {[string match "Device utilisation: *" $usage]}
set report [read_file [file join $folder output sample.fit.rpt]]
set figures {}
foreach figure [split [string range $usage [string length "Device utilisation: "] end] \;] {
    regexp {^ *([a-zA-Z ]+?) (\d[\d,]* / [\d,]+|\d[\d,]*)$} $figure -> word value
    dict set figures $word $value
}
foreach {word label} {
    logic {Logic utilization (ALMs needed / total ALMs on device)}
    registers {Primary logic registers}
    pins {User I/O pins}
    {memory bits} {Total memory bits}
    DSP {DSP FXLEs}
    PLL {PLLs}
    {fractional PLL} {Fractional PLLs}
} {
    expect "$word: the line's figure equals the report's $label" \
        {[dict exists $figures $word] && [dict get $figures $word] eq [usage_cell $report $label] &&
         [string match "* / *" [dict get $figures $word]]}
}

# Other families name their rows otherwise and put the percentage into the cell: every figure of the line
# is still a Usage cell of the report's summary, without its percentage.
proc usage_cells {report} {
    set at [string first " Resource Usage Summary ---\n" $report]
    set cells {}
    foreach line [lrange [split [string range $report $at end] \n] 3 end] {
        if {$line eq ""} {
            break
        }
        set usage [string trim [lindex [split $line |] 2]]
        lappend cells [regsub { \( [^)]*%[^)]* \)$} $usage {}]
    }
    return $cells
}
# The Usage cell of a row of a report's summary, by its label, without its percentage.
proc labelled_cell {report label} {
    set at [string first " Resource Usage Summary ---\n" $report]
    foreach line [lrange [split [string range $report $at end] \n] 3 end] {
        if {$line eq ""} {
            break
        }
        set cells [lmap cell [lrange [split $line |] 1 end-1] {string trim $cell}]
        if {[lindex $cells 0] eq $label} {
            return [regsub { \( [^)]*%[^)]* \)$} [lindex $cells 1] {}]
        }
    }
    return ""
}
# Where the summary gives a row's available count (every row on Korrin and Velmor V), so does the line.
# The PLL figures are the PLL and fractional PLL rows, never a transceiver's PLLs (xcvr_mzx has both).
foreach {example words all_available} {
    io_groups {logic registers pins DSP} 0
    ram_small {logic registers pins {memory bits} DSP PLL} 1
    dqs_vl5 {logic registers pins {memory bits} DSP PLL {fractional PLL}} 1
    pll_velmorv {logic registers pins {memory bits} DSP PLL {fractional PLL}} 1
    xcvr_mzx {logic registers pins {memory bits} DSP PLL} 1
} {
    set folder [file join $work $example]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    lassign [run_host $tclsh $fit_sample $libdir $folder] status output
    set usage [lindex [split $output \n] end-1]
    set report [read_file [file join $folder output $example.fit.rpt]]
    set cells [usage_cells $report]
    set found {}
    foreach figure [split [string range $usage [string length "Device utilisation: "] end] \;] {
        regexp {^ *([a-zA-Z ]+?) (\d[\d,]*( / [\d,]+)?)$} $figure -> word value
        lappend found $word
        expect "$example: $word $value is a Usage cell of its report" {[lsearch -exact $cells $value] >= 0}
        if {$all_available} {
            expect "$example: $word $value reads used / available" {[string match "* / *" $value]}
        }
        foreach {pll label} {PLL PLLs {fractional PLL} {Fractional PLLs}} {
            if {$word eq $pll} {
                check "$example: the line's $word is the report's $label" {set value} \
                    [labelled_cell $report $label]
            }
        }
    }
    expect "$example: the line has $words ($usage)" {$found eq $words}
}

# ---- The report's head and closing messages, the clock frozen: the same bytes on every run ----
set folder [copy_sample [file join $work frozen]]
set fitted {
    package require ::zentor::legacy_fitter
    ::zentor::host::freeze_clock 1767225600
    ::zentor::host::open_project @FOLDER@
    ::zentor::legacy_fitter::fit_process_seed_option 3
    exit [catch {::zentor::legacy_fitter::run_legacy_fitter_flow}]
}
lassign [run_script frozen [string map [list @FOLDER@ $folder] $fitted]] status output
expect "the frozen fit succeeds" {$status == 0}
set lines [split $output \n]
expect "every stage takes no time on a frozen clock" \
    {[llength [lsearch -all -regexp $lines {(took|in) 0\.00 s$}]] == 5 &&
     [llength [lsearch -all -regexp $lines {(took|in) \d+\.\d\d s$}]] == 5}
set report [split [read_file [file join $folder output sample.fit.rpt]] \n]
expect "the report line and the stamp come first" \
    {[lindex $report 0] eq "Report: sample (fit)" && [string match "Fit stamp: *" [lindex $report 1]]}
check "then the run's date and the settings that differ from their defaults" {lrange $report 2 8} [list \
    "Run date: 01/01/2026 00:00:00" \
    "Settings that differ from their defaults:" \
    "    SEED = 3" \
    "    rpt_non_global_high_fanout_signals_max_rows = 1000" \
    "    rpt_non_global_high_fanout_signals_min_fanouts = 500" \
    "    use_new_rpt = on" \
    ""]
# The run's messages up to the report's writing, as the console showed them; the loader's line came
# before the run, the report's and the save's after the report was written.
set shown [message_lines $lines]
set written [lsearch -regexp $shown {Report writing took}]
check "the report ends with the run's messages as the console showed them" \
    {report_messages [file join $folder output sample.fit.rpt]} [lrange $shown 1 [expr {$written - 1}]]
set json [read_file [file join $folder output sample.fit.json]]
expect "the JSON form holds the date" {[string first {"date": "01/01/2026 00:00:00"} $json] > 0}
expect "and the settings" {[regexp {"name": "SEED",\s*"value": "3"} $json]}
expect "and the messages" {[regexp {"messages": \[\s*\{\s*"type": "Info",\s*"id": 119004,} $json]}
set first [read_file [file join $folder output sample.fit.rpt]]
# The example of docs/report-formats.md is this report, cut where "..." stands.
set docs [read_file [file join $root docs report-formats.md]]
regexp {```\n(Report: sample \(fit\)\n.*?)```} $docs -> example
foreach cut [split [string map [list "\n...\n" \x01] $example] \x01] {
    set cut [string map [list examples/sample $folder] [string trim $cut \n]]
    expect "the documented report holds: [string range $cut 0 40]..." {[string first $cut $first] >= 0}
}
lassign [run_script frozen [string map [list @FOLDER@ $folder] $fitted]] status output
expect "a second frozen fit writes the same report" {[read_file [file join $folder output sample.fit.rpt]] eq $first}

# ---- A failing fit: its report ends with the errors the console showed ----
set folder [copy_sample [file join $work failing] {{"2.5 V"} {"3.3-V LVTTL"}}]
lassign [run_host $tclsh $fit_sample $libdir $folder] status output
expect "a pin standard the part lacks fails the fit" {$status == 1}
set errors [lsearch -all -inline -regexp [split $output \n] {^Error \(\d+\): }]
expect "the console shows errors" {[llength $errors] > 0}
set closing [report_messages [file join $folder output sample.fit.rpt]]
expect "the failed fit's report ends with them" {[lrange $closing end-[expr {[llength $errors] - 1}] end] eq $errors}
expect "no stage line follows a stage that failed" {![string match "*Report writing took*" $output]}

# ---- The staged flow: the same lines for its stages, and its reports framed alike ----
set folder [copy_sample [file join $work staged]]
lassign [run_script staged [string map [list @FOLDER@ $folder] {
    package require ::zentor::fitter
    ::zentor::host::freeze_clock 1767225600
    namespace import ::zentor::fitter::*
    ::zentor::host::open_project @FOLDER@
    create_fitter_netlist -part SU10F256C7 -read_settings_files off
    fit_place_periphery
    fit_core_place_and_route
    commit_fitter_netlist
    delete_fitter_netlist
}]] status output
expect "the staged flow runs" {$status == 0}
set lines [split $output \n]
set at -1
foreach line [list \
    "Info (900601): Loaded $loaded atoms from [file join $folder project.json] in 0.00 s" \
    "Info (900600): Device selection took 0.00 s" \
    "Info (900602): Placed $placed atoms in 0.00 s" \
    "Info (900600): Report creation took 0.00 s" \
    "Info (900600): Saving the fitted project took 0.00 s" \
    "Info (900600): Report writing took 0.00 s"] {
    set found [lsearch -all -exact $lines $line]
    expect "staged: one line, in stage order: $line" {[llength $found] == 1 && [lindex $found 0] > $at}
    set at [lindex $found 0]
}
set report [split [read_file [file join $folder output sample.fit.rpt]] \n]
expect "the staged report names its run's date and part" \
    {[lsearch -exact $report "Run date: 01/01/2026 00:00:00"] >= 0 && [lsearch -exact $report "    part = SU10F256C7"] >= 0}
set closing [report_messages [file join $folder output sample.fit.rpt]]
expect "and closes with its messages, the placement among them" \
    {[lsearch -exact $closing "Info (900602): Placed $placed atoms in 0.00 s"] >= 0}

# ---- A generated design: each stage's line carries the design's own count ----
set folder [file join $work generated]
expect "the generator writes 2000 atoms" {[catch {exec $gen_project $folder 2000 1}] == 0}
lassign [run_host $tclsh $fit_sample $libdir $folder -effort fast] status output
expect "the generated design fits" {$status == 0}
expect "the loader counts at least its 2000 atoms" {[regexp {Loaded (\d+) atoms} $output -> n] && $n >= 2000}
foreach stage {{Device selection took} {Placed \d+ atoms in} {Report writing took} {Saving the fitted project took}} {
    expect "generated: $stage" {[regexp "Info \\(\\d+\\): $stage $seconds\n" $output]}
}

finish fit_progress

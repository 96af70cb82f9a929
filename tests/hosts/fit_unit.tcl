# A fit is one unit: its reports, pin-out file and fitted project carry one stamp of what they were
# fitted from and are replaced together; the assembler refuses a fit that is not of the project as it is
# now. A re-fit killed at any point leaves the earlier fit's files or the new ones, never some of each.
# A family name as the device selects a part of that family.
# Usage: tclsh fit_unit.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set stale "the project changed since it was fitted; fit it again"
set foreign "db/ was fitted from another project"

# The project hash of a fit's stamp in a file (the fitted project, the text or the JSON report); "" without.
proc stamp_of {path} {
    if {![file isfile $path]} {
        return ""
    }
    set text [read_file $path]
    if {[regexp {Fit stamp: revision [^\n]*, project (fnv1a64:[0-9a-f]+), settings ([a-z0-9:]+)} $text -> p s] ||
        [regexp {"fit_stamp":\s*\{[^\}]*"project":\s*"(fnv1a64:[0-9a-f]+)",\s*"settings":\s*"([a-z0-9:]+)"} $text -> p s]} {
        return "$p $s"
    }
    return ""
}

# The fit's files of revision `revision` in the folder that exist, with the stamp of each that has one.
proc fit_set {folder revision} {
    set set {}
    foreach name [list output/$revision.fit.rpt output/$revision.fit.json output/$revision.pin \
                      db/project.json output/$revision.zbits output/$revision.bits.txt] {
        set path [file join $folder $name]
        if {[file exists $path]} {
            lappend set $name [stamp_of $path]
        }
    }
    return $set
}

proc fit_in_process {folder} {
    ::zentor::host::open_project $folder
    fit_process_effort_option fast
    return [catch {run_legacy_fitter_flow}]
}

# ---- A family name as the device: device selection picks a part of the family ----
set folder [copy_sample [file join $work family] {{"device": "AUTO"} {"device": "Sundra V"}}]
expect "a family name as the device fits" {[fit_in_process $folder] == 0}
set saved [read_file [file join $folder db project.json]]
expect "the fit chose a Sundra V part" {[regexp {"device":\s*"SU[0-9]+F[0-9]+C[0-9]"} $saved]}
lassign [run_host $assemble $folder] status output
expect "the family-named fit assembles" {$status == 0}

# ---- The stamp: reports and fitted project carry the same one; a changed project is refused ----
set folder [copy_sample [file join $work stamp]]
expect "the sample fits" {[fit_in_process $folder] == 0}
set stamp [stamp_of [file join $folder db project.json]]
expect "the fitted project is stamped" {$stamp ne ""}
expect "the text report carries the same stamp" {[stamp_of [file join $folder output sample.fit.rpt]] eq $stamp}
expect "the JSON report carries the same stamp" {[stamp_of [file join $folder output sample.fit.json]] eq $stamp}
lassign [run_host $assemble $folder] status output
expect "the stamped fit assembles" {$status == 0}

set project [file join $folder project.json]
set original [read_file $project]
write_file $project "$original\n"
set before [fit_set $folder sample]
lassign [run_host $assemble $folder] status output
expect "a project edited after the fit is refused" {$status == 1 && $output eq "zen_assemble: $folder: $stale; nothing written"}
expect "the refusal writes nothing" {[fit_set $folder sample] eq $before}
write_file $project $original

set other [copy_sample [file join $work other] {{"revision": "sample"} {"revision": "other"}}]
file copy [file join $folder db] [file join $other db]
lassign [run_host $assemble $other] status output
expect "a db/ copied from another project is refused" {$status == 1 && $output eq "zen_assemble: $other: $foreign; nothing written"}

# ---- A failed re-fit leaves no earlier bit image, no pin-out file and no fitted project ----
write_file $project [string map {{"2.5 V"} {"3.3-V LVTTL"}} $original]
expect "the re-fit with a standard the part lacks fails" {[fit_in_process $folder] == 1}
set after [fit_set $folder sample]
expect "the failed fit keeps its reports only" {[dict keys $after] eq {output/sample.fit.rpt output/sample.fit.json}}
expect "the failed reports carry the failed fit's stamp" {[dict get $after output/sample.fit.rpt] ne $stamp}
lassign [run_host $assemble $folder] status output
expect "nothing is left to assemble" {$status == 1 && [string match "*the project was never fitted*" $output]}

# ---- A re-fit of design B over a fit of design A, killed at several points ----
set atoms 10000
set design_a [file join $work design_a]
set design_b [file join $work design_b]
exec $gen_project $design_a $atoms 1
exec $gen_project $design_b [expr {$atoms + 1000}] 2
expect "design A fits" {[fit_in_process $design_a] == 0}
lassign [run_host $assemble $design_a] status output
expect "design A assembles" {$status == 0}
set set_a [fit_set $design_a synthetic]
expect "A's set is whole: reports, pin-out file, fitted project and bit image" {[llength $set_a] == 12}
set tclsh [info nameofexecutable]
set fit_script [file join $root scripts fit_sample.tcl]

# A round: A's fitted folder with B's project, the re-fit in a child process killed after `delay` ms
# (none: left to end).
proc refit_round {name delay} {
    global work design_a design_b tclsh fit_script libdir
    set folder [file join $work $name]
    file delete -force $folder
    file copy $design_a $folder
    file copy -force [file join $design_b project.json] [file join $folder project.json]
    # The child's channel: closing it waits for the child to end (a killed one at once).
    set child [open |[list $tclsh $fit_script $libdir $folder -effort fast >/dev/null 2>/dev/null] w]
    set start [clock milliseconds]
    if {$delay ne "none"} {
        after $delay
        catch {exec kill -KILL [pid $child]}
    }
    catch {close $child}
    return [list $folder [expr {[clock milliseconds] - $start}]]
}

lassign [refit_round whole none] folder took
set set_b [fit_set $folder synthetic]
set stamp_a [dict get $set_a db/project.json]
set stamp_b [dict get $set_b db/project.json]
expect "the whole re-fit leaves B's set, without A's bit image" {$stamp_b ne $stamp_a &&
    [dict keys $set_b] eq {output/synthetic.fit.rpt output/synthetic.fit.json output/synthetic.pin db/project.json}}

set old 0
set new 0
foreach share {10 30 50 70 85 95 98 99 102} {
    lassign [refit_round kill_$share [expr {$took * $share / 100}]] folder
    lassign [run_host $assemble $folder] status output
    set found [fit_set $folder synthetic]
    set reports [list [dict get $found output/synthetic.fit.rpt] [dict get $found output/synthetic.fit.json]]
    if {$status == 0} {
        incr new
        expect "killed at $share%: the assembled set is B's" {[dict get $found db/project.json] eq $stamp_b &&
            $reports eq [list $stamp_b $stamp_b] && [dict exists $found output/synthetic.pin]}
    } else {
        incr old
        expect "killed at $share%: the refusal is the stale-fit line" {
            $output eq "zen_assemble: $folder: $stale; nothing written"}
        expect "killed at $share%: the set is A's, whole" {$found eq $set_a}
    }
    file delete -force $folder
}
puts "re-fit of $took ms killed at nine points: $old left the old set, $new the new one"

finish fit_unit

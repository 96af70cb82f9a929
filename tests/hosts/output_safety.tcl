# The outputs of a fit and an assembly are whole or absent and written only inside the project: links
# planted at the output names stay untouched targets, a file-size limit ends a run with the file and the
# reason named and no partial file, two runs of one project never run at once, and a failed fit's Tcl
# error carries its reason.
# Usage: tclsh output_safety.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set fit_script [file join $root scripts fit_sample.tcl]

# The files a fit and an assembly of the sample write, and the names the earlier temporary scheme used.
set outputs {output/sample.fit.rpt output/sample.fit.json output/sample.pin output/sample.zbits
    output/sample.bits.txt db/project.json db/zentor.ini}
set old_temporaries {output/sample.zbits.tmp output/sample.bits.txt.tmp output/sample.pin.tmp
    db/project.json.tmp db/zentor.ini.tmp}

# A fit in a child process, as a user runs it: {exit status} {output}.
proc fit_child {folder {limit_kib ""}} {
    global libdir fit_script
    set command [list [info nameofexecutable] $fit_script $libdir $folder -effort fast]
    if {$limit_kib eq ""} {
        return [run_host {*}$command]
    }
    # The limit of the child alone; the file-size signal is left as it comes.
    return [run_host bash -c "ulimit -f $limit_kib; exec \"\$@\"" bash {*}$command]
}

proc assemble_child {folder {limit_kib ""}} {
    global assemble
    if {$limit_kib eq ""} {
        return [run_host $assemble $folder]
    }
    return [run_host bash -c "ulimit -f $limit_kib; exec \"\$@\"" bash $assemble $folder]
}

# Every entry of output/ and db/, hidden ones too (a temporary file left behind shows).
proc run_files {folder} {
    set found {}
    foreach sub {output db} {
        foreach path [glob -nocomplain -directory [file join $folder $sub] * .?*] {
            if {[file tail $path] ne ".."} {
                lappend found $sub/[file tail $path]
            }
        }
    }
    return [lsort $found]
}

# The files named after "wrote " in a fit's summary line.
proc summary_files {output} {
    if {![regexp {Fitter (?:succeeded|failed): part [^;]*; wrote ([^;]*);} $output -> files]} {
        return {}
    }
    if {$files eq "nothing"} {
        return {}
    }
    return [split [string map {", " ,} $files] ,]
}

# A run's output without its opening lines (the project's load and the script's own line).
proc said {output} {
    regsub {^Info \(900601\): Loaded [^\n]*\n} $output {} output
    regsub {^Fitting revision [^\n]*\n} $output {} output
    return $output
}

# ---- the reference: one fit and one assembly, each alone ----
set reference [copy_sample [file join $work reference]]
lassign [fit_child $reference] status output
expect "the reference fit succeeds" {$status == 0}
lassign [assemble_child $reference] status output
expect "the reference assembly succeeds" {$status == 0}
set whole {}
foreach name $outputs {
    dict set whole $name [read_bytes [file join $reference $name]]
}
# Whether a run's file is the whole file of a run alone (the reports name their project folder).
proc is_whole {folder name} {
    global whole reference
    set bytes [string map [list $folder <project>] [read_bytes [file join $folder $name]]]
    return [expr {[same_run $bytes] eq [same_run [string map [list $reference <project>] [dict get $whole $name]]]}]
}

# A report with its run's date and elapsed times left out: they differ from run to run.
proc same_run {bytes} {
    regsub -all {(Run date: |"date": ")[0-9/: ]+} $bytes {\1} bytes
    regsub -all {(took|in) [0-9]+\.[0-9][0-9] s} $bytes {\1 s} bytes
    return $bytes
}

# ---- links at every output name and every old temporary name, pointing outside the project ----
set folder [copy_sample [file join $work links]]
set outside [file join $work outside]
file mkdir $outside [file join $folder output] [file join $folder db]
set k 0
foreach name [concat $outputs $old_temporaries] {
    set target [file join $outside target[incr k]]
    write_file $target "outside file $k\n"
    file link -symbolic [file join $folder $name] $target
}
lassign [fit_child $folder] status output
expect "the fit with links planted succeeds" {$status == 0}
if {$status != 0} {
    puts $output
}
lassign [assemble_child $folder] status output
expect "the assembly with links planted succeeds" {$status == 0}
set k 0
foreach name [concat $outputs $old_temporaries] {
    incr k
    expect "the outside file behind $name is unchanged" \
        {[read_bytes [file join $outside target$k]] eq "outside file $k\n"}
}
foreach name $outputs {
    expect "$name is now a file of the project" {[file type [file join $folder $name]] eq "file"}
    expect "$name is whole" {[is_whole $folder $name]}
}

# ---- a file-size limit: each run says which file and why, and leaves only whole files ----
foreach limit {2 12 24} {
    set folder [copy_sample [file join $work limit_fit_$limit]]
    lassign [fit_child $folder $limit] status output
    expect "a fit under $limit KiB fails" {$status == 1}
    expect "a fit under $limit KiB names a file and the reason" \
        {[regexp {Cannot (?:write the report file|write the pin-out file|save the fitted project:) [^\n]*File too large} $output]}
    expect "a fit under $limit KiB is not an internal error" {[string first "Internal Error" $output] < 0}
    foreach name [run_files $folder] {
        expect "after the fit under $limit KiB, $name is whole" {[dict exists $whole $name] && [is_whole $folder $name]}
    }
    foreach path [summary_files $output] {
        set name output/[file tail $path]
        expect "the fit under $limit KiB lists $name, which is whole" {[file exists $path] && [is_whole $folder $name]}
    }
    expect "the fit under $limit KiB counts its error" {[regexp {; [1-9][0-9]* errors?, } $output]}
}
foreach limit {1 3} {
    set folder [copy_sample [file join $work limit_asm_$limit]]
    lassign [fit_child $folder] status output
    expect "the fit before the assembly under $limit KiB succeeds" {$status == 0}
    lassign [assemble_child $folder $limit] status output
    expect "an assembly under $limit KiB fails in one line naming the file and the reason" \
        {$status == 1 && [regexp {^zen_assemble: cannot write [^\n]*/output/sample\.(zbits|bits\.txt): File too large[^\n]*$} $output]}
    foreach name [run_files $folder] {
        expect "after the assembly under $limit KiB, $name is whole" {[dict exists $whole $name] && [is_whole $folder $name]}
    }
}

# ---- a refit and an assembly that cannot write a file keep the earlier set byte for byte ----
set folder [copy_sample [file join $work limit_refit]]
lassign [fit_child $folder] status output
expect "the fit before the limited refit succeeds" {$status == 0}
lassign [assemble_child $folder] status output
expect "the assembly before the limited refit succeeds" {$status == 0}
proc run_bytes {folder} {
    set bytes {}
    foreach name [run_files $folder] {
        dict set bytes $name [read_bytes [file join $folder $name]]
    }
    return $bytes
}
set earlier [run_bytes $folder]
foreach {run limit kept} [list fit_child 12 "the earlier fit is kept" assemble_child 1 "the earlier files are kept"] {
    lassign [$run $folder $limit] status output
    expect "$run under $limit KiB over an earlier set fails" {$status == 1}
    expect "$run under $limit KiB says the earlier set is kept ($output)" {[string first $kept $output] >= 0}
    expect "$run under $limit KiB leaves every file of the earlier set byte for byte" {[run_bytes $folder] eq $earlier}
}
lassign [assemble_child $folder] status output
expect "the earlier fit still assembles" {$status == 0}

# ---- two runs of one project: the second waits a little, then refuses naming the first ----
set folder [file join $work busy]
expect "a large design is generated" {[catch {exec $gen_project $folder 100000 1}] == 0}
set first [exec [info nameofexecutable] $fit_script $libdir $folder -effort fast >& [file join $work busy.log] &]
set lock [file join $folder .zentor.lock]
set holder ""
for {set wait 0} {$wait < 1200 && $holder eq ""} {incr wait} {
    after 100
    if {[file exists $lock]} {
        set holder [string trim [read_file $lock]]
    }
}
expect "the first fit takes the lock, naming itself" {$holder eq $first}
# Held still while the others try, so that it cannot end (and let go) before they ask, however busy the
# machine is.
catch {exec kill -STOP $first}
lassign [fit_child $folder] status output
expect "a second fit beside it refuses in one line naming the first" \
    {$status == 1 && [regexp "^Error \\(\[0-9\]+\\): The project \[^\n\]* is in use by another run \\(process $first\\)\[^\n\]*$" [said $output]]}
lassign [assemble_child $folder] status output
expect "an assembly beside it refuses in one line naming the first" \
    {$status == 1 && [string match "zen_assemble: The project * is in use by another run (process $first)*" $output]
     && [string first "\n" $output] < 0}
catch {exec kill -KILL $first}

# ---- a fit beside an assembly, twenty rounds: whatever ran wrote the bytes of a run alone ----
set folder [copy_sample [file join $work beside]]
lassign [fit_child $folder] status output
for {set round 1} {$round <= 20} {incr round} {
    set log [file join $work beside_$round.log]
    set done [file join $work beside_$round.done]
    exec bash -c "\"\$@\" > [list $log] 2>&1; echo \$? > [list $done]" bash $assemble $folder &
    lassign [fit_child $folder] fit_status fit_output
    for {set wait 0} {$wait < 1200 && ![file exists $done]} {incr wait} {
        after 100
    }
    set asm_output [string trim [read_file $log]]
    expect "round $round: the fit ran or refused" \
        {$fit_status == 0 || [string match "*is in use by another run (process *)*" $fit_output]}
    expect "round $round: the fit lists only its own files" \
        {[lsort [lmap path [summary_files $fit_output] {file tail $path}]] in {{} {sample.fit.json sample.fit.rpt sample.pin}}}
    expect "round $round: the assembly ran or refused" \
        {[string match "zen_assemble: SU10F256C6: *" [lindex [split $asm_output \n] end]] ||
         [string match "*is in use by another run*" $asm_output]}
    foreach name [run_files $folder] {
        expect "round $round: $name is whole" {[dict exists $whole $name] && [is_whole $folder $name]}
    }
}

file delete -force $work
finish "output safety"

# The assembler host on projects that cannot be assembled: each run ends in one line saying why, a
# failed exit, and no file written.
# Usage: tclsh assemble_host.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

# Every file below the folder, relative to it, sorted.
proc files_below {folder} {
    set found {}
    foreach path [glob -nocomplain -directory $folder *] {
        if {[file isdirectory $path]} {
            foreach sub [files_below $path] {
                lappend found [file join [file tail $path] $sub]
            }
        } else {
            lappend found [file tail $path]
        }
    }
    return [lsort $found]
}

expect "no argument is a usage error" {[lindex [run_host $assemble] 0] == 2}

# The sample saved as fitted to the part, unchecked.
proc fitted_to {folder part} {
    set text [read_file [file join $folder project.json]]
    write_file [file join $folder db project.json] [string map [list {"AUTO"} "\"$part\""] $text]
}

# Case: name, how the fitted project is made (a script on $folder), the message after "zen_assemble: ".
set never "the project was never fitted (no db/project.json); nothing written"
foreach {name make message} {
    never_fitted {} {$folder: $never}
    no_part {file copy [file join $folder project.json] [file join $folder db project.json]}
        {$folder/db: the fitted project names no part (device "AUTO"); nothing written}
    unknown_part {fitted_to $folder XX10F999C9}
        {cannot open the fitted project $folder/db: project.json: chip.device: *; nothing written}
} {
    set folder [copy_sample [file join $work $name]]
    file mkdir [file join $folder db]
    eval $make
    set before [files_below $folder]
    lassign [run_host $assemble $folder] status output
    expect "$name fails" {$status == 1}
    expect "$name says why" {[string match "zen_assemble: [subst $message]" $output]}
    expect "$name writes nothing" {[files_below $folder] eq $before}
}

# The fitter flow saves the fitted sample; the host assembles it into the reviewed bit image and listing.
set folder [copy_sample [file join $work fitted]]
::zentor::host::open_project $folder
fit_process_effort_option fast
expect "the sample fits" {[catch {run_legacy_fitter_flow}] == 0}
expect "the fitted project is saved" {[file isfile [file join $folder db project.json]]}
expect "with its part" {[regexp {"device":\s*"SU10F256C6"} [read_file [file join $folder db project.json]]]}
set image [file join $folder output sample.zbits]
set listing [file join $folder output sample.bits.txt]
set golden [file join $root tests golden hosts]
# The console: a line per step with its count, the sample's PLL and its RAM (whose content no setting group
# of SU10 writes) named as not assembled, and the closing line counting each bit once (four bits of the
# input pins' output-enable inversion are written by both the pad and the buffer atom of the pin).
set steps [list \
    "Info (900500): Loaded the fitted project: 16 atoms in <t> s" \
    "Info (900501): Built 4 models with 6 block module libraries in <t> s" \
    "Info (900502): 275 setting groups wrote 210 bit settings in <t> s"]
set not_assembled [join [list \
    "Warning (900504): 1 atom of kind CDB_ATOM_PLL was not assembled on SU10F256C6: pll0" \
    "Warning (900504): 1 atom of kind CDB_ATOM_LCELL_COMB was not assembled on SU10F256C6: comb0" \
    "Warning (900504): 1 atom of kind CDB_ATOM_RAM was not assembled on SU10F256C6: ram0"] \n]
foreach run {first second} {
    lassign [run_host $assemble $folder] status output
    expect "the $run assembly succeeds" {$status == 0}
    expect "the $run assembly posts its steps" {[lrange $::host_steps 0 2] eq $steps &&
        [regexp {^Info \(900503\): Wrote the bit image and the listing: \d+ bytes, 206 listing rows in <t> s$} \
             [lindex $::host_steps 3]] && [llength $::host_steps] == 4}
    set said "zen_assemble: SU10F256C6: 275 setting groups over 275 arch groups, 206 configuration bits written"
    expect "the $run assembly says what it wrote" {$output eq "$not_assembled\n$said to $image and $listing"}
    expect "the $run image is the reviewed one" {[read_bytes $image] eq [read_bytes [file join $golden sample.zbits]]}
    expect "the $run listing is the reviewed one" {[read_bytes $listing] eq [read_bytes [file join $golden sample.bits.txt]]}
}

# The I/O module's pin model is built from the database's I/O index cache and die relations during the
# run: under its dump switch it lists the sample part's eight GPIOs beside the fitted project.
set settings [file join $folder db zentor.ini]
write_file $settings "[read_file $settings]asmio_dump_model=on\n"
lassign [run_host $assemble $folder] status output
expect "the assembly with the I/O model dump succeeds" {$status == 0}
set dump [file join $folder db sample_asmio_model.txt]
expect "the I/O pin model was dumped" {[file isfile $dump]}
expect "with the part's last GPIO, the output pin" {[file isfile $dump] &&
    [string first "\tPad 7, Index 7, Usage=\{ PAD OBUF \} -- top|dout\n" [read_file $dump]] >= 0}
# The dump matches the reviewed one but for the line with the time it was written.
proc without_time {text} { regsub -line -all {^-- Generated on: .*\n} $text {} }
expect "the dump is the reviewed one" {[file isfile $dump] &&
    [without_time [read_file $dump]] eq [read_file [file join $golden sample_asmio_model.txt]]}
expect "the image is still the reviewed one" {[read_bytes $image] eq [read_bytes [file join $golden sample.zbits]]}

# Changing one pin's I/O standard in the fitted project changes the settings of that pin's I/O block
# only: din[1] sits at GPIO 3, so every listing line that differs names block type 134 and index 3.
set fitted [file join $folder db project.json]
set text [read_file $fitted]
set at [string first {"name":"din[1]"} $text]
set standard [string first {"1.5 V"} $text $at]
expect "the fitted project names din\[1\]'s standard" {$at >= 0 && $standard > $at}
write_file $fitted [string replace $text $standard [expr {$standard + 6}] {"1.2 V"}]
lassign [run_host $assemble $folder] status output
expect "the assembly with din\[1\] at 1.2 V succeeds" {$status == 0}
set before [split [read_file [file join $golden sample.bits.txt]] \n]
set after [split [read_file $listing] \n]
set changed {}
foreach line [lsort -unique [concat $before $after]] {
    if {([lsearch -exact $before $line] < 0) != ([lsearch -exact $after $line] < 0)} {
        lappend changed $line
    }
}
expect "din\[1\]'s settings changed" {[llength $changed] > 0}
expect "no other pin's settings changed" {[llength [lsearch -all -inline -not -glob $changed "134 3 *"]] == 0}

# dout's output buffer at GPIO 7 with a pull-up strength (int setting 245) of 1 and of 3: the drive
# strength is pull-up x 1024 + pull-down (25), written in binary over the GPIO's 20 drive-strength bits
# (12288 + 7 x 20 = 12428 onwards, lowest bit first).
proc drive_rows {listing} {
    set rows {}
    foreach line [split [read_file $listing] \n] {
        if {[llength $line] == 5 && [lindex $line 0] == 134 && [lindex $line 1] == 7 &&
            [lindex $line 4] >= 12428 && [lindex $line 4] < 12448} {
            lappend rows $line
        }
    }
    return $rows
}
write_file $fitted $text
foreach pull_up {1 3} {
    set at [string first {"245":0} $text]
    expect "the fitted project gives dout's pull-up" {$at >= 0}
    write_file $fitted [string replace $text $at [expr {$at + 6}] "\"245\":$pull_up"]
    lassign [run_host $assemble $folder] status output
    expect "the assembly with pull-up $pull_up succeeds" {$status == 0}
    set code [expr {$pull_up * 1024 + 25}]
    set rows [drive_rows $listing]
    set value 0
    set bit 0
    set settings {}
    foreach row $rows {
        lassign $row - - setting one address
        expect "pull-up $pull_up: bit [expr {$address - 12428}] in order" {$address == 12428 + $bit}
        lappend settings $setting
        incr value [expr {$one << $bit}]
        incr bit
    }
    expect "pull-up $pull_up: twenty drive-strength bits" {[llength $rows] == 20}
    expect "pull-up $pull_up: each names the code $code" {[lsort -unique $settings] eq $code}
    expect "pull-up $pull_up: the bits spell the code" {$value == $code}
}

file delete -force $work
finish "assembler host"

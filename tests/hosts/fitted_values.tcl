# The assembler host on a fitted sample edited to hold what its modules cannot take: each run is refused
# in one line naming the atom and the key (or the atoms), with a failed exit and no output written,
# where it used to end in an internal error.
# Usage: tclsh fitted_values.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

set fitted [copy_sample [file join $work fitted]]
::zentor::host::open_project $fitted
expect "the sample fits" {[catch {run_legacy_fitter_flow}] == 0}
set text [read_file [file join $fitted db project.json]]
expect "and assembles as it was fitted" {[lindex [run_host $assemble $fitted] 0] == 0}

# name, the edit of the fitted text (a regsub of its first match), the message after "zen_assemble: "
# with $folder for the project folder. The first termination in the file is the input buffer clk~ibuf's
# (id 12), the first location the pad clk's (id 1), and pad clk (id 1) feeds clk~ibuf (the first
# connection row from its output 116).
set opened {cannot open the fitted project $folder/db: project.json}
foreach {name pattern replacement message} [list \
    input_buffer_termination {"CGA_ENUM_OCT_TYPE":\s*1} {"CGA_ENUM_OCT_TYPE": 0} \
        "$opened: atom \"clk~ibuf\" (id 12): enum setting CGA_ENUM_OCT_TYPE (19): 0 is not an input buffer's termination (1, 4, 21 or 30 to 38); nothing written" \
    io_standard {"CGA_ENUM_IO_STANDARD":\s*"2.5 V"} {"CGA_ENUM_IO_STANDARD": 40} \
        "$opened: atom \"clk\" (id 1): enum setting CGA_ENUM_IO_STANDARD (15): 40 is not an I/O standard (1, 4 to 10, 14, 15, 17, 18, 47, 55, 59, 61 or 70); nothing written" \
    input_buffer_without_pad {\[1,116,0,([0-9]+),([0-9]+),([0-9]+)\]} {{"const": "gnd", "to": [\1, \2, \3]}} \
        {$folder/db: the placed input buffer clk~ibuf is not fed by an I/O pad (its input 10 from a pad's output 116); nothing written} \
    pad_unplaced {"location":[0-9]+,"element":[0-9]+} {"location": "unplaced"} \
        {$folder/db: the pad clk of the placed buffer clk~ibuf is not placed; nothing written} \
] {
    set folder [file join $work $name]
    file delete -force $folder
    file copy $fitted $folder
    file delete -force [file join $folder output]
    set edited $text
    expect "$name: the edit applies" {[regsub $pattern $text $replacement edited] == 1}
    write_file [file join $folder db project.json] $edited
    lassign [run_host $assemble $folder] status output
    expect "$name fails" {$status == 1}
    check "$name says why" {set output} "zen_assemble: [subst -nocommands $message]"
    expect "$name writes nothing" {![file exists [file join $folder output sample.zbits]]}
}

file delete -force $work
finish "fitted values"

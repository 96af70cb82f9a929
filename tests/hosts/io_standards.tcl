# Every I/O standard the sample's part lists, on an input and on an output pin: the fitter flow fits the
# sample and the assembler host assembles it, each pin's I/O block taking the settings of its standard. A
# standard the part does not list is refused by the fit, which names the pin and the standard and saves
# nothing for the assembler. Each fit runs in a tclsh of its own, as a user runs it.
# Usage: tclsh io_standards.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set fit_script [file join $root scripts fit_sample.tcl]
set tclsh [info nameofexecutable]

# The project text with the I/O standard of the named pin replaced.
proc with_standard {text pin standard} {
    set at [string first "\"name\": \"$pin\"" $text]
    set key {"CGA_ENUM_IO_STANDARD": }
    set value [expr {[string first $key $text $at] + [string length $key]}]
    set end [expr {[string first , $text $value] - 1}]
    return [string replace $text $value $end $standard]
}

# The sample with din[0] (an input, at GPIO 2) and dout (an output, moved to PIN_A4: GPIO 3, the pin of
# its pair that carries the pair's settings) at the standards given (JSON values).
proc sample_at {folder input output} {
    copy_sample $folder [list {"PIN_A8"} {"PIN_A4"}]
    set project [file join $folder project.json]
    write_file $project [with_standard [with_standard [read_file $project] din\[0\] $input] dout $output]
    return $folder
}

proc fit {folder} {
    global tclsh fit_script libdir
    return [run_host $tclsh $fit_script $libdir $folder]
}

# Standard, the input-buffer control standard of the input pin (group 148: base 8192, four bits per
# GPIO) and the pseudo-differential output setting of the output pin (group 249: base 8480, two bits per
# GPIO).
foreach {standard input_class pseudo} {
    "2.5 V" 0 0
    "1.8 V" 0 0
    "1.5 V" 0 0
    "1.2 V" 0 0
    "LVDS" 3 0
    "Mini-LVDS" 3 1
    "RSDS" 3 1
    "LVPECL" 3 0
} {
    set folder [sample_at [file join $work [string map {" " _} $standard]] "\"$standard\"" "\"$standard\""]
    lassign [fit $folder] status output
    expect "$standard: the sample fits" {$status == 0 && [string match "*; 0 errors, 0 warnings" $output]}
    lassign [run_host $assemble $folder] status output
    expect "$standard: the sample assembles" {$status == 0}
    if {$status != 0} {
        puts $output
        continue
    }
    set rows [split [read_file [file join $folder output sample.bits.txt]] \n]
    set input_row "134 2 $input_class 1 [expr {8200 + $input_class}]"
    set output_row "134 3 $pseudo 1 [expr {8486 + $pseudo}]"
    expect "$standard: the input pin's buffer control standard is $input_class" {[lsearch -exact $rows $input_row] >= 0}
    expect "$standard: the output pin's pseudo-differential setting is $pseudo" {[lsearch -exact $rows $output_row] >= 0}
}

# A standard the part does not list: one error naming the pin and the standard; a number no standard has:
# the project is refused at opening, naming the atom's setting. Either way no fitted project, and so
# nothing the assembler host could write.
foreach {name input output said} {
    lvttl_output {"1.5 V"} {"3.3-V LVTTL"}
        "Error (119044): Pin top|dout uses I/O standard 3.3-V LVTTL, which is not available in SU10F256C6"
    pci_input {"3.3-V PCI"} {"2.5 V"}
        "Error (119044): Pin top|din\[0\] uses I/O standard 3.3-V PCI, which is not available in SU10F256C6"
    unnamed_output {"1.5 V"} 16 "atom \"dout\" (id 5): enum setting CGA_ENUM_IO_STANDARD (15): 16 is not an I/O standard (1, 4 to 10, 14, 15, 17, 18, 47, 55, 59, 61 or 70)"
} {
    set folder [sample_at [file join $work $name] $input $output]
    lassign [fit $folder] status output
    expect "$name: the fit fails" {$status == 1}
    expect "$name: the fit says which pin and standard" {[string first $said $output] >= 0}
    expect "$name: with that error alone" {[string match "*; 1 error, 0 warnings" $output] ||
        [llength [split [string trim $output] \n]] == 1}
    expect "$name: no fitted project is saved" {![file exists [file join $folder db project.json]]}
    lassign [run_host $assemble $folder] status output
    expect "$name: the assembler host refuses it" {$status == 1 && [string match "*never fitted*" $output]}
    expect "$name: no bit image is written" {![file exists [file join $folder output sample.zbits]]}
}

file delete -force $work
finish "I/O standards"

# What the DSP and PLL example scripts share: an atom's site in the fitted project, the check that a project with
# its atoms in reverse order gives the reviewed listing, and the check of an example's refusals. They use
# the host fixture's globals (root, work) and the script's `assemble` and `golden`.

# The site (gid, element) of an atom of the fitted project, by name; empty when it has none.
proc site_of {folder name} {
    # The fitted project is written in its compact form or spaced out.
    set pattern {"name": ?"NAME",(?:(?!"id":).)*?"location": ?(\d+),\s*"element": ?(\d+)\s*\}}
    set fitted [read_file [file join $folder db project.json]]
    if {![regexp [string map [list NAME $name] $pattern] $fitted -> gid element]} {
        return {}
    }
    return [list $gid $element]
}

# The project text with its atoms listed in reverse order (each atom of the shipped examples starts a line
# with its id; its settings may go on over the lines that follow).
proc reversed_atoms {text} {
    set start [string first {"atoms": [} $text]
    set end [string first {"connections"} $text]
    set atoms {}
    foreach line [split [string range $text [expr {$start + 10}] [expr {$end - 1}]] \n] {
        set line [string trim $line]
        if {[string match "\{\"id\"*" $line]} {
            lappend atoms $line
        } elseif {[llength $atoms] > 0 && $line ne "" && $line ne "\],"} {
            lset atoms end "[lindex $atoms end]\n     $line"
        }
    }
    set atoms [lmap atom $atoms {string trimright $atom ,}]
    return "[string range $text 0 [expr {$start + 9}]]\n    [join [lreverse $atoms] ",\n    "]\n  \],\n  [string range $text $end end]"
}

# Fits and assembles the example with its atoms in reverse order: the listing must be the same bytes.
proc check_reversed {example} {
    global root work assemble golden
    set folder [file join $work ${example}_reversed]
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    write_file $project [reversed_atoms [read_file $project]]
    ::zentor::host::open_project $folder
    expect "$example with its atoms reversed fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "$example with its atoms reversed assembles" {$status == 0}
    if {$status != 0} {
        puts $output
    }
    set listing [file join $folder output $example.bits.txt]
    expect "$example with its atoms reversed gives the reviewed listing" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
}

# Well-formed projects whose DSP atoms the example's block cannot take fit, and the assembler refuses each
# in one line naming the atom and the setting or input, before anything is written (not an internal error
# of the MAC model). The table holds, per case, a name, the text of the example to replace, its
# replacement and the refusal (a glob pattern).
proc check_refusals {example refusals} {
    global root work assemble
    foreach {name from to message} $refusals {
        set folder [file join $work refused_${example}_$name]
        file copy [file join $root examples $example] $folder
        set project [file join $folder project.json]
        set text [read_file $project]
        expect "$name: the example holds the text to edit" {[string first $from $text] >= 0}
        write_file $project [string map [list $from $to] $text]
        ::zentor::host::open_project $folder
        expect "$name: the design fits" {[catch {run_legacy_fitter_flow}] == 0}
        lassign [run_host $assemble $folder] status output
        expect "$name: refused in one line, naming the atom" \
            {$status == 1 && [string match "*zen_assemble: $message; nothing written*" $output]}
        if {$status != 1} {
            puts $output
        }
        expect "$name: no internal error" {[string first "Internal Error" $output] < 0}
        expect "$name: nothing written" {![file exists [file join $folder output $example.bits.txt]]}
    }
}

# Fits the example (copied to the work folder under its own name) and checks that each named atom takes
# its site (`sites`: name, gid, element, ...); assembles it with the debug lines and checks the listing
# against the reviewed one, with its DSP block rows, and that the model tells each mac_out once with its
# block (`macs`: the ACIDMAC lines, in any order). Returns the assembler's output; the folder and the
# listing are left in the globals `folder` and `listing`.
proc check_dsp_example {example model sites macs} {
    global root work assemble golden folder listing
    set folder [fitted_example $example]
    foreach {name gid element} $sites {
        check "$example places $name" [list site_of $folder $name] [list $gid $element]
    }
    set listing [file join $folder output $example.bits.txt]
    lassign [run_host $assemble -debug $folder] status output
    expect "$example assembles" {$status == 0}
    if {$status != 0} {
        puts $output
    }
    expect "$example reports no internal error" {[string first "Internal Error" $output] < 0}
    expect "$example's listing is the reviewed one" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
    expect "the $model listing holds DSP block rows" {[regexp {\n41 } [read_bytes $listing]]}
    check "the $model model tells each mac_out once, with its block" \
        [list lsort [regexp -all -inline {ACIDMAC: mac_index \d+ atom_id \d+ } $output]] [lsort $macs]
    return $output
}

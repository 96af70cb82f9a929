# What the DSP example scripts share: an atom's site in the fitted project and the check of an example's
# refusals. They use the host fixture's globals (root, work) and the script's `assemble` and `golden`.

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

# What the host-level scripts share: the check harness, their arguments (<library folder>
# <zen_project_info> <zen_gen_project>), the fitter packages, the source tree's root, a fresh work
# folder named after the script, whole-file reading and writing, the reading of a bit image's CRAM, and the
# checks the example scripts share: an example fitted, fitted and assembled, assembled with its atoms in
# reverse order, and refused after edits.
source [file join [file dirname [info script]] .. tcl fixture harness.tcl]

lassign $argv libdir project_info gen_project
lappend auto_path $libdir
package require ::zentor::legacy_fitter
namespace import ::zentor::legacy_fitter::*

set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] [file rootname [file tail $argv0]]_work]
file delete -force $work
file mkdir $work

# Runs a host program; returns {exit status} {standard error}. The assembler's step lines (Info 900500 to
# 900503) carry elapsed times: they are left out of the output and kept, in order and with each time
# written as <t>, in ::host_steps.
proc run_host {args} {
    set code [catch {exec {*}$args 2>@1} output options]
    set status [exec_status $code $options]
    # exec adds its own line for a failed exit.
    regsub {\nchild process exited abnormally$} $output {} output
    set ::host_steps {}
    set kept {}
    foreach line [split [string trimright $output \n] \n] {
        if {[regexp {^Info \(90050[0-3]\): } $line]} {
            regsub { in [0-9]+\.[0-9]+ s$} $line { in <t> s} line
            lappend ::host_steps $line
        } else {
            lappend kept $line
        }
    }
    return [list $status [join $kept \n]]
}

# A whole file's bytes, untranslated.
proc read_bytes {path} {
    set in [open $path rb]
    set bytes [read $in]
    close $in
    return $bytes
}

# The CRAM bytes of a bit image (the first space after the header).
proc cram_of {image} {
    set bytes [read_bytes $image]
    set start [expr {[string first "\ndata\n" $bytes] + 6}]
    regexp {\ncram (\d+) } $bytes -> bits
    return [string range $bytes $start [expr {$start + ($bits + 7) / 8 - 1}]]
}

# The value of one CRAM bit, and the number of CRAM bits set.
proc cram_bit {cram address} {
    binary scan [string index $cram [expr {$address / 8}]] cu byte
    return [expr {($byte >> ($address % 8)) & 1}]
}

proc cram_ones {cram} {
    set ones 0
    binary scan $cram cu* bytes
    foreach byte $bytes {
        for {set k 0} {$k < 8} {incr k} {
            incr ones [expr {($byte >> $k) & 1}]
        }
    }
    return $ones
}

# The zen_gen_project options a host test runs a generated design of, each with its label.
set generated_design_options {
    gen_plain {} gen_lab_share {-lab-share 50} gen_dsp {-dsp 2} gen_pll {-pll 1} gen_xcvr {-xcvr 1} gen_bank {-bank 2}
}

# A generated design of 60 atoms (seed 1) with the options `extra`, written into the work folder as
# `label`, opened and fitted: its folder.
proc fitted_generated_design {label extra} {
    global work gen_project
    set folder [file join $work $label]
    lassign [run_host $gen_project $folder 60 1 {*}$extra] status output
    expect "$label: written ($output)" {$status == 0}
    ::zentor::host::open_project $folder
    expect "$label: fits" {[catch {run_legacy_fitter_flow}] == 0}
    return $folder
}

# The names of the shipped examples (the folders of examples/ that hold a project), sorted.
proc shipped_examples {} {
    global root
    return [lsort [lmap project [glob -directory [file join $root examples] */project.json] {
        file tail [file dirname $project]
    }]]
}

# A fitted copy of a shipped example in the work folder (or in `folder`), opened, for the script to read
# and change. Under CTest the example was fitted once for the run (the fixture fitted_examples in
# host_tests.cmake names the folder in ZEN_FITTED_EXAMPLES) and is copied from there; run by hand, the
# script fits the example itself.
proc fitted_example {example {folder ""}} {
    global work root env
    if {$folder eq ""} {
        set folder [file join $work $example]
    }
    file delete -force $folder
    if {[info exists env(ZEN_FITTED_EXAMPLES)]} {
        set fitted [file join $env(ZEN_FITTED_EXAMPLES) $example]
        expect "$example was fitted for the run" {[file isfile [file join $fitted db project.json]]}
        file copy $fitted $folder
        ::zentor::host::open_project $folder
    } else {
        file copy [file join $root examples $example] $folder
        ::zentor::host::open_project $folder
        expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    }
    return $folder
}

# Fits the project in `folder` in a child process with scripts/fit_sample.tcl and checks that the fit
# fails with the error line `line` among its output and saves no fitted project; the checks are
# labelled `label`, and the output is printed when the line is missing.
proc expect_fit_refused {label folder line} {
    global root libdir
    lassign [run_host [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder] \
        status output
    expect "$label fails the fit" {$status != 0}
    set found [expr {[lsearch -exact [split $output \n] $line] >= 0}]
    expect "$label: the failure is \"$line\"" {$found}
    if {!$found} {
        puts $output
    }
    expect "$label: no fitted project is saved" {![file exists [file join $folder db project.json]]}
}

# A fitted copy of an example (fitted_example); each {name gid element} of `placements` must be where the
# fit put that atom.
proc fit_example {example placements} {
    set folder [fitted_example $example]
    set fitted [read_file [file join $folder db project.json]]
    foreach {name gid element} $placements {
        set placed [regexp "\"name\":\\s*?\"$name\",.*?\"location\":\\s*?(\\d+),\\s*?\"element\":\\s*?(\\d+)\\D" \
            $fitted -> at kind]
        expect "$example places $name on $gid" {$placed && $at == $gid && $kind == $element}
    }
    return $folder
}

# Opens the project in `folder`, fits it with the single-command flow and assembles it with the assembler
# host `assemble`, each step a check labelled `name`; the assembler's output is printed when it fails.
# Returns the assembler's exit status.
proc fit_and_assemble {name folder assemble} {
    ::zentor::host::open_project $folder
    expect "$name fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "$name assembles" {$status == 0}
    if {$status != 0} {
        puts $output
    }
    return $status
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

# Fits and assembles the example with its atoms in reverse order: the listing must be the same bytes as the
# reviewed one in the script's `golden` folder or, with `compare` rows, hold the same rows (a listing
# gives a block's rows in the order the project lists its atoms).
proc check_reversed {example {compare bytes}} {
    global root work assemble golden
    set folder [file join $work ${example}_reversed]
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    write_file $project [reversed_atoms [read_file $project]]
    fit_and_assemble "$example with its atoms reversed" $folder $assemble
    set listing [file join $folder output $example.bits.txt]
    set reviewed [read_bytes [file join $golden $example.bits.txt]]
    if {$compare eq "rows"} {
        expect "$example with its atoms reversed gives the rows of the reviewed listing" \
            {[file isfile $listing] && [lsort [split [read_bytes $listing] \n]] eq [lsort [split $reviewed \n]]}
    } else {
        expect "$example with its atoms reversed gives the reviewed listing" \
            {[file isfile $listing] && [read_bytes $listing] eq $reviewed}
    }
    return $folder
}

# Copies the example to the work folder under `name`, applies its edits (text of the example, its
# replacement, ...), fits it and checks that the assembler (the script's `assemble`) refuses it in one line
# with `message` (a glob pattern) before anything is written: exit 1, no internal error, no listing. The
# checks are labelled `label`.
proc check_refused_edits {label name example edits message} {
    global root work assemble
    set folder [file join $work $name]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    set project [file join $folder project.json]
    set text [read_file $project]
    foreach {from to} $edits {
        expect "$label: the example holds the text to edit" {[string first $from $text] >= 0}
    }
    write_file $project [string map $edits $text]
    ::zentor::host::open_project $folder
    expect "$label: the design fits" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    expect "$label: refused in one line, naming the atom" \
        {$status == 1 && [string match "*zen_assemble: $message; nothing written*" $output]}
    expect "$label: no internal error" {[string first "Internal Error" $output] < 0}
    expect "$label: nothing written" {![file exists [file join $folder output $example.bits.txt]]}
    if {$status != 1 || [string first "Internal Error" $output] >= 0} {
        puts $output
    }
}

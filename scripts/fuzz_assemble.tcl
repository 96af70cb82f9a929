# Mutates the fitted projects of the examples and runs the assembler host on each mutant, collecting the
# kinds of internal error (and crashes) that the mutants reach:
#   tclsh scripts/fuzz_assemble.tcl <library folder> <zen_assemble> <work folder> ?-count N? ?-seed S?
#       ?-examples {a b ...}?
# for example `tclsh scripts/fuzz_assemble.tcl build/release/lib build/release/bin/zen_assemble /tmp/fuzz`.
# N mutants are made of each example (200 by default), from seed S (1); all examples by default.
# Each example is fitted once (the single-command flow, in a child tclsh); each mutant is a copy of the
# fitted example whose fitted project (db/project.json) has one edit: a field dropped or given twice, a
# value of another type, a number out of range. The run prints one line per kind of
# internal error with its count and the first mutant that showed it (kept under the work folder), then a
# summary line. Exits 0 when no mutant reached an internal error or a crash, 1 when one did, 2 for a
# wrong command line.
set usage "usage: tclsh fuzz_assemble.tcl <library folder> <zen_assemble> <work folder> ?-count N? ?-seed S?\
 ?-examples {names}?"
if {$argc < 3} {
    puts stderr $usage
    exit 2
}
lassign $argv libdir assemble work
set count 200
set seed 1
set root [file normalize [file join [file dirname [info script]] ..]]
set examples {}
foreach name [glob -nocomplain -tails -directory [file join $root examples] -type d *] {
    lappend examples $name
}
set examples [lsort $examples]
set rest [lrange $argv 3 end]
while {[llength $rest] > 0} {
    set rest [lassign $rest word]
    if {[llength $rest] == 0 || $word ni {-count -seed -examples}} {
        puts stderr "fuzz_assemble.tcl: bad argument \"$word\"\n$usage"
        exit 2
    }
    set rest [lassign $rest [string range $word 1 end]]
}
if {![string is integer -strict $count] || ![string is integer -strict $seed]} {
    puts stderr $usage
    exit 2
}
set libdir [file normalize $libdir]
set assemble [file normalize $assemble]
set work [file normalize $work]
expr {srand($seed)}
file mkdir $work

proc read_file {path} {
    set in [open $path rb]
    set text [read $in]
    close $in
    return $text
}
proc write_file {path text} {
    set out [open $path wb]
    puts -nonewline $out $text
    close $out
}
proc pick {n} {
    return [expr {int(rand() * $n)}]
}

# Fits an example in a child tclsh; the fitted project's text, or "" when the fit fails.
proc fit_example {name} {
    global root work libdir
    set folder [file join $work fitted $name]
    file delete -force $folder
    file mkdir [file dirname $folder]
    file copy [file join $root examples $name] $folder
    set script [file join $work fit.tcl]
    write_file $script [string map [list @LIB@ $libdir @PROJECT@ $folder] {
        lappend auto_path @LIB@
        package require ::zentor::legacy_fitter
        ::zentor::host::open_project @PROJECT@
        exit [catch {::zentor::legacy_fitter::run_legacy_fitter_flow}]
    }]
    if {[catch {exec [info nameofexecutable] $script 2>@1} output]} {
        return ""
    }
    set fitted [file join $folder db project.json]
    return [expr {[file exists $fitted] ? [read_file $fitted] : ""}]
}

# The places of the text's values: {kind first last} per number, string and literal, and per object
# member ("key": value up to its end at the same depth).
proc tokens {text} {
    set found {}
    foreach {kind pattern} {
        number {-?[0-9]+(?:\.[0-9]+)?(?:[eE][-+]?[0-9]+)?}
        string {"(?:[^"\\]|\\.)*"}
        literal {\m(?:true|false|null)\M}
    } {
        foreach range [regexp -all -indices -inline -- $pattern $text] {
            lappend found [list $kind {*}$range]
        }
    }
    return $found
}

# Members: a string followed by a colon, up to the next comma or closing bracket at the same depth.
proc member_at {text start} {
    set depth 0
    set in_string 0
    set length [string length $text]
    for {set i $start} {$i < $length} {incr i} {
        set c [string index $text $i]
        if {$in_string} {
            if {$c eq "\\"} {
                incr i
            } elseif {$c eq "\""} {
                set in_string 0
            }
            continue
        }
        switch -- $c {
            "\"" { set in_string 1 }
            "\{" - "\[" { incr depth }
            "\}" - "\]" {
                if {$depth == 0} {
                    return [expr {$i - 1}]
                }
                incr depth -1
            }
            "," {
                if {$depth == 0} {
                    return [expr {$i - 1}]
                }
            }
        }
    }
    return [expr {$length - 1}]
}

set replacements {
    -1 4294967295 4294967296 -2147483649 65536 1e400 0 999999999 "\"x\"" "true" "null" "[]" "{}" "1.5"
}

# One edit of the text; returns {description mutant}.
proc mutate {text} {
    global replacements
    set all [tokens $text]
    set keys [regexp -all -indices -inline -- {"(?:[^"\\]|\\.)*"\s*:} $text]
    switch [pick 4] {
        0 {
            # Drop a member (with the comma before it, or after it when it is the first).
            set key [lindex $keys [pick [llength $keys]]]
            set first [lindex $key 0]
            set last [member_at $text [expr {[lindex $key 1] + 1}]]
            set before [string trimright [string range $text 0 [expr {$first - 1}]]]
            if {[string index $before end] eq ","} {
                set first [expr {[string length $before] - 1}]
            } elseif {[string index $text [expr {$last + 1}]] eq ","} {
                incr last
            }
            return [list "drop [string range $text {*}$key]" \
                        [string replace $text $first $last ""]]
        }
        1 {
            # Give a member twice.
            set key [lindex $keys [pick [llength $keys]]]
            set first [lindex $key 0]
            set last [member_at $text [expr {[lindex $key 1] + 1}]]
            set member [string range $text $first $last]
            return [list "duplicate [string range $text {*}$key]" \
                        [string replace $text $first $last "$member, $member"]]
        }
        default {
            # A value of another type or out of range.
            set token [lindex $all [pick [llength $all]]]
            lassign $token kind first last
            set value [lindex $replacements [pick [llength $replacements]]]
            if {$kind eq "number" && rand() < 0.5} {
                set old [string range $text $first $last]
                if {[string is wideinteger -strict $old]} {
                    set value [expr {$old + [lindex {1 -1 16 256 65536} [pick 5]]}]
                }
            }
            return [list "[string range $text $first $last] -> $value" \
                        [string replace $text $first $last $value]]
        }
    }
}

set kinds [dict create]
set mutants 0
set refused 0
set assembled 0
foreach name $examples {
    set fitted [fit_example $name]
    if {$fitted eq ""} {
        puts "$name: the example does not fit; skipped"
        continue
    }
    for {set n 0} {$n < $count} {incr n} {
        lassign [mutate $fitted] what text
        # The example's folder as fitted (its files keep the fit's stamp valid), with the edited fit.
        set folder [file join $work mutant]
        file delete -force $folder
        file copy [file join $work fitted $name] $folder
        file delete -force [file join $folder output]
        write_file [file join $folder db project.json] $text
        incr mutants
        set status [catch {exec $assemble $folder 2>@1} output options]
        set kind ""
        if {[regexp {Internal Error: (.*) \(([A-Z0-9_]+)\)} $output -> text tag]} {
            set kind "Internal Error: $text ($tag)"
        } elseif {$status != 0 && [lindex [dict get $options -errorcode] 0] eq "CHILDKILLED"} {
            set kind "crash: [lindex [dict get $options -errorcode] 2]"
        } elseif {$status != 0 && [regexp {ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer)[^\n]*} $output line]} {
            set kind "sanitizer: $line"
        } elseif {$status != 0 && [regexp {runtime error: [^\n]*} $output line]} {
            set kind "sanitizer: $line"
        }
        if {$kind eq ""} {
            incr [expr {$status == 0 ? "assembled" : "refused"}]
            continue
        }
        if {![dict exists $kinds $kind]} {
            set keep [file join $work found [dict size $kinds]]
            file delete -force $keep
            file mkdir [file dirname $keep]
            file rename $folder $keep
            dict set kinds $kind [list 0 "$name: $what" $keep]
        }
        set facts [dict get $kinds $kind]
        dict set kinds $kind [lreplace $facts 0 0 [expr {[lindex $facts 0] + 1}]]
    }
}
file delete -force [file join $work mutant]
dict for {kind facts} $kinds {
    lassign $facts times first keep
    puts "$times x $kind\n    first: $first ($keep)"
}
puts "fuzz_assemble: $mutants mutants, $assembled assembled, $refused refused, [dict size $kinds] kinds of internal error or crash"
exit [expr {[dict size $kinds] == 0 ? 0 : 1}]

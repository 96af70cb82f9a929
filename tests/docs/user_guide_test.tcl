# The user's guide as a newcomer follows it: every block of docs/user-guide.md marked `guide` runs, in
# page order, in a scratch copy of the tree (scripts/ and examples/ copied, build/release/ the build's own
# lib/ and bin/ folders), each line a command of /bin/sh that must exit 0 or the code its block gives
# (`exit=N`); every block marked `guide-file=<path>` is first written to that path of the copy, so the
# design files of the page are the ones fitted.
# Usage: tclsh user_guide_test.tcl <library folder> <bin folder>
source [file join [file dirname [info script]] .. tcl fixture harness.tcl]

lassign $argv libdir bindir
set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] user_guide_work]
file delete -force $work
file mkdir [file join $work build release]
foreach folder {scripts examples} {
    file copy [file join $root $folder] [file join $work $folder]
}
file link -symbolic [file join $work build release lib] [file normalize $libdir]
file link -symbolic [file join $work build release bin] [file normalize $bindir]

# The page's fenced blocks: {info text first-line} in page order.
proc blocks_of {page} {
    set blocks {}
    set open 0
    set number 0
    foreach line [split $page \n] {
        incr number
        if {!$open && [regexp {^```(.*)$} $line -> info]} {
            set open 1
            set body {}
            set first $number
        } elseif {$open && $line eq "```"} {
            set open 0
            lappend blocks [list [string trim $info] [join $body \n] $first]
        } elseif {$open} {
            lappend body $line
        }
    }
    expect "every block of the page is closed" {!$open}
    return $blocks
}

# Runs one command in the copy; returns {exit status} {output}.
proc run_command {command} {
    global work
    set code [catch {exec /bin/sh -c "cd [list $work] && $command" 2>@1} output options]
    set status 0
    if {$code != 0} {
        set status 1
        set error [dict get $options -errorcode]
        if {[lindex $error 0] eq "CHILDSTATUS"} {
            set status [lindex $error 2]
        }
    }
    regsub {\n?child process exited abnormally$} $output {} output
    return [list $status $output]
}

set blocks [blocks_of [read_file [file join $root docs user-guide.md]]]
set commands 0
set files {}
foreach block $blocks {
    lassign $block info body line
    set words [split $info]
    if {[regexp {guide-file=(\S+)} $info -> path]} {
        # A file of the page: a plain path inside the copy.
        if {[file pathtype $path] ne "relative" || [lsearch [file split $path] ..] >= 0} {
            expect "page line $line: $path stays inside the copy" 0
            continue
        }
        write_file [file join $work $path] "$body\n"
        lappend files $path
        continue
    }
    if {[lsearch -exact $words guide] < 0} {
        continue
    }
    set expected 0
    regexp {exit=(\d+)} $info -> expected
    foreach command [split $body \n] {
        if {[string trim $command] eq "" || [string index [string trim $command] 0] eq "#"} {
            continue
        }
        incr commands
        lassign [run_command $command] status output
        if {$status != $expected} {
            expect "page line $line: `$command` exits $expected, not $status:\n$output" 0
        } else {
            expect "page line $line: `$command`" 1
        }
    }
}

# The page's road is all there: its design, its scripts and the outputs it describes.
expect "the page runs commands" {$commands >= 10}
expect "the page writes its design and its scripts" \
    {[lsearch $files */project.json] >= 0 && [lsearch $files *.tcl] >= 0}
# The guide's design was last fitted by the page's own script, which removed the bit image of the fit
# before it; the staged fit was assembled last.
foreach output {fit.rpt fit.json pin} {
    expect "the guide's design has its $output" {[file isfile [file join $work my_counter output counter.$output]]}
}
foreach output {zbits bits.txt} {
    expect "the staged fit has its $output" {[file isfile [file join $work my_staged output sample.$output]]}
}

file delete -force $work
finish "user guide"

# The second-generation assembler's Tcl package in a plain tclsh: the example project with a block
# configuration assembles into a SOF file whose set bits are the reviewed listing, the same bytes in a
# second process; the SOF opens again, the query printer reads a block's bits from it, a damaged copy is
# refused naming the file; the state's handles and refusals; each case that keeps process state runs in a
# child tclsh.
# Usage: tclsh asm2_package_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [lindex $argv 0]
set root [file normalize [file join [file dirname [info script]] .. ..]]
set work [file join [pwd] asm2_package_work]
file delete -force $work
file mkdir $work

# Runs a script in a child tclsh with the package loaded; its stdout and its exit status.
proc child {script} {
    global libdir work
    return [run_child_tclsh $libdir $work \
        "package require ::zentor::asm2\nnamespace eval ::a2 {namespace import ::zentor::asm2::*}" $script]
}

# The SOF's header and sections, and the set bits of its CRAM and CFF sections, one line each.
proc sof_listing {path} {
    set in [open $path rb]
    set data [read $in]
    close $in
    set at 8
    set lines {}
    foreach field {creator part title} {
        binary scan $data @${at}iu length
        incr at 4
        lappend lines "$field [string range $data $at [expr {$at + $length - 1}]]"
        incr at $length
    }
    binary scan $data @${at}iu count
    incr at 4
    for {set i 0} {$i < $count} {incr i} {
        binary scan $data @${at}iuiuiuiuiu id kind first second length
        incr at 20
        set bytes [string range $data $at [expr {$at + $length - 1}]]
        incr at $length
        set bits [expr {$kind == 1 ? $first : $first * $second}]
        lappend lines "section $id kind $kind bits $bits"
        if {$id == 2 || $id == 3} {
            binary scan $bytes cu* values
            set k 0
            foreach value $values {
                for {set b 0} {$b < 8} {incr b} {
                    if {($value >> $b) & 1} {lappend lines "  bit [expr {$k * 8 + $b}]"}
                }
                incr k
            }
        } elseif {[regexp {[^\x00]} $bytes]} {
            lappend lines "  bits set"
        }
    }
    return [join $lines \n]
}

# The example assembled into its output folder.
set project [file join $work asm2_blocks]
file copy [file join $root examples asm2_blocks] $project
lassign [child "a2::load_devices\nputs \[a2::open_project_data [list $project]\]\nputs \[a2::assemble_project\]"] status output
expect "the example assembles" {$status == 0}
set sof [file join $project output asm2_blocks.sof]
expect "the SOF is written in the project's output folder" {[file isfile $sof]}
expect "the missing attribute gets its default, with the banner" \
    {[string first "== WARNING: Missing BCM Attribute: ff__enable (added default)" $output] >= 0}
expect "the port without an RPI bit is warned about" \
    {[string first "WARNING: rpi bit for port in1 on block lab_x2_y1 is not set!" $output] >= 0}
expect "no internal error" {[string first "Internal Error" $output] < 0}
if {$status != 0} {puts $output}
set golden [read_file [file join $root tests golden asm2 asm2_blocks.sof.txt]]
check "the set bits are the reviewed listing" {sof_listing $sof} [string trimright $golden \n]

set first [read_file $sof]
file delete $sof
lassign [child "a2::load_devices\na2::open_project_data [list $project]\na2::assemble_project"] status output
expect "a second process writes the same bytes" {$status == 0 && [read_file $sof] eq $first}

# The SOF opens again; a truncated copy is an error naming the file, and tclsh goes on.
set truncated [file join $work truncated.sof]
write_file $truncated [string range $first 0 100]
lassign [child [string map [list @SOF@ $sof @BAD@ $truncated] {
    a2::load_devices
    puts "handle [a2::open_sof @SOF@]"
    puts "bad [catch {a2::open_sof @BAD@} message] $message"
    puts "still [a2::open_sof @SOF@]"
}]] status output
expect "open_sof returns a handle" {[string first "handle 0" $output] >= 0}
expect "a truncated copy is refused naming the file" {[string first "bad 1 " $output] >= 0 && [string first $truncated $output] >= 0}
expect "the refused file leaves no handle behind" {[string first "still 2" $output] >= 0}

# The bits of an assembled block, read back from the SOF by the query printer.
lassign [child [string map [list @SOF@ $sof] {
    a2::load_devices
    set handle [a2::open_sof @SOF@]
    a2::print /sof/$handle/lab_x1_y1/bits
}]] status output
check "print lists the block's bits in the SOF, the reviewed ones" {set output} \
    [string trimright [read_file [file join $root tests golden asm2 asm2_blocks_lab_x1_y1.bits.txt]] \n]

# Every shipped example with a block configuration assembles with the shipped type libraries, and its
# SOF reads back (open_sof takes the ombrex5 type's files; the others are read here): each routing mux and
# attribute value an example names is in its device's library.
foreach example [lsort [glob -directory [file join $root examples] -tails *]] {
    set file [file join $root examples $example project.json]
    if {![file isfile $file] || [string first "\"block_configuration\"" [read_file $file]] < 0} continue
    set copy [file join $work every_$example]
    file copy [file join $root examples $example] $copy
    set sof [file join $copy output $example.sof]
    lassign [child [string map [list @P@ $copy] {
        a2::load_devices
        a2::open_project_data @P@
        a2::assemble_project
    }]] status output
    expect "$example assembles through asm2" {$status == 0 && [string first "Internal Error" $output] < 0}
    if {$status != 0} {puts $output}
    expect "$example: its SOF reads back with its configuration bits set" \
        {[file isfile $sof] && [regexp {\n  bit \d+} [sof_listing $sof]]}
}

# Names the type library lacks are the user's mistakes: one line naming the block and the name, never an
# internal error, and no SOF.
foreach {label from to} {
    "an attribute value" {"dqs__mode": "DQS__fast"} {"dqs__mode": "DQS__nosuch"}
    "a routing mux" {"mux": "re_lab_clk"} {"mux": "re_nosuch"}
} {
    set copy [file join $work bad_[string map {" " _} $label]]
    file delete -force $copy
    file copy [file join $root examples block_import] $copy
    set text [read_file [file join $copy project.json]]
    expect "$label: the example holds $from" {[string first $from $text] >= 0}
    write_file [file join $copy project.json] [string map [list $from $to] $text]
    lassign [child [string map [list @P@ $copy] {
        a2::load_devices
        a2::open_project_data @P@
        puts "assemble: [catch {a2::assemble_project} message] $message"
    }]] status output
    set line [lsearch -inline [split $output \n] "assemble: *"]
    expect "$label the library lacks is refused in one line naming it" \
        {[string match "assemble: 1 block configuration of su10: *nosuch*" $line] && [string first "Internal Error" $line] < 0}
    expect "$label: no SOF is written" {![file exists [file join $copy output block_import.sof]]}
}

# Handles, a second device type, a handle out of range, help options.
lassign [child {
    a2::load_devices
    puts [list [a2::open_device ombrex5] [a2::open_device ombrex5] [::zentor::asm2::close 0] [a2::open_device ombrex5]]
    puts "B: [catch {a2::open_device B} message] $message"
    puts "7: [catch {::zentor::asm2::close 7} message] $message"
    puts "after: [a2::open_device ombrex5]"
    puts "he: [catch {::zentor::asm2::close -he} message] [string first Usage $message]"
    puts "l: [catch {a2::print -l} message] [string first Usage $message]"
    puts "no value: [catch {a2::open_device} message] $message"
}] status output
expect "open, open, close 0, open give 0, 1, 2" {[string first "0 1 {} 2" $output] >= 0}
expect "a second device type is refused" {[string first "B: 1 Internal Error: Incompatible devices B and ombrex5 (ASM2)" $output] >= 0}
expect "handle 7 is a Tcl error" {[string first "7: 1 Internal Error: invalid vector<T> subscript" $output] >= 0}
expect "tclsh goes on" {[string first "after: 3" $output] >= 0}
expect "-he is -help" {[string first "he: 0 0" $output] >= 0}
expect "-l is -long_help" {[string first "l: 0 0" $output] >= 0}
expect "a missing value is an error" {[string first "no value: 1 " $output] >= 0}

# load_devices with pairs registers the pairs (an odd last value ignored); a project without a block
# configuration is refused naming its file.
lassign [child [string map [list @SAMPLE@ [file join $root examples sample]] {
    a2::load_devices A pathA B
    puts "A: [catch {a2::open_device A} message] $message"
    puts "B: [catch {a2::open_device B} message] $message"
    puts "sample: [catch {a2::open_project_data @SAMPLE@} message] $message"
    puts "assemble: [catch {a2::assemble_project} message] $message"
}]] status output
expect "A is registered with pathA" {[string first "A: 1 Internal Error: pathA.ddb: cannot be read (ASM2)" $output] >= 0}
expect "B is not registered" {[string first "B: 1 Internal Error: Unknown device_name = B (ASM2)" $output] >= 0}
expect "a project without a block configuration is refused" {[string first "the project has no block configuration" $output] >= 0}
expect "nothing is assembled without project data" {[string first "assemble: 1 " $output] >= 0}
# Both are the user's mistakes: one line naming the file or the step, never worded as an internal error.
foreach prefix {sample assemble} {
    set line [lsearch -inline [split $output \n] "$prefix: 1 *"]
    expect "$prefix: the refusal is not an internal error" {$line ne "" && [string first "Internal Error" $line] < 0}
}
set code [child {
    catch {a2::assemble_project} message options
    puts [dict get $options -errorcode]
}]
expect "the refusal's error code names it as the user's input" {[string first "ZENTOR INPUT" [lindex $code 1]] >= 0}

file delete -force $work
finish asm2_package

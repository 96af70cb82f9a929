# Broken project files and device data through the hosts: each ends in one error line and a failed
# exit or a Tcl error, never a crash or a hang.
# Usage: tclsh project_format_faults.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

# The sample with one piece of its text replaced.
set sample [read_file [file join $root examples sample project.json]]
proc broken_project {name from to} {
    global sample work
    set at [string first $from $sample]
    if {$at < 0} {
        error "the sample has no \"$from\""
    }
    set folder [file join $work $name]
    file mkdir $folder
    write_file [file join $folder project.json] [string replace $sample $at [expr {$at + [string length $from] - 1}] $to]
    return $folder
}

set cases {
    number_too_large {"CGA_UINT_LOGICAL_DEPTH": 256} {"CGA_UINT_LOGICAL_DEPTH": 1e400}
        {project.json: atoms[8].settings.uint.CGA_UINT_LOGICAL_DEPTH: number 1e400 is out of range}
    duplicate_key {"name": "q0",} {"name": "q0", "name": "q9",}
        {project.json: atoms[7].name: duplicate key}
    line_break_in_a_key {"format": 1,} "\"format\": 1, \"x\\ny\": 2,"
        {project.json: x\ny: unknown key}
}
foreach {name from to message} $cases {
    set folder [broken_project $name $from $to]
    lassign [run_host $project_info $folder] status output
    expect "zen_project_info refuses $name" {$status == 1}
    expect "zen_project_info names the fault of $name on one line" \
        {$output eq "Error: cannot open project $folder: $message"}
    set code [catch {::zentor::host::open_project $folder} result]
    expect "open_project refuses $name" {$code == 1}
    expect "open_project names the fault of $name on one line" \
        {[string first $message $result] >= 0 && [string first \n $result] < 0}
}

# Device data: a copy of the build's data folder with one fault in the sample's family's file.
proc broken_device_data {name from to} {
    global root work
    set folder [file join $work data_$name]
    file copy [file join $root platform data] $folder
    set path [file join $folder devices_sundra_v.json]
    set text [read_file $path]
    set at [string first $from $text]
    write_file $path [string replace $text $at [expr {$at + [string length $from] - 1}] $to]
    return $folder
}

lassign [run_host $project_info --parts] status output
expect "the build's parts are listed" {$status == 0 && [string match "*SU80F1152C6*Sundra V*" $output]}
set cases {
    duplicate_key {"name": "SU10",} {"name": "SU10", "name": "SU11",}
        {device data: devices_sundra_v.json: devices[0].name: duplicate key}
    number_too_large {"lcells": 1000,} {"lcells": 1e400,}
        {device data: devices_sundra_v.json: parts[0].lcells: number 1e400 is out of range}
    missing_key {"name": "SU10",} {}
        {device data: devices_sundra_v.json: devices[0]: missing key "name"}
}
foreach {name from to message} $cases {
    set folder [broken_device_data $name $from $to]
    lassign [run_host $project_info --parts $folder] status output
    expect "bad device data ($name) fails" {$status == 1}
    expect "bad device data ($name) is named on one line" \
        {$output eq "Error: cannot read device data $folder: $message"}
}

file delete -force $work
finish "project format faults"

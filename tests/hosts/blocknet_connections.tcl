# Every connection of a fitted project reaches its block netlist, or is named: for every shipped example
# and a generated design of each zen_gen_project option, `zen_blocknet <project>` succeeds, and each
# connection of the fitted project into an atom that is a node of the netlist is a connected port of that
# node (its port type and bit), or warning 900510 names that atom, port and bit. The port names of the
# fitted project are read from the docs' tables, as a user writes them.
# Usage: tclsh blocknet_connections.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_blocknet>
source [file join [file dirname [info script]] host_fixture.tcl]
set gen_project [lindex $argv 2]
set blocknet [lindex $argv 3]

# The port numbers of the names in the docs' "Input ports and usages" and "Output ports" tables.
proc port_numbers {} {
    global root
    set text [read_bytes [file join $root docs project-format.md]]
    set numbers [dict create input {} output {}]
    foreach {heading direction} {{### Input ports and usages} input {### Output ports} output} {
        set at [string first $heading $text]
        expect "the docs have the table \"$heading\"" {$at >= 0}
        set table [string range $text $at [expr {[string first "\n### " $text [expr {$at + 1}]] - 1}]]
        foreach {- name number} [regexp -all -inline -line {^\| `(DB_\w+)` \| (\d+) \|} $table] {
            dict set numbers $direction $name $number
        }
    }
    return $numbers
}
set ports [port_numbers]
proc port_number {direction port} {
    global ports
    if {[string is integer -strict $port]} {
        return $port
    }
    expect "port $port is in the docs' table of $direction ports" {[dict exists $ports $direction $port]}
    return [dict get $ports $direction $port]
}

# The fitted project's connections into atoms: {atom port bit} each, a term outside a bus (bus index
# 65535) as bit 0; and the atoms' names by id.
proc fitted_connections {folder} {
    set text [read_bytes [file join $folder db project.json]]
    # The section of the connections (a project without any has none); the routing's rows come after it.
    set from [string first "\n\"connections\":\[\n" $text]
    set list [expr {$from < 0 ? "" : [string range $text $from [string first "\n\]" $text [expr {$from + 1}]]]}]
    set terms {}
    foreach {- to} [regexp -all -inline -line {^\[(?:[^,\]]+,){3}(\d+,"?\w+"?,\d+)\],?$} $list] {
        lappend terms [split $to ,]
    }
    foreach {- to} [regexp -all -inline -line {"to":\[(\d+,"?\w+"?,\d+)\]} $list] {
        lappend terms [split $to ,]
    }
    set connections {}
    foreach term $terms {
        lassign $term atom port bit
        set bit [expr {$bit == 65535 ? 0 : $bit}]
        lappend connections [list $atom [port_number input [string trim $port \"]] $bit]
    }
    set names [dict create]
    foreach {- id name} [regexp -all -inline -line {^\{"id":(\d+),"type":[^,]+,"name":"((?:[^"\\]|\\.)*)"} $text] {
        dict set names $id $name
    }
    return [list $connections $names]
}

# The netlist's connected input ports: {atom port bit} each, from the block netlist's JSON (one key per
# line: a node's properties, its atom id among them, come before its ports).
proc netlist_inputs {json} {
    set connected [dict create]
    set nodes [dict create]
    set atom ""
    set direction ""
    set bit 0
    set port ""
    foreach line [split [read_bytes $json] \n] {
        set line [string trim $line]
        if {[regexp {^"atom_id": (\d+)} $line -> atom]} {
            dict set nodes $atom 1
        } elseif {[regexp {^"m_direction": "(\w+)"} $line -> direction]} {
            set port ""
        } elseif {[regexp {^"m_bus_index": (\d+)} $line -> bit]} {
        } elseif {[regexp {^"db_input_port_type": (\d+)} $line -> port]} {
        } elseif {[regexp {^"m_connection_type": "(\w+)"} $line -> kind]} {
            if {$direction eq "input" && $port ne "" && $kind ne "no_connect"} {
                dict set connected [list $atom $port $bit] 1
            }
        }
    }
    return [list $connected $nodes]
}

# The {atom port bit} of each bit warning 900510 names, by atom name.
proc left_out {output} {
    set named [dict create]
    foreach {- name port bits} [regexp -all -inline -line \
            {^Warning \(900510\): Atom "(.*)" \([^)]*\): input port (\d+) bit\(s\) ([\d, ]+) left out} $output] {
        foreach bit [split [string map {" " ""} $bits] ,] {
            dict set named [list $name $port $bit] 1
        }
    }
    return $named
}

proc check_connections {label folder} {
    global blocknet
    lassign [run_host $blocknet $folder] status output
    expect "$label: imported ($output)" {$status == 0 && [string first "Internal Error" $output] < 0}
    if {$status != 0} {
        return
    }
    set json [lindex [glob -nocomplain -directory [file join $folder output] *.blocks.json] 0]
    lassign [fitted_connections $folder] connections names
    lassign [netlist_inputs $json] connected nodes
    set named [left_out $output]
    if {[dict size $named] != 0} {
        puts "NOTE: $label: [join [lsearch -all -inline -regexp [split $output \n] {^Warning \(900510\)}] "\n  "]"
    }
    set missing {}
    set reached 0
    foreach connection $connections {
        lassign $connection atom port bit
        if {![dict exists $nodes $atom]} {
            continue ;# a pad, which is a pin, or a buffer the tidy-up took out
        }
        set name [expr {[dict exists $names $atom] ? [dict get $names $atom] : $atom}]
        if {[dict exists $connected $connection]} {
            incr reached
        } elseif {![dict exists $named [list $name $port $bit]]} {
            lappend missing "$name $port\[$bit\]"
        }
    }
    check "$label: every connection is a net of the netlist or named in 900510" [list list {*}$missing] {}
    expect "$label: the netlist holds connections ($reached)" {$reached > 0 || [llength $connections] == 0}
    return [dict size $named]
}

# Every shipped example; each leaves nothing out (all their atom kinds have port maps).
foreach example [shipped_examples] {
    set folder [fitted_example $example]
    set named [check_connections $example $folder]
    check "$example: no connection is left out" [list set named $named] 0
}

# A generated design of each option.
foreach {label extra} $generated_design_options {
    set folder [fitted_generated_design $label $extra]
    set named [check_connections $label $folder]
    check "$label: no connection is left out" [list set named $named] 0
}

finish blocknet_connections

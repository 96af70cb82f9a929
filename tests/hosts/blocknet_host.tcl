# The block-netlist host: every example netlist and a generated one written as JSON and Verilog, read
# back and written again with the same bytes (the Verilog's date line aside); faulty netlist files and
# wrong command lines refused in one line with nothing written.
# Usage: tclsh blocknet_host.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_blocknet>
source [file join [file dirname [info script]] host_fixture.tcl]
set blocknet [lindex $argv 3]

# The Verilog text without its date line.
proc undated {text} {
    regsub {\n// Date Created   = "[^"\n]*"\n} $text "\n" text
    return $text
}

proc round_trip {label source} {
    global blocknet work
    set a_json [file join $work $label.a.json]
    set a_v [file join $work $label.a.v]
    set b_json [file join $work $label.b.json]
    set b_v [file join $work $label.b.v]
    lassign [run_host $blocknet --read $source --json $a_json --verilog $a_v] status output
    expect "$label: read and written ($output)" {$status == 0 && [llength [split $output \n]] == 1}
    lassign [run_host $blocknet --read $a_json --json $b_json --verilog $b_v] status output
    expect "$label: written again ($output)" {$status == 0}
    expect "$label: the JSON read back gives the same bytes" {[read_bytes $a_json] eq [read_bytes $b_json]}
    expect "$label: the JSON read back gives the same Verilog" \
        {[undated [read_bytes $a_v]] eq [undated [read_bytes $b_v]]}
    expect "$label: the Verilog has its header and module" \
        {[string match "// Full Verilog netlist for design *\nmodule *endmodule\n" [read_bytes $a_v]]}
    return $a_json
}

foreach example [lsort [glob -directory [file join $root examples blocknet] *.json]] {
    set label [file rootname [file tail $example]]
    set written [round_trip $label $example]
    # The examples are kept in the form the host writes.
    expect "$label: the example file is as the host writes it" {[read_bytes $written] eq [read_bytes $example]}
}

# A generated netlist: its JSON as generated is what reading it back writes.
set generated [file join $work generated.json]
lassign [run_host $blocknet --generate 3000 $generated --verilog [file join $work generated.v]] status output
expect "generate: one summary line ($output)" \
    {$status == 0 && [string match "zen_blocknet: generated design \"blocknet_gen\": 3000 nodes, *" $output]}
set written [round_trip generated $generated]
expect "generated: the JSON read back is the JSON generated" {[read_bytes $written] eq [read_bytes $generated]}

# Faulty files: one line naming the file and the place, exit 1, and neither output written.
set worked [read_bytes [file join $root examples blocknet worked_example.json]]
set cases [list \
    truncated [string range $worked 0 [expr {[string length $worked] / 2}]] {line [0-9]+, column [0-9]+: } \
    duplicate_key [string map {{"m_name": "u1",} {"m_name": "u1", "m_name": "u2",}} $worked] \
        {m_nodes\[0\]\.m_name: duplicate key} \
    bus_index_3e9 [string map {{"m_bus_index": 1,} {"m_bus_index": 3e9,}} $worked] \
        {m_nodes\[0\]\.m_ports\[0\]\.m_bus_index: .*32-bit} \
    no_design_name [string map {{"m_design_name": "chip"} {"m_design_name": ""}} $worked] \
        {m_design_name: the design name is empty} \
    empty_node_type [string map {{"m_type": "dff"} {"m_type": ""}} $worked] {node "u1": m_type: } \
    bus_too_wide [string map {{"m_bus_index": 1,} {"m_bus_index": 2000000000,}} $worked] \
        {node "u1": port "D": its bus indexes 0 to 2000000000 span more than 1048576 bits}]
foreach {label text pattern} $cases {
    set file [file join $work $label.json]
    write_file $file $text
    set out_v [file join $work $label.out.v]
    set out_json [file join $work $label.out.json]
    lassign [run_host $blocknet --read $file --verilog $out_v --json $out_json] status output
    expect "$label: exit 1 ($status)" {$status == 1}
    expect "$label: one line naming the file and the place ($output)" \
        {[llength [split $output \n]] == 1 && [regexp "^[string map {. \\.} $file]: $pattern" $output]}
    expect "$label: nothing written" {![file exists $out_v] && ![file exists $out_json]}
}

# Wrong command lines.
foreach {label arguments} {
    nothing {}
    unknown {--frobnicate}
    read_without_file {--read}
    two_sources {--read a.json --generate 3 b.json}
    bad_count {--generate many b.json}
    negative_count {--generate -4 b.json}
    json_with_generate {--generate 3 b.json --json c.json}
} {
    lassign [run_host $blocknet {*}$arguments] status output
    expect "$label: exit 2 with the usage ($status)" {$status == 2 && [string match "zen_blocknet: *usage: *" $output]}
}
lassign [run_host $blocknet --help] status output
expect "--help: exit 0 with the usage" {$status == 0 && [string match "usage: zen_blocknet *" $output]}

# Paths the user names are written through: "-" is standard output (the summary then goes to the error
# stream), a FIFO is written into and stays one, a link to a process's open file is followed, not
# replaced; a folder is refused in one line.
set example [lindex [lsort [glob -directory [file join $root examples blocknet] *.json]] 0]
set expected_v [file join $work through.expected.v]
lassign [run_host $blocknet --read $example --verilog $expected_v] status output
expect "the reference Verilog is written" {$status == 0}
set to_stdout [file join $work through.stdout.v]
set summary [file join $work through.stderr]
set code [catch {exec $blocknet --read $example --verilog - > $to_stdout 2> $summary}]
expect "--verilog - exits 0" {$code == 0}
expect "--verilog - writes the Verilog alone to standard output" \
    {[undated [read_bytes $to_stdout]] eq [undated [read_bytes $expected_v]]}
expect "--verilog - puts the summary on the error stream" {[string match "zen_blocknet: *" [read_bytes $summary]]}
set code [catch {exec bash -c {exec "$1" --read "$2" --verilog /dev/stdout > "$3"} bash $blocknet $example \
                     $to_stdout 2> $summary}]
expect "--verilog /dev/stdout writes through the link" {$code == 0 &&
    [undated [read_bytes $to_stdout]] eq [undated [read_bytes $expected_v]] && [file type /dev/stdout] eq "link"}
set fifo [file join $work through.fifo]
exec mkfifo $fifo
set copied [file join $work through.fifo.v]
set reader [exec cat $fifo > $copied &]
lassign [run_host $blocknet --read $example --verilog $fifo] status output
# The reader ends when the writer has closed the FIFO.
for {set wait 0} {$wait < 100 && ![catch {exec kill -0 $reader}] && ![catch {exec ps -o stat= -p $reader} state] &&
                 ![string match Z* $state]} {incr wait} {
    after 50
}
expect "a FIFO named by --verilog is written through ($output)" {$status == 0 &&
    [undated [read_bytes $copied]] eq [undated [read_bytes $expected_v]]}
expect "the FIFO stays a FIFO" {[file type $fifo] eq "fifo"}
lassign [run_host $blocknet --read $example --verilog $work] status output
expect "a folder named by --verilog is refused in one line ($output)" \
    {$status == 1 && [llength [split $output \n]] == 1 && [string match "*Is a directory*" $output]}
lassign [run_host $blocknet --read $example --verilog - --json -] status output
expect "two files to standard output are refused" {$status == 2}

finish blocknet_host

# Fitted projects as block netlists: the sample, the hard-block example and a generated design of 1e5
# atoms (the shipped examples as fitted for the run, `fitted_example`; the edited copies and the generated
# design fitted with scripts/fit_sample.tcl), then `zen_blocknet <project>`: one node per atom that is
# neither an I/O pad nor a pass-through buffer the tidy-up removed, one pin per I/O pad, the same bytes on
# a second run (the Verilog's date line aside), the JSON read back giving the same Verilog, and the Verilog
# read by iverilog and yosys (skipped with a note where they are not installed) after the netlist is made
# again in another process, whose Verilog must be the file's. A project never fitted,
# and renamed pins whose pads have no block-connection name, are refused in one line with nothing written.
# Usage: tclsh blocknet_projects.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_blocknet>
#        <zen_blocknet_real_tools>
source [file join [file dirname [info script]] host_fixture.tcl]
set blocknet [lindex $argv 3]
set real_tools [lindex $argv 4]

proc undated {text} {
    regsub {\n// Date Created   = "[^"\n]*"\n} $text "\n" text
    return $text
}

# A copy of an example's project files (not what a run left beside them).
proc copy_example {example folder} {
    global root
    file mkdir $folder
    foreach name {project.json zentor.ini} {
        set source [file join $root examples $example $name]
        if {[file exists $source]} {
            file copy $source $folder
        }
    }
}

proc fit {folder args} {
    global libdir root
    set code [catch {exec [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder \
        {*}$args 2>@1} output]
    expect "[file tail $folder]: fits ($output)" {$code == 0}
}

# The fitted project's atoms: {all pads buffers}, pins (written as pin atoms or pads) counting as pads.
proc atom_counts {folder} {
    set all 0
    set pads 0
    set buffers 0
    foreach {- type} [regexp -all -inline -line {^\{"id":\d+,"type":("?\w+"?)} \
                          [read_bytes [file join $folder db project.json]]] {
        set type [string trim $type \"]
        incr all
        if {$type in {4 5 CDB_ATOM_IO_PAD CDB_ATOM_PIN}} {
            incr pads
        } elseif {$type in {6 7 CDB_ATOM_IO_IBUF CDB_ATOM_IO_OBUF}} {
            incr buffers
        }
    }
    return [list $all $pads $buffers]
}

proc blocknet_outputs {folder revision} {
    return [list [file join $folder output $revision.blocks.v] [file join $folder output $revision.blocks.json]]
}

# The real-tools check of a project's Verilog: {status output}. The tools run without the sanitizer
# runtime the test environment preloads for tclsh (under it, iverilog's string heap fails its own check on
# a large design).
proc run_real_tools {args} {
    global real_tools
    set preload [expr {[info exists ::env(LD_PRELOAD)] ? $::env(LD_PRELOAD) : ""}]
    unset -nocomplain ::env(LD_PRELOAD)
    set code [catch {exec $real_tools {*}$args 2>@1} output options]
    if {$preload ne ""} {
        set ::env(LD_PRELOAD) $preload
    }
    return [list [exec_status $code $options] $output]
}

# A large project is run once: the real-tools check makes its netlist again in a process of its own and
# compares the Verilog (the JSON reader, which takes longer than the rest, is left to blocknet_host).
proc check_project {label folder revision {large 0}} {
    global blocknet real_tools work
    lassign [blocknet_outputs $folder $revision] verilog json
    lassign [run_host $blocknet $folder] status output
    expect "$label: imported ($output)" {$status == 0 && [llength [split $output \n]] == 1}
    expect "$label: both files written" {[file isfile $verilog] && [file isfile $json]}
    regexp {: (\d+) nodes, \d+ nets, (\d+) pins;} $output -> nodes pins
    lassign [atom_counts $folder] atoms pads buffers
    set kept [regexp -all {"m_type": "io_[io]buf"} [read_bytes $json]]
    expect "$label: one pin per pad ($pins, $pads)" {$pins == $pads}
    expect "$label: one node per atom but the pads and the removed buffers\
            ($nodes, $atoms atoms, $pads pads, $buffers buffers of which $kept stay)" \
        {$nodes == $atoms - $pads - ($buffers - $kept)}

    set first_v [undated [read_bytes $verilog]]
    if {!$large} {
        set first_json [read_bytes $json]
        lassign [run_host $blocknet $folder] status output
        expect "$label: imported again" {$status == 0}
        expect "$label: the same Verilog on a second run" {[undated [read_bytes $verilog]] eq $first_v}
        expect "$label: the same JSON on a second run" {[read_bytes $json] eq $first_json}

        set reread [file join $work $label.reread.v]
        lassign [run_host $blocknet --read $json --verilog $reread] status output
        expect "$label: the JSON reads back ($output)" {$status == 0}
        expect "$label: the JSON read back gives the same Verilog" {[undated [read_bytes $reread]] eq $first_v}
    }

    lassign [run_real_tools $folder $verilog [file join $work $label.tools]] tools_status output
    if {$tools_status == 77} {
        puts "NOTE: $label: $output"
    } else {
        expect "$label: read by iverilog and yosys ($output)" {$tools_status == 0}
    }
}

# The sample and the hard-block example.
foreach example {sample hard_blocks} {
    set folder [fitted_example $example]
    check_project $example $folder $example
}

# Renamed pins: lower-case block-connection names, every pin bidirectional.
lassign [run_host $blocknet --rename-pins [file join $work sample]] status output
set renamed [read_bytes [file join $work sample output sample.blocks.v]]
expect "sample: pins renamed ($output)" {$status == 0}
expect "sample: the pins are the pads' block-connection names, bidirectional" \
    {[string match "*\n  inout ioc_x0_y0_n0;\n*" $renamed] && ![string match "*\n  input *" $renamed]}

# A part whose device data give its pads no names of their own: the pads are named by their ids
# ("PAD<id>"), so renaming gives lower-case pad names, every pin bidirectional.
set other [file join $work sample_su80]
copy_example sample $other
fit $other -device SU80F1152C6
lassign [run_host $blocknet --rename-pins $other] status output
set renamed [read_bytes [lindex [blocknet_outputs $other sample] 0]]
expect "renaming on a part without pad names of its own takes the default names ($output)" \
    {$status == 0 && [regexp {\n  inout pad\d+;\n} $renamed] && ![string match "*\n  input *" $renamed]}

# Atom parameters reach the nodes as defparams; a boolean one stops the import in one line; a digit
# outside its kind is the project file's fault.
proc with_parameters {name parameters} {
    global work
    set folder [file join $work $name]
    copy_example sample $folder
    set file [file join $folder project.json]
    set comb {"name": "comb0", "hpath": "top|comb0", "bits": [41]}
    write_file $file [string map [list $comb "$comb, \"parameters\": $parameters"] \
        [read_bytes $file]]
    return $folder
}
set folder [with_parameters parameters {[{"name": "lut_mask", "hex": "6996"}, {"name": "Mode", "enum": "Normal"}]}]
fit $folder
lassign [run_host $blocknet $folder] status output
set text [read_bytes [lindex [blocknet_outputs $folder sample] 0]]
expect "parameters: imported ($output)" {$status == 0}
expect "parameters: written as defparams" {
    [string first "  defparam \\comb0 .lut_mask = 16'h6996 ;\n  defparam \\comb0 .Mode = \"normal\" ;" $text] >= 0
}
set folder [with_parameters boolean {[{"name": "on", "bool": true}]}]
fit $folder
lassign [run_host $blocknet $folder] status output
expect "boolean parameter: refused in one line ($output)" {
    $status == 1 && [llength [split $output \n]] == 1 && [string first "bool parameters not supported yet" $output] >= 0
}
expect "boolean parameter: nothing written" {![file exists [lindex [blocknet_outputs $folder sample] 0]]}
set folder [with_parameters bad_digits {[{"name": "init", "bitvec": "10x1"}]}]
set code [catch {exec [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder 2>@1} output]
expect "bad digits: the fit refuses the project ($output)" {
    $code != 0 && [string first {parameters[0].bitvec: "10x1" is not a binary number} $output] >= 0
}

# The unconnected inputs are listed when the switch asks for them.
set folder [file join $work switched]
copy_example sample $folder
set ini [file join $folder zentor.ini]
write_file $ini "[read_bytes $ini]\nbsgi_report_unconnected_input_ports=on\n"
fit $folder
lassign [run_host $blocknet $folder] status output
expect "unconnected inputs: listed ($output)" {
    $status == 0 && [string first "INFO: unconnected input: input top:q0:ena\[0\]\n" $output] >= 0
}

# The hard-block example: every block of its block configuration model becomes one node of its type's
# wrapper, wired to the pins and to the other blocks as the die routes them; the replaced atoms are gone.
# The bits run's configuration bits are the reviewed ones.
set folder [fitted_example block_import]
# The fit routes the die's block-to-block wiring between the configured blocks: the strobe's DQS block
# drives the first I/O block (FCD), which passes it on (block connection) to a port that reaches the core
# routing (CRF).
set routing [read_bytes [file join $folder db project.json]]
expect "block_import: the fitted routing carries the block connections" {
    [regexp {\n\[775,1512\],?\n} $routing] && [regexp {\n\[803,1423\],?\n} $routing] &&
    [regexp {\n\[803,1424\],?\n} $routing] && [regexp {\n\[803,1421\],?\n} $routing]}
set blocks {dqs_x9_y0 io_x9_y1 io_x9_y2 io_x9_y3 lab_x0_y1}
foreach {label flags wrapper} {bcm {--all-flows} sw_wrapper bits {--all-flows --force-bits} bit_wrapper} {
    lassign [run_host $blocknet $folder {*}$flags] status output
    expect "block_import $label: imported ([lindex [split $output \n] end])" {$status == 0}
    set imported [regexp -all -inline -line {^BLOCK_IMPORT: (\S+) } $output]
    check "block_import $label: one BLOCK_IMPORT line per block" {lsort [dict values $imported]} $blocks
    expect "block_import $label: the block-to-block connection is made" {
        [string first "CREATE_NET_OP dqs_x9_y0:DQS_CLK_X\[0\] io_x9_y1:DELAY_CTRL_IN_1\[1\] \n" $output] >= 0}
    check "block_import $label: one FCD_IMPORT line per block" \
        {lsort [regexp -all -inline -line {^FCD_IMPORT: \S+$} $output]} [lmap block $blocks {set - "FCD_IMPORT: $block"}]
    expect "block_import $label: the strobe's trace reaches one CRF end and imports the blocks it passed" {
        [string first "BLOCK_IMPORT: dqs_x9_y0\nBLOCK_IMPORT: io_x9_y1\n" $output] >= 0 &&
        [string first "SIMPLE_PORT_MAP top:strobe~ibuf:o\[0\] --> io_x9_y1:LVL_CLK_OUT\[0\]\n" $output] >= 0}
    set verilog [read_bytes [lindex [blocknet_outputs $folder block_import] 0]]
    expect "block_import $label: the blocks are written as their wrappers" {
        [regexp -all "\n  \\w+_$wrapper \\\\" $verilog] == 5}
    expect "block_import $label: the HSSI pins reach their block ports" {
        [string first ".refclk_inp_b(\\refclk_w0 )" $verilog] >= 0 &&
        [string first ".tx_p_ch0(\\tx~obuf )" $verilog] >= 0 && [string first ".rx_n_ch0(\\rx_w0 )" $verilog] >= 0}
    expect "block_import $label: the strobe reaches the core from the I/O block it is routed to" {
        [string first ".LVL_CLK_OUT(\\strobe~ibuf )" $verilog] >= 0 && [string first ".datab(\\strobe~ibuf )" $verilog] >= 0}
    expect "block_import $label: the LAB's open frzlogic is tied low on a net of its own" {
        [regexp {\.frzlogic\(bidir_gnd\d+ \)} $verilog]}
    lassign [run_real_tools $folder [lindex [blocknet_outputs $folder block_import] 0] \
        [file join $work block_import_$label.tools] {*}$flags] tools_status tools
    if {$tools_status == 77} {
        puts "NOTE: block_import $label: [lindex [split $tools \n] end]"
    } else {
        expect "block_import $label: read by iverilog and yosys ([lindex [split $tools \n] end])" {
            $tools_status == 0 && [string match "*yosys counts 6 cells*" $tools]}
    }
}
set cram [join [regexp -all -inline -line {^  defparam \S+ \.(?:CRAM_DATA\d+|CFF) = .*$} $verilog] \n]
check "block_import bits: the configuration bits are the reviewed ones" {set cram} \
    [string trimright [read_bytes [file join $root tests golden hosts block_import.cram.txt]] \n]
lassign [run_host $blocknet $folder --dump-fcd dqs_x9_y0] status output
expect "block_import: the block-connection dump names the FCD fan-out ($output)" {$status == 0 &&
    [string first "DKRN_DUMP: DQS_CLK_X\[0\] num_fcd_fanout=1 (io_x9_y1:DELAY_CTRL_IN_1\[1\])\n" $output] >= 0}
lassign [run_host $blocknet $folder --dump-fcd nonesuch] status output
expect "block_import: a dump of a block the model lacks is refused in one line naming it ($output)" {$status == 1 &&
    [llength [split [string trim $output] \n]] == 1 && [string first "--dump-fcd nonesuch: no block instance" $output] >= 0 &&
    [string first "Internal Error" $output] < 0}
lassign [run_host $blocknet $folder --flow nosuch] status output
expect "block_import: a block type the model lacks is refused in one line ($output)" {$status == 1 &&
    [string first "nosuch is not a valid block type in DBCM" $output] >= 0}
lassign [run_host $blocknet [file join $work sample] --all-flows] status output
expect "sample: the hard-block flows need a block configuration model ($output)" {$status == 1 &&
    [string first "has no block configuration model" $output] >= 0}

# A project never fitted.
set unfitted [file join $work unfitted]
copy_example sample $unfitted
lassign [run_host $blocknet $unfitted] status output
expect "never fitted: refused in one line ($output)" \
    {$status == 1 && [llength [split $output \n]] == 1 && [string match "*never fitted*" $output]}
expect "never fitted: nothing written" {[glob -nocomplain -directory [file join $unfitted output] *] eq {}}

# A generated design of 1e5 atoms.
set generated [file join $work generated]
lassign [run_host $gen_project $generated 100000] status output
expect "generated: written ($output)" {$status == 0}
set started [clock milliseconds]
fit $generated
set fitted [clock milliseconds]
check_project generated $generated synthetic 1
puts "generated 1e5 atoms: fit [expr {($fitted - $started) / 1000.0}] s, block netlist checks\
      [expr {([clock milliseconds] - $fitted) / 1000.0}] s"

# Every driven input the block netlist leaves out is named with its atom, port, bits and why: a port the
# kind's map lacks, a bus bit past the map's width and a kind no map describes, each added to the sample;
# the sample's own netlist leaves none out.
set edits [list \
    {"atoms": [} {"atoms": [
    {"id": 30, "type": "CDB_ATOM_LFIFO", "name": "cfg", "hpath": "top|cfg", "settings": {"int": {"402": 0}}},} \
    {"connections": [} {"connections": [
    {"from": [15, "DB_BUFFER_OUT", 0], "to": [8, "DB_DATAB", 0]},
    {"from": [15, "DB_BUFFER_OUT", 0], "to": [9, "DB_DATA_IN", 150]},
    {"from": [15, "DB_BUFFER_OUT", 0], "to": [30, "DB_CLK", 0]},}]
foreach {label edits expected} [list \
    sample {} {} \
    sample_with_inputs_left_out $edits {
        {Warning (900510): Atom "q0" (CDB_ATOM_LCELL_FF): input port 4 bit(s) 0 left out of the block netlist: the port map of primitive lcell_ff has no input port 4}
        {Warning (900510): Atom "ram0" (CDB_ATOM_RAM): input port 19 bit(s) 150 left out of the block netlist: the port map of primitive ram_block gives the port 144 bits}
        {Warning (900510): Atom "cfg" (CDB_ATOM_LFIFO): input port 22 bit(s) 0 left out of the block netlist: no primitive port map describes atom kind CDB_ATOM_LFIFO}
    }] {
    set folder [file join $work left_out_$label]
    file delete -force $folder
    if {$edits eq {}} {
        fitted_example sample $folder
    } else {
        copy_example sample $folder
        set project [file join $folder project.json]
        set text [read_file $project]
        foreach {from to} $edits {
            expect "$label: the sample has \"$from\"" {[string first $from $text] >= 0}
        }
        write_file $project [string map $edits $text]
        fit $folder
    }
    lassign [run_host $blocknet $folder] status output
    expect "$label: imported" {$status == 0}
    set warned [lsearch -all -inline -regexp [split $output \n] {^Warning \(900510\)}]
    check "$label: named exactly" [list lsort $warned] [lsort $expected]
}

finish blocknet_projects

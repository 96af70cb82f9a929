# The transceiver example end to end: the fitter puts each transceiver atom on its assigned site, the
# assembler host builds the MZX quads' model through libbitsxcvr.so and lists quad 0's subspace (the quad
# with the CMU; quad 1 has none) after the rows, equal to the reviewed listing, the same bytes on a rerun.
# Usage: tclsh xcvr_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

set folder [file join $work xcvr_mzx]
file delete -force $folder
file copy [file join $root examples xcvr_mzx] $folder
::zentor::host::open_project $folder
expect "xcvr_mzx fits" {[catch {run_legacy_fitter_flow}] == 0}
set fitted [read_file [file join $folder db project.json]]
# The CMU and quad 0's channel blocks, and quad 1's transmitter, where the project assigns them.
foreach {name gid element} {cmu0 20001 780 rx_pma0 20003 692 rx_pcs0 20005 691 tx_pma0 20010 694
    tx_pcs0 20012 693 tx_pcs1 20024 693 tx_pma1 20022 694} {
    set placed [regexp "\"name\":\\s*?\"$name\",.*?\"location\":\\s*?(\\d+),\\s*?\"element\":\\s*?(\\d+)\\D" \
        $fitted -> at kind]
    expect "xcvr_mzx places $name on $gid" {$placed && $at == $gid && $kind == $element}
}
set listing [file join $folder output xcvr_mzx.bits.txt]
set first {}
foreach run {first second} {
    lassign [run_host $assemble $folder] status output
    expect "the $run assembly succeeds" {$status == 0}
    expect "the $run assembly reports no internal error" {[string first "Internal Error" $output] < 0}
    if {$status != 0} {
        puts $output
        break
    }
    set text [read_bytes $listing]
    expect "the $run listing is the reviewed one" {$text eq [read_bytes [file join $golden xcvr_mzx.bits.txt]]}
    if {$run eq "first"} {
        set first $text
    } else {
        expect "a rerun writes the same bytes" {$text eq $first}
    }
}
set sections [regexp -all -line {^subspace } $first]
expect "the listing holds one subspace, quad 0's" {$sections == 1 && [regexp -line {^subspace \S+0$} $first]}
# 4 x (4 + 23 + 8 + 18) + 2 x (8 + 13) + 4 register lines.
expect "the subspace lists the 25 pages' registers" {[regexp -all -line {^[01]{16}\t// } $first] == 258}

file delete -force $work
finish "transceiver examples"

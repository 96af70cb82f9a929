# The hard-block example end to end: the fitter flow places the atoms of each configured DSP block on one
# DSP block, the assembler host converts each block with the project's hard-block configuration and
# writes the reviewed listing, and the image holds exactly the listed bits. Without the configuration the
# blocks cannot be assembled, and nothing is written.
# Usage: tclsh hard_block_example.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# The gid of each atom of a fitted project, by name.
proc locations_of {folder} {
    set text [read_file [file join $folder db project.json]]
    set locations {}
    foreach {- name gid} [regexp -all -inline {"name":\s*"([^"]+)",[^\}]*?"location":\s*(\d+)} $text] {
        dict set locations $name $gid
    }
    return $locations
}

set folder [fitted_example hard_blocks]
set placed [locations_of $folder]
expect "one block's two atoms share a DSP block, the other block has its own" \
    {[dict get $placed mult0] == 3000 && [dict get $placed out0] == 3000 && [dict get $placed mult1] == 3001}

lassign [run_host $assemble $folder] status output
expect "the example assembles" {$status == 0}
set listing [file join $folder output hard_blocks.bits.txt]
expect "the listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden hard_blocks.bits.txt]]}

# Every listed bit has its value in the image, and no other bit is set.
set cram [cram_of [file join $folder output hard_blocks.zbits]]
set wrong 0
set ones 0
foreach line [lrange [split [string trimright [read_bytes $listing] \n] \n] 3 end] {
    lassign $line - - - value address
    if {[cram_bit $cram $address] != $value} {
        incr wrong
    }
    incr ones $value
}
expect "the image holds the listed bits" {$wrong == 0}
expect "the image sets no other bit" {[cram_ones $cram] == $ones}

# The same fitted design without its hard-block configuration: the run fails, naming the setting it
# cannot read, and writes nothing.
set unconfigured [file join $work unconfigured]
file copy $folder $unconfigured
file delete -force [file join $unconfigured output]
set text [read_file [file join $unconfigured db project.json]]
expect "the fitted project keeps the configuration" {[regsub {\n\s*?"hard_blocks":\s*?\[.*?\n\s*?\],} $text "" text] == 1}
write_file [file join $unconfigured db project.json] $text
lassign [run_host $assemble $unconfigured] status output
expect "an unconfigured DSP block fails the assembly" {$status == 1}
expect "the failure names the setting" {[string match "*CGA_ENUM_DSP_OPERATION_MODE*" $output]}
expect "nothing is written" {![file exists [file join $unconfigured output hard_blocks.bits.txt]] &&
                              ![file exists [file join $unconfigured output hard_blocks.zbits]]}

file delete -force $work
finish "hard-block example"

# The DQS example projects end to end: the fitter flow places each example's strobe logic (DQS delay chain,
# clock-phase selects, DLL, leveling delay chain) on the sites its location assignments name and routes
# the DLL through the die's named paths; the assembler host writes the reviewed listing, and a second
# assembly of the same fitted project writes the same bytes.
# Usage: tclsh dqs_examples.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

proc read_bytes {path} {
    set in [open $path rb]
    set bytes [read $in]
    close $in
    return $bytes
}

# Example, and the gid and element of each strobe atom (by name) in its fitted project.
foreach {example places} {
    dqs_sundrav {dll 1340 625 dqs~delay 1310 627 leveling 1330 743 addr_phase 1320 834 dqs_phase 1321 834}
} {
    set folder [file join $work $example]
    file delete -force $folder
    file copy [file join $root examples $example] $folder
    ::zentor::host::open_project $folder
    expect "$example fits" {[catch {run_legacy_fitter_flow}] == 0}
    set fitted [read_file [file join $folder db project.json]]
    foreach {name gid element} $places {
        set placed [regexp "\"name\": \"$name\",.*?\"location\": (\\d+),\\s*\"element\": (\\d+)\\s" $fitted -> at kind]
        expect "$example places $name on $gid" {$placed && $at == $gid && $kind == $element}
    }
    set listing [file join $folder output $example.bits.txt]
    set image [file join $folder output $example.zbits]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    if {$status != 0} {
        puts $output
        continue
    }
    expect "$example's listing is the reviewed one" \
        {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden $example.bits.txt]]}
    set first_listing [read_bytes $listing]
    set first_image [read_bytes $image]
    lassign [run_host $assemble $folder] status output
    expect "$example assembles again" {$status == 0}
    expect "$example's second assembly writes the same listing and image" \
        {[read_bytes $listing] eq $first_listing && [read_bytes $image] eq $first_image}
}

file delete -force $work
finish "DQS examples"

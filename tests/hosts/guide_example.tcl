# The Velmor IV guide example end to end: the fitter flow writes the device resource guide of panel 3,
# whose table (rows, cell colours, legend and notes) is the reviewed one; its two RLX IV candidates are
# the installed parts of the part's migration path, and a second report run on the fitted project gives
# the same table. The example assembles.
# Usage: tclsh guide_example.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts guide_velmoriv.drg.json]

# The guide's object in the report's JSON, as the writer lays it out.
proc guide_panel {folder} {
    set lines [split [read_bytes [file join $folder output guide_velmoriv.fit.json]] \n]
    set at [lsearch -exact $lines {        "name": "Fixara Device Resource Guide",}]
    if {$at < 1} {
        return ""
    }
    set first [expr {$at - 1}]
    set last [lsearch -regexp -start $at $lines {^      \},?$}]
    return [join [lrange $lines $first $last] \n]\n
}

set folder [file join $work guide_velmoriv]
file copy [file join $root examples guide_velmoriv] $folder
::zentor::host::open_project $folder
expect "the example fits" {[catch {run_legacy_fitter_flow}] == 0}
set panel [guide_panel $folder]
expect "the guide is the reviewed one" {$panel eq [read_bytes $golden]}
if {$panel ne [read_bytes $golden]} {
    write_file [file join [pwd] guide_velmoriv.drg.json] $panel
    puts "the guide written is in [file join [pwd] guide_velmoriv.drg.json]"
}
set report [read_bytes [file join $folder output guide_velmoriv.fit.rpt]]
expect "the text report shows the guide with a column per candidate" \
    {[regexp {\| Resource +\| Velmor IV-GX VF20 +\| RV20F +\| RV30F +\|} $report]}

::zentor::host::open_project $folder
expect "the example fits again" {[catch {run_legacy_fitter_flow}] == 0}
check "a second run gives the same guide" {guide_panel $folder} $panel

lassign [run_host $assemble $folder] status output
expect "the example assembles" {$status == 0}

file delete -force $work
finish "guide example"

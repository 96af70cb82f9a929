# Projects written by hand and by the generator run through the single-command fitter flow: the example
# of docs/project-format.md as it stands there, and a generated design of 10000 atoms.
# Usage: tclsh project_format_flows.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]

proc run_flow {folder} {
    ::zentor::host::open_project $folder
    fit_process_effort_option fast
    fit_process_device_option AUTO
    return [catch {run_legacy_fitter_flow}]
}

# The first JSON block of the format page is the example.
set page [read_file [file join $root docs project-format.md]]
expect "the page has an example" {[regexp {```json\n(.*?)\n```} $page -> example]}
set folder [file join $work example]
file mkdir $folder
write_file [file join $folder project.json] $example
expect "zen_project_info reads the example" {[catch {exec $project_info $folder} info] == 0}
expect "zen_project_info prints names" {[string match "*CHIP_DEFAULT_SECTION blinky*FAMILY = Sundra V*" $info]
    || [string match "*FAMILY = Sundra V*CHIP_DEFAULT_SECTION blinky*" $info]}
expect "the example runs through the flow" {[run_flow $folder] == 0}
expect "the example's report is written" {[file size [file join $folder output blinky.fit.rpt]] > 0}
expect "its pin-out file lists led at its assigned location" \
    {[regexp {\nled +: A8 +: output +: [^\n]*: Y +\n} [read_file [file join $folder output blinky.pin]]]}

# A generated design of 10000 atoms fits a part and runs through the flow.
set folder [file join $work generated]
expect "the generator writes the project" {[catch {exec $gen_project $folder 10000 7}] == 0}
expect "the generated project runs through the flow" {[run_flow $folder] == 0}
expect "the generated project's report is written" {[file size [file join $folder output synthetic.fit.rpt]] > 0}
expect "and its pin-out file" {[file size [file join $folder output synthetic.pin]] > 0}

file delete -force $work
finish "project format flows"

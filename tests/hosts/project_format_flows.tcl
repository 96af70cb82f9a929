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

# An output pin that nothing drives fits, said in a warning naming the pin; so does one whose data output
# the design reads, naming the pin and the reader.
set folder [file join $work output_pins]
file delete -force $folder
file mkdir $folder
write_file [file join $folder project.json] {{
  "format": 1, "revision": "pins",
  "chip": {"name": "pins", "family": "Sundra V", "device": "AUTO"},
  "options": [{"var": "FAMILY", "kind": "string", "value": "Sundra V"}],
  "sections": [{"type": "CHIP_DEFAULT_SECTION", "name": "pins"}, {"type": "DEFAULT_SECTION", "name": "pins"}],
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "a", "hpath": "top|a", "pin": "input"},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "open", "hpath": "top|open", "pin": "output"},
    {"id": 3, "type": "CDB_ATOM_PIN", "name": "q", "hpath": "top|q", "pin": "output"},
    {"id": 4, "type": "CDB_ATOM_LCELL_COMB", "name": "echo", "hpath": "top|echo"}
  ],
  "connections": [
    {"from": [1, "DB_DATA_OUT", 0], "to": [3, "DB_DATA_IN", 0]},
    {"from": [3, "DB_DATA_OUT", 0], "to": [4, "DB_DATAA", 0]}
  ]
}}
set code [catch {exec [info nameofexecutable] [file join $root scripts fit_sample.tcl] $libdir $folder 2>@1} output]
expect "the output pins fit" {$code == 0}
set lines [split $output \n]
check "the pin nothing drives is named, the driven one not" \
    {lsearch -all -inline -regexp $lines {^Warning \(170013\)}} \
    [list "Warning (170013): Output pin top|open has no driver -- nothing of the design reaches it"]
check "the output pin read by the design is named with its reader" \
    {lsearch -all -inline -regexp $lines {^Warning \(170017\)}} \
    [list "Warning (170017): Output pin top|q is used as a source by top|echo -- an output pin gives the\
design no data, so that input reads nothing of the pin"]

file delete -force $work
finish "project format flows"

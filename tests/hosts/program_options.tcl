# Every program the build puts in its bin folder (benchmarks and test executables aside) answers --help
# and -h with its usage, options and exit codes on standard output, --version with the product's version,
# both with exit 0 and nothing on standard error; an unknown option, or a wrong count of arguments, exits
# 2 with the fault and the usage on standard error and nothing on standard output.
# Usage: tclsh program_options.tcl <library folder> <zen_project_info> <zen_gen_project> <bin folder>
source [file join [file dirname [info script]] host_fixture.tcl]
set bin [lindex $argv 3]

# Runs a program; returns {exit status} {standard output} {standard error}.
proc run_split {args} {
    global work
    set errors [file join $work stderr.txt]
    set code [catch {exec {*}$args 2> $errors} output options]
    set status [exec_status $code $options]
    # exec adds its own line for a failed exit.
    regsub {\n?child process exited abnormally$} $output {} output
    set stderr [read_file $errors]
    file delete $errors
    return [list $status $output [string trimright $stderr \n]]
}

set programs {}
foreach path [lsort [glob -nocomplain -type f [file join $bin *]]] {
    set name [file tail $path]
    if {[file executable $path] && ![string match test_* $name] && ![string match bench_* $name]} {
        lappend programs $name
    }
}
expect "the bin folder holds the host programs" \
    {[llength [lsearch -all -inline -regexp $programs {^zen_(assemble|project_info|gen_project)$}]] == 3}

set version_line [exec $project_info --version]
expect "the version names the product and its build" \
    {[regexp {^zen_project_info \(Zentor II\) Version \d+\.\d+\.\d+ Build \d+$} $version_line]}
# The same version however the program is called.
regexp {\(.*$} $version_line version

foreach program $programs {
    set path [file join $bin $program]
    foreach word {--help -h} {
        lassign [run_split $path $word] status output errors
        expect "$program $word exits 0" {$status == 0}
        expect "$program $word: usage first" {[string first "usage: $program " $output] == 0}
        expect "$program $word: the options and the exit codes" \
            {[string match "*\nOptions:\n*--version*\nExit codes:\n  0 *\n  2 *" $output]}
        expect "$program $word: nothing on standard error" {$errors eq ""}
    }
    # --help wins wherever it stands, also beside arguments the program would refuse.
    lassign [run_split $path no_such_folder --help extra] status output errors
    expect "$program: --help after other words still helps" {$status == 0 && [string first "usage: " $output] == 0}

    lassign [run_split $path --version] status output errors
    expect "$program --version" {$status == 0 && $output eq "$program $version" && $errors eq ""}

    foreach {case words fault} {
        "an unknown option" {--no-such-option} "unknown option --no-such-option"
        "an unknown short option" {-q} "unknown option -q"
        "no argument" {} ""
    } {
        lassign [run_split $path {*}$words] status output errors
        expect "$program with $case exits 2" {$status == 2}
        expect "$program with $case: the fault and the usage on standard error only" \
            {$output eq "" && [string first "$program: $fault" $errors] == 0 &&
             [string first "\nusage: $program " $errors] > 0}
    }
}

# The programs' own usage faults, one per form they refuse.
foreach {case words fault} [list \
    "zen_assemble with two folders" [list zen_assemble a b] "zen_assemble: one project folder only" \
    "zen_project_info with two folders" [list zen_project_info a b] "zen_project_info: too many arguments" \
    "zen_project_info --parts given an option" [list zen_project_info --parts --check-data] \
        "zen_project_info: --parts takes a device data folder, not --check-data" \
    "zen_gen_project with an atom count out of range" [list zen_gen_project $work/g 1] \
        "zen_gen_project: the atom count must be 2..10000000, not 1" \
    "zen_gen_project with a seed that is no number" [list zen_gen_project $work/g 10 x] \
        "zen_gen_project: the seed must be a number, not x" \
    "zen_gen_project with -lab-share and no value" [list zen_gen_project $work/g 10 -lab-share] \
        "zen_gen_project: -lab-share needs a percent, 1..100" \
    "zen_gen_project with -lab-share out of range" [list zen_gen_project $work/g 10 -lab-share 0] \
        "zen_gen_project: -lab-share needs a percent, 1..100" \
    "zen_gen_project with -dsp out of range" [list zen_gen_project $work/g 10 -dsp 9] \
        "zen_gen_project: -dsp needs a number of DSP groups, 1..8" \
    "zen_gen_project with -dsp and -lab-share" [list zen_gen_project $work/g 10 -dsp 1 -lab-share 5] \
        "zen_gen_project: -lab-share, -dsp and -pll name different parts; give one" \
    "zen_gen_project with -pll out of range" [list zen_gen_project $work/g 10 -pll 3] \
        "zen_gen_project: -pll needs a number of clock-network groups, 1..2" \
    "zen_gen_project with -pll and -dsp" [list zen_gen_project $work/g 10 -pll 1 -dsp 1] \
        "zen_gen_project: -lab-share, -dsp and -pll name different parts; give one" \
    "zen_gen_project with -xcvr out of range" [list zen_gen_project $work/g 10 -xcvr 5] \
        "zen_gen_project: -xcvr needs a number of transceiver channels, 1..4" \
    "zen_gen_project with -xcvr and -pll" [list zen_gen_project $work/g 10 -xcvr 1 -pll 1] \
        "zen_gen_project: -xcvr names its own part; give it without the others" \
    "zen_assemble -debug without a folder" [list zen_assemble -debug] "zen_assemble: no project folder given" \
] {
    set words [lassign $words program]
    lassign [run_split [file join $bin $program] {*}$words] status output errors
    expect "$case exits 2 ($errors)" {$status == 2 && $output eq "" && [string first $fault $errors] == 0}
}
expect "a refused zen_gen_project wrote nothing" {![file exists $work/g]}

# A run's own failure stays exit 1, and a good run exit 0.
lassign [run_split [file join $bin zen_assemble] [file join $work never_fitted]] status output errors
expect "zen_assemble on a folder never fitted exits 1" {$status == 1 && $errors ne ""}
lassign [run_split [file join $bin zen_gen_project] $work/g 10] status output errors
expect "zen_gen_project writes a project and exits 0" {$status == 0 && [file isfile $work/g/project.json]}
# Over a fitted project it writes nothing and names the folder.
file mkdir $work/g/db
write_file $work/g/db/project.json "{}"
set before [read_file $work/g/project.json]
lassign [run_split [file join $bin zen_gen_project] $work/g 20] status output errors
expect "zen_gen_project over a fitted project is refused naming it ($errors)" \
    {$status == 1 && [string first "$work/g holds a fitted project" $errors] >= 0}
expect "and the project is as it was" {[read_file $work/g/project.json] eq $before}
# A path longer than the system takes is named with the system's reason.
lassign [run_split [file join $bin zen_assemble] $work/[string repeat x 300]] status output errors
expect "zen_assemble on a too long name says so ($errors)" {$status == 1 && [string match "*File name too long*" $errors]}
lassign [run_split $project_info --parts] status output errors
expect "zen_project_info --parts exits 0" {$status == 0 && [string match "Parts: *" $output]}

# The benchmark programs answer --version as the programs do, and --help with their own usage and
# options, a word on the benchmark library's flags and the exit codes; neither runs a benchmark.
foreach path [lsort [glob -nocomplain -type f [file join $bin bench_*]]] {
    set program [file tail $path]
    lassign [run_split $path --version] status output errors
    expect "$program --version" {$status == 0 && $output eq "$program $version" && $errors eq ""}
    lassign [run_split $path --help] status output errors
    expect "$program --help: its own usage, the library's flags and the exit codes" \
        {$status == 0 && [string first "usage: $program " $output] == 0 &&
         [string match "*--benchmark_filter*\nExit codes:\n  0 *" $output] && $errors eq ""}
}

# The sample fit script answers its help as the programs do, and a wrong command line with exit 2.
set fit_script [file join $root scripts fit_sample.tcl]
foreach word {--help -h} {
    lassign [run_split [info nameofexecutable] $fit_script $word] status output errors
    expect "fit_sample.tcl $word exits 0 with the usage" \
        {$status == 0 && [string first "usage: tclsh fit_sample.tcl " $output] == 0 && $errors eq ""}
}
lassign [run_split [info nameofexecutable] $fit_script] status output errors
expect "fit_sample.tcl without arguments exits 2 with the usage on standard error" \
    {$status == 2 && $output eq "" && [string first "usage: tclsh fit_sample.tcl " $errors] == 0}

file delete -force $work
finish "program options"

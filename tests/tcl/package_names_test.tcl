# Every package of the library folder loads by its name without the leading "::" too, the form Tcl users
# write, and whichever name a script asks for first, the library is loaded once: each case runs in a
# tclsh of its own, so that nothing an earlier case loaded is present.
# Usage: tclsh package_names_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

set libdir [file normalize [lindex $argv 0]]

# Runs the script in a fresh tclsh with the library folder on auto_path; returns its output, or the
# error text it ended with, after "FAILED: ".
proc in_fresh_tclsh {script} {
    global libdir
    set file [file join [pwd] package_names_case.tcl]
    write_file $file "lappend auto_path [list $libdir]\n$script\n"
    set code [catch {exec [info nameofexecutable] $file 2>@1} output]
    file delete $file
    return [expr {$code == 0 ? [string trimright $output \n] : "FAILED: $output"}]
}

# The packages of the index named from the global namespace.
set packages {}
foreach line [split [read_file [file join $libdir pkgIndex.tcl]] \n] {
    if {[regexp {^package ifneeded (::\S+) (\S+) } $line -> name version]} {
        lappend packages $name $version
    }
}
expect "the index lists the system's packages" {[dict exists $packages ::zentor::legacy_fitter] &&
    [dict exists $packages ::zentor::fitter] && [dict exists $packages ::zentor::host]}

# The form of the user's guide: require without "::", then import the commands.
check "zentor::legacy_fitter then namespace import" {in_fresh_tclsh {
    puts [package require zentor::legacy_fitter]
    namespace import ::zentor::legacy_fitter::*
    puts [namespace origin fit_process_seed_option]
}} "1.0\n::zentor::legacy_fitter::fit_process_seed_option"

dict for {name version} $packages {
    set plain [string range $name 2 end]
    foreach {order first second} [list "plain name first" $plain $name "qualified name first" $name $plain] {
        check "$plain, $order: both names give one version" [list in_fresh_tclsh [string map \
            [list @first $first @second $second] {
                puts [package require @first]
                puts [package require @second]
                puts [expr {[package provide @first] eq [package provide @second]}]
            }]] "$version\n$version\n1"
    }
}

# Every package's commands can be imported next to Tcl's own: a command that shares its name with one of
# Tcl's stays callable by its full name, Tcl's own is still Tcl's after the import, every other command
# is imported.
dict for {name version} $packages {
    check "$name: namespace import of every command next to Tcl's own" [list in_fresh_tclsh [string map \
        [list @name $name] {
            set own [info commands ::*]
            package require @name
            # A package without commands has no namespace to import from.
            if {[namespace exists @name]} { namespace import @name::* }
            set wrong {}
            foreach command [info commands @name::*] {
                set tail [namespace tail $command]
                set want [expr {"::$tail" in $own ? "::$tail" : $command}]
                if {[namespace origin ::$tail] ne $want} { lappend wrong $tail }
            }
            puts [list imported $wrong]
        }]] "imported {}"
}

# The library runs its set-up once, whichever name comes first.
check "the fixture's library is set up once for both names" {in_fresh_tclsh {
    package require zentor::glue_fixture
    package require ::zentor::glue_fixture
    puts [llength [lsearch -all [lindex [::zentor::glue_fixture::glue_fixture_status] 2] begin*]]
}} 1

finish "package names"

# The glue's packages as a Tcl user meets them: `package require` through pkgIndex.tcl in a plain tclsh.
# Usage: tclsh glue_packages_test.tcl <library folder>
source [file join [file dirname [info script]] fixture harness.tcl]

lappend auto_path [lindex $argv 0]

check "host package" {package require ::zentor::host} 1.0
check "host load command" {info commands ::zentor::host::load} ::zentor::host::load
check_error "host load needs a prefix" {::zentor::host::load libnothing.so bad-prefix} \
    "ERROR: ::zentor::host::load needs a library file and a package prefix of letters, digits and underscores."
check "missing library" {string match {couldn't load file*} [lindex [list [catch {::zentor::host::load \
    [file join [lindex $argv 0] libnothing.so] Nothing} message] $message] 1]} 1

# The host commands answer the help options and refuse bad words as the packages' commands do.
foreach {command usage} {
    open_project {<folder>}
    set_debug_print_level {<level>}
    set_ipc_sh_mode {<on>}
    load {<fileName> <prefix>}
} {
    set line "Usage: $command \[-h | -help | -long_help\] $usage"
    check "host $command -h" [list ::zentor::host::$command -h] $line
    check "host $command -help" [list ::zentor::host::$command -help] $line
    check "host $command -long_help" [list string first "$line\n\nCommand $command of package host.\n" \
        [::zentor::host::$command -long_help]] 0
    check_error "host $command without its value" [list ::zentor::host::$command] \
        "wrong # args: should be \"$command [string map {< {} > {}} $usage]\""
    check_error "host $command with an unknown option" [list ::zentor::host::$command -bogus] \
        "ERROR: Unknown option -bogus for command $command."
}
check_error "host open_project with two folders" {::zentor::host::open_project a b} \
    "wrong # args: should be \"open_project folder\""
check "host open_project with two folders: the errorCode" \
    {catch {::zentor::host::open_project a b} - options; dict get $options -errorcode} \
    {ZENTOR ARGS WRONG_ARGS open_project}
check_error "host level not a number" {::zentor::host::set_debug_print_level high} \
    "ERROR: ::zentor::host::set_debug_print_level needs an integer level"
check "host level set" {::zentor::host::set_debug_print_level 0} {}
check_error "host mode not a boolean" {::zentor::host::set_ipc_sh_mode sometimes} \
    "ERROR: ::zentor::host::set_ipc_sh_mode needs a boolean"
check "host mode set" {::zentor::host::set_ipc_sh_mode off} {}

check "fixture package" {package require ::zentor::glue_fixture} 1.0
check "commands in the package namespace" {lsort [info commands ::zentor::glue_fixture::*]} \
    {::zentor::glue_fixture::glue_fixture_echo ::zentor::glue_fixture::glue_fixture_fail ::zentor::glue_fixture::glue_fixture_status}
check "none in the global namespace" {info commands ::glue_fixture_*} {}
check "qualified call" {::zentor::glue_fixture::glue_fixture_echo thing} "item=thing mode=-1 quiet=0"
check "exported for import" {namespace import ::zentor::glue_fixture::*; namespace origin glue_fixture_echo} \
    ::zentor::glue_fixture::glue_fixture_echo
if {[catch {glue_fixture_status} status]} {set status {}}
check "loaded dynamically" {lindex $status 0} 1
check "no static package declared during the load" {lindex $status 1} 0
check "set-up call order" {lindex $status 2} [list \
    "begin ::zentor::glue_fixture 1.0 null null false" \
    "register glue_fixture_echo glue_fixture_fail glue_fixture_status" \
    end interpreter "provide ::zentor::glue_fixture 1.0"]
check "not loading any more" {info commands glue_fixture_echo} glue_fixture_echo

check "positional and defaults" {glue_fixture_echo thing} "item=thing mode=-1 quiet=0"
check "prefixes and allowed value" {glue_fixture_echo -m slow -qu thing} "item=thing mode=2 quiet=1"
check "help" {glue_fixture_echo -he} \
    "Usage: glue_fixture_echo \[-h | -help | -long_help\] <item> \[-mode <mode>\] \[-quiet\]"
check_error "unknown option" {glue_fixture_echo -item thing} \
    "ERROR: Unknown option -item for command glue_fixture_echo."
check_error "value outside the list" {glue_fixture_echo -mode medium thing} \
    "ERROR: Value \"medium\" is not allowed for option -mode of command glue_fixture_echo. Allowed values: fast, slow."
check_error "required positional" {glue_fixture_echo -quiet} \
    "wrong # args: should be \"glue_fixture_echo item ?-mode mode? ?-quiet?\""
check_error "internal error inside a command" {glue_fixture_fail} \
    "Internal Error: Fixture failure inside a command (GLUE_FIXTURE)"
check "interpreter goes on after it" {glue_fixture_echo again} "item=again mode=-1 quiet=0"

finish "tcl glue"

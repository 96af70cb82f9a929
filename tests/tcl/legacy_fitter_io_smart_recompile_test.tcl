# An I/O smart recompile re-uses the fit of an earlier run; without one it says to fit first.
# Usage: tclsh legacy_fitter_io_smart_recompile_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_io_smart_recompile_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

# Korrin supports I/O smart recompiles. After a fit, the recompile finds the routed netlist and runs.
open_copy fitted Korrin
expect "the full fit succeeds" {[run] == 0}
fit_process_io_smart_recompile
expect "the I/O smart recompile after the fit succeeds" {[run] == 0}
expect "and posts no error" {[posted_ids] eq {}}

# The next project, which was never fitted, starts from the defaults: the option is given again.
open_copy unfitted Korrin
fit_process_io_smart_recompile
expect "an I/O smart recompile without a fit fails" {[run] == 1}
expect "it says to fit first" {[posted_ids] eq {11726}}

cd $work
file delete -force $work
finish "legacy_fitter I/O smart recompile"

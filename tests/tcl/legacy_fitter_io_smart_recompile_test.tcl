# An I/O smart recompile re-uses the fit of an earlier run; without one it says to fit first.
# Usage: tclsh legacy_fitter_io_smart_recompile_test.tcl <library folder>
set work [file join [pwd] legacy_fitter_io_smart_recompile_work]
source [file join [file dirname [info script]] fixture legacy_fitter_runs.tcl]

# Korrin supports I/O smart recompiles.
open_copy unfitted Korrin
fit_process_io_smart_recompile
expect "an I/O smart recompile without a fit fails" {[run] == 1}
expect "it says to fit first" {[posted_ids] eq {11726}}

cd $work
file delete -force $work
finish "legacy_fitter I/O smart recompile"

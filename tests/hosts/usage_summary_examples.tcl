# The fitter report's resource usage summary of every shipped example, read as the fit's utilisation line
# reads it: each part has a logic row with its capacity, each part with PLL sites lists its PLLs (and its
# fractional PLLs where it has fractional PLL sites) as "used / available", and each PLL atom of the
# design is counted once, under the row of the site kind it took: a fractional PLL under "Fractional
# PLLs" where the part has them, a plain PLL under "PLLs".
source [file join [file dirname [info script]] host_fixture.tcl]

# The Usage cells of a text report's resource usage summary, by label (indent, "-- " and footnote mark
# taken off; the percentage some families add to the cell taken off too).
proc summary_cells {report} {
    set at [string first " Resource Usage Summary ---\n" $report]
    set cells {}
    foreach line [lrange [split [string range $report $at end] \n] 3 end] {
        if {$line eq "" || [string index $line 0] ne "|"} {
            break
        }
        set fields [lmap cell [lrange [split $line |] 1 end-1] {string trim $cell}]
        set label [string trimright [regsub {^-- } [lindex $fields 0] {}] " *"]
        dict set cells $label [regsub { \( [^)]*%[^)]* \)$} [lindex $fields 1] {}]
    }
    return $cells
}

# The used count of a row.
proc used_of {cells label} {
    regexp {^(\d+)} [dict get $cells $label] -> used
    return $used
}

# Each example: the PLL rows its summary has (by the part's sites).
set examples {
    asm2_blocks {PLLs {Fractional PLLs}}     block_import {PLLs {Fractional PLLs}}
    dqs_generic PLLs                         dqs_grendal {}
    dqs_sundrav {PLLs {Fractional PLLs}}     dqs_vl5 {PLLs {Fractional PLLs}}
    dqs_sundrav_datapath {PLLs {Fractional PLLs}}
    dqs_vl5_datapath {PLLs {Fractional PLLs}}  dqs_generic_datapath {}
    dsp_calvex PLLs                          dsp_calvex_registers PLLs
    dsp_grendal PLLs
    dsp_grendal_chains PLLs
    dsp_grendal_registers PLLs               dsp_korrin PLLs
    dsp_korrin_accum PLLs                    dsp_korrin_controls PLLs
    dsp_korrin_outputs PLLs
    dsp_parvex PLLs                          dsp_rlx PLLs
    dsp_tavix PLLs                           dsp_tavix_controls PLLs
    dsp_vl5 {PLLs {Fractional PLLs}}
    guide_calvex PLLs                        guide_rlxiii PLLs
    guide_tavix PLLs                         guide_velmoriv PLLs
    hard_blocks {PLLs {Fractional PLLs}}     io_groups {}
    io_pad_delays PLLs
    lvds_pll PLLs                            pll_pellixv {PLLs {Fractional PLLs}}
    pll_sundrav {PLLs {Fractional PLLs}}     pll_sundrav_counters {PLLs {Fractional PLLs}}
    pll_velmorv {PLLs {Fractional PLLs}}     ram_controls PLLs
    ram_large PLLs                           ram_medium PLLs
    ram_small PLLs                           sample {PLLs {Fractional PLLs}}
    ram_tavix PLLs                           ram_rlx_fxram PLLs
    ram_velmoriii PLLs                       ram_velmorv PLLs
    sasic_small PLLs                         xcvr_hard_ip {PLLs {Fractional PLLs}}
    xcvr_lumetra PLLs                        xcvr_mzx PLLs
    xcvr_mzx_es PLLs                         xcvr_mzx_lc PLLs
    xcvr_rlxiv PLLs                          xcvr_su5 {PLLs {Fractional PLLs}}
    xcvr_velmorgx PLLs                       xcvr_velmoriigx PLLs
    xcvr_velmoriigx_core PLLs                xcvr_vl5 {PLLs {Fractional PLLs}}
    xcvr_zarvid PLLs                         xcvr_zarvid_core PLLs
    xcvr_mzx_gen2 PLLs
}
check "the table lists every shipped example" {lsort [dict keys $examples]} [shipped_examples]

dict for {example rows} $examples {
    set design [read_file [file join $root examples $example project.json]]
    set plain [regexp -all {"type": "CDB_ATOM_PLL"} $design]
    set fractional [regexp -all {"type": "CDB_ATOM_[A-Z]*_?FRACTIONAL_PLL"} $design]
    set folder [fitted_example $example]
    set cells [summary_cells [read_file [file join $folder output $example.fit.rpt]]]
    expect "$example: the report has a resource usage summary" {[dict size $cells] > 0}
    set present {}
    foreach label {PLLs {Fractional PLLs}} {
        if {[dict exists $cells $label]} {
            lappend present $label
        }
    }
    check "$example: the summary's PLL rows" {set present} $rows
    foreach label $rows {
        expect "$example: $label reads used / available ([dict get $cells $label])" \
            {[regexp {^\d[\d,]* / [\d,]+$} [dict get $cells $label]]}
    }
    # Every part but VF40 (a periphery die without a logic array) has a logic row with its capacity.
    set logic {}
    foreach label {{Logic utilization (ALMs needed / total ALMs on device)} {Total logic elements}
                   {Logic utilization} {Total ALEs} {Total FXLEs} {Logic cells used} Macrocells} {
        if {[dict exists $cells $label] && [regexp {^\d[\d,]* / [\d,]+$} [dict get $cells $label]]} {
            lappend logic $label
        }
    }
    expect "$example: a logic row reads used / available" \
        {($example in {dqs_grendal dqs_generic_datapath}) == ($logic eq "")}
    if {"Fractional PLLs" in $rows} {
        check "$example: its plain PLLs are counted under PLLs" {used_of $cells PLLs} $plain
        check "$example: its fractional PLLs are counted under Fractional PLLs" \
            {used_of $cells {Fractional PLLs}} $fractional
    } elseif {"PLLs" in $rows} {
        check "$example: its PLLs of either kind are counted under PLLs" {used_of $cells PLLs} \
            [expr {$plain + $fractional}]
    }
}
finish usage_summary_examples

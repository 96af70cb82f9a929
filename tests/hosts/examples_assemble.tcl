# Every shipped example project, and a generated design of each zen_gen_project option, fits and
# assembles into a bit image whose warning 900504 names exactly the atoms that got no listing row; a
# project fitted by the staged flow for a family the assembler has no device proxy for is refused in one
# line that names it: no run ends with an internal error.
# Usage: tclsh examples_assemble.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set gen_project [lindex $argv 2]

# The assembler lists beside the image what each atom got (its listing rows carry no atom).
proc dump_atoms {folder} {
    set settings [file join $folder db zentor.ini]
    write_file $settings "[expr {[file exists $settings] ? [read_file $settings] : ""}]asm_host_dump_atoms=on\n"
}

# Warning 900504 names exactly the atoms that got no listing row, while the phase visited them or on their
# blocks at its end: an atom some group wrote for outside the listing would be in neither.
proc check_unassembled_named {label folder revision output} {
    set unlisted {}
    foreach line [split [string trimright [read_file [file join $folder output $revision.atoms.txt]] \n] \n] {
        lassign [split $line \t] name kind rows end
        if {$rows == 0 && $end eq "-"} {
            lappend unlisted "$kind $name"
        }
    }
    set named {}
    foreach {- kind names} [regexp -all -inline -line \
            {^Warning \(900504\): \d+ atoms? of kind (\S+) (?:was|were) not assembled on \S+: (.*)$} $output] {
        foreach name [split [string map {", " \x01} $names] \x01] {
            lappend named "$kind $name"
        }
    }
    check "$label: 900504 names exactly the atoms without listing rows" [list lsort $named] [lsort $unlisted]
}

# Each example folder and its part (what the fit chose, and what the assembler writes in its listing).
set examples {
    asm2_blocks SU10F256C7
    block_import SU10F256C7
    dqs_generic MI10F256C7
    dqs_generic_datapath VF40F256C6
    dqs_grendal VF40F256C6
    dqs_sundrav SU10F256C7
    dqs_sundrav_datapath SU10F256C7
    dqs_vl5 VL40F256C6
    dqs_vl5_datapath VL40F256C6
    dsp_calvex CX10F256C6
    dsp_calvex_registers CX10F256C6
    dsp_grendal VT10F256C6
    dsp_grendal_chains VT10F256C6
    dsp_grendal_registers VT10F256C6
    dsp_korrin KR20F256C6
    dsp_korrin_accum KR20F256C6
    dsp_korrin_controls KR20F256C6
    dsp_korrin_outputs KR20F256C6
    dsp_parvex MI10F256C6
    dsp_rlx RX10F256C6
    dsp_tavix TV10F256C6
    dsp_tavix_controls TV10F256C6
    dsp_vl5 VL40F256C6
    guide_calvex CX10F256C6
    guide_rlxiii RX10F256C6
    guide_tavix TV20F256C6
    guide_velmoriv VF20F256C6
    hard_blocks SU10F256C7
    io_pad_delays VF10F256C6
    io_groups OB32T44C5
    lvds_pll ZV10F256C6
    pll_pellixv PX10F256C6
    pll_sundrav SU10F256C6
    pll_sundrav_counters SU10F256C6
    pll_velmorv VL40F256C6
    ram_controls KR20F256C6
    ram_large KR20F256C6
    ram_medium KR20F256C6
    ram_rlx_fxram RX10F256C6
    ram_small KR20F256C6
    ram_tavix TV30F484C6
    ram_velmoriii VT10F256C6
    ram_velmorv VL10F256C6
    sample SU10F256C6
    sasic_small FX10F256C6
    xcvr_hard_ip VL50GXF256C6
    xcvr_lumetra LM30GXF256C6
    xcvr_mzx VF30GXF256C6
    xcvr_mzx_es VF30GXF256C6ES
    xcvr_mzx_gen2 VF30GXF256C6
    xcvr_mzx_lc VF30GXF256C6
    xcvr_rlxiv RV40GXF256C6
    xcvr_su5 SU5GXF256C6
    xcvr_velmorgx VX20GXF256C6
    xcvr_velmoriigx TV30GXF256C6
    xcvr_velmoriigx_core TV30GXF256C6
    xcvr_vl5 VL50GXF256C6
    xcvr_zarvid ZV30GXF256C6
    xcvr_zarvid_core ZV30GXF256C6
}
check "the table lists every shipped example" {lsort [dict keys $examples]} [shipped_examples]

dict for {example part} $examples {
    set folder [fitted_example $example]
    dump_atoms $folder
    lassign [run_host $assemble $folder] status output
    expect "$example assembles" {$status == 0}
    expect "$example reports no internal error" {[string first "Internal Error" $output] < 0}
    if {$status != 0} {
        puts $output
        continue
    }
    set revision [file rootname [file tail [lindex [glob -directory [file join $folder output] *.zbits] 0]]]
    expect "$example writes its bit image" {[file size [file join $folder output $revision.zbits]] > 0}
    set listing [read_file [file join $folder output $revision.bits.txt]]
    expect "$example's listing names its part" {[lindex [split $listing \n] 1] eq "part $part"}
    check_unassembled_named $example $folder $revision $output
}

# A generated design of each zen_gen_project option, fitted and assembled.
foreach {label extra} $generated_design_options {
    set folder [fitted_generated_design $label $extra]
    dump_atoms $folder
    lassign [run_host $assemble $folder] status output
    expect "$label assembles ($output)" {$status == 0 && [string first "Internal Error" $output] < 0}
    if {$status == 0} {
        set revision [file rootname [file tail [lindex [glob -directory [file join $folder output] *.zbits] 0]]]
        check_unassembled_named $label $folder $revision $output
    }
}

# The LVDS and PLL example on other parts: those of the example families assemble, with the setting groups
# made of the arch groups offered (VF10 has no large RAM blocks, so its family's large-RAM group makes
# none there, beside the I/O groups of its pads); every device gives the device proxy what it reads (the device-data check asks it), so a
# Grendal part assembles too, into an image of its family's configuration space alone.
foreach {part family outcome} {
    ZV40F256C6 Zarvid {image 1 1}
    MI20F256C6 Mirel {image 1 1}
    VF10F256C6 {Velmor IV} {image 34 35}
    GR10F256C6 Grendal {image 0 0}
} {
    set folder [file join $work lvds_pll_$part]
    file mkdir $folder
    write_file [file join $folder project.json] [string map [list {"Zarvid"} "\"$family\"" {"AUTO"} "\"$part\""] \
        [read_file [file join $root examples lvds_pll project.json]]]
    ::zentor::host::open_project $folder
    expect "lvds_pll fits $part" {[catch {run_legacy_fitter_flow}] == 0}
    lassign [run_host $assemble $folder] status output
    if {[lindex $outcome 0] eq "refused"} {
        check "$part is refused in one line" {list $status $output} [list 1 [lindex $outcome 1]]
    } else {
        lassign $outcome - made offered
        expect "lvds_pll assembles on $part" {$status == 0 &&
            [string match "*: $made setting groups over $offered arch groups, *" $output]}
    }
}

# The staged flow fits the sample on a Quenra part (in a child process: the periphery is placed once per
# process); the assembler refuses the fitted project in one line naming the family it cannot read.
set folder [copy_sample [file join $work quenra_staged] {{Sundra V} Quenra}]
set child [file join $work quenra_staged.tcl]
write_file $child [string map [list @LIBDIR@ $libdir @PROJECT@ $folder] {
    lappend auto_path @LIBDIR@
    package require ::zentor::fitter
    namespace import ::zentor::fitter::*
    ::zentor::host::open_project @PROJECT@
    create_fitter_netlist -part QN10F256C7 -read_settings_files off
    fit_place_periphery
    fit_core_place_and_route
    commit_fitter_netlist
    delete_fitter_netlist
}]
lassign [run_host [info nameofexecutable] $child] status output
expect "the staged flow fits the Quenra part" {$status == 0}
lassign [run_host $assemble $folder] status output
check "the Quenra fit is refused in one line naming the family" {list $status $output} [list 1 \
    "zen_assemble: part QN10F256C7: the assembler has no device proxy for family Quenra; nothing written"]
expect "the refusal writes no image" {[glob -nocomplain -directory [file join $folder output] *.zbits] eq {}}

file delete -force $work
finish "examples assemble"

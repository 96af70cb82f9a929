# The RLX DSP example end to end (RX10): the fitter puts each group in a block of its own (the assigned
# accumulator in block 2, the output-only multiplier in block 0, block 1 left unused), the assembler host
# writes the reviewed listing through the RLX model with the structured-ASIC groups of its blocks, the same
# with the atoms in reverse order; and RLX mac_outs the model cannot take are refused in one line.
# Usage: tclsh dsp_rlx_example.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]
source [file join [file dirname [info script]] dsp_fixture.tcl]

# Block b (gid 6000 + b, X 8, Y 1 + 5b) has its output row at its own place (gid 6200 + b) and its
# multiplier sites on the four rows above it (gid 6100 + 4b + k at Y + 1 + k): local row 0, where a
# group's first multiplier goes, is gid 6103 + 4b. The accumulator's mac_out is assigned to block 2.
# An RLX mac_out's block is the index of its output row (the atom's block index as the chip model gives
# it); the unused block 1 has no model, and the block walks pass it by.
set output [check_dsp_example dsp_rlx RLX {
        m1 6103 281 p 6200 282 m0 6111 281 acc 6202 282
    } {"ACIDMAC: mac_index 0 atom_id 23 " "ACIDMAC: mac_index 2 atom_id 21 "}]
# Reversed, each mac_out reaches the model before its multiplier.
check_reversed dsp_rlx

# Well-formed projects whose RLX mac_outs the model would stop on fit, and the assembler refuses each in
# one line naming the atom and the setting or input, before anything is written: no structured-ASIC cell
# (integer setting 191); a data input fed by a pin (its multiplier's product then drives nothing); a
# multiplier's sign left unconnected. (The dynamic mode 8 never reaches the assembler: the project
# loader refuses it.)
set refusals {
    no_cell {"int": {"191": 3}, } {}
        {DSP output atom "acc" (id 21): gives no structured-ASIC cell (integer setting 191); an RLX DSP block reads it for every DSP output}
    data_from_pin {"from": [22, "DB_DATA_OUT", 0], "to": [23, 12, 0]} {"from": [3, "DB_DATA_OUT", 0], "to": [23, 12, 0]}
        {DSP multiplier atom "m1" (id 22): its product (output port 3, bit 0) must drive one input, the data input (port 12) of a DSP output atom}
    sign_unconnected {{"const": "gnd", "to": [22, 170, 65535]},} {}
        {DSP multiplier atom "m1" (id 22): its sign B (input port 170, bus index 65535) is not connected; an RLX DSP block reads it}
}
check_refusals dsp_rlx $refusals

file delete -force $work
finish "RLX DSP example"

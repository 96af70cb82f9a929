# The block rules of the DSP and PLL modules on the user's road: for each row of the rule tables, the
# smallest project that breaks it, made from the shipped example of a family the row holds for, fits, and
# the assembler refuses it in one line naming the atom and the input or setting, with the rule, before the
# models run: exit 1, no internal error, nothing written. The cases are keyed by the row they break; the
# module tests see that every row of each table has a case here (block_rule_cases below is read by them).
# Usage: tclsh block_rules.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]

# Per case: the row, a name, the example, its edits (text of the example, its replacement, ...) and the
# refusal (a glob pattern).
set block_rule_cases {
    korrin_parvex_calvex_structure parvex_accumulator dsp_parvex {
        {"top|half|p9", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}}
        {"top|half|p9", "settings": {"uint": {"CGA_UINT_MAC_MODE": 1}}}}
        {DSP output atom "p9" (id 23): its mode is 1 (CGA_UINT_MAC_MODE); a Parvex DSP block only passes its product out (mode 0, output only)}
    grendal_structure grendal_clock_index dsp_grendal {
        {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]} {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 4, 0]}}
        {DSP output atom "sum" (id 30): CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS gives port 3 clock 4; a Grendal DSP block has clocks and clears 0 to 3}
    grendal_structure grendal_round_tied_to_gnd dsp_grendal_registers {
        {{"from": [4, "DB_DATA_OUT", 0], "to": [30, 283, 65535]}} {{"const": "gnd", "to": [30, 283, 65535]}}}
        {DSP output atom "sum" (id 30): its round input (port 283) is tied to GND; a Grendal DSP block in two adders mode takes a constant round input only as VCC}
    rlx_structure rlx_without_cell dsp_rlx {
        {{"id": 23, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}, "int": {"191": 1}}}}
        {{"id": 23, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}}}}
        {DSP output atom "p" (id 23): gives no structured-ASIC cell (integer setting 191);*}
    data_input_polarity korrin_data_inverted dsp_korrin {
        {{"from": [3, "DB_DATA_OUT", 0], "to": [20, 12, 0]}} {{"from": [3, "DB_DATA_OUT", 0], "to": [20, 12, 0], "inverted": true}}}
        {DSP multiplier atom "m0" (id 20): its data input (port 12, index 0) is inverted; a Korrin DSP block cannot invert a data input}
    data_input_polarity korrin_data_tied_to_gnd dsp_korrin {
        {{"from": [3, "DB_DATA_OUT", 0], "to": [20, 12, 0]}} {{"const": "gnd", "to": [20, 12, 0]}}}
        {DSP multiplier atom "m0" (id 20): its data input (port 12, index 0) is tied to GND; a Korrin DSP block takes a constant data input only as VCC}
    data_input_polarity calvex_scan_input_tied_to_gnd dsp_calvex {
        {{"from": [20, 106, 3], "to": [21, 273, 3]}} {{"const": "gnd", "to": [21, 273, 3]}}}
        {DSP multiplier atom "m1" (id 21): its scan input (port 273, index 3) is tied to GND; a Calvex DSP block takes a constant scan input only as VCC}
    mode_reads_controls tavix_one_adder_without_add_sub dsp_tavix {
        {{"const": "gnd", "to": [24, 281, 65535]},} {}}
        {DSP output atom "sum" (id 24): its first add/subtract (input port 281, bus index 65535) is not connected; a Tavix DSP block reads it in this mode}
    mode_reads_controls tavix_dynamic_without_sign_mode dsp_tavix_controls {
        {{"from": [5, "DB_DATA_OUT", 0], "to": [25, 287, 65535]},} {}}
        {DSP output atom "dyn" (id 25): its sign mode (input port 287, bus index 65535) is not connected; a Tavix DSP block reads it in this mode}
    tavix_unread_controls tavix_output_only_with_add_sub dsp_tavix {
        {{"const": "gnd", "to": [24, 281, 65535]},}
        {{"const": "gnd", "to": [24, 281, 65535]}, {"from": [4, "DB_DATA_OUT", 0], "to": [21, 281, 65535]},}}
        {DSP output atom "p0" (id 21): its first add/subtract input (port 281) is driven; a Tavix DSP block in output only mode takes it unconnected or constant}
    tavix_control_polarity tavix_saturate_inverted dsp_tavix_controls {
        {{"from": [4, "DB_DATA_OUT", 0], "to": [21, 289, 65535]}} {{"from": [4, "DB_DATA_OUT", 0], "to": [21, 289, 65535], "inverted": true}}}
        {DSP output atom "acc" (id 21): its saturate input (port 289) is inverted; a Tavix DSP block cannot invert it}
    tavix_pipeline_reset tavix_registered_product_into_a_reset_accumulator dsp_tavix_controls {
        {{"CGA_BOOL_MAC_LOADABLE_ACCUMULATOR": true}} {{"CGA_BOOL_MAC_LOADABLE_ACCUMULATOR": false}}}
        {DSP multiplier atom "mb" (id 22): its product (output port 3) is registered (CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS), but its DSP output atom "acc2" is in accumulator mode without a loadable accumulator (CGA_BOOL_MAC_LOADABLE_ACCUMULATOR); a Tavix DSP block resets that half's pipeline and holds its register itself}
    grendal_scan_out_delay grendal_output_only_cascade_with_a_registered_scan_out dsp_grendal_registers {
        {"name": "mm", "hpath": "top|chain|mm", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}}}
        {"name": "mm", "hpath": "top|chain|mm", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [106, 0, 0]}}}
        {{"const": "gnd", "to": [22, 169, 65535]},}
        {{"const": "gnd", "to": [22, 169, 65535]}, {"from": [1, "DB_DATA_OUT", 0], "to": [22, "DB_CLOCK", 0]}, {"const": "vcc", "to": [22, "DB_CLOCK_ENABLE", 0]}, {"const": "gnd", "to": [22, "DB_CLEAR", 0]},}}
        {DSP multiplier atom "mm" (id 22): its scan output (output port 106) is registered (CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS) at the end of its half's cascade, but its DSP output atom "pm" is in mode 0; a Grendal DSP block delays a cascade's scan output only in the chain-out modes (2 and 6)}
    twin_unread_controls rlx_output_only_with_accumulator_zero dsp_rlx {
        {{"from": [5, "DB_DATA_OUT", 0], "to": [21, 277, 65535]},}
        {{"from": [5, "DB_DATA_OUT", 0], "to": [21, 277, 65535]}, {"from": [5, "DB_DATA_OUT", 0], "to": [23, 277, 65535]},}}
        {DSP output atom "p" (id 23): its accumulator zero input (port 277) is driven; an RLX DSP block in output only 18 x 18 mode takes it unconnected or constant}
    register_controls_connected korrin_register_without_clear dsp_korrin {
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [30]}}
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [30], "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]}}}}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]},}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]}, {"from": [1, "DB_DATA_OUT", 0], "to": [24, "DB_CLOCK", 0]}, {"const": "vcc", "to": [24, "DB_CLOCK_ENABLE", 0]},}}
        {DSP output atom "p" (id 24): CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS gives port 3 clear 0, which the atom does not connect (input port 6)}
    register_controls_connected rlx_registered_input_without_its_clear dsp_rlx {
        {{"const": "gnd", "to": [20, "DB_CLEAR", 0]},} {}}
        {DSP multiplier atom "m0" (id 20): CGA_UINT_VEC_MAC_INPUT_REGISTERS gives port 12 clear 0, which the atom does not connect (input port 6)}
    registered_accumulator korrin_unregistered_accumulator dsp_korrin {
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [30]}}
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [31]}}
        {{"id": 23, "type": "CDB_ATOM_MAC_MULT", "name": "m2", "hpath": "top|prod|m2"}}
        {{"id": 23, "type": "CDB_ATOM_MAC_MULT", "name": "m2", "hpath": "top|prod|m2", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}}}}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]},}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]}, {"const": "gnd", "to": [24, 169, 65535]}, {"const": "gnd", "to": [24, 170, 65535]}, {"const": "gnd", "to": [24, 277, 65535]}, {"const": "gnd", "to": [24, 281, 65535]},}}
        {DSP output atom "p" (id 24): its output (port 3) is not registered (CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS); a Korrin DSP block in accumulator mode registers its output}
    accumulator_width korrin_9_bit_accumulator dsp_korrin {
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [30]}}
        {{"id": 24, "type": "CDB_ATOM_MAC_OUT", "name": "p", "hpath": "top|prod|p", "bits": [31], "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 0, 0]}}}}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]},}
        {{"from": [23, "DB_DATA_OUT", 0], "to": [24, 12, 0]}, {"const": "gnd", "to": [24, 169, 65535]}, {"const": "gnd", "to": [24, 170, 65535]}, {"const": "gnd", "to": [24, 277, 65535]}, {"const": "gnd", "to": [24, 281, 65535]}, {"from": [1, "DB_DATA_OUT", 0], "to": [24, "DB_CLOCK", 0]}, {"const": "vcc", "to": [24, "DB_CLOCK_ENABLE", 0]}, {"from": [2, "DB_DATA_OUT", 0], "to": [24, "DB_CLEAR", 0], "inverted": true},}}
        {DSP multiplier atom "m2" (id 23): base width 9 (CGA_UINT_MAC_BASE_WIDTH), but its DSP output atom "p" is in accumulator mode; a Korrin DSP block accumulates 18-bit products only}
    sign_registers_agree korrin_signs_registered_apart dsp_korrin {
        {"top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}
        {"top|dot|m1", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0, 169, 0, 0]}}}}
        {DSP multiplier atom "m1" (id 21): its sign A (input port 169) is registered (CGA_UINT_VEC_MAC_INPUT_REGISTERS), but not registered in DSP multiplier atom "m0" (id 20) of the same DSP block; a Korrin DSP block has one register for each sign}
    scan_chain_shape korrin_partly_scanned dsp_korrin {
        {{"from": [25, 106, 8], "to": [27, 12, 8]}} {{"from": [4, "DB_DATA_OUT", 0], "to": [27, 12, 8]}}}
        {DSP multiplier atom "s1" (id 27): its operand (input port 12) is partly fed from the scan output (port 106) of DSP multiplier atom "s0" (id 25) and partly from other signals; a Korrin DSP block scans an operand whole, all 9 bits}
    scan_chain_shape korrin_scan_links_on_two_clocks dsp_korrin {
        {"top|chain|s0", "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS": [12, 9]}}}
        {"top|chain|s0", "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS": [12, 9], "CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0]}}}
        {"top|chain|s1", "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS": [12, 9]}}}
        {"top|chain|s1", "settings": {"uint_vec": {"CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS": [12, 9], "CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0]}}}
        {{"from": [25, "DB_DATA_OUT", 0], "to": [26, 12, 0]},}
        {{"from": [25, "DB_DATA_OUT", 0], "to": [26, 12, 0]}, {"from": [1, "DB_DATA_OUT", 0], "to": [25, "DB_CLOCK", 0]}, {"const": "vcc", "to": [25, "DB_CLOCK_ENABLE", 0]}, {"const": "gnd", "to": [25, "DB_CLEAR", 0]}, {"from": [2, "DB_DATA_OUT", 0], "to": [27, "DB_CLOCK", 0]}, {"const": "vcc", "to": [27, "DB_CLOCK_ENABLE", 0]}, {"const": "gnd", "to": [27, "DB_CLEAR", 0]},}}
        {DSP multiplier atom "s1" (id 27): its operand (input port 12) is scanned from DSP multiplier atom "s0" (id 25) in the same DSP block, but the two register it on different clocks or clock enables; a Korrin DSP block clocks the links of a scan chain alike}
    scan_chain_shape grendal_cascade_link_with_an_open_bit dsp_grendal_chains {
        {{"from": [29, 106, 0], "to": [30, 12, 0]},} {}}
        {DSP multiplier atom "c3" (id 30): its operand (input port 12) is partly fed from the scan output (port 106) of DSP multiplier atom "c2" (id 29), bit 0 left unconnected; a Grendal DSP block scans an operand whole, all 18 bits}
    scan_chain_shape tavix_scanned_operand_with_a_tied_bit dsp_tavix {
        {{"from": [25, 106, 3], "to": [20, 12, 3]}} {{"const": "vcc", "to": [20, 12, 3]}}}
        {DSP multiplier atom "m0" (id 20): its operand (input port 12) is partly fed from the scan output (port 106) of DSP multiplier atom "mu" (id 25) and partly from other signals; a Tavix DSP block scans an operand from one multiplier alone}
    scan_chain_shape calvex_scanned_operand_with_a_tied_bit dsp_calvex {
        {{"from": [20, 106, 3], "to": [21, 273, 3]}} {{"const": "vcc", "to": [21, 273, 3]}}}
        {DSP multiplier atom "m1" (id 21): its operand (input port 273) is partly fed from the scan output (port 106) of DSP multiplier atom "m0" (id 20) and partly from other signals; a Calvex DSP block scans an operand from one multiplier alone}
    product_feeds_mac_out tavix_product_feeding_nothing dsp_tavix {
        {{"from": [20, "DB_DATA_OUT", 0], "to": [21, 12, 0]},} {}}
        {DSP multiplier atom "m0" (id 20): its product (output port 3) feeds nothing; a Tavix DSP block takes a multiplier whose product feeds one DSP output atom}
    sign_drivers_agree tavix_signs_of_one_mac_out_apart dsp_tavix {
        {{"const": "gnd", "to": [23, 170, 65535]}} {{"const": "vcc", "to": [23, 170, 65535]}}}
        {DSP multiplier atom "m2" (id 23): its sign B (input port 170) is driven otherwise than in DSP multiplier atom "m0" (id 20) in the same DSP block; a Tavix DSP block takes each sign there from one driver}
    sign_drivers_agree tavix_signs_of_two_mac_outs_apart dsp_tavix {
        {{"const": "gnd", "to": [20, 169, 65535]}} {{"const": "vcc", "to": [20, 169, 65535]}}}
        {DSP multiplier atom "m1" (id 22): its sign A (input port 169) is driven otherwise than in DSP multiplier atom "m0" (id 20) in the same DSP block; a Tavix DSP block takes each sign there from one driver}
    sign_drivers_agree grendal_signs_of_one_half_apart dsp_grendal {
        {{"const": "gnd", "to": [27, 169, 65535]}} {{"const": "vcc", "to": [27, 169, 65535]}}}
        {DSP multiplier atom "m1" (id 27): its sign A (input port 169) is driven otherwise than in DSP multiplier atom "m0" (id 26) in the same half of the DSP block; a Grendal DSP block takes each sign there from one driver}
    clock_enable_pairs tavix_clock_without_its_enable dsp_tavix {
        {{"const": "vcc", "to": [22, "DB_CLOCK_ENABLE", 0]},} {}}
        {DSP multiplier atom "m1" (id 22): its clock 0 (input port 7) is connected, but not its clock enable 0 (input port 8); a Tavix DSP block takes a register's clock and clock enable as a pair}
    clock_enable_pairs parvex_clock_without_its_enable dsp_parvex {
        {{"const": "vcc", "to": [21, "DB_CLOCK_ENABLE", 0]},} {}}
        {DSP * atom "*" (id 21): its clock 0 (input port 7) is connected, but not its clock enable 0 (input port 8); a Parvex DSP block takes a register's clock and clock enable as a pair}
    clock_enable_pairs rlx_clock_without_its_enable dsp_rlx {
        {{"const": "vcc", "to": [21, "DB_CLOCK_ENABLE", 0]},} {}}
        {DSP output atom "acc" (id 21): its clock 0 (input port 7) is connected, but not its clock enable 0 (input port 8); an RLX DSP block takes a register's clock and clock enable as a pair}
    clock_enables_agree korrin_one_enable_two_clocks dsp_korrin_controls {
        {{"from": [1, "DB_DATA_OUT", 0], "to": [22, "DB_CLOCK", 0]}} {{"const": "vcc", "to": [22, "DB_CLOCK", 0]}}}
        {DSP output atom "sum" (id 22): its clock enable 0 (input port 8) is the clock enable 0 of DSP multiplier atom "m0" (id 20) in the same DSP block, but the two take other clocks (input port 7); a Korrin DSP block takes one clock enable with each clock}
    clock_enables_agree korrin_one_clock_two_enables dsp_korrin {
        {{"const": "vcc", "to": [21, "DB_CLOCK_ENABLE", 0]}} {{"const": "gnd", "to": [21, "DB_CLOCK_ENABLE", 0]}}}
        {DSP multiplier atom "m1" (id 21): its clock 0 (input port 7) is the clock 0 of DSP multiplier atom "m0" (id 20) in the same DSP block, but the two take other clock enables (input port 8); a Korrin DSP block takes one clock enable with each clock}
    clock_enables_agree grendal_one_clock_two_enables dsp_grendal_registers {
        {{"const": "vcc", "to": [28, "DB_CLOCK_ENABLE", 0]}} {{"const": "gnd", "to": [28, "DB_CLOCK_ENABLE", 0]}}}
        {DSP multiplier atom *: its clock 0 (input port 7) is the clock 0 of DSP multiplier atom * in the same DSP block, but the two take other clock enables (input port 8); a Grendal DSP block takes one clock enable with each clock}
    clock_enables_agree rlx_one_clock_two_enables dsp_rlx {
        {{"const": "vcc", "to": [20, "DB_CLOCK_ENABLE", 0]}} {{"const": "gnd", "to": [20, "DB_CLOCK_ENABLE", 0]}}}
        {DSP * atom *: its clock 0 (input port 7) is the clock 0 of DSP * atom * in the same DSP block, but the two take other clock enables (input port 8); an RLX DSP block takes one clock enable with each clock}
    group_width_agrees grendal_widths_of_one_mac_out_apart dsp_grendal {
        {{"id": 29, "type": "CDB_ATOM_MAC_MULT", "name": "m3", "hpath": "top|dot|m3", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}}
        {{"id": 29, "type": "CDB_ATOM_MAC_MULT", "name": "m3", "hpath": "top|dot|m3", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 9}, "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 0, 0, 13, 0, 0]}}}}}
        {DSP multiplier atom "m3" (id 29): base width 9 (CGA_UINT_MAC_BASE_WIDTH), but DSP multiplier atom "m0" (id 26), which feeds the same DSP output atom "sum", has 18; a Grendal DSP block takes one base width in each half}
    external_clock_path sundrav_extclk_from_an_open_counter pll_sundrav {
        {{"enum": {"CGA_ENUM_PLL_EXTCLK_CNT_SRC": 1}}} {{"enum": {"CGA_ENUM_PLL_EXTCLK_CNT_SRC": 2}}}}
        {PLL external clock output atom "extclk" (id 19): its source "Counter C2" (CGA_ENUM_PLL_EXTCLK_CNT_SRC, 2) names input port 3253\[2\], which is not connected}
    velmorv_lvds_clocks velmorv_lvds_clock_from_a_clock_buffer pll_velmorv {
        {{"from": [14, "DB_OPORT_CLOCK_OUT", 0], "to": [16, "DB_CLK0", 0]}}
        {{"from": [10, "DB_DATA_OUT", 0], "to": [16, "DB_CLK0", 0]}}}
        {LVDS receiver atom "rx0" (id 16): its LVDS clock (input port 33\[0\]) is driven by atom "gclk" (id 10);*}
    clock_buffer_input sundrav_clock_buffer_tied_to_gnd pll_sundrav {
        {{"const": "vcc", "to": [11, 69, 0]},} {{"const": "gnd", "to": [11, 69, 0]},}}
        {atom "vcc_buf" (id 11): the clock buffer's clock input (input port 69\[0\]) is tied to GND; a clock buffer takes a routed clock or VCC}
    counter_vco_inputs sundrav_counter_on_the_other_groups_vco pll_sundrav {
        {"FPLL_X5_Y0_N4"} {"FPLL_X5_Y2_N4"}}
        {PLL output counter atom "counter0" (id 17): its VCO input (input port 6958\[0\]) is driven by fractional PLL atom "fpll" (id 13) of fractional PLL group 1; input 6958 takes the VCO of group 0}
}

foreach {rule name example edits message} $block_rule_cases {
    check_refused_edits "$rule, $name" $name $example $edits $message
}

file delete -force $work
finish "block rules"

// The compiler utilities' DSP-block helper.
//
// Block counts: how many DSP blocks a list of DSP slices takes (the stand-in packs a fixed number of
// slices into one block, 1 unless a test sets another).
//
// Per-atom answers for the DSP atoms (multipliers and mac_outs): the mode, the base width, the register
// triples (registered, clock, clear) of the input, pipeline and output registers, and the port tests. They
// are read from the atom's settings (the settings interface's store, filled by the project loader from
// the atom's "settings" by name, docs/project-format.md), with the documented default for a setting the
// atom does not have. The builders below write the same settings, for tests.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <vector>

class CDB_ATOM_NODE;

// The operating mode of a mac_out atom, as the netlist states it.
enum CUT_MAC_MODE_ENUM : int {
    CUT_MAC_MODE_OUTPUT_ONLY = 0,
    CUT_MAC_MODE_ACCUMULATOR = 1,
    CUT_MAC_MODE_ONE_ADDER = 3,
    CUT_MAC_MODE_TWO_ADDERS = 5,
    CUT_MAC_MODE_36X36 = 7,
    CUT_MAC_MODE_DYNAMIC = 8,
    CUT_MAC_MODE_MAX = 10
};

// The settings the answers are read from (ids of their kinds; names in platform/data/atom_texts.json).
enum CUT_MAC_SETTING : int {
    CUT_MAC_SETTING_MODE = 8900,                 // uint: CUT_MAC_MODE_ENUM, 0 to 10
    CUT_MAC_SETTING_BASE_WIDTH = 8901,           // uint: 9 or 18
    CUT_MAC_SETTING_INPUT_REGISTERS = 8900,      // uint_vec: triples (input port, clock, clear)
    CUT_MAC_SETTING_PIPELINE_REGISTERS = 8901,   // uint_vec: triples (input port, clock, clear)
    CUT_MAC_SETTING_OUTPUT_REGISTERS = 8902,     // uint_vec: triples (input port, clock, clear)
    CUT_MAC_SETTING_REGISTERED_OUTPUTS = 8903,   // uint_vec: triples (output port, clock, clear)
    CUT_MAC_SETTING_INVERTED_OUTPUTS = 8904,     // uint_vec: pairs (output port, bit)
    CUT_MAC_SETTING_ZERO_INPUTS = 8905,          // uint_vec: input ports
    CUT_MAC_SETTING_GROUNDED_INPUTS = 8906,      // uint_vec: input ports
    CUT_MAC_SETTING_ORIGINAL_WIDTHS = 8907,      // uint_vec: pairs (input port, width)
    CUT_MAC_SETTING_LOADABLE_ACCUMULATOR = 8900, // bool
    CUT_MAC_SETTING_BYPASS_MULTIPLIER = 8901,    // bool
    CUT_MAC_SETTING_SCAN_CHAIN_BUFFERS = 8902,   // bool
    CUT_MAC_SETTING_FX_ID = 191,                 // int: the structured-ASIC cell id
    CUT_MAC_SETTING_ROUND_SATURATE = 8920        // uint_vec: records (input port, round mode, saturate
                                                 // mode, width)
};

class PLATFORM_EXPORT CUT_MAC_UTIL {
public:
    // ---- block counts ----
    // The blocks the slices need; block_of_slice (null ok) receives the block index of each slice.
    static int get_num_mac_blocks_needed_for_list_of_slices(const std::vector<const CDB_ATOM_NODE*>& slices,
                                                            std::vector<int>* block_of_slice);

    // Builder: slices per block (values below 1 count as 1).
    static void set_slices_per_block(int slices);

    // Whether the device's DSP blocks are counted in 18-bit elements (false unless a test says so).
    static bool mac_block_uses_18_bit_elements();
    static void set_mac_block_uses_18_bit_elements(bool uses);

    // ---- per-atom answers ----
    // The mode of a mac_out. Default: the mode its atom bits select (30 output only, 31 accumulator, 33 one
    // adder, 35 two adders, 37 36 x 36), else output only.
    static CUT_MAC_MODE_ENUM get_mode(const CDB_ATOM_NODE* atom);
    // Whether a mac_out selects the mode of one of those bits: the bit is set, or the mode setting names
    // that bit's mode (a mode given by the setting alone reads as its bit).
    static bool has_mode_bit(const CDB_ATOM_NODE* atom, int bit);
    // The base width of a multiplier. Default: 9 when neither data input (ports 12 and 13) has a bit at
    // index 9 or above, else 18.
    static unsigned get_base_width(const CDB_ATOM_NODE* atom);

    // The register a data or control input passes through; unregistered (clock and clear 0) unless the
    // atom's register list names the port.
    static bool is_input_port_registered(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_input_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_input_port_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static bool is_pipeline_registered(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_pipeline_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_pipeline_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static bool is_output_register_used(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_output_register_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_output_register_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    // The register of an output port (a result or an overflow output).
    static bool is_output_port_registered(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port);
    static unsigned get_output_port_clock(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port);
    static unsigned get_output_port_clear(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port);

    // Port tests; false unless the atom's setting names the port (and bit).
    static bool is_output_prog_invert(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned bit);
    static bool is_input_port_forced_to_zero(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static bool is_input_port_internally_grounded(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static bool is_using_loadable_accum(const CDB_ATOM_NODE* atom);
    static bool is_bypass_multiplier(const CDB_ATOM_NODE* atom);
    // The width the design gave an input bus before it was fitted to the block. Default: one more than the
    // highest bus index among the atom's terms of the port (0 without any).
    static unsigned get_input_port_original_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);

    // Scan chains: the scan output that continues an input bus (12 and 273 -> 106, 13 and 274 -> 107; any
    // other port DB_MAX_OUTPUT_PORT_TYPE). Buffers between chained multipliers: the multiplier's setting,
    // default not allowed.
    static DB_OUTPUT_PORT_TYPE get_scan_out_port_type_for_input_port(DB_INPUT_PORT_TYPE port);
    static bool are_buffers_allowed_in_scan_chain(const CDB_ATOM_NODE* atom);
    // The multiplier that this multiplier's scan output of the bus `port` (its bit 0) feeds, and the one
    // whose scan output feeds this multiplier's input `port` (bit 0); null for none.
    static CDB_ATOM_NODE* get_scan_out_mult(const CDB_ATOM_NODE* mult, DB_INPUT_PORT_TYPE port);
    static CDB_ATOM_NODE* get_scan_in_mult(const CDB_ATOM_NODE* mult, DB_INPUT_PORT_TYPE port);
    // Chained mac_outs: the mac_out whose result (port 3) feeds one of this mac_out's inputs, and the first
    // mac_out that this mac_out's result feeds; null for none.
    static CDB_ATOM_NODE* get_chain_in_mac_out(const CDB_ATOM_NODE* mac_out);
    static CDB_ATOM_NODE* get_chain_out_mac_out(const CDB_ATOM_NODE* mac_out);

    // Rounding and saturation of a mac_out's round or saturate input: the round mode (1: biased), the
    // saturate mode (0: asymmetric) and the width. Default: 0, 0 and 0 unless the atom's record names the
    // port.
    static unsigned get_round_mode(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_saturate_mode(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static unsigned get_round_saturate_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    // The structured-ASIC cell id of a DSP atom, its integer setting 191 (0 unless set).
    static int get_fx_id(const CDB_ATOM_NODE* atom);
    // The structured-ASIC cell id of a DSP atom for the device's cell table (the atom's own id here).
    static int get_fx_id_from_atom_properties(const class DEV_FX_INFO* fx_info, const CDB_ATOM_NODE* atom);
    // The base width as a number: 0 for 9 bits, 1 for 12, 2 for 18, 3 for any wider.
    static unsigned get_base_width_enum(const CDB_ATOM_NODE* atom);
    // Whether any round or saturate record of the mac_out asks for rounding (saturation).
    static bool is_mac_out_rounding_used(const CDB_ATOM_NODE* mac_out);
    static bool is_mac_out_saturation_used(const CDB_ATOM_NODE* mac_out);
    // The multiplier whose output feeds the mac_out's input of that port type (bit 0); null for none.
    static CDB_ATOM_NODE* get_mac_mult_from_mac_out(const CDB_ATOM_NODE* mac_out, DB_INPUT_PORT_TYPE port);

    // ---- builders (write the atom's settings) ----
    static void set_round_saturate(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned round_mode,
                                   unsigned saturate_mode, unsigned width);
    static void set_fx_id(const CDB_ATOM_NODE* atom, int fx_id);
    static void set_mode(const CDB_ATOM_NODE* atom, CUT_MAC_MODE_ENUM mode);
    static void set_base_width(const CDB_ATOM_NODE* atom, unsigned width);
    static void set_input_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                   unsigned clear);
    static void set_pipeline_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                      unsigned clear);
    static void set_output_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                    unsigned clear);
    static void set_output_port_register(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned clock,
                                         unsigned clear);
    static void set_output_prog_invert(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned bit);
    static void set_input_port_forced_to_zero(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static void set_input_port_internally_grounded(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    static void set_using_loadable_accum(const CDB_ATOM_NODE* atom, bool loadable);
    static void set_bypass_multiplier(const CDB_ATOM_NODE* atom, bool bypass);
    static void set_buffers_allowed_in_scan_chain(const CDB_ATOM_NODE* atom, bool allowed);
    static void set_input_port_original_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                              unsigned width);
};

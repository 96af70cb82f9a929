// The Calvex DSP-block models (base family 30). One mode for the whole block, fixed by the first atom's
// mac_out: output only, accumulator, one adder, two adders or 36 x 36. The five mode classes share the
// abstract model's caching (width and mode, register controls with their per-atom maps, scan-fed
// operands, round and saturate inputs); what sets them apart is one table per mode (CALVEX_MODE): the
// block's rows, the form of the multiplier step, the mac_out's control inputs and the data rows its
// output register drives.
#pragma once

#include "asmmac_export.h"

#include <vector>

class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX : public ASM_SINGLE_MAC_MODEL {
public:
    // How a mac_out control input is taken: probed and recorded (REQUIRED: a missing input is an internal
    // error; OPTIONAL: becomes constant 0), only its pipeline register recorded, or refused when driven by
    // anything but a constant. SIGNS and ADD_SUB_PAIR are the two-input forms (ports 169/170 and 281/282).
    enum INPUT_KIND : int { REQUIRED, OPTIONAL, PREG_ONLY, ABSENT, SIGNS, ADD_SUB_PAIR };
    struct INPUT_STEP {
        INPUT_KIND kind;
        int port;
        MAC_INPUT_PORT_TYPE list;
        ulong32 element;
    };
    // Output register of a data row: both halves, or only the lower or the upper one.
    enum HALVES : int { BOTH, LOWER, UPPER };
    struct OUTPUT_ROW {
        ulong32 data_row;
        HALVES halves;
    };
    // The multiplier step: the common form, the accumulator's (bypass multipliers, any sub-location) or
    // the 36 x 36 block's (no scan selects, scan data or round and saturate inputs).
    enum MULT_FORM : int { COMMON_FORM, ACCUM_FORM, WIDE_FORM };
    struct CALVEX_MODE {
        const char* name;
        ASM_MAC_MODE_ENUM mode;
        ulong32 rows;
        MULT_FORM mult_form;
        // Output only: the mac_out checks the block's mode and its rows follow the width.
        bool output_only;
        std::vector<INPUT_STEP> inputs;
        // Data rows of the output register at width 18, and at any other width.
        std::vector<OUTPUT_ROW> output_rows_18;
        std::vector<OUTPUT_ROW> output_rows_9;
    };
    static const CALVEX_MODE OUTPUT_ONLY_MODE, ACCUM_MODE, ONE_ADDER_MODE, TWO_ADDER_MODE, WIDE_MODE;

    ~ASM_SINGLE_MAC_MODEL_CALVEX() override;

    void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 sub_location, ulong32 block_x,
                               ulong32 block_y) override;
    void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 index) override;
    // Nothing is left to do at the end of the phase: the setting groups read the caches.
    void process_end_of_phase(DEV_LOCATION&) override {}
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;

    ASM_MAC_MODE_ENUM get_mode(ulong32) const override { return m_modes; }
    bool get_reset_pipeline(ulong32) const override { return false; }
    ulong32 get_base_width(ulong32) const override { return m_base_widths; }
    ulong32 get_num_rows() const override { return m_mode_table.rows; }
    // The clear map (port 6) or the clock and clock-enable map (7, 8) of a multiplier row or of the
    // mac_out; a row at or past the block's rows is an internal error.
    const long32* get_map(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 row) const override;

    const CALVEX_MODE& mode_table() const { return m_mode_table; }

protected:
    ASM_SINGLE_MAC_MODEL_CALVEX(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                                bool skip_scan_chain_clock_check, const CALVEX_MODE& mode_table);
    ASM_SINGLE_MAC_MODEL_CALVEX(const ASM_SINGLE_MAC_MODEL_CALVEX&) = delete;

    void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) override;
    // The register controls of one kind of an atom into the block's lines of that kind, with the map of
    // the atom's logical indexes to physical lines.
    void cache_register_controls(SOURCE_LINES& lines, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                 long32* logical_to_physical_map, ulong32 block_y);
    // The control line of a routed register control, from the block input its element enters.
    ulong32 look_up_register_control_physical_index(const CDB_RE_OBJECT* source, DB_INPUT_PORT_TYPE port,
                                                    ulong32 block_y) const override;
    void cache_input_scan_chain_data(CDB_ATOM_NODE* mult, const SOURCE_LINES& lines,
                                     ASM_MAC_ROW_DATA_REG_STATS& row_stats, DB_INPUT_PORT_TYPE port, ulong32 row,
                                     ulong32 sub_location, ulong32 block_x, ulong32 block_y) override;

    // The three kinds of register controls of an atom, then its own clock and clear maps from them.
    void cache_atom_register_controls(CDB_ATOM_NODE* atom, bool mac_out, std::vector<long32>& clk_map,
                                      std::vector<long32>& clr_map);
    void cache_mac_out_inputs(CDB_ATOM_NODE* mac_out);
    void cache_mac_out_output_registers(CDB_ATOM_NODE* mac_out);
    void cache_round_and_saturate(CDB_ATOM_NODE* mult, ulong32 row);
    void cache_signs(CDB_ATOM_NODE* mult);
    void record_mult_registers(CDB_ATOM_NODE* mult, ulong32 row, bool by_width);
    void tie_unfed_scan_selects(CDB_ATOM_NODE* mult, ulong32 row);
    SOURCE_LINES& data_row(ulong32 data_row_index);

    const CALVEX_MODE& m_mode_table;
    ulong32 m_base_widths = 0;
    ASM_MAC_MODE_ENUM m_modes = ASM_MAC_MODE_UNSET;
    SOURCE_LINES m_scan_lower_lines, m_scan_upper_lines, m_roundac_lines, m_roundrs_lines, m_satac_lines,
        m_satrs_lines;
    REG_STATS_LIST m_roundac_reg_stats, m_roundrs_reg_stats, m_satac_reg_stats, m_satrs_reg_stats;
    std::vector<long32> m_out_clr_logical_to_physical_map, m_out_clk_logical_to_physical_map;
    std::vector<std::vector<long32>> m_row_clr_logical_to_physical_maps, m_row_clk_logical_to_physical_maps;
};

class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX_OUTPUT_ONLY : public ASM_SINGLE_MAC_MODEL_CALVEX {
public:
    ASM_SINGLE_MAC_MODEL_CALVEX_OUTPUT_ONLY(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table, bool skip)
        : ASM_SINGLE_MAC_MODEL_CALVEX(table, skip, OUTPUT_ONLY_MODE) {}
};
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX_ACCUM : public ASM_SINGLE_MAC_MODEL_CALVEX {
public:
    ASM_SINGLE_MAC_MODEL_CALVEX_ACCUM(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table, bool skip)
        : ASM_SINGLE_MAC_MODEL_CALVEX(table, skip, ACCUM_MODE) {}
};
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER : public ASM_SINGLE_MAC_MODEL_CALVEX {
public:
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table, bool skip)
        : ASM_SINGLE_MAC_MODEL_CALVEX(table, skip, ONE_ADDER_MODE) {}
};
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX_2ADDER : public ASM_SINGLE_MAC_MODEL_CALVEX {
public:
    ASM_SINGLE_MAC_MODEL_CALVEX_2ADDER(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table, bool skip)
        : ASM_SINGLE_MAC_MODEL_CALVEX(table, skip, TWO_ADDER_MODE) {}
};
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_CALVEX_36X36 : public ASM_SINGLE_MAC_MODEL_CALVEX {
public:
    ASM_SINGLE_MAC_MODEL_CALVEX_36X36(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table, bool skip)
        : ASM_SINGLE_MAC_MODEL_CALVEX(table, skip, WIDE_MODE) {}
};

// The mode class of a block whose first atom's mac_out has that CUT_MAC_MODE_ENUM value (0, 1, 3, 5, 7);
// null for any other.
BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL* asmmac_new_calvex_model(
    int cut_mode, const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& table,
    bool skip_scan_chain_clock_check);

// The DSP-block models of the assembler (libbitsdsp.so).
//
// ASM_MAC_MODEL is the one model the host builds for the DSP blocks. It owns one single-MAC model per
// DSP block of the device (ASM_SINGLE_MAC_MODEL, one subclass per device family), hands every
// multiplier and mac_out atom to the model of the block the fitter placed it in, lets every block model
// check itself at the end of the phase, and then answers the DSP setting groups' two questions: which
// model belongs to block k, and which model and which local row hold DSP output row r.
//
// A single-MAC model caches what the atoms of its block state: the modes and widths of its rows, the
// source and inversion of every control and data line, the registers of the control signals with their
// physical clock and clear lines, and the register statistics of every data row
// (ASM_MAC_ROW_DATA_REG_STATS). Every cached value is stored on its first statement and must equal
// every later one. After the phase the caches are read-only.
#pragma once

#include "asmcc_model_export.h"
#include "bitsdsp_export.h"
#include "devicebase/dev_location.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class ASM_ARCH_GROUP;
class ASM_MAC_MODEL;
class ASMDB_ARCH_GROUP_BASE;
class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;
class CDB_RE_NODE;
class CDB_RE_OBJECT;
class DEV_DIE_INFO;
class DEV_ELEMENT_DESC;
enum CUT_MAC_MODE_ENUM : int;

// The mode of a DSP block row as the single-MAC models store it. 0 to 5: Korrin, Tavix, Parvex and
// Calvex; 6: not yet known (every family); 7 to 18: Grendal and RLX.
enum ASM_MAC_MODE_ENUM : int {
    ASM_MAC_MODE_OUTPUT_ONLY = 0,
    ASM_MAC_MODE_ACCUM = 1,
    ASM_MAC_MODE_ONE_ADDER = 2,
    ASM_MAC_MODE_TWO_ADDERS = 3,
    ASM_MAC_MODE_36X36 = 4,
    ASM_MAC_MODE_DYNAMIC = 5,
    ASM_MAC_MODE_UNSET = 6,
    ASM_MAC_MODE_OUTPUT_ONLY_9X9 = 7,
    ASM_MAC_MODE_OUTPUT_ONLY_12X12 = 8,
    ASM_MAC_MODE_OUTPUT_ONLY_18X18 = 9,
    ASM_MAC_MODE_ONE_ADDER_GRL = 10,
    ASM_MAC_MODE_LOOPBACK = 11,
    ASM_MAC_MODE_ACCUM_GRL = 12,
    ASM_MAC_MODE_ACCUM_CHAINOUT = 13,
    ASM_MAC_MODE_TWO_ADDERS_GRL = 14,
    ASM_MAC_MODE_TWO_ADDERS_CHAINOUT = 15,
    ASM_MAC_MODE_36X36_GRL = 16,
    ASM_MAC_MODE_SHIFT = 17,
    ASM_MAC_MODE_DOUBLE = 18
};

// The DSP factory: a new setting group for a DSP arch group, null for any other (the factory's own header,
// asmmac_factory_export.h, gives its table).
BITSDSP_EXPORT ASM_ARCH_GROUP* asmmac_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             const CDB_CHIP_DB_ENTRY* chip,
                                                             const FIO_PATH* path,
                                                             const ASM_MAC_MODEL* mac_model);

// The module's debug trace: one printf-style line to the debug channel, tag "ASMMAC", level 2.
BITSDSP_EXPORT void asmmac_debug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Which of the five data registers of one data row are used, and on which physical clock and clear
// line each used one sits; plus whether the row's scan-in feeds its lower or its upper half. Several
// atoms may state the same register; they must agree.
class BITSDSP_EXPORT ASM_MAC_ROW_DATA_REG_STATS {
public:
    enum MAC_ROW_REGISTER_TYPE : int {
        IREG_LOWER = 0,
        IREG_UPPER = 1,
        PREG = 2,
        OREG_LOWER = 3,
        OREG_UPPER = 4
    };

    ASM_MAC_ROW_DATA_REG_STATS();

    // clk and clr are the atom's logical indexes; the maps turn them into physical lines (consulted on
    // every call, and only when the register is used).
    void set_row_register_data(MAC_ROW_REGISTER_TYPE type, bool used, ulong32 clk, ulong32 clr,
                               const long32* clk_map, const long32* clr_map);
    void set_scan_in_feeds_lower(bool feeds, bool overwrite);
    void set_scan_in_feeds_upper(bool feeds, bool overwrite);
    // Every clock (clear) line equal to `from` becomes `to`.
    void swap_physical_clk_index(ulong32 from, ulong32 to);
    void swap_physical_clr_index(ulong32 from, ulong32 to);
    // An unused pipeline register becomes used on clock 0 and clear 0 (a block that resets its pipeline).
    // A later statement that the register is unused leaves it so, as if it had come first.
    void overwrite_preg() {
        if (m_preg)
            MSG_INTERNAL_ERROR::report("m_preg ==false", "ASMMAC", "comp/h/asmmac_export", __LINE__);
        m_preg = true;
        m_preg_known = true;
        m_preg_forced = true;
        m_preg_clk = 0;
        m_preg_clr = 0;
    }

    bool get_ireg_lower() const { return m_ireg_lower; }
    bool get_ireg_upper() const { return m_ireg_upper; }
    bool get_preg() const { return m_preg; }
    bool get_oreg_lower() const { return m_oreg_lower; }
    bool get_oreg_upper() const { return m_oreg_upper; }
    bool get_scan_in_feeds_lower() const { return m_scan_in_feeds_lower; }
    bool get_scan_in_feeds_upper() const { return m_scan_in_feeds_upper; }
    ulong32 get_ireg_lower_clk() const { return m_ireg_lower_clk; }
    ulong32 get_ireg_upper_clk() const { return m_ireg_upper_clk; }
    ulong32 get_preg_clk() const { return m_preg_clk; }
    ulong32 get_oreg_lower_clk() const { return m_oreg_lower_clk; }
    ulong32 get_oreg_upper_clk() const { return m_oreg_upper_clk; }
    ulong32 get_ireg_lower_clr() const { return m_ireg_lower_clr; }
    ulong32 get_ireg_upper_clr() const { return m_ireg_upper_clr; }
    ulong32 get_preg_clr() const { return m_preg_clr; }
    ulong32 get_oreg_lower_clr() const { return m_oreg_lower_clr; }
    ulong32 get_oreg_upper_clr() const { return m_oreg_upper_clr; }

private:
    ulong32 look_up_physical(const long32* logical_to_physical_map, ulong32 logical_index) const;

    bool m_ireg_lower = false, m_ireg_upper = false, m_preg = false, m_oreg_lower = false,
         m_oreg_upper = false, m_scan_in_feeds_lower = false, m_scan_in_feeds_upper = false;
    bool m_ireg_lower_known = false, m_ireg_upper_known = false, m_preg_known = false,
         m_oreg_lower_known = false, m_oreg_upper_known = false, m_scan_in_feeds_lower_known = false,
         m_scan_in_feeds_upper_known = false;
    bool m_preg_forced = false; // set by overwrite_preg
    // Unset lines read as all-ones.
    ulong32 m_ireg_lower_clk = ZEN_ALL_ONES, m_ireg_upper_clk = ZEN_ALL_ONES, m_preg_clk = ZEN_ALL_ONES,
            m_oreg_lower_clk = ZEN_ALL_ONES, m_oreg_upper_clk = ZEN_ALL_ONES;
    ulong32 m_ireg_lower_clr = ZEN_ALL_ONES, m_ireg_upper_clr = ZEN_ALL_ONES, m_preg_clr = ZEN_ALL_ONES,
            m_oreg_lower_clr = ZEN_ALL_ONES, m_oreg_upper_clr = ZEN_ALL_ONES;
};

// The common base of the MAC model and the single-MAC models.
class BITSDSP_EXPORT ASM_MAC_MODEL_SPACE : public ASM_MODEL {
public:
    // A register-control signal of `port` (6 clear, 7 clock, 8 clock enable) whose driving routing
    // element lies at the block's Y plus `row_offset` enters the block on control line `physical_index`.
    struct MAC_SECONDARY_INPUT_INTERFACE {
        DB_INPUT_PORT_TYPE port;
        ulong32 physical_index;
        ulong32 row_offset;
    };

    static const ulong32 OA, OB, OC, OD, OE, OF, OG, OH;

    ASM_MAC_MODEL_SPACE();
    ~ASM_MAC_MODEL_SPACE() override;

protected:
    const DEV_DIE_INFO* m_die_info;
};

// The cache of one DSP block.
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL : public ASM_MAC_MODEL_SPACE {
public:
    enum MAC_INPUT_PORT_TYPE : int {
        ADD_NSUB = 0,
        CE = 1,
        CLK = 2,
        CLR = 3,
        SIGN = 4,
        ZERO_ACC = 5,
        SMODE = 6,
        ROUNDAC = 7,
        ROUNDRS = 8,
        SATAC = 9,
        SATRS = 10,
        SCAN_LOWER = 11,
        SCAN_UPPER = 12,
        LOOPZERO = 13,
        ZERO_CHAINOUT = 14,
        SHFTR = 15,
        ROTATE = 16
    };
    enum MAC_REG_CONTROL_TYPE : int {
        ISELECT_CLK = 0,
        ISELECT_CLR = 1,
        PSELECT_CLK = 2,
        PSELECT_CLR = 3,
        OSELECT_CLK = 4,
        OSELECT_CLR = 5
    };

    // One input line: the routing term that drives it (null for a constant), its inversion, its use.
    struct MAC_SOURCE_SIGNAL_DATA {
        CDB_RE_OBJECT* source_oterm = nullptr;
        bool is_inverted = false;
        bool is_used = false;
    };
    // One output line of a row.
    struct MAC_OUTPUT_DATA {
        ulong32 logical_index = ZEN_ALL_ONES;
        bool is_inverted = false;
        bool is_used = false;
    };
    // The registers of one control-signal line; clocks and clears are physical lines, meaningful only
    // when the register is used.
    struct MAC_SIGNAL_REG_STATS {
        bool ireg_known = false, preg_known = false, oreg_known = false;
        bool ireg_used = false, preg_used = false, oreg_used = false;
        ulong32 ireg_clk = ZEN_ALL_ONES, preg_clk = ZEN_ALL_ONES, oreg_clk = ZEN_ALL_ONES;
        ulong32 ireg_clr = ZEN_ALL_ONES, preg_clr = ZEN_ALL_ONES, oreg_clr = ZEN_ALL_ONES;
    };
    // Records of the Grendal and RLX models (their fields come with those models).
    struct MAC_ROUND_STATS;
    struct MAC_SAT_STATS;
    struct MAC_CASCADE_STATS;
    struct MAC_ADD_SUB_STATS;
    struct MAC_LOOPBACK_STATS;
    struct MAC_CHAINOUT_STATS;
    struct MAC_SWITCH_INPUT_STATS;
    struct MAC_CHAININ_ZERO_STATS;

    using SOURCE_LINES = std::vector<MAC_SOURCE_SIGNAL_DATA>;
    using OUTPUT_LINES = std::vector<MAC_OUTPUT_DATA>;
    using REG_STATS_LIST = std::vector<MAC_SIGNAL_REG_STATS>;
    using REG_CONTROL_LIST = std::vector<ulong32>;

    ASM_SINGLE_MAC_MODEL(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                         bool skip_scan_chain_clock_check);
    ASM_SINGLE_MAC_MODEL(const ASM_SINGLE_MAC_MODEL& other);
    ASM_SINGLE_MAC_MODEL& operator=(const ASM_SINGLE_MAC_MODEL&) = delete;
    ~ASM_SINGLE_MAC_MODEL() override;

    // ---- what the MAC model drives ----
    virtual void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 mult_z_loc, ulong32 block_x,
                                       ulong32 block_y) = 0;
    virtual void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 row) = 0;
    virtual void process_end_of_phase(DEV_LOCATION& block_location) = 0;
    using ASM_MODEL::process_end_of_phase;

    // ---- the family's answers ----
    virtual bool mode_has_fixara_style_shifting() const { return false; }
    virtual ASM_MAC_MODE_ENUM get_mode(ulong32 row) const = 0;
    virtual bool get_reset_pipeline(ulong32) const {
        export_error("Shouldn't test for loadable accum here", __LINE__);
    }
    virtual ulong32 get_base_width(ulong32 row) const = 0;
    virtual ulong32 get_num_rows() const { export_error("shouldnt be called here", __LINE__); }
    virtual const long32* get_map(CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE, ulong32) const {
        export_error("shouldnt be called here", __LINE__);
    }
    virtual ulong32 look_up_round_bias(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_round_position(ulong32, bool&, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_sat_asymmetric(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_sat_position(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_symsat_pos_sel(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_cascade(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_cascade_1st(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_cascade_out(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_cascade_tapout(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual long32 look_up_scanouta_reg(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual long32 look_up_scanouta_clock(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_first_level_add_sub(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_second_level_add_sub(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_loopback(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_chainout(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_chainin_zero(ulong32, bool&) const { return illegal_family(__LINE__); }
    virtual ulong32 look_up_switch_inputs(ulong32, bool&) const { return illegal_family(__LINE__); }

    // ---- const look-ups of the setting groups ----
    bool is_used() const { return m_is_used; }
    bool is_connected_grow_lower_ireg_to_grow_lower_out() const {
        return m_connect_grow_lower_ireg_to_grow_lower_out;
    }
    bool is_connected_grow_upper_ireg_to_hrow_lower_out() const {
        return m_connect_grow_upper_ireg_to_hrow_lower_out;
    }
    bool is_connected_hrow_lower_ireg_to_grow_upper_out() const {
        return m_connect_hrow_lower_ireg_to_grow_upper_out;
    }
    bool is_connected_hrow_upper_ireg_to_hrow_upper_out() const {
        return m_connect_hrow_upper_ireg_to_hrow_upper_out;
    }
    // Whether the block's mode matches the mode that a DSP arch-group block type stands for (0 and 41:
    // always).
    bool is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    const ASM_MAC_ROW_DATA_REG_STATS& look_up_row_reg_stats(ulong32 row_index) const {
        if (row_index >= m_row_data_reg_stats.size())
            MSG_INTERNAL_ERROR::report("row_index < m_row_data_reg_stats.size()", "ASMMAC",
                                       "comp/h/asmmac_export", __LINE__);
        return m_row_data_reg_stats[row_index];
    }
    // Null when the line is unused or has no routed source.
    const CDB_RE_NODE* look_up_row_data_source(ulong32 row_index, ulong32 line_index) const;
    bool look_up_row_data_stats(ulong32 row_index, ulong32 line_index, bool& inverted) const;
    ulong32 look_up_row_output_logical_index(ulong32 row_index, ulong32 driver_index) const;
    bool look_up_row_output_stats(ulong32 row_index, ulong32 driver_index, bool& inverted) const;
    const CDB_RE_NODE* look_up_port_source(MAC_INPUT_PORT_TYPE type, ulong32 line_index) const;
    bool look_up_port_stats(MAC_INPUT_PORT_TYPE type, ulong32 line_index, bool& inverted) const;
    const MAC_SIGNAL_REG_STATS& look_up_signal_reg_stats(MAC_INPUT_PORT_TYPE type, ulong32 line_index) const;
    ulong32 look_up_reg_control_stats(MAC_REG_CONTROL_TYPE type, ulong32 line_index) const;

    // Read-only views for checks and tests.
    ulong32 get_num_data_rows() const { return static_cast<ulong32>(m_row_data_lines.size()); }
    ulong32 get_num_output_rows() const { return static_cast<ulong32>(m_row_outputs.size()); }
    bool has_input_list(MAC_INPUT_PORT_TYPE type) const { return m_mac_input_lists.count(type) != 0; }
    bool has_reg_stats_list(MAC_INPUT_PORT_TYPE type) const { return m_mac_reg_stats_lists.count(type) != 0; }

    // ---- statics ----
    // The multiplier whose scan-out feeds this input bus of `mult` bit for bit; null for none.
    static CDB_ATOM_NODE* get_scan_in_mult_extra(const CDB_ATOM_NODE* mult, DB_INPUT_PORT_TYPE port);
    // The block, the local row and the block's coordinates of a multiplier at mult_location.
    static void calculate_mac_stats_for_mult(const CDB_ATOM_NODE* mult, const DEV_LOCATION& mult_location,
                                             const DEV_DIE_INFO* die_info, ulong32& block, ulong32& row,
                                             ulong32& block_x, ulong32& block_y, CUT_MAC_MODE_ENUM mode);

    // For the atom being cached: the physical CE, CLK and CLR line of each of its logical indexes. Shared
    // by every single-MAC model; they live from the first model's construction to the last model's
    // destruction. Each holds at least 4 entries (the row statistics' bound), the unused ones -1.
    static long32* s_ce_logical_to_physical_map;
    static long32* s_clk_logical_to_physical_map;
    static long32* s_clr_logical_to_physical_map;

protected:
    // ---- the family's caching steps ----
    virtual void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) = 0;
    virtual void cache_mac_out_input_signals(CDB_ATOM_NODE*, ulong32) { unsupported(__LINE__); }
    virtual void cache_mac_out_input_signals_for_output_only_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_output_only_9x9_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_output_only_12x12_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_output_only_18x18_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_accum_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_1adder_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_loopback_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_2adder_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_2adder_mode(CDB_ATOM_NODE*) { unsupported(__LINE__); }
    virtual void cache_mac_out_input_signals_for_2adder_chainout_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_accum_chainout_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_36x36_mult_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_36x36_mult_mode(CDB_ATOM_NODE*) { unsupported(__LINE__); }
    virtual void cache_mac_out_input_signals_for_dynamic_mode(CDB_ATOM_NODE*) { unsupported(__LINE__); }
    virtual void cache_mac_out_input_signals_for_shift_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_mac_out_input_signals_for_double_mode(CDB_ATOM_NODE*, ulong32) {
        unsupported(__LINE__);
    }
    virtual void cache_input_scan_chain_data(CDB_ATOM_NODE*, const SOURCE_LINES&, ASM_MAC_ROW_DATA_REG_STATS&,
                                             DB_INPUT_PORT_TYPE, ulong32, ulong32, ulong32, ulong32) {
        unsupported_mode(__LINE__);
    }
    virtual void cache_output_scan_chain_data(CDB_ATOM_NODE*, DB_OUTPUT_PORT_TYPE, ulong32, ulong32, ulong32,
                                              ulong32) {
        unsupported_mode(__LINE__);
    }
#define ASMMAC_OUTPUT_DATA_DEFAULT(name)                                                                     \
    virtual void name(CDB_ATOM_NODE*, ulong32, ulong32) {                                                    \
        unsupported_mode(__LINE__);                                                                          \
    }
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_output_only_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_output_only_9x9_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_output_only_12x12_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_output_only_18x18_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_accum_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_1adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_18x18_1adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_9x9_1adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_looopback_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_2adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_18x18_2adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_9x9_2adder_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_2adder_chainout_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_accum_chainout_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_36x36_mult_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_dynamic_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_shift_mode)
    ASMMAC_OUTPUT_DATA_DEFAULT(cache_mac_out_output_data_for_double_mode)
#undef ASMMAC_OUTPUT_DATA_DEFAULT
    // Register records of a control signal (no family overrides them).
    virtual void cache_mac_signal_ireg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                             DB_INPUT_PORT_TYPE port);
    virtual void cache_mac_signal_preg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom, bool used,
                                             ulong32 clk, ulong32 clr);
    virtual void cache_mac_signal_preg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                             DB_INPUT_PORT_TYPE port);
    virtual void cache_mac_signal_oreg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                             DB_INPUT_PORT_TYPE port);
    virtual void cache_round_stats(ulong32, ASM_MAC_MODE_ENUM, CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE) {}
    virtual void cache_sat_stats(ulong32, ASM_MAC_MODE_ENUM, CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE,
                                 DB_INPUT_PORT_TYPE, bool) {}
    virtual void cache_cascade_stats(MAC_CASCADE_STATS&, ulong32, ulong32, CDB_ATOM_NODE*) {}
    virtual void cache_first_level_add_sub_stats(MAC_ADD_SUB_STATS&, ulong32, ASM_MAC_MODE_ENUM,
                                                 CDB_ATOM_NODE*) {}
    virtual void cache_second_level_add_sub_stats(MAC_ADD_SUB_STATS&, ulong32, CDB_ATOM_NODE*) {}
    virtual void verify_chainout_location(CDB_ATOM_NODE*) {}
    virtual void cache_chainin_zero_stats(MAC_CHAININ_ZERO_STATS&, CDB_ATOM_NODE*) {}
    virtual void cache_switch_input_stats(MAC_SWITCH_INPUT_STATS&, ulong32, ulong32, bool, CDB_ATOM_NODE*) {}

    // ---- shared caching helpers ----
    ulong32 look_up_physical(const long32* logical_to_physical_map, ulong32 logical_index) const;
    void set_input_via_invert(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                              ulong32 index, bool invert);
    bool probe_db_input(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                        ulong32 index) const;
    bool probe_db_input_bypass_scan_sel(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom,
                                        DB_INPUT_PORT_TYPE port, ulong32 index) const;
    void assert_no_input(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 index);
    void cache_register_controls(SOURCE_LINES& lines, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                 long32* logical_to_physical_map, ulong32 block_y);
    void assign_register_control_to_cache(const MAC_SOURCE_SIGNAL_DATA& signal, SOURCE_LINES& lines,
                                          ulong32 physical_index, ulong32 logical_index,
                                          long32* logical_to_physical_map, DB_INPUT_PORT_TYPE port);
    ulong32 assign_const_clk_and_ce_to_cache(const MAC_SOURCE_SIGNAL_DATA& clk_signal,
                                             const MAC_SOURCE_SIGNAL_DATA& ce_signal);
    // The physical line of a routed register control (the RLX model reads it from the driving element).
    virtual ulong32 look_up_register_control_physical_index(const CDB_RE_OBJECT* source,
                                                            DB_INPUT_PORT_TYPE port, ulong32 block_y) const;
    void check_pia_connection(const MAC_SOURCE_SIGNAL_DATA& signal, const DEV_LOCATION& block_location,
                              ulong32 row_offset) const;
    void cache_mac_driver_data(CDB_RE_NODE* driver, ulong32 block_y, ulong32 row, ulong32 logical_index,
                               bool inverted);

    // The input list of a port kind (internal error when the block has none).
    SOURCE_LINES& input_list(MAC_INPUT_PORT_TYPE type);
    REG_STATS_LIST& reg_stats_list(MAC_INPUT_PORT_TYPE type);

    // ---- the caches, in the documented order ----
    bool m_skip_scan_chain_clock_check;
    bool m_is_used = false;
    bool m_connect_grow_lower_ireg_to_grow_lower_out = false;
    bool m_connect_grow_upper_ireg_to_hrow_lower_out = false;
    bool m_connect_hrow_lower_ireg_to_grow_upper_out = false;
    bool m_connect_hrow_upper_ireg_to_hrow_upper_out = false;
    SOURCE_LINES m_add_nsub_lines, m_ce_lines, m_clk_lines, m_clr_lines, m_sign_lines, m_zero_acc_lines;
    std::map<MAC_INPUT_PORT_TYPE, SOURCE_LINES*> m_mac_input_lists;
    std::vector<SOURCE_LINES> m_row_data_lines;
    std::vector<OUTPUT_LINES> m_row_outputs;
    REG_STATS_LIST m_add_nsub_reg_stats, m_sign_reg_stats, m_zero_acc_reg_stats;
    std::map<MAC_INPUT_PORT_TYPE, REG_STATS_LIST*> m_mac_reg_stats_lists;
    std::vector<ASM_MAC_ROW_DATA_REG_STATS> m_row_data_reg_stats;
    std::map<MAC_REG_CONTROL_TYPE, REG_CONTROL_LIST*> m_mac_reg_control_lists;
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& m_secondary_input_interfaces;
    bool m_two_rows_per_height = false;
    bool m_four_rows_per_height = false;

private:
    [[noreturn]] static void export_error(const char* text, int line) {
        MSG_INTERNAL_ERROR::report(text, "ASMMAC", "comp/h/asmmac_export", line);
    }
    [[noreturn]] static ulong32 illegal_family(int line) {
        export_error("Illegal family", line);
    }
    [[noreturn]] static void unsupported(int line) {
        export_error("Unsupported", line);
    }
    [[noreturn]] static void unsupported_mode(int line) {
        export_error("Unsupported Mode", line);
    }

    void bind_lists();
    // The physical lines a moved constant register control leaves: the clocks (and the enables that
    // share them) or the clears.
    enum class MOVED_LINES { CLOCK, CLEAR };
    // Every reference to physical line `from` of that kind in the block's caches becomes `to`: the
    // entries of the logical-to-physical maps (each with its size) but the one of the logical index
    // being assigned, the row stats, the registers of every control signal and the register-control
    // lists.
    void move_line_references(MOVED_LINES lines, ulong32 from, ulong32 to, ulong32 except_logical_index,
                              std::initializer_list<std::pair<long32*, ulong32>> maps);
    static void acquire_static_maps(ulong32 ce_count, ulong32 clk_count, ulong32 clr_count);
    static void release_static_maps();
    // Entries of a static map (its lines' count) or 196's count for a family's own map.
    ulong32 map_size(const long32* logical_to_physical_map, const char*& bound_text) const;

    static ulong32 s_model_count;
    static ulong32 s_ce_map_size, s_clk_map_size, s_clr_map_size;
};

// The Korrin DSP-block model: one mode and one base width for the whole block.
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_KRN : public ASM_SINGLE_MAC_MODEL {
public:
    ASM_SINGLE_MAC_MODEL_KRN(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                             bool skip_scan_chain_clock_check);
    ASM_SINGLE_MAC_MODEL_KRN(const ASM_SINGLE_MAC_MODEL_KRN& other);
    ~ASM_SINGLE_MAC_MODEL_KRN() override;

    void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 sub_location, ulong32 block_x,
                               ulong32 block_y) override;
    void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 index) override;
    void process_end_of_phase(DEV_LOCATION& block_location) override;
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;
    ASM_MAC_MODE_ENUM get_mode(ulong32) const override { return m_mode; }
    ulong32 get_base_width(ulong32) const override { return m_base_width; }

    // What the multiplier scan chains of the Korrin and the Tavix blocks differ in (one row per family).
    struct SCAN_CHAIN_RULES;

protected:
    void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_input_signals(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_input_scan_chain_data(CDB_ATOM_NODE* mult, const SOURCE_LINES& lines,
                                     ASM_MAC_ROW_DATA_REG_STATS& stats, DB_INPUT_PORT_TYPE port, ulong32 row,
                                     ulong32 sub_location, ulong32 block_x, ulong32 block_y) override;
    void cache_output_scan_chain_data(CDB_ATOM_NODE* mult, DB_OUTPUT_PORT_TYPE port, ulong32 row,
                                      ulong32 sub_location, ulong32 block_x, ulong32 block_y) override;
    void cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                        ulong32 index) override;
    void cache_mac_out_output_data_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                  ulong32 index) override;
    void cache_mac_out_output_data_for_18x18_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                         ulong32 index) override;
    void cache_mac_out_output_data_for_9x9_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;
    void cache_mac_out_output_data_for_18x18_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                         ulong32 index) override;
    void cache_mac_out_output_data_for_9x9_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;
    void cache_mac_out_output_data_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;

    // The register controls of an atom (enables, clocks, clears) and the check that an enable shares its
    // clock's physical line.
    void check_register_controls(CDB_ATOM_NODE* atom, ulong32 block_y);
    // What every multiplier of the family starts with: its product feeds one mac_out, the fundamentals
    // of the two are cached, its register controls checked and its two sign inputs probed and recorded.
    void begin_mac_mult(CDB_ATOM_NODE* mult, ulong32 block_y);

    // The rules of the base family (null for a family without multiplier scan chains).
    static const SCAN_CHAIN_RULES* scan_chain_rules();
    const SCAN_CHAIN_RULES* m_scan_rules;

    ulong32 m_base_width = 0;
    ASM_MAC_MODE_ENUM m_mode = ASM_MAC_MODE_UNSET;

private:
    // Ties a Tavix scan-select element to a constant when it has no source (no-op on Korrin).
    void tie_scan_select(CDB_ATOM_NODE* atom, MAC_INPUT_PORT_TYPE list, ulong32 element, int port, bool value);
    // Sets a scan-in flag of a row by the family's rule.
    void record_scan_in(ASM_MAC_ROW_DATA_REG_STATS& stats, bool lower, bool scanned);
    // A scan output to general routing: the halves it uses by mode, width and sub-location.
    void set_up_scan_out(CDB_ATOM_NODE* mult, ASM_MAC_MODE_ENUM mode, ulong32 row, ulong32 sub_location,
                         ulong32 width, DB_OUTPUT_PORT_TYPE port, bool* in_use);
    // The connection flag, scan-in flag, data lines and output lines of one scan-out half.
    void use_scan_out_half(CDB_ATOM_NODE* mult, int half, bool mark, DB_OUTPUT_PORT_TYPE port);
    // The logical index of the output line that a scan-out bit reaches general routing on.
    void assign_scan_out_line(const CDB_RE_NODE* line_element, ulong32 bit, ulong32 width,
                              DB_OUTPUT_PORT_TYPE port, ulong32 block_y, const bool* in_use);
};

// The Tavix DSP-block model: a base width and a mode per multiplier row; each multiplier row holds two
// line rows (A side 2r, B side 2r + 1).
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_TVX : public ASM_SINGLE_MAC_MODEL_KRN {
public:
    ASM_SINGLE_MAC_MODEL_TVX(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                             bool skip_scan_chain_clock_check);
    ASM_SINGLE_MAC_MODEL_TVX(const ASM_SINGLE_MAC_MODEL_TVX& other);
    ~ASM_SINGLE_MAC_MODEL_TVX() override;

    void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 sub_location, ulong32 block_x,
                               ulong32 block_y) override;
    void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 index) override;
    void process_end_of_phase(DEV_LOCATION& block_location) override;
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;
    ASM_MAC_MODE_ENUM get_mode(ulong32 row) const override;
    ulong32 get_base_width(ulong32 row) const override;
    // Half 0 or 1; any other half is an internal error.
    bool get_reset_pipeline(ulong32 half) const override;

protected:
    void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_input_signals_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_2adder_mode(CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_input_signals_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_input_signals_for_dynamic_mode(CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                        ulong32 index) override;
    void cache_mac_out_output_data_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                  ulong32 index) override;
    void cache_mac_out_output_data_for_18x18_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                         ulong32 index) override;
    void cache_mac_out_output_data_for_9x9_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;
    void cache_mac_out_output_data_for_18x18_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                         ulong32 index) override;
    void cache_mac_out_output_data_for_9x9_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;
    void cache_mac_out_output_data_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                       ulong32 index) override;
    void cache_mac_out_output_data_for_dynamic_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                    ulong32 index) override;

    std::vector<ulong32> m_base_widths;
    std::vector<ASM_MAC_MODE_ENUM> m_modes;
    bool m_reset_pipeline[2] = {false, false};

private:
    void bind_tavix_lists();
    // The output registers of line rows [first, last] (both halves).
    void record_output_rows(CDB_ATOM_NODE* mac_out, ulong32 first, ulong32 last);

    SOURCE_LINES m_smode_lines, m_roundac_lines, m_roundrs_lines, m_satac_lines, m_satrs_lines,
        m_scan_lower_lines, m_scan_upper_lines;
    REG_STATS_LIST m_smode_reg_stats, m_roundac_reg_stats, m_roundrs_reg_stats, m_satac_reg_stats,
        m_satrs_reg_stats;
};

// The Parvex DSP-block model: one 18 x 18 multiplier per row (or two 9 x 9 at sub-positions 0 and 1), its
// output register the row's pipeline register, and output-only mac_outs.
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_PVX : public ASM_SINGLE_MAC_MODEL_KRN {
public:
    ASM_SINGLE_MAC_MODEL_PVX(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                             bool skip_scan_chain_clock_check);
    ASM_SINGLE_MAC_MODEL_PVX(const ASM_SINGLE_MAC_MODEL_PVX& other);
    ~ASM_SINGLE_MAC_MODEL_PVX() override;

    void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 sub_location, ulong32 block_x,
                               ulong32 block_y) override;
    void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 index) override;
    void process_end_of_phase(DEV_LOCATION& block_location) override;
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;
    ASM_MAC_MODE_ENUM get_mode(ulong32 row) const override;
    ulong32 get_base_width(ulong32 row) const override;
    // Half 0 or 1 (always false); any other half is an internal error.
    bool get_reset_pipeline(ulong32 half) const override;

protected:
    void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) override;
    void cache_mac_out_output_data_for_output_only_mode(CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                                        ulong32 index) override;

    bool m_reset_pipeline[2] = {false, false};
    std::vector<ulong32> m_base_widths;
    std::vector<ASM_MAC_MODE_ENUM> m_modes;
};

// ---- the Grendal and RLX models ----

// A statistic record of the Grendal and RLX models: a flag byte (bit 0: the record was written; a record
// kind may name more bits) and N 32-bit values, all 0 until written.
template <int N> struct ASM_MAC_STATS_RECORD {
    static const unsigned char IS_SET = 1;
    unsigned char flags = 0;
    ulong32 values[N] = {};

    bool test(unsigned char bit) const { return (flags & bit) != 0; }
    void mark(unsigned char bit) { flags = static_cast<unsigned char>(flags | bit); }
    // The first value under `bit` is stored and sets the bit; a later one must equal it, else `text`.
    void set_or_compare(int field, unsigned char bit, ulong32 value, const char* text) {
        if (!test(bit)) {
            values[field] = value;
            mark(bit);
        } else if (values[field] != value) {
            MSG_INTERNAL_ERROR::report(text, "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__);
        }
    }
};

// A list of statistic records of fixed size; an index at or past its end is the internal error
// `range_text`.
template <typename RECORD> class ASM_MAC_STATS_LIST {
public:
    ASM_MAC_STATS_LIST(ulong32 size, const char* range_text) : m_records(size), m_range_text(range_text) {}
    RECORD& at(ulong32 index) {
        check(index);
        return m_records[index];
    }
    const RECORD& at(ulong32 index) const {
        check(index);
        return m_records[index];
    }
    ulong32 size() const { return static_cast<ulong32>(m_records.size()); }

private:
    void check(ulong32 index) const {
        if (index >= m_records.size())
            MSG_INTERNAL_ERROR::report(m_range_text, "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__);
    }
    std::vector<RECORD> m_records;
    const char* m_range_text;
};

// Per row: the round mode (bias) and, in the record of the half's even row, the half's round position.
struct ASM_SINGLE_MAC_MODEL::MAC_ROUND_STATS : ASM_MAC_STATS_RECORD<2> {
    enum FIELD { BIAS, POSITION };
    static const unsigned char SYMSAT_POSITION = 2; // the position was fixed by symmetric saturation
};
// Per row: asymmetric or not; in the even row's record the half's position and symmetric LSB choice.
struct ASM_SINGLE_MAC_MODEL::MAC_SAT_STATS : ASM_MAC_STATS_RECORD<3> {
    enum FIELD { ASYMMETRIC, POSITION, SYMSAT_POS_SEL };
};
// Per cascade group of four multipliers; each field has its own set bit (1 << field). scanouta_reg and
// scanouta_clock are signed; scanouta_clock is -1 until a clock is known.
struct ASM_SINGLE_MAC_MODEL::MAC_CASCADE_STATS : ASM_MAC_STATS_RECORD<6> {
    enum FIELD { CASCADE, CASCADE_1ST, CASCADE_OUT, CASCADE_TAPOUT, SCANOUTA_REG, SCANOUTA_CLOCK };
    static unsigned char bit(FIELD field) { return static_cast<unsigned char>(1u << field); }
    MAC_CASCADE_STATS() { values[SCANOUTA_CLOCK] = ZEN_ALL_ONES; }
};
struct ASM_SINGLE_MAC_MODEL::MAC_ADD_SUB_STATS : ASM_MAC_STATS_RECORD<1> {
    enum FIELD { SUBTRACT };
};
struct ASM_SINGLE_MAC_MODEL::MAC_LOOPBACK_STATS : ASM_MAC_STATS_RECORD<1> {
    enum FIELD { LOOPBACK };
};
struct ASM_SINGLE_MAC_MODEL::MAC_CHAINOUT_STATS : ASM_MAC_STATS_RECORD<1> {
    enum FIELD { CHAINOUT };
};
struct ASM_SINGLE_MAC_MODEL::MAC_SWITCH_INPUT_STATS : ASM_MAC_STATS_RECORD<1> {
    enum FIELD { SWITCH_INPUTS };
};
struct ASM_SINGLE_MAC_MODEL::MAC_CHAININ_ZERO_STATS : ASM_MAC_STATS_RECORD<1> {
    enum FIELD { CHAININ_ZERO };
};

// What sets the RLX model apart from the Grendal one; the two are one implementation over this.
struct ASM_MAC_TWIN_TRAITS {
    bool structured_asic;       // RLX: row positions by mode, one multiplier per row, no end-of-phase check
    ulong32 max_mac_out_index;  // 7 (Grendal) or 3 (RLX)
    ulong32 second_data_record; // offset of a two-row mode's second record from 4r (4), or the record (1)
};

// The DSP-block model of the Grendal families (42, 50, 51) and, through its traits, of RLX (31, 32):
// a mode per row, a base width per half, the round, saturate, loop-zero, zero-chain-out, shift and rotate
// lines with their registers, the per-row register-control lines and the statistics the setting groups
// read.
class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_TWIN : public ASM_SINGLE_MAC_MODEL {
public:
    ~ASM_SINGLE_MAC_MODEL_TWIN() override;

    void process_atom_mac_mult(CDB_ATOM_NODE* mult, ulong32 row, ulong32 mult_z_loc, ulong32 block_x,
                               ulong32 block_y) override;
    void process_atom_mac_out(CDB_ATOM_NODE* mac_out, ulong32 block_y, ulong32 mac_out_index) override;
    void process_end_of_phase(DEV_LOCATION& block_location) override;
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;

    bool mode_has_fixara_style_shifting() const override;
    ASM_MAC_MODE_ENUM get_mode(ulong32 row) const override;
    ulong32 get_base_width(ulong32 half) const override;
    ulong32 get_num_rows() const override;
    const long32* get_map(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 index) const override;

    ulong32 look_up_round_bias(ulong32 row, bool& is_set) const override;
    ulong32 look_up_round_position(ulong32 row, bool& is_set, bool& symsat_position) const override;
    ulong32 look_up_sat_asymmetric(ulong32 row, bool& is_set) const override;
    ulong32 look_up_sat_position(ulong32 row, bool& is_set) const override;
    ulong32 look_up_symsat_pos_sel(ulong32 row, bool& is_set) const override;
    ulong32 look_up_cascade(ulong32 half, bool& is_set) const override;
    ulong32 look_up_cascade_1st(ulong32 half, bool& is_set) const override;
    ulong32 look_up_cascade_out(ulong32 half, bool& is_set) const override;
    ulong32 look_up_cascade_tapout(ulong32 half, bool& is_set) const override;
    long32 look_up_scanouta_reg(ulong32 half, bool& is_set) const override;
    long32 look_up_scanouta_clock(ulong32 half, bool& is_set) const override;
    ulong32 look_up_first_level_add_sub(ulong32 row, bool& is_set) const override;
    ulong32 look_up_second_level_add_sub(ulong32 half, bool& is_set) const override;
    ulong32 look_up_loopback(ulong32 half, bool& is_set) const override;
    ulong32 look_up_chainout(ulong32 half, bool& is_set) const override;
    ulong32 look_up_chainin_zero(ulong32 half, bool& is_set) const override;
    ulong32 look_up_switch_inputs(ulong32 row, bool& is_set) const override;

    bool checks_fixara_36x36() const { return m_check_fixara_36x36; }
    const ASM_MAC_TWIN_TRAITS& traits() const { return m_traits; }

protected:
    ASM_SINGLE_MAC_MODEL_TWIN(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                              bool skip_scan_chain_clock_check, const ASM_MAC_TWIN_TRAITS& traits);
    ASM_SINGLE_MAC_MODEL_TWIN(const ASM_SINGLE_MAC_MODEL_TWIN&) = delete;

    void cache_fundamentals(CDB_ATOM_NODE* mult, CDB_ATOM_NODE* mac_out) override;
    ulong32 look_up_register_control_physical_index(const CDB_RE_OBJECT* source, DB_INPUT_PORT_TYPE port,
                                                    ulong32 block_y) const override;

    // The mac_out's operations of each mode (one table of steps per mode over shared steps).
    using ASM_SINGLE_MAC_MODEL::cache_mac_out_input_signals_for_2adder_mode;
    using ASM_SINGLE_MAC_MODEL::cache_mac_out_input_signals_for_36x36_mult_mode;
    void cache_mac_out_input_signals_for_output_only_9x9_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_output_only_12x12_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_output_only_18x18_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_1adder_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_loopback_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_accum_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_accum_chainout_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_2adder_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_2adder_chainout_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_36x36_mult_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_shift_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_input_signals_for_double_mode(CDB_ATOM_NODE* mac_out, ulong32 index) override;
    void cache_mac_out_output_data_for_output_only_9x9_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_output_only_12x12_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_output_only_18x18_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_1adder_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    virtual void cache_mac_out_output_data_for_loopback_mode(CDB_ATOM_NODE*, ulong32, ulong32);
    void cache_mac_out_output_data_for_accum_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_accum_chainout_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_2adder_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_2adder_chainout_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_36x36_mult_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_shift_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;
    void cache_mac_out_output_data_for_double_mode(CDB_ATOM_NODE*, ulong32, ulong32) override;

    // Round, saturation and cascade; adders, chains and switched inputs.
    void cache_round_stats(ulong32 mac_out_index, ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom,
                           DB_INPUT_PORT_TYPE round_port) override;
    void cache_sat_stats(ulong32 mac_out_index, ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom,
                         DB_INPUT_PORT_TYPE sat_port, DB_INPUT_PORT_TYPE round_port, bool lsb_must_be_bit_0) override;
    void cache_cascade_stats(MAC_CASCADE_STATS& stats, ulong32 row, ulong32 z, CDB_ATOM_NODE* mult) override;
    void cache_first_level_add_sub_stats(MAC_ADD_SUB_STATS& stats, ulong32 index, ASM_MAC_MODE_ENUM mode,
                                         CDB_ATOM_NODE* atom) override;
    void cache_second_level_add_sub_stats(MAC_ADD_SUB_STATS& stats, ulong32 row, CDB_ATOM_NODE* atom) override;
    void verify_chainout_location(CDB_ATOM_NODE* atom) override;
    void cache_chainin_zero_stats(MAC_CHAININ_ZERO_STATS& stats, CDB_ATOM_NODE* atom) override;
    void cache_switch_input_stats(MAC_SWITCH_INPUT_STATS& stats, ulong32 row, ulong32 z, bool is_double,
                                  CDB_ATOM_NODE* atom) override;

    ulong32 calculate_round_position(ASM_MAC_MODE_ENUM mode, DB_INPUT_PORT_TYPE port, CDB_ATOM_NODE* atom) const;
    ulong32 calculate_sat_position(ASM_MAC_MODE_ENUM mode, DB_INPUT_PORT_TYPE port, CDB_ATOM_NODE* atom) const;

    // ---- helpers ----
    ulong32 get_register_control_port_offset(const CDB_RE_NODE* node) const;
    void cache_atom_register_controls(CDB_ATOM_NODE* atom, ulong32 block_y);
    void copy_maps(std::vector<long32>& clk_map, std::vector<long32>& clr_map) const;
    ASM_MAC_ROW_DATA_REG_STATS& row_reg_stats(ulong32 row_index);
    void cache_scanout_to_general_routing(CDB_ATOM_NODE* mult, ulong32 row, ulong32 z);
    void cache_structured_asic_cell(CDB_ATOM_NODE* mac_out);
    // A register of `atom` that takes `line` on `row`: every register of one kind on a row takes one line, so
    // a second line is refused, naming the atom.
    void check_control(MAC_REG_CONTROL_TYPE type, ulong32 row, bool used, ulong32 line, const char* word,
                       const CDB_ATOM_NODE* atom);
    void check_sign_and_data(ulong32 row, ulong32 line_a, ulong32 line_b, bool clear, const CDB_ATOM_NODE* mult);
    void check_output_registers(int family, bool clear, ulong32 mac_out_index, ASM_MAC_MODE_ENUM mode,
                                const CDB_ATOM_NODE* mac_out);
    void check_fixara_36x36_registers(CDB_ATOM_NODE* mac_out);
    static CDB_ATOM_NODE* driving_mult(const CDB_ATOM_NODE* mac_out, int port);
    void cache_mac_out_for_mode(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                ulong32 mac_out_index);
    void cache_input_signals(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, ulong32 mac_out_index);
    void cache_output_data(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, ulong32 mac_out_index);
    static bool is_tied_off(const CDB_ATOM_NODE* atom, int port);
    bool probe_control(MAC_INPUT_PORT_TYPE list, ulong32 entry, CDB_ATOM_NODE* atom, int port, unsigned registers);
    void cache_adder_mode(MAC_ADD_SUB_STATS& stats, int setting, CDB_ATOM_NODE* atom);
    void check_scan_out_routing(CDB_ATOM_NODE* mult, ulong32 row, ulong32 z, bool last, bool mode_9,
                                unsigned fanouts);

    using ROUND_LIST = ASM_MAC_STATS_LIST<MAC_ROUND_STATS>;
    using SAT_LIST = ASM_MAC_STATS_LIST<MAC_SAT_STATS>;
    using CASCADE_LIST = ASM_MAC_STATS_LIST<MAC_CASCADE_STATS>;
    using ADD_SUB_LIST = ASM_MAC_STATS_LIST<MAC_ADD_SUB_STATS>;
    using LOOPBACK_LIST = ASM_MAC_STATS_LIST<MAC_LOOPBACK_STATS>;
    using CHAINOUT_LIST = ASM_MAC_STATS_LIST<MAC_CHAINOUT_STATS>;
    using SWITCH_INPUT_LIST = ASM_MAC_STATS_LIST<MAC_SWITCH_INPUT_STATS>;
    using CHAININ_ZERO_LIST = ASM_MAC_STATS_LIST<MAC_CHAININ_ZERO_STATS>;

    const ASM_MAC_TWIN_TRAITS m_traits;
    bool m_check_fixara_36x36 = false;
    std::vector<ulong32> m_base_widths;
    std::vector<ASM_MAC_MODE_ENUM> m_modes;
    SOURCE_LINES m_roundac_lines, m_satac_lines, m_loopzero_lines, m_zero_chainout_lines, m_shftr_lines,
        m_rotate_lines;
    REG_STATS_LIST m_roundac_reg_stats, m_satac_reg_stats, m_loopzero_reg_stats, m_zero_chainout_reg_stats,
        m_shftr_reg_stats, m_rotate_reg_stats;
    ROUND_LIST m_round_stats;
    SAT_LIST m_sat_stats;
    CASCADE_LIST m_cascade_stats;
    ADD_SUB_LIST m_first_level_add_sub_stats;
    ADD_SUB_LIST m_second_level_add_sub_stats;
    LOOPBACK_LIST m_loopback_stats;
    CHAINOUT_LIST m_chainout_stats;
    SWITCH_INPUT_LIST m_switch_input_stats;
    CHAININ_ZERO_LIST m_chainin_zero_stats;
    REG_CONTROL_LIST m_reg_controls[6];
    // RLX: the physical clear and clock line of each logical index of the mac_out and of the multiplier of
    // each of the four rows; -1 until an atom fixes it (a read of -1 is an internal error).
    std::vector<long32> m_out_clr_map, m_out_clk_map;
    std::vector<long32> m_mult_clr_maps[4], m_mult_clk_maps[4];
    bool m_fixara_style_shifting = false;
};

class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_GRENDAL : public ASM_SINGLE_MAC_MODEL_TWIN {
public:
    ASM_SINGLE_MAC_MODEL_GRENDAL(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                                 bool skip_scan_chain_clock_check);
};

class BITSDSP_EXPORT ASM_SINGLE_MAC_MODEL_RLX : public ASM_SINGLE_MAC_MODEL_TWIN {
public:
    ASM_SINGLE_MAC_MODEL_RLX(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
                             bool skip_scan_chain_clock_check);
};

// The model of the DSP blocks of one compilation.
class BITSDSP_EXPORT ASM_MAC_MODEL : public ASM_MAC_MODEL_SPACE {
public:
    using SINGLE_MAC_MODEL_MAP = std::map<ulong32, ASM_SINGLE_MAC_MODEL*>;
    using const_iterator = SINGLE_MAC_MODEL_MAP::const_iterator;

    ASM_MAC_MODEL();
    ASM_MAC_MODEL(const ASM_MAC_MODEL&) = delete;
    ASM_MAC_MODEL& operator=(const ASM_MAC_MODEL&) = delete;
    ~ASM_MAC_MODEL() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    const ASM_SINGLE_MAC_MODEL* get_single_mac_model(ulong32 block) const {
        const const_iterator iter = m_mac_models.find(block);
        if (iter == m_mac_models.end())
            MSG_INTERNAL_ERROR::report("iter != m_mac_models.end()", "ASMMAC", "comp/h/asmmac_export",
                                       __LINE__);
        return iter->second;
    }
    const_iterator get_single_mac_model_begin() const { return m_mac_models.begin(); }
    const_iterator get_single_mac_model_end() const { return m_mac_models.end(); }
    // The model holding DSP output row `row` and the row's place inside that block.
    const ASM_SINGLE_MAC_MODEL* map_row_index_to_single_mac_model(ulong32 row, ulong32& local_row) const;
    // The same, null when the row's block has no model (the families whose models come with their first
    // atom).
    const ASM_SINGLE_MAC_MODEL* find_row_model(ulong32 row, ulong32& local_row) const;

    static ulong32 get_row_from_top(DEV_LOCATION atom_location, DEV_LOCATION block_location, ulong32 height);
    static void convert_mac_out_loc_to_mac_loc(DEV_LOCATION mac_out_location, DEV_LOCATION& mac_location);

protected:
    virtual void process_atom_mac_mult(CDB_ATOM_NODE* mult);
    virtual void process_atom_mac_out(CDB_ATOM_NODE* mac_out);
    ASM_SINGLE_MAC_MODEL* allocate_single_mac_model(ulong32 block, CUT_MAC_MODE_ENUM mode);

    SINGLE_MAC_MODEL_MAP m_mac_models;
    std::vector<MAC_SECONDARY_INPUT_INTERFACE> m_secondary_input_interfaces;
    bool m_skip_scan_chain_clock_check = false;
    const DEV_ELEMENT_DESC* m_mac_block_element = nullptr;
    const DEV_ELEMENT_DESC* m_mac_row_element = nullptr;
    bool m_use_z_coordinate = false;
};

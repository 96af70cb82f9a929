// The report utilities' logic statistics of a netlist, read by the logic-utilisation blocks of the
// resource usage summary: LUT and register statistics, the packing statistics and difficulty of the
// whitespace tracker, the ALM record, and the structured-ASIC and Korrin cell counts.
//
// The stand-in counts from the netlist: a LUT is a combinational logic cell (or a logic cell with a
// combinational output); its size is the number of its inputs driven by a source (at most 7); its mode
// is the atom's mode (0 normal, 1 extended LUT, 2 arithmetic, 3 shared arithmetic). Registers are
// register atoms and logic cells with a register output; a register placed outside a logic element is
// an I/O register. A LUT-RAM's address width is the number of its inputs driven by a source (1 to 6).
// Packing counts nothing unavailable until a test scripts the statistics.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CUT_RPT_ALE_COUNT;

class PLATFORM_EXPORT CUT_RPT_ATOM_STATS {
public:
    CUT_RPT_ATOM_STATS(const CDB_ATOM_NETLIST* netlist, DEV_FAMILY_ENUM family);

    // LUTs of exactly n inputs, n from 0 to 7 (0 outside).
    int get_nlut_count(int n) const;
    int get_lut_count() const { return m_luts; }
    int get_total_used_alut_count() const { return m_luts + m_lutrams; }
    int get_lutram_count() const { return m_lutrams; }
    // Memory LUTs of address width d, d from 1 to 6 (0 outside).
    int get_lutram_depth_count(int d) const;
    int get_lutreg_dff_count() const { return 0; }
    int get_dff_count() const { return m_dffs; }
    int get_lab_dff_count() const { return m_dffs - m_io_dffs; }
    int get_io_dff_count() const { return m_io_dffs; }
    int get_normal_mode_lut_count() const { return m_modes[0]; }
    int get_extended_mode_lut_count() const { return m_modes[1]; }
    int get_arithmetic_mode_lut_count() const { return m_modes[2]; }
    int get_shared_arithmetic_mode_lut_count() const { return m_modes[3]; }
    int get_wire_lut_count() const { return m_wire_luts; }
    int get_design_lab_ff_count() const { return get_lab_dff_count(); }
    int get_router_duplicated_lab_ff_count() const { return 0; }

private:
    int m_nluts[8] = {};
    int m_luts = 0;
    int m_lutrams = 0;
    int m_lutram_depths[7] = {};
    int m_dffs = 0;
    int m_io_dffs = 0;
    int m_modes[4] = {};
    int m_wire_luts = 0;
};

// Packing statistics, in the record's order.
struct CUT_ALE_UTILIZATION_STATISTICS {
    int32_t logic_utilization = 0;
    int32_t unavailable = 0;
    int32_t unavailable_memory_lab = 0;
    int32_t unread = 0;
    int32_t unavailable_unpartnered_7lut = 0;
    int32_t unavailable_unpartnered_6lut = 0;
    int32_t unavailable_unpartnered_5lut = 0;
    int32_t unavailable_lab_wide_signals = 0;
    int32_t unavailable_lab_input_limits = 0;
    int32_t unavailable_virtual_ios = 0;
    int32_t unavailable_location_constrained = 0;
    int32_t unavailable_misc = 0;
    int32_t recoverable = 0; // held negated
};

class PLATFORM_EXPORT CUT_RPT_WHITESPACE {
public:
    // 0 low, 1 medium, 2 high, 3 no fit; the stand-in says 0 until a test scripts a level.
    int get_clustering_difficulty_of_atoms(const CDB_ATOM_NETLIST* netlist) const;
    // The logic utilisation is the ALUTs used (LUTs and memory LUTs); nothing is unavailable.
    void get_logic_utilization_stats(CUT_ALE_UTILIZATION_STATISTICS& stats, const CDB_ATOM_NETLIST* netlist,
                                     const CUT_RPT_ATOM_STATS& atom_stats,
                                     const CUT_RPT_ALE_COUNT& ale_counts, bool no_fit, bool flag) const;
    // Prints nothing here; records the call (cut_rpt_whitespace_get_log) and returns 0.
    int print_detailed_packing_details(const CDB_ATOM_NETLIST* netlist, bool placed) const;
    // Forgets the statistics stored for the application; the stand-in stores none and records the call
    // ("invalidate <application>").
    void invalidate_stored_logic_utilization_statistics(const std::string& application);
};

// The library's tracker.
PLATFORM_EXPORT extern CUT_RPT_WHITESPACE cut_rpt_whitespace_tracker;

// ALM counts, in the record's order.
class PLATFORM_EXPORT CUT_RPT_LOGIC_UTILIZATION {
public:
    // Final ALMs are the packed ALEs; ALMs needed are the final ALMs less the recoverable ones.
    void collect_counts(const CUT_RPT_ALE_COUNT& counts, const CUT_ALE_UTILIZATION_STATISTICS& stats);

    int32_t final_alms = 0;
    int32_t alms_lut_ff = 0;
    int32_t alms_lut = 0;
    int32_t alms_ff = 0;
    int32_t memory_alms = 0;
    int32_t unavailable_alms = 0;
    int32_t unavailable_location_constrained = 0;
    int32_t unavailable_lab_wide_signals = 0;
    int32_t unavailable_lab_input_limits = 0;
    int32_t unavailable_virtual_ios = 0;
    int32_t recoverable_alms = 0;
    int32_t alms_needed = 0;
};

// Structured-ASIC cell counts, in the record's order.
struct CUT_RPT_FXLE_COUNT {
    int32_t comb_fxles = 0, reg_fxles = 0, dsp_fxles = 0, buffer_fxles = 0, used_fxles = 0,
            reserved_fxles = 0;
    int32_t comb_macros = 0, reg_macros = 0, dsp_macros = 0, buffer_macros = 0;
    int32_t buffer_routing_fxles = 0, buffer_clock_fxles = 0, buffer_delay_fxles = 0;
    int32_t buffer_routing_macros = 0, buffer_clock_macros = 0, buffer_delay_macros = 0;
    int32_t fxram_fxles = 0, fxram_macros = 0;
};

// Korrin logic-cell counts, in the record's order.
struct CUT_RPT_KRN_COUNT {
    int32_t lcells = 0, reg_only = 0, comb_with_reg = 0, comb_only = 0;
    int32_t arithmetic = 0, normal = 0, qfbk = 0, sync = 0, async = 0, regcasc = 0, unread = 0;
    int32_t luts[5] = {}; // LUT cells with 0 to 4 inputs
};

// ---- test hooks ----
// Counts that every later CUT_RPT_ATOM_STATS takes instead of its own, by name: "lut", "lutram", "dff",
// "io_dff", "wire", "nlut0" to "nlut7", "depth1" to "depth6", "mode0" to "mode3"; an empty map ends it.
PLATFORM_EXPORT void cut_rpt_atom_stats_script(const std::map<std::string, int>& counts);
PLATFORM_EXPORT void cut_rpt_whitespace_script_difficulty(int level);
// Statistics every later get_logic_utilization_stats gives; null ends it.
PLATFORM_EXPORT void cut_rpt_whitespace_script_stats(const CUT_ALE_UTILIZATION_STATISTICS* stats);
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_whitespace_get_log();
PLATFORM_EXPORT void cut_rpt_script_fxle_count(const CUT_RPT_FXLE_COUNT* counts);
PLATFORM_EXPORT void cut_rpt_script_krn_count(const CUT_RPT_KRN_COUNT* counts);

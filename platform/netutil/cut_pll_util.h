// The compiler utilities' PLL and clock-data-recovery helpers, and the PLL calculators.
//
// CUT_PLL_UTIL and CUT_CDR_UTIL are stateless: a caller makes one with new and asks it; their answers
// are static. The stand-in answers from per-atom tables that tests or the loader fill, with plain
// defaults; atom settings are read through the settings interface (absent while it is not readied).
#pragma once

#include "atomnet/cdb_atom_pll_parameters.h"
#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "timevalue/big_time.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class CDB_ATOM_KRN_PLL;
class CDB_ATOM_PLL_EXTERNAL_PARAMETERS;
class CDB_ATOM_PLL_INTERNAL_PARAMETERS;
class CDB_ATOM_NODE;
class DEV_DEVICE;
class LOGDB_DATABASE_INTERFACE_HELPER;
class MEM_SEGMENT;

// One output clock of a PLL: (output port, index).
using CUT_PLL_OUTPUT_CLOCK = CDB_PLL_OUTPUT_CLOCK;

class PLATFORM_EXPORT CUT_PLL_UTIL {
public:
    // The PLL type of the atom (0 enhanced, 1 fast, 2 automatic, 6 CDR, 15 GPLL, 16 MPLL, ...); 0 by
    // default.
    static int get_pll_type(const CDB_ATOM_NODE* atom);
    static void set_pll_type(const CDB_ATOM_NODE* atom, int type);

    // (cut_pll_util_cascade.cpp) Cascades over the design's connections: a PLL (transceiver or core) is
    // cascaded when the atom driving one of its reference-clock inputs (port 69, any index) is a PLL; the
    // sources are those PLLs, in input order, each once. A cascade is dedicated when the source drives
    // the destination from its clock output (22), not through another output.
    static bool is_pll_cascaded(const CDB_ATOM_NODE* atom, std::vector<CDB_ATOM_NODE*>* sources);
    static bool is_cascaded_through_dedicaded_path(const CDB_ATOM_NODE* destination,
                                                   const CDB_ATOM_NODE* source);

    // The atom's integer setting; -1 when the atom has none (or no settings interface exists).
    static long32 get_int_data(const CDB_ATOM_NODE* atom, int setting);

    // Separate general-purpose / enhanced general-purpose use of a PLL; false by default.
    static bool is_gpp_egpp_separation_supported(const CDB_ATOM_NODE* atom);
    static bool is_used_as_gpp_pll(const CDB_ATOM_NODE* atom);
    static bool is_used_as_egpp_pll(const CDB_ATOM_NODE* atom);
    // Builder of the three answers above.
    static void set_gpp_egpp_use(const CDB_ATOM_NODE* atom, bool supported, bool as_gpp, bool as_egpp);

    // ---- the report's PLL queries (cut_pll_util_report.cpp) ----
    // The answers come from the PLL atom's settings (ids in CUT_PLL_SETTING_ID below; names in
    // platform/data/atom_texts.json); an unset value is the default named here.
    // The parameter objects belong to the stand-in and live until its reset.
    static const CDB_ATOM_PLL_INTERNAL_PARAMETERS* get_real_internal_parameters(const CDB_ATOM_NODE* atom);
    static const CDB_ATOM_PLL_EXTERNAL_PARAMETERS* get_real_external_parameters(const CDB_ATOM_NODE* atom);
    // The stand-in keeps one set of external parameters: the user's are the real ones.
    static const CDB_ATOM_PLL_EXTERNAL_PARAMETERS* get_user_external_parameters(const CDB_ATOM_NODE* atom);
    static std::vector<CUT_PLL_OUTPUT_CLOCK> get_used_output_clocks_list(const CDB_ATOM_NODE* atom);
    // The output's port name in lower case with its index in brackets ("data_out[0]").
    static std::string get_clock_port_name(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                           unsigned short index);

    // Features of the PLL: the atom's bool setting, else what the family of the settings interface
    // offers (the report's capability flags of the family list the same features).
    static bool is_separate_sclkout_supported(const CDB_ATOM_NODE* atom);
    static bool is_time_delay_supported(const CDB_ATOM_NODE* atom);
    static bool is_counter_cascading_supported(const CDB_ATOM_NODE* atom);
    static bool is_multiple_pll_types_supported(const CDB_ATOM_NODE* atom);
    static bool is_separate_gpp_egpp_supported(const CDB_ATOM_NODE* atom);
    static bool is_external_feedback_mode_supported(const CDB_ATOM_NODE* atom);
    static bool is_feedback_source_specification_supported(const CDB_ATOM_NODE* atom);
    static bool is_multiple_switch_over_types_supported(const CDB_ATOM_NODE* atom);
    static bool is_auto_switch_over_supported(const CDB_ATOM_NODE* atom);
    static bool is_self_reset_supported(const CDB_ATOM_NODE* atom);
    static bool is_gated_lock_supported(const CDB_ATOM_NODE* atom);
    static bool is_primary_clock_specification_supported(const CDB_ATOM_NODE* atom);
    static bool is_vco_post_scale_supported(const CDB_ATOM_NODE* atom);
    static bool is_dpa_programmability_supported(const CDB_ATOM_NODE* atom);
    static bool is_spread_spectrum_supported(const CDB_ATOM_NODE* atom);
    static bool is_scan_reconfig_supported(const CDB_ATOM_NODE* atom);
    static bool is_separate_extclk_supported(const CDB_ATOM_NODE* atom);
    // Settings of the PLL (bool settings).
    static bool is_using_switch_over(const CDB_ATOM_NODE* atom);
    static bool get_switch_over_on_lossclk(const CDB_ATOM_NODE* atom);
    static bool enable_switch_over_counter(const CDB_ATOM_NODE* atom);
    static bool get_switch_over_on_gated_lock(const CDB_ATOM_NODE* atom);
    static bool get_gate_lock_signal(const CDB_ATOM_NODE* atom);
    static bool is_using_reconfig(const CDB_ATOM_NODE* atom);
    static bool is_force_user_counter_order(const CDB_ATOM_NODE* atom, const void* unused);
    // Any bool setting of the atom; false when unset.
    static bool get_bool_data(const CDB_ATOM_NODE* atom, int setting);
    // The enum setting's number; -1 when unset.
    static int get_pll_switch_over_type_data(const CDB_ATOM_NODE* atom, int setting);

    // The user text of the PLL type; the variant is accepted for the callers' form.
    static std::string get_pll_type_user_name(const CDB_ATOM_NODE* atom, int variant);
    // Values (int settings): primary input clock (0), scan chain kind (-1 none), feedback source (the
    // number of clocks: none), numbers of external and of ordinary clock outputs (4, 6), compensated
    // clock (0), switch-over and gated-lock counters, lock periods and clock offset in picoseconds (0).
    static int get_primary_clock(const CDB_ATOM_NODE* atom);
    static int get_scan_chain(const CDB_ATOM_NODE* atom);
    static int get_feedback_source(const CDB_ATOM_NODE* atom);
    static int get_num_of_extclk(const CDB_ATOM_NODE* atom);
    static int get_num_of_clk(const CDB_ATOM_NODE* atom);
    static int get_compensate_clock(const CDB_ATOM_NODE* atom);
    static int get_switch_over_counter(const CDB_ATOM_NODE* atom);
    static int get_glocked_counter(const CDB_ATOM_NODE* atom);
    static int get_max_lock_period(const CDB_ATOM_NODE* atom);
    static int get_min_lock_period(const CDB_ATOM_NODE* atom);
    static int get_pll_clock_offset(const CDB_ATOM_NODE* atom);
    // The scan-chain MIF file name (a string setting) into text; "" when unset.
    static void get_scan_chain_mif_file(const CDB_ATOM_NODE* atom, std::string& text);
    // The number of input terms of the port.
    static int get_input_port_size(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);

    // Periods in picoseconds; 0 when not known. The input clock's period is the int setting of that
    // input (0 or 1). An output clock runs at the primary input's period x divide / multiply, the PFD
    // at the input's period x N and the VCO at the input's period x N / M. The flags are accepted for
    // the callers' form.
    static int get_inclk_input_period(const CDB_ATOM_NODE* atom, int index);
    static int get_real_output_clock_period(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                            unsigned short index, unsigned flags);
    static BIG_TIME get_real_output_clock_period_big_time(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                                          unsigned short index, unsigned flags);
    static int get_nominal_pfd_period(const CDB_ATOM_NODE* atom, unsigned flags);
    static int get_nominal_vco_period(const CDB_ATOM_NODE* atom, unsigned flags);

    // The cascade order of the output counters: counter c feeds c + 1 (0 to 18); -1 for none. The
    // builder replaces one step (-1 removes it), for the guard tests of cascade walks.
    static int get_next_casc_counter(int counter);
    static int get_previous_casc_counter(int counter);
    static void set_next_casc_counter(int counter, int next);

    // The setting of a charge-pump or loop-filter value: its position in the device's 2-D table of that
    // kind for the PLL type; the stand-in's device data has no such tables, so -1 (no setting).
    static int get_bit_setting_for_charge_pump_or_loop_filter_value(int value, int table, int type);
};

// Setting ids of the PLL queries above, by setting kind.
enum CUT_PLL_SETTING_ID : int {
    // bool
    CUT_PLL_BOOL_SEPARATE_SCLKOUT = 8801,
    CUT_PLL_BOOL_TIME_DELAY = 8802,
    CUT_PLL_BOOL_COUNTER_CASCADING = 8803,
    CUT_PLL_BOOL_MULTIPLE_PLL_TYPES = 8804,
    CUT_PLL_BOOL_SEPARATE_GPP_EGPP = 8805,
    CUT_PLL_BOOL_EXTERNAL_FEEDBACK_MODE = 8806,
    CUT_PLL_BOOL_FEEDBACK_SOURCE_CHOICE = 8807,
    CUT_PLL_BOOL_MULTIPLE_SWITCH_OVER_TYPES = 8808,
    CUT_PLL_BOOL_AUTO_SWITCH_OVER = 8809,
    CUT_PLL_BOOL_SELF_RESET_SUPPORTED = 8810,
    CUT_PLL_BOOL_GATED_LOCK = 8811,
    CUT_PLL_BOOL_PRIMARY_CLOCK_CHOICE = 8812,
    CUT_PLL_BOOL_VCO_POST_SCALE = 8813,
    CUT_PLL_BOOL_DPA_PROGRAMMABILITY = 8814,
    CUT_PLL_BOOL_SPREAD_SPECTRUM = 8815,
    CUT_PLL_BOOL_SCAN_RECONFIG = 8816,
    CUT_PLL_BOOL_SEPARATE_EXTCLK = 8817,
    CUT_PLL_BOOL_USING_SWITCH_OVER = 8830,
    CUT_PLL_BOOL_SWITCH_OVER_ON_LOSSCLK = 8831,
    CUT_PLL_BOOL_ENABLE_SWITCH_OVER_COUNTER = 8832,
    CUT_PLL_BOOL_SWITCH_OVER_ON_GATED_LOCK = 8833,
    CUT_PLL_BOOL_GATE_LOCK_SIGNAL = 8834,
    CUT_PLL_BOOL_USING_RECONFIG = 8835,
    CUT_PLL_BOOL_FORCE_USER_COUNTER_ORDER = 8836,
    // int
    CUT_PLL_INT_PRIMARY_CLOCK = 8840,
    CUT_PLL_INT_INCLK0_PERIOD = 8841,
    CUT_PLL_INT_INCLK1_PERIOD = 8842,
    CUT_PLL_INT_SCAN_CHAIN = 8843,
    CUT_PLL_INT_FEEDBACK_SOURCE = 8844,
    CUT_PLL_INT_NUM_OF_EXTCLK = 8845,
    CUT_PLL_INT_NUM_OF_CLK = 8846,
    CUT_PLL_INT_COMPENSATE_CLOCK = 8847,
    CUT_PLL_INT_SWITCH_OVER_COUNTER = 8848,
    CUT_PLL_INT_GLOCKED_COUNTER = 8849,
    CUT_PLL_INT_MAX_LOCK_PERIOD = 8850,
    CUT_PLL_INT_MIN_LOCK_PERIOD = 8851,
    CUT_PLL_INT_CLOCK_OFFSET = 8852,
    // string
    CUT_PLL_STRING_SCAN_CHAIN_MIF_FILE = 8840,
};

// The clock periods of the older transceiver channels, CMU PLLs and CMU clock dividers, in picoseconds
// (BIG_TIME unit 2), from the atoms' settings (cut_cdr_util.cpp; 0 when a setting is missing or 0):
// - a channel's serial clock period is its uint setting 118; a receiver's parallel (core) clock is half of
//   it times its deserialization factor (uint 120), a transmitter's half of it times its serialization
//   factor (121); a receiver's CRU reference clock is the serial period times the CRU multiplication
//   factor (uint 94) over its division and pre-division factors (95, 96; 0 counts as 1);
// - a CMU PLL's output is its selected input clock's period (uint vector 12 at the index of uint 109)
//   times CGA_UINT_DIVIDE_BY over its multiplication factor (uint 61);
// - a CMU clock divider's outputs (395 the digital reference clock, 398 the core clock) run at the
//   period of the CMU PLL output that drives its input 453 times its division (int 193).
// The common-mode voltages turn the user text of a channel's common-mode setting into the voltage the
// buffer settles at; a text the table does not know is given back as it is.
class PLATFORM_EXPORT CUT_CDR_UTIL {
public:
    static int rx_get_cruclk_period(const CDB_ATOM_NODE* atom);
    static int rx_get_clkout_period(const CDB_ATOM_NODE* atom);
    static int tx_get_serclk_period(const CDB_ATOM_NODE* atom);
    static int tx_get_coreclk_period(const CDB_ATOM_NODE* atom);
    static int cmu_pll_get_output_period(const CDB_ATOM_NODE* atom);
    static int cmuclk_div_get_output_period(const CDB_ATOM_NODE* atom, int output_port);
    static std::string rx_atom_vcm_to_true_vcm(const std::string& vcm);
    static std::string tx_atom_vcm_to_true_vcm(const std::string& vcm);
};

// The CMU PLL's division factor (the registry's CGA_UINT_DIVIDE_BY).
constexpr int CUT_CDR_UINT_DIVIDE_BY = 62;

// The PLL calculator of the families it supports (none by default).
class PLATFORM_EXPORT CUT_PLL_COMPUTATION_UTIL {
public:
    explicit CUT_PLL_COMPUTATION_UTIL(DEV_FAMILY_ENUM family) : m_family(family) {}

    static bool is_family_supported(DEV_FAMILY_ENUM family);
    static void set_family_supported(DEV_FAMILY_ENUM family, bool supported);

    // Whether the PLL atom could be configured as the PLL type (see set_configurable_types); false by
    // default. The device is not consulted.
    bool can_be_configured_as(const CDB_ATOM_NODE* atom, const DEV_DEVICE* device, int type) const;
    // Builder: the types the atom can be configured as (shared with CUT_ATOM_KRN_PLL).
    static void set_configurable_types(const CDB_ATOM_NODE* atom, const std::vector<int>& types);

    // Reads the PLL atom's user assignments, then computes its real parameters (logged in
    // cut_pll_calculation_get_call_log; the stand-in computes nothing). True when done.
    bool process_user_asg(CDB_ATOM_NODE* atom, LOGDB_DATABASE_INTERFACE_HELPER* db_interface);
    bool calculate_real_parameters(CDB_ATOM_NODE* atom, LOGDB_DATABASE_INTERFACE_HELPER* db_interface,
                                   bool flag);

    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    DEV_FAMILY_ENUM m_family;
};

// The PLL calculator of one family's own PLL atoms (their PLL views); answers from the same table.
class PLATFORM_EXPORT CUT_ATOM_KRN_PLL {
public:
    CUT_ATOM_KRN_PLL(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family) : m_segment(segment), m_family(family) {}

    bool can_be_configured_as(const CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE* device, int type) const;

    // The same two steps for the family's own PLL atoms (logged like the above). The calculation
    // resolves an automatic PLL (type 2) to a fast one (type 1) unless the atom is listed by
    // set_keeps_automatic_type.
    bool process_user_asg(CDB_ATOM_KRN_PLL* pll, LOGDB_DATABASE_INTERFACE_HELPER* db_interface);
    bool calculate_real_parameters(CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE* device, int pll_type, int flags);
    static void set_keeps_automatic_type(const CDB_ATOM_NODE* atom, bool keeps);

    MEM_SEGMENT* get_segment() const { return m_segment; }
    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    MEM_SEGMENT* m_segment;
    DEV_FAMILY_ENUM m_family;
};

// The calls of the two PLL calculators' parameter steps, in call order ("process_user_asg <atom id>",
// "calculate_real_parameters <atom id>").
PLATFORM_EXPORT const std::vector<std::string>& cut_pll_calculation_get_call_log();

// A bool setting of the atom; def when the atom does not have it (or no settings interface exists).
PLATFORM_EXPORT bool cut_cga_get_bool_data(const CDB_ATOM_NODE* atom, int setting, bool def);

#include "rpt_manager.h"
#include "rpt_drg.h"

#include "rpt_collector.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "containers/ztl_profiler.h"
#include "devicebase/dev_family_manager.h"
#include "dynload/thr_drl.h"
#include "gencore/gen_profile.h"
#include "gencore/gen_time.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_rpt_ale_count.h"
#include "netutil/cut_rpt_atom_locations.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"
#include "sigintegrity/sin_value_utils.h"

#include <climits>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"enable_display_package_skew_compensation_reporting",
                                          "logic_util_rpt_style",
                                          "rpt_fitter_fxiii_reverse_drg",
                                          "rpt_skip_calvex_drg",
                                          "rpt_skip_calvex_reverse_drg",
                                          "rpt_skip_interconnect_usage_summary",
                                          "use_new_rpt"};
} // namespace

namespace {

const char* const RPT_TAG = "RPT";
const char* const RPT_CREATOR = "FIT";
const char* const RPT_SYNTHESIS_CREATOR = "SMP";
const int RPT_PROFILE_LIMIT = 2147483647;

#define RPT_CHECK(cond, text)                                                                                \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), RPT_TAG, __FILE__, __LINE__);                                 \
    } while (0)

// ---- Capability rules ----

using FAMILY_LIST = std::vector<int>;

enum class FAMILY_SOURCE { INTERNAL, BASE };

// A value that the rule's other families keep as it is.
const int KEEP = INT_MIN;
// The value of the switch enable_display_package_skew_compensation_reporting (on when unset).
const int SKEW_SWITCH = INT_MIN + 1;

struct FAMILY_CASE {
    const FAMILY_LIST& families;
    int value;
};

struct FIELD_RULE {
    int field;
    FAMILY_SOURCE source;
    std::vector<FAMILY_CASE> cases; // the first case naming the family wins
    int other;                      // the value of every other family
};

const FAMILY_LIST F_DUAL_PURPOSE = {7, 14, 16, 31, 32, 42, 44, 49, 50, 51};
const FAMILY_LIST F_LUMETRA = {44};
const FAMILY_LIST F_MZX = {7, 32, 42, 50};
const FAMILY_LIST F_VELMORV = {8, 9, 17, 48};
const FAMILY_LIST F_PCIE_HIP = {7, 32, 42, 44, 50};
const FAMILY_LIST F_RLX_DRG = {7, 50, 51};
const FAMILY_LIST F_42 = {42};
const FAMILY_LIST F_9 = {14, 16, 44, 49};
const FAMILY_LIST F_10_OFF = {40, 53};
const FAMILY_LIST F_11_INTERNAL = {8, 9, 17, 31, 32, 48};
const FAMILY_LIST F_11_BASE = {8, 9, 41, 48};
const FAMILY_LIST F_12 = {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51, 56};
const FAMILY_LIST F_13 = {7, 14, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_16 = {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_18_OFF = {6, 7, 14, 30, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_23 = {6, 7, 14, 30, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_24_OFF = {14, 15, 42};
const FAMILY_LIST F_26_OFF = {7, 14, 15, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_30 = {7, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_31 = {6, 15, 30};
const FAMILY_LIST F_15 = {15};
const FAMILY_LIST F_56 = {56};
const FAMILY_LIST F_39 = {6, 7, 8, 9, 30, 31, 32, 41, 42, 48, 50, 51};
const FAMILY_LIST F_12_ONLY = {12};
const FAMILY_LIST F_41 = {6, 7, 8, 9, 17, 30, 31, 32, 42, 46, 47, 48, 50, 51};
const FAMILY_LIST F_46_47 = {46, 47};
const FAMILY_LIST F_43_TWO = {7, 32, 50};
const FAMILY_LIST F_43_ZERO = {42, 44};
const FAMILY_LIST F_45 = {7, 8, 9, 17, 31, 32, 42, 44, 46, 47, 48, 50, 51};
const FAMILY_LIST F_46 = {7, 9, 31, 32, 42, 44, 48, 50};
const FAMILY_LIST F_47 = {8, 17, 51};
const FAMILY_LIST F_48_OFF = {7, 31, 32, 42, 44, 50, 51};
const FAMILY_LIST F_49 = {7, 8, 9, 17, 32, 42, 44, 46, 47, 48, 50};
const FAMILY_LIST F_51 = {7, 8, 9, 17, 32, 42, 44, 48, 50};
const FAMILY_LIST F_TAVIX = {6};
const FAMILY_LIST F_GRENDAL = {7, 42, 50, 51};
const FAMILY_LIST F_MIREL = {14, 44};
const FAMILY_LIST F_VLV = {8, 9, 41, 48};
const FAMILY_LIST F_FIXARA = {30, 31, 32};
const FAMILY_LIST F_61_32 = {7, 50};
const FAMILY_LIST F_61_31 = {51};

const FAMILY_SOURCE I = FAMILY_SOURCE::INTERNAL;
const FAMILY_SOURCE B = FAMILY_SOURCE::BASE;

// Field 11 has a rule for each family; the base family's rule writes only for its own families.
const std::vector<FIELD_RULE> s_field_rules = {
    {1, I, {{F_DUAL_PURPOSE, 1}}, 0},
    {2, I, {{F_DUAL_PURPOSE, 1}}, 0},
    {3, I, {{F_LUMETRA, 1}}, 0},
    {4, I, {{F_MZX, 1}}, 0},
    {5, I, {{F_VELMORV, 1}}, 0},
    {6, I, {{F_PCIE_HIP, 1}}, 0},
    {7, I, {{F_RLX_DRG, 1}}, 0},
    {8, I, {{F_VELMORV, SKEW_SWITCH}, {F_42, 1}}, 0},
    {9, I, {{F_9, 1}}, 0},
    {10, I, {{F_10_OFF, 0}}, 1},
    {11, I, {{F_11_INTERNAL, 1}}, 0},
    {11, B, {{F_11_BASE, 1}}, KEEP},
    {12, B, {{F_12, 1}}, 0},
    {13, B, {{F_13, 1}}, 0},
    {14, B, {{F_13, 1}}, 0},
    {15, B, {{F_13, 1}}, 0},
    {16, B, {{F_16, 1}}, 0},
    {17, B, {{F_16, 0}}, 1},
    {18, B, {{F_18_OFF, 0}}, 1},
    {19, B, {{F_16, 0}}, 1},
    {20, B, {{F_13, 1}}, 0},
    {21, B, {{F_16, 0}}, 1},
    {22, B, {{F_16, 0}}, 1},
    {23, B, {{F_23, 1}}, 0},
    {24, B, {{F_24_OFF, 0}}, 1},
    {25, B, {{F_16, 0}}, 1},
    {26, B, {{F_26_OFF, 0}}, 1},
    {27, B, {{F_23, 1}}, 0},
    {28, B, {{F_26_OFF, 0}}, 1},
    {29, B, {{F_13, 1}}, 0},
    {30, B, {{F_30, 1}}, 0},
    {31, B, {{F_31, 1}}, 0},
    {32, B, {{F_31, 1}}, 0},
    {33, B, {{F_16, 0}}, 1},
    {34, B, {{F_16, 1}}, 0},
    {35, B, {{F_16, 0}}, 1},
    {36, B, {{F_26_OFF, 0}}, 1},
    {37, B, {{F_15, 0}}, 1},
    {38, B, {{F_56, 1}}, 0},
    {39, B, {{F_39, 1}}, 0},
    {40, I, {{F_12_ONLY, 1}}, 0},
    {41, I, {{F_41, 1}}, 0},
    {42, I, {{F_MZX, 693}, {F_46_47, 191}}, 0},
    {43, B, {{F_43_TWO, 2}, {F_43_ZERO, 0}}, 3},
    {44, I, {{F_MZX, 0}}, 1},
    {45, I, {{F_45, 1}}, 0},
    {46, I, {{F_46, 1}}, 0},
    {47, I, {{F_47, 1}}, 0},
    {48, I, {{F_48_OFF, 0}}, 1},
    {49, I, {{F_49, 1}}, 0},
    {50, I, {{F_46_47, 1}}, 0},
    {51, I, {{F_51, 1}}, 0},
    {52, I, {{F_51, 1}}, 0},
    {53, I, {{F_51, 1}}, 0},
    {54, B, {{F_TAVIX, 1}}, 0},
    {55, B, {{F_GRENDAL, 1}}, 0},
    {56, B, {{F_15, 1}}, 0},
    {57, B, {{F_MIREL, 1}}, 0},
    {58, B, {{F_VLV, 1}}, 0},
    {59, B, {{F_FIXARA, 1}}, 0},
    {60, B, {{F_56, 1}}, 0},
    {61, B, {{F_61_32, 32}, {F_61_31, 31}}, 0},
};

bool family_in(const FAMILY_LIST& families, DEV_FAMILY_ENUM family) {
    for (int f : families)
        if (f == family)
            return true;
    return false;
}

// ---- Panels ----

// What opens a panel besides fit_ok and a capability field.
enum class PANEL_GATE {
    OPEN,
    NEVER,                // no such panel
    STYLE_A,              // the first panel of a resource-summary pair
    STYLE_B,              // the second (fractional) panel of a pair
    CALVEX_REVERSE_GUIDE, // base family 30, rpt_skip_calvex_reverse_drg off
    FXIII_REVERSE_GUIDE,  // base family 31, rpt_fitter_fxiii_reverse_drg on
    NO_ADVANCED_IO,       // advanced I/O analysis is not enabled
    BASIC_INFO_13,        // the device's basic-info bool 13
    INTERCONNECT_USAGE,   // rpt_skip_interconnect_usage_summary off
    TRAIT_130             // the internal family has trait 130
};

enum class PANEL_FOLDER {
    NONE,
    RESULTS,
    FITTER,
    TRANSCEIVER,
    IO_STANDARDS,
    MEMORY_CONTENT,
    ROUTING,
    IO_RULES
};

using PANEL_COLLECT = RDB_OBJECT* (*)(RPT_COLLECTOR&);

struct PANEL_ENTRY {
    int panel;
    PANEL_COLLECT collect; // null where the manager builds the panel itself (2, 3, 87) or there is none
    bool needs_fit;
    int field; // the capability field that must be set, 0 for none
    PANEL_GATE gate;
    PANEL_FOLDER folder;
};

#define COLLECT(call) [](RPT_COLLECTOR& c) -> RDB_OBJECT* { return c.call; }

const bool FIT = true;
const bool ANY = false;
const PANEL_GATE OPEN = PANEL_GATE::OPEN;
const PANEL_FOLDER RESULTS = PANEL_FOLDER::RESULTS;
const PANEL_FOLDER FITTER = PANEL_FOLDER::FITTER;
const PANEL_FOLDER TRANSCEIVER = PANEL_FOLDER::TRANSCEIVER;
const PANEL_FOLDER IO_STANDARDS = PANEL_FOLDER::IO_STANDARDS;
const PANEL_FOLDER ROUTING = PANEL_FOLDER::ROUTING;
const PANEL_FOLDER IO_RULES = PANEL_FOLDER::IO_RULES;

RDB_OBJECT* collect_fxiii_reverse_guide(RPT_COLLECTOR& c) {
    rpt_debug("Starting RPT_PANEL_FXIII_REVERSE_DEVICE_RESOURCE_GUIDE");
    return c.collect_rlx_reverse_device_resource_guide();
}

// Indexed by panel number.
constexpr PANEL_ENTRY s_panels[] = {
    {0, nullptr, ANY, 0, PANEL_GATE::NEVER, PANEL_FOLDER::NONE},
    {1, nullptr, ANY, 0, PANEL_GATE::NEVER, PANEL_FOLDER::NONE},
    {2, nullptr, ANY, 0, OPEN, RESULTS},
    {3, nullptr, FIT, 0, OPEN, RESULTS},
    {4, COLLECT(collect_calvex_reverse_device_resource_guide()), FIT, 0, PANEL_GATE::CALVEX_REVERSE_GUIDE,
     RESULTS},
    {5, collect_fxiii_reverse_guide, FIT, 0, PANEL_GATE::FXIII_REVERSE_GUIDE, RESULTS},
    {6, nullptr, ANY, 0, PANEL_GATE::NEVER, PANEL_FOLDER::NONE},
    {7, COLLECT(collect_pin_file_object()), ANY, 0, OPEN, RESULTS},
    {8, COLLECT(collect_nonsocket_pin_mapping_table()), ANY, 0, OPEN, FITTER},
    {9, COLLECT(collect_resource_usage_summary(false)), ANY, 0, PANEL_GATE::STYLE_A, FITTER},
    {10, COLLECT(collect_resource_usage_summary(true)), ANY, 0, PANEL_GATE::STYLE_B, FITTER},
    {11, COLLECT(collect_regionfix_region_summary_table(false)), ANY, 0, PANEL_GATE::STYLE_A, FITTER},
    {12, COLLECT(collect_regionfix_region_summary_table(true)), ANY, 0, PANEL_GATE::STYLE_B, FITTER},
    {13, COLLECT(collect_partition_summary_table(false)), ANY, 0, PANEL_GATE::STYLE_A, FITTER},
    {14, COLLECT(collect_partition_summary_table(true)), ANY, 0, PANEL_GATE::STYLE_B, FITTER},
    {15, COLLECT(collect_input_pin_table()), ANY, 0, OPEN, FITTER},
    {16, COLLECT(collect_output_pin_table()), ANY, 0, OPEN, FITTER},
    {17, COLLECT(collect_bidir_pin_table()), ANY, 0, OPEN, FITTER},
    {18, COLLECT(collect_dual_purpose_pin_table()), ANY, 1, OPEN, FITTER},
    {19, COLLECT(collect_io_bank_usage_table()), ANY, 0, OPEN, FITTER},
    {20, COLLECT(write_pin_out_file()), ANY, 0, OPEN, FITTER},
    {21, COLLECT(collect_migration_devices_table()), ANY, 0, OPEN, FITTER},
    {22, COLLECT(collect_pll_summary_table()), ANY, 0, OPEN, FITTER},
    {23, COLLECT(collect_pll_usage_table()), ANY, 0, OPEN, FITTER},
    {24, COLLECT(collect_dll_summary_table()), ANY, 0, OPEN, FITTER},
    {25, COLLECT(collect_dqs_summary_table()), ANY, 0, OPEN, FITTER},
    {26, COLLECT(collect_dq_summary_table()), ANY, 0, OPEN, FITTER},
    {27, COLLECT(collect_lvds_rx_table()), ANY, 0, OPEN, FITTER},
    {28, COLLECT(collect_lvds_rx_dpa_table()), ANY, 0, OPEN, FITTER},
    {29, COLLECT(collect_lvds_tx_table()), ANY, 0, OPEN, FITTER},
    {30, COLLECT(collect_lvds_rx_pkg_skew_compensation_table()), ANY, 0, OPEN, FITTER},
    {31, COLLECT(collect_lvds_tx_pkg_skew_compensation_table()), ANY, 0, OPEN, FITTER},
    {32, COLLECT(collect_velmorgx_cdr_rx_summary_table()), ANY, 0, OPEN, FITTER},
    {33, COLLECT(collect_velmorgx_cdr_tx_summary_table()), ANY, 0, OPEN, FITTER},
    {34, COLLECT(collect_velmorgx_cdr_rx_table()), ANY, 0, OPEN, FITTER},
    {35, COLLECT(collect_velmorgx_cdr_tx_table()), ANY, 0, OPEN, FITTER},
    {36, COLLECT(collect_velmoriigx_cdr_rx_summary_table()), ANY, 0, OPEN, FITTER},
    {37, COLLECT(collect_mzx_cdr_rx_summary_table()), ANY, 4, OPEN, FITTER},
    {38, COLLECT(collect_lumetra_cdr_rx_summary_table()), ANY, 3, OPEN, FITTER},
    {39, COLLECT(collect_velmoriigx_cdr_rx_table()), ANY, 0, OPEN, FITTER},
    {40, COLLECT(collect_velmorv_cdr_rx_table()), FIT, 5, OPEN, TRANSCEIVER},
    {41, COLLECT(collect_velmorv_cdr_tx_table()), FIT, 5, OPEN, TRANSCEIVER},
    {42, COLLECT(collect_velmorv_gxb_cmu_pll_table()), FIT, 5, OPEN, TRANSCEIVER},
    {43, COLLECT(collect_velmorv_gxb_merging_table()), FIT, 5, OPEN, TRANSCEIVER},
    {44, COLLECT(collect_mzx_cdr_rx_table()), FIT, 4, OPEN, FITTER},
    {45, COLLECT(collect_lumetra_cdr_rx_table()), ANY, 3, OPEN, FITTER},
    {46, COLLECT(collect_velmoriigx_cdr_tx_summary_table()), ANY, 0, OPEN, FITTER},
    {47, COLLECT(collect_mzx_cdr_tx_summary_table()), ANY, 4, OPEN, FITTER},
    {48, COLLECT(collect_lumetra_cdr_tx_summary_table()), ANY, 3, OPEN, FITTER},
    {49, COLLECT(collect_velmoriigx_gxb_merging_table()), ANY, 0, OPEN, FITTER},
    {50, COLLECT(collect_gxb_merging_table()), ANY, 0, OPEN, FITTER},
    {51, COLLECT(collect_velmoriigx_cdr_tx_table()), ANY, 0, OPEN, FITTER},
    {52, COLLECT(collect_mzx_cdr_tx_table()), ANY, 4, OPEN, FITTER},
    {53, COLLECT(collect_lumetra_cdr_tx_table()), ANY, 3, OPEN, FITTER},
    {54, COLLECT(collect_velmoriigx_gxb_cmu_pll_table()), ANY, 0, OPEN, FITTER},
    {55, COLLECT(collect_mzx_gxb_cmu_pll_table()), FIT, 4, OPEN, FITTER},
    {56, COLLECT(collect_mzx_gxb_cmu_clock_divider_table()), ANY, 4, OPEN, FITTER},
    {57, COLLECT(collect_velmoriigx_gxb_cmu_clock_divider_table()), ANY, 0, OPEN, FITTER},
    {58, COLLECT(collect_velmoriigx_gxb_core_clock_summary_table()), ANY, 0, OPEN, FITTER},
    {59, COLLECT(collect_mzx_gxb_core_clock_summary_table()), ANY, 4, OPEN, FITTER},
    {60, COLLECT(collect_lumetra_gxb_core_clock_summary_table()), ANY, 3, OPEN, FITTER},
    {61, COLLECT(collect_mzx_pll_to_tx_skew_table()), FIT, 4, OPEN, FITTER},
    {62, COLLECT(collect_clk_delay_ctrl_table()), ANY, 0, OPEN, FITTER},
    {63, COLLECT(collect_io_standard_table()), ANY, 0, OPEN, IO_STANDARDS},
    {64, COLLECT(collect_tco_load_table()), ANY, 0, PANEL_GATE::NO_ADVANCED_IO, FITTER},
    {65, COLLECT(collect_iovcc_table()), ANY, 0, OPEN, IO_STANDARDS},
    {66, COLLECT(collect_iognd_table()), ANY, 0, OPEN, IO_STANDARDS},
    {67, COLLECT(collect_iovcc_group_table()), ANY, 0, OPEN, IO_STANDARDS},
    {68, COLLECT(collect_iognd_group_table()), ANY, 0, OPEN, IO_STANDARDS},
    {69, COLLECT(collect_dedicated_inputs_table()), ANY, 0, OPEN, IO_STANDARDS},
    {70, COLLECT(collect_io_rules_summary_table()), ANY, 0, OPEN, IO_RULES},
    {71, COLLECT(collect_io_rules_table()), ANY, 0, OPEN, IO_RULES},
    {72, COLLECT(collect_io_rules_matrix_table()), ANY, 0, OPEN, IO_RULES},
    {73, COLLECT(collect_cvnmemphy_summary_table()), ANY, 0, OPEN, FITTER},
    {74, COLLECT(collect_pcie_hip_table()), ANY, 6, OPEN, FITTER},
    {75, nullptr, ANY, 0, PANEL_GATE::NEVER, PANEL_FOLDER::NONE},
    {76, COLLECT(collect_pll_and_counter_summary_table()), FIT, 5, OPEN, FITTER},
    {77, COLLECT(collect_equation_file_object()), ANY, 0, OPEN, RESULTS},
    {78, COLLECT(collect_entity_utilization_table(false)), ANY, 0, PANEL_GATE::STYLE_A, FITTER},
    {79, COLLECT(collect_entity_utilization_table(true)), ANY, 0, PANEL_GATE::STYLE_B, FITTER},
    {80, COLLECT(collect_delay_chain_table()), ANY, 0, PANEL_GATE::BASIC_INFO_13, FITTER},
    {81, COLLECT(collect_pad_to_core_fanout_table()), ANY, 0, PANEL_GATE::BASIC_INFO_13, FITTER},
    {82, COLLECT(collect_control_signal_table()), ANY, 0, OPEN, FITTER},
    {83, COLLECT(collect_global_signal_table()), ANY, 0, OPEN, FITTER},
    {84, COLLECT(collect_fanout_table()), ANY, 0, OPEN, FITTER},
    {85, COLLECT(collect_register_cascade_chains_table()), ANY, 0, OPEN, FITTER},
    {86, COLLECT(collect_memory_table()), ANY, 0, OPEN, FITTER},
    {87, nullptr, ANY, 2, OPEN, PANEL_FOLDER::MEMORY_CONTENT},
    {88, COLLECT(collect_dsp_block_summary()), ANY, 0, OPEN, FITTER},
    {89, COLLECT(collect_dsp_block_detail()), ANY, 0, OPEN, FITTER},
    {90, COLLECT(collect_interconnect_usage_summary_table()), FIT, 0, PANEL_GATE::INTERCONNECT_USAGE,
     ROUTING},
    {91, COLLECT(collect_other_routing_usage_summary_table()), FIT, 0, PANEL_GATE::INTERCONNECT_USAGE,
     ROUTING},
    {92, COLLECT(collect_pia_interconnect_chart()), ANY, 0, OPEN, ROUTING},
    {93, COLLECT(collect_lab_macrocell_chart()), ANY, 0, OPEN, ROUTING},
    {94, COLLECT(collect_le_per_lab_chart()), ANY, 0, OPEN, ROUTING},
    {95, COLLECT(collect_lab_wide_signals_chart()), ANY, 0, OPEN, ROUTING},
    {96, COLLECT(collect_lab_signals_sourced_chart()), ANY, 0, OPEN, ROUTING},
    {97, COLLECT(collect_lab_signals_sourced_out_chart()), ANY, 0, OPEN, ROUTING},
    {98, COLLECT(collect_lab_distinct_inputs_chart()), ANY, 0, OPEN, ROUTING},
    {99, COLLECT(collect_parallel_expander_chart()), ANY, 0, OPEN, ROUTING},
    {100, COLLECT(collect_shareable_expander_chart()), ANY, 0, OPEN, ROUTING},
    {101, COLLECT(collect_lc_interconnection_table()), ANY, 0, OPEN, ROUTING},
    {102, COLLECT(collect_wildcard_conflict_table()), ANY, 0, OPEN, RESULTS},
    {103, COLLECT(collect_device_specific_info_table()), ANY, 0, OPEN, RESULTS},
    {104, COLLECT(collect_operating_settings_and_conditions_table()), ANY, 0, PANEL_GATE::TRAIT_130, RESULTS},
    {105, COLLECT(collect_hssi_reconfig_table()), ANY, 0, OPEN, TRANSCEIVER},
};

#undef COLLECT

constexpr int PANEL_TABLE_SIZE = sizeof(s_panels) / sizeof(s_panels[0]);
static_assert(PANEL_TABLE_SIZE == RPT_PANEL_LAST + 1, "one entry per panel number");

constexpr bool panels_in_order() {
    for (int panel = 0; panel < PANEL_TABLE_SIZE; ++panel)
        if (s_panels[panel].panel != panel)
            return false;
    return true;
}
static_assert(panels_in_order(), "the panel table is indexed by panel number");

const PANEL_ENTRY* find_panel(int panel) {
    return panel >= 0 && panel < PANEL_TABLE_SIZE ? &s_panels[panel] : nullptr;
}

// Closes a profile bin however the step ends.
class PROFILE_BIN {
public:
    explicit PROFILE_BIN(const std::string& name) : m_name(name) {
        GEN_PROFILE_BINS::open_with_tag(RPT_TAG, m_name.c_str(), RPT_PROFILE_LIMIT, nullptr);
    }
    ~PROFILE_BIN() { GEN_PROFILE_BINS::close(m_name.c_str()); }
    PROFILE_BIN(const PROFILE_BIN&) = delete;
    PROFILE_BIN& operator=(const PROFILE_BIN&) = delete;

private:
    std::string m_name;
};

// Releases one load of a run-time library however the call ends.
class LIBRARY_LOAD {
public:
    explicit LIBRARY_LOAD(THR_DRL_HANDLE handle) : m_handle(handle) {}
    ~LIBRARY_LOAD() { thr_drl_unload(m_handle); }
    LIBRARY_LOAD(const LIBRARY_LOAD&) = delete;
    LIBRARY_LOAD& operator=(const LIBRARY_LOAD&) = delete;

private:
    THR_DRL_HANDLE m_handle;
};

const char* const POWER_LIBRARY = "powerreadout";
const char* const POWER_PANEL_FUNCTION = "pan_drl_get_files_read_panel";
using POWER_PANEL_FUNCTION_TYPE = RDB_OBJECT* (*)();

} // namespace

// ---- RPT_DEVICE_INFO ----

RPT_DEVICE_INFO::RPT_DEVICE_INFO() {
#define RPT_DEVICE_INFO_CLEAR(number, type, member, accessor) member = 0;
    RPT_DEVICE_INFO_FIELDS(RPT_DEVICE_INFO_CLEAR)
#undef RPT_DEVICE_INFO_CLEAR
    m_capability_43 = 3;
    m_capability_48 = true;
}

void RPT_DEVICE_INFO::set_families(DEV_FAMILY_ENUM internal_family, DEV_FAMILY_ENUM base_family) {
    for (FAMILY_SOURCE pass : {FAMILY_SOURCE::INTERNAL, FAMILY_SOURCE::BASE}) {
        DEV_FAMILY_ENUM family = pass == FAMILY_SOURCE::INTERNAL ? internal_family : base_family;
        for (const FIELD_RULE& rule : s_field_rules) {
            if (rule.source != pass)
                continue;
            int value = rule.other;
            for (const FAMILY_CASE& family_case : rule.cases) {
                if (family_in(family_case.families, family)) {
                    value = family_case.value;
                    break;
                }
            }
            if (value == SKEW_SWITCH)
                value = cfg_is_on("enable_display_package_skew_compensation_reporting", true) ? 1 : 0;
            if (value != KEEP)
                set_field(rule.field, value);
        }
    }
}

int RPT_DEVICE_INFO::get_field(int number) const {
    switch (number) {
#define RPT_DEVICE_INFO_GET(number, type, member, accessor)                                                  \
    case number:                                                                                             \
        return static_cast<int>(member);
        RPT_DEVICE_INFO_FIELDS(RPT_DEVICE_INFO_GET)
#undef RPT_DEVICE_INFO_GET
    default:
        return 0;
    }
}

void RPT_DEVICE_INFO::set_field(int number, int value) {
    switch (number) {
#define RPT_DEVICE_INFO_SET(number, type, member, accessor)                                                  \
    case number:                                                                                             \
        member = static_cast<type>(value);                                                                   \
        break;
        RPT_DEVICE_INFO_FIELDS(RPT_DEVICE_INFO_SET)
#undef RPT_DEVICE_INFO_SET
    default:
        break;
    }
}

// ---- RPT_MANAGER ----

RPT_MANAGER::RPT_MANAGER(CMP_FACADE* facade) : m_facade(facade) {
    RPT_CHECK(m_facade != nullptr, "m_facade != NULL");
    m_start_time = static_cast<std::int64_t>(gen_get_clock_time());
    rpt_debug("RPT_MANAGER Created...");

    m_device_info = mem_new_wrapper<RPT_DEVICE_INFO>("RPT_DEVICE_INFO", __FILE__);
    RPT_CHECK(m_device_info != nullptr, "m_device_info != 0");
    try {
        m_device_info->set_families(get_internal_family(), m_facade->get_base_family());
        m_collector = mem_new_wrapper<RPT_COLLECTOR>("RPT_COLLECTOR", __FILE__, m_facade, m_device_info);
        RPT_CHECK(m_collector != nullptr, "m_collector != NULL");

        m_report = m_facade->get_current_report();
        RPT_CHECK(m_report != nullptr, "m_report != NULL");
        m_results_folder = m_report->get_current_folder();
        update_logic_util_report_style();
    } catch (...) {
        // The destructor does not run for a manager that was never built.
        mem_delete_wrapper(m_collector, "RPT_COLLECTOR", __FILE__);
        mem_delete_wrapper(m_device_info, "RPT_DEVICE_INFO", __FILE__);
        throw;
    }
}

RPT_MANAGER::~RPT_MANAGER() {
    mem_delete_wrapper(m_collector, "RPT_COLLECTOR", __FILE__);
    m_collector = nullptr;
    mem_delete_wrapper(m_device_info, "RPT_DEVICE_INFO", __FILE__);
    m_device_info = nullptr;
    const std::int64_t lived = static_cast<std::int64_t>(gen_get_clock_time()) - m_start_time;
    rpt_debug("RPT_MANAGER Destroyed...(RPT lived for %d seconds)", static_cast<int>(lived));
}

bool RPT_MANAGER::use_new_manager(DEV_FAMILY_ENUM family) {
    const bool use_new = DEV_FAMILY_MANAGER().has_new_ddb_support(family) || cfg_is_on("use_new_rpt", false);
    rpt_debug(use_new ? "Using the NEW RPT for new DEV devices..." : "Using the old RPT...");
    return use_new;
}

DEV_FAMILY_ENUM RPT_MANAGER::get_internal_family() {
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* view = m_facade->get_internal_family_view();
    return view != nullptr ? view->get_internal_family_enum() : DEV_FAMILY_INVALID;
}

void RPT_MANAGER::update_logic_util_report_style() {
    m_logic_util_report_style = 1;
    if (!cfg_get_value("logic_util_rpt_style").empty())
        m_logic_util_report_style = cfg_get_int_value("logic_util_rpt_style", 0);
    const DEV_FAMILY_ENUM base = m_facade->get_base_family();
    m_is_logic_util_style_family = base == 48 || base == 8 || base == 17 || base == 9 || base == 41;
}

void RPT_MANAGER::do_fitter_reports(bool fit_ok) {
    m_fit_status = fit_ok ? 1 : 2;
    // The older guide's candidate list belongs to this run's device database.
    rpt_drg_clear_calvex_display_list();
    update_logic_util_report_style();
    if (!use_new_manager(get_internal_family()))
        MSG_INTERNAL_ERROR::report("No support for old families", RPT_TAG, __FILE__, __LINE__);
    if (m_facade->is_check_ios())
        create_preplace_only_reports(fit_ok);
    else
        create_standard_reports(fit_ok);
}

void RPT_MANAGER::create_standard_reports(bool fit_ok) {
    ZTL_PROFILER profiler("rpt", "report time");
    if (fit_ok && m_is_logic_util_style_family)
        fix_up_virtual_device_logic();
    visit_standard_panels(fit_ok, [this](RPT_COLLECTOR_PANEL_ENUM panel, bool panel_fit_ok) {
        collect_report_panel(panel, panel_fit_ok);
    });
    move_folder_to_end(RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER);
    move_folder_to_end(RDB_REC_ADVANCED_FITTER_DATA_FOLDER);
}

void RPT_MANAGER::fix_up_virtual_device_logic() {
    CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(m_facade->get_cap_instance());
    if (entries == nullptr)
        return;
    CDB_CHIP_DB_ENTRY* chip_entry = entries->get_chip_db_entry(0);
    RPT_CHECK(chip_entry != nullptr, "chip_entry != 0");
    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist == nullptr || chip_entry->is_re_netlist_empty() || m_facade->is_early_timing_estimate())
        return;

    PROFILE_BIN bin("Virtual Device Logic Reporting Fixup");
    CUT_RPT_ATOM_LOCATIONS locations(netlist);
    locations.get_locations_from_placed_netlist();
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(netlist, locations, m_facade->get_base_family(), nullptr,
                                               true);
}

void RPT_MANAGER::visit_standard_panels(bool fit_ok, const PANEL_VISITOR& visit) {
    for (int panel = RPT_PANEL_FIRST; panel <= RPT_PANEL_LAST; ++panel) {
        const std::string name = "panel " + std::to_string(panel);
        ZTL_PROFILER profiler("rpt", name.c_str());
        PROFILE_BIN bin(name);
        rpt_debug("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = %i  ...", panel);
        if (panel != RPT_PANEL_EQUATION_FILE)
            visit(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), fit_ok);
    }
}

void RPT_MANAGER::create_preplace_only_reports(bool fit_ok) {
    m_fit_status = fit_ok ? 1 : 2;
    visit_preplace_only_panels(fit_ok, [this](RPT_COLLECTOR_PANEL_ENUM panel, bool panel_fit_ok) {
        collect_report_panel(panel, panel_fit_ok);
    });
}

void RPT_MANAGER::visit_preplace_only_panels(bool fit_ok, const PANEL_VISITOR& visit) {
    static const int with_fit_ok[] = {7,  8,  13, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26,
                                      73, 62, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 53,
                                      48, 45, 38, 46, 47, 39, 44, 51, 52, 54, 55, 57, 56, 61};
    // The merging tables and the hard-IP table are built as after a successful fit.
    static const int with_fit[] = {49, 50, 74};
    for (int panel : with_fit_ok)
        visit(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), fit_ok);
    for (int panel : with_fit)
        visit(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true);
    for (int panel = 63; panel <= 72; ++panel)
        visit(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), fit_ok);
}

void RPT_MANAGER::move_folder_to_end(const char* name) {
    if (m_results_folder == nullptr)
        return;
    RDB_OBJECT* object = m_results_folder->find_object(name);
    if (object != nullptr)
        m_results_folder->move_object_to_end(object);
}

bool RPT_MANAGER::is_panel_open(RPT_COLLECTOR_PANEL_ENUM panel, bool fit_ok) {
    const PANEL_ENTRY* entry = find_panel(panel);
    if (entry == nullptr || entry->gate == PANEL_GATE::NEVER)
        return false;
    if (entry->needs_fit && !fit_ok)
        return false;
    if (entry->field != 0 && m_device_info->get_field(entry->field) == 0)
        return false;
    switch (entry->gate) {
    case PANEL_GATE::OPEN:
    case PANEL_GATE::NEVER:
        return true;
    case PANEL_GATE::STYLE_A:
        return m_logic_util_report_style == 0 || m_logic_util_report_style == 2 ||
               (m_logic_util_report_style == 1 && !m_is_logic_util_style_family);
    case PANEL_GATE::STYLE_B:
        return m_logic_util_report_style > 0 && m_is_logic_util_style_family;
    case PANEL_GATE::CALVEX_REVERSE_GUIDE:
        return m_facade->get_base_family() == 30 && !cfg_is_on("rpt_skip_calvex_reverse_drg", false);
    case PANEL_GATE::FXIII_REVERSE_GUIDE:
        return m_facade->get_base_family() == 31 && cfg_is_on("rpt_fitter_fxiii_reverse_drg", false);
    case PANEL_GATE::NO_ADVANCED_IO:
        return !SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(nullptr, nullptr, nullptr, false);
    case PANEL_GATE::BASIC_INFO_13:
        return m_collector->has_basic_info_bool(13);
    case PANEL_GATE::INTERCONNECT_USAGE:
        return !cfg_is_on("rpt_skip_interconnect_usage_summary", false);
    case PANEL_GATE::TRAIT_130:
        return DEV_FAMILY_MANAGER().test_trait_of(get_internal_family(), 130);
    }
    return false;
}

RDB_OBJECT* RPT_MANAGER::call_collector(RPT_COLLECTOR_PANEL_ENUM panel) {
    switch (panel) {
    case RPT_PANEL_POWER_FILES_READ:
        return collect_power_panel();
    case RPT_PANEL_DEVICE_RESOURCE_GUIDE:
        return collect_device_resource_guide();
    default: {
        const PANEL_ENTRY* entry = find_panel(panel);
        return entry != nullptr && entry->collect != nullptr ? entry->collect(*m_collector) : nullptr;
    }
    }
}

RDB_OBJECT* RPT_MANAGER::collect_power_panel() {
    THR_DRL_HANDLE library = thr_drl_load(POWER_LIBRARY);
    if (library == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), RPT_TAG, __FILE__, __LINE__);
    LIBRARY_LOAD load(library);
    auto function =
        reinterpret_cast<POWER_PANEL_FUNCTION_TYPE>(thr_drl_find_function(library, POWER_PANEL_FUNCTION));
    if (function == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), RPT_TAG, __FILE__, __LINE__);
    return function();
}

RDB_OBJECT* RPT_MANAGER::collect_device_resource_guide() {
    const DEV_FAMILY_ENUM base = m_facade->get_base_family();
    const DEV_FAMILY_ENUM internal = get_internal_family();
    if (base == 6 && internal != 46 && internal != 47 && !cfg_is_on("rpt_skip_calvex_drg", false) &&
        !m_facade->is_early_timing_estimate())
        return m_collector->collect_calvex_device_resource_guide();
    if (m_device_info->enable_display_rlx_style_drg_info_reporting() && !m_facade->is_early_timing_estimate())
        return m_collector->collect_fx_device_resource_guide();
    return nullptr;
}

void RPT_MANAGER::collect_memory_content_panels() {
    m_collector->collect_memory_contents();
    std::vector<RDB_MEMORY_OBJECT*> objects;
    m_collector->create_memory_objects(objects);
    for (RDB_MEMORY_OBJECT* object : objects)
        add_panel_to_report(object, RPT_PANEL_MEMORY_CONTENTS);
}

RDB_OBJECT* RPT_MANAGER::collect_report_panel(RPT_COLLECTOR_PANEL_ENUM panel, bool fit_ok) {
    if (panel < 2 || panel > RPT_PANEL_LAST)
        return nullptr;
    if (!is_panel_open(panel, fit_ok))
        return nullptr;
    if (panel == RPT_PANEL_MEMORY_CONTENTS) {
        collect_memory_content_panels();
        return nullptr;
    }

    RDB_OBJECT* object = call_collector(panel);
    if (object == nullptr)
        return nullptr;
    if (object->get_type() == 3) {
        RDB_TABLE_OBJECT* table_object = object->dynamic_cast_to_RDB_TABLE_OBJECT();
        if (table_object == nullptr) {
            delete object;
            MSG_INTERNAL_ERROR::report("table_object != NULL", RPT_TAG, __FILE__, __LINE__);
        }
        // A table of its header row alone has nothing to show. The I/O rules matrix has no header row:
        // its first row is data, so only an empty matrix is dropped.
        const int least_rows = panel == RPT_PANEL_IO_RULES_MATRIX ? 1 : 2;
        if (table_object->get_number_of_rows() < least_rows) {
            delete object;
            return nullptr;
        }
    }
    add_panel_to_report(object, panel);
    return object;
}

void RPT_MANAGER::add_panel_to_report(RDB_OBJECT* object, RPT_COLLECTOR_PANEL_ENUM panel) {
    if (object == nullptr)
        return;
    object->set_creator_module(RPT_CREATOR);
    RDB_FOLDER_OBJECT* folder = get_folder_for_panel(panel, object);
    // The device options may be filed by an earlier manager of the same run: the newer table replaces it.
    if (panel == RPT_PANEL_DEVICE_SPECIFIC_INFO && rdb_object_exists_in_folder(folder, object)) {
        rpt_debug("%s panel was almost added twice!", object->get_name().c_str());
        RDB_OBJECT* old_panel = folder->find_object(object->get_name());
        RPT_CHECK(old_panel != nullptr, "old_panel != 0");
        folder->remove_object_from_list(old_panel);
    }
    folder->add_object_to_list(object);
}

RDB_FOLDER_OBJECT* RPT_MANAGER::get_folder_for_panel(RPT_COLLECTOR_PANEL_ENUM panel, RDB_OBJECT* /*object*/) {
    const PANEL_ENTRY* entry = panel >= 2 ? find_panel(panel) : nullptr;
    RDB_FOLDER_OBJECT* folder_object = nullptr;
    switch (entry != nullptr ? entry->folder : PANEL_FOLDER::NONE) {
    case PANEL_FOLDER::NONE:
        break;
    case PANEL_FOLDER::RESULTS:
        RPT_CHECK(m_results_folder != nullptr, "m_results_folder != NULL");
        folder_object = m_results_folder;
        break;
    case PANEL_FOLDER::FITTER:
        folder_object = get_folder_in_fitter_section("");
        break;
    case PANEL_FOLDER::TRANSCEIVER:
        folder_object = get_folder_in_fitter_section(RDB_GXB_REPORT_FOLDER_NAME);
        break;
    case PANEL_FOLDER::IO_STANDARDS:
        folder_object = get_folder_in_fitter_section(RDB_IO_STANDARDS_FOLDER_NAME);
        break;
    case PANEL_FOLDER::MEMORY_CONTENT:
        folder_object = get_folder_in_fitter_section(RDB_MEMORY_CONTENT_FOLDER_NAME);
        break;
    case PANEL_FOLDER::ROUTING:
        folder_object = get_folder_in_fitter_section(RDB_ROUTING_SECTIONS_FOLDER_NAME);
        break;
    case PANEL_FOLDER::IO_RULES:
        RPT_CHECK(m_results_folder != nullptr, "m_results_folder != NULL");
        folder_object = rdb_get_folder_by_name(m_results_folder, RDB_IO_RULES_FOLDER_NAME, true);
        if (folder_object != nullptr)
            folder_object->set_creator_module(RPT_CREATOR);
        break;
    }
    RPT_CHECK(folder_object != nullptr, "folder_object != NULL");
    return folder_object;
}

RDB_FOLDER_OBJECT* RPT_MANAGER::get_folder_in_fitter_section(const std::string& name) {
    if (m_fitter_section_folder == nullptr) {
        RPT_CHECK(m_results_folder != nullptr, "m_results_folder != NULL");
        RDB_FOLDER_OBJECT* new_folder =
            rdb_get_folder_by_name(m_results_folder, RDB_RESOURCE_USAGE_SECTION_NAME, true);
        RPT_CHECK(new_folder != nullptr, "new_folder != NULL");
        new_folder->set_creator_module(RPT_CREATOR);
        m_fitter_section_folder = new_folder;
    }
    if (name.empty())
        return m_fitter_section_folder;
    RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(m_fitter_section_folder, name, true);
    if (folder != nullptr)
        folder->set_creator_module(RPT_CREATOR);
    return folder;
}

RDB_FOLDER_OBJECT* RPT_MANAGER::get_folder_in_synthesis_section(const std::string& name) {
    if (m_synthesis_section_folder == nullptr) {
        RPT_CHECK(m_results_folder != nullptr, "m_results_folder != NULL");
        RDB_FOLDER_OBJECT* new_folder =
            rdb_get_folder_by_name(m_results_folder, RDB_SYNTHESIS_SECTION_FOLDER_NAME, true);
        RPT_CHECK(new_folder != nullptr, "new_folder != NULL");
        new_folder->set_creator_module(RPT_SYNTHESIS_CREATOR);
        m_synthesis_section_folder = new_folder;
    }
    if (name.empty())
        return m_synthesis_section_folder;
    RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(m_synthesis_section_folder, name, true);
    if (folder != nullptr)
        folder->set_creator_module(RPT_CREATOR);
    return folder;
}

RDB_FOLDER_OBJECT* RPT_MANAGER::get_folder_in_results_section(const std::string& name,
                                                              const std::string& creator) {
    RPT_CHECK(m_results_folder != nullptr, "m_results_folder != NULL");
    RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(m_results_folder, name, true);
    RPT_CHECK(folder != nullptr, "new_folder != NULL");
    folder->set_creator_module(creator);
    return folder;
}

// The device resource guides: how a design fitted into an FPGA compares with the structured-ASIC parts
// it can migrate to (and the reverse), per resource and per candidate part.
//
// The core is a set of free functions over two working records: RPT_DRG_DATA (the RLX-style forward
// guide of the Velmor III and IV designs) and RPT_DRG_CALVEX_DATA (the older forward guide's tables).
// RPT_DRG_GUIDE and RPT_CALVEX_RESOURCE_TABLE are the guide panels' views of those records: their
// operations forward to the free functions, so every rule has one body.
//
// Resources are numbered 0 to 36 (the resource index); every table of the guide is addressed by it.
// Logic is counted in FXLEs, the structured-ASIC family's logic element, estimated per LUT function by
// RPT_LUTMASK_FXLE_COST_TABLE from the function's decision diagram.
#pragma once

#include "placereport_export.h"

#include "devicebase/dev_enums.h"
#include "devicectl/dmgr_utility.h"
#include "netcore/cdb_lutmask.h"
#include "rpt_collector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BDD_ZBDD;
class BDD_ZBDD_MGR;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CMP_FACADE;
class CUT_RAM_PACKING_CHECKER_SLICE_INFO;
class DEV_BASIC_INFO;
class DEV_DEVICE;
class DEV_FX_INFO;
class RDB_TABLE_OBJECT;
class RPT_DEVICE_INFO;

// ---- LUT-mask FXLE cost table ----

// The FXLE count of each LUT function met in one guide run, by its 64-bit truth table.
class PLACEREPORT_EXPORT RPT_LUTMASK_FXLE_COST_TABLE {
public:
    RPT_LUTMASK_FXLE_COST_TABLE();
    ~RPT_LUTMASK_FXLE_COST_TABLE();
    RPT_LUTMASK_FXLE_COST_TABLE(const RPT_LUTMASK_FXLE_COST_TABLE&) = delete;
    RPT_LUTMASK_FXLE_COST_TABLE& operator=(const RPT_LUTMASK_FXLE_COST_TABLE&) = delete;

    // The estimated FXLEs of the mask's function, from the cache or estimated and cached; mux_per_fxle is
    // 1 or 2 (the multiplexers one FXLE holds).
    int get_fxle_count_estimate_from_lutmask(CDB_LUTMASK mask, int mux_per_fxle);
    std::size_t size() const { return m_map.size(); }

    // The diagram of the mask's function over the variables (variable k is input k). A mask of fewer
    // inputs than variables is widened; more inputs than variables is the internal error "Invalid
    // lutmask size".
    static BDD_ZBDD calc_lutmask_bdd(BDD_ZBDD_MGR* manager, CDB_LUTMASK lutmask,
                                     std::vector<BDD_ZBDD*>* vars);

private:
    friend class RPT_DRG_TEST_ACCESS;
    int estimate_fxle_count_from_lutmask_optimized(CDB_LUTMASK mask, bool reorder, bool exhaustive,
                                                   int mux_per_fxle);

    std::map<std::uint64_t, std::int32_t> m_map;
};

// FXLEs of one combinational cell of the Grendal (type 242) or MZX (type 152) families.
PLACEREPORT_EXPORT int rpt_compute_fxle_count_for_grendal_lcell_comb(RPT_LUTMASK_FXLE_COST_TABLE& table,
                                                                     CDB_ATOM_NODE* lcell_comb,
                                                                     int adder_cost);

// FXLEs of one Tavix logic cell: combinational (one multiplexer per FXLE) or register.
PLACEREPORT_EXPORT int rpt_estimate_fxle_count_for_tavix_lcell(RPT_LUTMASK_FXLE_COST_TABLE& table,
                                                               CDB_ATOM_NODE* atom, int adder_cost);

// ---- colour records ----

using RPT_DRG_COLOR = RPT_COLOR_PAIR;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_DEFAULT;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_GREEN_TEXT;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_ORANGE_TEXT;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_RED_TEXT;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_DEFAULT_ON_15;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_GREEN_FILL;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_ORANGE_FILL;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_RED_FILL;
PLACEREPORT_EXPORT extern const RPT_DRG_COLOR RPT_DRG_COLOR_FILL_15;

// The guide's 30 fixed texts, numbered from 1.
PLACEREPORT_EXPORT const std::string& rpt_drg_guide_text(int number);

// ---- working records ----

using RPT_DRG_INT_TABLE = std::vector<std::vector<int>>;

// The RLX-style forward guide's state for one run.
class PLACEREPORT_EXPORT RPT_DRG_DATA {
public:
    RPT_DRG_DATA() = default;
    ~RPT_DRG_DATA();
    RPT_DRG_DATA(const RPT_DRG_DATA&) = delete;
    RPT_DRG_DATA& operator=(const RPT_DRG_DATA&) = delete;

    RDB_TABLE_OBJECT* m_table = nullptr;
    const DEV_BASIC_INFO* m_basic_info = nullptr;
    std::vector<DEV_PART_ENUM> m_parts;
    std::vector<std::string> m_notes;
    bool m_has_candidates = false;
    std::vector<RPT_DRG_COLOR> m_column_colors;
    std::vector<std::uint32_t> m_column_reasons;
    RPT_DEVICE_INFO* m_device_info = nullptr;
    // The first creatable candidate's basic information, owned here (a copy, so that the device-manager
    // account that made the candidate can be closed).
    std::unique_ptr<DEV_BASIC_INFO> m_fx_basic_info_owner;
    const DEV_BASIC_INFO* m_fx_basic_info = nullptr;
    RPT_DRG_INT_TABLE m_capacity;
    RPT_DRG_INT_TABLE m_green_threshold;
    RPT_DRG_INT_TABLE m_orange_threshold;

    // Design counts, in the order the atom walk fills them.
    std::int32_t m_logic_cell_count = 0;  // ALE total A: logic cells from the placement
    std::int32_t m_memory_alut_count = 0; // ALE total B: memory ALUTs
    std::uint32_t m_user_pins = 0;
    std::uint32_t m_hssi_io = 0;
    std::uint32_t m_register_fxles = 0;
    std::uint32_t m_dsp_fxles = 0;
    std::uint32_t m_large_ram_blocks = 0;
    std::int32_t m_initialized_m144k_count = 0;
    std::uint32_t m_ram_type1_blocks = 0;
    std::uint32_t m_initialized_type1_blocks = 0;
    std::uint32_t m_ram_type0_blocks = 0;
    std::uint32_t m_initialized_type0_blocks = 0;
    std::int32_t m_initialized_m9k_count = 0; // types 0 and 1 together
    std::uint32_t m_fast_plls = 0;
    std::uint32_t m_enhanced_plls = 0;
    std::uint32_t m_dlls = 0;
    std::uint32_t m_receivers = 0;
    std::uint32_t m_transmitters = 0;
    std::uint32_t m_diff_inputs = 0;
    std::uint32_t m_diff_outputs = 0;
    std::uint32_t m_pci_pins = 0;
    std::uint32_t m_dq_pins = 0;
    std::uint32_t m_dqs_pins = 0;
    std::uint32_t m_tx_pma = 0; // element 694
    std::uint32_t m_tx_pcs = 0; // element 693
    std::uint32_t m_rx_pma = 0; // element 692
    std::uint32_t m_rx_pcs = 0; // element 691
    std::uint32_t m_hard_ip = 0;
    std::uint32_t m_lc_plls = 0;
    std::uint32_t m_cmu_plls = 0;
    std::uint32_t m_crc = 0;
    std::uint32_t m_asmi = 0;
    std::uint32_t m_remote_update = 0;
    std::uint32_t m_jtag = 0;
    std::uint32_t m_quadrant_clocks = 0;
    std::uint32_t m_further_clocks_1 = 0;
    std::uint32_t m_further_clocks_2 = 0;
    std::uint32_t m_periphery_clocks = 0;
    std::uint32_t m_global_clocks = 0;
    std::uint32_t m_oct = 0; // element 548
    std::int32_t m_dsp_mac_elements_used = 0;
    std::uint32_t m_comb_fxles = 0;
    std::uint32_t m_lutram_fxles = 0;

    bool m_has_initialized_lutram = false;
    bool m_has_dynamic_dsp = false;
    double m_dsp_elements = 0.0;
    RPT_COLLECTOR* m_collector = nullptr;
    CMP_FACADE* m_facade = nullptr;
};

// The older forward guide's tables: 20 resources by its 7 candidate parts.
struct PLACEREPORT_EXPORT RPT_DRG_CALVEX_DATA {
    RPT_DRG_CALVEX_DATA();
    RPT_DRG_INT_TABLE m_capacity;
    RPT_DRG_INT_TABLE m_green_threshold;
    RPT_DRG_INT_TABLE m_orange_threshold;
    RPT_DEVICE_INFO* m_device_info = nullptr;
};

// ---- resources, thresholds, colours and texts ----

// Resources of the RLX-style guide: 28, or 37 for family variant 7.
PLACEREPORT_EXPORT unsigned rpt_drg_resource_count_for_variant(int family_variant);
// The label of a resource index (the debug dump's); null for an index without one.
PLACEREPORT_EXPORT const char* rpt_drg_resource_label(unsigned index);
PLACEREPORT_EXPORT int rpt_drg_get_resource_count(const RPT_DRG_DATA& data, unsigned index);
PLACEREPORT_EXPORT void rpt_drg_set_resource_thresholds(RPT_DRG_CALVEX_DATA& data, int index, unsigned device,
                                                        int capacity);
PLACEREPORT_EXPORT void rpt_drg_load_resource_thresholds(RPT_DRG_DATA& data, unsigned index, unsigned part,
                                                         const DEV_DEVICE* fx_device);
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_drg_get_resource_color(int index, int used, int available, int ignored,
                                                            int green, int orange);
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_drg_get_reverse_resource_color(int column, int used, int total,
                                                                    int green, int orange,
                                                                    std::vector<int>& column_levels,
                                                                    std::vector<int>& column_constrained);
// The RLX-style guide's colour of a used value against a candidate's capacity and thresholds.
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_drg_get_candidate_color(int used, int capacity, int green, int orange);
PLACEREPORT_EXPORT int rpt_drg_get_color_level(const RPT_DRG_COLOR& color);
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_drg_get_background_color(const RPT_DRG_COLOR& color);
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_drg_get_text_color(const RPT_DRG_COLOR& color);
PLACEREPORT_EXPORT std::string rpt_drg_get_percentage_text(unsigned used, int total);
PLACEREPORT_EXPORT std::string rpt_drg_get_color_legend();
PLACEREPORT_EXPORT void rpt_drg_add_colored_row(std::vector<std::string>& cells,
                                                std::vector<RPT_DRG_COLOR>& colors, RDB_TABLE_OBJECT* table);
PLACEREPORT_EXPORT void rpt_drg_dump_resource_value(const RPT_DRG_DATA& data, unsigned index, int value,
                                                    unsigned kind);

// ---- per-atom estimates ----

PLACEREPORT_EXPORT int rpt_compute_fxle_count_for_grendal_lcell_ff(CDB_ATOM_NODE* lcell_ff, DEV_DEVICE* dev,
                                                                   const DEV_BASIC_INFO* fx_basic_info);
PLACEREPORT_EXPORT int rpt_drg_estimate_fxle_count_for_lutram(RPT_DRG_DATA& data, CDB_ATOM_NODE* fxram_atom,
                                                              unsigned data_width, DEV_DEVICE* dev);
PLACEREPORT_EXPORT int rpt_drg_estimate_fxle_count_for_mac_out(RPT_DRG_DATA& data, CDB_ATOM_NODE* mac_out,
                                                               DEV_DEVICE* dev);
PLACEREPORT_EXPORT bool rpt_drg_mac_out_has_scan_chain(RPT_DRG_DATA& data, CDB_ATOM_NODE* mac_out);
PLACEREPORT_EXPORT int estimate_fxle_count_for_dsp(CDB_ATOM_NODE* atom, const DEV_FX_INFO* fx_info,
                                                   bool* is_unsupported);
PLACEREPORT_EXPORT void rpt_drg_dump_dsp_cost_table(const RPT_DRG_DATA& data);

// ---- capacities ----

PLACEREPORT_EXPORT int rpt_drg_get_device_resource_capacity(unsigned index, const void* unused,
                                                            const DEV_DEVICE* device, DEV_PART_ENUM part);
PLACEREPORT_EXPORT void rpt_drg_fill_calvex_capacities(RPT_DRG_CALVEX_DATA& data);
PLACEREPORT_EXPORT void rpt_drg_fill_capacities(RPT_DRG_DATA& data);

// ---- device lists and migration checks ----

PLACEREPORT_EXPORT bool rpt_drg_parts_match(DEV_PART_ENUM a, DEV_PART_ENUM b, bool check_speed,
                                            bool check_temperature);
PLACEREPORT_EXPORT bool rpt_drg_part_less(DEV_PART_ENUM a, DEV_PART_ENUM b);
PLACEREPORT_EXPORT bool rpt_drg_build_calvex_display_list();
// Empties the older guide's display list; the report run calls it at its start.
PLACEREPORT_EXPORT void rpt_drg_clear_calvex_display_list();
PLACEREPORT_EXPORT DEV_PART_ENUM rpt_drg_get_display_part(int index);
PLACEREPORT_EXPORT std::string rpt_drg_get_display_package_text(int index);
PLACEREPORT_EXPORT std::string rpt_drg_get_package_text(DEV_PART_ENUM part);
PLACEREPORT_EXPORT int rpt_drg_get_companion_dsp_block_count(unsigned index);
PLACEREPORT_EXPORT int rpt_drg_get_next_companion_dsp_block_count(unsigned index);
PLACEREPORT_EXPORT bool rpt_drg_has_diagonal_migration(DEV_PART_ENUM fpga_part,
                                                       const std::vector<DEV_PART_ENUM>& mig_part_list);
PLACEREPORT_EXPORT bool rpt_drg_is_migration_enabled_for_part(DEV_PART_ENUM part);
PLACEREPORT_EXPORT bool rpt_drg_is_migration_enabled_at(const RPT_DRG_DATA& data, int index);
PLACEREPORT_EXPORT bool rpt_drg_admit_part(DEV_PART_ENUM part, bool replace,
                                           std::vector<DEV_PART_ENUM>& parts,
                                           std::vector<RPT_DRG_COLOR>& status_colors,
                                           std::vector<int>& constraints, std::vector<int>& pkg_flags,
                                           std::vector<int>& marks);
PLACEREPORT_EXPORT bool rpt_drg_build_rlx_display_list(RPT_DRG_DATA& data, const DEV_DEVICE* device);
PLACEREPORT_EXPORT void rpt_drg_find_fx_basic_info(RPT_DRG_DATA& data);

// The weight of each LUT-RAM atom of the netlist (by atom id) when LUT-RAMs are estimated per LAB: the
// first atom of a LAB stands for the LAB's atoms, the others for none; an atom lab_of places in no LAB
// (-1) stands for itself.
PLACEREPORT_EXPORT std::map<unsigned, unsigned>
rpt_drg_group_lutrams_by_lab(const CDB_ATOM_NETLIST* netlist,
                             const std::function<long(const CDB_ATOM_NODE*)>& lab_of);

// ---- rows ----

PLACEREPORT_EXPORT void rpt_drg_add_package_row(RPT_DRG_DATA& data, const DEV_DEVICE* fpga_device);
PLACEREPORT_EXPORT void rpt_drg_add_constraint_row(RPT_DRG_DATA& data);
PLACEREPORT_EXPORT void rpt_drg_add_compatibility_row(RPT_DRG_DATA& data);
PLACEREPORT_EXPORT void rpt_drg_add_header_row(RPT_DRG_DATA& data, DEV_FAMILY_ENUM fpga_family);
PLACEREPORT_EXPORT void rpt_drg_add_logic_rows(RPT_DRG_DATA& data);
PLACEREPORT_EXPORT void rpt_drg_add_resource_row(RPT_DRG_DATA& data, unsigned index,
                                                 const std::string& label);

// ---- the guides' row tables ----

// One cell of a candidate column.
struct RPT_DRG_CELL {
    std::string text;
    RPT_DRG_COLOR color;
};

// One row of a guide table: the label and design cells (default colour) and, per candidate, the cell
// that cell_of makes; a row without cell_of is a section heading ("" in every candidate cell). After
// the candidates, label_of (when set) gives the final label, so that a row's footnote can mark it.
struct RPT_DRG_ROW {
    std::string label;
    std::string design;
    std::function<RPT_DRG_CELL(std::size_t candidate)> cell_of;
    std::function<std::string(const std::string& label)> label_of;
    // The internal error of a row whose texts and colours differ in number; none when null.
    const char* size_check = nullptr;
};

// Adds the rows to the table in order, every candidate cell built candidate by candidate.
PLACEREPORT_EXPORT void rpt_drg_write_rows(RDB_TABLE_OBJECT* table, const std::vector<RPT_DRG_ROW>& rows,
                                           std::size_t candidates);

// A fraction cell's text: used, " / ", available and the tail.
PLACEREPORT_EXPORT std::string rpt_drg_fraction_text(long long used, long long available,
                                                     const char* tail = "  ");

// ---- the reverse guides ----

// The reverse guide of the Calvex design: its design counts and its candidates' capacities.
struct PLACEREPORT_EXPORT RPT_REV_DRG_DESIGN_COUNTS {
    std::int32_t fxle_comb = 0, fxle_total_regs = 0, fxle_total_dsp = 0, fxle_other = 0;
    std::int32_t fxle_reserved = 0, fxle_total_logic = 0;
    std::int32_t reg_count = 0;
    std::int32_t lut_input_counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t adder_count = 0;
    std::int32_t alut_count = 0;
    std::vector<const CDB_ATOM_NODE*> dsp_slices;
    std::int32_t dsp_count = 0;
    std::int32_t total_pin_count = 0, lvds_ipin_count = 0, lvds_opin_count = 0, pci_pin_count = 0;
    std::int32_t dq_pin_count = 0, dqs_pin_count = 0;
    std::int32_t mram_count = 0, meab_count = 0, seab_count = 0;
    // Basic slices of each RAM slice of the kind, by slice; the slice records are owned here.
    std::map<const CUT_RAM_PACKING_CHECKER_SLICE_INFO*, std::int32_t> mram_slices, meab_slices, seab_slices;
    std::vector<std::shared_ptr<CUT_RAM_PACKING_CHECKER_SLICE_INFO>> slice_records;
    std::int32_t total_pll_count = 0, epll_count = 0, hpll_count = 0;
    std::int32_t dll_count = 0, rx_count = 0, tx_count = 0;
    std::int32_t crc_count = 0, asmi_count = 0, ru_count = 0, jtag_count = 0;
};

struct PLACEREPORT_EXPORT RPT_REV_DRG_CANDIDATE {
    DEV_PART_ENUM part = DEV_PART_INVALID;
    std::int32_t alut_avail = 0, reg_avail = 0, dsp_avail = 0;
    std::int32_t total_pin_avail = 0, lvds_ipin_avail = 0, lvds_opin_avail = 0, pci_pin_avail = 0;
    std::int32_t dq_pin_avail = 0, dqs_pin_avail = 0;
    std::int32_t mram_avail = 0, meab_avail = 0, seab_avail = 0;
    std::int32_t total_pll_avail = 0, epll_avail = 0, hpll_avail = 0;
    std::int32_t dll_avail = 0, rx_avail = 0, tx_avail = 0;
    std::int32_t crc_avail = 0, asmi_avail = 0, ru_avail = 0, jtag_avail = 0;
};

// The candidate lists of a reverse guide, kept in step.
struct PLACEREPORT_EXPORT RPT_REV_DRG_CANDIDATES {
    std::vector<DEV_PART_ENUM> parts;
    std::vector<RPT_DRG_COLOR> status_colors;
    std::vector<int> constraints; // 0 package, 1 resource, 3 none
    std::vector<int> enabled;     // the package flag: migration to the part is enabled
    std::vector<int> marks;       // 1 for a part whose migration is not enabled
};

PLACEREPORT_EXPORT std::vector<DEV_PART_ENUM> rpt_rev_drg_list_candidate_parts();
PLACEREPORT_EXPORT std::int32_t rpt_rev_drg_estimate_alut_count(const std::int32_t lut_input_counts[8],
                                                                std::int32_t adder_count,
                                                                std::int32_t reg_count);
// The reserved logic of a structured-ASIC part: its constant (integer 48) plus its multiplier (integer
// 49) percent of the user logic, cut back to what the part's logic cells leave over the user logic
// unless the user logic alone exceeds them. The product is taken in 64 bits.
PLACEREPORT_EXPORT std::int32_t rpt_drg_reserved_logic(const DEV_BASIC_INFO* basic_info, std::int64_t user,
                                                       std::int64_t logic_cells);
// The same rule over a constant and a multiplier read elsewhere.
PLACEREPORT_EXPORT std::int32_t rpt_drg_reserved_logic(std::int64_t constant, std::int64_t multiplier,
                                                       std::int64_t user, std::int64_t logic_cells);
PLACEREPORT_EXPORT RPT_REV_DRG_DESIGN_COUNTS
rpt_rev_drg_count_design_resources(const RPT_COLLECTOR& collector);
// Which candidate parts a reverse guide shows: the parts of the design part's migration path into the
// family, an enabled twin replacing a listed one. With families other than the Calvex guide's the
// debug texts are those of the FXIII guide.
PLACEREPORT_EXPORT RPT_REV_DRG_CANDIDATES rpt_rev_drg_select_candidates(
    const std::vector<DEV_PART_ENUM>& parts, DEV_PART_ENUM current_part, const DEV_DEVICE* device, bool dump);
PLACEREPORT_EXPORT RPT_REV_DRG_CANDIDATE rpt_rev_drg_read_candidate_capacities(DMGR_ACCOUNT_ID account,
                                                                               DEV_PART_ENUM part,
                                                                               const DEV_BASIC_INFO* current,
                                                                               bool dump);
// Total basic slices and blocks of one RAM kind (element 259, 260 or 261).
PLACEREPORT_EXPORT std::pair<long, long> rpt_rev_drg_get_ram_slice_totals(
    const std::map<const CUT_RAM_PACKING_CHECKER_SLICE_INFO*, std::int32_t>& slices, int element,
    const DEV_BASIC_INFO* basic_info);

// The Calvex reverse guide's colour rules: a percentage against green and orange limits (below green
// green, up to orange orange; no capacity orange), and a count against its green limit (below it
// green, up to the capacity orange; no capacity: green only for none used).
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_rev_drg_percentage_color(long long used, long long available, int green,
                                                              int orange);
PLACEREPORT_EXPORT RPT_DRG_COLOR rpt_rev_drg_count_color(long long used, long long available,
                                                         long long green_limit);
// The Calvex reverse guide's rows, the two summary rows and the header row on top, the footnotes as
// the footer and the legend as the header text; the candidates' statuses change as their cells are
// coloured.
// With dump set, the ten groups of the debug dump are filled row by row: per group its label, value,
// colour-label and colour-letter lines.
using RPT_REV_DRG_DUMP = std::vector<std::array<std::string, 4>>;
PLACEREPORT_EXPORT void rpt_rev_drg_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM current,
                                             const RPT_REV_DRG_DESIGN_COUNTS& design,
                                             RPT_REV_DRG_CANDIDATES& candidates,
                                             const std::vector<RPT_REV_DRG_CANDIDATE>& capacity,
                                             RPT_REV_DRG_DUMP* dump = nullptr);
// The reverse guides' colour legend.
PLACEREPORT_EXPORT std::string rpt_rev_drg_color_legend();

// The FXIII reverse guide's counts.
struct PLACEREPORT_EXPORT RPT_FXIII_REV_DRG_COUNTS {
    std::int32_t comb = 0, ff = 0, dsp = 0, buffer = 0, lutram = 0;
    std::int32_t register_atoms = 0, lutram_atoms = 0;
    bool has_lutram = false;
    std::int32_t luts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t arithmetic_cells = 0, adder_cells = 0, adder_weight = 0;
    std::int32_t user_pins = 0, diff_inputs = 0, diff_outputs = 0, pci_pins = 0, dq_pins = 0, dqs_pins = 0;
    std::int32_t mram = 0, meab = 0, enhanced_plls = 0, fast_plls = 0, plls = 0, dlls = 0;
    std::int32_t receivers = 0, transmitters = 0, crc = 0, asmi = 0, remote_update = 0, jtag = 0;
    std::int32_t termination = 0;
    std::uint32_t global_clocks = 0, quadrant_clocks = 0, periphery_clocks = 0;
    std::int32_t fxle_resource_count = 0, user_logic = 0, reserved_logic = 0, total_logic = 0;
    std::int32_t aluts = 0, dsp_elements = 0;
};

struct PLACEREPORT_EXPORT RPT_FXIII_REV_DRG_CANDIDATE {
    std::int32_t aluts = 0, registers = 0, dsp = 0, mlabs = 0;
    std::int32_t user_io = 0, diff_inputs = 0, diff_outputs = 0, pci = 0, dq = 0, dqs = 0, impedance = 0;
    std::int32_t mram = 0, meab = 0, enhanced_plls = 0, fast_plls = 0, dlls = 0, receivers = 0;
    std::int32_t transmitters = 0, crc = 0, asmi = 0, remote_update = 0, jtag = 0;
    std::int32_t global_clocks = 0, quadrant_clocks = 0, periphery_clocks = 0;
};

PLACEREPORT_EXPORT std::int32_t rpt_fxiii_rev_drg_estimate_alut_count(const RPT_FXIII_REV_DRG_COUNTS& counts);
PLACEREPORT_EXPORT RPT_FXIII_REV_DRG_COUNTS rpt_fxiii_rev_drg_count_design(const RPT_COLLECTOR& collector,
                                                                           bool dump);
PLACEREPORT_EXPORT RPT_FXIII_REV_DRG_CANDIDATE rpt_fxiii_rev_drg_read_candidate(const DEV_DEVICE* device,
                                                                                DEV_PART_ENUM part);
// The FXIII reverse guide's rows under the two summary rows, and those on top; the levels and
// constraints of the candidates change as their cells are coloured.
PLACEREPORT_EXPORT void rpt_fxiii_rev_drg_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM design_part,
                                                   const RPT_FXIII_REV_DRG_COUNTS& counts,
                                                   RPT_REV_DRG_CANDIDATES& candidates,
                                                   std::vector<int>& levels,
                                                   const std::vector<RPT_FXIII_REV_DRG_CANDIDATE>& capacity,
                                                   bool dump = false);

// ---- the Calvex forward guide ----

// What a Tavix design uses, for the Calvex forward guide.
struct PLACEREPORT_EXPORT RPT_DRG_CALVEX_DESIGN_COUNTS {
    std::int32_t comb_fxles = 0, register_fxles = 0, dsp_fxles = 0;
    bool has_dynamic_dsp = false;
    std::int32_t enhanced_plls = 0, fast_plls = 0, plls = 0, dlls = 0, receivers = 0, transmitters = 0;
    std::int32_t diff_inputs = 0, diff_outputs = 0, pci_pins = 0, dq_pins = 0, dqs_pins = 0;
    std::int32_t crc = 0, asmi = 0, remote_update = 0, jtag = 0;
    std::int32_t m512_blocks = 0, initialized_m512 = 0, m4k_blocks = 0, initialized_m4k = 0;
    std::int32_t mram_blocks = 0, initialized_mram = 0;
    std::int32_t user_pins = 0, half_ales = 0;
    // The design's DSP multiplier elements and those of its FPGA part.
    std::int32_t dsp_elements = 0, dsp_elements_available = 0;
};

// The design's FXLE estimate with its 15 % margin: ceil(1.15 x (logic + DSP FXLEs)).
PLACEREPORT_EXPORT std::int32_t rpt_drg_calvex_user_estimate(std::int64_t logic, std::int64_t dsp_fxles);
// The design walk of the Calvex forward guide. The combinational estimate stored in the netlist (value
// 31) by an earlier run is reused, and the one made here stored.
PLACEREPORT_EXPORT RPT_DRG_CALVEX_DESIGN_COUNTS
rpt_drg_calvex_count_design(const RPT_COLLECTOR& collector, RPT_LUTMASK_FXLE_COST_TABLE& table);
// The Calvex forward guide's table over the seven display parts: the rows, the summary rows and the
// header row on top, the footnotes as the footer and the legend as the header text. Answers the
// migration partner (the enabled part of the current device's migration list that a candidate
// matches), DEV_PART_INVALID when none. With dump set, its ten groups are filled.
PLACEREPORT_EXPORT DEV_PART_ENUM rpt_drg_calvex_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM current,
                                                         const RPT_DRG_CALVEX_DESIGN_COUNTS& design,
                                                         const RPT_DRG_CALVEX_DATA& resources,
                                                         RPT_REV_DRG_DUMP* dump = nullptr);

// ---- the guide panels' records ----

// The RLX-style forward guide's record: built on a device, it lists the candidates and fills their
// capacities and thresholds.
class PLACEREPORT_EXPORT RPT_DRG_GUIDE {
public:
    RPT_DRG_GUIDE(DEV_DEVICE* device, CMP_FACADE* facade, RPT_DEVICE_INFO* device_info);
    ~RPT_DRG_GUIDE();
    RPT_DRG_GUIDE(const RPT_DRG_GUIDE&) = delete;
    RPT_DRG_GUIDE& operator=(const RPT_DRG_GUIDE&) = delete;

    RPT_DRG_DATA& data() { return m_data; }
    const RPT_DRG_DATA& data() const { return m_data; }

    bool list_candidate_parts(DEV_DEVICE* device);
    void fill_candidate_tables();
    void find_first_candidate_basic_info();
    int get_design_resource_count(unsigned index) const;
    void collect_design_counts(CDB_ATOM_NETLIST* netlist, DEV_FAMILY_ENUM family, DEV_DEVICE* device);
    void add_package_row(DEV_DEVICE* device);
    void add_logic_rows();
    void add_resource_row(const std::string& label, unsigned index);
    void add_migration_constraint_row();
    void add_migration_compatibility_row();
    void add_header_row(DEV_FAMILY_ENUM base_family);
    void dump_for_test() const;
    int estimate_dsp_fxles(CDB_ATOM_NODE* atom, DEV_DEVICE* device);
    // weight: the LUT-RAM atoms of one LAB that this atom stands for.
    int estimate_lutram_fxles(CDB_ATOM_NODE* atom, unsigned weight, DEV_DEVICE* device);
    // Hands the first candidate's basic information to the caller.
    DEV_BASIC_INFO* release_first_candidate_basic_info();

private:
    RPT_DRG_DATA m_data;
};

// The older forward guide's resource table over its seven fixed parts.
class PLACEREPORT_EXPORT RPT_CALVEX_RESOURCE_TABLE {
public:
    explicit RPT_CALVEX_RESOURCE_TABLE(RPT_DEVICE_INFO* device_info);
    void fill();
    const RPT_DRG_CALVEX_DATA& data() const { return m_data; }

private:
    RPT_DRG_CALVEX_DATA m_data;
};

// The basic information of the first candidate structured-ASIC device of a device, or null; the caller
// owns it.
PLACEREPORT_EXPORT DEV_BASIC_INFO* rpt_get_fx_basic_info_for_grendal(DEV_DEVICE* device);

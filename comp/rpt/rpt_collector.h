// The collector object of one fitter report run and the table, row, usage, chart and device-query helpers
// that every report panel builds on.
//
// RPT_COLLECTOR holds the handles to the compilation that the panel collectors need (facade, compile
// action point, chip entry, atom netlist, current device, families), a few shared caches, and the die data
// it had to load, which it unloads again at destruction. Each panel collector is a method of this class;
// the methods of a group of panels live in the rpt_collector_<topic>.cpp file of that group.
//
// Rows: a row is a heap-allocated RDB_TABLE_ROW; the table that receives it with add_row takes the row and
// its elements. Every table's first row is its header row.
#pragma once

#include "placereport_export.h"

#include "devicebase/dev_enums.h"
#include "netutil/cut_atom_counter.h"
#include "reportbase/rdb_table.h"

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_CHIP_DB_ENTRY;
class CDB_RE_NETLIST;
class CMP_FACADE;
class CUT_ATOM_IO;
class CUT_RPT_ALE_COUNT;
class CUT_RPT_ATOM_STATS;
class DEV_BASIC_INFO;
class DEV_DEVICE;
class DEV_DIE_INFO;
class DEV_IO_RULE;
class DEV_PAD_INFO;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_INSTANCE_NAME;
class RDB_EMBEDDED_OBJECT;
class RDB_MEMORY_OBJECT;
class RDB_OBJECT;
class RPT_DEVICE_INFO;
class RPT_LOGICAL_MEMORY;
class RUTIL_RAM_ESTIMATOR;

// (foreground, background) of one cell.
using RPT_COLOR_PAIR = std::pair<RDB_COLOR_NAME, RDB_COLOR_NAME>;

// The logic atoms placed in one LAB, and the design's LABs.
using RPT_LAB = std::vector<CDB_ATOM_NODE*>;
using RPT_LAB_VECTOR = std::vector<RPT_LAB*>;

// One resource usage line; split asks for the percentage in a column of its own.
struct RPT_USAGE_ENTRY {
    std::string name;
    int used = 0;
    int available = 0;
    bool split = false;
};

class PLACEREPORT_EXPORT RPT_COLLECTOR {
public:
    // Both arguments are required (internal errors "m_facade != NULL", "m_device_info != 0").
    RPT_COLLECTOR(CMP_FACADE* facade, RPT_DEVICE_INFO* info);
    // Unloads the die data that the collector loaded; a failed unload is an internal error.
    ~RPT_COLLECTOR() noexcept(false);
    RPT_COLLECTOR(const RPT_COLLECTOR&) = delete;
    RPT_COLLECTOR& operator=(const RPT_COLLECTOR&) = delete;

    // ---- Tables ----
    // A new empty table; the caller owns it.
    RDB_TABLE_OBJECT* create_table_object(const std::string& name);
    // A new chart table of that many bins whose first row is (x_title, y_title); the caller owns it.
    RDB_CHART_TABLE_OBJECT* create_chart_object(const std::string& name, const std::string& x_title,
                                                const std::string& y_title, int bins);

    // ---- Usage entries ----
    // available is the device's count of the element; unless allow_over, used is cut to available.
    void fill_usage_entry(RPT_USAGE_ENTRY& entry, const std::string& name, int used, DEV_ELEMENT_ENUM element,
                          bool allow_over);
    // Named by the element's name followed by "s".
    void fill_element_usage_entry(RPT_USAGE_ENTRY& entry, int used, DEV_ELEMENT_ENUM element);
    // As fill_element_usage_entry with the netlist's used count of the element.
    void fill_counted_usage_entry(RPT_USAGE_ENTRY& entry, DEV_ELEMENT_ENUM element);

    // ---- Die data ----
    // Load what is missing and remember it, so that the destructor unloads only what was loaded here.
    void load_routing_and_placement_data();
    void load_gid_database_data();

    // ---- Device and netlist queries ----
    // The current device's basic-info bool of that id when it is valid, else false.
    bool has_basic_info_bool(int id) const;
    // The element's descriptor has a valid integer 23 of value 4, 5 or 6.
    bool is_interconnect_element(DEV_ELEMENT_ENUM element) const;
    // Some fan-out input of the output is a global input.
    bool has_global_fanout(CDB_ATOM_OTERM* oterm) const;
    // The clock line of a clock-buffer atom (die attribute 6 of its location), -1 for any other atom id.
    int get_atom_location_attribute(int atom_id) const;

    // ---- Panel collectors: device resource guide ----
    RDB_OBJECT* collect_calvex_device_resource_guide();
    RDB_TABLE_OBJECT* collect_calvex_reverse_device_resource_guide();
    RDB_OBJECT* collect_fx_device_resource_guide();
    RDB_TABLE_OBJECT* collect_rlx_reverse_device_resource_guide();

    // ---- Panel collectors: pin-out file and I/O tables ----
    RDB_EMBEDDED_OBJECT* collect_pin_file_object();
    RDB_EMBEDDED_OBJECT* collect_equation_file_object();
    RDB_TABLE_OBJECT* write_pin_out_file();
    RDB_TABLE_OBJECT* collect_nonsocket_pin_mapping_table();
    // Some atom of type 166 has bool setting 400 on (rpt_collector_embedded_objects.cpp).
    bool is_hssi_migrated_design();
    // Whether the pin-out file is wanted for the current part and the parts of its migration chain.
    bool is_pin_out_file_wanted(const std::vector<DEV_PART_ENUM>& chain);
    // The output folder, the facade's base name and the extension "pin"; "" when the base name is not a
    // plain file name (the path would leave the output folder).
    std::string get_pin_out_file_path();
    RDB_TABLE_OBJECT* collect_dual_purpose_pin_table();
    RDB_TABLE_OBJECT* collect_io_bank_usage_table();
    RDB_TABLE_OBJECT* collect_migration_devices_table();
    // Migration columns of the pin and signal tables (rpt_collector_migration_table.cpp): whether they are
    // shown, and a pin's location in the migration package.
    bool is_migration_reporting_enabled();
    bool is_tandemfoot_migration();
    std::string& get_migration_pin_names(std::string& result, CDB_ATOM_NODE* atom);
    std::set<std::string>& get_migration_target_devices(std::set<std::string>& devices);
    RDB_TABLE_OBJECT* collect_clk_delay_ctrl_table();
    RDB_TABLE_OBJECT* collect_io_rules_summary_table();
    RDB_TABLE_OBJECT* collect_io_rules_table();
    RDB_TABLE_OBJECT* collect_io_rules_matrix_table();
    RDB_TABLE_OBJECT* collect_hssi_reconfig_table();
    RDB_OBJECT* collect_io_standard_table();
    RDB_OBJECT* collect_tco_load_table();
    RDB_OBJECT* collect_iovcc_table();
    RDB_OBJECT* collect_iognd_table();
    RDB_OBJECT* collect_iovcc_group_table();
    RDB_OBJECT* collect_iognd_group_table();
    RDB_OBJECT* collect_dedicated_inputs_table();
    RDB_OBJECT* collect_dsp_block_summary();
    RDB_OBJECT* collect_dsp_block_detail();
    RDB_TABLE_OBJECT* collect_dll_summary_table();
    RDB_TABLE_OBJECT* collect_dqs_summary_table();
    RDB_TABLE_OBJECT* collect_dq_summary_table();
    RDB_TABLE_OBJECT* collect_cvnmemphy_summary_table();

    // ---- Panel collectors: PLL and LVDS tables ----
    RDB_TABLE_OBJECT* collect_pll_summary_table();
    RDB_TABLE_OBJECT* collect_pll_usage_table();
    RDB_TABLE_OBJECT* collect_lvds_rx_table();
    RDB_TABLE_OBJECT* collect_lvds_rx_dpa_table();
    RDB_TABLE_OBJECT* collect_lvds_tx_table();
    RDB_TABLE_OBJECT* collect_lvds_rx_pkg_skew_compensation_table();
    RDB_TABLE_OBJECT* collect_lvds_tx_pkg_skew_compensation_table();
    // Column titles of the LVDS channel tables; false (nothing appended, a debug line) for a family that
    // has none.
    bool get_lvds_tx_header(std::vector<std::string>& header);
    bool get_lvds_rx_header(std::vector<std::string>& header);
    bool get_lvds_rx_dpa_header(std::vector<std::string>& header);

    // ---- Panel collectors: transceiver tables ----
    RDB_TABLE_OBJECT* collect_velmorgx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT* collect_velmorgx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT* collect_velmorgx_cdr_rx_table();
    RDB_TABLE_OBJECT* collect_velmorgx_cdr_tx_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_cdr_rx_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_cdr_tx_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_gxb_cmu_pll_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_gxb_cmu_clock_divider_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_gxb_core_clock_summary_table();
    RDB_TABLE_OBJECT* collect_mzx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT* collect_mzx_cdr_rx_table();
    RDB_TABLE_OBJECT* collect_mzx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT* collect_mzx_cdr_tx_table();
    RDB_TABLE_OBJECT* collect_mzx_gxb_cmu_pll_table();
    RDB_TABLE_OBJECT* collect_mzx_gxb_cmu_clock_divider_table();
    RDB_TABLE_OBJECT* collect_mzx_gxb_core_clock_summary_table();
    RDB_TABLE_OBJECT* collect_mzx_pll_to_tx_skew_table();
    RDB_TABLE_OBJECT* collect_lumetra_cdr_rx_summary_table();
    RDB_TABLE_OBJECT* collect_lumetra_cdr_rx_table();
    RDB_TABLE_OBJECT* collect_lumetra_cdr_tx_summary_table();
    RDB_TABLE_OBJECT* collect_lumetra_cdr_tx_table();
    RDB_TABLE_OBJECT* collect_lumetra_gxb_core_clock_summary_table();
    RDB_TABLE_OBJECT* collect_velmorv_cdr_rx_table();
    RDB_TABLE_OBJECT* collect_velmorv_cdr_tx_table();
    RDB_TABLE_OBJECT* collect_velmorv_gxb_cmu_pll_table();
    RDB_TABLE_OBJECT* collect_velmorv_gxb_merging_table();
    RDB_TABLE_OBJECT* collect_velmoriigx_gxb_merging_table();
    RDB_TABLE_OBJECT* collect_gxb_merging_table();
    RDB_TABLE_OBJECT* collect_pcie_hip_table();
    RDB_TABLE_OBJECT* collect_pll_and_counter_summary_table();

    // ---- Panel collectors: resource usage summaries ----
    RDB_TABLE_OBJECT* collect_resource_usage_summary(bool fractional);
    RDB_OBJECT* collect_regionfix_region_summary_table(bool fractional);
    RDB_OBJECT* collect_partition_summary_table(bool fractional);
    RDB_OBJECT* collect_entity_utilization_table(bool fractional);
    RDB_TABLE_OBJECT* collect_register_cascade_chains_table();
    RDB_TABLE_OBJECT* collect_interconnect_usage_summary_table();
    RDB_TABLE_OBJECT* collect_other_routing_usage_summary_table();
    RDB_TABLE_OBJECT* collect_lc_interconnection_table();
    RDB_TABLE_OBJECT* collect_wildcard_conflict_table();
    RDB_CHART_TABLE_OBJECT* collect_pia_interconnect_chart();
    RDB_CHART_TABLE_OBJECT* collect_lab_macrocell_chart();
    RDB_CHART_TABLE_OBJECT* collect_le_per_lab_chart();
    RDB_CHART_TABLE_OBJECT* collect_lab_wide_signals_chart();
    RDB_CHART_TABLE_OBJECT* collect_lab_signals_sourced_chart();
    RDB_CHART_TABLE_OBJECT* collect_lab_signals_sourced_out_chart();
    RDB_CHART_TABLE_OBJECT* collect_lab_distinct_inputs_chart();
    RDB_CHART_TABLE_OBJECT* collect_parallel_expander_chart();
    RDB_CHART_TABLE_OBJECT* collect_shareable_expander_chart();
    RDB_TABLE_OBJECT* collect_device_specific_info_table();
    RDB_TABLE_OBJECT* collect_operating_settings_and_conditions_table();

    // ---- LAB list (rpt_collector_lab_charts.cpp) ----
    // Builds the LAB list on first success; the per-LAB capacity while it is there and not empty, else -1
    // (no device or die, an empty netlist, an unplaced logic atom, no LAB or logic-element data).
    int build_lab_vector();
    // Null until built.
    const RPT_LAB_VECTOR* get_lab_vector() const { return m_lab_vector; }
    bool is_lab_vector_built() const { return m_lab_vector_built; }
    // Per LAB the distinct signals entering from outside: labels to numbers of LABs; the largest count.
    int count_lab_input_sources(std::map<std::string, int>* result, bool with_kinds);

    // ---- Logic utilisation blocks of the resource usage summary (rpt_collector_summary_sections.cpp) ----
    void add_alut_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed);
    // Returns the I/O registers, -1 without a current device.
    int add_alm_logic_utilization_rows(RDB_TABLE_OBJECT* table, bool placed);
    void add_lab_type_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ALE_COUNT& counts,
                           const RPT_USAGE_ENTRY& entry, bool over_capacity);
    void add_alm_alut_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ATOM_STATS& stats);
    void add_alm_memory_alut_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ATOM_STATS& stats);
    void add_alm_register_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ALE_COUNT& counts,
                               const CUT_RPT_ATOM_STATS& stats, RPT_USAGE_ENTRY& entry, int capacity);
    void add_lcell_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed);
    void add_fixara_logic_utilization_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NETLIST* netlist);
    void add_korrin_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed,
                                           CDB_ATOM_NETLIST* netlist);
    void add_hps_usage_rows(RDB_TABLE_OBJECT* table, const CUT_ATOM_COUNTER& counter);
    void add_packing_difficulty_row(RDB_TABLE_OBJECT* table, unsigned level);
    // Label and count of the total-LABs row; without counts, the LABs of the LAB list (built if need be).
    void get_total_labs(const CUT_RPT_ALE_COUNT* counts, std::string& label, int& count);
    // The I/O pad pairs of the device that are LVDS receiver and transmitter pairs.
    void count_lvds_pad_pairs(DEV_DEVICE* device, unsigned* total_rx_count, unsigned* total_tx_count);
    // Appends the detailed interconnect usage rows and, for the structured-ASIC families, the
    // interconnect length rows (rpt_collector_interconnect_tables.cpp).
    void add_interconnect_usage_rows(RDB_TABLE_OBJECT* table);
    // Rewrites the usage of the clock-driver row of panel 90 or 91 from the device and the netlist.
    void recount_driver_usage_row(RDB_TABLE_OBJECT* table);
    // Builds the RAM estimator on first need and readies it; whether it is ready.
    bool ready_ram_estimator();

    // ---- Panel collectors: pin tables ----
    RDB_OBJECT* collect_input_pin_table();
    RDB_OBJECT* collect_output_pin_table();
    RDB_OBJECT* collect_bidir_pin_table();
    RDB_OBJECT* collect_delay_chain_table();
    RDB_OBJECT* collect_pad_to_core_fanout_table();
    // Helpers of the pin panels (rpt_pin_attributes.cpp, rpt_collector_pin_tables.cpp). The caller sets
    // source and group to "-"; an output or bidirectional user pin may replace them.
    void get_output_enable_source_and_group(CDB_ATOM_NODE* atom, std::string& source, std::string& group);
    void add_delay_chain_summary_header(std::vector<std::string>& header, DEV_FAMILY_ENUM family);
    // Leaves the row empty when the header has no columns: the device offers no delay-chain kinds (or,
    // under basic-information flag 51, no settings).
    void fill_delay_chain_summary_row(CUT_ATOM_IO* cut_io, CDB_ATOM_NODE* atom, std::vector<std::string>& row,
                                      DEV_FAMILY_ENUM family);
    // Appends the delay-chain settings the current device offers, in column order.
    void get_device_delay_chain_settings(DEV_FAMILY_ENUM family, std::vector<int>& settings);

    // ---- Panel collectors: signal tables ----
    RDB_TABLE_OBJECT* collect_control_signal_table();
    RDB_TABLE_OBJECT* collect_global_signal_table();
    RDB_TABLE_OBJECT* collect_fanout_table();
    // The global line that feeds a destination input ("N/A" when its source is unplaced); fills result.
    std::string& get_global_line_name(std::string& result, CDB_ATOM_ITERM* iterm);

    // ---- Panel collectors: memory tables ----
    RDB_TABLE_OBJECT* collect_memory_table();
    // Fills the list of logical memories; create_memory_objects then appends one report object per
    // logical memory to objects and returns it.
    void collect_memory_contents();
    std::vector<RDB_MEMORY_OBJECT*>& create_memory_objects(std::vector<RDB_MEMORY_OBJECT*>& objects);
    // The listed memory of that name (pointer equality); with create, a new one is listed when none is.
    RPT_LOGICAL_MEMORY* find_logical_memory(HDB_INSTANCE_NAME* name, bool create);

    // ---- Handles (read by helpers and tests) ----
    CMP_FACADE* get_facade() const { return m_facade; }
    HDB_CMP_ACTION_PT_INSTANCE* get_action_point() const { return m_action_point; }
    CDB_CHIP_DB_ENTRY* get_cdb_chip() const { return m_cdb_chip; }
    CDB_ATOM_NETLIST* get_atom_netlist() const { return m_atom_netlist; }
    DEV_DEVICE* get_dev_device() const { return m_dev_device; }
    DEV_FAMILY_ENUM get_base_device_family() const { return m_base_device_family; }
    DEV_FAMILY_ENUM get_internal_device_family() const { return m_internal_device_family; }
    const CUT_ATOM_COUNTER& get_atom_counter() const { return m_atom_counter; }
    bool is_routing_netlist_empty() const { return m_routing_netlist_empty; }

    // What the fan-out counts of the resource usage summary, the control signals and the fan-out table take
    // from one output's destinations (its fan-out alone, in a design without router-created wires).
    struct OUTPUT_FANOUT {
        unsigned total = 0;      // destinations
        unsigned non_global = 0; // of them, those that are not a clock buffer without clock select
        // Of those, the fan-out table's: not an input buffer's ports 10 and 11 nor a pad's port 24.
        unsigned counted : 29;
        unsigned non_global_global : 1; // a non-global destination takes a global line
        unsigned counted_global : 1;    // a counted destination takes a global line
        unsigned may_make_row : 1;      // a destination may give the output a control-signal row
        OUTPUT_FANOUT() : counted(0), non_global_global(0), counted_global(0), may_make_row(0) {}
    };
    // Every output's, atom by atom in the node list's order (each output term of each atom, none for a
    // null entry), made on first use by one pass over the destinations; null while the design has
    // router-created wires, whose fan-out is walked through the wires instead.
    const std::vector<OUTPUT_FANOUT>* output_fanouts();
    CUT_ATOM_IO* get_cut_io() const { return m_cut_io; }
    RPT_DEVICE_INFO* get_device_info() const { return m_device_info; }

private:
    CMP_FACADE* m_facade = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* m_action_point = nullptr;
    CDB_CHIP_DB_ENTRY* m_cdb_chip = nullptr;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    DEV_DEVICE* m_dev_device = nullptr;
    DEV_FAMILY_ENUM m_base_device_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_internal_device_family = DEV_FAMILY_INVALID;
    CUT_ATOM_COUNTER m_atom_counter;
    // The LAB list of the LAB charts and logic blocks, built on first use; the flag is set by
    // get_total_labs once it has found the list.
    RPT_LAB_VECTOR* m_lab_vector = nullptr;
    bool m_lab_vector_built = false;
    bool m_routing_netlist_empty = false;
    // Whether each kind of die data was already loaded when the collector asked for it.
    bool m_route_data_was_loaded = true;
    bool m_place_data_was_loaded = true;
    bool m_gid_data_was_loaded = true;
    CUT_ATOM_IO* m_cut_io = nullptr;
    RUTIL_RAM_ESTIMATOR* m_ram_estimator = nullptr;
    RPT_DEVICE_INFO* m_device_info = nullptr;
    std::map<int, int> m_atom_location_attribute;
    std::list<RPT_LOGICAL_MEMORY*> m_memory_list;
    // The same memories by the name they were listed under.
    std::unordered_map<const HDB_INSTANCE_NAME*, RPT_LOGICAL_MEMORY*> m_memory_by_name;
    std::vector<OUTPUT_FANOUT> m_output_fanouts;
    bool m_output_fanouts_made = false;

    void unload_die_data();
    RDB_TABLE_OBJECT*
    collect_lvds_channel_table(const char* name,
                               bool (RPT_COLLECTOR::*header_builder)(std::vector<std::string>&),
                               const std::function<bool(CDB_ATOM_NODE*, std::vector<std::string>*)>& build);
    RDB_TABLE_OBJECT* collect_lvds_pkg_skew_table(bool transmitter);
};

// Pending-row builder: elements are collected into a row created on first use, then handed to a table.
class PLACEREPORT_EXPORT RPT_TABLE_ROW_UTILITY {
public:
    RPT_TABLE_ROW_UTILITY() = default;
    // Deletes a pending row that was never committed, with its elements.
    virtual ~RPT_TABLE_ROW_UTILITY();
    RPT_TABLE_ROW_UTILITY(const RPT_TABLE_ROW_UTILITY&) = delete;
    RPT_TABLE_ROW_UTILITY& operator=(const RPT_TABLE_ROW_UTILITY&) = delete;

    void add_element(RDB_TABLE_ELEMENT* element);
    void add_elements(const std::vector<RDB_TABLE_ELEMENT*>& elements);
    void add_string(const char* text);
    void add_string(const std::string& text);
    void add_int(int value);
    void add_iname(const HDB_INSTANCE_NAME* name);
    void add_strings(unsigned count, const char* const* texts);
    // Hands the pending row, if any, to the table and forgets it.
    void commit(RDB_TABLE_OBJECT* table);

private:
    RDB_TABLE_ROW* row();

    RDB_TABLE_ROW* m_row = nullptr;
};

// Turns samples into a histogram chart of at most about the requested number of bins.
class PLACEREPORT_EXPORT RPT_HISTOGRAM_CHART {
public:
    RPT_HISTOGRAM_CHART(const std::string& name, const std::string& x_title, const std::string& y_title,
                        int bins);
    ~RPT_HISTOGRAM_CHART();
    RPT_HISTOGRAM_CHART(const RPT_HISTOGRAM_CHART&) = delete;
    RPT_HISTOGRAM_CHART& operator=(const RPT_HISTOGRAM_CHART&) = delete;

    void add_value(unsigned sample);
    // Sizes the bins, counts the samples and builds the chart, which belongs to the caller; null when
    // there is no sample of at least 1.
    RDB_CHART_TABLE_OBJECT* fill_bins();

private:
    std::vector<int> m_samples;
    int m_n_bin;
    std::vector<int> m_bin_counts;
    RDB_CHART_TABLE_OBJECT* m_chart = nullptr;
    int m_bin_width = 0;
    std::string m_name;
    std::string m_x_title;
    std::string m_y_title;
    int m_max_value = 0;
    int m_low_value = 0;
};

// ---- Rows and texts ----
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_name_value_row(const std::string& name,
                                                            const std::string& value);
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_string_row(const std::vector<std::string>& texts);
// As rpt_create_string_row, each element given its colour pair; the two vectors must be of one size.
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_colored_string_row(const std::vector<std::string>& texts,
                                                                const std::vector<RPT_COLOR_PAIR>& colors);
// Two cells of one blank each.
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_empty_row();
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_count_row(const std::string& name, const unsigned& count,
                                                       int radix);
// Null when neither count is above 0 and force is false; with split three cells (name, usage, percent),
// otherwise (name, "used / available ( percent )").
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_usage_row(const std::string& name, const int& used,
                                                       const int& available, const bool& split,
                                                       const bool& force);
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_usage_entry_row(const RPT_USAGE_ENTRY& entry);
// The value in the radix with "," between groups of three digits from the right.
PLACEREPORT_EXPORT std::string rpt_group_digits(int value, int radix);
PLACEREPORT_EXPORT void rpt_format_usage_and_percent(int used, int total, std::string& text,
                                                     std::string& percent);
// "12 / 100 ( 12 % )", "1 / 1,000 ( < 1 % )", "0 / 0 ( -- )", or the used count alone when total is 0.
PLACEREPORT_EXPORT std::string rpt_format_usage(int used, int total);
// Sorts the rows after the header by the texts of the column whose header cell is column_title.
PLACEREPORT_EXPORT void rpt_sort_table_by_column(RDB_TABLE_OBJECT* table, const std::string& column_title);
// A new table of the same name with rows and columns swapped; the input stays the caller's.
PLACEREPORT_EXPORT RDB_TABLE_OBJECT* rpt_transpose_table(RDB_TABLE_OBJECT* table);
// The same; with keep_empty_cells an empty cell stays in its row instead of ending it, so that every
// column keeps its place (missing cells read empty).
PLACEREPORT_EXPORT RDB_TABLE_OBJECT* rpt_transpose_table(RDB_TABLE_OBJECT* table, bool keep_empty_cells);
// printf-style debug line of module "RPT" at level 2.
PLACEREPORT_EXPORT bool rpt_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Device queries ----
PLACEREPORT_EXPORT int rpt_count_available_elements(int kind, DEV_ELEMENT_ENUM element);
PLACEREPORT_EXPORT int rpt_count_clock_regions(int region_type);
PLACEREPORT_EXPORT int rpt_get_quadrant_of_atom(const CDB_ATOM_NODE* atom, DEV_DEVICE* device);
PLACEREPORT_EXPORT int rpt_get_octant_of_location(int x, int y);
PLACEREPORT_EXPORT int rpt_get_octant_of_atom(const CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT int rpt_get_periphery_region_of_atom(const CDB_ATOM_NODE* atom, DEV_DEVICE* device);
PLACEREPORT_EXPORT int rpt_count_available_elements_by_octant();
PLACEREPORT_EXPORT void rpt_count_clock_network_usage(DEV_DEVICE* device, const CDB_ATOM_NODE* buffer,
                                                      unsigned& globals, unsigned& quadrant_regions,
                                                      unsigned& octant_regions, unsigned& type7_uses,
                                                      unsigned& periphery_regions, bool no_locations);
PLACEREPORT_EXPORT std::string rpt_get_element_name(DEV_ELEMENT_ENUM element);

// ---- LAB list helpers (rpt_collector_lab_charts.cpp) ----
// Orders two logic atoms of one LAB by descending third location coordinate.
PLACEREPORT_EXPORT bool rpt_lab_atom_greater(const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b);
// Adds one to output_counts at each LAB's count of driving outputs; returns the largest count.
PLACEREPORT_EXPORT int rpt_count_lab_signals_sourced(const RPT_LAB_VECTOR* labs, std::vector<int>* output_counts,
                                                     bool out_of_lab_only);
// The chart of placed atoms per LAB of the device (panels 93 and 100): one value per LAB index, the atoms
// that pass is_counted; null without a device, when the gate element has no count of at least 1, or when
// every LAB counts 0. A LAB index at or above the LAB count is the internal error range_check.
RDB_CHART_TABLE_OBJECT* rpt_collect_placed_atoms_per_lab_chart(const CDB_ATOM_NETLIST* netlist,
                                                               bool (CDB_ATOM_NODE::*is_counted)() const,
                                                               int gate_element, const char* range_check,
                                                               const char* name, const char* x_name);
// The LAB index of a placed atom: the LAB coordinate (location kind 16) of its location; -1 when the
// location has none.
long32 rpt_get_atom_lab_location(const CDB_ATOM_NODE* atom);
// Two letters naming LAB n (0 to 675): a blank or 'A' + n / 26 - 1, then 'A' + n % 26
// (rpt_collector_interconnect_tables.cpp).
PLACEREPORT_EXPORT std::string rpt_format_lab_name(int n);

// ---- Capacity helpers of the logic blocks (rpt_collector_summary_sections.cpp) ----
PLACEREPORT_EXPORT unsigned rpt_count_device_pads_with_property(DEV_DEVICE* device, int property,
                                                                bool include_all);
PLACEREPORT_EXPORT int rpt_get_io_register_capacity(DEV_DEVICE* device, DEV_FAMILY_ENUM internal_family);

// ---- Counting helpers of the resource usage summary (rpt_collector_summary_sections.cpp) ----
// The registers an atom counts for: 0 for a virtual pin, a pin's I/O registers, 1 for a registered
// logic cell or macrocell, a cell register, or a register of atom type 390 or 392.
PLACEREPORT_EXPORT int rpt_count_atom_registers(CDB_ATOM_NODE* atom);
// The pad property of the pad a placed pin atom stands on; false without a device, for an atom that is
// no pin, an unplaced one or one without such a pad or property.
PLACEREPORT_EXPORT bool rpt_pin_pad_has_property(CDB_ATOM_NODE* atom, DEV_DEVICE* device, int property);
PLACEREPORT_EXPORT bool rpt_is_carry_chain_atom(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT int rpt_count_ufm_atoms(CDB_ATOM_NETLIST* netlist);
// Adds the output's fan-out (through router-created wires) to total; returns the non-global fan-out, 0
// when the output has none or feeds a global input.
PLACEREPORT_EXPORT int rpt_count_oterm_fanout(CDB_ATOM_OTERM* oterm, unsigned* total);

// ---- Interconnect tables (rpt_collector_interconnect_tables.cpp) ----
// The direct-link row of panel 91; null when nothing is used or available.
PLACEREPORT_EXPORT RDB_TABLE_ROW* rpt_create_direct_link_row(CDB_RE_NETLIST* re_netlist,
                                                             const DEV_BASIC_INFO* basic_info);
// The short hierarchical names of the nodes that feed the atom, or that it feeds, joined by ", ".
PLACEREPORT_EXPORT std::string rpt_get_fanin_names(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_fanout_names(CDB_ATOM_NODE* atom);

// ---- Netlist queries ----
PLACEREPORT_EXPORT bool rpt_drives_global(const CDB_ATOM_NODE* node);
PLACEREPORT_EXPORT std::string rpt_get_drives_global_text(const CDB_ATOM_NODE* node);
// A pin of atom type 5 whose attached object marks it as left out of the pin reports
// (rpt_pin_util_excluded_pin.cpp).
PLACEREPORT_EXPORT bool rpt_is_excluded_pin_atom(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT DEV_IO_STANDARD_ENUM rpt_get_pin_io_standard(CDB_ATOM_NODE* pin);
// I/O standard panels (rpt_collector_io_standard.cpp): a pin the I/O reports leave out, a pin's I/O
// standard text, the text of a VREF group ("-", VREFA, VREFB, else "--") and a pin's VREF text (its
// group under base family 37, "-" otherwise).
// The text of a chip entry's unused-pin reserve mode 0 to 7; another mode is an internal error.
PLACEREPORT_EXPORT std::string rpt_get_reserve_unused_pins_string(int mode);
// The built-in output load of an I/O standard in pF (0 for a standard without one) and the termination
// text of a standard under an internal family.
PLACEREPORT_EXPORT unsigned rpt_get_default_output_load(DEV_IO_STANDARD_ENUM standard);
PLACEREPORT_EXPORT std::string rpt_get_termination_text(DEV_IO_STANDARD_ENUM standard, DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT bool rpt_is_skipped_io_pin(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_io_standard_text(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_vref_group_text(unsigned group);
PLACEREPORT_EXPORT std::string rpt_get_pin_vref_text(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT std::string rpt_get_pin_io_standard_name(CDB_ATOM_NODE* pin);
// VCCIO and I/O-ground groups (rpt_collector_io_standard.cpp). One group of the group tables: the
// reported pins on its pads, its pads, the current its pins draw and its limit (0 none) in mA, and the I/O
// bank of its pads (-1 none).
struct RPT_IO_GROUP_ROW {
    ulong32 used_pins = 0;
    ulong32 pads = 0;
    ulong32 current = 0;
    ulong32 current_limit = 0;
    long32 io_bank = -1;
};
// Two letters naming a group: a blank then 'A' to 'Z' for ids 0 to 25, "AA" to "YZ" up to 675; later ids
// go on as "ZA" to "ZZ", then "AAA" and so on.
PLACEREPORT_EXPORT std::string rpt_get_io_group_name(unsigned id);
// The current (mA) an output or bidirectional pin at that location draws from its pad's VCC or GND, at
// current strength 1 of its standard; 0 for an input-only pin or a location without a pad.
PLACEREPORT_EXPORT int rpt_get_pin_vcc_current(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                                               DEV_IO_STANDARD_ENUM standard);
PLACEREPORT_EXPORT int rpt_get_pin_gnd_current(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                                               DEV_IO_STANDARD_ENUM standard);
// " 12 mA " without a limit, " 12 mA / 48 mA ( 25 % )", or " 1 mA / 200 mA( < 1 % )" below 1 %.
PLACEREPORT_EXPORT std::string rpt_format_group_current(int current, int limit);
// Count each group's pads and take its limit and bank from them; rows holds one entry per group id.
PLACEREPORT_EXPORT void rpt_fill_iovcc_group_rows(const DEV_PAD_INFO* dev_pad_info,
                                                  std::vector<RPT_IO_GROUP_ROW>& rows);
PLACEREPORT_EXPORT void rpt_fill_iognd_group_rows(const DEV_PAD_INFO* dev_pad_info,
                                                  std::vector<RPT_IO_GROUP_ROW>& rows);
// The voltage text of the device's default I/O standard, "" without one.
PLACEREPORT_EXPORT std::string rpt_get_default_vccio_text(const DEV_PAD_INFO* dev_pad_info);
// The voltage text of the pin's standard on its pad: output and bidirectional pins only, else (and when
// the pad does not say) RDB_NONE or, in the _or_default form, the default text.
PLACEREPORT_EXPORT std::string rpt_get_pin_vccio_text(CDB_ATOM_NODE* atom, unsigned location,
                                                      DEV_DEVICE* dev_device, DEV_IO_STANDARD_ENUM standard);
PLACEREPORT_EXPORT std::string rpt_get_pin_vccio_text_or_default(CDB_ATOM_NODE* atom, unsigned location,
                                                                 DEV_DEVICE* dev_device,
                                                                 DEV_IO_STANDARD_ENUM standard);
// RDB_INPUT_PIN, RDB_OUTPUT_PIN or RDB_BIDIR_PIN by the atom's direction bits; "" for none.
PLACEREPORT_EXPORT std::string rpt_get_pin_type_text(CDB_ATOM_NODE* atom);
// "12 mA".
PLACEREPORT_EXPORT std::string rpt_format_current(int current);
// Memory sizes of the device (rpt_collector_clk_delay_ctrl_table.cpp); 0 for what the device does not give.
PLACEREPORT_EXPORT unsigned rpt_get_total_memory_bits(unsigned a, unsigned b, unsigned c, unsigned d,
                                                      const DEV_BASIC_INFO* info);
PLACEREPORT_EXPORT unsigned rpt_get_total_esb_bits(const DEV_BASIC_INFO* info);
PLACEREPORT_EXPORT int rpt_get_num_esbs(const DEV_BASIC_INFO* info);
PLACEREPORT_EXPORT int rpt_get_total_esb_macrocells(const DEV_BASIC_INFO* info);
// The header cells of the clock delay control table.
PLACEREPORT_EXPORT void rpt_get_clk_delay_ctrl_header(std::vector<std::string>& cells);
PLACEREPORT_EXPORT const char* rpt_get_global_signal_type_string(CDB_ATOM_ITERM* iterm);
PLACEREPORT_EXPORT const char* rpt_get_global_type_string(int global_type);
PLACEREPORT_EXPORT std::string rpt_get_iterm_usage_string(CDB_ATOM_ITERM* iterm);
// Appends, per source output, the control-signal words of the macrocell register that the output drives.
PLACEREPORT_EXPORT void
rpt_collect_pterm_control_usages(RPT_COLLECTOR& collector, CDB_ATOM_OTERM* oterm,
                                 std::map<CDB_ATOM_OTERM*, std::list<std::string>>& usages);

// ---- I/O rules (rpt_collector_io_rules.cpp) ----
// The device rule's name, category, severity and area texts; the rule must not be null.
PLACEREPORT_EXPORT std::string rpt_get_io_rule_name(const DEV_IO_RULE* rule);
PLACEREPORT_EXPORT std::string rpt_get_io_rule_category_text(const DEV_IO_RULE* rule);
PLACEREPORT_EXPORT std::string rpt_get_io_rule_severity_text(const DEV_IO_RULE* rule);
PLACEREPORT_EXPORT std::string rpt_get_io_rule_area_text(const DEV_IO_RULE* rule);
// The device's last rule of that id; null when it has none (or there is no device).
PLACEREPORT_EXPORT const DEV_IO_RULE* rpt_find_device_io_rule(DEV_IO_RULE_ENUM rule, DEV_DEVICE* device);

// ---- DLL and DQS summaries (rpt_collector_dll.cpp) ----
// Appends the DLL table's titles as the netlist's first DLL atom decides them; false (only the name and
// location titles appended) when the netlist has no DLL atom.
PLACEREPORT_EXPORT bool rpt_get_dll_summary_header(CDB_ATOM_NETLIST* atom_netlist,
                                                   std::vector<std::string>& header);
// Empties row and fills it with the cells of one DLL.
PLACEREPORT_EXPORT void rpt_get_dll_summary_row(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info,
                                                std::vector<std::string>& row);
// The same for the DQS table, whose header the first DQS atom decides.
PLACEREPORT_EXPORT bool rpt_get_dqs_summary_header(CDB_ATOM_NETLIST* atom_netlist,
                                                   std::vector<std::string>& header);
PLACEREPORT_EXPORT void rpt_get_dqs_summary_row(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info,
                                                DEV_PAD_INFO* pad_info, std::vector<std::string>& row);
// Location text (the pad's name when pad information has one, else the die's location name), X and Y of
// a placed atom; RDB_NONE three times for an unplaced one. pad_info may be null.
PLACEREPORT_EXPORT void rpt_get_atom_location_strings(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info,
                                                      DEV_PAD_INFO* pad_info, std::string& location,
                                                      std::string& x, std::string& y);

// ---- Module statics, set when the library loads ----
// The switch pin_table_display_debug_location, read once for the pin tables.
extern const bool rpt_s_pin_table_display_debug_location;
extern const std::string rpt_s_unassigned_text;
extern const std::string rpt_s_lutram_name_text;
extern const std::string rpt_s_empty_string;

// Resource usage summary: the table, the per-family logic utilisation blocks, the hard-processor rows and
// the counting and capacity helpers they share.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomfam_obrin/cdb_atom_obrin_mcell.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_pwr_tile_setting_info.h"
#include "compframe/cmp_facade.h"
#include "containers/ztl_enum_base.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_string.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_mac_util.h"
#include "netutil/cut_rpt_ale_count.h"
#include "netutil/cut_rpt_atom_locations.h"
#include "netutil/cut_rpt_logic_stats.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "ramcheck/rutil_ram_estimator.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <list>
#include <memory>
#include <string>
#include <vector>
#include <unordered_set>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"logic_util_print_detailed_packing",
                                          "rpt_show_bias_tsd_resource_count"};
} // namespace

namespace {

constexpr int ELEMENT_LAB = 227;
constexpr int ELEMENT_LE = 7;
constexpr int ELEMENT_TAVIX_LAB_REGISTER = 509;
constexpr int ELEMENT_LAB_REGISTER = 596;
constexpr int ELEMENT_FXLE = 547;
constexpr int ELEMENT_FXRAM = 601;
constexpr int BASIC_LAB_SIZE = 23;
constexpr int BASIC_REGISTERS_PER_ALM = 33;
constexpr int FAMILY_KORRIN = 56;

const std::string INDENT_1 = "    -- ";
const std::string INDENT_2 = "        -- ";

void add(RDB_TABLE_OBJECT* table, RDB_TABLE_ROW* row) {
    if (row != nullptr)
        table->add_row(row);
}

// Usage row: none when both counts are 0 or below.
void usage_row(RDB_TABLE_OBJECT* table, const std::string& label, int used, int available) {
    add(table, rpt_create_usage_row(label, used, available, false, false));
}

void value_row(RDB_TABLE_OBJECT* table, const std::string& label, int n) {
    add(table, rpt_create_name_value_row(label, gen_itoa(n, 10)));
}

void header_row(RDB_TABLE_OBJECT* table, const std::string& label) {
    add(table, rpt_create_name_value_row(label, ""));
}

void spacer(RDB_TABLE_OBJECT* table) {
    add(table, rpt_create_name_value_row("", ""));
}

void count_row(RDB_TABLE_OBJECT* table, const std::string& label, int n) {
    const unsigned count = static_cast<unsigned>(n);
    add(table, rpt_create_count_row(label, count, 10));
}

void entry_row(RDB_TABLE_OBJECT* table, RPT_USAGE_ENTRY& entry, const std::string& label, int used,
               int available) {
    entry.name = label;
    entry.used = used;
    entry.available = available;
    add(table, rpt_create_usage_entry_row(entry));
}

void set_footnotes(RDB_TABLE_OBJECT* table, const std::list<std::string>& footnotes) {
    std::string footer;
    for (const std::string& note : footnotes)
        footer += note + "\n";
    table->set_footer(footer);
}

// Where the block's atom locations come from, and whether a count may exceed its capacity.
struct LOCATION_CHOICE {
    bool from_clustering = false;
    bool over_capacity = false;
};

LOCATION_CHOICE choose_locations(CUT_RPT_ATOM_LOCATIONS& locations, bool placed, bool routing_empty) {
    LOCATION_CHOICE choice;
    if (placed) {
        locations.get_locations_from_placed_netlist();
    } else if (CUT_RPT_ATOM_LOCATIONS::did_clustering_store_block_locations()) {
        locations.get_locations_from_clustered_netlist();
        choice.from_clustering = true;
        choice.over_capacity = true;
    } else {
        locations.generate_fake_locations_for_estimation(true);
        choice.over_capacity = !routing_empty;
    }
    return choice;
}

const char* difficulty_text(int level) {
    switch (level) {
    case 0:
        return "Low";
    case 1:
        return "Medium";
    case 3:
        return "No-Fit";
    default:
        return "High";
    }
}

int lte_sum(const CUT_RPT_ATOM_STATS& stats, int top) {
    int sum = 0;
    for (int n = top; n >= 0; --n)
        sum += stats.get_nlut_count(n);
    return sum;
}

// Memory LUTs of 32 addresses (base families 48 and 9: width 5 alone) and, for those families, of 16.
int lutram_32_deep(const CUT_RPT_ATOM_STATS& stats, DEV_FAMILY_ENUM base) {
    if (base == 48 || base == 9)
        return stats.get_lutram_depth_count(5);
    int sum = 0;
    for (int d = 5; d >= 1; --d)
        sum += stats.get_lutram_depth_count(d);
    return sum;
}

int lutram_16_deep(const CUT_RPT_ATOM_STATS& stats) {
    int sum = 0;
    for (int d = 4; d >= 1; --d)
        sum += stats.get_lutram_depth_count(d);
    return sum;
}

bool has_16_deep_row(DEV_FAMILY_ENUM base) {
    return base == 48 || base == 9;
}

bool pad_bool(const DEV_PAD* pad, int id) {
    return pad->is_valid_bool_enum(id) && pad->get_bool_data(id);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Capacity and difficulty helpers

unsigned rpt_count_device_pads_with_property(DEV_DEVICE* device, int property, bool include_all) {
    if (device == nullptr)
        return 0;
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    RPT_CHECK(pad_info != NULL);
    const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    RPT_CHECK(NULL != pkg_info);
    unsigned count = 0;
    const ulong32 pads = pad_info->get_number_of_pads();
    for (ulong32 i = 0; i < pads; ++i) {
        const DEV_PAD* pad = pad_info->get_pad(i);
        RPT_CHECK(pad != 0);
        if (!pad_bool(pad, 0))
            continue;
        const ulong32 pin =
            pad->is_valid_int_enum(1) ? static_cast<ulong32>(pad->get_int_data(1)) : ZEN_ALL_ONES;
        if (pin != ZEN_ALL_ONES && pkg_info->is_valid_pin_bool_enum(pin, 29) &&
            pkg_info->get_pin_bool_data(pin, 29))
            continue;
        if (property == 61) {
            if (pad_bool(pad, 61) && !pad_bool(pad, 9))
                ++count;
        } else if (property == 9 && pad_bool(pad, 9)) {
            const bool partner_side = pad->is_valid_int_enum(6) &&
                                      static_cast<ulong32>(pad->get_int_data(6)) != ZEN_ALL_ONES &&
                                      !pad_bool(pad, 66) && !pad_bool(pad, 70);
            if (include_all || !partner_side)
                ++count;
        }
    }
    return count;
}

int rpt_get_io_register_capacity(DEV_DEVICE* device, DEV_FAMILY_ENUM internal_family) {
    const unsigned u = static_cast<unsigned>(CUT_RPT_UTILITY::get_user_pins_available());
    const unsigned c = rpt_count_device_pads_with_property(device, 9, true);
    const unsigned d = rpt_count_device_pads_with_property(device, 61, true);
    // The general-purpose pins: never below 0 when the clock and dedicated inputs outnumber the user pins.
    const unsigned g = u > c + d ? u - d - c : 0;
    switch (static_cast<int>(internal_family)) {
    case 6:
    case 7:
    case 12:
    case 30:
    case 31:
    case 32:
    case 42:
    case 46:
    case 47:
    case 50:
    case 51:
    case 56:
        return static_cast<int>(6 * g + 2 * c + 2 * d);
    case 15:
    case 52:
        return static_cast<int>(3 * g);
    case 14:
    case 16:
    case 44:
    case 49:
        return static_cast<int>(5 * g + 2 * c + 2 * d);
    default:
        return 0;
    }
}

void RPT_COLLECTOR::add_packing_difficulty_row(RDB_TABLE_OBJECT* table, unsigned level) {
    const char* text = RDB_LU_PACKING_DIFFICULTY_HIGH;
    if (level == 0)
        text = RDB_LU_PACKING_DIFFICULTY_LOW;
    else if (level == 1)
        text = RDB_LU_PACKING_DIFFICULTY_MEDIUM;
    else if (level == 3)
        text = RDB_LU_PACKING_DIFFICULTY_NO_FIT;
    add(table, rpt_create_name_value_row(RDB_LU_PACKING_DIFFICULTY, text));
    spacer(table);
}

void RPT_COLLECTOR::get_total_labs(const CUT_RPT_ALE_COUNT* counts, std::string& label, int& count) {
    if (counts != nullptr) {
        count = counts->get_logic_lab_count() + counts->get_memory_lab_count();
    } else if (m_lab_vector_built) {
        count = static_cast<int>(m_lab_vector->size());
    } else if (build_lab_vector() > 0) {
        count = static_cast<int>(m_lab_vector->size());
        m_lab_vector_built = true;
    } else {
        count = 0;
    }
    label =
        std::string(RDB_TOTAL) + " " + rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LAB)) + "s";
    if (m_base_device_family != FAMILY_KORRIN)
        label += RDB_LU_PARTIAL_OR_COMPLETE;
}

// ---------------------------------------------------------------------------------------------------------
// ALUT block

void RPT_COLLECTOR::add_alut_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed) {
    const bool is_tavix = m_device_info->is_tavix();
    const bool is_grendal = m_device_info->is_grendal();
    const bool is_vlv = m_device_info->is_vlv();
    RPT_CHECK(is_tavix || is_grendal || is_vlv);
    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    const LOCATION_CHOICE choice = choose_locations(locations, placed, m_routing_netlist_empty);
    const CUT_RPT_ATOM_STATS stats(m_atom_netlist, m_base_device_family);
    if (m_dev_device == nullptr)
        return;
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    const int lab_size = basic_info->get_int_data(BASIC_LAB_SIZE);
    const int labs = CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB);
    const int alut_capacity = labs * lab_size * 2;
    const int ale_capacity = labs * lab_size;
    const std::string lab_name = rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LAB));
    if (!m_lab_vector_built)
        build_lab_vector();
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(m_atom_netlist, locations, m_base_device_family, nullptr,
                                               false);

    rpt_debug("Total Packed ALE count %d.", ale_count.get_ale_count());
    rpt_debug("Total ALUT count, not including partial logic %d.", ale_count.get_half_ale_count());
    for (int n = 0; n <= 7; ++n)
        rpt_debug("Exact %dluts: %d", n, stats.get_nlut_count(n));
    rpt_debug("Exact DFFs: %d", stats.get_dff_count());

    if (is_grendal) {
        usage_row(table, RDB_LOGIC_CELLS_USED, stats.get_total_used_alut_count(), alut_capacity);
        usage_row(table, INDENT_1 + RDB_TOTAL_COMB_ALUTS, stats.get_lut_count(), alut_capacity);
        usage_row(table, INDENT_1 + RDB_TOTAL_MLAB_ALUTS, stats.get_lutram_count(), alut_capacity / 2);
        usage_row(table, INDENT_1 + RDB_TOTAL_LUTREG_ALUTS, stats.get_lutreg_dff_count(), alut_capacity);
        usage_row(table, RDB_TOTAL_LAB_REGISTERS, stats.get_lab_dff_count(), alut_capacity);
    } else if (is_vlv) {
        usage_row(table, RDB_LOGIC_CELLS_USED, stats.get_total_used_alut_count(), alut_capacity);
        usage_row(table, INDENT_1 + RDB_TOTAL_COMB_ALUTS, stats.get_lut_count(), alut_capacity);
        usage_row(table, INDENT_1 + RDB_TOTAL_MLAB_ALUTS, stats.get_lutram_count(), alut_capacity / 2);
        usage_row(table, RDB_TOTAL_LAB_REGISTERS, stats.get_lab_dff_count(), alut_capacity * 2);
    } else {
        usage_row(table, RDB_TOTAL_COMB_ALUTS, stats.get_total_used_alut_count(), alut_capacity);
        // The device's LAB registers, as the register section below counts them: one summary shows
        // one capacity for them.
        usage_row(table, RDB_TOTAL_LAB_REGISTERS, stats.get_lab_dff_count(),
                  CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_TAVIX_LAB_REGISTER));
    }

    spacer(table);
    header_row(table, std::string(RDB_COMBINATIONAL) + " " + RDB_TOTAL_LUT_USAGE);
    value_row(table, INDENT_1 + RDB_TOTAL_7LUTS, stats.get_nlut_count(7));
    value_row(table, INDENT_1 + RDB_TOTAL_6LUTS, stats.get_nlut_count(6));
    value_row(table, INDENT_1 + RDB_TOTAL_5LUTS, stats.get_nlut_count(5));
    value_row(table, INDENT_1 + RDB_TOTAL_4LUTS, stats.get_nlut_count(4));
    value_row(table, INDENT_1 + RDB_TOTAL_LTE_3LUTS, lte_sum(stats, 3));

    spacer(table);
    header_row(table, std::string(RDB_COMBINATIONAL) + " " + RDB_ALUTS_BY_MODE);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_NORMAL, stats.get_normal_mode_lut_count());
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_EXTENDED_LUT, stats.get_extended_mode_lut_count());
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_ARITHMETIC, stats.get_arithmetic_mode_lut_count());
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_SHARED_ARITHMETIC,
              stats.get_shared_arithmetic_mode_lut_count());
    spacer(table);

    const bool no_fit = choice.from_clustering &&
                        cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist) == 3;
    CUT_ALE_UTILIZATION_STATISTICS packing;
    cut_rpt_whitespace_tracker.get_logic_utilization_stats(packing, m_atom_netlist, stats, ale_count, no_fit,
                                                           false);
    int used = packing.logic_utilization;
    if (used > alut_capacity && !choice.over_capacity)
        used = alut_capacity;
    usage_row(table, RDB_LOGIC_UTILIZATION, used, alut_capacity);
    add(table,
        rpt_create_name_value_row(
            INDENT_1 + "Difficulty Clustering Design",
            difficulty_text(cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist))));
    const std::string pairs = is_vlv ? "triples" : "pairs";
    value_row(table,
              INDENT_1 + (is_vlv ? "Combinational ALUT/register/register triples used in final Placement"
                                 : "Combinational ALUT/register pairs used in final Placement"),
              ale_count.get_half_ale_count());
    if (!is_vlv) {
        value_row(table, INDENT_2 + RDB_LOGIC_CELLS_NO_REGISTER, ale_count.get_comb_only_half_ale_count());
        value_row(table, INDENT_2 + RDB_LOGIC_CELLS_ONLY_REGISTER, ale_count.get_reg_only_half_ale_count());
        value_row(table, INDENT_2 + RDB_LOGIC_CELLS_COMB_REGISTER,
                  ale_count.get_comb_with_reg_half_ale_count());
    }
    value_row(table,
              INDENT_1 + "Estimated " + pairs + " recoverable by pairing ALUTs and registers as design grows",
              -packing.recoverable);
    value_row(table,
              INDENT_1 + (is_vlv ? "Estimated Combinational ALUT/register/register triples unavailable"
                                 : "Estimated Combinational ALUT/register pairs unavailable"),
              packing.unavailable);
    if (is_grendal || is_vlv)
        value_row(table, INDENT_2 + "Unavailable due to Memory LAB use", packing.unavailable_memory_lab);
    value_row(table, INDENT_2 + "Unavailable due to unpartnered 7 LUTs",
              packing.unavailable_unpartnered_7lut);
    value_row(table, INDENT_2 + "Unavailable due to unpartnered 6 LUTs",
              packing.unavailable_unpartnered_6lut);
    value_row(table, INDENT_2 + "Unavailable due to unpartnered 5 LUTs",
              packing.unavailable_unpartnered_5lut);
    value_row(table, INDENT_2 + "Unavailable due to LAB-wide signal conflicts",
              packing.unavailable_lab_wide_signals);
    value_row(table, INDENT_2 + "Unavailable due to LAB input limits", packing.unavailable_lab_input_limits);
    if (packing.unavailable_location_constrained != 0)
        value_row(table, INDENT_2 + "Unavailable due to location constrained logic",
                  packing.unavailable_location_constrained);
    if (packing.unavailable_virtual_ios != 0)
        value_row(table, INDENT_2 + "Unavailable due to Virtual IOs", packing.unavailable_virtual_ios);
    if (packing.unavailable_misc != 0)
        value_row(table, INDENT_2 + "Unavailable due to miscellaneous conflicts", packing.unavailable_misc);
    spacer(table);

    std::list<std::string> footnotes;
    const std::string registers_label = std::string(RDB_TOTAL_REGISTERS) + "*" + "  ";
    footnotes.push_back(std::string("*") + RDB_LU_FF_FOOTNOTE);
    int lab_register_capacity = 0;
    const int io_register_capacity = rpt_get_io_register_capacity(m_dev_device, m_internal_device_family);
    if (is_tavix) {
        lab_register_capacity = CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_TAVIX_LAB_REGISTER);
        usage_row(table, registers_label, registers, lab_register_capacity + io_register_capacity);
    } else {
        RPT_CHECK(is_vlv || is_grendal);
        lab_register_capacity = CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB_REGISTER);
        rpt_debug("register_count = %d; ale_count.dff_count = %d; get_ddio_regs = %d", registers,
                  stats.get_dff_count(), CUT_RPT_UTILITY::get_ddio_registers_used(m_atom_netlist));
        value_row(table, registers_label, registers);
    }
    usage_row(table, INDENT_1 + RDB_TOTAL_LAB_REGISTERS, stats.get_lab_dff_count(), lab_register_capacity);
    rpt_debug("LAB DFFs: %d", stats.get_lab_dff_count());
    int io_registers = 0;
    if (is_tavix) {
        io_registers = registers - stats.get_lab_dff_count();
    } else {
        RPT_CHECK(is_grendal || is_vlv);
        io_registers = stats.get_io_dff_count();
    }
    usage_row(table, INDENT_1 + RDB_TOTAL_IO_REGISTERS, io_registers, io_register_capacity);
    rpt_debug("I/O DFFs: %d", io_registers);
    if (is_grendal) {
        value_row(table, INDENT_1 + RDB_TOTAL_LUTREG_REGISTERS, stats.get_lutreg_dff_count());
        rpt_debug("LUTreg DFFs: %d", stats.get_lutreg_dff_count());
    }
    spacer(table);

    if ((is_grendal || is_vlv) && stats.get_lutram_count() > 0) {
        header_row(table, "Memory LAB cells by mode");
        value_row(table, INDENT_1 + "64-address deep", stats.get_lutram_depth_count(6));
        value_row(table, INDENT_1 + "32-address deep", lutram_32_deep(stats, m_base_device_family));
        if (has_16_deep_row(m_base_device_family))
            value_row(table, INDENT_1 + "16-address deep", lutram_16_deep(stats));
        spacer(table);
    }

    usage_row(table, RDB_TOTAL_ALES, ale_count.get_ale_count(), ale_capacity);
    spacer(table);
    std::string labs_label;
    int labs_used = 0;
    get_total_labs(&ale_count, labs_label, labs_used);
    usage_row(table, labs_label, labs_used, CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB));
    if (is_grendal || is_vlv) {
        const int logic_labs = ale_count.get_logic_lab_count(),
                  memory_labs = ale_count.get_memory_lab_count();
        const int lab_sum = logic_labs + memory_labs;
        const std::string logic_label = INDENT_1 + RDB_LOGIC + " " + lab_name + "s";
        const std::string memory_label = INDENT_1 + RDB_MEMORY + " " + lab_name + "s";
        if (lab_sum < 1) {
            value_row(table, logic_label, logic_labs);
            value_row(table, memory_label, memory_labs);
        } else {
            usage_row(table, logic_label, logic_labs, lab_sum);
            usage_row(table, memory_label, memory_labs, lab_sum);
        }
    }
    spacer(table);
    set_footnotes(table, footnotes);
}

// ---------------------------------------------------------------------------------------------------------
// ALM block

int RPT_COLLECTOR::add_alm_logic_utilization_rows(RDB_TABLE_OBJECT* table, bool placed) {
    RPT_CHECK(m_device_info != NULL);
    const bool is_vlv = m_device_info->is_vlv();
    RPT_CHECK(is_vlv);
    if (m_dev_device == nullptr)
        return -1;
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    const int labs = CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB);
    const int alm_capacity = labs * basic_info->get_int_data(BASIC_LAB_SIZE);
    const int lab_register_capacity = alm_capacity * basic_info->get_int_data(BASIC_REGISTERS_PER_ALM);

    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    const LOCATION_CHOICE choice = choose_locations(locations, placed, m_routing_netlist_empty);
    const CUT_RPT_ATOM_STATS stats(m_atom_netlist, m_base_device_family);
    if (!m_lab_vector_built)
        build_lab_vector();
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(m_atom_netlist, locations, m_base_device_family, nullptr,
                                               false);

    const bool no_fit = choice.from_clustering &&
                        cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist) == 3 &&
                        !CUT_RPT_ATOM_LOCATIONS::did_clustering_store_block_locations_come_from_pre_checker();
    CUT_ALE_UTILIZATION_STATISTICS packing;
    cut_rpt_whitespace_tracker.get_logic_utilization_stats(packing, m_atom_netlist, stats, ale_count, no_fit,
                                                           false);
    CUT_RPT_LOGIC_UTILIZATION alms;
    alms.collect_counts(ale_count, packing);

    int needed = alms.alms_needed;
    if (needed > alm_capacity && !choice.over_capacity)
        needed = alm_capacity;
    RPT_USAGE_ENTRY entry;
    entry.split = true;
    const std::string tab = RDB_TAB;
    const std::string indent = tab + RDB_INDENT;
    entry_row(table, entry, RDB_LOGIC_UTILIZATION_ALM, needed, alm_capacity);
    count_row(table, RDB_LU_ALM_NEEDED, needed);
    entry_row(table, entry, tab + RDB_LU_ALM_FINAL + RDB_LU_ALM_EQN, alms.final_alms, alm_capacity);
    count_row(table, tab + tab + RDB_LU_ALM_LUT_FF, alms.alms_lut_ff);
    count_row(table, tab + tab + RDB_LU_ALM_LUT, alms.alms_lut);
    count_row(table, tab + tab + RDB_LU_ALM_FF, alms.alms_ff);
    count_row(table, tab + tab + RDB_LU_ALM_MEM + " " + RDB_LU_ALMS_MEM_NOTE, alms.memory_alms);
    entry_row(table, entry, tab + RDB_LU_ALM_RECOVERABLE, alms.recoverable_alms, alm_capacity);
    entry_row(table, entry, tab + RDB_LU_ALM_UNAVAILABLE + RDB_LU_ALM_EQN, alms.unavailable_alms,
              alm_capacity);
    count_row(table, tab + tab + RDB_LU_ALM_UNAVAILABLE_LOCATION_CONSTRAINED_LOGIC,
              alms.unavailable_location_constrained);
    count_row(table, tab + tab + RDB_LU_ALM_UNAVAILABLE_LAB_WIDE_SIGNALS, alms.unavailable_lab_wide_signals);
    count_row(table, tab + tab + RDB_LU_ALM_UNAVAILABLE_LAB_INPUT_LIMITS, alms.unavailable_lab_input_limits);
    count_row(table, tab + tab + RDB_LU_ALM_UNAVAILABLE_VIRTUAL_IOS, alms.unavailable_virtual_ios);
    add(table, rpt_create_empty_row());
    add_packing_difficulty_row(
        table,
        static_cast<unsigned>(cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist)));

    std::string labs_label;
    int labs_used = 0;
    get_total_labs(&ale_count, labs_label, labs_used);
    fill_usage_entry(entry, labs_label, labs_used, static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LAB),
                     choice.over_capacity);
    add(table, rpt_create_usage_entry_row(entry));
    add_lab_type_rows(table, ale_count, entry, choice.over_capacity);
    add(table, rpt_create_empty_row());

    add_alm_alut_rows(table, stats);
    add_alm_memory_alut_rows(table, stats);
    add_alm_register_rows(table, ale_count, stats, entry, lab_register_capacity);
    table->set_footer("");
    if (cfg_is_on("logic_util_print_detailed_packing", false))
        cut_rpt_whitespace_tracker.print_detailed_packing_details(m_atom_netlist, placed);
    return stats.get_io_dff_count();
}

void RPT_COLLECTOR::add_lab_type_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ALE_COUNT& counts,
                                      const RPT_USAGE_ENTRY& entry, bool over_capacity) {
    int logic = counts.get_logic_lab_count();
    const int memory = counts.get_memory_lab_count();
    const int excess = logic + memory - entry.available;
    if (excess > 0 && !over_capacity && logic > excess)
        logic -= excess;
    const std::string indent = std::string(RDB_TAB) + RDB_INDENT;
    const std::string lab_name = rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LAB));
    count_row(table, indent + RDB_LOGIC + " " + lab_name + "s", logic);
    count_row(table, indent + RDB_MEMORY + " " + lab_name + "s" + " " + RDB_LU_LABS_MEM_NOTE, memory);
}

void RPT_COLLECTOR::add_alm_alut_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ATOM_STATS& stats) {
    const std::string indent = std::string(RDB_TAB) + RDB_INDENT;
    count_row(table, std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC, stats.get_lut_count());
    count_row(table, indent + RDB_TOTAL_7LUTS, stats.get_nlut_count(7));
    count_row(table, indent + RDB_TOTAL_6LUTS, stats.get_nlut_count(6));
    count_row(table, indent + RDB_TOTAL_5LUTS, stats.get_nlut_count(5));
    count_row(table, indent + RDB_TOTAL_4LUTS, stats.get_nlut_count(4));
    count_row(table, indent + RDB_TOTAL_LTE_3LUTS, lte_sum(stats, 3));
    count_row(table, std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_WIRELUT, stats.get_wire_lut_count());
}

void RPT_COLLECTOR::add_alm_memory_alut_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ATOM_STATS& stats) {
    if (stats.get_lutram_count() <= 0)
        return;
    const std::string indent = std::string(RDB_TAB) + RDB_INDENT;
    count_row(table, RDB_LU_ALUT_MEM_BY_MODE, stats.get_lutram_count());
    count_row(table, indent + RDB_LU_MEM_BY_MODE_64, stats.get_lutram_depth_count(6));
    count_row(table, indent + RDB_LU_MEM_BY_MODE_32, lutram_32_deep(stats, m_base_device_family));
    if (has_16_deep_row(m_base_device_family))
        count_row(table, indent + RDB_LU_MEM_BY_MODE_16, lutram_16_deep(stats));
    add(table, rpt_create_empty_row());
}

void RPT_COLLECTOR::add_alm_register_rows(RDB_TABLE_OBJECT* table, const CUT_RPT_ALE_COUNT& counts,
                                          const CUT_RPT_ATOM_STATS& stats, RPT_USAGE_ENTRY& entry,
                                          int capacity) {
    const int half = capacity / 2;
    const std::string tab = RDB_TAB;
    const std::string indent = tab + RDB_INDENT;
    count_row(table, RDB_LU_FF_LOGIC_REGISTERS, stats.get_lab_dff_count());
    add(table, rpt_create_name_value_row(indent + RDB_LU_FF_BY_TYPE, " "));
    entry_row(table, entry, tab + indent + RDB_LU_FF_BY_TYPE_PRIM, counts.get_primary_lab_register_count(),
              half);
    entry_row(table, entry, tab + indent + RDB_LU_FF_BY_TYPE_SEC, counts.get_secondary_lab_register_count(),
              half);
    add(table, rpt_create_name_value_row(indent + RDB_LU_FF_BY_FUNCTION, " "));
    count_row(table, tab + indent + RDB_LU_FF_BY_FUNCTION_DESIGN, stats.get_design_lab_ff_count());
    count_row(table, tab + indent + RDB_LU_FF_BY_FUNCTION_ROUTER, stats.get_router_duplicated_lab_ff_count());
    add(table, rpt_create_empty_row());
}

// ---------------------------------------------------------------------------------------------------------
// Logic-cell, structured-ASIC and Korrin blocks

void RPT_COLLECTOR::add_lcell_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed) {
    const bool is_pellixii = m_device_info->is_pellixii();
    const bool is_mirel = m_device_info->is_mirel();
    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    choose_locations(locations, placed, m_routing_netlist_empty);
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(m_atom_netlist, locations, m_base_device_family, nullptr,
                                               false);
    const CUT_RPT_ATOM_STATS stats(m_atom_netlist, m_base_device_family);
    RPT_CHECK(is_pellixii || is_mirel);
    if (m_dev_device == nullptr)
        return;
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    const int le_capacity =
        CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB) * basic_info->get_int_data(BASIC_LAB_SIZE);

    usage_row(table, RDB_TOTAL_LCELLS, ale_count.get_half_ale_count(), le_capacity);
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_NO_REGISTER, ale_count.get_comb_only_half_ale_count());
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_ONLY_REGISTER, ale_count.get_reg_only_half_ale_count());
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_COMB_REGISTER, ale_count.get_comb_with_reg_half_ale_count());
    spacer(table);
    header_row(table, RDB_TOTAL_LCELL_LUT_USAGE);
    value_row(table, INDENT_1 + RDB_TOTAL_4LUTS, stats.get_nlut_count(4));
    value_row(table, INDENT_1 + RDB_TOTAL_3LUTS, stats.get_nlut_count(3));
    value_row(table, INDENT_1 + RDB_TOTAL_LTE_2LUTS, lte_sum(stats, 2));
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_ONLY_REGISTER, ale_count.get_reg_only_half_ale_count());
    spacer(table);
    header_row(table, RDB_LCELLS_BY_MODE);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_NORMAL, stats.get_normal_mode_lut_count());
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_ARITHMETIC, stats.get_arithmetic_mode_lut_count());
    spacer(table);

    std::list<std::string> footnotes;
    const std::string registers_label = std::string(RDB_TOTAL_REGISTERS) + "*" + "  ";
    footnotes.push_back(std::string("*") + RDB_LU_FF_FOOTNOTE);
    const int io_register_capacity = rpt_get_io_register_capacity(m_dev_device, m_internal_device_family);
    int lab_register_capacity = 0;
    if (is_pellixii) {
        lab_register_capacity = CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_TAVIX_LAB_REGISTER);
    } else {
        RPT_CHECK(is_mirel);
        lab_register_capacity = le_capacity;
        rpt_debug("register_count = %d; le_count.dff_count = %d; get_ddio_regs = %d", registers,
                  stats.get_dff_count(), CUT_RPT_UTILITY::get_ddio_registers_used(m_atom_netlist));
    }
    usage_row(table, registers_label, registers, lab_register_capacity + io_register_capacity);
    usage_row(table, INDENT_1 + RDB_TOTAL_LAB_REGISTERS, stats.get_lab_dff_count(), lab_register_capacity);
    rpt_debug("LAB DFFs: %d", stats.get_lab_dff_count());
    int io_registers = 0;
    if (is_pellixii) {
        io_registers = registers - stats.get_lab_dff_count();
    } else {
        RPT_CHECK(is_mirel);
        io_registers = stats.get_io_dff_count();
    }
    usage_row(table, INDENT_1 + RDB_TOTAL_IO_REGISTERS, io_registers, io_register_capacity);
    rpt_debug("I/O DFFs: %d", io_registers);
    spacer(table);
    set_footnotes(table, footnotes);
}

void RPT_COLLECTOR::add_fixara_logic_utilization_rows(RDB_TABLE_OBJECT* table, CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        RPT_FAIL("netlist!=NULL");
    RPT_CHECK(m_device_info->is_family_fixara());
    if (m_dev_device == nullptr)
        return;
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    const bool has_fxram = basic_info->get_element_by_enum(ELEMENT_FXRAM) != nullptr;
    const CUT_RPT_FXLE_COUNT c = CUT_RPT_UTILITY::calculate_fxle_count(netlist);

    usage_row(table, RDB_TOTAL_FXLES, c.used_fxles + c.reserved_fxles,
              CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_FXLE));
    value_row(table, RDB_TOTAL_FXLE_MACROS,
              c.fxram_macros + c.buffer_macros + c.dsp_macros + c.reg_macros + c.comb_macros);
    header_row(table, std::string(RDB_COMB_FXLES) + " ");
    value_row(table, INDENT_1 + RDB_FXLES, c.comb_fxles);
    value_row(table, INDENT_1 + RDB_FXLE_MACROS, c.comb_macros);
    header_row(table, RDB_FF_FXLES);
    value_row(table, INDENT_1 + RDB_FXLES, c.reg_fxles);
    value_row(table, INDENT_1 + RDB_FXLE_MACROS, c.reg_macros);
    header_row(table, RDB_DSP_FXLES);
    value_row(table, INDENT_1 + RDB_FXLES, c.dsp_fxles);
    value_row(table, INDENT_1 + RDB_FXLE_MACROS, c.dsp_macros);
    if (has_fxram) {
        header_row(table, RDB_FXRAM_FXLES);
        value_row(table, INDENT_1 + RDB_FXLES, c.fxram_fxles);
        value_row(table, INDENT_1 + RDB_FXLE_MACROS, c.fxram_macros);
    }
    header_row(table, RDB_BUFFER_FXLES);
    value_row(table, INDENT_1 + RDB_FXLES, c.buffer_fxles);
    value_row(table, INDENT_2 + "Routing", c.buffer_routing_fxles);
    value_row(table, INDENT_2 + "Clock", c.buffer_clock_fxles);
    value_row(table, INDENT_2 + "Delay", c.buffer_delay_fxles);
    value_row(table, INDENT_1 + RDB_FXLE_MACROS, c.buffer_macros);
    value_row(table, INDENT_2 + "Routing", c.buffer_routing_macros);
    value_row(table, INDENT_2 + "Clock", c.buffer_clock_macros);
    value_row(table, INDENT_2 + "Delay", c.buffer_delay_macros);
    value_row(table, RDB_RESERVED_FXLES, c.reserved_fxles);
    spacer(table);
}

void RPT_COLLECTOR::add_korrin_logic_utilization_rows(RDB_TABLE_OBJECT* table, int registers, bool placed,
                                                      CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        RPT_FAIL("netlist!=NULL");
    if (!placed || m_dev_device == nullptr) {
        add(table, rpt_create_name_value_row(RDB_TOTAL_LCELLS, RDB_NOT_AVAIL));
        spacer(table);
        return;
    }
    const CUT_RPT_KRN_COUNT c = CUT_RPT_UTILITY::calculate_krn_count(netlist);
    RPT_CHECK(m_base_device_family == DEV_FAMILY_KORRIN);
    usage_row(table, RDB_TOTAL_LCELLS, c.lcells,
              CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LAB) * 10);
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_NO_REGISTER, c.comb_only);
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_ONLY_REGISTER, c.reg_only);
    value_row(table, INDENT_1 + RDB_LOGIC_CELLS_COMB_REGISTER, c.comb_with_reg);
    spacer(table);
    header_row(table, RDB_TOTAL_LCELL_LUT_USAGE);
    value_row(table, INDENT_1 + RDB_TOTAL_4LUTS, c.luts[4]);
    value_row(table, INDENT_1 + RDB_TOTAL_3LUTS, c.luts[3]);
    value_row(table, INDENT_1 + RDB_TOTAL_2LUTS, c.luts[2]);
    value_row(table, INDENT_1 + RDB_TOTAL_1LUTS, c.luts[1]);
    value_row(table, INDENT_1 + RDB_TOTAL_0LUTS, c.luts[0]);
    spacer(table);
    header_row(table, RDB_LCELLS_BY_MODE);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_NORMAL, c.normal);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_ARITHMETIC, c.arithmetic);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_QFBK, c.qfbk);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_REGCASC, c.regcasc);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_SYNC, c.sync);
    value_row(table, INDENT_1 + RDB_LCELLS_BY_MODE_ASYNC, c.async);
    spacer(table);
    usage_row(table, RDB_TOTAL_REGISTERS, registers,
              CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LE) +
                  rpt_get_io_register_capacity(m_dev_device, m_internal_device_family));
}

// ---------------------------------------------------------------------------------------------------------
// Hard-processor rows

namespace {

struct HPS_ENTRY {
    int element;
    bool starts_row;
};

// One row per flagged entry; an unflagged entry adds to the row before it.
const HPS_ENTRY s_hps_entries[] = {
    {1687, true},  {1688, true},  {1689, true},  {1693, true},  {1691, true},  {1694, true},  {1692, true},
    {1695, true},  {1696, true},  {1697, true},  {1698, true},  {1699, true},  {1710, true},  {1711, true},
    {1690, true},  {1700, true},  {1205, false}, {1701, true},  {1207, false}, {1702, true},  {1211, false},
    {1703, true},  {1215, false}, {1704, true},  {1217, false}, {1705, true},  {1213, false}, {1706, true},
    {1221, false}, {1707, true},  {1219, false}, {1708, true},  {1223, false}, {1709, true},  {1225, false},
};

const char* const s_hps_labels[] = {
    RDB_HPS_BOOT_FROM_FPGA,
    RDB_HPS_CLOCKS_RESETS,
    RDB_HPS_CROSS_TRIGGER,
    RDB_HPS_HPS2FPGA,
    RDB_HPS_FPGA2HPS,
    RDB_HPS_HPS2FPGA_LIGHT_WEIGHT,
    RDB_HPS_FPGA2SDRAM,
    RDB_HPS_INTERRUPTS,
    RDB_HPS_JTAG,
    RDB_HPS_LOAN_IO,
    RDB_HPS_MPU_EVENT_STANDBY,
    RDB_HPS_MPU_GENERAL_PURPOSE,
    RDB_HPS_STM_EVENT,
    RDB_HPS_TPIU_TRACE,
    RDB_HPS_DMA,
    RDB_HPS_PERIPHERAL_CAN,
    RDB_HPS_PERIPHERAL_EMAC,
    RDB_HPS_PERIPHERAL_I2C,
    RDB_HPS_PERIPHERAL_NAND,
    RDB_HPS_PERIPHERAL_QSPI,
    RDB_HPS_PERIPHERAL_SDMMC,
    RDB_HPS_PERIPHERAL_SPI_MASTER,
    RDB_HPS_PERIPHERAL_SPI_SLAVE,
    RDB_HPS_PERIPHERAL_UART,
    RDB_HPS_PERIPHERAL_USB,
};

constexpr std::size_t HPS_ROWS = sizeof(s_hps_labels) / sizeof(s_hps_labels[0]);

} // namespace

void RPT_COLLECTOR::add_hps_usage_rows(RDB_TABLE_OBJECT* table, const CUT_ATOM_COUNTER& counter) {
    struct ROW {
        long long used = 0;
        int available = 0;
    };
    ROW rows[HPS_ROWS];
    std::size_t row = 0;
    long long total = 0;
    bool first = true;
    for (const HPS_ENTRY& entry : s_hps_entries) {
        if (entry.starts_row && !first)
            ++row;
        first = false;
        rows[row].used += counter.get_count_of(entry.element);
        if (entry.starts_row) {
            const int available = CUT_RPT_UTILITY::get_dev_elements_available(entry.element);
            rows[row].available += available;
            total += available;
        }
        if (rows[row].used > rows[row].available)
            rows[row].used = rows[row].available;
    }
    static_assert(HPS_ROWS == 25, "one label per row");
    if (total == 0)
        return;
    header_row(table, RDB_TOTAL_HPS);
    for (std::size_t i = 0; i < HPS_ROWS; ++i)
        usage_row(table, INDENT_1 + s_hps_labels[i], static_cast<int>(rows[i].used), rows[i].available);
    spacer(table);
}

// ---------------------------------------------------------------------------------------------------------
// Counting helpers of the summary

namespace {

constexpr auto BIT_MULTIPLIER = static_cast<CDB_ATOM_BITS_ENUM>(2);
constexpr auto BIT_VIRTUAL_PIN = static_cast<CDB_ATOM_BITS_ENUM>(41);

bool is_virtual_pin(const CDB_ATOM_NODE* atom) {
    return atom->bit_is_legal(BIT_VIRTUAL_PIN) && atom->test_bit(BIT_VIRTUAL_PIN);
}

// The four logic-cell kinds of the atom interface.
bool is_logic_cell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() || atom->is_ff();
}

const DEV_ELEMENT_DESC* element_of(const DEV_BASIC_INFO* basic_info, int element) {
    return basic_info != nullptr ? basic_info->get_element_by_enum(element) : nullptr;
}

// The element's integer, 0 when the element or the integer is missing.
int element_int(const DEV_BASIC_INFO* basic_info, int element, int id) {
    const DEV_ELEMENT_DESC* desc = element_of(basic_info, element);
    return desc != nullptr && desc->is_valid_int_enum(id) ? static_cast<int>(desc->get_int_data(id)) : 0;
}

bool has_element_count(const DEV_BASIC_INFO* basic_info, int element) {
    const DEV_ELEMENT_DESC* desc = element_of(basic_info, element);
    return desc != nullptr && desc->is_valid_int_enum(2);
}

bool has_instances(int element) {
    return CUT_RPT_UTILITY::get_dev_elements_available(element) >= 1;
}

int clamp_int(long long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

} // namespace

int rpt_count_atom_registers(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    if (is_virtual_pin(atom))
        return 0;
    if (atom->is_pin())
        return CUT_ATOM_IO::get_number_of_io_registers(atom);
    if ((atom->is_lcell() || atom->is_macrocell()) && atom->has_registered_oterm())
        return 1;
    if (atom->is_lcell_ff())
        return 1;
    if (atom->is_ff() && (atom->get_atom_type() == 390 || atom->get_atom_type() == 392))
        return 1;
    return 0;
}

bool rpt_pin_pad_has_property(CDB_ATOM_NODE* atom, DEV_DEVICE* device, int property) {
    if (device == nullptr)
        return false;
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    const bool use_dev =
        basic_info != nullptr && DEV_FAMILY_MANAGER().has_new_ddb_support(basic_info->get_family_enum());
    if (!use_dev)
        RPT_FAIL("use_dev");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    RPT_CHECK(pad_info != NULL);
    RPT_CHECK(atom != NULL);
    if (!atom->is_pin())
        return false;
    if (!atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(4)) &&
        !atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(5)) &&
        !atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6)))
        return false;
    const ulong32 location = atom->get_location_index();
    if (location == ZEN_ALL_ONES)
        return false;
    const ulong32 pad_id = pad_info->get_pad_id_by_global_id(location);
    if (pad_id == ZEN_ALL_ONES)
        return false;
    const DEV_PAD* pad = pad_info->get_pad(pad_id);
    if (pad == nullptr || !pad->is_valid_bool_enum(property))
        return false;
    return pad->get_bool_data(property);
}

void RPT_COLLECTOR::count_lvds_pad_pairs(DEV_DEVICE* device, unsigned* total_rx_count,
                                         unsigned* total_tx_count) {
    RPT_CHECK(device != 0);
    RPT_CHECK(total_rx_count != 0);
    RPT_CHECK(total_tx_count != 0);
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    RPT_CHECK(pad_info != 0);
    unsigned rx = 0;
    unsigned tx = 0;
    const ulong32 pads = pad_info->get_number_of_pads();
    for (ulong32 i = 0; i < pads; ++i) {
        const DEV_PAD* pad = pad_info->get_pad(i);
        RPT_CHECK(pad != 0);
        if (!pad_bool(pad, 0) || !pad_bool(pad, 6) || !pad_bool(pad, 66) || !pad->is_valid_int_enum(6))
            continue;
        const DEV_PAD* negative_lvds_pad = pad_info->get_pad(static_cast<ulong32>(pad->get_int_data(6)));
        RPT_CHECK(negative_lvds_pad != 0);
        if (!pad_bool(negative_lvds_pad, 0))
            continue;
        if (pad_bool(pad, 64)) {
            if (pad_bool(pad, 113) && (pad_bool(pad, 3) || pad_bool(pad, 4)))
                ++rx;
        } else if (pad_bool(pad, 65) && pad_bool(pad, 114)) {
            ++tx;
        }
    }
    *total_rx_count = rx;
    *total_tx_count = tx;
}

bool rpt_is_carry_chain_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom!=0");
    for (int type : {2, 105, 106}) {
        const auto port = static_cast<DB_INPUT_PORT_TYPE>(type);
        if (!atom->implements(port))
            continue;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
        if (iterm != nullptr && iterm->is_connected())
            return true;
    }
    for (int type : {0, 44, 45}) {
        const auto port = static_cast<DB_OUTPUT_PORT_TYPE>(type);
        if (!atom->implements(port))
            continue;
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(port, 0);
        if (oterm != nullptr && oterm->has_fanout())
            return true;
    }
    return false;
}

int rpt_count_ufm_atoms(CDB_ATOM_NETLIST* netlist) {
    int count = 0;
    if (netlist != nullptr)
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && atom->is_ufm())
                ++count;
    return count;
}

int rpt_count_oterm_fanout(CDB_ATOM_OTERM* oterm, unsigned* total) {
    int non_global = 0;
    bool seen = false;
    bool global = false;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr)
            continue;
        CDB_ATOM_NODE* dst_node = iterm->get_my_node();
        RPT_CHECK(dst_node != 0);
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(dst_node)) {
            for (auto o = dst_node->begin_oterm(); o != dst_node->end_oterm(); ++o)
                if (*o != nullptr)
                    non_global += rpt_count_oterm_fanout(*o, total);
            seen = true;
        } else if (dst_node->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(dst_node)) {
            ++*total;
        } else {
            ++*total;
            ++non_global;
            seen = true;
            if (iterm->is_global())
                global = true;
        }
    }
    return !seen || global ? 0 : non_global;
}

bool RPT_COLLECTOR::ready_ram_estimator() {
    if (m_ram_estimator != nullptr)
        return m_ram_estimator->is_initialized();
    m_ram_estimator = mem_new_wrapper<RUTIL_RAM_ESTIMATOR>(
        "RUTIL_RAM_ESTIMATOR", __FILE__, m_dev_device != nullptr ? m_dev_device->get_basic_info() : nullptr,
        m_atom_netlist, m_facade->get_dump_name(), false);
    RPT_CHECK(m_ram_estimator != 0);
    const bool ready = m_ram_estimator->set_up_rutil_estimator();
    if (ready)
        RPT_CHECK(m_ram_estimator->is_initialized());
    return ready;
}

// ---------------------------------------------------------------------------------------------------------
// Resource usage summary

namespace {

// What the one walk over the atoms gathers.
struct SUMMARY_COUNTS {
    int atoms = 0;
    int total_fanout = 0;
    int max_fanout = 0;
    const CDB_ATOM_NODE* max_fanout_atom = nullptr;
    int highest_non_global_fanout = 0;
    int global_signals = 0;
    int io_registers = 0;
    unsigned clocks[5] = {0, 0, 0, 0, 0};
    int turbo_macrocells = 0;
    int expander_outputs = 0;
    int product_terms = 0;
    int user_inserted = 0;
    bool multiplier = false;
    int multiplier_atoms = 0;
    int registers = 0;
    int clock_pins = 0;
    int dedicated_input_pins = 0;
    int carry_chain_cells = 0;
    int virtual_pins = 0;
};

// The product terms of a macrocell or expander that use at least one input of type 45.
int count_product_terms(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OBRIN_MCELL* mcell = CDB_ATOM_OBRIN_MCELL::find(atom);
    if (mcell == nullptr)
        return 0;
    int count = 0;
    for (int group = 0; group < mcell->get_number_of_pterms(); ++group) {
        const CDB_ATOM_OBRIN_MCELL::PTERM& pterm = mcell->get_pterm(group);
        if (CDB_ATOM_OBRIN_MCELL::is_pterm_vcc_or_gnd(pterm))
            continue;
        bool uses_input = false;
        for (const CDB_PTERM_LITERAL_USAGE& literal : pterm) {
            const CDB_ATOM_ITERM* current_iterm = CDB_ATOM_OBRIN_MCELL::get_literal_iterm(atom, literal);
            RPT_CHECK(current_iterm != 0);
            RPT_CHECK(cdb_is_connected(current_iterm));
            RPT_CHECK(!current_iterm->is_vcc_or_gnd());
            if (atom->get_input_term_by_type(
                    static_cast<DB_INPUT_PORT_TYPE>(45),
                    static_cast<unsigned short>(current_iterm->get_literal_index())) != nullptr)
                uses_input = true;
        }
        if (uses_input)
            ++count;
    }
    return count;
}

bool is_internal_family_34_to_38(DEV_FAMILY_ENUM family) {
    return family >= 34 && family <= 38;
}

// The transceiver PLL sites of the die and the PLL atoms of each kind.
void add_transceiver_pll_rows(RDB_TABLE_OBJECT* table, const CDB_ATOM_NETLIST* netlist, bool fractional) {
    const DEV_DEVICE* current = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic_info = current != nullptr ? current->get_basic_info() : nullptr;
    if (!has_element_count(basic_info, 194))
        return;
    int cmu_sites = 0, atx_sites = 0;
    if (const DEV_DIE_INFO* die = current->get_die_info()) {
        const ulong32 n = die->get_number_of_elements(194);
        for (ulong32 i = 0; i < n; ++i) {
            const ulong32 gid = die->get_global_id(194, i);
            if (gid == DEV_ILLEGAL_GLOBAL_ID || !die->is_global_id_enabled(gid))
                continue;
            const int impl = static_cast<int>(die->get_phys_impl_enum(gid));
            cmu_sites += impl == 470 ? 1 : 0;
            atx_sites += impl == 474 ? 1 : 0;
        }
    }
    int cmu_plls = 0, atx_plls = 0;
    const CGA_INTERFACE* settings = cga_current_interface();
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        ZTL_ENUM_BASE value;
        if (atom == nullptr || settings == nullptr ||
            !settings->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(35), &value))
            continue;
        cmu_plls += value.get_int_value() == 9 ? 1 : 0;
        atx_plls += value.get_int_value() == 10 || value.get_int_value() == 13 ? 1 : 0;
    }
    add(table, rpt_create_usage_row("HSSI CMU PLLs", cmu_plls, cmu_sites, fractional, false));
    add(table, rpt_create_usage_row("HSSI ATX PLLs", atx_plls, atx_sites, fractional, false));
}

void add_power_tile_rows(RDB_TABLE_OBJECT* table, const CDB_PWR_TILE_SETTING_INFO::STATS& s,
                         bool fractional) {
    auto row = [&](const std::string& label, ulong32 used, ulong32 available, bool force) {
        add(table, rpt_create_usage_row(label, static_cast<int>(used), static_cast<int>(available),
                                        fractional, force));
    };
    add(table, rpt_create_empty_row());
    row(RDB_TOTAL_LOW_POWER_TILES, s.low_power_tiles, s.all_tiles, false);
    row(INDENT_1 + RDB_USED_LOW_POWER_TILES, s.used_low_power_tiles, s.low_power_tiles, true);
    row(INDENT_1 + RDB_UNUSED_LOW_POWER_TILES, s.low_power_tiles - s.used_low_power_tiles, s.low_power_tiles,
        true);
    row(RDB_TOTAL_HIGH_SPEED_TILES, s.high_speed_tiles, s.all_tiles, true);
    add(table, rpt_create_empty_row());
    row(RDB_TOTAL_LOW_POWER_LAB_TILES, s.low_power_lab_tiles, s.all_lab_tiles, false);
    row(INDENT_1 + RDB_USED_LOW_POWER_LAB_TILES, s.used_low_power_lab_tiles, s.low_power_lab_tiles, true);
    row(INDENT_1 + RDB_UNUSED_LOW_POWER_LAB_TILES, s.low_power_lab_tiles - s.used_low_power_lab_tiles,
        s.low_power_lab_tiles, true);
    row(RDB_TOTAL_HIGH_SPEED_LAB_TILES, s.high_speed_lab_tiles, s.all_lab_tiles, false);
    add(table, rpt_create_empty_row());
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_resource_usage_summary(bool fractional) {
    // Every row needs the current device: without one there is no table (checked first, before the
    // device's basic information is asked for).
    if (m_dev_device == nullptr)
        return nullptr;
    CUT_ATOM_COUNTER counter;
    const DEV_FAMILY_MANAGER families;
    const bool trait_30 = families.test_trait_of(m_internal_device_family, 30);
    load_routing_and_placement_data();
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    const CUT_UTIL cut_util(m_base_device_family, MEM_MANAGER::get_default_segment());
    const bool placed =
        m_cdb_chip != nullptr && (m_facade->is_early_timing_estimate() || !m_cdb_chip->is_re_netlist_empty());
    const bool no_routing =
        m_routing_netlist_empty || m_cdb_chip == nullptr || m_cdb_chip->is_re_netlist_empty();
    std::unordered_set<ulong32> clock_pads;

    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table_object(std::string("Fitter") + " " + RDB_RESOURCE_USAGE_SUMMARY_NAME));
    RDB_TABLE_OBJECT* table_object = table.get();
    RPT_CHECK(table_object != NULL);
    std::vector<std::string> header = {RDB_RESOURCE, RDB_USAGE};
    if (fractional)
        header.push_back(RDB_PERCENTAGE);
    table_object->add_row(rpt_create_string_row(header));
    counter.count_used_resources(m_atom_netlist);
    const std::time_t start = std::time(nullptr);

    RPT_CHECK(m_atom_netlist != NULL);
    SUMMARY_COUNTS n;
    bool estimator_ready = false;
    const DEV_PAD_INFO* pad_info = m_dev_device->get_pad_info();
    // Without router-created wires an output's fan-out counts (rpt_count_oterm_fanout) come from its own
    // destinations, which the shared fan-out counts give.
    const std::vector<OUTPUT_FANOUT>* fanouts = output_fanouts();
    std::size_t output = 0;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != NULL);
        const std::size_t first_output = output;
        output += static_cast<std::size_t>(atom->end_oterm() - atom->begin_oterm());
        if (!estimator_ready && atom->is_ram() &&
            RUTIL_RAM_ESTIMATOR::works_on_this_family(m_internal_device_family) &&
            CUT_RPT_UTILITY::get_atom_location_name(atom, false, false) == RDB_UNASSIGNED) {
            estimator_ready = ready_ram_estimator();
            rpt_debug("collect_resource_usage_summary checkpoint #1 = %d",
                      static_cast<int>(std::time(nullptr) - start));
        }
        const bool wire = CUT_LCELL_UTIL::atom_is_router_created_wire(atom);
        if (!wire) {
            long long fanout = 0;
            for (auto o = atom->begin_oterm(); o != atom->end_oterm(); ++o) {
                if (*o == nullptr)
                    continue;
                unsigned total = 0;
                int non_global = 0;
                if (fanouts != nullptr) {
                    const OUTPUT_FANOUT& c =
                        (*fanouts)[first_output + static_cast<std::size_t>(o - atom->begin_oterm())];
                    total = c.total;
                    non_global =
                        c.non_global == 0 || c.non_global_global ? 0 : static_cast<int>(c.non_global);
                } else {
                    non_global = rpt_count_oterm_fanout(*o, &total);
                }
                fanout += total;
                n.highest_non_global_fanout = std::max(n.highest_non_global_fanout, non_global);
                if (has_global_fanout(*o))
                    ++n.global_signals;
            }
            if (fanout > n.max_fanout) {
                n.max_fanout = clamp_int(fanout);
                n.max_fanout_atom = atom;
            }
        }
        ++n.atoms;
        n.total_fanout =
            clamp_int(static_cast<long long>(n.total_fanout) + atom->get_number_of_fanout_nodes());
        if (atom->is_pin())
            n.io_registers += CUT_ATOM_IO::get_number_of_io_registers(atom);
        if (!wire && !CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom))
            rpt_count_clock_network_usage(m_dev_device, atom, n.clocks[0], n.clocks[1], n.clocks[2],
                                          n.clocks[3], n.clocks[4], no_routing);
        if (atom->is_macrocell()) {
            n.turbo_macrocells += atom->is_turbo() ? 1 : 0;
            const CDB_ATOM_OTERM* expander =
                atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(6), 0);
            n.expander_outputs += expander != nullptr && expander->has_fanout() ? 1 : 0;
        }
        if (atom->is_macrocell() || atom->is_shareable_expander())
            n.product_terms += count_product_terms(atom);
        n.user_inserted += atom->is_user_inserted() ? 1 : 0;
        if (atom->bit_is_legal(BIT_MULTIPLIER)) {
            n.multiplier = true;
            n.multiplier_atoms += atom->test_bit(BIT_MULTIPLIER) ? 1 : 0;
        }
        n.registers += rpt_count_atom_registers(atom);
        if (rpt_pin_pad_has_property(atom, m_dev_device, 9)) {
            if (is_internal_family_34_to_38(m_internal_device_family)) {
                ++n.clock_pins;
            } else if (!rpt_pin_pad_has_property(atom, m_dev_device, 64) &&
                       !rpt_pin_pad_has_property(atom, m_dev_device, 68)) {
                ++n.clock_pins;
            } else if (atom->get_location_index() != ZEN_ALL_ONES) {
                // Both pins of a differential clock pair count once, keyed by the pair's positive pad.
                ulong32 key = ZEN_ALL_ONES;
                if (rpt_pin_pad_has_property(atom, m_dev_device, 66) ||
                    rpt_pin_pad_has_property(atom, m_dev_device, 70)) {
                    key = pad_info->get_pad_id_by_global_id(atom->get_location_index());
                } else if (const DEV_PAD* pad = pad_info->get_pad_by_global_id(atom->get_location_index())) {
                    if (pad->is_valid_int_enum(6))
                        key = static_cast<ulong32>(pad->get_int_data(6));
                }
                if (key != ZEN_ALL_ONES && clock_pads.insert(key).second)
                    ++n.clock_pins;
            }
        } else if (rpt_pin_pad_has_property(atom, m_dev_device, 61)) {
            ++n.dedicated_input_pins;
        }
        if (is_logic_cell(atom)) {
            n.carry_chain_cells += rpt_is_carry_chain_atom(atom) ? 1 : 0;
            n.virtual_pins += is_virtual_pin(atom) ? 1 : 0;
        }
    }

    RPT_CHECK(m_atom_netlist != NULL);
    if (!families.has_new_ddb_support(m_internal_device_family))
        RPT_FAIL("fam_info.has_new_ddb_support(user_device)");
    int m1 = 0, m2 = 0, m3 = 0;
    CUT_RPT_UTILITY::get_memory_block_counts(m_atom_netlist, m_dev_device, m1, m2, m3);
    if (m1 == 0 && m2 == 0 && m3 == 0 && estimator_ready)
        m_ram_estimator->get_memory_block_counts(m1, m2, m3);
    const double average_fanout = n.atoms >= 1 && n.max_fanout_atom != nullptr
                                      ? static_cast<double>(n.total_fanout) / static_cast<double>(n.atoms)
                                      : 0.0;
    const bool lab_flag = element_int(basic_info, ELEMENT_LAB, 2) > 0;

    RPT_USAGE_ENTRY entry;
    entry.split = fractional;
    auto element_row = [&](int element) {
        fill_counted_usage_entry(entry, static_cast<DEV_ELEMENT_ENUM>(element));
        add(table_object, rpt_create_usage_entry_row(entry));
    };
    auto element_row_of = [&](int element, int used) {
        fill_element_usage_entry(entry, used, static_cast<DEV_ELEMENT_ENUM>(element));
        add(table_object, rpt_create_usage_entry_row(entry));
    };
    auto present_element_row = [&](int element) {
        if (has_element_count(basic_info, element))
            element_row(element);
    };
    auto row = [&](const std::string& label, int used, int available) {
        add(table_object, rpt_create_usage_row(label, used, available, fractional, false));
    };
    auto name_of = [](int element) { return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(element)); };
    const int available_250 = CUT_RPT_UTILITY::get_dev_elements_available(250);
    const bool memory_label = m_base_device_family == FAMILY_KORRIN || m_base_device_family == 37 || trait_30;

    element_row(250);
    const RPT_DEVICE_INFO* info = m_device_info;
    if (info->is_tavix() || info->is_grendal() || info->is_vlv()) {
        if (fractional)
            n.io_registers = add_alm_logic_utilization_rows(table_object, placed);
        else
            add_alut_logic_utilization_rows(table_object, n.registers, placed);
    } else if (info->is_family_fixara()) {
        add_fixara_logic_utilization_rows(table_object, m_atom_netlist);
    } else if (info->is_pellixii() || info->is_mirel()) {
        add_lcell_logic_utilization_rows(table_object, n.registers, placed);
    } else if (info->is_korrin()) {
        add_korrin_logic_utilization_rows(table_object, n.registers, placed, m_atom_netlist);
    } else if (m_base_device_family == 37) {
        row(RDB_REGISTERS, n.registers, available_250);
        if (CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LE) != 0)
            RPT_FAIL("CUT_RPT_UTILITY::get_dev_elements_available( DEV_ELEMENT_LE ) == 0");
    } else {
        row(RDB_TOTAL_LOGIC_ELEMENTS,
            CUT_RPT_UTILITY::get_logic_elements_used(m_atom_netlist) - n.virtual_pins,
            CUT_RPT_UTILITY::get_logic_elements_available());
        row(RDB_REGISTERS, n.registers,
            rpt_get_io_register_capacity(m_dev_device, m_internal_device_family) + available_250 +
                CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_LE));
    }

    if (lab_flag && (m_base_device_family == FAMILY_KORRIN || info->is_pellixii() || info->is_mirel())) {
        if (placed) {
            std::string label;
            int used = 0;
            get_total_labs(nullptr, label, used);
            RPT_USAGE_ENTRY labs;
            labs.split = fractional;
            fill_usage_entry(labs, label, used, static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LAB), true);
            add(table_object, rpt_create_usage_entry_row(labs));
        } else {
            add(table_object, rpt_create_name_value_row(
                                  std::string(RDB_TOTAL) + " " + name_of(ELEMENT_LAB) + "s", RDB_NOT_AVAIL));
        }
    }
    if (m_base_device_family == FAMILY_KORRIN)
        value_row(table_object, "Logic elements in carry chains", n.carry_chain_cells);
    if (m_base_device_family == 37)
        value_row(table_object, RDB_TOTAL_MCELL_PTERMS, n.product_terms);
    if (n.user_inserted > 0)
        value_row(table_object,
                  CUT_RPT_UTILITY::get_dev_elements_available(ELEMENT_FXLE) < 1
                      ? RDB_USER_INSERTED_LCELLS
                      : RDB_USER_INSERTED_FXCELL_MACROS,
                  n.user_inserted);
    if (n.multiplier)
        row(name_of(ELEMENT_LE) + "s in multiplier mode", n.multiplier_atoms,
            clamp_int(counter.get_count_of(ELEMENT_LE)));
    if (families.test_trait_of(m_internal_device_family, 49))
        count_row(table_object, RDB_VIRTUAL_PINS, n.virtual_pins);
    row(RDB_USER_IO_PINS, CUT_RPT_UTILITY::get_user_pins_used(m_atom_netlist),
        CUT_RPT_UTILITY::get_user_pins_available());
    row(INDENT_1 + RDB_CLOCK_PINS, n.clock_pins,
        static_cast<int>(rpt_count_device_pads_with_property(m_dev_device, 9, false)));
    const int dedicated_inputs =
        static_cast<int>(rpt_count_device_pads_with_property(m_dev_device, 61, false));
    if (dedicated_inputs > 0)
        row(INDENT_1 + RDB_DEDICATED_INPUT_PINS, n.dedicated_input_pins, dedicated_inputs);
    if (n.io_registers != 0 && (memory_label || fractional)) {
        if (fractional) {
            rpt_debug("I/O DFFs: %d", n.io_registers);
            count_row(table_object, RDB_TOTAL_IO_REGISTERS, n.io_registers);
        } else {
            count_row(table_object, RDB_NUM_IO_REGISTERS, n.io_registers);
        }
    }
    add(table_object, rpt_create_empty_row());
    add_hps_usage_rows(table_object, counter);
    value_row(table_object, RDB_GLOBAL_SIGNALS, n.global_signals);

    element_row_of(259, m1);
    element_row_of(260, m2);
    element_row_of(261, m3);
    element_row_of(257, 0);
    const int esb_macrocells = rpt_get_total_esb_macrocells(basic_info);
    if (esb_macrocells > 0)
        row(RDB_MCELLS, 0, esb_macrocells);
    const int esb_bits = rpt_get_total_esb_bits(basic_info);
    if (esb_bits > 0 && esb_macrocells > 0)
        row(RDB_ESB_PTERM_BITS_USED, 0, esb_bits);
    const int esbs = rpt_get_num_esbs(basic_info);
    if (esbs > 0 && element_of(basic_info, 518) != nullptr)
        row(RDB_UFMS, rpt_count_ufm_atoms(m_atom_netlist), esbs);
    std::string unshown;
    if (has_element_count(basic_info, ELEMENT_FXRAM))
        count_row(table_object, RDB_TOTAL_LUTRAM_BITS,
                  CUT_RPT_UTILITY::get_lutram_bits_used(m_atom_netlist, m_dev_device, false, unshown));
    const int ram_bits = CUT_RPT_UTILITY::get_ram_bits_available();
    if (ram_bits > 0) {
        row(memory_label ? RDB_TOTAL_MEMORY_BITS : RDB_TOTAL_BLOCK_MEMORY_BITS,
            CUT_RPT_UTILITY::get_ram_bits_used(m_atom_netlist, m_dev_device, false, unshown), ram_bits);
        row(memory_label ? RDB_TOTAL_RAM_BLOCK_BITS : RDB_TOTAL_BLOCK_MEMORY_IMPL_BITS,
            rpt_get_total_memory_bits(m1, m2, m3, 0, basic_info), ram_bits);
    }

    const int base = static_cast<int>(m_base_device_family);
    if (base == 48 || base == 41 || base == 9 || base == 8) {
        row(RDB_DSP_FXLES, clamp_int(counter.get_count_of(262)),
            CUT_RPT_UTILITY::get_dev_elements_available(262));
    } else {
        const char* label = info->is_pellixii() || info->is_mirel() ? RDB_DSP_9_BIT_BLOCK_ELEMENTS_PELLIXII
                            : CUT_MAC_UTIL::mac_block_uses_18_bit_elements() ? RDB_DSP_18_BIT_BLOCK_ELEMENTS
                                                                             : RDB_DSP_9_BIT_BLOCK_ELEMENTS;
        row(label, CUT_RPT_UTILITY::get_dsp_mac_elements_used(m_atom_netlist),
            CUT_RPT_UTILITY::get_dsp_mac_elements_available());
    }
    if (element_of(basic_info, 1277) != nullptr)
        row(RDB_FP_DSP_FXLES, clamp_int(counter.get_count_of(1277)),
            CUT_RPT_UTILITY::get_dev_elements_available(1277));
    if (element_of(basic_info, 1274) != nullptr)
        row(RDB_UIB_FXLES, clamp_int(counter.get_count_of(1274)),
            CUT_RPT_UTILITY::get_dev_elements_available(1274));
    if (families.test_trait_of(basic_info->get_family_enum(), 10)) {
        element_row(50);
        element_row(1684);
    }

    const int global_clock = !has_instances(292) && has_instances(609) ? 609 : 292;
    element_row_of(global_clock, static_cast<int>(n.clocks[0]));
    const int regional_clock = !has_instances(295) && has_instances(610) ? 610 : 295;
    element_row_of(regional_clock, static_cast<int>(n.clocks[1]));
    row(name_of(291) + "s", static_cast<int>(n.clocks[2]), rpt_count_available_elements_by_octant());
    if (has_instances(611))
        row(name_of(611) + "s", static_cast<int>(n.clocks[4]),
            rpt_count_available_elements(49, static_cast<DEV_ELEMENT_ENUM>(611)));
    else if (has_instances(1015))
        row(name_of(1015) + "s and " + name_of(1016) + "s", static_cast<int>(n.clocks[4]),
            rpt_count_available_elements(49, static_cast<DEV_ELEMENT_ENUM>(0)));

    if (families.test_trait_of(m_internal_device_family, 151)) {
        unsigned rx = 0, tx = 0;
        count_lvds_pad_pairs(m_dev_device, &rx, &tx);
        row(name_of(67) + "s", clamp_int(m_atom_counter.get_count_of(67)), static_cast<int>(tx));
        row(name_of(66) + "s", clamp_int(m_atom_counter.get_count_of(66)), static_cast<int>(rx));
    } else {
        present_element_row(67);
        present_element_row(66);
    }
    for (int serdes : {1068, 1730}) {
        if (!has_element_count(basic_info, serdes))
            continue;
        const int available = CUT_RPT_UTILITY::get_dev_elements_available(serdes) / (serdes == 1730 ? 4 : 1);
        row("SERDES Transmitters", CUT_RPT_UTILITY::get_serdes_tx_fifos_used(m_atom_netlist), available);
        row("SERDES Receivers", CUT_RPT_UTILITY::get_serdes_rx_fifos_used(m_atom_netlist), available);
        break;
    }
    if (families.test_trait_of(m_internal_device_family, 22))
        element_row(27);
    for (int element : {396, 392, 393})
        present_element_row(element);
    if (cfg_is_on("rpt_show_bias_tsd_resource_count", false)) {
        present_element_row(690);
        present_element_row(644);
    }
    present_element_row(768);
    if (!has_element_count(basic_info, 694)) {
        present_element_row(1793);
        if (has_element_count(basic_info, 1721)) {
            for (int element : {1713, 825, 1721, 1714, 828, 1724, 1682})
                element_row(element);
        } else {
            element_row(190);
            element_row(191);
        }
    } else {
        for (int element : {691, 692, 693, 694})
            element_row(element);
        add_transceiver_pll_rows(table_object, m_atom_netlist, fractional);
    }
    element_row(253);
    element_row_of(252, n.expander_outputs);
    RPT_USAGE_ENTRY turbo;
    turbo.split = fractional;
    fill_usage_entry(turbo, RDB_TURBO_BIT_USED, n.turbo_macrocells, static_cast<DEV_ELEMENT_ENUM>(250), true);
    add(table_object, rpt_create_usage_entry_row(turbo));
    const DEV_ELEMENT_DESC* pins_desc = element_of(basic_info, 163);
    if (pins_desc != nullptr && pins_desc->is_valid_bool_enum(5) && pins_desc->get_bool_data(5))
        element_row(548);
    element_row(1686);
    add_interconnect_usage_rows(table_object);
    if (m_cdb_chip != nullptr && !m_cdb_chip->is_re_netlist_empty() &&
        families.test_trait_of(m_internal_device_family, 144))
        add_power_tile_rows(table_object, m_cdb_chip->get_pwr_tile_setting_info()->compute_stats(),
                            fractional);

    if (n.total_fanout > 0) {
        value_row(table_object, RDB_MAX_FANOUT, n.max_fanout);
        if (n.highest_non_global_fanout > 0)
            value_row(table_object, RDB_HIGHEST_NONGLOBAL_FANOUT, n.highest_non_global_fanout);
        value_row(table_object, RDB_TOTAL_FANOUT, n.total_fanout);
        add(table_object,
            rpt_create_name_value_row(RDB_AVERAGE_FANOUT, stl_sprintf("%.*f", 2, average_fanout)));
    }
    return table.release();
}

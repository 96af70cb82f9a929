// Fourth-family transceiver tables: the receiver and transmitter summaries and channel tables, the CMU
// PLLs and clock dividers (lists of column helpers over the channel-table frame), the core clock summary
// and the PLL-to-transmitter skew table.
#include "rpt_atom_settings.h"
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_manager.h"
#include "rpt_mzx_gxb_tables.h"
#include "rpt_property_list.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "devicelocs/dloc_translator.h"
#include "diegraph/dkrn_die_info.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "timevalue/big_time.h"
#include "timingmodel/dtm_timing_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using U = RPT_COLLECTOR_UTIL;
using namespace std::placeholders;

constexpr ulong32 NO_LOCATION = 0xFFFFFFFFu;
constexpr int PLL_TYPE = 35;
constexpr int CLOCK_DIVIDER_TYPE = 92;
constexpr int QUAD_NUMBER = 15;
// The skew table's timing-model look-ups.
constexpr int CLOCK_MUX_MODEL = 597, CLOCK_MUX_NODE = 255;
constexpr int SKEW_RE_TYPE = 1456, SKEW_OTHER_RE_TYPE = 1464, SKEW_MODEL_BASE = 394;
constexpr int CLKMUX_DELAY = 9202;
constexpr int EFFECTIVE_DATA_RATE = 9110;

bool is_rx_pma(CDB_ATOM_NODE* atom) {
    return atom->is_hssi_rx_pma();
}
bool is_tx_pma(CDB_ATOM_NODE* atom) {
    return atom->is_hssi_tx_pma();
}

// The PLL's CGA_ENUM_PLL_TYPE; -1 when it cannot be read.
int pll_type(const CDB_ATOM_NODE* atom) {
    int type = -1;
    rpt_read_enum_setting(atom, PLL_TYPE, &type);
    return type;
}

RPT_COLUMN_CALL with_info(RPT_INFO_COLUMN helper, const RPT_DEVICE_INFO* info) {
    return rpt_with_info(helper, info);
}

// The die data of the receiver channel and CMU PLL tables.
struct DIE_DATA {
    const DEV_DIE_INFO* die_info = nullptr;
    const DKRN_DIE_INFO* krn = nullptr;
    const DKRN_PLACE_INFO* place = nullptr;
    const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy = nullptr;
    const DLOC_TRANSLATOR* loc = nullptr;
};

DIE_DATA gather_die_data(bool need_translator) {
    DIE_DATA d;
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        RPT_FAIL("device != 0");
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    if (basic_info == nullptr)
        RPT_FAIL("basic_info != 0");
    d.die_info = device->get_die_info();
    if (d.die_info == nullptr)
        RPT_FAIL("die_info != 0");
    d.krn = d.die_info->get_krn_die_info();
    if (d.krn == nullptr)
        RPT_FAIL(need_translator ? "krn_die_info != 0" : "dkrn_die_info != 0");
    d.place = d.krn->get_place_info();
    if (d.place == nullptr)
        RPT_FAIL("place_info != 0");
    d.hierarchy = d.place->get_hierarchy_info();
    if (d.hierarchy == nullptr)
        RPT_FAIL("hierarchy_info != 0");
    if (need_translator) {
        d.loc = dloc_get_translator(basic_info->get_part_enum());
        if (d.loc == nullptr)
            RPT_FAIL("loc != 0");
    }
    return d;
}

// The helpers of panel 44 asked of the receiver PMA's PLL; a PMA without one gets none of their cells.
RPT_COLUMN_CALL on_rx_pll(const RPT_COLUMN_CALL& helper) {
    return [helper](CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
        if (CDB_ATOM_NODE* pll = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom))
            helper(pll, values, headers);
    };
}

void check_quad_cell_arguments(CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die_info,
                               const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy, const DLOC_TRANSLATOR* loc) {
    if (atom == nullptr)
        RPT_FAIL("atom != 0");
    if (die_info == nullptr)
        RPT_FAIL("die_info != 0");
    if (hierarchy == nullptr)
        RPT_FAIL("hierarchy_info != 0");
    if (loc == nullptr)
        RPT_FAIL("loc != 0");
}

long32 half_die_width(const DIE_DATA& d) {
    return d.place->get_nx() / 2;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Table helpers

void rpt_build_mzx_pll_cascade_map(RPT_COLLECTOR& collector, RPT_PLL_CASCADE_MAP* map) {
    if (map == nullptr)
        RPT_FAIL("src_to_dest_map != 0");
    std::vector<CDB_ATOM_NODE*> sources;
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(collector.get_atom_netlist())) {
        if (atom == nullptr || (!atom->is_hssi_pll() && !atom->is_pll()))
            continue;
        if (!CUT_PLL_UTIL::is_pll_cascaded(atom, &sources))
            continue;
        for (CDB_ATOM_NODE* source : sources) {
            if (source == nullptr)
                RPT_FAIL("src_pll != 0");
            if (!source->is_hssi_pll() && !source->is_pll())
                RPT_FAIL("src_pll->is_hssi_pll() || src_pll->is_pll()");
            auto it =
                std::find_if(map->begin(), map->end(), [&](const auto& e) { return e.first == source; });
            if (it == map->end())
                it = map->insert(map->end(), {source, {}});
            if (std::find(it->second.begin(), it->second.end(), atom) == it->second.end())
                it->second.push_back(atom);
        }
    }
}

void rpt_add_mzx_location_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
    if (atom == nullptr || (!atom->is_hssi_pll() && !atom->is_hssi_clock_divider()))
        return;
    values.push_back(CUT_RPT_UTILITY::get_atom_location_name(atom, false, false));
    headers.push_back(atom->is_hssi_pll() ? RDB_GXB_PLL_LOCATION : RDB_TBLE_HDR_LOCATION);
}

void rpt_add_mzx_quad_location_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                      const DEV_DIE_INFO* die_info,
                                      const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy,
                                      const DLOC_TRANSLATOR* loc) {
    check_quad_cell_arguments(atom, die_info, hierarchy, loc);
    std::string value = RDB_UNASSIGNED;
    if (atom->get_location_index() != NO_LOCATION) {
        const ulong32 parent = hierarchy->get_parent(atom->get_location_index());
        if (die_info->get_element_desc(parent) != nullptr)
            loc->get_location_name(parent, value);
    }
    values.push_back(value);
    headers.push_back(RDB_GXB_QUAD_LOCATION);
}

void rpt_add_mzx_quad_side_location_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers,
                                           const DEV_DIE_INFO* die_info,
                                           const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy,
                                           const DLOC_TRANSLATOR* loc) {
    check_quad_cell_arguments(atom, die_info, hierarchy, loc);
    std::string value = RDB_UNASSIGNED;
    if (atom->get_location_index() != NO_LOCATION) {
        const ulong32 parent = hierarchy->get_parent(atom->get_location_index());
        std::string name;
        loc->get_location_name(parent, name);
        const DKRN_DIE_INFO* krn = die_info->get_krn_die_info();
        if (krn == nullptr)
            RPT_FAIL("dkrn_die_info != 0");
        long32 n = 0;
        if (!die_info->get_int_data(parent, QUAD_NUMBER, &n))
            n = 0;
        DEV_LOCATION location;
        die_info->get_location(parent, location);
        const bool right = location[DEV_LOCATION_X] >= krn->get_place_info()->get_nx() / 2;
        value = std::string(right ? "GXB_R" : "GXB_L") + std::to_string(n) + " (" + name + ")";
    }
    values.push_back(value);
    headers.push_back(atom->is_hssi_tx_pma() ? RDB_GXB_TX_QUAD_LOCATION
                      : atom->is_hssi_pll()  ? RDB_GXB_PLL_QUAD_LOCATION
                                             : RDB_GXB_QUAD_LOCATION);
}

void rpt_map_mzx_quad_channel_positions(RPT_COLLECTOR&, ulong32 quad_gid, std::map<ulong32, int>& positions,
                                        std::vector<long32>& left_rows, std::vector<long32>& right_rows) {
    const DIE_DATA d = gather_die_data(false);
    const long32 half = half_die_width(d);
    const auto enabled = [&](ulong32 gid) { return d.die_info->is_global_id_enabled(gid); };
    const auto element = [&](ulong32 gid) {
        const DKRN_PLACE_BLOCK* block = d.place->get_place_block(gid);
        return block != nullptr ? static_cast<int>(block->get_element_enum()) : -1;
    };
    const auto children = [&](ulong32 parent) {
        std::vector<ulong32> list;
        for (ulong32 c = d.hierarchy->get_first_child(parent); c != DKRN_PLACE_BLOCK_HIERARCHY_INFO::NONE;
             c = d.hierarchy->get_next_sibling(c))
            list.push_back(c);
        return list;
    };
    const std::vector<ulong32> blocks = children(quad_gid);
    if (std::none_of(blocks.begin(), blocks.end(),
                     [&](ulong32 c) { return element(c) == RPT_MZX_PLL_ELEMENT && enabled(c); }))
        return;
    std::multimap<long32, ulong32> by_row;
    for (ulong32 c : blocks) {
        if (!enabled(c))
            continue;
        DEV_LOCATION location;
        d.die_info->get_location(c, location);
        const long32 row = location[DEV_LOCATION_Y];
        if (element(c) == RPT_MZX_PLL_ELEMENT) {
            by_row.emplace(row, c);
        } else if (element(c) == RPT_MZX_CHANNEL_ELEMENT) {
            by_row.emplace(row, c);
            (location[DEV_LOCATION_X] < half ? left_rows : right_rows).push_back(row);
        }
    }
    int position = -1;
    long32 previous = -1;
    for (const auto& entry : by_row) {
        if (entry.first > previous)
            ++position;
        positions[entry.second] = position;
        previous = entry.first;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Panels

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_cdr_rx_summary_table() {
    const RPT_DEVICE_INFO* info = m_device_info;
    return rpt_build_channel_table(
        *this, RDB_CDR_RX_SUMMARY_TABLE_NAME, is_rx_pma,
        {U::add_name_column, U::add_cru_clk_freq_column, U::add_refclk_divider_used_column,
         with_info(U::add_base_data_rate_column, info), with_info(U::add_effective_data_rate_column, info),
         U::add_receiver_channel_location_column},
        false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_cdr_tx_summary_table() {
    return rpt_build_channel_table(*this, RDB_CDR_TX_SUMMARY_TABLE_NAME, is_tx_pma,
                                   rpt_tx_summary_columns(m_device_info), false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_cdr_tx_table() {
    const RPT_DEVICE_INFO* info = m_device_info;
    return rpt_build_channel_table(
        *this, RDB_CDR_TX_TABLE_NAME, is_tx_pma,
        rpt_and_columns(
            rpt_tx_channel_columns(info),
            {U::add_pll_post_divider_column, U::add_transmitter_channel_location_column,
             U::add_cmu_location_column, U::add_pcie_hip_enable_column, U::add_channel_bonding_column,
             U::add_polarity_inversion_column, U::add_symbol_swap_column, U::add_bit_reversal_column,
             U::add_preemphasis_pretap_column, U::add_preemphasis_tap1_column, U::add_preemphasis_tap2_column,
             with_info(U::add_core_clock_freq_column, info), U::add_core_clock_source_column,
             U::add_vcca_column, U::add_vcceht_column, U::add_common_mode_column}),
        true);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_cdr_rx_table() {
    const RPT_DEVICE_INFO* info = m_device_info;
    const DIE_DATA d = gather_die_data(true);
    RPT_PLL_CASCADE_MAP cascades;
    rpt_build_mzx_pll_cascade_map(*this, &cascades);
    const RPT_COLUMN_CALL quad =
        std::bind(rpt_add_mzx_quad_location_column, _1, _2, _3, d.die_info, d.hierarchy, d.loc);
    const RPT_COLUMN_CALL cascade =
        std::bind(U::add_pll_source_and_destination_column, _1, _2, _3, std::cref(cascades));
    return rpt_build_channel_table(
        *this, RDB_CDR_RX_TABLE_NAME, is_rx_pma,
        rpt_and_columns(
            rpt_rx_channel_columns(info),
            {U::add_cru_multiplication_factor_column, U::add_cru_division_factor_column,
             U::add_multiply_by_column, U::add_divide_by_column, U::add_cru_clk_freq_column,
             U::add_refclk_divider_used_column, U::add_byte_ordering_mode_column,
             U::add_receiver_channel_location_column, U::add_cmu_location_column,
             U::add_pcie_hip_enable_column, U::add_channel_bonding_column, U::add_equalizer_ctrl_column,
             U::add_equalizer_dc_gain_column, U::add_adaptive_equalization_mode_column,
             U::add_equalizer_max_gradient_column, with_info(U::add_core_clock_freq_column, info),
             U::add_core_clock_source_column, U::add_vcca_column, U::add_common_mode_column,
             // Then, each asked of the receiver PMA's PLL:
             on_rx_pll(U::add_pll_bandwidth_type_column), on_rx_pll(U::add_rx_pll_name_column),
             on_rx_pll(U::add_pll_type_column), on_rx_pll(rpt_add_mzx_location_column), on_rx_pll(quad),
             on_rx_pll(U::add_inclk_period_column), on_rx_pll(U::add_output_clk_frequency_column),
             on_rx_pll(U::add_tx_pll_pfd_feedback_source_column), on_rx_pll(cascade)}),
        true);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_gxb_cmu_pll_table() {
    const RPT_DEVICE_INFO* info = m_device_info;
    const DIE_DATA d = gather_die_data(true);
    RPT_PLL_CASCADE_MAP cascades;
    rpt_build_mzx_pll_cascade_map(*this, &cascades);
    const RPT_COLUMN_CALL quad = [&d](CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers) {
        const int type = pll_type(atom);
        if (type == 9 || type == 12)
            rpt_add_mzx_quad_location_column(atom, values, headers, d.die_info, d.hierarchy, d.loc);
    };
    const RPT_COLUMN_CALL cascade =
        std::bind(U::add_pll_source_and_destination_column, _1, _2, _3, std::cref(cascades));
    const auto pick = [](CDB_ATOM_NODE* atom) {
        const int type = atom->is_hssi_pll() ? pll_type(atom) : -1;
        return type == 9 || type == 10 || type == 12 || type == 13;
    };
    return rpt_build_channel_table(
        *this, RDB_GXB_CMU_PLL_TABLE_NAME, pick,
        {U::add_name_column, U::add_output_clk_frequency_column, U::add_inclk_period_column,
         with_info(U::add_base_data_rate_column, info), U::add_multiply_by_column, U::add_divide_by_column,
         U::add_cru_division_factor_column, U::add_pll_type_column, U::add_pll_bandwidth_type_column,
         rpt_add_mzx_location_column, quad, cascade, U::add_tx_pll_pfd_feedback_source_column},
        false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_gxb_cmu_clock_divider_table() {
    const auto pick = [](CDB_ATOM_NODE* atom) {
        int type = -1;
        return atom->is_hssi_clock_divider() && rpt_read_enum_setting(atom, CLOCK_DIVIDER_TYPE, &type) &&
               type == 1;
    };
    return rpt_build_channel_table(*this, RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME, pick,
                                   {U::add_name_column, U::add_reference_clock_output_frequency_column,
                                    U::add_coreclk_out_frequency_column, U::add_divide_by_column,
                                    U::add_digital_refclk_post_divider_column,
                                    U::add_coreclk_out_post_divider_column, U::add_quad_bonding_mode_column,
                                    rpt_add_mzx_location_column},
                                   false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_gxb_core_clock_summary_table() {
    return rpt_build_core_clock_summary_table(*this);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_mzx_pll_to_tx_skew_table() {
    DIE_DATA d = gather_die_data(false);
    load_routing_and_placement_data();
    load_gid_database_data();
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device->get_timing_info() == nullptr)
        DMGR_UTILITY::load_timing_info();
    const DTM_TIMING_INFO* timing = device->get_timing_info();
    if (timing == nullptr)
        RPT_FAIL("timing_info != 0");
    d.loc = dloc_get_translator(device->get_basic_info()->get_part_enum());
    const long32 half = half_die_width(d);

    std::map<ulong32, int> positions;
    std::vector<long32> left_rows, right_rows;
    const auto quad_element = static_cast<DEV_ELEMENT_ENUM>(RPT_MZX_QUAD_ELEMENT);
    for (ulong32 i = 0; i < d.place->get_num_element(quad_element); ++i) {
        const ulong32 quad = d.place->get_global_id(quad_element, i);
        if (d.die_info->is_global_id_enabled(quad))
            rpt_map_mzx_quad_channel_positions(*this, quad, positions, left_rows, right_rows);
    }

    // The transmitters of each CMU PLL, the PLLs in first-seen order.
    std::vector<std::pair<CDB_ATOM_NODE*, std::vector<CDB_ATOM_NODE*>>> pairs;
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(m_atom_netlist)) {
        if (atom == nullptr || !atom->is_hssi_tx_pma())
            continue;
        // A transmitter the design clocks from no CMU PLL has no skew to show (a design may leave the
        // clock connections out): it gets no row.
        CDB_ATOM_NODE* pll = CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(atom);
        if (pll == nullptr)
            continue;
        auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == pll; });
        if (it == pairs.end())
            it = pairs.insert(pairs.end(), {pll, {}});
        it->second.push_back(atom);
    }
    if (pairs.empty())
        return nullptr;

    const std::int64_t clkmux_delay = timing->get_micro_node_delay(CLOCK_MUX_MODEL, CLOCK_MUX_NODE);
    const RPT_STRINGS header = {RDB_TBLE_HDR_SRC_PLL,
                                RDB_TBLE_HDR_PLL_TYPE,
                                RDB_GXB_PLL_QUAD_LOCATION,
                                RDB_GXB_PLL_LOCATION,
                                RDB_TBLE_HDR_DEST_TX,
                                RDB_GXB_TX_QUAD_LOCATION,
                                RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                                RDB_GXB_TX_PIN_ASSIGNMENT,
                                RDB_PLL_TO_TX_SKEW_DELAY_COL,
                                RDB_PLL_TO_TX_SKEW_UI_COL};
    const auto position_of = [&](ulong32 gid) {
        auto it = positions.find(gid);
        if (it == positions.end())
            RPT_FAIL("skew_map_iter != skew_map_end");
        return it->second;
    };
    RDB_TABLE_OBJECT* table = nullptr;
    for (const auto& group : pairs) {
        CDB_ATOM_NODE* pll = group.first;
        for (CDB_ATOM_NODE* tx : group.second) {
            const ulong32 pll_gid = pll->get_location_index();
            int pll_position = 0;
            DEV_LOCATION pll_location;
            if (pll_gid != NO_LOCATION) {
                pll_position = position_of(pll_gid);
                d.die_info->get_location(pll_gid, pll_location);
            }
            const ulong32 tx_gid = tx->get_location_index();
            if (tx_gid == NO_LOCATION)
                continue;
            const int tx_position = position_of(tx_gid);
            DEV_LOCATION tx_location;
            d.die_info->get_location(tx_gid, tx_location);
            if (pll_gid == NO_LOCATION)
                continue;
            // A channel PLL sits in its channel's row; a CMU PLL reaches the channels from its CMU side.
            int offset = 0;
            bool cmu_pll = false;
            d.die_info->get_bool_data(pll_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &cmu_pll);
            if (cmu_pll) {
                long32 channel_id = -1;
                if (!d.die_info->get_int_data(pll_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_id))
                    RPT_FAIL("dkrn_die_info->get_int_data(pll_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, "
                             "&channel_id)");
                if (channel_id != 0 && channel_id != 1)
                    RPT_FAIL("channel_id == 0 || channel_id == 1");
                offset = channel_id == 0 ? 38 : 18;
            }
            RPT_STRINGS values, headers;
            values.push_back(rpt_get_atom_short_name(pll));
            headers.push_back(RDB_TBLE_HDR_SRC_PLL);
            U::add_pll_type_column(pll, values, headers);
            const int type = pll_type(pll);
            if (type == 9 || type == 12) {
                rpt_add_mzx_quad_side_location_column(pll, values, headers, d.die_info, d.hierarchy, d.loc);
            } else {
                values.push_back(RDB_NONE);
                headers.push_back(RDB_GXB_PLL_QUAD_LOCATION);
            }
            rpt_add_mzx_location_column(pll, values, headers);
            values.push_back(rpt_get_atom_short_name(tx));
            headers.push_back(RDB_TBLE_HDR_DEST_TX);
            rpt_add_mzx_quad_side_location_column(tx, values, headers, d.die_info, d.hierarchy, d.loc);
            U::add_transmitter_channel_location_by_die_column(tx, values, headers, d.die_info);
            U::add_tx_pin_assignment_column(tx, values, headers);

            const long32 pll_row = pll_location[DEV_LOCATION_Y], tx_row = tx_location[DEV_LOCATION_Y];
            const std::vector<long32>& rows = pll_location[DEV_LOCATION_X] < half ? left_rows : right_rows;
            const long32 low = std::min(pll_row, tx_row), high = std::max(pll_row, tx_row);
            const int between = static_cast<int>(
                std::count_if(rows.begin(), rows.end(), [&](long32 r) { return r > low && r < high; }));
            const int distance = std::abs(tx_position - pll_position);
            std::int64_t delay =
                distance == 0
                    ? 0
                    : timing->get_re_table_node_delay(SKEW_RE_TYPE, SKEW_OTHER_RE_TYPE,
                                                      SKEW_MODEL_BASE + distance + offset - between);
            bool clkmux = false;
            if (!rpt_read_bool_setting(tx, CLKMUX_DELAY, &clkmux))
                RPT_FAIL("cga_current_interface()->get_bool_data(tx_pma, CGA_BOOL_CLKMUX_DELAY, "
                         "&enable_clkmux_delay)");
            if (clkmux)
                delay += clkmux_delay;
            values.push_back(BIG_TIME(delay, TIME_UNIT_PS).to_string(TIME_UNIT_PS, 2, true));
            headers.push_back(RDB_PLL_TO_TX_SKEW_DELAY_COL);

            // A transmitter clocked straight from its PLL has no clock divider whose rate gives the unit
            // interval: its cell stays empty.
            std::string interval;
            if (CDB_ATOM_NODE* divider = CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(tx)) {
                BIG_TIME rate;
                const CGA_INTERFACE* cga = cga_current_interface();
                if (cga == nullptr ||
                    !cga->get_time_data(divider, static_cast<CGA_TIME_DATA_ENUM>(EFFECTIVE_DATA_RATE), &rate))
                    RPT_FAIL("cga_current_interface()->get_time_data(tx_clock_divider, "
                             "CGA_TIME_EFFECTIVE_DATA_RATE, &effective_data_rate)");
                interval = rpt_skew_unit_interval_text(delay, rate.get_storage_number() / 1000000);
            }
            values.push_back(interval);
            headers.push_back(RDB_PLL_TO_TX_SKEW_UI_COL);

            if (table == nullptr) {
                table = create_table_object(RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE);
                table->add_row(rpt_create_string_row(header));
            }
            RPT_CHANNEL_TABLE row;
            row.add_row(values, headers);
            table->add_row(rpt_create_string_row(row.rows()[1]));
        }
    }
    return table;
}

std::string rpt_skew_unit_interval_text(std::int64_t delay_ps, std::int64_t rate_mbps) {
    // Thousandths of the transmitter's unit interval (1000000 / r ps); a rate of 0 has no interval to
    // measure against and gives 0.
    const double interval = 1000000.0 / static_cast<double>(rate_mbps);
    const auto u = static_cast<std::int64_t>(static_cast<double>(delay_ps) / interval * 1000.0);
    return BIG_TIME(u, TIME_UNIT_PS).to_string_without_unit(TIME_UNIT_PS, 2, false);
}

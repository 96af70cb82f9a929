// The calibration buffers and the bandgap bypass: which calibration block serves each channel, and
// whether the bandgap of each calibration block and LC PLL is bypassed.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_calibration.h"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_enums.h"
#include "diegraph/dkrn_die_info.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_hssi_util.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cmath>

using namespace asmgx;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"hssi_skip_enable_bandgap_bypass"};

constexpr int ELEMENT_RX_CHANNEL = 190;
constexpr int ELEMENT_CALIBRATION = 589;
constexpr int ELEMENT_TX_PMA = 694;
constexpr int ELEMENT_LC_PLL = 697;
constexpr int BLOCK_CALIBRATION = 72;
constexpr int BLOCK_LC_PLL = 232;

// The quad that holds a PMA, from the placement data.
unsigned int quad_of(unsigned int gid) {
    const DEV_DIE_INFO* die_info = asmgx_die_info();
    const DKRN_PLACE_INFO* place_info = die_info->get_krn_die_info()->get_place_info();
    const DKRN_PLACE_BLOCK* place_block = place_info != nullptr ? place_info->get_place_block(gid) : nullptr;
    ASMGX_CHECK(place_block != NULL);
    ASMGX_CHECK(place_block->is_contained());
    const DKRN_PLACE_BLOCK* container_place_block = place_block->get_container();
    ASMGX_CHECK(container_place_block != NULL);
    ASMGX_CHECK(container_place_block->get_element_enum() == DEV_ELEMENT_HSSI_QUAD);
    DEV_LOCATION loc;
    loc[DEV_LOCATION_X] = container_place_block->get_x();
    loc[DEV_LOCATION_Y] = container_place_block->get_y();
    loc[DEV_LOCATION_Z] = container_place_block->get_z();
    const unsigned int container_gid = static_cast<unsigned int>(die_info->get_global_id(loc, ELEMENT_QUAD));
    ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
    return container_gid;
}

unsigned int x_of(unsigned int gid) {
    return static_cast<unsigned int>(asmgx_location_of(gid)[DEV_LOCATION_X]);
}

} // namespace

void ASMGX_CALIBRATION_BUFFERS::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const std::vector<unsigned int> channels = asmgx_die_elements(ELEMENT_RX_CHANNEL, "rx_elem_desc != NULL");
    const std::vector<unsigned int> blocks = asmgx_die_elements(ELEMENT_CALIBRATION, "cal_elem_desc != NULL");
    if (blocks.size() != 1)
        ASMGX_ERROR("NUM_CALIBRATION_BLOCKS == 1");
    const long32 c = asmgx_location_of(blocks[0])[DEV_LOCATION_Y];
    for (std::size_t i = 0; i < channels.size(); ++i)
        mux_select(static_cast<ulong32>(i), asmgx_location_of(channels[i])[DEV_LOCATION_Y] > c ? 1 : 0,
                   streams);
}

void ASMGX_CALIBRATION_BUFFERS_MZX::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const std::vector<unsigned int> pmas = asmgx_die_elements(ELEMENT_TX_PMA, "tx_elem_desc != NULL");
    asmgx_die_elements(ELEMENT_QUAD, "quad_elem_desc != NULL");
    for (unsigned int g : pmas) {
        if (asmgx_phys_impl(g) != 458) {
            // The placement is checked for every PMA, also those of other kinds.
            const DKRN_PLACE_INFO* place_info = asmgx_die_info()->get_krn_die_info()->get_place_info();
            const DKRN_PLACE_BLOCK* place_block =
                place_info != nullptr ? place_info->get_place_block(g) : nullptr;
            ASMGX_CHECK(place_block != NULL);
            ASMGX_CHECK(place_block->is_contained());
            continue;
        }
        const long32 index = gx_model()->get_index(g, BT(221));
        const unsigned int container_gid = quad_of(g);
        const long32 result = asmgx_int_data(container_gid, DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK,
                                             "die_info->get_int_data(container_gid, "
                                             "DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK, &result)");
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(result), streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The bandgap bypass

namespace asmgx {

ulong32 asmgx_bandgap_state_value(int state) {
    if (state == 0 || state == 1)
        return 1;
    if (state == 2)
        return 0;
    ASMGX_ERROR("unknown bandgap state");
}

long32 asmgx_lc_bandgap_value(long32 value, int cal_state, const std::string& lc_type, const BIG_TIME& rate) {
    if (value == -1 || cal_state != 1 || lc_type != "REGULAR_6G")
        return value;
    // Frequencies compare by their value, not by their periods.
    const double mhz = rate.get_value_in(TIME_UNIT_MHZ);
    if (!(mhz > BIG_TIME("2700 MHz", 0, true).get_value_in(TIME_UNIT_MHZ)))
        return 3;
    if (!(mhz < BIG_TIME("3000 MHz", 0, true).get_value_in(TIME_UNIT_MHZ)))
        return 2;
    return value;
}

} // namespace asmgx

ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_DEVICE_WIDE_GROUP(arch_group) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family == 32 || family == 42 || family == 44) {
        m_skip = true;
        return;
    }
    if (family != 50)
        ASMGX_ERROR("unknown family for ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE");
    const ASMGX_MZX_MODEL* mzx = gx_model()->get_mzx_model();
    m_skip = cfg_is_on("hssi_skip_enable_bandgap_bypass", false) ||
             !(mzx->check_to_include_gt_es_related_code_change() ||
               mzx->check_to_include_gx_es_related_code_change());
    if (m_skip)
        return;
    const std::vector<unsigned int> blocks = asmgx_die_elements(ELEMENT_CALIBRATION, "elem_desc != NULL");
    m_num_cal_blocks = static_cast<unsigned int>(blocks.size());
    m_cal_gids.assign(m_num_cal_blocks, ILLEGAL_GID);
    m_cal_states.assign(m_num_cal_blocks, 0);
    m_first_column_x = ILLEGAL_GID;
    for (unsigned int gid : blocks) {
        const long32 dev_id = asmgx_int_data(gid, DEV_DIE_INFO_INT_ID,
                                             "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &dev_id)");
        if (m_first_column_x == ILLEGAL_GID)
            m_first_column_x = x_of(gid);
        m_cal_gids[cal_position(dev_id, x_of(gid))] = gid;
    }
    m_num_lc_plls = static_cast<unsigned int>(asmgx_die_elements(ELEMENT_LC_PLL, "elem_desc != NULL").size());
    m_lc_gids.assign(m_num_lc_plls, ILLEGAL_GID);
    m_lc_values.assign(m_num_lc_plls, -1);
    m_lc_rates.assign(m_num_lc_plls, BIG_TIME());
    for (unsigned int site : asmgx_die_elements(ELEMENT_PAIRED_PLL, "elem_desc != NULL")) {
        const unsigned int temp_gid = asmgx_container_of(site, ELEMENT_LC_PLL);
        if (temp_gid == ILLEGAL_GID)
            continue;
        const long32 dev_id = asmgx_int_data(
            temp_gid, DEV_DIE_INFO_INT_ID, "die_info->get_int_data(temp_gid, DEV_DIE_INFO_INT_ID, &dev_id)");
        m_lc_gids[lc_position(dev_id, x_of(site))] = site;
    }
}

std::size_t ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::cal_position(long32 dev_id, unsigned int x) const {
    const long32 position = dev_id + (x != m_first_column_x ? static_cast<long32>(m_num_cal_blocks / 2) : 0);
    if (position < 0 || position >= static_cast<long32>(m_num_cal_blocks))
        ASMGX_ERROR("the device data numbers a calibration block outside the die's calibration blocks");
    return static_cast<std::size_t>(position);
}

std::size_t ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::lc_position(long32 dev_id, unsigned int x) const {
    const long32 position = dev_id + (x != m_first_column_x ? static_cast<long32>(m_num_lc_plls / 2) : 0);
    if (position < 0 || position >= static_cast<long32>(m_num_lc_plls))
        ASMGX_ERROR("the device data numbers an LC PLL outside the die's LC PLLs");
    return static_cast<std::size_t>(position);
}

void ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::start_phase() {
    std::fill(m_cal_states.begin(), m_cal_states.end(), 0);
    std::fill(m_lc_values.begin(), m_lc_values.end(), -1);
    std::fill(m_lc_rates.begin(), m_lc_rates.end(), BIG_TIME());
}

bool ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::is_clocked_by_10g_lc(const CDB_ATOM_NODE* pma) const {
    for (int port : {688, 479, 690, 692, 685}) {
        const CDB_ATOM_ITERM* term = pma->get_input_term_by_type(IP(port), 0);
        if (term == nullptr || !cdb_is_connected(term) || term->is_vcc_or_gnd())
            continue;
        const CDB_ATOM_NODE* divider = term->get_source()->get_my_node();
        if (divider == nullptr || !divider->is_hssi_clock_divider())
            continue;
        for (int divider_port : {762, 763, 764, 668, 765, 766}) {
            const CDB_ATOM_ITERM* pll_term = divider->get_input_term_by_type(IP(divider_port), 0);
            if (pll_term == nullptr || !cdb_is_connected(pll_term) || pll_term->is_vcc_or_gnd())
                continue;
            const CDB_ATOM_NODE* pll = pll_term->get_source()->get_my_node();
            if (pll == nullptr || !pll->is_hssi_pll())
                continue;
            const unsigned int gid = static_cast<unsigned int>(pll->get_location_index());
            ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
            const unsigned int lc_gid = asmgx_container_of(gid, ELEMENT_LC_PLL);
            if (lc_gid == ILLEGAL_GID)
                continue;
            if (!asmgx_die_info()->is_valid_string_enum(lc_gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM))
                ASMGX_ERROR(
                    "die_info->get_string_data(gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM, &lc_type)");
            if (asmgx_die_info()->get_string_data(lc_gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM) ==
                "REGULAR_10G")
                return true;
        }
    }
    return false;
}

void ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::mark_fast_channel(CDB_ATOM_NODE* pad) {
    // An input pad feeds a receiver PMA; any other pad is driven by a transmitter PMA.
    const CDB_ATOM_NODE* rx_pma = CUT_ATOM_IO::get_pma_from_transceiver_rx_pad(pad, nullptr);
    const bool input = rx_pma != nullptr;
    const CDB_ATOM_NODE* pma = input ? rx_pma : CUT_ATOM_IO::get_pma_from_transceiver_tx_pad(pad, nullptr);
    if (pma == nullptr)
        return;
    const bool fast = CUT_HSSI_UTIL::is_pll_speeds_above_specify_speeds(pad, BIG_TIME("6999 MHz", 0, true));
    if (!input && is_clocked_by_10g_lc(pma))
        return;
    const unsigned int g = static_cast<unsigned int>(pma->get_location_index());
    ASMGX_CHECK(g != DEV_ILLEGAL_GLOBAL_ID);
    const DKRN_PLACE_INFO* place_info = asmgx_die_info()->get_krn_die_info()->get_place_info();
    const DKRN_PLACE_BLOCK* place_block = place_info != nullptr ? place_info->get_place_block(g) : nullptr;
    ASMGX_CHECK(place_block != NULL);
    ASMGX_CHECK(place_block->is_contained());
    const int impl = asmgx_phys_impl(g);
    if (impl != 458 && impl != 459)
        return;
    const unsigned int container_gid = quad_of(g);
    const long32 dev_id = asmgx_int_data(
        container_gid, DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK,
        "die_info->get_int_data(container_gid, DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK, &dev_id)");
    if (fast)
        m_cal_states[cal_position(dev_id, x_of(container_gid))] = 1;
}

void ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::process_atom(CDB_ATOM_NODE* atom,
                                                            ASMDB_SETTING_STREAMS& streams) {
    if (!m_skip && atom->is_io_pad())
        mark_fast_channel(atom);
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BT(0);
    if (!atom_block(atom, index, block_type))
        return;
    const int bt = static_cast<int>(block_type);
    if (m_skip) {
        if (bt == BLOCK_CALIBRATION) {
            mux_select(static_cast<ulong32>(index), 0, streams);
        } else if (bt == BLOCK_LC_PLL) {
            long32 value = 0;
            if (!asmgx_read_int(atom, 319, &value))
                ASMGX_ERROR(ILLEGAL_HSSI_STATE);
            mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
        }
        return;
    }
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    if (bt == BLOCK_CALIBRATION) {
        const long32 dev_id = asmgx_int_data(gid, DEV_DIE_INFO_INT_ID,
                                             "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &dev_id)");
        int& state = m_cal_states[cal_position(dev_id, x_of(gid))];
        if (state == 0)
            state = 2;
    } else if (bt == BLOCK_LC_PLL) {
        const unsigned int lc_gid = asmgx_container_of(gid, ELEMENT_LC_PLL);
        if (lc_gid == ILLEGAL_GID)
            ASMGX_ERROR("gid != DEV_ILLEGAL_GLOBAL_ID");
        const long32 dev_id = asmgx_int_data(lc_gid, DEV_DIE_INFO_INT_ID,
                                             "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &dev_id)");
        const std::size_t position = lc_position(dev_id, x_of(gid));
        long32 value = 0;
        BIG_TIME t;
        long32 k = 0;
        if (!asmgx_read_int(atom, 319, &value) || !asmgx_read_time(atom, 1, &t) ||
            !asmgx_read_int(atom, 314, &k))
            ASMGX_ERROR(ILLEGAL_HSSI_STATE);
        m_lc_values[position] = value;
        // The rate: half the PLL's output frequency times its factor, in MHz.
        m_lc_rates[position] = BIG_TIME(std::llround(t.get_value_in(TIME_UNIT_HZ) / 2 * k), TIME_UNIT_HZ);
    }
}

void ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (m_skip)
        return;
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    if (type == 2473) {
        for (std::size_t i = 0; i < m_cal_gids.size(); ++i)
            mux_select(static_cast<ulong32>(gx_model()->get_index(m_cal_gids[i], BT(BLOCK_CALIBRATION))),
                       asmgx_bandgap_state_value(m_cal_states[i]), streams);
        return;
    }
    if (type != 1620)
        return;
    for (std::size_t i = 0; i < m_lc_gids.size(); ++i) {
        const unsigned int gid = asmgx_container_of(m_lc_gids[i], ELEMENT_LC_PLL);
        if (gid == ILLEGAL_GID)
            ASMGX_ERROR("gid != DEV_ILLEGAL_GLOBAL_ID");
        if (!asmgx_die_info()->is_valid_string_enum(gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM))
            ASMGX_ERROR(
                "die_info->get_string_data(gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM, &lc_type)");
        const std::string lc_type =
            asmgx_die_info()->get_string_data(gid, DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM);
        long32 c =
            asmgx_int_data(gid, DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK,
                           "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK, "
                           "&associated_cal_block)");
        if (i >= m_num_lc_plls / 2)
            c += static_cast<long32>(m_num_cal_blocks / 2);
        if (c < 0 || c >= static_cast<long32>(m_cal_states.size()))
            ASMGX_ERROR("the device data associates an LC PLL with a calibration block outside the die's");
        const long32 index = gx_model()->get_index(m_lc_gids[i], BT(BLOCK_LC_PLL));
        if (m_lc_values[i] == -1)
            continue;
        const long32 value = asmgx_lc_bandgap_value(m_lc_values[i], m_cal_states[static_cast<std::size_t>(c)],
                                                    lc_type, m_lc_rates[i]);
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
    }
}

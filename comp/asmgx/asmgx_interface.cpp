// The core-interface setting groups: one engine finds the atom input the model names for the arch group
// and its routing source; each kind takes its value from there.
#define ASMGX_SOURCE "comp/asmgx/asmgx_interface"
#include "asmgx_interface.h"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmgx_rlxiv_export.h"
#include "asmgx_util.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "netutil/cut_voltage_util.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

using namespace asmgx;

namespace {

// Routing-element types the groups tell apart.
constexpr int RE_LAB_LINE = 191;
constexpr int RE_PCLK_USED = 445;
constexpr int RE_PCLK_UNUSED = 555;

bool is_global_line(int type) {
    return type == 217 || type == 220;
}
bool is_direct_source(int type) {
    return type == 1457 || type == 1458 || type == 1459 || type == 1461 || type == 1463;
}

int re_type(const CDB_RE_NODE* node) {
    return static_cast<int>(node->get_re_type());
}
// The routing element that drives a routing term; null for none.
CDB_RE_NODE* driver_of(const CDB_RE_OBJECT* term) {
    const CDB_RE_OBJECT* source = term != nullptr ? term->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}
long32 re_index(const CDB_RE_NODE* node) {
    const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
    ASMGX_CHECK(re_proxy != NULL);
    return static_cast<long32>(re_proxy->get_index(node));
}
ulong32 pia_lines() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    return proxy->get_num_pia_lines_per_io();
}

// The fast-mux value of a source: 0 for a lab line, a global line's index + 1, a direct source's index.
ulong32 fast_mux_value(const CDB_RE_NODE* source, bool allow_global_connection) {
    const int type = re_type(source);
    if (type == RE_LAB_LINE)
        return 0;
    if (is_global_line(type)) {
        ASMGX_CHECK(allow_global_connection);
        return static_cast<ulong32>(re_index(source) + 1);
    }
    if (type == 1459)
        return static_cast<ulong32>(re_index(source));
    ASMGX_ERROR("Illegal RE type");
}

} // namespace

void ASMGX_CORE_INTERFACE_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (m_kind == IF_NONE)
        return;
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    DB_INPUT_PORT_TYPE port = IP(PORT_NONE);
    long32 port_index = -1;
    bool allow_global_connection = false;
    bool use_default_when_unconnected = false;
    bool default_value = true;
    model->find_input_port_type(atom, block_type, m_asmdb_arch_group->get_type(),
                                m_asmdb_arch_group->get_index(), index, port, port_index,
                                allow_global_connection, use_default_when_unconnected, default_value);
    if (port == IP(PORT_NONE) || port_index == -1)
        return;
    const ulong32 at = static_cast<ulong32>(index);
    CDB_ATOM_ITERM* term = atom->get_input_term_by_type(port, static_cast<unsigned short>(port_index));
    const bool connected = term != nullptr && cdb_is_connected(term);
    if (m_kind == IF_INVERT) {
        if (!connected) {
            if (use_default_when_unconnected)
                mux_select(at, default_value ? 1 : 0, streams);
        } else if (term->is_vcc_or_gnd()) {
            mux_select(at, term->is_vcc() != atom->is_default_high(port) ? 1 : 0, streams);
        } else {
            mux_select(at, term->is_inverted() ? 1 : 0, streams);
        }
        return;
    }
    if (!connected)
        return;
    asm_validate_port_polarity(atom, term, port);
    if (term->is_vcc_or_gnd())
        return;
    const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
    ASMGX_CHECK(re_proxy != NULL);
    CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
    const CDB_RE_NODE* data_source =
        re_iterm != nullptr ? re_proxy->get_first_useful_re_source(re_iterm) : nullptr;

    if (m_kind == IF_INPUT_MUX) {
        ASMGX_CHECK(data_source != NULL);
        const int type = re_type(data_source);
        if (type == RE_LAB_LINE) {
            const long32 line_index = re_index(data_source);
            if (!(line_index >= 0 && static_cast<ulong32>(line_index) < pia_lines()))
                ASMGX_ERROR("line_index < s_ddb_proxy->get_num_pia_lines_per_io()");
            mux_select(at, static_cast<ulong32>(line_index), streams);
        } else if (is_global_line(type)) {
            ASMGX_CHECK(allow_global_connection);
        } else if (is_direct_source(type)) {
            const bool is_inverted = term->is_inverted() == atom->is_active_high(port);
            ASMGX_CHECK(!is_inverted);
        } else {
            ASMGX_ERROR("Illegal RE type");
        }
        return;
    }
    if (m_kind == IF_FAST_MUX) {
        ASMGX_CHECK(data_source != NULL);
        mux_select(at, fast_mux_value(data_source, allow_global_connection), streams);
        return;
    }
    // Behind a PCLK routing element: the element driving its single input, and the source beyond.
    ASMGX_CHECK(data_source != NULL);
    CDB_RE_OBJECT* pclk_iterm = data_source->get_single_iterm();
    ASMGX_CHECK(pclk_iterm != NULL);
    const CDB_RE_NODE* driving = driver_of(pclk_iterm);
    const CDB_RE_NODE* second_source =
        pclk_iterm->is_vcc_or_gnd() ? nullptr : re_proxy->get_first_useful_re_source(pclk_iterm);
    const int driving_type = driving != nullptr ? re_type(driving) : -1;
    if (m_kind == IF_PCLK_FAST_MUX) {
        if (driving_type != RE_PCLK_USED)
            return;
        ASMGX_CHECK(second_source != NULL);
        mux_select(at, fast_mux_value(second_source, allow_global_connection), streams);
        return;
    }
    const int arch_type = static_cast<int>(m_asmdb_arch_group->get_type());
    if (driving_type != RE_PCLK_USED && driving_type != RE_PCLK_UNUSED)
        ASMGX_ERROR("Illegal RE type");
    if (arch_type != 1342 && arch_type != 1343)
        ASMGX_ERROR("arch_type == ASMDB_AT_GX_LABLINE_TO_PCLK_HSSI");
    if (arch_type == 1343) {
        mux_select(at, driving_type == RE_PCLK_USED ? 1 : 0, streams);
        return;
    }
    if (driving_type == RE_PCLK_UNUSED)
        return;
    ASMGX_CHECK(second_source != NULL);
    if (re_type(second_source) != RE_LAB_LINE)
        ASMGX_ERROR("re_type == CDB_RE_KRN_LAB_LINE_ENUM");
    const long32 leim_index = re_index(second_source);
    if (!(leim_index >= 0 && static_cast<ulong32>(leim_index) < pia_lines()))
        ASMGX_ERROR("leim_index < s_ddb_proxy->get_num_pia_lines_per_io()");
    mux_select(at, static_cast<ulong32>(leim_index), streams);
}

// ---------------------------------------------------------------------------------------------------------
// Interface enables and power-downs

void ASMGX_AUX_LC_10G_INTERFACE_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    const int type = static_cast<int>(block_type);
    if (atom->is_hssi_calibration()) {
        if (type != 72)
            ASMGX_ERROR("block_type == BLOCK_GX_CALIBRATION");
        mux_select(static_cast<ulong32>(index), 2, streams);
    } else if (atom->is_hssi_cmu() && (type == 238 || type == 233)) {
        mux_select(static_cast<ulong32>(index), 2, streams);
    }
}

void ASMGX_PCS_POWERDOWN_N::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    const DEV_BASIC_INFO* basic_info = proxy->get_basic_info();
    const DEV_ELEMENT_DESC* quad_elem_desc =
        basic_info != nullptr ? basic_info->get_element_by_enum(ELEMENT_QUAD) : nullptr;
    ASMGX_CHECK(quad_elem_desc != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    ASMGX_CHECK(die_info != NULL);
    const ulong32 quads = die_info->get_number_of_elements(quad_elem_desc);
    if (quad_elem_desc->get_int_data(20) == 0 || quads == 0)
        return;
    for (ulong32 i = 0; i < quads; ++i)
        mux_select(i, 1, streams);
}

void ASMGX_HIP_POWERDOWN_N::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    resolve_index(atom, &index, &block_type);
    if (index != -1 && atom->is_hssi_pcie_hip())
        mux_select(static_cast<ulong32>(index), 1, streams);
}

// ---------------------------------------------------------------------------------------------------------
// IQ-tap selects

namespace {

constexpr int RE_IQTAP_CORNER = 552;
constexpr int RE_IQTAP_CENTER = 553;

// The IQ tap behind one clock input: the input's driving element must be of `via`; its single input is
// driven by the tap. Null when the input leads to no tap.
const CDB_RE_NODE* tap_behind(const CDB_ATOM_ITERM* term, int via) {
    if (term == nullptr || !cdb_is_connected(term) || term->is_vcc_or_gnd())
        return nullptr;
    const CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_NODE* mux = driver_of(re_iterm);
    if (mux == nullptr || re_type(mux) != via)
        return nullptr;
    re_iterm = mux->get_single_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_NODE* tap = driver_of(re_iterm);
    if (tap == nullptr)
        return nullptr;
    if (re_type(tap) == 565)
        ASMGX_ERROR("re_type != CDB_RE_PLL_CASCADEIN_MUX");
    return re_type(tap) == RE_IQTAP_CORNER || re_type(tap) == RE_IQTAP_CENTER ? tap : nullptr;
}

long32 location_index(unsigned int gid) {
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMGX_CHECK(die_info != NULL);
    DEV_LOCATION loc;
    die_info->get_location(gid, loc);
    return loc[DEV_LOCATION_INDEX];
}

} // namespace

void ASMGX_IQTAP_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const bool pclk = atom->is_hssi_pclk();
    if (!pclk && !atom->is_pll())
        return;
    ASMGX_MODEL_BASE* gx_model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(gx_model != NULL);
    const ASMGX_RLXIV_MODEL* model = gx_model->get_rlxiv_model();
    const CDB_RE_NODE* tap = nullptr;
    if (pclk) {
        tap = tap_behind(atom->get_input_term_by_type(IP(69), 0), 426);
    } else {
        for (unsigned short i = 0; i < 2 && tap == nullptr; ++i)
            tap = tap_behind(atom->get_input_term_by_type(IP(7), i), 256);
    }
    if (tap == nullptr)
        return;
    const unsigned int iq_tap_gid = tap->get_global_id();
    ASMGX_CHECK(iq_tap_gid != DEV_ILLEGAL_GLOBAL_ID);
    const long32 position = location_index(iq_tap_gid);
    const CDB_RE_OBJECT* re_iterm = tap->get_single_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_NODE* iq_input = driver_of(re_iterm);
    const unsigned int iq_input_gid = iq_input != nullptr ? iq_input->get_global_id() : DEV_ILLEGAL_GLOBAL_ID;
    ASMGX_CHECK(iq_input_gid != DEV_ILLEGAL_GLOBAL_ID);
    long32 value = location_index(iq_input_gid);
    if (re_type(iq_input) == 548)
        value += 8;
    else if (re_type(iq_input) != 387)
        ASMGX_ERROR("unexpected routing input into IQCORE routing element");
    unsigned int phys_gid = DEV_ILLEGAL_GLOBAL_ID;
    long32 phys_index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE phys_type = BLOCK_NO_TYPE;
    model->convert_iqtap_re_to_phys_iqtap(iq_tap_gid, &phys_gid, &phys_index, &phys_type);
    if (phys_type != m_asmdb_arch_group->get_block_type())
        return;
    const long32 group_index = m_asmdb_arch_group->get_index();
    const int tap_type = re_type(tap);
    bool write = false;
    switch (static_cast<int>(m_asmdb_arch_group->get_type())) {
    case 2538:
        write = position == group_index && tap_type == RE_IQTAP_CORNER;
        break;
    case 2539:
    case 2540:
        write = position == group_index && tap_type == RE_IQTAP_CENTER;
        break;
    case 2541:
        write = position - 4 == group_index && tap_type == RE_IQTAP_CENTER;
        break;
    default:
        break;
    }
    if (write)
        mux_select(static_cast<ulong32>(phys_index), static_cast<ulong32>(value), streams);
}

// ---------------------------------------------------------------------------------------------------------
// Bias of the CMUs and the hard IP

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_force_vss_bias_on_unused_hip"};

// Block type, atom test, used value, idle value by die side.
const ASMGX_BIAS_ROW BIAS_CT_ROW = {BLOCK_CMU, &CDB_ATOM_NODE::is_hssi_cmu, 0, false};
const ASMGX_BIAS_ROW HIP_BIAS_CT_ROW = {228, &CDB_ATOM_NODE::is_hssi_pcie_hip, 0, true};
const ASMGX_BIAS_ROW HIP_MRAM_BIAS_CT_ROW = {228, &CDB_ATOM_NODE::is_hssi_pcie_hip, 2, true};

} // namespace

namespace asmgx {

void read_hip_voltage_options(bool* left_option, bool* right_option) {
    ZTL_HASH<DEV_VOLTAGE_OPTION_TYPE_ENUM, DEV_VOLTAGE_OPTION_ENUM> options;
    if (CUT_VOLTAGE_UTIL::read_voltage_options_from_acf(ASM_MODEL::s_cmp, &options))
        for (const auto& entry : options) {
            if (entry.value() != DEV_VOLTAGE_OPTION_LOW)
                continue;
            if (entry.key() == DEV_VOLTAGE_OPTION_TYPE_LEFT)
                *left_option = true;
            else if (entry.key() == DEV_VOLTAGE_OPTION_TYPE_RIGHT)
                *right_option = true;
        }
    options.clear();
}

void ASMGX_BIAS_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    resolve_index(atom, &index, &block_type);
    if (index == -1 || !(atom->*m_row.is_kind)() || static_cast<int>(block_type) != m_row.block_type)
        return;
    m_used_locations.insert(static_cast<unsigned int>(atom->get_location_index()));
    mux_select(static_cast<ulong32>(index), m_row.used_value, streams);
}

ulong32 ASMGX_BIAS_GROUP::idle_value(unsigned int gid, bool left_used, bool right_used, bool left_option,
                                     bool right_option) const {
    if (!m_row.idle_by_side)
        return 1;
    if (cfg_is_on("asmgx_force_vss_bias_on_unused_hip", false))
        return 2;
    const bool left = is_left_side(gid);
    if (left ? left_option : right_option)
        return 1;
    return (left ? left_used : right_used) ? 1 : 2;
}

void ASMGX_BIAS_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    bool left_option = false;
    bool right_option = false;
    if (m_row.idle_by_side)
        read_hip_voltage_options(&left_option, &right_option);
    const ASMGX_MODEL_BASE_SHARED::GID_MAP* gid_map = gx_model()->get_block_gid_map(BT(m_row.block_type));
    ASMGX_CHECK(gid_map != NULL);
    bool left_used = false;
    bool right_used = false;
    if (m_row.idle_by_side) {
        const DEV_BASIC_INFO* basic =
            ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
        const DEV_LOCATION_DESC* loc_desc = basic != nullptr ? basic->get_location_by_enum(13) : nullptr;
        ASMGX_CHECK(loc_desc != NULL);
        for (unsigned int location : m_used_locations)
            (is_left_side(location) ? left_used : right_used) = true;
    }
    for (const auto& entry : *gid_map)
        if (m_used_locations.count(entry.first) == 0)
            mux_select(entry.second,
                       idle_value(entry.first, left_used, right_used, left_option, right_option), streams);
}

} // namespace asmgx

ASMGX_BIAS_CT::ASMGX_BIAS_CT(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_BIAS_GROUP(g, BIAS_CT_ROW) {}
ASMGX_HIP_BIAS_CT::ASMGX_HIP_BIAS_CT(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_BIAS_GROUP(g, HIP_BIAS_CT_ROW) {}
ASMGX_HIP_MRAM_BIAS_CT::ASMGX_HIP_MRAM_BIAS_CT(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_BIAS_GROUP(g, HIP_MRAM_BIAS_CT_ROW) {}

// The oldest family's transceiver model: its atom lists by block index, the quad check, the channel's
// CMU and receiver clock select, and its port-type rows.
#define ASMGX_SOURCE "comp/asmgx/asmgx_velmoriigx"
#include "asmgx_groups.h"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmgx_velmoriigx_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <string>

using namespace asmgx;

namespace {

// Device element kinds of the family's blocks.
constexpr int ELEMENT_TX = 191;
constexpr int ELEMENT_CMU_CLK_DIV = 586;
constexpr int ELEMENT_CMU = 587;
constexpr int ELEMENT_CMU_PLL = 588;
constexpr int ELEMENT_CAL = 589;

// The CMU enum-vector settings: the receiver and the CMU PLL physical-to-logical maps.
constexpr int RX_MAP = 0;
constexpr int CMU_PLL_MAP = 2;
// A map entry naming the channel's own clock input.
constexpr int MAP_OWN_CLOCK = 6;
// The window of rows around the CMU that its channels lie in.
constexpr long32 QUAD_ROWS_AROUND_CMU = 6;

[[noreturn]] void illegal_state(int line) {
    MSG_INTERNAL_ERROR::report("Illegal HSSI atom state", ASMGX_TAG, ASMGX_SOURCE, line);
}

const DEV_DIE_INFO* die_info() {
    const DEV_DIE_INFO* info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMGX_CHECK(info != NULL);
    return info;
}

// The device's count of an element kind; a kind the device does not describe stops the run.
std::size_t element_count(int element) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    const DEV_ELEMENT_DESC* elem_desc =
        proxy->get_basic_info() != nullptr
            ? proxy->get_basic_info()->get_element_by_enum(DEV_ELEMENT_ENUM(element))
            : nullptr;
    ASMGX_CHECK(elem_desc != NULL);
    return proxy->get_num_elem(DEV_ELEMENT_ENUM(element));
}

// The Y of the place of an atom's routing element.
long32 row_of(const CDB_ATOM_NODE* atom) {
    const CDB_RE_NODE* re = atom->get_routing_element();
    ASMGX_CHECK(re != NULL);
    DEV_LOCATION quad_loc;
    die_info()->get_location(re->get_global_id(), quad_loc);
    return quad_loc[DEV_LOCATION_Y];
}

// How a row sets the port index.
enum INDEX_RULE : int {
    IDX_ZERO,
    IDX_PI,
    IDX_TXD_DATAIN,  // the transmitter data-in translation of pi in the atom's channel mode
    IDX_TXD_CONTROL, // the transmitter control translation of pi
    IDX_PHY2LOG,     // the physical-to-logical translation of pi over 4 inputs
    RX_CLOCK,        // the receiver clock rule (sets port and index)
    CMU_PLL_CLOCK,   // the CMU PLL clock rule (sets port and index)
    TERM_VOLTAGE     // the termination-voltage rule (sets port and index)
};

struct PORT_ROW {
    std::vector<int> archs;
    int port;
    INDEX_RULE index = IDX_ZERO;
    bool flag1 = false;
};

// The rows of one block type, the current atom's static index of its kind and the text for an arch type
// the rows do not list.
struct BLOCK_ROWS {
    int block;
    long32* static_index;
    const char* unknown;
    std::vector<PORT_ROW> rows;
};

const std::vector<BLOCK_ROWS>& block_rows() {
    static const std::vector<BLOCK_ROWS> ROWS = {
        {67,
         &ASM_MODEL::s_gx_rx_index,
         "unknown arch_type for GX_RX_INPUT_MUX archgroup",
         {{{1276, 1283, 1655}, 201, IDX_ZERO, true},
          {{1284, 1656}, 218},
          {{1285, 1657}, 490},
          {{1286, 1658}, 206},
          {{1287, 1288}, 530},
          {{1289, 1659}, 491},
          {{1290, 1660}, 492},
          {{1291, 1661}, 496},
          {{1292, 1662}, 494},
          {{1293, 1663}, 495},
          {{1294, 1664}, 475},
          {{1295, 1665}, 497},
          {{1296, 1666}, 498},
          {{1297, 1667}, 474},
          {{1298, 1668}, 493},
          {{1299, 1669}, 488},
          {{1302, 1672}, 221},
          {{1304, 1674}, 220},
          {{1306, 1676}, 507, IDX_PI},
          {{1274, 1301, 1671}, 198, RX_CLOCK},
          {{1305, 1675}, 504, TERM_VOLTAGE}}},
        {68,
         &ASM_MODEL::s_gx_tx_index,
         "unknown arch_type for GX_TX_INPUT_MUX archgroup",
         {{{1275, 1331, 1701}, 201, IDX_ZERO, true},
          {{1318, 1688}, 504, TERM_VOLTAGE},
          {{1319, 1689}, 510},
          {{1320, 1690}, 472},
          {{1321, 1691}, 19, IDX_TXD_DATAIN},
          {{1322, 1692}, 566, IDX_PI},
          {{1323, 1693}, 223, IDX_TXD_CONTROL},
          {{1324, 1694}, 484, IDX_TXD_CONTROL},
          {{1325, 1695}, 485, IDX_TXD_CONTROL},
          {{1326, 1696}, 486, IDX_PI},
          {{1327, 1697}, 470},
          {{1328, 1698}, 471},
          {{1329, 1699}, 474},
          {{1330, 1700}, 475},
          {{1332, 1702}, 476},
          {{1333, 1703}, 477}}},
        {69,
         &ASM_MODEL::s_gx_cmu_index,
         "unknown arch_type for GX_CMU_INPUT_MUX archgroup",
         {{{1272, 1353, 1721}, 459, IDX_ZERO, true},
          {{1273, 1350, 1718}, 460, IDX_PHY2LOG, true},
          {{1345, 1713}, 250, IDX_PHY2LOG},
          {{1346, 1714}, 249, IDX_PHY2LOG},
          {{1347, 1715}, 251, IDX_PHY2LOG},
          {{1349, 1717}, 456, IDX_PHY2LOG},
          {{1351, 1719}, 458},
          {{1352, 1720}, 451},
          {{1354, 1722}, 450},
          {{1355, 1723}, 529}}},
        {70,
         &ASM_MODEL::s_gx_cmu_pll_index,
         "unknown arch_type for GX_CMU_PLL_INPUT_MUX archgroup",
         {{{1271, 1359, 1727}, 7, CMU_PLL_CLOCK}}},
        {71,
         &ASM_MODEL::s_gx_cmu_clk_div_index,
         "unknown arch_type for GX_CMU_CLK_DIV_INPUT_MUX archgroup",
         {{{1068, 1363, 1729}, 453, IDX_ZERO, true},
          {{1069, 1364, 1730}, 180, IDX_ZERO, true},
          {{1365, 1731}, 243},
          {{1366, 1732}, 244}}},
        {72,
         &ASM_MODEL::s_gx_cal_index,
         "unknown arch_type for GX_CAL_INPUT_MUX archgroup",
         {{{1270, 1367, 1733}, 7, IDX_ZERO, true}, {{1368, 1734}, 503}, {{1369, 1735}, 502}}}};
    return ROWS;
}

} // namespace

namespace asmgx {

int velmoriigx_cru_clock_input(CDB_ATOM_NODE* rx) {
    ASMGX_VELMORIIGX_MODEL* vliigx_model = gx_model()->get_velmoriigx_model();
    ASMGX_CHECK(vliigx_model != NULL);
    return static_cast<int>(vliigx_model->get_cru_clock_input(rx));
}

} // namespace asmgx

ASMGX_VELMORIIGX_MODEL::ASMGX_VELMORIIGX_MODEL() {
    ASM_MODEL::register_gx_model(this);
    m_gx_tx_atom_list.resize(element_count(ELEMENT_TX));
    m_gx_rx_atom_list.resize(element_count(ELEMENT_TX));
    m_gx_cmu_atom_list.resize(element_count(ELEMENT_CMU));
    m_gx_cmu_pll_atom_list.resize(element_count(ELEMENT_CMU_PLL));
    m_gx_cmu_clk_div_atom_list.resize(element_count(ELEMENT_CMU_CLK_DIV));
    m_gx_cal_atom_list.resize(element_count(ELEMENT_CAL));
}

void ASMGX_VELMORIIGX_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    const std::pair<long32, std::vector<CDB_ATOM_NODE*>*> kinds[] = {
        {ASM_MODEL::s_gx_tx_index, &m_gx_tx_atom_list},
        {ASM_MODEL::s_gx_rx_index, &m_gx_rx_atom_list},
        {ASM_MODEL::s_gx_cmu_index, &m_gx_cmu_atom_list},
        {ASM_MODEL::s_gx_cmu_pll_index, &m_gx_cmu_pll_atom_list},
        {ASM_MODEL::s_gx_cmu_clk_div_index, &m_gx_cmu_clk_div_atom_list},
        {ASM_MODEL::s_gx_cal_index, &m_gx_cal_atom_list}};
    for (const auto& kind : kinds) {
        if (kind.first == -1)
            continue;
        // The preprocessor's index must name a block of the device: one outside the list is an error of
        // the index, not a place to write.
        if (kind.first < 0 || static_cast<std::size_t>(kind.first) >= kind.second->size())
            ASMGX_ERROR("the atom's transceiver block index lies outside the device's blocks of its kind");
        (*kind.second)[static_cast<std::size_t>(kind.first)] = atom;
    }
}

void ASMGX_VELMORIIGX_MODEL::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    check_quad_connections();
}

void ASMGX_VELMORIIGX_MODEL::check_quad_connections() const {
    for (const CDB_ATOM_NODE* atom : m_gx_rx_atom_list)
        if (atom != nullptr)
            ASMGX_CHECK(atom->is_hssi_rx());
}

void ASMGX_VELMORIIGX_MODEL::assert_quad_connection(const CDB_ATOM_NODE* dest_atom, DB_INPUT_PORT_TYPE,
                                                    unsigned short, const CDB_ATOM_NODE* source_atom,
                                                    DB_OUTPUT_PORT_TYPE, unsigned short) const {
    ASMGX_CHECK((dest_atom != NULL) & (source_atom != NULL));
}

void ASMGX_VELMORIIGX_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32*,
                                                ASMDB_ARCH_GROUP_BLOCK_TYPE*) const {
    asmgx_refuse_atom(atom, "the oldest transceiver family's quads have no block of its kind (transmitters, "
                            "receivers, CMUs, CMU PLLs, CMU clock dividers and calibration blocks only)");
}

void ASMGX_VELMORIIGX_MODEL::get_channel_mode(CDB_ATOM_NODE* atom, ASMGX_CHANNEL_MODE& mode) const {
    ulong32 width = 0;
    bool double_data = false;
    if (!asmgx_read_uint(atom, 38, &width) || !asmgx_read_bool(atom, 57, &double_data))
        illegal_state(__LINE__);
    mode = channel_mode_of(width, double_data);
}

CDB_ATOM_NODE* ASMGX_VELMORIIGX_MODEL::get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const {
    long32 quad = ASM_MODEL::s_gx_cmu_index;
    if (quad == -1)
        quad = ASM_MODEL::s_gx_rx_index != -1 ? ASM_MODEL::s_gx_rx_index / 4 : ASM_MODEL::s_gx_tx_index / 4;
    if (ASM_MODEL::s_gx_cmu_pll_index != -1)
        quad = ASM_MODEL::s_gx_cmu_pll_index / 3;
    if (ASM_MODEL::s_gx_cmu_clk_div_index != -1)
        quad = ASM_MODEL::s_gx_cmu_clk_div_index;
    // -1 / 4 is 0: an atom of no kind has no quad.
    if (quad < 0 || (ASM_MODEL::s_gx_cmu_index == -1 && ASM_MODEL::s_gx_rx_index == -1 &&
                     ASM_MODEL::s_gx_tx_index == -1 && ASM_MODEL::s_gx_cmu_pll_index == -1 &&
                     ASM_MODEL::s_gx_cmu_clk_div_index == -1))
        return nullptr;
    CDB_ATOM_NODE* cmu_atom = static_cast<std::size_t>(quad) < m_gx_cmu_atom_list.size()
                                  ? m_gx_cmu_atom_list[static_cast<std::size_t>(quad)]
                                  : nullptr;
    // A well-formed project can leave a quad without its CMU atom: the atom that needs it is refused by
    // name, as in the shared families.
    if (cmu_atom == nullptr)
        asmgx_refuse_atom(atom, "its quad holds no CMU atom, which the channel's settings need");
    const long32 atom_row = row_of(atom);
    const long32 cmu_row = row_of(cmu_atom);
    const long32 lower_bound = cmu_row - QUAD_ROWS_AROUND_CMU;
    const long32 upper_bound = cmu_row + QUAD_ROWS_AROUND_CMU;
    if (!(atom_row >= lower_bound && atom_row <= upper_bound))
        ASMGX_ERROR("(quad_loc[DEV_LOCATION_Y]>=lower_bound) && (quad_loc[DEV_LOCATION_Y]<=upper_bound)");
    return cmu_atom;
}

CDB_CDR_CRU_CLK_SELECT_ENUM ASMGX_VELMORIIGX_MODEL::get_cru_clock_input(CDB_ATOM_NODE* rx) const {
    const CDB_ATOM_NODE* cmu_atom = get_corresponding_cmu_atom(rx);
    asmgx_require_cmu(cmu_atom, rx);
    ulong32 a = 0;
    ulong32 k = 0;
    if (!asmgx_read_uint(rx, 108, &a) || !asmgx_read_uint(rx, 39, &k))
        illegal_state(__LINE__);
    asmgx_cmu_map_size(cmu_atom, RX_MAP, 9, "Found inconsistent RX physical <--> logical mapping vector size");
    int value = 0;
    if (!asmgx_read_enum_vector_entry(cmu_atom, RX_MAP, static_cast<int>(9 * k + a), &value))
        illegal_state(__LINE__);
    return static_cast<CDB_CDR_CRU_CLK_SELECT_ENUM>(value);
}

long32 ASMGX_VELMORIIGX_MODEL::clock_input_of(CDB_ATOM_NODE* atom, int setting_k, int map, unsigned size,
                                              unsigned width) const {
    const CDB_ATOM_NODE* cmu_atom = get_corresponding_cmu_atom(atom);
    asmgx_require_cmu(cmu_atom, atom);
    ulong32 k = 0;
    if (!asmgx_read_uint(atom, setting_k, &k))
        illegal_state(__LINE__);
    if (asmgx_cmu_map_size(cmu_atom, map) != size)
        ASMGX_ERROR("Found incorrect RX physical <--> logical mapping vector size");
    for (ulong32 position = width * k; position < width * k + width; ++position) {
        int value = 0;
        if (!asmgx_read_enum_vector_entry(cmu_atom, map, static_cast<int>(position), &value))
            illegal_state(__LINE__);
        if (value == MAP_OWN_CLOCK)
            return static_cast<long32>(position % width);
    }
    return -1;
}

void ASMGX_VELMORIIGX_MODEL::termination_voltage_rule(CDB_ATOM_NODE* atom, long32 pi,
                                                      DB_INPUT_PORT_TYPE& port, long32& index) const {
    bool use_signal = false;
    if (!asmgx_read_bool(atom, 223, &use_signal))
        illegal_state(__LINE__);
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(504), static_cast<unsigned short>(pi));
    const bool connected = iterm != nullptr && cdb_is_connected(iterm);
    // The setting and the input disagree: the project's fault, refused by name. The internal errors stay
    // for a group whose index names no bit of the input.
    if (pi >= 0 && use_signal && !connected)
        asmgx_refuse_atom(atom, "its input 504 bit " + std::to_string(pi) +
                                    " (the termination voltage) is unconnected, and its "
                                    "CGA_BOOL_USE_TERMVOLTAGE_SIGNAL asks for that signal");
    if (pi >= 0 && !use_signal && connected && !iterm->is_vcc_or_gnd())
        asmgx_refuse_atom(atom, "its input 504 bit " + std::to_string(pi) +
                                    " (the termination voltage) is driven, and its "
                                    "CGA_BOOL_USE_TERMVOLTAGE_SIGNAL is off, which leaves that input unused");
    if (use_signal) {
        port = IP(504);
        index = pi;
        if (!connected)
            ASMGX_ERROR("DB_TERM_VOLTAGE iterm must be connected if USE_TERMVOLTAGE_SIGNAL flag is true");
    } else if (connected && !iterm->is_vcc_or_gnd()) {
        ASMGX_ERROR("DB_TERM_VOLTAGE iterm cannot be connected if USE_TERMVOLTAGE_SIGNAL flag is false");
    }
}

void ASMGX_VELMORIIGX_MODEL::find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                                  ASMDB_ARCH_GROUP_TYPE arch, long32 pi, long32,
                                                  DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool&,
                                                  bool&) const {
    for (const BLOCK_ROWS& section : block_rows()) {
        if (section.block != static_cast<int>(block) || *section.static_index == -1)
            continue;
        const auto row = std::find_if(section.rows.begin(), section.rows.end(), [arch](const PORT_ROW& r) {
            return std::find(r.archs.begin(), r.archs.end(), static_cast<int>(arch)) != r.archs.end();
        });
        if (row == section.rows.end())
            ASMGX_ERROR(section.unknown);
        ASMGX_CHANNEL_MODE mode = ASMGX_CHANNEL_MODE_INVALID;
        switch (row->index) {
        case IDX_ZERO:
            port = IP(row->port);
            index = 0;
            break;
        case IDX_PI:
            port = IP(row->port);
            index = pi;
            break;
        case IDX_TXD_DATAIN:
            port = IP(row->port);
            get_channel_mode(atom, mode);
            translate_TXD_datain_2_logical_port_index(mode, pi, index);
            break;
        case IDX_TXD_CONTROL:
            port = IP(row->port);
            get_channel_mode(atom, mode);
            translate_TXD_control_2_logical_port_index(mode, pi, index);
            break;
        case IDX_PHY2LOG:
            port = IP(row->port);
            translate_phy_2_logical_port_index(atom, port, pi, 4, index);
            break;
        case RX_CLOCK:
            port = IP(row->port);
            index = clock_input_of(atom, 39, RX_MAP, 36, 9);
            break;
        case CMU_PLL_CLOCK:
            port = IP(row->port);
            index = clock_input_of(atom, 117, CMU_PLL_MAP, 24, 8);
            break;
        case TERM_VOLTAGE:
            termination_voltage_rule(atom, pi, port, index);
            break;
        }
        if (row->flag1 || row->index == RX_CLOCK || row->index == CMU_PLL_CLOCK)
            flag1 = true;
        return;
    }
}

void ASMGX_VELMORIIGX_MODEL::translate_phy_2_logical_port_index(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type,
                                                                long32 physical, long32 count,
                                                                long32& logical) const {
    logical = physical;
    const DEV_DIE_INFO* info = die_info();
    for (long32 i = 0; i < count; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(type, static_cast<unsigned short>(i));
        if (iterm == nullptr || !cdb_is_connected(iterm))
            continue;
        asm_validate_port_polarity(atom, iterm, type);
        if (iterm->is_vcc_or_gnd())
            continue;
        const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
        const CDB_RE_OBJECT* driver = re_iterm != nullptr ? re_iterm->get_source() : nullptr;
        if (driver == nullptr)
            continue;
        DEV_LOCATION location;
        info->get_location(driver->get_my_node()->get_global_id(), location);
        if (static_cast<int>(type) == 460)
            location[DEV_LOCATION_Y] = location[DEV_LOCATION_Y] - 2;
        const ulong32 gid = info->get_global_id(location, ELEMENT_TX);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        if (static_cast<long32>(info->get_index_of_global_id(gid) % 4) == physical) {
            logical = i;
            return;
        }
    }
}

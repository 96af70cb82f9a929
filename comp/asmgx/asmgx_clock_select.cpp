// The clock-input selects, the integrated-CDR groups and the LC clock chains.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_clock_select.h"
#include "asmgx_groups.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pll_parameters.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_enums.h"
#include "netutil/cut_pll_util.h"
#include "settingsfile/cfg_settings.h"

#include <cstdarg>
#include <cstdio>
#include <string>

using namespace asmgx;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{
    "asmgx_disable_serializer_clk_select", "asmgx_icdr_clocking_debug_msgs",
    "asmgx_icdr_allow_bad_pll_to_hssi_netlists", "asmgx_icdr_force_enable_all_tx_clocks"};

// Die data of the transceiver elements.
constexpr int DIE_QUAD_NUMBER = DEV_DIE_INFO_INT_QUAD_NUMBER;
constexpr int DIE_ID = DEV_DIE_INFO_INT_ID;
constexpr int DIE_CHANNEL = DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID;
constexpr int DIE_IS_CMU_CHANNEL = DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL;
constexpr int ELEMENT_CLKDIV = 696;
constexpr int ELEMENT_LC_PLL = 697;

bool read_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    if (!asmgx_read_bool(atom, id, &value))
        ASMGX_ERROR(ILLEGAL_HSSI_STATE);
    return value;
}
long32 read_int(const CDB_ATOM_NODE* atom, int id) {
    long32 value = 0;
    if (!asmgx_read_int(atom, id, &value))
        ASMGX_ERROR(ILLEGAL_HSSI_STATE);
    return value;
}
ulong32 read_uint(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    if (!asmgx_read_uint(atom, id, &value))
        ASMGX_ERROR(ILLEGAL_HSSI_STATE);
    return value;
}
int read_enum(const CDB_ATOM_NODE* atom, int id) {
    int value = 0;
    if (!asmgx_read_enum(atom, id, &value))
        ASMGX_ERROR(ILLEGAL_HSSI_STATE);
    return value;
}

// An input term that exists, is connected and is not tied to a constant.
bool driven(const CDB_ATOM_ITERM* term) {
    return term != nullptr && cdb_is_connected(term) && !term->is_vcc_or_gnd();
}
const CDB_ATOM_ITERM* input(const CDB_ATOM_NODE* atom, int port, unsigned short literal = 0) {
    return atom->get_input_term_by_type(IP(port), literal);
}
CDB_ATOM_NODE* source_atom(const CDB_ATOM_ITERM* term) {
    const CDB_ATOM_OTERM* source = term != nullptr ? term->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}
unsigned int gid_of(const CDB_ATOM_NODE* atom) {
    return static_cast<unsigned int>(atom->get_location_index());
}
long32 y_of(unsigned int gid, const char* missing) {
    return asmgx_coordinate(asmgx_location_of(gid), DEV_LOCATION_Y, missing);
}

} // namespace

void asmgx::ASMGX_ATOM_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BT(0);
    resolve_index(atom, &index, &block_type);
    if (index != -1)
        process_block(atom, static_cast<ulong32>(index), static_cast<int>(block_type), streams);
}

// ---------------------------------------------------------------------------------------------------------
// Clock-divider and serializer clock inputs, dynamic divider

int asmgx::get_refclkin_select(CDB_ATOM_NODE* clkdiv_atom) {
    ASMGX_CHECK(clkdiv_atom != NULL);
    ASMGX_CHECK(clkdiv_atom->is_hssi_clock_divider());
    const CDB_ATOM_ITERM* a = input(clkdiv_atom, 764, 0);
    const CDB_ATOM_ITERM* b = input(clkdiv_atom, 764, 1);
    if (driven(a) && driven(b)) {
        const bool both = read_bool(clkdiv_atom, 354);
        const long32 refclkin_select = read_int(clkdiv_atom, 293);
        ASMGX_CHECK(refclkin_select != -1);
        return both ? 0 : (refclkin_select != 0 ? 4 : 3);
    }
    if (driven(a) || driven(b)) {
        CDB_ATOM_NODE* src_clkdiv_atom = source_atom(driven(a) ? a : b);
        if (src_clkdiv_atom == nullptr || !src_clkdiv_atom->is_hssi_clock_divider())
            ASMGX_ERROR("src_clkdiv_atom->is_hssi_clock_divider()");
        const long32 src_y = y_of(gid_of(src_clkdiv_atom), "src_clkdiv_loc.location_exists(DEV_LOCATION_Y)");
        const long32 y = y_of(gid_of(clkdiv_atom), "clkdiv_loc.location_exists(DEV_LOCATION_Y)");
        if (src_y == y)
            ASMGX_ERROR("src_clkdiv_loc[DEV_LOCATION_Y] != clkdiv_loc[DEV_LOCATION_Y]");
        return src_y > y ? 3 : 4;
    }
    const CDB_ATOM_NODE* tx_pma = asmgx_shared_model()->get_tx_pma_atom_from_clkdiv(clkdiv_atom);
    if (tx_pma == nullptr)
        return 0;
    return read_bool(tx_pma, 301) ? 2 : 0;
}

void ASMGX_CLKDIV_REFCLKIN_SEL::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                              ASMDB_SETTING_STREAMS& streams) {
    if (block_type != 240 && block_type != 243)
        return;
    const bool b = read_bool(atom, 70);
    const long32 n = read_int(atom, 293);
    ulong32 value = 0;
    if (block_type == 243) {
        value = b ? 2 : static_cast<ulong32>(n);
    } else {
        const int r = get_refclkin_select(atom);
        value = r != 0 && !b ? static_cast<ulong32>(r) : (b ? 2 : 1);
    }
    mux_select(index, value, streams);
}

int asmgx::get_inclk_select(CDB_ATOM_NODE* clkdiv_atom) {
    ASMGX_CHECK(clkdiv_atom != NULL);
    ASMGX_CHECK(clkdiv_atom->is_hssi_clock_divider());
    const CDB_ATOM_ITERM* a = input(clkdiv_atom, 762);
    const CDB_ATOM_ITERM* b = input(clkdiv_atom, 763);
    if (driven(a) && driven(b)) {
        CDB_ATOM_NODE* cmu_atom = gx_model()->get_corresponding_cmu_atom(clkdiv_atom);
        asmgx_require_cmu(cmu_atom, clkdiv_atom);
        const ulong32 k = read_uint(clkdiv_atom, 163);
        int value = 0;
        if (!asmgx_read_enum_vector_entry(cmu_atom, 3, static_cast<int>(k), &value))
            ASMGX_ERROR(ILLEGAL_HSSI_STATE);
        return value;
    }
    if (driven(a) || driven(b)) {
        const CDB_ATOM_NODE* pll_atom = source_atom(driven(a) ? a : b);
        if (pll_atom == nullptr || !pll_atom->is_hssi_pll())
            ASMGX_ERROR("pll_atom->is_hssi_pll()");
        const unsigned int gid = gid_of(pll_atom);
        const long32 phys_impl = asmgx_int_data(gid, 0, "gid != DEV_ILLEGAL_GLOBAL_ID");
        if (phys_impl != 470)
            ASMGX_ERROR("phys_impl == DEV_PHYS_IMPL_HSSI_CENTRAL");
        const long32 channel_index = asmgx_int_data(
            gid, DIE_CHANNEL,
            "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_index)");
        if (channel_index != 0 && channel_index != 1)
            ASMGX_ERROR("(channel_index == 0) || (channel_index == 1)");
        return channel_index == 0 ? 1 : 2;
    }
    return 0;
}

void ASMGX_CLKDIV_INCLK_SEL::process_block(CDB_ATOM_NODE* atom, ulong32 index, int,
                                           ASMDB_SETTING_STREAMS& streams) {
    ASMGX_CHECK(atom->is_hssi_clock_divider());
    mux_select(index, static_cast<ulong32>(get_inclk_select(atom)), streams);
}

namespace {

// A transceiver element's channel (a CMU channel counts as channel + 4) and its quad's number.
struct CHANNEL_PLACE {
    long32 channel = -1;
    long32 quad = -1;
};

CHANNEL_PLACE place_of(unsigned int gid, const char* channel_text, const char* channel_range,
                       const char* cmu_text, const char* quad_text, bool optional) {
    CHANNEL_PLACE place;
    long32 channel = 0;
    if (!asmgx_die_info()->get_int_data(gid, DIE_CHANNEL, &channel)) {
        if (optional)
            return place;
        ASMGX_ERROR(channel_text);
    }
    if (channel >= 4)
        ASMGX_ERROR(channel_range);
    place.channel = channel + (asmgx_bool_data(gid, DIE_IS_CMU_CHANNEL, cmu_text) ? 4 : 0);
    const unsigned int quad_gid = asmgx_shared_model()->get_container_device_gid(gid, DEV_ELEMENT_ENUM(397));
    if (quad_gid == ILLEGAL_GID)
        ASMGX_ERROR("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    place.quad = asmgx_int_data(quad_gid, DIE_QUAD_NUMBER, quad_text);
    return place;
}

} // namespace

long32 asmgx::get_tx_pma_clkin_select(CDB_ATOM_NODE* tx_pma_atom) {
    ASMGX_CHECK(tx_pma_atom != NULL);
    ASMGX_CHECK(tx_pma_atom->is_hssi_tx_pma());
    asmgx_die_info();
    asmgx_shared_model();
    const unsigned int pma_gid = gid_of(tx_pma_atom);
    ASMGX_CHECK(pma_gid != DEV_ILLEGAL_GLOBAL_ID);
    const CHANNEL_PLACE pma = place_of(
        pma_gid, "die_info->get_int_data(pma_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &tx_pma_channel_num)",
        "tx_pma_channel_num < 4",
        "die_info->get_bool_data(pma_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_central_channel)",
        "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &tx_pma_quad_num)", false);
    static const int SETS[5][3] = {
        {689, 689, 681}, {480, 479, 682}, {691, 690, 683}, {693, 692, 700}, {686, 685, 702}};
    long32 values[5] = {-1, -1, -1, -1, -1};
    int num_sets_connected = 0;
    int last_connected = -1;
    for (int set = 0; set < 5; ++set) {
        const int* ports = SETS[set];
        int count = 0;
        for (int p = 0; p < 2; ++p)
            for (unsigned short literal = 0; literal < 2; ++literal)
                count += driven(input(tx_pma_atom, ports[p], literal)) ? 1 : 0;
        const CDB_ATOM_ITERM* third = input(tx_pma_atom, ports[2]);
        count += driven(third) ? 1 : 0;
        if (count == 0)
            continue;
        if (count != 5)
            ASMGX_ERROR("Illegal HSSI atom state: Found tx_pma with partially connected clock inputs");
        ++num_sets_connected;
        last_connected = set;
        const CDB_ATOM_NODE* clkdiv_atom = source_atom(third);
        if (clkdiv_atom == nullptr || !clkdiv_atom->is_hssi_clock_divider())
            ASMGX_ERROR("clkdiv_atom->is_hssi_clock_divider()");
        const bool shared = third->get_source()->has_fanout_greater_than(1);
        const unsigned int clkdiv_gid = gid_of(clkdiv_atom);
        ASMGX_CHECK(clkdiv_gid != DEV_ILLEGAL_GLOBAL_ID);
        const CHANNEL_PLACE divider = place_of(
            clkdiv_gid, "", "clkdiv_channel_num < 4",
            "die_info->get_bool_data(clkdiv_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_central_channel)",
            "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &clkdiv_quad_num)", true);
        const int phys_impl = asmgx_phys_impl(clkdiv_gid);
        if (divider.quad == pma.quad && divider.channel == pma.channel && !shared) {
            values[set] = ports[2] == 702 ? 6 : 0;
        } else if (divider.quad == pma.quad) {
            if (phys_impl != 465)
                ASMGX_ERROR("phys_impl == DEV_PHYS_IMPL_CENTRAL_ENHANCED");
            values[set] = 2;
        } else {
            if (phys_impl != 465 && phys_impl != 468)
                ASMGX_ERROR("(phys_impl == DEV_PHYS_IMPL_CENTRAL_ENHANCED) || (phys_impl == "
                            "DEV_PHYS_IMPL_LC_REGULAR)");
            const long32 pma_y = y_of(pma_gid, "pma_loc.location_exists(DEV_LOCATION_Y)");
            const long32 clkdiv_y = y_of(clkdiv_gid, "clkdiv_loc.location_exists(DEV_LOCATION_Y)");
            values[set] = pma_y > clkdiv_y ? 5 : 4;
        }
    }
    // A transmitter that takes no clock-divider set (its serializer unclocked, or clocked from the core)
    // leaves the selects as they are.
    if (num_sets_connected == 0)
        return ASMGX_TX_PMA_NO_CLOCK_SET;
    if (num_sets_connected == 1)
        return values[last_connected];
    const ulong32 logical_value = read_uint(tx_pma_atom, 228);
    if (logical_value == 0xFFFFFFFFu || logical_value >= 4)
        ASMGX_ERROR("(logical_value != NEG1) && (logical_value < 4)");
    return values[logical_value];
}

void ASMGX_PMA_SERIALIZER_CLK_SEL::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                 ASMDB_SETTING_STREAMS& streams) {
    if (cfg_is_on("asmgx_disable_serializer_clk_select", false))
        return;
    if (block_type != 221 && block_type != 223)
        return;
    const long32 c = get_tx_pma_clkin_select(atom);
    if (c == ASMGX_TX_PMA_NO_CLOCK_SET)
        return;
    const int type = own_type();
    if (type == 1144) {
        const bool p = read_bool(atom, 301);
        const char* unexpected = "Unexpected CLKIN_SELECT value for PMA_SERIALIZER_CLK_SEL archgroup";
        ulong32 value = 0;
        if (block_type == 221) {
            if (c == 0)
                value = 0;
            else if (c == 2)
                value = p ? 3 : 2;
            else if (c == 4 || c == 5)
                value = static_cast<ulong32>(c);
            else
                ASMGX_ERROR(unexpected);
        } else {
            const CDB_ATOM_NODE* divider = asmgx_shared_model()->get_clkdiv_atom_from_tx_pma(atom);
            const bool d = divider != nullptr && read_bool(divider, 70);
            if (c == 0 || c == 6) {
                if (p)
                    ASMGX_ERROR(ILLEGAL_HSSI_STATE);
                value = c == 0 ? (d ? 3 : 0) : (d ? 7 : 6);
            } else if (c == 2) {
                value = p || d ? 3 : 2;
            } else if (c == 4 || c == 5) {
                value = static_cast<ulong32>(c);
            } else {
                ASMGX_ERROR(unexpected);
            }
        }
        mux_select(index, value, streams);
        return;
    }
    if (type == 1145) {
        const bool set_bit = read_bool(atom, 422);
        ulong32 value = 0;
        switch (c) {
        case 0:
            value = block_type == 223 ? 1 : 0;
            break;
        case 2:
            value = 1;
            break;
        case 4:
            value = 2;
            break;
        case 5:
            value = 3;
            break;
        case 6:
            ASMGX_CHECK(!set_bit);
            return;
        default:
            ASMGX_ERROR("Unexpected CLKIN_SELECT value for TX_SERIALIZER_PCLK_SELECT archgroup");
        }
        if (set_bit)
            mux_select(index, value, streams);
        return;
    }
    ASMGX_ERROR("unknown arch_type for PMA_SERIALIZER_CLK_SEL archgroup");
}

void ASMGX_ENABLE_DYNAMIC_DIVIDER::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                 ASMDB_SETTING_STREAMS& streams) {
    const char* unknown = "unknown arch_type for ENABLE_DYNAMIC_DIVIDER archgroup";
    const int type = own_type();
    if (block_type == 239 || block_type == 240 || block_type == 241 || block_type == 243) {
        if (type != 1117 && type != 1641)
            ASMGX_ERROR(unknown);
        const bool e = read_bool(atom, 351);
        if (cdb_is_connected(atom->get_output_term_by_type(OP(669), 0))) {
            if (!e)
                ASMGX_ERROR("Enabling the dynamic divider is required to use rateswitchbaseclock.");
            if (type == 1641 && !driven(input(atom, 668)))
                ASMGX_ERROR("Connecting rateswitch is required to use rateswitchbaseclock.");
        }
        mux_select(index, e ? 1 : 0, streams);
        return;
    }
    if (block_type != 230 && block_type != 234)
        return;
    if (type != 1117)
        ASMGX_ERROR(unknown);
    const bool e = read_bool(atom, 351);
    if (e && !cdb_is_connected(input(atom, 668)))
        ASMGX_ERROR("Dynamic divider is enabled but rateswitch is not connected.");
    if (block_type == 230) {
        mux_select(index, e ? 1 : 0, streams);
        return;
    }
    // A PLL of the CMU: the dynamic divider cannot serve the PLL type 14.
    if (read_enum(atom, 35) == 14 && e)
        ASMGX_ERROR("!result");
}

// ---------------------------------------------------------------------------------------------------------
// Integrated CDR: the PLL above or below a channel, the loopbacks and the copied M counter

namespace {

// The PLL driving the atom's input (port, literal 0); null when the input is absent or unconnected.
CDB_ATOM_NODE* get_pll_driving_input(int port, const CDB_ATOM_NODE* atom, bool check_port, int pll_oport,
                                     unsigned short* literal = nullptr) {
    const CDB_ATOM_ITERM* term = input(atom, port);
    if (term == nullptr || !cdb_is_connected(term))
        return nullptr;
    const CDB_ATOM_OTERM* pll_oterm = term->get_source();
    ASMGX_CHECK(pll_oterm != NULL);
    CDB_ATOM_NODE* pll_atom = pll_oterm->get_my_node();
    ASMGX_CHECK(pll_atom != NULL);
    // The integrated-CDR clock inputs take a PLL's clocks: another source is the project's fault.
    if (!pll_atom->is_pll())
        asmgx_refuse_atom(atom, "its input " + std::to_string(port) + " is driven by \"" +
                                    pll_atom->get_name() +
                                    "\", which is no PLL, and the input takes a PLL's clock");
    if (check_port && static_cast<int>(pll_oterm->get_port_type()) != pll_oport)
        ASMGX_ERROR("pll_oterm->get_port_type() == pll_oport");
    if (literal != nullptr)
        *literal = pll_oterm->get_literal_index();
    return pll_atom;
}

// 1 when the PLL lies at or below the atom (the bottom PLL, the clock running up), else 0.
ulong32 is_pll_below(const CDB_ATOM_NODE* atom, const CDB_ATOM_NODE* pll) {
    const long32 pll_y = asmgx_location_of(gid_of(pll))[DEV_LOCATION_Y];
    const long32 atom_y = asmgx_location_of(gid_of(atom))[DEV_LOCATION_Y];
    return pll_y <= atom_y ? 1 : 0;
}

long32 channel_number(const CDB_ATOM_NODE* atom) {
    const unsigned int gid = gid_of(atom);
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const long32 phys_channel_number =
        asmgx_int_data(gid, DIE_CHANNEL,
                       "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, "
                       "&phys_channel_number)");
    if (!(phys_channel_number < 4 && phys_channel_number >= 0))
        ASMGX_ERROR("phys_channel_number < NUM_CHANNELS && phys_channel_number >= 0");
    return phys_channel_number;
}

// Whether the PLL serves the atom from another quad of a large die.
bool is_cross_quad(const CDB_ATOM_NODE* atom, const CDB_ATOM_NODE* pll) {
    const std::vector<unsigned int> elements = asmgx_die_elements(50, "elem_desc != NULL");
    const unsigned int quad_gid = asmgx_container_of(gid_of(atom), 397);
    const long32 quad_number = asmgx_int_data(
        quad_gid, DIE_QUAD_NUMBER,
        "s_ddb_proxy->get_die_info()->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &quad_number)");
    long32 pll_quad = 0;
    const bool readable = asmgx_die_info()->get_int_data(gid_of(pll), 23, &pll_quad);
    return elements.size() > 5 && (!readable || pll_quad != quad_number);
}

const char* const UNKNOWN_ICDR = "unknown arch_type for ASMGX_ICDR_PLL_CLOCK_SELECT archgroup";

} // namespace

ASMGX_ICDR_PLL_CLOCK_SELECT::ASMGX_ICDR_PLL_CLOCK_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_ATOM_GROUP(arch_group), m_debug_msgs(cfg_is_on("asmgx_icdr_clocking_debug_msgs", false)),
      m_allow_bad_pll_netlists(cfg_is_on("asmgx_icdr_allow_bad_pll_to_hssi_netlists", false)),
      m_force_enable_all_tx_clocks(cfg_is_on("asmgx_icdr_force_enable_all_tx_clocks", false)) {}

void ASMGX_ICDR_PLL_CLOCK_SELECT::debug(const char* format, long32 a, long32 b, long32 c, long32 d) const {
    if (m_debug_msgs)
        asmgx_debug(format, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                    static_cast<int>(d));
}

void ASMGX_ICDR_PLL_CLOCK_SELECT::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                ASMDB_SETTING_STREAMS& streams) {
    if (block_type == 220)
        process_receiver(atom, index, block_type, streams);
    else if (block_type == 221)
        process_transmitter(atom, index, block_type, streams);
}

void ASMGX_ICDR_PLL_CLOCK_SELECT::process_receiver(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                   ASMDB_SETTING_STREAMS& streams) {
    const int t = own_type();
    const long32 k = own_index();
    const long32 i = static_cast<long32>(index);
    if (t < 2507 || t > 2519 || (t >= 2508 && t <= 2510))
        ASMGX_ERROR(UNKNOWN_ICDR);
    const bool dpa = t >= 2517;
    // The FREF select chooses the PLL above or below whose FREF clock (output 4140) drives input 785; a
    // receiver whose input 785 takes another clock of its PLL uses no FREF clock and keeps the select's
    // default.
    if (t == 2507 && get_pll_driving_input(785, atom, false, 0) != nullptr &&
        static_cast<int>(input(atom, 785)->get_source()->get_port_type()) != 4140)
        return;
    const CDB_ATOM_NODE* pll = t == 2507 ? get_pll_driving_input(785, atom, true, 4140)
                                         : (dpa ? get_pll_driving_input(678, atom, true, 4139)
                                                : get_pll_driving_input(785, atom, false, 0));
    if (pll == nullptr)
        return;
    const ulong32 b = is_pll_below(atom, pll);
    const char* const TOP = "iCDR Clock RX: enable TOP PLL LVDS Clock: index = %d, block_type = %d\n";
    const char* const BOTTOM = "iCDR Clock RX: enable BOTTOM PLL LVDS Clock: index = %d, block_type = %d\n";
    switch (t) {
    case 2507:
        debug("iCDR Clock: FREF index = %d, block_type = %d, mux_setting = %d\n", i, block_type,
              static_cast<long32>(b));
        mux_select(index, b, streams);
        return;
    case 2511:
    case 2512:
        if (b == (t == 2512 ? 1u : 0u)) {
            debug(t == 2512 ? BOTTOM : TOP, i, block_type);
            mux_select(index, 1, streams);
        }
        return;
    case 2513:
    case 2514:
        if (b == (t == 2513 ? 1u : 0u) && is_cross_quad(atom, pll)) {
            debug(t == 2513 ? BOTTOM : TOP, i, block_type);
            mux_select(index, 1, streams);
        }
        return;
    case 2515:
    case 2516: {
        if (b != (t == 2515 ? 1u : 0u))
            return;
        const long32 channel = channel_number(atom);
        if (t == 2515 ? k <= channel : k >= channel) {
            debug(t == 2515
                      ? "iCDR Clock RX LVDS UP: index = %d, arch_index = %d, phys_channel_number = %d\n"
                      : "iCDR Clock RX LVDS DOWN: index = %d, arch_index = %d, phys_channel_number = %d\n",
                  i, k, channel);
            mux_select(index, t == 2515 ? 1 : 2, streams);
        }
        return;
    }
    case 2517:
    case 2518:
        if (b == (t == 2518 ? 1u : 0u)) {
            debug(t == 2518 ? "iCDR Clock RX: enable BOTTOM PLL iCDR/DPA Clock: index = %d, block_type = %d\n"
                            : "iCDR Clock RX: enable TOP PLL iCDR/DPA Clock: index = %d, block_type = %d\n",
                  i, block_type);
            mux_select(index, 1, streams);
        }
        return;
    default: { // 2519
        const long32 channel = channel_number(atom);
        if (b == 1 && k <= channel) {
            debug("iCDR Clock RX DPA UP: index = %d, arch_index = %d, phys_channel_number = %d\n", i, k,
                  channel);
            mux_select(index, 1, streams);
        } else if (b == 0 && k > channel) {
            debug("iCDR Clock RX DPA DOWN: index = %d, arch_index = %d, phys_channel_number = %d\n", i, k,
                  channel);
            mux_select(index, 2, streams);
        }
        return;
    }
    }
}

void ASMGX_ICDR_PLL_CLOCK_SELECT::process_transmitter(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                      ASMDB_SETTING_STREAMS& streams) {
    const int t = own_type();
    const long32 k = own_index();
    const long32 i = static_cast<long32>(index);
    // The three clocks of the transmitter: input, physical counter, its name in the texts.
    struct CLOCK {
        int port;
        int counter;
        const char* name;
        const char* bad;
    };
    static const CLOCK CLOCKS[] = {
        {3010, 11, "FCLK",
         "This is bad netlist.  FCLK must be connected to the physical C1 counter output on the MPLL."},
        {3011, 12, "LOADEN",
         "This is bad netlist.  LOADEN must be connected to the physical C2 counter output on the MPLL."},
        {3012, 13, "CLK_DIVTX",
         "This is bad netlist.  CLKDIVTX must be connected to the physical C3 counter output on the MPLL."}};
    if (t >= 2508 && t <= 2510) {
        const CLOCK& clock = CLOCKS[t - 2508];
        unsigned short output_port_index = 0;
        // The LVDS clocks come from the PLL's clock outputs (22) on the physical counters C1 to C3: a
        // project that wires them otherwise is refused by name before the model's checks.
        const CDB_ATOM_NODE* driver = get_pll_driving_input(clock.port, atom, false, 0);
        if (driver == nullptr)
            return;
        const std::string which = "its input " + std::to_string(clock.port) + " (" + clock.name + ")";
        const int output = static_cast<int>(input(atom, clock.port)->get_source()->get_port_type());
        if (output != 22)
            asmgx_refuse_atom(atom, which + " takes output " + std::to_string(output) + " of PLL \"" +
                                        driver->get_name() + "\", where it takes a clock output (22)");
        const CDB_ATOM_NODE* pll = get_pll_driving_input(clock.port, atom, true, 22, &output_port_index);
        const CDB_ATOM_PLL_INTERNAL_PARAMETERS* pll_params = CUT_PLL_UTIL::get_real_internal_parameters(pll);
        ASMGX_CHECK(pll_params != NULL);
        const int counter = pll_params->get_clk_counter(OP(22), output_port_index);
        const std::string counter_line =
            std::string("iCDR Clock: ") + clock.name +
            " pll_params.get_clk_counter(::DB_OPORT_CLOCK_OUT, output_port_index) = %d\n";
        debug(counter_line.c_str(), counter, 0);
        if (counter != clock.counter && !m_allow_bad_pll_netlists)
            asmgx_refuse_atom(atom, which + " takes clock output " + std::to_string(output_port_index) +
                                        " of PLL \"" + pll->get_name() + "\" on counter " +
                                        std::to_string(counter) + ", where it takes the physical C" +
                                        std::to_string(clock.counter - 10) + " counter (" +
                                        std::to_string(clock.counter) + ")");
        if (counter != clock.counter && !m_allow_bad_pll_netlists)
            ASMGX_ERROR(clock.bad);
        const ulong32 b = is_pll_below(atom, pll);
        const std::string line = std::string("iCDR Clock: ") + clock.name +
                                 " index = %d, block_type = %d, output_port_index = %d, mux_setting = %d\n";
        debug(line.c_str(), i, block_type, output_port_index, static_cast<long32>(b));
        mux_select(index, b, streams);
        return;
    }
    if (t < 2511 || t > 2516)
        ASMGX_ERROR(UNKNOWN_ICDR);
    if (m_force_enable_all_tx_clocks)
        mux_select(index, t == 2516 ? 2 : 1, streams);
    bool cross_quad = false;
    for (const CLOCK& clock : CLOCKS) {
        const CDB_ATOM_NODE* pll = get_pll_driving_input(clock.port, atom, false, 0);
        if (pll == nullptr)
            continue;
        const ulong32 b = is_pll_below(atom, pll);
        const char* const TOP = "iCDR Clock TX: enable TOP PLL LVDS Clock: index = %d, block_type = %d\n";
        const char* const BOTTOM =
            "iCDR Clock TX: enable BOTTOM PLL LVDS Clock: index = %d, block_type = %d\n";
        if (t == 2511 || t == 2512) {
            if (b == (t == 2512 ? 1u : 0u)) {
                debug(t == 2512 ? BOTTOM : TOP, i, block_type);
                mux_select(index, 1, streams);
            }
        } else if (t == 2513 || t == 2514) {
            if (b != (t == 2513 ? 1u : 0u))
                continue;
            cross_quad = cross_quad || is_cross_quad(atom, pll);
            if (cross_quad) {
                debug(t == 2513 ? BOTTOM : TOP, i, block_type);
                mux_select(index, 1, streams);
            }
        } else {
            if (b != (t == 2515 ? 1u : 0u))
                continue;
            const long32 channel = channel_number(atom);
            if (t == 2515 ? k <= channel : k >= channel) {
                debug(
                    t == 2515
                        ? "iCDR Clock TX LVDS UP: index = %d, arch_index = %d, phys_channel_number = %d\n"
                        : "iCDR Clock TX LVDS DOWN: index = %d, arch_index = %d, phys_channel_number = %d\n",
                    i, k, channel);
                mux_select(index, t == 2515 ? 1 : 2, streams);
            }
        }
    }
}

void ASMGX_COPY_CORE_PLL_M_COUNTER::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                  ASMDB_SETTING_STREAMS& streams) {
    if (block_type != 220)
        return;
    const int t = own_type();
    if (t < 2520 || t > 2523)
        ASMGX_ERROR("unknown arch_type for ASMGX_COPY_CORE_PLL_M_COUNTER archgroup");
    const CDB_ATOM_NODE* pll = get_pll_driving_input(678, atom, true, 4139);
    // A receiver whose integrated-CDR input no core PLL drives recovers its clock with the channel's own
    // PLL: there is no counter to copy, and nothing is written, as the clock selects write nothing then.
    // A divider of 0 divides nothing.
    if (pll == nullptr)
        return;
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS* params = CUT_PLL_UTIL::get_real_internal_parameters(pll);
    ASMGX_CHECK(params != NULL);
    const int dpa_divider = params->get_dpa_divider();
    if (dpa_divider <= 0)
        ASMGX_ERROR(
            "the PLL connected to HSSI has a dpa_divider of 0, by which its M counter cannot be divided");
    const unsigned m = static_cast<unsigned>(t == 2522 ? params->get_m_initial() : params->get_m());
    const unsigned divider = static_cast<unsigned>(dpa_divider);
    if (m % divider != 0)
        ASMGX_ERROR(
            t == 2520
                ? "The PLL connected to HSSI must have an M counter value that is evenly divisible by the "
                  "dpa_divider value"
            : t == 2522
                ? "The PLL connected to HSSI must have an M counter preset value that is evenly divisible "
                  "by the dpa_divider value"
                : "The PLL connected to HSSI must have an M counter value that evenly divisible by the "
                  "dpa_divider value");
    const unsigned q = m / divider;
    ulong32 value = 0;
    switch (t) {
    case 2520:
        value = q == 1 ? 0 : (q + 1) / 2;
        break;
    case 2521:
        value = q / 2;
        break;
    case 2522:
        value = q;
        break;
    default:
        value = q == 1 ? 0 : (q % 2 == 1 ? 2 : 1);
        break;
    }
    mux_select(index, value, streams);
}

void ASMGX_ICDR_LOOPBACK::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                        ASMDB_SETTING_STREAMS& streams) {
    const char* unknown = "unknown arch_type for ASMGX_ICDR_REVERSE_SERIAL_LOOPBACK archgroup";
    const int t = own_type();
    if (block_type == 220) {
        if (t == 2485 || t == 2498) {
            const bool data = read_bool(atom, 464);
            const bool clock = read_bool(atom, 463);
            if (data && clock)
                ASMGX_ERROR(
                    "send_reverse_serial_loopback_data and send_reverse_serial_loopback_recovered_clk can't "
                    "both "
                    "by true!");
            if (t == 2485) {
                const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(676), 0);
                const CDB_ATOM_ITERM* fanout = oterm != nullptr ? oterm->get_first_fanout() : nullptr;
                if (fanout != nullptr) {
                    const CDB_ATOM_NODE* tx_atom = fanout->get_my_node();
                    if (tx_atom == nullptr || !(tx_atom->is_hssi_tx() || tx_atom->is_hssi_tx_pma()))
                        ASMGX_ERROR(
                            "(tx_atom != NULL) && (tx_atom->is_hssi_tx() || tx_atom->is_hssi_tx_pma())");
                } else if (data) {
                    ASMGX_ERROR(
                        "if send_reverse_serial_loopback_data == true then DB_REVERSE_LPBK_OUT must be "
                        "connected!");
                }
                if (data || clock)
                    mux_select(index, 1, streams);
            } else {
                mux_select(index, clock ? 1 : 0, streams);
            }
            return;
        }
        if (t == 2492) {
            const bool allow = read_bool(atom, 205);
            if (allow && !cdb_is_connected(input(atom, 677)))
                ASMGX_ERROR("if allow_serial_loopback == true then DB_SERIAL_LPBK_IN must be connected!");
            mux_select(index, allow ? 1 : 0, streams);
            return;
        }
        ASMGX_ERROR(unknown);
    }
    if (block_type == 221) {
        if (t == 2484) {
            const bool allow = read_bool(atom, 461);
            if (allow && !cdb_is_connected(input(atom, 3018)))
                ASMGX_ERROR("if allow_serial_loopback == true then DIAGNOSTIC_LPBK_IN must be connected!");
            mux_select(index, allow ? 1 : 0, streams);
            return;
        }
        if (t == 2485) {
            if (read_bool(atom, 219))
                mux_select(index, 1, streams);
            return;
        }
        ASMGX_ERROR(unknown);
    }
}

// ---------------------------------------------------------------------------------------------------------
// LC clock chains

namespace {

int block_type_of_atom(const CDB_ATOM_NODE* atom) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    gx_model()->get_index_and_type(atom, &index, &type);
    return static_cast<int>(type);
}

// The chain array's entry at a position; a number outside the array is the device data's fault.
void set_position(std::vector<unsigned int>& gids, long32 position, unsigned int gid) {
    if (position < 0 || position >= static_cast<long32>(gids.size()))
        ASMGX_ERROR("the device data numbers a clock-chain position outside the chain");
    gids[static_cast<std::size_t>(position)] = gid;
}

} // namespace

ASMGX_LC_CHAIN_GROUP::ASMGX_LC_CHAIN_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_ARCH_GROUP(arch_group) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family == 42) {
        m_chain_block_type = 240;
        struct CENTRAL {
            unsigned int gid;
            long32 quad;
        };
        std::vector<CENTRAL> centrals;
        // The central dividers are clock dividers of the shared families' kind, where the placer puts
        // every clock-divider atom of these dies (and the chain's positions must be those atoms' sites).
        for (unsigned int gid : asmgx_die_elements(ELEMENT_SHARED_CLKDIV, "clkdiv_elem_desc != NULL")) {
            const long32 channel_index = asmgx_int_data(
                gid, DIE_CHANNEL,
                "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_index)");
            const bool is_cmu_channel = asmgx_bool_data(
                gid, DIE_IS_CMU_CHANNEL,
                "die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu_channel)");
            if (channel_index != 0 || !is_cmu_channel)
                continue;
            const unsigned int quad_gid = asmgx_container_of(gid, 397);
            if (quad_gid == ILLEGAL_GID)
                ASMGX_ERROR("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
            centrals.push_back(
                {gid,
                 asmgx_int_data(quad_gid, DIE_QUAD_NUMBER,
                                "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &dev_id)")});
            m_chain_x = static_cast<unsigned int>(asmgx_location_of(gid)[DEV_LOCATION_X]);
        }
        m_chain_gids.assign(centrals.size(), ILLEGAL_GID);
        for (const CENTRAL& central : centrals)
            set_position(m_chain_gids, central.quad, central.gid);
        return;
    }
    if (family != 32 && family != 50)
        ASMGX_ERROR("unknown family for ASMGX_USE_LC_CMU_CLKMUX");
    m_chain_block_type = 231;
    const std::vector<unsigned int> dividers = asmgx_die_elements(ELEMENT_CLKDIV, "clkdiv_elem_desc != NULL");
    m_chain_size =
        static_cast<unsigned int>(asmgx_die_elements(ELEMENT_LC_PLL, "lc_elem_desc != NULL").size());
    m_chain_gids.assign(m_chain_size, ILLEGAL_GID);
    for (unsigned int gid : dividers) {
        const unsigned int lc_gid = asmgx_container_of(gid, ELEMENT_LC_PLL);
        if (lc_gid == ILLEGAL_GID)
            continue;
        long32 position =
            asmgx_int_data(lc_gid, DIE_ID, "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &dev_id)");
        const unsigned int x = static_cast<unsigned int>(asmgx_location_of(lc_gid)[DEV_LOCATION_X]);
        if (m_chain_x == ILLEGAL_GID)
            m_chain_x = x;
        if (x != m_chain_x)
            position += static_cast<long32>(m_chain_size / 2);
        set_position(m_chain_gids, position, lc_gid);
    }
}

unsigned int ASMGX_LC_CHAIN_GROUP::chain_gid(bool first_side, long32 position) const {
    const long32 at = first_side ? position : static_cast<long32>(m_chain_size / 2) + position;
    if (at < 0 || at >= static_cast<long32>(m_chain_gids.size()))
        ASMGX_ERROR("the clock chain has no position for the walk");
    return m_chain_gids[static_cast<std::size_t>(at)];
}

void ASMGX_LC_CHAIN_GROUP::walk_chain(CDB_ATOM_NODE* atom, int output_port, int direction, bool select_values,
                                      ASMDB_SETTING_STREAMS& streams) {
    const int source_type = block_type_of_atom(atom);
    const unsigned int gid = gid_of(atom);
    unsigned int source_gid = ILLEGAL_GID;
    long32 s = 0;
    if (source_type == 240) {
        source_gid = asmgx_container_of(gid, 397);
        s = asmgx_int_data(source_gid, DIE_QUAD_NUMBER,
                           "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &src_dev_id)");
    } else if (source_type == 243) {
        source_gid = asmgx_container_of(gid, ELEMENT_LC_PLL);
        s = asmgx_int_data(source_gid, DIE_ID,
                           "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &src_dev_id)");
    } else {
        return;
    }
    const bool first_side =
        static_cast<unsigned int>(asmgx_location_of(source_gid)[DEV_LOCATION_X]) == m_chain_x;
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(output_port), 0);
    if (oterm == nullptr)
        return;
    for (const CDB_ATOM_ITERM* oterm_dest : oterm->get_fanout()) {
        ASMGX_CHECK(oterm_dest != NULL);
        const CDB_ATOM_NODE* dest_atom = oterm_dest->get_my_node();
        ASMGX_CHECK(dest_atom != NULL);
        const int dest_type = block_type_of_atom(dest_atom);
        if (dest_type == 0 || dest_type == 79)
            continue;
        const unsigned int dest_quad = asmgx_container_of(gid_of(dest_atom), 397);
        if (dest_quad == ILLEGAL_GID)
            continue;
        const long32 d =
            asmgx_int_data(dest_quad, DIE_QUAD_NUMBER,
                           "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &dest_dev_id)");
        std::vector<long32> positions;
        const bool upward = s < d;
        const bool downward = s > d || (s == d && source_type == 243);
        if (upward && direction != 2) {
            for (long32 p = s; p < d; ++p)
                positions.push_back(p);
        } else if (downward && direction != 1) {
            for (long32 p = source_type == 240 ? s - 1 : s; p >= d && p >= 0; --p)
                positions.push_back(p);
        }
        for (std::size_t n = 0; n < positions.size(); ++n) {
            const ulong32 value = !select_values ? 1 : (n == 0 ? (source_type == 243 ? 0 : 1) : 2);
            const long32 index =
                gx_model()->get_index(chain_gid(first_side, positions[n]), BT(m_chain_block_type));
            mux_select(static_cast<ulong32>(index), value, streams);
        }
    }
}

void ASMGX_USE_LC_CMU_CLKMUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_hssi_clock_divider())
        return;
    for (int port : {667, 394, 393, 385, 669, 668})
        walk_chain(atom, port, 0, false, streams);
}

void ASMGX_USE_LC_CLKDIV_CLKMUX_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_hssi_clock_divider())
        return;
    static const int PORTS[] = {667, 394, 393, 385, 669, 668};
    const int type = own_type();
    if (type < 1628 || type > 1639)
        ASMGX_ERROR("unknown archgroup for ASMGX_USE_LC_CLKDIV_SELECT");
    const int row = type - 1628;
    walk_chain(atom, PORTS[row / 2], row % 2 == 0 ? 1 : 2, true, streams);
}

// The use bits: 1 for an atom of the class's block type.
#define ASMGX_DEFINE_USE_BIT(NAME, BLOCK_TYPE)                                                               \
    void NAME::process_block(CDB_ATOM_NODE*, ulong32 index, int block_type,                                  \
                             ASMDB_SETTING_STREAMS& streams) {                                               \
        if (block_type == BLOCK_TYPE)                                                                        \
            mux_select(index, 1, streams);                                                                   \
    }
ASMGX_DEFINE_USE_BIT(ASMGX_USE_LC, 233)
ASMGX_DEFINE_USE_BIT(ASMGX_USE_LC_PLL, 232)
ASMGX_DEFINE_USE_BIT(ASMGX_USE_LC_CLKDIV_CLKGENBUF, 243)
#undef ASMGX_DEFINE_USE_BIT

void ASMGX_USE_LC_CLKDIV_PCIE_DRIVE_SELECT::process_block(CDB_ATOM_NODE* atom, ulong32 index, int block_type,
                                                          ASMDB_SETTING_STREAMS& streams) {
    if (block_type != 243)
        return;
    const CDB_ATOM_ITERM* term = input(atom, 668);
    if (!driven(term))
        return;
    const CDB_ATOM_NODE* source = source_atom(term);
    ASMGX_CHECK(source != NULL);
    if (block_type_of_atom(source) != 240)
        ASMGX_ERROR("LC rateswitch must be driven by central enhanced clkdiv rateswitchout");
    const unsigned int dest_gid =
        asmgx_container_of(gid_of(atom), ELEMENT_LC_PLL, "dest_gid != DEV_ILLEGAL_GLOBAL_ID");
    if (dest_gid == ILLEGAL_GID)
        ASMGX_ERROR("dest_gid != DEV_ILLEGAL_GLOBAL_ID");
    const long32 dest_dev_id = asmgx_int_data(
        dest_gid, DIE_ID, "die_info->get_int_data(dest_gid, DEV_DIE_INFO_INT_ID, &dest_dev_id)");
    const unsigned int src_gid = asmgx_container_of(gid_of(source), 397, "src_gid != DEV_ILLEGAL_GLOBAL_ID");
    if (src_gid == ILLEGAL_GID)
        ASMGX_ERROR("src_gid != DEV_ILLEGAL_GLOBAL_ID");
    const long32 src_dev_id =
        asmgx_int_data(src_gid, DIE_QUAD_NUMBER,
                       "die_info->get_int_data(src_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &src_dev_id)");
    mux_select(index, src_dev_id > dest_dev_id ? 1 : 0, streams);
}

// The remap and connection groups: the CMU's mapping vectors turn a logical clock input into the physical
// select; the connection groups read how the atoms and the routing are connected.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_connection.h"

#include "asmcc_proxy_export.h"
#include "asmgx_groups.h"
#include "asmgx_rlxiv_export.h"
#include "asmgx_routing.h"
#include "asmgx_util.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>

using namespace asmgx;

namespace {

[[noreturn]] void illegal_state(int line) {
    MSG_INTERNAL_ERROR::report(ILLEGAL_HSSI_STATE, ASMGX_TAG, ASMGX_SOURCE, line);
}

// One CMU mapping vector: its size must be a multiple of `stride` (else `size_text`); the entry at
// `position`.
int mapping_entry(const CDB_ATOM_NODE* cmu_atom, int vector, unsigned stride, int position,
                  const char* size_text) {
    asmgx_cmu_map_size(cmu_atom, vector, stride, size_text);
    int value = 0;
    if (!asmgx_read_enum_vector_entry(cmu_atom, vector, position, &value))
        illegal_state(__LINE__);
    return value;
}

CDB_ATOM_NODE* cmu_of(CDB_ATOM_NODE* atom) {
    CDB_ATOM_NODE* cmu_atom = gx_model()->get_corresponding_cmu_atom(atom);
    asmgx_require_cmu(cmu_atom, atom);
    return cmu_atom;
}

bool connected(const CDB_ATOM_ITERM* term) {
    return term != nullptr && cdb_is_connected(term);
}

// Whether a remapped clock input selects a physical input: 0 selects none, and then every input of the
// port at indexes 0 to last must be unconnected (else the internal error `unconnected`).
bool selects_an_input(const CDB_ATOM_NODE* atom, int value, int port, unsigned short last,
                      const char* unconnected) {
    if (value != 0)
        return true;
    for (unsigned short i = 0; i <= last; ++i)
        if (::cdb_is_connected(atom->get_input_term_by_type(IP(port), i)))
            ASMGX_ERROR(unconnected);
    return false;
}

const DEV_DIE_INFO* die_info_of_proxy() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Routing around the transceiver atoms

bool asmgx::is_pcs_side_re_type(int type) {
    return type == 1457 || type == 1458 || type == 1461 || type == 1463;
}

std::vector<int> asmgx::fanout_re_types(const CDB_ATOM_OTERM* term) {
    std::vector<int> types;
    const CDB_RE_OBJECT* re_oterm = term != nullptr ? term->get_equivalent_re_oterm() : nullptr;
    if (re_oterm == nullptr)
        return types;
    for (const CDB_RE_OBJECT* fanout : re_oterm->get_fanout())
        if (fanout != nullptr && fanout->get_my_node() != nullptr)
            types.push_back(static_cast<int>(fanout->get_my_node()->get_re_type()));
    return types;
}

const CDB_RE_NODE* asmgx::driving_re_node(const CDB_ATOM_ITERM* term) {
    const CDB_RE_OBJECT* re_iterm = term != nullptr ? term->get_equivalent_re_iterm() : nullptr;
    const CDB_RE_OBJECT* driver = re_iterm != nullptr ? re_iterm->get_source() : nullptr;
    return driver != nullptr ? driver->get_my_node() : nullptr;
}

void asmgx::check_pll_output_not_to_pcs(const CDB_ATOM_OTERM* term) {
    const bool no_fanout = term->get_number_of_fanout() == 0;
    bool fanout_to_pcs = false;
    for (int type : fanout_re_types(term))
        if (type == 1458 || type == 1461 || type == 1463)
            fanout_to_pcs = true;
    ASMGX_CHECK(no_fanout || !fanout_to_pcs);
}

void asmgx::check_core_and_pcs(const CDB_ATOM_NODE* atom, int port) {
    const bool allowed = (atom->is_hssi_rx_pma() && (port == 22 || port == 208 || port == 430)) ||
                         (atom->is_hssi_clock_divider() && (port == 393 || port == 668));
    if (!allowed)
        ASMGX_ERROR("can't drive core\t(PMA direct\tmode) and PCS simultaneously");
}

bool asmgx::refclk_goes_to_pcs(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* term) {
    bool any_pcs = false;
    bool any_core = false;
    for (int type : fanout_re_types(term)) {
        if (is_pcs_side_re_type(type))
            any_pcs = true;
        else if (type != 476 && type != 1456 && type != 1464)
            any_core = true;
    }
    const CDB_ATOM_OTERM* pcs_clock = atom->get_output_term_by_type(OP(398), 0);
    const bool pcs_clock_used = pcs_clock != nullptr && pcs_clock->get_number_of_fanout() > 0;
    // With the PCS clock in use or a PCS element driven the output serves the PCS, and a core element
    // as well makes the two clash; otherwise it serves the PCS unless it drives the core.
    const bool to_pcs = pcs_clock_used || any_pcs || !any_core;
    const bool to_core = any_core;
    ASMGX_CHECK(to_pcs ^ to_core);
    return to_pcs;
}

// ---------------------------------------------------------------------------------------------------------
// Remaps

ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL::ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL(
    const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_ARCH_GROUP(g) {}

void ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL::process_atom(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    const int type = static_cast<int>(block_type);
    const int arch = static_cast<int>(m_asmdb_arch_group->get_type());
    const char* const UNKNOWN = "unknown arch_type for ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL archgroup";
    if (type == 71 || type == 240 || type == 241) {
        CDB_ATOM_NODE* cmu_atom = cmu_of(atom);
        if (arch != 1096)
            ASMGX_ERROR(UNKNOWN);
        long32 k = 0;
        if (!asmgx_read_int(atom, 192, &k))
            illegal_state(__LINE__);
        const int value = mapping_entry(cmu_atom, 3, 1, static_cast<int>(k), "");
        if (selects_an_input(atom, value, 7, 5, "!::cdb_is_connected(cmu_div_clock_iterm)"))
            mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
        return;
    }
    if (type != 70 && type != 234)
        return;
    CDB_ATOM_NODE* cmu_atom = cmu_of(atom);
    if (arch != 1098)
        ASMGX_ERROR(UNKNOWN);
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    DEV_LOCATION loc;
    die_info->get_location(static_cast<ulong32>(atom->get_location_index()), loc);
    const long32 sub_location = loc[DEV_LOCATION_SUB_LOC];
    const long32 arch_index = m_asmdb_arch_group->get_index();
    bool alternate = false;
    if (sub_location < 1 || sub_location > 3)
        ASMGX_ERROR("unknown sub location for CMU PLL");
    if (sub_location == 3 && arch_index == 1)
        alternate = true;
    else if (arch_index != sub_location - 1)
        return;
    ulong32 a = 0;
    ulong32 b = 0;
    if (!asmgx_read_uint(atom, 109, &a) || !asmgx_read_uint(atom, 117, &b))
        illegal_state(__LINE__);
    const int value = mapping_entry(cmu_atom, 2, 8, static_cast<int>(a + 8 * b),
                                    "Found inconsistent CMU_PLL physical <--> logical mapping vector size");
    ulong32 at = static_cast<ulong32>(index);
    if (alternate && value != 7) {
        const DEV_BASIC_INFO* basic_info = ASM_MODEL::s_ddb_proxy->get_basic_info();
        const DEV_ELEMENT_DESC* elem_desc =
            basic_info != nullptr ? basic_info->get_element_by_enum(588) : nullptr;
        ASMGX_CHECK(elem_desc != NULL);
        loc.set_location(DEV_LOCATION_SUB_LOC, 2);
        at = die_info->get_index_of_global_id(die_info->get_global_id(loc, elem_desc));
    }
    mux_select(at, static_cast<ulong32>(value), streams);
}

ASMGX_PMA_REMAP_LOGICAL_TO_PHYSICAL::ASMGX_PMA_REMAP_LOGICAL_TO_PHYSICAL(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_ARCH_GROUP(g) {}

void ASMGX_PMA_REMAP_LOGICAL_TO_PHYSICAL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    const int type = static_cast<int>(block_type);
    const int arch = static_cast<int>(m_asmdb_arch_group->get_type());
    const char* const UNKNOWN = "unknown arch_type for GX_PMA_REMAP_LOGICAL_TO_PHYSICAL archgroup";
    if (type == 67 || type == 220 || type == 222 || type == 230) {
        if (arch != 1150)
            ASMGX_ERROR(UNKNOWN);
        // The receiver's CRU clock select comes from the oldest family's model.
        const int value = velmoriigx_cru_clock_input(atom);
        if (selects_an_input(atom, value, 198, 8, "!::cdb_is_connected(cru_clock_iterm)"))
            mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
        return;
    }
    if (type != 68 && type != 221 && type != 223)
        return;
    CDB_ATOM_NODE* cmu_atom = cmu_of(atom);
    if (arch != 1140)
        ASMGX_ERROR(UNKNOWN);
    bool first = false;
    ulong32 n = 0;
    if (!asmgx_read_bool(atom, 214, &first) || !asmgx_read_uint(atom, 39, &n))
        illegal_state(__LINE__);
    const int value = mapping_entry(cmu_atom, 1, 2, static_cast<int>(2 * n + (first ? 0 : 1)),
                                    "Found inconsistent TX physical <--> logical mapping vector size");
    if (value != 0)
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
}

// ---------------------------------------------------------------------------------------------------------
// Connections

ASMGX_CENTRAL_FIND_CONNECTION::ASMGX_CENTRAL_FIND_CONNECTION(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_ARCH_GROUP(g) {}

void ASMGX_CENTRAL_FIND_CONNECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    resolve_index(atom, &index, &block_type);
    const int type = static_cast<int>(block_type);
    if (index == -1 || (type != 69 && type != 233))
        return;
    const int arch = static_cast<int>(m_asmdb_arch_group->get_type());
    int port = 0;
    if (arch == 1070)
        port = 457;
    else if (arch == 1074 || arch == 1606)
        port = 458;
    else
        ASMGX_ERROR("unknown arch_type for ASMGX_CENTRAL_FIND_CONNECTION archgroup");
    mux_select(static_cast<ulong32>(index), connected(atom->get_input_term_by_type(IP(port), 0)) ? 1 : 0,
               streams);
}

namespace {

// One row of the channel connection table: the input, and the CMU output usage and CMU input when the
// input is followed through the CMU (usage 0: direct).
struct FIND_ROW {
    std::vector<int> blocks;
    int arch;
    int port;
    int usage;
    int cmu_port;
};

const std::vector<FIND_ROW>& find_rows() {
    static const std::vector<FIND_ROW> rows = {{{220, 222}, 1156, 502, 446, 456},
                                               {{67, 230, 234}, 1156, 514, 446, 456},
                                               {{220, 222}, 1158, 767, 229, 251},
                                               {{67, 230}, 1158, 217, 229, 251},
                                               {{234}, 1158, 71, 225, 732},
                                               {{67, 220, 222, 230, 234}, 1893, 221, 0, 0},
                                               {{68, 221, 223, 239}, 1148, 471, 0, 0},
                                               {{68, 221, 223, 239}, 1156, -1, 0, 0},
                                               {{232}, 1605, 71, 225, 732},
                                               {{238, 225}, 1935, 934, 0, 0},
                                               {{238, 225}, 1936, 502, 0, 0}};
    return rows;
}

} // namespace

ASMGX_PMA_FIND_CONNECTION::ASMGX_PMA_FIND_CONNECTION(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_ARCH_GROUP(g) {}

void ASMGX_PMA_FIND_CONNECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    const int type = static_cast<int>(block_type);
    const int arch = static_cast<int>(m_asmdb_arch_group->get_type());
    const FIND_ROW* row = nullptr;
    bool block_listed = false;
    for (const FIND_ROW& r : find_rows()) {
        if (std::find(r.blocks.begin(), r.blocks.end(), type) == r.blocks.end())
            continue;
        block_listed = true;
        if (r.arch == arch) {
            row = &r;
            break;
        }
    }
    if (!block_listed)
        return;
    if (row == nullptr)
        ASMGX_ERROR("unknown arch_type for GX_PMA_FIND_CONNECTION archgroup");
    if (row->port < 0)
        return;
    long32 literal = std::max<long32>(m_asmdb_arch_group->get_index(), 0);
    if (arch == 1935) {
        static const long32 EXTRA[] = {6, 4, 5, 2, 0};
        if (literal > 4)
            ASMGX_ERROR("unexpected index for USE_EXTRA_10G_IN");
        literal = EXTRA[literal];
    }
    if (row->port == 71 && type == 234) {
        int pll_type = -1;
        if (!asmgx_read_enum(atom, 35, &pll_type))
            illegal_state(__LINE__);
        if (pll_type == 14)
            return;
    }
    const CDB_ATOM_ITERM* term =
        atom->get_input_term_by_type(IP(row->port), static_cast<unsigned short>(literal));
    ulong32 value = 0;
    if (row->usage == 0) {
        value = connected(term) && !(arch == 1148 && term->is_vcc_or_gnd()) ? 1 : 0;
    } else if (connected(term) && !term->is_vcc_or_gnd() && term->get_source() != nullptr) {
        const CDB_ATOM_OTERM* oterm = term->get_source();
        const CDB_ATOM_NODE* cmu_atom = oterm->get_my_node();
        ASMGX_CHECK(cmu_atom != NULL);
        const int cmu_output_port_type = row->usage;
        ASMGX_CHECK(oterm->get_any_usage_as() == cmu_output_port_type);
        ASMGX_CHECK(cmu_atom->is_hssi_cmu());
        value = connected(cmu_atom->get_input_term_by_type(IP(row->cmu_port), oterm->get_literal_index()))
                    ? 1
                    : 0;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

ASMGX_PMA_INPUT_FROM_PCS::ASMGX_PMA_INPUT_FROM_PCS(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_ARCH_GROUP(g) {}

void ASMGX_PMA_INPUT_FROM_PCS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    if (!atom_block(atom, index, block_type))
        return;
    DB_INPUT_PORT_TYPE port = IP(PORT_NONE);
    long32 port_index = -1;
    bool flag1 = false, flag2 = false, flag3 = true;
    gx_model()->find_input_port_type(atom, block_type, m_asmdb_arch_group->get_type(),
                                     m_asmdb_arch_group->get_index(), index, port, port_index, flag1, flag2,
                                     flag3);
    if (port == IP(PORT_NONE) || port_index == -1)
        return;
    const CDB_ATOM_ITERM* atom_iterm =
        atom->get_input_term_by_type(port, static_cast<unsigned short>(port_index));
    ulong32 value = 0;
    if (static_cast<int>(port) == 674) {
        ASMGX_CHECK(!::cdb_is_connected(atom_iterm) || atom_iterm->is_vcc_or_gnd());
        value = 1;
    }
    if (connected(atom_iterm) && !atom_iterm->is_vcc_or_gnd()) {
        const CDB_RE_NODE* data_source = driving_re_node(atom_iterm);
        ASMGX_CHECK(data_source != NULL);
        value = is_pcs_side_re_type(static_cast<int>(data_source->get_re_type())) ? 1 : 0;
        if (static_cast<int>(port) == 488 || static_cast<int>(port) == 221) {
            bool pma_direct = false;
            if (!asmgx_read_bool(atom, 371, &pma_direct))
                illegal_state(__LINE__);
            if (!pma_direct)
                value = 1;
        }
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

bool ASMGX_OUTPUT_WATCHING_GROUP::watched_output(CDB_ATOM_NODE* atom, WATCHED& watched) const {
    resolve_index(atom, &watched.index, &watched.block_type);
    if (watched.index == -1)
        return false;
    DB_OUTPUT_PORT_TYPE port = OP(9983);
    long32 port_index = -1;
    gx_model()->find_output_port_type(atom, watched.block_type, m_asmdb_arch_group->get_type(),
                                      m_asmdb_arch_group->get_index(), watched.index, port, port_index);
    if (port == OP(9983) || port_index == -1)
        return false;
    watched.port = static_cast<int>(port);
    watched.term = atom->get_output_term_by_type(port, static_cast<unsigned short>(port_index));
    return true;
}

ASMGX_PCLK_OUT_OUTPUT_TO_PCS::ASMGX_PCLK_OUT_OUTPUT_TO_PCS(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_OUTPUT_WATCHING_GROUP(g) {}

void ASMGX_PCLK_OUT_OUTPUT_TO_PCS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    WATCHED watched;
    if (!watched_output(atom, watched))
        return;
    const CDB_ATOM_OTERM* term = watched.term;
    const ulong32 at = static_cast<ulong32>(watched.index);
    if (term == nullptr || watched.port != 385 || static_cast<int>(watched.block_type) != 240 ||
        static_cast<int>(m_asmdb_arch_group->get_type()) != 1852) {
        mux_select(at, 0, streams);
        return;
    }
    mux_select(at, refclk_goes_to_pcs(atom, term) ? 1 : 0, streams);
}

namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_cdr_lockup_debug_message"};
} // namespace

ASMGX_PMA_OUTPUT_TO_PCS::ASMGX_PMA_OUTPUT_TO_PCS(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_OUTPUT_WATCHING_GROUP(g) {
    // Bits: 1 port 430 reads the PMA-direct flag, 2 the CDR lock-up rule, 4 the pin override.
    const unsigned flags =
        asmgx_family_flags("ASMGX_PMA_OUTPUT_TO_PCS", {{32, 1 | 2}, {50, 1 | 2}, {42, 2 | 4}});
    m_port_430_reads_setting = (flags & 1) != 0;
    m_cdr_lockup_fix = (flags & 2) != 0;
    m_pin_override_allowed = (flags & 4) != 0;
    m_debug_messages = cfg_is_on("asmgx_cdr_lockup_debug_message", false);
}

bool ASMGX_PMA_OUTPUT_TO_PCS::pin_override(const CDB_ATOM_NODE* atom) const {
    ASMGX_CHECK((atom != NULL) && (atom->is_hssi_rx_pma()));
    // The receiver's serial input comes from a pad through an input buffer; the pad's assignment may
    // keep the PCS path.
    auto source_of = [](const CDB_ATOM_NODE* node, int port) {
        const CDB_ATOM_ITERM* iterm = node->get_input_term_by_type(IP(port), 0);
        ASMGX_CHECK((iterm != NULL) && cdb_is_connected(iterm));
        const CDB_ATOM_OTERM* oterm = iterm->get_source();
        ASMGX_CHECK(oterm != NULL);
        const CDB_ATOM_NODE* source = oterm->get_my_node();
        ASMGX_CHECK(source != NULL);
        return source;
    };
    const CDB_ATOM_NODE* source = source_of(atom, 19);
    ASMGX_CHECK(source->is_io_ibuf());
    source = source_of(source, 10);
    ASMGX_CHECK(source->is_io_pad());
    const HDB_INSTANCE_NAME* assignment = source->get_instance_name();
    if (assignment == nullptr)
        return false;
    const HDB_BOOL_OPTION* option =
        HDB_BOOL_OPTION::get_bool_option(assignment, static_cast<ACF_VARIABLE_TYPE_ENUM>(1065));
    return option != nullptr && option->parse_on_off_value();
}

bool ASMGX_PMA_OUTPUT_TO_PCS::keeps_pcs_path(CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* term) const {
    auto debug = [this](const char* text) {
        if (m_debug_messages)
            asmgx_debug("%s", text);
    };
    const CDB_ATOM_ITERM* temp_iterm = term->get_fanout().empty() ? nullptr : term->get_fanout().front();
    ASMGX_CHECK((temp_iterm != NULL) && !temp_iterm->is_vcc_or_gnd());
    const CDB_ATOM_NODE* rx_pcs = temp_iterm->get_my_node();
    ASMGX_CHECK((rx_pcs != NULL) && rx_pcs->is_hssi_rx_pcs());
    ASMGX_CHECK(atom->is_hssi_rx_pma());
    int protocol_hint = 0;
    if (!asmgx_read_enum(rx_pcs, 73, &protocol_hint))
        ASMGX_ERROR("s_cga_interface->get_enum_data(rx_pcs, CGA_ENUM_PROTOCOL_HINT, &protocol_hint)");
    if (protocol_hint == 2 || protocol_hint == 3 || protocol_hint == 4 || protocol_hint == 9 ||
        protocol_hint == 10) {
        debug("PCIE channel found -- leaving RPMADIRECT35 intact");
        return true;
    }
    bool force_signal_detect = false;
    if (!asmgx_read_bool(atom, 71, &force_signal_detect))
        ASMGX_ERROR(
            "s_cga_interface->get_bool_data(atom, CGA_BOOL_FORCE_SIGNAL_DETECT, &force_signal_detect)");
    const CDB_ATOM_OTERM* signal_detect = rx_pcs->get_output_term_by_type(OP(208), 0);
    if (!force_signal_detect && signal_detect != nullptr && signal_detect->get_number_of_fanout() > 0) {
        debug("Basic channel found using RX signal detect feature -- leaving RPMADIRECT35 intact");
        return true;
    }
    if (m_pin_override_allowed && pin_override(atom)) {
        debug("FOUND VORADEVEVE_RX_CDR_LOCKUP_FIX_OVERRIDE setting -- leaving RPMADIRECT35 unchanged");
        return true;
    }
    debug("Overriding RPMADIRECT35 setting");
    return false;
}

void ASMGX_PMA_OUTPUT_TO_PCS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    WATCHED watched;
    if (!watched_output(atom, watched))
        return;
    const CDB_ATOM_OTERM* term = watched.term;
    const ulong32 at = static_cast<ulong32>(watched.index);
    const int port = watched.port;
    if (port == 673 || port == 672) {
        // A PLL's clock outputs always serve the PCS; a PLL without the output writes the same.
        if (term != nullptr)
            check_pll_output_not_to_pcs(term);
        mux_select(at, 1, streams);
        return;
    }
    if (term == nullptr || term->get_number_of_fanout() == 0) {
        mux_select(at, 0, streams);
        return;
    }
    bool to_pcs = false;
    bool to_core = false;
    for (int type : fanout_re_types(term))
        (is_pcs_side_re_type(type) ? to_pcs : to_core) = true;
    if (port == 430) {
        bool pma_direct = false;
        if (m_port_430_reads_setting && !asmgx_read_bool(atom, 371, &pma_direct))
            illegal_state(__LINE__);
        if (!(m_port_430_reads_setting && pma_direct))
            to_pcs = true;
    }
    if (m_cdr_lockup_fix && port == 208 && to_pcs && !to_core && !keeps_pcs_path(atom, term)) {
        to_pcs = false;
        to_core = true;
    }
    if (to_pcs && to_core) {
        check_core_and_pcs(atom, port);
        to_core = false;
    }
    ASMGX_CHECK(to_pcs ^ to_core);
    mux_select(at, to_pcs ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------
// The RLX IV feedback multiplexer

ASMGX_RLXIV_PX5_MIGRATION::ASMGX_RLXIV_PX5_MIGRATION(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_ARCH_GROUP(g) {
    if (static_cast<int>(ASM_MODEL::s_base_family) != 32)
        ASMGX_ERROR("unknown family for ASMGX_RLXIV_PX5_MIGRATION");
}

namespace {

// The value of the feedback path of a PLL: false when it has none.
bool feedback_hop_value(const ASMGX_RLXIV_MODEL* model, CDB_ATOM_NODE* pll, ulong32* value) {
    const CDB_ATOM_ITERM* term = pll->get_input_term_by_type(IP(911), 0);
    if (term == nullptr || !cdb_is_connected(term) || term->is_vcc_or_gnd())
        return false;
    const CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
    ASMGX_CHECK(NULL != re_iterm);
    const CDB_RE_NODE* re_node =
        re_iterm->get_source() != nullptr ? re_iterm->get_source()->get_my_node() : nullptr;
    ASMGX_CHECK(NULL != re_node);
    if (static_cast<int>(re_node->get_re_type()) != 554)
        return false;
    int num_hops = 0;
    // Each step goes from an element to the one driving its single input, until an atom's element.
    for (bool first = true;; first = false) {
        re_iterm = re_node->get_single_iterm();
        ASMGX_CHECK(NULL != re_iterm);
        re_node = re_iterm->get_source() != nullptr ? re_iterm->get_source()->get_my_node() : nullptr;
        ASMGX_CHECK(NULL != re_node);
        if (re_node->is_an_atom()) {
            if (first)
                ASMGX_ERROR("(num_hops > 0) && (num_hops < 3)");
            break;
        }
        if (static_cast<int>(re_node->get_re_type()) == 548)
            ++num_hops;
    }
    ASMGX_CHECK((num_hops > 0) && (num_hops < 3));
    const CDB_ATOM_NODE* src_atom = re_node->get_atom();
    ASMGX_CHECK(NULL != src_atom);
    const unsigned int pll_gid = static_cast<unsigned int>(pll->get_location_index());
    const unsigned int src_gid = static_cast<unsigned int>(src_atom->get_location_index());
    ASMGX_CHECK(DEV_ILLEGAL_GLOBAL_ID != pll_gid);
    ASMGX_CHECK(DEV_ILLEGAL_GLOBAL_ID != src_gid);
    ASMGX_ATOM_INFO info;
    model->get_physical_hssi_information(src_gid, info);
    const long32 channel = info.channel != -1 ? info.channel : info.cmu_channel;
    if (channel < 0 || channel > 3)
        ASMGX_ERROR("Found invalid combination");
    const bool low = channel <= 1;
    *value = num_hops == 1 ? (low ? 0 : 1) : (low ? 1 : 0);
    return true;
}

// The feedback multiplexer (block type 261) on the PLL's half of the die.
long32 feedback_block_index(ASMGX_RLXIV_MODEL* model, bool right) {
    const DEV_BASIC_INFO* basic_info = ASM_MODEL::s_ddb_proxy->get_basic_info();
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(basic_info != NULL);
    ASMGX_CHECK(die_info != NULL);
    const DEV_ELEMENT_DESC* fb_elem_desc = basic_info->get_element_by_enum(809);
    ASMGX_CHECK(fb_elem_desc != NULL);
    const ulong32 NUM_FBS = die_info->get_number_of_elements(fb_elem_desc);
    ASMGX_CHECK(2 == NUM_FBS);
    const DEV_LOCATION_DESC* loc_desc = basic_info->get_location_by_enum(DEV_LOCATION_X);
    ASMGX_CHECK(loc_desc != NULL);
    const long32 width = loc_desc->get_int_data(1);
    unsigned int gid = die_info->get_global_id(fb_elem_desc, 0);
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    DEV_LOCATION loc;
    die_info->get_location(gid, loc);
    const long32 x = loc[DEV_LOCATION_X];
    if (!((right && x >= width / 2) || (!right && x < width / 2))) {
        gid = die_info->get_global_id(fb_elem_desc, 1);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    }
    return model->get_base_shared_model()->get_index(gid, BT(261));
}

} // namespace

void ASMGX_RLXIV_PX5_MIGRATION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    ASMGX_RLXIV_MODEL* model = gx_model()->get_rlxiv_model();
    ASMGX_ATOM_INFO info;
    if (atom->is_hssi_pll())
        model->get_physical_hssi_information(static_cast<unsigned int>(atom->get_location_index()), info);
    ulong32 value = 0;
    if (info.quad_type != ASMGX_ATOM_INFO::ASMGX_UQ || info.phys_impl != 470 ||
        !feedback_hop_value(model, atom, &value))
        return;
    const long32 index = feedback_block_index(model, info.upper_half);
    ASMGX_CHECK(-1 != index);
    model->add_fb_mux_to_used(index);
    mux_select(static_cast<ulong32>(index), value, streams);
}

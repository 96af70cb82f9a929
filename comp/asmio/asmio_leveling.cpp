// The leveling delay-chain groups, the phy-clock 2x1 mux and the VL5 leveling-clock no-block group, with
// their factory rows.
#include "asmio_leveling.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>

namespace {

const char* const UNEXPECTED_SOURCE = "Unexpected LEVELING_DELAY_CHAIN_CLOCK_SOURCE";
const int CHAIN_CLOCK_IN = 3079;
const int CHAIN_CLOCK_OUT = 384;
const int PHY_CLOCK_OUT = 22;
const int AC_CLOCK_IN = 6938;
const int LEVELING_CHAIN_ELEMENT = 743;

DB_INPUT_PORT_TYPE in(int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); }
DB_OUTPUT_PORT_TYPE out(int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); }

long32 clock_source(CDB_ATOM_NODE* atom) {
    ASMIO_GROUP_CHECK(ASM_MODEL::s_io_atom_proxy != nullptr, "s_io_atom_proxy != NULL");
    return static_cast<long32>(ASM_MODEL::s_io_atom_proxy->get_leveling_delay_clock_source(atom));
}

// The block-connection port name and index of a routing node ("" and all ones without them).
std::string port_name_of(const CDB_RE_NODE* node, unsigned long* index = nullptr) {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    std::string block_name;
    std::string re_name;
    unsigned long re_index = ZEN_ALL_ONES;
    asmcc_get_blc_re_string_name(node, element, block_name, re_name, re_index);
    if (index != nullptr)
        *index = re_index;
    return re_name;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Shared operations

long32 ASMIO_LEVELING_DELAY_ARCH_GROUP::get_leveling_clock_select(CDB_ATOM_NODE* atom) const {
    static const long32 selects[] = {0, 3, 1, 2};
    const long32 source = clock_source(atom);
    ASMIO_GROUP_CHECK(source >= 0 && source <= 3, UNEXPECTED_SOURCE);
    return selects[source];
}

long32 ASMIO_LEVELING_DELAY_ARCH_GROUP::get_sundrav_leveling_clock_select(CDB_ATOM_NODE* atom) const {
    switch (clock_source(atom)) {
    case 0:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 0;
    default:
        ASMIO_GROUP_FAIL(UNEXPECTED_SOURCE);
    }
}

CDB_ATOM_NODE* ASMIO_LEVELING_DELAY_ARCH_GROUP::get_source_atom(const CDB_ATOM_NODE* atom, int port,
                                                               unsigned short instance) const {
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(in(port), instance);
    if (!cdb_is_connected(term) || term->is_vcc_or_gnd())
        return nullptr;
    CDB_ATOM_NODE* source = term->get_source() != nullptr ? term->get_source()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(source != nullptr, "source_atom != NULL");
    return source;
}

namespace {

ulong32 feeding_kind(const CDB_ATOM_NODE* source, std::initializer_list<int> kind0, std::initializer_list<int> kind1) {
    ASMIO_GROUP_CHECK(source != nullptr, "source_atom != NULL");
    const int type = static_cast<int>(source->get_atom_type());
    if (std::find(kind0.begin(), kind0.end(), type) != kind0.end())
        return 0;
    if (std::find(kind1.begin(), kind1.end(), type) != kind1.end())
        return 1;
    ASMIO_GROUP_FAIL(std::string("Unknown atom feeding the leveling delay chain: ") +
                     astr_get_debug_string(source->get_atom_type()));
}

} // namespace

ulong32 ASMIO_LEVELING_DELAY_ARCH_GROUP::get_feeding_atom_kind(const CDB_ATOM_NODE* source) const {
    return feeding_kind(source, {188, 189, 190, 191, 192, 195, 230}, {218});
}

ulong32 ASMIO_LEVELING_DELAY_ARCH_GROUP::get_sundrav_feeding_atom_kind(const CDB_ATOM_NODE* source) const {
    return feeding_kind(source, {371, 372, 376, 377, 379, 380}, {401, 408, 537});
}

bool ASMIO_LEVELING_DELAY_ARCH_GROUP::find_ffpll_source(const CDB_ATOM_NODE* atom, int port, long32& bracket_index,
                                                        long32& name_index, long32& element_index) const {
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(in(port), 0);
    if (!cdb_is_connected(term))
        return false;
    const CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
    ASMIO_GROUP_CHECK(re_iterm != nullptr, "re_is_useful");
    while (true) {
        const CDB_RE_OBJECT* source = re_iterm->get_source();
        const CDB_RE_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
        ASMIO_GROUP_CHECK(node != nullptr, "re_is_useful");
        unsigned long index = ZEN_ALL_ONES;
        const std::string name = port_name_of(node, &index);
        if (contains(name, "FFPLL")) {
            bracket_index = static_cast<long32>(index);
            name_index = asm_get_index_from_string(name.c_str());
            const ulong32 gid = node->get_global_id();
            ASMIO_GROUP_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
            ASMIO_GROUP_CHECK(ASM_MODEL::s_chip_model != nullptr && ASM_MODEL::s_ddb_proxy != nullptr,
                              "s_chip_model != NULL");
            const unsigned int chain = ASM_MODEL::s_chip_model->get_local_element_container_gid(
                static_cast<unsigned int>(gid), DEV_ELEMENT_ENUM(LEVELING_CHAIN_ELEMENT));
            element_index = static_cast<long32>(ASM_MODEL::s_ddb_proxy->get_die_info()->get_index_of_global_id(chain));
            return true;
        }
        re_iterm = node->get_single_iterm();
        ASMIO_GROUP_CHECK(re_iterm != nullptr, "re_is_useful");
    }
}

std::string ASMIO_LEVELING_DELAY_ARCH_GROUP::last_port_name_towards_ffpll(const CDB_ATOM_NODE* atom) const {
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(in(CHAIN_CLOCK_IN), 0);
    const CDB_RE_OBJECT* re_iterm = term != nullptr ? term->get_equivalent_re_iterm() : nullptr;
    std::string name;
    while (re_iterm != nullptr) {
        const CDB_RE_OBJECT* source = re_iterm->get_source();
        const CDB_RE_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
        if (node == nullptr)
            break;
        name = port_name_of(node);
        if (contains(name, "FFPLL"))
            break;
        re_iterm = node->get_single_iterm();
    }
    return name;
}

template <typename VALUE>
void ASMIO_LEVELING_DELAY_ARCH_GROUP::search_transceiver_side(CDB_ATOM_NODE* atom, bool is_sundrav_user_family,
                                                               VALUE value_of, ASMDB_SETTING_STREAMS& streams) const {
    const bool rx = ASM_MODEL::s_rx_index != -1;
    const bool tx = ASM_MODEL::s_tx_index != -1;
    if (!rx && !tx && !(atom->is_ir_fifo_userdes() && !is_sundrav_user_family))
        return;
    std::vector<int> ports;
    if (rx)
        ports.insert(ports.end(), {3378, 3367});
    if (tx)
        ports.insert(ports.end(), {3372, 3366});
    if (atom->is_ir_fifo_userdes()) {
        const CDB_ATOM_NODE* feed = get_source_atom(atom, 6858, 0);
        if (feed != nullptr && feed->is_pll_lvds_output())
            ports.insert(ports.end(), {6864, 6858});
    }
    for (int port : ports) {
        long32 bracket = -1, name_index = 0, element_index = -1;
        if (find_ffpll_source(atom, port, bracket, name_index, element_index) && group_index() == bracket)
            mux_select(static_cast<ulong32>(element_index), value_of(name_index), streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The general families

void ASMIO_LEVELING_DELAY_CHAIN_CLK_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1 || group_index() != get_leveling_clock_select(atom))
        return;
    const CDB_ATOM_NODE* source = get_source_atom(atom, CHAIN_CLOCK_IN, 0);
    mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), source != nullptr ? get_feeding_atom_kind(source) : 0,
               streams);
}

namespace {

// The duty-cycle correction of the chain's DQS (select 0) or DQ (select 1) clock: 1 means off.
void write_dcc(const ASMIO_LEVELING_DELAY_ARCH_GROUP& group, CDB_ATOM_NODE* atom, long32 select, long32 wanted,
               const std::function<void(ulong32)>& write) {
    (void)group;
    if (select != wanted)
        return;
    const bool use_dcc = asmio_read_bool(
        atom, 560, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_DUTY_CYCLE_CORRECTION, &use_DCC)");
    write(use_dcc ? 0 : 1);
}

} // namespace

void ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    write_dcc(*this, atom, get_leveling_clock_select(atom), 0,
              [&](ulong32 v) { mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), v, streams); });
}

void ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    write_dcc(*this, atom, get_leveling_clock_select(atom), 1,
              [&](ulong32 v) { mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), v, streams); });
}

void ASMIO_LEVELING_DELAY_CHAIN_POWER_SVG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1 || group_index() != get_leveling_clock_select(atom))
        return;
    mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index),
               get_source_atom(atom, CHAIN_CLOCK_IN, 0) != nullptr ? 1 : 0, streams);
}

void ASMIO_LEVELING_DELAY_CHAIN_INPUT_DELAY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    // The select is computed only for its check of the clock source.
    if (ASM_MODEL::s_leveling_index != -1)
        get_leveling_clock_select(atom);
}

void ASMIO_LEVELING_DELAY_CHAIN_PLL_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    // The phy-clock part: the one driven phy-clock output (instance 2) reaches an "FFPLL" element.
    if (ASM_MODEL::s_phyclk_index != -1 && group_index() == 2) {
        auto has_fanout = [&](unsigned short i) {
            const CDB_ATOM_OTERM* o = atom->get_output_term_by_type(out(PHY_CLOCK_OUT), i);
            return o != nullptr && cdb_is_connected(o);
        };
        if (has_fanout(2) && !has_fanout(0) && !has_fanout(1) && !has_fanout(3)) {
            unsigned long gid = ZEN_ALL_ONES;
            long32 name_index = 0;
            const CDB_RE_OBJECT* re_oterm =
                atom->get_output_term_by_type(out(PHY_CLOCK_OUT), 2)->get_equivalent_re_oterm();
            ASMIO_GROUP_CHECK(re_oterm != nullptr, "re_oterm != NULL");
            // Breadth of the search: the fan-out in order, into the nodes that carry no atom.
            std::function<bool(const CDB_RE_OBJECT*)> find = [&](const CDB_RE_OBJECT* o) {
                ASMIO_GROUP_CHECK(o != nullptr, "re_oterm != NULL");
                for (const CDB_RE_OBJECT* f : o->get_fanout()) {
                    const CDB_RE_NODE* node = f != nullptr ? f->get_my_node() : nullptr;
                    if (node == nullptr || node->is_an_atom())
                        continue;
                    const std::string name = port_name_of(node);
                    if (contains(name, "FFPLL")) {
                        gid = node->get_global_id();
                        name_index = asm_get_index_from_string(name.c_str());
                        return true;
                    }
                    if (node->get_single_oterm() != nullptr && find(node->get_single_oterm()))
                        return true;
                }
                return false;
            };
            find(re_oterm);
            ASMIO_GROUP_CHECK(gid != ZEN_ALL_ONES, "leveling_re_gid != DEV_ILLEGAL_GLOBAL_ID");
            const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
            DEV_LOCATION found;
            die->get_location(static_cast<ulong32>(gid), found);
            DEV_LOCATION location;
            for (int which : {13, 14, 15})
                if (found.location_exists(which))
                    location[which] = found.get_location(which);
            const ulong32 chain = die->get_global_id(
                location, ASM_MODEL::s_ddb_proxy->get_basic_info()->get_element_by_enum(DEV_ELEMENT_ENUM(LEVELING_CHAIN_ELEMENT)));
            mux_select(die->get_index_of_global_id(chain), static_cast<ulong32>(name_index), streams);
        }
    }
    // The leveling part.
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    if (group_index() != get_leveling_clock_select(atom) && group_index() != 2)
        return;
    const CDB_ATOM_NODE* source = get_source_atom(atom, CHAIN_CLOCK_IN, 0);
    if (source != nullptr && get_feeding_atom_kind(source) == 1)
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index),
                   static_cast<ulong32>(asm_get_index_from_string(last_port_name_towards_ffpll(atom).c_str())),
                   streams);
}

// ---------------------------------------------------------------------------------------------------------
// Sundra V

void ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_CLK_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index != -1 && group_index() == get_sundrav_leveling_clock_select(atom)) {
        const CDB_ATOM_NODE* source = get_source_atom(atom, CHAIN_CLOCK_IN, 0);
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index),
                   source != nullptr ? get_sundrav_feeding_atom_kind(source) : 0, streams);
    }
    search_transceiver_side(atom, m_is_sundrav_user_family, [](long32) { return 1ul; }, streams);
}

void ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PLL_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index != -1 && group_index() == get_sundrav_leveling_clock_select(atom)) {
        if (const CDB_ATOM_NODE* source = get_source_atom(atom, CHAIN_CLOCK_IN, 0)) {
            if (source->has_role(CDB_ATOM_ROLE_HPS))
                mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), 1, streams);
            else if (get_sundrav_feeding_atom_kind(source) == 1)
                mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index),
                           static_cast<ulong32>(asm_get_index_from_string(last_port_name_towards_ffpll(atom).c_str())),
                           streams);
        }
    }
    search_transceiver_side(atom, m_is_sundrav_user_family,
                            [](long32 name_index) { return static_cast<ulong32>(name_index); }, streams);
}

void ASMIO_MIO_LEVELING_CLK_ENA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index != -1 && group_index() == get_sundrav_leveling_clock_select(atom))
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), 1, streams);
    search_transceiver_side(atom, m_is_sundrav_user_family, [](long32) { return 1ul; }, streams);
}

void ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PHYCLK_ENA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    for (unsigned short i = 0; i < 4; ++i) {
        const CDB_ATOM_OTERM* o = atom->get_output_term_by_type(out(CHAIN_CLOCK_OUT), i);
        if (!cdb_is_connected(o))
            continue;
        for (auto f = o->begin_iterm_fanout(); f != o->end_iterm_fanout(); ++f)
            ASMIO_GROUP_CHECK(*f != nullptr && (*f)->get_my_node() != nullptr, "fanout != NULL");
    }
    mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), 1, streams);
}

CDB_ATOM_NODE* ASMIO_LEVELING_DELAY_ARCH_GROUP::find_ac_clock_sink(CDB_ATOM_NODE* atom, unsigned short& instance) const {
    CDB_ATOM_NODE* sink = nullptr;
    for (unsigned short i = 0; i < 4; ++i) {
        const CDB_ATOM_OTERM* o = atom->get_output_term_by_type(out(CHAIN_CLOCK_OUT), i);
        if (!cdb_is_connected(o))
            continue;
        for (auto f = o->begin_iterm_fanout(); f != o->end_iterm_fanout(); ++f) {
            ASMIO_GROUP_CHECK(*f != nullptr && (*f)->get_my_node() != nullptr, "fanout != NULL");
            if ((*f)->is_used_as(in(AC_CLOCK_IN)) && asmio_detail::is_clk_phase_select((*f)->get_my_node())) {
                sink = (*f)->get_my_node();
                instance = i;
            }
        }
    }
    return sink;
}

void ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    unsigned short instance = 0;
    if (find_ac_clock_sink(atom, instance) != nullptr)
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), instance, streams);
}

void ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_INVERT::process_atom(CDB_ATOM_NODE* atom,
                                                                    ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    unsigned short instance = 0;
    const CDB_ATOM_NODE* sink = find_ac_clock_sink(atom, instance);
    ulong32 value = 0;
    if (sink != nullptr && asmio_port_polarity(sink, in(AC_CLOCK_IN), 0, value))
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), value, streams);
}

void ASMIO_MIO_LEVELING_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_leveling_index == -1)
        return;
    ASMIO_GROUP_CHECK(group_type() == 4498,
                      "don't know how to process this archgroup in get_sundrav_dqs_input_port_status");
    if (group_index() != get_sundrav_leveling_clock_select(atom))
        return;
    ASMIO_GROUP_CHECK(atom->implements(in(CHAIN_CLOCK_IN)), "atom->implements(input_port)");
    ulong32 value = 0;
    if (asmio_port_polarity(atom, in(CHAIN_CLOCK_IN), 0, value))
        mux_select(static_cast<ulong32>(ASM_MODEL::s_leveling_index), value, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Related groups

void ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    if (asmio_detail::is_ddio_oe(atom) || asmio_detail::is_ddio_out(atom) ||
        (atom->is_ff() && (atom->get_mode() == 395 || atom->get_mode() == 396)))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

namespace {

// The value of a phy-clock stage: 1 for the fast stages, 0 for the slow ones.
ulong32 stage_value(int element) {
    switch (element) {
    case 1034:
    case 1037:
    case 1040:
    case 1043:
        return 1;
    case 1033:
    case 1036:
    case 1039:
    case 1042:
        return 0;
    default:
        ASMIO_GROUP_FAIL("(elem_type == DEV_ELEMENT_PHYCLK_L1FAST) || (elem_type == DEV_ELEMENT_PHYCLK_L2FAST) || "
                         "(elem_type == DEV_ELEMENT_PHYCLK_L2AFAST) || (elem_type == DEV_ELEMENT_PHYCLK_L2BFAST)");
    }
}

int element_of(const CDB_RE_NODE* node) {
    return static_cast<int>(ASM_MODEL::s_ddb_proxy->get_die_info()->get_element_enum(node->get_global_id()));
}

// The first fan-out node of a node's single output term (null at the end of the path).
const CDB_RE_NODE* next_node(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* o = node != nullptr ? node->get_single_oterm() : nullptr;
    if (o == nullptr || o->get_fanout().empty() || o->get_fanout().front() == nullptr)
        return nullptr;
    return o->get_fanout().front()->get_my_node();
}

// Whether the mux of a phy-clock stage at column x is written by the group of index i.
bool mux_written(int mux, long32 x, long32 i) {
    const bool left = x == 0 || x == 2;
    const bool middle = x == 84 || x == 94 || x == 96 || x == 102 || x == 109;
    const bool right = x == 183 || x == 195 || x == 202 || x == 206 || x == 210 || x == 225;
    ASMIO_GROUP_CHECK(left || middle || right, "Unexpected phyclk Location");
    switch (mux) {
    case 1035:
        ASMIO_GROUP_CHECK(!middle, "elem_type != DEV_ELEMENT_PHYCLK_L1MUX");
        return left ? i == 0 : i == 12;
    case 1038:
        ASMIO_GROUP_CHECK(!middle, "elem_type != DEV_ELEMENT_PHYCLK_L2MUX");
        return left ? i == 4 : i == 16;
    case 1041:
        ASMIO_GROUP_CHECK(middle, "elem_type != DEV_ELEMENT_PHYCLK_L2AMUX");
        return i == 4;
    case 1044:
        ASMIO_GROUP_CHECK(middle, "elem_type != DEV_ELEMENT_PHYCLK_L2BMUX");
        return i == 16;
    default:
        ASMIO_GROUP_FAIL("(elem_type == DEV_ELEMENT_PHYCLK_L1MUX) || (elem_type == DEV_ELEMENT_PHYCLK_L2MUX) || "
                         "(elem_type == DEV_ELEMENT_PHYCLK_L2AMUX) || (elem_type == DEV_ELEMENT_PHYCLK_L2BMUX)");
    }
}

} // namespace

void ASMIO_PHYCLK_2X1_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 i = group_index();
    // A phy-clock index outside the blocks (all ones or another negative value) has nothing to write at.
    if (ASM_MODEL::s_phyclk_index < 0 || i < 0 || i % 4 != 0)
        return;
    const ulong32 target = static_cast<ulong32>(ASM_MODEL::s_phyclk_index % 2);
    for (unsigned short n = 0; n < 4; ++n) {
        const CDB_ATOM_OTERM* o = atom->get_output_term_by_type(out(PHY_CLOCK_OUT), n);
        if (!cdb_is_connected(o))
            continue;
        const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
        DEV_LOCATION location;
        ASMIO_GROUP_CHECK(die->get_location(static_cast<ulong32>(atom->get_location_index()), location),
                          "elem_desc != NULL");
        const long32 x = location.get_location(13);
        const CDB_RE_OBJECT* re_oterm = o->get_equivalent_re_oterm();
        const CDB_RE_NODE* buffer = re_oterm != nullptr && !re_oterm->get_fanout().empty() && re_oterm->get_fanout().front()
                                        ? re_oterm->get_fanout().front()->get_my_node()
                                        : nullptr;
        ASMIO_GROUP_CHECK(buffer != nullptr && element_of(buffer) == 1076, "elem_type == DEV_ELEMENT_PHY_CLKBUF_OUTPUT");
        const CDB_RE_OBJECT* buffer_out = buffer->get_single_oterm();
        if (buffer_out == nullptr)
            continue;
        for (const CDB_RE_OBJECT* f : buffer_out->get_fanout()) {
            const CDB_RE_NODE* stage = f != nullptr ? f->get_my_node() : nullptr;
            while (stage != nullptr && element_of(stage) != 1032) {
                const ulong32 value = stage_value(element_of(stage));
                const CDB_RE_NODE* mux = next_node(stage);
                ASMIO_GROUP_CHECK(mux != nullptr, "(elem_type == DEV_ELEMENT_PHYCLK_L1MUX) || (elem_type == "
                                                  "DEV_ELEMENT_PHYCLK_L2MUX) || (elem_type == "
                                                  "DEV_ELEMENT_PHYCLK_L2AMUX) || (elem_type == "
                                                  "DEV_ELEMENT_PHYCLK_L2BMUX)");
                if (mux_written(element_of(mux), x, i))
                    mux_select(target, value, streams);
                stage = next_node(mux);
            }
        }
    }
}

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(2614, 2614, ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK),
    ASMIO_ROW(2770, 2770, ASMIO_LEVELING_DELAY_CHAIN_CLK_SEL),
    ASMIO_ROW(2771, 2771, ASMIO_LEVELING_DELAY_CHAIN_PLL_SEL),
    ASMIO_ROW(2772, 2772, ASMIO_LEVELING_DELAY_CHAIN_INPUT_DELAY),
    ASMIO_ROW(2773, 2773, ASMIO_LEVELING_DELAY_CHAIN_POWER_SVG),
    ASMIO_ROW(2777, 2777, ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC),
    ASMIO_ROW(2778, 2778, ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC),
    ASMIO_ROW(3197, 3197, ASMIO_PHYCLK_2X1_MUX),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(2614, 2614, ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK),
    ASMIO_ROW_FLAG(2693, 2693, ASMIO_MIO_LEVELING_CLK_ENA),
    ASMIO_ROW(2699, 2699, ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PHYCLK_ENA),
    ASMIO_ROW(2700, 2700, ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_INVERT),
    ASMIO_ROW(2701, 2701, ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_SEL),
    ASMIO_ROW_FLAG(2704, 2704, ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_CLK_SEL),
    ASMIO_ROW_FLAG(2706, 2706, ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PLL_SEL),
    ASMIO_ROW(4498, 4498, ASMIO_MIO_LEVELING_PROGRAMMABLE_INVERT),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace

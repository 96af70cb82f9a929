// The inter-quad TX/RX clock selects and buffers, the inter-quad clock buffers and the PCLK clock buffer.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_iqtxrx.h"
#include "asmgx_groups.h"
#include "asmgx_rlxiv_export.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <functional>

using namespace asmgx;

namespace {

constexpr int RE_IQTXRX = 548;

int family() {
    return static_cast<int>(ASM_MODEL::s_base_family);
}

int re_type(const CDB_RE_NODE* node) {
    return static_cast<int>(node->get_re_type());
}

// The nodes at the ends of a node's fan-out edges, in order.
std::vector<CDB_RE_NODE*> edge_nodes(const CDB_RE_NODE* node) {
    std::vector<CDB_RE_NODE*> nodes;
    for (auto it = node->begin_oterm(); it != node->end_oterm(); ++it)
        for (const CDB_RE_OBJECT* edge : (*it)->get_fanout())
            if (edge != nullptr && edge->get_my_node() != nullptr)
                nodes.push_back(edge->get_my_node());
    return nodes;
}

// An IQTXRX element: its gid, row and line, each required.
struct IQTXRX {
    unsigned int gid = ILLEGAL_GID;
    long32 y = 0;
    ulong32 index = 0xFFFFFFFFu;
};

IQTXRX iqtxrx_of(const CDB_RE_NODE* node, const char* illegal) {
    IQTXRX element;
    element.gid = static_cast<unsigned int>(node->get_global_id());
    if (element.gid == ILLEGAL_GID)
        ASMGX_ERROR(illegal);
    const DEV_LOCATION location = asmgx_location_of(element.gid);
    element.y = asmgx_coordinate(location, DEV_LOCATION_Y, "location.location_exists(DEV_LOCATION_Y)");
    element.index = static_cast<ulong32>(
        asmgx_coordinate(location, DEV_LOCATION_INDEX, "location.location_exists(DEV_LOCATION_INDEX)"));
    return element;
}

// The destination: the first node of the routing type on the fan-out of the atom's output; null when
// the atom has no such output, it drives nothing or reaches no node of that type.
const CDB_RE_NODE* destination_of(const CDB_ATOM_NODE* atom, int output_port, int dest_re_type,
                                  unsigned short literal) {
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(output_port), literal);
    if (oterm == nullptr || !oterm->has_fanout())
        return nullptr;
    const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    ASMGX_CHECK(re_oterm != NULL);
    for (const CDB_RE_OBJECT* edge : re_oterm->get_fanout()) {
        const CDB_RE_NODE* node = edge != nullptr ? edge->get_my_node() : nullptr;
        if (node != nullptr && re_type(node) == dest_re_type) {
            if (!node->is_an_interconnect())
                ASMGX_ERROR("dest_re_node->is_an_interconnect()");
            return node;
        }
    }
    return nullptr;
}

void check_ports(int output_port, int dest_re_type) {
    if (output_port == 9983)
        ASMGX_ERROR("output_port_type != DB_MAX_OUTPUT_PORT_TYPE");
    if (dest_re_type == 1997)
        ASMGX_ERROR("dest_re_type != CDB_RE_ILLEGAL_TYPE");
}

// The second IQTXRX element after `first`: among the elements two steps downstream, the last one met,
// except that one on the first element's line is kept over later ones on other lines; the search ends
// after the first container node that gave a candidate. `candidate` carries over between calls.
bool find_second(const CDB_RE_NODE* from, const IQTXRX& first, IQTXRX& candidate) {
    for (const CDB_RE_NODE* container_node : from->get_fanout_nodes()) {
        bool found = false;
        for (const CDB_RE_NODE* node : edge_nodes(container_node)) {
            if (re_type(node) != RE_IQTXRX)
                continue;
            const IQTXRX element = iqtxrx_of(node, "gid != DEV_ILLEGAL_GLOBAL_ID");
            if (found && candidate.index == first.index && element.index != first.index)
                continue;
            candidate = element;
            found = true;
        }
        if (found)
            return true;
    }
    return false;
}

// Records the segments of the first element (and of a second on the same line) in the quad.
void mark_segments(unsigned int quad, const IQTXRX& first, bool found, const IQTXRX& candidate) {
    ASMGX_MODEL_BASE_SHARED* shared = asmgx_shared_model();
    if (!found) {
        shared->use_segment(quad, first.gid, ASMGX_SEGMENT_STATE_USED);
        return;
    }
    if (candidate.y == first.y)
        ASMGX_ERROR("iqtxrx2_y_location != iqtxrx1_y_location");
    const ASMGX_SEGMENT_ENUM direction =
        first.y < candidate.y ? ASMGX_SEGMENT_DXN_UP : ASMGX_SEGMENT_DXN_DOWN;
    shared->use_segment(quad, first.gid, direction);
    if (candidate.index == first.index)
        shared->use_segment(quad, candidate.gid, direction);
}

unsigned int quad_of_atom(const CDB_ATOM_NODE* atom) {
    return asmgx_container_of(static_cast<unsigned int>(atom->get_location_index()), ELEMENT_QUAD);
}

// The block type's output port, destination routing type, preset value and text.
struct IQTXRX_ROW {
    int block_type;
    int output_port;
    int dest_re_type;
    unsigned preset;
    const char* text;
};
const IQTXRX_ROW IQTXRX_ROWS[] = {
    {220, 22, 557, 1, "unknown arch_type for IQTXRX archgroup"},
    {222, 22, 561, 1, "unknown arch_type for IQTXRX archgroup"},
    {221, 22, 556, 3, "unknown arch_type for TX PMA IQTXRX archgroup"},
    {223, 22, 560, 3, "unknown arch_type for TX PMA IQTXRX archgroup"},
    {218, 22, 559, 2, "unknown arch_type for TX/RX PCS IQTXRX archgroup"},
    {219, 22, 558, 4, "unknown arch_type for TX/RX PCS IQTXRX archgroup"},
    {240, 398, 572, 2, "unknown arch_type for ENHANCED CLKDIV IQTXRX archgroup"},
    {69, 398, 572, 0, "unknown arch_type for CMU IQTXRX archgroup"},
};

// The quad type of the quad of an element (base family 32).
int quad_type_of(unsigned int gid) {
    if (gid == ILLEGAL_GID)
        ASMGX_ERROR("gid != DEV_ILLEGAL_GLOBAL_ID");
    unsigned int quad_gid = gid;
    if (static_cast<int>(asmgx_die_info()->get_element_enum(gid)) != ELEMENT_QUAD) {
        quad_gid = gx_model()->get_container_device_gid(gid, DEV_ELEMENT_ENUM(ELEMENT_QUAD));
        if (quad_gid == ILLEGAL_GID)
            ASMGX_ERROR("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    }
    ASMGX_ATOM_INFO info;
    gx_model()->get_rlxiv_model()->get_physical_hssi_information(quad_gid, info);
    return info.quad_type;
}

// The RLX IV rule of the instances that serve a quad type: quad type 0 by the upper half of the
// instances, types 1 and 2 by the lower half, other types by all.
bool rlxiv_in_scope(unsigned int gid, long32 arch_index, long32 instances, const char* range_text) {
    if (arch_index < 0 || arch_index >= instances)
        ASMGX_ERROR(range_text);
    const int quad_type = quad_type_of(gid);
    const bool upper = arch_index >= instances / 2;
    if (quad_type == 0)
        return upper;
    if (quad_type == 1 || quad_type == 2)
        return !upper;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The selects

void ASMGX_IQTXRX_SEL_STRATEGY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    resolve_atom(atom, &index, &type);
    if (index == -1)
        return;
    const int block_type = static_cast<int>(type);
    for (const IQTXRX_ROW& row : IQTXRX_ROWS) {
        if (row.block_type != block_type)
            continue;
        if (block_type == BLOCK_CMU && own_index() != 0)
            return;
        if (static_cast<int>(m_asmdb_arch_group->get_type()) != 1173)
            ASMGX_ERROR(row.text);
        bool set_bit = false;
        unsigned result = row.preset;
        find_iqtxrx_segments(atom, row.output_port, row.dest_re_type, 0, &set_bit, &result);
        if (set_bit)
            mux_select(static_cast<ulong32>(index), result, streams);
        return;
    }
}

void ASMGX_IQTXRX_SEL_MZX_STRATEGY::resolve_atom(const CDB_ATOM_NODE* atom, long32* index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    *index = -1;
    *type = BT(0);
    const int bt = own_block_type();
    long32 atom_index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE atom_type = BT(0);
    gx_model()->get_index_and_type(atom, &atom_index, &atom_type);
    const int at = static_cast<int>(atom_type);
    bool match = false;
    if (atom->is_hssi_clock_divider())
        match = at == 240 && bt == 234;
    else if (atom->is_hssi_rx_pcs() || atom->is_hssi_tx_pcs())
        match = bt == 230;
    else if (atom->is_hssi_rx_pma())
        match = bt == (at == 220 ? 230 : 234);
    else if (atom->is_hssi_tx_pma())
        match = bt == (at == 221 ? 230 : 234);
    if (!match || !is_quad_in_scope(static_cast<unsigned int>(atom->get_location_index())))
        return;
    if (atom_index == -1)
        ASMGX_ERROR("atom_index != -1");
    const long32 converted = asmgx_shared_model()->convert_index(atom_index, atom_type, BT(bt));
    if (converted == -1)
        ASMGX_ERROR("Unable to convert index");
    *index = converted;
    *type = atom_type;
}

bool ASMGX_IQTXRX_SEL_MZX_STRATEGY::is_quad_in_scope(unsigned int gid) const {
    if (!m_is_rlxiv)
        return true;
    return rlxiv_in_scope(gid, own_index(), 4, "(arch_index >= 0) && (arch_index < 4)");
}

void ASMGX_IQTXRX_SEL_MZX_STRATEGY::find_iqtxrx_segments(CDB_ATOM_NODE* atom, int output_port,
                                                         int dest_re_type, unsigned short literal,
                                                         bool* set_bit, unsigned*) {
    check_ports(output_port, dest_re_type);
    if (set_bit == nullptr)
        ASMGX_ERROR("set_bit != NULL");
    *set_bit = false;
    const ulong32 line = static_cast<ulong32>(own_index() < 0 ? 0 : own_index() % 2);
    ulong32 channel_index = 0xFFFFFFFFu;
    if (!asmgx_read_uint(atom, 39, &channel_index))
        ASMGX_ERROR(ILLEGAL_HSSI_STATE);
    ASMGX_CHECK(channel_index < 6);
    const CDB_RE_NODE* dest_re_node = destination_of(atom, output_port, dest_re_type, literal);
    if (dest_re_node == nullptr)
        return;
    const CDB_RE_NODE* iqtxrx_re_node = nullptr;
    IQTXRX first;
    for (const CDB_RE_NODE* container_node : dest_re_node->get_fanout_nodes()) {
        for (const CDB_RE_NODE* node : edge_nodes(container_node)) {
            if (re_type(node) != RE_IQTXRX)
                continue;
            const IQTXRX element = iqtxrx_of(node, "iqtxrx1_gid != DEV_ILLEGAL_GLOBAL_ID");
            if (element.index == line) {
                first = element;
                iqtxrx_re_node = node;
                break;
            }
        }
        if (iqtxrx_re_node != nullptr)
            break;
    }
    if (iqtxrx_re_node == nullptr)
        return;
    const unsigned int quad = quad_of_atom(atom);
    IQTXRX candidate;
    const bool found = find_second(iqtxrx_re_node, first, candidate);
    mark_segments(quad, first, found, candidate);
    *set_bit = true;
}

void ASMGX_IQTXRX_SEL_MZX_STRATEGY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (own_block_type() != 234)
        return;
    const ulong32 line = own_index() % 2 != 0 ? 1 : 0;
    const std::vector<unsigned int> plls =
        asmgx_die_elements(ELEMENT_PAIRED_PLL, "pll_elem_desc != NULL", "pll_gid != DEV_ILLEGAL_GLOBAL_ID");
    ASMGX_MODEL_BASE_SHARED* shared = asmgx_shared_model();
    for (unsigned int pll_gid : plls) {
        long32 channel_num = -1;
        asmgx_die_info()->get_int_data(pll_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_num);
        if (!(channel_num < 4 && channel_num > -1))
            ASMGX_ERROR("(channel_num < 4) && (channel_num > -1)");
        bool cmu_channel = false;
        asmgx_die_info()->get_bool_data(pll_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &cmu_channel);
        if (!cmu_channel || channel_num != 0 || !is_quad_in_scope(pll_gid))
            continue;
        const unsigned int quad = asmgx_container_of(pll_gid, ELEMENT_QUAD);
        if (shared->get_segment_state(quad, line, 0) == ASMGX_SEGMENT_STATE_UNUSED &&
            shared->get_segment_state(quad, line, 1) == ASMGX_SEGMENT_STATE_UNUSED)
            mux_select(static_cast<ulong32>(gx_model()->get_index(pll_gid, BT(234))), 4, streams);
    }
}

void ASMGX_IQTXRX_SEL_LUMETRA_STRATEGY::find_iqtxrx_segments(CDB_ATOM_NODE* atom, int output_port,
                                                             int dest_re_type, unsigned short literal,
                                                             bool* set_bit, unsigned* result) {
    check_ports(output_port, dest_re_type);
    if (set_bit == nullptr)
        ASMGX_ERROR("set_bit != NULL");
    if (result == nullptr)
        ASMGX_ERROR("result != NULL");
    *set_bit = false;
    *result = 0;
    const CDB_RE_NODE* dest_re_node = destination_of(atom, output_port, dest_re_type, literal);
    if (dest_re_node == nullptr)
        return;
    IQTXRX first;
    IQTXRX candidate;
    bool any_candidate = false;
    bool last_found = false;
    unsigned int quad = ILLEGAL_GID;
    // The second-element step for a node after the current first element.
    auto second_step = [&](const CDB_RE_NODE* node) {
        quad = quad_of_atom(atom);
        if (first.index == 0xFFFFFFFFu)
            ASMGX_ERROR("iqtxrx1_index != ::NEG1");
        last_found = find_second(node, first, candidate);
        if (last_found && first.index == 0xFFFFFFFFu)
            ASMGX_ERROR("iqtxrx1_index != static_cast<DWORD>(-1)");
        any_candidate = any_candidate || last_found;
        mark_segments(quad, first, last_found, candidate);
    };
    for (const CDB_RE_NODE* container_node : dest_re_node->get_fanout_nodes()) {
        bool first_met = false;
        for (const CDB_RE_NODE* node : edge_nodes(container_node)) {
            if (re_type(node) == RE_IQTXRX) {
                first = iqtxrx_of(node, "iqtxrx1_gid != DEV_ILLEGAL_GLOBAL_ID");
                // The mask holds one bit per line.
                if (first.index >= 32)
                    ASMGX_ERROR(
                        "the device data numbers an IQTXRX line of 32 or more, which the line mask cannot "
                        "hold");
                *result |= 1u << first.index;
                first_met = true;
                *set_bit = true;
                second_step(node);
            } else if (first_met) {
                second_step(node);
            } else if (any_candidate) {
                mark_segments(quad, first, last_found, candidate);
            }
        }
    }
}

void ASMGX_IQTXRX_SEL_LUMETRA_STRATEGY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (own_block_type() != BLOCK_CMU || own_index() != 1)
        return;
    // The die's CMUs are the shared families' CMU elements: Lumetra's quads hold no CMU of the oldest
    // family's kind, so walking those would find none on any Lumetra die.
    const std::vector<unsigned int> cmus =
        asmgx_die_elements(ELEMENT_SHARED_CMU, "cmu_elem_desc != NULL", "cmu_gid != DEV_ILLEGAL_GLOBAL_ID");
    ASMGX_MODEL_BASE_SHARED* shared = asmgx_shared_model();
    for (unsigned int cmu_gid : cmus) {
        const unsigned int quad = asmgx_container_of(cmu_gid, ELEMENT_QUAD);
        ulong32 mask = 0;
        for (ulong32 line = 0; line < shared->get_total_num_iqtxrxclk() && line < 32; ++line)
            if (shared->get_segment_state(quad, line, 0) == ASMGX_SEGMENT_STATE_UNUSED &&
                shared->get_segment_state(quad, line, 1) == ASMGX_SEGMENT_STATE_UNUSED)
                mask |= 1u << line;
        mux_select(static_cast<ulong32>(gx_model()->get_index(cmu_gid, BT(BLOCK_CMU))), mask, streams);
    }
}

ASMGX_IQTXRX_SEL::ASMGX_IQTXRX_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMGX_ARCH_GROUP(nullptr) {
    switch (family()) {
    case 32:
    case 42:
    case 50:
        m_strategy = std::make_unique<ASMGX_IQTXRX_SEL_MZX_STRATEGY>(arch_group, family() == 32);
        break;
    case 44:
        m_strategy = std::make_unique<ASMGX_IQTXRX_SEL_LUMETRA_STRATEGY>(arch_group);
        break;
    default:
        ASMGX_ERROR("unknown family for ASMGX_IQTXRX_SEL");
    }
}

ASMGX_IQTXRX_SEL::~ASMGX_IQTXRX_SEL() = default;

// The strategy writes for the wrapper, into the wrapper's subspace when the factory marked it so.
void ASMGX_IQTXRX_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (m_is_subspace_group)
        m_strategy->set_in_subspace();
    m_strategy->process_atom(atom, streams);
}

void ASMGX_IQTXRX_SEL::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (m_is_subspace_group)
        m_strategy->set_in_subspace();
    m_strategy->process_end_of_phase(streams);
}

// ---------------------------------------------------------------------------------------------------------
// The per-quad tables and the buffers

long32 asmgx::asmgx_quad_record_setting(const ASMDB_DIRT* table, long32 y, const char* record_text,
                                        const char* missing_text) {
    std::vector<const ASMDB_DIRT*> records;
    table->get_children(records);
    for (const ASMDB_DIRT* record : records) {
        if (record == nullptr || !record->is_inner_node())
            ASMGX_ERROR(record_text);
        const ASMDB_DIRT* row_offset_dirt = record->get_child(ASMDB_DIRT_TYPE(13));
        if (row_offset_dirt == nullptr || !row_offset_dirt->is_integer_node())
            ASMGX_ERROR("(row_offset_dirt != NULL) && row_offset_dirt->is_integer_node()");
        if (row_offset_dirt->get_integer(0) != y)
            continue;
        const ASMDB_DIRT* settings_dirt = record->get_child(ASMDB_DIRT_TYPE(24));
        if (settings_dirt == nullptr || !settings_dirt->is_integer_node())
            ASMGX_ERROR("(settings_dirt != NULL) && settings_dirt->is_integer_node()");
        return settings_dirt->get_integer(0);
    }
    ASMGX_ERROR(missing_text);
}

const ASMDB_DIRT* asmgx::asmgx_group_table(const ASMDB_ARCH_GROUP_BASE* arch_group) {
    const ASMDB_DIRT* main_dirt = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, arch_group);
    if (main_dirt == nullptr || !main_dirt->is_inner_node())
        ASMGX_ERROR("(main_dirt != NULL) && main_dirt->is_inner_node()");
    return main_dirt;
}

namespace {

// Writes the per-quad table's setting at each element's position (elements `in_scope` rejects are passed
// over).
void write_per_quad_table(ASMGX_ARCH_GROUP&, const ASMDB_ARCH_GROUP_BASE* arch_group, int element,
                          const char* missing_text, const std::function<bool(unsigned int)>& in_scope,
                          const std::function<void(ulong32, ulong32)>& write) {
    const std::vector<unsigned int> quads = asmgx_die_elements(element, "quad_elem_desc != NULL");
    const ASMDB_DIRT* table = asmgx_group_table(arch_group);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!in_scope(quads[i]))
            continue;
        const long32 y = asmgx_location_of(quads[i])[DEV_LOCATION_Y];
        write(static_cast<ulong32>(i),
              static_cast<ulong32>(asmgx_quad_record_setting(
                  table, y, "(iq_dirt != NULL) && iq_dirt->is_inner_node()", missing_text)));
    }
}

bool mzx_pair(ASMGX_SEGMENT_ENUM s0, ASMGX_SEGMENT_ENUM s1, unsigned int quad, ulong32* value) {
    const int a = static_cast<int>(s0);
    const int b = static_cast<int>(s1);
    if (a == 4 && b == 4)
        *value = asmgx_shared_model()->get_unused_dxn(quad);
    else if (a == 4 && (b == 1 || b == 5))
        *value = 2;
    else if ((a == 5 && b == 4) || (a == 1 && b == 1) || (a == 2 && b == 4))
        *value = 1;
    else if ((a == 5 && (b == 5 || b == 1)) || (a == 2 && (b == 1 || b == 5)))
        *value = 0;
    else if (a == 2 && b == 2)
        *value = 2;
    else
        return false;
    return true;
}

bool lumetra_pair(ASMGX_SEGMENT_ENUM s0, ASMGX_SEGMENT_ENUM s1, unsigned int quad, ulong32* value) {
    const int a = static_cast<int>(s0);
    const int b = static_cast<int>(s1);
    if (a == 4 && b == 4)
        *value = asmgx_shared_model()->get_unused_dxn(quad);
    else if ((a == 4 && b == 5) || (a == 2 && b == 2))
        *value = 2;
    else if ((a == 5 && b == 4) || (a == 1 && b == 1))
        *value = 1;
    else if (a == 5 && b == 5)
        *value = 0;
    else
        return false;
    return true;
}

} // namespace

void ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_STRATEGY::write_line_buffers(ulong32 line, PAIR_VALUE pair_value,
                                                                     ASMDB_SETTING_STREAMS& streams) {
    const std::vector<unsigned int> quads = asmgx_die_elements(ELEMENT_QUAD, "quad_elem_desc != NULL");
    ASMGX_MODEL_BASE_SHARED* shared = asmgx_shared_model();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!in_scope(quads[i]))
            continue;
        ulong32 value = 0;
        if (!pair_value(shared->get_segment_state(quads[i], line, 0),
                        shared->get_segment_state(quads[i], line, 1), quads[i], &value))
            ASMGX_ERROR("Illegal IQTXRX configuration.");
        mux_select(static_cast<ulong32>(i), value, streams);
    }
}

bool ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_MZX_STRATEGY::is_quad_in_scope(unsigned int gid) const {
    if (!m_is_rlxiv)
        return true;
    return rlxiv_in_scope(gid, own_index(), 6, "(arch_index >= 0) && (arch_index < 6)");
}

void ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_MZX_STRATEGY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    asmgx_die_elements(ELEMENT_QUAD, "quad_elem_desc != NULL");
    const long32 k = own_index();
    if (k == 0 || k == 3) {
        write_per_quad_table(
            *this, m_asmdb_arch_group, ELEMENT_QUAD, "failed to find QUAD data for IQTXRXCLK processing",
            [this](unsigned int gid) { return is_quad_in_scope(gid); },
            [&](ulong32 i, ulong32 value) { mux_select(i, value, streams); });
        return;
    }
    write_line_buffers(static_cast<ulong32>(k % 3 - 1), mzx_pair, streams);
}

void ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_LUMETRA_STRATEGY::process_end_of_phase(
    ASMDB_SETTING_STREAMS& streams) {
    write_line_buffers(static_cast<ulong32>(own_index()), lumetra_pair, streams);
}

ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS::ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_ARCH_GROUP(nullptr) {
    switch (family()) {
    case 32:
    case 42:
    case 50:
        m_strategy =
            std::make_unique<ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_MZX_STRATEGY>(arch_group, family() == 32);
        break;
    case 44:
        m_strategy = std::make_unique<ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS_LUMETRA_STRATEGY>(arch_group);
        break;
    default:
        ASMGX_ERROR("unknown family for ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS");
    }
}

ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS::~ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS() = default;

void ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (m_is_subspace_group)
        m_strategy->set_in_subspace();
    m_strategy->process_end_of_phase(streams);
}

ASMGX_INTERQUAD_CLOCK_BUFFERS::ASMGX_INTERQUAD_CLOCK_BUFFERS(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_ARCH_GROUP(arch_group),
      m_quad_element(static_cast<int>(asmgx_family_flags("ASMGX_INTERQUAD_CLOCK_BUFFERS",
                                                         {{6, 587}, {32, 397}, {42, 397}, {50, 397}}))) {}

void ASMGX_INTERQUAD_CLOCK_BUFFERS::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    write_per_quad_table(
        *this, m_asmdb_arch_group, m_quad_element, "failed to find QUAD/CMU data for IQCLK processing",
        [](unsigned int) { return true; }, [&](ulong32 i, ulong32 value) { mux_select(i, value, streams); });
}

// ---------------------------------------------------------------------------------------------------------
// The PCLK clock buffer

ASMGX_PMA_ENABLE_PCLK_CLKBUF::ASMGX_PMA_ENABLE_PCLK_CLKBUF(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_ARCH_GROUP(arch_group) {
    switch (family()) {
    case 32:
        m_is_rlxiv = true;
        break;
    case 42:
        break;
    case 50:
        m_check_clkbuf_input = gx_model()->get_mzx_model()->is_mzxpx5_rev_a();
        break;
    default:
        ASMGX_ERROR("unknown family for ASMGX_PMA_ENABLE_PCLK_CLKBUF");
    }
}

void ASMGX_PMA_ENABLE_PCLK_CLKBUF::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    resolve_index(atom, &index, &type);
    const int block_type = static_cast<int>(type);
    static const int BLOCK_TYPES[] = {218, 219, 220, 221, 222, 223, 240};
    if (index == -1 ||
        std::find(std::begin(BLOCK_TYPES), std::end(BLOCK_TYPES), block_type) == std::end(BLOCK_TYPES))
        return;
    const bool driven = is_iqtxrx_driven(atom, block_type);
    if (m_is_rlxiv) {
        const long32 arch_index = m_asmdb_arch_group->get_index();
        ASMGX_CHECK(arch_index != -1);
        const int quad_type = quad_type_of(static_cast<unsigned int>(atom->get_location_index()));
        if ((quad_type == 0 && arch_index == 0) || (quad_type != 0 && arch_index == 1))
            return;
    }
    if (driven)
        mux_select(static_cast<ulong32>(index), 1, streams);
}

bool ASMGX_PMA_ENABLE_PCLK_CLKBUF::is_iqtxrx_driven(const CDB_ATOM_NODE* atom, int block_type) const {
    int port = 22;
    int routing = 0;
    switch (static_cast<int>(m_asmdb_arch_group->get_type())) {
    case 1900:
        routing = 559;
        break;
    case 1901:
        routing = block_type == 220 ? 557 : 561;
        break;
    case 1902:
        routing = 558;
        break;
    case 1903:
        routing = block_type == 221 ? 556 : 560;
        break;
    case 1904:
        routing = 572;
        port = 398;
        break;
    default:
        ASMGX_ERROR("Unknown arch_type for ASMGX_PMA_ENABLE_PCLK_CLKBUF archgroup");
    }
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(port), 0);
    if (oterm == nullptr || !oterm->has_fanout())
        return false;
    const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    if (re_oterm == nullptr)
        return false;
    // Atoms on the fan-out are passed over: only routing elements carry the clock on.
    for (const CDB_RE_OBJECT* edge : re_oterm->get_fanout()) {
        const CDB_RE_NODE* node = edge != nullptr ? edge->get_my_node() : nullptr;
        if (node == nullptr || node->is_an_atom())
            continue;
        if (re_type(node) == routing) {
            if (m_check_clkbuf_input)
                check_clkbuf_route(edge);
            return true;
        }
    }
    return false;
}

void ASMGX_PMA_ENABLE_PCLK_CLKBUF::check_clkbuf_route(const CDB_RE_OBJECT* fanout_iterm) const {
    ASMGX_CHECK(fanout_iterm != NULL);
    // The first element of a type at one of two places among the elements two steps downstream.
    auto find = [](const CDB_RE_NODE* from, int type, long32 y, long32 z,
                   long32 index) -> const CDB_RE_NODE* {
        for (const CDB_RE_NODE* container_node : from->get_fanout_nodes())
            for (const CDB_RE_NODE* node : edge_nodes(container_node)) {
                if (re_type(node) != type)
                    continue;
                const DEV_LOCATION location =
                    asmgx_location_of(static_cast<unsigned int>(node->get_global_id()));
                const long32 x = location[DEV_LOCATION_X];
                if ((x == 0 || x == 185) && location[DEV_LOCATION_Y] == y && location[DEV_LOCATION_Z] == z &&
                    location[DEV_LOCATION_INDEX] == index)
                    return node;
            }
        return nullptr;
    };
    const CDB_RE_NODE* clkbuf = find(fanout_iterm->get_my_node(), 555, 9, 0, 14);
    if (clkbuf != nullptr && find(clkbuf, 426, 26, 127, 0) != nullptr)
        ASMGX_ERROR("Invalid CDB_RE_CLKBUF_IN_ENUM");
}

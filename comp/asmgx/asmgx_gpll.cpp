// The GPLL clock buffers between quads.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pll"
#include "asmgx_gpll.h"
#include "asmgx_groups.h"
#include "asmgx_iqtxrx.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_die_info.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <stdexcept>

using namespace asmgx;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_debug_gpll_clk"};

constexpr int RE_IQGPLLCLK = 550;
constexpr int RE_PLLBUF = 37;
constexpr unsigned int ALL_ONES = 0xFFFFFFFFu;

int re_type(const CDB_RE_NODE* node) {
    return static_cast<int>(node->get_re_type());
}

// The node that drives a routing node's single input; null when there is none.
const CDB_RE_NODE* source_of(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* iterm = node->get_single_iterm();
    const CDB_RE_OBJECT* source = iterm != nullptr ? iterm->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}

struct XY {
    long32 x;
    long32 y;
};
XY xy_of(unsigned int gid, const char* x_text, const char* y_text) {
    const DEV_LOCATION location = asmgx_location_of(gid);
    return {asmgx_coordinate(location, DEV_LOCATION_X, x_text),
            asmgx_coordinate(location, DEV_LOCATION_Y, y_text)};
}

// The pieces of a quad's setting: segment state -> value, buffer state -> value.
ulong32 segment_value(unsigned int state, ulong32 up) {
    if (state == 0)
        return 0;
    if (state == 1)
        return up;
    if (state == 2)
        return up * 2;
    ASMGX_ERROR("Attempted to set buffer to an invalid state");
}
ulong32 buffer_value(unsigned int state, ulong32 on) {
    if (state == 0)
        return 0;
    if (state == 3)
        return on;
    ASMGX_ERROR("Attempted to set buffer to an invalid state");
}
const char* segment_text(unsigned int state, bool own_row) {
    if (state == 0)
        return own_row ? "[||]----" : "[||]--";
    if (state == 1)
        return own_row ? "[>>]----" : "[>>]--";
    if (state == 2)
        return own_row ? "[<<]----" : "[<<]--";
    ASMGX_ERROR("Attempted to set buffer to an invalid state");
}
const char* buffer_text(unsigned int state) {
    if (state == 0)
        return "[=]--";
    if (state == 3)
        return "[+]--";
    ASMGX_ERROR("Attempted to set buffer to an invalid state");
}

} // namespace

ASMGX_PLL_GPLL_CLOCK_BUFFERS::ASMGX_PLL_GPLL_CLOCK_BUFFERS(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_DEVICE_WIDE_GROUP(arch_group) {
    gpll_buffer_cache.clear();
    asmgx_family_flags("ASMGX_PLL_GPLL_CLOCK_BUFFERS", {{32, 0}, {42, 0}, {44, 0}, {50, 0}});
    init_buffer_cache();
}

ASMGX_PLL_GPLL_CLOCK_BUFFERS::~ASMGX_PLL_GPLL_CLOCK_BUFFERS() {
    gpll_buffer_cache.clear();
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::init_buffer_cache() {
    if (ASM_MODEL::s_ddb_proxy == nullptr || ASM_MODEL::s_ddb_proxy->get_basic_info() == nullptr)
        ASMGX_ERROR("basic_info != NULL");
    const std::vector<unsigned int> quads = asmgx_die_elements(ELEMENT_QUAD, "quad_desc != NULL");
    if (quads.empty())
        ASMGX_ERROR("num_quads > 0");
    for (unsigned int gid : quads)
        gpll_buffer_cache.emplace(gid, ASMGX_GPLL_QUAD_BUFFERS());
}

// Each phase starts from unused, unbuffered quads: a second phase decides from its own atoms.
void ASMGX_PLL_GPLL_CLOCK_BUFFERS::start_phase() {
    gpll_buffer_cache.clear();
    init_buffer_cache();
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    *index = -1;
    *type = BT(0);
    if (!atom->is_hssi_pll())
        return;
    long32 atom_index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE atom_type = BT(0);
    gx_model()->get_index_and_type(atom, &atom_index, &atom_type);
    const int t = static_cast<int>(atom_type);
    if (t != 230 && t != 232 && t != 234)
        return;
    if (atom_index == -1)
        ASMGX_ERROR("atom_index != -1");
    *index = atom_index;
    *type = atom_type;
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    resolve_index(atom, &index, &type);
    if (index == -1)
        return;
    if (static_cast<int>(m_asmdb_arch_group->get_type()) != 1135)
        ASMGX_ERROR("unknown arch_type for GX_PLL_GPLL_CLOCK_BUFFERS archgroup");
    process_pll_atom(atom);
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::process_pll_atom(CDB_ATOM_NODE* pll_atom) {
    ASMGX_CHECK(pll_atom != NULL);
    ASMGX_CHECK(pll_atom->is_hssi_pll());
    const CDB_ATOM_NODE* cmu_atom = gx_model()->get_corresponding_cmu_atom(pll_atom);
    asmgx_require_cmu(cmu_atom, pll_atom);
    asmgx_cmu_map_size(cmu_atom, 5, 10,
                       "Found inconsistent CMU_PLL physical <--> logical mapping vector size");
    ulong32 p = 0;
    if (!asmgx_read_uint(pll_atom, 39, &p))
        ASMGX_ERROR("Illegal HSSI PLL atom state");
    int k = -1;
    for (int element = static_cast<int>(10 * p); element < static_cast<int>(10 * p + 10); ++element) {
        int value = 0;
        if (!asmgx_read_enum_vector_entry(cmu_atom, 5, element, &value))
            ASMGX_ERROR(ILLEGAL_HSSI_STATE);
        if (value == 10) {
            k = element;
            break;
        }
    }
    if (k == -1)
        return;
    const CDB_ATOM_ITERM* iterm =
        pll_atom->get_input_term_by_type(IP(7), static_cast<unsigned short>(k % 10));
    if (iterm == nullptr || !cdb_is_connected(iterm))
        return;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    for (;;) {
        const CDB_RE_OBJECT* re_oterm = re_iterm->get_source();
        ASMGX_CHECK(re_oterm != NULL);
        const CDB_RE_NODE* node = re_oterm->get_my_node();
        ASMGX_CHECK(node != NULL);
        // The walk reaches the driving atom itself: the die gives the clock no GPLL line from its site,
        // which is the project's connection to refuse, not a fault of the routing.
        if (!node->is_an_interconnect())
            asmgx_refuse_atom(pll_atom,
                              "its input 7 takes a clock from atom \"" +
                                  std::string(iterm->get_source()->get_my_node()->get_name()) +
                                  "\", which the die routes over no GPLL line from that atom's site");
        re_iterm = node->get_single_iterm();
        ASMGX_CHECK(re_iterm != NULL);
        if (re_type(node) == RE_IQGPLLCLK) {
            trace_iqgpll_clock(node, ALL_ONES);
            return;
        }
    }
}

unsigned int ASMGX_PLL_GPLL_CLOCK_BUFFERS::trace_iqgpll_clock(const CDB_RE_NODE* node, unsigned int next_y) {
    ASMGX_CHECK(node != NULL);
    if (re_type(node) != RE_IQGPLLCLK)
        ASMGX_ERROR("node->get_re_type() == CDB_RE_IQGPLLCLK_ENUM");
    const CDB_RE_NODE* source = source_of(node);
    ASMGX_CHECK(source != NULL);
    const unsigned int gid = static_cast<unsigned int>(node->get_global_id());
    const XY node_xy =
        xy_of(gid, "node_loc.location_exists(DEV_LOCATION_X)", "node_loc.location_exists(DEV_LOCATION_Y)");
    const long32 y = node_xy.y;
    const unsigned int quad = find_quad_of_gpll_clock(gid);
    if (quad == ALL_ONES)
        ASMGX_ERROR("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    const XY quad_xy =
        xy_of(quad, "quad_loc.location_exists(DEV_LOCATION_X)", "quad_loc.location_exists(DEV_LOCATION_Y)");
    const int segment = quad_xy.x == node_xy.x && quad_xy.y == node_xy.y ? 5 : 6;
    unsigned int user = ALL_ONES;
    unsigned int state = 0;
    bool rgpllen = false;
    if (re_type(source) == RE_IQGPLLCLK) {
        // The segments nearest the core PLL are recorded first.
        user = trace_iqgpll_clock(source, static_cast<unsigned int>(y));
        const unsigned int src_gid = static_cast<unsigned int>(source->get_global_id());
        const long32 src_y = asmgx_coordinate(asmgx_location_of(src_gid), DEV_LOCATION_Y,
                                              "src_loc.location_exists(DEV_LOCATION_Y)");
        if (src_y < y)
            state = 1;
        else if (next_y != ALL_ONES)
            state = 2;
        else
            state = get_buffer_state(quad, segment);
    } else {
        if (re_type(source) != RE_PLLBUF)
            ASMGX_ERROR("re_type == CDB_RE_PLLBUF_ENUM");
        const CDB_RE_NODE* src_node = source_of(source);
        if (src_node == nullptr || !src_node->is_an_atom())
            ASMGX_ERROR("src_node->is_an_atom()");
        const CDB_ATOM_NODE* pll = src_node->get_atom();
        if (!pll->is_pll())
            ASMGX_ERROR("pll->is_pll()");
        user = static_cast<unsigned int>(pll->get_location_index());
        state = next_y < static_cast<unsigned int>(y) ? 2 : get_buffer_state(quad, segment);
        rgpllen = true;
    }
    set_buffer_segment(quad, segment, state, user, rgpllen);
    return user;
}

unsigned int ASMGX_PLL_GPLL_CLOCK_BUFFERS::find_quad_of_gpll_clock(unsigned int gpll_clk_re_gid) const {
    if (gpll_clk_re_gid == ALL_ONES)
        ASMGX_ERROR("gpll_clk_re_gid != DEV_ILLEGAL_GLOBAL_ID");
    const std::vector<unsigned int> quads =
        asmgx_die_elements(ELEMENT_QUAD, "quad_elem_desc != NULL", "quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    const XY input = xy_of(gpll_clk_re_gid, "input_loc.location_exists(DEV_LOCATION_X)",
                           "input_loc.location_exists(DEV_LOCATION_Y)");
    for (unsigned int quad : quads) {
        const XY at = xy_of(quad, "quad_loc.location_exists(DEV_LOCATION_X)",
                            "quad_loc.location_exists(DEV_LOCATION_Y)");
        const long32 height = asmgx_die_info()->get_element_height(quad);
        if (at.x == input.x && at.y <= input.y && input.y <= at.y + height)
            return quad;
    }
    ASMGX_ERROR("found");
}

ASMGX_GPLL_QUAD_BUFFERS& ASMGX_PLL_GPLL_CLOCK_BUFFERS::quad_record(unsigned int quad_gid) {
    ASMGX_CHECK(!gpll_buffer_cache.empty());
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    const auto quad = gpll_buffer_cache.find(quad_gid);
    ASMGX_CHECK(quad != gpll_buffer_cache.end());
    return quad->second;
}

bool ASMGX_PLL_GPLL_CLOCK_BUFFERS::is_segment_used(unsigned int quad_gid, int segment) {
    const ASMGX_GPLL_QUAD_BUFFERS& quad = quad_record(quad_gid);
    if (segment == 5)
        return quad.seg5_user != ALL_ONES;
    if (segment == 6)
        return quad.seg6_user != ALL_ONES;
    ASMGX_ERROR("Unknown VELMORIV IQGPLL segment.");
}

bool ASMGX_PLL_GPLL_CLOCK_BUFFERS::is_quad_used(unsigned int quad_gid) {
    return is_segment_used(quad_gid, 5) || is_segment_used(quad_gid, 6);
}

unsigned int ASMGX_PLL_GPLL_CLOCK_BUFFERS::get_buffer_state(unsigned int quad_gid, int segment) {
    const ASMGX_GPLL_QUAD_BUFFERS& quad = quad_record(quad_gid);
    unsigned int state = ALL_ONES;
    switch (segment) {
    case 5:
        state = quad.seg5_state;
        break;
    case 6:
        state = quad.seg6_state;
        break;
    case 7:
        state = quad.seg7_state;
        break;
    case 8:
        state = quad.seg8_state;
        break;
    default:
        ASMGX_ERROR("Unknown VELMORIV GPLL segment.");
    }
    if (state == ALL_ONES)
        ASMGX_ERROR("state != ASMGX_SEGMENT_INVALID");
    return state;
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::set_buffer_segment(unsigned int quad_gid, int segment, unsigned int state,
                                                      unsigned int user, bool rgpllen) {
    ASMGX_GPLL_QUAD_BUFFERS& quad = quad_record(quad_gid);
    if (segment == 5 || segment == 6) {
        unsigned int& seg_state = segment == 5 ? quad.seg5_state : quad.seg6_state;
        unsigned int& seg_user = segment == 5 ? quad.seg5_user : quad.seg6_user;
        unsigned int& buffer = segment == 5 ? quad.seg7_state : quad.seg8_state;
        if (seg_user == ALL_ONES) {
            seg_state = state;
            seg_user = user;
            if (rgpllen)
                buffer = 3;
            return;
        }
        if (seg_state != 0 && seg_state != state)
            ASMGX_ERROR("Conflicting GPLL buffer direction");
        seg_state = state;
        if (seg_user != user)
            ASMGX_ERROR("Conflicting GPLL segment usage");
        if ((buffer == 3) != rgpllen)
            ASMGX_ERROR("Conflicting RGPLLEN state");
        return;
    }
    if (segment == 7 || segment == 8) {
        unsigned int& buffer = segment == 7 ? quad.seg7_state : quad.seg8_state;
        if (buffer == 3)
            ASMGX_ERROR("!rgpll_buffer_active");
        if (state != 3)
            ASMGX_ERROR("This buffer can only be enabled ");
        buffer = 3;
        return;
    }
    ASMGX_ERROR("Unknown VELMORIV GPLL segment.");
}

unsigned int ASMGX_PLL_GPLL_CLOCK_BUFFERS::get_buffer_setting(unsigned int quad_gid) {
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    const ASMGX_GPLL_QUAD_BUFFERS& quad = quad_record(quad_gid);
    return static_cast<unsigned int>(segment_value(quad.seg5_state, 1) + buffer_value(quad.seg7_state, 4) +
                                     segment_value(quad.seg6_state, 8) + buffer_value(quad.seg8_state, 32));
}

long32 ASMGX_PLL_GPLL_CLOCK_BUFFERS::get_table_setting(int table, unsigned int quad_gid) const {
    const ASMDB_DIRT* main_dirt = asmgx_group_table(m_asmdb_arch_group);
    const ASMDB_DIRT* dirt = main_dirt->get_child_at(static_cast<ulong32>(table));
    if (dirt == nullptr || !dirt->is_inner_node())
        ASMGX_ERROR(table == 0 ? "(iqgpll_dirt != NULL) && iqgpll_dirt->is_inner_node()"
                               : "(tap_points_dirt != NULL) && tap_points_dirt->is_inner_node()");
    if (quad_gid == ALL_ONES)
        ASMGX_ERROR("quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    const long32 y = asmgx_coordinate(asmgx_location_of(quad_gid), DEV_LOCATION_Y,
                                      "location.location_exists(DEV_LOCATION_Y)");
    return asmgx_quad_record_setting(dirt, y, "(quad_dirt != NULL) && quad_dirt->is_inner_node()",
                                     "failed to find QUAD data for IQGPLLCLK processing");
}

void ASMGX_PLL_GPLL_CLOCK_BUFFERS::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const std::vector<unsigned int> quads =
        asmgx_die_elements(ELEMENT_QUAD, "quad_elem_desc != NULL", "quad_gid != DEV_ILLEGAL_GLOBAL_ID");
    if (quads.empty())
        ASMGX_ERROR("NUM_QUADS > 0");
    const long32 x0 = asmgx_coordinate(asmgx_location_of(quads[0], "quad_gid != DEV_ILLEGAL_GLOBAL_ID"),
                                       DEV_LOCATION_X, "location.location_exists(DEV_LOCATION_X)");
    // A quad's side: 0 in the first quad's column, 1 elsewhere.
    std::vector<int> sides;
    bool used[2] = {false, false};
    unsigned int lowest[2] = {ALL_ONES, ALL_ONES};
    long32 lowest_y[2] = {0, 0};
    for (unsigned int quad : quads) {
        const DEV_LOCATION location = asmgx_location_of(quad);
        const int side =
            asmgx_coordinate(location, DEV_LOCATION_X, "location.location_exists(DEV_LOCATION_X)") == x0 ? 0
                                                                                                         : 1;
        sides.push_back(side);
        used[side] = used[side] || is_quad_used(quad);
        const long32 y =
            asmgx_coordinate(location, DEV_LOCATION_Y, "location.location_exists(DEV_LOCATION_Y)");
        if (lowest[side] == ALL_ONES || y < lowest_y[side]) {
            lowest[side] = quad;
            lowest_y[side] = y;
        }
    }
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const unsigned int quad = quads[i];
        if (!used[sides[i]])
            continue;
        const unsigned int st5 = get_buffer_state(quad, 5);
        const unsigned int st6 = get_buffer_state(quad, 6);
        const bool use5 = is_segment_used(quad, 5);
        const bool use6 = is_segment_used(quad, 6);
        const long32 tap = get_table_setting(1, quad);
        auto set = [&](int segment, unsigned int state, bool rgpllen = false) {
            set_buffer_segment(quad, segment, state, ALL_ONES, rgpllen);
        };
        if (st5 == 0 && st6 == 0 && !use5 && !use6) {
            if (tap == 0) {
                set(5, 1);
                set(6, 1);
            } else if (tap == 1) {
                set(6, 2, true);
            } else if (tap == 2 || tap == 3) {
                set(6, 1);
                set(7, 3);
            } else {
                ASMGX_ERROR("IQGPLL end of phase cannot be resolved. CASE 1");
            }
        } else if (st5 == 0 && st6 == 0 && !use5 && use6) {
            if (tap == 0 || tap == 1)
                set(5, 1);
            else if (tap == 2 || tap == 3)
                set(7, 3);
            else
                ASMGX_ERROR("IQGPLL end of phase cannot be resolved. CASE 2");
        } else if (st5 == 0 && st6 == 0 && use5 && !use6) {
            set(6, 1);
        } else if (st5 == 1 && st6 == 0 && use5 && !use6) {
            if (tap == 0 || tap == 2 || tap == 3)
                set(6, 1);
            else if (tap == 1)
                set(8, 3);
            else
                ASMGX_ERROR("IQGPLL end of phase cannot be resolved. CASE 3");
        } else if (st5 == 2 && st6 == 0 && use5 && !use6) {
            set(6, 1);
        }
    }
    for (int side = 0; side < 2; ++side)
        if (lowest[side] != ALL_ONES)
            quad_record(lowest[side]).seg5_state = 2;
    if (cfg_is_on("asmgx_debug_gpll_clk", false))
        dump(quads, sides, used);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const ulong32 value = used[sides[i]] ? get_buffer_setting(quads[i])
                                             : static_cast<ulong32>(get_table_setting(0, quads[i]));
        mux_select(static_cast<ulong32>(i), value, streams);
    }
}

// The debug listing "<chip>.gpll.txt" in the output folder: per side, one line per quad with its pieces
// (the side each quad was decided on, so a die whose first column is not at X 0 lists its quads right).
void ASMGX_PLL_GPLL_CLOCK_BUFFERS::dump(const std::vector<unsigned int>& quads, const std::vector<int>& sides,
                                        const bool used[2]) {
    const CDB_CHIP_DB_ENTRY* chip = ASM_MODEL::s_chip;
    const HDB_CHIP* hdb_chip = chip != nullptr ? chip->get_chip() : nullptr;
    ASMGX_CHECK(hdb_chip != NULL);
    CMP_FACADE* cmp = ASM_MODEL::s_cmp;
    ASMGX_CHECK(cmp != NULL);
    // The chip's name is the project's: it stays one plain name inside the output folder.
    if (!fio_is_safe_file_name(hdb_chip->get_name()))
        ASMGX_ERROR("the chip name is not a plain file name, so the GPLL listing cannot be named after it");
    FIO_PATH path = cmp->get_output_path();
    path.base(hdb_chip->get_name());
    path.extension("gpll", "txt");
    FIO_OUTPUT_FILE file(path.fullpath());
    if (!file.is_open())
        ASMGX_ERROR("Unable to dump out asm routing info");
    std::string text;
    for (int side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const DEV_LOCATION location = asmgx_location_of(quads[i]);
            text += "QUADX" + std::to_string(location[DEV_LOCATION_X]) + "Y" +
                    std::to_string(location[DEV_LOCATION_Y]) + "\t";
            if (sides[i] != side || !used[side]) {
                text += "Side is not used \n";
                continue;
            }
            const ASMGX_GPLL_QUAD_BUFFERS& quad = quad_record(quads[i]);
            text += std::string(segment_text(quad.seg5_state, true)) + buffer_text(quad.seg7_state) +
                    segment_text(quad.seg6_state, false) + buffer_text(quad.seg8_state) + "\n";
        }
    file.write(text);
    if (!file.commit()) {
        fio_post_cannot_write(file.path(), file.reason());
        throw std::runtime_error(file.path() + ": the file cannot be written");
    }
}

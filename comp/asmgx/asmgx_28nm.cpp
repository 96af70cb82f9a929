// The 28 nm transceiver model: the row/column layout, the model base and the four clock networks.
#define ASMGX_SOURCE "comp/asmgx/asmgx_28nm"
#include "asmgx_28nm_util.h"
#include "asmgx_groups.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_die.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "diegraph/dkrn_die_info.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <map>
#include <set>

using namespace asmgx;

namespace asmgx {

void fail_at(const char* text, const char* source, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, source, line);
}

const ASM_DDB_PROXY* proxy_28nm() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    return proxy;
}

const ASMCC_CHIP_MODEL* chip_model_28nm() {
    const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
    ASMGX_CHECK(chip_model != NULL);
    return chip_model;
}

unsigned container_of(const ASMCC_CHIP_MODEL* chip_model, unsigned gid, int kind, bool tolerant) {
    return chip_model->get_container_device_gid(gid, DEV_ELEMENT_ENUM(kind), -1, tolerant);
}

long index_and_type(const ASMCC_CHIP_MODEL* chip_model, int kind, unsigned gid, int* type) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE found = BT(0);
    chip_model->get_index_and_type(DEV_ELEMENT_ENUM(kind), gid, &index, &found);
    *type = static_cast<int>(found);
    return index;
}

// The transceiver PLL kinds, by the PLL's mode setting (35), as the fitter report names them. The 28 nm
// channel PLLs (the CDR PLLs of Velmor V and Sundra V) are CMU PLLs in that mode too.
namespace {
int transceiver_pll_mode(const CDB_ATOM_NODE* atom) {
    if (!atom->is_hssi_pll() && !atom->has_role(CDB_ATOM_ROLE_CMU_PLL) &&
        !atom->has_role(CDB_ATOM_ROLE_LC_PLL) && !atom->has_role(CDB_ATOM_ROLE_CDR_PLL))
        return -1;
    int mode = -1;
    return asmgx_read_enum(atom, 35, &mode) ? mode : -1;
}
} // namespace

bool asmgx_is_cmu_pll(const CDB_ATOM_NODE* atom) {
    return transceiver_pll_mode(atom) == 9;
}

bool asmgx_is_lc_pll(const CDB_ATOM_NODE* atom) {
    return transceiver_pll_mode(atom) == 10;
}

long32 location_y(unsigned gid) {
    DEV_LOCATION loc;
    proxy_28nm()->get_die_info()->get_location(gid, loc);
    return loc[DEV_LOCATION_Y];
}

} // namespace asmgx

namespace {

template <class SIDE> typename SIDE::value_type& at(SIDE& side, unsigned long k) {
    if (k >= side.size())
        ASMGX_ERROR("index < side.size()");
    return side[k];
}

bool listed(const std::vector<int>& types, ASMDB_ARCH_GROUP_BLOCK_TYPE type) {
    return std::find(types.begin(), types.end(), static_cast<int>(type)) != types.end();
}

// Both sides emptied, then `count` records per column, each made by make(record, k) (a single column
// fills side 1).
template <class SIDE, class MAKE>
void build_sides(SIDE (&sides)[2], unsigned long count, unsigned long num_cols, MAKE make) {
    sides[0].clear();
    sides[1].clear();
    for (unsigned long c = 0; c < num_cols; ++c) {
        SIDE& side = sides[num_cols == 1 ? 1 : c];
        for (unsigned long k = 0; k < count; ++k) {
            typename SIDE::value_type record;
            make(record, k);
            side.push_back(record);
        }
    }
}

// The side of a record of the layout that decides.
template <class SIDE>
SIDE& side_of(SIDE (&sides)[2], const ASMGX_28NM_RCLAYOUT& layout, const RCLAYOUT_t* rclayout) {
    ASMGX_CHECK(rclayout != NULL);
    return sides[layout.get_num_cols() == 1 ? 1 : rclayout->col];
}

// Every undriven run of rows k .. j - 1 (the end counts as driven) is closed by close(k, j - 1).
template <class DRIVEN, class CLOSE> void close_undriven(unsigned long size, DRIVEN driven, CLOSE close) {
    unsigned long k = 0;
    while (k < size) {
        if (driven(k)) {
            ++k;
            continue;
        }
        unsigned long j = k + 1;
        while (!driven(j))
            ++j;
        close(k, j - 1);
        k = j;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// ASMGX_28NM_RCLAYOUT

ASMGX_28NM_RCLAYOUT::ASMGX_28NM_RCLAYOUT(const ASMGX_28NM_RCLAYOUT& other)
    : m_origin(other.m_origin), m_element_type(other.m_element_type), m_num_rows(other.m_num_rows),
      m_num_cols(other.m_num_cols), m_records(other.m_records) {
    rebuild_index();
}

ASMGX_28NM_RCLAYOUT& ASMGX_28NM_RCLAYOUT::operator=(const ASMGX_28NM_RCLAYOUT& other) {
    if (this != &other) {
        m_element_type = other.m_element_type;
        m_num_rows = other.m_num_rows;
        m_num_cols = other.m_num_cols;
        m_records = other.m_records;
        rebuild_index();
    }
    return *this;
}

void ASMGX_28NM_RCLAYOUT::rebuild_index() {
    m_index.clear();
    for (const RCLAYOUT_t& record : m_records)
        m_index[record.gid] = &record;
}

int ASMGX_28NM_RCLAYOUT::layout(const std::vector<RCLAYOUT_t>& records) {
    m_num_rows = 0;
    m_num_cols = 0;
    m_index.clear();
    m_records = records;
    std::set<unsigned> xs, ys;
    for (const RCLAYOUT_t& record : m_records) {
        xs.insert(record.x);
        ys.insert(record.y);
    }
    if (!((xs.size() == 1) || (xs.size() == 2)))
        ASMGX_ERROR("(xs.size() == 1) || (xs.size() == 2)");
    m_num_rows = static_cast<unsigned>(ys.size());
    m_num_cols = static_cast<unsigned>(xs.size());
    // The numbering runs row by row through each column: a column without an element at some row would
    // shift every number after it, so such a bank stops here.
    for (unsigned x : xs) {
        std::set<unsigned> column_ys;
        std::size_t count = 0;
        for (const RCLAYOUT_t& record : m_records)
            if (record.x == x) {
                column_ys.insert(record.y);
                ++count;
            }
        if (count != m_num_rows || column_ys.size() != m_num_rows)
            ASMGX_ERROR("every column holds one element at each row");
    }
    const bool top = m_origin == ORIGIN_TOP;
    std::stable_sort(m_records.begin(), m_records.end(),
                     [top](const RCLAYOUT_t& a, const RCLAYOUT_t& b) { return top ? a.y > b.y : a.y < b.y; });
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const RCLAYOUT_t& a, const RCLAYOUT_t& b) { return a.x < b.x; });
    unsigned row = 0, col = 0;
    for (RCLAYOUT_t& record : m_records) {
        record.row = row;
        record.col = col;
        if (++row == m_num_rows) {
            row = 0;
            ++col;
        }
    }
    rebuild_index();
    return 1;
}

int ASMGX_28NM_RCLAYOUT::layout(DEV_ELEMENT_ENUM kind, const ASMCC_CHIP_MODEL* chip_model,
                                const ASM_DDB_PROXY* proxy, FILTER filter) {
    ASMGX_CHECK(proxy != NULL);
    const DEV_ELEMENT_DESC* element_desc =
        proxy->get_basic_info()->get_element_by_enum(static_cast<int>(kind));
    ASMGX_CHECK(element_desc != NULL);
    m_element_type = kind;
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    std::vector<RCLAYOUT_t> records;
    const ulong32 count = die_info->get_number_of_elements(element_desc);
    for (ulong32 i = 0; i < count; ++i) {
        RCLAYOUT_t rclayout;
        rclayout.gid = die_info->get_global_id(element_desc, i);
        ASMGX_CHECK(rclayout.gid != DEV_ILLEGAL_GLOBAL_ID);
        if (filter != nullptr && filter(chip_model, proxy, rclayout.gid) == 0)
            continue;
        DEV_LOCATION loc;
        die_info->get_location(rclayout.gid, loc);
        rclayout.x = static_cast<unsigned>(loc[DEV_LOCATION_X]);
        rclayout.y = static_cast<unsigned>(loc[DEV_LOCATION_Y]);
        records.push_back(rclayout);
    }
    return layout(records);
}

const RCLAYOUT_t* ASMGX_28NM_RCLAYOUT::get_rclayout(unsigned gid) const {
    auto it = m_index.find(gid);
    return it == m_index.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Routing walks

std::vector<CDB_RE_NODE*> asmgx_upstream_re_nodes_from(CDB_RE_NODE* re_node) {
    std::vector<CDB_RE_NODE*> nodes;
    std::set<const CDB_RE_NODE*> seen;
    for (;;) {
        ASMGX_CHECK(re_node != NULL);
        if (!seen.insert(re_node).second)
            break;
        nodes.push_back(re_node);
        if (re_node->is_source_node())
            break;
        const CDB_RE_OBJECT* re_iterm = re_node->get_single_iterm();
        ASMGX_CHECK(re_iterm != NULL);
        const CDB_RE_OBJECT* fanin_re_oterm = re_iterm->get_source();
        ASMGX_CHECK(fanin_re_oterm != NULL);
        re_node = fanin_re_oterm->get_my_node();
    }
    return nodes;
}

std::vector<CDB_RE_NODE*> asmgx_upstream_re_nodes(const CDB_ATOM_ITERM* atom_iterm) {
    ASMGX_CHECK(atom_iterm != NULL);
    const CDB_RE_OBJECT* re_iterm = atom_iterm->get_equivalent_re_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_OBJECT* fanin_re_oterm = re_iterm->get_source();
    ASMGX_CHECK(fanin_re_oterm != NULL);
    return asmgx_upstream_re_nodes_from(fanin_re_oterm->get_my_node());
}

std::string asmgx_blc_re_name(const CDB_RE_NODE* node, unsigned long* index) {
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    std::string direction, name;
    unsigned long found = 0xFFFFFFFFul;
    if (node->get_global_id() != DEV_ILLEGAL_GLOBAL_ID)
        asmcc_get_blc_re_string_name(node, block, direction, name, found);
    if (index != nullptr)
        *index = found;
    return name;
}

CDB_RE_NODE* asmgx_find_upstream_re_by_blc_name(CDB_RE_NODE* node, const char* name, unsigned long* index) {
    const std::vector<CDB_RE_NODE*> nodes = asmgx_upstream_re_nodes_from(node);
    // The walk ends at the node that ends the graph, which is not looked at; a walk that comes back to a
    // node it met would never reach one.
    if (!nodes.back()->is_source_node())
        ASMGX_ERROR("the routing upstream of a transceiver clock input runs in a loop");
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        unsigned long found = 0;
        if (asmgx_blc_re_name(nodes[i], &found) == name) {
            if (index != nullptr)
                *index = found;
            return nodes[i];
        }
    }
    return nullptr;
}

bool asmgx_is_fed_through_re_602(CDB_ATOM_ITERM* atom_iterm) {
    ASMGX_CHECK(atom_iterm != NULL);
    const std::vector<CDB_RE_NODE*> nodes = asmgx_upstream_re_nodes(atom_iterm);
    // The node that ends the walk is never tested, the first one included.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (static_cast<int>(nodes[i]->get_re_type()) == 602)
            return true;
    if (!nodes.empty() && !nodes.back()->is_source_node())
        return static_cast<int>(nodes.back()->get_re_type()) == 602; // a loop closed the walk
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// XNCLK

void ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::process_atom(CDB_ATOM_NODE*, const ASMCC_CHIP_MODEL*, long,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE) {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}

void ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                     const ASM_DDB_PROXY* proxy) {
    m_pma.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), chip_model, proxy, nullptr);
    const unsigned num_cols = m_pma.get_num_cols();
    ASMGX_CHECK(num_cols <= 2);
    init_sides(m_pma.get_num_rows(), num_cols);
}

void ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::init_sides(unsigned long num_rows, unsigned long num_cols) {
    build_sides(m_sides, (num_rows + 1) / 2, num_cols,
                [&](auto& record, unsigned long k) { record.index = static_cast<unsigned>(k); });
}

ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE&
ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::get_side(const RCLAYOUT_t* rclayout) {
    return side_of(m_sides, m_pma, rclayout);
}

ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIXPACK_t*
ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::get_sixpack(const RCLAYOUT_t* rclayout) {
    ASMGX_CHECK(rclayout != NULL);
    return &at(get_side(rclayout), rclayout->row / 2);
}

void ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::add_route(SIDE& side, unsigned long src_row, unsigned long dst_row) {
    const unsigned long s = src_row / 2, d = dst_row / 2, p = src_row % 2;
    at(side, s).x6_driver_enable[p] = 1;
    if (s < d) {
        at(side, s).xn_up_sel = p == 1 ? 2 : 1;
        for (unsigned long k = s + 1; k <= d; ++k)
            if (k < side.size())
                side[k].xn_up_sel = 3;
    } else if (s > d) {
        at(side, s - 1).xn_dn_sel = p == 1 ? 2 : 1;
        for (long k = static_cast<long>(s) - 2; k >= static_cast<long>(d); --k)
            at(side, static_cast<unsigned long>(k)).xn_dn_sel = 3;
    }
}

void ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::process_family_atom(CDB_ATOM_NODE* atom,
                                                            const ASMCC_CHIP_MODEL* chip_model, long index,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                            const std::vector<int>& block_types,
                                                            const char* source) {
    if (index == -1 || !listed(block_types, block_type))
        return;
    const unsigned container_gid = container_of(chip_model, atom->get_location_index(), ELEMENT_PMA_TRIPLET);
    ASMGX_CHECK_AT(container_gid != DEV_ILLEGAL_GLOBAL_ID, source);
    const RCLAYOUT_t* src_rclayout = m_pma.get_rclayout(container_gid);
    ASMGX_CHECK_AT(src_rclayout != NULL, source);
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(7738), 0);
    if (oterm == nullptr)
        return;
    for_each_destination(atom, oterm, "XN line (output 7738)", chip_model, ELEMENT_PMA_TRIPLET, m_pma,
                         src_rclayout, source, [&](const RCLAYOUT_t* dst_rclayout) {
                             add_route(get_side(src_rclayout), src_rclayout->row, dst_rclayout->row);
                         });
}

// ---------------------------------------------------------------------------------------------------------
// HCLK

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::process_atom(CDB_ATOM_NODE*, const ASMCC_CHIP_MODEL*, long,
                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE) {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                    const ASM_DDB_PROXY* proxy) {
    m_pma_triplet.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), chip_model, proxy, nullptr);
    m_pma.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_CHANNEL), chip_model, proxy, nullptr);
    m_pcs.layout(DEV_ELEMENT_ENUM(ELEMENT_PCS_CHANNEL), chip_model, proxy, nullptr);
    const unsigned num_rows = m_pma.get_num_rows(), num_cols = m_pma.get_num_cols();
    ASMGX_CHECK((num_rows % 3) == 0);
    ASMGX_CHECK(num_rows == m_pcs.get_num_rows());
    ASMGX_CHECK(num_cols == m_pcs.get_num_cols());
    ASMGX_CHECK(num_cols <= 2);
    init_sides(num_rows / 3, num_cols);
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::init_sides(unsigned long count, unsigned long num_cols) {
    build_sides(m_sides, count, num_cols, [&](auto& record, unsigned long k) {
        init_triplet(record);
        record.index = static_cast<unsigned>(k);
    });
}

ASMGX_28NM_BASE_MODEL_HCLK_NETWK::SIDE&
ASMGX_28NM_BASE_MODEL_HCLK_NETWK::get_side(const RCLAYOUT_t* rclayout) {
    return side_of(m_sides, m_pma, rclayout);
}

ASMGX_28NM_BASE_MODEL_HCLK_NETWK::TRIPLET_t*
ASMGX_28NM_BASE_MODEL_HCLK_NETWK::get_triplet(const RCLAYOUT_t* rclayout) {
    ASMGX_CHECK(rclayout != NULL);
    return &at(get_side(rclayout), rclayout->row / 3);
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::add_route(SIDE& side, bool from_lc_pll, unsigned long src_row,
                                                 unsigned long dst_row) {
    const unsigned long st = src_row / 3, dt = dst_row / 3;
    if (from_lc_pll)
        at(side, st).lc_pll_src = 1;
    else
        at(side, st).cmu_pll_src[src_row % 3] = 1;
    if (st < dt) {
        for (unsigned long k = st + 1; k <= dt; ++k)
            if (k < side.size())
                side[k].hclk_top_out_driver = 2;
    } else if (st > dt) {
        for (unsigned long k = st; k > dt; --k)
            at(side, k).hclk_top_out_driver = 1;
    }
    at(side, dt).hclk_pcs_driver[dst_row % 3] = 1;
}

int ASMGX_28NM_BASE_MODEL_HCLK_NETWK::is_driven(const SIDE& side, unsigned long k) const {
    if (k >= side.size())
        return 1;
    const TRIPLET_t& triplet = side[k];
    if (triplet.hclk_top_out_driver == 2 || triplet.lc_pll_src == 1 || triplet.cmu_pll_src[0] == 1 ||
        triplet.cmu_pll_src[1] == 1 || triplet.cmu_pll_src[2] == 1)
        return 1;
    if (k + 1 == side.size())
        return 0;
    return side[k + 1].hclk_top_out_driver == 1 ? 1 : 0;
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::make_driven(SIDE& side, unsigned long first, unsigned long last) {
    at(side, first).cmu_pll_src[0] = 1;
    for (unsigned long k = first + 1; k <= last; ++k)
        at(side, k).hclk_top_out_driver = 2;
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::end_routes(SIDE& side) {
    close_undriven(
        side.size(), [&](unsigned long k) { return is_driven(side, k) != 0; },
        [&](unsigned long first, unsigned long last) { make_driven(side, first, last); });
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::process_end_of_phase() {
    end_routes(m_sides[0]);
    end_routes(m_sides[1]);
}

void ASMGX_28NM_BASE_MODEL_HCLK_NETWK::process_family_atom(CDB_ATOM_NODE* atom,
                                                           const ASMCC_CHIP_MODEL* chip_model, long index,
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                           const std::vector<int>& block_types,
                                                           bool tells_pll_kinds, const char* source) {
    if (index == -1 || !listed(block_types, block_type))
        return;
    const bool cmu = !tells_pll_kinds || asmgx_is_cmu_pll(atom);
    const bool lc = !cmu && asmgx_is_lc_pll(atom);
    if (!cmu && !lc)
        return;
    const unsigned container_gid =
        container_of(chip_model, atom->get_location_index(), cmu ? ELEMENT_PMA_CHANNEL : ELEMENT_PMA_TRIPLET);
    ASMGX_CHECK_AT(container_gid != DEV_ILLEGAL_GLOBAL_ID, source);
    const RCLAYOUT_t* src_rclayout = (cmu ? m_pma : m_pma_triplet).get_rclayout(container_gid);
    ASMGX_CHECK_AT(src_rclayout != NULL, source);
    const unsigned long src_row = cmu ? src_rclayout->row : 3ul * src_rclayout->row;
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(6858), 0);
    if (oterm == nullptr)
        return;
    for_each_destination(atom, oterm, "H line (output 6858)", chip_model, ELEMENT_PCS_CHANNEL, m_pcs,
                         src_rclayout, source, [&](const RCLAYOUT_t* dst_rclayout) {
                             add_route(get_side(src_rclayout), lc, src_row, dst_rclayout->row);
                         });
}

// ---------------------------------------------------------------------------------------------------------
// FFPLL

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL*, const ASM_DDB_PROXY*) {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::init_family_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                                const ASM_DDB_PROXY* proxy,
                                                                ASMGX_28NM_RCLAYOUT::FILTER filter,
                                                                bool extra_row, const char* source) {
    m_pma.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), chip_model, proxy, nullptr);
    m_fpll.layout(DEV_ELEMENT_ENUM(ELEMENT_FPLL), chip_model, proxy, filter);
    const unsigned num_rows = m_pma.get_num_rows(), num_cols = m_pma.get_num_cols();
    if (extra_row)
        ASMGX_CHECK_AT((num_rows == m_fpll.get_num_rows()) || (num_rows == (m_fpll.get_num_rows() + 1)),
                       source);
    else
        ASMGX_CHECK_AT(num_rows == m_fpll.get_num_rows(), source);
    ASMGX_CHECK_AT(num_cols == m_fpll.get_num_cols(), source);
    ASMGX_CHECK_AT(num_cols <= 2, source);
    init_sides(num_rows, num_cols);
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::init_sides(unsigned long num_rows, unsigned long num_cols) {
    build_sides(m_sides, num_rows, num_cols,
                [&](auto& record, unsigned long k) { record.index = static_cast<unsigned>(k); });
}

ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::SIDE&
ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::get_side(const RCLAYOUT_t* rclayout) {
    return side_of(m_sides, m_pma, rclayout);
}

ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::TRIPLET_t*
ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::get_triplet(const RCLAYOUT_t* rclayout) {
    ASMGX_CHECK(rclayout != NULL);
    return &at(get_side(rclayout), rclayout->row);
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::add_route(SIDE& side, unsigned long src_row,
                                                      unsigned long dst_row) {
    at(side, src_row).ffpll_drv_en = 1;
    const unsigned long bus = get_bus(src_row);
    if (src_row < dst_row) {
        for (unsigned long k = src_row + 1; k <= dst_row; ++k)
            if (k < side.size())
                side[k].iqclk_direction[bus] = UP;
    } else if (src_row > dst_row) {
        for (unsigned long k = src_row; k > dst_row; --k)
            if (k < side.size())
                side[k].iqclk_direction[bus] = DN;
    }
}

int ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::is_driven(const SIDE& side, unsigned long bus,
                                                     unsigned long k) const {
    if (k >= side.size())
        return 1;
    if (side[k].iqclk_direction[bus] == UP || (side[k].ffpll_drv_en != 0 && bus == get_bus(k)))
        return 1;
    if (k + 1 == side.size())
        return 0;
    return side[k + 1].iqclk_direction[bus] == DN ? 1 : 0;
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::make_driven(SIDE& side, unsigned long bus, unsigned long i,
                                                        unsigned long j) {
    if (!((i == j) || (i < j)))
        ASMGX_ERROR("(i==j) || (i < j)");
    if (i < j) {
        if (bus == get_bus(i)) {
            at(side, i).ffpll_drv_en = 1;
            at(side, i + 1).iqclk_direction[bus] = UP;
        } else {
            at(side, i + 1).ffpll_drv_en = 1;
            at(side, i + 1).iqclk_direction[bus] = DN;
        }
        for (unsigned long k = i + 2; k <= j; ++k)
            at(side, k).iqclk_direction[bus] = UP;
        return;
    }
    if (bus == get_bus(i)) {
        at(side, i).ffpll_drv_en = 1;
    } else if (side.size() == 1 && i == 0) {
        at(side, 0).ffpll_drv_en = 1;
    } else if (i == 0) {
        if (!((side.at(1).iqclk_direction[bus] == DN) || (side.at(1).iqclk_direction[bus] == TRI_STATE)))
            ASMGX_ERROR(
                "(side.at(1).iqclk_direction[bus] == DN) || (side.at(1).iqclk_direction[bus] == TRI_STATE)");
        side[1].iqclk_direction[bus] = DN;
    } else {
        at(side, i).iqclk_direction[bus] = UP;
    }
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::end_routes(SIDE& side) {
    for (unsigned long bus = 0; bus < 2; ++bus)
        close_undriven(
            side.size(), [&](unsigned long k) { return is_driven(side, bus, k) != 0; },
            [&](unsigned long first, unsigned long last) { make_driven(side, bus, first, last); });
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::process_end_of_phase() {
    end_routes(m_sides[0]);
    end_routes(m_sides[1]);
}

void asmgx::asmgx_for_each_fpll_counter_destination(const CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                    const ASMDB_DIE* die, const FPLL_COUNTER_VISIT& visit) {
    static const std::string relation = "pl_ccnt_to_pl_ccnt_group_index";
    for (unsigned short p = 0; p < 8; ++p) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(4347), p);
        if (oterm == nullptr)
            return;
        for (CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
            CDB_ATOM_NODE* counter = iterm != nullptr ? iterm->get_my_node() : nullptr;
            if (counter == nullptr || !counter->is_pll_output_counter())
                continue;
            long32 counter_index = -1;
            ASMDB_ARCH_GROUP_BLOCK_TYPE counter_type = BT(0);
            chip_model->get_index_and_type(counter, &counter_index, &counter_type);
            ASMGX_CHECK(die != NULL);
            const long32 group = die->convert_index(counter_index, &relation);
            if (group != 0 && group != 17)
                continue;
            const CDB_ATOM_OTERM* counter_oterm = counter->get_output_term_by_type(OP(4424), 0);
            if (counter_oterm == nullptr)
                continue;
            for (CDB_ATOM_ITERM* dst_iterm : counter_oterm->get_fanout()) {
                CDB_ATOM_NODE* dst = dst_iterm != nullptr ? dst_iterm->get_my_node() : nullptr;
                if (dst == nullptr)
                    break;
                const unsigned dst2_gid = dst->get_location_index();
                ASMGX_CHECK(dst2_gid != DEV_ILLEGAL_GLOBAL_ID);
                const unsigned container_gid = container_of(chip_model, dst2_gid, ELEMENT_PMA_TRIPLET, true);
                if (container_gid == DEV_ILLEGAL_GLOBAL_ID)
                    continue;
                visit(*counter, *dst, container_gid);
            }
        }
    }
}

void ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASM_DDB_PROXY*,
                                                         const ASMCC_CHIP_MODEL* chip_model,
                                                         const ASMDB_DIE* die, long index,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE) {
    if (index == -1 || !atom->is_fractional_pll())
        return;
    const unsigned src_gid = atom->get_location_index();
    ASMGX_CHECK(src_gid != DEV_ILLEGAL_GLOBAL_ID);
    const RCLAYOUT_t* src_rclayout = m_fpll.get_rclayout(src_gid);
    if (src_rclayout == nullptr)
        return;
    asmgx_for_each_fpll_counter_destination(
        atom, chip_model, die, [&](const CDB_ATOM_NODE& counter, const CDB_ATOM_NODE&, unsigned container_gid) {
            const unsigned counter_gid = counter.get_location_index();
            const unsigned block_gid = container_of(chip_model, counter_gid, ELEMENT_PLL_BLOCK);
            const unsigned long bus_row =
                (src_rclayout->row & ~1u) + (location_y(counter_gid) != location_y(block_gid) ? 1 : 0);
            const RCLAYOUT_t* dst_rclayout = m_pma.get_rclayout(container_gid);
            if (dst_rclayout == nullptr)
                return;
            ASMGX_CHECK(src_rclayout->col == dst_rclayout->col);
            add_route(get_side(dst_rclayout), bus_row, dst_rclayout->row);
        });
}

// ---------------------------------------------------------------------------------------------------------
// IQTXRXCLK

const ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::FAMILY& ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::family() const {
    if (m_family == nullptr)
        fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
    return *m_family;
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                         const ASM_DDB_PROXY* proxy) {
    m_pma_channel.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_CHANNEL), chip_model, proxy, nullptr);
    m_pma_triplet.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), chip_model, proxy, nullptr);
    m_pcs_channel.layout(DEV_ELEMENT_ENUM(ELEMENT_PCS_CHANNEL), chip_model, proxy, nullptr);
    ASMGX_CHECK(m_pma_channel.get_num_rows() == m_pcs_channel.get_num_rows());
    const unsigned num_cols = m_pma_channel.get_num_cols();
    ASMGX_CHECK(num_cols == m_pcs_channel.get_num_cols());
    ASMGX_CHECK(num_cols <= 2);
    init_sides(m_pma_channel.get_num_rows() / 3, num_cols);
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::init_sides(unsigned long count, unsigned long num_cols) {
    build_sides(m_sides, count, num_cols,
                [&](auto& record, unsigned long k) { record.triplet_num = static_cast<int>(k); });
}

ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::SIDE&
ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_side(const RCLAYOUT_t* rclayout) {
    return side_of(m_sides, m_pma_channel, rclayout);
}

ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::TRIPLET_t*
ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_triplet(const RCLAYOUT_t* rclayout) {
    ASMGX_CHECK(rclayout != NULL);
    return &at(get_side(rclayout), rclayout->row / 3);
}

DB_OUTPUT_PORT_TYPE ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_iqtxrxclk_src_oport(CDB_ATOM_NODE* atom) {
    auto it = family().srcs.find(static_cast<int>(atom->get_atom_type()));
    return OP(it == family().srcs.end() ? 9983 : it->second.first);
}

int ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_iqtxrxclk_src_sel(CDB_ATOM_NODE* atom) {
    auto it = family().srcs.find(static_cast<int>(atom->get_atom_type()));
    return it == family().srcs.end() ? TRISTAGE_OUT : it->second.second;
}

DB_INPUT_PORT_TYPE ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_iqtxrxclk_dst_iport(CDB_ATOM_NODE* atom) {
    auto it = family().dsts.find(static_cast<int>(atom->get_atom_type()));
    return IP(it == family().dsts.end() ? PORT_NONE : it->second.first);
}

int ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_iqtxrxclk_dst_mux(CDB_ATOM_NODE* atom) {
    auto it = family().dsts.find(static_cast<int>(atom->get_atom_type()));
    return it == family().dsts.end() ? ILLEGAL_DST_PATH : it->second.second;
}

const RCLAYOUT_t*
ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_rclayout(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                    const ASMGX_28NM_RCLAYOUT& layout) const {
    const unsigned gid = atom->get_location_index();
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return nullptr;
    const unsigned container =
        container_of(chip_model, gid, static_cast<int>(layout.get_element_type()), true);
    return container == DEV_ILLEGAL_GLOBAL_ID ? nullptr : layout.get_rclayout(container);
}

const RCLAYOUT_t*
ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_rclayout(CDB_RE_NODE* node, const ASM_DDB_PROXY* proxy,
                                                    const ASMGX_28NM_RCLAYOUT& layout) const {
    const DEV_ELEMENT_DESC* desc =
        proxy->get_basic_info()->get_element_by_enum(static_cast<int>(layout.get_element_type()));
    const unsigned gid = node->get_global_id();
    if (desc == nullptr || gid == DEV_ILLEGAL_GLOBAL_ID)
        return nullptr;
    DEV_LOCATION loc;
    if (!proxy->get_die_info()->get_location(gid, loc))
        return nullptr;
    const unsigned element = proxy->get_die_info()->get_global_id(loc, desc);
    return element == DEV_ILLEGAL_GLOBAL_ID ? nullptr : layout.get_rclayout(element);
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::get_bus_line(const ASM_DDB_PROXY* proxy, CDB_ATOM_ITERM* iterm,
                                                         int& bus_line, int& triplet_num, int& channel) {
    bus_line = triplet_num = channel = -1;
    CDB_RE_NODE* channel_node = nullptr;
    CDB_RE_NODE* triplet_node = nullptr;
    for (CDB_RE_NODE* node : asmgx_upstream_re_nodes(iterm)) {
        DEV_ELEMENT_ENUM block = DEV_ELEMENT_ENUM(0);
        std::string direction, name;
        unsigned long index = 0;
        if (bus_line == -1 && asmcc_get_blc_re_string_name(node, block, direction, name, index) &&
            name == "IQTXRXCLK_RE")
            bus_line = static_cast<int>(index);
        if (triplet_node == nullptr) {
            const int type = static_cast<int>(node->get_re_type());
            if (type == 698 && channel_node == nullptr)
                channel_node = node;
            else if (type == 705)
                triplet_node = node;
        }
    }
    if (channel_node != nullptr) {
        const RCLAYOUT_t* rclayout = get_rclayout(channel_node, proxy, m_pma_channel);
        channel = rclayout != nullptr ? static_cast<int>(rclayout->row) : -1;
    }
    if (triplet_node != nullptr) {
        const RCLAYOUT_t* rclayout = get_rclayout(triplet_node, proxy, m_pma_triplet);
        ASMGX_CHECK(rclayout != NULL);
        triplet_num = static_cast<int>(rclayout->row);
    }
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASM_DDB_PROXY* proxy,
                                                         const ASMCC_CHIP_MODEL* chip_model, const ASMDB_DIE*,
                                                         long index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    const FAMILY& f = family();
    if (index == -1)
        return;
    const DB_INPUT_PORT_TYPE dst_port = get_iqtxrxclk_dst_iport(atom);
    if (static_cast<int>(dst_port) == PORT_NONE)
        return;
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(dst_port, 0);
    if (iterm == nullptr || !cdb_is_connected(iterm))
        return;
    const int type = static_cast<int>(atom->get_atom_type());
    const int bt = static_cast<int>(block_type);
    if (type == f.routed_type && bt != 286 && bt != 288 && bt != 289)
        return;
    CDB_ATOM_OTERM* src_oterm = iterm->get_source();
    CDB_ATOM_NODE* src_atom = src_oterm != nullptr ? src_oterm->get_my_node() : nullptr;
    if (src_atom == nullptr)
        return;
    const DB_OUTPUT_PORT_TYPE src_port = get_iqtxrxclk_src_oport(src_atom);
    if (static_cast<int>(src_port) == 9983 || !src_oterm->is_used_as(src_port))
        return;
    const RCLAYOUT_t* src_rclayout = get_rclayout(src_atom, chip_model, m_pma_channel);
    if (src_rclayout == nullptr)
        src_rclayout = get_rclayout(src_atom, chip_model, m_pcs_channel);
    ASMGX_CHECK_AT(src_rclayout != NULL, f.source);
    const TRIPLET_t* src_triplet = get_triplet(src_rclayout);
    ASMGX_CHECK_AT(src_triplet != NULL, f.source);
    const int src_type = static_cast<int>(src_atom->get_atom_type());
    const bool quiet = type == f.routed_type && static_cast<int>(dst_port) == 69 &&
                       ((src_type == f.chnl_source_type && static_cast<int>(src_port) == 7727) ||
                        (src_type == f.pcs_source_type && static_cast<int>(src_port) == 7749));
    // A connection the die routes over no IQTXRX line (no routing at all, or a path without the line) is
    // the project's: the destination is refused, naming its source.
    const auto refuse_unrouted = [&] {
        asmgx_refuse_atom(atom, "its input " + std::to_string(static_cast<int>(dst_port)) +
                                    " takes a clock from atom \"" + src_atom->get_name() +
                                    "\", which the die routes over no IQTXRX line from that atom's site");
    };
    if (iterm->get_equivalent_re_iterm() == nullptr) {
        if (quiet)
            return;
        refuse_unrouted();
    }
    int bus_line = -1, dst_triplet_num = -1, dst_channel = -1;
    get_bus_line(proxy, iterm, bus_line, dst_triplet_num, dst_channel);
    if (bus_line == -1) {
        if (quiet)
            return;
        refuse_unrouted();
    }
    ASMGX_CHECK_AT(dst_triplet_num != -1, f.source);
    if (f.same_triplet_only && src_triplet->triplet_num != dst_triplet_num)
        asmgx_refuse_atom(
            atom, "its input " + std::to_string(static_cast<int>(dst_port)) +
                      " takes an IQTXRX clock from atom \"" + src_atom->get_name() +
                      "\" of another PMA triplet; on this family the line serves its own triplet only");
    set_side_state(get_side(src_rclayout), src_triplet->triplet_num, static_cast<int>(src_rclayout->row % 3),
                   get_iqtxrxclk_src_sel(src_atom), dst_triplet_num, dst_channel == -1 ? -1 : dst_channel % 3,
                   get_iqtxrxclk_dst_mux(atom), bus_line);
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::set_side_state(SIDE& side, int src_triplet, int src_ch,
                                                           int src_sel, int dst_triplet, int dst_ch,
                                                           int dst_path, int bus_line) {
    const FAMILY& f = family();
    ASMGX_CHECK_AT(src_sel != TRISTAGE_OUT, f.source);
    ASMGX_CHECK_AT(dst_path != ILLEGAL_DST_PATH, f.source);
    if (bus_line < 0 || bus_line > f.max_bus_line)
        fail_at("Illegal bus_line", f.source, __LINE__);
    if (src_triplet < dst_triplet) {
        for (int k = src_triplet + 1; k <= dst_triplet; ++k)
            at(side, static_cast<unsigned long>(k)).direction[bus_line] = 1;
    } else if (src_triplet > dst_triplet) {
        for (int k = src_triplet; k > dst_triplet; --k)
            at(side, static_cast<unsigned long>(k)).direction[bus_line] = 2;
    }
    TRIPLET_t& src = at(side, static_cast<unsigned long>(src_triplet));
    if (src_ch < 0 || src_ch > 2)
        fail_at("(src_ch >= 0) && (src_ch < 3)", f.source, __LINE__);
    (bus_line <= 2 ? src.a_sel : src.b_sel)[src_ch] = src_sel;
    TRIPLET_t& dst = at(side, static_cast<unsigned long>(dst_triplet));
    switch (dst_path) {
    case DST_CH_FB:
        ASMGX_CHECK_AT((dst_ch >= 0) && (dst_ch < 3), f.source);
        dst.ch_fb[dst_ch] = bus_line;
        break;
    case DST_FPLL_REF:
        dst.fpll_ref = bus_line;
        break;
    case DST_FPLL_FB:
        dst.fpll_fb = bus_line;
        break;
    case DST_LC_FB:
        if (!f.lc_fb_legal)
            fail_at("Illegal dst_path", f.source, __LINE__);
        dst.lc_fb = bus_line;
        break;
    case DST_ROUTED:
        break;
    default:
        fail_at("Illegal dst_path", f.source, __LINE__);
    }
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::fixup_ab_sel(int& a_sel, int& b_sel) {
    if (a_sel != TRISTAGE_OUT && b_sel == TRISTAGE_OUT) {
        if (a_sel != 4)
            b_sel = a_sel;
    } else if (a_sel == TRISTAGE_OUT && b_sel == 0) {
        a_sel = 0;
    }
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::end_routes(SIDE& side) {
    for (TRIPLET_t& triplet : side)
        for (int c = 0; c < 3; ++c)
            fixup_ab_sel(triplet.a_sel[c], triplet.b_sel[c]);
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::verify_side(int s) {
    for (const TRIPLET_t& triplet : m_sides[s])
        for (int c = 0; c < 3; ++c)
            verify_ab_sel(s, triplet.triplet_num, c, triplet.a_sel[c], triplet.b_sel[c]);
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::verify_ab_sel(int s, int triplet, int channel, int a_sel,
                                                          int b_sel) {
    const FAMILY& f = family();
    bool legal = false;
    if (a_sel >= 0 && a_sel < static_cast<int>(f.legal_b_sel.size())) {
        const std::vector<int>& legal_b = f.legal_b_sel[static_cast<std::size_t>(a_sel)];
        legal = std::find(legal_b.begin(), legal_b.end(), b_sel) != legal_b.end();
    }
    if (!legal) {
        const std::string text = "Illegal setting: (side, triplet, channel) = (" + std::to_string(s) + "," +
                                 std::to_string(triplet) + "," + std::to_string(channel) +
                                 "):  (iqtxrxclk_a_sel, iqtxrxclk_b_sel) =(" + std::to_string(a_sel) + "," +
                                 std::to_string(b_sel) + ")";
        fail_at(text.c_str(), f.source, __LINE__);
    }
}

void ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::process_end_of_phase() {
    family();
    end_routes(m_sides[0]);
    end_routes(m_sides[1]);
    verify_side(0);
    verify_side(1);
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_28NM_BASE_MODEL

ASMGX_28NM_BASE_MODEL::ASMGX_28NM_BASE_MODEL() {
    populate_hssi_element_gids(DEV_ELEMENT_ENUM(ELEMENT_PMA_RX_BUF), m_channel_rx_buf_gid_map,
                               m_refclk_rx_buf_gids);
    populate_hssi_element_gids(DEV_ELEMENT_ENUM(ELEMENT_TX_CGB), m_channel_tx_cgb_gid_map,
                               m_refclk_tx_cgb_gids);
}

ASMGX_VELMORV_MODEL* ASMGX_28NM_BASE_MODEL::get_velmorv_model() {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}
ASMGX_SUNDRAV_MODEL* ASMGX_28NM_BASE_MODEL::get_sundrav_model() {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}
ASMGX_PELLIXV_MODEL* ASMGX_28NM_BASE_MODEL::get_pellixv_model() {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}

void ASMGX_28NM_BASE_MODEL::populate_hssi_element_gids(DEV_ELEMENT_ENUM kind, GID_MAP& elem_channel_gid_map,
                                                       std::vector<unsigned>& gids) {
    elem_channel_gid_map.clear();
    gids.clear();
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    const DEV_ELEMENT_DESC* elem_desc = proxy->get_basic_info()->get_element_by_enum(static_cast<int>(kind));
    ASMGX_CHECK(elem_desc != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 count = die_info->get_number_of_elements(elem_desc);
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    for (ulong32 i = 0; i < count; ++i) {
        const unsigned elem_gid = die_info->get_global_id(elem_desc, i);
        ASMGX_CHECK(elem_gid != DEV_ILLEGAL_GLOBAL_ID);
        if (!die_info->is_global_id_enabled(elem_gid))
            continue;
        const unsigned elem_channel_gid = container_of(chip_model, elem_gid, ELEMENT_PMA_CHANNEL, true);
        if (elem_channel_gid == DEV_ILLEGAL_GLOBAL_ID)
            continue;
        ASMGX_CHECK(elem_channel_gid_map.count(elem_channel_gid) == 0);
        elem_channel_gid_map[elem_channel_gid] = elem_gid;
    }
    gids.reserve(count);
}

unsigned ASMGX_28NM_BASE_MODEL::get_hssi_channel_index(unsigned gid) const {
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_DIE_INFO* die_info = proxy_28nm()->get_die_info();
    const DEV_ELEMENT_DESC* desc = die_info->get_element_desc(gid);
    if (desc == nullptr || static_cast<int>(desc->get_element_enum()) != ELEMENT_PMA_CHANNEL) {
        gid = container_of(chip_model_28nm(), gid, ELEMENT_PMA_CHANNEL, true);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    }
    const DKRN_DIE_INFO* dkrn_die_info = die_info->get_krn_die_info();
    ASMGX_CHECK(dkrn_die_info != NULL);
    const DKRN_SUBBLOCK_INFO* subblock = dkrn_die_info->get_place_info()->get_subblock_info(gid);
    ASMGX_CHECK(subblock != NULL);
    return static_cast<unsigned>(asm_get_index_from_string_at_end(subblock->get_name().c_str()));
}

int ASMGX_28NM_BASE_MODEL::find_pma_channel_gid(unsigned pcs_gid, unsigned* pma_gid) const {
    auto it = m_pcs_to_pma_channel_gid_map.find(pcs_gid);
    if (it == m_pcs_to_pma_channel_gid_map.end())
        return 0;
    *pma_gid = it->second;
    return 1;
}

void ASMGX_28NM_BASE_MODEL::save_elem_gid_in_vec(const GID_MAP& elem_channel_gid_map,
                                                 std::vector<unsigned>& gids, unsigned channel_gid) {
    ASMGX_CHECK(elem_channel_gid_map.count(channel_gid) == 1);
    gids.push_back(elem_channel_gid_map.at(channel_gid));
}

void ASMGX_28NM_BASE_MODEL::process_refclk_dividers_driven_by_io(CDB_ATOM_NODE* atom) {
    if (!atom->is_hssi_refclk_divider() || atom->get_location_index() == DEV_ILLEGAL_GLOBAL_ID)
        return;
    const unsigned channel =
        container_of(chip_model_28nm(), atom->get_location_index(), ELEMENT_PMA_CHANNEL, true);
    if (channel == DEV_ILLEGAL_GLOBAL_ID)
        return;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(3259), 0);
    if (iterm == nullptr || !cdb_is_connected(iterm))
        return;
    const CDB_ATOM_OTERM* source = iterm->get_source();
    if (source == nullptr || !cdb_is_connected(source) || source->get_my_node() == nullptr ||
        !source->get_my_node()->is_io_ibuf())
        return;
    save_elem_gid_in_vec(m_channel_rx_buf_gid_map, m_refclk_rx_buf_gids, channel);
    save_elem_gid_in_vec(m_channel_tx_cgb_gid_map, m_refclk_tx_cgb_gids, channel);
    m_pma_rx_buf_gid_refclk_divider_atom_map.emplace(m_channel_rx_buf_gid_map.at(channel), atom);
}

ASMGX_28NM_NETWORKS ASMGX_28NM_BASE_MODEL::get_networks() {
    fail_at("Illegal function call", "comp/h/asmgx_export", __LINE__);
}

void ASMGX_28NM_BASE_MODEL::process_beginning_of_phase(ASMDB_SETTING_STREAMS&) {
    m_refclk_rx_buf_gids.clear();
    m_refclk_tx_cgb_gids.clear();
    m_pma_rx_buf_gid_refclk_divider_atom_map.clear();
    get_networks().init_layouts();
}

void ASMGX_28NM_BASE_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    get_networks().process_atom(atom);
    process_refclk_dividers_driven_by_io(atom);
}

void ASMGX_28NM_BASE_MODEL::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    get_networks().process_end_of_phase();
}

void ASMGX_28NM_NETWORKS::init_layouts() const {
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    xnclk->init_layouts(chip_model, proxy);
    hclk->init_layouts(chip_model, proxy);
    ffpll->init_layouts(chip_model, proxy);
    iqtxrxclk->init_layouts(chip_model, proxy);
}

void ASMGX_28NM_NETWORKS::process_atom(CDB_ATOM_NODE* atom) const {
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    const long index = ASM_MODEL::s_atom_asm_index;
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASM_MODEL::s_atom_block_type;
    xnclk->process_atom(atom, chip_model, index, block_type);
    hclk->process_atom(atom, chip_model, index, block_type);
    ffpll->process_atom(atom, proxy, chip_model, ASM_MODEL::s_die, index, block_type);
    iqtxrxclk->process_atom(atom, proxy, chip_model, ASM_MODEL::s_die, index, block_type);
}

void ASMGX_28NM_NETWORKS::process_end_of_phase() const {
    xnclk->process_end_of_phase();
    hclk->process_end_of_phase();
    ffpll->process_end_of_phase();
    iqtxrxclk->process_end_of_phase();
}

int ASMGX_28NM_BASE_MODEL::enable_pma_tx_cgb(unsigned gid) const {
    return std::find(m_refclk_tx_cgb_gids.begin(), m_refclk_tx_cgb_gids.end(), gid) !=
                   m_refclk_tx_cgb_gids.end()
               ? 1
               : 0;
}

int ASMGX_28NM_BASE_MODEL::tx_cgb_used_in_rx_pin_as_refclk(unsigned triplet_gid,
                                                           unsigned long channel) const {
    for (unsigned gid : m_refclk_tx_cgb_gids)
        if (get_hssi_channel_index(gid) == channel &&
            container_of(chip_model_28nm(), gid, ELEMENT_PMA_TRIPLET, true) == triplet_gid)
            return 1;
    return 0;
}

int ASMGX_28NM_BASE_MODEL::cmu_pll_and_rx_pin_as_refclk_in_same_channel(CDB_ATOM_NODE* atom) const {
    // Both channel-PLL kinds that serve as CMU PLLs.
    if (!asmgx_is_cmu_pll(atom) && !atom->is_hssi_cmu_pll())
        return 0;
    if (atom->get_location_index() == DEV_ILLEGAL_GLOBAL_ID)
        return 0;
    const unsigned channel =
        container_of(chip_model_28nm(), atom->get_location_index(), ELEMENT_PMA_CHANNEL, true);
    auto it = m_channel_rx_buf_gid_map.find(channel);
    if (channel == DEV_ILLEGAL_GLOBAL_ID || it == m_channel_rx_buf_gid_map.end())
        return 0;
    return std::find(m_refclk_rx_buf_gids.begin(), m_refclk_rx_buf_gids.end(), it->second) !=
                   m_refclk_rx_buf_gids.end()
               ? 1
               : 0;
}

void ASMGX_28NM_BASE_MODEL::layout_channels(ASMGX_28NM_RCLAYOUT& pma, ASMGX_28NM_RCLAYOUT& pcs,
                                            const char* source) {
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    pma.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_CHANNEL), chip_model, proxy, nullptr);
    pcs.layout(DEV_ELEMENT_ENUM(ELEMENT_PCS_CHANNEL), chip_model, proxy, nullptr);
    if (pma.get_num_rows() != pcs.get_num_rows())
        fail_at("m_pma_channel_rclayout.get_num_rows() == m_pcs_channel_rclayout.get_num_rows()", source,
                __LINE__);
    if (pma.get_num_cols() != pcs.get_num_cols())
        fail_at("m_pma_channel_rclayout.get_num_cols() == m_pcs_channel_rclayout.get_num_cols()", source,
                __LINE__);
    m_pcs_to_pma_channel_gid_map.clear();
    for (auto p = pma.begin(), c = pcs.begin(); p != pma.end() && c != pcs.end(); ++p, ++c)
        m_pcs_to_pma_channel_gid_map[c->gid] = p->gid;
}

namespace {

// Appends the index of every gid of the list whose block (of the kind) has the block type, calling
// found(gid) for each.
template <class FOUND>
void collect_of_block_type(const std::vector<unsigned>& gids, int kind,
                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, std::vector<long>& indexes, FOUND found) {
    indexes.clear();
    for (unsigned gid : gids) {
        int type = 0;
        const long index = index_and_type(chip_model_28nm(), kind, gid, &type);
        if (type != static_cast<int>(block_type))
            continue;
        indexes.push_back(index);
        found(gid);
    }
}

} // namespace

void ASMGX_28NM_BASE_MODEL::collect_pma_rx_buf_enum_settings(ASMDB_ARCH_GROUP_TYPE type,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                             std::vector<long>& indexes,
                                                             unsigned long& value) const {
    const int t = static_cast<int>(type);
    if (t != 2940 && t != 2954 && t != 2955)
        ASMGX_ERROR("ERROR: arch_type not supported for pma_rx_buf settings.");
    collect_of_block_type(
        m_refclk_rx_buf_gids, ELEMENT_PMA_RX_BUF, block_type, indexes, [&](unsigned rx_buf_gid) {
            if (t != 2940) {
                value = 1;
                return;
            }
            ASMGX_CHECK(m_pma_rx_buf_gid_refclk_divider_atom_map.count(rx_buf_gid));
            const CDB_ATOM_NODE* atom = m_pma_rx_buf_gid_refclk_divider_atom_map.at(rx_buf_gid);
            int coupling = 0;
            if (atom == nullptr || !asmgx_read_enum(atom, 67, &coupling))
                ASMGX_ERROR("ERROR: Unable to find CGA_ENUM_COUPLING_OCT value for pma_rx_buf settings.");
            value = static_cast<unsigned long>(coupling);
        });
}

void ASMGX_28NM_BASE_MODEL::collect_pma_rx_buf_cga_enum_settings(ASMDB_ARCH_GROUP_TYPE type,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                 std::vector<long>& indexes,
                                                                 std::string& value) const {
    static const std::map<int, const char*> ENUM_TYPES = {{2947, "CDB_PM_RX_SD_DIAGNOSTIC_LOOPBACK_ENUM"},
                                                          {2951, "CDB_PM_RX_SD_CDRCLK_TO_CGB_ENUM"},
                                                          {3060, "CDB_PM_CDR_DESER_REVERSE_LOOPBACK_ENUM"}};
    const auto it = ENUM_TYPES.find(static_cast<int>(type));
    if (it == ENUM_TYPES.end())
        ASMGX_ERROR("ERROR: arch_type not supported for pma_rx_buf settings.");
    value.clear();
    collect_of_block_type(m_refclk_rx_buf_gids, ELEMENT_PMA_RX_BUF, block_type, indexes, [&](unsigned) {
        const char* text = astr_lookup_user_string(it->second, 0);
        value = text != nullptr ? text : "";
    });
}

void ASMGX_28NM_BASE_MODEL::collect_dev_element_enum_settings(DEV_ELEMENT_ENUM kind,
                                                              ASMDB_ARCH_GROUP_TYPE type,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                              std::vector<long>& indexes, bool& value) const {
    const int k = static_cast<int>(kind), t = static_cast<int>(type);
    if ((k != ELEMENT_TX_CGB && k != ELEMENT_PMA_RX_BUF) || (t != 2877 && t != 2934))
        ASMGX_ERROR("ERROR: arch_type not supported for pma_rx_buf settings.");
    collect_of_block_type(k == ELEMENT_TX_CGB ? m_refclk_tx_cgb_gids : m_refclk_rx_buf_gids, k, block_type,
                          indexes, [&](unsigned) { value = true; });
}

int ASMGX_28NM_BASE_MODEL::is_part_of_lc_pll_atb_workaround(unsigned gid) const {
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const int base = static_cast<int>(ASM_MODEL::s_base_family);
    if (base == 8)
        return 0;
    if (base != 48)
        ASMGX_ERROR("Unsupported base family for LC PLL ATB workaround");
    if (asmgx_part_is_engineering_sample())
        return 0;
    if (get_hssi_channel_index(gid) != 2)
        return 0;
    gid = container_of(chip_model_28nm(), gid, ELEMENT_PMA_TRIPLET, true);
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const std::string name = proxy_28nm()->get_die_info()->get_location_name(gid);
    return name.find("_l3") != std::string::npos || name.find("_r3") != std::string::npos ? 1 : 0;
}

int ASMGX_28NM_BASE_MODEL::set_lc_pll_atb_workaround_bit(ASMDB_ARCH_GROUP_TYPE type,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                         std::vector<long>& indexes,
                                                         unsigned long& value) const {
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    const DEV_ELEMENT_DESC* elem_desc = proxy->get_basic_info()->get_element_by_enum(ELEMENT_LC_PLL);
    ASMGX_CHECK(elem_desc != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 count = die_info->get_number_of_elements(elem_desc);
    bool added = false;
    for (ulong32 i = 0; i < count; ++i) {
        const unsigned gid = die_info->get_global_id(elem_desc, i);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        if (is_part_of_lc_pll_atb_workaround(gid) != 1)
            continue;
        int found = 0;
        const long index = index_and_type(chip_model_28nm(), ELEMENT_LC_PLL, gid, &found);
        if (index == -1)
            ASMGX_ERROR("index != static_cast<SDWORD>(-1)");
        if (found != static_cast<int>(block_type))
            continue;
        indexes.push_back(index);
        added = true;
        switch (static_cast<int>(type)) {
        case 3063:
            value = 0;
            break;
        case 3076:
            value = 6;
            break;
        case 3093:
            value = 12;
            break;
        case 3094:
            value = 1;
            break;
        default:
            ASMGX_ERROR("unknown arch_type for ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM archgroup");
        }
    }
    return added ? 1 : 0;
}

// The PLL model base and the 28 nm model: the record store, the routing-name walk, the clock-buffer,
// clock-select and fractional-PLL handlers, and the LVDS/DPA handler table with its one filing step.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_28nm"
#include "asmpll_util.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "ztl_enum_sys.h"

#include <set>
#include <string>

using namespace asmpll;

namespace {

const char* const EXPORT_SOURCE = "comp/h/asmpll_export";

// The mimic-feedback kind of a fractional PLL (enum setting 3519).
enum CDB_PLL_MIMIC_FBCLK_ENUM : int {};
constexpr int MIMIC_FBCLK_NONE = 6;

const DEV_DIE_INFO* die_info() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_DIE_INFO* die = proxy == nullptr ? nullptr : proxy->get_die_info();
    ASMPLL_CHECK(die != NULL);
    return die;
}

// The x coordinate of a gid's location (-1 when it has none).
long32 column_of(ulong32 gid) {
    DEV_LOCATION loc;
    die_info()->get_location(gid, loc);
    return loc[DEV_LOCATION_X];
}

// An upstream search over the routing netlist: the current node, and the input term the next step
// leaves from. Every node is visited once, so a loop ends the search as the end of the path does.
class UPSTREAM {
public:
    explicit UPSTREAM(const CDB_RE_OBJECT* re_iterm) : m_node(re_iterm->get_my_node()), m_iterm(re_iterm) {
        m_visited.insert(m_node);
    }

    CDB_RE_NODE* node() const { return m_node; }
    int type() const { return static_cast<int>(m_node->get_re_type()); }

    // One step up: the fan-in output, its node, and that node's single input. False (the search stays
    // where it is) at the end of the path or where it comes back to a node it met.
    bool step() {
        const CDB_RE_OBJECT* source = m_iterm == nullptr ? nullptr : m_iterm->get_source();
        CDB_RE_NODE* node = source == nullptr ? nullptr : source->get_my_node();
        if (node == nullptr || !m_visited.insert(node).second)
            return false;
        m_node = node;
        m_iterm = node->get_single_iterm();
        return true;
    }
    // Steps until the current node is of the type (the current node counts); false when the path ends
    // or loops first.
    bool find(int re_type) {
        while (type() != re_type)
            if (!step())
                return false;
        return true;
    }
    // The node one step further up, without moving; null at the end of the path or on a loop.
    CDB_RE_NODE* above() const {
        const CDB_RE_OBJECT* source = m_iterm == nullptr ? nullptr : m_iterm->get_source();
        CDB_RE_NODE* node = source == nullptr ? nullptr : source->get_my_node();
        return node == nullptr || m_visited.count(node) != 0 ? nullptr : node;
    }

private:
    CDB_RE_NODE* m_node;
    const CDB_RE_OBJECT* m_iterm;
    std::set<const CDB_RE_NODE*> m_visited;
};

struct BLC_NAME {
    std::string name;
    ulong32 index = ALL_ONES;
};

// The block-connection name (without its bracketed part) and index of a routing element; empty and
// all-ones when the device names none.
BLC_NAME blc_name_of(const CDB_RE_NODE* node) {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    std::string block;
    BLC_NAME result;
    unsigned long index = ALL_ONES;
    if (asmcc_get_blc_re_string_name(node, element, block, result.name, index))
        result.index = static_cast<ulong32>(index);
    return result;
}

bool is_constant(const CDB_ATOM_ITERM* iterm, bool gnd_too) {
    return iterm->is_vcc() || (gnd_too && iterm->is_gnd());
}

} // namespace

// ---- shared helpers ----

ulong32 asmpll::trailing_number(const char* str, const char* source) {
    if (str == nullptr)
        MSG_INTERNAL_ERROR::report("str != NULL", ASMPLL_TAG, source, __LINE__);
    ulong32 value = ALL_ONES;
    for (const char* c = str; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9')
            value = (value == ALL_ONES ? 0u : value) * 10u + static_cast<ulong32>(*c - '0');
        else
            value = ALL_ONES;
    }
    return value;
}

void asmpll::unsupported_blc_re(const std::string& name, const char* source, int line) {
    const std::string text = "Unsupported BLC re " + name;
    MSG_INTERNAL_ERROR::report(text.c_str(), ASMPLL_TAG, source, line);
}

bool asmpll::velmorv_blc_name_rule(const ASMPLL_28NM_MODEL_BASE::BLC_TO_ARCHGROUP_TYPE_MAP& map,
                                   const std::string& name, ASMDB_ARCH_GROUP_TYPE* type, ulong32* ag_index) {
    if (name.find("_RE") == std::string::npos)
        return false;
    // The key lies between the first and the second "_".
    const std::string::size_type first = name.find('_');
    const std::string::size_type second = name.find('_', first + 1);
    const std::string key =
        second == std::string::npos ? name.substr(first + 1) : name.substr(first + 1, second - first - 1);
    const auto found = map.find(key);
    if (found == map.end()) {
        if (key.find("IQCLK") != std::string::npos)
            return false;
        unsupported_blc_re(name, ASMPLL_SOURCE, __LINE__);
    }
    *type = found->second;
    *ag_index = trailing_number(name.substr(0, name.size() - 3).c_str(), ASMPLL_SOURCE);
    return true;
}

// ---- ASMPLL_CLKBUF_ATOM_INFO ----

void ASMPLL_CLKBUF_ATOM_INFO::add(ASMDB_ARCH_GROUP_TYPE type, ulong32 setting, ulong32 ag_index,
                                  ulong32 origin) {
    // A multimap inserts after the equal keys already there, so a type keeps its filing order.
    ag_settings.emplace(type, std::unique_ptr<ASMPLL_AG_INDEX_AND_SETTING>(
                                  new ASMPLL_AG_INDEX_AND_SETTING{setting, ag_index, origin}));
}

// ---- ASMPLL_MODEL_BASE ----

void ASMPLL_MODEL_BASE::illegal_call(int line) {
    MSG_INTERNAL_ERROR::report("Illegal function call", ASMPLL_TAG, EXPORT_SOURCE, line);
}

std::list<ASMPLL_AG_INDEX_AND_SETTING*>
ASMPLL_MODEL_BASE::get_clkbuf_ag_index_and_setting(unsigned int, ASMDB_ARCH_GROUP_TYPE, ulong32) const {
    illegal_call(__LINE__);
}

ASMPLL_28NM_MODEL_BASE* ASMPLL_MODEL_BASE::get_28nm_model() {
    illegal_call(__LINE__);
}

// ---- ASMPLL_28NM_MODEL_BASE: the record store ----

std::list<ASMPLL_AG_INDEX_AND_SETTING*>
ASMPLL_28NM_MODEL_BASE::get_clkbuf_ag_index_and_setting(unsigned int gid, ASMDB_ARCH_GROUP_TYPE type,
                                                        ulong32 index) const {
    ASMPLL_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    std::list<ASMPLL_AG_INDEX_AND_SETTING*> records;
    const ASMPLL_CLKBUF_ATOM_INFO* info = find_info(gid);
    if (info == nullptr)
        return records;
    const auto range = info->ag_settings.equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->ag_index == index)
            records.push_back(it->second.get());
    return records;
}

ASMPLL_CLKBUF_ATOM_INFO* ASMPLL_28NM_MODEL_BASE::find_info(ulong32 gid) const {
    const auto found = m_clkbuf_atom_info_map.find(gid);
    return found == m_clkbuf_atom_info_map.end() ? nullptr : found->second.get();
}

ASMPLL_CLKBUF_ATOM_INFO* ASMPLL_28NM_MODEL_BASE::info_for(ulong32 gid) {
    std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO>& slot = m_clkbuf_atom_info_map[gid];
    if (slot == nullptr)
        slot.reset(new ASMPLL_CLKBUF_ATOM_INFO(gid));
    return slot.get();
}

void ASMPLL_28NM_MODEL_BASE::keep(std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO> info) {
    std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO>& slot = m_clkbuf_atom_info_map[info->gid];
    if (slot == nullptr) {
        slot = std::move(info);
        return;
    }
    // Another atom filed for this location first: its records stay ahead of these.
    for (auto& record : info->ag_settings)
        slot->ag_settings.emplace(record.first, std::move(record.second));
}

// ---- the defaults the families override ----

void ASMPLL_28NM_MODEL_BASE::build_blc_to_archgroup_type_map() {
    illegal_call(__LINE__);
}
void ASMPLL_28NM_MODEL_BASE::process_lvds_rxtx_atom(CDB_ATOM_NODE*) {
    illegal_call(__LINE__);
}
void ASMPLL_28NM_MODEL_BASE::process_serdes_dpa_atom(CDB_ATOM_NODE*) {
    illegal_call(__LINE__);
}
void ASMPLL_28NM_MODEL_BASE::process_leveling_delay_chain_atom(CDB_ATOM_NODE*) {
    illegal_call(__LINE__);
}

// ---- the routing-name walk ----

ulong32 ASMPLL_28NM_MODEL_BASE::get_index_from_string_at_end(const char* str) {
    return trailing_number(str, ASMPLL_SOURCE);
}

bool ASMPLL_28NM_MODEL_BASE::get_archgroup_setting_from_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info,
                                                                   CDB_ATOM_ITERM* iterm, CDB_RE_TYPE re_type,
                                                                   bool follow_to_cluster) {
    return walk_re_netlist(info, iterm, re_type, follow_to_cluster, velmorv_blc_name_rule);
}

bool ASMPLL_28NM_MODEL_BASE::walk_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info, CDB_ATOM_ITERM* iterm,
                                             CDB_RE_TYPE re_type, bool follow_to_cluster,
                                             BLC_NAME_RULE rule) {
    // A constant input has no routing above it.
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return false;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMPLL_CHECK(re_iterm != NULL);
    UPSTREAM walk(re_iterm);
    const int wanted = static_cast<int>(re_type);
    if (!walk.find(wanted))
        ASMPLL_ERROR("re_node->get_re_type() == re_type");
    bool filed = false;
    while (walk.type() == wanted) {
        const BLC_NAME blc = blc_name_of(walk.node());
        ASMDB_ARCH_GROUP_TYPE type = AG(0);
        ulong32 ag_index = ALL_ONES;
        if (rule(m_blc_to_archgroup_type_map, blc.name, &type, &ag_index)) {
            info->add(type, blc.index, ag_index, 0);
            filed = true;
        }
        // Without the follow flag the walk ends above the run of wanted elements; with it, it goes on to
        // the next cluster element or to the clusters' end, which the path must reach.
        bool stepped = walk.step();
        if (follow_to_cluster)
            while (stepped && walk.type() != RE_CLKBUF_CLUSTER && walk.type() != RE_CLUSTER_END)
                stepped = walk.step();
        if (!stepped) {
            if (follow_to_cluster)
                ASMPLL_ERROR("re_node->get_re_type() == CDB_RE_CLKBUF_CLUSTER_RE_ENUM || "
                             "re_node->get_re_type() == 637");
            break;
        }
    }
    return filed;
}

// ---- the clock-network atoms ----

void ASMPLL_28NM_MODEL_BASE::process_clkbuf_atom(CDB_ATOM_NODE* atom) {
    const ulong32 gid = atom->get_location_index();
    if (static_cast<int>(die_info()->get_phys_impl_enum(gid, 0)) == 49)
        return;
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(PORT_CLK), 0);
    if (iterm == nullptr || !iterm->is_connected())
        return;
    if (iterm->is_gnd())
        ASMPLL_ERROR("Cannot connect this to GND");
    std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO> info(new ASMPLL_CLKBUF_ATOM_INFO(gid));
    if (iterm->is_vcc()) {
        info->add(AG(2718), 35, ALL_ONES, 0);
        keep(std::move(info));
        return;
    }
    if (get_archgroup_setting_from_re_netlist(info.get(), iterm, CDB_RE_TYPE(RE_CLKBUF_CLUSTER), false))
        keep(std::move(info));
}

void ASMPLL_28NM_MODEL_BASE::process_clkselect_atom(CDB_ATOM_NODE* atom) {
    std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO> info(new ASMPLL_CLKBUF_ATOM_INFO(atom->get_location_index()));
    // The record is kept when any input filed something.
    bool filed = false;
    for (unsigned short literal = 0; literal < 4; ++literal) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(PORT_CLK), literal);
        if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc())
            continue;
        if (get_archgroup_setting_from_re_netlist(info.get(), iterm, CDB_RE_TYPE(RE_CLKBUF_CLUSTER), false))
            filed = true;
    }
    if (!filed)
        return;
    const auto clkbuf_atom_info_iter = m_clkbuf_atom_info_map.find(info->gid);
    ASMPLL_CHECK(clkbuf_atom_info_iter == m_clkbuf_atom_info_map.end());
    m_clkbuf_atom_info_map[info->gid] = std::move(info);
}

void ASMPLL_28NM_MODEL_BASE::process_fractional_pll_atom(CDB_ATOM_NODE* atom) {
    ZTL_ENUM_TYPE<CDB_PLL_MIMIC_FBCLK_ENUM> mimic;
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    if (cga == nullptr || !cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(3519), &mimic))
        ASMPLL_ERROR("Illegal clock buffer state");
    if (static_cast<int>(mimic.get_value()) == MIMIC_FBCLK_NONE)
        return;
    // A PLL without a routed feedback input into a clock-buffer cluster has no feedback to file.
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(PORT_FPLL_FEEDBACK), 0);
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    if (re_iterm == nullptr)
        return;
    UPSTREAM walk(re_iterm);
    if (!walk.find(RE_CLKBUF_CLUSTER))
        return;

    // The clock-buffer cluster the feedback path enters: the element 1021 at the cluster element's place.
    ulong32 gid = walk.node()->get_global_id();
    ASMPLL_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    DEV_LOCATION node_loc;
    die_info()->get_location(gid, node_loc);
    DEV_LOCATION loc;
    loc.set_location(DEV_LOCATION_X, node_loc.get_location(DEV_LOCATION_X));
    loc.set_location(DEV_LOCATION_Y, node_loc.get_location(DEV_LOCATION_Y));
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    const DEV_ELEMENT_DESC* cluster = basic == nullptr ? nullptr : basic->get_element_by_enum(1021);
    gid = die_info()->get_global_id(loc, cluster);
    ASMPLL_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);

    if (ASMPLL_CLKBUF_ATOM_INFO* stored = find_info(gid)) {
        get_archgroup_setting_from_re_netlist(stored, iterm, CDB_RE_TYPE(RE_CLKBUF_CLUSTER), true);
        return;
    }
    std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO> info(new ASMPLL_CLKBUF_ATOM_INFO(gid));
    if (get_archgroup_setting_from_re_netlist(info.get(), iterm, CDB_RE_TYPE(RE_CLKBUF_CLUSTER), true))
        keep(std::move(info));
}

// ---- the LVDS/DPA clock sources ----

namespace {

const char* const VELMORV_SOURCE = "comp/asmpll/asmpll_velmorv";
const char* const SUNDRAV_SOURCE = "comp/asmpll/asmpll_sundrav";
const char* const PELLIXV_SOURCE = "comp/asmpll/asmpll_pellixv";

void report(const char* text, const char* source, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMPLL_TAG, source, line);
}

bool is_clk0_name(const std::string& name) {
    return name == "LVDS_CLK0" || name == "LVDS_LOADEN0";
}

} // namespace

// The handler table: one row per handler, the columns of the LVDS/DPA summary.
namespace {
using R = ASMPLL_LVDS_RULE;
const char* const VELMORV_LINES =
    "asmcc_check_for_specific_re_on_input_path(atom, DB_CLOCK0, 0, CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKA\", "
    "-1, true, &blc_index) || asmcc_check_for_specific_re_on_input_path(atom, DB_CLOCK0, 0, "
    "CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKB\", -1, true, &blc_index)";
const char* const SUNDRAV_LINES =
    "asmcc_check_for_specific_re_on_input_path(atom, clk_port, i, CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKA\", "
    "-1, true, &blc_index) || asmcc_check_for_specific_re_on_input_path(atom, clk_port, i, "
    "CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKB\", -1, true, &blc_index)";
} // namespace

// clang-format off
//                                         source          driven by              GND    pair type     first setting          index           types           clock-line failure
const R asmpll::VELMORV_DPA_RULE =        {VELMORV_SOURCE, R::DPA_OUTPUT,          false, 732,          R::UNLESS_DPACLK0,     R::SIDE,        R::DPA_TYPES,   nullptr};
const R asmpll::SUNDRAV_DPA_RULE =        {SUNDRAV_SOURCE, R::DPA_OUTPUT,          false, 836,          R::UNLESS_DPACLK0,     R::SIDE,        R::DPA_TYPES,   nullptr};
const R asmpll::VELMORV_LVDS_CLOCK_RULE = {VELMORV_SOURCE, R::LVDS_OUTPUT_OR_IBUF, false, 0,            R::WHEN_IBUF,          R::LINE,        R::PAIR,        VELMORV_LINES};
const R asmpll::SUNDRAV_DPA_LVDS_RULE =   {SUNDRAV_SOURCE, R::LVDS_OUTPUT,         false, RE_IM_SYSCLK, R::UNLESS_CLK0_NAME,   R::SIDE,        R::QUADRUPLE,   nullptr};
const R asmpll::SUNDRAV_LEVELING_RULE =   {SUNDRAV_SOURCE, R::SKIP_UNLESS_LVDS,    true,  RE_IM_SYSCLK, R::UNLESS_CLK0_NAME,   R::LINE,        R::PAIR_LOADEN, SUNDRAV_LINES};
const R asmpll::PELLIXV_LVDS_RULE =       {PELLIXV_SOURCE, R::LVDS_OUTPUT,         true,  RE_IM_SYSCLK, R::CLK0_NAME_REQUIRED, R::COLUMN_SIDE, R::QUADRUPLE,   nullptr};
// clang-format on

long32 ASMPLL_28NM_MODEL_BASE::consumer_column(const CDB_ATOM_NODE* consumer, const char* source) const {
    const ulong32 gid = consumer->get_location_index();
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        report("gid != DEV_ILLEGAL_GLOBAL_ID", source, __LINE__);
    return column_of(gid);
}

void ASMPLL_28NM_MODEL_BASE::record_lvds_clock_source(const ASMPLL_LVDS_RULE& rule, CDB_ATOM_NODE* consumer,
                                                      CDB_ATOM_ITERM* input, long32 consumer_x) {
    using RULE = ASMPLL_LVDS_RULE;
    const char* const source = rule.source;
    if (input == nullptr || !input->is_connected() || is_constant(input, rule.gnd_is_constant))
        return;
    const CDB_ATOM_OTERM* atom_oterm = input->get_source();
    if (atom_oterm == nullptr)
        return;
    const CDB_ATOM_NODE* source_atom = atom_oterm->get_my_node();

    // What must drive the input.
    switch (rule.source_test) {
    case RULE::DPA_OUTPUT:
        if (!source_atom->is_pll_dpa_output())
            report("atom_oterm->get_my_node()->is_pll_dpa_output()", source, __LINE__);
        break;
    case RULE::LVDS_OUTPUT_OR_IBUF:
        if (!source_atom->is_pll_lvds_output() && !source_atom->is_io_ibuf())
            report("atom_oterm->get_my_node()->is_pll_lvds_output() || "
                   "atom_oterm->get_my_node()->is_io_ibuf()",
                   source, __LINE__);
        break;
    case RULE::LVDS_OUTPUT:
        if (!source_atom->is_pll_lvds_output())
            report("atom_oterm->get_my_node()->is_pll_lvds_output()", source, __LINE__);
        break;
    case RULE::SKIP_UNLESS_LVDS:
        if (!source_atom->is_pll_lvds_output())
            return;
        break;
    }
    const ulong32 source_gid = source_atom->get_location_index();
    if (source_gid == DEV_ILLEGAL_GLOBAL_ID)
        report("gid != DEV_ILLEGAL_GLOBAL_ID", source, __LINE__);
    const long32 source_x = column_of(source_gid);

    // The pair search: the first node of type A whose upstream neighbour is of type 635.
    BLC_NAME pair; // the downstream node's name and index, or the upstream one's name for a DPA clock
    if (rule.pair_type != 0) {
        const CDB_RE_OBJECT* re_iterm = input->get_equivalent_re_iterm();
        if (re_iterm == nullptr)
            report("re_iterm != NULL", source, __LINE__);
        UPSTREAM walk(re_iterm);
        for (;;) {
            const CDB_RE_NODE* above = walk.above();
            if (walk.type() == rule.pair_type && above != nullptr &&
                static_cast<int>(above->get_re_type()) == RE_PAIR_UPSTREAM) {
                pair = blc_name_of(rule.setting == RULE::UNLESS_DPACLK0 ? above : walk.node());
                break;
            }
            if (!walk.step())
                report("re_node->get_re_type() == re_type", source, __LINE__);
        }
    }

    // The clock line: its block-connection index and 0 on "LVDS_CLKA", 1 on "LVDS_CLKB".
    auto clock_line = [&](ulong32* blc) -> ulong32 {
        const DB_INPUT_PORT_TYPE port = input->get_port_type();
        const unsigned short literal = input->get_literal_index();
        unsigned long blc_index = ALL_ONES;
        const auto on_line = [&](const char* name) {
            return asmcc_check_for_specific_re_on_input_path(
                consumer, port, literal, CDB_RE_TYPE(RE_IM_SYSCLK), name, -1, true, &blc_index);
        };
        const bool line_a = on_line("LVDS_CLKA");
        if (!line_a && !on_line("LVDS_CLKB"))
            report(rule.line_condition, source, __LINE__);
        *blc = static_cast<ulong32>(blc_index);
        return line_a ? 0 : 1;
    };

    ulong32 s = 1;
    switch (rule.setting) {
    case RULE::UNLESS_DPACLK0:
        s = pair.name == "DPACLK0_I" ? 0 : 1;
        break;
    case RULE::WHEN_IBUF:
        s = source_atom->is_pll_lvds_output() ? 0 : 1;
        break;
    case RULE::UNLESS_CLK0_NAME:
        s = is_clk0_name(pair.name) ? 0 : 1;
        break;
    case RULE::CLK0_NAME_REQUIRED:
        if (!is_clk0_name(pair.name))
            report("!gen_strcmp(blc_name.c_str(), \"LVDS_CLK0\") || "
                   "!gen_strcmp(blc_name.c_str(), \"LVDS_LOADEN0\")",
                   source, __LINE__);
        s = 0;
        break;
    }

    // Without a pair search the line gives the block-connection index.
    ulong32 line = ALL_ONES;
    ulong32 n = pair.index;
    if (rule.pair_type == 0)
        line = clock_line(&n);

    // The types: the pair of k or the quadruple of n.
    std::vector<int> first;
    std::vector<int> second;
    switch (rule.types) {
    case RULE::DPA_TYPES:
        first = {2768};
        second = {2758};
        break;
    case RULE::PAIR:
    case RULE::PAIR_LOADEN: {
        ulong32 k = n;
        if (rule.types == RULE::PAIR_LOADEN && pair.name.find("LOADEN") != std::string::npos)
            k += 2;
        if (k > 3)
            report("Illegal value", source, __LINE__);
        first = {2760 + static_cast<int>(k)};
        second = {2764 + static_cast<int>(k)};
        break;
    }
    case RULE::QUADRUPLE:
        if (n > 1)
            report("Illegal value", source, __LINE__);
        first = {2760 + static_cast<int>(n), 2762 + static_cast<int>(n)};
        second = {2764 + static_cast<int>(n), 2766 + static_cast<int>(n)};
        break;
    }

    // The arch-group index and the origin.
    ulong32 index = 0;
    ulong32 origin = 1;
    switch (rule.index) {
    case RULE::SIDE: {
        // The consumer's column is taken here, once the input is known to file.
        const long32 x = consumer_column(consumer, source);
        index = source_x <= x ? 1 : 0;
        if (source_x == x) {
            // In the consumer's column the PLL's container tells the side.
            index = 1;
            const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
            if (chip_model == nullptr)
                report("s_chip_model != NULL", source, __LINE__);
            const unsigned int container =
                chip_model->get_container_device_gid(source_gid, DEV_ELEMENT_ENUM(811), -1, true);
            if (container != DEV_ILLEGAL_GLOBAL_ID &&
                die_info()->get_location_name(container).find("pll_r") != std::string::npos)
                index = 0;
        }
        break;
    }
    case RULE::LINE:
        if (rule.pair_type != 0) {
            ulong32 unused = ALL_ONES;
            line = clock_line(&unused);
        }
        index = line;
        break;
    case RULE::COLUMN_SIDE:
        if (source_x == consumer_x) {
            index = 0;
            origin = 2;
        } else {
            index = source_x <= consumer_x ? 1 : 0;
        }
        break;
    }

    ASMPLL_CLKBUF_ATOM_INFO* info = info_for(source_gid);
    for (int type : first)
        info->add(AG(type), s, index, origin);
    for (int type : second)
        info->add(AG(type), 1, index, origin);
}

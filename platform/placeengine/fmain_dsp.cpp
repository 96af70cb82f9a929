#include "placeengine/fmain_dsp.h"
#include "placeengine/fmain_dsp_grendal.h"
#include "placeengine/fmain_dsp_parvex.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int ELEMENT_INPUT_LINE = 191;
constexpr int ELEMENT_OUTPUT_LINE = 210;
// Rows of a block and lines of a row.
constexpr int BLOCK_ROWS = 8;
constexpr int ROW_LINES = 18;

// The ports the block's rows take from the multipliers and mac_outs.
constexpr int PORT_CLEAR = 6;
constexpr int PORT_CLOCK = 7;
constexpr int PORT_CLOCK_ENABLE = 8;
constexpr int PORT_DATA_A = 12;
constexpr int PORT_DATA_B = 13;
constexpr int PORT_SIGN_A = 169;
constexpr int PORT_SIGN_B = 170;
constexpr int PORT_ZERO_ACC = 277;
constexpr int PORT_ADD_NSUB_0 = 281;
constexpr int PORT_ADD_NSUB_1 = 282;
constexpr int PORT_RESULT = 3;
constexpr int PORT_OVERFLOW = 102;

// The rows (offsets from the block's Y) that carry the physical clock / clock-enable and clear lines.
constexpr int CLOCK_ROWS[4] = {5, 4, 3, 2};
constexpr int CLEAR_ROWS[4] = {6, 4, 3, 1};

bool location_of(const DEV_DIE_INFO* die, ulong32 gid, DEV_LOCATION& loc) {
    return gid != ZEN_ALL_ONES && die->get_location(gid, loc);
}

int coord(const DEV_LOCATION& loc, int which) {
    return loc.location_exists(which) ? static_cast<int>(loc.get_location(which)) : 0;
}

} // namespace

// A mac_out's group: the multipliers that feed its data input, by input index.
std::vector<const CDB_ATOM_NODE*> fmain_dsp_multipliers_of(const CDB_ATOM_NODE* mac_out) {
    std::vector<std::pair<unsigned, const CDB_ATOM_NODE*>> found;
    for (auto it = mac_out->begin_iterm(); it != mac_out->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || iterm->get_port_type() != PORT_DATA_A || iterm->get_source() == nullptr)
            continue;
        const CDB_ATOM_NODE* source = iterm->get_source()->get_my_node();
        if (source != nullptr && source->is_mac_mult())
            found.emplace_back(iterm->get_literal_index(), source);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const CDB_ATOM_NODE*> mults;
    for (const auto& entry : found)
        if (std::find(mults.begin(), mults.end(), entry.second) == mults.end())
            mults.push_back(entry.second);
    return mults;
}

namespace {

std::vector<const CDB_ATOM_NODE*> multipliers_of(const CDB_ATOM_NODE* mac_out) {
    return fmain_dsp_multipliers_of(mac_out);
}

unsigned group_width(const std::vector<const CDB_ATOM_NODE*>& mults) {
    return mults.empty() ? 18 : CUT_MAC_UTIL::get_base_width(mults.front());
}

// The places a group of a mode takes in a block: the mac_out index and the local rows of its multipliers.
struct SLOT {
    int index;
    std::vector<int> rows;
};

const std::vector<SLOT>& slots_of(CUT_MAC_MODE_ENUM mode) {
    static const std::vector<SLOT> OUTPUT_ONLY = {{0, {0}}, {2, {2}}, {4, {4}}, {6, {6}}};
    static const std::vector<SLOT> ACCUMULATOR = {{2, {2}}, {6, {6}}};
    static const std::vector<SLOT> ONE_ADDER = {{0, {0, 2}}, {4, {4, 6}}};
    static const std::vector<SLOT> WHOLE_BLOCK = {{0, {0, 2, 4, 6}}};
    switch (mode) {
    case CUT_MAC_MODE_ACCUMULATOR:
        return ACCUMULATOR;
    case CUT_MAC_MODE_ONE_ADDER:
        return ONE_ADDER;
    case CUT_MAC_MODE_TWO_ADDERS:
    case CUT_MAC_MODE_36X36:
        return WHOLE_BLOCK;
    default:
        return OUTPUT_ONLY;
    }
}

// The block line (row x 18 + line) of a mac_out's result bit, by mode, base width and mac_out index;
// -1 when the bit has none.
int output_line(CUT_MAC_MODE_ENUM mode, unsigned width, int index, int port, unsigned bit) {
    const int b = static_cast<int>(bit);
    if (port == PORT_OVERFLOW)
        return mode == CUT_MAC_MODE_ACCUMULATOR && bit == 0 ? (index == 2 ? 61 : index == 6 ? 123 : -1) : -1;
    if (port != PORT_RESULT)
        return -1;
    switch (mode) {
    case CUT_MAC_MODE_OUTPUT_ONLY:
        return b < 2 * ROW_LINES ? index * ROW_LINES + b : -1;
    case CUT_MAC_MODE_ACCUMULATOR:
        if (b >= 52)
            return -1;
        return index == 2 ? (b < 18 ? b : b + 9) : index == 6 ? (b < 18 ? 70 + b : 71 + b) : -1;
    case CUT_MAC_MODE_ONE_ADDER:
        if (width == 18)
            return b >= 37      ? -1
                   : index == 0 ? (b < 18 ? b : b + 9)
                   : index == 4 ? (b < 18 ? 70 + b : 71 + b)
                                : -1;
        return b >= 19      ? -1
               : index == 0 ? b
               : index == 1 ? 27 + b
               : index == 4 ? 70 + b
               : index == 5 ? 89 + b
                            : -1;
    case CUT_MAC_MODE_TWO_ADDERS:
        if (width == 18)
            return b >= 38 ? -1 : b < 18 ? 18 + b : 27 + b;
        return b >= 20 ? -1 : index == 0 ? 18 + b : index == 1 ? 45 + b : -1;
    case CUT_MAC_MODE_36X36:
        return b >= 72 ? -1 : b < 36 ? b : b < 54 ? b + 9 : b + 11;
    default:
        return -1;
    }
}

// The two block layouts: Korrin's (8 rows, output rows beside the block) and Tavix's (4 rows, output rows
// on the block's column, two per row, modes and widths per multiplier row).
struct LAYOUT {
    bool tavix;
    int rows;
    bool parvex = false; // one row, sites and output rows numbered by Z (fmain_dsp_parvex.h)
};

LAYOUT layout_of(const DEV_DIE_INFO* die) {
    if (fmain_dsp_parvex_layout(die))
        return {false, 1, true};
    if (die != nullptr && die->get_number_of_elements(ELEMENT_DSP_BLOCK) != 0) {
        DEV_LOCATION block;
        if (location_of(die, die->get_global_id(ELEMENT_DSP_BLOCK, 0), block)) {
            DEV_LOCATION out;
            out[DEV_LOCATION_X] = coord(block, DEV_LOCATION_X) + 1;
            out[DEV_LOCATION_Y] = coord(block, DEV_LOCATION_Y);
            out[DEV_LOCATION_SUB_LOC] = 0;
            if (die->get_global_id(out, FMAIN_ELEMENT_DSP_OUT) == DEV_ILLEGAL_GLOBAL_ID)
                return {true, 4};
        }
    }
    return {false, BLOCK_ROWS};
}

// Tavix slots: the mac_out index counts line rows (two per multiplier row).
const std::vector<SLOT>& tavix_slots_of(CUT_MAC_MODE_ENUM mode) {
    static const std::vector<SLOT> OUTPUT_ONLY = {{0, {0}}, {2, {1}}, {4, {2}}, {6, {3}}};
    static const std::vector<SLOT> HALVES = {{0, {0}}, {4, {2}}};
    static const std::vector<SLOT> ONE_ADDER = {{0, {0, 1}}, {4, {2, 3}}};
    static const std::vector<SLOT> WHOLE_BLOCK = {{0, {0, 1, 2, 3}}};
    switch (mode) {
    case CUT_MAC_MODE_ACCUMULATOR:
        return HALVES;
    case CUT_MAC_MODE_ONE_ADDER:
        return ONE_ADDER;
    case CUT_MAC_MODE_TWO_ADDERS:
    case CUT_MAC_MODE_36X36:
    case CUT_MAC_MODE_DYNAMIC:
        return WHOLE_BLOCK;
    default:
        return OUTPUT_ONLY;
    }
}

// Whether a multiplier's data input is fed by another multiplier's scan output (12 and 273 from 106, 13
// and 274 from 107): such a link runs over the dedicated scan routing, not an input line.
bool is_scan_link(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    const CDB_ATOM_OTERM* source = iterm->get_source();
    if (atom == nullptr || !atom->is_mac_mult() || source == nullptr || source->get_my_node() == nullptr ||
        !source->get_my_node()->is_mac_mult())
        return false;
    const int in = iterm->get_port_type();
    const int out = source->get_port_type();
    return ((in == 12 || in == 273) && out == 106) || ((in == 13 || in == 274) && out == 107);
}

} // namespace

int fmain_dsp_routing_type(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die, int type) {
    if (atom == nullptr || !atom->is_mac_mult() || !fmain_die_has_dsp_sites(die))
        return type;
    bool chained = false;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm() && !chained; ++it)
        chained = *it != nullptr && is_scan_link(*it);
    for (auto it = atom->begin_oterm(); it != atom->end_oterm() && !chained; ++it)
        if (*it != nullptr)
            for (const CDB_ATOM_ITERM* fanout : (*it)->get_fanout())
                chained = chained || (fanout != nullptr && is_scan_link(fanout));
    if (!chained)
        return type;
    return layout_of(die).tavix ? 1586 : 1309;
}

bool fmain_die_has_dsp_sites(const DEV_DIE_INFO* die) {
    return die != nullptr && die->get_number_of_elements(FMAIN_ELEMENT_DSP_MULT) != 0 &&
           die->get_number_of_elements(FMAIN_ELEMENT_DSP_OUT) != 0;
}

int fmain_dsp_site_element(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die) {
    if (atom == nullptr || !fmain_die_has_dsp_sites(die))
        return DEV_ELEMENT_INVALID;
    if (atom->is_mac_mult())
        return FMAIN_ELEMENT_DSP_MULT;
    if (atom->is_mac_out())
        return FMAIN_ELEMENT_DSP_OUT;
    return DEV_ELEMENT_INVALID;
}

std::vector<FMAIN_DSP_GROUP>
fmain_dsp_groups(const CDB_ATOM_NETLIST& netlist,
                 std::vector<const CDB_ATOM_NODE*> (*multipliers_of)(const CDB_ATOM_NODE* mac_out)) {
    std::vector<FMAIN_DSP_GROUP> groups;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && atom->is_mac_out()) {
            std::vector<const CDB_ATOM_NODE*> mults = multipliers_of(atom);
            const unsigned width = group_width(mults);
            groups.push_back({atom, std::move(mults), CUT_MAC_UTIL::get_mode(atom), width});
        }
    std::stable_sort(groups.begin(), groups.end(), [](const FMAIN_DSP_GROUP& a, const FMAIN_DSP_GROUP& b) {
        return a.out->get_id() < b.out->get_id();
    });
    return groups;
}

std::vector<bool> fmain_dsp_open_groups(const std::vector<FMAIN_DSP_GROUP>& groups, const FMAIN_DSP_SITES& book) {
    std::vector<bool> open(groups.size(), false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        open[g] = book.fixed_site(groups[g].out) == ZEN_ALL_ONES;
        for (const CDB_ATOM_NODE* mult : groups[g].mults)
            open[g] = open[g] || book.fixed_site(mult) == ZEN_ALL_ONES;
    }
    return open;
}

FMAIN_DSP_SCAN_CHAINS::FMAIN_DSP_SCAN_CHAINS(const DEV_DIE_INFO* die, const std::vector<FMAIN_DSP_GROUP>& groups,
                                             FMAIN_DSP_SCAN_RULE rule)
    : m_die(die), m_groups(groups), m_rule(rule) {
    std::map<const CDB_ATOM_NODE*, std::size_t> group_of;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const CDB_ATOM_NODE* mult : groups[g].mults)
            group_of.emplace(mult, g);
    for (const auto& [down, down_group] : group_of) {
        std::set<const CDB_ATOM_NODE*> ups;
        for (auto it = down->begin_iterm(); it != down->end_iterm(); ++it) {
            if (*it == nullptr || !is_scan_link(*it))
                continue;
            const CDB_ATOM_NODE* up = (*it)->get_source()->get_my_node();
            const auto up_group = group_of.find(up);
            if (up != down && up_group != group_of.end() && ups.insert(up).second)
                m_links.push_back({up, down, up_group->second, down_group});
        }
    }
}

std::vector<std::size_t> FMAIN_DSP_SCAN_CHAINS::order(const std::vector<bool>& open) const {
    std::vector<std::size_t> order;
    std::vector<bool> done(m_groups.size(), false);
    // Each round takes the first group not yet taken whose open upstream groups are taken; a loop of
    // links (which no block can hold) takes its first group as it comes.
    while (order.size() < m_groups.size()) {
        std::size_t next = m_groups.size();
        for (std::size_t g = 0; g < m_groups.size() && next == m_groups.size(); ++g) {
            if (done[g])
                continue;
            const bool waits = std::any_of(m_links.begin(), m_links.end(), [&](const LINK& link) {
                return link.down_group == g && link.up_group != g && open[link.up_group] && !done[link.up_group];
            });
            if (!waits)
                next = g;
        }
        if (next == m_groups.size())
            next = static_cast<std::size_t>(std::find(done.begin(), done.end(), false) - done.begin());
        done[next] = true;
        order.push_back(next);
    }
    return order;
}

bool FMAIN_DSP_SCAN_CHAINS::hold(const FMAIN_DSP_SITES::SITES& sites,
                                 const std::map<const CDB_ATOM_NODE*, ulong32>& plan,
                                 const FMAIN_DSP_SITES& book) const {
    auto site_of = [&](const CDB_ATOM_NODE* atom) {
        for (const auto& site : sites)
            if (site.first == atom)
                return site.second;
        const auto planned = plan.find(atom);
        return planned != plan.end() ? planned->second : book.fixed_site(atom);
    };
    for (const LINK& link : m_links) {
        const bool ours = std::any_of(sites.begin(), sites.end(), [&](const auto& site) {
            return site.first == link.up || site.first == link.down;
        });
        const ulong32 up = site_of(link.up);
        const ulong32 down = site_of(link.down);
        if (ours && up != ZEN_ALL_ONES && down != ZEN_ALL_ONES &&
            !m_rule(m_die, up, m_groups[link.up_group], down, m_groups[link.down_group]))
            return false;
    }
    return true;
}

std::vector<int> FMAIN_DSP_SCAN_CHAINS::chain_of_groups() const {
    std::vector<std::size_t> parent(m_groups.size());
    for (std::size_t g = 0; g < parent.size(); ++g)
        parent[g] = g;
    auto root = [&](std::size_t g) {
        while (parent[g] != g)
            g = parent[g] = parent[parent[g]];
        return g;
    };
    for (const LINK& link : m_links)
        parent[root(link.up_group)] = root(link.down_group);
    std::vector<int> chain(m_groups.size(), -1);
    for (const LINK& link : m_links)
        if (link.up_group != link.down_group) {
            chain[link.up_group] = static_cast<int>(root(link.up_group));
            chain[link.down_group] = static_cast<int>(root(link.down_group));
        }
    return chain;
}

namespace {

// The search state of a layout: the plan so far, the sites in use, the configurations, the groups left
// and the chains that lost a group.
struct LAYOUT_STATE {
    std::map<const CDB_ATOM_NODE*, ulong32> plan;
    FMAIN_DSP_SITES book;
    FMAIN_DSP_CONFIGS configs;
    int left;
    std::set<int> broken_chains;
};

} // namespace

std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_lay_out(const std::vector<FMAIN_DSP_GROUP>& groups, const std::vector<bool>& open,
                  const FMAIN_DSP_SCAN_CHAINS& chains, const FMAIN_DSP_SITES& book,
                  const FMAIN_DSP_CONFIGS& configs, const FMAIN_DSP_CANDIDATES& candidates,
                  int* groups_left) {
    const std::vector<std::size_t> order = chains.order(open);
    const std::vector<int> chain = chains.chain_of_groups();
    int budget = FMAIN_DSP_CHAIN_SEARCH_BUDGET;
    auto take = [&](LAYOUT_STATE& state, std::size_t g, const FMAIN_DSP_CANDIDATE& place) {
        state.book.take(place.sites, state.plan);
        for (const auto& key : place.config_keys)
            state.configs[key] = std::make_pair(groups[g].mode, groups[g].width);
    };
    // Lays out the groups from order[i] on; a chain's group tries its places in turn while a later group
    // of its chain finds no room.
    std::function<LAYOUT_STATE(std::size_t, LAYOUT_STATE)> run = [&](std::size_t i, LAYOUT_STATE state) {
        for (; i < order.size(); ++i) {
            const std::size_t g = order[i];
            if (!open[g])
                continue;
            const std::vector<FMAIN_DSP_CANDIDATE> offered = candidates(g, state.configs);
            std::vector<std::size_t> fitting;
            for (std::size_t c = 0; c < offered.size(); ++c) {
                if (!state.book.fits(offered[c].sites) ||
                    !chains.hold(offered[c].sites, state.plan, state.book))
                    continue;
                fitting.push_back(c);
                if (chain[g] < 0)
                    break;
            }
            if (fitting.empty()) {
                ++state.left;
                if (chain[g] >= 0)
                    state.broken_chains.insert(chain[g]);
                continue;
            }
            if (chain[g] < 0 || fitting.size() == 1 || budget <= 0) {
                take(state, g, offered[fitting.front()]);
                continue;
            }
            // The first place whose layout of the rest keeps this chain whole; else the first place's.
            std::vector<LAYOUT_STATE> first;
            for (std::size_t c : fitting) {
                if (!first.empty() && --budget < 0)
                    break;
                LAYOUT_STATE next = state;
                take(next, g, offered[c]);
                LAYOUT_STATE done = run(i + 1, next);
                if (done.broken_chains.count(chain[g]) == 0)
                    return done;
                if (first.empty())
                    first.push_back(std::move(done));
            }
            return std::move(first.front());
        }
        return state;
    };
    LAYOUT_STATE result = run(0, LAYOUT_STATE{{}, book, configs, 0, {}});
    *groups_left = result.left;
    return result.plan;
}

FMAIN_DSP_SITES::FMAIN_DSP_SITES(const std::map<const CDB_ATOM_NODE*, ulong32>& fixed,
                                 const std::set<ulong32>& taken)
    : m_fixed(fixed), m_used(taken) {
    for (const auto& entry : fixed)
        m_used.insert(entry.second);
}

ulong32 FMAIN_DSP_SITES::fixed_site(const CDB_ATOM_NODE* atom) const {
    auto it = m_fixed.find(atom);
    return it != m_fixed.end() ? it->second : ZEN_ALL_ONES;
}

bool FMAIN_DSP_SITES::fits(const SITES& sites) const {
    return std::all_of(sites.begin(), sites.end(), [&](const auto& site) {
        if (site.second == DEV_ILLEGAL_GLOBAL_ID)
            return false;
        const ulong32 own = fixed_site(site.first);
        return own != ZEN_ALL_ONES ? own == site.second : m_used.count(site.second) == 0;
    });
}

bool FMAIN_DSP_SITES::take(const SITES& sites, std::map<const CDB_ATOM_NODE*, ulong32>& plan) {
    if (!fits(sites))
        return false;
    for (const auto& site : sites)
        if (fixed_site(site.first) == ZEN_ALL_ONES) {
            plan[site.first] = site.second;
            m_used.insert(site.second);
        }
    return true;
}

namespace {

// The scan routing of the Korrin and Tavix blocks, by local row from the block's top: within a block it
// runs down the multiplier rows, the downstream multiplier one multiplier row (Korrin 2 rows, Tavix 1)
// below the upstream one, two in the accumulator mode; into a block it comes from the block just above,
// from that block's last multiplier row (Korrin 6, Tavix 3), to the first row the mode scans into (0, in
// the accumulator mode Korrin 2 and Tavix 1), between multipliers of one base width.
bool korrin_tavix_scan_rule(const DEV_DIE_INFO* die, ulong32 up, const FMAIN_DSP_GROUP& up_group, ulong32 down,
                            const FMAIN_DSP_GROUP& down_group) {
    const LAYOUT layout = layout_of(die);
    if (layout.parvex)
        return true;
    const int height = layout.rows;
    const int distance = layout.tavix ? 1 : 2;
    const int from_end = layout.tavix ? 1 : 2;
    DEV_LOCATION up_site, down_site, up_block, down_block;
    if (!location_of(die, up, up_site) || !location_of(die, down, down_site) ||
        !location_of(die, die->get_container(up), up_block) || !location_of(die, die->get_container(down), down_block))
        return false;
    // Local rows from the block's top, as the block numbers them.
    auto row = [&](const DEV_LOCATION& site, const DEV_LOCATION& block) {
        return coord(block, DEV_LOCATION_Y) + height - (layout.tavix ? 1 : 2) - coord(site, DEV_LOCATION_Y);
    };
    const bool accumulates = down_group.mode == CUT_MAC_MODE_ACCUMULATOR;
    if (coord(up_site, DEV_LOCATION_X) != coord(down_site, DEV_LOCATION_X) ||
        coord(up_site, DEV_LOCATION_SUB_LOC) != coord(down_site, DEV_LOCATION_SUB_LOC))
        return false;
    if (die->get_container(up) == die->get_container(down))
        return row(up_site, up_block) + (accumulates ? 2 * distance : distance) == row(down_site, down_block);
    const int rise = coord(up_block, DEV_LOCATION_Y) - coord(down_block, DEV_LOCATION_Y);
    return rise >= height && rise < 2 * height && row(up_site, up_block) == height - from_end &&
           row(down_site, down_block) == (accumulates ? distance : 0) && up_group.width == down_group.width;
}

} // namespace

std::map<const CDB_ATOM_NODE*, ulong32>
FMAIN_DSP_PLAN::decide(const CDB_ATOM_NETLIST& netlist, const std::map<const CDB_ATOM_NODE*, ulong32>& fixed,
                       const std::set<ulong32>& taken, int* groups_left) const {
    std::map<const CDB_ATOM_NODE*, ulong32> plan;
    *groups_left = 0;
    if (!fmain_die_has_dsp_sites(m_die))
        return plan;
    if (fmain_dsp_grendal_layout(m_die))
        return fmain_dsp_grendal_plan(m_die, netlist, fixed, taken, groups_left);
    if (fmain_dsp_rlx_layout(m_die))
        return fmain_dsp_rlx_decide(m_die, netlist, fixed, taken, groups_left);
    const std::vector<FMAIN_DSP_GROUP> groups = fmain_dsp_groups(netlist, &fmain_dsp_multipliers_of);
    FMAIN_DSP_SITES book(fixed, taken);
    auto fixed_site = [&](const CDB_ATOM_NODE* atom) { return book.fixed_site(atom); };
    // A block holds groups of one mode and one base width; a group with a placed or assigned atom fixes
    // its block's.
    const LAYOUT layout = layout_of(m_die);
    // Korrin: one configuration per block (row key -1); Tavix: one per multiplier row.
    FMAIN_DSP_CONFIGS configs;
    auto config_rows = [&](const CDB_ATOM_NODE* atom, const std::vector<int>& rows) {
        std::vector<int> keys;
        if (!layout.tavix) {
            keys.push_back(-1);
            return keys;
        }
        if (atom != nullptr && fixed_site(atom) != ZEN_ALL_ONES) {
            DEV_LOCATION site, at;
            if (location_of(m_die, fixed_site(atom), site) &&
                location_of(m_die, m_die->get_container(fixed_site(atom)), at))
                // A multiplier's row and its mac_out's (index / 2) both count from the block's top.
                keys.push_back(layout.rows - 1 - (coord(site, DEV_LOCATION_Y) - coord(at, DEV_LOCATION_Y)));
            return keys;
        }
        return rows;
    };
    std::vector<std::vector<ulong32>> fixed_blocks(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<const CDB_ATOM_NODE*> members = groups[g].mults;
        members.push_back(groups[g].out);
        for (const CDB_ATOM_NODE* member : members)
            if (fixed_site(member) != ZEN_ALL_ONES) {
                const ulong32 block = m_die->get_container(fixed_site(member));
                fixed_blocks[g].push_back(block);
                for (int row : config_rows(member, {}))
                    configs.emplace(std::make_pair(block, row), std::make_pair(groups[g].mode, groups[g].width));
            }
    }
    std::vector<ulong32> blocks;
    for (ulong32 i = 0; i < m_die->get_number_of_elements(ELEMENT_DSP_BLOCK); ++i)
        blocks.push_back(m_die->get_global_id(ELEMENT_DSP_BLOCK, i));
    // The places of a group: the slots of its mode in each block (its fixed block alone when it has one)
    // whose configuration agrees, in block and slot order.
    auto candidates = [&](std::size_t g, const FMAIN_DSP_CONFIGS& now) {
        const FMAIN_DSP_GROUP& group = groups[g];
        std::vector<FMAIN_DSP_CANDIDATE> offered;
        for (ulong32 block :
             fixed_blocks[g].empty() ? blocks : std::vector<ulong32>{fixed_blocks[g].front()}) {
            const auto wanted = std::make_pair(group.mode, group.width);
            auto config = now.find(std::make_pair(block, -1));
            if (config != now.end() && config->second != wanted)
                continue;
            DEV_LOCATION at;
            if (!location_of(m_die, block, at))
                continue;
            std::vector<SLOT> parvex_slots;
            if (layout.parvex)
                for (const auto& place : fmain_dsp_parvex_slots(group.width))
                    parvex_slots.push_back({place.first, {place.second}});
            for (const SLOT& slot : layout.parvex ? parvex_slots
                                    : layout.tavix ? tavix_slots_of(group.mode)
                                                   : slots_of(group.mode)) {
                if (slot.rows.size() < group.mults.size())
                    continue;
                bool rows_agree = true;
                for (int row : slot.rows) {
                    auto row_config = now.find(std::make_pair(block, layout.tavix ? row : -1));
                    rows_agree = rows_agree && (row_config == now.end() || row_config->second == wanted);
                }
                if (!rows_agree)
                    continue;
                FMAIN_DSP_CANDIDATE place;
                FMAIN_DSP_SITES::SITES& sites = place.sites;
                DEV_LOCATION out;
                if (layout.tavix) {
                    out[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X);
                    out[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y) + layout.rows - 1 - slot.index / 2;
                    out[DEV_LOCATION_SUB_LOC] = slot.index % 2;
                } else {
                    out[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X) + 1;
                    out[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y);
                    out[DEV_LOCATION_SUB_LOC] = slot.index;
                }
                sites.emplace_back(group.out, layout.parvex ? fmain_dsp_parvex_site(m_die, at, FMAIN_ELEMENT_DSP_OUT,
                                                                                    slot.index)
                                                            : m_die->get_global_id(out, FMAIN_ELEMENT_DSP_OUT));
                for (std::size_t j = 0; j < group.mults.size() && layout.parvex; ++j)
                    sites.emplace_back(group.mults[j],
                                       fmain_dsp_parvex_site(m_die, at, FMAIN_ELEMENT_DSP_MULT, slot.rows[j]));
                for (std::size_t j = 0; j < group.mults.size() && !layout.parvex; ++j) {
                    DEV_LOCATION mult;
                    mult[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X);
                    mult[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y) + layout.rows - (layout.tavix ? 1 : 2) -
                                           slot.rows[j];
                    mult[DEV_LOCATION_SUB_LOC] = 0;
                    sites.emplace_back(group.mults[j], m_die->get_global_id(mult, FMAIN_ELEMENT_DSP_MULT));
                }
                if (layout.tavix)
                    for (int row : slot.rows)
                        place.config_keys.emplace_back(block, row);
                else
                    place.config_keys.emplace_back(block, -1);
                offered.push_back(std::move(place));
            }
        }
        return offered;
    };
    const std::vector<bool> open = fmain_dsp_open_groups(groups, book);
    const FMAIN_DSP_SCAN_CHAINS chains(m_die, groups, &korrin_tavix_scan_rule);
    return fmain_dsp_lay_out(groups, open, chains, book, configs, candidates, groups_left);
}

FMAIN_DSP_LINES::FMAIN_DSP_LINES(CDB_RE_NETLIST& routing, const DEV_DIE_INFO* die)
    : m_routing(routing),
      m_die(fmain_die_has_dsp_sites(die) && die->get_number_of_elements(ELEMENT_INPUT_LINE) != 0 &&
                    (die->get_number_of_elements(ELEMENT_OUTPUT_LINE) != 0 || fmain_dsp_parvex_layout(die))
                ? die
                : nullptr) {}

CDB_RE_NODE* FMAIN_DSP_LINES::line_node(int element, ulong32 gid, CDB_RE_OBJECT* from) {
    auto* node = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(element), gid);
    m_routing.add_node(node);
    auto* input = new CDB_RE_ITERM_IMPL(node, DB_DATA_IN);
    node->set_input_term(input, 0);
    input->set_source(from);
    node->add_output_term(DB_DATA_OUT);
    return node;
}

CDB_RE_OBJECT* FMAIN_DSP_LINES::output_of(const CDB_ATOM_OTERM* oterm) {
    if (m_die == nullptr || oterm == nullptr)
        return nullptr;
    const CDB_ATOM_NODE* atom = oterm->get_my_node();
    if (atom == nullptr || !atom->is_mac_out() || atom->get_location_element() != FMAIN_ELEMENT_DSP_OUT)
        return nullptr;
    CDB_RE_OBJECT* result = oterm->get_equivalent_re_oterm();
    if (result == nullptr)
        return nullptr;
    auto known = m_output_lines.find(result);
    if (known != m_output_lines.end())
        return known->second;
    // Tavix and Parvex blocks record only their output registers: the results leave without an output line.
    if (layout_of(m_die).tavix || layout_of(m_die).parvex)
        return nullptr;
    CDB_RE_OBJECT*& output = m_output_lines[result];
    DEV_LOCATION site;
    DEV_LOCATION block;
    if (!location_of(m_die, atom->get_location_index(), site) ||
        !location_of(m_die, m_die->get_container(atom->get_location_index()), block))
        return nullptr;
    const int line =
        output_line(CUT_MAC_UTIL::get_mode(atom), group_width(multipliers_of(atom)),
                    coord(site, DEV_LOCATION_SUB_LOC), oterm->get_port_type(), oterm->get_literal_index());
    if (line < 0 || line >= BLOCK_ROWS * ROW_LINES)
        return nullptr;
    DEV_LOCATION at;
    at[DEV_LOCATION_X] = coord(block, DEV_LOCATION_X);
    at[DEV_LOCATION_Y] = coord(block, DEV_LOCATION_Y) + BLOCK_ROWS - 1 - line / ROW_LINES;
    at[DEV_LOCATION_INDEX] = line % ROW_LINES;
    const ulong32 gid = m_die->get_global_id(at, ELEMENT_OUTPUT_LINE);
    if (gid != DEV_ILLEGAL_GLOBAL_ID)
        output = line_node(ELEMENT_OUTPUT_LINE, gid, result)->get_single_oterm();
    return output;
}

int FMAIN_DSP_LINES::row_offset(const CDB_ATOM_ITERM* iterm, const CDB_RE_OBJECT* from, BLOCK& block) const {
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    DEV_LOCATION site;
    DEV_LOCATION at;
    if (!location_of(m_die, atom->get_location_index(), site) ||
        !location_of(m_die, m_die->get_container(atom->get_location_index()), at))
        return -1;
    const int rise = coord(site, DEV_LOCATION_Y) - coord(at, DEV_LOCATION_Y);
    const int port = iterm->get_port_type();
    const unsigned logical =
        iterm->get_literal_index() == CDB_NET_NO_LITERAL_INDEX ? 0 : iterm->get_literal_index();
    // The source of the atom's other register control of the same logical index (its clock for a
    // clock enable, its clock enable for a clock): the pair shares a physical line.
    auto partner = [&](int other) -> const CDB_RE_OBJECT* {
        const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(other),
                                                                  static_cast<unsigned short>(logical));
        return term != nullptr && term->get_source() != nullptr
                   ? term->get_source()->get_equivalent_re_oterm()
                   : nullptr;
    };
    if (layout_of(m_die).tavix)
        return tavix_row_offset(iterm, from, block, rise, logical);
    if (layout_of(m_die).parvex)
        return fmain_dsp_parvex_row_offset(iterm);
    switch (port) {
    case PORT_DATA_A:
        return atom->is_mac_mult() ? rise + 1 : -1;
    case PORT_DATA_B:
        return atom->is_mac_mult() ? rise : -1;
    case PORT_SIGN_A:
        return 7;
    case PORT_SIGN_B:
        return 2;
    case PORT_CLOCK:
    case PORT_CLOCK_ENABLE: {
        const bool clock = port == PORT_CLOCK;
        const CDB_RE_OBJECT* other = partner(clock ? PORT_CLOCK_ENABLE : PORT_CLOCK);
        std::vector<const CDB_RE_OBJECT*>& mine = clock ? block.clocks : block.enables;
        std::vector<const CDB_RE_OBJECT*>& theirs = clock ? block.enables : block.clocks;
        for (int exact = 1; exact >= 0; --exact)
            for (int p = 0; p < 4; ++p) {
                const bool takes = exact ? mine[p] == from : mine[p] == nullptr;
                if (takes && (other == nullptr || theirs[p] == other || theirs[p] == nullptr)) {
                    mine[p] = from;
                    if (other != nullptr)
                        theirs[p] = other;
                    return CLOCK_ROWS[p];
                }
            }
        return -1;
    }
    case PORT_CLEAR:
        for (int exact = 1; exact >= 0; --exact)
            for (int p = 0; p < 4; ++p)
                if (exact ? block.clears[p] == from : block.clears[p] == nullptr) {
                    block.clears[p] = from;
                    return CLEAR_ROWS[p];
                }
        return -1;
    default:
        break;
    }
    if (!atom->is_mac_out())
        return -1;
    const bool upper = coord(site, DEV_LOCATION_SUB_LOC) >= 4;
    switch (port) {
    case PORT_ZERO_ACC:
        return upper ? 1 : 6;
    case PORT_ADD_NSUB_0:
        return upper && CUT_MAC_UTIL::get_mode(atom) != CUT_MAC_MODE_TWO_ADDERS ? 0 : 5;
    case PORT_ADD_NSUB_1:
        return 0;
    default:
        return -1;
    }
}

int FMAIN_DSP_LINES::tavix_row_offset(const CDB_ATOM_ITERM* iterm, const CDB_RE_OBJECT* from, BLOCK& block,
                                      int rise, unsigned logical) const {
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    const int port = iterm->get_port_type();
    // The register controls: physical line p at row offset 3 - p, a clock and its enable on one line.
    if (port == PORT_CLOCK || port == PORT_CLOCK_ENABLE || port == PORT_CLEAR) {
        std::vector<const CDB_RE_OBJECT*>& mine =
            port == PORT_CLOCK ? block.clocks : port == PORT_CLOCK_ENABLE ? block.enables : block.clears;
        const CDB_RE_OBJECT* other = nullptr;
        std::vector<const CDB_RE_OBJECT*>* theirs = nullptr;
        if (port != PORT_CLEAR) {
            const int partner = port == PORT_CLOCK ? PORT_CLOCK_ENABLE : PORT_CLOCK;
            const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(partner),
                                                                      static_cast<unsigned short>(logical));
            other = term != nullptr && term->get_source() != nullptr ? term->get_source()->get_equivalent_re_oterm()
                                                                     : nullptr;
            theirs = port == PORT_CLOCK ? &block.enables : &block.clocks;
        }
        for (int exact = 1; exact >= 0; --exact)
            for (int p = 0; p < 4; ++p) {
                const bool takes = exact ? mine[p] == from : mine[p] == nullptr;
                const bool pairs = theirs == nullptr || other == nullptr || (*theirs)[p] == other ||
                                   (*theirs)[p] == nullptr;
                if (takes && pairs) {
                    mine[p] = from;
                    if (theirs != nullptr && other != nullptr)
                        (*theirs)[p] = other;
                    return 3 - p;
                }
            }
        return -1;
    }
    if (fmain_dsp_grendal_layout(m_die))
        return fmain_dsp_grendal_row_offset(iterm, m_die, rise);
    if (atom->is_mac_mult()) {
        DEV_LOCATION site;
        location_of(m_die, atom->get_location_index(), site);
        const int row = 3 - rise;
        switch (port) {
        case PORT_DATA_A:
        case PORT_DATA_B:
        case 275: // the scan selects of the A and B operands, on the multiplier's own row
        case 276:
            return rise;
        case PORT_SIGN_A:
            return 3;
        case PORT_SIGN_B:
            return 1;
        case 289: // accumulator saturation, element row / 2
            return row / 2 == 0 ? 3 : 1;
        case 283: // accumulator rounding, element row / 2
            return row / 2 == 0 ? 2 : 0;
        default:
            return -1;
        }
    }
    // A mac_out's controls, by the element of its list: element 0 in the upper half (index below 4) and
    // for the first of a pair, element 1 otherwise.
    DEV_LOCATION site;
    DEV_LOCATION at;
    location_of(m_die, atom->get_location_index(), site);
    location_of(m_die, m_die->get_container(atom->get_location_index()), at);
    const int index = 2 * (3 - (coord(site, DEV_LOCATION_Y) - coord(at, DEV_LOCATION_Y))) +
                      coord(site, DEV_LOCATION_SUB_LOC) % 2;
    const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(atom);
    const bool by_half = mode == CUT_MAC_MODE_OUTPUT_ONLY || mode == CUT_MAC_MODE_ACCUMULATOR ||
                         mode == CUT_MAC_MODE_ONE_ADDER;
    const int h = by_half && index >= 4 ? 1 : 0;
    struct PORT_OFFSETS {
        int port;
        int element; // -1: element h
        int offsets[2];
    };
    static const PORT_OFFSETS OFFSETS[] = {
        {PORT_SIGN_A, 0, {3, 1}},        {PORT_SIGN_B, 1, {3, 1}},  {PORT_ADD_NSUB_0, -1, {3, 1}},
        {PORT_ADD_NSUB_1, 1, {3, 1}},    {PORT_ZERO_ACC, -1, {2, 0}}, {279, 1, {2, 0}},
        {287, -1, {2, 0}},               {288, 1, {2, 0}},          {284, -1, {3, 1}},
        {285, 1, {3, 1}},                {289, -1, {2, 0}},         {291, 1, {2, 0}},
        {293, 1, {3, 1}}};
    for (const PORT_OFFSETS& entry : OFFSETS)
        if (entry.port == port)
            return entry.offsets[entry.element < 0 ? h : entry.element];
    return -1;
}

CDB_RE_OBJECT* FMAIN_DSP_LINES::input_for(CDB_RE_OBJECT* from, const CDB_ATOM_ITERM* iterm) {
    if (m_die == nullptr || from == nullptr || iterm == nullptr)
        return from;
    // A multiplier scan chain takes the dedicated scan routing: the link is direct.
    if (is_scan_link(iterm))
        return from;
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    if (atom == nullptr || atom->get_location_index() == ZEN_ALL_ONES ||
        (atom->get_location_element() != FMAIN_ELEMENT_DSP_MULT &&
         atom->get_location_element() != FMAIN_ELEMENT_DSP_OUT))
        return from;
    const ulong32 block_gid = m_die->get_container(atom->get_location_index());
    DEV_LOCATION block_loc;
    if (!location_of(m_die, block_gid, block_loc))
        return from;
    auto known = m_input_lines.end();
    BLOCK& block = m_blocks[block_gid];
    const int offset = row_offset(iterm, from, block);
    if (offset < 0 || offset >= layout_of(m_die).rows)
        return from;
    known = m_input_lines.find({block_gid, offset, from});
    if (known != m_input_lines.end())
        return known->second;
    DEV_LOCATION at;
    at[DEV_LOCATION_X] = coord(block_loc, DEV_LOCATION_X);
    at[DEV_LOCATION_Y] = coord(block_loc, DEV_LOCATION_Y) + offset;
    at[DEV_LOCATION_SUB_LOC] = static_cast<int>(block.next_line[offset]);
    const ulong32 gid = m_die->get_global_id(at, ELEMENT_INPUT_LINE);
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return from;
    ++block.next_line[offset];
    CDB_RE_OBJECT* output = line_node(ELEMENT_INPUT_LINE, gid, from)->get_single_oterm();
    m_input_lines.emplace(std::make_tuple(block_gid, offset, from), output);
    return output;
}

// The Calvex DSP layout of the placer (fmain_dsp_calvex.h).
#include "placeengine/fmain_dsp_calvex.h"

#include "placeengine/fmain_dsp.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "netutil/cut_mac_util.h"

#include <algorithm>

namespace {

constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int PORT_DATA = 12;

int coord(const DEV_LOCATION& loc, int which) {
    return loc.location_exists(which) ? static_cast<int>(loc.get_location(which)) : 0;
}

// The multipliers of a mode: output only 1, accumulator and one adder 2, two adders and 36 x 36 4; 0 for
// a mode the block has not.
int rows_of(CUT_MAC_MODE_ENUM mode) {
    switch (static_cast<int>(mode)) {
    case 0:
        return 1;
    case 1:
    case 3:
        return 2;
    case 5:
    case 7:
        return 4;
    default:
        return 0;
    }
}

// A mac_out's multipliers, by the bit of its data input (port 12) they drive.
std::vector<const CDB_ATOM_NODE*> multipliers_of(const CDB_ATOM_NODE* mac_out) {
    std::vector<std::pair<unsigned, const CDB_ATOM_NODE*>> found;
    for (auto it = mac_out->begin_iterm(); it != mac_out->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || iterm->get_port_type() != PORT_DATA || iterm->get_source() == nullptr)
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

} // namespace

bool fmain_dsp_is_calvex_layout(const DEV_DIE_INFO* die) {
    return die != nullptr && die->get_number_of_elements(ELEMENT_DSP_BLOCK) != 0 &&
           die->get_number_of_elements(FMAIN_ELEMENT_DSP_OUT) == die->get_number_of_elements(ELEMENT_DSP_BLOCK);
}

std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_calvex_decide(const DEV_DIE_INFO* die, const CDB_ATOM_NETLIST& netlist,
                        const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken,
                        int* groups_left) {
    std::map<const CDB_ATOM_NODE*, ulong32> plan;
    *groups_left = 0;
    auto fixed_site = [&](const CDB_ATOM_NODE* atom) {
        auto it = fixed.find(atom);
        return it != fixed.end() ? it->second : ZEN_ALL_ONES;
    };
    std::vector<const CDB_ATOM_NODE*> outs;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && atom->is_mac_out())
            outs.push_back(atom);
    // Groups go in the order of their mac_outs' ids, not in the order the project lists its atoms.
    std::stable_sort(outs.begin(), outs.end(),
                     [](const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) { return a->get_id() < b->get_id(); });
    std::set<ulong32> used = taken;
    for (const auto& entry : fixed)
        used.insert(entry.second);
    for (const CDB_ATOM_NODE* out : outs) {
        const std::vector<const CDB_ATOM_NODE*> mults = multipliers_of(out);
        const int rows = rows_of(CUT_MAC_UTIL::get_mode(out));
        bool open = fixed_site(out) == ZEN_ALL_ONES;
        for (const CDB_ATOM_NODE* mult : mults)
            open = open || fixed_site(mult) == ZEN_ALL_ONES;
        if (!open)
            continue;
        bool placed = false;
        for (ulong32 i = 0; i < die->get_number_of_elements(ELEMENT_DSP_BLOCK) && !placed; ++i) {
            if (static_cast<int>(mults.size()) > rows)
                break;
            const ulong32 block = die->get_global_id(ELEMENT_DSP_BLOCK, i);
            DEV_LOCATION at;
            if (!die->get_location(block, at))
                continue;
            // The block's one output site at its own place; multiplier k on row k, at Y + 4 - k.
            std::vector<std::pair<const CDB_ATOM_NODE*, ulong32>> sites;
            DEV_LOCATION site;
            site[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X);
            site[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y);
            site[DEV_LOCATION_SUB_LOC] = 0;
            sites.emplace_back(out, die->get_global_id(site, FMAIN_ELEMENT_DSP_OUT));
            for (std::size_t k = 0; k < mults.size(); ++k) {
                site[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y) + FMAIN_CALVEX_BLOCK_ROWS - static_cast<int>(k);
                sites.emplace_back(mults[k], die->get_global_id(site, FMAIN_ELEMENT_DSP_MULT));
            }
            const bool fits = std::all_of(sites.begin(), sites.end(), [&](const auto& s) {
                if (s.second == DEV_ILLEGAL_GLOBAL_ID)
                    return false;
                const ulong32 own = fixed_site(s.first);
                return own != ZEN_ALL_ONES ? own == s.second : used.count(s.second) == 0;
            });
            if (!fits)
                continue;
            for (const auto& s : sites)
                if (fixed_site(s.first) == ZEN_ALL_ONES) {
                    plan[s.first] = s.second;
                    used.insert(s.second);
                }
            placed = true;
        }
        if (!placed)
            ++*groups_left;
    }
    return plan;
}

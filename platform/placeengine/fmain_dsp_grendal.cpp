#include "placeengine/fmain_dsp_grendal.h"
#include "placeengine/fmain_dsp.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_mac_util.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int BLOCK_ROWS = 4;

bool location_of(const DEV_DIE_INFO* die, ulong32 gid, DEV_LOCATION& loc) {
    return gid != ZEN_ALL_ONES && die->get_location(gid, loc);
}

int coord(const DEV_LOCATION& loc, int which) {
    return loc.location_exists(which) ? static_cast<int>(loc.get_location(which)) : 0;
}

// A mac_out's multipliers: the drivers of its data inputs 12 to 15 (the 36 x 36 output takes its three
// partial products on 12, 13 and 14), in port and index order.
std::vector<const CDB_ATOM_NODE*> multipliers_of(const CDB_ATOM_NODE* mac_out) {
    std::vector<std::tuple<int, unsigned, const CDB_ATOM_NODE*>> found;
    for (auto it = mac_out->begin_iterm(); it != mac_out->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        const int port = iterm == nullptr ? -1 : static_cast<int>(iterm->get_port_type());
        if (port < 12 || port > 15 || iterm->get_source() == nullptr)
            continue;
        const CDB_ATOM_NODE* source = iterm->get_source()->get_my_node();
        if (source != nullptr && source->is_mac_mult())
            found.emplace_back(port, iterm->get_literal_index(), source);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::make_pair(std::get<0>(a), std::get<1>(a)) < std::make_pair(std::get<0>(b), std::get<1>(b));
    });
    std::vector<const CDB_ATOM_NODE*> mults;
    for (const auto& entry : found)
        if (std::find(mults.begin(), mults.end(), std::get<2>(entry)) == mults.end())
            mults.push_back(std::get<2>(entry));
    return mults;
}

// A multiplier position of a block: local row and Z.
struct POSITION {
    int row;
    int z;
};

// A slot: the mac_out index and the multiplier positions, in the order of the group's multipliers.
struct SLOT {
    int index;
    std::vector<POSITION> mults;
};

// Output only: a multiplier alone on its row, its mac_out at index 2r + z (18 bits: z 0 only). One
// adder and loopback: the row's two multipliers, index 2r. Every other mode takes a half, index 0 or 4.
const std::vector<SLOT>& slots_of(CUT_MAC_MODE_ENUM mode, unsigned width) {
    static const std::vector<SLOT> OUTPUT_ONLY_18 = {{0, {{0, 0}}}, {2, {{1, 0}}}, {4, {{2, 0}}}, {6, {{3, 0}}}};
    static const std::vector<SLOT> OUTPUT_ONLY = {{0, {{0, 0}}}, {1, {{0, 1}}}, {2, {{1, 0}}}, {3, {{1, 1}}},
                                                  {4, {{2, 0}}}, {5, {{2, 1}}}, {6, {{3, 0}}}, {7, {{3, 1}}}};
    static const std::vector<SLOT> ONE_ROW = {
        {0, {{0, 0}, {0, 1}}}, {2, {{1, 0}, {1, 1}}}, {4, {{2, 0}, {2, 1}}}, {6, {{3, 0}, {3, 1}}}};
    static const std::vector<SLOT> HALF = {{0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
                                           {4, {{2, 0}, {2, 1}, {3, 0}, {3, 1}}}};
    switch (static_cast<int>(mode)) {
    case 0:
        return width == 18 ? OUTPUT_ONLY_18 : OUTPUT_ONLY;
    case 3:
    case 4:
        return ONE_ROW;
    default:
        return HALF;
    }
}

// The mac_out index of an output row site, by the row formula of the Grendal blocks.
int output_index(const DEV_LOCATION& site, const DEV_LOCATION& block) {
    return coord(site, DEV_LOCATION_Z) - 2 +
           4 * (1 - (coord(site, DEV_LOCATION_Y) - coord(block, DEV_LOCATION_Y)) / 2);
}

// The scan routing of a Grendal block runs down a half's multipliers: from Z 0 to Z 1 of a row and on to
// Z 0 of the row below, 18-bit output-only multipliers (Z 0 alone) row by row. The half's last multiplier
// scans into a multiplier at most four rows below, at the top of a half: one or three rows above a block.
bool grendal_scan_rule(const DEV_DIE_INFO* die, ulong32 up, const FMAIN_DSP_GROUP& up_group, ulong32 down,
                       const FMAIN_DSP_GROUP&) {
    DEV_LOCATION s, t, block;
    if (!location_of(die, up, s) || !location_of(die, down, t) || !location_of(die, die->get_container(up), block))
        return false;
    const int row = BLOCK_ROWS - 1 - (coord(s, DEV_LOCATION_Y) - coord(block, DEV_LOCATION_Y));
    const int z = coord(s, DEV_LOCATION_Z);
    const bool rows_of_one = static_cast<int>(up_group.mode) == 0 && up_group.width != 9 && up_group.width != 12;
    const int sy = coord(s, DEV_LOCATION_Y);
    const int ty = coord(t, DEV_LOCATION_Y);
    const int tz = coord(t, DEV_LOCATION_Z);
    if (coord(s, DEV_LOCATION_X) != coord(t, DEV_LOCATION_X))
        return false;
    const bool last = row % 2 == 1 && z == (rows_of_one ? 0 : 1);
    if (!last) {
        if (rows_of_one || z == 1)
            return ty == sy - 1 && tz == 0;
        return ty == sy && tz == 1;
    }
    if (ty < sy - 4 || ty > sy - 1)
        return false;
    for (int below : {1, 3}) {
        DEV_LOCATION at;
        at[DEV_LOCATION_X] = coord(t, DEV_LOCATION_X);
        at[DEV_LOCATION_Y] = ty - below;
        at[DEV_LOCATION_Z] = 0;
        if (die->get_global_id(at, ELEMENT_DSP_BLOCK) != DEV_ILLEGAL_GLOBAL_ID)
            return true;
    }
    return false;
}

} // namespace

bool fmain_dsp_grendal_layout(const DEV_DIE_INFO* die) {
    if (!fmain_die_has_dsp_sites(die))
        return false;
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr || device->get_die_info() != die)
        return false;
    const DEV_FAMILY_ENUM family = DEV_PART_MANAGER().get_family_of(device->get_part_enum());
    const int base = static_cast<int>(DEV_FAMILY_MANAGER().get_base_family_enum(family));
    return base == 42 || base == 50 || base == 51;
}

std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_grendal_plan(const DEV_DIE_INFO* die, const CDB_ATOM_NETLIST& netlist,
                       const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken,
                       int* groups_left) {
    *groups_left = 0;
    const std::vector<FMAIN_DSP_GROUP> groups = fmain_dsp_groups(netlist, &multipliers_of);
    FMAIN_DSP_SITES book(fixed, taken);
    auto fixed_site = [&](const CDB_ATOM_NODE* atom) { return book.fixed_site(atom); };
    // The half of a placed site (a multiplier's row / 2, a mac_out's index / 4); -1 when unknown.
    auto half_of = [&](const CDB_ATOM_NODE* atom, ulong32 gid) {
        DEV_LOCATION site, block;
        if (!location_of(die, gid, site) || !location_of(die, die->get_container(gid), block))
            return -1;
        if (atom->is_mac_mult())
            return (BLOCK_ROWS - 1 - (coord(site, DEV_LOCATION_Y) - coord(block, DEV_LOCATION_Y))) / 2;
        return output_index(site, block) / 4;
    };
    // A half's mode and base width, fixed by its first group (or by a placed or assigned atom).
    FMAIN_DSP_CONFIGS configs;
    std::vector<ulong32> fixed_block(groups.size(), ZEN_ALL_ONES);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<const CDB_ATOM_NODE*> members = groups[g].mults;
        members.push_back(groups[g].out);
        for (const CDB_ATOM_NODE* member : members) {
            const ulong32 site = fixed_site(member);
            if (site == ZEN_ALL_ONES)
                continue;
            const ulong32 block = die->get_container(site);
            if (fixed_block[g] == ZEN_ALL_ONES)
                fixed_block[g] = block;
            configs.emplace(std::make_pair(block, half_of(member, site)),
                            std::make_pair(groups[g].mode, groups[g].width));
        }
    }
    std::vector<ulong32> blocks;
    for (ulong32 i = 0; i < die->get_number_of_elements(ELEMENT_DSP_BLOCK); ++i)
        blocks.push_back(die->get_global_id(ELEMENT_DSP_BLOCK, i));
    // The places of a group: the slots of its mode and width in each block (its fixed block alone when it
    // has one) whose half is configured alike or not yet, in block and slot order.
    auto candidates = [&](std::size_t g, const FMAIN_DSP_CONFIGS& now) {
        const FMAIN_DSP_GROUP& group = groups[g];
        const auto wanted = std::make_pair(group.mode, group.width);
        std::vector<FMAIN_DSP_CANDIDATE> offered;
        for (ulong32 block : fixed_block[g] == ZEN_ALL_ONES ? blocks : std::vector<ulong32>{fixed_block[g]}) {
            DEV_LOCATION at;
            if (!location_of(die, block, at))
                continue;
            for (const SLOT& slot : slots_of(group.mode, group.width)) {
                if (slot.mults.size() < group.mults.size())
                    continue;
                auto config = now.find(std::make_pair(block, slot.index / 4));
                if (config != now.end() && config->second != wanted)
                    continue;
                FMAIN_DSP_CANDIDATE place;
                DEV_LOCATION out;
                out[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X);
                out[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y) + (slot.index < 4 ? 2 : 0);
                out[DEV_LOCATION_Z] = 2 + slot.index % 4;
                place.sites.emplace_back(group.out, die->get_global_id(out, FMAIN_ELEMENT_DSP_OUT));
                for (std::size_t j = 0; j < group.mults.size(); ++j) {
                    DEV_LOCATION mult;
                    mult[DEV_LOCATION_X] = coord(at, DEV_LOCATION_X);
                    mult[DEV_LOCATION_Y] = coord(at, DEV_LOCATION_Y) + BLOCK_ROWS - 1 - slot.mults[j].row;
                    mult[DEV_LOCATION_Z] = slot.mults[j].z;
                    place.sites.emplace_back(group.mults[j],
                                             die->get_global_id(mult, FMAIN_ELEMENT_DSP_MULT));
                }
                place.config_keys.emplace_back(block, slot.index / 4);
                offered.push_back(std::move(place));
            }
        }
        return offered;
    };
    const std::vector<bool> open = fmain_dsp_open_groups(groups, book);
    const FMAIN_DSP_SCAN_CHAINS chains(die, groups, &grendal_scan_rule);
    return fmain_dsp_lay_out(groups, open, chains, book, configs, candidates, groups_left);
}

int fmain_dsp_grendal_row_offset(const CDB_ATOM_ITERM* iterm, const DEV_DIE_INFO* die, int rise) {
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    const int port = static_cast<int>(iterm->get_port_type());
    if (atom->is_mac_mult()) {
        const int half = (BLOCK_ROWS - 1 - rise) / 2;
        switch (port) {
        case 12: // data A and B on the multiplier's own row
        case 13:
            return rise;
        case 169: // the signs: lines 2h and 2h + 1 of the block's four, at rows 3 to 0
            return 3 - 2 * half;
        case 170:
            return 2 - 2 * half;
        default:
            return -1;
        }
    }
    DEV_LOCATION site, block;
    if (!location_of(die, atom->get_location_index(), site) ||
        !location_of(die, die->get_container(atom->get_location_index()), block))
        return -1;
    const int index = output_index(site, block);
    const int row = index / 2;
    const int half = index / 4;
    const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(atom));
    // Output only, one adder and loopback use their own row; the other modes a half, whose round and
    // saturate inputs enter on its second row.
    const bool two_rows = mode != 0 && mode != 3 && mode != 4;
    switch (port) {
    case 283: // round and saturate: lines 0 to 3 at rows 3 to 0
    case 289:
        return 3 - (two_rows ? row + 1 : row);
    case 546: // the second round and saturate inputs of the chain-out modes
    case 547:
        return 3 - row;
    case 277: // accumulator zero, loop zero, zero chain-out: lines 0 and 1 at rows 3 and 1
    case 542:
    case 543:
        return half == 0 ? 3 : 1;
    case 544: // rotate and shift right: rows 2 and 0
    case 545:
        return half == 0 ? 2 : 0;
    default:
        return -1;
    }
}

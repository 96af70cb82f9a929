// The placer's RLX DSP layout (see fmain_dsp.h): a block holds one group, its mac_out on the block's one
// output row and the multipliers that feed it on the block's multiplier sites from the top down.
#include "placeengine/fmain_dsp.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"

#include <algorithm>

namespace {

constexpr int ELEMENT_DSP_BLOCK = 262;

long32 y_of(const DEV_DIE_INFO* die, ulong32 gid) {
    DEV_LOCATION loc;
    return die->get_location(gid, loc) && loc.location_exists(DEV_LOCATION_Y) ? loc.get_location(DEV_LOCATION_Y)
                                                                              : -1;
}

// A block's sites: its output row and its multiplier sites, the topmost first (local row 0).
struct RLX_BLOCK {
    ulong32 out = DEV_ILLEGAL_GLOBAL_ID;
    std::vector<ulong32> mults;
};

std::map<ulong32, RLX_BLOCK> rlx_blocks(const DEV_DIE_INFO* die) {
    std::map<ulong32, RLX_BLOCK> blocks;
    for (ulong32 i = 0; i < die->get_number_of_elements(ELEMENT_DSP_BLOCK); ++i)
        blocks[die->get_global_id(ELEMENT_DSP_BLOCK, i)];
    for (ulong32 i = 0; i < die->get_number_of_elements(FMAIN_ELEMENT_DSP_OUT); ++i) {
        const ulong32 gid = die->get_global_id(FMAIN_ELEMENT_DSP_OUT, i);
        auto block = blocks.find(die->get_container(gid));
        if (block != blocks.end())
            block->second.out = gid;
    }
    for (ulong32 i = 0; i < die->get_number_of_elements(FMAIN_ELEMENT_DSP_MULT); ++i) {
        const ulong32 gid = die->get_global_id(FMAIN_ELEMENT_DSP_MULT, i);
        auto block = blocks.find(die->get_container(gid));
        if (block != blocks.end())
            block->second.mults.push_back(gid);
    }
    for (auto& entry : blocks)
        std::stable_sort(entry.second.mults.begin(), entry.second.mults.end(),
                         [&](ulong32 a, ulong32 b) { return y_of(die, a) > y_of(die, b); });
    return blocks;
}

} // namespace

bool fmain_dsp_rlx_layout(const DEV_DIE_INFO* die) {
    return fmain_die_has_dsp_sites(die) && die->get_number_of_elements(ELEMENT_DSP_BLOCK) != 0 &&
           die->get_number_of_elements(FMAIN_ELEMENT_DSP_OUT) == die->get_number_of_elements(ELEMENT_DSP_BLOCK);
}

std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_rlx_decide(const DEV_DIE_INFO* die, const CDB_ATOM_NETLIST& netlist,
                     const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken,
                     int* groups_left) {
    std::map<const CDB_ATOM_NODE*, ulong32> plan;
    *groups_left = 0;
    std::vector<const CDB_ATOM_NODE*> outs;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && atom->is_mac_out())
            outs.push_back(atom);
    // In the order of the mac_outs' ids, whatever the order of the project's atoms.
    std::stable_sort(outs.begin(), outs.end(),
                     [](const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) { return a->get_id() < b->get_id(); });
    const std::map<ulong32, RLX_BLOCK> blocks = rlx_blocks(die);
    FMAIN_DSP_SITES book(fixed, taken);
    auto fixed_site = [&](const CDB_ATOM_NODE* atom) { return book.fixed_site(atom); };
    for (const CDB_ATOM_NODE* out : outs) {
        std::vector<const CDB_ATOM_NODE*> members = fmain_dsp_multipliers_of(out);
        members.insert(members.begin(), out);
        if (std::all_of(members.begin(), members.end(),
                        [&](const CDB_ATOM_NODE* atom) { return fixed_site(atom) != ZEN_ALL_ONES; }))
            continue;
        // A placed or assigned member fixes the group's block.
        ulong32 wanted = ZEN_ALL_ONES;
        for (const CDB_ATOM_NODE* member : members)
            if (wanted == ZEN_ALL_ONES && fixed_site(member) != ZEN_ALL_ONES)
                wanted = die->get_container(fixed_site(member));
        bool placed = false;
        for (const auto& entry : blocks) {
            if (wanted != ZEN_ALL_ONES && entry.first != wanted)
                continue;
            const RLX_BLOCK& block = entry.second;
            if (block.out == DEV_ILLEGAL_GLOBAL_ID || block.mults.size() + 1 < members.size())
                continue;
            // The mac_out on the output row, its k-th multiplier on local row k.
            FMAIN_DSP_SITES::SITES sites = {{out, block.out}};
            for (std::size_t k = 1; k < members.size(); ++k)
                sites.emplace_back(members[k], block.mults[k - 1]);
            if (!book.take(sites, plan))
                continue;
            placed = true;
            break;
        }
        if (!placed)
            ++*groups_left;
    }
    return plan;
}

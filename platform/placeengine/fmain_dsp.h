// The placer's DSP blocks (placeengine-internal): where the multipliers and mac_outs of a design go on a die
// that gives its DSP blocks multiplier sites (element 281) and output rows (element 282), and how their
// inputs and results reach the block's input and output lines (routing types 191 and 210).
//
// Two layouts (docs/device-database.md). Korrin's: a block of 8 rows at (X, Y) has its multiplier sites
// at X on rows Y, Y + 2, Y + 4 and Y + 6 (sub-locations 0 and 1; local row 6 - (site Y - Y)), its output
// rows at X + 1, Y with the mac_out index as sub-location, its input lines on each of its rows and its
// output lines (18 per row, row r at Y + 7 - r). Tavix's (no output row at X + 1): a block of 4 rows has
// its multiplier sites at X on every row (local row 3 - (site Y - Y)), its output rows two per row at X
// (mac_out index k at Y + 3 - k / 2, sub-location k % 2), and a mode and width per multiplier row.
#pragma once

#include "netutil/cut_mac_util.h"
#include "zen_long_sys.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_RE_NETLIST;
class CDB_RE_NODE;
class CDB_RE_OBJECT;
class DEV_DIE_INFO;

constexpr int FMAIN_ELEMENT_DSP_MULT = 281;
constexpr int FMAIN_ELEMENT_DSP_OUT = 282;

// A mac_out's group: the multipliers that feed its data input (port 12), in the order of the input's
// indexes.
std::vector<const CDB_ATOM_NODE*> fmain_dsp_multipliers_of(const CDB_ATOM_NODE* mac_out);

// A mac_out's group as a layout places it: its multipliers (as the layout's `multipliers_of` gives them),
// the mac_out's mode and the base width of its first multiplier (18 without one).
struct FMAIN_DSP_GROUP {
    const CDB_ATOM_NODE* out;
    std::vector<const CDB_ATOM_NODE*> mults;
    CUT_MAC_MODE_ENUM mode;
    unsigned width;
};
// The groups of the netlist's mac_outs in the order of the mac_outs' ids, so that a plan does not follow
// the order in which the project lists its atoms.
std::vector<FMAIN_DSP_GROUP>
fmain_dsp_groups(const CDB_ATOM_NETLIST& netlist,
                 std::vector<const CDB_ATOM_NODE*> (*multipliers_of)(const CDB_ATOM_NODE* mac_out));

// The sites a DSP plan hands out. The sites of the atoms that are placed or assigned (`fixed`) and those
// other atoms hold (`taken`) are in use from the start; a group takes its candidate sites only when every
// one exists and is its atom's own fixed site or a free one.
class FMAIN_DSP_SITES {
public:
    using SITES = std::vector<std::pair<const CDB_ATOM_NODE*, ulong32>>;
    FMAIN_DSP_SITES(const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken);
    // The atom's placed or assigned site; ZEN_ALL_ONES when it has none.
    ulong32 fixed_site(const CDB_ATOM_NODE* atom) const;
    // Whether the group fits the sites: every one exists and is its atom's fixed site or a free one.
    bool fits(const SITES& sites) const;
    // Whether the group fits the sites; if so the atoms without a fixed site take theirs in `plan`.
    bool take(const SITES& sites, std::map<const CDB_ATOM_NODE*, ulong32>& plan);

private:
    const std::map<const CDB_ATOM_NODE*, ulong32>& m_fixed;
    std::set<ulong32> m_used;
};

// Whether each group has an atom that is neither placed nor assigned (the groups a plan places).
std::vector<bool> fmain_dsp_open_groups(const std::vector<FMAIN_DSP_GROUP>& groups, const FMAIN_DSP_SITES& book);

// The multiplier scan chains of a design's groups: a multiplier whose operand (12 or 13) is fed from another
// multiplier's scan output (106 or 107) takes it over the block's dedicated scan routing, which reaches it
// only from certain places of the other. A layout's scan rule says whether a downstream multiplier at
// `down` (in its group) can take the scan output of an upstream one at `up` (in its group).
using FMAIN_DSP_SCAN_RULE = bool (*)(const DEV_DIE_INFO* die, ulong32 up, const FMAIN_DSP_GROUP& up_group,
                                     ulong32 down, const FMAIN_DSP_GROUP& down_group);

class FMAIN_DSP_SCAN_CHAINS {
public:
    FMAIN_DSP_SCAN_CHAINS(const DEV_DIE_INFO* die, const std::vector<FMAIN_DSP_GROUP>& groups,
                          FMAIN_DSP_SCAN_RULE rule);

    // The order to place the groups in: the groups' own, except that a group waits for the groups still
    // to place (`open`) whose multipliers scan into its own, so that a chain is laid out from its head.
    std::vector<std::size_t> order(const std::vector<bool>& open) const;

    // Whether the scan links of the candidate sites hold wherever the link's other multiplier has a site
    // (among the candidates, in the plan, or placed or assigned).
    bool hold(const FMAIN_DSP_SITES::SITES& sites, const std::map<const CDB_ATOM_NODE*, ulong32>& plan,
              const FMAIN_DSP_SITES& book) const;

    // The chain of each group: groups joined by scan links, directly or through others, share a number;
    // a group without a link has -1.
    std::vector<int> chain_of_groups() const;

private:
    struct LINK {
        const CDB_ATOM_NODE* up;
        const CDB_ATOM_NODE* down;
        std::size_t up_group;
        std::size_t down_group;
    };
    const DEV_DIE_INFO* m_die;
    const std::vector<FMAIN_DSP_GROUP>& m_groups;
    FMAIN_DSP_SCAN_RULE m_rule;
    std::vector<LINK> m_links;
};

// A block configuration (mode and base width) per key: (block, -1) for a whole block, (block, row or half)
// where the layout configures a block by its rows or halves.
using FMAIN_DSP_CONFIGS = std::map<std::pair<ulong32, int>, std::pair<CUT_MAC_MODE_ENUM, unsigned>>;

// One place a layout offers a group: the sites of its atoms and the configuration keys it sets to the
// group's mode and width.
struct FMAIN_DSP_CANDIDATE {
    FMAIN_DSP_SITES::SITES sites;
    std::vector<std::pair<ulong32, int>> config_keys;
};

// A layout's places for a group, in its order of preference, given the configurations so far (it leaves
// out the places whose configuration disagrees; sites in use and scan links are tested by the caller).
using FMAIN_DSP_CANDIDATES =
    std::function<std::vector<FMAIN_DSP_CANDIDATE>(std::size_t group, const FMAIN_DSP_CONFIGS& configs)>;

// Lays out the open groups in the chains' order: each takes the first of its candidates whose sites are
// free and whose scan links hold. A group of a scan chain whose place leaves a later group of its chain
// without room takes its next candidate instead (a depth-first search over the chain's places, within a
// budget of FMAIN_DSP_CHAIN_SEARCH_BUDGET places tried): a chain is laid out wherever its groups fit
// together. Groups that find no place are counted in *groups_left.
constexpr int FMAIN_DSP_CHAIN_SEARCH_BUDGET = 2000;
std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_lay_out(const std::vector<FMAIN_DSP_GROUP>& groups, const std::vector<bool>& open,
                  const FMAIN_DSP_SCAN_CHAINS& chains, const FMAIN_DSP_SITES& book,
                  const FMAIN_DSP_CONFIGS& configs, const FMAIN_DSP_CANDIDATES& candidates, int* groups_left);

// RLX's layout (fmain_dsp_rlx.cpp): a die whose DSP blocks have one output row each. A block holds one
// group: its mac_out on the output row, the k-th multiplier of the group on the k-th multiplier site from
// the top (local row k). Decides as FMAIN_DSP_PLAN::decide does.
bool fmain_dsp_rlx_layout(const DEV_DIE_INFO* die);
std::map<const CDB_ATOM_NODE*, ulong32>
fmain_dsp_rlx_decide(const DEV_DIE_INFO* die, const CDB_ATOM_NETLIST& netlist,
                     const std::map<const CDB_ATOM_NODE*, ulong32>& fixed, const std::set<ulong32>& taken,
                     int* groups_left);

// The routing type of a DSP atom's own element: a multiplier in a scan chain (its data input fed by a
// multiplier's scan output, or its scan output feeding one) takes the block's scan-chain type (1309 on the
// Korrin layout, 1586 on the Tavix one); any other atom keeps `type`.
int fmain_dsp_routing_type(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die, int type);

// Whether the die has multiplier sites and output rows; the element a DSP atom takes there (281 for a
// multiplier, 282 for a mac_out), DEV_ELEMENT_INVALID for any other atom or die.
bool fmain_die_has_dsp_sites(const DEV_DIE_INFO* die);
int fmain_dsp_site_element(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die);

// The sites of the DSP groups (a mac_out and the multipliers that feed it): every group in one block, in a
// slot its mode allows, each block holding groups of one mode and one base width.
class FMAIN_DSP_PLAN {
public:
    explicit FMAIN_DSP_PLAN(const DEV_DIE_INFO* die) : m_die(die) {}

    // Decides the site of every DSP atom of the netlist that has none in `fixed` (the sites of the atoms
    // that are placed or assigned); `taken` holds the sites other atoms hold. Atoms whose group finds no
    // block are left out and counted in *groups_left.
    std::map<const CDB_ATOM_NODE*, ulong32> decide(const CDB_ATOM_NETLIST& netlist,
                                                   const std::map<const CDB_ATOM_NODE*, ulong32>& fixed,
                                                   const std::set<ulong32>& taken, int* groups_left) const;

private:
    const DEV_DIE_INFO* m_die;
};

// The routing elements of the DSP blocks: an input of a placed DSP atom that the block takes over an input
// line is linked through one (shared by the inputs of one block that come from the same source onto the
// same row), and a result bit of a placed mac_out leaves through the output line of its block line.
class FMAIN_DSP_LINES {
public:
    FMAIN_DSP_LINES(CDB_RE_NETLIST& routing, const DEV_DIE_INFO* die);

    // The die has DSP sites and their lines.
    bool active() const { return m_die != nullptr; }

    // The output line's output that stands for the mac_out's result bit; null for another output or when
    // the die has no line for it.
    CDB_RE_OBJECT* output_of(const CDB_ATOM_OTERM* oterm);
    // What drives the input: the output of the input line the input enters the block on, fed from
    // `from`; `from` itself when the input takes no line.
    CDB_RE_OBJECT* input_for(CDB_RE_OBJECT* from, const CDB_ATOM_ITERM* iterm);

private:
    struct BLOCK {
        // The physical clock (and clock-enable) and clear lines by routed source.
        std::vector<const CDB_RE_OBJECT*> clocks{4, nullptr};
        std::vector<const CDB_RE_OBJECT*> enables{4, nullptr};
        std::vector<const CDB_RE_OBJECT*> clears{4, nullptr};
        std::map<int, unsigned> next_line; // per row offset
    };

    CDB_RE_NODE* line_node(int element, ulong32 gid, CDB_RE_OBJECT* from);
    int row_offset(const CDB_ATOM_ITERM* iterm, const CDB_RE_OBJECT* from, BLOCK& block) const;
    int tavix_row_offset(const CDB_ATOM_ITERM* iterm, const CDB_RE_OBJECT* from, BLOCK& block, int rise,
                         unsigned logical) const;

    CDB_RE_NETLIST& m_routing;
    const DEV_DIE_INFO* m_die;
    std::map<ulong32, BLOCK> m_blocks;
    std::map<std::tuple<ulong32, int, const CDB_RE_OBJECT*>, CDB_RE_OBJECT*> m_input_lines;
    std::map<const CDB_RE_OBJECT*, CDB_RE_OBJECT*> m_output_lines;
};

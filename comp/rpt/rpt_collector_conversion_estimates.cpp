// Device resource guides: forward and reverse guides of the structured-ASIC and FPGA companions, the
// per-atom FXLE estimates and the LUT-mask cost table.
#include "rpt_drg.h"

#include "rpt_atom_settings.h"
#include "rpt_check.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_calvex_io.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_tvx_io.h"
#include "atomsettings/cga_interface.h"
#include "compframe/cmp_facade.h"
#include "decisiondiagram/bdd_zbdd.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "diegraph/dkrn_die_info.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_mac_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_rpt_ale_count.h"
#include "netutil/cut_rpt_atom_locations.h"
#include "netutil/cut_rpt_logic_stats.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "ramcheck/rutil_ram_checker.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <set>
#include <tuple>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{
    "drg_fxle_estimate_dump",   "fxiii_rev_drg_debug_dump",          "reverse_drg_logic_estimate_dump",
    "rpt_calvex_dsg_dump",      "rpt_calvex_rev_drg_dump",           "rpt_dont_use_new_mlab_estimate",
    "rpt_fixup_adder_estimate", "rpt_show_debug_calvex_lcell_stats", "test_rlx_drg"};
} // namespace

namespace {

DEV_PART_MANAGER part_manager() {
    return DEV_PART_MANAGER();
}

std::string part_name(DEV_PART_ENUM part) {
    const char* name = dstr_get_user_string(part);
    return name != nullptr ? name : "";
}

// An input term counts as used when it exists, is connected and is not tied to VCC or GND.
bool iterm_used(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), 0);
    return iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd();
}

bool oterm_connected(const CDB_ATOM_NODE* atom, int port) {
    return cdb_is_connected(atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(port), 0));
}

// Column 1 (or the given column) of the first row whose column 0 is the key; 0 when none matches.
const std::vector<long32>* find_row(const DEV_2D_INT_DATA& table, long32 key) {
    for (const std::vector<long32>& row : table)
        if (!row.empty() && row[0] == key)
            return &row;
    return nullptr;
}

long32 column_of(const std::vector<long32>* row, std::size_t column) {
    return row != nullptr && column < row->size() ? (*row)[column] : 0;
}

std::string decimal(long long value) {
    return std::to_string(value);
}

} // namespace

// ==== LUT-mask FXLE cost table ====

RPT_LUTMASK_FXLE_COST_TABLE::RPT_LUTMASK_FXLE_COST_TABLE() {
    rpt_debug("fxle cost table size was %d", static_cast<int>(m_map.size()));
}

RPT_LUTMASK_FXLE_COST_TABLE::~RPT_LUTMASK_FXLE_COST_TABLE() = default;

BDD_ZBDD RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(BDD_ZBDD_MGR* manager, CDB_LUTMASK lutmask,
                                                       std::vector<BDD_ZBDD*>* vars) {
    BDD_ZBDD result = manager->false_bdd();
    BDD_ZBDD cube(manager, 0);
    std::uint32_t n = lutmask.get_num_inputs();
    const std::uint32_t v = vars != nullptr ? static_cast<std::uint32_t>(vars->size()) : 0;
    // A truth table holds at most six inputs: more variables would shift by 64 or more.
    RPT_CHECK(v <= CDB_LUTMASK::MAX_INPUTS);
    if (n < v) {
        lutmask.set_num_inputs(v);
        n = v;
    } else if (n > v) {
        RPT_FAIL("Invalid lutmask size");
    }
    static const std::vector<BDD_ZBDD*> s_none;
    const std::vector<BDD_ZBDD*>& list = vars != nullptr ? *vars : s_none;
    const std::uint64_t combinations = std::uint64_t{1} << n;
    for (std::uint64_t i = 0; i < combinations; ++i) {
        if (((lutmask.get_value() >> i) & 1) == 0)
            continue;
        cube = manager->build_cube(list, i, static_cast<int>(n));
        result |= cube;
    }
    return result;
}

int RPT_LUTMASK_FXLE_COST_TABLE::get_fxle_count_estimate_from_lutmask(CDB_LUTMASK mask, int mux_per_fxle) {
    const std::uint32_t n = mask.get_num_inputs();
    if (n < CDB_LUTMASK::MAX_INPUTS)
        mask.set_num_inputs(CDB_LUTMASK::MAX_INPUTS);
    // The inputs the function ignores go to the top positions.
    for (std::uint32_t i = 0, j = 5; i <= j; ++i) {
        if (mask.is_independent_of(i) && j > i) {
            while (j > i) {
                if (!mask.is_independent_of(j)) {
                    mask.switch_inputs(i, j);
                    break;
                }
                --j;
            }
        }
    }
    const std::uint64_t first_key = mask.get_value();
    auto hit = m_map.find(first_key);
    if (hit != m_map.end())
        return hit->second;
    // Greedy search for a smaller equivalent truth table; an equal value keeps the exchange.
    std::uint64_t best = first_key;
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = 0; j < n; ++j) {
            mask.switch_inputs(i, j);
            if (mask.get_value() > best)
                mask.switch_inputs(i, j);
            else
                best = mask.get_value();
        }
    if (best != first_key) {
        auto permuted = m_map.find(best);
        if (permuted != m_map.end()) {
            m_map.emplace(first_key, permuted->second);
            return permuted->second;
        }
    }
    const int count = estimate_fxle_count_from_lutmask_optimized(mask, true, true, mux_per_fxle);
    m_map.emplace(first_key, count);
    m_map.emplace(best, count);
    return count;
}

namespace {

// Inputs of a node absorbed into its parent: the child's children without the constants, low first.
void add_grandchildren(const BDD_ZBDD& child, std::vector<BDD_ZBDD>& inputs) {
    const BDD_ZBDD high = child.high_child();
    const BDD_ZBDD low = child.low_child();
    if (high.is_constant())
        inputs.push_back(low);
    else if (low.is_constant())
        inputs.push_back(high);
    else {
        inputs.push_back(low);
        inputs.push_back(high);
    }
}

bool is_trivial(const BDD_ZBDD& node) {
    return node.high_child().is_constant() && node.low_child().is_constant();
}

// FXLEs of a diagram at two multiplexers per FXLE: each node is a multiplexer; a node may take one child
// that is not a boundary (a signal of its own) into its FXLE.
int count_two_mux_fxles(const std::vector<BDD_ZBDD>& nodes) {
    std::map<int, int> position;
    for (std::size_t p = 0; p < nodes.size(); ++p) {
        RPT_CHECK_TEXT(!(nodes[p]).is_constant(), "!((*node_iter).is_constant())");
        RPT_CHECK_TEXT((nodes[p]).index() >= 0, "(*node_iter).index() >= 0");
        position[nodes[p].index()] = static_cast<int>(p);
    }
    const auto pos_of = [&](const BDD_ZBDD& node) {
        const int index = position.at(std::abs(node.index()));
        RPT_CHECK(index >= 0);
        return index;
    };
    const std::size_t count = nodes.size();
    std::vector<bool> trivial(count), boundary(count);
    std::vector<int> fanout(count, 0), cost(count, 0);
    std::vector<std::vector<int>> inputs(count);
    for (std::size_t p = 0; p < count; ++p) {
        trivial[p] = is_trivial(nodes[p]);
        for (const BDD_ZBDD& child : {nodes[p].high_child(), nodes[p].low_child()})
            if (!child.is_constant())
                ++fanout[pos_of(child)];
    }
    for (std::size_t p = 0; p < count; ++p)
        boundary[p] = trivial[p] || fanout[p] >= 2;
    const auto option_cost = [&](const std::vector<BDD_ZBDD>& option, std::vector<int>& positions) {
        int total = 1;
        positions.clear();
        for (const BDD_ZBDD& input : option) {
            const int q = pos_of(input);
            positions.push_back(q);
            total += cost[q];
        }
        return total;
    };
    for (std::size_t p = 0; p < count; ++p) {
        if (trivial[p])
            continue;
        const BDD_ZBDD& v = nodes[p];
        const BDD_ZBDD high = v.high_child();
        const BDD_ZBDD low = v.low_child();
        std::vector<BDD_ZBDD> option;
        std::vector<int> chosen, trial;
        if (!high.is_constant())
            option.push_back(high);
        if (!low.is_constant())
            option.push_back(low);
        int best = option_cost(option, chosen);
        // v absorbs one child that is no boundary: the other child, then the absorbed one's children;
        // only a strictly cheaper option replaces the current one (high before low on ties).
        const auto absorb = [&](const BDD_ZBDD& child, const BDD_ZBDD& other, const char* index_check) {
            if (child.is_constant())
                return;
            const int index = pos_of(child);
            if (index < 0)
                RPT_FAIL(index_check);
            if (boundary[index])
                return;
            option.clear();
            if (!other.is_constant())
                option.push_back(other);
            add_grandchildren(child, option);
            const int c = option_cost(option, trial);
            if (c < best) {
                best = c;
                chosen = trial;
            }
        };
        absorb(high, low, "hi_index >= 0");
        absorb(low, high, "lo_index >= 0");
        cost[p] = boundary[p] ? 0 : best;
        inputs[p] = chosen;
    }
    std::vector<bool> used(count, false);
    std::vector<int> work{static_cast<int>(count) - 1};
    used[count - 1] = true;
    int result = 1;
    while (!work.empty()) {
        const int p = work.back();
        work.pop_back();
        for (int q : inputs[p])
            if (!trivial[q] && !used[q]) {
                used[q] = true;
                ++result;
                work.push_back(q);
            }
    }
    return result;
}

} // namespace

int RPT_LUTMASK_FXLE_COST_TABLE::estimate_fxle_count_from_lutmask_optimized(CDB_LUTMASK mask, bool reorder,
                                                                            bool exhaustive,
                                                                            int mux_per_fxle) {
    RPT_CHECK(mux_per_fxle == 1 || mux_per_fxle == 2);
    // Ignored inputs are dropped from the top while more than three remain.
    int c = static_cast<int>(mask.get_num_inputs());
    for (int i = c - 1; i >= 0 && c > 3; --i)
        if (mask.is_independent_of(static_cast<std::uint32_t>(i))) {
            mask.make_independent_of(static_cast<std::uint32_t>(i));
            --c;
        }
    const int num_inputs = static_cast<int>(mask.get_num_inputs());
    RPT_CHECK(num_inputs <= 6);
    RPT_CHECK(num_inputs >= 3);
    int result = 0;
    {
        BDD_ZBDD_MGR manager(num_inputs, 1000, 10000, true, false);
        std::vector<BDD_ZBDD> variables;
        for (int i = 0; i < num_inputs; ++i)
            variables.push_back(manager.ithvar(i));
        std::vector<BDD_ZBDD*> vars;
        for (BDD_ZBDD& var : variables)
            vars.push_back(&var);
        BDD_ZBDD bdd_head = calc_lutmask_bdd(&manager, mask, &vars);
        manager.garbage_collect();
        if (reorder) {
            if (exhaustive)
                manager.exhaustive_perm();
            else
                manager.sifting_reorder(0, 0, -1);
        }
        std::vector<BDD_ZBDD> bdd_vec;
        bdd_head.get_top_order(&bdd_vec, false);
        if (mux_per_fxle == 1) {
            int trivial_bdd_cnt = 0;
            for (auto node_iter = bdd_vec.begin(); node_iter != bdd_vec.end(); ++node_iter) {
                RPT_CHECK(!((*node_iter).is_constant()));
                if (is_trivial(*node_iter))
                    ++trivial_bdd_cnt;
            }
            RPT_CHECK(bdd_head.size() >= trivial_bdd_cnt);
            result = bdd_head.size() - trivial_bdd_cnt;
        } else {
            RPT_CHECK(bdd_head.size() == (int)bdd_vec.size());
            result = bdd_vec.size() < 2 ? 0 : count_two_mux_fxles(bdd_vec);
        }
    }
    return result;
}

namespace {

// FXLEs of a combinational cell: its LUT output's function (two 4-LUT halves and the multiplexer that
// joins them under bit 44), else the shared-arithmetic view's quarters, plus what the arithmetic outputs
// cost.
int lcell_comb_fxles(RPT_LUTMASK_FXLE_COST_TABLE& table, CDB_ATOM_NODE* atom, int mux_per_fxle, int mux_count,
                     const std::function<int()>& arithmetic) {
    const auto estimate = [&table, mux_per_fxle](const CDB_LUTMASK& mask) {
        return table.get_fxle_count_estimate_from_lutmask(mask, mux_per_fxle);
    };
    if (oterm_connected(atom, 9)) {
        const CDB_LUTMASK mask = CUT_LCELL_UTIL::get_cell_lutmask(atom, false);
        const int count = atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(44))
                              ? mux_count +
                                    estimate(mask.get_sub_lutmask_from_4luts(false, true, false, true)) +
                                    estimate(mask.get_sub_lutmask_from_4luts(true, false, true, false))
                              : estimate(mask);
        return count + arithmetic();
    }
    const bool shared = oterm_connected(atom, 252);
    if (!oterm_connected(atom, 8) && !oterm_connected(atom, 0) && !shared)
        return 0;
    const CDB_LUTMASK mask = CUT_LCELL_UTIL::get_cell_lutmask(atom, true);
    const int count = estimate(mask.get_sub_lutmask_from_4luts(true, false, false, false)) + arithmetic();
    if (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(43)) && !shared)
        return count;
    return count + estimate(mask.get_sub_lutmask_from_4luts(false, false, true, false));
}

} // namespace

int rpt_compute_fxle_count_for_grendal_lcell_comb(RPT_LUTMASK_FXLE_COST_TABLE& table,
                                                  CDB_ATOM_NODE* lcell_comb, int adder_cost) {
    RPT_CHECK(lcell_comb != 0);
    static const int s_mux =
        table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(6, 0xE4E4E4E4E4E4E4E4ull), 2);
    // Grendal cells (242) and MZX cells (152); the generic combinational cell (2) stands for the
    // family's own in projects that use it.
    const int type = static_cast<int>(lcell_comb->get_atom_type());
    if (!lcell_comb->is_lcell_comb() || (type != 242 && type != 152 && type != 2))
        RPT_FAIL(
            "rpt_compute_fxle_count_for_grendal_lcell_comb(..) may only be passed Grendal or MZX comb atom");
    const bool arithmetic = oterm_connected(lcell_comb, 8) || oterm_connected(lcell_comb, 0);
    return lcell_comb_fxles(table, lcell_comb, 2, s_mux, [&] { return arithmetic ? adder_cost : 0; });
}

int rpt_estimate_fxle_count_for_tavix_lcell(RPT_LUTMASK_FXLE_COST_TABLE& table, CDB_ATOM_NODE* atom,
                                            int adder_cost) {
    if (atom == nullptr)
        RPT_FAIL("rpt_estimate_fxle_count_for_tavix_lcell(..) was passed a null atom pointer");
    // The counts of the arithmetic helpers at one multiplexer per FXLE, from the first call's table.
    struct FIXED_COUNTS {
        bool fixup;
        int mux, xnor2, and_not, xnor3, majority;
    };
    static const FIXED_COUNTS s_fixed = [&table] {
        const auto count = [&table](std::uint64_t value) {
            return table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(6, value), 1);
        };
        return FIXED_COUNTS{cfg_is_on("rpt_fixup_adder_estimate", false),
                            count(0xE4E4E4E4E4E4E4E4ull),
                            count(0xC3C3C3C3C3C3C3C3ull),
                            count(0x0C0C0C0C0C0C0C0Cull),
                            count(0x6969696969696969ull),
                            count(0x8E8E8E8E8E8E8E8Eull)};
    }();
    // The Tavix cell view: 0 a combinational cell, 1 a register cell.
    const int type = atom->is_lcell_comb() ? 0 : (atom->is_lcell_ff() ? 1 : -1);
    if (type == 1)
        return 3 + (iterm_used(atom, 8) ? 1 : 0) + (iterm_used(atom, 1) ? 2 : 0) +
               (iterm_used(atom, 31) ? 1 : 0);
    if (type != 0)
        RPT_FAIL(
            "rpt_estimate_fxle_count_for_tavix_lcell(..) may only be passed Tavix comb or ff lcell atoms");
    const CDB_ATOM_ITERM* carry_in = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(2), 0);
    const bool carried = carry_in != nullptr && carry_in->is_connected() && !carry_in->is_logical_gnd();
    const bool sum_out = oterm_connected(atom, 8);
    const bool carry_out = oterm_connected(atom, 0);
    const auto arithmetic = [&]() {
        if (!s_fixed.fixup)
            return sum_out || carry_out ? adder_cost : 0;
        int extra = 0;
        if (sum_out)
            extra += carried ? s_fixed.xnor3 : s_fixed.xnor2;
        if (carry_out)
            extra += carried ? s_fixed.majority : s_fixed.and_not;
        return extra;
    };
    return lcell_comb_fxles(table, atom, 1, s_fixed.mux, arithmetic);
}

// ==== colour records and texts ====

const RPT_DRG_COLOR RPT_DRG_COLOR_DEFAULT{4, 0};
const RPT_DRG_COLOR RPT_DRG_COLOR_GREEN_TEXT{13, 0};
const RPT_DRG_COLOR RPT_DRG_COLOR_ORANGE_TEXT{11, 0};
const RPT_DRG_COLOR RPT_DRG_COLOR_RED_TEXT{1, 0};
const RPT_DRG_COLOR RPT_DRG_COLOR_DEFAULT_ON_15{4, 15};
const RPT_DRG_COLOR RPT_DRG_COLOR_GREEN_FILL{5, 13};
const RPT_DRG_COLOR RPT_DRG_COLOR_ORANGE_FILL{5, 11};
const RPT_DRG_COLOR RPT_DRG_COLOR_RED_FILL{5, 1};
const RPT_DRG_COLOR RPT_DRG_COLOR_FILL_15{5, 15};

namespace {

// The guide's fixed texts; (text, ends with a newline).
const std::array<std::pair<const char*, bool>, 30> GUIDE_TEXTS{{
    {"  Design contains one or more dynamic-mode DSP elements, which cannot be migrated to Fixara logic.",
     false},
    {"  Although this PLL resource may be exceeded for a target Fixara device, other PLL resources could "
     "possibly be used to achieve a successful fit.",
     false},
    {"  Although this PLL resource may be exceeded for a target FPGA device, other PLL resources could "
     "possibly be used to achieve a successful fit.",
     false},
    {"  Design contains one or more M512 blocks, which cannot be migrated to Fixara devices.", false},
    {"  Design contains one or more initialized RAM blocks, which cannot be migrated to Fixara devices.",
     false},
    {"  Design contains one or more initialized lutrams, which cannot be migrated to Fixara devices.", false},
    {"  The selected FPGA device cannot migrate to any Fixara device, regardless of the design. Try this "
     "design with a different FPGA device.",
     false},
    {"  Estimating Fixara logic resource utilization and migration compatibility is difficult if your design "
     "contains FPGA DSP elements. Perform a compilation for the targeted Fixara device and package to obtain "
     "the actual Fixara logic utilization.",
     false},
    {"  The design contains FPGA Memory Labs resource that is exceeded for a target Fixara device, so the "
     "estimating Fixara logic resource utilization and migration compatibility is difficult. Perform a "
     "compilation for the targeted Fixara device and package to obtain the actual Fixara logic utilization. "
     "This is to ensure all the Memory Labs are able to fit in the targeted Fixara device.",
     false},
    {"  The design did not migrate because the FPGA Memory Labs resource and estimating Fixara logic "
     "resource "
     "utilization are exceededed the acceptable range of the Fixara device.",
     false},
    {"Color Legend:", true},
    {"  -- Green:", true},
    {"      -- Package Resource:       The Fixara device package can be migrated from the selected FPGA "
     "device "
     "package, and the design has been fitted with the target device migration enabled.",
     true},
    {"      -- Other Device Resources: The resource quantity is within the acceptable range of the Fixara "
     "device "
     "and package, indicating that migration from the selected FPGA device package will likely be "
     "successful. "
     "You must compile and check the Fixara companion revision to ensure migration is successful.",
     true},
    {"  -- Orange:", true},
    {"      -- Package Resource:       The Fixara device package can be migrated from the selected FPGA "
     "device "
     "package; however, the design has not been fitted with the target device migration enabled.",
     true},
    {"      -- Other Device Resources: The resource quantity is within the acceptable range of the Fixara "
     "device "
     "and package; however, the resource is constrained so much that the design may not migrate.",
     true},
    {"  -- Red:", true},
    {"      -- Package Resource:       The Fixara device package cannot be migrated from the selected FPGA "
     "device "
     "package.",
     true},
    {"      -- Other Device Resources: The design did not migrate because the resource quantity exceeds the "
     "acceptable range of the Fixara device and package, or, for other reasons detailed in the footnotes.",
     true},
    {"Note: The used resource quantities listed for each Fixara device and package combination are estimates "
     "only.",
     true},
    {"Migrate your design from the selected FPGA device and compile for the Fixara companion revision to "
     "obtain "
     "the most accurate measurement of Fixara resource utilization.",
     true},
    {"Note: The Device Resource Guide cannot estimate the routing demand by the design in a Fixara device.",
     true},
    {"Migrate your design from the selected FPGA device and compile for the Fixara companion revision to "
     "confirm "
     "routability of the design in the selected Fixara device.",
     true},
    {"      -- Package Resource:       The FPGA device package can be migrated from the selected Fixara "
     "device "
     "package, and the design has been fitted with the target device migration enabled.",
     true},
    {"      -- Other Device Resources: The resource quantity is within the acceptable range of the FPGA "
     "device "
     "and package, indicating that migration from the selected Fixara device package will likely be "
     "successful.",
     true},
    {"      -- Package Resource:       The FPGA device package can be migrated from the selected Fixara "
     "device "
     "package; however, the design has not been fitted with the target device migration enabled.",
     true},
    {"      -- Other Device Resources: The resource quantity is within the acceptable range of the FPGA "
     "device "
     "and package; however, the resource is constrained so much that the design may not migrate.",
     true},
    {"      -- Package Resource:       The FPGA device package cannot be migrated from the selected Fixara "
     "device "
     "package.",
     true},
    {"      -- Other Device Resources: The design did not migrate because the resource quantity exceeds the "
     "acceptable range of the FPGA device and package, or, for other reasons detailed in the footnotes.",
     true},
}};

// The resource index: label, design counts (summed; index 0 is computed), threshold key (-1 none).
using COUNT_MEMBER = std::uint32_t RPT_DRG_DATA::*;
struct RESOURCE {
    const char* label;
    COUNT_MEMBER first;
    COUNT_MEMBER second;
    int threshold_key;
    bool has_count;
};

constexpr int RESOURCE_COUNT = 37;

const std::array<RESOURCE, RESOURCE_COUNT> RESOURCES{{
    {"LOGIC", nullptr, nullptr, 0, true},
    {"Total Pins", &RPT_DRG_DATA::m_user_pins, nullptr, 1, true},
    {"Differential Input", &RPT_DRG_DATA::m_diff_inputs, nullptr, 2, true},
    {"Differential Output", &RPT_DRG_DATA::m_diff_outputs, nullptr, 2, true},
    {"PCI/PCI-X", &RPT_DRG_DATA::m_pci_pins, nullptr, 7, true},
    {"DQ Pins", &RPT_DRG_DATA::m_dq_pins, nullptr, 8, true},
    {"DQS Pins", &RPT_DRG_DATA::m_dqs_pins, nullptr, 9, true},
    {"M 144K", &RPT_DRG_DATA::m_large_ram_blocks, nullptr, 6, true},
    {"M 9K", &RPT_DRG_DATA::m_ram_type0_blocks, &RPT_DRG_DATA::m_ram_type1_blocks, 5, true},
    {"Enhanced PLL", &RPT_DRG_DATA::m_enhanced_plls, nullptr, 3, true},
    {"Fast PLL", &RPT_DRG_DATA::m_fast_plls, nullptr, 3, true},
    {"DLL", &RPT_DRG_DATA::m_dlls, nullptr, 4, true},
    {"LVDS RX", &RPT_DRG_DATA::m_receivers, nullptr, 10, true},
    {"LVDS TX", &RPT_DRG_DATA::m_transmitters, nullptr, 10, true},
    {"CRC", &RPT_DRG_DATA::m_crc, nullptr, 13, true},
    {"ASMI", &RPT_DRG_DATA::m_asmi, nullptr, 13, true},
    {"RUB", &RPT_DRG_DATA::m_remote_update, nullptr, 13, true},
    {"JTAG", &RPT_DRG_DATA::m_jtag, nullptr, 13, true},
    {nullptr, nullptr, nullptr, -1, false},
    {"Reserved Logic Multiplier", nullptr, nullptr, -1, false},
    {nullptr, nullptr, nullptr, -1, false},
    {"OCT", &RPT_DRG_DATA::m_oct, nullptr, 11, true},
    {"Global Clock", &RPT_DRG_DATA::m_global_clocks, nullptr, 12, true},
    {"Quadrant Clock", &RPT_DRG_DATA::m_quadrant_clocks, nullptr, 12, true},
    {"Periphery Clock", &RPT_DRG_DATA::m_periphery_clocks, nullptr, 12, true},
    {"DPA BIST FXLE", nullptr, nullptr, -1, false},
    {"Max 18-Bit DSP Element Limit", nullptr, nullptr, -1, false},
    {"Max MLAB Limit", nullptr, nullptr, -1, false},
    {nullptr, nullptr, nullptr, -1, false},
    {"IO (HSSI)", &RPT_DRG_DATA::m_hssi_io, nullptr, -1, true},
    {"Transmitter PMA", &RPT_DRG_DATA::m_tx_pma, nullptr, -1, true},
    {"Transmitter PCS", &RPT_DRG_DATA::m_tx_pcs, nullptr, -1, true},
    {"Receiver PMA", &RPT_DRG_DATA::m_rx_pma, nullptr, -1, true},
    {"Receiver PCS", &RPT_DRG_DATA::m_rx_pcs, nullptr, -1, true},
    {"HIP", &RPT_DRG_DATA::m_hard_ip, nullptr, -1, true},
    {"LC PLL", &RPT_DRG_DATA::m_lc_plls, nullptr, -1, true},
    {"CMU PLL", &RPT_DRG_DATA::m_cmu_plls, nullptr, -1, true},
}};

const RPT_DRG_COLOR* const LEVEL_TEXT[] = {&RPT_DRG_COLOR_GREEN_TEXT, &RPT_DRG_COLOR_ORANGE_TEXT,
                                           &RPT_DRG_COLOR_RED_TEXT};
const RPT_DRG_COLOR* const LEVEL_FILL[] = {&RPT_DRG_COLOR_GREEN_FILL, &RPT_DRG_COLOR_ORANGE_FILL,
                                           &RPT_DRG_COLOR_RED_FILL};

// The level of a text or fill record; -1 for any other.
int level_of(const RPT_DRG_COLOR& color) {
    for (int level = 0; level < 3; ++level)
        if (color == *LEVEL_TEXT[level] || color == *LEVEL_FILL[level])
            return level;
    return -1;
}

// ceil(100 x used / total) in double precision, the product taken in 64 bits (so that large designs
// do not wrap).
int percentage(long long used, int total) {
    const std::int64_t product = 100 * static_cast<std::int64_t>(used);
    return static_cast<int>(std::ceil(static_cast<double>(product) / static_cast<double>(total)));
}

} // namespace

const std::string& rpt_drg_guide_text(int number) {
    static const std::vector<std::string> s_texts = [] {
        std::vector<std::string> texts;
        for (const auto& [text, newline] : GUIDE_TEXTS)
            texts.push_back(std::string(text) + (newline ? "\n" : ""));
        return texts;
    }();
    RPT_CHECK(number >= 1 && number <= 30);
    return s_texts[static_cast<std::size_t>(number - 1)];
}

unsigned rpt_drg_resource_count_for_variant(int family_variant) {
    return family_variant == 7 ? 37u : 28u;
}

const char* rpt_drg_resource_label(unsigned index) {
    return index < RESOURCES.size() ? RESOURCES[index].label : nullptr;
}

int rpt_drg_get_resource_count(const RPT_DRG_DATA& data, unsigned index) {
    if (index >= RESOURCES.size() || !RESOURCES[index].has_count)
        return -1;
    if (index == 0) {
        const double sum = static_cast<double>(data.m_comb_fxles) + data.m_lutram_fxles +
                           data.m_register_fxles + data.m_dsp_fxles;
        return static_cast<int>(std::ceil(1.1 * sum));
    }
    const RESOURCE& r = RESOURCES[index];
    std::uint32_t count = data.*(r.first);
    if (r.second != nullptr)
        count += data.*(r.second);
    return static_cast<int>(count);
}

void rpt_drg_set_resource_thresholds(RPT_DRG_CALVEX_DATA& data, int index, unsigned device, int capacity) {
    RPT_CHECK(index >= 0 && index < 20 && device < 7);
    int& green = data.m_green_threshold[static_cast<std::size_t>(index)][device];
    int& orange = data.m_orange_threshold[static_cast<std::size_t>(index)][device];
    const double c = capacity;
    if (index == 0) {
        green = static_cast<int>(std::trunc(c * 0.75 / 1000)) * 1000;
        orange = capacity;
    } else if (index == 1) {
        green = 87;
        orange = 100;
    } else if (index <= 6) {
        green = 101;
        orange = 0;
    } else if (index == 7) {
        green = capacity + 1;
        orange = capacity;
    } else if (index == 8) {
        green = static_cast<int>(std::trunc(c * 0.9));
        orange = capacity;
    } else if (index <= 11) {
        green = capacity + 1;
        orange = 0;
    }
}

void rpt_drg_load_resource_thresholds(RPT_DRG_DATA& data, unsigned index, unsigned part,
                                      const DEV_DEVICE* fx_device) {
    RPT_CHECK(fx_device != 0);
    const DEV_BASIC_INFO* fx_basic_info = fx_device->get_basic_info();
    RPT_CHECK(fx_basic_info != 0);
    if (index >= RESOURCES.size() || RESOURCES[index].threshold_key < 0)
        return;
    const long32 key = RESOURCES[index].threshold_key;
    if (const std::vector<long32>* row = find_row(fx_basic_info->get_2d_int_data(4), key))
        data.m_green_threshold[index][part] = column_of(row, 1);
    if (const std::vector<long32>* row = find_row(fx_basic_info->get_2d_int_data(6), key))
        data.m_orange_threshold[index][part] = column_of(row, 1);
}

RPT_DRG_COLOR rpt_drg_get_resource_color(int index, int used, int available, int, int green, int orange) {
    const int p = available > 0 ? percentage(used, available) : (used > 0 ? 999 : 0);
    int value = 0;
    if (index == 0 || (index >= 7 && index <= 11))
        value = used;
    else if (index >= 1 && index <= 6)
        value = p;
    else
        RPT_FAIL("Unexpected Resource");
    if (value < green)
        return RPT_DRG_COLOR_GREEN_TEXT;
    if (value > orange)
        return RPT_DRG_COLOR_RED_TEXT;
    return RPT_DRG_COLOR_ORANGE_TEXT;
}

RPT_DRG_COLOR rpt_drg_get_reverse_resource_color(int column, int used, int total, int green, int orange,
                                                 std::vector<int>& column_levels,
                                                 std::vector<int>& column_constrained) {
    // Nothing used of nothing fits (0 %); something used of nothing is over any limit.
    const double p = used == 0 && total == 0 ? 0.0 : static_cast<double>(used) * 100 / total;
    RPT_DRG_COLOR color;
    if (p <= green)
        color = RPT_DRG_COLOR_GREEN_TEXT;
    else if (p <= orange)
        color = RPT_DRG_COLOR_ORANGE_TEXT;
    else if (p > orange)
        color = RPT_DRG_COLOR_RED_TEXT;
    else
        RPT_FAIL("Unexpected percentage value");
    const std::size_t c = static_cast<std::size_t>(column);
    int& level = column_levels.at(c);
    if (level < 0 || level > 2)
        RPT_FAIL("Unexpected level");
    const int color_level = level_of(color);
    if (level < color_level) {
        column_constrained.at(c) = 1;
        if (color == RPT_DRG_COLOR_RED_TEXT)
            level = 2;
        else if (color == RPT_DRG_COLOR_ORANGE_TEXT)
            level = 1;
        else if (color == RPT_DRG_COLOR_GREEN_TEXT)
            RPT_FAIL("It should not display MC_RESOURCE");
        else
            RPT_FAIL("Unexpected temp_color");
    }
    if (level == color_level && color == RPT_DRG_COLOR_ORANGE_TEXT)
        column_constrained.at(c) = 1;
    return color;
}

RPT_DRG_COLOR rpt_drg_get_candidate_color(int used, int capacity, int green, int orange) {
    if (capacity <= 0)
        return used > 0 ? RPT_DRG_COLOR_RED_TEXT : RPT_DRG_COLOR_GREEN_TEXT;
    const int q = static_cast<int>(std::ceil(100.0 * used / capacity));
    if (q < green)
        return RPT_DRG_COLOR_GREEN_TEXT;
    return q < orange ? RPT_DRG_COLOR_ORANGE_TEXT : RPT_DRG_COLOR_RED_TEXT;
}

int rpt_drg_get_color_level(const RPT_DRG_COLOR& color) {
    const int level = level_of(color);
    if (level < 0)
        RPT_FAIL("Unexpected color");
    return level;
}

RPT_DRG_COLOR rpt_drg_get_background_color(const RPT_DRG_COLOR& color) {
    for (int level = 0; level < 3; ++level)
        if (color == *LEVEL_TEXT[level])
            return *LEVEL_FILL[level];
    RPT_FAIL("Unexpected color");
}

RPT_DRG_COLOR rpt_drg_get_text_color(const RPT_DRG_COLOR& color) {
    for (int level = 0; level < 3; ++level)
        if (color == *LEVEL_FILL[level])
            return *LEVEL_TEXT[level];
    return color == RPT_DRG_COLOR_FILL_15 ? RPT_DRG_COLOR_DEFAULT_ON_15 : RPT_DRG_COLOR_DEFAULT;
}

std::string rpt_drg_get_percentage_text(unsigned used, int total) {
    if (total < 1)
        RPT_FAIL("den>0");
    return decimal(percentage(used, total)) + "%";
}

std::string rpt_drg_get_color_legend() {
    std::string legend;
    for (int n = 11; n <= 20; ++n)
        legend += rpt_drg_guide_text(n);
    legend += "\n" + rpt_drg_guide_text(21) + rpt_drg_guide_text(22);
    legend += "\n" + rpt_drg_guide_text(23) + rpt_drg_guide_text(24);
    return legend;
}

void rpt_drg_add_colored_row(std::vector<std::string>& cells, std::vector<RPT_DRG_COLOR>& colors,
                             RDB_TABLE_OBJECT* table) {
    if (cells.size() != colors.size())
        RPT_FAIL("row_string_vec.size() == row_color_vec.size()");
    table->add_row(rpt_create_colored_string_row(cells, colors));
    std::vector<std::string>().swap(cells);
    std::vector<RPT_DRG_COLOR>().swap(colors);
}

void rpt_drg_dump_resource_value(const RPT_DRG_DATA&, unsigned index, int value, unsigned kind) {
    const char* label = rpt_drg_resource_label(index);
    if (label == nullptr)
        return;
    if (kind == 0)
        rpt_debug("DRG_DUMP_MSG: Resource Type: %s   Total Resource Count: %d", label, value);
    else if (kind == 1)
        rpt_debug("Resource Type: %s                    Total Green Color Threshold: %d", label, value);
    else
        rpt_debug("Resource Type: %s                    Total Orange Color Threshold (Upper Limit): %d",
                  label, value);
}

// ==== per-atom estimates ====

int rpt_compute_fxle_count_for_grendal_lcell_ff(CDB_ATOM_NODE* lcell_ff, DEV_DEVICE* dev,
                                                const DEV_BASIC_INFO* fx_basic_info) {
    RPT_CHECK(dev != 0);
    RPT_CHECK(lcell_ff != 0);
    RPT_CHECK(fx_basic_info != 0);
    const int type = static_cast<int>(lcell_ff->get_atom_type());
    const bool is_ff = type == 392 || lcell_ff->is_lcell_ff() ||
                       (lcell_ff->is_ff() && type != 394 && type != 395 && type != 396);
    if (!is_ff)
        RPT_FAIL("rpt_compute_fxle_count_for_grendal_lcell_ff(..) may only be passed Grendal or MZX FF atom");
    const bool a = iterm_used(lcell_ff, 8);
    const bool b = iterm_used(lcell_ff, 29);
    const bool c = iterm_used(lcell_ff, 31);
    // Control code by the used inputs (8, 29, 31): none 0, one alone 1 to 3, pairs 4 to 6, all 7.
    static const int CODES[2][2][2] = {{{0, 3}, {2, 6}}, {{1, 5}, {4, 7}}};
    const int code = CODES[a][b][c];
    return column_of(find_row(fx_basic_info->get_2d_int_data(14), code), 1);
}

int rpt_drg_estimate_fxle_count_for_lutram(RPT_DRG_DATA& data, CDB_ATOM_NODE* fxram_atom, unsigned data_width,
                                           DEV_DEVICE* dev) {
    RPT_CHECK(dev != 0);
    RPT_CHECK_TEXT(data.m_fx_basic_info != 0, "m_fx_basic_info != 0");
    RPT_CHECK(fxram_atom != 0);
    RPT_CHECK(fxram_atom->is_lutram());
    const CUT_RAM_MODE flags = CUT_RAM_UTIL::get_ram_mode(fxram_atom, 0);
    const bool flag1 = flags.test(static_cast<CDB_RAM_FLAG_ENUM>(1));
    const bool flag2 = flags.test(static_cast<CDB_RAM_FLAG_ENUM>(2));
    ulong32 address_width = 0;
    rpt_read_uint_setting(fxram_atom, 128, &address_width);
    rpt_debug("LUTRAM Address Width: %d", static_cast<int>(address_width));
    rpt_debug("LUTRAM Data Width: %d", static_cast<int>(data_width));
    int result = 0;
    if (address_width <= 6) {
        const int depth = address_width == 6 ? 1 : (address_width == 5 ? 2 : 3);
        const std::vector<long32>* row =
            find_row(data.m_fx_basic_info->get_2d_int_data(flag1 ? 12 : 11), depth);
        result = (column_of(row, 4) * static_cast<int>(data_width) + column_of(row, 3)) * column_of(row, 2);
        rpt_debug("FXLE Estimation for Lutram Atom: %d", result);
    }
    const CDB_ATOM_ITERM* write_enable =
        fxram_atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(8), 0);
    const bool write_side = iterm_used(fxram_atom, 7) && !(write_enable != nullptr && write_enable->is_gnd());
    if (flag2 && !flag1 && write_side)
        data.m_has_initialized_lutram = true;
    return result;
}

bool rpt_drg_mac_out_has_scan_chain(RPT_DRG_DATA&, CDB_ATOM_NODE* mac_out) {
    for (int port : {12, 13, 14, 15}) {
        CDB_ATOM_NODE* mult =
            CUT_MAC_UTIL::get_mac_mult_from_mac_out(mac_out, static_cast<DB_INPUT_PORT_TYPE>(port));
        if (mult == nullptr || !mult->is_mac_mult())
            continue;
        const auto scan_port = static_cast<DB_INPUT_PORT_TYPE>(12);
        if (CUT_MAC_UTIL::get_scan_out_mult(mult, scan_port) != nullptr ||
            CUT_MAC_UTIL::get_scan_in_mult(mult, scan_port) != nullptr)
            return true;
    }
    return false;
}

namespace {

// The DSP mode rules of the RLX-style estimate, first match wins. width -1 matches any base width; a
// legal_bit rule also needs the bit to be legal.
struct DSP_RULE {
    int bit;
    int width;
    bool needs_legal;
    int mode;
    double weight;
    bool reads_round_saturate;
    int chained_mode; // -1 none
};

const DSP_RULE DSP_RULES[] = {
    {30, 0, false, 0, 0.5, false, -1},  {30, 1, false, 1, 0.67, false, -1},
    {30, 2, false, 2, 1.0, true, 15},   {37, -1, false, 3, 4.0, false, -1},
    {40, -1, true, 4, 4.0, false, -1},  {33, -1, false, 5, 2.0, true, -1},
    {34, -1, false, 6, 2.0, true, -1},  {35, -1, false, 7, 4.0, true, 11},
    {31, -1, false, 8, 4.0, true, 12},  {36, -1, false, 9, 4.0, true, 13},
    {32, -1, false, 10, 4.0, true, 14}, {39, -1, true, 16, 4.0, false, -1},
};

} // namespace

int rpt_drg_estimate_fxle_count_for_mac_out(RPT_DRG_DATA& data, CDB_ATOM_NODE* mac_out, DEV_DEVICE* dev) {
    RPT_CHECK(dev != 0);
    RPT_CHECK(mac_out != 0);
    RPT_CHECK(mac_out->is_mac_out());
    RPT_CHECK_TEXT(data.m_fx_basic_info != 0, "m_fx_basic_info != 0");
    const DEV_ELEMENT_DESC* element = data.m_fx_basic_info->get_element_by_enum(282);
    if (element == nullptr)
        return 0;
    const int width = static_cast<int>(CUT_MAC_UTIL::get_base_width_enum(mac_out));
    const DSP_RULE* rule = nullptr;
    for (const DSP_RULE& r : DSP_RULES) {
        if (r.needs_legal && !mac_out->bit_is_legal(static_cast<CDB_ATOM_BITS_ENUM>(r.bit)))
            continue;
        if (CUT_MAC_UTIL::has_mode_bit(mac_out, r.bit) && (r.width < 0 || r.width == width)) {
            rule = &r;
            break;
        }
    }
    if (rule == nullptr) {
        if (mac_out->bit_is_legal(static_cast<CDB_ATOM_BITS_ENUM>(38)))
            data.m_has_dynamic_dsp = true;
        return 0;
    }
    int mode = rule->mode;
    if (rule->chained_mode >= 0 && rpt_drg_mac_out_has_scan_chain(data, mac_out))
        mode = rule->chained_mode;
    const bool round_or_saturate =
        rule->reads_round_saturate && (CUT_MAC_UTIL::is_mac_out_rounding_used(mac_out) ||
                                       CUT_MAC_UTIL::is_mac_out_saturation_used(mac_out));
    data.m_dsp_elements += rule->weight;
    const std::vector<long32>* row = find_row(element->get_2d_int_data(31), mode);
    return column_of(row, 1) * column_of(row, round_or_saturate ? 2 : 3);
}

int estimate_fxle_count_for_dsp(CDB_ATOM_NODE* atom, const DEV_FX_INFO* fx_info, bool* is_unsupported) {
    if (atom == nullptr)
        RPT_FAIL("estimate_fxle_count_for_dsp(..) was passed a null atom pointer");
    *is_unsupported = false;
    const int m = static_cast<int>(CUT_MAC_UTIL::get_mode(atom));
    const int w = static_cast<int>(CUT_MAC_UTIL::get_base_width_enum(atom));
    static const std::pair<int, int> COUNTABLE[] = {{0, 2}, {1, 2}, {3, 2}, {5, 2},
                                                    {0, 0}, {3, 0}, {5, 0}, {7, 2}};
    for (const auto& [mode, width] : COUNTABLE)
        if (m == mode && w == width)
            return fx_info != nullptr ? fx_info->get_building_block_count(
                                            CUT_MAC_UTIL::get_fx_id_from_atom_properties(fx_info, atom))
                                      : 0;
    if (m == 8) {
        *is_unsupported = true;
        return 0;
    }
    // Another mode and width (an accumulator of narrow inputs, say) is a DSP of a valid design that the
    // structured-ASIC cost table does not price: it adds no FXLEs and the guide goes on.
    rpt_debug("Unexpected MAC type: mode %d, base width %d", m, w);
    return 0;
}

void rpt_drg_dump_dsp_cost_table(const RPT_DRG_DATA& data) {
    RPT_CHECK_TEXT(data.m_fx_basic_info != 0, "m_fx_basic_info != 0");
    const DEV_ELEMENT_DESC* element = data.m_fx_basic_info->get_element_by_enum(282);
    if (element == nullptr)
        return;
    for (const std::vector<long32>& row : element->get_2d_int_data(31))
        rpt_debug("DSP ENUM: %d...row number %d, column number_with_round_or_saturation %d, "
                  "column_number_without_round_and_saturation %d",
                  static_cast<int>(column_of(&row, 0)), static_cast<int>(column_of(&row, 1)),
                  static_cast<int>(column_of(&row, 2)), static_cast<int>(column_of(&row, 3)));
}

// ==== capacities ====

namespace {

bool pad_set(const DEV_PAD* pad, int b) {
    return pad->is_valid_bool_enum(b) && pad->get_bool_data(b);
}

bool pad_valid(const DEV_PAD* pad, int b) {
    return pad->is_valid_bool_enum(b);
}

bool pad_all_set(const DEV_PAD* pad, std::initializer_list<int> bools) {
    return std::all_of(bools.begin(), bools.end(), [pad](int b) { return pad_set(pad, b); });
}

// The pads that count for a pad-counted resource.
using PAD_TEST = std::function<bool(const DEV_PAD*, DEV_FAMILY_ENUM)>;

const std::map<unsigned, PAD_TEST>& pad_tests() {
    static const std::map<unsigned, PAD_TEST> s_tests{
        {1, [](const DEV_PAD*, DEV_FAMILY_ENUM) { return true; }},
        {2, [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 64) && pad_valid(p, 66); }},
        {3,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM family) {
             const bool fx_family = family == 31 || family == 32;
             return pad_set(p, 65) && pad_valid(p, 66) && (!fx_family || pad_set(p, 123));
         }},
        {4,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             for (int standard : {14, 17, 15, 18})
                 if (p->get_io_standard_desc_by_enum(standard) != nullptr)
                     return true;
             return false;
         }},
        {5, [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 34); }},
        {6, [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 24) || pad_set(p, 26); }},
        {12,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             return pad_all_set(p, {64, 66, 113});
         }},
        {13,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             return pad_all_set(p, {65, 66, 114});
         }},
        {29, [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 68) || pad_set(p, 69); }},
        {30,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             return pad_all_set(p, {69, 70});
         }},
        {31,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             return pad_all_set(p, {69, 70, 71});
         }},
        {33,
         [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
             return pad_all_set(p, {68, 70, 71});
         }},
    };
    return s_tests;
}

// Counts the usable pads passing each test.
std::vector<int> count_pads(const DEV_PAD_INFO* pad_info, DEV_FAMILY_ENUM family,
                            const std::vector<PAD_TEST>& tests) {
    std::vector<int> counts(tests.size(), 0);
    for (ulong32 id = 0; id < pad_info->get_number_of_pads(); ++id) {
        const DEV_PAD* pad = pad_info->get_pad(id);
        if (pad == nullptr)
            RPT_FAIL("pad!=0");
        const bool usable = pad_set(pad, 0) && pad_valid(pad, 58) && !pad->get_bool_data(58) &&
                            pad_valid(pad, 49) && !pad->get_bool_data(49);
        if (!usable)
            continue;
        for (std::size_t t = 0; t < tests.size(); ++t)
            if (tests[t](pad, family))
                ++counts[t];
    }
    return counts;
}

// Element-counted resources: index to element.
const std::map<unsigned, int> ELEMENT_RESOURCES{{0, 547},  {7, 261},  {8, 260}, {11, 394}, {14, 392},
                                                {15, 396}, {16, 393}, {17, 27}, {34, 695}, {35, 697}};
// Basic-info integers: index to (integer, debug line or null).
const std::map<unsigned, std::pair<int, const char*>> BASIC_RESOURCES{
    {18, {48, "Reserved_LOGIC_CONSTANT: %d"}},
    {19, {49, "Reserved_LOGIC_MULTIPLIER: %d"}},
    {25, {72, nullptr}},
    {26, {74, nullptr}},
    {27, {73, nullptr}}};
// Clock networks: index to the column of the last row of table 13.
const std::map<unsigned, std::size_t> CLOCK_RESOURCES{{22, 3}, {23, 0}, {24, 1}};

int element_int2(const DEV_BASIC_INFO* basic_info, int element) {
    const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(element);
    return desc != nullptr && desc->is_valid_int_enum(2) ? desc->get_int_data(2) : 0;
}

int pll_capacity(unsigned index, const DEV_DEVICE* device, DEV_PART_ENUM part) {
    const DEV_ELEMENT_DESC* pll = device->get_basic_info()->get_element_by_enum(50);
    if (pll == nullptr)
        return 0;
    const int total = pll->is_valid_int_enum(2) ? pll->get_int_data(2) : 0;
    static const std::set<long32> ENHANCED{27, 157, 158, 159};
    static const std::set<long32> FAST{31, 32, 162, 163, 165, 167, 168, 330, 350, 351, 352, 353};
    const std::set<long32>& types = index == 9 ? ENHANCED : FAST;
    int result = 0;
    for (const std::vector<long32>& row : pll->get_2d_int_data(0))
        if (row.size() >= 2 && types.count(row[0]) != 0)
            result += row[1];
    const DEV_FAMILY_ENUM family = part_manager().get_family_of(part);
    const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    if (index == 10 && (family == 31 || family == 32) && pkg_info->is_valid_string_enum(1)) {
        const std::string disabled = pkg_info->get_string_data(1);
        rpt_debug("%s", disabled.c_str());
        int reduce = 0;
        if (!disabled.empty()) {
            std::size_t start = 0;
            while (true) {
                const std::size_t comma = disabled.find(',', start);
                const std::string name =
                    disabled.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                rpt_debug("Element has been disabled: %s", name.c_str());
                if (name.compare(0, 3, "PLL") == 0)
                    ++reduce;
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
        rpt_debug("number of PLL to reduce = %d", reduce);
        result -= reduce;
    }
    const int total_pll_count = total;
    RPT_CHECK(result <= total_pll_count);
    return result;
}

} // namespace

int rpt_drg_get_device_resource_capacity(unsigned index, const void*, const DEV_DEVICE* device,
                                         DEV_PART_ENUM part) {
    RPT_CHECK(device != 0);
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    RPT_CHECK(basic_info != 0);
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    if (pad_info == nullptr)
        RPT_FAIL("pad_info !=0");
    const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    RPT_CHECK(pkg_info != NULL);
    if (index > 36)
        RPT_FAIL("Unexpected Resource");
    const DEV_PART_MANAGER parts;
    const DEV_FAMILY_ENUM family = parts.get_family_of(part);
    const bool special = family == 32 && parts.get_family_variant_of(part) == 7 &&
                         parts.get_device_of(part) == 267 && parts.get_pin_count_of(part) == 1152;
    if (special && (index == 35 || index == 36))
        return index == 35 ? 2 : 8;
    if (auto test = pad_tests().find(index); test != pad_tests().end())
        return count_pads(pad_info, family, {test->second})[0];
    if (index == 21) {
        const std::vector<int> counts =
            count_pads(pad_info, family,
                       {[](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 35); },
                        [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 36); }});
        return std::min(counts[0], counts[1]);
    }
    if (index == 32) {
        const std::vector<int> counts =
            count_pads(pad_info, family,
                       {[](const DEV_PAD* p, DEV_FAMILY_ENUM) {
                            return pad_all_set(p, {68, 70});
                        },
                        [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
                            return pad_all_set(p, {68, 70, 71});
                        },
                        [](const DEV_PAD* p, DEV_FAMILY_ENUM) {
                            return pad_all_set(p, {69, 70}) && pad_valid(p, 71) && !p->get_bool_data(71);
                        }});
        return counts[2] == 0 ? counts[1] : counts[0];
    }
    if (auto element = ELEMENT_RESOURCES.find(index); element != ELEMENT_RESOURCES.end())
        return element_int2(basic_info, element->second);
    if (index == 9 || index == 10)
        return pll_capacity(index, device, part);
    if (auto basic = BASIC_RESOURCES.find(index); basic != BASIC_RESOURCES.end()) {
        const int value = basic_info->is_valid_int_enum(basic->second.first)
                              ? basic_info->get_int_data(basic->second.first)
                              : 0;
        if (basic->second.second != nullptr)
            rpt_debug(basic->second.second, value);
        return value;
    }
    if (auto clock = CLOCK_RESOURCES.find(index); clock != CLOCK_RESOURCES.end()) {
        const DEV_2D_INT_DATA& table = basic_info->get_2d_int_data(13);
        return table.empty() ? 0 : column_of(&table.back(), clock->second);
    }
    if (index == 36) {
        const DEV_ELEMENT_DESC* cmu = basic_info->get_element_by_enum(194);
        int count = 0;
        if (cmu != nullptr)
            for (const std::vector<long32>& row : cmu->get_2d_int_data(0))
                if (row.size() >= 2 && row[0] == 470)
                    count += row[1];
        return count;
    }
    return 0; // 20 and 28
}

void rpt_drg_fill_calvex_capacities(RPT_DRG_CALVEX_DATA& data) {
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    for (unsigned d = 0; d < 7; ++d) {
        const DEV_PART_ENUM part = rpt_drg_get_display_part(static_cast<int>(d));
        const DEV_DEVICE* device = DMGR_UTILITY::create_device(account, part);
        RPT_CHECK(device != 0);
        for (unsigned r = 0; r < 20; ++r) {
            data.m_capacity[r][d] = rpt_drg_get_device_resource_capacity(r, data.m_device_info, device, part);
            rpt_drg_set_resource_thresholds(data, static_cast<int>(r), d, data.m_capacity[r][d]);
        }
    }
    DMGR_UTILITY::close_account(account);
}

void rpt_drg_fill_capacities(RPT_DRG_DATA& data) {
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    const unsigned resources = rpt_drg_resource_count_for_variant(
        part_manager().get_family_variant_of(data.m_basic_info->get_part_enum()));
    for (unsigned p = 0; p < data.m_parts.size(); ++p) {
        const DEV_PART_ENUM part = data.m_parts[p];
        const DEV_DEVICE* fx_device = DMGR_UTILITY::create_device(account, part);
        RPT_CHECK(fx_device != 0);
        rpt_debug("DRG_DUMP_MSG: ***** FXIII DEVICE: %s *****", part_name(part).c_str());
        for (unsigned r = 0; r < resources; ++r) {
            data.m_capacity[r][p] =
                rpt_drg_get_device_resource_capacity(r, data.m_device_info, fx_device, part);
            rpt_drg_dump_resource_value(data, r, data.m_capacity[r][p], 0);
            rpt_drg_load_resource_thresholds(data, r, p, fx_device);
            rpt_drg_dump_resource_value(data, r, data.m_green_threshold[r][p], 1);
            rpt_drg_dump_resource_value(data, r, data.m_orange_threshold[r][p], 2);
        }
    }
    DMGR_UTILITY::close_account(account);
}

// ==== device lists and migration checks ====

namespace {

std::vector<DEV_PART_ENUM> s_drg_display_parts;

const int DIAGONAL_DEVICES[7] = {27, 27, 0, 28, 29, 0, 0};
const char* const COMPANION_PARTS[7][2] = {
    {"TAVIX3_EXP", "TAVIX4_EXP"}, {"TAVIX3_EXP", "TAVIX4_EXP"}, {"TAVIX4_EXP", "TAVIX5_EXP"},
    {"TAVIX4_EXP", "TAVIX5_EXP"}, {"TAVIX5_EXP", "TAVIX6_EXP"}, {"TAVIX6_EXP", "TAVIX6_EXP"},
    {"TAVIX6_EXP", "TAVIX6_EXP"},
};

bool is_real_part(DEV_PART_ENUM part) {
    return part != DEV_PART_INVALID && part != DEV_PART_GENERIC && part != DEV_PART_MAX;
}

bool same_device_package_pins(DEV_PART_ENUM a, DEV_PART_ENUM b) {
    const DEV_PART_MANAGER parts;
    return parts.get_device_of(a) == parts.get_device_of(b) && parts.get_pkg_of(a) == parts.get_pkg_of(b) &&
           parts.get_pin_count_of(a) == parts.get_pin_count_of(b);
}

bool is_migratable_part_of(const DEV_DEVICE* device, DEV_PART_ENUM part) {
    const DEV_MIGRATION_INFO* info = device->get_migration_info();
    for (ulong32 k = 0; k < info->get_number_of_migratable_parts(); ++k)
        if (info->get_part_enum_of(k) == part)
            return true;
    return false;
}

int companion_dsp_blocks(unsigned index, int which) {
    if (index > 6)
        RPT_FAIL("Unexpected device");
    const std::string fpga_part_str = COMPANION_PARTS[index][which];
    RPT_CHECK(::dstr_exists_dev_part_enum_by_string(fpga_part_str.c_str()));
    const DEV_PART_ENUM part = dstr_get_dev_part_enum_by_string(fpga_part_str.c_str());
    const int count = part_manager().get_device_resource_count_of(part, 7);
    rpt_debug("# DSP blocks in part %s = %d", fpga_part_str.c_str(), count);
    return count;
}

void add_display_part(RPT_DRG_DATA& data, DEV_PART_ENUM part) {
    if (std::find(data.m_parts.begin(), data.m_parts.end(), part) != data.m_parts.end())
        return;
    data.m_parts.push_back(part);
    rpt_debug("Adding part %s to DRG display list", part_name(part).c_str());
}

std::vector<DEV_FAMILY_ENUM> companion_families(const RPT_DRG_DATA& data) {
    const int family = data.m_device_info != nullptr ? data.m_device_info->fx_companion_family() : 0;
    return {static_cast<DEV_FAMILY_ENUM>(family)};
}

} // namespace

bool rpt_drg_parts_match(DEV_PART_ENUM a, DEV_PART_ENUM b, bool check_speed, bool check_temperature) {
    if (!is_real_part(a) || !is_real_part(b))
        return false;
    const DEV_PART_MANAGER parts;
    if (!same_device_package_pins(a, b))
        return false;
    if (check_speed && parts.get_speed_of(a) != parts.get_speed_of(b))
        return false;
    return !check_temperature || parts.get_temperature_grade_of(a) == parts.get_temperature_grade_of(b);
}

bool rpt_drg_part_less(DEV_PART_ENUM a, DEV_PART_ENUM b) {
    const DEV_PART_MANAGER parts;
    const long32 pins_a = parts.get_pin_count_of(a);
    const long32 pins_b = parts.get_pin_count_of(b);
    if (pins_a != pins_b)
        return pins_a < pins_b;
    return gen_ilexcmp(part_name(a).c_str(), part_name(b).c_str()) < 0;
}

bool rpt_drg_build_calvex_display_list() {
    std::vector<DEV_PART_ENUM> found;
    const char* family = dstr_get_user_string(static_cast<DEV_FAMILY_ENUM>(30));
    part_manager().filter_part_list(found, family != nullptr ? family : "", "Any", "Any", "Any", true, true);
    for (DEV_PART_ENUM p : found) {
        const bool known = std::any_of(s_drg_display_parts.begin(), s_drg_display_parts.end(),
                                       [p](DEV_PART_ENUM q) { return same_device_package_pins(p, q); });
        if (known)
            continue;
        s_drg_display_parts.push_back(p);
        rpt_debug("Adding part %s to DRG display list", part_name(p).c_str());
    }
    return s_drg_display_parts.size() == 7;
}

void rpt_drg_clear_calvex_display_list() {
    s_drg_display_parts.clear();
}

DEV_PART_ENUM rpt_drg_get_display_part(int index) {
    if (index < 0 || index > 6 || static_cast<std::size_t>(index) >= s_drg_display_parts.size())
        RPT_FAIL("Unexpected device");
    return s_drg_display_parts[static_cast<std::size_t>(index)];
}

std::string rpt_drg_get_display_package_text(int index) {
    return rpt_drg_get_package_text(rpt_drg_get_display_part(index));
}

std::string rpt_drg_get_package_text(DEV_PART_ENUM part) {
    const DEV_PART_MANAGER parts;
    const char* package = dstr_get_user_string(parts.get_pkg_of(part));
    return std::string(package != nullptr ? package : "") + " - " + decimal(parts.get_pin_count_of(part));
}

int rpt_drg_get_companion_dsp_block_count(unsigned index) {
    return companion_dsp_blocks(index, 0);
}

int rpt_drg_get_next_companion_dsp_block_count(unsigned index) {
    return companion_dsp_blocks(index, 1);
}

bool rpt_drg_has_diagonal_migration(DEV_PART_ENUM fpga_part,
                                    const std::vector<DEV_PART_ENUM>& mig_part_list) {
    RPT_CHECK(!mig_part_list.empty());
    const DEV_PART_MANAGER parts;
    if ((parts.get_migration_status(fpga_part, mig_part_list) & 2) == 0)
        return false;
    const int fpga_device = static_cast<int>(parts.get_device_of(fpga_part));
    for (DEV_PART_ENUM m : mig_part_list)
        for (int i = 0; i < 7 && static_cast<std::size_t>(i) < s_drg_display_parts.size(); ++i)
            if (rpt_drg_parts_match(rpt_drg_get_display_part(i), m, false, false) &&
                DIAGONAL_DEVICES[i] != 0 && DIAGONAL_DEVICES[i] == fpga_device) {
                rpt_debug("found diagonal migration");
                return true;
            }
    return false;
}

bool rpt_drg_is_migration_enabled_for_part(DEV_PART_ENUM part) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(device != 0);
    const DEV_MIGRATION_INFO* rev_migr_info = device->get_migration_info();
    RPT_CHECK(rev_migr_info != 0);
    return is_migratable_part_of(device, part);
}

bool rpt_drg_is_migration_enabled_at(const RPT_DRG_DATA& data, int index) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(device != 0);
    const DEV_MIGRATION_INFO* migr_info = device->get_migration_info();
    RPT_CHECK(migr_info != 0);
    return is_migratable_part_of(device, data.m_parts.at(static_cast<std::size_t>(index)));
}

bool rpt_drg_admit_part(DEV_PART_ENUM part, bool replace, std::vector<DEV_PART_ENUM>& parts,
                        std::vector<RPT_DRG_COLOR>& status_colors, std::vector<int>& constraints,
                        std::vector<int>& pkg_flags, std::vector<int>& marks) {
    const DEV_PART_MANAGER pm;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const DEV_PART_ENUM q = parts[k];
        if (pm.get_family_of(q) != pm.get_family_of(part) || pm.get_device_of(q) != pm.get_device_of(part) ||
            pm.get_pkg_of(q) != pm.get_pkg_of(part) ||
            pm.get_temperature_grade_of(q) != pm.get_temperature_grade_of(part))
            continue;
        if (!replace)
            return false;
        const auto erase_at = [k](auto& list) {
            if (k < list.size())
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        };
        erase_at(parts);
        erase_at(status_colors);
        erase_at(constraints);
        erase_at(pkg_flags);
        erase_at(marks);
        return true;
    }
    return true;
}

bool rpt_drg_build_rlx_display_list(RPT_DRG_DATA& data, const DEV_DEVICE* device) {
    RPT_CHECK(device != 0);
    const DEV_PART_MANAGER parts;
    const std::vector<DEV_FAMILY_ENUM> families = companion_families(data);
    const DEV_PART_ENUM fpga_part = data.m_basic_info->get_part_enum();
    std::vector<DEV_PART_ENUM> path;
    parts.get_migration_path(fpga_part, path, true, &families, 16, true);
    for (DEV_PART_ENUM q : path) {
        const char* device_name = dstr_get_user_string(parts.get_device_of(q));
        const char* package_name = dstr_get_user_string(parts.get_pkg_of(q));
        rpt_debug("RLX devices in database: Device Part %s", part_name(q).c_str());
        rpt_debug("RLX device is installed: Part Name %s", part_name(q).c_str());
        rpt_debug("RLX device is installed: Device Name %s", device_name != nullptr ? device_name : "");
        rpt_debug("RLX device is installed: Package Name %s", package_name != nullptr ? package_name : "");
        rpt_debug("RLX device is installed: Pin Count %d", static_cast<int>(parts.get_pin_count_of(q)));
        if (parts.device_is_installed(parts.get_device_of(q), q))
            add_display_part(data, q);
    }
    if (data.m_parts.empty())
        return false;
    std::vector<DEV_PART_ENUM> others;
    parts.get_nonmigratable_parts_within_migration_group(fpga_part, others, true, &families);
    for (DEV_PART_ENUM q : others) {
        rpt_debug("NON MIGRATABLE DEVICE %s in database", part_name(q).c_str());
        if (parts.device_is_installed(parts.get_device_of(q), q))
            add_display_part(data, q);
    }
    std::stable_sort(data.m_parts.begin(), data.m_parts.end(), rpt_drg_part_less);
    return true;
}

void rpt_drg_find_fx_basic_info(RPT_DRG_DATA& data) {
    if (data.m_fx_basic_info != nullptr)
        return;
    // The account is closed again: the basic information kept is a copy that outlives its device.
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    for (DEV_PART_ENUM part : data.m_parts) {
        const DEV_DEVICE* device = DMGR_UTILITY::create_device(account, part);
        if (device == nullptr || device->get_basic_info() == nullptr)
            continue;
        const DEV_BASIC_INFO* source = device->get_basic_info();
        data.m_fx_basic_info_owner.reset(
            DMGR_UTILITY::create_basic_info(source->get_family_enum(), source->get_device_enum()));
        if (data.m_fx_basic_info_owner != nullptr)
            DMGR_UTILITY::initialize_basic_info_to(data.m_fx_basic_info_owner.get(), part);
        data.m_fx_basic_info = data.m_fx_basic_info_owner.get();
        break;
    }
    DMGR_UTILITY::close_account(account);
}

// ==== rows ====

namespace {

std::string new_mark(const RPT_DRG_DATA& data, std::size_t extra = 1) {
    return std::string(data.m_notes.size() + extra, '*');
}

// Raises the column's fill to the colour's level; whether it was raised.
bool raise_column(RPT_DRG_DATA& data, std::size_t column, const RPT_DRG_COLOR& color, int reason) {
    if (rpt_drg_get_color_level(data.m_column_colors.at(column)) >= rpt_drg_get_color_level(color))
        return false;
    data.m_column_colors[column] = rpt_drg_get_background_color(color);
    if (reason >= 0)
        data.m_column_reasons[column] = static_cast<std::uint32_t>(reason);
    return true;
}

void add_row_on_top(RPT_DRG_DATA& data, const std::vector<std::string>& cells,
                    const std::vector<RPT_DRG_COLOR>& colors) {
    data.m_table->add_row_to_top(rpt_create_colored_string_row(cells, colors));
}

} // namespace

void rpt_drg_add_package_row(RPT_DRG_DATA& data, const DEV_DEVICE* fpga_device) {
    RPT_CHECK(fpga_device != 0);
    const DEV_PART_ENUM fpga_part = data.m_basic_info->get_part_enum();
    const std::vector<DEV_FAMILY_ENUM> families = companion_families(data);
    std::vector<DEV_PART_ENUM> path;
    part_manager().get_migration_path(fpga_part, path, true, &families, 16, true);
    const DEV_MIGRATION_INFO* migr_info = fpga_device->get_migration_info();
    RPT_CHECK(migr_info != 0);
    std::vector<std::string> cells{RDB_PACKAGE, rpt_drg_get_package_text(fpga_part) + " "};
    std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
    data.m_column_colors.assign(2, RPT_DRG_COLOR_DEFAULT);
    data.m_column_reasons.assign(2, 3);
    for (DEV_PART_ENUM p : data.m_parts) {
        cells.push_back(rpt_drg_get_package_text(p) + " ");
        const bool in_path = std::find(path.begin(), path.end(), p) != path.end();
        const bool enabled = in_path && is_migratable_part_of(fpga_device, p);
        const int level = !in_path ? 2 : (enabled ? 0 : 1);
        colors.push_back(*LEVEL_TEXT[level]);
        data.m_column_colors.push_back(*LEVEL_FILL[level]);
        data.m_column_reasons.push_back(enabled ? 3 : 0);
    }
    rpt_drg_add_colored_row(cells, colors, data.m_table);
}

void rpt_drg_add_constraint_row(RPT_DRG_DATA& data) {
    static const char* const REASONS[] = {"Package", "Resource", "Unsupported Feature", " "};
    std::vector<std::string> cells{RDB_PRIMARY_MIGRATION_CONSTRAINT, " "};
    for (std::size_t c = 2; c < data.m_column_reasons.size(); ++c) {
        const std::uint32_t reason = data.m_column_reasons[c];
        if (reason > 3)
            RPT_FAIL("Unexpected migration constraint reason");
        cells.push_back(REASONS[reason]);
    }
    add_row_on_top(data, cells, std::vector<RPT_DRG_COLOR>(cells.size(), RPT_DRG_COLOR_DEFAULT));
}

void rpt_drg_add_compatibility_row(RPT_DRG_DATA& data) {
    static const char* const COMPATIBILITY[] = {"High", "Medium", "None"};
    std::vector<std::string> cells{RDB_MIGRATION_COMPATIBILITY, " "};
    std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
    for (std::size_t c = 2; c < data.m_column_colors.size(); ++c) {
        const RPT_DRG_COLOR& color = data.m_column_colors[c];
        int level = -1;
        for (int l = 0; l < 3; ++l)
            if (color == *LEVEL_FILL[l])
                level = l;
        if (level < 0)
            RPT_FAIL("Unexpected color");
        cells.push_back(COMPATIBILITY[level]);
        colors.push_back(color);
    }
    add_row_on_top(data, cells, colors);
}

void rpt_drg_add_header_row(RPT_DRG_DATA& data, DEV_FAMILY_ENUM fpga_family) {
    if (data.m_device_info == nullptr || data.m_device_info->fx_companion_family() == 0)
        RPT_FAIL("Invalid FPGA device support");
    const DEV_PART_MANAGER parts;
    const DEV_PART_ENUM fpga_part = data.m_basic_info->get_part_enum();
    const auto device_name = [&parts](DEV_PART_ENUM part) {
        const char* name = dstr_get_user_string(parts.get_device_of(part));
        return std::string(name != nullptr ? name : "");
    };
    std::string label = "Velmor III";
    if (fpga_family != 51)
        label = parts.get_family_variant_of(fpga_part) == 7 ? "Velmor IV-GX" : "Velmor IV-E";
    // The resource heading stands over the label column and the FPGA cell over the FPGA column (a leading
    // empty cell would set every heading one column right of its values).
    std::vector<std::string> cells{RDB_RESOURCE_SP, label + " " + device_name(fpga_part) + "   "};
    for (DEV_PART_ENUM p : data.m_parts) {
        const std::string name = part_name(p);
        std::string letter; // a name without L, W or F shows no package letter
        if (name.find('L') != std::string::npos)
            letter = "L";
        else if (name.find('W') != std::string::npos)
            letter = "";
        else if (name.find('F') != std::string::npos)
            letter = "F";
        cells.push_back(device_name(p) + letter + " ");
    }
    data.m_table->add_row_to_top(rpt_create_string_row(cells));
}

void rpt_drg_add_logic_rows(RPT_DRG_DATA& data) {
    const int L = rpt_drg_get_resource_count(data, 0);
    const int D = static_cast<int>(std::ceil(data.m_dsp_elements));
    rpt_debug("****** Total Normalize DSP Elems Used: %d", D);
    const bool dump = cfg_is_on("drg_fxle_estimate_dump", false);
    const std::size_t n = data.m_parts.size();
    std::vector<std::string> cells{RDB_LOGIC, RDB_NONE};
    std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
    std::vector<int> memory_mark(n, 0); // level of each candidate's memory-ALUT mark
    bool orange_memory = false;
    bool red_memory = false;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t c = p + 2;
        const std::string name = part_name(data.m_parts[p]);
        const int capacity = data.m_capacity[0][p];
        const int R = static_cast<int>(std::ceil(L * (data.m_capacity[19][p] / 100.0)));
        const int T = L + R + data.m_capacity[25][p];
        rpt_debug("FXLE Logic Count Reserved for %s = %d", name.c_str(), R);
        rpt_debug("FXLE Logic Count User (combs, ffs, lutram, lutreg, dsp, buffer)for %s = %d", name.c_str(),
                  L);
        rpt_debug("Total FXLE Used for %s = %d", name.c_str(), T);
        // A candidate without logic capacity has no percentage: its cell reads "N/A" in red.
        const bool no_logic = capacity < 1;
        cells.push_back(no_logic ? std::string("N/A ")
                                 : rpt_drg_get_percentage_text(static_cast<unsigned>(T), capacity) + " ");
        rpt_debug("DRG estimated FXCell count for %s = %d", name.c_str(), T);
        RPT_DRG_COLOR color = no_logic
                                  ? RPT_DRG_COLOR_RED_TEXT
                                  : rpt_drg_get_candidate_color(T, capacity, data.m_green_threshold[0][p],
                                                                data.m_orange_threshold[0][p]);
        if (capacity > 0 && dump && rpt_drg_is_migration_enabled_at(data, static_cast<int>(p)))
            rpt_debug("Percentage of FXLE Used for %s = %d", name.c_str(),
                      static_cast<int>(std::ceil(100.0 * T / capacity)));
        if (data.m_memory_alut_count > data.m_capacity[27][p]) {
            if (color == RPT_DRG_COLOR_RED_TEXT) {
                memory_mark[p] = 2;
                red_memory = true;
            } else {
                color = RPT_DRG_COLOR_ORANGE_TEXT;
                memory_mark[p] = 1;
                orange_memory = true;
            }
        }
        const RPT_DRG_COLOR dsp_color =
            D > data.m_capacity[26][p] ? RPT_DRG_COLOR_RED_TEXT : RPT_DRG_COLOR_GREEN_TEXT;
        if (rpt_drg_get_color_level(dsp_color) > rpt_drg_get_color_level(color))
            color = dsp_color;
        if (data.m_has_dynamic_dsp)
            color = RPT_DRG_COLOR_RED_TEXT;
        if (!raise_column(data, c, color, data.m_has_dynamic_dsp ? 2 : 1) && data.m_has_dynamic_dsp)
            data.m_column_reasons[c] = 2;
        colors.push_back(color);
    }
    if (data.m_has_dynamic_dsp) {
        const std::string mark = new_mark(data);
        cells[0] = std::string(RDB_LOGIC) + mark + "  ";
        data.m_notes.push_back(mark + rpt_drg_guide_text(1));
    }
    rpt_drg_add_colored_row(cells, colors, data.m_table);

    cells = {RDB_LOGIC_CELLS_SP, decimal(data.m_logic_cell_count)};
    cells.insert(cells.end(), n, RDB_NONE);
    colors.assign(cells.size(), RPT_DRG_COLOR_DEFAULT);
    rpt_drg_add_colored_row(cells, colors, data.m_table);

    const std::string dsp_mark = new_mark(data);
    cells = {RDB_DSP_ELEMS_SP, decimal(data.m_dsp_mac_elements_used) + "  "};
    bool dsp_marked = false;
    for (std::size_t p = 0; p < n; ++p) {
        const bool over = D > data.m_capacity[26][p];
        dsp_marked = dsp_marked || over;
        cells.push_back(over ? dsp_mark : std::string(RDB_NONE));
    }
    colors.assign(cells.size(), RPT_DRG_COLOR_DEFAULT);
    if (dsp_marked)
        data.m_notes.push_back(dsp_mark + rpt_drg_guide_text(8));
    rpt_drg_add_colored_row(cells, colors, data.m_table);

    const std::string m1 = new_mark(data, 1);
    const std::string m2 = new_mark(data, 2);
    cells = {RDB_MEMORY_ALUTs, decimal(data.m_memory_alut_count) + "  "};
    colors = {RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
    bool memory_marked = false;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t c = p + 2;
        if (memory_mark[p] == 2)
            cells.push_back(m1);
        else if (memory_mark[p] == 1)
            cells.push_back(orange_memory && red_memory ? m2 : m1);
        else
            cells.push_back(RDB_NONE);
        memory_marked = memory_marked || memory_mark[p] != 0;
        if (data.m_has_initialized_lutram) {
            colors.push_back(RPT_DRG_COLOR_RED_TEXT);
            raise_column(data, c, RPT_DRG_COLOR_RED_TEXT, 2);
            data.m_column_reasons[c] = 2;
        } else {
            colors.push_back(RPT_DRG_COLOR_DEFAULT);
        }
    }
    if (memory_marked) {
        if (orange_memory && red_memory) {
            data.m_notes.push_back(m1 + rpt_drg_guide_text(10));
            data.m_notes.push_back(m2 + rpt_drg_guide_text(9));
        } else {
            data.m_notes.push_back(m1 + rpt_drg_guide_text(orange_memory ? 9 : 10));
        }
    }
    if (data.m_has_initialized_lutram) {
        const std::string m3 = new_mark(data);
        cells[0] = std::string(RDB_MEMORY_ALUTs) + (memory_marked ? "," : "") + m3 + "  ";
        data.m_notes.push_back(m3 + rpt_drg_guide_text(6));
    }
    rpt_drg_add_colored_row(cells, colors, data.m_table);
}

void rpt_drg_add_resource_row(RPT_DRG_DATA& data, unsigned index, const std::string& label) {
    std::vector<std::string> cells{label};
    std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT};
    const int C = rpt_drg_get_resource_count(data, index);
    if (C != -1) {
        cells.push_back(decimal(C));
        colors.push_back(RPT_DRG_COLOR_DEFAULT);
    }
    const bool initialized_ram = (index == 7 && data.m_initialized_m144k_count > 0) ||
                                 (index == 8 && data.m_initialized_m9k_count > 0);
    bool pll_flag = false;
    for (std::size_t p = 0; p < data.m_parts.size(); ++p) {
        const std::size_t c = p + 2;
        if (C == -1 || index == 20) {
            cells.emplace_back();
            colors.push_back(RPT_DRG_COLOR_GREEN_TEXT);
            continue;
        }
        const int capacity = data.m_capacity[index][p];
        cells.push_back(decimal(C) + " / " + decimal(capacity) + " ");
        RPT_DRG_COLOR color = rpt_drg_get_candidate_color(C, capacity, data.m_green_threshold[index][p],
                                                          data.m_orange_threshold[index][p]);
        if (initialized_ram) {
            color = RPT_DRG_COLOR_RED_TEXT;
            raise_column(data, c, color, -1);
            data.m_column_reasons[c] = 2;
        } else if (index == 9 || index == 10) {
            const unsigned other = index == 9 ? 10 : 9;
            if (rpt_drg_get_resource_count(data, other) + C <=
                    data.m_capacity[9][p] + data.m_capacity[10][p] &&
                C > capacity)
                pll_flag = true;
            raise_column(data, c, color, 1);
        } else {
            raise_column(data, c, color, 1);
        }
        colors.push_back(color);
    }
    if (initialized_ram || pll_flag) {
        const std::string mark = new_mark(data);
        cells[0] = label + mark + " ";
        data.m_notes.push_back(mark + rpt_drg_guide_text(pll_flag ? 2 : 5));
    }
    rpt_drg_add_colored_row(cells, colors, data.m_table);
}

// ==== working records ====

RPT_DRG_DATA::~RPT_DRG_DATA() = default;

RPT_DRG_CALVEX_DATA::RPT_DRG_CALVEX_DATA()
    : m_capacity(20, std::vector<int>(7, -1)), m_green_threshold(20, std::vector<int>(7, 0)),
      m_orange_threshold(20, std::vector<int>(7, 0)) {}

RPT_DRG_GUIDE::RPT_DRG_GUIDE(DEV_DEVICE* device, CMP_FACADE* facade, RPT_DEVICE_INFO* device_info) {
    m_data.m_facade = facade;
    m_data.m_basic_info = device != nullptr ? device->get_basic_info() : nullptr;
    RPT_CHECK_TEXT(m_data.m_basic_info != NULL, "m_basic_info != NULL");
    m_data.m_device_info = device_info;
    m_data.m_has_candidates = list_candidate_parts(device);
    if (!m_data.m_has_candidates)
        return;
    const std::size_t n = m_data.m_parts.size();
    const unsigned rows = rpt_drg_resource_count_for_variant(
        part_manager().get_family_variant_of(m_data.m_basic_info->get_part_enum()));
    m_data.m_capacity.assign(rows, std::vector<int>(n, -1));
    m_data.m_green_threshold.assign(rows, std::vector<int>(n, 101));
    m_data.m_orange_threshold.assign(rows, std::vector<int>(n, 100));
    fill_candidate_tables();
    find_first_candidate_basic_info();
}

RPT_DRG_GUIDE::~RPT_DRG_GUIDE() = default;

bool RPT_DRG_GUIDE::list_candidate_parts(DEV_DEVICE* device) {
    return rpt_drg_build_rlx_display_list(m_data, device);
}

void RPT_DRG_GUIDE::fill_candidate_tables() {
    rpt_drg_fill_capacities(m_data);
}

void RPT_DRG_GUIDE::find_first_candidate_basic_info() {
    rpt_drg_find_fx_basic_info(m_data);
}

int RPT_DRG_GUIDE::get_design_resource_count(unsigned index) const {
    return rpt_drg_get_resource_count(m_data, index);
}

void RPT_DRG_GUIDE::add_package_row(DEV_DEVICE* device) {
    rpt_drg_add_package_row(m_data, device);
}

void RPT_DRG_GUIDE::add_logic_rows() {
    rpt_drg_add_logic_rows(m_data);
}

void RPT_DRG_GUIDE::add_resource_row(const std::string& label, unsigned index) {
    rpt_drg_add_resource_row(m_data, index, label);
}

void RPT_DRG_GUIDE::add_migration_constraint_row() {
    rpt_drg_add_constraint_row(m_data);
}

void RPT_DRG_GUIDE::add_migration_compatibility_row() {
    rpt_drg_add_compatibility_row(m_data);
}

void RPT_DRG_GUIDE::add_header_row(DEV_FAMILY_ENUM base_family) {
    rpt_drg_add_header_row(m_data, base_family);
}

void RPT_DRG_GUIDE::dump_for_test() const {
    // The cost-table dump needs the first candidate's basic information; without a candidate the dump
    // holds the design's counts alone.
    for (unsigned index = 0; index < RESOURCES.size(); ++index)
        if (rpt_drg_get_resource_count(m_data, index) != -1)
            rpt_drg_dump_resource_value(m_data, index, rpt_drg_get_resource_count(m_data, index), 0);
    if (m_data.m_fx_basic_info != nullptr)
        rpt_drg_dump_dsp_cost_table(m_data);
}

int RPT_DRG_GUIDE::estimate_dsp_fxles(CDB_ATOM_NODE* atom, DEV_DEVICE* device) {
    return rpt_drg_estimate_fxle_count_for_mac_out(m_data, atom, device);
}

int RPT_DRG_GUIDE::estimate_lutram_fxles(CDB_ATOM_NODE* atom, unsigned weight, DEV_DEVICE* device) {
    // The LAB's LUT-RAMs are estimated together: their data widths add up.
    const unsigned width = std::max<unsigned>(1, CUT_RAM_UTIL::get_data_width(atom, 0));
    return rpt_drg_estimate_fxle_count_for_lutram(m_data, atom, weight * width, device);
}

DEV_BASIC_INFO* RPT_DRG_GUIDE::release_first_candidate_basic_info() {
    m_data.m_fx_basic_info = nullptr;
    return m_data.m_fx_basic_info_owner.release();
}

RPT_CALVEX_RESOURCE_TABLE::RPT_CALVEX_RESOURCE_TABLE(RPT_DEVICE_INFO* device_info) {
    m_data.m_device_info = device_info;
    fill();
}

void RPT_CALVEX_RESOURCE_TABLE::fill() {
    rpt_drg_fill_calvex_capacities(m_data);
}

DEV_BASIC_INFO* rpt_get_fx_basic_info_for_grendal(DEV_DEVICE* device) {
    if (device == nullptr)
        RPT_FAIL("rpt_get_fx_basic_info_for_grendal(..) was passed a null device pointer");
    RPT_DEVICE_INFO info;
    const DEV_FAMILY_ENUM family = device->get_basic_info() != nullptr
                                       ? device->get_basic_info()->get_family_enum()
                                       : DEV_FAMILY_INVALID;
    info.set_families(family, family);
    RPT_DRG_GUIDE guide(device, nullptr, &info);
    return guide.release_first_candidate_basic_info();
}

// ==== design counts ====

std::map<unsigned, unsigned>
rpt_drg_group_lutrams_by_lab(const CDB_ATOM_NETLIST* netlist,
                             const std::function<long(const CDB_ATOM_NODE*)>& lab_of) {
    std::map<long, unsigned> atoms_in_lab;
    std::map<unsigned, long> lab_of_atom;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_lutram())
            continue;
        const long lab = lab_of(atom);
        if (lab == -1)
            continue;
        ++atoms_in_lab[lab];
        lab_of_atom[atom->get_id()] = lab;
    }
    // One LAB is estimated once, through its first atom, with its atom count as the weight. An atom that
    // is not placed in a LAB stands for itself (weight 1).
    std::map<unsigned, unsigned> weights;
    std::set<long> counted;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_lutram())
            continue;
        auto it = lab_of_atom.find(atom->get_id());
        if (it == lab_of_atom.end())
            weights[atom->get_id()] = 1;
        else
            weights[atom->get_id()] = counted.insert(it->second).second ? atoms_in_lab[it->second] : 0;
    }
    return weights;
}

namespace {

// The adder cost of the combinational estimate from the design's adder option (477): the family's own
// cost when the option is on, 2 when it is off.
int read_adder_cost(CMP_FACADE* facade, int on_cost = 3) {
    const HDB_ENUM_OPTION* hsadder_opt =
        facade != nullptr ? HDB_ENUM_OPTION::get_enum_option(facade->get_cap_instance(),
                                                             static_cast<ACF_VARIABLE_TYPE_ENUM>(477))
                          : nullptr;
    if (hsadder_opt == nullptr || hsadder_opt->get_value() == 33)
        return on_cost; // the facade resolves no automatic value here
    if (hsadder_opt->get_value() == 2)
        return on_cost;
    if (hsadder_opt->get_value() == 3)
        return 2;
    RPT_FAIL("hsadder_opt->get_value() == ACF_ENUM_VALUE_OFF");
}

bool is_transceiver_pll(const CDB_ATOM_NODE* atom) {
    return atom->is_hssi_pll() || atom->has_role(CDB_ATOM_ROLE_CMU_PLL) ||
           atom->has_role(CDB_ATOM_ROLE_LC_PLL);
}

bool is_hssi_io(const CDB_ATOM_NODE* atom) {
    return atom->has_role(CDB_ATOM_ROLE_CDR_RX) || atom->has_role(CDB_ATOM_ROLE_CDR_TX) ||
           atom->is_hssi_rx_pma() || atom->is_hssi_tx_pma();
}

bool bool_setting(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    return rpt_read_bool_setting(atom, id, &value) && value;
}

// The block type a RAM atom takes: the target type, or its own type when the fit chose none.
int ram_block_type(const CDB_ATOM_NODE* atom) {
    const int type = CUT_RAM_UTIL::get_target_block_type(atom);
    return type < 0 ? CUT_RAM_UTIL::get_block_type(atom) : type;
}

// The key of a RAM atom's block site (false: none), for counting a packed block once.
bool ram_location_key(const DEV_DEVICE* device, const CDB_ATOM_NODE* atom, std::pair<int, ulong32>* key) {
    const int element = static_cast<int>(atom->get_location_element());
    if (element == 0 || atom->get_location_index() == ZEN_ALL_ONES)
        return false;
    *key = {element,
            element == 25 ? CUT_RAM_UTIL::get_ram_uid_location(device, atom) : atom->get_location_index()};
    return true;
}

// A dedicated RAM atom's block: its type (2 large, 1 medium, 0 small), whether it holds initial content,
// and whether it is the first RAM met at its block site (packed RAM slices share one block).
struct RAM_BLOCK_SEEN {
    int type;
    bool initialized;
    bool first;
};

RAM_BLOCK_SEEN see_ram_block(const DEV_DEVICE* device, const CDB_ATOM_NODE* atom,
                             std::set<std::pair<int, ulong32>>& counted) {
    const bool initialized =
        (CUT_RAM_UTIL::ram_mode_is(atom, 0, 2) || CUT_RAM_UTIL::ram_mode_is(atom, 1, 2)) &&
        !CUT_RAM_UTIL::is_intrinsic_rom(atom);
    std::pair<int, ulong32> key;
    return {ram_block_type(atom), initialized,
            !ram_location_key(device, atom, &key) || counted.insert(key).second};
}

// Counts a block in the counters of its type, with its initialised count.
template <typename COUNT, typename INITIALIZED>
void add_ram_block(const RAM_BLOCK_SEEN& block, COUNT* const (&counts)[3],
                   INITIALIZED* const (&initialized)[3]) {
    if (block.type < 0 || block.type > 2)
        RPT_FAIL("Unexpected RAM type");
    ++*counts[block.type];
    *initialized[block.type] += block.initialized;
}

// The input and output pins of a netlist, bidirectional pins in both.
std::pair<std::set<const CDB_ATOM_NODE*>, std::set<const CDB_ATOM_NODE*>>
pin_directions(const CDB_ATOM_NETLIST* netlist) {
    std::set<const CDB_ATOM_NODE*> inputs(netlist->get_input_nodes().begin(),
                                          netlist->get_input_nodes().end());
    std::set<const CDB_ATOM_NODE*> outputs(netlist->get_output_nodes().begin(),
                                           netlist->get_output_nodes().end());
    for (const CDB_ATOM_NODE* bidir : netlist->get_bidir_nodes()) {
        inputs.insert(bidir);
        outputs.insert(bidir);
    }
    return {inputs, outputs};
}

// The counters of the atom kinds that every guide's design walk counts alike (the DQ setting, the strobe
// view and the pin rule differ by guide); a guide without a total PLL count leaves `plls` null.
template <typename N> struct KIND_COUNTERS {
    N* enhanced_plls;
    N* fast_plls;
    N* plls;
    N* dlls;
    N* receivers;
    N* transmitters;
    N* diff_inputs;
    N* diff_outputs;
    N* pci_pins;
    N* dq_pins;
    N* dqs_pins;
    N* crc;
    N* asmi;
    N* remote_update;
    N* jtag;
    int dq_setting;
    bool tavix_io = false; // the strobe read through the Tavix I/O view, else the Calvex one
    // The forward guides: a strobe pin is no DQ pin, and neither is differential; the strobe is read
    // through the generic test. The reverse guides let one pin add to several counts.
    bool exclusive_pins = false;
};

// Counts a PLL, DLL, LVDS channel, pin or configuration block, the first kind that holds; false when
// the atom is none of them.
template <typename N>
bool count_atom_kind(const CDB_ATOM_NODE* atom, const std::set<const CDB_ATOM_NODE*>& inputs,
                     const std::set<const CDB_ATOM_NODE*>& outputs, const KIND_COUNTERS<N>& c) {
    if (atom->is_pll()) {
        const int pll_type = CUT_PLL_UTIL::get_pll_type(atom);
        if (pll_type == 0)
            ++*c.enhanced_plls;
        else if (pll_type == 1)
            ++*c.fast_plls;
        else
            RPT_FAIL("Unexpected PLL type encountered");
        if (c.plls != nullptr)
            ++*c.plls;
    } else if (atom->is_dll()) {
        ++*c.dlls;
    } else if (atom->is_lvds_rx()) {
        ++*c.receivers;
    } else if (atom->is_lvds_tx()) {
        ++*c.transmitters;
    } else if (atom->is_pin()) {
        bool differential = bool_setting(atom, 17) || bool_setting(atom, 18);
        bool dq = bool_setting(atom, c.dq_setting);
        bool dqs = c.exclusive_pins ? CUT_UTIL::is_dqs(atom)
                   : c.tavix_io     ? CDB_ATOM_TVX_IO(atom).is_dqs()
                                    : CDB_ATOM_CALVEX_IO(atom).is_dqs();
        if (c.exclusive_pins) {
            dq = dq && !dqs;
            differential = differential && !dq && !dqs;
        }
        *c.diff_inputs += inputs.count(atom) != 0 && differential;
        *c.diff_outputs += outputs.count(atom) != 0 && differential;
        *c.pci_pins += atom->is_pci_io_enabled();
        *c.dq_pins += dq;
        *c.dqs_pins += dqs;
    } else if (atom->has_role(CDB_ATOM_ROLE_CRC)) {
        ++*c.crc; // counted in every guide: the candidate cell shows what the design needs of it
    } else if (atom->has_role(CDB_ATOM_ROLE_ASMI)) {
        ++*c.asmi;
    } else if (atom->has_role(CDB_ATOM_ROLE_REMOTE_UPDATE)) {
        ++*c.remote_update;
    } else if (atom->has_role(CDB_ATOM_ROLE_JTAG)) {
        ++*c.jtag;
    } else {
        return false;
    }
    return true;
}

} // namespace

void RPT_DRG_GUIDE::collect_design_counts(CDB_ATOM_NETLIST* netlist, DEV_FAMILY_ENUM family,
                                          DEV_DEVICE* device) {
    RPT_DRG_DATA& d = m_data;
    rpt_debug("****************");
    rpt_debug("Starting RLX DRG");
    rpt_debug("****************");
    if (netlist == nullptr)
        RPT_FAIL("atom_netlist != NULL");
    if (device == nullptr)
        RPT_FAIL("dev != NULL");
    const DEV_FAMILY_ENUM user_device_family = family;
    RPT_CHECK(CUT_RAM_UTIL::family_uses_cut_ram_util(user_device_family));
    static const bool s_group_by_lab = !cfg_is_on("rpt_dont_use_new_mlab_estimate", false);
    const DEV_DIE_INFO* die_info = device->get_die_info();
    RPT_CHECK(die_info != 0);
    const DKRN_DIE_INFO* krn_die_info = die_info->get_krn_die_info();
    const DKRN_PLACE_INFO* place_info = krn_die_info != nullptr ? krn_die_info->get_place_info() : nullptr;
    RPT_CHECK(place_info != 0);

    CUT_RPT_ATOM_LOCATIONS locations(netlist);
    locations.get_locations_from_placed_netlist();
    CUT_RPT_ALE_COUNT ale;
    ale.update_ale_counts_from_placement(netlist, locations, family, nullptr, false);
    d.m_logic_cell_count = ale.get_half_ale_count();
    d.m_memory_alut_count = ale.get_memory_lab_count();
    d.m_dsp_mac_elements_used = CUT_RPT_UTILITY::get_dsp_mac_elements_used(netlist);
    d.m_user_pins = static_cast<std::uint32_t>(CUT_RPT_UTILITY::get_user_pins_used(netlist));

    RPT_LUTMASK_FXLE_COST_TABLE table;
    rpt_debug("fxle cost table size was %d", static_cast<int>(table.size()));
    const long32 stored = netlist->get_int_attribute(31);
    const bool have_comb = stored != -1;
    if (have_comb)
        d.m_comb_fxles = static_cast<std::uint32_t>(stored);

    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(netlist);
    d.m_oct = static_cast<std::uint32_t>(counter.get_count_of(548));
    d.m_tx_pma = static_cast<std::uint32_t>(counter.get_count_of(694));
    d.m_tx_pcs = static_cast<std::uint32_t>(counter.get_count_of(693));
    d.m_rx_pma = static_cast<std::uint32_t>(counter.get_count_of(692));
    d.m_rx_pcs = static_cast<std::uint32_t>(counter.get_count_of(691));

    std::map<unsigned, unsigned> lutram_weights;
    if (s_group_by_lab)
        lutram_weights = rpt_drg_group_lutrams_by_lab(netlist, [die_info](const CDB_ATOM_NODE* atom) -> long {
            if (atom->get_location_index() == ZEN_ALL_ONES)
                return -1;
            const ulong32 lab = die_info->get_container(atom->get_location_index());
            return lab == DEV_ILLEGAL_GLOBAL_ID ? -1 : static_cast<long>(lab);
        });

    const auto [inputs, outputs] = pin_directions(netlist);
    KIND_COUNTERS<std::uint32_t> kinds{
        &d.m_enhanced_plls, &d.m_fast_plls,     nullptr,          &d.m_dlls,
        &d.m_receivers,     &d.m_transmitters,  &d.m_diff_inputs, &d.m_diff_outputs,
        &d.m_pci_pins,      &d.m_dq_pins,       &d.m_dqs_pins,    &d.m_crc,
        &d.m_asmi,          &d.m_remote_update, &d.m_jtag,        102};
    kinds.exclusive_pins = true;
    int histogram[8] = {0};
    int hssi_adders = 0;
    int adder_cost = 3;
    bool adder_read = false;
    std::set<std::pair<int, ulong32>> ram_locations;
    std::uint32_t initialized_large = 0;
    constexpr int max_lut_inputs = 7;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        if (atom->is_lcell_comb() && !have_comb) {
            if (!adder_read && atom->get_instance_name() != nullptr) {
                adder_cost = read_adder_cost(d.m_facade);
                adder_read = true;
            }
            d.m_comb_fxles += static_cast<std::uint32_t>(
                rpt_compute_fxle_count_for_grendal_lcell_comb(table, atom, adder_cost));
            if (!CUT_LCELL_UTIL::atom_is_wire_lut(atom)) {
                const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
                RPT_CHECK_TEXT(k >= 0 && k <= max_lut_inputs, "k>=0 && k<=max_lut_inputs");
                if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom))
                    ++hssi_adders;
                else
                    ++histogram[k];
            }
        } else if (atom->is_lcell_comb()) {
            // counted by the stored estimate
        } else if (atom->is_lcell_ff() || atom->is_ff()) {
            d.m_register_fxles += static_cast<std::uint32_t>(
                rpt_compute_fxle_count_for_grendal_lcell_ff(atom, device, d.m_fx_basic_info));
        } else if (atom->is_mac_out()) {
            d.m_dsp_fxles += static_cast<std::uint32_t>(estimate_dsp_fxles(atom, device));
        } else if (atom->is_lutram()) {
            const unsigned weight = s_group_by_lab ? lutram_weights[atom->get_id()] : 1;
            if (weight != 0)
                d.m_lutram_fxles += static_cast<std::uint32_t>(estimate_lutram_fxles(atom, weight, device));
        } else if (atom->is_ram()) {
            const RAM_BLOCK_SEEN block = see_ram_block(device, atom, ram_locations);
            if (block.first)
                add_ram_block(
                    block, {&d.m_ram_type0_blocks, &d.m_ram_type1_blocks, &d.m_large_ram_blocks},
                    {&d.m_initialized_type0_blocks, &d.m_initialized_type1_blocks, &initialized_large});
        } else if (count_atom_kind(atom, inputs, outputs, kinds)) {
            // a PLL, DLL, LVDS channel, pin or configuration block
        } else if (atom->is_hssi_pcie_hip()) {
            ++d.m_hard_ip;
        } else if (is_transceiver_pll(atom)) {
            int value = -1;
            if (rpt_read_enum_setting(atom, 35, &value)) {
                if (value == 10)
                    ++d.m_lc_plls;
                else if (value == 9)
                    ++d.m_cmu_plls;
            }
        } else if (is_hssi_io(atom)) {
            ++d.m_hssi_io;
        }
        if (!CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) &&
            !CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
            rpt_count_clock_network_usage(device, atom, d.m_global_clocks, d.m_quadrant_clocks,
                                          d.m_further_clocks_1, d.m_further_clocks_2, d.m_periphery_clocks,
                                          false);
    }
    d.m_initialized_m144k_count = static_cast<std::int32_t>(initialized_large);
    d.m_initialized_m9k_count =
        static_cast<std::int32_t>(d.m_initialized_type0_blocks + d.m_initialized_type1_blocks);
    if (cfg_is_on("rpt_show_debug_calvex_lcell_stats", false)) {
        for (int k = 0; k <= max_lut_inputs; ++k)
            rpt_debug("Number of %d-input functions = %d", k, histogram[k]);
        rpt_debug("Number of HSSI Adders = %d", hssi_adders);
    }
    rpt_debug("******FXLE Count from COMB: %d", static_cast<int>(d.m_comb_fxles));
    rpt_debug("******FXLE Count from FF: %d", static_cast<int>(d.m_register_fxles));
    rpt_debug("******FXLE Count from DSP: %d", static_cast<int>(d.m_dsp_fxles));
    netlist->set_int_attribute(31, static_cast<long32>(d.m_comb_fxles));
    rpt_debug("Setting estimated FXLE Comb Count to %d", static_cast<int>(d.m_comb_fxles));
}

// ==== the guides' row tables ====

void rpt_drg_write_rows(RDB_TABLE_OBJECT* table, const std::vector<RPT_DRG_ROW>& rows,
                        std::size_t candidates) {
    for (const RPT_DRG_ROW& row : rows) {
        std::vector<std::string> cells{row.label, row.design};
        std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
        for (std::size_t c = 0; c < candidates; ++c) {
            const RPT_DRG_CELL cell = row.cell_of ? row.cell_of(c) : RPT_DRG_CELL{"", RPT_DRG_COLOR_DEFAULT};
            cells.push_back(cell.text);
            colors.push_back(cell.color);
        }
        if (row.label_of)
            cells[0] = row.label_of(row.label);
        if (row.size_check != nullptr && cells.size() != colors.size())
            RPT_FAIL(row.size_check);
        rpt_drg_add_colored_row(cells, colors, table);
    }
}

std::string rpt_drg_fraction_text(long long used, long long available, const char* tail) {
    return decimal(used) + " / " + decimal(available) + tail;
}

// ==== the reverse guides ====

namespace {

std::string user_name(const char* name) {
    return name != nullptr ? name : "";
}

std::string device_name_of(DEV_PART_ENUM part) {
    return user_name(dstr_get_user_string(part_manager().get_device_of(part)));
}

std::string grade_name_of(DEV_PART_ENUM part) {
    return user_name(dstr_get_user_string(part_manager().get_temperature_grade_of(part)));
}

// The text of a candidate's cell where the candidate offers none of a percentage-counted resource.
const char* const NO_CAPACITY_TEXT = "N/A";

// A percentage cell of a used value of a capacity: the capacity's percentage text, or, where the
// candidate has none, the no-capacity text (the guide goes on; the cell is coloured as the caller
// decides).
std::string percentage_cell_text(long long used, long long capacity) {
    return capacity >= 1
               ? rpt_drg_get_percentage_text(static_cast<unsigned>(used), static_cast<int>(capacity))
               : std::string(NO_CAPACITY_TEXT);
}

// The migration verdict texts by status fill.
std::string compatibility_text(const RPT_DRG_COLOR& status, const char* high, const char* medium,
                               const char* none) {
    if (status == RPT_DRG_COLOR_GREEN_FILL)
        return high;
    if (status == RPT_DRG_COLOR_ORANGE_FILL)
        return medium;
    if (status == RPT_DRG_COLOR_RED_FILL)
        return none;
    RPT_FAIL("Unexpected color");
}

// Appends a part to the candidate lists with the initial state of its migration status.
void append_candidate(RPT_REV_DRG_CANDIDATES& c, DEV_PART_ENUM part, bool enabled) {
    c.parts.push_back(part);
    c.status_colors.push_back(enabled ? RPT_DRG_COLOR_GREEN_FILL : RPT_DRG_COLOR_ORANGE_FILL);
    c.constraints.push_back(enabled ? 3 : 0);
    c.enabled.push_back(enabled ? 1 : 0);
    c.marks.push_back(enabled ? 0 : 1);
}

bool admit_candidate(RPT_REV_DRG_CANDIDATES& c, DEV_PART_ENUM part, bool enabled) {
    return rpt_drg_admit_part(part, enabled, c.parts, c.status_colors, c.constraints, c.enabled, c.marks);
}

std::vector<DEV_PART_ENUM> enabled_migration_parts(const DEV_DEVICE* device) {
    const DEV_MIGRATION_INFO* migr_info = device->get_migration_info();
    if (migr_info == nullptr)
        RPT_FAIL("migr_info != 0");
    std::vector<DEV_PART_ENUM> parts;
    for (ulong32 i = 0; i < migr_info->get_number_of_migratable_parts(); ++i)
        parts.push_back(migr_info->get_part_enum_of(i));
    return parts;
}

bool contains(const std::vector<DEV_PART_ENUM>& parts, DEV_PART_ENUM part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// The count of the first row of an element's device table (two-dimensional data 18: device, count)
// whose device is the given one; 0 when no row names it.
int device_table_count(const DEV_ELEMENT_DESC* desc, DEV_DEVICE_ENUM device) {
    for (const std::vector<long32>& row : desc->get_2d_int_data(18))
        if (row.size() >= 2 && row[0] == static_cast<long32>(device))
            return row[1];
    return 0;
}

// Enhanced (kinds 27 to 30) and fast (kind 31) PLLs of element 50's kind table; none without it.
std::pair<int, int> pll_kinds(const DEV_BASIC_INFO* basic_info) {
    const DEV_ELEMENT_DESC* pll = basic_info->get_element_by_enum(50);
    std::pair<int, int> counts{0, 0};
    if (pll == nullptr)
        return counts;
    for (const std::vector<long32>& row : pll->get_2d_int_data(0)) {
        if (row.size() < 2)
            continue;
        if (row[0] >= 27 && row[0] <= 30)
            counts.first += row[1];
        else if (row[0] == 31)
            counts.second += row[1];
    }
    return counts;
}

// A logic cell of the second kind: a logic cell that is not the combinational kind (counted with the
// combinational cells, two adders each).
bool is_adder_cell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() && !atom->is_lcell_comb();
}

// The structured-ASIC cell record of an atom (setting 191): its type and building blocks; false when
// the atom names none.
bool fx_cell_of(const CDB_ATOM_NODE* atom, const DEV_FX_INFO* fx_info, int* type, int* blocks) {
    long32 cell = -1;
    rpt_read_int_setting(atom, 191, &cell);
    if (cell < 0)
        return false;
    *type = static_cast<int>(fx_info->get_cell_record_type(static_cast<int>(cell)));
    *blocks = fx_info->get_building_block_count(static_cast<int>(cell));
    return true;
}

bool is_other_fx_record(int type) {
    return type == 5 || type == 8 || type == 9;
}

} // namespace

std::int32_t rpt_drg_reserved_logic(const DEV_BASIC_INFO* basic_info, std::int64_t user,
                                    std::int64_t logic_cells) {
    return rpt_drg_reserved_logic(basic_info->is_valid_int_enum(48) ? basic_info->get_int_data(48) : 0,
                                  basic_info->is_valid_int_enum(49) ? basic_info->get_int_data(49) : 0, user,
                                  logic_cells);
}

std::int32_t rpt_drg_reserved_logic(std::int64_t constant, std::int64_t multiplier, std::int64_t user,
                                    std::int64_t logic_cells) {
    std::int64_t reserved = constant + multiplier * user / 100;
    if (user <= logic_cells)
        reserved = std::min(reserved, logic_cells - user);
    return static_cast<std::int32_t>(reserved);
}

// ---- the Calvex reverse guide ----

std::vector<DEV_PART_ENUM> rpt_rev_drg_list_candidate_parts() {
    std::vector<DEV_PART_ENUM> parts;
    part_manager().filter_part_list(parts, user_name(dstr_get_user_string(static_cast<DEV_FAMILY_ENUM>(6))),
                                    "Any", "Any", "Any", true, true);
    return parts;
}

std::int32_t rpt_rev_drg_estimate_alut_count(const std::int32_t lut_input_counts[8], std::int32_t adder_count,
                                             std::int32_t reg_count) {
    const double r = reg_count;
    const double sum = 0.824145 * lut_input_counts[2] + 0.558659 * lut_input_counts[3] +
                       0.256245 * lut_input_counts[4] + 1.405753 * lut_input_counts[5] +
                       0.268201 * lut_input_counts[6] + 0.589989 * adder_count - 0.155 * r + r;
    return static_cast<std::int32_t>(std::ceil(sum / 1.14));
}

RPT_REV_DRG_DESIGN_COUNTS rpt_rev_drg_count_design_resources(const RPT_COLLECTOR& collector) {
    RPT_REV_DRG_DESIGN_COUNTS d;
    const CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        RPT_FAIL("m_atom_netlist != NULL");
    const CGA_INTERFACE* iface = cga_current_interface();
    RPT_CHECK(iface != NULL);
    DEV_DEVICE* device = collector.get_dev_device();
    const DEV_FX_INFO* fx_info = device->get_fx_info();
    RPT_CHECK(fx_info != NULL);
    d.total_pin_count = CUT_RPT_UTILITY::get_user_pins_used(netlist);
    const CUT_RAM_CHECKER_ATOM_PACKAGER packager;
    const RUTIL_SAC_RAM_PACKING_CHECKER checker(device->get_basic_info(), false);
    std::set<std::pair<int, ulong32>> ram_locations;
    RPT_CHECK_TEXT(CUT_RAM_UTIL::family_uses_cut_ram_util(collector.get_internal_device_family()),
                   "CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family)");
    const bool stats = cfg_is_on("rpt_show_debug_calvex_lcell_stats", false);
    rpt_debug("Begin counting resources used by Calvex device");
    const auto [inputs, outputs] = pin_directions(netlist);
    const KIND_COUNTERS<std::int32_t> kinds{
        &d.epll_count,    &d.hpll_count,   &d.total_pll_count, &d.dll_count,
        &d.rx_count,      &d.tx_count,     &d.lvds_ipin_count, &d.lvds_opin_count,
        &d.pci_pin_count, &d.dq_pin_count, &d.dqs_pin_count,   &d.crc_count,
        &d.asmi_count,    &d.ru_count,     &d.jtag_count,      122};
    constexpr int max_lut_inputs = 7;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        int type = 0;
        int blocks = 0;
        if (fx_cell_of(atom, fx_info, &type, &blocks)) {
            if (is_other_fx_record(type)) {
                d.fxle_other += blocks;
            } else if (atom->is_lcell_comb() || is_adder_cell(atom)) {
                d.fxle_comb += blocks;
            } else if (atom->is_lcell_ff()) {
                ++d.reg_count;
                d.fxle_total_regs += blocks;
            } else if (atom->is_mac_out()) {
                d.fxle_total_dsp += blocks;
                d.dsp_slices.push_back(atom);
            }
        }
        if (atom->is_ram()) {
            const int block_type = ram_block_type(atom);
            std::int32_t* count = block_type == 2   ? &d.mram_count
                                  : block_type == 1 ? &d.meab_count
                                  : block_type == 0 ? &d.seab_count
                                                    : nullptr;
            auto* slices = block_type == 2   ? &d.mram_slices
                           : block_type == 1 ? &d.meab_slices
                                             : &d.seab_slices;
            if (count == nullptr)
                RPT_FAIL("Unexpected RAM type");
            auto slice = std::make_shared<CUT_RAM_PACKING_CHECKER_SLICE_INFO>();
            const bool packed = packager.package_atom_data(atom, slice.get());
            std::pair<int, ulong32> key;
            if (!ram_location_key(device, atom, &key) || ram_locations.insert(key).second)
                ++*count;
            if (packed) {
                (*slices)[slice.get()] = static_cast<std::int32_t>(
                    checker.get_num_basic_slices_occupied_by_ram_slice(slice.get()));
                d.slice_records.push_back(slice);
            }
        } else {
            count_atom_kind(atom, inputs, outputs, kinds);
        }
        if (atom->is_lcell_comb() && !CUT_LCELL_UTIL::atom_is_wire_lut(atom)) {
            const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
            RPT_CHECK_TEXT(k >= 0 && k <= max_lut_inputs, "k>=0 && k<=max_lut_inputs");
            if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom))
                ++d.adder_count;
            else
                ++d.lut_input_counts[k];
        } else if (is_adder_cell(atom)) {
            d.adder_count += 2;
        }
    }
    rpt_debug("Done counting resources used by Calvex device");
    if (stats) {
        for (int k = 0; k <= max_lut_inputs; ++k)
            rpt_debug("Number of %d-input functions = %d", k, d.lut_input_counts[k]);
        rpt_debug("Number of adders = %d", d.adder_count);
    }
    d.dsp_count = CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(d.dsp_slices, nullptr);
    d.alut_count = rpt_rev_drg_estimate_alut_count(d.lut_input_counts, d.adder_count, d.reg_count);
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    const std::int64_t user =
        static_cast<std::int64_t>(d.fxle_total_dsp) + d.fxle_total_regs + d.fxle_comb + d.fxle_other;
    d.fxle_reserved = rpt_drg_reserved_logic(basic_info, user,
                                             part_manager().get_lcell_count_of(basic_info->get_part_enum()));
    d.fxle_total_logic = static_cast<std::int32_t>(user + d.fxle_reserved);
    rpt_debug("total fxle logic count = user + reserved logic = %d + %d = %d", static_cast<int>(user),
              static_cast<int>(d.fxle_reserved), static_cast<int>(d.fxle_total_logic));
    return d;
}

RPT_REV_DRG_CANDIDATES rpt_rev_drg_select_candidates(const std::vector<DEV_PART_ENUM>& parts,
                                                     DEV_PART_ENUM current_part, const DEV_DEVICE* device,
                                                     bool dump) {
    rpt_debug("Begin determining Velmor II migratable packages");
    const std::vector<DEV_FAMILY_ENUM> families{static_cast<DEV_FAMILY_ENUM>(6)};
    std::vector<DEV_PART_ENUM> path;
    part_manager().get_migration_path(current_part, path, true, &families, 16, true);
    rpt_debug("Number of possible Velmor II migratable parts from Calvex part = %d",
              static_cast<int>(path.size()));
    const std::vector<DEV_PART_ENUM> enabled_parts = enabled_migration_parts(device);
    rpt_debug("Number of migratable parts enabled for this Calvex device = %d",
              static_cast<int>(enabled_parts.size()));
    RPT_REV_DRG_CANDIDATES c;
    for (DEV_PART_ENUM p : parts) {
        const std::string name = part_name(p);
        if (!contains(path, p)) {
            if (dump)
                rpt_debug("current Velmor II part is not legal for migration from current Calvex device: %s",
                          name.c_str());
            continue;
        }
        if (dump)
            rpt_debug("found a Velmor II part that is a potential migration target: %s", name.c_str());
        const bool enabled = contains(enabled_parts, p);
        if (enabled && dump)
            rpt_debug("migration to this Velmor II device has been enabled: %s", name.c_str());
        if (!admit_candidate(c, p, enabled))
            continue;
        if (enabled)
            rpt_debug(
                "found a Velmor II part that is legal for migration, enabled by the user and is correct "
                "temperature grade: %s",
                name.c_str());
        else
            rpt_debug("found a Velmor II part that is legal for migration but not enabled by user: %s",
                      name.c_str());
        append_candidate(c, p, enabled);
    }
    if (c.parts.size() != c.status_colors.size())
        RPT_FAIL("rev_drg_parts_to_display.size() == migr_status_color_vec.size()");
    if (c.parts.size() != c.constraints.size())
        RPT_FAIL("rev_drg_parts_to_display.size() == migr_constraint_vec.size()");
    if (c.parts.size() != c.enabled.size())
        RPT_FAIL("rev_drg_parts_to_display.size() == pkg_migration_legal_and_enabled_vec.size()");
    rpt_debug("Done determining Velmor II migratable packages");
    return c;
}

RPT_REV_DRG_CANDIDATE rpt_rev_drg_read_candidate_capacities(DMGR_ACCOUNT_ID account, DEV_PART_ENUM part,
                                                            const DEV_BASIC_INFO* current, bool dump) {
    RPT_REV_DRG_CANDIDATE c;
    c.part = part;
    const DEV_PART_MANAGER pm;
    const DEV_DEVICE* rev_drg_device = DMGR_UTILITY::create_device(account, part);
    RPT_CHECK(rev_drg_device != 0);
    rpt_debug("Done creating device for reverse drg candidate part");
    const DEV_BASIC_INFO* rev_drg_basic_info = rev_drg_device->get_basic_info();
    RPT_CHECK(rev_drg_basic_info != 0);
    rpt_debug("Done getting basic info from device for reverse drg candidate part");
    const auto dump_line = [dump](const char* format, int value) {
        if (dump)
            rpt_debug(format, value);
    };
    // An element's count, with its debug line when the element is there.
    const auto element_count = [rev_drg_basic_info](int element, const char* format, bool always) {
        const DEV_ELEMENT_DESC* desc = rev_drg_basic_info->get_element_by_enum(element);
        const int count = desc != nullptr && desc->is_valid_int_enum(2) ? desc->get_int_data(2) : 0;
        if (desc != nullptr && format != nullptr && always)
            rpt_debug(format, count);
        return count;
    };
    const DEV_DEVICE_ENUM device = pm.get_device_of(part);
    c.alut_avail = pm.get_lcell_count_of(part);
    rpt_debug("ALUT count of reverse DRG candidate part = %d", c.alut_avail);
    c.reg_avail =
        element_count(509, "register count of reverse DRG candidate part using alt method = %d", true);
    const DEV_ELEMENT_DESC* dsp_desc = current->get_element_by_enum(262);
    RPT_CHECK(dsp_desc != NULL);
    c.dsp_avail = device_table_count(dsp_desc, device);
    rpt_debug("DSP block count of reverse DRG candidate part = %d", c.dsp_avail);
    rpt_debug("Total pin count of reverse DRG candidate part = %d",
              static_cast<int>(pm.get_pin_count_of(part)));
    rpt_debug("User IO count from part mgr of reverse DRG candidate part = %d",
              static_cast<int>(pm.get_io_count_of(part)));
    const DEV_PAD_INFO* pad_info = rev_drg_device->get_pad_info();
    RPT_CHECK(pad_info != 0);
    const auto test = [](int index) { return pad_tests().at(static_cast<unsigned>(index)); };
    const std::vector<int> pads =
        count_pads(pad_info, part_manager().get_family_of(part),
                   {test(1), test(2), test(3), test(4), test(5), test(6), test(12), test(13)});
    c.total_pin_avail = pads[0];
    c.lvds_ipin_avail = pads[1];
    c.lvds_opin_avail = pads[2];
    c.pci_pin_avail = pads[3];
    c.dq_pin_avail = pads[4];
    c.dqs_pin_avail = pads[5];
    c.rx_avail = pads[6];
    c.tx_avail = pads[7];
    dump_line("User IO count of reverse DRG candidate part = %d", c.total_pin_avail);
    dump_line("LVDS ipin count of reverse DRG candidate part = %d", c.lvds_ipin_avail);
    dump_line("LVDS opin count of reverse DRG candidate part = %d", c.lvds_opin_avail);
    dump_line("PCI pin count of reverse DRG candidate part = %d", c.pci_pin_avail);
    dump_line("DQ pin count of reverse DRG candidate part = %d", c.dq_pin_avail);
    dump_line("DQS pin count of reverse DRG candidate part = %d", c.dqs_pin_avail);
    const DEV_ELEMENT_DESC* mram_desc = current->get_element_by_enum(261);
    if (mram_desc == nullptr)
        RPT_FAIL("mem_desc != NULL");
    c.mram_avail = device_table_count(mram_desc, device);
    dump_line("M-RAM count of reverse DRG candidate part = %d", c.mram_avail);
    const DEV_ELEMENT_DESC* meab_desc = current->get_element_by_enum(260);
    if (meab_desc == nullptr)
        RPT_FAIL("mem_desc != NULL");
    c.meab_avail = device_table_count(meab_desc, device);
    dump_line("MEAB count of reverse DRG candidate part = %d", c.meab_avail);
    c.seab_avail = element_count(259, "SEAB count of reverse DRG candidate part using alt method = %d", dump);
    // A candidate without PLLs (no element 50) has none of either kind.
    c.total_pll_avail =
        element_count(50, "Total PLL count of reverse DRG candidate part using alt method = %d", dump);
    std::tie(c.epll_avail, c.hpll_avail) = pll_kinds(rev_drg_basic_info);
    dump_line("Enhanced PLL count of reverse DRG candidate part = %d", c.epll_avail);
    dump_line("Fast PLL count of reverse DRG candidate part = %d", c.hpll_avail);
    c.dll_avail =
        element_count(394, "Total DLL count of reverse DRG candidate part using alt method = %d", dump);
    dump_line("LVDS RX channel count of reverse DRG candidate part = %d", c.rx_avail);
    dump_line("LVDS TX channel count of reverse DRG candidate part = %d", c.tx_avail);
    c.crc_avail =
        element_count(392, "Total CRC block count of reverse DRG candidate part using alt method = %d", dump);
    c.asmi_avail = element_count(
        396, "Total ASMI block count of reverse DRG candidate part using alt method = %d", dump);
    c.ru_avail =
        element_count(393, "Total RU block count of reverse DRG candidate part using alt method = %d", dump);
    c.jtag_avail =
        element_count(27, "Total JTAG block count of reverse DRG candidate part using alt method = %d", dump);
    return c;
}

std::pair<long, long> rpt_rev_drg_get_ram_slice_totals(
    const std::map<const CUT_RAM_PACKING_CHECKER_SLICE_INFO*, std::int32_t>& slices, int element,
    const DEV_BASIC_INFO* basic_info) {
    const RUTIL_SAC_RAM_PACKING_CHECKER checker(basic_info, false);
    long total_slices = 0;
    long total_blocks = 0;
    for (const auto& [slice, s] : slices) {
        if (slice == nullptr)
            RPT_FAIL(element == 261   ? "mram_slice_info != 0"
                     : element == 260 ? "meab_slice_info != 0"
                                      : "seab_slice_info != 0");
        const long b = checker.get_num_basic_slices_in_ram(element, *slice, false, nullptr, 1);
        total_slices += s;
        if (b > 0)
            total_blocks += s <= b ? 1 : (s + b - 1) / b;
    }
    return {total_slices, total_blocks};
}

RPT_DRG_COLOR rpt_rev_drg_percentage_color(long long used, long long available, int green, int orange) {
    if (available <= 0)
        return RPT_DRG_COLOR_ORANGE_TEXT;
    const long long p = static_cast<long long>(std::ceil(static_cast<double>(100 * used) / available));
    if (p < green)
        return RPT_DRG_COLOR_GREEN_TEXT;
    return p <= orange ? RPT_DRG_COLOR_ORANGE_TEXT : RPT_DRG_COLOR_RED_TEXT;
}

RPT_DRG_COLOR rpt_rev_drg_count_color(long long used, long long available, long long green_limit) {
    if (available <= 0)
        return used < 1 ? RPT_DRG_COLOR_GREEN_TEXT : RPT_DRG_COLOR_RED_TEXT;
    if (used < green_limit)
        return RPT_DRG_COLOR_GREEN_TEXT;
    return used <= available ? RPT_DRG_COLOR_ORANGE_TEXT : RPT_DRG_COLOR_RED_TEXT;
}

std::string rpt_rev_drg_color_legend() {
    std::string legend;
    for (int n : {11, 12, 25, 26, 15, 27, 28, 18, 29, 30})
        legend += rpt_drg_guide_text(n);
    return legend;
}

namespace {

using REV_COUNT = std::int32_t RPT_REV_DRG_DESIGN_COUNTS::*;
using REV_AVAIL = std::int32_t RPT_REV_DRG_CANDIDATE::*;

// How a Calvex reverse-guide row shows and colours its values.
enum class REV_RULE {
    HEADING,       // a section heading
    LOGIC_PERCENT, // percentage cells, 90 / 100, the design as a share of the part's logic cells
    PIN_PERCENT,   // fraction cells coloured by percentage, the package flag making them green
    COUNT,         // fraction cells coloured by count
};
// The green limit of a count rule, from the capacity n.
enum class GREEN_LIMIT { NONE, CAPACITY, NEXT, NINETY_PERCENT };

struct REV_ROW {
    const char* label;
    REV_COUNT design;    // the design cell's value
    bool design_percent; // the design cell is its share of the part's logic cells
    REV_COUNT used;      // what the candidate cells compare
    REV_AVAIL available;
    REV_RULE rule;
    int green;  // percentage rules
    int orange; // percentage rules
    GREEN_LIMIT limit;
    bool escalates;
    int pll_kind;         // 1 enhanced, 2 fast: the row may carry the PLL footnote
    int dump_group;       // 1 to 10: the debug dump's group of the row; 0 none
    const char* dump_key; // the row's name in the debug dump
};

using C = RPT_REV_DRG_DESIGN_COUNTS;
using A = RPT_REV_DRG_CANDIDATE;
const REV_ROW CALVEX_REV_ROWS[] = {
    {RDB_LOGIC, &C::fxle_total_logic, true, &C::alut_count, &A::alut_avail, REV_RULE::LOGIC_PERCENT, 90, 100,
     GREEN_LIMIT::NONE, true, 0, 1, "alut"},
    {RDB_REGISTERS_SP, &C::fxle_total_regs, true, &C::reg_count, &A::reg_avail, REV_RULE::LOGIC_PERCENT, 90,
     100, GREEN_LIMIT::NONE, false, 0, 2, "reg"},
    {RDB_DSP_ELEMS_SP, &C::fxle_total_dsp, true, &C::dsp_count, &A::dsp_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::CAPACITY, true, 0, 3, "dsp"},
    {RDB_PINS_SP, nullptr, false, nullptr, nullptr, REV_RULE::HEADING, 0, 0, GREEN_LIMIT::NONE, false, 0, 0,
     nullptr},
    {RDB_TOTAL_SP, &C::total_pin_count, false, &C::total_pin_count, &A::total_pin_avail,
     REV_RULE::PIN_PERCENT, 87, 100, GREEN_LIMIT::NONE, true, 0, 4, "total_pin"},
    {RDB_DIFF_INPUT_SP, &C::lvds_ipin_count, false, &C::lvds_ipin_count, &A::lvds_ipin_avail,
     REV_RULE::PIN_PERCENT, 101, 100, GREEN_LIMIT::NONE, true, 0, 5, "lvds_ipin"},
    {RDB_DIFF_OUTPUT_SP, &C::lvds_opin_count, false, &C::lvds_opin_count, &A::lvds_opin_avail,
     REV_RULE::PIN_PERCENT, 101, 100, GREEN_LIMIT::NONE, true, 0, 5, "lvds_opin"},
    {RDB_PCI_SP, &C::pci_pin_count, false, &C::pci_pin_count, &A::pci_pin_avail, REV_RULE::PIN_PERCENT, 101,
     100, GREEN_LIMIT::NONE, true, 0, 6, "pci_pin"},
    {RDB_DQ_SP, &C::dq_pin_count, false, &C::dq_pin_count, &A::dq_pin_avail, REV_RULE::PIN_PERCENT, 101, 100,
     GREEN_LIMIT::NONE, true, 0, 6, "dq_pin"},
    {RDB_DQS_SP, &C::dqs_pin_count, false, &C::dqs_pin_count, &A::dqs_pin_avail, REV_RULE::PIN_PERCENT, 101,
     100, GREEN_LIMIT::NONE, true, 0, 6, "dqs_pin"},
    {RDB_MEMORY_SP, nullptr, false, nullptr, nullptr, REV_RULE::HEADING, 0, 0, GREEN_LIMIT::NONE, false, 0, 0,
     nullptr},
    {RDB_MRAM, &C::mram_count, false, &C::mram_count, &A::mram_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 0, 7, "mram"},
    {RDB_MEAB_SP, &C::meab_count, false, &C::meab_count, &A::meab_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NINETY_PERCENT, true, 0, 7, "meab"},
    {RDB_SEAB_SP, &C::seab_count, false, &C::seab_count, &A::seab_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NINETY_PERCENT, true, 0, 7, "seab"},
    {RDB_PLLS_SP, nullptr, false, nullptr, nullptr, REV_RULE::HEADING, 0, 0, GREEN_LIMIT::NONE, false, 0, 0,
     nullptr},
    {RDB_ENHANCED_SP, &C::epll_count, false, &C::epll_count, &A::epll_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 1, 8, "epll"},
    {RDB_FAST_SP, &C::hpll_count, false, &C::hpll_count, &A::hpll_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 2, 8, "hpll"},
    {RDB_DLLS_SP, &C::dll_count, false, &C::dll_count, &A::dll_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 0, 9, "dll"},
    {RDB_SERDES_SP, nullptr, false, nullptr, nullptr, REV_RULE::HEADING, 0, 0, GREEN_LIMIT::NONE, false, 0, 0,
     nullptr},
    {RDB_RX_SP, &C::rx_count, false, &C::rx_count, &A::rx_avail, REV_RULE::COUNT, 0, 0, GREEN_LIMIT::NEXT,
     true, 0, 9, "rx"},
    {RDB_TX_SP, &C::tx_count, false, &C::tx_count, &A::tx_avail, REV_RULE::COUNT, 0, 0, GREEN_LIMIT::NEXT,
     true, 0, 9, "tx"},
    {RDB_CONFIG_SP, nullptr, false, nullptr, nullptr, REV_RULE::HEADING, 0, 0, GREEN_LIMIT::NONE, false, 0, 0,
     nullptr},
    {RDB_CRC_SP, &C::crc_count, false, &C::crc_count, &A::crc_avail, REV_RULE::COUNT, 0, 0, GREEN_LIMIT::NEXT,
     true, 0, 10, "crc"},
    {RDB_ASMI_SP, &C::asmi_count, false, &C::asmi_count, &A::asmi_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 0, 10, "asmi"},
    {RDB_RU_SP, &C::ru_count, false, &C::ru_count, &A::ru_avail, REV_RULE::COUNT, 0, 0, GREEN_LIMIT::NEXT,
     true, 0, 10, "ru"},
    {RDB_JTAG_SP, &C::jtag_count, false, &C::jtag_count, &A::jtag_avail, REV_RULE::COUNT, 0, 0,
     GREEN_LIMIT::NEXT, true, 0, 10, "jtag"},
};

long long green_limit_of(GREEN_LIMIT limit, long long n) {
    switch (limit) {
    case GREEN_LIMIT::CAPACITY:
        return n;
    case GREEN_LIMIT::NEXT:
        return n + 1;
    case GREEN_LIMIT::NINETY_PERCENT:
        return static_cast<long long>(std::ceil(0.9 * static_cast<double>(n)));
    case GREEN_LIMIT::NONE:
        break;
    }
    return 0;
}

// The Calvex reverse guide's state while its rows are built.
struct CALVEX_REV_STATE {
    const RPT_REV_DRG_DESIGN_COUNTS& design;
    const std::vector<RPT_REV_DRG_CANDIDATE>& capacity;
    RPT_REV_DRG_CANDIDATES& candidates;
    std::vector<std::string>& footnotes;
    long long logic_cells;
    RPT_REV_DRG_DUMP* dump; // null without the debug dump
};

// The design's part of the first three dump groups, and each candidate's labels there.
struct REV_DUMP_LOGIC {
    const char* design_labels;
    const char* candidate_labels;
    bool with_percentage;
};
const REV_DUMP_LOGIC REV_DUMP_LOGIC_GROUPS[3] = {
    {"fxle_total_logic_util fxle_avail ", "alut_count alut_avail alut_util ", true},
    {"fxle_total_regs fxle_regs_avail ", "reg_count reg_avail reg_util ", true},
    {"fxle_total_dsp fxle_dsp_avail ", "dsp_count dsp_avail ", false},
};

// Appends one candidate cell to its row's dump group: labels, values, colour label and colour letter.
void dump_cell(CALVEX_REV_STATE& s, const REV_ROW& row, const std::string& design_text, std::size_t i,
               long long u, long long n, const RPT_DRG_COLOR& color) {
    std::array<std::string, 4>& g = (*s.dump)[static_cast<std::size_t>(row.dump_group - 1)];
    const std::string key = row.dump_key;
    const std::string p = decimal(n > 0 ? percentage(u, static_cast<int>(n)) : 0) + " ";
    const std::string un = decimal(u) + " " + decimal(n) + " ";
    if (row.dump_group <= 3) {
        const REV_DUMP_LOGIC& l = REV_DUMP_LOGIC_GROUPS[row.dump_group - 1];
        if (i == 0) {
            g[0] += l.design_labels;
            // The logic group shows the design cell's percentage, the others the design's FXLEs.
            g[1] += (row.dump_group == 1 ? design_text : decimal(s.design.*(row.design))) + " " +
                    decimal(s.logic_cells) + " ";
        }
        g[0] += l.candidate_labels;
        g[1] += un + (l.with_percentage ? p : "");
        g[2] += key + (l.with_percentage ? "_util_c " : "_c ");
    } else if (row.dump_group <= 6) {
        g[0] += key + "_count " + key + "_avail " + key + "_util ";
        g[1] += un + p;
        g[2] += key + "_util_c ";
    } else {
        if (i == 0) {
            g[0] += key + "_count ";
            g[1] += decimal(u) + " ";
        }
        g[0] += key + "_avail ";
        g[1] += decimal(n) + " ";
        g[2] += key + "_c ";
    }
    g[3] += color == RPT_DRG_COLOR_GREEN_TEXT ? "g " : color == RPT_DRG_COLOR_ORANGE_TEXT ? "o " : "r ";
}

// Raises a candidate's migration status to the colour's level; the resource becomes its constraint.
void escalate(RPT_REV_DRG_CANDIDATES& c, std::size_t i, const RPT_DRG_COLOR& color) {
    if (rpt_drg_get_color_level(c.status_colors[i]) < rpt_drg_get_color_level(color)) {
        c.status_colors[i] = rpt_drg_get_background_color(color);
        c.constraints[i] = 1;
    }
}

// The PLL footnote of a row: marked when some candidate has PLLs enough in all but too few of the
// row's kind.
bool pll_row_marked(const CALVEX_REV_STATE& s, const REV_ROW& row) {
    for (const RPT_REV_DRG_CANDIDATE& a : s.capacity)
        if (a.total_pll_avail >= s.design.total_pll_count && s.design.*(row.used) > a.*(row.available))
            return true;
    return false;
}

std::string pll_row_label(CALVEX_REV_STATE& s, const REV_ROW& row, const std::string& label) {
    if (!pll_row_marked(s, row))
        return label + "  ";
    const std::string mark(s.footnotes.size() + 1, '*');
    s.footnotes.push_back(mark + rpt_drg_guide_text(3));
    return label + mark + "  ";
}

RPT_DRG_ROW calvex_rev_row(CALVEX_REV_STATE& s, const REV_ROW& row) {
    RPT_DRG_ROW r{row.label, "", nullptr, nullptr};
    if (row.rule == REV_RULE::HEADING)
        return r;
    const long long shown = s.design.*(row.design);
    r.design = row.design_percent ? rpt_drg_get_percentage_text(static_cast<unsigned>(shown),
                                                                static_cast<int>(s.logic_cells))
                                  : decimal(shown);
    r.cell_of = [&s, row, design_text = r.design](std::size_t i) {
        const long long u = s.design.*(row.used);
        const long long n = s.capacity[i].*(row.available);
        RPT_DRG_CELL cell;
        if (row.rule == REV_RULE::LOGIC_PERCENT) {
            cell.text = percentage_cell_text(u, n);
            if (row.available == &A::alut_avail && cfg_is_on("reverse_drg_logic_estimate_dump", false) &&
                rpt_drg_is_migration_enabled_for_part(s.candidates.parts[i]))
                rpt_debug("Percentage of estimated logic estimation for %s = %i",
                          part_name(s.candidates.parts[i]).c_str(),
                          n >= 1 ? percentage(u, static_cast<int>(n)) : 0);
            // A candidate without the resource cannot take the design's: red, and the guide goes on.
            cell.color =
                n >= 1 ? rpt_rev_drg_percentage_color(u, n, row.green, row.orange) : RPT_DRG_COLOR_RED_TEXT;
        } else if (row.rule == REV_RULE::PIN_PERCENT) {
            cell.text = rpt_drg_fraction_text(u, n, "");
            cell.color = s.candidates.enabled[i] != 0
                             ? RPT_DRG_COLOR_GREEN_TEXT
                             : rpt_rev_drg_percentage_color(u, n, row.green, row.orange);
        } else {
            cell.text = rpt_drg_fraction_text(u, n);
            cell.color = rpt_rev_drg_count_color(u, n, green_limit_of(row.limit, n));
        }
        if (row.escalates)
            escalate(s.candidates, i, cell.color);
        if (s.dump != nullptr && row.dump_group > 0)
            dump_cell(s, row, design_text, i, u, n, cell.color);
        return cell;
    };
    if (row.pll_kind != 0)
        r.label_of = [&s, row](const std::string& label) { return pll_row_label(s, row, label); };
    return r;
}

} // namespace

namespace {

// The two summary rows and the header row on top of a reverse guide: the constraint row, then the
// compatibility row, then the header, so that they read header, compatibility, constraint.
void add_reverse_summary_rows(RDB_TABLE_OBJECT* table, const std::vector<std::string>& header,
                              const std::vector<std::string>& constraint_texts,
                              const std::vector<std::string>& compatibility_texts,
                              const std::vector<RPT_DRG_COLOR>& compatibility_colors) {
    std::vector<std::string> cells{RDB_PRIMARY_MIGRATION_CONSTRAINT, " "};
    cells.insert(cells.end(), constraint_texts.begin(), constraint_texts.end());
    table->add_row_to_top(rpt_create_colored_string_row(
        cells, std::vector<RPT_DRG_COLOR>(cells.size(), RPT_DRG_COLOR_DEFAULT)));
    cells = {RDB_MIGRATION_COMPATIBILITY, " "};
    cells.insert(cells.end(), compatibility_texts.begin(), compatibility_texts.end());
    std::vector<RPT_DRG_COLOR> colors{RPT_DRG_COLOR_DEFAULT, RPT_DRG_COLOR_DEFAULT};
    colors.insert(colors.end(), compatibility_colors.begin(), compatibility_colors.end());
    table->add_row_to_top(rpt_create_colored_string_row(cells, colors));
    table->add_row_to_top(rpt_create_string_row(header));
}

// The package and temperature-grade rows of a reverse guide: each candidate in the text form of its
// migration status as it stands.
std::vector<RPT_DRG_ROW> package_rows(DEV_PART_ENUM design_part, const RPT_REV_DRG_CANDIDATES& c,
                                      const std::string& grade_label) {
    const auto status_text = [&c](std::size_t i) { return rpt_drg_get_text_color(c.status_colors[i]); };
    return {
        {RDB_PACKAGE, rpt_drg_get_package_text(design_part) + "  ",
         [&c, status_text](std::size_t i) {
             return RPT_DRG_CELL{rpt_drg_get_package_text(c.parts[i]) + "  ", status_text(i)};
         },
         nullptr},
        {grade_label, grade_name_of(design_part) + "  ",
         [&c, status_text](std::size_t i) {
             return RPT_DRG_CELL{grade_name_of(c.parts[i]) + "  ", status_text(i)};
         },
         nullptr},
    };
}

std::string constraint_text(int constraint, const char* package, const char* resource) {
    if (constraint == 0)
        return package;
    if (constraint == 1)
        return resource;
    if (constraint == 3)
        return " ";
    return "";
}

void elapsed_lines(std::time_t start) {
    const std::time_t end = std::time(nullptr);
    rpt_debug("DRG Elapsed Time: %d", static_cast<int>(end - start));
    rpt_debug("Start_Time: %d  End_Time: %d DRG Elapsed Time: %d", static_cast<int>(start),
              static_cast<int>(end), static_cast<int>(end - start));
}

// The FXIII reverse guide's debug dump of the design's totals.
void dump_fxiii_design_totals(const RPT_FXIII_REV_DRG_COUNTS& d, const CDB_ATOM_NETLIST* netlist) {
    std::int32_t by_cut = 0;
    if (d.has_lutram)
        rpt_debug("lutram found in design, estimated_alut_count_by_cut cannot be retrieved");
    else
        by_cut = CUT_RPT_ATOM_STATS(netlist, static_cast<DEV_FAMILY_ENUM>(51)).get_lut_count();
    const std::int32_t x_comb = static_cast<std::int32_t>(
        std::ceil(0.174346 * d.luts[3] + 0.354244 * d.luts[2] + 0.726902 * d.luts[4] + 1.233481 * d.luts[5] +
                  2.337121 * d.luts[6]));
    const std::pair<const char*, std::int64_t> totals[] = {
        {"total FX device fxle_resource_count: %d", d.fxle_resource_count},
        {"total fxle_buf_count: %d", d.buffer},
        {"total fxle_comb_count: %d", d.comb},
        {"total fxle_ff_count: %d", d.ff},
        {"total fxle_dsp_count: %d", d.dsp},
        {"total fxle_lutram_count: %d", d.lutram},
        {"total estimated_alut_count: %d", d.aluts},
        {"total estimated_alut_count_by_cut: %d", by_cut},
        {"total X-Comb 2-6inputs: %d", x_comb},
        {"total hssi_adders_count: %d", d.adder_weight},
        {"total arithmetic_mode_lcell: %d", d.arithmetic_cells},
        {"total lcell_hsadder: %d", d.adder_cells},
        {"total register_count: %d", d.register_atoms},
        {"total lutram_count: %d", d.lutram_atoms},
        {"total total_pin_count: %d", d.user_pins},
        {"total lvds_ipin_count: %d", d.diff_inputs},
        {"total lvds_opin_count: %d", d.diff_outputs},
        {"total pci_pin_count: %d", d.pci_pins},
        {"total dq_pin_count: %d", d.dq_pins},
        {"total dqs_pin_count: %d", d.dqs_pins},
        {"total mram_count: %d", d.mram},
        {"total meab_count: %d", d.meab},
        {"total pll_count: %d", d.plls},
        {"total epll_count: %d", d.enhanced_plls},
        {"total fpll_count: %d", d.fast_plls},
        {"total dll_count: %d", d.dlls},
        {"total lvds_rx_count: %d", d.receivers},
        {"total lvds_tx_count: %d", d.transmitters},
        {"total crc_count: --", -1},
        {"total asmi_count: %d", d.asmi},
        {"total ru_count: --", -1},
        {"total jtag_count: %d", d.jtag},
        {"total total_oct_count: %d", d.termination},
        {"total global_clock_count: %d", d.global_clocks},
        {"total quadrant_clock_count: %d", d.quadrant_clocks},
        {"total periphery_clock_count: %d", d.periphery_clocks},
    };
    for (const auto& [text, value] : totals)
        rpt_debug(text, static_cast<int>(value));
}

// The FXIII reverse guide's debug lines that name a part.
void dump_fxiii_part(DEV_PART_ENUM part) {
    rpt_debug("Part name: %s", part_name(part).c_str());
    rpt_debug("Device name: %s", device_name_of(part).c_str());
    rpt_debug("Package name: %s", rpt_drg_get_package_text(part).c_str());
}

// The FXIII reverse guide's debug dump of what a candidate offers.
void dump_fxiii_candidate(DEV_PART_ENUM part, const RPT_FXIII_REV_DRG_CANDIDATE& c, std::int32_t all_plls) {
    dump_fxiii_part(part);
    rpt_debug("Resources available in VLIII part %s", part_name(part).c_str());
    const std::pair<const char*, std::int32_t> available[] = {
        {"ALUT count available in VLIII part = %d", c.aluts},
        {"register count available in VLIII part = %d", c.registers},
        {"DSP block count available in VLIII part = %d", c.dsp},
        {"MLAB count available in VLIII part = %d", c.mlabs},
        {"User IO count available in VLIII part = %d", c.user_io},
        {"LVDS input pin count available in VLIII part = %d", c.diff_inputs},
        {"LVDS output pin count available in VLIII part = %d", c.diff_outputs},
        {"PCI/PCI-X pin count available in VLIII part = %d", c.pci},
        {"DQ pin count available in VLIII part = %d", c.dq},
        {"DQS pin count available in VLIII part = %d", c.dqs},
        {"MRAM count available in VLIII part = %d", c.mram},
        {"MEAB count available in VLIII part = %d", c.meab},
        {"Total PLL count available in VLIII part = %d", all_plls},
        {"Enhanced PLL count available in VLIII part = %d", c.enhanced_plls},
        {"Fast PLL count available in VLIII part = %d", c.fast_plls},
        {"Total DLL count available in VLIII part = %d", c.dlls},
        {"SERDES RX channel count available in VLIII part = %d", c.receivers},
        {"SERDES TX channel count available in VLIII part = %d", c.transmitters},
        {"Config CRC block count available in VLIII part = %d", c.crc},
        {"Config ASMI block count available in VLIII part = %d", c.asmi},
        {"Config RU block count available in VLIII part = %d", c.remote_update},
        {"Config JTAG block count available in VLIII part = %d", c.jtag},
        {"Impedance Control Block count available in VLIII part = %d", c.impedance},
        {"Global Clock count available in VLIII part = %d", c.global_clocks},
        {"Quadrant Clock count available in VLIII part = %d", c.quadrant_clocks},
        {"Peripheray Clock count available in VLIII part = %d", c.periphery_clocks},
    };
    for (const auto& [text, value] : available)
        rpt_debug(text, static_cast<int>(value));
}

} // namespace

// ---- the FXIII reverse guide ----

std::int32_t rpt_fxiii_rev_drg_estimate_alut_count(const RPT_FXIII_REV_DRG_COUNTS& d) {
    const double sum = 0.354241 * d.luts[2] + 0.174507 * d.luts[3] + 0.726897 * d.luts[4] +
                       1.233472 * d.luts[5] + 2.337069 * d.luts[6] + 1.2 * d.adder_weight;
    return static_cast<std::int32_t>(std::ceil(sum / 0.847508));
}

RPT_FXIII_REV_DRG_COUNTS rpt_fxiii_rev_drg_count_design(const RPT_COLLECTOR& collector, bool dump) {
    RPT_FXIII_REV_DRG_COUNTS d;
    rpt_debug("Begin computing resource utilization in FXIII device");
    DEV_DEVICE* device = collector.get_dev_device();
    const DEV_DIE_INFO* die_info = device->get_die_info();
    RPT_CHECK(die_info != 0);
    const CGA_INTERFACE* iface = cga_current_interface();
    RPT_CHECK(iface != NULL);
    const CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        RPT_FAIL("m_atom_netlist != NULL");
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    const DEV_FX_INFO* fx_info = device->get_fx_info();
    d.fxle_resource_count = part_manager().get_lcell_count_of(basic_info->get_part_enum());
    d.user_pins = CUT_RPT_UTILITY::get_user_pins_used(netlist);
    const auto [inputs, outputs] = pin_directions(netlist);
    const KIND_COUNTERS<std::int32_t> kinds{
        &d.enhanced_plls, &d.fast_plls,     &d.plls,     &d.dlls,    &d.receivers, &d.transmitters,
        &d.diff_inputs,   &d.diff_outputs,  &d.pci_pins, &d.dq_pins, &d.dqs_pins,  &d.crc,
        &d.asmi,          &d.remote_update, &d.jtag,     102};
    std::set<std::pair<int, ulong32>> ram_locations;
    constexpr int max_lut_inputs = 7;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        int type = 0;
        int blocks = 0;
        if (fx_cell_of(atom, fx_info, &type, &blocks)) {
            if (is_other_fx_record(type)) {
                d.buffer += blocks;
            } else if (atom->is_lcell_comb() || is_adder_cell(atom)) {
                d.comb += blocks;
            } else if (atom->is_lcell_ff()) {
                ++d.register_atoms;
                d.ff += blocks;
            } else if (atom->is_mac_out()) {
                d.dsp += blocks;
            }
            if (atom->is_lutram()) {
                ++d.lutram_atoms;
                d.lutram += blocks;
                d.has_lutram = true;
                rpt_debug("This atom is lutram");
            }
            if (type == 10)
                rpt_debug("This atom is fxram");
            else if (type == 11)
                rpt_debug("This atom is fxrom");
        }
        if (is_adder_cell(atom)) {
            ++d.adder_cells;
            d.adder_weight += 2;
        } else if (atom->is_lcell_comb() && !CUT_LCELL_UTIL::atom_is_wire_lut(atom)) {
            const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
            RPT_CHECK_TEXT(k >= 0 && k <= max_lut_inputs, "k>=0 && k<=max_lut_inputs");
            if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom)) {
                ++d.arithmetic_cells;
                ++d.adder_weight;
            } else {
                ++d.luts[k];
            }
        }
        if (atom->is_ram()) {
            const int block_type = ram_block_type(atom);
            if (block_type == 0)
                RPT_FAIL("There should not be SEAB in Fixara III");
            if (block_type != 1 && block_type != 2)
                RPT_FAIL("Unexpected RAM type");
            std::pair<int, ulong32> key;
            if (!ram_location_key(device, atom, &key) || ram_locations.insert(key).second) {
                ++(block_type == 2 ? d.mram : d.meab);
                if (dump)
                    rpt_debug(block_type == 2 ? "Reverse DRG found MRAM: atom id %d"
                                              : "Reverse DRG found MEAB: atom id %d",
                              static_cast<int>(atom->get_id()));
            }
        } else {
            count_atom_kind(atom, inputs, outputs, kinds);
        }
        if (!CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) &&
            !CUT_LCELL_UTIL::atom_is_router_created_wire(atom)) {
            unsigned octants = 0;
            unsigned type7 = 0;
            rpt_count_clock_network_usage(device, atom, d.global_clocks, d.quadrant_clocks, octants, type7,
                                          d.periphery_clocks, false);
        }
    }
    if (cfg_is_on("rpt_show_debug_calvex_lcell_stats", false)) {
        for (int k = 0; k <= max_lut_inputs; ++k)
            rpt_debug("Number of %d-input functions = %d", k, d.luts[k]);
        rpt_debug("Number of adders = %d", d.adder_weight);
    }
    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(const_cast<CDB_ATOM_NETLIST*>(netlist));
    d.termination = static_cast<std::int32_t>(counter.get_count_of(548));
    d.user_logic = d.comb + d.ff + d.dsp + d.buffer;
    if (dump) {
        rpt_debug("FXIII resource usage");
        std::int64_t step = basic_info->is_valid_int_enum(48) ? basic_info->get_int_data(48) : 0;
        rpt_debug("DEV_BASIC_INFO_INT_FXLE_USAGE_CONSTANT_FOR_REPORTING fxle_reserved_logic_count: %d",
                  static_cast<int>(step));
        if (basic_info->is_valid_int_enum(49)) {
            step += basic_info->get_int_data(49) * static_cast<std::int64_t>(d.user_logic) / 100;
            rpt_debug("DEV_BASIC_INFO_INT_FXLE_USAGE_MULTIPLIER_FOR_REPORTING fxle_reserved_logic_count: %d",
                      static_cast<int>(step));
        }
    }
    d.reserved_logic = rpt_drg_reserved_logic(basic_info, d.user_logic, d.fxle_resource_count);
    const std::int32_t uncapped = rpt_drg_reserved_logic(basic_info, d.user_logic, INT64_MAX);
    if (uncapped != d.reserved_logic) {
        rpt_debug("fxle_reserved_logic_count = fxle_resource_count - fxle_user_logic_count");
        rpt_debug("fxle_reserved_logic_count = %d - %d = %d", d.fxle_resource_count, d.user_logic,
                  d.reserved_logic);
    }
    d.total_logic = d.user_logic + d.reserved_logic;
    rpt_debug("total fxle logic count = user + reserved logic = %d + %d = %d", d.user_logic, d.reserved_logic,
              d.total_logic);
    d.aluts = rpt_fxiii_rev_drg_estimate_alut_count(d);
    d.dsp_elements = CUT_RPT_UTILITY::get_dsp_mac_elements_used(netlist);
    if (dump)
        dump_fxiii_design_totals(d, netlist);
    rpt_debug("Done computing resource utilization in FXIII device");
    return d;
}

RPT_FXIII_REV_DRG_CANDIDATE rpt_fxiii_rev_drg_read_candidate(const DEV_DEVICE* device, DEV_PART_ENUM part) {
    RPT_FXIII_REV_DRG_CANDIDATE c;
    const DEV_PART_MANAGER pm;
    const DEV_BASIC_INFO* info = device->get_basic_info();
    c.aluts = pm.get_lcell_count_of(part);
    c.registers = element_int2(info, 596);
    c.dsp = pm.get_device_resource_count_of(part, 7);
    if (const DEV_ELEMENT_DESC* lab = info->get_element_by_enum(227)) {
        const DEV_2D_INT_DATA& table = lab->get_2d_int_data(0);
        bool found = false;
        for (const std::vector<long32>& row : table)
            if (!row.empty() && row[0] == 391 && row.size() > 1) {
                c.mlabs = row[1];
                found = true;
            }
        if (found && table.front().size() <= 1)
            RPT_FAIL("num_cols > 1");
    }
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    RPT_CHECK(pad_info != 0);
    const auto test = [](unsigned index) { return pad_tests().at(index); };
    const PAD_TEST pci = [](const DEV_PAD* p, DEV_FAMILY_ENUM family) {
        return pad_tests().at(4)(p, family) && (pad_set(p, 1) || pad_set(p, 2));
    };
    const std::vector<int> pads =
        count_pads(pad_info, pm.get_family_of(part),
                   {test(1), test(2),
                    [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 65) && pad_valid(p, 66); }, pci,
                    test(5), test(6), [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 35); },
                    [](const DEV_PAD* p, DEV_FAMILY_ENUM) { return pad_set(p, 36); }});
    c.user_io = pads[0];
    c.diff_inputs = pads[1];
    c.diff_outputs = pads[2];
    c.pci = pads[3];
    c.dq = pads[4];
    c.dqs = pads[5];
    c.impedance = std::min(pads[6], pads[7]);
    if (info->get_element_by_enum(261) == nullptr)
        RPT_FAIL("mram_desc != NULL");
    c.mram = element_int2(info, 261);
    if (info->get_element_by_enum(260) == nullptr)
        RPT_FAIL("meab_desc != NULL");
    c.meab = element_int2(info, 260);
    std::tie(c.enhanced_plls, c.fast_plls) = pll_kinds(info);
    c.dlls = element_int2(info, 394);
    c.receivers = pm.get_device_resource_count_of(part, 14);
    c.transmitters = pm.get_device_resource_count_of(part, 13);
    c.crc = element_int2(info, 392);
    c.asmi = element_int2(info, 396);
    c.remote_update = element_int2(info, 393);
    c.jtag = element_int2(info, 27);
    c.global_clocks = element_int2(info, 609);
    c.quadrant_clocks = element_int2(info, 610);
    c.periphery_clocks = element_int2(info, 611);
    return c;
}

namespace {

using FX_COUNT = std::int32_t RPT_FXIII_REV_DRG_COUNTS::*;
using FX_AVAIL = std::int32_t RPT_FXIII_REV_DRG_CANDIDATE::*;

// How an FXIII reverse-guide row shows its values; the colour rule is the reverse guide colour with
// the row's limits.
enum class FX_FORM {
    HEADING,  // a section heading
    PERCENT,  // percentage cells; the design as a share of its part's FXLEs
    FRACTION, // fraction cells; the design as a share of its part's FXLEs
    COUNT,    // fraction cells; the design's count
    MLAB,     // fraction cell without the closing blanks; the design as a share of its part's FXLEs
    NONE_USED // the design cell RDB_NONE when nothing is used, else its count
};

struct FX_ROW {
    const char* label;
    FX_COUNT design;
    FX_COUNT used;
    FX_AVAIL available;
    FX_FORM form;
    int green;
    int orange;
};

using D = RPT_FXIII_REV_DRG_COUNTS;
using V = RPT_FXIII_REV_DRG_CANDIDATE;
const FX_ROW FXIII_REV_ROWS[] = {
    {RDB_LOGIC, &D::total_logic, &D::aluts, &V::aluts, FX_FORM::PERCENT, 80, 100},
    {RDB_REGISTERS_SP, &D::ff, &D::register_atoms, &V::registers, FX_FORM::PERCENT, 80, 100},
    {RDB_DSP_ELEMS_SP, &D::dsp, &D::dsp_elements, &V::dsp, FX_FORM::FRACTION, 100, 100},
    {RDB_MEMORY_ALUTs, &D::lutram, &D::lutram_atoms, &V::mlabs, FX_FORM::MLAB, 100, 100},
    {RDB_PINS_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
    {RDB_TOTAL_SP, &D::user_pins, &D::user_pins, &V::user_io, FX_FORM::COUNT, 100, 100},
    {RDB_DIFF_INPUT_SP, &D::diff_inputs, &D::diff_inputs, &V::diff_inputs, FX_FORM::COUNT, 100, 100},
    {RDB_DIFF_OUTPUT_SP, &D::diff_outputs, &D::diff_outputs, &V::diff_outputs, FX_FORM::COUNT, 100, 100},
    {RDB_PCI_SP, &D::pci_pins, &D::pci_pins, &V::pci, FX_FORM::COUNT, 100, 100},
    {RDB_DQ_SP, &D::dq_pins, &D::dq_pins, &V::dq, FX_FORM::COUNT, 100, 100},
    {RDB_DQS_SP, &D::dqs_pins, &D::dqs_pins, &V::dqs, FX_FORM::COUNT, 100, 100},
    {RDB_MEMORY_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
    {RDB_MRAM_M144K_SP, &D::mram, &D::mram, &V::mram, FX_FORM::COUNT, 100, 100},
    {RDB_MEAB_M9K_SP, &D::meab, &D::meab, &V::meab, FX_FORM::COUNT, 100, 100},
    {RDB_PLLS_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
    {RDB_ENHANCED_SP, &D::enhanced_plls, &D::enhanced_plls, &V::enhanced_plls, FX_FORM::COUNT, 100, 100},
    {RDB_FAST_SP, &D::fast_plls, &D::fast_plls, &V::fast_plls, FX_FORM::COUNT, 100, 100},
    {RDB_DLLS_SP, &D::dlls, &D::dlls, &V::dlls, FX_FORM::COUNT, 100, 100},
    {RDB_SERDES_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
    {RDB_RX_SP, &D::receivers, &D::receivers, &V::receivers, FX_FORM::COUNT, 100, 100},
    {RDB_TX_SP, &D::transmitters, &D::transmitters, &V::transmitters, FX_FORM::COUNT, 100, 100},
    {RDB_CONFIG_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
    {RDB_CRC_SP, &D::crc, &D::crc, &V::crc, FX_FORM::NONE_USED, 100, 100},
    {RDB_ASMI_SP, &D::asmi, &D::asmi, &V::asmi, FX_FORM::COUNT, 100, 100},
    {RDB_RU_SP, &D::remote_update, &D::remote_update, &V::remote_update, FX_FORM::NONE_USED, 100, 100},
    {RDB_JTAG_SP, &D::jtag, &D::jtag, &V::jtag, FX_FORM::COUNT, 100, 100},
    {RDB_Control_SP, &D::termination, &D::termination, &V::impedance, FX_FORM::COUNT, 100, 100},
    {RDB_Clock_SP, nullptr, nullptr, nullptr, FX_FORM::HEADING, 0, 0},
};

// The clock rows count unsigned clocks: their own table.
struct FX_CLOCK_ROW {
    const char* label;
    std::uint32_t RPT_FXIII_REV_DRG_COUNTS::*design;
    FX_AVAIL available;
};
const FX_CLOCK_ROW FXIII_REV_CLOCK_ROWS[] = {
    {RDB_Global_CLK, &D::global_clocks, &V::global_clocks},
    {RDB_Quadrant_CLK, &D::quadrant_clocks, &V::quadrant_clocks},
    {RDB_Periphery_CLK, &D::periphery_clocks, &V::periphery_clocks},
};

struct FXIII_REV_STATE {
    const RPT_FXIII_REV_DRG_COUNTS& design;
    const std::vector<RPT_FXIII_REV_DRG_CANDIDATE>& capacity;
    RPT_REV_DRG_CANDIDATES& candidates;
    std::vector<int>& levels;
};

// A candidate cell of the FXIII guide: the reverse guide colour of used over available, which also
// moves the candidate's level and constraint.
RPT_DRG_CELL fxiii_cell(FXIII_REV_STATE& s, std::size_t i, long long used, long long available, FX_FORM form,
                        int green, int orange) {
    RPT_DRG_CELL cell;
    if (form == FX_FORM::PERCENT)
        cell.text = percentage_cell_text(used, available);
    else
        cell.text = rpt_drg_fraction_text(used, available, form == FX_FORM::MLAB ? "" : "  ");
    cell.color = rpt_drg_get_reverse_resource_color(static_cast<int>(i), static_cast<int>(used),
                                                    static_cast<int>(available), green, orange, s.levels,
                                                    s.candidates.constraints);
    return cell;
}

RPT_DRG_ROW fxiii_row(FXIII_REV_STATE& s, const FX_ROW& row) {
    RPT_DRG_ROW r{row.label, " ", nullptr, nullptr};
    if (row.form == FX_FORM::HEADING)
        return r;
    const long long shown = s.design.*(row.design);
    if (row.form == FX_FORM::PERCENT || row.form == FX_FORM::FRACTION || row.form == FX_FORM::MLAB)
        r.design = rpt_drg_get_percentage_text(static_cast<unsigned>(shown), s.design.fxle_resource_count);
    else if (row.form == FX_FORM::NONE_USED && shown == 0)
        r.design = RDB_NONE;
    else
        r.design = decimal(shown);
    r.cell_of = [&s, row](std::size_t i) {
        return fxiii_cell(s, i, s.design.*(row.used), s.capacity[i].*(row.available), row.form, row.green,
                          row.orange);
    };
    return r;
}

} // namespace

void rpt_fxiii_rev_drg_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM design_part,
                                const RPT_FXIII_REV_DRG_COUNTS& counts, RPT_REV_DRG_CANDIDATES& candidates,
                                std::vector<int>& levels,
                                const std::vector<RPT_FXIII_REV_DRG_CANDIDATE>& capacity, bool dump) {
    const std::size_t n = candidates.parts.size();
    FXIII_REV_STATE s{counts, capacity, candidates, levels};
    std::vector<RPT_DRG_ROW> rows = package_rows(design_part, candidates, RDB_TEMPERATURE_GRADE);
    rows[0].size_check = "row_pack_vec.size() == row_pack_c_vec.size()";
    rows[1].size_check = "row_temp_vec.size() == row_temp_c_vec.size()";
    for (const FX_ROW& row : FXIII_REV_ROWS)
        rows.push_back(fxiii_row(s, row));
    for (const FX_CLOCK_ROW& row : FXIII_REV_CLOCK_ROWS)
        rows.push_back({row.label, decimal(counts.*(row.design)),
                        [&s, row](std::size_t i) {
                            return fxiii_cell(s, i, s.design.*(row.design), s.capacity[i].*(row.available),
                                              FX_FORM::COUNT, 100, 100);
                        },
                        nullptr});
    rpt_drg_write_rows(table, rows, n);

    std::vector<std::string> header{RDB_RESOURCE_SP,
                                    std::string(RDB_FIXARAIII) + " " + device_name_of(design_part)};
    std::vector<std::string> constraints;
    std::vector<std::string> compatibility;
    std::vector<RPT_DRG_COLOR> colors;
    for (std::size_t i = 0; i < n; ++i) {
        header.push_back(device_name_of(candidates.parts[i]) + "  ");
        const int c = candidates.constraints[i];
        if (c != 0 && c != 1 && c != 3)
            RPT_FAIL("Unexpected Primary Migration Constraint");
        constraints.push_back(constraint_text(c, RDB_PACKAGE, RDB_RESOURCE));
        const int level = levels[i];
        if (level < 0 || level > 2)
            RPT_FAIL("Unexpected migration compatibility level");
        compatibility.push_back(level == 0 ? RDB_HIGH : level == 1 ? RDB_MEDIUM : RDB_MC_NONE);
        colors.push_back(*LEVEL_FILL[level]);
    }
    if (constraints.size() != n)
        RPT_FAIL("row_pmc_vec.size() == row_pmc_c_vec.size()");
    if (dump)
        rpt_debug("Creating migration compatibility row");
    if (compatibility.size() != colors.size())
        RPT_FAIL("row_mc_vec.size() == row_mc_c_vec.size()");
    add_reverse_summary_rows(table, header, constraints, compatibility, colors);
}

void rpt_rev_drg_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM current,
                          const RPT_REV_DRG_DESIGN_COUNTS& design, RPT_REV_DRG_CANDIDATES& candidates,
                          const std::vector<RPT_REV_DRG_CANDIDATE>& capacity, RPT_REV_DRG_DUMP* dump) {
    std::vector<std::string> header{RDB_RESOURCE_SP,
                                    std::string(RDB_CALVEX) + " " + device_name_of(current) + "   "};
    std::vector<std::string> footnotes;
    if (dump != nullptr)
        dump->assign(10, {});
    CALVEX_REV_STATE s{design, capacity, candidates, footnotes, part_manager().get_lcell_count_of(current),
                       dump};
    std::vector<RPT_DRG_ROW> rows = package_rows(current, candidates, "Temperature Grade  ");
    for (const REV_ROW& row : CALVEX_REV_ROWS)
        rows.push_back(calvex_rev_row(s, row));
    rpt_drg_write_rows(table, rows, candidates.parts.size());
    std::vector<std::string> constraints;
    std::vector<std::string> compatibility;
    for (std::size_t i = 0; i < candidates.parts.size(); ++i) {
        header.push_back(device_name_of(candidates.parts[i]) + "  ");
        const int c = candidates.constraints[i];
        if (c != 0 && c != 1 && c != 3)
            RPT_FAIL("Unexpected migration constraint reason");
        constraints.push_back(constraint_text(c, "Package", "Resource"));
        compatibility.push_back(compatibility_text(candidates.status_colors[i], "High", "Medium", "None"));
    }
    add_reverse_summary_rows(table, header, constraints, compatibility, candidates.status_colors);
    std::string footer;
    for (const std::string& note : footnotes)
        footer += note + "\n";
    table->set_footer(footer);
    table->set_header(rpt_rev_drg_color_legend());
}

// ==== reverse guide collectors ====

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_calvex_reverse_device_resource_guide() {
    const std::time_t start = std::time(nullptr);
    const bool dump = cfg_is_on("rpt_calvex_rev_drg_dump", false);
    RPT_CHECK(m_dev_device != NULL);
    const DEV_BASIC_INFO* basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    RPT_CHECK(m_base_device_family == DEV_FAMILY_CALVEX);
    const std::vector<DEV_PART_ENUM> parts = rpt_rev_drg_list_candidate_parts();
    rpt_debug("Got %d part candidates for reverse DRG", static_cast<int>(parts.size()));
    if (parts.empty()) {
        rpt_debug("Skipping generation of reverse device resource guide");
        elapsed_lines(start);
        return nullptr;
    }
    GEN_STOPWATCH stopwatch(false, 7);
    stopwatch.start();
    rpt_debug("Begin generating reverse device resource guide ...");
    const RPT_REV_DRG_DESIGN_COUNTS design = rpt_rev_drg_count_design_resources(*this);
    RDB_TABLE_OBJECT* table = create_table_object(RDB_CALVEX_REVERSE_DEVICE_RESOURCE_GUIDE);
    const DEV_PART_ENUM current = basic_info->get_part_enum();
    RPT_REV_DRG_CANDIDATES candidates = rpt_rev_drg_select_candidates(parts, current, m_dev_device, dump);
    std::vector<RPT_REV_DRG_CANDIDATE> capacity;
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    for (DEV_PART_ENUM p : candidates.parts)
        capacity.push_back(rpt_rev_drg_read_candidate_capacities(account, p, basic_info, dump));
    DMGR_UTILITY::close_account(account);

    RPT_REV_DRG_DUMP dump_lines;
    rpt_rev_drg_add_rows(table, current, design, candidates, capacity, dump ? &dump_lines : nullptr);
    if (dump)
        for (int element : {261, 260, 259}) {
            const auto& slices = element == 261   ? design.mram_slices
                                 : element == 260 ? design.meab_slices
                                                  : design.seab_slices;
            const char* kind = element == 261 ? "MRAM" : element == 260 ? "MEAB" : "SEAB";
            const auto [total_slices, total_blocks] =
                rpt_rev_drg_get_ram_slice_totals(slices, element, basic_info);
            rpt_debug("Total Velmor II %s slices needed = %d", kind, static_cast<int>(total_slices));
            rpt_debug("Total Velmor II %s blocks needed = %d", kind, static_cast<int>(total_blocks));
        }

    rpt_debug("Done generating reverse device resource guide");
    rpt_debug("calvex_reverse_drg_elapsed_time= %s", stopwatch.lap(7).c_str());
    if (dump) {
        const std::string name = m_facade->get_dump_name();
        for (std::size_t g = 0; g < dump_lines.size(); ++g) {
            rpt_debug(g == 3 ? "calvex_rev_drg_dump %s" : "calvex_rev_drg_dump: %s",
                      dump_lines[g][0].c_str());
            rpt_debug("calvex_rev_drg_dump: %s %s", name.c_str(), dump_lines[g][1].c_str());
            rpt_debug("calvex_rev_drg_c_dump: %s", dump_lines[g][2].c_str());
            rpt_debug("calvex_rev_drg_c_dump: %s %s", name.c_str(), dump_lines[g][3].c_str());
        }
    }
    elapsed_lines(start);
    return table;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_rlx_reverse_device_resource_guide() {
    rpt_debug("Create FPGA Device Resource Guide (DRG) for FXIII");
    const std::time_t start = std::time(nullptr);
    const bool dump = cfg_is_on("fxiii_rev_drg_debug_dump", false);
    RPT_CHECK(m_dev_device != NULL);
    const DEV_BASIC_INFO* fxiii_basic_info = m_dev_device->get_basic_info();
    RPT_CHECK(fxiii_basic_info != NULL);
    RPT_CHECK(m_base_device_family == DEV_FAMILY_RLX);
    const DEV_FX_INFO* fx_info = m_dev_device->get_fx_info();
    RPT_CHECK(fx_info != NULL);
    const DEV_PART_ENUM current = fxiii_basic_info->get_part_enum();
    RDB_TABLE_OBJECT* table = create_table_object(RDB_RLX_REVERSE_DEVICE_RESOURCE_GUIDE);

    rpt_debug("Begin determining migratable Velmor III devices");
    const std::vector<DEV_FAMILY_ENUM> families{static_cast<DEV_FAMILY_ENUM>(51)};
    std::vector<DEV_PART_ENUM> path;
    part_manager().get_migration_path(current, path, true, &families, 16, true);
    rpt_debug("Number of possible Velmor III migratable parts from FXIII part = %d",
              static_cast<int>(path.size()));
    const std::vector<DEV_PART_ENUM> enabled_parts = enabled_migration_parts(m_dev_device);
    RPT_REV_DRG_CANDIDATES candidates;
    for (DEV_PART_ENUM p : path) {
        const bool enabled = contains(enabled_parts, p);
        if (dump) {
            dump_fxiii_part(p);
            if (enabled)
                rpt_debug("migration to this VLIII part has been enabled by user: %s", part_name(p).c_str());
        }
        if (!admit_candidate(candidates, p, enabled)) {
            if (dump)
                rpt_debug("VLIII part %s already exists in list, so do nothing", part_name(p).c_str());
            continue;
        }
        rpt_debug(enabled ? "found a VLIII part that is legal for migration, and enabled by the user: %s"
                          : "found a VLIII part that is legal for migration but not enabled by user: %s",
                  part_name(p).c_str());
        append_candidate(candidates, p, enabled);
    }
    if (candidates.parts.size() != candidates.status_colors.size())
        RPT_FAIL("vliii_parts_to_display.size() == dev_support_color_vec.size()");
    if (candidates.parts.size() != candidates.constraints.size())
        RPT_FAIL("vliii_parts_to_display.size() == pri_migr_constr_vec.size()");
    rpt_debug("Done determining VLIII devices that has been enabled by user for migration");
    std::vector<int> levels;
    for (const RPT_DRG_COLOR& status : candidates.status_colors)
        levels.push_back(rpt_drg_get_color_level(status));

    const RPT_FXIII_REV_DRG_COUNTS design = rpt_fxiii_rev_drg_count_design(*this, dump);

    rpt_debug("Start extracting resources available in all VLIII parts to display");
    std::vector<RPT_FXIII_REV_DRG_CANDIDATE> capacity;
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    const DEV_PART_MANAGER pm;
    for (DEV_PART_ENUM p : candidates.parts) {
        rpt_debug("Start creating device for VLIII part");
        const DEV_DEVICE* vliii_device = DMGR_UTILITY::create_device(account, p);
        RPT_CHECK(vliii_device != 0);
        rpt_debug("Done creating device for VLIII part");
        rpt_debug("Start getting basic info from device for VLIII part");
        if (vliii_device->get_basic_info() == nullptr)
            RPT_FAIL("vliii_basic_info != 0");
        rpt_debug("Done getting basic info from device for VLIII part");
        rpt_debug("Total pin count available in VLIII part = %d", static_cast<int>(pm.get_pin_count_of(p)));
        rpt_debug("User IO count from part mgr available in VLIII part = %d",
                  static_cast<int>(pm.get_io_count_of(p)));
        capacity.push_back(rpt_fxiii_rev_drg_read_candidate(vliii_device, p));
        if (dump)
            dump_fxiii_candidate(p, capacity.back(), element_int2(vliii_device->get_basic_info(), 50));
    }
    DMGR_UTILITY::close_account(account);
    rpt_debug("Done extracting resources available in all VLIII parts to display");
    rpt_debug("Start constructing rows for reverse DRG table");
    if (dump)
        rpt_debug("Creating resources rows");
    rpt_fxiii_rev_drg_add_rows(table, current, design, candidates, levels, capacity, dump);
    table->set_header(rpt_rev_drg_color_legend());
    rpt_debug("Done generating reverse device resource guide");
    const std::time_t end = std::time(nullptr);
    rpt_debug("FXIII Reverse DRG start time: %d", static_cast<int>(start));
    rpt_debug("FXIII Reverse DRG end time: %d", static_cast<int>(end));
    rpt_debug("FXIII Reverse DRG elapsed time: %d", static_cast<int>(end - start));
    return table;
}

// ==== the Calvex forward guide ====

std::int32_t rpt_drg_calvex_user_estimate(std::int64_t logic, std::int64_t dsp_fxles) {
    return static_cast<std::int32_t>(std::ceil(1.15 * static_cast<double>(logic + dsp_fxles)));
}

RPT_DRG_CALVEX_DESIGN_COUNTS rpt_drg_calvex_count_design(const RPT_COLLECTOR& collector,
                                                         RPT_LUTMASK_FXLE_COST_TABLE& table) {
    RPT_DRG_CALVEX_DESIGN_COUNTS d;
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        RPT_FAIL("m_atom_netlist != NULL");
    RPT_CHECK_TEXT(CUT_RAM_UTIL::family_uses_cut_ram_util(collector.get_internal_device_family()),
                   "CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family)");
    DEV_DEVICE* device = collector.get_dev_device();
    const DEV_FX_INFO* fx_info = device->get_fx_info();
    CUT_RPT_ATOM_LOCATIONS locations(netlist);
    locations.get_locations_from_placed_netlist();
    CUT_RPT_ALE_COUNT ale;
    ale.update_ale_counts_from_placement(netlist, locations, DEV_FAMILY_TAVIX, nullptr, false);
    d.half_ales = ale.get_half_ale_count();
    d.user_pins = CUT_RPT_UTILITY::get_user_pins_used(netlist);
    d.dsp_elements = CUT_RPT_UTILITY::get_dsp_mac_elements_used(netlist);
    d.dsp_elements_available = CUT_RPT_UTILITY::get_dsp_mac_elements_available();

    int adder_cost = 4;
    bool adder_read = false;
    const long32 stored = netlist->get_int_attribute(31);
    const bool have_comb = stored != -1;
    if (have_comb)
        d.comb_fxles = static_cast<std::int32_t>(stored);
    const auto [inputs, outputs] = pin_directions(netlist);
    KIND_COUNTERS<std::int32_t> kinds{&d.enhanced_plls, &d.fast_plls,     &d.plls,        &d.dlls,
                                      &d.receivers,     &d.transmitters,  &d.diff_inputs, &d.diff_outputs,
                                      &d.pci_pins,      &d.dq_pins,       &d.dqs_pins,    &d.crc,
                                      &d.asmi,          &d.remote_update, &d.jtag,        122};
    kinds.tavix_io = true;
    std::set<std::pair<int, ulong32>> ram_locations;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        if (atom->is_lcell_comb()) {
            if (have_comb)
                continue;
            if (!adder_read && atom->get_instance_name() != nullptr) {
                adder_cost = read_adder_cost(collector.get_facade(), 4);
                adder_read = true;
            }
            d.comb_fxles += rpt_estimate_fxle_count_for_tavix_lcell(table, atom, adder_cost);
        } else if (atom->is_lcell_ff()) {
            d.register_fxles += rpt_estimate_fxle_count_for_tavix_lcell(table, atom, adder_cost);
        } else if (atom->is_mac_out()) {
            bool dynamic = false;
            d.dsp_fxles += estimate_fxle_count_for_dsp(atom, fx_info, &dynamic);
            d.has_dynamic_dsp = d.has_dynamic_dsp || dynamic;
        } else if (atom->is_ram()) {
            const RAM_BLOCK_SEEN block = see_ram_block(device, atom, ram_locations);
            if (!block.first)
                rpt_debug("DRG found packed RAM block already accounted for");
            else
                add_ram_block(block, {&d.m512_blocks, &d.m4k_blocks, &d.mram_blocks},
                              {&d.initialized_m512, &d.initialized_m4k, &d.initialized_mram});
        } else {
            count_atom_kind(atom, inputs, outputs, kinds);
        }
    }
    return d;
}

namespace {

constexpr std::size_t CALVEX_CANDIDATES = 7;

using FWD_COUNT = std::int32_t RPT_DRG_CALVEX_DESIGN_COUNTS::*;

// How a resource row of the Calvex forward guide colours an enabled candidate's cell.
enum class FWD_RULE {
    PINS,    // percentage against the row's thresholds; green where the design migrates to the candidate
    COUNT,   // the count against the row's thresholds
    CHANNEL, // red when more are used than offered
    CONFIG,  // red from the row's limit of used blocks on
};

struct FWD_ROW {
    const char* label;
    FWD_COUNT used;
    FWD_COUNT more_used; // added to used (the M512 blocks of the M4K/M512 row)
    unsigned resource;   // the resource table's row
    FWD_RULE rule;
    int config_limit;
    int dump_group; // 2 to 8
    const char* dump_key;
};

using FC = RPT_DRG_CALVEX_DESIGN_COUNTS;
const FWD_ROW CALVEX_FWD_ROWS[] = {
    {RDB_PINS_SP, nullptr, nullptr, 20, FWD_RULE::COUNT, 0, 0, nullptr},
    {RDB_TOTAL_SP, &FC::user_pins, nullptr, 1, FWD_RULE::PINS, 0, 2, "pins_total"},
    {RDB_DIFF_INPUT_SP, &FC::diff_inputs, nullptr, 2, FWD_RULE::PINS, 0, 3, "pins_i_lvds"},
    {RDB_DIFF_OUTPUT_SP, &FC::diff_outputs, nullptr, 3, FWD_RULE::PINS, 0, 3, "pins_o_lvds"},
    {RDB_PCI_SP, &FC::pci_pins, nullptr, 4, FWD_RULE::PINS, 0, 4, "pins_pci"},
    {RDB_DQ_SP, &FC::dq_pins, nullptr, 5, FWD_RULE::PINS, 0, 4, "pins_dq"},
    {RDB_DQS_SP, &FC::dqs_pins, nullptr, 6, FWD_RULE::PINS, 0, 4, "pins_dqs"},
    {RDB_MEMORY_SP, nullptr, nullptr, 20, FWD_RULE::COUNT, 0, 0, nullptr},
    {RDB_MRAM, &FC::mram_blocks, nullptr, 7, FWD_RULE::COUNT, 0, 5, "mram"},
    {RDB_MEAB_SEAB, &FC::m4k_blocks, &FC::m512_blocks, 8, FWD_RULE::COUNT, 0, 5, "meab"},
    {RDB_PLLS_SP, nullptr, nullptr, 20, FWD_RULE::COUNT, 0, 0, nullptr},
    {RDB_ENHANCED_SP, &FC::enhanced_plls, nullptr, 9, FWD_RULE::COUNT, 0, 6, "epll"},
    {RDB_FAST_SP, &FC::fast_plls, nullptr, 10, FWD_RULE::COUNT, 0, 6, "fpll"},
    {RDB_DLLS_SP, &FC::dlls, nullptr, 11, FWD_RULE::COUNT, 0, 7, "dll"},
    {RDB_SERDES_SP, nullptr, nullptr, 20, FWD_RULE::COUNT, 0, 0, nullptr},
    {RDB_RX_SP, &FC::receivers, nullptr, 12, FWD_RULE::CHANNEL, 0, 7, "rx"},
    {RDB_TX_SP, &FC::transmitters, nullptr, 13, FWD_RULE::CHANNEL, 0, 7, "tx"},
    {RDB_CONFIG_SP, nullptr, nullptr, 20, FWD_RULE::COUNT, 0, 0, nullptr},
    {RDB_CRC_SP, &FC::crc, nullptr, 14, FWD_RULE::CONFIG, 1, 8, "crc"},
    {RDB_ASMI_SP, &FC::asmi, nullptr, 15, FWD_RULE::CONFIG, 1, 8, "asmi"},
    {RDB_RU_SP, &FC::remote_update, nullptr, 16, FWD_RULE::CONFIG, 1, 8, "ru"},
    {RDB_JTAG_SP, &FC::jtag, nullptr, 17, FWD_RULE::CONFIG, 2, 8, "jtag"},
};

// Primary migration constraints of a candidate column.
enum : int { FWD_PACKAGE = 0, FWD_RESOURCE = 1, FWD_UNSUPPORTED = 2, FWD_NO_CONSTRAINT = 3 };

// The Calvex forward guide's state while its rows are built: per candidate the column colour (filled),
// the constraint and whether the design is fitted with migration to it.
struct CALVEX_FWD_STATE {
    const RPT_DRG_CALVEX_DESIGN_COUNTS& design;
    const RPT_DRG_CALVEX_DATA& resources;
    std::int32_t user_estimate;
    DEV_PART_ENUM current;
    std::vector<RPT_DRG_COLOR> column = std::vector<RPT_DRG_COLOR>(CALVEX_CANDIDATES, RPT_DRG_COLOR_RED_FILL);
    std::vector<int> constraint = std::vector<int>(CALVEX_CANDIDATES, FWD_PACKAGE);
    std::vector<bool> fitted = std::vector<bool>(CALVEX_CANDIDATES, false);
    DEV_PART_ENUM partner = DEV_PART_INVALID;
    bool any_on_path = false;
    std::vector<std::string> footnotes{};
    RPT_REV_DRG_DUMP* dump = nullptr;
};

std::string add_footnote(CALVEX_FWD_STATE& s, int text) {
    const std::string mark(s.footnotes.size() + 1, '*');
    s.footnotes.push_back(mark + rpt_drg_guide_text(text));
    return mark;
}

const char* color_letter(const RPT_DRG_COLOR& color) {
    const int level = rpt_drg_get_color_level(color);
    return level == 0 ? "g " : level == 1 ? "o " : "r ";
}

// Raises a candidate's column to the cell's colour; whether it was raised.
bool raise_calvex_column(CALVEX_FWD_STATE& s, std::size_t i, const RPT_DRG_COLOR& cell, int constraint) {
    if (rpt_drg_get_color_level(cell) <= rpt_drg_get_color_level(s.column[i]))
        return false;
    s.column[i] = rpt_drg_get_background_color(cell);
    s.constraint[i] = constraint;
    return true;
}

RPT_DRG_ROW calvex_package_row(CALVEX_FWD_STATE& s) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        RPT_FAIL("device!=0");
    const std::vector<DEV_PART_ENUM> migration_list = enabled_migration_parts(device);
    const std::vector<DEV_FAMILY_ENUM> families{DEV_FAMILY_CALVEX};
    std::vector<DEV_PART_ENUM> path;
    part_manager().get_migration_path(s.current, path, true, &families, 16, true);
    const auto matches = [](const std::vector<DEV_PART_ENUM>& parts, DEV_PART_ENUM part, DEV_PART_ENUM* hit) {
        bool found = false;
        for (DEV_PART_ENUM p : parts)
            if (rpt_drg_parts_match(p, part, false, false)) {
                found = true;
                if (hit != nullptr)
                    *hit = p;
            }
        return found;
    };
    return {RDB_PACKAGE, rpt_drg_get_package_text(s.current) + "  ",
            [&s, path, migration_list, matches](std::size_t i) {
                const DEV_PART_ENUM part = rpt_drg_get_display_part(static_cast<int>(i));
                int level = 2;
                if (matches(path, part, nullptr)) {
                    s.any_on_path = true;
                    DEV_PART_ENUM listed = DEV_PART_INVALID;
                    level = matches(migration_list, part, &listed) ? 0 : 1;
                    if (level == 0)
                        s.partner = listed;
                }
                s.column[i] = *LEVEL_FILL[level];
                s.constraint[i] = level == 0 ? FWD_NO_CONSTRAINT : FWD_PACKAGE;
                s.fitted[i] = level == 0;
                return RPT_DRG_CELL{rpt_drg_get_display_package_text(static_cast<int>(i)) + "  ",
                                    *LEVEL_TEXT[level]};
            },
            [&s](const std::string& label) {
                return label + (s.any_on_path ? std::string() : add_footnote(s, 7)) + "  ";
            }};
}

// The DSP colour of a candidate: against the DSP blocks of the FPGA parts of its size and the next.
RPT_DRG_COLOR calvex_dsp_color(std::int32_t used, std::size_t i) {
    if (used > rpt_drg_get_next_companion_dsp_block_count(static_cast<unsigned>(i)))
        return RPT_DRG_COLOR_RED_TEXT;
    if (used > rpt_drg_get_companion_dsp_block_count(static_cast<unsigned>(i)))
        return RPT_DRG_COLOR_ORANGE_TEXT;
    return RPT_DRG_COLOR_GREEN_TEXT;
}

RPT_DRG_COLOR worse_of(const RPT_DRG_COLOR& a, const RPT_DRG_COLOR& b) {
    return rpt_drg_get_color_level(b) > rpt_drg_get_color_level(a) ? b : a;
}

RPT_DRG_ROW calvex_logic_row(CALVEX_FWD_STATE& s) {
    return {RDB_LOGIC, RDB_NONE,
            [&s](std::size_t i) {
                const RPT_DRG_CALVEX_DATA& r = s.resources;
                const std::int32_t n = r.m_capacity[0][i];
                rpt_debug("resource_count is %d", n);
                const std::int32_t u = s.user_estimate;
                rpt_debug("fxle_logic_count_user is %d", u);
                rpt_debug("fxle_logic_count_reserved is %d", r.m_capacity[18][i]);
                rpt_debug("reservation multiplier is %d", r.m_capacity[19][i]);
                const std::int32_t reserve =
                    rpt_drg_reserved_logic(r.m_capacity[18][i], r.m_capacity[19][i], u, n);
                rpt_debug("Final fxle_logic_count_reserved is %d", reserve);
                const std::int64_t fxcells = static_cast<std::int64_t>(u) + reserve;
                const DEV_PART_ENUM part = rpt_drg_get_display_part(static_cast<int>(i));
                rpt_debug("DRG estimated FXCell count for %s = %d", part_name(part).c_str(),
                          static_cast<int>(fxcells));
                RPT_DRG_CELL cell{percentage_cell_text(fxcells, n) + "  ",
                                  fxcells >= 1 ? RPT_DRG_COLOR_RED_TEXT : RPT_DRG_COLOR_GREEN_TEXT};
                if (n > 0)
                    cell.color =
                        rpt_drg_get_resource_color(0, static_cast<int>(fxcells), n, static_cast<int>(i),
                                                   r.m_green_threshold[0][i], r.m_orange_threshold[0][i]);
                cell.color = worse_of(cell.color, calvex_dsp_color(s.design.dsp_elements, i));
                bool diagonal = false;
                if (is_real_part(s.partner) && rpt_drg_parts_match(s.partner, part, false, false)) {
                    rpt_debug("Diagonal migration check: fpga = %s, fxii = %s", part_name(s.current).c_str(),
                              part_name(s.partner).c_str());
                    diagonal = rpt_drg_has_diagonal_migration(s.current, {s.partner});
                    if (diagonal) {
                        rpt_debug("Diagonal migration path, warning level orange");
                        cell.color = worse_of(cell.color, RPT_DRG_COLOR_ORANGE_TEXT);
                    }
                }
                const bool dynamic = s.design.has_dynamic_dsp;
                if (dynamic)
                    cell.color = RPT_DRG_COLOR_RED_TEXT;
                const int constraint = dynamic ? FWD_UNSUPPORTED : diagonal ? FWD_PACKAGE : FWD_RESOURCE;
                if (raise_calvex_column(s, i, cell.color, constraint)) {
                    if (!dynamic && diagonal)
                        rpt_debug("Diagonal migration path, mig constraint is PACKAGE");
                } else if (dynamic) {
                    s.constraint[i] = FWD_UNSUPPORTED;
                }
                if (s.dump != nullptr) {
                    std::array<std::string, 4>& g = (*s.dump)[1];
                    g[0] += "logic_usage ";
                    g[1] += cell.text.substr(0, cell.text.size() - 2) + " ";
                    g[2] += "logic_usage_c ";
                    g[3] += color_letter(cell.color);
                }
                return cell;
            },
            [&s](const std::string& label) {
                if (s.dump != nullptr) {
                    std::array<std::string, 4>& g = (*s.dump)[1];
                    g[0] += "half_ales dsp ";
                    g[1] += decimal(s.design.half_ales) + " " + decimal(s.design.dsp_elements) + " ";
                }
                return label + (s.design.has_dynamic_dsp ? add_footnote(s, 1) : std::string()) + "  ";
            }};
}

// Whether a PLL row carries the PLL footnote: some candidate offers PLLs enough in all, but too few of
// the row's kind.
bool calvex_pll_row_marked(const CALVEX_FWD_STATE& s, unsigned resource) {
    const RPT_DRG_CALVEX_DESIGN_COUNTS& d = s.design;
    bool flag = false;
    for (std::size_t i = 0; i < CALVEX_CANDIDATES; ++i) {
        const std::int32_t enhanced = s.resources.m_capacity[9][i];
        const std::int32_t fast = s.resources.m_capacity[10][i];
        if (static_cast<std::int64_t>(d.enhanced_plls) + d.fast_plls >
            static_cast<std::int64_t>(enhanced) + fast)
            continue;
        const bool enhanced_over = d.enhanced_plls > enhanced;
        const bool fast_over = d.fast_plls > fast;
        if (resource == 9) {
            if (enhanced_over)
                flag = true;
            else if (fast_over)
                flag = false;
        } else if (enhanced_over || fast_over) {
            flag = fast_over;
        }
    }
    return flag;
}

RPT_DRG_ROW calvex_resource_row(CALVEX_FWD_STATE& s, const FWD_ROW& row) {
    RPT_DRG_ROW r{row.label, "", nullptr, nullptr};
    if (row.used == nullptr)
        return r;
    const RPT_DRG_CALVEX_DESIGN_COUNTS& d = s.design;
    const std::int32_t used = d.*(row.used) + (row.more_used != nullptr ? d.*(row.more_used) : 0);
    r.design = decimal(used);
    const bool initialized = (row.resource == 7 && d.initialized_mram > 0) ||
                             (row.resource == 8 && d.initialized_m4k + d.initialized_m512 > 0);
    r.cell_of = [&s, row, used, initialized](std::size_t i) {
        const RPT_DRG_CALVEX_DATA& res = s.resources;
        const std::int32_t n = res.m_capacity[row.resource][i];
        RPT_DRG_CELL cell{rpt_drg_fraction_text(used, n), RPT_DRG_COLOR_GREEN_TEXT};
        const auto thresholds = [&] {
            return rpt_drg_get_resource_color(static_cast<int>(row.resource), used, n, static_cast<int>(i),
                                              res.m_green_threshold[row.resource][i],
                                              res.m_orange_threshold[row.resource][i]);
        };
        switch (row.rule) {
        case FWD_RULE::PINS:
        case FWD_RULE::COUNT:
            cell.color = used < 1 ? RPT_DRG_COLOR_GREEN_TEXT : RPT_DRG_COLOR_RED_TEXT;
            if (n > 0)
                cell.color = thresholds();
            if (row.rule == FWD_RULE::PINS && s.fitted[i])
                cell.color = RPT_DRG_COLOR_GREEN_TEXT;
            break;
        case FWD_RULE::CHANNEL:
            cell.color = used > n ? RPT_DRG_COLOR_RED_TEXT : RPT_DRG_COLOR_GREEN_TEXT;
            break;
        case FWD_RULE::CONFIG:
            cell.color = used >= row.config_limit ? RPT_DRG_COLOR_RED_TEXT : RPT_DRG_COLOR_GREEN_TEXT;
            break;
        }
        if (row.resource == 8 && s.design.m512_blocks > 0)
            cell.color = worse_of(cell.color, RPT_DRG_COLOR_ORANGE_TEXT);
        if (initialized)
            cell.color = RPT_DRG_COLOR_RED_TEXT;
        if (!raise_calvex_column(s, i, cell.color, initialized ? FWD_UNSUPPORTED : FWD_RESOURCE) &&
            initialized)
            s.constraint[i] = FWD_UNSUPPORTED;
        if (s.dump != nullptr) {
            std::array<std::string, 4>& g = (*s.dump)[static_cast<std::size_t>(row.dump_group)];
            g[0] += std::string(row.dump_key) + " ";
            g[1] += decimal(used) + "_/_" + decimal(n) + " ";
            g[2] += std::string(row.dump_key) + "_c ";
            g[3] += color_letter(cell.color);
        }
        return cell;
    };
    if (row.resource == 7)
        r.label_of = [&s, initialized](const std::string& label) {
            return label + (initialized ? add_footnote(s, 5) : std::string()) + "  ";
        };
    else if (row.resource == 8)
        r.label_of = [&s, initialized](const std::string& label) {
            std::string marks = s.design.m512_blocks > 0 ? add_footnote(s, 4) : std::string();
            if (initialized)
                marks += (marks.empty() ? "" : ",") + add_footnote(s, 5);
            return label + marks + "  ";
        };
    else if (row.resource == 9 || row.resource == 10)
        r.label_of = [&s, row](const std::string& label) {
            return label + (calvex_pll_row_marked(s, row.resource) ? add_footnote(s, 2) : std::string()) +
                   "  ";
        };
    return r;
}

const char* calvex_constraint_text(int constraint) {
    switch (constraint) {
    case FWD_PACKAGE:
        return "Package";
    case FWD_RESOURCE:
        return "Resource";
    case FWD_UNSUPPORTED:
        return "Unsupported feature";
    case FWD_NO_CONSTRAINT:
        return " ";
    default:
        RPT_FAIL("Unexpected migration constraint reason");
    }
}

} // namespace

DEV_PART_ENUM rpt_drg_calvex_add_rows(RDB_TABLE_OBJECT* table, DEV_PART_ENUM current,
                                      const RPT_DRG_CALVEX_DESIGN_COUNTS& design,
                                      const RPT_DRG_CALVEX_DATA& resources, RPT_REV_DRG_DUMP* dump) {
    const std::int64_t logic = static_cast<std::int64_t>(design.comb_fxles) + design.register_fxles;
    const std::int32_t user = rpt_drg_calvex_user_estimate(logic, design.dsp_fxles);
    const std::int64_t buffers = user - design.dsp_fxles - logic;
    if (dump != nullptr) {
        dump->assign(10, {});
        // The design's FXLEs split by kind: shares of the estimate, or the raw numbers without one.
        const bool shares = user >= 1;
        const std::pair<const char*, std::int64_t> split[] = {{"num_fxles_logic", logic},
                                                              {"num_fxles_comb", design.comb_fxles},
                                                              {"num_fxles_ff", design.register_fxles},
                                                              {"num_fxles_dsp", design.dsp_fxles},
                                                              {"num_fxles_buffers", buffers}};
        for (const auto& [key, value] : split) {
            (*dump)[0][0] += std::string(key) + (shares ? "_pct " : " ");
            (*dump)[0][1] += decimal(shares ? value * 100 / user : value) + " ";
        }
    }
    rpt_debug("fxle logic count (combs, ffs, no buffers, no dsps) is %d", static_cast<int>(logic));
    rpt_debug("fxle_combs count is %d", design.comb_fxles);
    rpt_debug("fxle_ffs count is %d", design.register_fxles);
    rpt_debug("fxle_dsps count is %d", design.dsp_fxles);
    rpt_debug("fxle_buffer count is %d", static_cast<int>(buffers));

    CALVEX_FWD_STATE s{design, resources, user, current};
    s.dump = dump;
    std::vector<RPT_DRG_ROW> rows{calvex_package_row(s), calvex_logic_row(s)};
    const auto none_cells = [](std::size_t) { return RPT_DRG_CELL{RDB_NONE, RPT_DRG_COLOR_DEFAULT}; };
    rows.push_back({RDB_LOGIC_CELLS_SP, decimal(design.half_ales), none_cells, nullptr});
    rows.push_back(
        {RDB_DSP_ELEMS_SP, decimal(design.dsp_elements) + "  ", none_cells, [&s](const std::string& label) {
             const RPT_DRG_CALVEX_DESIGN_COUNTS& d = s.design;
             const bool hard =
                 d.dsp_elements > 0 && d.dsp_elements_available > 0 &&
                 100 * static_cast<std::int64_t>(d.dsp_elements) / d.dsp_elements_available >= 50;
             return label + (hard ? add_footnote(s, 8) : std::string()) + "  ";
         }});
    for (const FWD_ROW& row : CALVEX_FWD_ROWS)
        rows.push_back(calvex_resource_row(s, row));
    rpt_drg_write_rows(table, rows, CALVEX_CANDIDATES);

    std::vector<std::string> header{RDB_RESOURCE_SP,
                                    std::string(RDB_VELMORII) + " " + device_name_of(current) + "   "};
    std::vector<std::string> constraints;
    std::vector<std::string> compatibility;
    for (std::size_t i = 0; i < CALVEX_CANDIDATES; ++i) {
        header.push_back(device_name_of(rpt_drg_get_display_part(static_cast<int>(i))) + "  ");
        constraints.push_back(calvex_constraint_text(s.constraint[i]));
        compatibility.push_back(compatibility_text(s.column[i], "High", "Medium", "None"));
        if (dump != nullptr) {
            (*dump)[9][0] += "migr_comp ";
            (*dump)[9][1] += compatibility.back() + " ";
            (*dump)[9][2] += "migr_comp_c ";
            (*dump)[9][3] += color_letter(s.column[i]);
        }
    }
    add_reverse_summary_rows(table, header, constraints, compatibility, s.column);
    std::string footer;
    for (const std::string& note : s.footnotes)
        footer += note + "\n";
    table->set_footer(footer);
    table->set_header(rpt_drg_get_color_legend());
    return s.partner;
}

RDB_OBJECT* RPT_COLLECTOR::collect_calvex_device_resource_guide() {
    const std::time_t start = std::time(nullptr);
    const DEV_BASIC_INFO* basic_info = m_dev_device != nullptr ? m_dev_device->get_basic_info() : nullptr;
    RPT_CHECK(basic_info != NULL);
    RPT_CHECK(m_base_device_family == DEV_FAMILY_TAVIX);
    bool installed = rpt_drg_build_calvex_display_list();
    const DEV_PART_MANAGER parts;
    for (int i = 0; installed && i < static_cast<int>(CALVEX_CANDIDATES); ++i) {
        const DEV_PART_ENUM part = rpt_drg_get_display_part(i);
        installed = parts.device_is_installed(parts.get_device_of(part), part);
    }
    if (!installed) {
        rpt_debug("Fixara II Device Resource Guide generation skipped - calvex devices not installed.");
        elapsed_lines(start);
        return nullptr;
    }
    // The Tavix devices carry the structured-ASIC cells that price their DSPs; a device without them (a
    // design's device that is not a Tavix one) prices every DSP at no FXLEs, and the guide goes on.
    if (m_dev_device->get_fx_info() == nullptr)
        rpt_debug("The device has no structured-ASIC cells: its DSP elements count no FXLEs");
    GEN_STOPWATCH stopwatch(false, 7);
    stopwatch.start();
    RPT_LUTMASK_FXLE_COST_TABLE cost_table;
    const RPT_CALVEX_RESOURCE_TABLE resources(m_device_info);
    rpt_debug("calvex_drg_elapsed_time after calvex resource table creation = %s", stopwatch.lap(7).c_str());
    rpt_debug("calvex_drg_elapsed_time before FXLE count= %s", stopwatch.lap(7).c_str());
    const RPT_DRG_CALVEX_DESIGN_COUNTS design = rpt_drg_calvex_count_design(*this, cost_table);
    rpt_debug("calvex_drg_elapsed_time after FXLE count= %s", stopwatch.lap(7).c_str());
    m_atom_netlist->set_int_attribute(31, static_cast<long32>(design.comb_fxles));
    rpt_debug("Setting estimated FXLE Comb Count to %d", design.comb_fxles);

    const bool dump = cfg_is_on("rpt_calvex_dsg_dump", false);
    RPT_REV_DRG_DUMP dump_lines;
    RDB_TABLE_OBJECT* table = create_table_object(RDB_CALVEX_DEVICE_RESOURCE_GUIDE);
    const DEV_PART_ENUM current = basic_info->get_part_enum();
    const DEV_PART_ENUM partner =
        rpt_drg_calvex_add_rows(table, current, design, resources.data(), dump ? &dump_lines : nullptr);
    rpt_debug("calvex_drg_elapsed_time= %s", stopwatch.lap(7).c_str());
    for (const std::array<std::string, 4>& group : dump_lines) {
        rpt_debug("calvex_dsg_dump: %s", group[0].c_str());
        rpt_debug("calvex_dsg_dump: %s", group[1].c_str());
        rpt_debug("calvex_dsg_c_dump: %s", group[2].c_str());
        rpt_debug("calvex_dsg_c_dump: %s", group[3].c_str());
    }
    if (is_real_part(partner))
        CUT_RPT_UTILITY::cut_rpt_generate_calvex_warning(part_name(current), part_name(partner));
    elapsed_lines(start);
    return table;
}

// ==== panel collectors ====

namespace {

// The rows of the RLX-style guide after the logic rows: (label, resource index); index 20 rows are
// section headings. transceiver marks the rows of family variant 7 alone.
struct GUIDE_ROW {
    const char* label;
    unsigned index;
    bool transceiver;
};

const GUIDE_ROW GUIDE_ROWS[] = {
    {RDB_PINS_SP, 20, false},       {RDB_TOTAL_SP, 1, false},        {RDB_IO_HSSI, 29, true},
    {RDB_DIFF_INPUT_SP, 2, false},  {RDB_DIFF_OUTPUT_SP, 3, false},  {RDB_PCI_SP, 4, false},
    {RDB_DQ_SP, 5, false},          {RDB_DQS_SP, 6, false},          {RDB_MEMORY_SP, 20, false},
    {RDB_M144K_SP, 7, false},       {RDB_M9K_SP, 8, false},          {RDB_PLLS_SP, 20, false},
    {RDB_ENHANCED_SP, 9, false},    {RDB_FAST_SP, 10, false},        {RDB_DLLS_SP, 11, false},
    {RDB_SERDES_SP, 20, false},     {RDB_RX_SP, 12, false},          {RDB_TX_SP, 13, false},
    {RDB_CONFIG_SP, 20, false},     {RDB_CRC_SP, 14, false},         {RDB_ASMI_SP, 15, false},
    {RDB_RU_SP, 16, false},         {RDB_JTAG_SP, 17, false},        {RDB_Control_SP, 21, false},
    {RDB_Clock_SP, 20, false},      {RDB_Global_CLK, 22, false},     {RDB_Quadrant_CLK, 23, false},
    {RDB_Periphery_CLK, 24, false}, {RDB_DRG_GXB_CHANNEL, 20, true}, {RDB_DRG_GXB_TRANSMITTER, 20, true},
    {RDB_DRG_GXB_PMA, 30, true},    {RDB_DRG_GXB_PCS, 31, true},     {RDB_DRG_GXB_RECEIVER, 20, true},
    {RDB_DRG_GXB_PMA, 32, true},    {RDB_DRG_GXB_PCS, 33, true},     {RDB_DRG_HIP, 34, true},
    {RDB_DRG_LC_PLL, 35, true},     {RDB_DRG_CMU_PLL, 36, true},
};

} // namespace

RDB_OBJECT* RPT_COLLECTOR::collect_fx_device_resource_guide() {
    const std::time_t start = std::time(nullptr);
    RPT_CHECK(m_device_info->enable_display_rlx_style_drg_info_reporting());
    RDB_TABLE_OBJECT* table = nullptr;
    {
        RPT_DRG_GUIDE guide(m_dev_device, m_facade, m_device_info);
        const DEV_PART_ENUM part = m_dev_device->get_basic_info()->get_part_enum();
        const bool transceivers = part_manager().get_family_variant_of(part) == 7;
        if (!guide.data().m_has_candidates) {
            rpt_debug("Fixara Device Resource Guide is not generated - Fixara devices are not installed");
        } else {
            guide.collect_design_counts(m_atom_netlist, m_internal_device_family, m_dev_device);
            table = create_table_object(RDB_FX_DEVICE_RESOURCE_GUIDE);
            guide.data().m_table = table;
            guide.add_package_row(m_dev_device);
            guide.add_logic_rows();
            for (const GUIDE_ROW& row : GUIDE_ROWS)
                if (transceivers || !row.transceiver)
                    guide.add_resource_row(row.label, row.index);
            guide.add_migration_constraint_row();
            guide.add_migration_compatibility_row();
            guide.add_header_row(m_base_device_family);
            std::string footer;
            for (const std::string& note : guide.data().m_notes)
                footer += note + "\n";
            table->set_footer(footer);
            table->set_header(rpt_drg_get_color_legend());
        }
        const std::time_t end = std::time(nullptr);
        rpt_debug("DRG Elapsed Time: %d", static_cast<int>(end - start));
        rpt_debug("Start_Time: %d  End_Time: %d DRG Elapsed Time: %d", static_cast<int>(start),
                  static_cast<int>(end), static_cast<int>(end - start));
        if (cfg_is_on("test_rlx_drg", false))
            guide.dump_for_test();
    }
    return table;
}

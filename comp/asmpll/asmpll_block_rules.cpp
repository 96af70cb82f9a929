// The table of what the PLL and clock-network atoms of each family can take, and its one check (see
// asmpll_block_rules.h).
#define ASMPLL_SOURCE "comp/asmpll/asmpll_block_rules"
#include "asmpll_util.h"

#include "asmpll_block_rules.h"
#include "asmpll_checks.h"
#include "asmpll_fpll.h"
#include "asmpll_outputs.h"

#include "asmcc_chip_model_export.h"
#include "bitsbase/asmdb_die.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <string>

namespace {

using asmpll::P;
using asmpll::PORT_CLK;

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
// The clock buffers of this implementation are left to the routing: the model does not read their input.
constexpr int PHYS_IMPL_ROUTED_CLKBUF = 49;

void external_clock_path(CDB_ATOM_NODE* atom) {
    if (atom->is_pll_extclk_output())
        asmpll_check_external_clock_output(atom);
}

void velmorv_lvds_clocks(CDB_ATOM_NODE* atom) {
    if (atom->is_lvds_rx() || atom->is_lvds_tx())
        asmpll_check_velmorv_lvds_clocks(atom);
}

// A clock buffer's clock input (69[0]) takes a routed clock or VCC; GND is not a clock it can buffer.
void clock_buffer_input(CDB_ATOM_NODE* atom) {
    if (!atom->is_clkbuf() || cfg_is_on("asmpll_skip_processing_vlv_clkbuf", false))
        return;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    if (die != nullptr && static_cast<int>(die->get_phys_impl_enum(atom->get_location_index(), 0)) ==
                              PHYS_IMPL_ROUTED_CLKBUF)
        return;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(PORT_CLK), 0);
    if (iterm != nullptr && iterm->is_connected() && iterm->is_gnd())
        asmpll_refuse_atom(atom, "the clock buffer's clock input (input port 69[0]) is tied to GND; a clock "
                                 "buffer takes a routed clock or VCC");
}

constexpr int BLOCK_PLL = 375;
constexpr int BLOCK_FPLL = 371;

// The group index of a placed atom's block of the type, by the relation; -1 when it has none.
long32 group_of(const CDB_ATOM_NODE* atom, int block_type, const std::string& relation) {
    if (atom == nullptr || atom->get_location_index() == NOT_PLACED)
        return -1;
    const long32 block = ASM_MODEL::s_chip_model->get_index(atom->get_location_index(),
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type));
    return block < 0 ? -1 : ASM_MODEL::s_die->convert_index(block, &relation);
}

// A counter's VCO input feeds its counter group from the VCO buffer of one fractional PLL group: 6958
// from group 0, 6959 from group 1. Held for a VCO-buffer enable group (own types 3324 to 3327) the
// database lists, over the placed counters of the groups it feeds; a database that lists none takes any
// fractional PLL there.
void counter_vco_inputs(const ASMPLL_LISTED_GROUP& listed) {
    long32 first = 0, last = 0, fpll_group = 0;
    int port = 0;
    const CDB_ATOM_NETLIST* netlist = listed.chip != nullptr ? listed.chip->get_atom_netlist() : nullptr;
    if (netlist == nullptr || ASM_MODEL::s_chip_model == nullptr || ASM_MODEL::s_die == nullptr ||
        !asmpll_vco_buffer_row(listed.own_type, &first, &last, &port, &fpll_group))
        return;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pll_output_counter())
            continue;
        const long32 counter_group = group_of(atom, BLOCK_PLL, ASMPLL_CCNT_GROUP_RELATION);
        if (counter_group < first || counter_group > last)
            continue;
        const CDB_ATOM_ITERM* vco = atom->get_input_term_by_type(P(port), 0);
        const CDB_ATOM_OTERM* source = vco == nullptr || !vco->is_connected() ? nullptr : vco->get_source();
        const CDB_ATOM_NODE* fpll = source == nullptr ? nullptr : source->get_my_node();
        const std::string input = "its VCO input (input port " + std::to_string(port) + "[0])";
        if (vco != nullptr && vco->is_connected() && (fpll == nullptr || !fpll->is_fractional_pll()))
            asmpll_refuse_atom(atom,
                               input + " is driven by " +
                                   (fpll == nullptr ? std::string("a constant") : asmpll_atom_words(fpll)) +
                                   ", not by a fractional PLL; input " + std::to_string(port) +
                                   " takes the VCO of fractional PLL group " + std::to_string(fpll_group));
        if (fpll == nullptr)
            continue;
        const long32 group = group_of(fpll, BLOCK_FPLL, ASMPLL_FPLL_GROUP_RELATION);
        if (group != fpll_group)
            asmpll_refuse_atom(atom,
                               input + " is driven by " + asmpll_atom_words(fpll) +
                                   (group >= 0 ? " of fractional PLL group " + std::to_string(group)
                                               : std::string(", which sits in no fractional PLL group")) +
                                   "; input " + std::to_string(port) + " takes the VCO of group " +
                                   std::to_string(fpll_group));
    }
}

// The base families the module assembles: Velmor V (48), Sundra V and Pellix V (8).
const std::vector<ASMPLL_BLOCK_RULE> RULES = {
    {"external_clock_path",
     {48, 8},
     "Velmor V, Sundra V, Pellix V",
     "an external clock output follows back over the counters its settings name to its fractional PLL",
     external_clock_path},
    {"velmorv_lvds_clocks",
     {48},
     "Velmor V",
     "an LVDS receiver's and transmitter's clocks come from PLL LVDS and DPA outputs on the LVDS clock lines",
     velmorv_lvds_clocks},
    {"clock_buffer_input",
     {48, 8},
     "Velmor V, Sundra V, Pellix V",
     "a clock buffer's clock input is a routed clock or VCC, not GND",
     clock_buffer_input},
    {"counter_vco_inputs",
     {48, 8},
     "Velmor V, Sundra V, Pellix V",
     "a counter's VCO input takes the fractional PLL of the group the database's VCO buffer for it names",
     nullptr,
     counter_vco_inputs},
};

} // namespace

const std::vector<ASMPLL_BLOCK_RULE>& asmpll_block_rules() {
    return RULES;
}

void asmpll_check_block_rules(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    if (netlist == nullptr)
        return;
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    for (const ASMPLL_BLOCK_RULE& rule : RULES) {
        if (rule.check == nullptr ||
            std::find(rule.families.begin(), rule.families.end(), family) == rule.families.end())
            continue;
        for (CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && atom->get_location_index() != NOT_PLACED)
                rule.check(atom);
    }
}

void asmpll_check_listed_group_rules(const CDB_CHIP_DB_ENTRY* chip, int own_type) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    const ASMPLL_LISTED_GROUP listed{chip, own_type};
    for (const ASMPLL_BLOCK_RULE& rule : RULES)
        if (rule.check_listed != nullptr &&
            std::find(rule.families.begin(), rule.families.end(), family) != rule.families.end())
            rule.check_listed(listed);
}

// The table of what the PLL and clock-network atoms of each family can take, and its one check (see
// asmpll_block_rules.h).
#define ASMPLL_SOURCE "comp/asmpll/asmpll_block_rules"
#include "asmpll_util.h"

#include "asmpll_block_rules.h"
#include "asmpll_checks.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_die.h"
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
constexpr int BLOCK_FPLL = 371;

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

// A counter's VCO inputs come from the fractional PLL of their own group: 6958 from group 0, 6959 from
// group 1 (the VCO buffers of a counter are wired so).
void counter_vco_group(CDB_ATOM_NODE* atom) {
    if (!atom->is_pll_output_counter() || ASM_MODEL::s_chip_model == nullptr || ASM_MODEL::s_die == nullptr)
        return;
    for (const auto& [port, group] : {std::pair<int, long32>{6958, 0}, std::pair<int, long32>{6959, 1}}) {
        const CDB_ATOM_ITERM* vco = atom->get_input_term_by_type(P(port), 0);
        const CDB_ATOM_OTERM* source = vco == nullptr || !vco->is_connected() ? nullptr : vco->get_source();
        const CDB_ATOM_NODE* fpll = source == nullptr ? nullptr : source->get_my_node();
        if (fpll == nullptr || !fpll->is_fractional_pll() || fpll->get_location_index() == NOT_PLACED)
            continue;
        const long32 block = ASM_MODEL::s_chip_model->get_index(fpll->get_location_index(),
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_FPLL));
        if (block < 0)
            continue;
        const std::string relation = "pl_fpll_to_pl_fpll_group_index";
        const long32 fpll_group = ASM_MODEL::s_die->convert_index(block, &relation);
        if (fpll_group >= 0 && fpll_group != group)
            asmpll_refuse_atom(atom, "its VCO input (input port " + std::to_string(port) + "[0]) is driven by " +
                                         asmpll_atom_words(fpll) + " of fractional PLL group " +
                                         std::to_string(fpll_group) + "; input " + std::to_string(port) +
                                         " takes the VCO of group " + std::to_string(group));
    }
}

// The base families the module assembles: Velmor V (48), Sundra V and Pellix V (8).
const std::vector<ASMPLL_BLOCK_RULE> RULES = {
    {"external_clock_path", {48, 8}, "Velmor V, Sundra V, Pellix V",
     "an external clock output follows back over the counters its settings name to its fractional PLL",
     external_clock_path},
    {"velmorv_lvds_clocks", {48}, "Velmor V",
     "an LVDS receiver's and transmitter's clocks come from PLL LVDS and DPA outputs on the LVDS clock lines",
     velmorv_lvds_clocks},
    {"clock_buffer_input", {48, 8}, "Velmor V, Sundra V, Pellix V",
     "a clock buffer's clock input is a routed clock or VCC, not GND", clock_buffer_input},
    {"counter_vco_group", {48, 8}, "Velmor V, Sundra V, Pellix V",
     "a counter's VCO input takes the fractional PLL of its group", counter_vco_group},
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
        if (std::find(rule.families.begin(), rule.families.end(), family) == rule.families.end())
            continue;
        for (CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && atom->get_location_index() != NOT_PLACED)
                rule.check(atom);
    }
}

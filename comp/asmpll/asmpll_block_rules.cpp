// The table of what the PLL and clock-network atoms of each family can take, and its one check (see
// asmpll_block_rules.h).
#define ASMPLL_SOURCE "comp/asmpll/asmpll_block_rules"
#include "asmpll_util.h"

#include "asmpll_block_rules.h"
#include "asmpll_checks.h"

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

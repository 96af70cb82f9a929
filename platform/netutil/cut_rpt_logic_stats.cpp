#include "netutil/cut_rpt_logic_stats.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_rpt_ale_count.h"
#include "netutil/cut_rpt_utility.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <memory>

namespace {

struct SCRIPT {
    std::map<std::string, int> atom_stats;
    int difficulty = 0;
    std::unique_ptr<CUT_ALE_UTILIZATION_STATISTICS> stats;
    std::unique_ptr<CUT_RPT_FXLE_COUNT> fxle;
    std::unique_ptr<CUT_RPT_KRN_COUNT> krn;
};

SCRIPT& script() {
    static SCRIPT s_script;
    return s_script;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

const bool s_reset_registered = standin_register_reset("cut_rpt_logic_stats", [] { script() = SCRIPT(); });

int driven_inputs(const CDB_ATOM_NODE* atom) {
    int n = 0;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if (*it != nullptr && (*it)->get_source() != nullptr)
            ++n;
    return n;
}

bool has_output(const CDB_ATOM_NODE* atom, int port) {
    return atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(port), 0) != nullptr;
}

bool is_register(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() || atom->is_lcell_ff() || (atom->is_lcell() && has_output(atom, 10));
}

bool is_lut(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell_comb() || (atom->is_lcell() && (has_output(atom, 9) || !has_output(atom, 10)));
}

int scripted(const std::string& name, int own) {
    auto it = script().atom_stats.find(name);
    return it != script().atom_stats.end() ? it->second : own;
}

} // namespace

CUT_RPT_WHITESPACE cut_rpt_whitespace_tracker;

CUT_RPT_ATOM_STATS::CUT_RPT_ATOM_STATS(const CDB_ATOM_NETLIST* netlist, DEV_FAMILY_ENUM /*family*/) {
    if (netlist != nullptr)
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            if (atom->is_router_created_wire())
                ++m_wire_luts;
            if (atom->is_lutram()) {
                ++m_lutrams;
                ++m_lutram_depths[std::min(6, std::max(1, driven_inputs(atom)))];
            }
            if (is_lut(atom)) {
                ++m_luts;
                ++m_nluts[std::min(7, driven_inputs(atom))];
                const int mode = atom->get_mode();
                ++m_modes[mode >= 0 && mode <= 3 ? mode : 0];
            }
            if (is_register(atom)) {
                ++m_dffs;
                if (atom->get_location_index() != ZEN_ALL_ONES &&
                    atom->get_location_element() != DEV_ELEMENT_LE)
                    ++m_io_dffs;
            }
        }
    m_luts = scripted("lut", m_luts);
    m_lutrams = scripted("lutram", m_lutrams);
    m_dffs = scripted("dff", m_dffs);
    m_io_dffs = scripted("io_dff", m_io_dffs);
    m_wire_luts = scripted("wire", m_wire_luts);
    for (int n = 0; n < 8; ++n)
        m_nluts[n] = scripted("nlut" + std::to_string(n), m_nluts[n]);
    for (int d = 1; d <= 6; ++d)
        m_lutram_depths[d] = scripted("depth" + std::to_string(d), m_lutram_depths[d]);
    for (int m = 0; m < 4; ++m)
        m_modes[m] = scripted("mode" + std::to_string(m), m_modes[m]);
}

int CUT_RPT_ATOM_STATS::get_nlut_count(int n) const {
    return n >= 0 && n < 8 ? m_nluts[n] : 0;
}

int CUT_RPT_ATOM_STATS::get_lutram_depth_count(int d) const {
    return d >= 1 && d <= 6 ? m_lutram_depths[d] : 0;
}

int CUT_RPT_WHITESPACE::get_clustering_difficulty_of_atoms(const CDB_ATOM_NETLIST* /*netlist*/) const {
    return script().difficulty;
}

void CUT_RPT_WHITESPACE::get_logic_utilization_stats(CUT_ALE_UTILIZATION_STATISTICS& stats,
                                                     const CDB_ATOM_NETLIST* /*netlist*/,
                                                     const CUT_RPT_ATOM_STATS& atom_stats,
                                                     const CUT_RPT_ALE_COUNT& /*ale_counts*/, bool /*no_fit*/,
                                                     bool /*flag*/) const {
    if (script().stats != nullptr) {
        stats = *script().stats;
        return;
    }
    stats = CUT_ALE_UTILIZATION_STATISTICS();
    stats.logic_utilization = atom_stats.get_total_used_alut_count();
}

void CUT_RPT_WHITESPACE::invalidate_stored_logic_utilization_statistics(const std::string& application) {
    call_log().add("invalidate " + application);
}

int CUT_RPT_WHITESPACE::print_detailed_packing_details(const CDB_ATOM_NETLIST* /*netlist*/,
                                                       bool placed) const {
    call_log().add(std::string("print_detailed_packing_details ") + (placed ? "1" : "0"));
    return 0;
}

void CUT_RPT_LOGIC_UTILIZATION::collect_counts(const CUT_RPT_ALE_COUNT& counts,
                                               const CUT_ALE_UTILIZATION_STATISTICS& stats) {
    final_alms = counts.get_ale_count();
    alms_lut_ff = counts.get_comb_with_reg_half_ale_count();
    alms_lut = counts.get_comb_only_half_ale_count();
    alms_ff = counts.get_reg_only_half_ale_count();
    memory_alms = 0;
    unavailable_alms = stats.unavailable;
    unavailable_location_constrained = stats.unavailable_location_constrained;
    unavailable_lab_wide_signals = stats.unavailable_lab_wide_signals;
    unavailable_lab_input_limits = stats.unavailable_lab_input_limits;
    unavailable_virtual_ios = stats.unavailable_virtual_ios;
    recoverable_alms = -stats.recoverable;
    alms_needed =
        script().stats != nullptr ? stats.logic_utilization : std::max(0, final_alms - recoverable_alms);
}

CUT_RPT_FXLE_COUNT CUT_RPT_UTILITY::calculate_fxle_count(const CDB_ATOM_NETLIST* netlist) {
    if (script().fxle != nullptr)
        return *script().fxle;
    CUT_RPT_FXLE_COUNT counts;
    if (netlist != nullptr)
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            if (is_lut(atom)) {
                ++counts.comb_fxles;
                ++counts.comb_macros;
            } else if (is_register(atom)) {
                ++counts.reg_fxles;
                ++counts.reg_macros;
            } else if (atom->is_mac_mult() || atom->is_mac_out()) {
                ++counts.dsp_fxles;
                ++counts.dsp_macros;
            } else {
                continue;
            }
            ++counts.used_fxles;
        }
    return counts;
}

CUT_RPT_KRN_COUNT CUT_RPT_UTILITY::calculate_krn_count(const CDB_ATOM_NETLIST* netlist) {
    if (script().krn != nullptr)
        return *script().krn;
    CUT_RPT_KRN_COUNT counts;
    if (netlist != nullptr)
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr || !(atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff()))
                continue;
            ++counts.lcells;
            const bool lut = is_lut(atom), reg = is_register(atom);
            if (lut && reg)
                ++counts.comb_with_reg;
            else if (lut)
                ++counts.comb_only;
            else
                ++counts.reg_only;
            if (lut) {
                ++counts.luts[std::min(4, driven_inputs(atom))];
                ++(atom->get_mode() == 2 ? counts.arithmetic : counts.normal);
            }
        }
    return counts;
}

int CUT_RPT_UTILITY::get_ddio_registers_used(const CDB_ATOM_NETLIST* netlist) {
    int n = 0;
    if (netlist != nullptr)
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && atom->is_ddio_in())
                n += 2;
    return n;
}

void cut_rpt_atom_stats_script(const std::map<std::string, int>& counts) {
    script().atom_stats = counts;
}

void cut_rpt_whitespace_script_difficulty(int level) {
    script().difficulty = level;
}

void cut_rpt_whitespace_script_stats(const CUT_ALE_UTILIZATION_STATISTICS* stats) {
    script().stats.reset(stats != nullptr ? new CUT_ALE_UTILIZATION_STATISTICS(*stats) : nullptr);
}

const std::vector<std::string>& cut_rpt_whitespace_get_log() {
    return call_log().lines();
}

void cut_rpt_script_fxle_count(const CUT_RPT_FXLE_COUNT* counts) {
    script().fxle.reset(counts != nullptr ? new CUT_RPT_FXLE_COUNT(*counts) : nullptr);
}

void cut_rpt_script_krn_count(const CUT_RPT_KRN_COUNT* counts) {
    script().krn.reset(counts != nullptr ? new CUT_RPT_KRN_COUNT(*counts) : nullptr);
}

// The user I/O pins of the current part: its package's, which the part records; element 163 counts
// those of the device's largest package and answers where the part records none.
int CUT_RPT_UTILITY::get_user_pins_available() {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const long32 io = device != nullptr ? DEV_PART_MANAGER().get_io_count_of(device->get_part_enum()) : 0;
    return io > 0 ? static_cast<int>(io) : get_dev_elements_available(163);
}

#include "netutil/cut_rpt_ale_count.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_rpt_atom_locations.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <iterator>

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

std::vector<int>& scripted() {
    static std::vector<int> s_counts;
    return s_counts;
}

const bool s_reset_registered = standin_register_reset("cut_rpt_ale_count", [] { scripted().clear(); });

constexpr int LOCATION_LAB = 16;

bool is_logic(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() || atom->is_ff() ||
           atom->is_lutram();
}

bool has_register(const CDB_ATOM_NODE* atom) {
    if (atom->is_lcell_ff() || atom->is_ff())
        return true;
    return atom->is_lcell() &&
           atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(10), 0) != nullptr;
}

bool has_lut(const CDB_ATOM_NODE* atom) {
    if (atom->is_lcell_comb())
        return true;
    return atom->is_lcell() &&
           (atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(9), 0) != nullptr ||
            !has_register(atom));
}

} // namespace

void CUT_RPT_ALE_COUNT::set_counts(const std::vector<int>& counts) {
    int* fields[] = {&m_ale_count,
                     &m_half_ale_count,
                     &m_comb_only,
                     &m_comb_with_reg,
                     &m_reg_only,
                     &m_logic_labs,
                     &m_memory_labs,
                     &m_primary_lab_registers,
                     &m_secondary_lab_registers};
    for (std::size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i)
        *fields[i] = i < counts.size() ? counts[i] : 0;
}

void CUT_RPT_ALE_COUNT::update_ale_counts_from_placement(const CDB_ATOM_NETLIST* netlist,
                                                         const CUT_RPT_ATOM_LOCATIONS& locations,
                                                         DEV_FAMILY_ENUM family, const void* /*extra*/,
                                                         bool update_summary) {
    call_log().add("update_ale_counts_from_placement " + std::to_string(family) + " " +
                   std::to_string(locations.get_number_of_locations()) + " " +
                   (update_summary ? "true" : "false"));
    if (!scripted().empty()) {
        set_counts(scripted());
        return;
    }
    set_counts({});
    if (netlist == nullptr)
        return;
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    const long32 lab_size = basic != nullptr && basic->is_valid_int_enum(23) && basic->get_int_data(23) > 0
                                ? basic->get_int_data(23)
                                : 10;

    std::vector<long long> logic_labs, memory_labs;
    long long packed = 0; // logic without a LAB position, packed in netlist order
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !is_logic(atom))
            continue;
        const bool lut = has_lut(atom) || atom->is_lutram(), reg = has_register(atom);
        ++m_ale_count;
        m_half_ale_count += 1;
        if (lut && reg)
            ++m_comb_with_reg;
        else if (lut)
            ++m_comb_only;
        else
            ++m_reg_only;
        if (reg)
            ++m_primary_lab_registers;
        long long lab = -1;
        DEV_LOCATION loc;
        if (atom->get_location_index() != ZEN_ALL_ONES && die != nullptr &&
            die->get_location(atom->get_location_index(), loc) && loc.location_exists(LOCATION_LAB))
            lab = loc[LOCATION_LAB];
        else
            lab = -1 - packed++ / lab_size;
        (atom->is_lutram() ? memory_labs : logic_labs).push_back(lab);
    }
    for (std::vector<long long>* labs : {&logic_labs, &memory_labs}) {
        std::sort(labs->begin(), labs->end());
        labs->erase(std::unique(labs->begin(), labs->end()), labs->end());
    }
    // A LAB that holds LUT-RAM is a memory LAB.
    std::vector<long long> logic_only;
    std::set_difference(logic_labs.begin(), logic_labs.end(), memory_labs.begin(), memory_labs.end(),
                        std::back_inserter(logic_only));
    m_logic_labs = static_cast<int>(logic_only.size());
    m_memory_labs = static_cast<int>(memory_labs.size());
}

const std::vector<std::string>& cut_rpt_ale_count_get_log() {
    return call_log().lines();
}

void cut_rpt_ale_count_script(const std::vector<int>& counts) {
    scripted() = counts;
}

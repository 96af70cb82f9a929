#include "netutil/cut_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "hierbase/hdb_instance_name.h"
#include "standin/standin_reset.h"

#include <unordered_set>

namespace {

BPM_BOUNDARY_PORT_MANAGER* s_manager = nullptr;

std::unordered_set<unsigned>& dqs_atoms() {
    static std::unordered_set<unsigned> s_dqs;
    return s_dqs;
}

void reset_cut_util() {
    s_manager = nullptr;
    dqs_atoms().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.cut_util", reset_cut_util);

} // namespace

std::string BPM_BOUNDARY_PORT_MANAGER::get_partition_name(ulong32 index) const {
    return index < m_partitions.size() ? m_partitions[index].first : std::string();
}

DEV_DEVICE_ENUM BPM_BOUNDARY_PORT_MANAGER::get_last_fit_device(ulong32 index) const {
    return index < m_partitions.size() ? m_partitions[index].second : DEV_DEVICE_INVALID;
}

void BPM_BOUNDARY_PORT_MANAGER::add_partition(const std::string& name, DEV_DEVICE_ENUM last_fit_device) {
    m_partitions.emplace_back(name, last_fit_device);
}

ulong32 BPM_BOUNDARY_PORT_MANAGER::get_input_port_hdbid(ulong32 index) const {
    return index < m_input_ports.size() ? m_input_ports[index] : 0;
}

ulong32 BPM_BOUNDARY_PORT_MANAGER::get_output_port_hdbid(ulong32 index) const {
    return index < m_output_ports.size() ? m_output_ports[index] : 0;
}

void CUT_UTIL::add_flag_to_all_atom_names(const CDB_ATOM_NODE* atom, ulong32 flag) {
    if (atom == nullptr)
        return;
    auto add = [flag](const HDB_INSTANCE_NAME* name) {
        if (name != nullptr)
            name->get_flag()->set_flag(flag);
    };
    add(atom->get_instance_name());
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr)
            add((*it)->get_instance_name());
}

BPM_BOUNDARY_PORT_MANAGER* CUT_UTIL::get_boundary_port_manager(bool) {
    return s_manager;
}

void CUT_UTIL::set_boundary_port_manager(BPM_BOUNDARY_PORT_MANAGER* manager) {
    s_manager = manager;
}

bool CUT_UTIL::is_dqs(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return false;
    if (dqs_atoms().count(atom->get_id()) != 0)
        return true;
    // A project marks its strobes with the bool setting CGA_BOOL_IS_DQS (103).
    bool dqs = false;
    const CGA_INTERFACE* settings = cga_current_interface();
    return settings != nullptr && settings->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(103), &dqs) &&
           dqs;
}

void CUT_UTIL::set_dqs(const CDB_ATOM_NODE* atom, bool dqs) {
    if (atom == nullptr)
        return;
    if (dqs)
        dqs_atoms().insert(atom->get_id());
    else
        dqs_atoms().erase(atom->get_id());
}

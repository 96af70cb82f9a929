// The boundary-port manager's information store: partitions saved per (revision, database kind).
#include "netutil/cut_util.h"

#include "standin/standin_reset.h"

#include <map>

namespace {

struct BPM_STORE {
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> saved;
    bool partition_check = true;
    bool partitions_safe = true;
    bool save_fails = false;
};

BPM_STORE& store() {
    static BPM_STORE s_store;
    return s_store;
}

void reset_bpm_store() {
    store() = BPM_STORE();
}

const bool s_reset_registered = standin_register_reset("netutil.bpm_store", reset_bpm_store);

} // namespace

bool BPM_BOUNDARY_PORT_MANAGER::load_bp_info(const std::string& revision, const std::string& kind) {
    m_call_log.push_back("load " + revision + " " + kind);
    auto it = store().saved.find({revision, kind});
    if (it == store().saved.end())
        return false;
    m_partitions.clear();
    for (const std::string& name : it->second)
        m_partitions.emplace_back(name, DEV_DEVICE_INVALID);
    m_sources.assign(m_partitions.size(), std::string());
    m_zid_flow = true;
    return true;
}

void BPM_BOUNDARY_PORT_MANAGER::apply_bp_info(const std::string& revision, const std::string& kind) {
    m_call_log.push_back("apply " + revision + " " + kind);
}

bool BPM_BOUNDARY_PORT_MANAGER::save_bp_info() {
    m_call_log.push_back("save");
    return !store().save_fails;
}

bool BPM_BOUNDARY_PORT_MANAGER::save_bp_info(const std::string& revision, const std::string& kind) {
    m_call_log.push_back("save " + revision + " " + kind);
    if (store().save_fails)
        return false;
    std::vector<std::string>& names = store().saved[{revision, kind}];
    names.clear();
    for (const auto& partition : m_partitions)
        names.push_back(partition.first);
    return true;
}

bool BPM_BOUNDARY_PORT_MANAGER::check_partition_assignments(bool read_assignments) {
    m_call_log.push_back(std::string("check_partition_assignments ") + (read_assignments ? "1" : "0"));
    return store().partition_check;
}

bool BPM_BOUNDARY_PORT_MANAGER::check_partitions(bool after_fit) {
    m_call_log.push_back(std::string("check_partitions ") + (after_fit ? "1" : "0"));
    return store().partitions_safe;
}

void BPM_BOUNDARY_PORT_MANAGER::script_partitions_safe(bool safe) {
    store().partitions_safe = safe;
}

ulong32 BPM_BOUNDARY_PORT_MANAGER::find_partition(const std::string& name) const {
    for (ulong32 i = 0; i < m_partitions.size(); ++i)
        if (m_partitions[i].first == name)
            return i;
    return ZEN_ALL_ONES;
}

void BPM_BOUNDARY_PORT_MANAGER::set_partition_source(ulong32 index, const std::string& source) {
    m_call_log.push_back("set_partition_source " + std::to_string(index) + " " + source);
    if (m_sources.size() < m_partitions.size())
        m_sources.resize(m_partitions.size());
    if (index < m_sources.size())
        m_sources[index] = source;
}

std::string BPM_BOUNDARY_PORT_MANAGER::get_partition_source(ulong32 index) const {
    return index < m_sources.size() ? m_sources[index] : std::string();
}

void BPM_BOUNDARY_PORT_MANAGER::store_bp_info(const std::string& revision, const std::string& kind,
                                              const std::vector<std::string>& partitions) {
    store().saved[{revision, kind}] = partitions;
}

void BPM_BOUNDARY_PORT_MANAGER::script_partition_check(bool ok) {
    store().partition_check = ok;
}

void BPM_BOUNDARY_PORT_MANAGER::script_save_fails(bool fails) {
    store().save_fails = fails;
}

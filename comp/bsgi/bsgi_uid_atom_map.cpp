#include "bsgi_block_import_export.h"

#include "bsg_netlist_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_internal.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "blockcfgbase/dbcm_model.h"
#include "chipentry/cdb_chip_db_entry.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

BSGI_UID_ATOM_MAP::~BSGI_UID_ATOM_MAP() = default;

void BSGI_UID_ATOM_MAP::add_atom_properties(BSG_NODE* node, const std::string& uid) {
    BSGI_COMPILER_PROXY* proxy = BSGI_COMPILER_PROXY::get_instance();
    BSGI_ATOM_NAME_PROXY& names = proxy->get_atom_name_proxy();
    for (int id : get_atom_ids(uid)) {
        const CDB_ATOM_NODE* atom = get_atom_id_map().get_atom(id);
        std::string value = names.get_atom_type_name(atom) + " " + names.get_atom_name(atom);
        const std::string location = proxy->get_user_location_string(atom);
        if (!location.empty())
            value += " " + location;
        node->get_properties()->set_string("atom_" + std::to_string(id), value);
    }
}

BSGI_OBX_UID_ATOM_MAP::BSGI_OBX_UID_ATOM_MAP()
    : m_atom_id_map(std::make_unique<BSGI_ATOM_ID_ATOM_NODE_MAP>()) {
    const CDB_ATOM_NETLIST* atom_netlist =
        BSGI_COMPILER_PROXY::get_instance()->get_chip_db_entry()->get_atom_netlist();
    BSGI_CHECK(atom_netlist != nullptr, "atom_netlist != NULL");
    // The atoms of each block-configuration instance name, gathered by the name's symbol (one text, one
    // symbol) and put in id order; the maps by text are then filled once per name, not once per atom.
    struct PLACED {
        int id;
        ZSYM uid;
    };
    std::vector<PLACED> placed;
    std::unordered_map<ZSYM, std::string> uid_types;
    for (const CDB_ATOM_NODE* atom : atom_netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        const ulong32 gid = atom->get_location_index();
        BSGI_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
        // A location that holds no block-configuration instance belongs to no block: the atom stays an
        // atom node.
        const DBCM_INTENT_INSTANCE* instance = get_dbcm_instance_at(gid);
        if (instance == nullptr)
            continue;
        const ZSYM& uid = instance->get_name().get_zsym();
        if (*uid.cname() == '\0')
            continue;
        placed.push_back(PLACED{static_cast<int>(atom->get_id()), uid});
        uid_types[uid] = instance->get_type().cname();
    }
    std::stable_sort(placed.begin(), placed.end(), [](const PLACED& a, const PLACED& b) { return a.id < b.id; });
    // An id met twice keeps the name met last.
    std::unordered_map<ZSYM, std::vector<int>> uid_ids;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i + 1 < placed.size() && placed[i + 1].id == placed[i].id)
            continue;
        m_atom_id_uid_map.emplace_hint(m_atom_id_uid_map.end(), placed[i].id, placed[i].uid.str());
        uid_ids[placed[i].uid].push_back(placed[i].id);
    }
    for (auto& [uid, ids] : uid_ids)
        m_uid_atom_ids.emplace(uid.str(), std::move(ids));
    for (const auto& [uid, type] : uid_types)
        m_uid_type_map.emplace(uid.str(), type);
    for (const auto& [uid, type] : m_uid_type_map)
        m_type_uids[type].push_back(uid);
}

BSGI_OBX_UID_ATOM_MAP::~BSGI_OBX_UID_ATOM_MAP() = default;

std::string BSGI_OBX_UID_ATOM_MAP::get_uid(int atom_id) {
    auto found = m_atom_id_uid_map.find(atom_id);
    BSGI_CHECK(found != m_atom_id_uid_map.end(),
               "m_atom_id_uid_map.find(atom_id) != m_atom_id_uid_map.end()");
    return found->second;
}

std::vector<std::string> BSGI_OBX_UID_ATOM_MAP::get_all_uids() {
    std::vector<std::string> uids;
    for (const auto& entry : m_uid_atom_ids)
        uids.push_back(entry.first);
    return uids;
}

std::vector<std::string> BSGI_OBX_UID_ATOM_MAP::get_uids_of_type(const std::string& block_type) {
    auto found = m_type_uids.find(block_type);
    return found == m_type_uids.end() ? std::vector<std::string>() : found->second;
}

std::vector<int> BSGI_OBX_UID_ATOM_MAP::get_atom_ids(const std::string& uid) {
    auto found = m_uid_atom_ids.find(uid);
    return found == m_uid_atom_ids.end() ? std::vector<int>() : found->second;
}

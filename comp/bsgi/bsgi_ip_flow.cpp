// The listed flows: every tracked block type's blocks imported, one recipe per block, then one recipe
// per imported block of its block-to-block connections.
#include "bsgi_block_import_export.h"

#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_flow_tracker_export.h"
#include "bsgi_internal.h"

#include "blockcfgbase/dbcm_model.h"

#include <iostream>

void bsgi_run_listed_flows(BSG_NETLIST* netlist) {
    if (!BSGI_COMPILER_PROXY::get_instance()->bcm_data_available())
        return;
    BSGI_OBX_IP_FLOW_MANAGER manager;
    manager.run_all_flows(netlist);
}

BSGI_IP_FLOW_MANAGER::~BSGI_IP_FLOW_MANAGER() = default;
BSGI_IP_FLOW::~BSGI_IP_FLOW() = default;

BSGI_OBX_IP_FLOW_MANAGER::BSGI_OBX_IP_FLOW_MANAGER() {
    // The UID atom map reads the block-configuration proxy while it is built.
    m_dbcm_proxy = new BSGI_DBCM_PROXY();
    try {
        m_uid_atom_map = new BSGI_OBX_UID_ATOM_MAP();
        m_block_importer = new BSGI_DBCM_ICD_BLOCK_IMPORTER();
    } catch (...) {
        delete m_uid_atom_map;
        delete m_dbcm_proxy;
        throw;
    }
}

BSGI_OBX_IP_FLOW_MANAGER::~BSGI_OBX_IP_FLOW_MANAGER() {
    delete m_block_importer;
    delete m_uid_atom_map;
    delete m_dbcm_proxy;
}

void BSGI_OBX_IP_FLOW_MANAGER::run_all_flows(BSG_NETLIST* netlist) {
    const std::vector<std::string> flows = BSGI_FLOW_TRACKER::get_instance().get_all_flows();
    // The model's block types are listed once per run.
    m_block_types = get_dbcm_block_types();
    for (const std::string& name : flows)
        run_flow(name, netlist);
    m_block_importer->import_fcd_connections(netlist);
}

std::set<std::string> BSGI_OBX_IP_FLOW_MANAGER::get_dbcm_block_types() const {
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    const DBCM_DEVICE* device = BSGI_DBCM_PROXY::s_instance->get_chip()->get_device();
    std::set<std::string> types;
    for (auto it = device->top_level_intent_instance_begin(); it != device->top_level_intent_instance_end();
         ++it)
        types.insert(it->value()->get_type().cname());
    return types;
}

void BSGI_OBX_IP_FLOW_MANAGER::run_flow(const std::string& name, BSG_NETLIST* netlist) {
    const std::set<std::string>& types = m_block_types.empty() ? get_dbcm_block_types() : m_block_types;
    if (types.count(name) == 0) {
        const std::string text = name + " is not a valid block type in DBCM";
        MSG_INTERNAL_ERROR::report(text.c_str(), BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
    BSGI_OBX_IP_FLOW flow(name, netlist, m_block_importer, m_uid_atom_map);
    flow.run();
}

void BSGI_OBX_IP_FLOW::run() {
    for (const std::string& uid : m_uid_atom_map->get_uids_of_type(m_name)) {
        auto recipe = std::make_unique<BSG_RECIPE>();
        import_uid(*recipe, uid);
        m_netlist->get_recipe_vector()->add_recipe(recipe.release());
    }
}

void BSGI_OBX_IP_FLOW::import_uid(BSG_RECIPE& out, const std::string& uid) {
    const std::vector<int> ids = m_uid_atom_map->get_atom_ids(uid);
    std::string line = "BLOCK_IMPORT: " + uid + " ";
    for (int id : ids)
        line += std::to_string(id) + " ";
    std::cout << line << "\n";
    BSG_RECIPE recipe;
    BSG_NODE* dest_node = m_importer->import_block(uid, m_netlist, &recipe);
    BSGI_CHECK(dest_node != nullptr, "dest_node");
    m_uid_atom_map->add_atom_properties(dest_node, uid);
    BSGI_U2B2_PORTMAP_RECIPE_GEN generator(dest_node, &recipe, m_importer);
    for (int id : ids)
        generator.add_atom(m_uid_atom_map->get_atom_id_map().get_atom(id));
    std::cout << recipe.to_string();
    out.add_recipe(recipe);
}

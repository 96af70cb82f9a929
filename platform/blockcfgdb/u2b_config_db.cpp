#include "blockcfgdb/u2b_config_db.h"

bool U2B_CONFIG::retrieve_atoms(U2B_ATOM_CONTENT& content) const {
    if (m_atoms.empty())
        return false;
    content.m_atoms.insert(content.m_atoms.end(), m_atoms.begin(), m_atoms.end());
    return true;
}

U2B_CONFIG_DB::U2B_CONFIG_DB() = default;
U2B_CONFIG_DB::~U2B_CONFIG_DB() = default;

U2B_CONFIG* U2B_CONFIG_DB::lookup_config(const CDB_ATOM_NODE* atom) const {
    auto found = m_config_of_atom.find(atom);
    return found == m_config_of_atom.end() ? nullptr : found->second;
}

U2B_CONFIG* U2B_CONFIG_DB::add_config() {
    m_configs.push_back(std::make_unique<U2B_CONFIG>());
    return m_configs.back().get();
}

void U2B_CONFIG_DB::add_atom(U2B_CONFIG* config, CDB_ATOM_NODE* atom) {
    if (config == nullptr || atom == nullptr)
        return;
    config->add_atom(atom);
    m_config_of_atom[atom] = config;
}

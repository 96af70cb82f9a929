// The hard-block configuration database of a chip entry: the configuration of the design's hard blocks,
// kept in step with the atom netlist.
//
// A configuration (U2B_CONFIG) is one hard block's: the netlist atoms that make up the block, the
// settings its block-configuration atom takes, and the mapping of the block's physical ports to its
// logical ones. The database maps every atom of a configured block to its configuration and counts the
// synchronisations that the flows ask for. A chip entry refers to one without owning it.
#pragma once

#include "blockcontent/u2b_bcm_content.h"
#include "platform_export.h"
#include "ztl_bool_vector_sys.h"

#include <map>
#include <memory>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;

class PLATFORM_EXPORT U2B_CONFIG {
public:
    // Appends the block's atoms to the content; false when the configuration lists none.
    bool retrieve_atoms(U2B_ATOM_CONTENT& content) const;

    const std::vector<CDB_ATOM_NODE*>& get_atoms() const { return m_atoms; }
    // The settings of the block-configuration atom, by settings-interface id.
    const std::map<int, int>& get_enum_settings() const { return m_enum_settings; }
    const std::map<int, ZTL_BOOL_VECTOR>& get_bitvec_settings() const { return m_bitvec_settings; }
    // The port mapping (owned by the configuration).
    U2B_MAPPING_DATA* get_port_mapping() { return &m_mapping; }

    // Builders.
    void add_atom(CDB_ATOM_NODE* atom) { m_atoms.push_back(atom); }
    void set_enum_setting(int id, int value) { m_enum_settings[id] = value; }
    void set_bitvec_setting(int id, const ZTL_BOOL_VECTOR& value) { m_bitvec_settings[id] = value; }

private:
    std::vector<CDB_ATOM_NODE*> m_atoms; // not owned
    std::map<int, int> m_enum_settings;
    std::map<int, ZTL_BOOL_VECTOR> m_bitvec_settings;
    U2B_MAPPING_DATA m_mapping;
};

class PLATFORM_EXPORT U2B_CONFIG_DB {
public:
    U2B_CONFIG_DB();
    ~U2B_CONFIG_DB();
    U2B_CONFIG_DB(const U2B_CONFIG_DB&) = delete;
    U2B_CONFIG_DB& operator=(const U2B_CONFIG_DB&) = delete;

    // Brings the database in step with the atom netlist of its chip entry.
    void synch_database_to_atom_netlist() { ++m_synch_count; }
    int get_synch_count() const { return m_synch_count; }

    // The configuration of the atom's block, or null when the atom is in no configured block.
    U2B_CONFIG* lookup_config(const CDB_ATOM_NODE* atom) const;

    // Builder: a new configuration (owned by the database) that every atom added to it later is
    // looked up by; an atom added to a second configuration belongs to that one from then on.
    U2B_CONFIG* add_config();
    void add_atom(U2B_CONFIG* config, CDB_ATOM_NODE* atom);

private:
    int m_synch_count = 0;
    std::vector<std::unique_ptr<U2B_CONFIG>> m_configs;
    std::map<const CDB_ATOM_NODE*, U2B_CONFIG*> m_config_of_atom;
};

// Hard-block content records: the block-configuration atoms that make up one hard block's content and
// the mapping between the block's physical and logical ports; the netlist atoms of one hard block (a
// translator's input); and a netlist of ready content records by atom id.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <map>
#include <memory>
#include <vector>

class CDB_ATOM_NODE;

// A port of a block-content atom: the atom's id, an input port type and the port's index.
class PLATFORM_EXPORT U2B_PORT {
public:
    U2B_PORT() = default;
    U2B_PORT(unsigned atom_id, DB_INPUT_PORT_TYPE type, int index)
        : m_atom_id(atom_id), m_type(type), m_index(index) {}

    unsigned get_atom_id() const { return m_atom_id; }
    DB_INPUT_PORT_TYPE get_db_input_port_type() const { return m_type; }
    int get_index() const { return m_index; }

private:
    unsigned m_atom_id = 0;
    DB_INPUT_PORT_TYPE m_type = DB_MAX_INPUT_PORT_TYPE;
    int m_index = -1;
};

// One hard block's mapping from its physical ports to logical ones, keyed by port type and index (a
// block's mapping answers for its own atom, so the atom id of a physical port is not part of the key). A
// physical port maps to no logical port, to one, or to several, in the order they were added.
class PLATFORM_EXPORT U2B_MAPPING_DATA {
public:
    // The first logical port of the physical one, and in *count (when given) how many it has; a port
    // without an atom (type DB_MAX_INPUT_PORT_TYPE, index -1) when it has none.
    U2B_PORT get_physical_to_logical_mapping(const U2B_PORT& physical, int* count) const;
    // The physical ports that map to a logical one, each once, in ascending (type, index); their atom id
    // is 0.
    std::vector<U2B_PORT> get_physical_ports() const;
    // Builder: one more logical port of the physical one.
    void add_mapping(const U2B_PORT& physical, const U2B_PORT& logical);

private:
    std::multimap<std::pair<int, int>, U2B_PORT> m_mapping;
};

struct PLATFORM_EXPORT U2B_BCM_CONTENT {
    std::vector<CDB_ATOM_NODE*> m_bcms;
    U2B_MAPPING_DATA* mapping = nullptr; // not owned
};

// The netlist atoms of one hard block, in block order; the atoms are not owned.
struct PLATFORM_EXPORT U2B_ATOM_CONTENT {
    std::vector<CDB_ATOM_NODE*> m_atoms;
};

// Ready content records of a design's hard blocks: one entry per block, and for every netlist atom of a
// block the entry it belongs to. The netlist owns its records (not the atoms they list).
class PLATFORM_EXPORT U2B_BCM_NETLIST {
public:
    U2B_BCM_NETLIST();
    ~U2B_BCM_NETLIST();
    U2B_BCM_NETLIST(const U2B_BCM_NETLIST&) = delete;
    U2B_BCM_NETLIST& operator=(const U2B_BCM_NETLIST&) = delete;

    // The record of the atom's block, or null when the atom belongs to no entry.
    U2B_BCM_CONTENT* get_bcm(unsigned atom_id) const;
    // The index of the atom's entry, or -1.
    int get_index(unsigned atom_id) const;

    // Builder: a new entry holding the record (taken over); returns its index.
    int add_entry(U2B_BCM_CONTENT* content);
    // Builder: the atom belongs to entry `index` (an index that is no entry is ignored).
    void add_atom(unsigned atom_id, int index);

private:
    std::vector<std::unique_ptr<U2B_BCM_CONTENT>> m_entries;
    std::map<unsigned, int> m_entry_of_atom;
};

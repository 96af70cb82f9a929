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

class PLATFORM_EXPORT U2B_MAPPING_DATA {
public:
    // The logical port of a physical one and, in *n, its position; -1 (n untouched) when unmapped.
    int get_physical_to_logical_mapping(int physical_port, int* n) const;
    // Builder.
    void add_mapping(int physical_port, int logical_port, int position);

private:
    std::map<int, std::pair<int, int>> m_mapping;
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

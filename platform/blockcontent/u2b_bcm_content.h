// Hard-block content records: the block-configuration atoms that make up one hard block's content and
// the mapping between the block's physical and logical ports.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <map>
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

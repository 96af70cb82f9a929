// A sublocation of an embedded cell that constrained routing ties to a netlist node of a RAM atom; it
// knows the node's hierarchy name by id.
#pragma once

#include "zen_long_sys.h"

class CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION {
public:
    explicit CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION(ulong32 node_name_hdbid = 0)
        : m_node_name_hdbid(node_name_hdbid) {}

    // The hierarchy id of the node's name; 0 when the node has none.
    ulong32 get_node_name_hdbid() const { return m_node_name_hdbid; }

private:
    ulong32 m_node_name_hdbid;
};

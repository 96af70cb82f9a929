// The hard-block configuration database of a chip entry: the configuration of the design's hard blocks,
// kept in step with the atom netlist.
//
// The stand-in holds no configuration: it counts the synchronisations that the flows ask for. A chip
// entry refers to one without owning it.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NETLIST;

class PLATFORM_EXPORT U2B_CONFIG_DB {
public:
    // Brings the database in step with the atom netlist of its chip entry.
    void synch_database_to_atom_netlist() { ++m_synch_count; }
    int get_synch_count() const { return m_synch_count; }

private:
    int m_synch_count = 0;
};

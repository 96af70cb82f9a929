// The placed locations of a netlist's atoms, as the report utilities collect them. The locations are the
// atoms' own: collecting counts the placed atoms, and a reader asks each atom for its location, so that a
// design of millions of atoms takes no second table of them.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstddef>

class CDB_ATOM_NETLIST;

class PLATFORM_EXPORT CUT_RPT_ATOM_LOCATIONS {
public:
    // The netlist is not owned; null is accepted and has no atoms.
    explicit CUT_RPT_ATOM_LOCATIONS(const CDB_ATOM_NETLIST* netlist) : m_netlist(netlist) {}

    // Counts the placed atoms of the netlist, replacing an earlier count.
    void get_locations_from_placed_netlist();
    // The clustered netlist's block locations and the estimate: the stand-in keeps the placed locations
    // it finds (none before placement), so the ALE counter packs the rest itself.
    void get_locations_from_clustered_netlist() { get_locations_from_placed_netlist(); }
    void generate_fake_locations_for_estimation(bool /*all_atoms*/) { get_locations_from_placed_netlist(); }
    // Whether clustering stored block locations, and whether they came from the pre-checker; both false
    // until a test says otherwise (cut_rpt_atom_locations_script_clustering).
    static bool did_clustering_store_block_locations();
    static bool did_clustering_store_block_locations_come_from_pre_checker();
    // The placed atoms counted last.
    std::size_t get_number_of_locations() const { return m_placed; }
    const CDB_ATOM_NETLIST* get_netlist() const { return m_netlist; }

private:
    const CDB_ATOM_NETLIST* m_netlist;
    std::size_t m_placed = 0;
};

// ---- test hooks ----
PLATFORM_EXPORT void cut_rpt_atom_locations_script_clustering(bool stored, bool from_pre_checker);

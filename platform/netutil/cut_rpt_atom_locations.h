// The placed locations of a netlist's atoms, as the report utilities collect them.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <utility>
#include <vector>

class CDB_ATOM_NETLIST;

class PLATFORM_EXPORT CUT_RPT_ATOM_LOCATIONS {
public:
    // The netlist is not owned; null is accepted and has no atoms.
    explicit CUT_RPT_ATOM_LOCATIONS(const CDB_ATOM_NETLIST* netlist) : m_netlist(netlist) {}

    // Collects (atom id, location index) of every placed atom, in netlist order, replacing earlier ones.
    void get_locations_from_placed_netlist();
    // The clustered netlist's block locations and the estimate: the stand-in keeps the placed locations
    // it finds (none before placement), so the ALE counter packs the rest itself.
    void get_locations_from_clustered_netlist() { get_locations_from_placed_netlist(); }
    void generate_fake_locations_for_estimation(bool /*all_atoms*/) { get_locations_from_placed_netlist(); }
    // Whether clustering stored block locations, and whether they came from the pre-checker; both false
    // until a test says otherwise (cut_rpt_atom_locations_script_clustering).
    static bool did_clustering_store_block_locations();
    static bool did_clustering_store_block_locations_come_from_pre_checker();
    const std::vector<std::pair<unsigned, ulong32>>& get_locations() const { return m_locations; }
    const CDB_ATOM_NETLIST* get_netlist() const { return m_netlist; }

private:
    const CDB_ATOM_NETLIST* m_netlist;
    std::vector<std::pair<unsigned, ulong32>> m_locations;
};

// ---- test hooks ----
PLATFORM_EXPORT void cut_rpt_atom_locations_script_clustering(bool stored, bool from_pre_checker);

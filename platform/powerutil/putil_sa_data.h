// Signal-activity data of the power utilities: per atom output, its toggle rate and static probability.
#pragma once

#include "platform_export.h"

#include <map>

class CDB_ATOM_NETLIST;
class CDB_ATOM_OTERM;

// One output's activity: the toggle rate (transitions per clock cycle) and the probability of a 1.
struct PUTIL_SIGNAL_DATA {
    float toggle_rate = 0.0f;
    float static_probability = 0.0f;
};

class PLATFORM_EXPORT PUTIL_SA_DATA {
public:
    // Without simulation files every output gets the vectorless defaults.
    static constexpr float DEFAULT_TOGGLE_RATE = 0.125f;
    static constexpr float DEFAULT_STATIC_PROBABILITY = 0.5f;

    virtual ~PUTIL_SA_DATA() {}

    // Null for an output the data do not cover.
    const PUTIL_SIGNAL_DATA* get_output_signal_data(const CDB_ATOM_OTERM* oterm) const;
    // One output's values; they come before those of its netlist.
    void set_output_signal_data(const CDB_ATOM_OTERM* oterm, float toggle_rate, float static_probability);
    // The same values for every output of the atoms the netlist holds now (by their ids, up to the
    // largest now; atoms added later are not covered), kept once for them all instead of per output: a
    // design has an output or more per atom. The netlist must outlive the data.
    void set_netlist_signal_data(const CDB_ATOM_NETLIST& netlist, float toggle_rate,
                                 float static_probability);

private:
    std::map<const CDB_ATOM_OTERM*, PUTIL_SIGNAL_DATA> m_outputs;
    const CDB_ATOM_NETLIST* m_netlist = nullptr;
    unsigned m_netlist_last_id = 0;
    PUTIL_SIGNAL_DATA m_netlist_data;
};

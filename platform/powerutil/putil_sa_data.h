// Signal-activity data of the power utilities: per atom output, its toggle rate and static probability.
#pragma once

#include "platform_export.h"

#include <map>
#include <vector>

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
    void set_output_signal_data(const CDB_ATOM_OTERM* oterm, float toggle_rate, float static_probability);
    std::size_t size() const;

private:
    // Most outputs (all without simulation files) have the defaults: those are only listed, by address
    // (sorted when next read), and the outputs of other values are kept in the map, which comes first.
    void sort_defaults() const;

    std::map<const CDB_ATOM_OTERM*, PUTIL_SIGNAL_DATA> m_outputs;
    mutable std::vector<const CDB_ATOM_OTERM*> m_default_outputs;
    mutable bool m_defaults_sorted = true;
};

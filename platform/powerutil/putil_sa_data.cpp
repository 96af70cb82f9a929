#include "powerutil/putil_sa_data.h"

#include <algorithm>

namespace {
const PUTIL_SIGNAL_DATA DEFAULTS{PUTIL_SA_DATA::DEFAULT_TOGGLE_RATE, PUTIL_SA_DATA::DEFAULT_STATIC_PROBABILITY};
} // namespace

void PUTIL_SA_DATA::sort_defaults() const {
    if (m_defaults_sorted)
        return;
    std::sort(m_default_outputs.begin(), m_default_outputs.end());
    m_default_outputs.erase(std::unique(m_default_outputs.begin(), m_default_outputs.end()),
                            m_default_outputs.end());
    m_defaults_sorted = true;
}

const PUTIL_SIGNAL_DATA* PUTIL_SA_DATA::get_output_signal_data(const CDB_ATOM_OTERM* oterm) const {
    auto found = m_outputs.find(oterm);
    if (found != m_outputs.end())
        return &found->second;
    sort_defaults();
    return std::binary_search(m_default_outputs.begin(), m_default_outputs.end(), oterm) ? &DEFAULTS : nullptr;
}

void PUTIL_SA_DATA::set_output_signal_data(const CDB_ATOM_OTERM* oterm, float toggle_rate,
                                           float static_probability) {
    auto found = m_outputs.find(oterm);
    if (found != m_outputs.end()) {
        found->second = PUTIL_SIGNAL_DATA{toggle_rate, static_probability};
    } else if (toggle_rate == DEFAULTS.toggle_rate && static_probability == DEFAULTS.static_probability) {
        if (!m_default_outputs.empty() && m_default_outputs.back() >= oterm)
            m_defaults_sorted = false;
        m_default_outputs.push_back(oterm);
    } else {
        m_outputs.emplace(oterm, PUTIL_SIGNAL_DATA{toggle_rate, static_probability});
    }
}

std::size_t PUTIL_SA_DATA::size() const {
    sort_defaults();
    std::size_t defaults = m_default_outputs.size();
    for (const auto& output : m_outputs)
        if (std::binary_search(m_default_outputs.begin(), m_default_outputs.end(), output.first))
            --defaults;
    return m_outputs.size() + defaults;
}

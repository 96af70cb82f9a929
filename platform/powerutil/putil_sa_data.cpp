#include "powerutil/putil_sa_data.h"

const PUTIL_SIGNAL_DATA* PUTIL_SA_DATA::get_output_signal_data(const CDB_ATOM_OTERM* oterm) const {
    auto found = m_outputs.find(oterm);
    return found == m_outputs.end() ? nullptr : &found->second;
}

void PUTIL_SA_DATA::set_output_signal_data(const CDB_ATOM_OTERM* oterm, float toggle_rate,
                                           float static_probability) {
    m_outputs[oterm] = PUTIL_SIGNAL_DATA{toggle_rate, static_probability};
}

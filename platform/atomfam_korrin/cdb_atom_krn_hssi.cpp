#include "atomfam_korrin/cdb_atom_krn_hssi.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"

long CDB_ATOM_KRN_HSSI_VIEW::uint_value(int id) const {
    ulong32 value = 0;
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_uint_data(m_atom, static_cast<CGA_UINT_DATA_ENUM>(id), &value) ? value
                                                                                                     : 0;
}

long CDB_ATOM_KRN_HSSI_VIEW::int_value(int id) const {
    long32 value = 0;
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_int_data(m_atom, static_cast<CGA_INT_DATA_ENUM>(id), &value) ? value
                                                                                                   : 0;
}

bool CDB_ATOM_KRN_HSSI_VIEW::bool_value(int id) const {
    bool value = false;
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_bool_data(m_atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value) && value;
}

int CDB_ATOM_KRN_HSSI_CHANNEL::get_channel_number() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_CHANNEL_NUM));
}
int CDB_ATOM_KRN_HSSI_CHANNEL::get_channel_width() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_DATA_WIDTH));
}
bool CDB_ATOM_KRN_HSSI_CHANNEL::use_8b10b() const {
    return bool_value(CDB_KRN_HSSI_BOOL_USE_8B10B);
}

CDB_ATOM_KRN_HSSI_RX* CDB_ATOM_KRN_HSSI_RX::cast(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_hssi_rx() && atom->is_cdr_rx() ? new CDB_ATOM_KRN_HSSI_RX(atom)
                                                                      : nullptr;
}
int CDB_ATOM_KRN_HSSI_RX::get_clock_period() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_SERIAL_CLOCK_PERIOD));
}
bool CDB_ATOM_KRN_HSSI_RX::is_run_length_set() const {
    return bool_value(CDB_KRN_HSSI_BOOL_RUN_LENGTH_CHECK);
}
int CDB_ATOM_KRN_HSSI_RX::get_run_length() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_RUN_LENGTH));
}
bool CDB_ATOM_KRN_HSSI_RX::use_rate_matching() const {
    return bool_value(CDB_KRN_HSSI_BOOL_USE_RATE_MATCH);
}
int CDB_ATOM_KRN_HSSI_RX::get_rate_match_mode() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_RATE_MATCH_MODE));
}
int CDB_ATOM_KRN_HSSI_RX::get_synch_mode() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_SYNCH_MODE));
}
bool CDB_ATOM_KRN_HSSI_RX::is_alignment_pattern_set() const {
    return !get_alignment_pattern().empty();
}
std::string CDB_ATOM_KRN_HSSI_RX::get_alignment_pattern() const {
    std::string pattern;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga != nullptr)
        cga->get_string_data(get_atom(), static_cast<CGA_STRING_DATA_ENUM>(CDB_KRN_HSSI_STRING_ALIGN_PATTERN),
                             &pattern);
    return pattern;
}
int CDB_ATOM_KRN_HSSI_RX::get_signal_loss_threshold() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD));
}
bool CDB_ATOM_KRN_HSSI_RX::is_equalizer_provided_as_signal() const {
    return bool_value(CDB_KRN_HSSI_BOOL_EQUALIZER_AS_SIGNAL);
}
int CDB_ATOM_KRN_HSSI_RX::get_equalizer_setting() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_EQUALIZER));
}
bool CDB_ATOM_KRN_HSSI_RX::is_dc_coupled() const {
    return bool_value(CDB_KRN_HSSI_BOOL_DC_COUPLING);
}
int CDB_ATOM_KRN_HSSI_RX::get_rx_pll_multiplier() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_RX_PLL_MULTIPLIER));
}
bool CDB_ATOM_KRN_HSSI_RX::use_rx_pll_predivider() const {
    return bool_value(CDB_KRN_HSSI_BOOL_RX_PLL_PREDIVIDER);
}
int CDB_ATOM_KRN_HSSI_RX::get_rx_pll_bandwidth() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_RX_PLL_BANDWIDTH));
}

CDB_ATOM_KRN_HSSI_TX* CDB_ATOM_KRN_HSSI_TX::cast(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_hssi_tx() && atom->is_cdr_tx() ? new CDB_ATOM_KRN_HSSI_TX(atom)
                                                                      : nullptr;
}
int CDB_ATOM_KRN_HSSI_TX::get_protocol() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_TX_PROTOCOL));
}
int CDB_ATOM_KRN_HSSI_TX::get_output_driver_setting() const {
    return static_cast<int>(int_value(CDB_KRN_HSSI_INT_VOD));
}
bool CDB_ATOM_KRN_HSSI_TX::is_output_voltage_provided_as_signal() const {
    return bool_value(CDB_KRN_HSSI_BOOL_VOD_AS_SIGNAL);
}
int CDB_ATOM_KRN_HSSI_TX::get_pre_emphasis_setting() const {
    return static_cast<int>(int_value(CDB_KRN_HSSI_INT_PRE_EMPHASIS));
}
bool CDB_ATOM_KRN_HSSI_TX::is_pre_emphasis_provided_as_signal() const {
    return bool_value(CDB_KRN_HSSI_BOOL_PRE_EMPHASIS_AS_SIGNAL);
}

CDB_ATOM_KRN_CDR_XGM* CDB_ATOM_KRN_CDR_XGM::cast(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? new CDB_ATOM_KRN_CDR_XGM(atom) : nullptr;
}
bool CDB_ATOM_KRN_CDR_XGM::is_continuous_calibration() const {
    return bool_value(CDB_KRN_HSSI_BOOL_CONTINUOUS_CALIBRATION);
}
int CDB_ATOM_KRN_CDR_XGM::get_ppm_selection() const {
    return static_cast<int>(uint_value(CDB_KRN_HSSI_UINT_PPMSELECT));
}

// The first transceiver generation's views (Velmor GX, on the Korrin architecture): the receiver and
// transmitter channels (CDB_ATOM_KRN_CDR_RX / _TX, which answer is_hssi_rx / is_hssi_tx) and the XGM block
// that calibrates them (CDB_ATOM_KRN_CDR_XGM, is_cdr_xgm). A view is a cast, null for an atom of another
// kind; its properties are the atom's settings (docs/project-format.md), 0 or false when the atom lacks
// one. Periods count picoseconds.
#pragma once

#include "platform_export.h"

#include <string>

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_KRN_HSSI_VIEW {
public:
    explicit CDB_ATOM_KRN_HSSI_VIEW(const CDB_ATOM_NODE* atom) : m_atom(atom) {}
    const CDB_ATOM_NODE* get_atom() const { return m_atom; }

protected:
    long uint_value(int id) const;
    long int_value(int id) const;
    bool bool_value(int id) const;

private:
    const CDB_ATOM_NODE* m_atom;
};

// The channel properties both directions have.
class PLATFORM_EXPORT CDB_ATOM_KRN_HSSI_CHANNEL : public CDB_ATOM_KRN_HSSI_VIEW {
public:
    using CDB_ATOM_KRN_HSSI_VIEW::CDB_ATOM_KRN_HSSI_VIEW;
    int get_channel_number() const;
    int get_channel_width() const;
    bool use_8b10b() const;
};

class PLATFORM_EXPORT CDB_ATOM_KRN_HSSI_RX : public CDB_ATOM_KRN_HSSI_CHANNEL {
public:
    using CDB_ATOM_KRN_HSSI_CHANNEL::CDB_ATOM_KRN_HSSI_CHANNEL;
    // Null for a null atom or one that is no receiver channel; the caller deletes the view.
    static CDB_ATOM_KRN_HSSI_RX* cast(const CDB_ATOM_NODE* atom);

    int get_clock_period() const;
    bool is_run_length_set() const;
    int get_run_length() const;
    bool use_rate_matching() const;
    int get_rate_match_mode() const; // a clock-data-recovery mode code (0 none, 1 GIGE, 2 XAUI)
    int get_synch_mode() const;
    bool is_alignment_pattern_set() const;
    std::string get_alignment_pattern() const;
    int get_signal_loss_threshold() const; // a code: 80, 290, 450 or 590
    bool is_equalizer_provided_as_signal() const;
    int get_equalizer_setting() const;
    bool is_dc_coupled() const;
    int get_rx_pll_multiplier() const;
    bool use_rx_pll_predivider() const;
    int get_rx_pll_bandwidth() const; // 2 low, 3 medium, 4 high
};

class PLATFORM_EXPORT CDB_ATOM_KRN_HSSI_TX : public CDB_ATOM_KRN_HSSI_CHANNEL {
public:
    using CDB_ATOM_KRN_HSSI_CHANNEL::CDB_ATOM_KRN_HSSI_CHANNEL;
    static CDB_ATOM_KRN_HSSI_TX* cast(const CDB_ATOM_NODE* atom);

    int get_protocol() const; // a clock-data-recovery mode code; 0 none given
    int get_output_driver_setting() const;
    bool is_output_voltage_provided_as_signal() const;
    int get_pre_emphasis_setting() const;
    bool is_pre_emphasis_provided_as_signal() const;
};

class PLATFORM_EXPORT CDB_ATOM_KRN_CDR_XGM : public CDB_ATOM_KRN_HSSI_VIEW {
public:
    using CDB_ATOM_KRN_HSSI_VIEW::CDB_ATOM_KRN_HSSI_VIEW;
    // The view of any atom (the caller knows it drives a channel's XGM input); null for a null atom.
    static CDB_ATOM_KRN_CDR_XGM* cast(const CDB_ATOM_NODE* atom);

    bool is_continuous_calibration() const;
    int get_ppm_selection() const;
};

// Setting ids of the views that have no id elsewhere.
enum CDB_ATOM_KRN_HSSI_SETTING : int {
    // uint
    CDB_KRN_HSSI_UINT_DATA_WIDTH = 38,
    CDB_KRN_HSSI_UINT_RUN_LENGTH = 40,
    CDB_KRN_HSSI_UINT_SERIAL_CLOCK_PERIOD = 118,
    CDB_KRN_HSSI_UINT_CHANNEL_NUM = 8961,
    CDB_KRN_HSSI_UINT_PPMSELECT = 8964,
    CDB_KRN_HSSI_UINT_RATE_MATCH_MODE = 8970,
    CDB_KRN_HSSI_UINT_SYNCH_MODE = 8971,
    CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD = 8972,
    CDB_KRN_HSSI_UINT_EQUALIZER = 8973,
    CDB_KRN_HSSI_UINT_RX_PLL_MULTIPLIER = 8974,
    CDB_KRN_HSSI_UINT_RX_PLL_BANDWIDTH = 8975,
    CDB_KRN_HSSI_UINT_TX_PROTOCOL = 8976,
    // int
    CDB_KRN_HSSI_INT_PRE_EMPHASIS = 99,
    CDB_KRN_HSSI_INT_VOD = 100,
    // bool
    CDB_KRN_HSSI_BOOL_RUN_LENGTH_CHECK = 54,
    CDB_KRN_HSSI_BOOL_USE_RATE_MATCH = 9167,
    CDB_KRN_HSSI_BOOL_EQUALIZER_AS_SIGNAL = 9168,
    CDB_KRN_HSSI_BOOL_DC_COUPLING = 9169,
    CDB_KRN_HSSI_BOOL_USE_8B10B = 9170,
    CDB_KRN_HSSI_BOOL_RX_PLL_PREDIVIDER = 9171,
    CDB_KRN_HSSI_BOOL_VOD_AS_SIGNAL = 9172,
    CDB_KRN_HSSI_BOOL_PRE_EMPHASIS_AS_SIGNAL = 9173,
    CDB_KRN_HSSI_BOOL_CONTINUOUS_CALIBRATION = 9174,
    // string
    CDB_KRN_HSSI_STRING_ALIGN_PATTERN = 0,
};

// Third-family transceiver tables: the receiver and transmitter summaries and channel tables, lists of
// column helpers over the channel-table frame, and the core clock summary.
#include "rpt_collector.h"
#include "rpt_collector_util.h"

#include "atomnet/cdb_atom_node.h"
#include "reportbase/rdb_texts.h"

namespace {

using U = RPT_COLLECTOR_UTIL;

bool is_rx_pma(CDB_ATOM_NODE* atom) {
    return atom->is_hssi_rx_pma();
}
bool is_tx_pma(CDB_ATOM_NODE* atom) {
    return atom->is_hssi_tx_pma();
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lumetra_cdr_rx_summary_table() {
    return rpt_build_channel_table(*this, RDB_CDR_RX_SUMMARY_TABLE_NAME, is_rx_pma,
                                   {U::add_name_column,
                                    rpt_with_info(U::add_base_data_rate_column, m_device_info),
                                    rpt_with_info(U::add_effective_data_rate_column, m_device_info),
                                    U::add_receiver_channel_location_column},
                                   false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lumetra_cdr_rx_table() {
    return rpt_build_channel_table(
        *this, RDB_CDR_RX_TABLE_NAME, is_rx_pma,
        rpt_and_columns(rpt_rx_channel_columns(m_device_info),
                        {U::add_byte_ordering_mode_column, U::add_receiver_channel_location_column,
                         U::add_cmu_location_column, U::add_pcie_hip_enable_column,
                         U::add_channel_bonding_column, U::add_equalizer_dc_gain_column,
                         rpt_with_info(U::add_core_clock_freq_column, m_device_info),
                         U::add_core_clock_source_column, U::add_common_mode_column}),
        true);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lumetra_cdr_tx_summary_table() {
    return rpt_build_channel_table(*this, RDB_CDR_TX_SUMMARY_TABLE_NAME, is_tx_pma,
                                   rpt_tx_summary_columns(m_device_info), false);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lumetra_cdr_tx_table() {
    return rpt_build_channel_table(
        *this, RDB_CDR_TX_TABLE_NAME, is_tx_pma,
        rpt_and_columns(rpt_tx_channel_columns(m_device_info),
                        {U::add_transmitter_channel_location_column, U::add_cmu_location_column,
                         U::add_pcie_hip_enable_column, U::add_channel_bonding_column,
                         U::add_polarity_inversion_column, U::add_bit_reversal_column,
                         U::add_preemphasis_tap1_column,
                         rpt_with_info(U::add_core_clock_freq_column, m_device_info),
                         U::add_core_clock_source_column, U::add_common_mode_column}),
        true);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lumetra_gxb_core_clock_summary_table() {
    return rpt_build_core_clock_summary_table(*this);
}

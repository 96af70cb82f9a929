// Navigation and row helpers of the 28 nm transceiver tables (rpt_collector_velmorv_gxb_tables.cpp): how
// a deserializer finds its buffer, PCS, PPM detector and CDR PLL, how a serializer finds its buffer, PCS
// and transmit PLLs, and the clock-divider section that the transmitter and PLL tables share.
#pragma once

#include "placereport_export.h"

#include "netcore/cdb_port_types.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class RDB_TABLE_OBJECT;

// Receiver side: null when the link is missing; the results are not kind-tested unless said.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_rx_pcs_atom(CDB_ATOM_NODE* deserializer);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_cdr_pll_atom(CDB_ATOM_NODE* deserializer);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_rx_buffer_atom(CDB_ATOM_NODE* deserializer);
// A common PCS-PMA interface only.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_ppm_detector_atom(CDB_ATOM_NODE* deserializer);

// Transmitter side.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_tx_buffer_atom(CDB_ATOM_NODE* serializer);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_tx_pcs_atom(CDB_ATOM_NODE* serializer);
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_tx_lc_pll_atom(CDB_ATOM_NODE* serializer);
// Appends the channel's transmit PLLs: those at its clock divider's (or bonding master's) PLL inputs and
// at its bonding neighbours', in finding order, duplicates kept.
PLACEREPORT_EXPORT void rpt_collect_tx_plls(CDB_ATOM_NODE* serializer, std::vector<CDB_ATOM_NODE*>& plls);
// Appends the clock dividers a transmit PLL feeds, in finding order (a divider fed twice is listed twice).
PLACEREPORT_EXPORT void rpt_collect_clock_dividers_of_pll(CDB_ATOM_NODE* pll,
                                                          std::vector<CDB_ATOM_NODE*>& cgbs);

// The clock-divider section: a heading and one block per divider.
PLACEREPORT_EXPORT void rpt_add_clock_divider_rows(RDB_TABLE_OBJECT* table,
                                                   const std::vector<CDB_ATOM_NODE*>& cgbs);
// "Master/Slave", "Master", "Slave", "Local" or "Reserved".
PLACEREPORT_EXPORT void rpt_get_clock_divider_type_text(CDB_ATOM_NODE* cgb, std::string& text);
// The bonding master's short name ("Self" for the divider itself); false for an unbonded divider.
PLACEREPORT_EXPORT bool rpt_get_central_clock_divider_text(CDB_ATOM_NODE* cgb, std::string& text);
// The inputs of the output's fan-out used as the port; 0 for an absent or unconnected output.
PLACEREPORT_EXPORT int rpt_count_fanouts_used_as(CDB_ATOM_OTERM* oterm, DB_INPUT_PORT_TYPE port);

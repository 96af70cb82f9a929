// The helpers of the first-generation transceiver tables (rpt_collector_velmorgx_gxb_tables.cpp).
#pragma once

#include "placereport_export.h"

#include <string>
#include <vector>

// The text of a clock-data-recovery mode code: 0 none, 1 GIGE, 2 XAUI, any other code empty.
PLACEREPORT_EXPORT std::string rpt_get_velmorgx_cdr_mode_text(int mode);
// Each appends its panel's column headers, in column order.
PLACEREPORT_EXPORT void rpt_add_velmorgx_rx_summary_header(std::vector<std::string>& header);
PLACEREPORT_EXPORT void rpt_add_velmorgx_tx_summary_header(std::vector<std::string>& header);
PLACEREPORT_EXPORT void rpt_add_velmorgx_rx_table_header(std::vector<std::string>& header);
PLACEREPORT_EXPORT void rpt_add_velmorgx_tx_table_header(std::vector<std::string>& header);

// Helpers of the pin panels (rpt_collector_pin_tables.cpp): the location columns of the input, output
// and bidirectional pin tables, and the delay-chain kinds, settings and texts of the delay chain summary
// and the pad-to-core fan-out table.
#pragma once

#include "placereport_export.h"

#include "devicebase/dev_enums.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CUT_ATOM_IO;

// ---- Location columns ----
// Appends one title per location component of the user pins' location element (and the debug column
// under the switch pin_table_display_debug_location); returns how many it appended, 0 when the device
// has no location data.
PLACEREPORT_EXPORT int rpt_add_pin_location_columns(CDB_ATOM_NETLIST* atom_netlist,
                                                    std::vector<std::string>& header, CUT_ATOM_IO* cut_io);
// Appends the pin's n location cells; returns how many it appended.
PLACEREPORT_EXPORT int rpt_add_pin_location_cells(CDB_ATOM_NODE* atom, std::vector<std::string>& row, int n);

// ---- Delay chains ----
// The delay-chain kinds (2 to 10) the current device offers, in column order.
PLACEREPORT_EXPORT void rpt_get_device_delay_chain_kinds(std::vector<int>& kinds);
PLACEREPORT_EXPORT std::string rpt_get_delay_chain_kind_name(int kind);
PLACEREPORT_EXPORT std::string rpt_get_delay_chain_setting_name(int setting);
// "OFF", "ON", "SMALL", "MEDIUM", "Default", else "Illegal".
PLACEREPORT_EXPORT std::string rpt_get_delay_value_string(int value);
// Basic-information flag 51 of the current device: its delay chains are settings rather than kinds.
PLACEREPORT_EXPORT bool rpt_device_has_delay_chain_settings();
PLACEREPORT_EXPORT void rpt_add_legacy_delay_chain_summary_header(std::vector<std::string>& header,
                                                                  DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT void rpt_fill_legacy_delay_chain_summary_row(CDB_ATOM_NODE* atom,
                                                                std::vector<std::string>& row,
                                                                DEV_FAMILY_ENUM family);
PLACEREPORT_EXPORT ulong32 rpt_get_atom_uint_setting(CDB_ATOM_NODE* atom, int setting,
                                                     DEV_FAMILY_ENUM family);
// The setting of pad-to-core chain 0 or 1 (alternate: the second pair of settings); -1 for another index.
PLACEREPORT_EXPORT int rpt_get_pad_to_core_setting_id(int index, bool alternate);

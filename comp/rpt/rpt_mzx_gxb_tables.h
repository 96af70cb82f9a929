// The table helpers of the fourth-family transceiver tables (rpt_collector_mzx_gxb_tables.cpp).
//
// The quads of the fourth family's dies are placement blocks of element 397 whose children (the die's
// containment) are the quad's blocks: its PLLs (element 194; a CMU PLL where the die's bool 16 says so, the
// channel PLLs else) and its transmitter channels (the transmitter PMAs, element 694), among others.
#pragma once

#include "placereport_export.h"
#include "rpt_collector_util.h"

#include "zen_long_sys.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DEV_DIE_INFO;
class DKRN_PLACE_BLOCK_HIERARCHY_INFO;
class DLOC_TRANSLATOR;
class RPT_COLLECTOR;

// The die elements of a quad and of the blocks the skew table ranks in it.
constexpr int RPT_MZX_QUAD_ELEMENT = 397;
constexpr int RPT_MZX_PLL_ELEMENT = 194;
constexpr int RPT_MZX_CHANNEL_ELEMENT = 694;

// The cascades of the netlist's PLLs (transceiver or core): each source with its destinations in netlist
// order, the sources in the order the walk first meets them.
PLACEREPORT_EXPORT void rpt_build_mzx_pll_cascade_map(RPT_COLLECTOR& collector, RPT_PLL_CASCADE_MAP* map);
// A transceiver PLL's location (header RDB_GXB_PLL_LOCATION) or a clock divider's (RDB_TBLE_HDR_LOCATION).
PLACEREPORT_EXPORT void rpt_add_mzx_location_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                    RPT_STRINGS& headers);
// The location name of the block that holds the atom, or RDB_UNASSIGNED (header RDB_GXB_QUAD_LOCATION).
PLACEREPORT_EXPORT void rpt_add_mzx_quad_location_column(CDB_ATOM_NODE* atom, RPT_STRINGS& values,
                                                         RPT_STRINGS& headers, const DEV_DIE_INFO* die_info,
                                                         const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy,
                                                         const DLOC_TRANSLATOR* loc);
// "GXB_L<n> (<block>)" or "GXB_R<n> (<block>)" by the die side of the block that holds the atom, n its
// quad number (die int 15); RDB_UNASSIGNED without a location.
PLACEREPORT_EXPORT void rpt_add_mzx_quad_side_location_column(
    CDB_ATOM_NODE* atom, RPT_STRINGS& values, RPT_STRINGS& headers, const DEV_DIE_INFO* die_info,
    const DKRN_PLACE_BLOCK_HIERARCHY_INFO* hierarchy, const DLOC_TRANSLATOR* loc);
// Ranks the quad's PLLs and transmitter channels by row (blocks on one row share a position, positions
// count the quad's distinct rows from 0) and appends its channels' rows to the row list of their die side.
PLACEREPORT_EXPORT void rpt_map_mzx_quad_channel_positions(RPT_COLLECTOR& collector, ulong32 quad_gid,
                                                           std::map<ulong32, int>& positions,
                                                           std::vector<long32>& left_rows,
                                                           std::vector<long32>& right_rows);
// The skew table's unit-interval cell: the delay in thousandths of the unit interval of a transmitter of
// that rate (Mbps), truncated; 0 for a rate of 0.
PLACEREPORT_EXPORT std::string rpt_skew_unit_interval_text(std::int64_t delay_ps, std::int64_t rate_mbps);

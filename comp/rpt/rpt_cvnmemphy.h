// The memory-PHY pin record and the interfaces of the memory-PHY summary
// (rpt_collector_cvnmemphy_tables.cpp).
#pragma once

#include "placereport_export.h"

#include "reportbase/rdb_table.h"
#include "zen_long_sys.h"
#include "ztl_hash_sys.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;

// One reported pin of a memory interface: a strobe (DQS) or a data pin (DQ) of its group.
struct PLACEREPORT_EXPORT RPT_CVNMEMPHY_PIN_DATA {
    // The term that clocks a data pin's capture register; null for strobes and untraced data pins.
    CDB_ATOM_OTERM* m_clock_oterm = nullptr;
    // Instance-name id of that term (0: none); the interface key of a group.
    ulong32 m_clock_name_id = 0;
    std::string m_name;
    std::string m_current_strength;
    std::string m_delay_chain;
    std::string m_dq_group;
    std::string m_dq_type;
    std::string m_dqs_delay;
    std::string m_frequency;
    std::string m_io_bank;
    std::string m_direction;
    std::string m_pad_name;
    std::string m_pad_location;
    std::string m_x;
    std::string m_y;
    std::string m_z;
    std::string m_io_standard;
    std::string m_io_side;
    std::string m_highest_frequency;
    std::string m_oct;
};

// The groups of each interface (the strobe's record first in each), by capture-clock name id.
using RPT_CVNMEMPHY_INTERFACES = ZTL_HASH<unsigned int, std::vector<std::vector<RPT_CVNMEMPHY_PIN_DATA>>>;

// Fills the record from a pin atom or one of its I/O buffers.
PLACEREPORT_EXPORT void rpt_fill_cvnmemphy_pin_data(CDB_ATOM_NODE* atom, RPT_CVNMEMPHY_PIN_DATA* pin_data);
// The primary output of every memory-PHY I/O atom (types 284, 285, 287), in netlist order.
PLACEREPORT_EXPORT void rpt_get_cvnmemphy_io_oterms(CDB_ATOM_NETLIST* atom_netlist,
                                                    std::vector<CDB_ATOM_OTERM*>& oterms);
// Sets every record's maximum frequency from the timing model.
PLACEREPORT_EXPORT void
rpt_set_cvnmemphy_highest_frequencies(std::vector<std::vector<RPT_CVNMEMPHY_PIN_DATA>>& groups);
PLACEREPORT_EXPORT void rpt_collect_cvnmemphy_interfaces(CDB_ATOM_NETLIST* atom_netlist,
                                                         RPT_CVNMEMPHY_INTERFACES& interfaces);
PLACEREPORT_EXPORT void rpt_add_cvnmemphy_summary_header(RDB_TABLE_OBJECT* table);
PLACEREPORT_EXPORT void rpt_add_cvnmemphy_summary_rows(CDB_ATOM_NETLIST* atom_netlist,
                                                       RDB_TABLE_OBJECT* table);

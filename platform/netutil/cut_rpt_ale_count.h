// The report utilities' ALE and LAB counter. The stand-in counts from the locations it is given: every
// placed logic atom of a logic-element site is one ALE half (an ALUT or its register; a logic cell that
// has both a LUT and a register output is both), the LABs are the distinct LABs (location kind 16) of
// those sites, memory LABs those that hold LUT-RAM. Unplaced logic (clustered or estimated locations) is
// packed into LABs of the current device's LAB size in netlist order.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <cstddef>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CUT_RPT_ATOM_LOCATIONS;

class PLATFORM_EXPORT CUT_RPT_ALE_COUNT {
public:
    // The extra argument is accepted as callers pass it (null).
    void update_ale_counts_from_placement(const CDB_ATOM_NETLIST* netlist,
                                          const CUT_RPT_ATOM_LOCATIONS& locations, DEV_FAMILY_ENUM family,
                                          const void* extra, bool update_summary);

    int get_ale_count() const { return m_ale_count; }
    int get_half_ale_count() const { return m_half_ale_count; }
    int get_comb_only_half_ale_count() const { return m_comb_only; }
    int get_reg_only_half_ale_count() const { return m_reg_only; }
    int get_comb_with_reg_half_ale_count() const { return m_comb_with_reg; }
    int get_logic_lab_count() const { return m_logic_labs; }
    int get_memory_lab_count() const { return m_memory_labs; }
    int get_primary_lab_register_count() const { return m_primary_lab_registers; }
    int get_secondary_lab_register_count() const { return m_secondary_lab_registers; }

    // The counts in the record's order: packed ALEs, ALUTs (logic cells), combinational-only,
    // combinational-with-register and register-only cells, logic LABs, memory LABs, primary and secondary
    // LAB registers. A test may set them all at once.
    void set_counts(const std::vector<int>& counts);

private:
    int m_ale_count = 0;
    int m_half_ale_count = 0;
    int m_comb_only = 0;
    int m_comb_with_reg = 0;
    int m_reg_only = 0;
    int m_logic_labs = 0;
    int m_memory_labs = 0;
    int m_primary_lab_registers = 0;
    int m_secondary_lab_registers = 0;
};

// ---- test hooks ----

// One line per update, "update_ale_counts_from_placement <family> <placed atoms> <true|false>", in order,
// since the last stand-in reset.
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_ale_count_get_log();
// Counts every later update gives instead of its own (in set_counts order); an empty vector ends it.
PLATFORM_EXPORT void cut_rpt_ale_count_script(const std::vector<int>& counts);

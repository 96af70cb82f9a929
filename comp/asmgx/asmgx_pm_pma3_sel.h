// The 28 nm setting groups that read the routing, the settings and the connections of the bank's atoms:
// the IQ clock selects and line buffers, the power, regulator and configuration groups, the interface
// data selects and the TRMM base addresses, the LC PLL, clock-buffer and clock-select groups and the ATT
// channel controls. Each class keeps its name; what they share (the current-atom gate, the PMA triplet of
// a location, the walk over the device's blocks of the group's block type, the subscription rule) lives
// in ASMGX_PM_PMA3_SEL_GROUP.
#pragma once

#include "asmgx_28nm_export.h"
#include "asmgx_util.h"

#include "bitsbase/asmdb_arch_group.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class CDB_RE_NODE;

class ASMGX_PM_PMA3_SEL_GROUP : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_PM_PMA3_SEL_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_ARCH_GROUP(arch_group) {}

protected:
    int own_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }
    long32 own_index() const { return m_asmdb_arch_group->get_index(); }
    int own_block_type() const { return static_cast<int>(m_asmdb_arch_group->get_block_type()); }
    // The current atom has a block of the group's block type (one of `accepted` when given).
    bool gate(std::initializer_list<int> accepted = {}) const;
    // The current atom has a block (any block type).
    static bool has_block();
    // Queries answered by the subscription rule: null netlist facts or a prewired periphery.
    static int subscription_rule();
    void write(long32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const;
};

// Walks the device's elements of `kind` in die order (a device without the kind stops with `desc_text`).
void asmgx_for_each_element(int kind, const char* desc_text, const std::function<void(unsigned gid)>& visit);
// Walks the device's elements of `kind` in die order; calls `visit(gid, block index)` for each whose block
// has `block_type`. A device without the kind stops with `desc_text`.
void asmgx_for_each_block_of_type(int kind, int block_type, const char* desc_text,
                                  const std::function<void(unsigned gid, long32 index)>& visit);

// The factory's maker of these classes (the class by the type id), and their type ids by class name.
ASM_ARCH_GROUP* asmgx_make_pm_pma3_sel_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);
const std::map<std::string, std::vector<int>>& asmgx_pm_pma3_sel_class_ids();
// The TRMM base-address group (type ids 3194, 3467 to 3471); null for another id.
ASM_ARCH_GROUP* asmgx_make_trmm_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);

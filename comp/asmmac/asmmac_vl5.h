// The two routing groups of the VL5 DSP hard block, written while the atoms are processed.
//
// A VL5 DSP block's content is the hard-block content model of its block type (41): per block its
// block-content atom and the mapping of its physical ports to the atom's logical ones. For one physical
// input port of the block (the arch group's index g), a group follows the mapped logical input of the DSP
// atom upstream through the routing netlist, checks that the element where the block's own routing ends
// is the one at place g, and selects the element that drives it: ASMMAC_VL5_DSP_LEIM (type 2748) the LAB
// line of a LEIM input, ASMMAC_VL5_DSP_ROWCLK (type 77) the block clock buffer of a row-clock input.
//
// Both are one walk over a row (ASMMAC_VL5_INPUT_ROW) that holds what differs: the physical port type,
// the types where the walk stops and those it passes, the required driver type, an element type passed
// once more before the driver is checked, and the texts of the internal errors.
#pragma once

#include "asmcc_model_export.h"
#include "bitsdsp_export.h"

#include <vector>

class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;

struct ASMMAC_VL5_INPUT_ROW {
    const char* class_name;
    int physical_port;           // the block's physical input port type
    std::vector<int> stop_types; // routing types where the block's own routing ends (the element at g)
    std::vector<int> pass_types; // routing types the walk passes through on its way there
    // An element type passed through once more between the stop element and the driver; -1 for none.
    int extra_pass_type;
    int driver_type; // the type the driving element must have
    const char* driver_text;
    const char* mismatch_text;
    // Whether an input that the netlist leaves unconnected writes nothing before the walk starts.
    bool skips_unconnected;
};

// The rows of the two groups: LEIM, then ROWCLK.
BITSDSP_EXPORT const ASMMAC_VL5_INPUT_ROW& asmmac_vl5_leim_row();
BITSDSP_EXPORT const ASMMAC_VL5_INPUT_ROW& asmmac_vl5_rowclk_row();

// One group over a row; the database arch group's index is the physical port index within the block.
class BITSDSP_EXPORT ASMMAC_VL5_DSP_INPUT_GROUP : public ASM_ARCH_GROUP {
public:
    ASMMAC_VL5_DSP_INPUT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMMAC_VL5_INPUT_ROW& row)
        : ASM_ARCH_GROUP(arch_group), m_row(row) {}

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

    const ASMMAC_VL5_INPUT_ROW& row() const { return m_row; }

private:
    const ASMMAC_VL5_INPUT_ROW& m_row;
};

class BITSDSP_EXPORT ASMMAC_VL5_DSP_LEIM : public ASMMAC_VL5_DSP_INPUT_GROUP {
public:
    explicit ASMMAC_VL5_DSP_LEIM(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMMAC_VL5_DSP_INPUT_GROUP(arch_group, asmmac_vl5_leim_row()) {}
};

class BITSDSP_EXPORT ASMMAC_VL5_DSP_ROWCLK : public ASMMAC_VL5_DSP_INPUT_GROUP {
public:
    explicit ASMMAC_VL5_DSP_ROWCLK(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMMAC_VL5_DSP_INPUT_GROUP(arch_group, asmmac_vl5_rowclk_row()) {}
};

// The check of the design's hard blocks before the groups run: every placed DSP atom of a hard block has
// each input that the block's mapping names for a LEIM input (8334) or a row clock (3714) of one logical
// port. Such an input the design leaves unconnected has no term in the netlist, which the groups would
// stop at ("atom_iterm != NULL"); it is refused by throwing std::runtime_error with one line naming the
// atom, the physical port and the input. A placed DSP atom in no hard block of a design that has a
// configuration database is refused too (the content model would stop at its missing configuration).
// Returns at once without a configuration database.
BITSDSP_EXPORT void asmmac_vl5_check_hard_blocks(const CDB_CHIP_DB_ENTRY* chip);

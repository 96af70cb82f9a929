// What a DSP block of each family can take, as one table of rules, and the one check that holds the
// placed DSP atoms of a run against it before the MAC model is built. A project whose DSP atoms a block
// cannot take is refused in one line naming the atom, the input or setting, and the rule, instead of
// stopping the assembly with an internal error of the model. A project the check passes that still
// reaches one of the model's internal errors shows a row the table lacks.
#pragma once

#include "bitsdsp_export.h"

#include <vector>

class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;

// The placed DSP atoms of a run (multipliers and mac_outs, in the netlist's order) and the block of each.
struct ASMMAC_BLOCK_ATOMS {
    const CDB_CHIP_DB_ENTRY* chip = nullptr;
    std::vector<const CDB_ATOM_NODE*> atoms;
    std::vector<unsigned> blocks; // the DSP block's gid of each atom
    const char* family = "";      // the family with its article, as a refusal names the block ("an RLX")
    int base_family = 0;
};

// One rule: its name, the base families it holds for (the families whose blocks agree share the row),
// those families in words, what it asks, and the check that refuses the first atom breaking it (it throws
// std::runtime_error through asmmac_refuse_dsp_atom).
struct ASMMAC_BLOCK_RULE {
    const char* name;
    std::vector<int> families;
    const char* family_words;
    const char* rule;
    void (*check)(const ASMMAC_BLOCK_ATOMS& atoms);
};

// The table, in the order the check holds its rows.
BITSDSP_EXPORT const std::vector<ASMMAC_BLOCK_RULE>& asmmac_block_rules();

// Holds every placed DSP atom of the chip against each row of the run's base family, in the table's order;
// throws the first refusal.
BITSDSP_EXPORT void asmmac_check_block_rules(const CDB_CHIP_DB_ENTRY* chip);

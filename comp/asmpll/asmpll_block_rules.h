// What the PLL and clock-network atoms of each family can take, as one table of rules, and the one check
// that holds the placed atoms of a run against it before the PLL model is built. A project the model
// would stop on is refused in one line naming the atom, the input or setting, and the rule; a project
// the check passes that still reaches one of the model's internal errors shows a row the table lacks.
#pragma once

#include "asmpll_export.h"

#include <vector>

class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;

// One rule: its name, the base families it holds for, those families in words, what it asks, and the
// check of one placed atom (it throws std::runtime_error through asmpll_refuse_atom, and passes the atoms
// it does not concern).
struct ASMPLL_BLOCK_RULE {
    const char* name;
    std::vector<int> families;
    const char* family_words;
    const char* rule;
    void (*check)(CDB_ATOM_NODE* atom);
};

// The table, in the order the check holds its rows.
BITSPLL_EXPORT const std::vector<ASMPLL_BLOCK_RULE>& asmpll_block_rules();

// Holds every placed atom of the chip against each row of the run's base family, row by row in the
// table's order; throws the first refusal.
BITSPLL_EXPORT void asmpll_check_block_rules(const CDB_CHIP_DB_ENTRY* chip);

// A counter's VCO input feeds its counter group from the VCO buffer of one fractional PLL group: 6958
// from group 0, 6959 from group 1. Held for the VCO-buffer enable group of own type `own_type` (3324 to
// 3327) when the run's database lists it, over the placed counters of the groups it feeds; throws the
// first refusal. A database that lists none takes any fractional PLL there.
void asmpll_check_counter_vco_inputs(const CDB_CHIP_DB_ENTRY* chip, int own_type);

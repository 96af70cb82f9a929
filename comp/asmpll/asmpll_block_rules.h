// What the PLL and clock-network atoms of each family can take, as one table of rules, and the one check
// that holds the placed atoms of a run against it before the PLL model is built. A project the model
// would stop on is refused in one line naming the atom, the input or setting, and the rule; a project
// the check passes that still reaches one of the model's internal errors shows a row the table lacks.
#pragma once

#include "asmpll_export.h"

#include <vector>

class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;

// The database's view a row may need: one arch group the run's database lists (its own type), with the
// chip whose placed atoms the row holds against it.
struct ASMPLL_LISTED_GROUP {
    const CDB_CHIP_DB_ENTRY* chip;
    int own_type;
};

// One rule: its name, the base families it holds for, those families in words, what it asks, and its
// check: of one placed atom (`check`: it passes the atoms it does not concern), or of the placed atoms
// against an arch group the database lists (`check_listed`: it passes the groups it does not concern).
// Each throws std::runtime_error through asmpll_refuse_atom.
struct ASMPLL_BLOCK_RULE {
    const char* name;
    std::vector<int> families;
    const char* family_words;
    const char* rule;
    void (*check)(CDB_ATOM_NODE* atom);
    void (*check_listed)(const ASMPLL_LISTED_GROUP& group) = nullptr;
};

// The table, in the order the check holds its rows.
BITSPLL_EXPORT const std::vector<ASMPLL_BLOCK_RULE>& asmpll_block_rules();

// Holds every placed atom of the chip against each row of the run's base family, row by row in the
// table's order; throws the first refusal.
BITSPLL_EXPORT void asmpll_check_block_rules(const CDB_CHIP_DB_ENTRY* chip);

// Holds the placed atoms of the chip against each listed-group row of the run's base family, for the arch
// group of own type `own_type` the run's database lists; throws the first refusal. Called as each listed
// group is searched, before any atom is processed.
void asmpll_check_listed_group_rules(const CDB_CHIP_DB_ENTRY* chip, int own_type);

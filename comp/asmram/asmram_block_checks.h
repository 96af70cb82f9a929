// What the RAM blocks' models take of a placed RAM, checked before any model sees it.
#pragma once

class CDB_CHIP_DB_ENTRY;

// The block models stop with an internal error on a RAM whose mode flags, address lines or line map its
// block cannot take. A fitted project can carry such a RAM (its flags, ports and lines are the design's
// own), so every placed RAM of a block kind the module models is checked first, and the first fault
// refuses the run: a std::runtime_error whose one line names the atom, its block and what is wrong, for
// example `RAM atom "rom0" (id 1) on an M512 block: the block reads through port b, but port b's mode
// flags give it no data width (...)`. A placed structured-ASIC RAM (FXRAM) is checked against what its
// groups read of its own settings in the same way. A chip without an atom netlist, or before the constant
// cache is registered, is not checked.
void asmram_check_placed_rams(const CDB_CHIP_DB_ENTRY* chip);

// The address lines a port of a medium (M4K) block takes at a data width; -1 for a width the block does
// not take. The block model and the checks read the same table.
int asmram_medium_block_address_lines(unsigned width);

// Services the block assembler modules share: tests on atoms.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"

class CDB_ATOM_NODE;

// The bit is legal for the atom and set.
BITSCORE_EXPORT bool asm_test_atom_bit(CDB_ATOM_NODE* atom, CDB_ATOM_BITS_ENUM bit);

// Whether a logic cell's register is in use: a register atom always; a whole cell with a registered
// output or with atom bit 3 or 7 set; in PE test mode (base family 56 only) a cell whose connected inputs
// use one of the register-feeding ports.
BITSCORE_EXPORT bool asm_lcell_register_is_used(CDB_ATOM_NODE* atom, bool pe_test_mode,
                                                DEV_FAMILY_ENUM base_family);

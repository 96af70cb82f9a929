// Kind tests of the atoms that sit in the parts of an I/O block (DDIO cells, phase alignment, DQS
// logic, FIFOs, ...), beyond the roles of the atom type table. Each kind is one atom type of the table,
// found by its name.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

enum CDB_ATOM_IO_KIND : int {
    CDB_ATOM_IO_KIND_DDIO_OUT,                    // CDB_ATOM_DDIO_OUT
    CDB_ATOM_IO_KIND_DDIO_OE,                     // CDB_ATOM_DDIO_OE
    CDB_ATOM_IO_KIND_HALF_RATE_INPUT,             // CDB_ATOM_HALF_RATE_INPUT
    CDB_ATOM_IO_KIND_PSEUDO_DIFF_OUT,             // CDB_ATOM_PSEUDO_DIFF_OUT
    CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT,       // CDB_ATOM_INPUT_PHASE_ALIGNMENT
    CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT,      // CDB_ATOM_OUTPUT_PHASE_ALIGNMENT
    CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT,            // CDB_ATOM_OUTPUT_ALIGNMENT
    CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN,             // CDB_ATOM_DQS_DELAY_CHAIN
    CDB_ATOM_IO_KIND_DQS_ENABLE,                  // CDB_ATOM_DQS_ENABLE
    CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL,             // CDB_ATOM_DQS_ENABLE_CTRL
    CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER,            // CDB_ATOM_IO_CLOCK_DIVIDER
    CDB_ATOM_IO_KIND_DUTY_CYCLE_ADJUSTMENT,       // CDB_ATOM_DUTY_CYCLE_ADJUSTMENT
    CDB_ATOM_IO_KIND_READ_FIFO,                   // CDB_ATOM_READ_FIFO
    CDB_ATOM_IO_KIND_READ_FIFO_READ_ENABLE,       // CDB_ATOM_READ_FIFO_READ_ENABLE
    CDB_ATOM_IO_KIND_READ_FIFO_READ_CLOCK_SELECT, // CDB_ATOM_READ_FIFO_READ_CLOCK_SELECT
    CDB_ATOM_IO_KIND_VIRTUAL_FIFO,                // CDB_ATOM_VIRTUAL_FIFO
    CDB_ATOM_IO_KIND_IO_CONFIG,                   // CDB_ATOM_IO_CONFIG
    CDB_ATOM_IO_KIND_DQS_CONFIG,                  // CDB_ATOM_DQS_CONFIG
    CDB_ATOM_IO_KIND_CLK_PHASE_SELECT,            // CDB_ATOM_CLK_PHASE_SELECT
    CDB_ATOM_IO_KIND_LFIFO,                       // CDB_ATOM_LFIFO
    CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN,        // CDB_ATOM_LEVELING_DELAY_CHAIN
    CDB_ATOM_IO_KIND_DLL_OFFSET_CTRL,             // CDB_ATOM_DLL_OFFSET_CTRL
    CDB_ATOM_IO_KIND_COUNT
};

// Whether the atom is of that kind (false for a null atom).
PLATFORM_EXPORT bool cdb_atom_is_io_kind(const CDB_ATOM_NODE* atom, CDB_ATOM_IO_KIND kind);
// The atom type number of a kind (the table's row of that name).
PLATFORM_EXPORT int cdb_atom_io_kind_type(CDB_ATOM_IO_KIND kind);

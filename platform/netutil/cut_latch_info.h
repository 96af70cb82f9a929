// The compiler utilities' latch view of an atom: whether a register is used as a latch and which input
// port enables it. The stand-in answers from a per-atom table that tests fill.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

class CDB_ATOM_NODE;

struct CUT_ATOM_LATCH_INFO {
    // Bit 0: the atom is used as a latch.
    unsigned flags = 0;
    // The latch-enable input port; DB_MAX_INPUT_PORT_TYPE for none.
    DB_INPUT_PORT_TYPE latch_enable_port = DB_MAX_INPUT_PORT_TYPE;
};

// No flags and no port for an atom without an entry.
PLATFORM_EXPORT CUT_ATOM_LATCH_INFO cut_get_atom_latch_info(const CDB_ATOM_NODE* atom);
// Builder (the reset clears the table).
PLATFORM_EXPORT void cut_set_atom_latch_info(const CDB_ATOM_NODE* atom, const CUT_ATOM_LATCH_INFO& info);

// The Calvex view of an I/O pin atom: what the structured-ASIC I/O cell of that family tells of the pin.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_CALVEX_IO {
public:
    explicit CDB_ATOM_CALVEX_IO(const CDB_ATOM_NODE* atom) : m_atom(atom) {}

    const CDB_ATOM_NODE* get_atom() const { return m_atom; }
    // Whether the pin is a DQS strobe (the project's strobe marking); false for a null atom.
    bool is_dqs() const;

private:
    const CDB_ATOM_NODE* m_atom;
};

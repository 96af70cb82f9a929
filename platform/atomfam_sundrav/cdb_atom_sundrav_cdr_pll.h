// The transceiver clock-data-recovery PLL view of an atom of the first transceiver architecture (atom
// type 482). A view is a cast: null for an atom of another type; the same view serves an atom until the
// stand-in reset.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_SUNDRAV_CDR_PLL {
public:
    static constexpr int ATOM_TYPE = 482;

    // Null for a null atom or an atom of another type.
    static CDB_ATOM_SUNDRAV_CDR_PLL* cast(CDB_ATOM_NODE* atom);

    CDB_ATOM_NODE* get_atom() const { return m_atom; }

    explicit CDB_ATOM_SUNDRAV_CDR_PLL(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

// The PLL view of a PLL atom of the Korrin architecture: its PLL type (2 automatic, 1 fast, ...), kept in
// the compiler utilities' per-atom PLL table (CUT_PLL_UTIL). A view is a cast: null for an atom that is
// not a PLL; the same view serves an atom until the stand-in reset.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_KRN_PLL {
public:
    // Null for a null atom or an atom that is not a PLL.
    static CDB_ATOM_KRN_PLL* cast(CDB_ATOM_NODE* atom);

    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    int get_pll_type() const;
    void set_pll_type(int type);

    explicit CDB_ATOM_KRN_PLL(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

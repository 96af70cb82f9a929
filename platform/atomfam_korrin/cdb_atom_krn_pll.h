// The PLL view of a PLL atom of the Korrin architecture: its PLL type (2 automatic, 1 fast, ...), kept in
// the compiler utilities' per-atom PLL table (CUT_PLL_UTIL). A view is a cast: null for an atom that is
// not a PLL; the same view serves an atom until the stand-in reset.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_KRN_PLL {
public:
    // Null for a null atom or an atom that is not a PLL.
    static CDB_ATOM_KRN_PLL* cast(CDB_ATOM_NODE* atom);

    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    int get_pll_type() const;
    // The period of an output clock (port, index) in picoseconds (CUT_PLL_UTIL's reading of the atom).
    int get_real_output_clock_period(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    void set_pll_type(int type);

    explicit CDB_ATOM_KRN_PLL(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

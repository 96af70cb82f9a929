// The transceiver views of atoms of the fifth transceiver architecture: the clock-data-recovery PLL
// (atom type 673), the PMA clock-data-recovery attachment (691) and the LC PLL (709). A view is a cast:
// null for an atom of another type; the same view serves an atom until the stand-in reset.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_VELMORV_CDR_PLL {
public:
    static constexpr int ATOM_TYPE = 673;
    static CDB_ATOM_VELMORV_CDR_PLL* cast(CDB_ATOM_NODE* atom);
    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    explicit CDB_ATOM_VELMORV_CDR_PLL(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

class PLATFORM_EXPORT CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT {
public:
    static constexpr int ATOM_TYPE = 691;
    static CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT* cast(CDB_ATOM_NODE* atom);
    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    explicit CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

class PLATFORM_EXPORT CDB_ATOM_VELMORV_LC_PLL {
public:
    static constexpr int ATOM_TYPE = 709;
    static CDB_ATOM_VELMORV_LC_PLL* cast(CDB_ATOM_NODE* atom);
    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    explicit CDB_ATOM_VELMORV_LC_PLL(CDB_ATOM_NODE* atom) : m_atom(atom) {}

private:
    CDB_ATOM_NODE* m_atom;
};

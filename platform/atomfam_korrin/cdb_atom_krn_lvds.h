// The LVDS views of the Korrin architecture's LVDS receiver (atom type 17) and transmitter (18): data
// width, DPA and FIFO use, read from the atom's settings (uint CGA_UINT_DATA_WIDTH, bool
// CGA_BOOL_USE_DPA, bool CGA_BOOL_LVDS_FIFO_ENABLED; unset reads 0 or false). A view is a cast: null for
// any other atom.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

// Setting ids of the views.
enum CDB_ATOM_KRN_LVDS_SETTING_ID : int {
    CDB_KRN_LVDS_UINT_DATA_WIDTH = 38,
    CDB_KRN_LVDS_BOOL_USE_DPA = 36,
    CDB_KRN_LVDS_BOOL_FIFO_ENABLED = 8860,
};

class PLATFORM_EXPORT CDB_ATOM_KRN_LVDS_RX {
public:
    static const CDB_ATOM_KRN_LVDS_RX* cast(const CDB_ATOM_NODE* atom);
    explicit CDB_ATOM_KRN_LVDS_RX(const CDB_ATOM_NODE* atom) : m_atom(atom) {}

    unsigned get_data_width() const;
    bool is_dpa_enabled() const;
    bool is_fifo_enabled() const;

private:
    const CDB_ATOM_NODE* m_atom;
};

class PLATFORM_EXPORT CDB_ATOM_KRN_LVDS_TX {
public:
    static const CDB_ATOM_KRN_LVDS_TX* cast(const CDB_ATOM_NODE* atom);
    explicit CDB_ATOM_KRN_LVDS_TX(const CDB_ATOM_NODE* atom) : m_atom(atom) {}

    unsigned get_data_width() const;

private:
    const CDB_ATOM_NODE* m_atom;
};

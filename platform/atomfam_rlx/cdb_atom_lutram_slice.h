// The slice view shared by the families' LUT-RAM atom classes: a LUT-RAM atom of the class's atom type
// seen as the slice of a logical memory it implements. A view is a cast of the atom (it adds no data) and is
// null for an atom of another type. The stand-in answers the slices from a per-atom table that tests fill.
#pragma once

#include "atomnet/cdb_atom_node.h"
#include "netcore/cdb_ram_slice_info.h"
#include "platform_export.h"

// A slice without logical name for an atom without an entry.
PLATFORM_EXPORT CDB_RAM_SLICE_INFO cdb_get_lutram_slice_info(const CDB_ATOM_NODE* atom);
// Builder (the reset clears the table).
PLATFORM_EXPORT void cdb_set_lutram_slice_info(const CDB_ATOM_NODE* atom, const CDB_RAM_SLICE_INFO& slice);

template <int ATOM_TYPE> class CDB_ATOM_LUTRAM_VIEW {
public:
    static constexpr int TYPE = ATOM_TYPE;

    // The view of an atom of the class's type; null for any other atom.
    static const CDB_ATOM_LUTRAM_VIEW* cast(const CDB_ATOM_NODE* atom) {
        if (atom == nullptr || atom->get_atom_type() != ATOM_TYPE)
            return nullptr;
        return reinterpret_cast<const CDB_ATOM_LUTRAM_VIEW*>(atom);
    }

    CDB_RAM_SLICE_INFO get_slice_info() const {
        return cdb_get_lutram_slice_info(reinterpret_cast<const CDB_ATOM_NODE*>(this));
    }
    // The slice behind one of the atom's outputs: a LUT-RAM atom implements one slice, so every output
    // gives the atom's slice.
    CDB_RAM_SLICE_INFO get_slice_info(const CDB_ATOM_OTERM*) const { return get_slice_info(); }

    CDB_ATOM_LUTRAM_VIEW() = delete;
};

// The Tavix view of an I/O pin atom. The strobe marking is the one every family shares, so the view
// reads it as the Calvex view does.
#pragma once

#include "atomnet/cdb_atom_calvex_io.h"

class PLATFORM_EXPORT CDB_ATOM_TVX_IO : public CDB_ATOM_CALVEX_IO {
public:
    using CDB_ATOM_CALVEX_IO::CDB_ATOM_CALVEX_IO;
};

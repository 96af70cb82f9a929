#include "cdb_atom_calvex_io.h"

#include "netutil/cut_util.h"

bool CDB_ATOM_CALVEX_IO::is_dqs() const {
    // One strobe marking for every family: the I/O view reads it where the netlist utility keeps it.
    return CUT_UTIL::is_dqs(m_atom);
}

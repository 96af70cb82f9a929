// The LUT-RAM atom class of its family (atom type 40), seen as a slice of a logical memory.
#pragma once

#include "atomfam_rlx/cdb_atom_lutram_slice.h"

using CDB_ATOM_RLX_LUTRAM = CDB_ATOM_LUTRAM_VIEW<40>;

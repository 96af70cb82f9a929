// The LUT-RAM atom class of its family (atom type 193), seen as a slice of a logical memory.
#pragma once

#include "atomfam_rlx/cdb_atom_lutram_slice.h"

using CDB_ATOM_VELMORV_LUTRAM = CDB_ATOM_LUTRAM_VIEW<193>;

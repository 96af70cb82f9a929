// The checks of placed DSP atoms against what an RLX DSP block takes, made before the MAC model is built
// (as asmmac_checks.h does for Korrin): a project the RLX model would stop on with an internal error is
// refused in one line that names the atom and the setting or input at fault.
#pragma once

class CDB_CHIP_DB_ENTRY;

// Throws std::runtime_error with the refusal ("DSP output atom "acc" (id 31): ..."); returns when every
// placed DSP atom passes, and at once on a base family other than RLX's (31, 32). Checks, in the netlist's
// order:
// - a multiplier's signs (169, 170, bus index 65535) are connected, and its product drives one input, a
//   mac_out's data input;
// - a mac_out's mode (CGA_UINT_MAC_MODE or its mode bits) is one an RLX block has (0 to 7, 9, 10: no
//   dynamic mode 8);
// - a mac_out's data input (port 12, index 0) is driven by a multiplier's product;
// - a mac_out gives its structured-ASIC cell, integer setting 191 (the model reads it for every mac_out).
void asmmac_check_placed_rlx_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip);

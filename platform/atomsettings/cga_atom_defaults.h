// The settings the compile stages before the fitter give an atom of a kind when the design leaves them
// out: a pad's clamp, pull-up and reserved type, a buffer's termination, bus hold, drive strengths, slew
// rate and duty cycle, ... (docs/project-format.md lists them). The project opening fills them in once
// the design's own settings are installed, so that every reader finds them; a setting the design gives is
// kept.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "platform_export.h"

#include <vector>

class CDB_ATOM_NETLIST;

// One default: the setting (kind and id) that atoms of the role get, and its value (a bool as 0 or 1, a
// bit vector as its width, all bits 0; a string is its text, empty when none is given). A time setting is
// the string setting of its id holding the time's text ("0 MHz").
struct CGA_ATOM_DEFAULT {
    CDB_ATOM_ROLE role;
    CGA_DATA_KIND kind;
    int id;
    long long value;
    const char* text = nullptr;
};

// The defaults, by role.
PLATFORM_EXPORT const std::vector<CGA_ATOM_DEFAULT>& cga_atom_defaults();

// Gives every atom of the netlist the defaults of its roles that it does not have.
PLATFORM_EXPORT void cga_fill_atom_defaults(const CDB_ATOM_NETLIST& netlist, CGA_SETTING_STORE& store);

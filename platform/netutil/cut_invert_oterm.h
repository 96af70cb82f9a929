// The compiler utilities' inversion of an atom output: a logic cell inserted behind the output inverts
// it for all its fan-out. The stand-in logs each call ("invert_oterm <atom id> <port type>") and answers
// as scripted (true by default); the netlist is not changed.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_OTERM;
class CDB_CHIP_DB_ENTRY;

// False when the output could not be inverted (or is null).
PLATFORM_EXPORT bool invert_oterm(CDB_CHIP_DB_ENTRY* chip, CDB_ATOM_OTERM* oterm, int flags);

// Test hooks.
PLATFORM_EXPORT void cut_script_invert_oterm(bool succeeds);
PLATFORM_EXPORT const std::vector<std::string>& cut_invert_oterm_get_call_log();

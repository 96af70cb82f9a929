// The atom file: a chip's atom netlist written as text with each atom's inputs and where they come from,
// for a later comparison of two compiles. The first lines name the format ("ATM <version> <format>"),
// the family and the compile; then one line per atom ("<id> <atom type> <name>") and one indented line per
// input ("in <port type>: <driving atom id>:<output port type>", "vcc", "gnd" or "open").
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>

class CDB_ATOM_NETLIST;
class CDB_CHIP_DB_ENTRY;
class HDB_CHIP;
class HDB_CMP_ACTION_PT_INSTANCE;

// Writes the file at path; false when it cannot be written. A null netlist writes the header alone. The
// hierarchy chip, the chip entry and the flag are accepted for the callers' form and not used.
PLATFORM_EXPORT bool cga_write_atm_file(const std::string& path, const HDB_CHIP* hierarchy,
                                        const CDB_CHIP_DB_ENTRY* chip_entry, DEV_FAMILY_ENUM family,
                                        const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                        const CDB_ATOM_NETLIST* netlist, int version, int format, bool flag);

// The compiler utilities' netlist dumper: writes a chip entry's atom netlist as text, one line per atom
// ("<id> <atom type> <name>", then one indented line per output with its fed atoms' ids).
#pragma once

#include "platform_export.h"

#include <string>

class CDB_ATOM_NETLIST;
class CDB_CHIP_DB_ENTRY;

class PLATFORM_EXPORT CUT_ATOM_DUMPER {
public:
    explicit CUT_ATOM_DUMPER(const CDB_CHIP_DB_ENTRY* chip) : m_chip(chip) {}

    // Writes the dump to the file at path; false when the file cannot be written (or there is no chip
    // entry). An entry without atom netlist writes an empty file.
    bool dump_netlist(const std::string& path) const;
    // The same dump of the given atom netlist (null writes an empty file). The flag is accepted for the
    // callers' form and not used.
    bool dump_atom_netlist(const std::string& path, const CDB_ATOM_NETLIST* netlist, bool flag) const;
    // The same dump of the netlist as it stands now; with_locations adds " @<location id>" to the line
    // of every placed atom.
    bool dump_current_atom_netlist(const std::string& path, bool with_locations) const;

private:
    const CDB_CHIP_DB_ENTRY* m_chip;
};

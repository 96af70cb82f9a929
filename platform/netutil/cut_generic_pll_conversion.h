// The compiler utilities' conversion of generic PLL atoms into PLL atoms of the device's family.
//
// The stand-in answers from a table by atom type that tests or the loader fill: the types a generic atom
// can become (none by default). Converting makes an atom of the new type with the same name, hierarchy
// path and instance name, appends it to every netlist that lists the old atom and deletes the old atom
// (its connections are not carried over); one of those netlists must own its atoms. Debug dumps are
// logged, not written.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "platform_export.h"

#include <set>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;

class PLATFORM_EXPORT CUT_GENERIC_PLL_CONVERSION {
public:
    using ATOM_TYPES = std::set<CDB_ATOM_TYPE>;

    // The types the atom can be converted to; empty when it is not a convertible generic atom.
    static ATOM_TYPES get_supported_types(const CDB_ATOM_NODE* atom);
    // The new atom; null (nothing changed) for a null atom, a type the atom cannot become, or a failure
    // scripted for the atom's type.
    static CDB_ATOM_NODE* convert_atom(CDB_ATOM_NODE* atom, CDB_ATOM_TYPE type);
    // Logged as "debug_dump <file name>".
    static void debug_dump(const CDB_CHIP_DB_ENTRY* chip, const char* file_name, const char* options);

    // ---- test hooks ----
    static void set_supported_types(CDB_ATOM_TYPE generic_type, const ATOM_TYPES& types);
    static void set_conversion_fails(CDB_ATOM_TYPE generic_type, bool fails);
    // "debug_dump <file>", "convert_atom <old id> <type> -> <new id>|null", in call order.
    static const std::vector<std::string>& get_call_log();
};

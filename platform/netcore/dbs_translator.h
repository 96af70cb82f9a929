// The database translator: names of input port types and atom types.
//
// An atom type is named by its debug text in the atom type table ("CDB_ATOM_PIN"); an input port type by
// a registered name, by the project catalogue's name of it ("DB_CLRN") or by the form
// "DB_INPUT_PORT_TYPE_<n>" for n below DB_MAX_INPUT_PORT_TYPE. Names are matched exactly.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <string>

class PLATFORM_EXPORT DBS_TRANSLATOR {
public:
    bool exists_input_port_type_by_string(const char* name) const;
    // The get forms report an unknown name as an internal error (tag "DBS").
    DB_INPUT_PORT_TYPE get_input_port_type_by_string(const char* name) const;
    bool exists_atom_type_by_string(const char* name) const;
    CDB_ATOM_TYPE get_atom_type_by_string(const char* name) const;

    // Builder: names an input port type (the stand-in reset forgets the names).
    static void register_input_port_type_name(DB_INPUT_PORT_TYPE port, const std::string& name);
    // The port's debug name: the name registered last for it, else "DB_INPUT_PORT_TYPE_<n>".
    static std::string get_debug_string_name(DB_INPUT_PORT_TYPE port);
};

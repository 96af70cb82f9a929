// Texts of the netlist's numbers: user and debug strings of atom types and of the enum values of atom
// settings, and the setting names of the settings interface.
//
// Atom type texts come from the atom type table (platform/data/atom_types.json); enum value texts and
// setting names from one registry, platform/data/atom_texts.json. Unknown numbers give "" (or false).
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "platform_export.h"

#include <string>

PLATFORM_EXPORT const char* astr_get_user_string(CDB_ATOM_TYPE type);
PLATFORM_EXPORT const char* astr_get_debug_string(CDB_ATOM_TYPE type);

// The registry: (enum type name, value) -> (user, debug); null when absent.
PLATFORM_EXPORT const char* astr_lookup_user_string(const char* enum_type, int value);
PLATFORM_EXPORT const char* astr_lookup_debug_string(const char* enum_type, int value);

// The text of a value of an enum setting (its enum type comes from the setting's registry entry).
PLATFORM_EXPORT bool astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM setting, int value, std::string* text);
PLATFORM_EXPORT bool astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM setting, int value,
                                                     std::string* text);

// Setting ids by name ("CGA_ENUM_PLL_TYPE"); the get forms give -1 for an unknown name.
PLATFORM_EXPORT bool astr_exists_cga_enum_data_enum_by_string(const char* name);
PLATFORM_EXPORT CGA_ENUM_DATA_ENUM astr_get_cga_enum_data_enum_by_string(const char* name);
PLATFORM_EXPORT bool astr_exists_cga_bitvec_data_enum_by_string(const char* name);
PLATFORM_EXPORT CGA_BITVEC_DATA_ENUM astr_get_cga_bitvec_data_enum_by_string(const char* name);

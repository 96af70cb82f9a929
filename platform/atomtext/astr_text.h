// Texts of the netlist's numbers: user and debug strings of atom types and of the enum values of atom
// settings, and the setting names of the settings interface.
//
// Atom type texts come from the atom type table (platform/data/atom_types.json); enum value texts and
// setting names from one registry, platform/data/atom_texts.json. Unknown numbers give "" (or false).
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "netutil/cut_ram_util.h"
#include "platform_export.h"

#include <string>
#include <utility>
#include <vector>

PLATFORM_EXPORT const char* astr_get_user_string(CDB_ATOM_TYPE type);
PLATFORM_EXPORT const char* astr_get_debug_string(CDB_ATOM_TYPE type);
// The debug name of a RAM mode flag ("CDB_RAM_FLAG_<n>" for the flags without a name of their own).
PLATFORM_EXPORT const char* astr_get_debug_string(CDB_RAM_FLAG_ENUM flag);

// The registry: (enum type name, value) -> (user, debug); null when absent.
PLATFORM_EXPORT const char* astr_lookup_user_string(const char* enum_type, int value);
// The user text of an enum value as the library's function of the enum type gives it: never null, the
// empty text for a value the type has no text for.
PLATFORM_EXPORT const char* astr_get_user_string(const char* enum_type, int value);
PLATFORM_EXPORT const char* astr_lookup_debug_string(const char* enum_type, int value);

// Every value of an enum type that the registry gives texts, in increasing order.
PLATFORM_EXPORT std::vector<int> astr_get_enum_values(const char* enum_type);
// A value of an enum type by its debug name or its user text; false when the type has no such value.
PLATFORM_EXPORT bool astr_find_enum_value_by_string(const char* enum_type, const char* text, int* value);
// The transceiver self-test modes (CDB_CDR_SELF_TEST_MODE_ENUM) by name; the get form gives -1 for an
// unknown name.
PLATFORM_EXPORT bool astr_exists_cdb_cdr_self_test_mode_enum_by_string(const char* text);
PLATFORM_EXPORT int astr_get_cdb_cdr_self_test_mode_enum_by_string(const char* text);
// A transceiver reference-clock select (CDB_CDR_REFCLK_SELECT_ENUM) by the name of its IQ clock line and
// number ("REF_IQCLK3", "rx_iqclk0"; letter case does not count) or by its debug name; -1 for an
// unknown text.
PLATFORM_EXPORT int astr_get_cdb_cdr_refclk_select_enum_by_string(const char* text);

// The text of a value of an enum setting (its enum type comes from the setting's registry entry).
PLATFORM_EXPORT bool astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM setting, int value, std::string* text);
PLATFORM_EXPORT bool astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM setting, int value,
                                                     std::string* text);

// Setting ids by name ("CGA_ENUM_PLL_TYPE"); the get forms give -1 for an unknown name.
PLATFORM_EXPORT bool astr_exists_cga_enum_data_enum_by_string(const char* name);
PLATFORM_EXPORT CGA_ENUM_DATA_ENUM astr_get_cga_enum_data_enum_by_string(const char* name);
PLATFORM_EXPORT bool astr_exists_cga_bitvec_data_enum_by_string(const char* name);
PLATFORM_EXPORT CGA_BITVEC_DATA_ENUM astr_get_cga_bitvec_data_enum_by_string(const char* name);

// Setting ids of every kind by name ("cga_<kind>" lists of the registry): the name of an id (null when
// the registry does not name it), the id of a name, and every named setting of a kind in id order.
PLATFORM_EXPORT const char* astr_get_setting_name(CGA_DATA_KIND kind, int id);
PLATFORM_EXPORT bool astr_find_setting_id(CGA_DATA_KIND kind, const std::string& name, int* id);
PLATFORM_EXPORT std::vector<std::pair<int, std::string>> astr_get_setting_names(CGA_DATA_KIND kind);
// The enum type of an enum setting's values ("DEV_IO_STANDARD_ENUM"); null when the registry has none.
PLATFORM_EXPORT const char* astr_get_enum_data_value_type(CGA_ENUM_DATA_ENUM setting);

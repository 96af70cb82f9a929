// The setting values the assembler's modules take: a project whose atoms carry other values is refused
// when it is opened, naming the atom and the setting, instead of stopping an assembly run half way.
// docs/project-format.md lists the ranges.
#pragma once

#include "platform_export.h"

#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"

#include <string>
#include <vector>

// One setting of an atom as the project gives it.
struct CMP_SETTING_VALUE {
    CGA_DATA_KIND kind;
    int id;
    long long number; // bool (0 or 1), enum, int and uint values
};

// A refused value: the setting (its kind and id) and the reason.
struct CMP_VALUE_FAULT {
    CGA_DATA_KIND kind;
    int id;
    std::string text;
};

// The first value of the atom's settings that its type does not take (alone, or with the atom's other
// settings) in a chip of the base family; false when every value is taken.
PLATFORM_EXPORT bool cmp_check_setting_values(CDB_ATOM_TYPE type, int base_family,
                                              const std::vector<CMP_SETTING_VALUE>& settings,
                                              CMP_VALUE_FAULT* fault);

// The names of the project format's numbers, one table per kind, so that a project file may give every
// number by name (docs/project-format.md lists them). Each kind reads the table of the stand-in that
// owns the numbers:
// - atom types: the atom type table (platform/data/atom_types.json);
// - input and output ports: the port table of this catalogue; a usage is an input port;
// - setting ids: the settings registry (platform/data/atom_texts.json), one id space per setting kind;
// - assignment variables and section types: the assignment library's tables;
// - I/O standards: the device data's I/O standard texts;
// - RAM block kinds: the block table of this catalogue, in the RAM utility's numbering.
#pragma once

#include "atomsettings/cga_interface.h"
#include "platform_export.h"

#include <string>
#include <utility>
#include <vector>

enum class CMP_NAME_KIND {
    ATOM_TYPE,
    INPUT_PORT,
    OUTPUT_PORT,
    SETTING,
    VARIABLE,
    SECTION_TYPE,
    IO_STANDARD,
    RAM_BLOCK_KIND
};

// The kind as the error texts and the documentation name it ("input port").
PLATFORM_EXPORT const char* cmp_name_kind_text(CMP_NAME_KIND kind);

// The number a name stands for; false for a name the kind's table does not hold. Setting names are
// looked up among the settings of setting_kind.
PLATFORM_EXPORT bool cmp_find_named_number(CMP_NAME_KIND kind, const std::string& name, int* number,
                                           CGA_DATA_KIND setting_kind = CGA_KIND_ENUM);
// The name of a number; "" when the kind's table does not name it.
PLATFORM_EXPORT std::string cmp_get_number_name(CMP_NAME_KIND kind, int number,
                                                CGA_DATA_KIND setting_kind = CGA_KIND_ENUM);
// Every (number, name) of a kind, in number order (a number may have more than one name).
PLATFORM_EXPORT std::vector<std::pair<int, std::string>>
cmp_get_names(CMP_NAME_KIND kind, CGA_DATA_KIND setting_kind = CGA_KIND_ENUM);

// The setting values the assembler's modules take: a project whose atoms carry other values is refused
// when it is opened, naming the atom and the setting, instead of stopping an assembly run half way.
// The loader's own rows are the core's domains of the setting-domain registry; docs/project-format.md
// lists every registered domain.
#pragma once

#include "platform_export.h"

#include "compframe/cmp_setting_domains.h"

#include <vector>

// The first value of the atom's settings that its type does not take (alone, or with the atom's other
// settings) in a chip of the base family, held against every registered domain; false when every value
// is taken.
PLATFORM_EXPORT bool cmp_check_setting_values(CDB_ATOM_TYPE type, int base_family,
                                              const std::vector<CMP_SETTING_VALUE>& settings,
                                              CMP_VALUE_FAULT* fault);

// Texts of the assembler database's numbers.
//
// Each block type, arch-group type and DIRT type has a name (its debug text, also what the by-string
// look-ups take) and a user text. A number without a registered name is named by its kind's prefix and
// its decimal value: "BLOCK_TYPE_38", "ARCH_GROUP_TYPE_2754", "DIRT_TYPE_30"; its user text is its
// name. The names of the constants in asmdb_types.h are built in.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "platform_export.h"

#include <string>

PLATFORM_EXPORT std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
PLATFORM_EXPORT std::string asmdb_get_debug_string(ASMDB_DIRT_TYPE dirt_type);
PLATFORM_EXPORT std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
PLATFORM_EXPORT std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE type);

// Name -> number; the get forms report an unknown name as an internal error.
PLATFORM_EXPORT bool asmdb_exists_asmdb_arch_group_type_by_string(const std::string& name);
PLATFORM_EXPORT ASMDB_ARCH_GROUP_TYPE asmdb_get_asmdb_arch_group_type_by_string(const std::string& name);
PLATFORM_EXPORT bool asmdb_exists_asmdb_arch_group_block_type_by_string(const std::string& name);
PLATFORM_EXPORT ASMDB_ARCH_GROUP_BLOCK_TYPE
asmdb_get_asmdb_arch_group_block_type_by_string(const std::string& name);

class PLATFORM_EXPORT ASMDB_TRANSLATOR {
public:
    static const ASMDB_TRANSLATOR* get_instance();
    std::string get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
};

// Builders: name a number (replacing its earlier name). A name taken by another number, or of the
// prefix form, is an internal error. The stand-in reset keeps only the built-in names.
PLATFORM_EXPORT void asmdb_register_block_type_name(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    const std::string& name, const std::string& user_text);
PLATFORM_EXPORT void asmdb_register_arch_group_type_name(ASMDB_ARCH_GROUP_TYPE type, const std::string& name,
                                                         const std::string& user_text);
PLATFORM_EXPORT void asmdb_register_dirt_type_name(ASMDB_DIRT_TYPE dirt_type, const std::string& name);

// The assignment variables: which families a variable applies to, the family-specific variables, the
// sections a variable may stand in, and the texts of variables, enumeration values and sections.
//
// Answers come from plain tables. A variable without a family table applies to every valid family
// (1..57); tests and the project loader restrict or extend the tables through the setters below.
#pragma once

#include "assignbase/acf_enums.h"
#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <vector>

// Whether the variable applies to the family (device selection asks before each device-option lookup).
PLATFORM_EXPORT bool acf_variable_includes_family(ACF_VARIABLE_TYPE_ENUM var, DEV_FAMILY_ENUM family);
// The variable that reserves all unused pins in the family; 0 when the family has none (596 by default
// for every valid family).
PLATFORM_EXPORT ACF_VARIABLE_TYPE_ENUM acf_get_reserve_all_unused_pins_variable(DEV_FAMILY_ENUM family);
// The register-packing variable of the family; 0 when the family has none (the default).
PLATFORM_EXPORT ACF_VARIABLE_TYPE_ENUM acf_get_register_packing_variable(DEV_FAMILY_ENUM family);
// The section types the variable may stand in, in scan order ({25}, the action point, by default).
PLATFORM_EXPORT std::vector<ACF_SECTION_TYPE_ENUM> acf_get_variable_section_types(ACF_VARIABLE_TYPE_ENUM var);

// Texts. Variables without a table entry read "ACF_VARIABLE_<n>" in every form.
PLATFORM_EXPORT const char* acf_variable_type_to_string(ACF_VARIABLE_TYPE_ENUM var);
// The identifier form back to the variable ("ACF_VARIABLE_<n>" and a bare decimal are accepted too);
// 0 for a text that names no variable.
PLATFORM_EXPORT ACF_VARIABLE_TYPE_ENUM acf_string_to_variable_type(const char* text);
PLATFORM_EXPORT const char* acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM var);
PLATFORM_EXPORT const char* acf_get_variable_ui_name_string(ACF_VARIABLE_TYPE_ENUM var);
// The identifier of an enumeration value ("ACF_ENUM_VALUE_<n>" without a table entry).
PLATFORM_EXPORT const char* acf_enum_value_to_string(ACF_ENUM_VALUE_ENUM value);
// The identifier form (or a bare decimal) back to the value; false for a text that names none.
PLATFORM_EXPORT bool acf_string_to_enum_value(const char* text, ACF_ENUM_VALUE_ENUM* value);
// The user-interface text of a value of the variable (the identifier form without a table entry).
PLATFORM_EXPORT const char* acf_variable_enum_to_ui_string(ACF_VARIABLE_TYPE_ENUM var,
                                                           ACF_ENUM_VALUE_ENUM value);
// Section names: "SECTION_<n>" for the types without a name; 0 for a name that is no section.
PLATFORM_EXPORT const char* acf_get_section_name(ACF_SECTION_TYPE_ENUM type);
PLATFORM_EXPORT ACF_SECTION_TYPE_ENUM acf_string_to_section_type(const char* name);

// The variables and the section types that have a table entry, in number order.
PLATFORM_EXPORT std::vector<ACF_VARIABLE_TYPE_ENUM> acf_get_named_variables();
PLATFORM_EXPORT std::vector<ACF_SECTION_TYPE_ENUM> acf_get_named_section_types();

// Builders for tests and the project loader.
PLATFORM_EXPORT void acf_set_variable_families(ACF_VARIABLE_TYPE_ENUM var,
                                               const std::vector<DEV_FAMILY_ENUM>& families);
PLATFORM_EXPORT void acf_set_reserve_all_unused_pins_variable(DEV_FAMILY_ENUM family,
                                                              ACF_VARIABLE_TYPE_ENUM var);
PLATFORM_EXPORT void acf_set_register_packing_variable(DEV_FAMILY_ENUM family, ACF_VARIABLE_TYPE_ENUM var);
PLATFORM_EXPORT void acf_set_variable_section_types(ACF_VARIABLE_TYPE_ENUM var,
                                                    const std::vector<ACF_SECTION_TYPE_ENUM>& types);

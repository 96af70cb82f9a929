// Numbers of the assignment library: variables, enumeration values and section types are bare integers
// keyed as callers give them; names exist only for the values the system's code spells.
#pragma once

// An assignment variable (the option an assignment sets). 0 means none.
enum ACF_VARIABLE_TYPE_ENUM : int { ACF_VARIABLE_TYPE_NONE = 0 };

// A value of an enumeration option.
enum ACF_ENUM_VALUE_ENUM : int { ACF_ENUM_VALUE_INVALID = 0, ACF_ENUM_VALUE_OFF = 3 };

// A section type of the assignments. 25 stands for the compile action point itself.
enum ACF_SECTION_TYPE_ENUM : int { ACF_SECTION_TYPE_NONE = 0 };

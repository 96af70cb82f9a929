// Texts of the device database's numbered kinds: the user string (what messages and reports show) and
// the debug string (what debug lines show) of a value, and the value named by a text. Texts come from
// the data; name look-ups ignore case. The pointers stay valid for the life of the process.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

// User strings; "" for a value the database does not know.
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_FAMILY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_PART_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_DEVICE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_PACKAGE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_SPEED_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_TEMPERATURE_GRADE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_VOLTAGE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_STANDARD_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_ELEMENT_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_LOCATION_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_OCT_IMPEDANCE_MATCHING_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_CURRENT_STRENGTH_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_OUTPUT_DUTY_CYCLE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_PHYS_IMPL_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_RULE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_RULE_STATUS_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_RULE_CATEGORY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_RULE_SEVERITY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_IO_RULE_AREA_ENUM value);

// Debug strings; the value in decimal for a value the database does not know.
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_FAMILY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_PART_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_DEVICE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_PACKAGE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_SPEED_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_TEMPERATURE_GRADE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_VOLTAGE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_STANDARD_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_ELEMENT_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_LOCATION_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_OCT_IMPEDANCE_MATCHING_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_CURRENT_STRENGTH_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_OUTPUT_DUTY_CYCLE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_PHYS_IMPL_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_RULE_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_RULE_STATUS_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_RULE_CATEGORY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_RULE_SEVERITY_ENUM value);
PLATFORM_EXPORT const char* dstr_get_debug_string(DEV_IO_RULE_AREA_ENUM value);

// Look-ups by user text (ignoring case); the get forms give the kind's invalid value when none.
PLATFORM_EXPORT bool dstr_exists_dev_family_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_FAMILY_ENUM dstr_get_dev_family_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_part_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_PART_ENUM dstr_get_dev_part_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_device_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_DEVICE_ENUM dstr_get_dev_device_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_package_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_PACKAGE_ENUM dstr_get_dev_package_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_speed_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_SPEED_ENUM dstr_get_dev_speed_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_voltage_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_VOLTAGE_ENUM dstr_get_dev_voltage_enum_by_string(const char* text);
// An unknown text gives DEV_IO_STANDARD_NONE.
PLATFORM_EXPORT bool dstr_exists_dev_io_standard_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_IO_STANDARD_ENUM dstr_get_dev_io_standard_enum_by_string(const char* text);
// Current strengths by their user text; DEV_CURRENT_STRENGTH_INVALID for a text the database does not know.
PLATFORM_EXPORT bool dstr_exists_dev_current_strength_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_CURRENT_STRENGTH_ENUM dstr_get_dev_current_strength_enum_by_string(const char* text);
// I/O rules by their id text and rule-check statuses by their word; DEV_IO_RULE_INVALID and
// DEV_IO_RULE_STATUS_INVALID for a text the database does not know.
PLATFORM_EXPORT bool dstr_exists_dev_io_rule_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_IO_RULE_ENUM dstr_get_dev_io_rule_enum_by_string(const char* text);
PLATFORM_EXPORT bool dstr_exists_dev_io_rule_status_enum_by_string(const char* text);
PLATFORM_EXPORT DEV_IO_RULE_STATUS_ENUM dstr_get_dev_io_rule_status_enum_by_string(const char* text);

// Numbers of the device database. Every kind is a bare integer keyed as callers give it; names exist
// only for the values the system's code spells.
#pragma once

#include "zen_long_sys.h"

// Families: one number space for base, internal, user and external family. Valid families are 1..57.
enum DEV_FAMILY_ENUM : int {
    DEV_FAMILY_INVALID = 0,
    DEV_FAMILY_TAVIX = 6,
    DEV_FAMILY_CALVEX = 30,
    DEV_FAMILY_RLX = 31,
    DEV_FAMILY_KORRIN = 56,
    DEV_FAMILY_GENERIC = 58,
    DEV_FAMILY_MAX = 59
};

// Parts: DEV_PART_INVALID < every real part < DEV_PART_GENERIC < DEV_PART_MAX.
enum DEV_PART_ENUM : int { DEV_PART_INVALID = 0, DEV_PART_GENERIC = 4094, DEV_PART_MAX = 4095 };

// Devices (dies): real devices are 1..520.
enum DEV_DEVICE_ENUM : int { DEV_DEVICE_INVALID = 0, DEV_DEVICE_GENERIC = 521, DEV_DEVICE_MAX = 522 };

// Device element kinds; descriptors exist for 1..1800.
enum DEV_ELEMENT_ENUM : int {
    DEV_ELEMENT_INVALID = 0,
    DEV_ELEMENT_LE = 7,
    DEV_ELEMENT_HSSI_QUAD = 397,
    DEV_ELEMENT_MAX = 1802
};

// Components of a DEV_LOCATION.
enum DEV_LOCATION_ENUM : int {
    DEV_LOCATION_INVALID = 0,
    DEV_LOCATION_INDEX = 1,
    DEV_LOCATION_X = 13,
    DEV_LOCATION_Y = 14,
    DEV_LOCATION_Z = 15,
    DEV_LOCATION_SUB_LOC = 17,
    DEV_LOCATION_MAX = 32
};

enum DEV_PACKAGE_ENUM : int { DEV_PACKAGE_INVALID = 0 };
enum DEV_SPEED_ENUM : int { DEV_SPEED_INVALID = 0 };
enum DEV_TEMPERATURE_GRADE_ENUM : int { DEV_TEMPERATURE_GRADE_INVALID = 0 };
enum DEV_VOLTAGE_ENUM : int { DEV_VOLTAGE_INVALID = 0, DEV_VOLTAGE_3_3_V = 29 };
// A power supply of the device (VCCELA is 19).
enum DEV_POWER_SUPPLY_ENUM : int { DEV_POWER_SUPPLY_INVALID = -1 };
enum DEV_IO_STANDARD_ENUM : int { DEV_IO_STANDARD_INVALID = 0, DEV_IO_STANDARD_NONE = 1 };
enum DEV_OCT_IMPEDANCE_MATCHING_ENUM : int { DEV_OCT_IMPEDANCE_MATCHING_INVALID = 0 };
enum DEV_CURRENT_STRENGTH_ENUM : int { DEV_CURRENT_STRENGTH_INVALID = 0 };
enum DEV_OUTPUT_DUTY_CYCLE_ENUM : int { DEV_OUTPUT_DUTY_CYCLE_INVALID = 0 };
enum DEV_PHYS_IMPL_ENUM : int { DEV_PHYS_IMPL_DEFAULT = 0 };
enum DEV_FX_RECORD_ENUM : int { DEV_FX_RECORD_INVALID = 0 };
// I/O rules of a device: the rule, the status a rule check gives it, and the rule's category, severity and
// area; 0 is no value of its kind.
enum DEV_IO_RULE_ENUM : int { DEV_IO_RULE_INVALID = 0 };
enum DEV_IO_RULE_STATUS_ENUM : int { DEV_IO_RULE_STATUS_INVALID = 0 };
enum DEV_IO_RULE_CATEGORY_ENUM : int { DEV_IO_RULE_CATEGORY_INVALID = 0 };
enum DEV_IO_RULE_SEVERITY_ENUM : int { DEV_IO_RULE_SEVERITY_INVALID = 0 };
enum DEV_IO_RULE_AREA_ENUM : int { DEV_IO_RULE_AREA_INVALID = 0 };

// Data ids and traits are plain numbers; an id a descriptor does not list is absent.
enum DEV_BASIC_INFO_INT_DATA_ENUM : int { DEV_BASIC_INFO_INT_ALES_PER_LAB = 23 };
enum DEV_ELEMENT_DESC_INT_DATA_ENUM : int {
    DEV_ELEMENT_DESC_INT_MAX_RAM_BITS = 7,
    DEV_ELEMENT_DESC_INT_MAX_RAM_ADDRESS_WIDTH = 8,
    DEV_ELEMENT_DESC_INT_MAX_RAM_DATA_WIDTH = 9,
    DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT = 13,
    DEV_ELEMENT_DESC_INT_CDB_RE_TYPE = 14
};
enum DEV_PAD_INFO_INT_DATA_ENUM : int {
    DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD = 3,
    DEV_PAD_INFO_INT_IO_BANK_COUNT = 4
};
enum DEV_PAD_INT_DATA_ENUM : int { DEV_PAD_INT_PIN_ID = 1, DEV_PAD_INT_IO_BANK_ID = 2 };
enum DEV_PAD_BOOL_DATA_ENUM : int { DEV_PAD_BOOL_IS_LEFT = 3, DEV_PAD_BOOL_IS_RIGHT = 4 };
// String 5: the pad's name on the die (e.g. "IOC_X0_Y0_N0").
enum DEV_PAD_STRING_DATA_ENUM : int { DEV_PAD_STRING_DIE_NAME = 5 };
enum DEV_PIN_STRING_DATA_ENUM : int { DEV_PIN_STRING_USER_PIN_NAME = 0, DEV_PIN_STRING_TYPE_NAME = 1 };
enum DEV_IO_STANDARD_DESC_INT_DATA_ENUM : int { DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE = 0 };

// Data kinds of the die information (load_data / unload / is_data_loaded).
enum DEV_DIE_INFO_TYPE_ENUM : int {
    DEV_DIE_INFO_TYPE_GID_DATABASE = 1,
    DEV_DIE_INFO_TYPE_ROUTE = 2,
    DEV_DIE_INFO_TYPE_PLACE = 4
};

// Per-gid data of the die information.
enum DEV_DIE_INFO_INT_DATA_ENUM : int {
    DEV_DIE_INFO_INT_PHYS_IMPL_ENUM = 0,
    DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID = 14,
    DEV_DIE_INFO_INT_QUAD_NUMBER = 15,
    DEV_DIE_INFO_INT_ASSOCIATED_CALIBRATION_BLOCK = 18,
    DEV_DIE_INFO_INT_ID = 22,
    // The kind of a fractional PLL's block (element 811) as the 28 nm transceiver banks' layouts read it:
    // 1 and 2 serve a bank, 0 (or none given) does not.
    DEV_DIE_INFO_INT_FF_PLL_TYPE = 30
};
enum DEV_DIE_INFO_BOOL_DATA_ENUM : int { DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL = 16 };
enum DEV_DIE_INFO_STRING_DATA_ENUM : int { DEV_DIE_INFO_STRING_TRANSCEIVER_TYPE_ENUM = 9 };

// All-ones ids: no global id, no pin, no pad.
constexpr ulong32 DEV_ILLEGAL_GLOBAL_ID = 0xFFFFFFFFu;
constexpr ulong32 DEV_ILLEGAL_PIN_ID = 0xFFFFFFFFu;
constexpr ulong32 DEV_ILLEGAL_PAD_ID = 0xFFFFFFFFu;

// Device selection's user messages: one factory per message id. Each factory returns a new message
// object that the caller owns: post it and delete it at once, or add it to a top message with
// MSG_POST::add_msg and post and delete the top message. A suppressed warning or information message is
// an MSG_W_NULL / MSG_I_NULL whose post shows nothing.
#pragma once

#include "partpick_export.h"

#include "msgcore/msg_post.h"

class HDB_INSTANCE_NAME;

// The module's debug lines: printf-style, to the message library's debug channel, tag "MPP", level 2.
void mpp_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The regression-test value that part selection overwrites, and the device name it gets when no part
// was found.
extern const char* const MPP_SELECTED_DEVICE;
extern const char* const MPP_DEV_DEVICE_INVALID;

// Errors.
PARTPICK_EXPORT MSG_E* EMPP_MPP_ILLEGAL_FAMILY_SELECTED(const char* family_name);         // 119000
PARTPICK_EXPORT MSG_E* EMPP_MPP_FAMILY_HAS_NO_SUPPORTED_DEVICES(const char* family_name); // 119001
PARTPICK_EXPORT MSG_E* EMPP_MPP_ILLEGAL_DEVICE_SELECTED(const char* device_name);         // 119002
PARTPICK_EXPORT MSG_E* EMPP_MPP_NO_DEVICE_FOUND();                                        // 119003
PARTPICK_EXPORT MSG_E* EMPP_MPP_NO_DEVICE_AVAILABLE(const char* package, const char* pin_count,
                                                    const char* speed_grade);                    // 119011
PARTPICK_EXPORT MSG_E* EMPP_MPP_INSUFFICIENT_IO_DEV_MIG();                                       // 119014
PARTPICK_EXPORT MSG_E* EMPP_MPP_INVALID_DEV_MIG_DEVICES_SPECIFIED(const char* device_names);     // 119016
PARTPICK_EXPORT MSG_E* EMPP_MPP_CONFLICTING_DEV_MIG_DEVICES_SPECIFIED(const char* device_names); // 119017
PARTPICK_EXPORT MSG_E* EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES(const char* device_name);              // 119020
PARTPICK_EXPORT MSG_E* EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE1(const char* device_name); // 119024
PARTPICK_EXPORT MSG_E* EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2(const char* device_name); // 119025
PARTPICK_EXPORT MSG_E* EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED(const char* resource_name);           // 119026
PARTPICK_EXPORT MSG_E* EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED_DETAILED(const char* resource_name, int required,
                                                                    int available);         // 119027
PARTPICK_EXPORT MSG_E* EMPP_MPP_BAD_IO_STANDARD(const char* io_standard_name);              // 119028
PARTPICK_EXPORT MSG_E* EMPP_MPP_DESIGN_ILLEGAL_UNVM_SIZE(int address_width);                // 119031
PARTPICK_EXPORT MSG_E* EMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_FAMILY(const char* family_name); // 119034
PARTPICK_EXPORT MSG_E* EMPP_MPP_UNAVAILABLE_PCI_IO_IN_FAMILY(const char* family_name);      // 119036
PARTPICK_EXPORT MSG_E* EMPP_MPP_PIN_IO_STANDARD_NOT_AVAILABLE(const char* pin_name, const char* io_standard_name,
                                                              const char* device_name); // 119044
// A logic cell, DSP multiplier or RAM of a structured-ASIC part's design without its cell (int setting 191).
PARTPICK_EXPORT MSG_E* EMPP_MPP_ATOM_WITHOUT_FX_CELL(const char* atom_name, const char* device_name); // 119045
PARTPICK_EXPORT MSG_E* EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE();                    // 11661
PARTPICK_EXPORT MSG_E* EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE_SUB(const char* device_name,
                                                                          const char* element_name); // 11666

// Information messages (suppressible through the default message index).
PARTPICK_EXPORT MSG_POST* IMPP_MPP_AUTO_ASSIGNED_DEVICE(const char* design_name,
                                                        const char* device_name);                 // 119004
PARTPICK_EXPORT MSG_POST* IMPP_MPP_FIT_WITH_SMALLER_DEVICE();                                     // 119005
PARTPICK_EXPORT MSG_POST* IMPP_MPP_USER_DEVICE(const char* design_name, const char* device_name); // 119006
PARTPICK_EXPORT MSG_POST* IMPP_MPP_ADVANCE_INFO(const char* part_name);                           // 119007
PARTPICK_EXPORT MSG_POST* IMPP_MPP_ADVANCE_FX_INFO(const char* part_name);                        // 119008
PARTPICK_EXPORT MSG_POST* IMPP_MPP_NO_PIN_OUT_TOP();                                              // 119009
PARTPICK_EXPORT MSG_POST* IMPP_MPP_NO_PIN_OUT_SUB(const char* part_name);                         // 119010
PARTPICK_EXPORT MSG_POST* IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_TOP();                             // 119018
PARTPICK_EXPORT MSG_POST* IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_SUB(const char* device_name);      // 119019
PARTPICK_EXPORT MSG_POST* IMPP_MPP_NUM_MIGRATABLE_IO(int num_migratable_pins);                    // 119021
PARTPICK_EXPORT MSG_POST* IMPP_MPP_DEV_MIG_SET_TANDEMFOOT_OPTION();                               // 119022
PARTPICK_EXPORT MSG_POST* IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE(const char* device_name);           // 119023
PARTPICK_EXPORT MSG_POST* IMPP_SET_AUTO_RESTART_ON_WHEN_UPDATE_MODE_IS_REMOTE_OR_LOCAL();         // 119030
PARTPICK_EXPORT MSG_POST* IMPP_MPP_UNAVAILABLE_IO_STANDARD(const char* io_standard_name);         // 119033
PARTPICK_EXPORT MSG_POST* IMPP_MPP_RAM_IS_ACTUALLY_ROM_TOP();                                     // 119042
// Suppressed per hierarchy instance, not through the index; iname may be null.
PARTPICK_EXPORT MSG_POST* IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(const HDB_INSTANCE_NAME* iname,
                                                           const char* atom_name); // 119043

// Warnings (suppressible through the default message index).
PARTPICK_EXPORT MSG_POST* WMPP_MPP_ILLEGAL_CSF_SETTING(const char* setting_text,
                                                       const char* default_value);             // 119029
PARTPICK_EXPORT MSG_POST* WMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_DEVICE(const char* device_name); // 119032
PARTPICK_EXPORT MSG_POST* WMPP_MPP_UNAVAILABLE_PCI_IO_IN_DEVICE(const char* device_name);      // 119035
PARTPICK_EXPORT MSG_POST* WMPP_MPP_MIGRATION_IGNORED_FOR_AUTO();                               // 119037
PARTPICK_EXPORT MSG_POST* WMPP_AUTO_CONVERT_IOSTD(const char* default_io_standard,
                                                  const char* converted_io_standard); // 119038
PARTPICK_EXPORT MSG_POST* WMPP_MPP_ZIC_USER_MISMATCH_TOP(const char* device_name);    // 119039
PARTPICK_EXPORT MSG_POST* WMPP_MPP_ZIC_USER_MISMATCH(const char* partition_name,
                                                     const char* device_name); // 119040
PARTPICK_EXPORT MSG_POST* WMPP_MPP_ZIC_POST_FIT_AUTO(const char* device_name); // 119041
PARTPICK_EXPORT MSG_POST*
WMPP_MPP_PROVIDE_WARNING_TO_VERIFY_ATX_PLLS_ARE_OPERATING_AT_DESIRED_DATARATES(); // 12368

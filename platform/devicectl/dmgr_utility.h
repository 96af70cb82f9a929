// The device manager: the one current device of the process, caller-owned basic informations, accounts
// that own devices of their own, and the timing-information requests.
//
// At most one current device exists. create_device(part) makes the part's device current, replacing
// the previous one; a part that is not a real installed part fails and leaves the current device as it
// was. Devices made in an account never become current; closing the account frees them. The reset hook
// destroys the current device and closes every account.
#pragma once

#include "devicebase/dev_device.h"

#include <string>
#include <vector>

using DMGR_ACCOUNT_ID = ulong32;

class DTM_NODE;

class PLATFORM_EXPORT DMGR_UTILITY {
public:
    static bool create_device(DEV_PART_ENUM part);
    static void destroy_device();
    // Null when there is none.
    static DEV_DEVICE* get_current_device();
    // Makes current the family's automatic default part, else its smallest installed part; false (no
    // change) when the family has none.
    static bool create_typical_device(DEV_FAMILY_ENUM family);
    // Makes current a merged device for the parts (the last is the main part): the main part's device
    // whose package keeps only the pins, by name, that every part's package has, with migration
    // information listing the parts in order. False (no change) for an empty list or a part that is not
    // a real installed part with package data.
    static bool migrate_device_to(const std::vector<DEV_PART_ENUM>& parts);

    // A new basic information owned by the caller (delete it): the device's data when the database
    // knows the device, else none. Null for a family outside 1..57.
    static DEV_BASIC_INFO* create_basic_info(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device);
    // Re-points a basic information at a part (its device, the part) or at a device (no part). False
    // (no change) for a null info or an unknown part or device.
    static bool initialize_basic_info_to(DEV_BASIC_INFO* info, DEV_PART_ENUM part);
    static bool initialize_basic_info_to(DEV_BASIC_INFO* info, DEV_DEVICE_ENUM device);

    // The corner of a timing model (0 slow, 1 fast) for the operating conditions: the part family's
    // default corner of that model; -1 for an unknown part or model. The conditions are not modelled.
    static int get_timing_corner_for_operating_conditions(DEV_PART_ENUM part, int model, int condition1,
                                                          int condition2, int condition3, bool use_defaults);
    // Records the request for the current device; false without one.
    static bool load_timing_info();
    static bool load_timing_info_for_model(int model, int corner);
    // The timing model's root node of the current device (dmgr_timing_model.cpp): the default model's, or
    // that of a model and corner; null without a current device. The flag is accepted for the callers'
    // form.
    static DTM_NODE* retrieve_dtm_root_node(bool flag);
    static DTM_NODE* retrieve_dtm_root_node_for_model(int model, int corner);

    static DMGR_ACCOUNT_ID open_account();
    // A device owned by the account; null for an unknown account or a part that is not a real
    // installed part.
    static DEV_DEVICE* create_device(DMGR_ACCOUNT_ID account, DEV_PART_ENUM part);
    // False for an unknown account.
    static bool close_account(DMGR_ACCOUNT_ID account);

    // Test hook: one line per call that changes the manager's state ("create_device <part>",
    // "destroy_device", "load_timing_info_for_model <model> <corner>", ...), in call order.
    static const std::vector<std::string>& get_call_log();
};

// Questions about parts and devices, answered from the device database. A value object.
//
// Parts of one migration set migrate to each other; a part's migration group is every part that shares
// a set with it, in set order.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT DEV_PART_MANAGER {
public:
    // Facts of a part; invalid values (or 0) for an unknown part.
    DEV_FAMILY_ENUM get_family_of(DEV_PART_ENUM part) const;
    DEV_DEVICE_ENUM get_device_of(DEV_PART_ENUM part) const;
    DEV_PACKAGE_ENUM get_pkg_of(DEV_PART_ENUM part) const;
    long32 get_pin_count_of(DEV_PART_ENUM part) const;
    DEV_SPEED_ENUM get_speed_of(DEV_PART_ENUM part) const;
    DEV_TEMPERATURE_GRADE_ENUM get_temperature_grade_of(DEV_PART_ENUM part) const;
    int get_family_variant_of(DEV_PART_ENUM part) const;
    long32 get_lcell_count_of(DEV_PART_ENUM part) const;
    long32 get_io_count_of(DEV_PART_ENUM part) const;
    // A resource count of the part's device (7 DSP blocks, ...); 0 when the device does not list it.
    long32 get_device_resource_count_of(DEV_PART_ENUM part, int resource) const;
    // DEV_DEVICE_INVALID when the device has no other base device.
    DEV_DEVICE_ENUM get_base_device_of(DEV_DEVICE_ENUM device) const;

    bool test_part_trait_of(DEV_PART_ENUM part, int trait) const;
    bool test_device_trait_of(DEV_DEVICE_ENUM device, int trait) const;
    // Whether test_part_trait_of(p, trait) == value for every part of the list (true for an empty one).
    bool trait_matches_test_value_for_all_parts_in_list(const std::vector<DEV_PART_ENUM>& parts, int trait,
                                                        bool value) const;

    // By name, ignoring case.
    bool exists_part_enum_by_string(const std::string& name) const;
    DEV_PART_ENUM get_part_enum_by_string(const std::string& name) const; // DEV_PART_INVALID when none
    // True when the device is installed and the part is one of its parts.
    bool device_is_installed(DEV_DEVICE_ENUM device, DEV_PART_ENUM part) const;

    // Appends the parts of the named family that match package, pin count and speed grade (user texts,
    // ignoring case; "Any" matches everything), smallest first: by logic-cell count, speed grade, I/O
    // count, then part number. installed_only drops parts whose device is not installed, selectable_only
    // parts with part trait 15. Returns the number appended.
    int filter_part_list(std::vector<DEV_PART_ENUM>& list, const std::string& family,
                         const std::string& package, const std::string& pin_count,
                         const std::string& speed_grade, bool installed_only, bool selectable_only) const;

    // Bit value 1 when every listed part is in the part's migration group, together with the status
    // bits that every listed part shares with it through some set; 0 for an empty list.
    int get_migration_status(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM>& list) const;
    // Illegal: not a real part or outside the part's migration group. Conflicting: a second part of a
    // device that the part or an earlier listed part already stands for. Valid when both are empty.
    bool migration_is_valid(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM>& list,
                            std::vector<DEV_PART_ENUM>* illegal,
                            std::vector<DEV_PART_ENUM>* conflicting) const;
    // The part's migration group without the part itself (unless skip_self is false), at most max_parts
    // (all when max_parts < 1), only the families listed (all when null), and only parts whose device
    // is not installed unless include_installed. Returns the number written to out (which is replaced).
    int get_migration_path(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM>& out, bool include_installed,
                           const std::vector<DEV_FAMILY_ENUM>* families, int max_parts, bool skip_self) const;
    // The non-migratable parts of the sets that hold the part, filtered as above.
    int get_nonmigratable_parts_within_migration_group(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM>& out,
                                                       bool include_installed,
                                                       const std::vector<DEV_FAMILY_ENUM>* families) const;
};

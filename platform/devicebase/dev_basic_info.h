// Basic information of a device: its family, device and part, its numbered data, its element kinds and
// its location kinds.
#pragma once

#include "devicebase/dev_device_data.h"

#include <memory>
#include <vector>

class PLATFORM_EXPORT DEV_BASIC_INFO : public DEV_DATA_VIEW {
public:
    // data may be null: a basic information without data and without element kinds.
    DEV_BASIC_INFO(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device, DEV_PART_ENUM part,
                   std::shared_ptr<const DEV_DEVICE_DATA> data);
    DEV_BASIC_INFO(const DEV_BASIC_INFO&) = delete;
    DEV_BASIC_INFO& operator=(const DEV_BASIC_INFO&) = delete;

    DEV_FAMILY_ENUM get_family_enum() const { return m_family; }
    DEV_DEVICE_ENUM get_device_enum() const { return m_device; }
    // DEV_PART_INVALID for a basic information made for a device rather than a part.
    DEV_PART_ENUM get_part_enum() const { return m_part; }

    // Null when the device has no such element kind.
    const DEV_ELEMENT_DESC* get_element_by_enum(int element) const;
    // The element kinds in device order.
    const std::vector<DEV_ELEMENT_ENUM>& get_element_enums() const;
    // Null when the device has no such location kind.
    const DEV_LOCATION_DESC* get_location_by_enum(int location) const;

    // Points this object at another device or part (DMGR_UTILITY::initialize_basic_info_to).
    void reinitialize(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device, DEV_PART_ENUM part,
                      std::shared_ptr<const DEV_DEVICE_DATA> data);
    const std::shared_ptr<const DEV_DEVICE_DATA>& get_device_data() const { return m_data; }

private:
    DEV_FAMILY_ENUM m_family;
    DEV_DEVICE_ENUM m_device;
    DEV_PART_ENUM m_part;
    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
};

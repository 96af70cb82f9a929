#include "devicebase/dev_basic_info.h"

DEV_BASIC_INFO::DEV_BASIC_INFO(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device, DEV_PART_ENUM part,
                               std::shared_ptr<const DEV_DEVICE_DATA> data)
    : m_family(DEV_FAMILY_INVALID), m_device(DEV_DEVICE_INVALID), m_part(DEV_PART_INVALID) {
    reinitialize(family, device, part, std::move(data));
}

void DEV_BASIC_INFO::reinitialize(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device, DEV_PART_ENUM part,
                                  std::shared_ptr<const DEV_DEVICE_DATA> data) {
    m_family = family;
    m_device = device;
    m_part = part;
    m_data = std::move(data);
    set_view(m_data ? &m_data->m_basic : nullptr);
}

const DEV_ELEMENT_DESC* DEV_BASIC_INFO::get_element_by_enum(int element) const {
    return m_data ? m_data->find_element(element) : nullptr;
}

const std::vector<DEV_ELEMENT_ENUM>& DEV_BASIC_INFO::get_element_enums() const {
    static const std::vector<DEV_ELEMENT_ENUM> s_none;
    return m_data ? m_data->element_order() : s_none;
}

const DEV_LOCATION_DESC* DEV_BASIC_INFO::get_location_by_enum(int location) const {
    if (!m_data)
        return nullptr;
    auto it = m_data->m_locations.find(location);
    return it == m_data->m_locations.end() ? nullptr : &it->second;
}

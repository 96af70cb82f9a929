#include "devicebase/dev_descriptors.h"

#include <algorithm>

std::vector<const DEV_LOCATION_DESC*> DEV_ELEMENT_DESC::get_location_descs() const {
    std::vector<const DEV_LOCATION_DESC*> descs;
    if (m_locations == nullptr)
        return descs;
    for (DEV_LOCATION_ENUM location : m_location_enums) {
        auto it = m_locations->find(location);
        if (it != m_locations->end())
            descs.push_back(&it->second);
    }
    return descs;
}

DEV_VOLTAGE_ENUM DEV_IO_STANDARD_DESC::get_voltage_enum() const {
    if (!is_valid_int_enum(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE))
        return DEV_VOLTAGE_INVALID;
    return static_cast<DEV_VOLTAGE_ENUM>(get_int_data(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE));
}

bool DEV_IO_STANDARD_DESC::is_valid_current_enum(DEV_CURRENT_STRENGTH_ENUM current) const {
    return std::find(m_currents.begin(), m_currents.end(), current) != m_currents.end();
}

namespace {

long32 current_at(const std::map<int, long32>& currents, DEV_CURRENT_STRENGTH_ENUM current) {
    auto it = currents.find(current);
    return it != currents.end() ? it->second : 0;
}

} // namespace

long32 DEV_IO_STANDARD_DESC::get_real_vcc_current(DEV_CURRENT_STRENGTH_ENUM current) const {
    return current_at(m_vcc_currents, current);
}

long32 DEV_IO_STANDARD_DESC::get_real_gnd_current(DEV_CURRENT_STRENGTH_ENUM current) const {
    return current_at(m_gnd_currents, current);
}

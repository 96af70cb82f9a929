#include "devicebase/dev_location.h"

void DEV_LOCATION::set_location(int which, long32 value) {
    if (!in_range(which))
        return;
    m_value[which] = value;
    m_exists[which] = true;
}

void DEV_LOCATION::clear_location(int which) {
    if (in_range(which))
        m_exists[which] = false;
}

void DEV_LOCATION::clear() {
    m_value.fill(-1);
    m_exists.fill(false);
}

bool DEV_LOCATION::operator==(const DEV_LOCATION& other) const {
    for (int i = 0; i < DEV_LOCATION_MAX; ++i)
        if (location_exists(i) != other.location_exists(i) || get_location(i) != other.get_location(i))
            return false;
    return true;
}

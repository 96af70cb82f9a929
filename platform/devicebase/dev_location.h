// A set of location components (index, X, Y, Z, sub-location, ...), each present or absent.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <array>

class PLATFORM_EXPORT DEV_LOCATION {
public:
    // Writes one component through loc[DEV_LOCATION_X] = value.
    class COMPONENT {
    public:
        COMPONENT(DEV_LOCATION& loc, int which) : m_loc(loc), m_which(which) {}
        COMPONENT& operator=(long32 value) {
            m_loc.set_location(m_which, value);
            return *this;
        }
        operator long32() const { return m_loc.get_location(m_which); }

    private:
        DEV_LOCATION& m_loc;
        int m_which;
    };

    DEV_LOCATION() { clear(); }

    // An absent or out-of-range component reads as -1.
    long32 operator[](int which) const { return get_location(which); }
    COMPONENT operator[](int which) { return COMPONENT(*this, which); }

    bool location_exists(int which) const { return in_range(which) && m_exists[which]; }
    long32 get_location(int which) const { return location_exists(which) ? m_value[which] : -1; }
    // Out-of-range components are ignored.
    void set_location(int which, long32 value);
    void clear_location(int which);
    void clear();

    bool operator==(const DEV_LOCATION& other) const;
    bool operator!=(const DEV_LOCATION& other) const { return !(*this == other); }

private:
    static bool in_range(int which) { return which >= 0 && which < DEV_LOCATION_MAX; }

    std::array<long32, DEV_LOCATION_MAX> m_value;
    std::array<bool, DEV_LOCATION_MAX> m_exists;
};

// Descriptors of a device's element kinds, location kinds and I/O standards. They are built with the
// device data and read through const pointers.
#pragma once

#include "devicebase/dev_data.h"
#include "devicebase/dev_enums.h"

#include <map>
#include <vector>

class PLATFORM_EXPORT DEV_LOCATION_DESC : public DEV_DATA {
public:
    explicit DEV_LOCATION_DESC(DEV_LOCATION_ENUM location) : m_location(location) {}
    DEV_LOCATION_ENUM get_location_enum() const { return m_location; }

private:
    DEV_LOCATION_ENUM m_location;
};

// One element kind of a device: its data (string 0 is the name; integer 2 the instance count) and the
// location components that place one of its instances.
class PLATFORM_EXPORT DEV_ELEMENT_DESC : public DEV_DATA {
public:
    DEV_ELEMENT_DESC(DEV_ELEMENT_ENUM element, const std::map<int, DEV_LOCATION_DESC>* locations)
        : m_element(element), m_locations(locations) {}

    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }
    const std::vector<DEV_LOCATION_ENUM>& get_location_enums() const { return m_location_enums; }
    // The descriptors of get_location_enums(), in that order; kinds without a descriptor are left out.
    std::vector<const DEV_LOCATION_DESC*> get_location_descs() const;

    void add_location_enum(DEV_LOCATION_ENUM location) { m_location_enums.push_back(location); }

private:
    friend class DEV_DEVICE_DATA;

    DEV_ELEMENT_ENUM m_element;
    const std::map<int, DEV_LOCATION_DESC>* m_locations;
    std::vector<DEV_LOCATION_ENUM> m_location_enums;
};

// An I/O standard as a device supports it: integer 0 is its voltage (a DEV_VOLTAGE_ENUM), integer 23
// its load in pF. Per current strength it offers, the VCC and GND currents an output draws, in mA.
class PLATFORM_EXPORT DEV_IO_STANDARD_DESC : public DEV_DATA {
public:
    explicit DEV_IO_STANDARD_DESC(DEV_IO_STANDARD_ENUM standard) : m_standard(standard) {}

    DEV_IO_STANDARD_ENUM get_io_standard_enum() const { return m_standard; }
    // DEV_VOLTAGE_INVALID when integer 0 is absent.
    DEV_VOLTAGE_ENUM get_voltage_enum() const;
    // Current strengths the standard offers, in device order.
    bool is_valid_current_enum(DEV_CURRENT_STRENGTH_ENUM current) const;
    const std::vector<DEV_CURRENT_STRENGTH_ENUM>& get_current_enums() const { return m_currents; }
    void add_current_enum(DEV_CURRENT_STRENGTH_ENUM current) { m_currents.push_back(current); }
    // 0 for a strength without a current given.
    long32 get_real_vcc_current(DEV_CURRENT_STRENGTH_ENUM current) const;
    long32 get_real_gnd_current(DEV_CURRENT_STRENGTH_ENUM current) const;
    void set_real_vcc_current(DEV_CURRENT_STRENGTH_ENUM current, long32 ma) { m_vcc_currents[current] = ma; }
    void set_real_gnd_current(DEV_CURRENT_STRENGTH_ENUM current, long32 ma) { m_gnd_currents[current] = ma; }

private:
    DEV_IO_STANDARD_ENUM m_standard;
    std::vector<DEV_CURRENT_STRENGTH_ENUM> m_currents;
    std::map<int, long32> m_vcc_currents;
    std::map<int, long32> m_gnd_currents;
};

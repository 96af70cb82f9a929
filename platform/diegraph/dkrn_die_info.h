// The die graph behind a device's die information: placement blocks (with their containers and
// physical implementations), routing ids and block-connection identifiers, clock regions and the
// back-bias region data. Built from the shared device data on first use.
#pragma once

#include "devicebase/dev_device_data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PLATFORM_EXPORT DKRN_BLK_PHYSICAL_IMPLEMENTATION {
public:
    explicit DKRN_BLK_PHYSICAL_IMPLEMENTATION(DEV_PHYS_IMPL_ENUM impl) : m_impl(impl) {}
    DEV_PHYS_IMPL_ENUM get_phys_impl_enum() const { return m_impl; }

private:
    DEV_PHYS_IMPL_ENUM m_impl;
};

// The placement block of one gid.
class PLATFORM_EXPORT DKRN_PLACE_BLOCK {
public:
    DKRN_PLACE_BLOCK(const DEV_GID_RECORD& record);

    ulong32 get_global_id() const { return m_gid; }
    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }
    // Coordinates: the gid's X, Y and Z location components (-1 when absent).
    long32 get_x() const { return m_x; }
    long32 get_y() const { return m_y; }
    long32 get_z() const { return m_z; }
    bool is_contained() const { return m_container != nullptr; }
    const DKRN_PLACE_BLOCK* get_container() const { return m_container; }
    // Null when the gid has no physical implementation (integer 0).
    const DKRN_BLK_PHYSICAL_IMPLEMENTATION* get_physical_implementation() const {
        return m_has_impl ? &m_impl : nullptr;
    }

private:
    friend class DKRN_PLACE_INFO;

    ulong32 m_gid;
    DEV_ELEMENT_ENUM m_element;
    long32 m_x, m_y, m_z;
    const DKRN_PLACE_BLOCK* m_container = nullptr;
    bool m_has_impl;
    DKRN_BLK_PHYSICAL_IMPLEMENTATION m_impl;
};

class PLATFORM_EXPORT DKRN_BACK_BIAS_REGION_INFO {
public:
    explicit DKRN_BACK_BIAS_REGION_INFO(bool exists) : m_exists(exists) {}
    bool data_exists() const { return m_exists; }
    // The tile of a location: tiles are the columns of the die, so the tile of (x, y) is x.
    int get_tile_id(int x, int) const { return x; }

private:
    bool m_exists;
};

// A clock region: its type and its corners, both ends included.
struct DKRN_CLOCK_REGION {
    int type;
    long32 x1, y1, x2, y2;
    bool contains(long32 x, long32 y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class PLATFORM_EXPORT DKRN_CLOCK_REGION_INFO {
public:
    explicit DKRN_CLOCK_REGION_INFO(const std::vector<DEV_CLOCK_REGION_RECORD>& records);
    // The regions of one type, in device order.
    std::vector<DKRN_CLOCK_REGION> get_regions(int type) const;
    int get_number_of_regions(int type) const { return static_cast<int>(get_regions(type).size()); }

private:
    std::vector<DKRN_CLOCK_REGION> m_regions;
};

class PLATFORM_EXPORT DKRN_PLACE_INFO {
public:
    explicit DKRN_PLACE_INFO(const DEV_DEVICE_DATA& data);
    DKRN_PLACE_INFO(const DKRN_PLACE_INFO&) = delete;
    DKRN_PLACE_INFO& operator=(const DKRN_PLACE_INFO&) = delete;

    // Null for an unknown gid.
    const DKRN_PLACE_BLOCK* get_place_block(ulong32 gid) const;
    // Null when the device has no such data.
    const DKRN_BACK_BIAS_REGION_INFO* get_back_bias_region_info() const { return m_back_bias.get(); }
    // Never null: empty when the device lists no clock regions.
    const DKRN_CLOCK_REGION_INFO* get_clock_region_info() const { return m_clock_regions.get(); }

private:
    std::vector<DKRN_PLACE_BLOCK> m_blocks;
    std::map<ulong32, std::size_t> m_index;
    std::unique_ptr<DKRN_BACK_BIAS_REGION_INFO> m_back_bias;
    std::unique_ptr<DKRN_CLOCK_REGION_INFO> m_clock_regions;
};

class PLATFORM_EXPORT DKRN_ROUTE_INFO {
public:
    explicit DKRN_ROUTE_INFO(const DEV_DEVICE_DATA& data) : m_data(data) {}

    // The gid of a routing element by name; DEV_ILLEGAL_GLOBAL_ID when none has it.
    ulong32 get_global_id(const std::string& name) const;
    bool is_router_id(ulong32 gid) const;
    // The block-connection identifiers of a routing element (its element kind and location index);
    // false and the out-values untouched when it has none.
    bool get_blc_identifiers(DEV_ELEMENT_ENUM element, ulong32 index, DEV_ELEMENT_ENUM* block,
                             std::string* direction, std::string* full_name) const;

private:
    const DEV_DEVICE_DATA& m_data;
};

class PLATFORM_EXPORT DKRN_DIE_INFO {
public:
    explicit DKRN_DIE_INFO(const DEV_DEVICE_DATA& data) : m_place(data), m_route(data) {}

    DKRN_PLACE_INFO* get_place_info() { return &m_place; }
    const DKRN_PLACE_INFO* get_place_info() const { return &m_place; }
    DKRN_ROUTE_INFO* get_route_info() { return &m_route; }
    const DKRN_ROUTE_INFO* get_route_info() const { return &m_route; }
    bool is_router_id(ulong32 gid) const { return m_route.is_router_id(gid); }

private:
    DKRN_PLACE_INFO m_place;
    DKRN_ROUTE_INFO m_route;
};

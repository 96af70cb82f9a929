#include "devicebase/dev_device_data.h"

const DEV_ELEMENT_DESC* DEV_DEVICE_DATA::find_element(int element) const {
    auto it = m_elements.find(element);
    return it == m_elements.end() ? nullptr : &it->second;
}

const DEV_GID_RECORD* DEV_DEVICE_DATA::find_gid(ulong32 gid) const {
    auto it = m_gid_index.find(gid);
    return it == m_gid_index.end() ? nullptr : &m_gids[it->second];
}

int DEV_DEVICE_DATA::routing_type_of(ulong32 gid) const {
    auto it = m_routing_types.find(gid);
    if (it != m_routing_types.end())
        return it->second;
    const DEV_GID_RECORD* record = find_gid(gid);
    return record != nullptr ? static_cast<int>(record->element) : static_cast<int>(DEV_ELEMENT_INVALID);
}

const std::vector<ulong32>& DEV_DEVICE_DATA::gids_of(int element) const {
    static const std::vector<ulong32> s_none;
    auto it = m_gids_by_element.find(element);
    return it == m_gids_by_element.end() ? s_none : it->second;
}

const DEV_IO_STANDARD_DESC* DEV_DEVICE_DATA::find_io_standard(int standard) const {
    for (const DEV_IO_STANDARD_DESC& desc : m_io_standards)
        if (desc.get_io_standard_enum() == standard)
            return &desc;
    return nullptr;
}

DEV_ELEMENT_DESC& DEV_DEVICE_DATA::add_element(DEV_ELEMENT_ENUM element) {
    auto it = m_elements.find(element);
    if (it != m_elements.end())
        return it->second;
    m_element_order.push_back(element);
    return m_elements.emplace(element, DEV_ELEMENT_DESC(element, &m_locations)).first->second;
}

DEV_LOCATION_DESC& DEV_DEVICE_DATA::add_location(DEV_LOCATION_ENUM location) {
    return m_locations.emplace(location, DEV_LOCATION_DESC(location)).first->second;
}

DEV_GID_RECORD* DEV_DEVICE_DATA::add_gid(ulong32 gid, DEV_ELEMENT_ENUM element) {
    if (gid == DEV_ILLEGAL_GLOBAL_ID || m_gid_index.count(gid) != 0)
        return nullptr;
    m_has_die = true;
    m_gid_index[gid] = m_gids.size();
    m_gids_by_element[element].push_back(gid);
    m_gids.emplace_back();
    m_gids.back().gid = gid;
    m_gids.back().element = element;
    return &m_gids.back();
}

DEV_IO_STANDARD_DESC& DEV_DEVICE_DATA::add_io_standard(DEV_IO_STANDARD_ENUM standard) {
    m_has_pads = true;
    for (DEV_IO_STANDARD_DESC& desc : m_io_standards)
        if (desc.get_io_standard_enum() == standard)
            return desc;
    m_io_standards.emplace_back(standard);
    return m_io_standards.back();
}

DEV_PAD_RECORD& DEV_DEVICE_DATA::add_pad() {
    m_has_pads = true;
    m_pads.emplace_back();
    m_pads.back().id = static_cast<ulong32>(m_pads.size() - 1);
    return m_pads.back();
}

DEV_PACKAGE_RECORD& DEV_DEVICE_DATA::add_package(DEV_PACKAGE_ENUM package) {
    DEV_PACKAGE_RECORD& record = m_packages[package];
    record.package = package;
    return record;
}

std::shared_ptr<DEV_DEVICE_DATA> DEV_DEVICE_DATA::clone() const {
    auto copy = std::make_shared<DEV_DEVICE_DATA>(m_device, m_family, m_name);
    copy->m_installed = m_installed;
    copy->m_traits = m_traits;
    copy->m_base_device = m_base_device;
    copy->m_resources = m_resources;
    copy->m_basic = m_basic;
    copy->m_locations = m_locations;
    copy->m_has_die = m_has_die;
    copy->m_gids = m_gids;
    copy->m_blc = m_blc;
    copy->m_has_back_bias = m_has_back_bias;
    copy->m_power_tiles = m_power_tiles;
    copy->m_has_clock_regions = m_has_clock_regions;
    copy->m_clock_regions = m_clock_regions;
    copy->m_lab_grid = m_lab_grid;
    copy->m_prewired_connections = m_prewired_connections;
    copy->m_prewired_periphery = m_prewired_periphery;
    copy->m_routing_paths = m_routing_paths;
    copy->m_routing_types = m_routing_types;
    copy->m_routing_assembly = m_routing_assembly;
    copy->m_has_pads = m_has_pads;
    copy->m_pad_info = m_pad_info;
    copy->m_io_standards = m_io_standards;
    copy->m_pads = m_pads;
    copy->m_io_rules = m_io_rules;
    copy->m_packages = m_packages;
    copy->m_has_fx = m_has_fx;
    copy->m_fx_cells = m_fx_cells;
    copy->m_fx_values = m_fx_values;
    copy->m_elements = m_elements;
    for (auto& entry : copy->m_elements)
        entry.second.m_locations = &copy->m_locations;
    copy->m_element_order = m_element_order;
    copy->m_gid_index = m_gid_index;
    copy->m_gids_by_element = m_gids_by_element;
    return copy;
}

#include "diegraph/dkrn_die_info.h"

DKRN_PLACE_BLOCK::DKRN_PLACE_BLOCK(const DEV_GID_RECORD& record)
    : m_gid(record.gid), m_element(record.element), m_x(record.location[DEV_LOCATION_X]),
      m_y(record.location[DEV_LOCATION_Y]), m_z(record.location[DEV_LOCATION_Z]),
      m_has_impl(record.data.is_valid_int_enum(DEV_DIE_INFO_INT_PHYS_IMPL_ENUM)),
      m_impl(static_cast<DEV_PHYS_IMPL_ENUM>(record.data.get_int_data(DEV_DIE_INFO_INT_PHYS_IMPL_ENUM))) {}

DKRN_CLOCK_REGION_INFO::DKRN_CLOCK_REGION_INFO(const std::vector<DEV_CLOCK_REGION_RECORD>& records) {
    for (const DEV_CLOCK_REGION_RECORD& r : records)
        m_regions.push_back(DKRN_CLOCK_REGION{r.type, r.x1, r.y1, r.x2, r.y2});
}

std::vector<DKRN_CLOCK_REGION> DKRN_CLOCK_REGION_INFO::get_regions(int type) const {
    std::vector<DKRN_CLOCK_REGION> regions;
    for (const DKRN_CLOCK_REGION& r : m_regions)
        if (r.type == type)
            regions.push_back(r);
    return regions;
}

DKRN_PLACE_INFO::DKRN_PLACE_INFO(const DEV_DEVICE_DATA& data) {
    m_blocks.reserve(data.m_gids.size());
    for (const DEV_GID_RECORD& record : data.m_gids) {
        m_index[record.gid] = m_blocks.size();
        m_blocks.emplace_back(record);
    }
    // Containers are linked once every block exists; a container gid the die does not know leaves the
    // block uncontained.
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        auto it = m_index.find(data.m_gids[i].container);
        if (it != m_index.end() && it->second != i)
            m_blocks[i].m_container = &m_blocks[it->second];
    }
    if (data.m_has_back_bias)
        m_back_bias = std::make_unique<DKRN_BACK_BIAS_REGION_INFO>(true);
    // Every die graph has its clock regions; a device that lists none has no regions of any type.
    m_clock_regions = std::make_unique<DKRN_CLOCK_REGION_INFO>(data.m_clock_regions);
}

const DKRN_PLACE_BLOCK* DKRN_PLACE_INFO::get_place_block(ulong32 gid) const {
    auto it = m_index.find(gid);
    return it == m_index.end() ? nullptr : &m_blocks[it->second];
}

ulong32 DKRN_ROUTE_INFO::get_global_id(const std::string& name) const {
    if (name.empty())
        return DEV_ILLEGAL_GLOBAL_ID;
    for (const DEV_GID_RECORD& record : m_data.m_gids)
        if (record.route_name == name)
            return record.gid;
    return DEV_ILLEGAL_GLOBAL_ID;
}

bool DKRN_ROUTE_INFO::is_router_id(ulong32 gid) const {
    const DEV_GID_RECORD* record = m_data.find_gid(gid);
    return record != nullptr && !record->route_name.empty();
}

bool DKRN_ROUTE_INFO::get_blc_identifiers(DEV_ELEMENT_ENUM element, ulong32 index, DEV_ELEMENT_ENUM* block,
                                          std::string* direction, std::string* full_name) const {
    for (const DEV_BLC_RECORD& record : m_data.m_blc) {
        if (record.element != element || record.index != index)
            continue;
        if (block != nullptr)
            *block = record.block;
        if (direction != nullptr)
            *direction = record.direction;
        if (full_name != nullptr)
            *full_name = record.name;
        return true;
    }
    return false;
}

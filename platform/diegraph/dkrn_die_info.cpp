#include "diegraph/dkrn_die_info.h"

#include "msgcore/msg_internal_error.h"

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
        m_subblocks.emplace_back(record.subblock.empty() ? record.name : record.subblock);
    }
    // Containers are linked once every block exists; a container gid the die does not know leaves the
    // block uncontained.
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        auto it = m_index.find(data.m_gids[i].container);
        if (it != m_index.end() && it->second != i)
            m_blocks[i].m_container = &m_blocks[it->second];
    }
    // A power-tile map is back-bias data: its tiles are the die's columns.
    if (data.m_has_back_bias || !data.m_power_tiles.empty())
        m_back_bias = std::make_unique<DKRN_BACK_BIAS_REGION_INFO>(true);
    // Every die graph has its clock regions; a device that lists none has no regions of any type.
    m_clock_regions = std::make_unique<DKRN_CLOCK_REGION_INFO>(data.m_clock_regions);
}

const DKRN_PLACE_BLOCK* DKRN_PLACE_INFO::get_place_block(ulong32 gid) const {
    auto it = m_index.find(gid);
    return it == m_index.end() ? nullptr : &m_blocks[it->second];
}

DKRN_ROUTE_FANIN_MAP::DKRN_ROUTE_FANIN_MAP(const DEV_DEVICE_DATA& data) {
    for (const DEV_GID_RECORD& record : data.m_gids)
        for (ulong32 target : record.fanouts)
            m_fanins[target].push_back(record.gid);
}

ulong32 DKRN_ROUTE_FANIN_MAP::get_fanin_size(ulong32 gid) const {
    auto found = m_fanins.find(gid);
    return found == m_fanins.end() ? 0 : static_cast<ulong32>(found->second.size());
}

ulong32 DKRN_ROUTE_FANIN_MAP::get_fanin(ulong32 gid, ulong32 index) const {
    auto found = m_fanins.find(gid);
    if (found == m_fanins.end() || index >= found->second.size())
        MSG_INTERNAL_ERROR::report(("fan-in " + std::to_string(index) + " of gid " + std::to_string(gid) +
                                    " is not one of its drivers")
                                       .c_str(),
                                   "DKRN", __FILE__, __LINE__);
    return found->second[index];
}

const DKRN_ROUTE_FANIN_MAP* DKRN_ROUTE_INFO::get_route_fanin_map() const {
    if (!m_fanin_map)
        m_fanin_map = std::make_unique<DKRN_ROUTE_FANIN_MAP>(m_data);
    return m_fanin_map.get();
}

const DKRN_SUBBLOCK_INFO* DKRN_PLACE_INFO::get_subblock_info(ulong32 gid) const {
    auto it = m_index.find(gid);
    return it == m_index.end() ? nullptr : &m_subblocks[it->second];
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

// ---------------------------------------------------------------------------------------------------
// Routing graph ids and routing-assembly data (the device data's "routing_assembly").

ulong32 DKRN_ROUTE_INFO::get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const {
    auto found = m_gid_of_node.find({static_cast<int>(type), uid.value()});
    return found == m_gid_of_node.end() ? DEV_ILLEGAL_GLOBAL_ID : found->second;
}

ZGL::UID32 DKRN_ROUTE_INFO::get_node_id(DKRN_GRAPH_TYPE type, ulong32 gid) const {
    auto found = m_node_of_gid.find({static_cast<int>(type), gid});
    return found == m_node_of_gid.end() ? ZGL::UID32(0xFFFFFFFFu) : ZGL::UID32(found->second);
}

bool DKRN_ROUTE_INFO::load_data() {
    if (m_loaded)
        return true;
    const DEV_ROUTING_ASSEMBLY_DATA& data = m_data.m_routing_assembly;
    if (data.route_data_unreadable)
        return false;
    for (const std::array<std::uint32_t, 3>& node : data.graph_nodes) {
        m_gid_of_node[{static_cast<int>(node[0]), node[1]}] = node[2];
        m_node_of_gid[{static_cast<int>(node[0]), node[2]}] = node[1];
    }
    m_loaded = true;
    return true;
}

std::uint32_t DKRN_ROUTE_ASM_NODE::get_num_bits_in_group(std::uint32_t group) const {
    return group < groups.size() ? static_cast<std::uint32_t>(groups[group].size()) : 0;
}

const DKRN_ROUTE_ASM_BIT& DKRN_ROUTE_ASM_NODE::get_single_bit(std::uint32_t group,
                                                              std::uint32_t index) const {
    if (group >= groups.size() || index >= groups[group].size())
        MSG_INTERNAL_ERROR::report(("bit " + std::to_string(index) + " of group " + std::to_string(group) +
                                    " is not a bit of the routing node")
                                       .c_str(),
                                   "DKRN", __FILE__, __LINE__);
    return groups[group][index];
}

const DKRN_ROUTE_ASM_NODE& DKRN_ROUTE_ASM_INFO::get_asm_node(std::uint32_t node) const {
    auto found = m_nodes.find(node);
    return found == m_nodes.end() ? m_empty : found->second;
}

std::int32_t DKRN_ROUTE_ASM_INFO::get_destination_bit_group(std::uint32_t from, std::uint32_t to) const {
    const DKRN_ROUTE_ASM_NODE& node = get_asm_node(from);
    auto found = node.destination_groups.find(to);
    return found == node.destination_groups.end() ? -1 : found->second;
}

std::int32_t DKRN_ROUTE_ASM_INFO::get_num_exclusion_groups(std::uint32_t node) const {
    return static_cast<std::int32_t>(get_asm_node(node).exclusion_groups.size());
}

std::int32_t DKRN_ROUTE_ASM_INFO::get_exclusion_bit_group(std::uint32_t node, std::int32_t index) const {
    const DKRN_ROUTE_ASM_NODE& record = get_asm_node(node);
    if (index < 0 || static_cast<std::size_t>(index) >= record.exclusion_groups.size())
        MSG_INTERNAL_ERROR::report(
            ("exclusion group " + std::to_string(index) + " is not one of node " + std::to_string(node))
                .c_str(),
            "DKRN", __FILE__, __LINE__);
    return record.exclusion_groups[static_cast<std::size_t>(index)];
}

bool DKRN_ROUTE_ASM_INFO::load_data() {
    if (m_loaded)
        return true;
    const DEV_ROUTING_ASSEMBLY_DATA& data = m_data.m_routing_assembly;
    if (data.asm_data_unreadable)
        return false;
    for (const DEV_ROUTE_ASM_NODE_RECORD& record : data.nodes) {
        DKRN_ROUTE_ASM_NODE& node = m_nodes[record.node];
        for (const auto& group : record.groups) {
            std::vector<DKRN_ROUTE_ASM_BIT> bits;
            for (const auto& bit : group)
                bits.emplace_back(bit.first, bit.second);
            node.groups.push_back(std::move(bits));
        }
        for (const auto& destination : record.destinations)
            node.destination_groups[destination.first] = destination.second;
        node.exclusion_groups = record.exclusions;
    }
    m_loaded = true;
    return true;
}

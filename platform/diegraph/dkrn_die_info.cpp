#include "diegraph/dkrn_die_info.h"

#include <algorithm>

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

DKRN_PLACE_INFO::DKRN_PLACE_INFO(const DEV_DEVICE_DATA& data) : m_lab_grid(data.m_lab_grid) {
    m_blocks.reserve(data.m_gids.size());
    m_index.reserve(data.m_gids.size());
    for (const DEV_GID_RECORD& record : data.m_gids) {
        m_index[record.gid] = m_blocks.size();
        m_blocks.emplace_back(record);
        m_subblocks.emplace_back(record.subblock.empty() ? record.name : record.subblock);
    }
    // Containers are linked once every block exists; a container gid the die does not know leaves the
    // block uncontained.
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const DKRN_PLACE_BLOCK& block = m_blocks[i];
        m_by_place.emplace(
            std::make_tuple(static_cast<int>(block.m_element), block.m_x, block.m_y, block.m_z), block.m_gid);
        auto it = m_index.find(data.m_gids[i].container);
        if (it != m_index.end() && it->second != i)
            m_blocks[i].m_container = &m_blocks[it->second];
    }
    // The containment tree, children in die order; the die's width and its blocks by kind.
    std::map<ulong32, ulong32> last_child;
    for (const DKRN_PLACE_BLOCK& block : m_blocks) {
        m_nx = std::max(m_nx, block.m_x + 1);
        m_by_element[static_cast<int>(block.m_element)].push_back(block.m_gid);
        if (block.m_container == nullptr)
            continue;
        const ulong32 parent = block.m_container->m_gid;
        m_hierarchy.m_parent[block.m_gid] = parent;
        auto last = last_child.find(parent);
        if (last == last_child.end())
            m_hierarchy.m_first_child[parent] = block.m_gid;
        else
            m_hierarchy.m_next_sibling[last->second] = block.m_gid;
        last_child[parent] = block.m_gid;
    }
    // A power-tile map is back-bias data: its tiles are the die's columns.
    if (data.m_has_back_bias || !data.m_power_tiles.empty())
        m_back_bias = std::make_unique<DKRN_BACK_BIAS_REGION_INFO>(true);
    // Every die graph has its clock regions; a device that lists none has no regions of any type.
    m_clock_regions = std::make_unique<DKRN_CLOCK_REGION_INFO>(data.m_clock_regions);
}

ulong32 DKRN_PLACE_INFO::get_num_element(DEV_ELEMENT_ENUM element) const {
    auto it = m_by_element.find(static_cast<int>(element));
    return it != m_by_element.end() ? static_cast<ulong32>(it->second.size()) : 0;
}

ulong32 DKRN_PLACE_INFO::get_global_id(DEV_ELEMENT_ENUM element, ulong32 index) const {
    auto it = m_by_element.find(static_cast<int>(element));
    return it != m_by_element.end() && index < it->second.size() ? it->second[index] : DEV_ILLEGAL_GLOBAL_ID;
}

const DKRN_PLACE_BLOCK* DKRN_PLACE_INFO::get_place_block(ulong32 gid) const {
    auto it = m_index.find(gid);
    if (it != m_index.end())
        return &m_blocks[it->second];
    auto made = m_array_blocks.find(gid);
    if (made != m_array_blocks.end())
        return made->second.get();
    DEV_GID_RECORD record;
    if (!m_lab_grid.locate(gid, &record.element, nullptr, &record.location))
        return nullptr;
    record.gid = gid;
    auto block = std::make_unique<DKRN_PLACE_BLOCK>(record);
    // A cell is contained in its LAB.
    if (record.element != m_lab_grid.lab_element)
        block->m_container = get_place_block(m_lab_grid.gid_of(
            m_lab_grid.lab_element,
            static_cast<ulong32>(record.location.get_location(DEV_LAB_GRID::LAB_INDEX_LOCATION))));
    return m_array_blocks.emplace(gid, std::move(block)).first->second.get();
}

ulong32 DKRN_PLACE_INFO::get_global_id(DEV_ELEMENT_ENUM element, long32 x, long32 y, long32 z) const {
    auto found = m_by_place.find(std::make_tuple(static_cast<int>(element), x, y, z));
    return found == m_by_place.end() ? DEV_ILLEGAL_GLOBAL_ID : found->second;
}

ulong32 DKRN_PLACE_INFO::get_array_block_at(long32 x, long32 y, long32 z) const {
    if (z != -1)
        return DEV_ILLEGAL_GLOBAL_ID;
    DEV_LOCATION loc;
    loc.set_location(DEV_LOCATION_X, x);
    loc.set_location(DEV_LOCATION_Y, y);
    return m_lab_grid.gid_at(loc, m_lab_grid.lab_element);
}

namespace {

bool same_place(const DEV_GID_RECORD& a, const DEV_GID_RECORD& b) {
    for (int which : {DEV_LOCATION_X, DEV_LOCATION_Y, DEV_LOCATION_Z})
        if (a.location.get_location(which) != b.location.get_location(which))
            return false;
    return true;
}

} // namespace

BLC_PORT_TYPE dkrn_blc_port_type(const std::string& direction) {
    if (direction == "input")
        return BLC_PORT_TYPE_INPUT;
    if (direction == "output")
        return BLC_PORT_TYPE_OUTPUT;
    if (direction == "bidir")
        return BLC_PORT_TYPE_BIDIR;
    return BLC_PORT_TYPE_INVALID;
}

DKRN_ROUTE_ELEMENT::DKRN_ROUTE_ELEMENT(const DEV_GID_RECORD& record)
    : m_x(static_cast<std::int16_t>(record.location.get_location(DEV_LOCATION_X))),
      m_y(static_cast<std::int16_t>(record.location.get_location(DEV_LOCATION_Y))),
      m_z(record.location.get_location(DEV_LOCATION_Z)),
      m_index(static_cast<ulong32>(record.location.get_location(DEV_LOCATION_INDEX))),
      m_element(record.element) {}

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

bool DKRN_ROUTE_INFO::get_blc_identifiers(DEV_ELEMENT_ENUM element, ulong32 index, DEV_ELEMENT_ENUM* block,
                                          BLC_PORT_TYPE* type, std::string* full_name) const {
    std::string direction;
    if (!get_blc_identifiers(element, index, block, &direction, full_name))
        return false;
    if (type != nullptr)
        *type = dkrn_blc_port_type(direction);
    return true;
}

bool DKRN_ROUTE_INFO::has_blc_ports(DEV_ELEMENT_ENUM block) const {
    for (const DEV_BLC_RECORD& record : m_data.m_blc)
        if (record.block == block)
            return true;
    return false;
}

const DKRN_ROUTE_ELEMENT* DKRN_ROUTE_INFO::get_route_element(ulong32 gid) const {
    auto found = m_elements.find(gid);
    if (found != m_elements.end())
        return found->second.get();
    const DEV_GID_RECORD* record = m_data.find_gid(gid);
    if (record == nullptr)
        return nullptr;
    return m_elements.emplace(gid, std::make_unique<DKRN_ROUTE_ELEMENT>(*record)).first->second.get();
}

ulong32 DKRN_ROUTE_INFO::owning_block(ulong32 gid) const {
    const DEV_GID_RECORD* port = m_data.find_gid(gid);
    if (port == nullptr)
        return DEV_ILLEGAL_GLOBAL_ID;
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    const auto index = static_cast<ulong32>(port->location.get_location(DEV_LOCATION_INDEX));
    if (!get_blc_identifiers(port->element, index, &block, static_cast<std::string*>(nullptr), nullptr))
        return DEV_ILLEGAL_GLOBAL_ID;
    for (const DEV_GID_RECORD& record : m_data.m_gids)
        if (record.element == block && same_place(record, *port))
            return record.gid;
    return DEV_ILLEGAL_GLOBAL_ID;
}

bool DKRN_ROUTE_INFO::is_top_level_blc_port(ulong32 gid) const {
    const DEV_GID_RECORD* block = m_data.find_gid(owning_block(gid));
    return block != nullptr && m_data.find_gid(block->container) == nullptr;
}

ulong32 DKRN_ROUTE_INFO::get_block_icd_port_gid(ulong32 block_gid, BLC_PORT_TYPE type,
                                                const std::string& name) const {
    const DEV_GID_RECORD* block = m_data.find_gid(block_gid);
    if (block == nullptr)
        return DEV_ILLEGAL_GLOBAL_ID;
    for (const DEV_BLC_RECORD& blc : m_data.m_blc) {
        if (blc.block != block->element || blc.name != name || dkrn_blc_port_type(blc.direction) != type)
            continue;
        for (const DEV_GID_RECORD& record : m_data.m_gids)
            if (record.element == blc.element &&
                static_cast<ulong32>(record.location.get_location(DEV_LOCATION_INDEX)) == blc.index &&
                same_place(record, *block))
                return record.gid;
    }
    return DEV_ILLEGAL_GLOBAL_ID;
}

const DKRN_ROUTE_GRAPH* DKRN_ROUTE_INFO::get_route_graph(DKRN_GRAPH_TYPE type) const {
    std::unique_ptr<DKRN_ROUTE_GRAPH>& graph = m_graphs[static_cast<int>(type)];
    if (graph)
        return graph.get();
    graph = std::make_unique<DKRN_ROUTE_GRAPH>();
    for (const DEV_GID_RECORD& record : m_data.m_gids) {
        const ZGL::UID32 from = get_node_id(type, record.gid);
        if (from.value() == 0xFFFFFFFFu)
            continue;
        graph->add_node(from);
        for (ulong32 target : record.fanouts) {
            const ZGL::UID32 to = get_node_id(type, target);
            if (to.value() != 0xFFFFFFFFu)
                graph->add_edge(from, to);
        }
    }
    return graph.get();
}

DKRN_GRAPH_TYPE DKRN_ROUTE_INFO::get_top_level_graph_from_edge(ulong32 from, ulong32 to) const {
    for (DKRN_GRAPH_TYPE type : {DKRN_GRAPH_BLOCK_CONNECTIONS, DKRN_GRAPH_CRF, DKRN_GRAPH_FCD}) {
        const DKRN_ROUTE_NODE* node = get_route_graph(type)->get_node(get_node_id(type, from));
        if (node == nullptr)
            continue;
        const ZGL::UID32 target = get_node_id(type, to);
        for (const DKRN_ROUTE_EDGE& edge : node->get_out_edges())
            if (edge.get_target() == target)
                return type;
    }
    return DKRN_GRAPH_ROUTING;
}

std::vector<std::pair<ulong32, ulong32>> DKRN_ROUTE_INFO::get_top_level_block_edges() const {
    std::vector<std::pair<ulong32, ulong32>> edges;
    for (const DEV_GID_RECORD& record : m_data.m_gids) {
        if (record.fanouts.empty() || !is_top_level_blc_port(record.gid))
            continue;
        for (ulong32 target : record.fanouts)
            if (is_top_level_blc_port(target) &&
                get_top_level_graph_from_edge(record.gid, target) != DKRN_GRAPH_ROUTING)
                edges.emplace_back(record.gid, target);
    }
    return edges;
}

// ---------------------------------------------------------------------------------------------------
// Routing graph ids and routing-assembly data (the device data's "routing_assembly").

ulong32 DKRN_ROUTE_INFO::get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const {
    auto found = m_gid_of_node.find({static_cast<int>(type), uid.value()});
    if (found != m_gid_of_node.end())
        return found->second;
    // A die gid of its own number in the whole routing graph, unless the listed nodes give it another.
    if (type == DKRN_GRAPH_ROUTING && m_data.find_gid(uid.value()) != nullptr &&
        m_node_of_gid.count({static_cast<int>(type), uid.value()}) == 0)
        return uid.value();
    return DEV_ILLEGAL_GLOBAL_ID;
}

ZGL::UID32 DKRN_ROUTE_INFO::get_node_id(DKRN_GRAPH_TYPE type, ulong32 gid) const {
    auto found = m_node_of_gid.find({static_cast<int>(type), gid});
    if (found != m_node_of_gid.end())
        return ZGL::UID32(found->second);
    if (type == DKRN_GRAPH_ROUTING && gid != DEV_ILLEGAL_GLOBAL_ID && m_data.find_gid(gid) != nullptr &&
        m_gid_of_node.count({static_cast<int>(type), gid}) == 0)
        return ZGL::UID32(gid);
    return ZGL::UID32(0xFFFFFFFFu);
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
    m_graphs.clear();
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

// The die graph behind a device's die information: placement blocks (with their containers and
// physical implementations), routing ids and block-connection identifiers, clock regions and the
// back-bias region data. Built from the shared device data on first use.
#pragma once

#include "devicebase/dev_device_data.h"
#include "graphlib/zgl_fanout_graph.h"
#include "graphlib/zgl_uid32.h"

#include <cstdint>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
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

// The placement sub-block of a gid: its name.
class PLATFORM_EXPORT DKRN_SUBBLOCK_INFO {
public:
    explicit DKRN_SUBBLOCK_INFO(std::string name) : m_name(std::move(name)) {}
    const std::string& get_name() const { return m_name; }

private:
    std::string m_name;
};

// The containment tree of the die's placement blocks: a block's parent is its container, its children the
// blocks it contains in die order. DKRN_PLACE_BLOCK_HIERARCHY_INFO::NONE (0xFFFFFFFF) answers a block
// without parent, child or further sibling, and every unknown gid.
class PLATFORM_EXPORT DKRN_PLACE_BLOCK_HIERARCHY_INFO {
public:
    static constexpr ulong32 NONE = 0xFFFFFFFFu;
    ulong32 get_parent(ulong32 gid) const { return find(m_parent, gid); }
    ulong32 get_first_child(ulong32 gid) const { return find(m_first_child, gid); }
    ulong32 get_next_sibling(ulong32 gid) const { return find(m_next_sibling, gid); }

private:
    friend class DKRN_PLACE_INFO;
    static ulong32 find(const std::map<ulong32, ulong32>& links, ulong32 gid) {
        auto it = links.find(gid);
        return it != links.end() ? it->second : NONE;
    }
    std::map<ulong32, ulong32> m_parent, m_first_child, m_next_sibling;
};

class PLATFORM_EXPORT DKRN_PLACE_INFO {
public:
    explicit DKRN_PLACE_INFO(const DEV_DEVICE_DATA& data);
    DKRN_PLACE_INFO(const DKRN_PLACE_INFO&) = delete;
    DKRN_PLACE_INFO& operator=(const DKRN_PLACE_INFO&) = delete;

    // Null for an unknown gid. A gid of the die's logic array (a LAB, or a logic cell contained in its LAB)
    // is answered too, its block made on first request.
    const DKRN_PLACE_BLOCK* get_place_block(ulong32 gid) const;
    // Null for an unknown gid.
    const DKRN_SUBBLOCK_INFO* get_subblock_info(ulong32 gid) const;
    // Every placement block of the die, in die order.
    const std::vector<DKRN_PLACE_BLOCK>& get_block_list() const { return m_blocks; }
    // The first block (die order) of that kind at x, y, z; DEV_ILLEGAL_GLOBAL_ID when none.
    ulong32 get_global_id(DEV_ELEMENT_ENUM element, long32 x, long32 y, long32 z) const;
    // The LAB of the logic array at x, y (z -1: LABs have no Z); DEV_ILLEGAL_GLOBAL_ID when none.
    ulong32 get_array_block_at(long32 x, long32 y, long32 z) const;
    // Null when the device has no such data.
    const DKRN_BACK_BIAS_REGION_INFO* get_back_bias_region_info() const { return m_back_bias.get(); }
    // Never null: empty when the device lists no clock regions.
    const DKRN_CLOCK_REGION_INFO* get_clock_region_info() const { return m_clock_regions.get(); }
    // The containment tree of the listed blocks.
    const DKRN_PLACE_BLOCK_HIERARCHY_INFO* get_hierarchy_info() const { return &m_hierarchy; }
    // The number of columns: one more than the largest X of a listed block (0 for a die without blocks).
    long32 get_nx() const { return m_nx; }
    // The listed blocks of one kind, and the gid of the index-th of them in die order
    // (DEV_ILLEGAL_GLOBAL_ID past the end).
    ulong32 get_num_element(DEV_ELEMENT_ENUM element) const;
    ulong32 get_global_id(DEV_ELEMENT_ENUM element, ulong32 index) const;

private:
    std::vector<DKRN_PLACE_BLOCK> m_blocks;
    std::vector<DKRN_SUBBLOCK_INFO> m_subblocks;
    DEV_LAB_GRID m_lab_grid;
    mutable std::unordered_map<ulong32, std::unique_ptr<DKRN_PLACE_BLOCK>> m_array_blocks;
    std::unordered_map<ulong32, std::size_t> m_index;
    std::map<std::tuple<int, long32, long32, long32>, ulong32> m_by_place;
    std::unique_ptr<DKRN_BACK_BIAS_REGION_INFO> m_back_bias;
    std::unique_ptr<DKRN_CLOCK_REGION_INFO> m_clock_regions;
    DKRN_PLACE_BLOCK_HIERARCHY_INFO m_hierarchy;
    long32 m_nx = 0;
    std::map<int, std::vector<ulong32>> m_by_element;
};

// The graphs of the die's routing data.
enum DKRN_GRAPH_TYPE {
    DKRN_GRAPH_ROUTING = 0,
    DKRN_GRAPH_BLOCK_CONNECTIONS = 1,
    DKRN_GRAPH_CRF = 2,
    DKRN_GRAPH_FCD = 3,
};

// The drivers of each routing element: the inverse of the die's fan-out lists (a gid that the die lists
// as driving another is one of its fan-ins, in die order of the drivers).
class PLATFORM_EXPORT DKRN_ROUTE_FANIN_MAP {
public:
    explicit DKRN_ROUTE_FANIN_MAP(const DEV_DEVICE_DATA& data);
    // 0 for a gid nothing drives.
    ulong32 get_fanin_size(ulong32 gid) const;
    // An index out of range is an internal error (tag "DKRN").
    ulong32 get_fanin(ulong32 gid, ulong32 index) const;

private:
    std::map<ulong32, std::vector<ulong32>> m_fanins;
};

// The direction of a block-connection port.
enum BLC_PORT_TYPE {
    BLC_PORT_TYPE_INVALID = 0,
    BLC_PORT_TYPE_INPUT = 1,
    BLC_PORT_TYPE_OUTPUT = 2,
    BLC_PORT_TYPE_BIDIR = 3,
    BLC_PORT_TYPE_RE = 4,
};

// The port type of a block-connection direction ("input", "output", "bidir"); invalid for another.
PLATFORM_EXPORT BLC_PORT_TYPE dkrn_blc_port_type(const std::string& direction);

// One routing element of the die: its gid's kind, location index and X, Y (16 bits) and Z (-1 absent).
class PLATFORM_EXPORT DKRN_ROUTE_ELEMENT {
public:
    explicit DKRN_ROUTE_ELEMENT(const DEV_GID_RECORD& record);
    std::int16_t get_x() const { return m_x; }
    std::int16_t get_y() const { return m_y; }
    long32 get_z() const { return m_z; }
    ulong32 get_index() const { return m_index; }
    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }

private:
    std::int16_t m_x, m_y;
    long32 m_z;
    ulong32 m_index;
    DEV_ELEMENT_ENUM m_element;
};

// A routing graph: nodes by their node id, out-edges to the nodes they drive in die order.
class DKRN_ROUTE_EDGE : public ZGL::FANOUT_EDGE {
public:
    using ZGL::FANOUT_EDGE::FANOUT_EDGE;
};
class DKRN_ROUTE_NODE : public ZGL::FANOUT_NODE<DKRN_ROUTE_EDGE> {
public:
    using ZGL::FANOUT_NODE<DKRN_ROUTE_EDGE>::FANOUT_NODE;
};
using DKRN_ROUTE_GRAPH = ZGL::FANOUT_GRAPH<DKRN_ROUTE_NODE, DKRN_ROUTE_EDGE>;

class PLATFORM_EXPORT DKRN_ROUTE_INFO {
public:
    explicit DKRN_ROUTE_INFO(const DEV_DEVICE_DATA& data) : m_data(data) {}

    // A graph node's gid and back: the two maps are inverse. DEV_ILLEGAL_GLOBAL_ID / a uid of all ones
    // when the node or gid is not in that graph. The graphs the routing-assembly data list answer once the
    // data is loaded; in the whole routing graph (type 0) every other gid of the die is the node of its own
    // number, unless a listed node of that graph has that number.
    ulong32 get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const;
    ZGL::UID32 get_node_id(DKRN_GRAPH_TYPE type, ulong32 gid) const;
    // The device data's routing graphs, read by load_data; a device whose data marks the routing data
    // as unreadable fails the load (false).
    bool is_data_loaded() const { return m_loaded; }
    bool load_data();
    // The fan-in map of the die's routing elements; made on first use.
    const DKRN_ROUTE_FANIN_MAP* get_route_fanin_map() const;
    // The fan-out graph of one type over the nodes above: an edge for each die fan-out whose two ends are
    // nodes of that graph. Made on first use (again after load_data); never null.
    const DKRN_ROUTE_GRAPH* get_route_graph(DKRN_GRAPH_TYPE type) const;
    // Null for a gid the die does not know.
    const DKRN_ROUTE_ELEMENT* get_route_element(ulong32 gid) const;
    // A routing element with block-connection identifiers whose block (of the identifiers' kind at the
    // element's X, Y, Z) is a top-level placement block.
    bool is_top_level_blc_port(ulong32 gid) const;
    // The routing element at the block's X, Y, Z whose block-connection identifiers name the block's
    // kind, this port type and this name; DEV_ILLEGAL_GLOBAL_ID when none.
    ulong32 get_block_icd_port_gid(ulong32 block_gid, BLC_PORT_TYPE type, const std::string& name) const;
    // The first of the block-connection, CRF and FCD graphs (1, 2, 3) that has the edge; else the whole
    // routing graph (0).
    DKRN_GRAPH_TYPE get_top_level_graph_from_edge(ulong32 from, ulong32 to) const;
    // The die's block-to-block wiring: each fan-out between two top-level block-connection ports that the
    // block-connection, CRF or FCD graph has, as {from, to}, in die order.
    std::vector<std::pair<ulong32, ulong32>> get_top_level_block_edges() const;

    // The gid of a routing element by name; DEV_ILLEGAL_GLOBAL_ID when none has it.
    ulong32 get_global_id(const std::string& name) const;
    bool is_router_id(ulong32 gid) const;
    // The block-connection identifiers of a routing element (its element kind and location index);
    // false and the out-values untouched when it has none.
    bool get_blc_identifiers(DEV_ELEMENT_ENUM element, ulong32 index, DEV_ELEMENT_ENUM* block,
                             std::string* direction, std::string* full_name) const;
    // Whether the block-connection identifiers name ports of blocks of this kind (a hard-block kind).
    bool has_blc_ports(DEV_ELEMENT_ENUM block) const;
    // The same with the direction as a port type.
    bool get_blc_identifiers(DEV_ELEMENT_ENUM element, ulong32 index, DEV_ELEMENT_ENUM* block,
                             BLC_PORT_TYPE* type, std::string* full_name) const;

private:
    // The gid of the block that owns a block-connection port; DEV_ILLEGAL_GLOBAL_ID when none.
    ulong32 owning_block(ulong32 gid) const;

    const DEV_DEVICE_DATA& m_data;
    bool m_loaded = false;
    std::map<std::pair<int, std::uint32_t>, ulong32> m_gid_of_node;
    std::map<std::pair<int, ulong32>, std::uint32_t> m_node_of_gid;
    mutable std::unique_ptr<DKRN_ROUTE_FANIN_MAP> m_fanin_map;
    mutable std::map<int, std::unique_ptr<DKRN_ROUTE_GRAPH>> m_graphs;
    mutable std::map<ulong32, std::unique_ptr<DKRN_ROUTE_ELEMENT>> m_elements;
};

// One configuration bit of a routing-assembly node: its flat CRAM address and whether it is encoded high.
class PLATFORM_EXPORT DKRN_ROUTE_ASM_BIT {
public:
    DKRN_ROUTE_ASM_BIT(std::uint32_t address, bool high) : m_address(address), m_high(high) {}
    std::uint32_t get_flat_address() const { return m_address; }
    bool is_encoded_bit_high() const { return m_high; }

private:
    std::uint32_t m_address;
    bool m_high;
};

// The bit groups of one routing node: a group per driving choice (destination groups) and the groups
// that exclude one another.
class PLATFORM_EXPORT DKRN_ROUTE_ASM_NODE {
public:
    // 0 for a group the node lacks.
    std::uint32_t get_num_bits_in_group(std::uint32_t group) const;
    // A group or index out of range is an internal error (tag "DKRN").
    const DKRN_ROUTE_ASM_BIT& get_single_bit(std::uint32_t group, std::uint32_t index) const;

    std::vector<std::vector<DKRN_ROUTE_ASM_BIT>> groups;
    std::map<std::uint32_t, std::int32_t> destination_groups; // target node -> group
    std::vector<std::int32_t> exclusion_groups;
};

// The routing-assembly data of the die: per routing node its bit groups.
class PLATFORM_EXPORT DKRN_ROUTE_ASM_INFO {
public:
    explicit DKRN_ROUTE_ASM_INFO(const DEV_DEVICE_DATA& data) : m_data(data) {}

    // An empty node for one without data (no groups).
    const DKRN_ROUTE_ASM_NODE& get_asm_node(std::uint32_t node) const;
    // -1 when the from node has no group that drives the to node.
    std::int32_t get_destination_bit_group(std::uint32_t from, std::uint32_t to) const;
    std::int32_t get_num_exclusion_groups(std::uint32_t node) const;
    // An index out of range is an internal error (tag "DKRN").
    std::int32_t get_exclusion_bit_group(std::uint32_t node, std::int32_t index) const;
    bool is_data_loaded() const { return m_loaded; }
    // A device whose data marks the routing-assembly data as unreadable fails the load (false).
    bool load_data();

private:
    const DEV_DEVICE_DATA& m_data;
    bool m_loaded = false;
    std::map<std::uint32_t, DKRN_ROUTE_ASM_NODE> m_nodes;
    DKRN_ROUTE_ASM_NODE m_empty;
};

class PLATFORM_EXPORT DKRN_DIE_INFO {
public:
    explicit DKRN_DIE_INFO(const DEV_DEVICE_DATA& data) : m_place(data), m_route(data), m_route_asm(data) {}

    DKRN_PLACE_INFO* get_place_info() { return &m_place; }
    const DKRN_PLACE_INFO* get_place_info() const { return &m_place; }
    DKRN_ROUTE_INFO* get_route_info() { return &m_route; }
    const DKRN_ROUTE_INFO* get_route_info() const { return &m_route; }
    DKRN_ROUTE_ASM_INFO* get_route_asm_info() { return &m_route_asm; }
    const DKRN_ROUTE_ASM_INFO* get_route_asm_info() const { return &m_route_asm; }
    bool is_router_id(ulong32 gid) const { return m_route.is_router_id(gid); }

private:
    DKRN_PLACE_INFO m_place;
    DKRN_ROUTE_INFO m_route;
    DKRN_ROUTE_ASM_INFO m_route_asm;
};

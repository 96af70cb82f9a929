// Everything the database knows of one device (die): identity, basic data and element kinds, the die's
// instances by gid, pads, packages and structured-ASIC cells. Built once by the loader or a test's
// builder, then shared (read-only) by every DEV_DEVICE and DEV_BASIC_INFO made for it.
#pragma once

#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_lab_grid.h"
#include "devicebase/dev_location.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One instance of an element kind on the die.
struct DEV_GID_RECORD {
    ulong32 gid = DEV_ILLEGAL_GLOBAL_ID;
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    DEV_LOCATION location;
    DEV_DATA data;                             // integer 0 is the physical implementation
    std::string name;                          // location name; empty: made from the location
    bool enabled = true;                       // is_global_id_enabled
    ulong32 container = DEV_ILLEGAL_GLOBAL_ID; // the placement block that contains this one
    std::string route_name;                    // non-empty: a routing-graph id with this name
    int orientation = -1;                      // a memory block's orientation; -1: none given
    std::vector<ulong32> fanouts;              // the gids this element drives, in die order
    long32 height = 0;                         // rows the element spans above its Y
    std::string subblock;                      // placement sub-block name ("PMA_L", "..._CH12"); empty:
                                               // the location name
};

// Block-connection identifiers of a routing element (element kind and location index).
struct DEV_BLC_RECORD {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    ulong32 index = 0;
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    std::string direction;
    std::string name; // "name[index]"
};

// A connection between two hard blocks that the die makes itself (a prewired connection): the sink's
// input port and the source's output port, by element kind, port type, port name and bus index.
struct DEV_PREWIRED_CONNECTION_RECORD {
    DEV_ELEMENT_ENUM sink = DEV_ELEMENT_INVALID;
    int input_port = 0;
    std::string input_name;
    unsigned short input_index = 0;
    DEV_ELEMENT_ENUM source = DEV_ELEMENT_INVALID;
    int output_port = 0;
    std::string output_name;
    unsigned short output_index = 0;
};

// The routing elements that a connection between two places takes on the die, from the source's output
// (port type, bus index) to the sink's input: their gids in order from the source. A routing element's
// routing type is its gid's element kind unless the device gives it another
// (DEV_DEVICE_DATA::m_routing_types).
struct DEV_ROUTING_PATH_RECORD {
    ulong32 source = 0;
    int output_port = 0;
    unsigned short output_index = 0;
    ulong32 sink = 0;
    int input_port = 0;
    unsigned short input_index = 0;
    std::vector<ulong32> through;
};

// The routing-assembly data of the die (the die graph's routing assembly): graph nodes with their gids,
// and per routing node its bit groups, the group that drives each target and its exclusion groups. The
// two flags make the die graph's loads fail, as a damaged database would.
struct DEV_ROUTE_ASM_NODE_RECORD {
    std::uint32_t node = 0;
    std::vector<std::vector<std::pair<std::uint32_t, bool>>> groups; // (flat address, encoded high)
    std::vector<std::pair<std::uint32_t, int>> destinations;         // (target node, group)
    std::vector<int> exclusions;                                     // groups
};

struct DEV_ROUTING_ASSEMBLY_DATA {
    bool route_data_unreadable = false;
    bool asm_data_unreadable = false;
    std::vector<std::array<std::uint32_t, 3>> graph_nodes; // (graph type, node uid, gid)
    std::vector<DEV_ROUTE_ASM_NODE_RECORD> nodes;
};

struct DEV_CLOCK_REGION_RECORD {
    int type = 0;
    long32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DEV_PAD_RECORD {
    ulong32 id = 0;
    ulong32 gid = DEV_ILLEGAL_GLOBAL_ID;
    DEV_DATA data;
    bool all_standards = true; // false: only the standards listed
    std::vector<DEV_IO_STANDARD_ENUM> standards;
};

struct DEV_PIN_RECORD {
    std::string name;
    std::vector<ulong32> pads;
    DEV_DATA data; // string 0 is the user pin name
};

struct DEV_PACKAGE_RECORD {
    DEV_PACKAGE_ENUM package = DEV_PACKAGE_INVALID;
    DEV_DATA data;
    std::vector<DEV_PIN_RECORD> pins;
};

// One I/O rule of a device: string 0 its name, integers 1 its category, 2 its severity, 3 its area.
class PLATFORM_EXPORT DEV_IO_RULE : public DEV_DATA {
public:
    explicit DEV_IO_RULE(DEV_IO_RULE_ENUM rule) : m_rule(rule) {}
    DEV_IO_RULE_ENUM get_io_rule_enum() const { return m_rule; }

private:
    DEV_IO_RULE_ENUM m_rule;
};

struct DEV_FX_CELL_RECORD {
    std::string name;
    DEV_FX_RECORD_ENUM record_type = DEV_FX_RECORD_INVALID;
    int building_blocks = 0;
};

class PLATFORM_EXPORT DEV_DEVICE_DATA {
public:
    DEV_DEVICE_DATA(DEV_DEVICE_ENUM device, DEV_FAMILY_ENUM family, const std::string& name)
        : m_device(device), m_family(family), m_name(name) {}
    DEV_DEVICE_DATA(const DEV_DEVICE_DATA&) = delete;
    DEV_DEVICE_DATA& operator=(const DEV_DEVICE_DATA&) = delete;

    DEV_DEVICE_ENUM m_device;
    DEV_FAMILY_ENUM m_family;
    std::string m_name;
    bool m_installed = true;
    std::set<int> m_traits;
    DEV_DEVICE_ENUM m_base_device = DEV_DEVICE_INVALID;
    std::map<int, long32> m_resources; // get_device_resource_count_of

    // Basic information.
    DEV_DATA m_basic;
    std::map<int, DEV_LOCATION_DESC> m_locations;

    // Die. m_has_die false: the device has no die information.
    bool m_has_die = false;
    std::vector<DEV_GID_RECORD> m_gids;
    std::vector<DEV_BLC_RECORD> m_blc;
    bool m_has_back_bias = false;
    // The power-setting tile map: the setting of tile k (the back-bias tile of die column X = k), 0 high
    // speed, 1 low power, other values further settings. Empty: the device gives none.
    std::vector<int> m_power_tiles;
    bool m_has_clock_regions = false;
    std::vector<DEV_CLOCK_REGION_RECORD> m_clock_regions;
    // The logic array, whose instances are not listed in m_gids.
    DEV_LAB_GRID m_lab_grid;
    // In the order the device lists them.
    std::vector<DEV_PREWIRED_CONNECTION_RECORD> m_prewired_connections;
    // The die's periphery comes prewired: the assembler treats its netlist as generated that way.
    bool m_prewired_periphery = false;
    std::vector<DEV_ROUTING_PATH_RECORD> m_routing_paths;
    // The routing elements of the paths whose routing type is not their element kind.
    std::map<ulong32, int> m_routing_types;
    DEV_ROUTING_ASSEMBLY_DATA m_routing_assembly;
    // The timing model's delays in ps (DTM_TIMING_INFO): micro nodes by (model enum, node enum), routing
    // elements by (type, type, model enum).
    std::map<std::vector<int>, std::int64_t> m_micro_delays, m_re_table_delays;

    // Pads. m_has_pads false: the device has no pad information.
    bool m_has_pads = false;
    DEV_DATA m_pad_info;
    std::deque<DEV_IO_STANDARD_DESC> m_io_standards; // device order
    std::vector<DEV_PAD_RECORD> m_pads;              // pad id = position
    std::deque<DEV_IO_RULE> m_io_rules;              // device order

    std::map<int, DEV_PACKAGE_RECORD> m_packages;

    // Structured-ASIC cells (cell number = position) and record values by (record, field).
    bool m_has_fx = false;
    std::vector<DEV_FX_CELL_RECORD> m_fx_cells;
    std::map<std::pair<int, int>, long32> m_fx_values;

    // Element kinds in the order the device lists them.
    const std::vector<DEV_ELEMENT_ENUM>& element_order() const { return m_element_order; }
    const DEV_ELEMENT_DESC* find_element(int element) const;
    const DEV_GID_RECORD* find_gid(ulong32 gid) const;
    // The routing type of a routing element on the die's paths: its own or its element kind.
    int routing_type_of(ulong32 gid) const;
    // The gids of one element kind, in die order.
    const std::vector<ulong32>& gids_of(int element) const;
    const DEV_IO_STANDARD_DESC* find_io_standard(int standard) const;

    // A copy that shares nothing with this one.
    std::shared_ptr<DEV_DEVICE_DATA> clone() const;

    // Builders: add_* returns the existing entry when it is already there.
    DEV_ELEMENT_DESC& add_element(DEV_ELEMENT_ENUM element);
    DEV_LOCATION_DESC& add_location(DEV_LOCATION_ENUM location);
    // A gid must be new (false otherwise); the die counts as present from then on.
    DEV_GID_RECORD* add_gid(ulong32 gid, DEV_ELEMENT_ENUM element);
    DEV_IO_STANDARD_DESC& add_io_standard(DEV_IO_STANDARD_ENUM standard);
    DEV_PAD_RECORD& add_pad();
    DEV_PACKAGE_RECORD& add_package(DEV_PACKAGE_ENUM package);

private:
    std::map<int, DEV_ELEMENT_DESC> m_elements;
    std::vector<DEV_ELEMENT_ENUM> m_element_order;
    std::map<ulong32, std::size_t> m_gid_index;
    std::map<int, std::vector<ulong32>> m_gids_by_element;
};

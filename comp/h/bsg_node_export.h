// Nodes of the block netlist: named instances of device blocks with a type, parameters and ports.
// Only the netlist (and its JSON reader) constructs nodes; a node owns its ports.
#pragma once

#include "blocknet_export.h"
#include "bsg_common_json_export.h"
#include "bsg_pooled_export.h"
#include "bsg_property_set_export.h"
#include "memcore/mem_core.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class BSG_CDB_ATOM_VERILOG_NAME_GEN;
class BSG_NETLIST;
class BSG_PORT;

class BLOCKNET_EXPORT BSG_NODE final : public BSG_COMMON_JSON {
public:
    BSG_POOLED
    using PARAMETERS = std::vector<std::pair<std::string, std::string>,
                                   MEM_STL_ALLOCATOR<std::pair<std::string, std::string>>>;
    using PORTS = std::vector<BSG_PORT*, MEM_STL_ALLOCATOR<BSG_PORT*>>;

    // Deletes the ports, last first; it does not detach them from their nets (delete_node does).
    ~BSG_NODE();
    BSG_NODE(const BSG_NODE&) = delete;
    BSG_NODE& operator=(const BSG_NODE&) = delete;

    // "m_properties" (when any), "m_type", "m_name", "m_parameters" (when any), "m_ports" (when any).
    void dump_json_obj(json::UnknownElement& json_element) override;
    void load_json_obj(json::UnknownElement& json_element) override;

    const std::string& get_name() const { return m_name; }
    const std::string& get_node_type() const { return m_type != nullptr ? *m_type : empty_type(); }
    void set_node_type(const std::string& type);
    BSG_NETLIST* get_netlist() const { return m_netlist; }
    BSG_PROPERTY_SET* get_properties() { return &m_properties; }

    PARAMETERS& get_parameters() { return m_parameters; }
    // Appends the pair; a parameter of that name is kept as well.
    void add_param(const std::string& name, const std::string& value);

    const PORTS& get_ports() const { return m_ports; }
    // Takes ownership of the port.
    void add_port(BSG_PORT* port);
    // Room for that many ports in all, made at once.
    void reserve_ports(std::size_t count) { m_ports.reserve(count); }
    // Removes and deletes a port of this node that has left its net.
    void delete_port(BSG_PORT* port);
    // The first port of that name and bus index, or null.
    BSG_PORT* lookup_port(const std::string& name, int bus_index) const;
    // The port of "DATA" (bus index 0) or "DATA[7]".
    BSG_PORT* lookup_full_port_string(const std::string& full_name) const;
    // The smallest bus index of the ports of that name; 0 when there is none.
    int get_min_bus_offset(const std::string& name) const;
    // True when some port of that name is connected in any way (connection type other than NO_CONNECT),
    // despite what the name says; false also when no port has the name.
    bool port_has_unnconnected_bus(const std::string& name) const;
    // The number of ports on a net.
    int get_num_connected_ports() const;

private:
    friend class BSG_NETLIST;
    friend class BSG_CDB_ATOM_VERILOG_NAME_GEN;

    explicit BSG_NODE(BSG_NETLIST* netlist);
    void set_name(const std::string& name) { m_name = name; }
    // Takes every port off its net (the node is about to go).
    void disconnect_ports();

    // As the net's: the identifier a Verilog name generator gave the node. Its size is read from the
    // entry, which keeps the node within two cache lines (a node is read once per write, a net once per
    // port it connects).
    std::uint64_t m_verilog_stamp = 0;
    const char* m_verilog_entry = nullptr;
    static const std::string& empty_type() {
        static const std::string s_empty;
        return s_empty;
    }

    // What the Verilog writer reads of every node comes first, the property set last.
    // The process's one copy of the type's text (null: ""): a netlist's nodes share a few dozen types.
    const std::string* m_type = nullptr;
    std::string m_name;
    PORTS m_ports;
    PARAMETERS m_parameters;
    BSG_NETLIST* m_netlist;
    BSG_PROPERTY_SET m_properties;
};

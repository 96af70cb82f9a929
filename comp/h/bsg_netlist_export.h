// The block netlist: named nodes, named nets, top-level pins and a property set, written as Verilog text
// or as a JSON element tree. The netlist owns its nodes, nets, pins and recipe vector; nodes and nets are
// created only through it.
#pragma once

#include "blocknet_export.h"
#include "bsg_common_json_export.h"
#include "bsg_end_point_export.h"
#include "bsg_name_index_export.h"
#include "bsg_net_export.h"
#include "bsg_node_export.h"
#include "bsg_property_set_export.h"
#include "bsg_recipe_export.h"
#include "memcore/mem_core.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class BLOCKNET_EXPORT BSG_NETLIST : public BSG_COMMON_JSON {
public:
    // Walked in ascending name order as (first: name, second: object) pairs.
    using NODE_MAP = BSG_NAME_INDEX<BSG_NODE>;
    using NET_MAP = BSG_NAME_INDEX<BSG_NET>;
    using PINS = std::vector<BSG_PIN*, MEM_STL_ALLOCATOR<BSG_PIN*>>;

    // Design name "bsg_netlist", nothing else.
    BSG_NETLIST();
    // Deletes the nodes, the nets, the pins (in list order) and the recipe vector.
    virtual ~BSG_NETLIST();
    BSG_NETLIST(const BSG_NETLIST&) = delete;
    BSG_NETLIST& operator=(const BSG_NETLIST&) = delete;

    // "m_design_name", "m_nodes" (descending names, when any), "m_pins" (when any), "m_properties" (when
    // any). The netlist is not changed.
    void dump_json_obj(json::UnknownElement& json_element) override;
    // Reads into a netlist that has no nodes yet; nets come into being from the end points' net names.
    void load_json_obj(json::UnknownElement& json_element) override;

    const std::string& get_design_name() const { return m_design_name; }
    void set_design_name(const std::string& name) { m_design_name = name; }
    BSG_PROPERTY_SET* get_properties() { return &m_properties; }
    BSG_RECIPE_VECTOR* get_recipe_vector() { return m_recipe_vector; }
    void commit_recipes_to_netlist();

    BSG_NODE* lookup_node(const std::string& name) const;
    // The node of that name, made when there is none.
    BSG_NODE* create_node(const std::string& name);
    // Refiles the node under the new name; a name that another node holds is refused (internal error).
    void rename_node(const std::string& old_name, const std::string& new_name);
    // Takes the node's ports off their nets (the nets stay) and deletes the node.
    void delete_node(const std::string& name);
    // All nodes, descending by name.
    std::vector<BSG_NODE*> get_nodes() const;
    // The same, with the index's copies of their names beside them (valid until the index changes), in
    // lists that may be large.
    void get_nodes(BSG_LARGE_VECTOR<BSG_NODE*>& nodes, BSG_LARGE_VECTOR<std::string_view>& names) const;

    BSG_NET* lookup_net(const std::string& name) const;
    // The net of that name, made empty when there is none.
    BSG_NET* create_net(const std::string& name);
    // As rename_node, for nets.
    void rename_net(const std::string& old_name, const std::string& new_name);
    // Takes every end point off the net and deletes it.
    void delete_net(const std::string& name);
    // All nets, descending by name.
    std::vector<BSG_NET*> get_nets() const;
    void get_nets(BSG_LARGE_VECTOR<BSG_NET*>& nets, BSG_LARGE_VECTOR<std::string_view>& names) const;

    // Takes ownership of the pin; its name is not examined.
    void add_pin(BSG_PIN* pin);
    // Takes the pins [first, last) of the list off their nets, deletes them and closes the gap.
    void release_pins(std::size_t first, std::size_t last);
    const PINS& get_pins() const { return m_pins; }
    // The largest bus index of the pins of that name, never below 0.
    int get_max_bus_index_for_pin(const std::string& name) const;

    // The netlist as one flat structural Verilog module.
    void write_verilog(std::ostream& os);

    // The indexes, for readers that walk them in name order without copying.
    const NODE_MAP& get_node_map() const { return m_str_node_map; }
    const NET_MAP& get_net_map() const { return m_str_net_map; }

private:
    // Takes the node's ports off their nets and deletes it (it is no longer filed).
    void release_node(BSG_NODE* node);
    // Takes the pins off their nets and deletes them.
    void release_pins();

    NODE_MAP m_str_node_map;
    NET_MAP m_str_net_map;
    BSG_PROPERTY_SET m_properties;
    PINS m_pins;
    BSG_RECIPE_VECTOR* m_recipe_vector;
    std::string m_design_name;
};

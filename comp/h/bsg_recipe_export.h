// Edit recipes of a block netlist. Importers describe the edits that must wait for the whole netlist as
// operations of nine kinds, collected in recipes; the netlist's recipe vector gathers the recipes, and
// BSG_NETLIST::commit_recipes_to_netlist applies them all as one merged recipe, in a fixed order of
// kinds, and empties the vector. Operations point at netlist objects they do not own: a recipe is valid
// only while those objects exist.
#pragma once

#include "blocknet_export.h"
#include "bsg_end_point_export.h"
#include "memcore/mem_core.h"

#include <string>
#include <vector>

class BSG_NODE;
class BSG_RECIPE_VISITOR;

// Joins the end points on one net: the net one of them is on, else a new one.
class BLOCKNET_EXPORT BSG_CREATE_NET_OP {
public:
    explicit BSG_CREATE_NET_OP(const std::vector<BSG_END_POINT*>& endpoints) : m_endpoints(endpoints) {}
    const std::vector<BSG_END_POINT*>& get_endpoints() const { return m_endpoints; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    std::vector<BSG_END_POINT*> m_endpoints;
};

class BLOCKNET_EXPORT BSG_CHANGE_NODE_TYPE_OP {
public:
    BSG_CHANGE_NODE_TYPE_OP(BSG_NODE* node, const std::string& node_type)
        : m_node(node), m_node_type(node_type) {}
    BSG_NODE* get_node() const { return m_node; }
    const std::string& get_node_type() const { return m_node_type; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_NODE* m_node;
    std::string m_node_type;
};

// Ties an input that is on no net to VCC or GND.
class BLOCKNET_EXPORT BSG_TIE_OFF_UNCONNECTED_PORT_OP {
public:
    BSG_TIE_OFF_UNCONNECTED_PORT_OP(BSG_PORT* port, BSG_PORT::CONNECTION_TYPE setting)
        : m_port(port), m_setting(setting) {}
    BSG_PORT* get_dst_port() const { return m_port; }
    BSG_PORT::CONNECTION_TYPE get_tie_off_setting() const { return m_setting; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_PORT* m_port;
    BSG_PORT::CONNECTION_TYPE m_setting;
};

class BLOCKNET_EXPORT BSG_INVERT_PORT_OP {
public:
    explicit BSG_INVERT_PORT_OP(BSG_PORT* port) : m_port(port) {}
    BSG_PORT* get_dst_port() const { return m_port; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_PORT* m_port;
};

class BLOCKNET_EXPORT BSG_DELETE_NODE_OP {
public:
    explicit BSG_DELETE_NODE_OP(BSG_NODE* node) : m_node(node) {}
    BSG_NODE* get_node() const { return m_node; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_NODE* m_node;
};

class BLOCKNET_EXPORT BSG_DISCONNECT_END_POINT_OP {
public:
    explicit BSG_DISCONNECT_END_POINT_OP(BSG_END_POINT* end_point) : m_end_point(end_point) {}
    BSG_END_POINT* get_dst_port() const { return m_end_point; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_END_POINT* m_end_point;
};

// Moves the source end of the edge source -> destination onto the new port.
class BLOCKNET_EXPORT BSG_EDGE_PORT_MAP_OP {
public:
    BSG_EDGE_PORT_MAP_OP(BSG_PORT* src, BSG_PORT* dst, BSG_PORT* new_port)
        : m_src_port(src), m_dst_port(dst), m_new_port(new_port) {}
    BSG_PORT* get_src_port() const { return m_src_port; }
    BSG_PORT* get_dst_port() const { return m_dst_port; }
    BSG_PORT* get_new_port() const { return m_new_port; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_PORT* m_src_port;
    BSG_PORT* m_dst_port;
    BSG_PORT* m_new_port;
};

// Moves a logical port's connection onto a physical port. Neither may be null ("m_src_port",
// "m_new_port").
class BLOCKNET_EXPORT BSG_SIMPLE_PORT_MAP_OP {
public:
    BSG_SIMPLE_PORT_MAP_OP(BSG_PORT* src, BSG_PORT* new_port);
    BSG_PORT* get_src_port() const { return m_src_port; }
    BSG_PORT* get_new_port() const { return m_new_port; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    BSG_PORT* m_src_port;
    BSG_PORT* m_new_port;
};

// Moves the connection of a logical port wired straight to one top-level pin (a net of two end points)
// onto a physical port; the constructor finds the pin.
class BLOCKNET_EXPORT BSG_PIN_PORT_MAP_OP {
public:
    BSG_PIN_PORT_MAP_OP(BSG_PORT* src, BSG_PORT* new_port);
    BSG_PORT* get_src_port() const { return m_src_port; }
    BSG_PORT* get_new_port() const { return m_new_port; }
    BSG_PIN* get_pin() const { return m_pin; }
    void accept(BSG_RECIPE_VISITOR* visitor) const;

    // The one pin on the port's net, or null; a port on no net and a net with two pins are internal
    // errors.
    static BSG_PIN* find_connected_pin(BSG_PORT* port);

private:
    BSG_PORT* m_src_port;
    BSG_PORT* m_new_port;
    BSG_PIN* m_pin = nullptr;
};

// One operation per slot, in the order the slots are numbered.
class BLOCKNET_EXPORT BSG_RECIPE_VISITOR {
public:
    BSG_RECIPE_VISITOR() = default;
    virtual ~BSG_RECIPE_VISITOR();
    virtual void visit(const BSG_CREATE_NET_OP& op) = 0;
    virtual void visit(const BSG_CHANGE_NODE_TYPE_OP& op) = 0;
    virtual void visit(const BSG_TIE_OFF_UNCONNECTED_PORT_OP& op) = 0;
    virtual void visit(const BSG_INVERT_PORT_OP& op) = 0;
    virtual void visit(const BSG_DELETE_NODE_OP& op) = 0;
    virtual void visit(const BSG_DISCONNECT_END_POINT_OP& op) = 0;
    virtual void visit(const BSG_EDGE_PORT_MAP_OP& op) = 0;
    virtual void visit(const BSG_SIMPLE_PORT_MAP_OP& op) = 0;
    virtual void visit(const BSG_PIN_PORT_MAP_OP& op) = 0;
};

class BLOCKNET_EXPORT BSG_RECIPE {
public:
    BSG_RECIPE() = default;
    virtual ~BSG_RECIPE();

    void add_operation(const BSG_PIN_PORT_MAP_OP& op) { m_pin_port_maps.push_back(op); }
    void add_operation(const BSG_SIMPLE_PORT_MAP_OP& op) { m_simple_port_maps.push_back(op); }
    void add_operation(const BSG_EDGE_PORT_MAP_OP& op) { m_edge_port_maps.push_back(op); }
    void add_operation(const BSG_DISCONNECT_END_POINT_OP& op) { m_disconnections.push_back(op); }
    void add_operation(const BSG_DELETE_NODE_OP& op) { m_node_deletions.push_back(op); }
    void add_operation(const BSG_TIE_OFF_UNCONNECTED_PORT_OP& op) { m_tie_offs.push_back(op); }
    void add_operation(const BSG_INVERT_PORT_OP& op) { m_port_inversions.push_back(op); }
    void add_operation(const BSG_CHANGE_NODE_TYPE_OP& op) { m_node_type_changes.push_back(op); }
    void add_operation(const BSG_CREATE_NET_OP& op) { m_net_creations.push_back(op); }

    // Appends a copy of every operation of other after this recipe's operations of the same kind; a
    // recipe added to itself doubles.
    void add_recipe(const BSG_RECIPE& other);
    // Edge port maps, simple port maps, disconnections, pin port maps, node deletions, net creations,
    // tie-offs, inversions, node type changes; within a kind in the order added.
    void accept(BSG_RECIPE_VISITOR* visitor) const;
    // One line per operation, in the order of accept; "" for an empty recipe.
    std::string to_string() const;
    // The number of operations of all kinds.
    std::size_t size() const;

private:
    template <class OP> using LIST = std::vector<OP, MEM_STL_ALLOCATOR<OP>>;

    LIST<BSG_PIN_PORT_MAP_OP> m_pin_port_maps;
    LIST<BSG_SIMPLE_PORT_MAP_OP> m_simple_port_maps;
    LIST<BSG_EDGE_PORT_MAP_OP> m_edge_port_maps;
    LIST<BSG_DISCONNECT_END_POINT_OP> m_disconnections;
    LIST<BSG_DELETE_NODE_OP> m_node_deletions;
    LIST<BSG_TIE_OFF_UNCONNECTED_PORT_OP> m_tie_offs;
    LIST<BSG_INVERT_PORT_OP> m_port_inversions;
    LIST<BSG_CHANGE_NODE_TYPE_OP> m_node_type_changes;
    LIST<BSG_CREATE_NET_OP> m_net_creations;
};

// Each operation is added to the target recipe.
class BLOCKNET_EXPORT BSG_APPEND_RECIPE_VISITOR : public BSG_RECIPE_VISITOR {
public:
    explicit BSG_APPEND_RECIPE_VISITOR(BSG_RECIPE* target) : m_target(target) {}
    void visit(const BSG_CREATE_NET_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_CHANGE_NODE_TYPE_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_TIE_OFF_UNCONNECTED_PORT_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_INVERT_PORT_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_DELETE_NODE_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_DISCONNECT_END_POINT_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_EDGE_PORT_MAP_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_SIMPLE_PORT_MAP_OP& op) override { m_target->add_operation(op); }
    void visit(const BSG_PIN_PORT_MAP_OP& op) override { m_target->add_operation(op); }

private:
    BSG_RECIPE* m_target;
};

class BLOCKNET_EXPORT BSG_RECIPE_VECTOR {
public:
    BSG_RECIPE_VECTOR() = default;
    // Deletes every recipe.
    virtual ~BSG_RECIPE_VECTOR();
    BSG_RECIPE_VECTOR(const BSG_RECIPE_VECTOR&) = delete;
    BSG_RECIPE_VECTOR& operator=(const BSG_RECIPE_VECTOR&) = delete;

    // The vector owns the recipe from then on.
    void add_recipe(BSG_RECIPE* recipe);
    // Deletes every recipe.
    void clear();
    std::size_t size() const { return m_recipes.size(); }
    // All recipes merged into one, in list order, then visited as one recipe.
    void accept(BSG_RECIPE_VISITOR* visitor) const;

private:
    std::vector<BSG_RECIPE*, MEM_STL_ALLOCATOR<BSG_RECIPE*>> m_recipes;
};

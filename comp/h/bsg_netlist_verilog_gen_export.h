// The Verilog writer of the block netlist: the whole netlist as one flat structural Verilog module behind
// a comment header. Pins become module ports, nets wires, nodes instances of their node type with their
// parameters as defparams, and the pin-to-net links continuous assignments. The writer fills a
// BSG_VERILOG_MODULE and prints it only once it is complete, so a failure leaves the stream untouched.
//
// Also here: the name generator (the identifier of every pin, node and net), and the tie-off managers
// that put constants on bidirectional ports through nets driven by the constant.
#pragma once

#include "blocknet_export.h"
#include "bsg_end_point_export.h"
#include "containers/ztl_hashed_index.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class BSG_ANONYMOUS_NET_NAME;
class BSG_NET;
class BSG_NETLIST;
class BSG_NODE;
class BSG_VERILOG_MODULE;
class BSG_VERILOG_MODULE_INSTANCE;

// The widest bus of a node port that the writer takes (its bus indexes span at most this many bits); a
// wider one is refused, since its concatenation would be written bit by bit.
constexpr std::int64_t BSG_VERILOG_MAX_BUS_WIDTH = std::int64_t(1) << 20;

// ---- Verilog identifiers ----

// Whether the text is a simple Verilog identifier ([A-Za-z_][A-Za-z0-9_$]*) that is no keyword.
BLOCKNET_EXPORT bool bsg_is_simple_verilog_identifier(const std::string& text);
// The text as the body of an escaped identifier: every byte that would end one (white space, control
// bytes) becomes "_", and an empty text becomes "_".
BLOCKNET_EXPORT std::string bsg_escaped_identifier_body(const std::string& text);
// The name as it is written: a simple identifier as it is, any other name (the empty one too) as an
// escaped identifier ("\" the body and a blank, which ends it).
BLOCKNET_EXPORT std::string bsg_verilog_identifier(const std::string& name);

// ---- name generators ----

class BLOCKNET_EXPORT BSG_VERILOG_NAME_GEN {
public:
    virtual ~BSG_VERILOG_NAME_GEN() = default;
    virtual std::string get_pin_name(BSG_PIN* pin) = 0;
    virtual std::string get_node_name(BSG_NODE* node) = 0;
    virtual std::string get_net_name(BSG_NET* net) = 0;
};

// Gives every object one identifier for the whole write, the first time it is asked. Nodes and nets are
// written as escaped identifiers of their cleaned names (entity prefixes dropped); a name that is taken
// gets "_n<i>" (nodes) or "_w<i>" (nets) with the first free i. Pins keep their names (escaped when they
// are not simple identifiers); the writer names every pin first.
class BLOCKNET_EXPORT BSG_CDB_ATOM_VERILOG_NAME_GEN : public BSG_VERILOG_NAME_GEN {
public:
    BSG_CDB_ATOM_VERILOG_NAME_GEN() = default;
    ~BSG_CDB_ATOM_VERILOG_NAME_GEN() override = default;

    std::string get_pin_name(BSG_PIN* pin) override { return pin_name(pin); }
    std::string get_node_name(BSG_NODE* node) override { return node_name(node); }
    std::string get_net_name(BSG_NET* net) override { return net_name(net); }

    // The same texts without a copy; valid until the next name is made.
    const std::string& pin_name(BSG_PIN* pin);
    const std::string& node_name(BSG_NODE* node);
    const std::string& net_name(BSG_NET* net);

    // Room for that many more objects, made at once.
    void reserve(std::size_t objects);

    // The compiler's hierarchical name without its entity names: "top:u1|q" gives "u1|q".
    static std::string clean_hierarchical_name(const std::string& name);

private:
    // The id (from 1) of an object that has its name, or 0.
    std::uint32_t find(const void* object) const;
    const std::string& add_object(const void* object, std::string written);
    // The id (from 1) of a name given out, or 0.
    std::uint32_t find_name(const std::string& name, std::uint32_t hash) const;
    const std::string& name_node_or_net(const void* object, const std::string& name, const char* suffix);

    // Object to its text as written (escaped names with their backslash): m_objects[id - 1], found
    // through m_obj_name_map by the object's address.
    struct OBJECT_NAME {
        const void* object;
        std::string written;
    };
    ZTL_HASHED_INDEX m_obj_name_map;
    std::vector<OBJECT_NAME> m_objects;
    // The names given out, without escape: m_names[id - 1], a pin's when m_name_is_pin[id - 1], else a
    // node's or a net's; found through m_name_used_map by the name's hash.
    ZTL_HASHED_INDEX m_name_used_map;
    std::vector<std::string> m_names;
    std::vector<bool> m_name_is_pin;
};

// ---- bidirectional tie-offs ----

class BLOCKNET_EXPORT BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE {
public:
    virtual ~BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE() = default;
    // Appends the assignments that drive the constant nets.
    virtual void add_tie_off_assigns(BSG_VERILOG_MODULE* module) = 0;
    // The net that replaces the port's constant, or "" when the connection stays.
    virtual std::string get_tie_off_net(BSG_PORT* port) = 0;
};

class BLOCKNET_EXPORT BSG_NULL_BIDIR_TIE_OFF_MANAGER : public BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE {
public:
    void add_tie_off_assigns(BSG_VERILOG_MODULE*) override {}
    std::string get_tie_off_net(BSG_PORT*) override { return std::string(); }
};

// Makes one shared gnd net and one shared vcc net at once (normally "bidir_gnd0" and "bidir_vcc0"), and
// a net of its own for every tied port that bears the int property "needs_separate_net". Its nets go
// when it goes.
class BLOCKNET_EXPORT BSG_BIDIR_TIE_OFF_MANAGER : public BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE {
public:
    explicit BSG_BIDIR_TIE_OFF_MANAGER(BSG_NETLIST* netlist);
    ~BSG_BIDIR_TIE_OFF_MANAGER() override;
    BSG_BIDIR_TIE_OFF_MANAGER(const BSG_BIDIR_TIE_OFF_MANAGER&) = delete;
    BSG_BIDIR_TIE_OFF_MANAGER& operator=(const BSG_BIDIR_TIE_OFF_MANAGER&) = delete;

    // (net, "1'b0") for every gnd net in the order made, then (net, "1'b1") for every vcc net; the plain
    // net names.
    void add_tie_off_assigns(BSG_VERILOG_MODULE* module) override;
    std::string get_tie_off_net(BSG_PORT* port) override;

private:
    std::string m_vcc_net_name;
    std::string m_gnd_net_name;
    BSG_ANONYMOUS_NET_NAME* m_gnd_net_namer;
    BSG_ANONYMOUS_NET_NAME* m_vcc_net_namer;
    BSG_NETLIST* m_netlist;
};

// ---- the writer ----

class BLOCKNET_EXPORT BSG_NETLIST_VERILOG_GEN {
public:
    // bidir_tie_off chooses the tie-off manager (BSG_BIDIR_TIE_OFF_MANAGER when true).
    BSG_NETLIST_VERILOG_GEN(BSG_NETLIST* netlist, BSG_VERILOG_NAME_GEN* name_gen, bool bidir_tie_off);
    virtual ~BSG_NETLIST_VERILOG_GEN();
    BSG_NETLIST_VERILOG_GEN(const BSG_NETLIST_VERILOG_GEN&) = delete;
    BSG_NETLIST_VERILOG_GEN& operator=(const BSG_NETLIST_VERILOG_GEN&) = delete;

    // Writes the header and the module. The nets made for the write are gone again afterwards, also
    // when it fails.
    void stream_verilog(std::ostream& os);

private:
    // The ports of one name within a node, gathered in one pass over the node's ports.
    struct PORT_GROUP {
        const std::string* name;
        int min_bus_index;
        int max_bus_index;
        bool all_no_connect;
    };

    void write_header(std::ostream& os);
    void write_pins(BSG_VERILOG_MODULE* module);
    void write_nodes(BSG_VERILOG_MODULE* module);
    void write_verilog_module_instance(BSG_NODE* node, BSG_VERILOG_MODULE_INSTANCE* inst);
    void write_nets(BSG_VERILOG_MODULE* module);
    std::string get_verilog_connection_str(BSG_PORT* port);

    // The text under which a net the writer made (dummy wire, tie-off net) is used: its plain name where
    // the generator gave it that name, else the generator's name, so that a use never binds to another
    // identifier.
    std::string use_name_of_made_net(const std::string& plain_name);
    std::string net_name_of(BSG_NET* net);
    // Groups the node's ports by name; m_port_group_of[i] is the group of port i.
    void group_ports(BSG_NODE* node);

    BSG_NETLIST* m_netlist;
    BSG_ANONYMOUS_NET_NAME* m_anonymous_net_name = nullptr;
    BSG_VERILOG_NAME_GEN* m_name_gen;
    BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE* m_tie_off_manager = nullptr;
    bool m_bidir_tie_off;

    // The generator as its own class where it is one, for copy-free names.
    BSG_CDB_ATOM_VERILOG_NAME_GEN* m_cdb_name_gen = nullptr;
    // The nodes of the write, in the order named.
    std::vector<BSG_NODE*> m_nodes;
    // Scratch of write_verilog_module_instance, kept from node to node.
    std::vector<PORT_GROUP> m_port_groups;
    std::vector<std::uint32_t> m_port_group_of;
    std::unordered_map<std::string_view, std::uint32_t> m_group_index;
};

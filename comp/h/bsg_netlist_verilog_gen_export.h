// The Verilog writer of the block netlist: the whole netlist as one flat structural Verilog module behind
// a comment header. Pins become module ports, nets wires, nodes instances of their node type with their
// parameters as defparams, and the pin-to-net links continuous assignments. The writer goes over the
// nodes twice: the first pass makes every check and every net the write needs, the second streams the
// text through a buffered output; so a failure leaves the stream untouched.
//
// Also here: the name generator (the identifier of every pin, node and net), and the tie-off managers
// that put constants on bidirectional ports through nets driven by the constant.
#pragma once

#include "blocknet_export.h"
#include "bsg_end_point_export.h"
#include "bsg_verilog_export.h"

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

    std::string get_pin_name(BSG_PIN* pin) override { return std::string(pin_name(pin)); }
    std::string get_node_name(BSG_NODE* node) override { return std::string(node_name(node)); }
    std::string get_net_name(BSG_NET* net) override { return std::string(net_name(net)); }

    // The same texts without a copy; they stay valid as long as the generator.
    std::string_view pin_name(BSG_PIN* pin);
    std::string_view node_name(BSG_NODE* node);
    std::string_view net_name(BSG_NET* net);

    // Room for that many more objects, made at once.
    void reserve(std::size_t objects);
    // Asks the processor for the place where the object's name is looked up, ahead of the look-up.
    void prefetch(const void* object) const;
    // Names the nodes, then the nets, in the order listed: what node_name and net_name do one by one,
    // with the tables' places asked for ahead.
    void name_in_order(const std::vector<BSG_NODE*>& nodes, const std::vector<BSG_NET*>& nets);

    // The compiler's hierarchical name without its entity names: "top:u1|q" gives "u1|q".
    static std::string clean_hierarchical_name(const std::string& name);

private:
    // A text kept in the blocks: its size (4 bytes), its kind (1 byte), then the written text. The kind
    // tells where the identifier stands in it: behind the backslash (nodes and nets), the whole text (a
    // pin of a simple name) or between the backslash and the closing blank (an escaped pin name).
    enum : unsigned char { NODE_OR_NET = 0, SIMPLE_PIN = 1, ESCAPED_PIN = 2 };
    static constexpr std::size_t ENTRY_HEAD = 5;
    static std::string_view written_of(const char* entry);
    static std::string_view identifier_of(const char* entry);
    static bool is_pin_entry(const char* entry) { return entry[4] != NODE_OR_NET; }

    // Open-addressing tables, at most half full, a power of two in size: the object's slot holds its
    // text, so that a look-up reads the slot and the text only.
    struct OBJECT_SLOT {
        const void* object;
        const char* entry;
    };
    struct NAME_SLOT {
        std::uint32_t hash;
        const char* entry; // null for an empty slot
    };
    const char* find(const void* object) const;
    void add_object(const void* object, const char* entry);
    const char* find_name(std::string_view name, std::uint32_t hash) const;
    void add_name(const char* entry, std::uint32_t hash);
    template <class OBJECT> void name_list(const std::vector<OBJECT*>& objects, const char* suffix);
    // Asks for the name table's place of the name as name_node_or_net will write it.
    void prefetch_name(const std::string& name) const;
    void grow_objects(std::size_t objects);
    void grow_names(std::size_t names);
    std::string_view name_node_or_net(const void* object, const std::string& name, const char* suffix);
    // Room for an entry of a written text of up to `size` bytes, in blocks that never move; commit()
    // keeps it with the written text's first `used` bytes.
    char* entry_room(std::size_t size);
    const char* commit(std::size_t used, unsigned char kind);
    const char* store_entry(std::string_view written, unsigned char kind);

    std::vector<OBJECT_SLOT> m_object_slots;
    std::size_t m_object_count = 0;
    std::vector<NAME_SLOT> m_name_slots;
    std::size_t m_name_count = 0;
    std::vector<std::unique_ptr<char[]>> m_text_blocks;
    char* m_text_pos = nullptr;
    std::size_t m_text_left = 0;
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
        // Where the group's bits start in m_bits (the second pass).
        std::size_t first_bit;
    };
    // A text that a port or a bus gap takes from a net the writer made, in the order the first pass made
    // them: `port` is null for a gap.
    struct MADE_USE {
        const BSG_PORT* port;
        std::string_view text;
    };

    void write_header(BSG_VERILOG_OUTPUT& out);
    // The port declarations and the pins' assignments.
    void write_pins(BSG_VERILOG_MODULE* module);
    // The first pass over the nodes: every check of a node and every net the write makes, in the order
    // the nodes are written.
    void prepare_node(BSG_NODE* node);
    void write_node(BSG_VERILOG_OUTPUT& out, BSG_NODE* node);
    void write_nets(BSG_VERILOG_OUTPUT& out);

    // The text under which a net the writer made (dummy wire, tie-off net) is used: its plain name where
    // the generator gave it that name, else the generator's name, so that a use never binds to another
    // identifier.
    std::string_view use_name_of_made_net(const std::string& plain_name);
    std::string_view use_name_of_made_net(BSG_NET* net);
    std::string_view net_name_of(BSG_NET* net);
    std::string_view node_name_of(BSG_NODE* node);
    // The number of bits the group is written with.
    static std::size_t bits_of(const PORT_GROUP& group) {
        // A group of unconnected ports is written as one empty bit.
        return group.all_no_connect ? 1
                                    : static_cast<std::size_t>(static_cast<std::int64_t>(group.max_bus_index) -
                                                               group.min_bus_index + 1);
    }
    // A port or parameter name as written; valid until the next call.
    std::string_view identifier_of(const std::string& name);
    // Keeps a text for the rest of the write.
    std::string_view keep(std::string text);
    // Asks the processor ahead for what the pass over m_nodes reads at node i: the node objects, their
    // port lists and ports a few nodes on, and (when `names`) where the nets of the next nodes' ports
    // are looked up. At large sizes none of it is in a cache, and the passes would wait on each read.
    void prefetch_ahead(std::size_t i, bool names) const;
    // Groups the node's ports by name; m_port_group_of[i] is the group of port i.
    void group_ports(BSG_NODE* node);

    BSG_NETLIST* m_netlist;
    BSG_ANONYMOUS_NET_NAME* m_anonymous_net_name = nullptr;
    BSG_VERILOG_NAME_GEN* m_name_gen;
    BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE* m_tie_off_manager = nullptr;
    bool m_bidir_tie_off;

    // The generator as its own class where it is one, for copy-free names.
    BSG_CDB_ATOM_VERILOG_NAME_GEN* m_cdb_name_gen = nullptr;
    // The nodes and the nets of the netlist before the write, descending by name.
    std::vector<BSG_NODE*> m_nodes;
    std::vector<BSG_NET*> m_nets;
    // The made nets' uses, and the next one the second pass takes.
    std::vector<MADE_USE> m_made_uses;
    std::size_t m_next_made_use = 0;
    // Texts of another generator (or made), kept until the write ends.
    std::vector<std::unique_ptr<std::string>> m_kept;
    // Scratch of the node passes, kept from node to node.
    std::vector<PORT_GROUP> m_port_groups;
    std::vector<std::uint32_t> m_port_group_of;
    std::unordered_map<std::string_view, std::uint32_t> m_group_index;
    std::vector<BSG_VERILOG_BIT> m_bits;
    std::vector<bool> m_bit_set;
    // The last node type and its identifier.
    std::string m_type;
    std::string m_type_identifier;
    std::string m_properties;
    std::string m_comment;
    std::string m_identifier;
    // The made net last looked up by name, and its use.
    std::string m_last_made_name;
    BSG_NET* m_last_made_net = nullptr;
    std::string_view m_last_made_use;
};

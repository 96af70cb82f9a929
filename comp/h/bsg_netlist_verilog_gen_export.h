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
#include "bsg_large_memory_export.h"
#include "bsg_net_export.h"
#include "bsg_node_export.h"
#include "bsg_verilog_export.h"

#include <cstdint>
#include <cstring>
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
// are not simple identifiers); the writer names every pin first. A node or net it names carries the
// generator's stamp and text, so that asking again reads the object; where another generator has named
// the object since, the generator's own table answers.
class BLOCKNET_EXPORT BSG_CDB_ATOM_VERILOG_NAME_GEN : public BSG_VERILOG_NAME_GEN {
public:
    BSG_CDB_ATOM_VERILOG_NAME_GEN();
    ~BSG_CDB_ATOM_VERILOG_NAME_GEN() override;
    BSG_CDB_ATOM_VERILOG_NAME_GEN(const BSG_CDB_ATOM_VERILOG_NAME_GEN&) = delete;
    BSG_CDB_ATOM_VERILOG_NAME_GEN& operator=(const BSG_CDB_ATOM_VERILOG_NAME_GEN&) = delete;

    std::string get_pin_name(BSG_PIN* pin) override { return std::string(pin_name(pin)); }
    std::string get_node_name(BSG_NODE* node) override { return std::string(node_name(node)); }
    std::string get_net_name(BSG_NET* net) override { return std::string(net_name(net)); }

    // The same texts without a copy; they stay valid as long as the generator.
    std::string_view pin_name(BSG_PIN* pin);
    std::string_view node_name(BSG_NODE* node) {
        if (node != nullptr && node->m_verilog_stamp == m_stamp)
            return written_of(node->m_verilog_entry);
        return name_object(node, node == nullptr ? 0 : node->m_verilog_stamp);
    }
    std::string_view net_name(BSG_NET* net) {
        if (net != nullptr && net->m_verilog_stamp == m_stamp)
            return std::string_view(net->m_verilog_entry + ENTRY_HEAD, net->m_verilog_size);
        return name_object(net, net == nullptr ? 0 : net->m_verilog_stamp);
    }

    // A wire the writer declares without a net of the netlist (a dummy wire), given its plain name, a
    // simple identifier: empty where no name holds it, which is then not kept in the tables (the writer
    // gives each such name once, after every node and net of the netlist is named, and the nets it makes
    // besides, the tie-off nets, have names of another form); else its written name, the first free one
    // with the nets' suffix, kept as a net's would be and valid as long as the generator.
    std::string_view name_made_wire(std::string_view plain);

    // Whether this generator has named the object (and its name is read from the object alone).
    bool has_named(const BSG_NODE* node) const { return node->m_verilog_stamp == m_stamp; }
    bool has_named(const BSG_NET* net) const { return net->m_verilog_stamp == m_stamp; }

    // Room for that many more objects, made at once.
    void reserve(std::size_t objects);
    // Asks the processor for the object, whose name is looked up in it, ahead of the look-up.
    void prefetch(const void* object) const { __builtin_prefetch(object); }
    // Names the nodes, then the nets, in the order listed: what node_name and net_name do one by one,
    // with what each step reads asked for ahead.
    void name_in_order(const std::vector<BSG_NODE*>& nodes, const std::vector<BSG_NET*>& nets);
    // The same, giving the nets' texts in the order of the list as well.
    void name_in_order(const std::vector<BSG_NODE*>& nodes, const std::vector<BSG_NET*>& nets,
                       std::vector<std::string_view>& net_names);
    // The same for the lists of the netlist's indexes, with their copies of the names beside them
    // (node_texts, net_texts): each object is listed once, and only its stamp is written. A generator
    // that has named nothing yet names them on up to `threads` threads, with the same names.
    void name_in_order(const BSG_LARGE_VECTOR<BSG_NODE*>& nodes,
                       const BSG_LARGE_VECTOR<std::string_view>& node_texts,
                       const BSG_LARGE_VECTOR<BSG_NET*>& nets,
                       const BSG_LARGE_VECTOR<std::string_view>& net_texts,
                       BSG_LARGE_VECTOR<std::string_view>& net_names, unsigned threads = 1);

    // The compiler's hierarchical name without its entity names: "top:u1|q" gives "u1|q".
    static std::string clean_hierarchical_name(const std::string& name);

private:
    // A text kept in the blocks: its size (4 bytes), its kind (1 byte), then the written text; a block
    // keeps ENTRY_SLACK bytes of room behind its last text, since names are cleaned in whole words. The
    // kind tells where the identifier stands in it: behind the backslash (nodes and nets), the whole text
    // (a pin of a simple name) or between the backslash and the closing blank (an escaped pin name).
    enum : unsigned char { NODE_OR_NET = 0, SIMPLE_PIN = 1, ESCAPED_PIN = 2 };
    static constexpr std::size_t ENTRY_HEAD = 5;
    static constexpr std::size_t ENTRY_SLACK = 32;
    static std::string_view written_of(const char* entry) {
        std::uint32_t size;
        std::memcpy(&size, entry, sizeof size);
        return std::string_view(entry + ENTRY_HEAD, size);
    }

    // The tables and the texts.
    struct STORE;

    // The entry of a node or net (whose own stamp is given) named by this generator, or null.
    const char* find_named(const void* object, std::uint64_t stamp);
    // node_name and net_name beyond their first test: the entry of a named object, else the new name.
    std::string_view name_object(BSG_NODE* node, std::uint64_t stamp);
    std::string_view name_object(BSG_NET* net, std::uint64_t stamp);
    template <class OBJECT>
    std::string_view name_one(OBJECT* object, std::uint64_t stamp, const char* suffix);
    // Takes the entry as the object's name: in the object, and in the tables.
    template <class OBJECT> void settle(OBJECT* object, const char* entry);
    // The lists as arrays of `count` objects; net_names has room for every net.
    void name_lists(BSG_NODE* const* nodes, std::size_t node_count, const std::string_view* node_texts,
                    BSG_NET* const* nets, std::size_t net_count, const std::string_view* net_texts,
                    std::string_view* net_names, unsigned threads);
    // The lists of an index, named by a generator that has named none of their objects, on up to
    // `threads` threads.
    template <class OBJECT>
    void name_fresh_list(OBJECT* const* objects, std::size_t count, const std::string_view* texts,
                         const char* suffix, std::string_view* names, unsigned threads);
    template <class OBJECT>
    void name_list(OBJECT* const* objects, std::size_t count, const std::string_view* texts,
                   const char* suffix, bool named_before, std::string_view* names);

    // This generator's mark in the objects it names; no other generator has it.
    std::uint64_t m_stamp;
    std::unique_ptr<STORE> m_store;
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
    // What get_tie_off_net does for the port, without making a net: leave its connection (NONE), give
    // the shared gnd or vcc net, or make a net of the port's own (SEPARATE).
    enum class TIE_OFF { NONE, SHARED_GND, SHARED_VCC, SEPARATE };
    TIE_OFF tie_off_of(BSG_PORT* port) const;
    const std::string& shared_gnd_net_name() const { return m_gnd_net_name; }
    const std::string& shared_vcc_net_name() const { return m_vcc_net_name; }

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

    // The threads a write of this module's name generator uses at most for its passes over the nodes
    // (and the netlist's indexes for their sort); 0 (as at the start) lets each pass choose: one below
    // 16,384 items, else as many as the machine has, up to 4. The text written is the same whatever the
    // count.
    static void set_threads(unsigned threads);
    static unsigned threads_for(std::size_t nodes);
    // The nodes a write of this module's name generator plans and prints at a time; 0 (as at the start)
    // lets the writer choose. A write of more nodes checks them all before its first byte, a round at a
    // time, and plans each round again to print it: its memory is that of a round, and the text is the
    // same whatever the count.
    static void set_round_nodes(std::size_t nodes);

private:
    // Everything of one write: the node and net lists, the plan of the instances' connections that the
    // first pass makes and the second prints, and their scratch.
    struct WRITE;

    void write_header(BSG_VERILOG_OUTPUT& out);
    // The port declarations and the pins' assignments.
    void write_pins(BSG_VERILOG_MODULE* module);

    BSG_NETLIST* m_netlist;
    BSG_ANONYMOUS_NET_NAME* m_anonymous_net_name = nullptr;
    BSG_VERILOG_NAME_GEN* m_name_gen;
    BSG_BIDIR_TIE_OFF_MANAGER_INTERFACE* m_tie_off_manager = nullptr;
    bool m_bidir_tie_off;
    std::unique_ptr<WRITE> m_write;
};

// The routing-element netlist: routing nodes (an atom's own element or an interconnect), their terms and
// the links between them.
//
// A routing term (CDB_RE_OBJECT) is an input or an output of a node. An input has at most one driver,
// an output; an output keeps its fed inputs in connection order. Both ends of a link always agree. The
// netlist keeps its nodes in insertion order and owns them until it releases them. Routing types are
// numbers the stand-in never interprets; links may form cycles.
#pragma once

#include "atomnet/cdb_atom_pool.h"
#include "netcore/cdb_net_term.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_RE_NETLIST;
class CDB_RE_NODE;
class CDB_RE_OTERM_IMPL;

enum CDB_RE_TYPE : int { CDB_RE_ILLEGAL_TYPE = 1997 };

class CDB_RE_OBJECT;

// A read-only view of a run of routing terms (an output's fan-out), valid until the run changes. front()
// and back() of an empty run are null.
class CDB_RE_TERM_RUN {
public:
    using value_type = CDB_RE_OBJECT*;
    using const_iterator = CDB_RE_OBJECT* const*;
    using iterator = const_iterator;

    CDB_RE_TERM_RUN() = default;
    CDB_RE_TERM_RUN(const_iterator first, unsigned count) : m_first(first), m_count(count) {}

    const_iterator data() const { return m_first; }
    const_iterator begin() const { return m_first; }
    const_iterator end() const { return m_first + m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    CDB_RE_OBJECT* operator[](std::size_t place) const { return m_first[place]; }
    CDB_RE_OBJECT* front() const { return m_count == 0 ? nullptr : m_first[0]; }
    CDB_RE_OBJECT* back() const { return m_count == 0 ? nullptr : m_first[m_count - 1]; }

private:
    const_iterator m_first = nullptr;
    unsigned m_count = 0;
};

class PLATFORM_EXPORT CDB_RE_OBJECT : public CDB_NET_ITERM {
public:
    CDB_ATOM_POOLED

    using FANOUT_LIST = CDB_RE_TERM_RUN;
    using FANOUT_ITERATOR = FANOUT_LIST::const_iterator;

    // Leaves its driver's fan-out, and opens every input it feeds.
    ~CDB_RE_OBJECT() override;

    CDB_RE_NODE* get_my_node() const { return reinterpret_cast<CDB_RE_NODE*>(m_node_and_kind & ~OUTPUT_BIT); }
    bool is_output() const { return (m_node_and_kind & OUTPUT_BIT) != 0; }
    // An output's port; DB_MAX_OUTPUT_PORT_TYPE for an input. Setting an input's is an internal error.
    DB_OUTPUT_PORT_TYPE get_output_port_type() const;
    void set_output_port_type(DB_OUTPUT_PORT_TYPE port);

    // An input's driving output; null when open or tied to a constant.
    CDB_RE_OBJECT* get_source() const { return m_source; }
    // Drives this input from source, an output (appended to its fan-out); null disconnects. Driving an
    // output, or from an input, is an internal error.
    void set_source(CDB_RE_OBJECT* source);
    void disconnect() { set_source(nullptr); }

    // An output's fed inputs in connection order (an input's list is always empty).
    FANOUT_ITERATOR begin_fanout() const { return get_fanout().begin(); }
    FANOUT_ITERATOR end_fanout() const { return get_fanout().end(); }
    FANOUT_LIST get_fanout() const;
    unsigned get_number_of_fanout() const { return static_cast<unsigned>(get_fanout().size()); }
    bool has_fanout_exactly(unsigned n) const { return get_number_of_fanout() == n; }
    // Room for count fed inputs in all, taken at once and no more (an output's; on an input an internal
    // error): a loader that knows the fan-out spares the list's growth.
    void reserve_fanout(unsigned count);

    // An output's atom output at the same place of the node's atom; null when there is none.
    CDB_ATOM_OTERM* get_equivalent_atom_oterm() const;

protected:
    CDB_RE_OBJECT(CDB_RE_NODE* node, bool is_output, DB_INPUT_PORT_TYPE port);

private:
    friend class CDB_RE_NODE;
    friend class CDB_RE_OTERM_IMPL;

    // An output has no driver to drop; it may itself stand for a constant.
    void detach_driver() override {
        if (!is_output())
            set_source(nullptr);
    }
    // The output itself (an internal error on an input).
    CDB_RE_OTERM_IMPL& output();

    // An input (most terms) takes no room for an output's port and list, nor for its own place in its
    // driver's fan-out: disconnecting looks for it there from the back (the lists are short, and an
    // output that opens its fan-out drops the inputs from the back). Whether the term is an output is
    // the lowest bit of its node's address (a node is aligned to more than two bytes).
    static constexpr std::uintptr_t OUTPUT_BIT = 1;
    std::uintptr_t m_node_and_kind;
    CDB_RE_OBJECT* m_source = nullptr;
};

// A routing input of node for port; the node owns it once attached.
class PLATFORM_EXPORT CDB_RE_ITERM_IMPL : public CDB_RE_OBJECT {
public:
    CDB_RE_ITERM_IMPL(CDB_RE_NODE* node, DB_INPUT_PORT_TYPE port) : CDB_RE_OBJECT(node, false, port) {}
};

// A routing output of node; the node owns it once attached.
class PLATFORM_EXPORT CDB_RE_OTERM_IMPL : public CDB_RE_OBJECT {
public:
    CDB_ATOM_POOLED

    CDB_RE_OTERM_IMPL(CDB_RE_NODE* node, DB_OUTPUT_PORT_TYPE port)
        : CDB_RE_OBJECT(node, true, DB_MAX_INPUT_PORT_TYPE) {
        set_output_port_type(port);
    }
    // Opens every input it feeds.
    ~CDB_RE_OTERM_IMPL() override;

private:
    friend class CDB_RE_OBJECT;

    void append_fanout(CDB_RE_OBJECT* iterm);
    void erase_fanout(const CDB_RE_OBJECT* iterm); // an internal error when the output does not feed it
    void set_fanout_room(unsigned room);

    // The fed inputs in a block from the size pools (most outputs feed one or two inputs), with its count
    // and room beside the port, so that an output takes no padding.
    DB_OUTPUT_PORT_TYPE m_output_port_type = DB_MAX_OUTPUT_PORT_TYPE;
    unsigned m_fanout_count = 0;
    CDB_RE_OBJECT** m_fanout = nullptr;
    unsigned m_fanout_room = 0;
};

class PLATFORM_EXPORT CDB_RE_NODE : public CDB_NET_NODE {
public:
    CDB_ATOM_POOLED

    using TERM_ITERATOR = CDB_RE_OBJECT* const*;

    CDB_RE_NODE(CDB_RE_TYPE type, ulong32 global_id)
        : m_type(type), m_global_id(global_id), m_ordered_input_count(0), m_block_local_position(false),
          m_listed_more(false), m_has_position(false) {}
    // Disconnects and deletes its terms, leaves every netlist and unlinks its atom.
    ~CDB_RE_NODE() override;

    CDB_RE_TYPE get_re_type() const { return m_type; }
    // All-ones when the element has no global id.
    ulong32 get_global_id() const { return m_global_id; }
    // Index all-ones, row and column -1 until set (few nodes have them: they are kept beside the nodes).
    ulong32 get_index() const;
    long32 get_row() const;
    long32 get_col() const;
    void set_index(ulong32 index);
    void set_row_col(long32 row, long32 col);

    // The atom the element belongs to; null for an interconnect. Setting it links the atom back.
    CDB_ATOM_NODE* get_atom() const { return m_atom; }
    void set_atom(CDB_ATOM_NODE* atom);
    bool is_an_atom() const { return m_atom != nullptr; }
    bool is_an_interconnect() const { return m_atom == nullptr; }

    // Inputs: ordered places (which may be empty) and then unordered fan-in terms.
    TERM_ITERATOR begin_iterm() const { return m_terms + m_oterm_count; }
    TERM_ITERATOR end_iterm() const { return m_terms + m_oterm_count + m_iterm_count; }
    unsigned get_number_of_iterms() const { return m_iterm_count; }
    CDB_RE_OBJECT* get_input_term(unsigned place) const {
        return place < m_iterm_count ? m_terms[m_oterm_count + place] : nullptr;
    }
    // Attaches the input (made for this node) at place: the term there is deleted; places up to it are
    // added empty.
    void set_input_term(CDB_RE_OBJECT* iterm, unsigned place);
    // Widens the ordered part to at least places places at once, the new ones empty (the room taken is
    // exact up to eight terms in all); unordered terms move up behind it.
    void widen_input_places(unsigned places);
    void add_unordered_fanin_term(CDB_RE_OBJECT* iterm);
    // The term of (port, literal index), or null.
    CDB_RE_OBJECT* get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const;
    // The first input; null when the node has none.
    CDB_RE_OBJECT* get_single_iterm() const;

    TERM_ITERATOR begin_oterm() const { return m_terms; }
    TERM_ITERATOR end_oterm() const { return m_terms + m_oterm_count; }
    unsigned get_number_of_oterms() const { return m_oterm_count; }
    CDB_RE_OBJECT* get_output_term(unsigned place) const {
        return place < m_oterm_count ? m_terms[place] : nullptr;
    }
    // Makes and appends an output.
    CDB_RE_OBJECT* add_output_term(DB_OUTPUT_PORT_TYPE port);
    CDB_RE_OBJECT* get_output_term_by_type(DB_OUTPUT_PORT_TYPE port) const;
    CDB_RE_OBJECT* get_single_oterm() const;

    // The nodes fed by the node's outputs, in fan-out order, each once.
    std::vector<CDB_RE_NODE*> get_fanout_nodes() const;
    unsigned get_ordered_input_count() const override { return m_ordered_input_count; }

    // Whether the element is placed by a position inside its block (a sub-location or Z) rather than
    // by its own index.
    virtual bool has_block_local_position() const { return m_block_local_position; }
    void set_block_local_position(bool on) { m_block_local_position = on; }
    // A node with nothing routed above it: no first input, or one without a driver.
    bool is_source_node() const;
    unsigned get_number_of_fanout_nodes() const override {
        return static_cast<unsigned>(get_fanout_nodes().size());
    }

private:
    friend class CDB_ATOM_NODE;
    friend class CDB_RE_NETLIST;

    void adopt(CDB_RE_OBJECT* term, bool output);
    // Makes room in the term block for more terms (moving it to a larger block when its room is full).
    void grow_terms(unsigned more);
    // The netlists that list the node: the first here, further ones in a table beside the nodes.
    void note_listed_by(CDB_RE_NETLIST* netlist);
    bool note_unlisted_by(const CDB_RE_NETLIST* netlist); // false when it did not list the node

    // Laid out to take no padding (a design has a node per atom); the flags share the word of the
    // ordered input count.
    CDB_RE_TYPE m_type;
    ulong32 m_global_id;
    unsigned m_ordered_input_count : 29;
    unsigned m_block_local_position : 1;
    unsigned m_listed_more : 1;  // more netlists than the first list the node
    unsigned m_has_position : 1; // an index, row or column was set (kept beside the nodes)
    CDB_ATOM_NODE* m_atom = nullptr;
    // The terms in one block from the size pools: the outputs, then the inputs (the ordered places, then
    // the unordered fan-in terms). Its room follows from the count alone (exact up to eight terms, then
    // the next power of two), so the node keeps no capacity of its own.
    CDB_RE_OBJECT** m_terms = nullptr;
    unsigned m_oterm_count = 0;
    unsigned m_iterm_count = 0;
    CDB_RE_NETLIST* m_listed_first = nullptr;
};

class PLATFORM_EXPORT CDB_RE_NETLIST {
public:
    using NODE_VECTOR = std::vector<CDB_RE_NODE*>;
    using NODE_ITERATOR = NODE_VECTOR::const_iterator;

    CDB_RE_NETLIST() = default;
    CDB_RE_NETLIST(const CDB_RE_NETLIST&) = delete;
    CDB_RE_NETLIST& operator=(const CDB_RE_NETLIST&) = delete;
    // Deletes its nodes unless it released them.
    ~CDB_RE_NETLIST();

    NODE_ITERATOR begin_node() const { return m_nodes.begin(); }
    NODE_ITERATOR end_node() const { return m_nodes.end(); }
    const NODE_VECTOR& get_node_list() const { return m_nodes; }
    bool has_nodes() const { return !m_nodes.empty(); }
    unsigned get_number_of_nodes() const { return static_cast<unsigned>(m_nodes.size()); }
    // Appends the node; null appends a null entry. Listing a node twice is an internal error.
    void add_node(CDB_RE_NODE* node);
    bool remove_node(CDB_RE_NODE* node);

    // Empties the netlist, deleting the nodes it owns.
    void clear_all_data();
    // From now on the nodes outlive the netlist.
    void release_node_ownership() { m_owns_nodes = false; }
    bool owns_nodes() const { return m_owns_nodes; }

    void set_associated_atom_netlist(CDB_ATOM_NETLIST* netlist) { m_atom_netlist = netlist; }
    CDB_ATOM_NETLIST* get_associated_atom_netlist() const { return m_atom_netlist; }

private:
    friend class CDB_RE_NODE;

    void forget_node(CDB_RE_NODE* node);

    NODE_VECTOR m_nodes;
    bool m_owns_nodes = true;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
};

// False for null; an input: whether it is connected; an output: whether it feeds anything.
PLATFORM_EXPORT bool cdb_is_connected(const CDB_RE_OBJECT* term);

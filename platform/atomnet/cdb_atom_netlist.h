// The atom netlist: its atoms in a fixed order (insertion order), pins by direction, and a small store of
// integer attributes by key.
//
// A netlist owns its atoms unless told otherwise: its destructor deletes them. Null entries may be added
// to the list; callers that walk it test for them.
#pragma once

#include "atomnet/cdb_atom_node.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class PLATFORM_EXPORT CDB_ATOM_NETLIST {
public:
    using NODE_VECTOR = std::vector<CDB_ATOM_NODE*>;
    using NODE_ITERATOR = NODE_VECTOR::const_iterator;

    CDB_ATOM_NETLIST() = default;
    CDB_ATOM_NETLIST(const CDB_ATOM_NETLIST&) = delete;
    CDB_ATOM_NETLIST& operator=(const CDB_ATOM_NETLIST&) = delete;
    // Deletes the listed atoms when it owns them; otherwise only takes them off its list.
    ~CDB_ATOM_NETLIST();

    NODE_ITERATOR begin_node_list() const {
        settle();
        return m_nodes.begin();
    }
    NODE_ITERATOR end_node_list() const {
        settle();
        return m_nodes.end();
    }
    const NODE_VECTOR& get_node_list() const {
        settle();
        return m_nodes;
    }
    // No entries at all (null entries count).
    bool empty() const {
        settle();
        return m_nodes.empty();
    }
    unsigned get_number_of_nodes() const {
        settle();
        return static_cast<unsigned>(m_nodes.size());
    }

    // Appends the atom; null appends a null entry. Listing an atom twice is an internal error.
    void add_node(CDB_ATOM_NODE* node);
    // Pins, also appended to the node list.
    void add_input_node(CDB_ATOM_NODE* node);
    void add_output_node(CDB_ATOM_NODE* node);
    void add_bidir_node(CDB_ATOM_NODE* node);
    // Lists an atom of the node list as a pin once its direction is known (a pin whose direction its
    // connections show); an atom listed as a pin already stays as it is.
    enum PIN_DIRECTION { PIN_INPUT, PIN_OUTPUT, PIN_BIDIR };
    void list_pin(CDB_ATOM_NODE* node, PIN_DIRECTION direction);
    const NODE_VECTOR& get_input_nodes() const { return m_input_pins; }
    const NODE_VECTOR& get_output_nodes() const { return m_output_pins; }
    const NODE_VECTOR& get_bidir_nodes() const { return m_bidir_pins; }
    // Takes the atom off the lists without deleting it; false when it was not listed.
    bool remove_node(CDB_ATOM_NODE* node);
    // Deletes the atom (which takes it off every list).
    void delete_node(CDB_ATOM_NODE* node);

    // Null when absent; by name, the first atom listed with it.
    CDB_ATOM_NODE* find_node_by_id(unsigned id) const;
    CDB_ATOM_NODE* find_node_by_name(const std::string& name) const;

    void set_own_all_nodes(bool own) { m_own_all_nodes = own; }
    bool get_own_all_nodes() const { return m_own_all_nodes; }

    // Integer attributes by key; -1 when a key was never set.
    void set_int_attribute(int key, long32 value) { m_int_attributes[key] = value; }
    long32 get_int_attribute(int key) const;

private:
    friend class CDB_ATOM_NODE;

    void append(CDB_ATOM_NODE* node, NODE_VECTOR* pins);
    // The atom is going away: forget it without touching it further.
    void forget_node(CDB_ATOM_NODE* node);

    // The entries of atoms taken off the list wait as holes until the list is next read, so that taking
    // many atoms off costs one pass instead of one per atom.
    void settle() const {
        if (m_holes != 0)
            close_holes();
    }
    void close_holes() const;
    // The entry of the atom (null when absent), found by its id while the ids ascend.
    NODE_VECTOR::iterator find_entry(const CDB_ATOM_NODE* node);

    mutable NODE_VECTOR m_nodes;
    mutable std::size_t m_holes = 0;
    // Every entry an atom, and their ids ascending (the loader's and the builders' usual order).
    bool m_ids_ascend = true;
    NODE_VECTOR m_input_pins;
    NODE_VECTOR m_output_pins;
    NODE_VECTOR m_bidir_pins;
    // Atoms by id: ids up to about twice the atom count in a vector (the usual, dense case), the others in
    // a map. Look-ups only; never iterated.
    void index_id(CDB_ATOM_NODE* node);
    void unindex_id(const CDB_ATOM_NODE* node);
    std::vector<CDB_ATOM_NODE*> m_by_dense_id;
    std::unordered_map<unsigned, CDB_ATOM_NODE*> m_by_sparse_id;
    bool m_own_all_nodes = true;
    std::map<int, long32> m_int_attributes;
};

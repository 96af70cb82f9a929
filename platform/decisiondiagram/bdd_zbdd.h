// Reduced ordered binary decision diagrams over a small set of variables, kept by one manager.
//
// BDD_ZBDD_MGR owns the variables and every node; BDD_ZBDD is a handle with value semantics (copy,
// assign, or-assign) that keeps its diagram alive while it exists. The diagrams are canonical for the
// manager's current variable order: two handles of one function share one root, and a node has a
// variable and two children (high: the variable is 1, low: it is 0) that are nodes of later variables
// or the constants.
//
// Nodes carry no complement marks: every function has its own nodes, so a child reference is never
// complemented and index() of a node or of a child is always zero or positive.
//
// The diagrams live in the process's one diagram package (BuDDy): one manager exists at a time, and a
// second one while the first lives is an internal error. A handle that outlives its manager is inert.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class BDD_ZBDD_MGR;

class PLATFORM_EXPORT BDD_ZBDD {
public:
    // An empty handle (no manager): reads as the constant false.
    BDD_ZBDD() = default;
    // The constant of that value (0 false, anything else true) on the manager.
    BDD_ZBDD(BDD_ZBDD_MGR* manager, int value);
    BDD_ZBDD(const BDD_ZBDD& other);
    BDD_ZBDD& operator=(const BDD_ZBDD& other);
    ~BDD_ZBDD();

    BDD_ZBDD& operator|=(const BDD_ZBDD& other);
    BDD_ZBDD& operator&=(const BDD_ZBDD& other);
    BDD_ZBDD operator!() const;
    bool operator==(const BDD_ZBDD& other) const { return m_root == other.m_root; }
    bool operator!=(const BDD_ZBDD& other) const { return m_root != other.m_root; }

    bool is_constant() const { return m_root < 2; }
    bool is_zero() const { return m_root == 0; }
    bool is_one() const { return m_root == 1; }
    // The node's variable; -1 for a constant.
    int variable() const;
    // The children; a constant is its own child.
    BDD_ZBDD high_child() const;
    BDD_ZBDD low_child() const;
    // Identifies the node (0 and 1 are the constants); never negative, as no edge is complemented.
    int index() const { return m_root; }
    bool is_complemented() const { return false; }
    // The non-constant nodes of the diagram.
    int size() const;
    // The diagram's nodes, each after the nodes it refers to (low child first), the root last; the two
    // constants only when asked for, first. Replaces the list.
    void get_top_order(std::vector<BDD_ZBDD>* nodes, bool with_constants) const;
    // The function's value for an assignment: bit k of the number is variable k.
    bool evaluate(std::uint64_t assignment) const;

private:
    friend class BDD_ZBDD_MGR;
    BDD_ZBDD(BDD_ZBDD_MGR* manager, int root, bool);
    bool is_live() const;
    void release();

    BDD_ZBDD_MGR* m_manager = nullptr;
    std::uint64_t m_generation = 0;
    int m_root = 0;
};

class PLATFORM_EXPORT BDD_ZBDD_MGR {
public:
    // num_vars variables 0 .. num_vars - 1 in that order. node_size and cache_size size the package's
    // tables (they grow as needed); reorder allows the reordering calls, verbose is kept for the callers'
    // form. More than 16 variables or a second live manager is an internal error.
    BDD_ZBDD_MGR(int num_vars, int node_size, int cache_size, bool reorder, bool verbose);
    ~BDD_ZBDD_MGR();
    BDD_ZBDD_MGR(const BDD_ZBDD_MGR&) = delete;
    BDD_ZBDD_MGR& operator=(const BDD_ZBDD_MGR&) = delete;

    int get_num_vars() const { return m_num_vars; }
    BDD_ZBDD ithvar(int i);
    BDD_ZBDD false_bdd();
    BDD_ZBDD true_bdd();
    // The minterm of the first n variables of the list for the combination number: variable k of the list
    // appears plain when bit k of the number is set, negated otherwise. n above the list's length is an
    // internal error.
    BDD_ZBDD build_cube(const std::vector<BDD_ZBDD*>& vars, std::uint64_t combination, int n);
    // Frees the nodes no handle keeps.
    void garbage_collect();
    // Tries every order of the variables (at most 6) and keeps the one whose diagrams of the live handles
    // have the fewest nodes, the first found on ties (the current order is tried first).
    void exhaustive_perm();
    // Sifting; the arguments are kept for the callers' form.
    void sifting_reorder(int first, int last, int max_growth);
    // The variable at each level, from the top.
    std::vector<int> get_order() const;
    // Nodes kept alive by handles (the variables' own nodes excluded).
    int live_node_count();

private:
    friend class BDD_ZBDD;
    void hold(int root);
    void release(int root);

    int m_num_vars = 0;
    bool m_reorder = true;
    std::uint64_t m_generation = 0;
    // The roots the handles keep, with their handle counts.
    std::unordered_map<int, int> m_live_roots;
};

// A directed graph kept as fan-out lists: nodes by their id, each with its out-edges in the order they
// were added. NODE derives from ZGL::FANOUT_NODE<EDGE>, EDGE from ZGL::FANOUT_EDGE.
#pragma once

#include "graphlib/zgl_uid32.h"

#include <cstddef>
#include <map>
#include <vector>

namespace ZGL {

// An edge to its target node.
class FANOUT_EDGE {
public:
    explicit FANOUT_EDGE(UID32 target) : m_target(target) {}
    UID32 get_target() const { return m_target; }

private:
    UID32 m_target;
};

template <class EDGE> class FANOUT_NODE {
public:
    explicit FANOUT_NODE(UID32 id) : m_id(id) {}
    UID32 get_id() const { return m_id; }
    const std::vector<EDGE>& get_out_edges() const { return m_out_edges; }
    void add_out_edge(const EDGE& edge) { m_out_edges.push_back(edge); }

private:
    UID32 m_id;
    std::vector<EDGE> m_out_edges;
};

template <class NODE, class EDGE> class FANOUT_GRAPH {
public:
    // The node of that id, made when new.
    NODE& add_node(UID32 id) { return m_nodes.emplace(id, NODE(id)).first->second; }
    // An edge from one node to another; both are made when new.
    void add_edge(UID32 from, UID32 to) {
        add_node(to);
        add_node(from).add_out_edge(EDGE(to));
    }
    // Null when the graph has no node of that id.
    const NODE* get_node(UID32 id) const {
        auto found = m_nodes.find(id);
        return found == m_nodes.end() ? nullptr : &found->second;
    }
    std::size_t get_node_count() const { return m_nodes.size(); }

private:
    std::map<UID32, NODE> m_nodes;
};

} // namespace ZGL

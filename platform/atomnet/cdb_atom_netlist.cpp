#include "atomnet/cdb_atom_netlist.h"

#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
const char* const kTag = "ATOMNET";

// Searches from the back: atoms are mostly deleted newest first, which then costs neither a search nor a
// move.
bool erase_one(CDB_ATOM_NETLIST::NODE_VECTOR& list, CDB_ATOM_NODE* node) {
    auto it = std::find(list.rbegin(), list.rend(), node);
    if (it == list.rend())
        return false;
    list.erase(std::next(it).base());
    return true;
}

// A hole of the node list keeps its atom's id, tagged in the low bit (atoms are aligned), so that the ids
// still ascend through it.
bool is_hole(const CDB_ATOM_NODE* entry) {
    return (reinterpret_cast<std::uintptr_t>(entry) & 1u) != 0;
}
CDB_ATOM_NODE* hole_of(unsigned id) {
    return reinterpret_cast<CDB_ATOM_NODE*>(static_cast<std::uintptr_t>(id) << 1 | 1u);
}
unsigned id_of_entry(const CDB_ATOM_NODE* entry) {
    return is_hole(entry) ? static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(entry) >> 1)
                          : entry->get_id();
}
} // namespace

CDB_ATOM_NETLIST::~CDB_ATOM_NETLIST() {
    settle();
    NODE_VECTOR nodes;
    nodes.swap(m_nodes);
    m_input_pins.clear();
    m_output_pins.clear();
    m_bidir_pins.clear();
    m_by_dense_id.clear();
    m_by_sparse_id.clear();
    for (CDB_ATOM_NODE* node : nodes)
        if (node != nullptr)
            node->note_unlisted_by(this);
    if (m_own_all_nodes)
        for (CDB_ATOM_NODE* node : nodes)
            delete node;
    if (CDB_ATOM_NODE::get_netlist() == this)
        CDB_ATOM_NODE::set_netlist(nullptr);
}

void CDB_ATOM_NETLIST::append(CDB_ATOM_NODE* node, NODE_VECTOR* pins) {
    if (node != nullptr) {
        const std::vector<CDB_ATOM_NETLIST*>& listed_by = node->get_listing_netlists();
        ZEN_CHECK(std::find(listed_by.begin(), listed_by.end(), this) == listed_by.end(), kTag);
        index_id(node);
        node->note_listed_by(this);
        if (pins != nullptr)
            pins->push_back(node);
    }
    if (m_ids_ascend &&
        (node == nullptr || (!m_nodes.empty() && id_of_entry(m_nodes.back()) >= node->get_id())))
        m_ids_ascend = false;
    m_nodes.push_back(node);
}

// The first atom listed with an id keeps it.
void CDB_ATOM_NETLIST::index_id(CDB_ATOM_NODE* node) {
    const unsigned id = node->get_id();
    if (find_node_by_id(id) != nullptr)
        return;
    if (id < m_by_dense_id.size()) {
        m_by_dense_id[id] = node;
        return;
    }
    if (id / 2 <= m_nodes.size() + 1024) {
        if (id >= m_by_dense_id.capacity())
            m_by_dense_id.reserve(std::max<std::size_t>(2 * m_by_dense_id.capacity(), id + 1));
        m_by_dense_id.resize(id + 1, nullptr);
        m_by_dense_id[id] = node;
        return;
    }
    m_by_sparse_id.emplace(id, node);
}

void CDB_ATOM_NETLIST::unindex_id(const CDB_ATOM_NODE* node) {
    const unsigned id = node->get_id();
    if (id < m_by_dense_id.size() && m_by_dense_id[id] == node) {
        m_by_dense_id[id] = nullptr;
        return;
    }
    auto it = m_by_sparse_id.find(id);
    if (it != m_by_sparse_id.end() && it->second == node)
        m_by_sparse_id.erase(it);
}

void CDB_ATOM_NETLIST::add_node(CDB_ATOM_NODE* node) {
    append(node, nullptr);
}
void CDB_ATOM_NETLIST::add_input_node(CDB_ATOM_NODE* node) {
    append(node, &m_input_pins);
}
void CDB_ATOM_NETLIST::add_output_node(CDB_ATOM_NODE* node) {
    append(node, &m_output_pins);
}
void CDB_ATOM_NETLIST::add_bidir_node(CDB_ATOM_NODE* node) {
    append(node, &m_bidir_pins);
}

void CDB_ATOM_NETLIST::list_pin(CDB_ATOM_NODE* node, PIN_DIRECTION direction) {
    ZEN_CHECK(node != nullptr && node->is_listed_by(this), kTag);
    for (const NODE_VECTOR* pins : {&m_input_pins, &m_output_pins, &m_bidir_pins})
        if (std::find(pins->begin(), pins->end(), node) != pins->end())
            return;
    (direction == PIN_INPUT ? m_input_pins : direction == PIN_OUTPUT ? m_output_pins : m_bidir_pins)
        .push_back(node);
}

void CDB_ATOM_NETLIST::close_holes() const {
    m_nodes.erase(std::remove_if(m_nodes.begin(), m_nodes.end(), is_hole), m_nodes.end());
    m_holes = 0;
}

CDB_ATOM_NETLIST::NODE_VECTOR::iterator CDB_ATOM_NETLIST::find_entry(const CDB_ATOM_NODE* node) {
    auto it =
        std::lower_bound(m_nodes.begin(), m_nodes.end(), node->get_id(),
                         [](const CDB_ATOM_NODE* entry, unsigned id) { return id_of_entry(entry) < id; });
    return it != m_nodes.end() && *it == node ? it : m_nodes.end();
}

void CDB_ATOM_NETLIST::forget_node(CDB_ATOM_NODE* node) {
    NODE_VECTOR::iterator entry;
    if (!m_nodes.empty() && m_nodes.back() == node)
        m_nodes.pop_back();
    else if (m_ids_ascend && (entry = find_entry(node)) != m_nodes.end()) {
        *entry = hole_of(node->get_id());
        ++m_holes;
    } else
        erase_one(m_nodes, node);
    if (m_nodes.empty())
        m_ids_ascend = true;
    erase_one(m_input_pins, node) || erase_one(m_output_pins, node) || erase_one(m_bidir_pins, node);
    unindex_id(node);
}

bool CDB_ATOM_NETLIST::remove_node(CDB_ATOM_NODE* node) {
    if (node == nullptr)
        return false;
    if (!node->is_listed_by(this))
        return false;
    forget_node(node);
    node->note_unlisted_by(this);
    return true;
}

void CDB_ATOM_NETLIST::delete_node(CDB_ATOM_NODE* node) {
    ZEN_CHECK(node != nullptr, kTag);
    delete node;
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST::find_node_by_id(unsigned id) const {
    if (id < m_by_dense_id.size() && m_by_dense_id[id] != nullptr)
        return m_by_dense_id[id];
    if (m_by_sparse_id.empty())
        return nullptr;
    auto it = m_by_sparse_id.find(id);
    return it == m_by_sparse_id.end() ? nullptr : it->second;
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST::find_node_by_name(const std::string& name) const {
    settle();
    for (CDB_ATOM_NODE* node : m_nodes)
        if (node != nullptr && node->get_name() == name)
            return node;
    return nullptr;
}

long32 CDB_ATOM_NETLIST::get_int_attribute(int key) const {
    auto it = m_int_attributes.find(key);
    return it == m_int_attributes.end() ? -1 : it->second;
}

// Nets of the block netlist: a named set of end points. Only the netlist creates and deletes nets.
#pragma once

#include "blocknet_export.h"
#include "bsg_pooled_export.h"
#include "bsg_property_set_export.h"
#include "memcore/mem_core.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

class BSG_CDB_ATOM_VERILOG_NAME_GEN;
class BSG_END_POINT;
class BSG_NETLIST;
class BSG_PIN;

// A net's end points in ascending address order. Most nets have a few: those lie in a list by address
// (a pointer each); a net that reaches LARGE end points moves them into a tree, so that a clock net's
// hundreds of thousands of inserts stay cheap in any order.
class BLOCKNET_EXPORT BSG_CONNECTION_SET {
    using LIST = std::vector<BSG_END_POINT*, MEM_STL_ALLOCATOR<BSG_END_POINT*>>;
    using TREE = std::set<BSG_END_POINT*, std::less<BSG_END_POINT*>, MEM_STL_ALLOCATOR<BSG_END_POINT*>>;

public:
    static constexpr std::size_t LARGE = 64;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = BSG_END_POINT*;
        using difference_type = std::ptrdiff_t;
        using pointer = BSG_END_POINT* const*;
        using reference = BSG_END_POINT* const&;

        const_iterator() = default;
        reference operator*() const { return m_in_tree ? *m_tree_at : *m_list_at; }
        const_iterator& operator++() {
            if (m_in_tree)
                ++m_tree_at;
            else
                ++m_list_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return m_in_tree ? m_tree_at == other.m_tree_at : m_list_at == other.m_list_at;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class BSG_CONNECTION_SET;
        explicit const_iterator(LIST::const_iterator at) : m_list_at(at) {}
        explicit const_iterator(TREE::const_iterator at) : m_tree_at(at), m_in_tree(true) {}

        LIST::const_iterator m_list_at{};
        TREE::const_iterator m_tree_at{};
        bool m_in_tree = false;
    };
    using iterator = const_iterator;

    BSG_CONNECTION_SET() = default;
    BSG_CONNECTION_SET(const BSG_CONNECTION_SET&) = delete;
    BSG_CONNECTION_SET& operator=(const BSG_CONNECTION_SET&) = delete;
    ~BSG_CONNECTION_SET();

    const_iterator begin() const {
        return m_tree ? const_iterator(m_tree->cbegin()) : const_iterator(m_list.cbegin());
    }
    const_iterator end() const {
        return m_tree ? const_iterator(m_tree->cend()) : const_iterator(m_list.cend());
    }
    std::size_t size() const { return m_tree ? m_tree->size() : m_list.size(); }
    bool empty() const { return size() == 0; }
    std::size_t count(BSG_END_POINT* ep) const;
    // False when the end point is in the set already.
    bool insert(BSG_END_POINT* ep);
    // False when it is not in the set.
    bool erase(BSG_END_POINT* ep);

private:
    LIST m_list;
    TREE* m_tree = nullptr;
};

class BLOCKNET_EXPORT BSG_NET {
public:
    BSG_POOLED
    using CONNECTION_SET = BSG_CONNECTION_SET;

    // The end points in the set are not touched: the netlist detaches them first, or deletes them too.
    virtual ~BSG_NET();
    BSG_NET(const BSG_NET&) = delete;
    BSG_NET& operator=(const BSG_NET&) = delete;

    const std::string& get_name() const { return m_name; }
    BSG_PROPERTY_SET* get_properties() { return &m_properties; }
    const CONNECTION_SET& get_connections() const { return m_connection_set; }

    // Moves every end point of the netlist's net from_name onto this net, ports keeping their connection
    // type, and deletes that net. Merging a net with itself changes nothing.
    void merge(BSG_NETLIST* netlist, const std::string& from_name);

private:
    friend class BSG_NETLIST;
    friend class BSG_END_POINT;
    friend class BSG_PIN;
    friend class BSG_CDB_ATOM_VERILOG_NAME_GEN;

    explicit BSG_NET(const std::string& name);
    void set_name(const std::string& name) { m_name = name; }
    void add_connection(BSG_END_POINT* ep);
    void delete_connection(BSG_END_POINT* ep);

    // The identifier a Verilog name generator gave the net, valid for the generator of that stamp only
    // (0: none ever did); it saves the writer a table look-up for every port on the net.
    std::uint64_t m_verilog_stamp = 0;
    const char* m_verilog_entry = nullptr;
    // The length of the written text, so that a writer asking for the name does not read the entry.
    std::uint32_t m_verilog_size = 0;
    std::string m_name;
    CONNECTION_SET m_connection_set;
    BSG_PROPERTY_SET m_properties;
};

// A forest of routing-element node ids, kept as a vector of entries: each entry holds its node id and
// the indexes of its first child, its next sibling and its parent (all ones for none). An entry whose
// parent word holds FREE is free and is skipped by every reader. An entry without parent is a root, one
// without first child a leaf.
#pragma once

#include "graphlib/zgl_uid32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZGL {

class FOREST {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;
    static constexpr std::uint32_t FREE = 0xFFFFFFFEu;

    struct ENTRY {
        UID32 node;
        std::uint32_t first_child = NONE;
        std::uint32_t next_sibling = NONE;
        std::uint32_t parent = NONE;
        bool is_free() const { return parent == FREE; }
        bool is_root() const { return parent == NONE; }
        bool is_leaf() const { return first_child == NONE; }
    };

    std::size_t size() const { return m_entries.size(); }
    const ENTRY& at(std::uint32_t index) const { return m_entries[index]; }
    const std::vector<ENTRY>& get_entries() const { return m_entries; }

    // Builder: a new root, or a new last child of the parent entry; returns the new entry's index.
    std::uint32_t add_root(UID32 node) { return add(node, NONE); }
    std::uint32_t add_child(std::uint32_t parent, UID32 node) {
        const std::uint32_t index = add(node, parent);
        std::uint32_t* link = &m_entries[parent].first_child;
        while (*link != NONE)
            link = &m_entries[*link].next_sibling;
        *link = index;
        return index;
    }
    // A free entry (kept in place, skipped by readers).
    std::uint32_t add_free(UID32 node) { return add(node, FREE); }

private:
    std::uint32_t add(UID32 node, std::uint32_t parent) {
        ENTRY entry;
        entry.node = node;
        entry.parent = parent;
        m_entries.push_back(entry);
        return static_cast<std::uint32_t>(m_entries.size() - 1);
    }

    std::vector<ENTRY> m_entries;
};

} // namespace ZGL

// The block netlist's indexes of nodes and nets by name. An index keeps its entries and a copy of their
// names in two flat arrays, in ascending name order once it has been listed: a hash table finds a name,
// and a walk over the index (a list, the writers' passes) reads contiguous memory instead of one tree
// element after another. Names added since the last listing, in any order, are put in place when the
// index is next walked; an entry added and removed again before that (the nets a write makes for
// itself) leaves the order as it was.
//
// Walking the index orders it, also through a const index: an index is not to be walked from two
// threads at once.
#pragma once

#include "blocknet_export.h"
#include "bsg_large_memory_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the index of nodes and the index of nets share: the entries hold untyped objects.
class BLOCKNET_EXPORT BSG_NAME_INDEX_CORE {
public:
    std::size_t size() const { return m_live; }
    bool empty() const { return m_live == 0; }

protected:
    BSG_NAME_INDEX_CORE() = default;
    BSG_NAME_INDEX_CORE(const BSG_NAME_INDEX_CORE&) = delete;
    BSG_NAME_INDEX_CORE& operator=(const BSG_NAME_INDEX_CORE&) = delete;

    // The object filed under the name, or null.
    void* find_object(std::string_view name) const;
    // Files the object under the name, which no entry holds (the caller has looked).
    void add(std::string_view name, void* object);
    // Takes the name's entry out; its object, or null when there was none.
    void* remove(std::string_view name);

    // Puts the entries in ascending name order, without gaps; the walks below need it.
    void order() const;
    std::size_t entry_count() const { return m_entries.size(); }
    void* object_at(std::size_t i) const { return m_entries[i].object; }
    std::string_view name_at(std::size_t i) const {
        return std::string_view(m_entries[i].text, m_entries[i].size);
    }

private:
    struct ENTRY {
        void* object; // null: taken out, its place not yet reused
        const char* text;
        std::uint32_t size;
        std::uint32_t hash;
    };
    // The names' texts, one after another in blocks that never move: a text stays where it is until
    // the index is next ordered.
    struct TEXTS {
        std::vector<std::unique_ptr<char[]>> blocks;
        char* pos = nullptr;
        char* end = nullptr;
        std::size_t total = 0;
        const char* store(std::string_view name);
        // Gives back the room of the text stored last.
        void unstore(const char* text, std::size_t size);
    };
    // A place of the hash table: the entry's hash and its position plus one (0: free).
    struct SLOT {
        std::uint32_t hash;
        std::uint32_t entry;
    };

    std::size_t slot_of(std::string_view name, std::uint32_t hash) const;
    void place(std::uint32_t hash, std::uint32_t entry) const;
    void rehash(std::size_t wanted) const;

    // The entries, their names' texts and the hash table; the first m_ordered entries are in ascending
    // name order (gaps aside), the others in the order added.
    mutable std::vector<ENTRY, BSG_LARGE_ALLOCATOR<ENTRY>> m_entries;
    mutable TEXTS m_texts;
    mutable std::vector<SLOT, BSG_LARGE_ALLOCATOR<SLOT>> m_slots;
    mutable std::size_t m_ordered = 0;
    mutable std::size_t m_gaps = 0;
    std::size_t m_live = 0;
};

// The index of one kind of object (BSG_NODE, BSG_NET): its walks give (name, object) pairs in ascending
// name order, as the former ordered map's did.
template <class OBJECT> class BSG_NAME_INDEX : public BSG_NAME_INDEX_CORE {
public:
    struct VALUE {
        const std::string& first;
        OBJECT* second;
    };
    // Walks the index forward or backward; an iterator stays valid until the index changes.
    class const_iterator {
    public:
        struct ARROW {
            VALUE value;
            const VALUE* operator->() const { return &value; }
        };
        const_iterator(const BSG_NAME_INDEX* index, std::size_t at, bool backward)
            : m_index(index), m_at(at), m_backward(backward) {}
        VALUE operator*() const {
            OBJECT* object = static_cast<OBJECT*>(m_index->object_at(m_backward ? m_at - 1 : m_at));
            return VALUE{object->get_name(), object};
        }
        ARROW operator->() const { return ARROW{**this}; }
        const_iterator& operator++() {
            m_at = m_backward ? m_at - 1 : m_at + 1;
            return *this;
        }
        const_iterator& operator--() {
            m_at = m_backward ? m_at + 1 : m_at - 1;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const BSG_NAME_INDEX* m_index;
        std::size_t m_at;
        bool m_backward;
    };

    BSG_NAME_INDEX() = default;

    OBJECT* find(std::string_view name) const { return static_cast<OBJECT*>(find_object(name)); }
    std::size_t count(std::string_view name) const { return find_object(name) != nullptr ? 1 : 0; }
    void insert(std::string_view name, OBJECT* object) { add(name, object); }
    OBJECT* erase(std::string_view name) { return static_cast<OBJECT*>(remove(name)); }

    const_iterator begin() const {
        order();
        return const_iterator(this, 0, false);
    }
    const_iterator end() const {
        order();
        return const_iterator(this, entry_count(), false);
    }
    const_iterator rbegin() const {
        order();
        return const_iterator(this, entry_count(), true);
    }
    const_iterator rend() const {
        order();
        return const_iterator(this, 0, true);
    }

    // The objects in descending name order; with names, the index's copies of their names beside them.
    // Every object in no particular order, without ordering the index (for a netlist that goes).
    template <class VISIT> void for_each_unordered(VISIT visit) const {
        for (std::size_t i = 0; i < entry_count(); ++i)
            if (void* object = object_at(i))
                visit(static_cast<OBJECT*>(object));
    }
    // The names are views of the index's copies, valid until the index is next walked or their entries
    // are taken out.
    std::vector<OBJECT*> descending() const {
        order();
        std::vector<OBJECT*> objects(entry_count());
        for (std::size_t i = entry_count(), at = 0; i-- > 0; ++at)
            objects[at] = static_cast<OBJECT*>(object_at(i));
        return objects;
    }
    // The lists are filled in place: room the caller reserved is kept.
    template <class OBJECTS, class NAMES> void descending(OBJECTS& objects, NAMES& names) const {
        order();
        objects.resize(entry_count());
        names.resize(entry_count());
        for (std::size_t i = entry_count(), at = 0; i-- > 0; ++at) {
            objects[at] = static_cast<OBJECT*>(object_at(i));
            names[at] = name_at(i);
        }
    }
};

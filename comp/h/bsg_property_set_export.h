// Property sets: the named integer and string values that every netlist, node, end point and net
// carries. A key holds one kind only; it changes kind only after clear().
#pragma once

#include "blocknet_export.h"
#include "bsg_common_json_export.h"
#include "memcore/mem_core.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A set is a member of its owner, one word wide, and no JSON object of its own: its owner's dump and load
// call the set's.
class BLOCKNET_EXPORT BSG_PROPERTY_SET {
public:
    BSG_PROPERTY_SET() = default;
    BSG_PROPERTY_SET(const BSG_PROPERTY_SET& other);
    BSG_PROPERTY_SET& operator=(const BSG_PROPERTY_SET& other);
    ~BSG_PROPERTY_SET();

    // Member "m_properties" of the owner's element: integers first, then strings, each by ascending key;
    // nothing at all for an empty set.
    void dump_json_obj(json::UnknownElement& owner_element);
    // Adds the properties of the owner's member "m_properties" (null or absent: none) to the set.
    void load_json_obj(json::UnknownElement& owner_element);

    bool has_int_key(const std::string& key) const;
    bool has_string_key(const std::string& key) const;
    void set_int(const std::string& key, int value);
    int get_int(const std::string& key) const;
    void set_string(const std::string& key, const std::string& value);
    std::string get_string(const std::string& key) const;
    void clear();
    bool empty() const { return m_word == 0; }

    // Every property in the order of the JSON member: on_int(key, value) for the integers, then
    // on_string(key, value) for the strings, each by ascending key.
    template <class ON_INT, class ON_STRING> void for_each(ON_INT on_int, ON_STRING on_string) const {
        if (is_inline()) {
            on_int(inline_key(), inline_value());
            return;
        }
        const BLOCK* at = block();
        if (at == nullptr)
            return;
        for (const INT_ENTRY *e = ints(), *end = e + at->ints; e != end; ++e)
            on_int(*e->key, e->value);
        for (const STRING_ENTRY *e = strings(), *end = e + at->strings; e != end; ++e)
            on_string(*e->key, e->value);
    }

    // "key = value\n" per property, all keys in ascending order; "" for an empty set.
    void convert_to_string(std::string& text) const;

private:
    // A set holds one or two properties, on every node, port, pin and net of a large netlist. A set of one
    // integer alone (a port's usual) lies in the set's own word: bit 0 set, the key's text number in bits
    // 1-31, the value in bits 32-63. Any other lies in one block of the heap that takes exactly its room,
    // the integers by ascending key, then the strings by ascending key; the word points to it (0: empty).
    // A key is the process's one copy of its text.
    struct INT_ENTRY {
        const std::string* key;
        std::int32_t value;
    };
    struct STRING_ENTRY {
        const std::string* key;
        std::string value;
    };
    struct BLOCK {
        std::uint32_t ints;
        std::uint32_t strings;
    };
    static_assert(sizeof(BLOCK) % alignof(STRING_ENTRY) == 0 &&
                      sizeof(INT_ENTRY) % alignof(STRING_ENTRY) == 0,
                  "the entries follow the block's head");

    static_assert(sizeof(std::uintptr_t) == 8, "a set's word holds a key number and a value");

    bool is_inline() const { return (m_word & 1) != 0; }
    const std::string& inline_key() const;
    std::int32_t inline_value() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_word >> 32));
    }
    // The block (null for an empty or inline set).
    BLOCK* block() const { return is_inline() ? nullptr : reinterpret_cast<BLOCK*>(m_word); }
    // Of a set with a block.
    INT_ENTRY* ints() const { return reinterpret_cast<INT_ENTRY*>(block() + 1); }
    STRING_ENTRY* strings() const { return reinterpret_cast<STRING_ENTRY*>(ints() + block()->ints); }
    std::uint32_t int_count() const { return block() != nullptr ? block()->ints : 0; }
    std::uint32_t string_count() const { return block() != nullptr ? block()->strings : 0; }
    // In the block only.
    INT_ENTRY* find_int(const std::string& key) const;
    STRING_ENTRY* find_string(const std::string& key) const;
    // An inline set into a block of its one entry.
    void to_block();
    // A new block with one entry more in place of the set's: the new entry (of the value's kind, an
    // std::int32_t or an std::string) goes at `at` of its kind, the others keep their order.
    template <class VALUE> void grow(std::uint32_t at, const std::string* key, const VALUE& value);
    void release();

    std::uintptr_t m_word = 0;
};

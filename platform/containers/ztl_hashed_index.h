// An open-addressing index of numbers (a place or an id, from 1) by a 32-bit hash of their keys, for
// tables of millions of entries whose keys live elsewhere: a slot of 8 bytes (the hash in the high half,
// the number in the low one, 0 for an empty slot), at most half full. A probe asks the caller whether a
// number's key matches only where the hashes agree, and growing reads no key at all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ZTL_HASHED_INDEX {
public:
    static constexpr std::uint32_t NONE = 0;

    // A full hash folded to the 32 bits a slot keeps.
    static std::uint32_t fold(std::size_t hash) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) ^
                                          static_cast<std::uint64_t>(hash) >> 32);
    }

    // The number whose key has that hash and matches (matches(number) is true), or NONE.
    template <class MATCH> std::uint32_t find(std::uint32_t hash, MATCH matches) const {
        return m_slots.empty() ? NONE : probe(hash, matches).second;
    }
    // Adds the number unless a matching one is there already (the first one stays); true when added.
    template <class MATCH> bool insert(std::uint32_t hash, std::uint32_t number, MATCH matches) {
        if ((m_used + 1) * 2 > m_slots.size())
            grow(m_used + 1);
        auto [slot, found] = probe(hash, matches);
        if (found != NONE)
            return false;
        m_slots[slot] = static_cast<std::uint64_t>(hash) << 32 | number;
        ++m_used;
        return true;
    }
    // Room for `more` numbers beyond those held, made at once.
    void reserve(std::size_t more) {
        if ((m_used + more) * 2 > m_slots.size())
            grow(m_used + more);
    }

private:
    // The slot where the key is or would go, and the number there (NONE when absent).
    template <class MATCH>
    std::pair<std::size_t, std::uint32_t> probe(std::uint32_t hash, MATCH& matches) const {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = m_slots[i];
            if (slot == 0)
                return {i, NONE};
            const auto number = static_cast<std::uint32_t>(slot);
            if (static_cast<std::uint32_t>(slot >> 32) == hash && matches(number))
                return {i, number};
        }
    }
    // At least twice `numbers` slots, a power of two; the slots move by their hashes alone.
    void grow(std::size_t numbers) {
        std::size_t size = std::max<std::size_t>(16, m_slots.size());
        while (size < numbers * 2)
            size *= 2;
        std::vector<std::uint64_t> old(size, 0);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (std::uint64_t slot : old)
            if (slot != 0) {
                std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
                while (m_slots[i] != 0)
                    i = (i + 1) & mask;
                m_slots[i] = slot;
            }
    }

    std::vector<std::uint64_t> m_slots; // a power of two in size
    std::size_t m_used = 0;
};

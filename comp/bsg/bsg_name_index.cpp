#include "bsg_name_index_export.h"

#include "bsg_text_hash.h"
#include "bsg_threads.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* TAG = "BSG";

// Entries are numbered in 32 bits; a larger index is refused rather than wrapped.
constexpr std::size_t MAX_ENTRIES = 0x7fffffff;

// Text blocks grow with the index, from this size up to the largest.
constexpr std::size_t SMALLEST_BLOCK = 4096;
constexpr std::size_t LARGEST_BLOCK = std::size_t(1) << 20;

} // namespace

const char* BSG_NAME_INDEX_CORE::TEXTS::store(std::string_view name) {
    if (static_cast<std::size_t>(end - pos) < name.size() || pos == nullptr) {
        const std::size_t size =
            std::max(name.size(), std::min(LARGEST_BLOCK, std::max(SMALLEST_BLOCK, total)));
        blocks.push_back(std::make_unique<char[]>(size));
        pos = blocks.back().get();
        end = pos + size;
    }
    char* text = pos;
    if (!name.empty())
        std::memcpy(text, name.data(), name.size());
    pos += name.size();
    total += name.size();
    return text;
}

void BSG_NAME_INDEX_CORE::TEXTS::unstore(const char* text, std::size_t size) {
    if (!blocks.empty() && text >= blocks.back().get() && text + size == pos) {
        pos -= size;
        total -= size;
    }
}

std::size_t BSG_NAME_INDEX_CORE::slot_of(std::string_view name, std::uint32_t hash) const {
    // The place of the name's entry, or the free place where it would go.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const SLOT& slot = m_slots[i];
        if (slot.entry == 0)
            return i;
        if (slot.hash == hash && name_at(slot.entry - 1) == name)
            return i;
    }
}

void BSG_NAME_INDEX_CORE::place(std::uint32_t hash, std::uint32_t entry) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].entry != 0)
        i = (i + 1) & mask;
    m_slots[i] = SLOT{hash, entry + 1};
}

void BSG_NAME_INDEX_CORE::rehash(std::size_t wanted) const {
    // At most half full, a power of two in size.
    std::size_t size = 16;
    while (size < wanted * 2)
        size *= 2;
    m_slots.assign(size, SLOT{0, 0});
    for (std::size_t e = 0; e < m_entries.size(); ++e)
        if (m_entries[e].object != nullptr)
            place(m_entries[e].hash, static_cast<std::uint32_t>(e));
}

void* BSG_NAME_INDEX_CORE::find_object(std::string_view name) const {
    if (m_live == 0)
        return nullptr;
    const SLOT& slot = m_slots[slot_of(name, bsg_hash_text(name))];
    return slot.entry == 0 ? nullptr : m_entries[slot.entry - 1].object;
}

void BSG_NAME_INDEX_CORE::add(std::string_view name, void* object) {
    // Entries taken out while none is ordered pile up: past as many as are live, they go.
    if (m_entries.size() >= 2 * m_live + 64)
        order();
    if (m_entries.size() >= MAX_ENTRIES)
        MSG_INTERNAL_ERROR::report("index size < MAX_ENTRIES", TAG, __FILE__, __LINE__);
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        rehash(std::max<std::size_t>(m_entries.size() + 1, m_slots.size()));
    const std::uint32_t hash = bsg_hash_text(name);
    // A name above the last ordered one keeps the order as it is: names added in ascending order are
    // never sorted.
    const bool in_order =
        m_ordered == m_entries.size() &&
        (m_entries.empty() || (m_entries.back().object != nullptr && name_at(m_entries.size() - 1) < name));
    const auto entry = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back(ENTRY{object, m_texts.store(name), static_cast<std::uint32_t>(name.size()), hash});
    place(hash, entry);
    if (in_order)
        ++m_ordered;
    ++m_live;
}

void* BSG_NAME_INDEX_CORE::remove(std::string_view name) {
    if (m_live == 0)
        return nullptr;
    std::size_t i = slot_of(name, bsg_hash_text(name));
    if (m_slots[i].entry == 0)
        return nullptr;
    const std::size_t e = m_slots[i].entry - 1;
    // The places after it move back where the probe of their hash allows (no tombstones).
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t j = (i + 1) & mask; m_slots[j].entry != 0; j = (j + 1) & mask) {
        const std::size_t home = m_slots[j].hash & mask;
        // The entry at j may fill i when i lies on its probe path: from home up to j, cyclically.
        if (((j - home) & mask) >= ((j - i) & mask)) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = SLOT{0, 0};
    void* object = m_entries[e].object;
    m_entries[e].object = nullptr;
    --m_live;
    if (e < m_ordered) {
        ++m_gaps;
        return object;
    }
    // Entries added since the last order and taken out again last-first leave no trace: their texts go
    // too.
    while (m_entries.size() > m_ordered && m_entries.back().object == nullptr) {
        m_texts.unstore(m_entries.back().text, m_entries.back().size);
        m_entries.pop_back();
    }
    return object;
}

void BSG_NAME_INDEX_CORE::order() const {
    if (m_ordered == m_entries.size() && m_gaps == 0)
        return;
    // The entries added since, sorted, are merged with the ordered ones; the gaps go. The texts are laid
    // out again in the new order, so that a walk reads them one after another.
    // They are sorted by their first 16 bytes, kept beside them, and by their whole names only where
    // those agree: a sort of many names does not read the texts at random.
    struct KEY {
        BSG_TEXT_KEY key;
        std::uint32_t entry;
    };
    auto key_of = [this](std::size_t e) {
        return KEY{bsg_text_key(name_at(e)), static_cast<std::uint32_t>(e)};
    };
    // The names of an index are unique: no two keys are alike, and a sort on several threads gives the
    // order of one.
    std::vector<KEY, BSG_LARGE_ALLOCATOR<KEY>> keys;
    keys.reserve(m_entries.size() - m_ordered);
    for (std::size_t e = m_ordered; e < m_entries.size(); ++e)
        if (m_entries[e].object != nullptr)
            keys.push_back(key_of(e));
    bsg_sort(
        keys.begin(), keys.end(),
        [this](const KEY& a, const KEY& b) {
            if (!(a.key == b.key))
                return a.key < b.key;
            return name_at(a.entry) < name_at(b.entry);
        },
        bsg_threads_for(keys.size()));
    std::vector<std::uint32_t, BSG_LARGE_ALLOCATOR<std::uint32_t>> added(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        added[k] = keys[k].entry;
    decltype(keys)().swap(keys);
    auto less = [this](std::uint32_t a, std::uint32_t b) { return name_at(a) < name_at(b); };
    // With room for the names added next (a write's dummy wires and tie-off nets, say): their pages are
    // mapped only when used, and the entries are not copied again for the first few.
    std::vector<ENTRY, BSG_LARGE_ALLOCATOR<ENTRY>> entries;
    entries.reserve(m_live + m_live / 4 + 64);
    TEXTS texts;
    auto take = [&](std::size_t e) {
        ENTRY entry = m_entries[e];
        entry.text = texts.store(name_at(e));
        entries.push_back(entry);
    };
    std::size_t a = 0;
    for (std::size_t e = 0; e < m_ordered; ++e) {
        if (m_entries[e].object == nullptr)
            continue;
        while (a < added.size() && less(added[a], static_cast<std::uint32_t>(e)))
            take(added[a++]);
        take(e);
    }
    while (a < added.size())
        take(added[a++]);
    m_entries.swap(entries);
    m_texts = std::move(texts);
    m_ordered = m_entries.size();
    m_gaps = 0;
    rehash(std::max<std::size_t>(m_entries.size(), m_slots.size() / 2));
}

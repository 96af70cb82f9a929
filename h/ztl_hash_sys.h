// A chained hash table with doubly linked chains. It starts with 61 buckets and grows once the entry
// count passes four fifths of the bucket count.
#pragma once

#include "containers/ztl_hash_sizing.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "zen_long_sys.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#ifndef ZTL_MODULE_TAG
#define ZTL_MODULE_TAG "ZTL"
#endif

// Hash and equality of a key type. Integer and enum keys hash as their value read as unsigned 32-bit.
template <typename K> struct ZTL_OPS {
    static_assert(std::is_integral<K>::value || std::is_enum<K>::value,
                  "ZTL_OPS covers integer, enum and string keys; other keys bring their own ops");

    static ulong32 hash(const K& key) {
        if constexpr (std::is_enum<K>::value)
            return static_cast<ulong32>(static_cast<std::underlying_type_t<K>>(key));
        else
            return static_cast<ulong32>(key);
    }
    static bool equal(const K& a, const K& b) { return a == b; }
};

// String keys: h = 0, then for each character c, read as signed 8-bit, h ^= (h << 5) + (h >> 2) + c.
template <typename TRAITS, typename ALLOC> struct ZTL_OPS<std::basic_string<char, TRAITS, ALLOC>> {
    using KEY = std::basic_string<char, TRAITS, ALLOC>;

    static ulong32 hash(const KEY& key) {
        ulong32 h = 0;
        for (char ch : key) {
            ulong32 c = static_cast<ulong32>(static_cast<long32>(static_cast<signed char>(ch)));
            h ^= (h << 5) + (h >> 2) + c;
        }
        return h;
    }
    static bool equal(const KEY& a, const KEY& b) { return a == b; }
};

template <typename K, typename V, typename OPS = ZTL_OPS<K>> class ZTL_HASH;

template <typename K, typename V> class ZTL_HASH_NODE {
public:
    explicit ZTL_HASH_NODE(const K& key) : m_key(key), m_value() {}

    const K& key() const { return m_key; }
    const V& value() const { return m_value; }
    V& value() { return m_value; }

private:
    template <typename, typename, typename> friend class ZTL_HASH;

    K m_key;
    V m_value;
    ZTL_HASH_NODE* m_next = nullptr;
    ZTL_HASH_NODE* m_prev = nullptr;
};

template <typename K, typename V, typename OPS> class ZTL_HASH {
public:
    using NODE = ZTL_HASH_NODE<K, V>;

    // Walks the nodes bucket by bucket, each chain from its head. Any insertion or erasure ends the walk.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NODE;
        using difference_type = std::ptrdiff_t;
        using pointer = const NODE*;
        using reference = const NODE&;

        const_iterator() = default;

        reference operator*() const { return *m_node; }
        pointer operator->() const { return m_node; }
        const_iterator& operator++() {
            m_node =
                m_node->m_next != nullptr ? m_node->m_next : m_hash->first_node_from(m_bucket + 1, m_bucket);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const const_iterator& other) const { return m_node != other.m_node; }

    private:
        friend class ZTL_HASH;
        const_iterator(const ZTL_HASH* hash, const NODE* node, ulong32 bucket)
            : m_hash(hash), m_node(node), m_bucket(bucket) {}

        const ZTL_HASH* m_hash = nullptr;
        const NODE* m_node = nullptr;
        ulong32 m_bucket = 0;
    };

    ZTL_HASH() {
        m_buckets = mem_new_array_wrapper<NODE*>(m_bucket_count, kTracker, kFile);
        if (m_buckets == nullptr)
            MSG_INTERNAL_ERROR::report("m_buckets != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
    }
    ~ZTL_HASH() {
        delete_nodes();
        mem_delete_array_wrapper(m_buckets, kTracker, kFile);
    }
    ZTL_HASH(const ZTL_HASH&) = delete;
    ZTL_HASH& operator=(const ZTL_HASH&) = delete;

    ulong32 size() const { return m_entry_count; }
    bool empty() const { return m_entry_count == 0; }
    ulong32 bucket_count() const { return m_bucket_count; }
    ulong32 collision_count() const { return m_collision_count; }

    NODE* find(const K& key) {
        for (NODE* node = m_buckets[bucket_of(key)]; node != nullptr; node = node->m_next)
            if (m_ops.equal(node->m_key, key))
                return node;
        return nullptr;
    }
    const NODE* find(const K& key) const { return const_cast<ZTL_HASH*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // The value of key, inserted with a default value when absent.
    V& operator[](const K& key) {
        if (NODE* present = find(key))
            return present->m_value;
        NODE* node = mem_new_wrapper<NODE>(kNodeTracker, kFile, key);
        if (node == nullptr)
            MSG_INTERNAL_ERROR::report("node != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
        link_at_front(node, bucket_of(key));
        ++m_entry_count;
        grow_if_needed();
        return node->m_value;
    }

    // Removes key; false when it is absent.
    bool erase(const K& key) {
        NODE* node = find(key);
        if (node == nullptr)
            return false;
        ulong32 bucket = bucket_of(key);
        bool shared_chain = node->m_prev != nullptr || node->m_next != nullptr;
        if (node->m_prev != nullptr)
            node->m_prev->m_next = node->m_next;
        else
            m_buckets[bucket] = node->m_next;
        if (node->m_next != nullptr)
            node->m_next->m_prev = node->m_prev;
        mem_delete_wrapper(node, kNodeTracker, kFile);
        --m_entry_count;
        if (shared_chain && m_collision_count > 0)
            --m_collision_count;
        return true;
    }

    // Removes every entry; the bucket count stays.
    void clear() {
        delete_nodes();
        m_entry_count = 0;
        m_collision_count = 0;
    }

    const_iterator begin() const {
        ulong32 bucket = 0;
        const NODE* node = first_node_from(0, bucket);
        return const_iterator(this, node, bucket);
    }
    const_iterator end() const { return const_iterator(this, nullptr, m_bucket_count); }

private:
    static constexpr const char* kTracker = "ZTL_HASH";
    static constexpr const char* kNodeTracker = "ZTL_HASH_NODE";
    static constexpr const char* kFile = "h/ztl_hash_sys";

    ulong32 bucket_of(const K& key) const { return m_ops.hash(key) % m_bucket_count; }

    // The head of the first non-empty bucket at or after from (its index into bucket), or null.
    const NODE* first_node_from(ulong32 from, ulong32& bucket) const {
        for (bucket = from; bucket < m_bucket_count; ++bucket)
            if (m_buckets[bucket] != nullptr)
                return m_buckets[bucket];
        return nullptr;
    }

    void link_at_front(NODE* node, ulong32 bucket) {
        NODE* head = m_buckets[bucket];
        node->m_prev = nullptr;
        node->m_next = head;
        if (head != nullptr) {
            head->m_prev = node;
            ++m_collision_count;
        }
        m_buckets[bucket] = node;
    }

    void grow_if_needed() {
        ulong32 wanted = (m_entry_count / 4) * 5;
        if (wanted <= m_bucket_count)
            return;
        ulong32 new_count = ztl_hash_50_percent_increase_size(wanted);
        if (new_count <= m_bucket_count)
            return;
        NODE** new_buckets = mem_new_array_wrapper<NODE*>(new_count, kTracker, kFile);
        if (new_buckets == nullptr)
            return; // keep the current buckets; the next insertion tries again
        NODE** old_buckets = m_buckets;
        ulong32 old_count = m_bucket_count;
        m_buckets = new_buckets;
        m_bucket_count = new_count;
        for (ulong32 i = 0; i < old_count; ++i) {
            NODE* node = old_buckets[i];
            while (node != nullptr) {
                NODE* next = node->m_next;
                link_at_front(node, bucket_of(node->m_key));
                node = next;
            }
        }
        mem_delete_array_wrapper(old_buckets, kTracker, kFile);
        m_collision_count = 0;
    }

    void delete_nodes() {
        for (ulong32 i = 0; i < m_bucket_count; ++i) {
            NODE* node = m_buckets[i];
            while (node != nullptr) {
                NODE* next = node->m_next;
                mem_delete_wrapper(node, kNodeTracker, kFile);
                node = next;
            }
            m_buckets[i] = nullptr;
        }
    }

    ulong32 m_bucket_count = 61;
    ulong32 m_entry_count = 0;
    NODE** m_buckets = nullptr;
    ulong32 m_collision_count = 0;
    OPS m_ops;
};

// A small chained hash table whose nodes come from a memory pool and are recycled through a free list.
// Nothing is allocated until the first insertion.
#pragma once

#include "containers/ztl_hash_sizing.h"
#include "containers/ztl_mem_pool.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "zen_long_sys.h"
#include "ztl_hash_sys.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>

#ifndef ZTL_MODULE_TAG
#define ZTL_MODULE_TAG "ZTL"
#endif

template <typename K, typename V, typename OPS = ZTL_OPS<K>> class ZTL_HASH_LITE;
template <typename K, typename V, typename OPS = ZTL_OPS<K>> class ZTL_HASH_LITE_CONST_ITERATOR;

template <typename K, typename V> class ZTL_HASH_LITE_NODE {
public:
    ZTL_HASH_LITE_NODE(const K& key, const V& value, ZTL_HASH_LITE_NODE* next)
        : m_key(key), m_value(value), m_next(next) {}

    const K& key() const { return m_key; }
    const V& value() const { return m_value; }
    V& value() { return m_value; }

private:
    template <typename, typename, typename> friend class ZTL_HASH_LITE;
    template <typename, typename, typename> friend class ZTL_HASH_LITE_CONST_ITERATOR;

    K m_key;
    V m_value;
    ZTL_HASH_LITE_NODE* m_next;
};

// Walks a table bucket by bucket, each chain from its head. A step after the table changed its bucket
// count (a resize) is an internal error.
template <typename K, typename V, typename OPS> class ZTL_HASH_LITE_CONST_ITERATOR {
public:
    using TABLE = ZTL_HASH_LITE<K, V, OPS>;
    using NODE = ZTL_HASH_LITE_NODE<K, V>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = NODE;
    using difference_type = std::ptrdiff_t;
    using pointer = const NODE*;
    using reference = const NODE&;

    ZTL_HASH_LITE_CONST_ITERATOR() = default;

    reference operator*() const { return *m_node; }
    pointer operator->() const { return m_node; }
    const K& key() const { return m_node->m_key; }
    const V& value() const { return m_node->m_value; }

    ZTL_HASH_LITE_CONST_ITERATOR& operator++() {
        if (!((m_hash != 0) && (m_bucket_cnt == m_hash->bucket_count())))
            MSG_INTERNAL_ERROR::report("(m_hash != 0) && (m_bucket_cnt == m_hash->bucket_count())",
                                       ZTL_MODULE_TAG, __FILE__, __LINE__);
        if (m_node == nullptr)
            return *this;
        if (m_node->m_next != nullptr) {
            m_node = m_node->m_next;
            return *this;
        }
        m_node = m_hash->first_node_from(m_bucket + 1, m_bucket);
        return *this;
    }
    ZTL_HASH_LITE_CONST_ITERATOR operator++(int) {
        ZTL_HASH_LITE_CONST_ITERATOR before = *this;
        ++*this;
        return before;
    }

    bool operator==(const ZTL_HASH_LITE_CONST_ITERATOR& other) const { return m_node == other.m_node; }
    bool operator!=(const ZTL_HASH_LITE_CONST_ITERATOR& other) const { return m_node != other.m_node; }

private:
    friend class ZTL_HASH_LITE<K, V, OPS>;
    ZTL_HASH_LITE_CONST_ITERATOR(const TABLE* hash, const NODE* node, ulong32 bucket, ulong32 bucket_cnt)
        : m_hash(hash), m_node(node), m_bucket(bucket), m_bucket_cnt(bucket_cnt) {}

    const TABLE* m_hash = nullptr;
    const NODE* m_node = nullptr;
    ulong32 m_bucket = 0;
    ulong32 m_bucket_cnt = 0;
};

template <typename K, typename V, typename OPS> class ZTL_HASH_LITE {
public:
    using NODE = ZTL_HASH_LITE_NODE<K, V>;
    using const_iterator = ZTL_HASH_LITE_CONST_ITERATOR<K, V, OPS>;

    // Sized for expected_size entries before the first growth; the pool is set up from pool_setup on the
    // first insertion.
    explicit ZTL_HASH_LITE(ulong32 expected_size = 0,
                           const ZTL_MEM_POOL_SETUP_TABLE& pool_setup = ZTL_MEM_POOL_SETUP_TABLE(4, 512, 4096,
                                                                                                 4, 7))
        : m_bucket_count(ztl_hash_lite_get_next_prime(
              ztl_hash_load_factor_to_resize.apply_to_reversely(expected_size, true))),
          m_pool_setup(pool_setup) {
        m_resize_threshold = threshold_for(m_bucket_count);
    }
    ~ZTL_HASH_LITE() {
        if (m_pool != nullptr) {
            if constexpr (!std::is_trivially_destructible<NODE>::value)
                for (ulong32 i = 0; i < m_bucket_count; ++i)
                    for (NODE* node = m_buckets[i]; node != nullptr;) {
                        NODE* next = node->m_next;
                        node->~NODE();
                        node = next;
                    }
            m_free_list = nullptr;
            m_count = 0;
            mem_delete_wrapper(m_pool, kPoolTracker, kFile);
        }
        mem_delete_array_wrapper(m_buckets, kTracker, kFile);
    }
    ZTL_HASH_LITE(const ZTL_HASH_LITE&) = delete;
    ZTL_HASH_LITE& operator=(const ZTL_HASH_LITE&) = delete;

    ulong32 size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    ulong32 bucket_count() const { return m_bucket_count; }
    long32 resize_threshold() const { return m_resize_threshold; }
    // Null until the first insertion.
    const ZTL_MEM_POOL* pool() const { return m_pool; }

    // Adds key -> value; false (and nothing changes) when key is present.
    bool insert(const K& key, const V& value) {
        if (m_buckets == nullptr) {
            m_buckets = mem_new_array_wrapper<NODE*>(m_bucket_count, kTracker, kFile);
            if (m_buckets == nullptr)
                MSG_INTERNAL_ERROR::report("m_buckets != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
            m_pool =
                mem_new_wrapper<ZTL_MEM_POOL>(kPoolTracker, kFile, m_pool_setup, sizeof(NODE), alignof(NODE));
            if (m_pool == nullptr)
                MSG_INTERNAL_ERROR::report("m_pool != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
        }
        ulong32 bucket = bucket_of(key);
        for (NODE* node = m_buckets[bucket]; node != nullptr; node = node->m_next)
            if (m_ops.equal(node->m_key, key))
                return false;
        void* block;
        if (m_free_list != nullptr) {
            block = m_free_list;
            m_free_list = m_free_list->m_next;
        } else {
            block = m_pool->allocate();
            if (block == nullptr)
                MSG_INTERNAL_ERROR::report("node != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
        }
        m_buckets[bucket] = new (block) NODE(key, value, m_buckets[bucket]);
        ++m_count;
        if (std::int64_t(m_count) > m_resize_threshold)
            resize(0);
        return true;
    }

    NODE* find(const K& key) {
        if (m_count == 0)
            return nullptr;
        for (NODE* node = m_buckets[bucket_of(key)]; node != nullptr; node = node->m_next)
            if (m_ops.equal(node->m_key, key))
                return node;
        return nullptr;
    }
    const NODE* find(const K& key) const { return const_cast<ZTL_HASH_LITE*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // Removes key, its node going to the free list; false when key is absent.
    bool erase(const K& key) {
        if (m_count == 0)
            return false;
        ulong32 bucket = bucket_of(key);
        NODE* prev = nullptr;
        for (NODE* node = m_buckets[bucket]; node != nullptr; prev = node, node = node->m_next) {
            if (!m_ops.equal(node->m_key, key))
                continue;
            if (prev != nullptr)
                prev->m_next = node->m_next;
            else
                m_buckets[bucket] = node->m_next;
            node->~NODE();
            m_free_list = new (static_cast<void*>(node)) FREE_SLOT{m_free_list};
            --m_count;
            return true;
        }
        return false;
    }

    // Re-hashes into new_bucket_count buckets; 0 asks for the next size up.
    void resize(ulong32 new_bucket_count) {
        ulong32 old_count = m_bucket_count;
        ulong32 new_count =
            new_bucket_count != 0 ? new_bucket_count : ztl_hash_lite_50_percent_increase_size(old_count);
        if (m_buckets == nullptr) {
            m_bucket_count = new_count;
            m_resize_threshold = threshold_for(new_count);
            return;
        }
        NODE** new_buckets = mem_new_array_wrapper<NODE*>(new_count, kTracker, kFile);
        if (new_buckets == nullptr)
            return; // keep the current buckets; a later insertion tries again
        m_bucket_count = new_count;
        m_resize_threshold = threshold_for(new_count);
        for (ulong32 i = 0; i < old_count; ++i) {
            NODE* node = m_buckets[i];
            while (node != nullptr) {
                NODE* next = node->m_next;
                ulong32 bucket = bucket_of(node->m_key);
                node->m_next = new_buckets[bucket];
                new_buckets[bucket] = node;
                node = next;
            }
        }
        mem_delete_array_wrapper(m_buckets, kTracker, kFile);
        m_buckets = new_buckets;
    }

    const_iterator begin() const {
        ulong32 bucket = 0;
        const NODE* node = first_node_from(0, bucket);
        return const_iterator(this, node, bucket, m_bucket_count);
    }
    const_iterator end() const { return const_iterator(this, nullptr, m_bucket_count, m_bucket_count); }

private:
    friend class ZTL_HASH_LITE_CONST_ITERATOR<K, V, OPS>;

    // A released node's block, linked into the free list.
    struct FREE_SLOT {
        FREE_SLOT* m_next;
    };
    static_assert(sizeof(NODE) >= sizeof(FREE_SLOT), "a node's block holds a free-list link");

    static constexpr const char* kTracker = "ZTL_HASH_LITE";
    static constexpr const char* kPoolTracker = "ZTL_MEM_POOL";
    static constexpr const char* kFile = "h/ztl_hash_lite_sys";

    // Bucket count times the load factor; a table too large for 32 bits stops at the largest threshold.
    static long32 threshold_for(ulong32 bucket_count) {
        std::int64_t threshold = std::int64_t(bucket_count) * ztl_hash_load_factor_to_resize.get_num() /
                                 ztl_hash_load_factor_to_resize.get_den();
        return threshold > INT32_MAX ? INT32_MAX : static_cast<long32>(threshold);
    }

    ulong32 bucket_of(const K& key) const { return m_ops.hash(key) % m_bucket_count; }

    // The head of the first non-empty bucket at or after from (its index into bucket), or null.
    const NODE* first_node_from(ulong32 from, ulong32& bucket) const {
        if (m_buckets == nullptr) {
            bucket = m_bucket_count;
            return nullptr;
        }
        for (bucket = from; bucket < m_bucket_count; ++bucket)
            if (m_buckets[bucket] != nullptr)
                return m_buckets[bucket];
        return nullptr;
    }

    ulong32 m_count = 0;
    ulong32 m_bucket_count;
    long32 m_resize_threshold = 0;
    NODE** m_buckets = nullptr;
    FREE_SLOT* m_free_list = nullptr;
    ZTL_MEM_POOL* m_pool = nullptr;
    ZTL_MEM_POOL_SETUP_TABLE m_pool_setup;
    OPS m_ops;
};

#include "atomnet/cdb_atom_pool.h"

#include "memcore/mem_core.h"

#include <cstdint>
#include <map>

namespace {
// Slots per block.
constexpr std::size_t BLOCK_SLOTS = 4096;

// Once the pools hold a large design, their blocks come from regions the kernel may back with huge
// pages: the design's objects are walked far beyond the caches, where each small page would cost a
// translation miss of its own. Small designs keep taking blocks from the general heap.
constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
constexpr std::size_t REGION_BYTES = 16 * HUGE_PAGE;
constexpr std::size_t HEAP_BYTES_BEFORE_REGIONS = 8 * HUGE_PAGE;

struct BLOCK_SOURCE {
    std::size_t heap_bytes = 0;
    char* next = nullptr; // the unused part of the newest region
    char* end = nullptr;

    void* take(std::size_t bytes) {
        if (heap_bytes < HEAP_BYTES_BEFORE_REGIONS || bytes > REGION_BYTES) {
            heap_bytes += bytes;
            return ::operator new(bytes);
        }
        bytes = (bytes + 15) & ~std::size_t(15);
        if (static_cast<std::size_t>(end - next) < bytes) {
            char* region = static_cast<char*>(mem_map_huge_region(REGION_BYTES));
            if (region == nullptr)
                return ::operator new(bytes);
            next = region;
            end = region + REGION_BYTES;
        }
        void* block = next;
        next += bytes;
        return block;
    }
};

void* take_block(std::size_t bytes) {
    // Never destroyed: its blocks live until the process ends.
    static BLOCK_SOURCE* s_source = new BLOCK_SOURCE;
    return s_source->take(bytes);
}
} // namespace

CDB_ATOM_POOL& CDB_ATOM_POOL::of_size(std::size_t size) {
    // Never destroyed: objects may be deleted while the program ends.
    static auto* s_pools = new std::map<std::size_t, CDB_ATOM_POOL*>;
    CDB_ATOM_POOL*& pool = (*s_pools)[size];
    if (pool == nullptr)
        pool = new CDB_ATOM_POOL(size);
    return *pool;
}

void* CDB_ATOM_POOL::allocate() {
    if (m_free != nullptr) {
        void* slot = m_free;
        m_free = *static_cast<void**>(slot);
        return slot;
    }
    if (m_next == m_end) {
        m_next = static_cast<char*>(take_block(m_size * BLOCK_SLOTS));
        m_end = m_next + m_size * BLOCK_SLOTS;
    }
    void* slot = m_next;
    m_next += m_size;
    return slot;
}

void CDB_ATOM_POOL::release(void* slot) {
    *static_cast<void**>(slot) = m_free;
    m_free = slot;
}

#if defined(__SANITIZE_ADDRESS__)
void* CDB_ATOM_POOL::allocate_bytes(std::size_t size) {
    return ::operator new(size);
}
void CDB_ATOM_POOL::release_bytes(void* block, std::size_t) {
    ::operator delete(block);
}
#else
namespace {
// The pool of each multiple of 8 bytes up to SMALL_BYTES, by size / 8 - 1.
CDB_ATOM_POOL* small_pool(std::size_t size) {
    static CDB_ATOM_POOL* s_small[CDB_ATOM_POOL::SMALL_BYTES / 8] = {};
    const std::size_t slot = (size + 7) / 8 - 1;
    if (s_small[slot] == nullptr)
        s_small[slot] = &CDB_ATOM_POOL::of_size((slot + 1) * 8);
    return s_small[slot];
}
} // namespace

void* CDB_ATOM_POOL::allocate_bytes(std::size_t size) {
    if (size == 0 || size > SMALL_BYTES)
        return ::operator new(size);
    return small_pool(size)->allocate();
}

void CDB_ATOM_POOL::release_bytes(void* block, std::size_t size) {
    if (block == nullptr)
        return;
    if (size == 0 || size > SMALL_BYTES)
        ::operator delete(block);
    else
        small_pool(size)->release(block);
}
#endif

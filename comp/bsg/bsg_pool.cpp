#include "bsg_pool.h"

#include "memcore/mem_core.h"

#include <map>
#include <mutex>
#include <new>

namespace {

// Blocks of slots come from regions of this size, on huge pages where the kernel has them.
constexpr std::size_t REGION_BYTES = std::size_t(2) << 20;

} // namespace

class BSG_POOL {
public:
    // Slots of a cache line or more start on a line, so that the fields an object keeps first share one.
    explicit BSG_POOL(std::size_t size)
        : m_size(size >= 64 ? (size + 63) & ~std::size_t(63) : (size + 15) & ~std::size_t(15)) {}

    void* allocate() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free != nullptr) {
            void* slot = m_free;
            m_free = *static_cast<void**>(slot);
            return slot;
        }
        if (static_cast<std::size_t>(m_end - m_next) < m_size) {
            m_next = static_cast<char*>(mem_map_huge_region(REGION_BYTES));
            if (m_next == nullptr)
                throw std::bad_alloc();
            m_end = m_next + REGION_BYTES;
        }
        void* slot = m_next;
        m_next += m_size;
        return slot;
    }
    void release(void* slot) {
        std::lock_guard<std::mutex> lock(m_mutex);
        *static_cast<void**>(slot) = m_free;
        m_free = slot;
    }

private:
    std::mutex m_mutex;
    std::size_t m_size;
    void* m_free = nullptr; // the freed slots, each holding the next
    char* m_next = nullptr; // the unused part of the newest region
    char* m_end = nullptr;
};

BSG_POOL& bsg_pool_of(std::size_t size) {
    // Never destroyed: objects may be deleted while the program ends.
    static auto* s_pools = new std::map<std::size_t, BSG_POOL*>;
    static std::mutex s_mutex;
    std::lock_guard<std::mutex> lock(s_mutex);
    BSG_POOL*& pool = (*s_pools)[size];
    if (pool == nullptr)
        pool = new BSG_POOL(size);
    return *pool;
}

void* bsg_pool_allocate(BSG_POOL& pool) {
    return pool.allocate();
}

void bsg_pool_release(BSG_POOL& pool, void* slot) {
    pool.release(slot);
}

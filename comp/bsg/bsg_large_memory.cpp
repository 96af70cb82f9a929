#include "bsg_large_memory_export.h"

#include "memcore/mem_core.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

bool is_large(std::size_t bytes, std::size_t from_bytes) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    (void)from_bytes;
    return false;
#else
    return bytes >= from_bytes;
#endif
}

// A large region takes whole huge pages: arrays a little apart in size share their regions.
std::size_t region_bytes(std::size_t bytes) {
    return (bytes + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
}

// The regions let go of, kept for the next request of their size up to KEPT_BYTES in all: a netlist
// written again and again asks for the same sizes each time, and a fresh region costs the kernel's
// zeroing of every page it touches (a tenth of a write of 1e5 nodes).
class KEPT_REGIONS {
public:
    static KEPT_REGIONS& get() {
        // Never destroyed: a netlist let go of at exit still finds it.
        static KEPT_REGIONS* s_kept = new KEPT_REGIONS();
        return *s_kept;
    }
    // A kept region of `bytes`, or null.
    void* take(std::size_t bytes) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = m_regions.size(); i-- > 0;)
            if (m_regions[i].bytes == bytes) {
                void* memory = m_regions[i].memory;
                m_regions.erase(m_regions.begin() + static_cast<std::ptrdiff_t>(i));
                m_kept_bytes -= bytes;
                return memory;
            }
        return nullptr;
    }
    // Keeps the region, if there is room; false when the caller must unmap it.
    bool keep(void* memory, std::size_t bytes) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_kept_bytes + bytes > KEPT_BYTES || m_regions.size() == m_regions.capacity())
            return false;
        m_regions.push_back({memory, bytes});
        m_kept_bytes += bytes;
        return true;
    }

private:
    // Room for the list made once: keeping a region never allocates.
    KEPT_REGIONS() { m_regions.reserve(KEPT_BYTES / HUGE_PAGE); }
    static constexpr std::size_t KEPT_BYTES = std::size_t(256) << 20;
    struct REGION {
        void* memory;
        std::size_t bytes;
    };
    std::mutex m_mutex;
    std::vector<REGION> m_regions;
    std::size_t m_kept_bytes = 0;
};

// A large region of `bytes`; `fresh` tells whether it is newly mapped (and so zeroed).
void* allocate_region(std::size_t bytes, bool& fresh) {
    const std::size_t size = region_bytes(bytes);
    fresh = false;
    if (void* memory = KEPT_REGIONS::get().take(size))
        return memory;
    void* memory = mem_map_huge_region(size);
    if (memory == nullptr)
        throw std::bad_alloc();
    fresh = true;
    return memory;
}

} // namespace

void* bsg_large_allocate(std::size_t bytes, std::size_t from_bytes) {
    if (!is_large(bytes, from_bytes))
        return ::operator new(bytes);
    bool fresh;
    return allocate_region(bytes, fresh);
}

void* bsg_large_allocate_zeroed(std::size_t bytes, std::size_t from_bytes) {
    if (!is_large(bytes, from_bytes)) {
        void* memory = ::operator new(bytes);
        if (bytes != 0)
            std::memset(memory, 0, bytes);
        return memory;
    }
    bool fresh;
    void* memory = allocate_region(bytes, fresh);
    if (!fresh)
        std::memset(memory, 0, bytes);
    return memory;
}

void bsg_large_release(void* memory, std::size_t bytes, std::size_t from_bytes) noexcept {
    if (memory == nullptr)
        return;
    if (!is_large(bytes, from_bytes)) {
        ::operator delete(memory);
        return;
    }
    const std::size_t size = region_bytes(bytes);
    if (!KEPT_REGIONS::get().keep(memory, size))
        mem_unmap_huge_region(memory, size);
}

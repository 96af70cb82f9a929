#include "bsg_large_memory_export.h"

#include "memcore/mem_core.h"

namespace {

// Arrays from this size on get a region of their own.
constexpr std::size_t LARGE_BYTES = std::size_t(2) << 20;

bool is_large(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    return false;
#else
    return bytes >= LARGE_BYTES;
#endif
}

} // namespace

void* bsg_large_allocate(std::size_t bytes) {
    if (!is_large(bytes))
        return ::operator new(bytes);
    void* memory = mem_map_huge_region(bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void bsg_large_release(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr)
        return;
    if (is_large(bytes))
        mem_unmap_huge_region(memory, bytes);
    else
        ::operator delete(memory);
}

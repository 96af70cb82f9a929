#include "bsg_large_memory_export.h"

#include "memcore/mem_core.h"

namespace {

bool is_large(std::size_t bytes, std::size_t from_bytes) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    (void)from_bytes;
    return false;
#else
    return bytes >= from_bytes;
#endif
}

} // namespace

void* bsg_large_allocate(std::size_t bytes, std::size_t from_bytes) {
    if (!is_large(bytes, from_bytes))
        return ::operator new(bytes);
    void* memory = mem_map_huge_region(bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void bsg_large_release(void* memory, std::size_t bytes, std::size_t from_bytes) noexcept {
    if (memory == nullptr)
        return;
    if (is_large(bytes, from_bytes))
        mem_unmap_huge_region(memory, bytes);
    else
        ::operator delete(memory);
}

// Memory for the block netlist's large arrays (the indexes' entries and hash tables): from the huge-page
// size on, a region of its own on huge pages where the kernel has them, so that a look-up at random in a
// table of megabytes does not also miss the address translation; smaller arrays come from the heap. Built
// with a sanitizer, everything comes from the heap, so that its checks see each array.
#pragma once

#include "blocknet_export.h"

#include <cstddef>
#include <new>
#include <vector>

// `bytes` of memory, and its release with the same size.
BLOCKNET_EXPORT void* bsg_large_allocate(std::size_t bytes);
BLOCKNET_EXPORT void bsg_large_release(void* memory, std::size_t bytes) noexcept;

// The allocator of a std::vector whose arrays may be large.
template <class T> class BSG_LARGE_ALLOCATOR {
public:
    using value_type = T;

    BSG_LARGE_ALLOCATOR() noexcept = default;
    template <class U> BSG_LARGE_ALLOCATOR(const BSG_LARGE_ALLOCATOR<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(bsg_large_allocate(n * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t n) noexcept { bsg_large_release(memory, n * sizeof(T)); }

    template <class U> bool operator==(const BSG_LARGE_ALLOCATOR<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const BSG_LARGE_ALLOCATOR<U>&) const noexcept { return false; }
};

// A vector of such arrays.
template <class T> using BSG_LARGE_VECTOR = std::vector<T, BSG_LARGE_ALLOCATOR<T>>;

// Memory for the block netlist's large arrays (the indexes' entries and hash tables): from the huge-page
// size on, a region of its own on huge pages where the kernel has them, so that a look-up at random in a
// table of megabytes does not also miss the address translation; smaller arrays come from the heap. A region
// let go of is kept for a later request of its size (up to 256 MB in all), as the heap keeps its small
// blocks: the arrays of a write done again do not cost the kernel's zeroing of fresh pages. Built with a
// sanitizer, everything comes from the heap, so that its checks see each array.
#pragma once

#include "blocknet_export.h"

#include <cstddef>
#include <new>
#include <vector>

// `bytes` of memory, from `from_bytes` on a region of its own; its release with the same two sizes. The
// memory holds what it held before (a kept region, a heap block); the zeroed form clears it where needed.
BLOCKNET_EXPORT void* bsg_large_allocate(std::size_t bytes, std::size_t from_bytes);
BLOCKNET_EXPORT void* bsg_large_allocate_zeroed(std::size_t bytes, std::size_t from_bytes);
BLOCKNET_EXPORT void bsg_large_release(void* memory, std::size_t bytes, std::size_t from_bytes) noexcept;

// The allocator of a std::vector whose arrays may be large: from FROM_BYTES on, each has a region of its own.
template <class T, std::size_t FROM_BYTES = (std::size_t(2) << 20)> class BSG_LARGE_ALLOCATOR {
public:
    using value_type = T;
    template <class U> struct rebind { using other = BSG_LARGE_ALLOCATOR<U, FROM_BYTES>; };

    BSG_LARGE_ALLOCATOR() noexcept = default;
    template <class U> BSG_LARGE_ALLOCATOR(const BSG_LARGE_ALLOCATOR<U, FROM_BYTES>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(bsg_large_allocate(n * sizeof(T), FROM_BYTES));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        bsg_large_release(memory, n * sizeof(T), FROM_BYTES);
    }

    template <class U> bool operator==(const BSG_LARGE_ALLOCATOR<U, FROM_BYTES>&) const noexcept {
        return true;
    }
    template <class U> bool operator!=(const BSG_LARGE_ALLOCATOR<U, FROM_BYTES>&) const noexcept {
        return false;
    }
};

// A list made afresh for each use (a writer's lists): a region of its own only from the size on which the
// heap would map it afresh anyway (32 MB), since below that the heap reuses the memory of the list before.
template <class T> using BSG_LARGE_VECTOR = std::vector<T, BSG_LARGE_ALLOCATOR<T, (std::size_t(32) << 20)>>;

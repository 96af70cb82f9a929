// Memory tracking: module tags, tracked allocation wrappers and the standard-container allocator.
//
// The wrappers sit on the standard allocator and count what each tracker (a class name) allocated and
// freed, per allocating source file. A test can make the next tracked allocation yield null.
#pragma once

#include "platform_export.h"

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

// Names a library's (or a source file's) memory-tracking tag for its life.
class PLATFORM_EXPORT MEM_INITIALIZER {
public:
    explicit MEM_INITIALIZER(const char* tag);
    ~MEM_INITIALIZER();
    MEM_INITIALIZER(const MEM_INITIALIZER&) = delete;
    MEM_INITIALIZER& operator=(const MEM_INITIALIZER&) = delete;

private:
    std::string m_tag;
};

// An allocation segment; the stand-in has one default segment and treats a null segment as it.
class PLATFORM_EXPORT MEM_SEGMENT {
public:
    explicit MEM_SEGMENT(const char* name) : m_name(name) {}
    const char* get_name() const { return m_name; }

private:
    const char* m_name;
};

class PLATFORM_EXPORT MEM_MANAGER {
public:
    static MEM_SEGMENT* get_default_segment();
};

// Bookkeeping behind the wrappers; tests read it.
PLATFORM_EXPORT bool mem_take_forced_failure();
PLATFORM_EXPORT void mem_note_allocation(const char* tracker, const char* file, std::size_t bytes);
PLATFORM_EXPORT void mem_note_free(const char* tracker, const char* file);
// The next tracked allocation yields null (a test hook).
PLATFORM_EXPORT void mem_fail_next_allocation();
PLATFORM_EXPORT long long mem_live_count(const char* tracker);
PLATFORM_EXPORT long long mem_allocation_count(const char* tracker);
PLATFORM_EXPORT bool mem_tag_is_registered(const char* tag);
PLATFORM_EXPORT void mem_reset_tracking();

// The general heap's free pages go back to the kernel. For the points where a large design's transient
// tables were just freed and what comes next takes little from the heap (the atom pools take their blocks
// from regions of their own), so the freed pages would stay resident, unused, to the end of the run.
PLATFORM_EXPORT void mem_give_back_free_heap();

// A zeroed region of `bytes` straight from the kernel, aligned to the huge page size (2 MB) and backed by
// huge pages where the kernel agrees: for the large tables and blocks that a pass reads far beyond the
// caches, where each small page would cost a translation miss of its own. Null when the kernel refuses.
PLATFORM_EXPORT void* mem_map_huge_region(std::size_t bytes);
// Gives back a region of mem_map_huge_region, with the size it was asked with.
PLATFORM_EXPORT void mem_unmap_huge_region(void* region, std::size_t bytes);

// Tracked object allocation: null when the test hook asks for a failure.
template <typename T, typename... Args>
T* mem_new_wrapper(const char* tracker, const char* file, Args&&... args) {
    if (mem_take_forced_failure())
        return nullptr;
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object != nullptr)
        mem_note_allocation(tracker, file, sizeof(T));
    return object;
}

template <typename T>
void mem_delete_wrapper(T* object, const char* tracker, const char* file) {
    if (object == nullptr)
        return;
    mem_note_free(tracker, file);
    delete object;
}

// Tracked array of n value-initialised (zeroed) elements.
template <typename T>
T* mem_new_array_wrapper(std::size_t n, const char* tracker, const char* file) {
    if (mem_take_forced_failure())
        return nullptr;
    T* array = new (std::nothrow) T[n]();
    if (array != nullptr)
        mem_note_allocation(tracker, file, sizeof(T) * n);
    return array;
}

template <typename T>
void mem_delete_array_wrapper(T* array, const char* tracker, const char* file) {
    if (array == nullptr)
        return;
    mem_note_free(tracker, file);
    delete[] array;
}

// The allocator of every string and standard container of the system.
template <typename T>
class MEM_STL_ALLOCATOR {
public:
    using value_type = T;

    MEM_STL_ALLOCATOR() noexcept = default;
    template <typename U>
    MEM_STL_ALLOCATOR(const MEM_STL_ALLOCATOR<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

    template <typename U>
    bool operator==(const MEM_STL_ALLOCATOR<U>&) const noexcept {
        return true;
    }
    template <typename U>
    bool operator!=(const MEM_STL_ALLOCATOR<U>&) const noexcept {
        return false;
    }
};

// The memory library's debug call (no level); its lines go to the message library's debug record.
PLATFORM_EXPORT bool mem_msg_local_vdebug(const char* tag, const char* format, va_list args);

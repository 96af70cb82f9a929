// Storage for the netlist's many small objects (atoms and their terms): fixed-size slots carved from large
// blocks, a freed slot reused first. A design holds millions of them, so the general heap's per-object
// header and rounding would cost more than some of their fields. Blocks are kept until the process ends.
// Built with a sanitizer, every object comes from the general heap, so that its checks see each one.
#pragma once

#include <cstddef>
#include <new>

class CDB_ATOM_POOL {
public:
    // The pool of slots of that size (one pool per size, made on first use).
    static CDB_ATOM_POOL& of_size(std::size_t size);

    void* allocate();
    void release(void* slot);

    // Blocks of any size: up to SMALL_BYTES from the pools (sizes rounded up to 8 bytes), larger ones
    // from the general heap. release_bytes takes the size the block was asked with.
    static constexpr std::size_t SMALL_BYTES = 64;
    static void* allocate_bytes(std::size_t size);
    static void release_bytes(void* block, std::size_t size);

private:
    explicit CDB_ATOM_POOL(std::size_t size) : m_size(size) {}

    std::size_t m_size;
    void* m_free = nullptr; // the freed slots, each holding the next
    char* m_next = nullptr; // the unused part of the newest block
    char* m_end = nullptr;
};

// An allocator for the small arrays a design has one or two of per atom.
template <class T>
struct CDB_ATOM_POOL_ALLOCATOR {
    using value_type = T;

    CDB_ATOM_POOL_ALLOCATOR() = default;
    template <class U>
    CDB_ATOM_POOL_ALLOCATOR(const CDB_ATOM_POOL_ALLOCATOR<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(CDB_ATOM_POOL::allocate_bytes(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { CDB_ATOM_POOL::release_bytes(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const CDB_ATOM_POOL_ALLOCATOR<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const CDB_ATOM_POOL_ALLOCATOR<U>&) const {
        return false;
    }
};

// Before adding one entry to a list: short lists grow one entry at a time, so that most lists (a few
// terms or fed inputs) take no unused room.
template <class LIST>
void cdb_atom_reserve_one_more(LIST& list) {
    if (list.size() == list.capacity() && list.size() < 8)
        list.reserve(list.size() + 1);
}

// The room of a list of pointers kept without a capacity word, by a code of one byte: as many slots as
// the code up to 8 (lists that grow one entry at a time), then 16, 32 and so on (doubling).
inline std::size_t cdb_atom_list_room(unsigned char code) {
    return code <= 8 ? code : std::size_t(8) << (code - 8);
}
// The code of the room after a full list's next growth.
inline unsigned char cdb_atom_list_grown_room(unsigned char code) {
    return static_cast<unsigned char>(code + 1);
}

// Class-scope operators that place objects of exactly the class in its pool (a derived class of another
// size uses the general heap): CDB_ATOM_POOLED in the class, CDB_ATOM_POOLED_DEFINE(CLASS) in its source.
#define CDB_ATOM_POOLED                                                                                      \
    static void* operator new(std::size_t size);                                                             \
    static void operator delete(void* slot, std::size_t size);

#if defined(__SANITIZE_ADDRESS__)
#define CDB_ATOM_POOLED_DEFINE(CLASS)                                                                        \
    void* CLASS::operator new(std::size_t size) {                                                            \
        return ::operator new(size);                                                                         \
    }                                                                                                        \
    void CLASS::operator delete(void* slot, std::size_t) {                                                   \
        ::operator delete(slot);                                                                             \
    }
#else
#define CDB_ATOM_POOLED_DEFINE(CLASS)                                                                        \
    void* CLASS::operator new(std::size_t size) {                                                            \
        static CDB_ATOM_POOL& s_pool = CDB_ATOM_POOL::of_size(sizeof(CLASS));                                \
        return size == sizeof(CLASS) ? s_pool.allocate() : ::operator new(size);                             \
    }                                                                                                        \
    void CLASS::operator delete(void* slot, std::size_t size) {                                              \
        if (slot == nullptr)                                                                                 \
            return;                                                                                          \
        static CDB_ATOM_POOL& s_pool = CDB_ATOM_POOL::of_size(sizeof(CLASS));                                \
        if (size == sizeof(CLASS))                                                                           \
            s_pool.release(slot);                                                                            \
        else                                                                                                 \
            ::operator delete(slot);                                                                         \
    }
#endif

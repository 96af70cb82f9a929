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

private:
    explicit CDB_ATOM_POOL(std::size_t size) : m_size(size) {}

    std::size_t m_size;
    void* m_free = nullptr; // the freed slots, each holding the next
    char* m_next = nullptr; // the unused part of the newest block
    char* m_end = nullptr;
};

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

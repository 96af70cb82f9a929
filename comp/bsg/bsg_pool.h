// The pools behind BSG_POOLED (bsg_pooled_export.h). Blocks are kept until the process ends; built with a
// sanitizer, every object comes from the general heap, so that its checks see each one.
#pragma once

#include <cstddef>

class BSG_POOL;

// The pool of slots of that size (one pool per size, made on first use); pools may be used from any
// thread.
BSG_POOL& bsg_pool_of(std::size_t size);
void* bsg_pool_allocate(BSG_POOL& pool);
void bsg_pool_release(BSG_POOL& pool, void* slot);

#if defined(__SANITIZE_ADDRESS__)
#define BSG_POOLED_DEFINE(CLASS)                                                                             \
    void* CLASS::operator new(std::size_t size) {                                                            \
        return ::operator new(size);                                                                         \
    }                                                                                                        \
    void CLASS::operator delete(void* slot, std::size_t) noexcept {                                          \
        ::operator delete(slot);                                                                             \
    }
#else
#define BSG_POOLED_DEFINE(CLASS)                                                                             \
    void* CLASS::operator new(std::size_t size) {                                                            \
        static BSG_POOL& s_pool = bsg_pool_of(sizeof(CLASS));                                                \
        return size == sizeof(CLASS) ? bsg_pool_allocate(s_pool) : ::operator new(size);                     \
    }                                                                                                        \
    void CLASS::operator delete(void* slot, std::size_t size) noexcept {                                     \
        if (slot == nullptr)                                                                                 \
            return;                                                                                          \
        static BSG_POOL& s_pool = bsg_pool_of(sizeof(CLASS));                                                \
        if (size == sizeof(CLASS))                                                                           \
            bsg_pool_release(s_pool, slot);                                                                  \
        else                                                                                                 \
            ::operator delete(slot);                                                                         \
    }
#endif

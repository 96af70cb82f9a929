// Class-scope allocation of the block netlist's many small objects (nodes, nets, ports, pins): an object
// of exactly its class takes a slot of the library's pool for that size (fixed-size slots carved from
// large blocks on huge pages, a freed slot reused first), anything else the general heap. A large
// netlist's objects so lie close together, in the order made, and its passes do not pay a translation
// miss per object. The placement form of new stays usable.
#pragma once

#include <cstddef>

#define BSG_POOLED                                                                                           \
    static void* operator new(std::size_t size);                                                             \
    static void* operator new(std::size_t, void* place) noexcept {                                           \
        return place;                                                                                        \
    }                                                                                                        \
    static void operator delete(void* slot, std::size_t size) noexcept;                                      \
    static void operator delete(void*, void*) noexcept {}

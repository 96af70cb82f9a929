// Small value types of the general library: a seeded random generator and a placement coordinate.
#pragma once

#include "zen_long_sys.h"

#include <random>
#include <tuple>

// A seeded random sequence: the minimal-standard generator (x = x * 48271 mod 2^31 - 1, as
// std::minstd_rand), so a seed gives the same values on every platform. Seed 0 acts as seed 1.
class GEN_RAND {
public:
    GEN_RAND() : m_engine(1u) {}
    explicit GEN_RAND(ulong32 seed) : m_engine(seed) {}
    void seed(ulong32 seed) { m_engine.seed(seed); }
    // The next value, 1 to 2147483646.
    long32 get_rand() { return static_cast<long32>(m_engine()); }

private:
    std::minstd_rand m_engine;
};

// A placement coordinate; the fourth word is 0 where callers give none. Compared as a whole.
struct GEN_COORD {
    long32 x = 0;
    long32 y = 0;
    long32 z = 0;
    long32 w = 0;

    bool operator==(const GEN_COORD& other) const {
        return std::tie(x, y, z, w) == std::tie(other.x, other.y, other.z, other.w);
    }
    bool operator!=(const GEN_COORD& other) const { return !(*this == other); }
    bool operator<(const GEN_COORD& other) const {
        return std::tie(x, y, z, w) < std::tie(other.x, other.y, other.z, other.w);
    }
};

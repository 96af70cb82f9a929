// Sizing of the hash tables of h/: bucket-count functions and the load factor of the light hash.
#pragma once

#include "platform_export.h"

#include "zen_long_sys.h"

// The bucket count ZTL_HASH grows to when it must hold about n buckets' worth of entries: the smallest
// prime at or above n * 3 / 2 (never below n, and never smaller for a larger n).
PLATFORM_EXPORT unsigned ztl_hash_50_percent_increase_size(unsigned n);

// The smallest prime at or above n (2 for n below 2). Above the largest 32-bit prime, that prime.
PLATFORM_EXPORT unsigned ztl_hash_lite_get_next_prime(unsigned n);

// The bucket count ZTL_HASH_LITE grows to from n buckets: the smallest prime above n * 3 / 2, so always
// larger than n (up to the largest 32-bit prime).
PLATFORM_EXPORT unsigned ztl_hash_lite_50_percent_increase_size(unsigned n);

// A ratio of two 32-bit integers, numerator over denominator (both positive).
class PLATFORM_EXPORT ZTL_INT_FACTOR {
public:
    constexpr ZTL_INT_FACTOR(long32 num, long32 den) : m_num(num), m_den(den) {}

    long32 get_num() const { return m_num; }
    long32 get_den() const { return m_den; }

    // n * num / den, rounded up when asked.
    ulong32 apply_to(ulong32 n, bool round_up) const;
    // n * den / num, rounded up when asked.
    ulong32 apply_to_reversely(ulong32 n, bool round_up) const;

private:
    long32 m_num;
    long32 m_den;
};

// The light hash grows once its entry count exceeds the bucket count times this factor (3 / 4).
PLATFORM_EXPORT extern const ZTL_INT_FACTOR ztl_hash_load_factor_to_resize;

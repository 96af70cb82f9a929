// Integer widths of the system's interfaces.
//
// The libraries were designed for a platform where `long` is 32 bits wide. Every field or signature that
// the design gives as `long` / `unsigned long` uses these aliases, so that -1 read as unsigned is
// 4294967295 and sentinels such as 2^32-2 keep their values. Sums that can outgrow 32 bits (element
// counts over a whole design) use 64-bit types instead.
#pragma once

#include <cstdint>

using long32 = std::int32_t;
using ulong32 = std::uint32_t;

// The all-ones sentinel of 32-bit ids (no gid, pin, pad or index).
constexpr ulong32 ZEN_ALL_ONES = 0xFFFFFFFFu;

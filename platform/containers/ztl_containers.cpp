#include "containers/ztl_enum_base.h"
#include "containers/ztl_hash_sizing.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kLargestPrime32 = 4294967291u;

bool is_prime(std::uint64_t n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    for (std::uint64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

unsigned next_prime_at_or_above(std::uint64_t n) {
    if (n >= kLargestPrime32)
        return static_cast<unsigned>(kLargestPrime32);
    while (!is_prime(n))
        ++n;
    return static_cast<unsigned>(n);
}

std::uint64_t divide(std::uint64_t value, std::uint64_t divisor, bool round_up) {
    return round_up ? (value + divisor - 1) / divisor : value / divisor;
}

ulong32 clamp32(std::uint64_t value) {
    return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<ulong32>(value);
}

} // namespace

ZTL_ENUM_BASE::~ZTL_ENUM_BASE() = default;

unsigned ztl_hash_50_percent_increase_size(unsigned n) {
    std::uint64_t wide = n;
    return next_prime_at_or_above(wide + wide / 2);
}

unsigned ztl_hash_lite_get_next_prime(unsigned n) {
    return next_prime_at_or_above(n);
}

unsigned ztl_hash_lite_50_percent_increase_size(unsigned n) {
    std::uint64_t wide = n;
    return next_prime_at_or_above(wide + wide / 2 + 1);
}

ulong32 ZTL_INT_FACTOR::apply_to(ulong32 n, bool round_up) const {
    return clamp32(divide(std::uint64_t(n) * std::uint64_t(m_num), std::uint64_t(m_den), round_up));
}

ulong32 ZTL_INT_FACTOR::apply_to_reversely(ulong32 n, bool round_up) const {
    return clamp32(divide(std::uint64_t(n) * std::uint64_t(m_den), std::uint64_t(m_num), round_up));
}

const ZTL_INT_FACTOR ztl_hash_load_factor_to_resize(3, 4);

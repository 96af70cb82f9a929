// Node ids of the graph library: an unsigned 32-bit number, ordered and hashable.
#pragma once

#include "ztl_hash_sys.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ZGL {

class UID32 {
public:
    constexpr UID32() = default;
    constexpr explicit UID32(std::uint32_t value) : m_value(value) {}
    constexpr std::uint32_t value() const { return m_value; }
    constexpr bool operator==(const UID32& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const UID32& other) const { return m_value != other.m_value; }
    constexpr bool operator<(const UID32& other) const { return m_value < other.m_value; }

private:
    std::uint32_t m_value = 0;
};

} // namespace ZGL

namespace std {
template <> struct hash<ZGL::UID32> {
    std::size_t operator()(const ZGL::UID32& uid) const { return std::hash<std::uint32_t>()(uid.value()); }
};
} // namespace std

// The container templates hash a graph id by its value.
template <> struct ZTL_OPS<ZGL::UID32> {
    static ulong32 hash(const ZGL::UID32& key) { return static_cast<ulong32>(key.value()); }
    static bool equal(const ZGL::UID32& a, const ZGL::UID32& b) { return a == b; }
};

// The hash of a name, shared by the netlist's indexes and the Verilog writer's name table, and the sort key
// of a name's first bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Eight bytes a step, then the rest, then mixed: names are short. The rest is read in two loads that may
// overlap, never beyond the name.
inline std::uint32_t bsg_hash_text(std::string_view name) {
    const char* at = name.data();
    std::size_t left = name.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ left;
    while (left >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
        at += 8;
        left -= 8;
    }
    std::uint64_t tail = 0;
    if (left >= 4) {
        std::uint32_t low;
        std::uint32_t high;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + left - 4, 4);
        tail = low | (static_cast<std::uint64_t>(high) << 32);
    } else if (left != 0) {
        tail = static_cast<unsigned char>(at[0]) |
               (static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8) |
               (static_cast<std::uint64_t>(static_cast<unsigned char>(at[left - 1])) << 16);
    }
    h = (h ^ tail) * 0x94d049bb133111ebull;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The first 16 bytes of a name as two numbers that compare as the bytes do (missing bytes count as 0): two
// names whose keys differ are in the order of their keys, and only names whose keys agree need comparing.
struct BSG_TEXT_KEY {
    std::uint64_t high;
    std::uint64_t low;
    bool operator<(const BSG_TEXT_KEY& other) const {
        return high != other.high ? high < other.high : low < other.low;
    }
    bool operator==(const BSG_TEXT_KEY& other) const { return high == other.high && low == other.low; }
};
inline BSG_TEXT_KEY bsg_text_key(std::string_view name) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, name.data(), name.size() < sizeof bytes ? name.size() : sizeof bytes);
    BSG_TEXT_KEY key{0, 0};
    for (int b = 0; b < 8; ++b) {
        key.high = key.high << 8 | bytes[b];
        key.low = key.low << 8 | bytes[8 + b];
    }
    return key;
}

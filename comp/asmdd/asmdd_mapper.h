// The table filler of the writers' constant maps.
//
// A writer's constructor binds one mapper to each of its maps and chains the pairs:
//     ASMDD_MAPPER<int, int> mapper(&m_map);
//     mapper(1, 0)(2, 1)(4, 3);
// A pair whose key is already present replaces the value, so a generated table that names a key twice
// comes out one entry short: asmdd_fill_checked compares the size with the pairs given and stops with
// "Invalid mapping generated for <name>".
#pragma once

#include "asmdd_util.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

template <typename K, typename V> class ASMDD_MAPPER {
public:
    explicit ASMDD_MAPPER(std::map<K, V>* target) : m_target(target) {}
    virtual ~ASMDD_MAPPER() = default;

    ASMDD_MAPPER& operator()(K key, V value) {
        (*m_target)[key] = value;
        return *this;
    }

private:
    std::map<K, V>* m_target;
};

namespace asmdd {

// Stops with "Invalid mapping generated for <name>" under `source` when the map does not hold `pairs`
// entries.
BITSTAB_EXPORT void check_mapping_size(std::size_t size, std::size_t pairs, const std::string& name,
                                       const char* source);

// Fills the map with the pairs through a mapper (each key made from its pair's first with `key`), then
// checks its size.
template <typename K, typename V, typename PAIRS, typename KEY_OF>
void fill_checked(std::map<K, V>& map, const PAIRS& pairs, KEY_OF key, const std::string& name,
                  const char* source) {
    ASMDD_MAPPER<K, V> mapper(&map);
    std::size_t count = 0;
    for (const auto& pair : pairs) {
        mapper(key(pair.first), pair.second);
        ++count;
    }
    check_mapping_size(map.size(), count, name, source);
}

} // namespace asmdd

// Property sets: the named integer and string values that every netlist, node, end point and net
// carries. A key holds one kind only; it changes kind only after clear().
#pragma once

#include "blocknet_export.h"
#include "bsg_common_json_export.h"
#include "memcore/mem_core.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class BLOCKNET_EXPORT BSG_PROPERTY_SET : public BSG_COMMON_JSON {
public:
    BSG_PROPERTY_SET() = default;
    BSG_PROPERTY_SET(const BSG_PROPERTY_SET&) = default;
    BSG_PROPERTY_SET& operator=(const BSG_PROPERTY_SET&) = default;
    virtual ~BSG_PROPERTY_SET();

    // Member "m_properties" of the owner's element: integers first, then strings, each by ascending key;
    // nothing at all for an empty set.
    void dump_json_obj(json::UnknownElement& owner_element) override;
    // Adds the properties of the owner's member "m_properties" (null or absent: none) to the set.
    void load_json_obj(json::UnknownElement& owner_element) override;

    bool has_int_key(const std::string& key) const;
    bool has_string_key(const std::string& key) const;
    void set_int(const std::string& key, int value);
    int get_int(const std::string& key) const;
    void set_string(const std::string& key, const std::string& value);
    std::string get_string(const std::string& key) const;
    void clear();
    bool empty() const { return m_int_map.empty() && m_string_map.empty(); }

    // Every property in the order of the JSON member: on_int(key, value) for the integers, then
    // on_string(key, value) for the strings, each by ascending key.
    template <class ON_INT, class ON_STRING> void for_each(ON_INT on_int, ON_STRING on_string) const {
        for (const auto& [key, value] : m_int_map)
            on_int(key, value);
        for (const auto& [key, value] : m_string_map)
            on_string(key, value);
    }

    // "key = value\n" per property, all keys in ascending order; "" for an empty set.
    void convert_to_string(std::string& text) const;

private:
    // Each kind's properties by ascending key, in a list that takes exactly the room of its entries: a
    // set holds one or two properties, on every port of a large netlist.
    using INT_MAP = std::vector<std::pair<std::string, std::int32_t>, MEM_STL_ALLOCATOR<std::pair<std::string, std::int32_t>>>;
    using STRING_MAP = std::vector<std::pair<std::string, std::string>, MEM_STL_ALLOCATOR<std::pair<std::string, std::string>>>;

    INT_MAP m_int_map;
    STRING_MAP m_string_map;
};

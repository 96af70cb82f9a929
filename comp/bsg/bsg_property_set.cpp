#include "bsg_property_set_export.h"

#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* TAG = "BSG";

// Reads the members of a property object into the set: numbers as integers, strings as strings.
class JSON_PROPERTY_VISITOR : public json::ConstVisitor {
public:
    explicit JSON_PROPERTY_VISITOR(BSG_PROPERTY_SET* set) : m_set(set) {}

    void set_key(const std::string& key) { m_key = key; }

    void visit_null() override { MSG_INTERNAL_ERROR::report("Unexpected object - json::Null", TAG, __FILE__, __LINE__); }
    void visit_boolean(bool) override {
        MSG_INTERNAL_ERROR::report("Unexpected object - json::Boolean", TAG, __FILE__, __LINE__);
    }
    void visit_number(const json::UnknownElement& number) override {
        json::UnknownElement copy = number.copy();
        m_set->set_int(m_key, copy.as_int32(m_key));
    }
    void visit_string(const std::string& value) override { m_set->set_string(m_key, value); }
    void visit_array(const json::UnknownElement&) override {
        MSG_INTERNAL_ERROR::report("Unexpected object - json::Array", TAG, __FILE__, __LINE__);
    }
    void visit_object(const json::UnknownElement&) override {
        MSG_INTERNAL_ERROR::report("Unexpected object - json::Object", TAG, __FILE__, __LINE__);
    }

private:
    BSG_PROPERTY_SET* m_set;
    std::string m_key;
};

} // namespace

namespace {

// The entry of that key in a list by ascending key, or where it would go.
template <class LIST> auto place_of(LIST& list, const std::string& key) {
    return std::lower_bound(list.begin(), list.end(), key,
                            [](const auto& entry, const std::string& k) { return entry.first < k; });
}

template <class LIST> auto find_in(LIST& list, const std::string& key) {
    auto at = place_of(list, key);
    return at != list.end() && at->first == key ? at : list.end();
}

template <class LIST, class VALUE> void put(LIST& list, const std::string& key, const VALUE& value) {
    auto at = place_of(list, key);
    if (at != list.end() && at->first == key) {
        at->second = value;
        return;
    }
    // One entry more, and no spare room kept.
    if (list.size() == list.capacity())
        list.reserve(list.size() + 1);
    list.emplace(place_of(list, key), key, value);
}

} // namespace

BSG_PROPERTY_SET::~BSG_PROPERTY_SET() = default;

bool BSG_PROPERTY_SET::has_int_key(const std::string& key) const {
    return find_in(m_int_map, key) != m_int_map.end();
}

bool BSG_PROPERTY_SET::has_string_key(const std::string& key) const {
    return find_in(m_string_map, key) != m_string_map.end();
}

void BSG_PROPERTY_SET::set_int(const std::string& key, int value) {
    if (has_string_key(key))
        MSG_INTERNAL_ERROR::report("!has_string_key(key)", TAG, __FILE__, __LINE__);
    put(m_int_map, key, static_cast<std::int32_t>(value));
}

int BSG_PROPERTY_SET::get_int(const std::string& key) const {
    auto found = find_in(m_int_map, key);
    if (found == m_int_map.end())
        MSG_INTERNAL_ERROR::report("has_int_key(key)", TAG, __FILE__, __LINE__);
    return found->second;
}

void BSG_PROPERTY_SET::set_string(const std::string& key, const std::string& value) {
    if (has_int_key(key))
        MSG_INTERNAL_ERROR::report("!has_int_key(key)", TAG, __FILE__, __LINE__);
    put(m_string_map, key, value);
}

std::string BSG_PROPERTY_SET::get_string(const std::string& key) const {
    auto found = find_in(m_string_map, key);
    if (found == m_string_map.end())
        MSG_INTERNAL_ERROR::report("has_string_key(key)", TAG, __FILE__, __LINE__);
    return found->second;
}

void BSG_PROPERTY_SET::clear() {
    INT_MAP().swap(m_int_map);
    STRING_MAP().swap(m_string_map);
}

void BSG_PROPERTY_SET::convert_to_string(std::string& text) const {
    // The two maps are each sorted and share no key: merge them.
    std::string out;
    auto i = m_int_map.begin();
    auto s = m_string_map.begin();
    while (i != m_int_map.end() || s != m_string_map.end()) {
        if (s == m_string_map.end() || (i != m_int_map.end() && i->first < s->first)) {
            out += i->first;
            out += " = ";
            out += std::to_string(i->second);
            ++i;
        } else {
            out += s->first;
            out += " = ";
            out += s->second;
            ++s;
        }
        out += '\n';
    }
    text = std::move(out);
}

void BSG_PROPERTY_SET::dump_json_obj(json::UnknownElement& owner_element) {
    if (empty())
        return;
    json::UnknownElement properties;
    properties.make_object();
    for (const auto& [key, value] : m_int_map)
        properties[key] = value;
    for (const auto& [key, value] : m_string_map)
        properties[key] = value;
    owner_element["m_properties"] = std::move(properties);
}

void BSG_PROPERTY_SET::load_json_obj(json::UnknownElement& owner_element) {
    json::UnknownElement member = owner_element["m_properties"];
    if (member.is_null())
        return;
    // Read from a copy: only the owner's own members are changed.
    json::UnknownElement properties = member.copy();
    const std::size_t count = properties.member_count();
    JSON_PROPERTY_VISITOR visitor(this);
    const json::UnknownElement& read_only = properties;
    for (std::size_t i = 0; i < count; ++i) {
        visitor.set_key(read_only.member_name(i));
        read_only.member_value(i).accept(visitor);
    }
}

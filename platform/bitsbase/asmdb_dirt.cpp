#include "bitsbase/asmdb_dirt.h"

#include "msgcore/msg_internal_error.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using JSON = nlohmann::json;

// A 32-bit integer of the tree: signed or unsigned in the file, its 32 bits kept.
bool read_int32(const JSON& value, long32& out) {
    if (value.is_number_unsigned()) {
        std::uint64_t v = value.get<std::uint64_t>();
        if (v > ZEN_ALL_ONES)
            return false;
        out = static_cast<long32>(static_cast<ulong32>(v));
        return true;
    }
    if (value.is_number_integer()) {
        std::int64_t v = value.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX)
            return false;
        out = static_cast<long32>(v);
        return true;
    }
    return false;
}

// Trees deeper than this are refused rather than risk the stack.
constexpr int MAX_DEPTH = 256;

// Builds the node at `path` (e.g. "root/children[2]"); null with the fault in *error.
std::unique_ptr<ASMDB_DIRT> build(const JSON& node, const std::string& path, int depth, std::string* error) {
    auto fail = [&](const std::string& fault) {
        *error = path + ": " + fault;
        return nullptr;
    };
    if (depth > MAX_DEPTH)
        return fail("the tree is nested too deeply");
    if (!node.is_object())
        return fail("a node must be an object");
    for (const auto& item : node.items())
        if (item.key() != "type" && item.key() != "index" && item.key() != "children" &&
            item.key() != "string" && item.key() != "integers")
            return fail("unknown member \"" + item.key() + "\"");
    long32 type = 0;
    if (!node.contains("type") || !read_int32(node["type"], type))
        return fail("\"type\" must be a 32-bit integer");
    long32 index = -1;
    if (node.contains("index") && !read_int32(node["index"], index))
        return fail("\"index\" must be a 32-bit integer");
    int kinds =
        int(node.contains("children")) + int(node.contains("string")) + int(node.contains("integers"));
    if (kinds != 1)
        return fail("a node needs exactly one of \"children\", \"string\" and \"integers\"");

    if (node.contains("string")) {
        if (!node["string"].is_string())
            return fail("\"string\" must be a string");
        auto dirt = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(type), ASMDB_DIRT::STRING, index);
        dirt->set_string(node["string"].get<std::string>());
        return dirt;
    }
    if (node.contains("integers")) {
        const JSON& integers = node["integers"];
        if (!integers.is_array() || integers.empty())
            return fail("\"integers\" must be a non-empty array");
        auto dirt = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(type), ASMDB_DIRT::INTEGER, index);
        for (const auto& value : integers) {
            long32 v = 0;
            if (!read_int32(value, v))
                return fail("\"integers\" must hold 32-bit integers");
            dirt->add_integer(v);
        }
        return dirt;
    }
    const JSON& children = node["children"];
    if (!children.is_array())
        return fail("\"children\" must be an array");
    auto dirt = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(type), ASMDB_DIRT::INNER, index);
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = build(children[i], path + "/children[" + std::to_string(i) + "]", depth + 1, error);
        if (!child)
            return nullptr;
        dirt->add_child(std::move(child));
    }
    return dirt;
}

std::unique_ptr<ASMDB_DIRT> parse(const std::string& text, const std::string& where, std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    JSON root = JSON::parse(text, nullptr, false);
    if (root.is_discarded()) {
        *error = where + ": not valid JSON";
        return nullptr;
    }
    std::string fault;
    auto dirt = build(root, "root", 0, &fault);
    if (!dirt)
        *error = where + ": " + fault;
    return dirt;
}

} // namespace

ASMDB_DIRT::ASMDB_DIRT(ASMDB_DIRT_TYPE type, KIND kind, long32 index)
    : m_type(type), m_kind(kind), m_index(index) {}

ASMDB_DIRT::~ASMDB_DIRT() = default;

std::unique_ptr<ASMDB_DIRT> ASMDB_DIRT::read_json_file(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr)
            *error = path + ": cannot open the device-data file";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

std::unique_ptr<ASMDB_DIRT> ASMDB_DIRT::from_json_text(const std::string& text, std::string* error) {
    return parse(text, "device data", error);
}

void ASMDB_DIRT::get_children(std::vector<const ASMDB_DIRT*>& children) const {
    children.clear();
    for (const auto& child : m_children)
        children.push_back(child.get());
}

const ASMDB_DIRT* ASMDB_DIRT::get_child_at(ulong32 position) const {
    return position < m_children.size() ? m_children[position].get() : nullptr;
}

const ASMDB_DIRT* ASMDB_DIRT::get_child(ASMDB_DIRT_TYPE type) const {
    for (const auto& child : m_children)
        if (child->get_dirt_type() == type)
            return child.get();
    return nullptr;
}

ulong32 ASMDB_DIRT::get_element(ulong32 position) const {
    return static_cast<ulong32>(get_integer(position));
}

long32 ASMDB_DIRT::get_integer(ulong32 position) const {
    if (position >= m_integers.size())
        MSG_INTERNAL_ERROR::report("DIRT integer position out of range", "ASMDB", __FILE__, __LINE__);
    return m_integers[position];
}

ASMDB_DIRT* ASMDB_DIRT::add_child(std::unique_ptr<ASMDB_DIRT> child) {
    ZEN_CHECK(m_kind == INNER && child != nullptr, "ASMDB");
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

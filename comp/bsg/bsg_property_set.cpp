#include "bsg_property_set_export.h"

#include "bsg_intern.h"

#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <unordered_map>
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

// The first entry of [first, last) whose key is not below `key`.
template <class ENTRY> ENTRY* lower_bound_of(ENTRY* first, ENTRY* last, const std::string& key) {
    return std::lower_bound(first, last, key,
                            [](const ENTRY& entry, const std::string& k) { return *entry.key < k; });
}

} // namespace

namespace {

struct INTERNED_TEXT {
    std::string text;
    std::uint32_t id;
    std::size_t hash;
};

// The copies, and each copy by its number (the first BSG_TEXT_IDS). A table of open addressing, at most
// half full, that any thread reads without a lock: a slot is set once, under the lock, after its text and
// number are written. A table half full is replaced, under the lock, by one of twice the slots holding the
// same copies; readers that still probe the table before find what it held, since no table is let go of
// (together they take less room than the last). Made on first use and kept.
constexpr std::size_t FIRST_INTERN_SLOTS = std::size_t(1) << 17;
struct INTERN_TABLE {
    explicit INTERN_TABLE(std::size_t size) : size(size), slots(new std::atomic<const INTERNED_TEXT*>[size]) {
        for (std::size_t i = 0; i < size; ++i)
            slots[i].store(nullptr, std::memory_order_relaxed);
    }
    const std::size_t size; // a power of two
    std::unique_ptr<std::atomic<const INTERNED_TEXT*>[]> slots;
};
struct INTERNED_TEXTS {
    std::mutex mutex;
    std::size_t count = 0; // under the mutex
    std::atomic<INTERN_TABLE*> table{nullptr};
    std::vector<std::unique_ptr<INTERN_TABLE>> tables; // under the mutex; the last is `table`
    const std::string* by_id[BSG_TEXT_IDS] = {};
};

INTERNED_TEXTS& interned_texts() {
    static INTERNED_TEXTS* s_texts = [] {
        auto* texts = new INTERNED_TEXTS();
        texts->tables.push_back(std::make_unique<INTERN_TABLE>(FIRST_INTERN_SLOTS));
        texts->table.store(texts->tables.back().get(), std::memory_order_release);
        return texts;
    }();
    return *s_texts;
}

// The text's slot in the table, or the empty slot where its probe ends.
std::atomic<const INTERNED_TEXT*>& slot_of(const INTERN_TABLE& table, const std::string& text,
                                           std::size_t hash) {
    const std::size_t mask = table.size - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const INTERNED_TEXT* entry = table.slots[i].load(std::memory_order_acquire);
        if (entry == nullptr || (entry->hash == hash && entry->text == text))
            return table.slots[i];
    }
}

// Under the mutex: a table of twice the slots with every copy of the one before.
void grow_table(INTERNED_TEXTS& texts) {
    const INTERN_TABLE& old_table = *texts.tables.back();
    auto grown = std::make_unique<INTERN_TABLE>(old_table.size * 2);
    for (std::size_t i = 0; i < old_table.size; ++i)
        if (const INTERNED_TEXT* entry = old_table.slots[i].load(std::memory_order_relaxed))
            slot_of(*grown, entry->text, entry->hash).store(entry, std::memory_order_relaxed);
    texts.tables.push_back(std::move(grown));
    texts.table.store(texts.tables.back().get(), std::memory_order_release);
}

} // namespace

BSG_INTERNED bsg_intern(const std::string& text) {
    INTERNED_TEXTS& texts = interned_texts();
    const std::size_t hash = std::hash<std::string>()(text);
    if (const INTERNED_TEXT* entry =
            slot_of(*texts.table.load(std::memory_order_acquire), text, hash).load(std::memory_order_acquire))
        return BSG_INTERNED{&entry->text, entry->id};
    std::lock_guard<std::mutex> lock(texts.mutex);
    INTERN_TABLE* table = texts.table.load(std::memory_order_relaxed);
    if (const INTERNED_TEXT* entry = slot_of(*table, text, hash).load(std::memory_order_acquire))
        return BSG_INTERNED{&entry->text, entry->id}; // put in by another thread meanwhile
    if (texts.count + 1 > table->size / 2) {
        grow_table(texts);
        table = texts.table.load(std::memory_order_relaxed);
    }
    const std::uint32_t id =
        texts.count < BSG_TEXT_IDS ? static_cast<std::uint32_t>(texts.count) : BSG_NO_TEXT_ID;
    const INTERNED_TEXT* entry = new INTERNED_TEXT{text, id, hash};
    if (id != BSG_NO_TEXT_ID)
        texts.by_id[id] = &entry->text;
    ++texts.count;
    slot_of(*table, text, hash).store(entry, std::memory_order_release);
    return BSG_INTERNED{&entry->text, entry->id};
}

const std::string* bsg_intern_text(const std::string& text) {
    return bsg_intern(text).text;
}

const std::string* bsg_interned_text(std::uint32_t id) {
    return interned_texts().by_id[id];
}

BSG_PROPERTY_SET::BSG_PROPERTY_SET(const BSG_PROPERTY_SET& other) {
    *this = other;
}

BSG_PROPERTY_SET& BSG_PROPERTY_SET::operator=(const BSG_PROPERTY_SET& other) {
    if (this == &other)
        return *this;
    release();
    const BLOCK* from = other.block();
    if (from == nullptr) {
        m_word = other.m_word; // empty or inline
        return *this;
    }
    const std::uint32_t n_ints = from->ints;
    const std::uint32_t n_strings = from->strings;
    void* room =
        ::operator new(sizeof(BLOCK) + n_ints * sizeof(INT_ENTRY) + n_strings * sizeof(STRING_ENTRY));
    BLOCK* to = new (room) BLOCK{n_ints, 0};
    INT_ENTRY* to_ints = reinterpret_cast<INT_ENTRY*>(to + 1);
    STRING_ENTRY* to_strings = reinterpret_cast<STRING_ENTRY*>(to_ints + n_ints);
    std::copy(other.ints(), other.ints() + n_ints, to_ints);
    m_word = reinterpret_cast<std::uintptr_t>(to);
    // Counted as made, so that a throw lets go of those made only.
    for (std::uint32_t i = 0; i < n_strings; ++i, ++to->strings)
        new (to_strings + i) STRING_ENTRY{other.strings()[i].key, other.strings()[i].value};
    return *this;
}

BSG_PROPERTY_SET::~BSG_PROPERTY_SET() {
    release();
}

void BSG_PROPERTY_SET::release() {
    if (BLOCK* at = block()) {
        STRING_ENTRY* first = strings();
        for (STRING_ENTRY* e = first; e != first + at->strings; ++e)
            e->~STRING_ENTRY();
        at->~BLOCK();
        ::operator delete(at);
    }
    m_word = 0;
}

const std::string& BSG_PROPERTY_SET::inline_key() const {
    return *bsg_interned_text(static_cast<std::uint32_t>((m_word >> 1) & 0x7fffffffu));
}

void BSG_PROPERTY_SET::to_block() {
    const INT_ENTRY entry{&inline_key(), inline_value()};
    void* room = ::operator new(sizeof(BLOCK) + sizeof(INT_ENTRY));
    BLOCK* at = new (room) BLOCK{1, 0};
    *reinterpret_cast<INT_ENTRY*>(at + 1) = entry;
    m_word = reinterpret_cast<std::uintptr_t>(at);
}

BSG_PROPERTY_SET::INT_ENTRY* BSG_PROPERTY_SET::find_int(const std::string& key) const {
    if (block() == nullptr)
        return nullptr;
    INT_ENTRY* last = ints() + block()->ints;
    INT_ENTRY* at = lower_bound_of(ints(), last, key);
    return at != last && *at->key == key ? at : nullptr;
}

BSG_PROPERTY_SET::STRING_ENTRY* BSG_PROPERTY_SET::find_string(const std::string& key) const {
    if (block() == nullptr)
        return nullptr;
    STRING_ENTRY* last = strings() + block()->strings;
    STRING_ENTRY* at = lower_bound_of(strings(), last, key);
    return at != last && *at->key == key ? at : nullptr;
}

template <class VALUE>
void BSG_PROPERTY_SET::grow(std::uint32_t at, const std::string* key, const VALUE& value) {
    constexpr bool string_kind = std::is_same<VALUE, std::string>::value;
    const std::uint32_t old_ints = int_count();
    const std::uint32_t old_strings = string_count();
    const std::uint32_t n_ints = old_ints + (string_kind ? 0 : 1);
    const std::uint32_t n_strings = old_strings + (string_kind ? 1 : 0);
    void* room =
        ::operator new(sizeof(BLOCK) + n_ints * sizeof(INT_ENTRY) + n_strings * sizeof(STRING_ENTRY));
    BLOCK* grown = new (room) BLOCK{n_ints, n_strings};
    INT_ENTRY* new_ints = reinterpret_cast<INT_ENTRY*>(grown + 1);
    STRING_ENTRY* new_strings = reinterpret_cast<STRING_ENTRY*>(new_ints + n_ints);
    // The new string is made first: only it can throw, and then nothing has moved yet.
    if constexpr (string_kind) {
        try {
            new (new_strings + at) STRING_ENTRY{key, value};
        } catch (...) {
            ::operator delete(room);
            throw;
        }
    } else {
        new_ints[at] = INT_ENTRY{key, value};
    }
    for (std::uint32_t i = 0, to = 0; i < old_ints; ++i, ++to) {
        if (!string_kind && to == at)
            ++to;
        new_ints[to] = ints()[i];
    }
    for (std::uint32_t i = 0, to = 0; i < old_strings; ++i, ++to) {
        if (string_kind && to == at)
            ++to;
        new (new_strings + to) STRING_ENTRY{strings()[i].key, std::move(strings()[i].value)};
    }
    release();
    m_word = reinterpret_cast<std::uintptr_t>(grown);
}

bool BSG_PROPERTY_SET::has_int_key(const std::string& key) const {
    return is_inline() ? inline_key() == key : find_int(key) != nullptr;
}

bool BSG_PROPERTY_SET::has_string_key(const std::string& key) const {
    return find_string(key) != nullptr;
}

void BSG_PROPERTY_SET::set_int(const std::string& key, int value) {
    if (has_string_key(key))
        MSG_INTERNAL_ERROR::report("!has_string_key(key)", TAG, __FILE__, __LINE__);
    const std::uint32_t bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    if (is_inline() && inline_key() == key) {
        m_word = (m_word & 0xffffffffu) | (static_cast<std::uintptr_t>(bits) << 32);
        return;
    }
    if (m_word == 0) {
        const BSG_INTERNED interned = bsg_intern(key);
        if (interned.id != BSG_NO_TEXT_ID) {
            m_word = 1 | (static_cast<std::uintptr_t>(interned.id) << 1) |
                     (static_cast<std::uintptr_t>(bits) << 32);
            return;
        }
    }
    if (is_inline())
        to_block();
    if (INT_ENTRY* found = find_int(key)) {
        found->value = static_cast<std::int32_t>(value);
        return;
    }
    const std::uint32_t at =
        block() == nullptr
            ? 0
            : static_cast<std::uint32_t>(lower_bound_of(ints(), ints() + block()->ints, key) - ints());
    grow(at, bsg_intern_text(key), static_cast<std::int32_t>(value));
}

int BSG_PROPERTY_SET::get_int(const std::string& key) const {
    if (is_inline() && inline_key() == key)
        return inline_value();
    const INT_ENTRY* found = find_int(key);
    if (found == nullptr)
        MSG_INTERNAL_ERROR::report("has_int_key(key)", TAG, __FILE__, __LINE__);
    return found->value;
}

void BSG_PROPERTY_SET::set_string(const std::string& key, const std::string& value) {
    if (has_int_key(key))
        MSG_INTERNAL_ERROR::report("!has_int_key(key)", TAG, __FILE__, __LINE__);
    if (is_inline())
        to_block();
    if (STRING_ENTRY* found = find_string(key)) {
        found->value = value;
        return;
    }
    const std::uint32_t at =
        block() == nullptr ? 0
                           : static_cast<std::uint32_t>(
                                 lower_bound_of(strings(), strings() + block()->strings, key) - strings());
    grow(at, bsg_intern_text(key), value);
}

std::string BSG_PROPERTY_SET::get_string(const std::string& key) const {
    const STRING_ENTRY* found = find_string(key);
    if (found == nullptr)
        MSG_INTERNAL_ERROR::report("has_string_key(key)", TAG, __FILE__, __LINE__);
    return found->value;
}

void BSG_PROPERTY_SET::clear() {
    release();
}

void BSG_PROPERTY_SET::convert_to_string(std::string& text) const {
    // The two kinds are each sorted and share no key: merge them.
    std::vector<std::pair<const std::string*, std::string>> lines;
    for_each(
        [&](const std::string& key, std::int32_t value) { lines.emplace_back(&key, std::to_string(value)); },
        [&](const std::string& key, const std::string& value) { lines.emplace_back(&key, value); });
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    std::string out;
    for (const auto& [key, value] : lines) {
        out += *key;
        out += " = ";
        out += value;
        out += '\n';
    }
    text = std::move(out);
}

void BSG_PROPERTY_SET::dump_json_obj(json::UnknownElement& owner_element) {
    if (empty())
        return;
    json::UnknownElement properties;
    properties.make_object();
    for_each([&](const std::string& key, std::int32_t value) { properties[key] = value; },
             [&](const std::string& key, const std::string& value) { properties[key] = value; });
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

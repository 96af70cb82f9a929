#include "reportbase/rdb_table.h"

#include "atomnet/cdb_atom_pool.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_internal_error.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace {

const char* const RDB_TAG = "RDB";

void delete_row(RDB_TABLE_ROW* row) {
    if (row == nullptr)
        return;
    for (RDB_TABLE_ELEMENT* element : *row)
        delete element;
    delete row;
}

} // namespace

namespace {
struct CELL_COLOURS {
    RDB_COLOR_NAME foreground = 0;
    RDB_COLOR_NAME background = 0;
};
// The colours of the cells that have any. Never destroyed: cells may be deleted while the program ends.
std::unordered_map<const RDB_TABLE_ELEMENT*, CELL_COLOURS>& cell_colours() {
    static auto* s_colours = new std::unordered_map<const RDB_TABLE_ELEMENT*, CELL_COLOURS>;
    return *s_colours;
}

void set_cell_colour(const RDB_TABLE_ELEMENT* cell, RDB_COLOR_NAME CELL_COLOURS::*which,
                     RDB_COLOR_NAME colour) {
    auto& colours = cell_colours();
    auto it = colours.find(cell);
    if (it == colours.end()) {
        if (colour == 0)
            return;
        it = colours.emplace(cell, CELL_COLOURS()).first;
    }
    it->second.*which = colour;
    if (it->second.foreground == 0 && it->second.background == 0)
        colours.erase(it);
}

RDB_COLOR_NAME cell_colour(const RDB_TABLE_ELEMENT* cell, RDB_COLOR_NAME CELL_COLOURS::*which) {
    const auto& colours = cell_colours();
    if (colours.empty())
        return 0;
    auto it = colours.find(cell);
    return it == colours.end() ? 0 : it->second.*which;
}
} // namespace

RDB_TABLE_ELEMENT::~RDB_TABLE_ELEMENT() {
    auto& colours = cell_colours();
    if (!colours.empty())
        colours.erase(this);
}

void RDB_TABLE_ELEMENT::set_foreground(RDB_COLOR_NAME colour) {
    set_cell_colour(this, &CELL_COLOURS::foreground, colour);
}
void RDB_TABLE_ELEMENT::set_background(RDB_COLOR_NAME colour) {
    set_cell_colour(this, &CELL_COLOURS::background, colour);
}
RDB_COLOR_NAME RDB_TABLE_ELEMENT::get_foreground() const {
    return cell_colour(this, &CELL_COLOURS::foreground);
}
RDB_COLOR_NAME RDB_TABLE_ELEMENT::get_background() const {
    return cell_colour(this, &CELL_COLOURS::background);
}

namespace {
// The block of a text of that many characters: the length word, then the characters.
std::size_t cell_block_bytes(std::size_t size) {
    return sizeof(std::uint32_t) + size;
}

// Texts that fill whole columns of a large table (the control signals' usages and their "No", "None"
// and "N/A" cells): a cell of one of them points at its one block here instead of a block of its own.
// Laid out as a pooled block is: the length word, then the characters.
struct SHARED_TEXT {
    std::uint32_t size;
    char text[16];
};
constexpr SHARED_TEXT s_shared_texts[] = {
    {2, "No"},           {3, "Yes"},          {4, "None"},          {3, "N/A"},
    {2, "--"},           {5, "Clock"},        {12, "Clock enable"}, {12, "Async. clear"},
    {11, "Async. load"}, {11, "Sync. clear"}, {10, "Sync. load"},   {12, "Latch enable"},
};

char* shared_block(std::string_view text) {
    if (text.size() > 12)
        return nullptr;
    for (const SHARED_TEXT& shared : s_shared_texts)
        if (shared.size == text.size() && std::memcmp(shared.text, text.data(), text.size()) == 0)
            return const_cast<char*>(reinterpret_cast<const char*>(&shared));
    return nullptr;
}

bool is_shared_block(const char* block) {
    const std::less<const void*> before;
    return !before(block, static_cast<const void*>(std::begin(s_shared_texts))) &&
           before(block, static_cast<const void*>(std::end(s_shared_texts)));
}
} // namespace

void RDB_CELL_TEXT::assign(std::string_view text) {
    if (text.size() > UINT32_MAX)
        MSG_INTERNAL_ERROR::report("text.size() <= UINT32_MAX", RDB_TAG, __FILE__, __LINE__);
    char* block = shared_block(text);
    if (block == nullptr && !text.empty()) {
        block = static_cast<char*>(CDB_ATOM_POOL::allocate_bytes(cell_block_bytes(text.size())));
        const auto size = static_cast<std::uint32_t>(text.size());
        std::memcpy(block, &size, sizeof size);
        std::memcpy(block + sizeof size, text.data(), text.size());
    }
    release();
    m_block = block;
}

void RDB_CELL_TEXT::release() {
    if (m_block != nullptr && !is_shared_block(m_block))
        CDB_ATOM_POOL::release_bytes(m_block, cell_block_bytes(view().size()));
    m_block = nullptr;
}

// A constructor that throws after no-throw new gives back the block it was made in: the classes are
// final, so that is the class's size.
#define RDB_POOLED_CELL_DEFINE(CLASS)                                                                        \
    void* CLASS::operator new(std::size_t size) {                                                            \
        return CDB_ATOM_POOL::allocate_bytes(size);                                                          \
    }                                                                                                        \
    void* CLASS::operator new(std::size_t size, const std::nothrow_t&) noexcept {                            \
        try {                                                                                                \
            return CDB_ATOM_POOL::allocate_bytes(size);                                                      \
        } catch (...) {                                                                                      \
            return nullptr;                                                                                  \
        }                                                                                                    \
    }                                                                                                        \
    void CLASS::operator delete(void* block, std::size_t size) {                                             \
        CDB_ATOM_POOL::release_bytes(block, size);                                                           \
    }                                                                                                        \
    void CLASS::operator delete(void* block, const std::nothrow_t&) noexcept {                               \
        CDB_ATOM_POOL::release_bytes(block, sizeof(CLASS));                                                  \
    }

RDB_POOLED_CELL_DEFINE(RDB_TABLE_STRING_ELEMENT)
RDB_POOLED_CELL_DEFINE(RDB_TABLE_INT_ELEMENT)
RDB_POOLED_CELL_DEFINE(RDB_TABLE_INAME_ELEMENT)

std::string RDB_TABLE_INT_ELEMENT::get_string() const {
    return std::to_string(m_value);
}

RDB_TABLE_INAME_ELEMENT::RDB_TABLE_INAME_ELEMENT(const HDB_INSTANCE_NAME* name)
    : m_name(name), m_text(name ? name->get_short_hpath() : std::string()) {}

RDB_TABLE_OBJECT::RDB_TABLE_OBJECT(std::string name) : RDB_OBJECT(std::move(name)) {}

RDB_TABLE_OBJECT::~RDB_TABLE_OBJECT() {
    for (RDB_TABLE_ROW* row : m_rows)
        delete_row(row);
}

void RDB_TABLE_OBJECT::take_row(RDB_TABLE_ROW* row, bool at_top) {
    if (row == nullptr)
        MSG_INTERNAL_ERROR::report("row != NULL", RDB_TAG, __FILE__, __LINE__);
    for (RDB_TABLE_ELEMENT* element : *row) {
        if (element == nullptr) {
            delete_row(row);
            MSG_INTERNAL_ERROR::report("element != NULL", RDB_TAG, __FILE__, __LINE__);
        }
    }
    if (at_top)
        m_rows.insert(m_rows.begin(), row);
    else
        m_rows.push_back(row);
}

void RDB_TABLE_OBJECT::add_row(RDB_TABLE_ROW* row) {
    take_row(row, false);
}

void RDB_TABLE_OBJECT::add_row_to_top(RDB_TABLE_ROW* row) {
    take_row(row, true);
}

void RDB_TABLE_OBJECT::add_string_row_texts(const std::vector<const char*>& texts) {
    auto* row = new RDB_TABLE_ROW();
    for (const char* text : texts) {
        if (text == nullptr)
            break;
        row->push_back(new RDB_TABLE_STRING_ELEMENT(text));
    }
    take_row(row, false);
}

RDB_TABLE_ROW* RDB_TABLE_OBJECT::get_row(int index) const {
    if (index < 0 || index >= get_number_of_rows())
        return nullptr;
    return m_rows[static_cast<std::size_t>(index)];
}

bool RDB_TABLE_OBJECT::remove_row(int index) {
    RDB_TABLE_ROW* row = get_row(index);
    if (row == nullptr)
        return false;
    m_rows.erase(m_rows.begin() + index);
    delete_row(row);
    return true;
}

RDB_TABLE_ROW* RDB_TABLE_OBJECT::find_row(const std::string& first_cell) const {
    for (RDB_TABLE_ROW* row : m_rows) {
        if (row != nullptr && !row->empty() && row->front() != nullptr &&
            row->front()->get_string() == first_cell)
            return row;
    }
    return nullptr;
}

RDB_CHART_TABLE_OBJECT::RDB_CHART_TABLE_OBJECT(std::string name, int bins)
    : RDB_TABLE_OBJECT(std::move(name)), m_bins(bins) {}

void RDB_CHART_TABLE_OBJECT::add_row(const std::string& label, int value) {
    auto* row = new RDB_TABLE_ROW();
    row->push_back(new RDB_TABLE_STRING_ELEMENT(label));
    row->push_back(new RDB_TABLE_INT_ELEMENT(value));
    RDB_TABLE_OBJECT::add_row(row);
}

RDB_SUMMARY_OBJECT::RDB_SUMMARY_OBJECT(std::string name) : RDB_TABLE_OBJECT(std::move(name)) {}

RDB_TABLE_OBJECT* rdb_create_table(const std::string& name) {
    return new RDB_TABLE_OBJECT(name);
}

RDB_TABLE_ROW* rdb_create_row(const std::vector<std::string>& texts) {
    auto* row = new RDB_TABLE_ROW();
    row->reserve(texts.size());
    for (const std::string& text : texts)
        row->push_back(new RDB_TABLE_STRING_ELEMENT(text));
    return row;
}

RDB_SUMMARY_OBJECT* rdb_create_summary_object(const std::string& name) {
    return new RDB_SUMMARY_OBJECT(name);
}

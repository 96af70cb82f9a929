// Report tables: cell elements, rows, tables, chart tables and summaries.
//
// A row is a heap-allocated vector of heap-allocated elements; the table that receives it with add_row
// or add_row_to_top owns the row and its elements from then on. The first row of a table is its header.
#pragma once

#include "platform_export.h"
#include "reportbase/rdb_object.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class HDB_INSTANCE_NAME;

// Cells come from the size pools (a large report has millions): the class-scope operators of a cell
// class for plain and no-throw new, declared by RDB_POOLED_CELL in the class and defined by
// RDB_POOLED_CELL_DEFINE(CLASS) in its source.
#define RDB_POOLED_CELL                                                                                      \
    static void* operator new(std::size_t size);                                                             \
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;                             \
    static void operator delete(void* block, std::size_t size);                                              \
    static void operator delete(void* block, const std::nothrow_t&) noexcept;

// Colours are the callers' numbers (foreground 4 on background 5 is black on white, 1 is red); 0, the
// value of a new element, means no colour was set.
using RDB_COLOR_NAME = ulong32;

// A cell's own text in one pointer: its length and characters in a block from the size pools (null for
// the empty text), so that a cell of a large table takes no string header or heap rounding.
class PLATFORM_EXPORT RDB_CELL_TEXT {
public:
    RDB_CELL_TEXT() = default;
    explicit RDB_CELL_TEXT(std::string_view text) { assign(text); }
    RDB_CELL_TEXT(const RDB_CELL_TEXT&) = delete;
    RDB_CELL_TEXT& operator=(const RDB_CELL_TEXT&) = delete;
    ~RDB_CELL_TEXT() { release(); }

    void assign(std::string_view text);
    std::string_view view() const {
        if (m_block == nullptr)
            return std::string_view();
        std::uint32_t size;
        std::memcpy(&size, m_block, sizeof size);
        return std::string_view(m_block + sizeof size, size);
    }
    std::string str() const { return std::string(view()); }

private:
    void release();
    char* m_block = nullptr;
};

class PLATFORM_EXPORT RDB_TABLE_ELEMENT {
public:
    RDB_TABLE_ELEMENT() = default;
    virtual ~RDB_TABLE_ELEMENT();
    RDB_TABLE_ELEMENT(const RDB_TABLE_ELEMENT&) = delete;
    RDB_TABLE_ELEMENT& operator=(const RDB_TABLE_ELEMENT&) = delete;

    // The cell's text.
    virtual std::string get_string() const = 0;
    // The same without a copy where the cell keeps its text; otherwise the text is written into scratch,
    // which the view then shows.
    virtual std::string_view view_string(std::string& scratch) const {
        scratch = get_string();
        return scratch;
    }

    // Few cells have colours: they are kept in a table beside the cells, keyed by the cell.
    void set_foreground(RDB_COLOR_NAME colour);
    void set_background(RDB_COLOR_NAME colour);
    RDB_COLOR_NAME get_foreground() const;
    RDB_COLOR_NAME get_background() const;
};

class PLATFORM_EXPORT RDB_TABLE_STRING_ELEMENT final : public RDB_TABLE_ELEMENT {
public:
    RDB_POOLED_CELL

    explicit RDB_TABLE_STRING_ELEMENT(const std::string& text) : m_text(text) {}
    // A null text is the empty text.
    explicit RDB_TABLE_STRING_ELEMENT(const char* text)
        : m_text(text ? std::string_view(text) : std::string_view()) {}

    std::string get_string() const override { return m_text.str(); }
    std::string_view view_string(std::string&) const override { return m_text.view(); }
    void set_string(const std::string& text) { m_text.assign(text); }

private:
    RDB_CELL_TEXT m_text;
};

class PLATFORM_EXPORT RDB_TABLE_INT_ELEMENT final : public RDB_TABLE_ELEMENT {
public:
    RDB_POOLED_CELL

    explicit RDB_TABLE_INT_ELEMENT(int value) : m_value(value) {}

    // The value in decimal.
    std::string get_string() const override;
    int get_value() const { return m_value; }

private:
    int m_value;
};

// A hierarchy name cell: its text is the name's short hierarchy path, taken when the element is made
// (empty for a null name).
class PLATFORM_EXPORT RDB_TABLE_INAME_ELEMENT final : public RDB_TABLE_ELEMENT {
public:
    RDB_POOLED_CELL

    explicit RDB_TABLE_INAME_ELEMENT(const HDB_INSTANCE_NAME* name);

    std::string get_string() const override { return m_text.str(); }
    std::string_view view_string(std::string&) const override { return m_text.view(); }
    const HDB_INSTANCE_NAME* get_iname() const { return m_name; }

private:
    const HDB_INSTANCE_NAME* m_name;
    RDB_CELL_TEXT m_text;
};

using RDB_TABLE_ROW = std::vector<RDB_TABLE_ELEMENT*>;

// Ends the texts of add_string_row.
constexpr const char* RDB_ROW_END = nullptr;

class PLATFORM_EXPORT RDB_TABLE_OBJECT : public RDB_OBJECT {
public:
    using ROW_LIST = std::vector<RDB_TABLE_ROW*>;
    using iterator = ROW_LIST::iterator;
    using const_iterator = ROW_LIST::const_iterator;

    explicit RDB_TABLE_OBJECT(std::string name);
    ~RDB_TABLE_OBJECT() override;

    int get_type() const override { return 3; }
    RDB_TABLE_OBJECT* dynamic_cast_to_RDB_TABLE_OBJECT() override { return this; }
    const RDB_TABLE_OBJECT* dynamic_cast_to_RDB_TABLE_OBJECT() const override { return this; }

    // Take over the row and its elements, appended or put first. A null row is an internal error; so is
    // a null element, after the row and its other elements are deleted.
    void add_row(RDB_TABLE_ROW* row);
    void add_row_to_top(RDB_TABLE_ROW* row);

    // Appends a row of string elements from the texts up to RDB_ROW_END (the first null text):
    // add_string_row("Name", "Value", RDB_ROW_END). Every argument must be a C string.
    template <typename... TEXTS> void add_string_row(const char* first, TEXTS... rest) {
        static_assert((std::is_convertible<TEXTS, const char*>::value && ...),
                      "add_string_row takes C strings ended by RDB_ROW_END");
        add_string_row_texts({first, static_cast<const char*>(rest)...});
    }
    // The same from a list: the texts up to the first null one.
    void add_string_row_texts(const std::vector<const char*>& texts);

    // Every row, the header row included.
    int get_number_of_rows() const { return static_cast<int>(m_rows.size()); }
    // The row at that index (0 is the header), or null.
    RDB_TABLE_ROW* get_row(int index) const;
    // Removes and deletes the row at that index; false when there is none.
    bool remove_row(int index);
    // The first row whose first element's text is the given one, or null.
    RDB_TABLE_ROW* find_row(const std::string& first_cell) const;

    // The rows in order; a caller may reorder them (the header stays the caller's to keep first).
    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }

private:
    void take_row(RDB_TABLE_ROW* row, bool at_top);

    ROW_LIST m_rows;
};

// A histogram chart: the first row holds the x and y axis titles, every further row one bar (a label
// and an integer value).
class PLATFORM_EXPORT RDB_CHART_TABLE_OBJECT : public RDB_TABLE_OBJECT {
public:
    RDB_CHART_TABLE_OBJECT(std::string name, int bins);

    using RDB_TABLE_OBJECT::add_row;
    // Appends the bar (label, value).
    void add_row(const std::string& label, int value);
    int get_number_of_bins() const { return m_bins; }

private:
    int m_bins;
};

// A summary panel: name-value rows without a header row.
class PLATFORM_EXPORT RDB_SUMMARY_OBJECT : public RDB_TABLE_OBJECT {
public:
    explicit RDB_SUMMARY_OBJECT(std::string name);

    int get_type() const override { return 7; }
};

// A new empty table; the caller owns it.
PLATFORM_EXPORT RDB_TABLE_OBJECT* rdb_create_table(const std::string& name);
// A new row of one string element per text, in order; the caller owns it until a table takes it.
PLATFORM_EXPORT RDB_TABLE_ROW* rdb_create_row(const std::vector<std::string>& texts);
// A new empty summary; the caller owns it.
PLATFORM_EXPORT RDB_SUMMARY_OBJECT* rdb_create_summary_object(const std::string& name);

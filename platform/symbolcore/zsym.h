// Interned symbols and hierarchical paths of symbols. A symbol is one text kept once per process; two
// symbols are equal exactly when they are the same text, and comparing them compares two pointers. The
// null symbol has no text (cname gives "").
#pragma once

#include "platform_export.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PLATFORM_EXPORT ZSYM {
public:
    ZSYM() = default;
    // Interns the text; an empty text is an ordinary symbol, not the null one.
    explicit ZSYM(std::string_view text);
    explicit ZSYM(const char* text);
    // The symbol of a text if it was interned before; the null symbol otherwise (interns nothing).
    static ZSYM find(std::string_view text);

    bool is_null() const { return m_text == nullptr; }
    // "" for the null symbol.
    const char* cname() const;
    const std::string& str() const;

    bool operator==(const ZSYM& other) const { return m_text == other.m_text; }
    bool operator!=(const ZSYM& other) const { return m_text != other.m_text; }
    // Orders by text, so sorted containers of symbols are deterministic across runs.
    bool operator<(const ZSYM& other) const;

    std::size_t hash() const { return std::hash<const void*>()(m_text); }

private:
    const std::string* m_text = nullptr;
};

namespace std {
template <> struct hash<ZSYM> {
    std::size_t operator()(const ZSYM& symbol) const { return symbol.hash(); }
};
} // namespace std

// A hierarchical path: the symbols from the top down. Its own symbol is the last one.
class PLATFORM_EXPORT ZSYM_HPATH {
public:
    ZSYM_HPATH() = default;
    explicit ZSYM_HPATH(std::vector<ZSYM> symbols) : m_symbols(std::move(symbols)) {}
    // Splits a path text at the separator '|'; empty components are dropped.
    static ZSYM_HPATH from_text(std::string_view text);

    // The path text: the prefix, then the components joined by '|'. With full false, the own symbol's
    // text alone (after the prefix).
    std::string get_path(const char* prefix, bool full) const;
    // The null symbol for an empty path.
    ZSYM get_symbol() const { return m_symbols.empty() ? ZSYM() : m_symbols.back(); }
    const std::vector<ZSYM>& symbols() const { return m_symbols; }
    bool empty() const { return m_symbols.empty(); }

    bool operator==(const ZSYM_HPATH& other) const { return m_symbols == other.m_symbols; }
    bool operator!=(const ZSYM_HPATH& other) const { return !(*this == other); }

private:
    std::vector<ZSYM> m_symbols;
};

// The block configuration model's names: a symbol and a path of symbols.
class PLATFORM_EXPORT BCM_SYMBOL {
public:
    BCM_SYMBOL() = default;
    explicit BCM_SYMBOL(const ZSYM& symbol) : m_symbol(symbol) {}
    const ZSYM& get_zsym() const { return m_symbol; }
    operator const ZSYM&() const { return m_symbol; }
    bool is_null() const { return m_symbol.is_null(); }
    const char* cname() const { return m_symbol.cname(); }
    bool operator==(const BCM_SYMBOL& other) const { return m_symbol == other.m_symbol; }
    bool operator!=(const BCM_SYMBOL& other) const { return m_symbol != other.m_symbol; }
    bool operator<(const BCM_SYMBOL& other) const { return m_symbol < other.m_symbol; }

private:
    ZSYM m_symbol;
};

using BCM_HPATH = ZSYM_HPATH;

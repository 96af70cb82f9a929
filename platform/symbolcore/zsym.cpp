#include "symbolcore/zsym.h"

#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// The interned texts live for the process: a symbol is a pointer into this set, so the set never
// forgets a text (the standard's node-based set keeps each element's address stable).
struct INTERN_TABLE {
    std::mutex lock;
    std::unordered_set<std::string> texts;
};

INTERN_TABLE& table() {
    static INTERN_TABLE* s_table = new INTERN_TABLE; // never destroyed: symbols outlive static destructors
    return *s_table;
}

const std::string& empty_text() {
    static const std::string s_empty;
    return s_empty;
}

} // namespace

ZSYM::ZSYM(std::string_view text) {
    INTERN_TABLE& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    m_text = &*t.texts.emplace(text).first;
}

ZSYM::ZSYM(const char* text) : ZSYM(std::string_view(text ? text : "")) {}

ZSYM ZSYM::find(std::string_view text) {
    INTERN_TABLE& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto found = t.texts.find(std::string(text));
    ZSYM symbol;
    if (found != t.texts.end())
        symbol.m_text = &*found;
    return symbol;
}

const char* ZSYM::cname() const {
    return m_text ? m_text->c_str() : "";
}

const std::string& ZSYM::str() const {
    return m_text ? *m_text : empty_text();
}

bool ZSYM::operator<(const ZSYM& other) const {
    if (m_text == other.m_text)
        return false;
    if (!m_text || !other.m_text)
        return m_text == nullptr;
    return *m_text < *other.m_text;
}

ZSYM_HPATH ZSYM_HPATH::from_text(std::string_view text) {
    std::vector<ZSYM> symbols;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos)
            bar = text.size();
        if (bar > start)
            symbols.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return ZSYM_HPATH(std::move(symbols));
}

std::string ZSYM_HPATH::get_path(const char* prefix, bool full) const {
    std::string path = prefix ? prefix : "";
    if (!full) {
        path += get_symbol().str();
        return path;
    }
    for (std::size_t i = 0; i < m_symbols.size(); ++i) {
        if (i)
            path += '|';
        path += m_symbols[i].str();
    }
    return path;
}

#include "asm2_pattern_set.h"

#include "asm2_common.h"

#include <climits>

ASM2_IMATCH::~ASM2_IMATCH() = default;
ASM2_IACTION::~ASM2_IACTION() = default;
ASM2_ITOKENIZER::~ASM2_ITOKENIZER() = default;
ASM2_ITOKENIZER_MAP::~ASM2_ITOKENIZER_MAP() = default;
ASM2_IPATTERN::~ASM2_IPATTERN() = default;
ASM2_IPATTERN_SET::~ASM2_IPATTERN_SET() = default;

void ASM2_IMATCH::reset() {
    length = -1;
    strings.clear();
    integers.clear();
}

void ASM2_TOKENIZER_INTEGER::tokenize(const char*& cursor, ASM2_IMATCH& match) const {
    const char* start = cursor;
    long long value = 0;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor)
        if (value <= INT_MAX)
            value = value * 10 + (*cursor - '0');
    if (cursor == start) {
        match.length = -1;
        return;
    }
    match.strings.emplace_back();
    match.integers.push_back(value > INT_MAX ? INT_MAX : static_cast<std::int32_t>(value));
}

void ASM2_TOKENIZER_ALL::tokenize(const char*& cursor, ASM2_IMATCH& match) const {
    const char* start = cursor;
    while (*cursor != '\0')
        ++cursor;
    match.strings.emplace_back(start, cursor);
    match.integers.push_back(-1);
}

void ASM2_TOKENIZER_ALL_BUT_SLASH::tokenize(const char*& cursor, ASM2_IMATCH& match) const {
    const char* start = cursor;
    while (*cursor != '\0' && *cursor != '/')
        ++cursor;
    match.strings.emplace_back(start, cursor);
    match.integers.push_back(-1);
}

void ASM2_TOKENIZER_MAP::add_tokenizer(ASM2_ITOKENIZER& tokenizer) {
    m_tokenizers[static_cast<signed char>(tokenizer.get_code())] = &tokenizer;
}

void ASM2_TOKENIZER_MAP::match(const char* text, ASM2_IPATTERN& pattern) const {
    ASM2_IMATCH& result = pattern.get_match();
    const std::string& form = pattern.get_pattern();
    const char* t = text != nullptr ? text : "";
    const char* p = form.c_str();
    if (*t == '\0') {
        if (*p == '\0')
            result.length = 0;
        return;
    }
    // 0 while the walk holds; a token that fails sets -1.
    result.length = 0;
    while (*t != '\0') {
        if (*p == '\0') {
            result.length = -1;
            return;
        }
        if (*p == '~') {
            auto found =
                p[1] != '\0' ? m_tokenizers.find(static_cast<signed char>(p[1])) : m_tokenizers.end();
            if (found == m_tokenizers.end())
                ASM2_ERROR("Illegal Pattern: " + form);
            found->second->tokenize(t, result);
            if (result.length == -1)
                return;
            p += 2;
            continue;
        }
        if (*t != *p) {
            result.length = -1;
            return;
        }
        ++t;
        ++p;
    }
    result.length = *p == '\0' ? static_cast<std::int32_t>(t - text) : -1;
}

ASM2_DTOKENIZER_MAP::ASM2_DTOKENIZER_MAP() {
    add_tokenizer(m_integer);
    add_tokenizer(m_all);
    add_tokenizer(m_all_but_slash);
}

namespace {
const ASM2_DTOKENIZER_MAP s_dtokenizer_map;
} // namespace

const ASM2_DTOKENIZER_MAP& asm2_get_dtokenizer_map() {
    return s_dtokenizer_map;
}

void ASM2_PATTERN_SET::add_pattern(const char* text, ASM2_IACTION* action) {
    m_patterns.emplace_back(text, action, &asm2_get_dtokenizer_map());
}

bool ASM2_PATTERN_SET::match(const char* query) {
    ASM2_PATTERN* best = nullptr;
    std::int32_t best_length = -1;
    for (ASM2_PATTERN& pattern : m_patterns) {
        pattern.get_match().reset();
        pattern.get_tokenizers()->match(query, pattern);
        if (pattern.get_match().length > best_length) {
            best = &pattern;
            best_length = pattern.get_match().length;
        }
    }
    if (best != nullptr) {
        if (best->get_action() != nullptr)
            best->get_action()->run(best->get_match());
        return true;
    }
    if (m_default != nullptr) {
        ASM2_MATCH none;
        m_default->run(none);
    }
    return false;
}

ASM2_IPATTERN_SET* asm2_create_pattern_set() {
    return new ASM2_PATTERN_SET;
}

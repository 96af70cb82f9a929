// A small text-matching engine: patterns of literal characters and typed tokens ("~I" a decimal integer,
// "~S" a path segment up to the next '/', "~A" the rest of the text), each bound to an action, kept in a
// set in the order they were added. Matching a query runs every pattern over the whole text and hands the
// captures of the first pattern that consumes it completely to that pattern's action; a query that fits
// no pattern runs the set's no-match action.
#pragma once

#include "bitsnext_export.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The captures of one pattern: capture i is (strings[i], integers[i]); an integer token captures "" and
// its value, a text token its text and -1. length -1 means no match.
class BITSNEXT_EXPORT ASM2_IMATCH {
public:
    virtual ~ASM2_IMATCH();
    // Length -1, no captures.
    void reset();

    std::int32_t length = -1;
    std::vector<std::string> strings;
    std::vector<std::int32_t> integers;
};

class BITSNEXT_EXPORT ASM2_MATCH final : public ASM2_IMATCH {
public:
    ASM2_MATCH() = default;
};

class BITSNEXT_EXPORT ASM2_IACTION {
public:
    virtual ~ASM2_IACTION();
    virtual void run(ASM2_IMATCH& match) = 0;
};

class BITSNEXT_EXPORT ASM2_ITOKENIZER {
public:
    virtual ~ASM2_ITOKENIZER();
    // The character after '~' that selects the tokenizer.
    virtual char get_code() const = 0;
    // Consumes characters at the cursor (advancing it) and records a capture, or marks the match failed.
    virtual void tokenize(const char*& cursor, ASM2_IMATCH& match) const = 0;
};

// The longest run of decimal digits; none fails the match. A run beyond the 32-bit range saturates.
class BITSNEXT_EXPORT ASM2_TOKENIZER_INTEGER final : public ASM2_ITOKENIZER {
public:
    char get_code() const override { return 'I'; }
    void tokenize(const char*& cursor, ASM2_IMATCH& match) const override;
};

// Everything up to the end of the query.
class BITSNEXT_EXPORT ASM2_TOKENIZER_ALL final : public ASM2_ITOKENIZER {
public:
    char get_code() const override { return 'A'; }
    void tokenize(const char*& cursor, ASM2_IMATCH& match) const override;
};

// Everything up to the next '/' (not consumed) or the end; may be empty.
class BITSNEXT_EXPORT ASM2_TOKENIZER_ALL_BUT_SLASH final : public ASM2_ITOKENIZER {
public:
    char get_code() const override { return 'S'; }
    void tokenize(const char*& cursor, ASM2_IMATCH& match) const override;
};

class ASM2_IPATTERN;

class BITSNEXT_EXPORT ASM2_ITOKENIZER_MAP {
public:
    virtual ~ASM2_ITOKENIZER_MAP();
    // Matches one pattern against the whole text; the result is left in the pattern's match, which the
    // caller has reset.
    virtual void match(const char* text, ASM2_IPATTERN& pattern) const = 0;
};

class BITSNEXT_EXPORT ASM2_TOKENIZER_MAP : public ASM2_ITOKENIZER_MAP {
public:
    // Inserted under the tokenizer's code, replacing one with the same code (not owned).
    void add_tokenizer(ASM2_ITOKENIZER& tokenizer);
    void match(const char* text, ASM2_IPATTERN& pattern) const override;

private:
    std::map<signed char, ASM2_ITOKENIZER*> m_tokenizers;
};

// The map with the three tokenizers of its own: integer, all, all-but-slash.
class BITSNEXT_EXPORT ASM2_DTOKENIZER_MAP final : public ASM2_TOKENIZER_MAP {
public:
    ASM2_DTOKENIZER_MAP();
    ASM2_DTOKENIZER_MAP(const ASM2_DTOKENIZER_MAP&) = delete;
    ASM2_DTOKENIZER_MAP& operator=(const ASM2_DTOKENIZER_MAP&) = delete;

private:
    ASM2_TOKENIZER_INTEGER m_integer;
    ASM2_TOKENIZER_ALL m_all;
    ASM2_TOKENIZER_ALL_BUT_SLASH m_all_but_slash;
};

// The process-wide tokenizer map every pattern uses.
BITSNEXT_EXPORT const ASM2_DTOKENIZER_MAP& asm2_get_dtokenizer_map();

class BITSNEXT_EXPORT ASM2_IPATTERN {
public:
    virtual ~ASM2_IPATTERN();
    virtual const std::string& get_pattern() const = 0;
    virtual ASM2_IMATCH& get_match() = 0;
};

class BITSNEXT_EXPORT ASM2_PATTERN final : public ASM2_IPATTERN {
public:
    ASM2_PATTERN(const char* text, ASM2_IACTION* action, const ASM2_ITOKENIZER_MAP* tokenizers)
        : m_pattern(text != nullptr ? text : ""), m_action(action), m_tokenizers(tokenizers) {}
    const std::string& get_pattern() const override { return m_pattern; }
    ASM2_IMATCH& get_match() override { return m_match; }
    ASM2_IACTION* get_action() const { return m_action; }
    const ASM2_ITOKENIZER_MAP* get_tokenizers() const { return m_tokenizers; }

private:
    ASM2_MATCH m_match;
    std::string m_pattern;
    ASM2_IACTION* m_action;
    const ASM2_ITOKENIZER_MAP* m_tokenizers;
};

class BITSNEXT_EXPORT ASM2_IPATTERN_SET {
public:
    virtual ~ASM2_IPATTERN_SET();
    // Nothing is checked here: a malformed pattern shows when a query reaches its bad token.
    virtual void add_pattern(const char* text, ASM2_IACTION* action) = 0;
    // The action run when no pattern matches (null: none). Not owned.
    virtual void set_default_action(ASM2_IACTION* action) = 0;
    // True when a pattern matched (its action has run); false otherwise (the no-match action has run).
    virtual bool match(const char* query) = 0;
};

class BITSNEXT_EXPORT ASM2_PATTERN_SET final : public ASM2_IPATTERN_SET {
public:
    void add_pattern(const char* text, ASM2_IACTION* action) override;
    void set_default_action(ASM2_IACTION* action) override { m_default = action; }
    bool match(const char* query) override;

private:
    ASM2_IACTION* m_default = nullptr;
    std::vector<ASM2_PATTERN> m_patterns;
};

// A new set owned by the caller.
BITSNEXT_EXPORT ASM2_IPATTERN_SET* asm2_create_pattern_set();

// Splits a text into tokens at any of a set of delimiter characters.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT ZTL_TOKENIZER {
public:
    // keep_empty_tokens: an empty text between two delimiters (or at either end) is a token of its own;
    // otherwise runs of delimiters count as one. The stand-in splits plainly: quoting, escaping and
    // keeping the delimiters are not supported, and asking for them is an internal error.
    ZTL_TOKENIZER(const std::string& delimiters, bool keep_empty_tokens, const std::string& open_quotes,
                  const std::string& close_quotes, const std::string& escapes, bool keep_delimiters);

    // Appends the tokens of text to out, in order; an empty text has none.
    void tokenize(const std::string& text, std::vector<std::string>& out) const;

private:
    std::string m_delimiters;
    bool m_keep_empty_tokens;
};

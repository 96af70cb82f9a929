#include "containers/ztl_tokenizer.h"

#include "msgcore/msg_internal_error.h"

ZTL_TOKENIZER::ZTL_TOKENIZER(const std::string& delimiters, bool keep_empty_tokens,
                             const std::string& open_quotes, const std::string& close_quotes,
                             const std::string& escapes, bool keep_delimiters)
    : m_delimiters(delimiters), m_keep_empty_tokens(keep_empty_tokens) {
    ZEN_CHECK(open_quotes.empty() && close_quotes.empty() && escapes.empty() && !keep_delimiters, "ZTL");
}

void ZTL_TOKENIZER::tokenize(const std::string& text, std::vector<std::string>& out) const {
    if (text.empty())
        return;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find_first_of(m_delimiters, start);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start || m_keep_empty_tokens)
            out.push_back(text.substr(start, stop - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

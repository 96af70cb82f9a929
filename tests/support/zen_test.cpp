#include "zen_test.h"

#include "settingsfile/cfg_settings.h"
#include "standin/standin_reset.h"

#include <stdexcept>

namespace zen_test {

std::optional<MSG_INTERNAL_ERROR_EXCEPTION> catch_internal_error(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        return e;
    }
    return std::nullopt;
}

::testing::AssertionResult raises_internal_error(const std::function<void()>& fn, const std::string& text,
                                                 const std::string& tag) {
    auto error = catch_internal_error(fn);
    if (!error)
        return ::testing::AssertionFailure() << "no internal error was raised (expected \"" << text << "\")";
    if (error->text() != text || error->tag() != tag)
        return ::testing::AssertionFailure() << "internal error \"" << error->text() << "\" [" << error->tag()
                                             << "], expected \"" << text << "\" [" << tag << "]";
    return ::testing::AssertionSuccess();
}

std::string refusal_of(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
    return "";
}

std::vector<MSG_LOG_ENTRY> take_posts() {
    std::vector<MSG_LOG_ENTRY> posts = MSG_LOG::posts();
    MSG_LOG::clear();
    return posts;
}

std::vector<unsigned> posted_ids() {
    std::vector<unsigned> ids;
    for (const auto& post : MSG_LOG::posts())
        ids.push_back(post.id);
    return ids;
}

std::vector<std::string> debug_lines_of(const std::string& tag) {
    std::vector<std::string> lines;
    for (const auto& line : MSG_LOG::debug_lines())
        if (line.tag == tag)
            lines.push_back(line.text);
    return lines;
}

SCOPED_SWITCH::SCOPED_SWITCH(const std::string& name, const std::string& value)
    : m_name(name), m_had_value(cfg_has_value(name.c_str())) {
    if (m_had_value)
        m_old_value = cfg_get_value(name.c_str());
    cfg_set_value(name.c_str(), value.c_str());
}

SCOPED_SWITCH::~SCOPED_SWITCH() {
    if (m_had_value)
        cfg_set_value(m_name.c_str(), m_old_value.c_str());
    else
        cfg_unset_value(m_name.c_str());
}

void STANDIN_TEST::SetUp() { standin_reset_all(); }

void STANDIN_TEST::TearDown() { standin_reset_all(); }

} // namespace zen_test

#include "msgcore/msg_internal_error.h"

#include "msgcore/msg_log_state.h"

#include <utility>

MSG_INTERNAL_ERROR_EXCEPTION::MSG_INTERNAL_ERROR_EXCEPTION(std::string text, std::string tag, std::string file,
                                                           int line)
    : m_text(std::move(text)), m_tag(std::move(tag)), m_file(std::move(file)), m_line(line) {}

void MSG_INTERNAL_ERROR::report(const char* text, const char* tag, const char* file, int line) {
    throw MSG_INTERNAL_ERROR_EXCEPTION(text ? text : "", tag ? tag : "", file ? file : "", line);
}

void MSG_INTERNAL_ERROR::report_and_continue(const char* text, const char* tag, const char* file, int line) {
    msg_log_note_continued_internal_error(text ? text : "", tag ? tag : "", file ? file : "", line);
}

std::string msg_format_internal_error(const std::string& text, const std::string& tag) {
    return "Internal Error: " + text + (tag.empty() ? std::string() : " (" + tag + ")");
}

std::string msg_format_internal_error(const MSG_INTERNAL_ERROR_EXCEPTION& error) {
    return msg_format_internal_error(error.text(), error.tag());
}

// Internal errors: a failed consistency check of the system. They never return.
#pragma once

#include "platform_export.h"

#include <exception>
#include <string>

// Carried by every internal error; hosts and the Tcl glue catch it at their boundary.
class PLATFORM_EXPORT MSG_INTERNAL_ERROR_EXCEPTION : public std::exception {
public:
    MSG_INTERNAL_ERROR_EXCEPTION(std::string text, std::string tag, std::string file, int line);

    const char* what() const noexcept override { return m_text.c_str(); }
    const std::string& text() const { return m_text; }
    const std::string& tag() const { return m_tag; }
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

private:
    std::string m_text;
    std::string m_tag;
    std::string m_file;
    int m_line;
};

class PLATFORM_EXPORT MSG_INTERNAL_ERROR {
public:
    // Stops the run: throws MSG_INTERNAL_ERROR_EXCEPTION. The text is shown as it is, never as a format.
    [[noreturn]] static void report(const char* text, const char* tag, const char* file, int line);

    // The one non-stopping form, for checks after which assembling must go on: the error is recorded in
    // the message log and shown, and the call returns.
    static void report_and_continue(const char* text, const char* tag, const char* file, int line);
};

// How an internal error reads where it reaches the user: "Internal Error: <text> (<tag>)", without the
// parenthesis when there is no tag (an exception that is not an internal error).
PLATFORM_EXPORT std::string msg_format_internal_error(const std::string& text, const std::string& tag);
PLATFORM_EXPORT std::string msg_format_internal_error(const MSG_INTERNAL_ERROR_EXCEPTION& error);

// Checks a condition and reports its text as the internal error when it fails.
#define ZEN_CHECK(cond, tag)                                                                                 \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report(#cond, (tag), __FILE__, __LINE__);                                    \
    } while (0)

// Reports a fixed text as the internal error.
#define ZEN_INTERNAL_ERROR(text, tag) MSG_INTERNAL_ERROR::report((text), (tag), __FILE__, __LINE__)

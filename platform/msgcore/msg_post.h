// User messages: registered ids with post types, message objects built by per-id factories, and the
// message log that records every post.
#pragma once

#include "platform_export.h"

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

enum MSG_POST_TYPE { MSG_POST_TYPE_ERROR = 0, MSG_POST_TYPE_INFO = 1, MSG_POST_TYPE_WARNING = 2 };

// Where a message goes; the stand-in keeps one default report with a mode flag.
class PLATFORM_EXPORT MSG_REPORT {
public:
    void set_mode(bool on) { m_mode = on; }
    bool get_mode() const { return m_mode; }

private:
    bool m_mode = false;
};

PLATFORM_EXPORT MSG_REPORT* msg_get_default_report();

class PLATFORM_EXPORT MSG_BASE {
public:
    virtual ~MSG_BASE();
    virtual void set_id(unsigned id);
    virtual void set_severity_level(int level);

    // Fills the message from its literal "text/Xname": %n!s! takes a const char*, %n!d! an int, numbered
    // from 1 in argument order and usable in any order in the text.
    void fill_args(const char* literal, ...);
    void vfill_args(const char* literal, va_list args);

    unsigned get_id() const { return m_id; }
    int get_severity_level() const { return m_severity_level; }
    const std::string& get_text() const { return m_text; }
    const std::string& get_name() const { return m_name; }

protected:
    unsigned m_id = 0;
    int m_severity_level = -1;
    std::string m_text;
    std::string m_name;
};

class PLATFORM_EXPORT MSG_POST : public MSG_BASE {
public:
    explicit MSG_POST(MSG_POST_TYPE type, MSG_REPORT* report = nullptr);
    ~MSG_POST() override;
    MSG_POST(const MSG_POST&) = delete;
    MSG_POST& operator=(const MSG_POST&) = delete;

    // Adds a sub-message, which then belongs to this message.
    virtual void add_msg(MSG_POST* sub);
    // Records the message (with its sub-messages) in the log and prints it; true when something posted.
    virtual bool post();

    void set_hierarchy_path(const std::string& path) { m_hierarchy_path = path; }
    void set_report(MSG_REPORT* report) { m_report = report; }

    MSG_POST_TYPE get_type() const { return m_type; }
    const std::string& get_hierarchy_path() const { return m_hierarchy_path; }
    const std::vector<MSG_POST*>& get_sub_messages() const { return m_subs; }
    virtual bool is_null() const { return false; }

private:
    MSG_POST_TYPE m_type;
    MSG_REPORT* m_report;
    std::string m_hierarchy_path;
    std::vector<MSG_POST*> m_subs;
};

class PLATFORM_EXPORT MSG_E : public MSG_POST {
public:
    explicit MSG_E(MSG_REPORT* report = nullptr) : MSG_POST(MSG_POST_TYPE_ERROR, report) {}
};

class PLATFORM_EXPORT MSG_W : public MSG_POST {
public:
    explicit MSG_W(MSG_REPORT* report = nullptr) : MSG_POST(MSG_POST_TYPE_WARNING, report) {}
};

class PLATFORM_EXPORT MSG_I : public MSG_POST {
public:
    explicit MSG_I(MSG_REPORT* report = nullptr) : MSG_POST(MSG_POST_TYPE_INFO, report) {}
};

// The suppressed forms: no text, no id; posting them shows nothing.
class PLATFORM_EXPORT MSG_W_NULL : public MSG_POST {
public:
    MSG_W_NULL() : MSG_POST(MSG_POST_TYPE_WARNING) {}
    bool post() override;
    bool is_null() const override { return true; }
};

class PLATFORM_EXPORT MSG_I_NULL : public MSG_POST {
public:
    MSG_I_NULL() : MSG_POST(MSG_POST_TYPE_INFO) {}
    bool post() override;
    bool is_null() const override { return true; }
};

// Registers a library's message ids with their post types for the life of the library.
class PLATFORM_EXPORT MSG_ID_REGISTRAR {
public:
    MSG_ID_REGISTRAR(const unsigned* ids, const MSG_POST_TYPE* types, size_t count);
    ~MSG_ID_REGISTRAR();
    MSG_ID_REGISTRAR(const MSG_ID_REGISTRAR&) = delete;
    MSG_ID_REGISTRAR& operator=(const MSG_ID_REGISTRAR&) = delete;

private:
    std::vector<unsigned> m_ids;
};

// The registered post type of an id; false when the id is not registered.
PLATFORM_EXPORT bool msg_get_registered_post_type(unsigned id, MSG_POST_TYPE* type);

// Which information and warning ids the user has suppressed.
class PLATFORM_EXPORT MSG_INDEX {
public:
    static MSG_INDEX* get_default_index();

    bool is_suppressed(unsigned id) const;
    void set_suppressed(unsigned id, bool suppressed);
    void clear();
    int query_count() const { return m_queries; }

private:
    std::vector<unsigned> m_suppressed;
    mutable int m_queries = 0;
};

// The debug channel: one line per call, recorded with its module tag; printed when its level is at most
// the print level (0 by default: nothing is printed).
PLATFORM_EXPORT bool msg_local_vdebug(const char* tag, int level, const char* format, va_list args);
PLATFORM_EXPORT bool msg_local_debug(const char* tag, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
PLATFORM_EXPORT void msg_set_debug_print_level(int level);
// A debug line recorded as msg_local_debug records it, that the console shows whatever the print level
// (a run's closing line).
PLATFORM_EXPORT void msg_local_debug_shown(const char* tag, int level, const char* text);
// Prints one line on the console (nothing without one); not recorded.
PLATFORM_EXPORT void msg_print_console_line(const std::string& line);

// One posted message as the log keeps it.
struct MSG_LOG_ENTRY {
    unsigned id = 0;
    MSG_POST_TYPE type = MSG_POST_TYPE_ERROR;
    int severity_level = -1;
    std::string text;
    std::string name;
    std::string hierarchy_path;
    std::vector<MSG_LOG_ENTRY> sub_messages;
};

struct MSG_DEBUG_LINE {
    std::string tag;
    int level = 0;
    std::string text;
};

// The process's message log, read by tests and hosts.
class PLATFORM_EXPORT MSG_LOG {
public:
    static const std::vector<MSG_LOG_ENTRY>& posts();
    static const std::vector<MSG_DEBUG_LINE>& debug_lines();
    // Internal errors reported through the non-stopping form.
    static const std::vector<std::string>& continued_internal_errors();
    // Posted errors, counting sub-messages of type error too.
    static int error_count();
    static void clear();
    // Where posted messages and shown debug lines are printed (standard output by default).
    static void set_console(std::ostream* out);
    static std::ostream* console();
};

// Listeners of the log: each is called with every message posted while it is added, once the message is
// recorded (after the console shows it), in the order added. A listener must not post.
using MSG_POST_LISTENER = std::function<void(const MSG_LOG_ENTRY&)>;
// Adds a listener; the number returned removes it again.
PLATFORM_EXPORT int msg_add_post_listener(MSG_POST_LISTENER listener);
PLATFORM_EXPORT void msg_remove_post_listener(int id);

// The console form of a posted message: "Error (119000): text", sub-messages indented below it.
PLATFORM_EXPORT std::string msg_format_for_console(const MSG_LOG_ENTRY& entry, int depth = 0);

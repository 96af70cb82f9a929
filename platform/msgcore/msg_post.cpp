#include "msgcore/msg_post.h"

#include "filecore/fio_json.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_log_state.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace {

struct LOG_STATE {
    std::vector<MSG_LOG_ENTRY> posts;
    std::vector<MSG_DEBUG_LINE> debug;
    std::vector<std::string> continued;
    int errors = 0;
    int print_level = 0;
    std::ostream* console = &std::cout;
    std::vector<std::pair<int, MSG_POST_LISTENER>> listeners;
    int next_listener = 1;
};

LOG_STATE& state() {
    static LOG_STATE s_state;
    return s_state;
}

// id -> (post type, number of registrars holding it)
std::map<unsigned, std::pair<MSG_POST_TYPE, int>>& registry() {
    static std::map<unsigned, std::pair<MSG_POST_TYPE, int>> s_registry;
    return s_registry;
}

struct PLACEHOLDER {
    std::size_t pos;
    std::size_t len;
    int index;
    char kind;
};

// Finds "%n!s!" and "%n!d!" in text.
std::vector<PLACEHOLDER> find_placeholders(const std::string& text) {
    std::vector<PLACEHOLDER> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        std::size_t j = i + 1;
        int index = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && index < 1000)
            index = index * 10 + (text[j++] - '0');
        if (j == i + 1 || index == 0 || j + 2 >= text.size() || text[j] != '!' || text[j + 2] != '!')
            continue;
        char kind = text[j + 1];
        if (kind != 's' && kind != 'd')
            continue;
        found.push_back({i, j + 3 - i, index, kind});
        i = j + 2;
    }
    return found;
}

void check_registered(const MSG_POST& msg) {
    auto it = registry().find(msg.get_id());
    if (it == registry().end()) {
        std::string text = "Message id " + std::to_string(msg.get_id()) + " is not registered";
        MSG_INTERNAL_ERROR::report(text.c_str(), "MSG", __FILE__, __LINE__);
    }
    if (it->second.first != msg.get_type()) {
        std::string text = "Message id " + std::to_string(msg.get_id()) + " is posted with another post type";
        MSG_INTERNAL_ERROR::report(text.c_str(), "MSG", __FILE__, __LINE__);
    }
}

MSG_LOG_ENTRY make_entry(const MSG_POST& msg) {
    check_registered(msg);
    MSG_LOG_ENTRY entry;
    entry.id = msg.get_id();
    entry.type = msg.get_type();
    entry.severity_level = msg.get_severity_level();
    entry.text = msg.get_text();
    entry.name = msg.get_name();
    entry.hierarchy_path = msg.get_hierarchy_path();
    for (const MSG_POST* sub : msg.get_sub_messages())
        if (!sub->is_null())
            entry.sub_messages.push_back(make_entry(*sub));
    return entry;
}

int count_errors(const MSG_LOG_ENTRY& entry) {
    int n = entry.type == MSG_POST_TYPE_ERROR ? 1 : 0;
    for (const auto& sub : entry.sub_messages)
        n += count_errors(sub);
    return n;
}

void reset_log() {
    LOG_STATE& s = state();
    s.posts.clear();
    s.debug.clear();
    s.continued.clear();
    s.errors = 0;
    s.print_level = 0;
    MSG_INDEX::get_default_index()->clear();
    msg_get_default_report()->set_mode(false);
}

const bool s_reset_registered = standin_register_reset("msgcore", reset_log);

} // namespace

void msg_log_record_post(MSG_LOG_ENTRY entry) {
    LOG_STATE& s = state();
    s.errors += count_errors(entry);
    if (s.console != nullptr)
        *s.console << msg_format_for_console(entry) << std::flush;
    s.posts.push_back(std::move(entry));
    // A copy of the list: a listener may remove itself.
    const auto listeners = s.listeners;
    for (const auto& listener : listeners)
        listener.second(s.posts.back());
}

void msg_log_note_continued_internal_error(const std::string& text, const std::string& tag,
                                           const std::string& file, int line) {
    LOG_STATE& s = state();
    s.continued.push_back(text);
    if (s.console != nullptr)
        *s.console << "Internal Error: " << text << " (" << tag << ", " << file << ":" << line << ")\n"
                   << std::flush;
}

// ---- MSG_REPORT ----

MSG_REPORT* msg_get_default_report() {
    static MSG_REPORT s_report;
    return &s_report;
}

// ---- MSG_BASE ----

MSG_BASE::~MSG_BASE() = default;

void MSG_BASE::set_id(unsigned id) { m_id = id; }

void MSG_BASE::set_severity_level(int level) { m_severity_level = level; }

void MSG_BASE::fill_args(const char* literal, ...) {
    va_list args;
    va_start(args, literal);
    vfill_args(literal, args);
    va_end(args);
}

void MSG_BASE::vfill_args(const char* literal, va_list args) {
    std::string all = literal ? literal : "";
    std::size_t slash = all.rfind('/');
    std::string text = slash == std::string::npos ? all : all.substr(0, slash);
    m_name = slash == std::string::npos ? std::string() : all.substr(slash + 1);

    // The arguments are typed from the literal before any is read.
    std::vector<PLACEHOLDER> holders = find_placeholders(text);
    int max_index = 0;
    for (const auto& h : holders)
        max_index = std::max(max_index, h.index);
    std::vector<char> kinds(max_index + 1, 0);
    for (const auto& h : holders)
        if (kinds[h.index] == 0)
            kinds[h.index] = h.kind;
    std::vector<std::string> values(max_index + 1);
    for (int i = 1; i <= max_index; ++i) {
        if (kinds[i] == 'd') {
            values[i] = std::to_string(va_arg(args, int));
        } else {
            // A text argument; an argument the text never names is passed over as a pointer-sized value.
            const char* s = va_arg(args, const char*);
            values[i] = s ? s : "";
        }
    }

    std::string out;
    std::size_t at = 0;
    for (const auto& h : holders) {
        out.append(text, at, h.pos - at);
        out += values[h.index];
        at = h.pos + h.len;
    }
    out.append(text, at, std::string::npos);
    m_text = out;
}

// ---- MSG_POST ----

MSG_POST::MSG_POST(MSG_POST_TYPE type, MSG_REPORT* report) : m_type(type), m_report(report) {}

MSG_POST::~MSG_POST() {
    for (MSG_POST* sub : m_subs)
        delete sub;
}

void MSG_POST::add_msg(MSG_POST* sub) {
    if (sub != nullptr)
        m_subs.push_back(sub);
}

bool MSG_POST::post() {
    msg_log_record_post(make_entry(*this));
    return true;
}

bool MSG_W_NULL::post() { return false; }

bool MSG_I_NULL::post() { return false; }

// ---- MSG_ID_REGISTRAR ----

MSG_ID_REGISTRAR::MSG_ID_REGISTRAR(const unsigned* ids, const MSG_POST_TYPE* types, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        auto& slot = registry()[ids[i]];
        if (slot.second == 0)
            slot.first = types[i];
        else if (slot.first != types[i])
            MSG_INTERNAL_ERROR::report("Message id registered twice with different post types", "MSG", __FILE__,
                                       __LINE__);
        ++slot.second;
        m_ids.push_back(ids[i]);
    }
}

MSG_ID_REGISTRAR::~MSG_ID_REGISTRAR() {
    for (unsigned id : m_ids) {
        auto it = registry().find(id);
        if (it != registry().end() && --it->second.second == 0)
            registry().erase(it);
    }
}

bool msg_get_registered_post_type(unsigned id, MSG_POST_TYPE* type) {
    auto it = registry().find(id);
    if (it == registry().end())
        return false;
    if (type != nullptr)
        *type = it->second.first;
    return true;
}

// ---- MSG_INDEX ----

MSG_INDEX* MSG_INDEX::get_default_index() {
    static MSG_INDEX s_index;
    return &s_index;
}

bool MSG_INDEX::is_suppressed(unsigned id) const {
    ++m_queries;
    return std::find(m_suppressed.begin(), m_suppressed.end(), id) != m_suppressed.end();
}

void MSG_INDEX::set_suppressed(unsigned id, bool suppressed) {
    auto it = std::find(m_suppressed.begin(), m_suppressed.end(), id);
    if (suppressed && it == m_suppressed.end())
        m_suppressed.push_back(id);
    else if (!suppressed && it != m_suppressed.end())
        m_suppressed.erase(it);
}

void MSG_INDEX::clear() {
    m_suppressed.clear();
    m_queries = 0;
}

// ---- debug channel ----

bool msg_local_vdebug(const char* tag, int level, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format ? format : "", copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(&line[0], line.size() + 1, format, args);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    LOG_STATE& s = state();
    if (level <= s.print_level && s.console != nullptr)
        *s.console << line << "\n" << std::flush;
    s.debug.push_back({tag ? tag : "", level, line});
    return true;
}

bool msg_local_debug(const char* tag, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    bool result = msg_local_vdebug(tag, level, format, args);
    va_end(args);
    return result;
}

void msg_set_debug_print_level(int level) { state().print_level = level; }

void msg_local_debug_shown(const char* tag, int level, const char* text) {
    LOG_STATE& s = state();
    const std::string line = text != nullptr ? text : "";
    if (level > s.print_level)
        msg_print_console_line(line); // msg_local_debug prints it otherwise
    msg_local_debug(tag, level, "%s", line.c_str());
}

void msg_print_console_line(const std::string& line) {
    if (state().console != nullptr)
        *state().console << line << "\n" << std::flush;
}

// ---- MSG_LOG ----

const std::vector<MSG_LOG_ENTRY>& MSG_LOG::posts() { return state().posts; }

const std::vector<MSG_DEBUG_LINE>& MSG_LOG::debug_lines() { return state().debug; }

const std::vector<std::string>& MSG_LOG::continued_internal_errors() { return state().continued; }

int MSG_LOG::error_count() { return state().errors; }

void MSG_LOG::clear() { reset_log(); }

void MSG_LOG::set_console(std::ostream* out) { state().console = out; }

std::ostream* MSG_LOG::console() { return state().console; }

int msg_add_post_listener(MSG_POST_LISTENER listener) {
    LOG_STATE& s = state();
    const int id = s.next_listener++;
    if (listener)
        s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void msg_remove_post_listener(int id) {
    auto& listeners = state().listeners;
    auto same_id = [id](const std::pair<int, MSG_POST_LISTENER>& listener) { return listener.first == id; };
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), same_id), listeners.end());
}

std::string msg_format_for_console(const MSG_LOG_ENTRY& entry, int depth) {
    std::ostringstream out;
    // One line per message: a name in the text holding a line break or another control character is
    // written escaped, so that it cannot make a line of its own.
    out << std::string(static_cast<std::size_t>(depth) * 4, ' ') << msg_post_type_word(entry.type) << " (" << entry.id
        << "): " << fio_one_line(entry.text) << "\n";
    for (const auto& sub : entry.sub_messages)
        out << msg_format_for_console(sub, depth + 1);
    return out.str();
}

const char* msg_post_type_word(MSG_POST_TYPE type) {
    switch (type) {
    case MSG_POST_TYPE_ERROR:
        return "Error";
    case MSG_POST_TYPE_WARNING:
        return "Warning";
    case MSG_POST_TYPE_INFO:
        return "Info";
    }
    return "Message";
}

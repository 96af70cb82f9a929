#include "reportbase/rdb_writer.h"

#include "filecore/fio_output_file.h"
#include "msgcore/msg_post.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

namespace {

using STAMP = std::vector<std::pair<std::string, std::string>>;

std::mutex s_stamp_mutex;
std::map<std::string, STAMP>& stamps() {
    static std::map<std::string, STAMP> s_stamps;
    return s_stamps;
}

// The stamp of a registered report's revision; empty when it has none.
STAMP stamp_of(const RDB_REPORT* report) {
    if (report == nullptr || !report->is_registered())
        return STAMP();
    std::lock_guard<std::mutex> lock(s_stamp_mutex);
    auto found = stamps().find(report->get_rev_name());
    return found == stamps().end() ? STAMP() : found->second;
}

// A run of a revision: its head and the messages it posted, collected by a listener of the message log.
struct REPORT_RUN {
    std::string date;
    STAMP settings;
    std::vector<MSG_LOG_ENTRY> messages;
    int listener = 0;
};

std::map<std::string, REPORT_RUN>& runs() {
    static std::map<std::string, REPORT_RUN> s_runs;
    return s_runs;
}

void end_run(const std::string& revision) {
    std::lock_guard<std::mutex> lock(s_stamp_mutex);
    auto found = runs().find(revision);
    if (found == runs().end())
        return;
    msg_remove_post_listener(found->second.listener);
    runs().erase(found);
}

void reset_runs() {
    std::vector<std::string> revisions;
    for (const auto& run : runs())
        revisions.push_back(run.first);
    for (const std::string& revision : revisions)
        end_run(revision);
}

const bool s_reset_registered = standin_register_reset("reportbase.run", reset_runs);

// The run of a registered report's revision, copied; null when it has none.
std::unique_ptr<REPORT_RUN> run_of(const RDB_REPORT* report) {
    if (report == nullptr || !report->is_registered())
        return nullptr;
    std::lock_guard<std::mutex> lock(s_stamp_mutex);
    auto found = runs().find(report->get_rev_name());
    return found == runs().end() ? nullptr : std::make_unique<REPORT_RUN>(found->second);
}

const char* post_type_word(MSG_POST_TYPE type) {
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

const char* const TEXT_PATH_SEPARATOR = " / ";
const char* const JSON_PATH_SEPARATOR = "||";
const int BAR_LENGTH = 40;

const unsigned s_message_ids[] = {RDB_MSG_CANNOT_WRITE_REPORT_FILE};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_ERROR};
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, 1);

void post_cannot_write(const std::string& path, const std::string& reason) {
    MSG_E msg;
    msg.fill_args("Cannot write the report file %1!s!: %2!s!/ERDB_CANNOT_WRITE_REPORT_FILE", path.c_str(),
                  reason.c_str());
    msg.set_id(RDB_MSG_CANNOT_WRITE_REPORT_FILE);
    msg.post();
}

bool is_continuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

// Length of the valid UTF-8 sequence that starts at text[i] (a non-ASCII byte), or 0 when there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8_sequence_length(const std::string& text, std::size_t i) {
    auto at = [&](std::size_t k) -> unsigned char {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    unsigned char c = at(0);
    unsigned char lo = 0x80, hi = 0xBF;
    std::size_t length = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (at(1) < lo || at(1) > hi)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!is_continuation(at(k)))
            return 0;
    }
    return length;
}

// Characters shown, counted on UTF-8 text.
std::size_t display_width(const std::string& utf8) {
    std::size_t width = 0;
    for (char c : utf8) {
        if (!is_continuation(static_cast<unsigned char>(c)))
            ++width;
    }
    return width;
}

// A cell's text on one line. A cell holding the column separator, or starting with a quote, is written
// in double quotes with its quotes doubled, so that every "|" outside quotes separates columns.
std::string cell_text(const std::string& text) {
    std::string out = rdb_text_to_utf8(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    if (out.find('|') == std::string::npos && (out.empty() || out[0] != '"'))
        return out;
    std::string quoted = "\"";
    for (char c : out) {
        quoted += c;
        if (c == '"')
            quoted += c;
    }
    return quoted + "\"";
}

std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::string utf8 = rdb_text_to_utf8(text);
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) {
            if (start < utf8.size())
                lines.push_back(utf8.substr(start));
            break;
        }
        lines.push_back(utf8.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string element_text(const RDB_TABLE_ELEMENT* element) {
    return element ? element->get_string() : std::string();
}

std::string row_cell(const RDB_TABLE_ROW* row, std::size_t column) {
    if (row == nullptr || column >= row->size())
        return std::string();
    return element_text((*row)[column]);
}

// A bar's value: an integer cell's value, else the decimal its text starts with, else 0.
int bar_value(const RDB_TABLE_ROW* row) {
    if (row == nullptr || row->size() < 2)
        return 0;
    if (auto* number = dynamic_cast<const RDB_TABLE_INT_ELEMENT*>((*row)[1]))
        return number->get_value();
    std::string text = element_text((*row)[1]);
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

std::string memory_word(const RDB_MEMORY_OBJECT* memory, ulong32 address) {
    std::string word;
    word.reserve(memory->get_width());
    for (ulong32 bit = memory->get_width(); bit-- > 0;) {
        int value = memory->get_value_at(address, bit);
        word += value == 0 ? '0' : value == 1 ? '1' : 'X';
    }
    return word;
}

const char* kind_of(const RDB_OBJECT* object) {
    if (dynamic_cast<const RDB_LINK_RPT_OBJECT*>(object))
        return "link";
    if (dynamic_cast<const RDB_FOLDER_OBJECT*>(object))
        return "folder";
    if (dynamic_cast<const RDB_CHART_TABLE_OBJECT*>(object))
        return "chart";
    if (dynamic_cast<const RDB_SUMMARY_OBJECT*>(object))
        return "summary";
    if (dynamic_cast<const RDB_TABLE_OBJECT*>(object))
        return "table";
    if (dynamic_cast<const RDB_TEXT_OBJECT*>(object))
        return "text";
    if (dynamic_cast<const RDB_EMBEDDED_OBJECT*>(object))
        return "embedded";
    if (dynamic_cast<const RDB_MEMORY_OBJECT*>(object))
        return "memory";
    return "object";
}

// The folder names from the top folder down to this one, joined.
std::string folder_path(const RDB_FOLDER_OBJECT* folder, const char* separator) {
    std::vector<const RDB_OBJECT*> chain;
    for (const RDB_OBJECT* up = folder; up != nullptr; up = up->get_parent())
        chain.push_back(up);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += separator;
        path += rdb_text_to_utf8((*it)->get_name());
    }
    return path;
}

std::string link_target_text(const RDB_LINK_RPT_OBJECT* link) {
    return rdb_text_to_utf8(link->get_rpt_type_name()) + " report of revision " +
           rdb_text_to_utf8(link->get_rev_name());
}

void write_spaces(std::ostream& out, std::size_t count) {
    static const char SPACES[] = "                                ";
    const std::size_t chunk = sizeof(SPACES) - 1;
    for (; count > chunk; count -= chunk)
        out.write(SPACES, static_cast<std::streamsize>(chunk));
    out.write(SPACES, static_cast<std::streamsize>(count));
}

// The text padded with spaces to the width.
void write_padded(std::ostream& out, const std::string& utf8, std::size_t width) {
    out << utf8;
    std::size_t shown = display_width(utf8);
    if (shown < width)
        write_spaces(out, width - shown);
}

class TEXT_WRITER {
public:
    explicit TEXT_WRITER(std::ostream& out) : m_out(out) {}

    void write_object(const RDB_OBJECT* object, const std::string& parent_path) {
        if (object == nullptr)
            return;
        std::string path = rdb_text_to_utf8(object->get_name());
        if (!parent_path.empty())
            path = parent_path + TEXT_PATH_SEPARATOR + path;
        if (auto* folder = dynamic_cast<const RDB_FOLDER_OBJECT*>(object)) {
            write_folder(folder, path);
            return;
        }
        m_out << "--- " << path << " ---\n";
        write_lines(object->get_header());
        if (auto* chart = dynamic_cast<const RDB_CHART_TABLE_OBJECT*>(object))
            write_chart(chart);
        else if (auto* table = dynamic_cast<const RDB_TABLE_OBJECT*>(object))
            write_table(table, object->get_type() != 7);
        else if (auto* text = dynamic_cast<const RDB_TEXT_OBJECT*>(object))
            write_lines(text->get_text());
        else if (auto* embedded = dynamic_cast<const RDB_EMBEDDED_OBJECT*>(object))
            m_out << "File: " << rdb_text_to_utf8(embedded->get_info_str()) << "\n";
        else if (auto* memory = dynamic_cast<const RDB_MEMORY_OBJECT*>(object))
            write_memory(memory);
        write_lines(object->get_footer());
        m_out << "\n";
    }

private:
    void write_folder(const RDB_FOLDER_OBJECT* folder, const std::string& path) {
        m_out << "=== " << path << " ===\n";
        write_lines(folder->get_header());
        write_lines(folder->get_footer());
        const RDB_FOLDER_OBJECT* contents = folder->get_contents_folder();
        auto* link = dynamic_cast<const RDB_LINK_RPT_OBJECT*>(folder);
        if (link != nullptr && contents == folder && !link->get_rpt_type_name().empty()) {
            m_out << "(link to the " << link_target_text(link) << ": not available)\n";
        } else if (std::find(m_open.begin(), m_open.end(), contents) != m_open.end()) {
            // Only a link can lead back into a folder being written.
            if (link != nullptr)
                m_out << "(link to the " << link_target_text(link) << ": shown above)\n";
            m_out << "\n";
            return;
        }
        m_out << "\n";
        m_open.push_back(contents);
        for (const RDB_OBJECT* child : *contents->get_object_list())
            write_object(child, path);
        m_open.pop_back();
    }

    void write_lines(const std::string& text) {
        for (const std::string& line : text_lines(text))
            m_out << line << "\n";
    }

    // Column widths are measured on the table's own cells first, then the rows are written one by one,
    // so no row's text is kept past its line.
    void write_table(const RDB_TABLE_OBJECT* table, bool has_header) {
        std::vector<std::size_t> widths;
        bool any_row = false;
        for (const RDB_TABLE_ROW* row : *table) {
            any_row = true;
            if (row == nullptr)
                continue;
            if (widths.size() < row->size())
                widths.resize(row->size(), 0);
            for (std::size_t c = 0; c < row->size(); ++c)
                widths[c] = std::max(widths[c], display_width(cell_text(element_text((*row)[c]))));
        }
        if (!any_row) {
            m_out << "(no rows)\n";
            return;
        }
        bool first = true;
        for (const RDB_TABLE_ROW* row : *table) {
            m_out << "|";
            for (std::size_t c = 0; c < widths.size(); ++c) {
                m_out << " ";
                write_padded(m_out, cell_text(row_cell(row, c)), widths[c]);
                m_out << " |";
            }
            m_out << "\n";
            if (first && has_header) {
                m_out << "|";
                for (std::size_t width : widths)
                    m_out << std::string(width + 2, '-') << "|";
                m_out << "\n";
            }
            first = false;
        }
    }

    void write_chart(const RDB_CHART_TABLE_OBJECT* chart) {
        if (chart->get_number_of_rows() == 0) {
            m_out << "(no rows)\n";
            return;
        }
        const RDB_TABLE_ROW* titles = chart->get_row(0);
        std::string x_title = cell_text(row_cell(titles, 0));
        std::size_t label_width = display_width(x_title);
        int largest = 0;
        for (int r = 1; r < chart->get_number_of_rows(); ++r) {
            const RDB_TABLE_ROW* row = chart->get_row(r);
            label_width = std::max(label_width, display_width(cell_text(row_cell(row, 0))));
            largest = std::max(largest, bar_value(row));
        }
        write_padded(m_out, x_title, label_width);
        m_out << " | " << cell_text(row_cell(titles, 1)) << "\n";
        for (int r = 1; r < chart->get_number_of_rows(); ++r) {
            const RDB_TABLE_ROW* row = chart->get_row(r);
            int value = bar_value(row);
            long long length = 0;
            if (value > 0 && largest > 0)
                length = std::max(1LL, (static_cast<long long>(value) * BAR_LENGTH + largest / 2) / largest);
            write_padded(m_out, cell_text(row_cell(row, 0)), label_width);
            m_out << " | " << std::string(static_cast<std::size_t>(length), '#') << (length > 0 ? " " : "")
                  << value << "\n";
        }
    }

    void write_memory(const RDB_MEMORY_OBJECT* memory) {
        m_out << rdb_text_to_utf8(memory->get_logical_name()) << ": " << memory->get_depth() << " words x "
              << memory->get_width() << " bits, address width " << memory->get_address_width() << "\n";
        int digits = 1;
        for (ulong32 last = memory->get_depth() > 0 ? memory->get_depth() - 1 : 0; last >= 16; last /= 16)
            ++digits;
        static const char* const HEX = "0123456789ABCDEF";
        for (ulong32 address = 0; address < memory->get_depth(); ++address) {
            std::string text(static_cast<std::size_t>(digits), '0');
            for (ulong32 value = address, i = 0; value != 0 && i < static_cast<ulong32>(digits);
                 value /= 16, ++i)
                text[static_cast<std::size_t>(digits) - 1 - i] = HEX[value % 16];
            m_out << text << ": " << memory_word(memory, address) << "\n";
        }
    }

    std::ostream& m_out;
    // The folders being written (after links are followed), to stop at a link back into one of them.
    std::vector<const RDB_FOLDER_OBJECT*> m_open;
};

// JSON written as it goes, laid out two-space indented: "{" or "[" opens, members follow one a line,
// and an object or array with nothing in it is written "{}" or "[]".
class JSON_STREAM {
public:
    explicit JSON_STREAM(std::ostream& out) : m_out(out) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    // The next member of the object being written; its value follows.
    JSON_STREAM& key(const char* name) {
        next_item();
        write_string(name);
        m_out << ": ";
        m_after_key = true;
        return *this;
    }

    void string(const std::string& text) {
        next_item();
        write_string(text);
    }
    void number(long long value) {
        next_item();
        m_out << value;
    }
    void boolean(bool value) {
        next_item();
        m_out << (value ? "true" : "false");
    }
    void null() {
        next_item();
        m_out << "null";
    }

private:
    void open(char bracket) {
        next_item();
        m_out << bracket;
        m_empty.push_back(true);
    }

    void close(char bracket) {
        bool empty = m_empty.back();
        m_empty.pop_back();
        if (!empty)
            new_line();
        m_out << bracket;
    }

    // Separates an array element or an object member from the one before it; a value after its key
    // follows on the same line.
    void next_item() {
        if (m_after_key) {
            m_after_key = false;
            return;
        }
        if (m_empty.empty())
            return;
        if (!m_empty.back())
            m_out << ',';
        m_empty.back() = false;
        new_line();
    }

    void new_line() {
        m_out << '\n';
        write_spaces(m_out, 2 * m_empty.size());
    }

    // Quotes, backslashes and control characters escaped; every other byte (the text is UTF-8) as it is.
    void write_string(const std::string& text) {
        static const char* const HEX = "0123456789abcdef";
        m_out << '"';
        std::size_t run = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            m_out.write(text.data() + run, static_cast<std::streamsize>(i - run));
            run = i + 1;
            switch (c) {
            case '"':
                m_out << "\\\"";
                break;
            case '\\':
                m_out << "\\\\";
                break;
            case '\b':
                m_out << "\\b";
                break;
            case '\f':
                m_out << "\\f";
                break;
            case '\n':
                m_out << "\\n";
                break;
            case '\r':
                m_out << "\\r";
                break;
            case '\t':
                m_out << "\\t";
                break;
            default:
                m_out << "\\u00" << HEX[c >> 4] << HEX[c & 0xF];
                break;
            }
        }
        m_out.write(text.data() + run, static_cast<std::streamsize>(text.size() - run));
        m_out << '"';
    }

    std::ostream& m_out;
    // One entry per open object or array: true while nothing has been written into it.
    std::vector<bool> m_empty;
    bool m_after_key = false;
};

class JSON_WRITER {
public:
    explicit JSON_WRITER(JSON_STREAM& json) : m_json(json) {}

    void write_object(const RDB_OBJECT* object) {
        if (object == nullptr) {
            m_json.null();
            return;
        }
        m_json.begin_object();
        m_json.key("kind").string(kind_of(object));
        write_text("name", object->get_name());
        if (!object->get_creator_module().empty())
            write_text("creator", object->get_creator_module());
        if (!object->get_header().empty())
            write_text("header", object->get_header());
        if (!object->get_footer().empty())
            write_text("footer", object->get_footer());
        if (auto* folder = dynamic_cast<const RDB_FOLDER_OBJECT*>(object))
            write_folder(folder);
        else if (auto* chart = dynamic_cast<const RDB_CHART_TABLE_OBJECT*>(object))
            write_chart(chart);
        else if (auto* table = dynamic_cast<const RDB_TABLE_OBJECT*>(object))
            write_table(table);
        else if (auto* text = dynamic_cast<const RDB_TEXT_OBJECT*>(object)) {
            write_text("text", text->get_text());
            m_json.key("html").boolean(text->is_html());
        } else if (auto* embedded = dynamic_cast<const RDB_EMBEDDED_OBJECT*>(object)) {
            m_json.key("embedded_type").number(embedded->get_embedded_type());
            write_text("info", embedded->get_info_str());
        } else if (auto* memory = dynamic_cast<const RDB_MEMORY_OBJECT*>(object))
            write_memory(memory);
        m_json.end_object();
    }

private:
    void write_text(const char* name, const std::string& text) {
        m_json.key(name).string(rdb_text_to_utf8(text));
    }

    void write_folder(const RDB_FOLDER_OBJECT* folder) {
        if (auto* link = dynamic_cast<const RDB_LINK_RPT_OBJECT*>(folder)) {
            write_text("revision", link->get_rev_name());
            write_text("report_type", link->get_rpt_type_name());
        }
        const RDB_FOLDER_OBJECT* contents = folder->get_contents_folder();
        bool cycle = std::find(m_open.begin(), m_open.end(), contents) != m_open.end();
        if (cycle)
            m_json.key("cycle").boolean(true);
        m_json.key("objects").begin_array();
        if (!cycle) {
            m_open.push_back(contents);
            for (const RDB_OBJECT* child : *contents->get_object_list())
                write_object(child);
            m_open.pop_back();
        }
        m_json.end_array();
    }

    void write_cell(const RDB_TABLE_ELEMENT* element) {
        std::string text = rdb_text_to_utf8(element_text(element));
        if (element == nullptr || (element->get_foreground() == 0 && element->get_background() == 0)) {
            m_json.string(text);
            return;
        }
        m_json.begin_object();
        m_json.key("text").string(text);
        m_json.key("fg").number(element->get_foreground());
        m_json.key("bg").number(element->get_background());
        m_json.end_object();
    }

    void write_table(const RDB_TABLE_OBJECT* table) {
        m_json.key("rows").begin_array();
        for (const RDB_TABLE_ROW* row : *table) {
            m_json.begin_array();
            if (row != nullptr) {
                for (const RDB_TABLE_ELEMENT* element : *row)
                    write_cell(element);
            }
            m_json.end_array();
        }
        m_json.end_array();
    }

    void write_chart(const RDB_CHART_TABLE_OBJECT* chart) {
        const RDB_TABLE_ROW* titles = chart->get_row(0);
        m_json.key("bins").number(chart->get_number_of_bins());
        write_text("x_title", row_cell(titles, 0));
        write_text("y_title", row_cell(titles, 1));
        m_json.key("bars").begin_array();
        for (int r = 1; r < chart->get_number_of_rows(); ++r) {
            const RDB_TABLE_ROW* row = chart->get_row(r);
            m_json.begin_object();
            write_text("label", row_cell(row, 0));
            m_json.key("value").number(bar_value(row));
            m_json.end_object();
        }
        m_json.end_array();
    }

    void write_memory(const RDB_MEMORY_OBJECT* memory) {
        write_text("logical_name", memory->get_logical_name());
        m_json.key("depth").number(memory->get_depth());
        m_json.key("width").number(memory->get_width());
        m_json.key("address_width").number(memory->get_address_width());
        m_json.key("words").begin_array();
        for (ulong32 address = 0; address < memory->get_depth(); ++address)
            m_json.string(memory_word(memory, address));
        m_json.end_array();
    }

    JSON_STREAM& m_json;
    std::vector<const RDB_FOLDER_OBJECT*> m_open;
};

// A posted message: its type word, id and text, and its sub-messages when it has any.
void write_message_json(JSON_STREAM& json, const MSG_LOG_ENTRY& message) {
    json.begin_object();
    json.key("type").string(post_type_word(message.type));
    json.key("id").number(message.id);
    json.key("text").string(rdb_text_to_utf8(message.text));
    if (!message.sub_messages.empty()) {
        json.key("sub_messages").begin_array();
        for (const MSG_LOG_ENTRY& sub : message.sub_messages)
            write_message_json(json, sub);
        json.end_array();
    }
    json.end_object();
}

void write_report_json(const RDB_REPORT* report, JSON_STREAM& json) {
    json.begin_object();
    json.key("kind").string("report");
    if (report->is_registered()) {
        json.key("revision").string(rdb_text_to_utf8(report->get_rev_name()));
        json.key("type").number(report->get_report_type());
        json.key("type_name").string(rdb_report_type_to_string(report->get_report_type()));
        const STAMP stamp = stamp_of(report);
        if (!stamp.empty()) {
            json.key("fit_stamp");
            json.begin_object();
            for (const auto& member : stamp)
                json.key(member.first.c_str()).string(member.second);
            json.end_object();
        }
        if (const std::unique_ptr<REPORT_RUN> run = run_of(report)) {
            json.key("run");
            json.begin_object();
            json.key("date").string(run->date);
            json.key("settings").begin_array();
            for (const auto& setting : run->settings) {
                json.begin_object();
                json.key("name").string(rdb_text_to_utf8(setting.first));
                json.key("value").string(rdb_text_to_utf8(setting.second));
                json.end_object();
            }
            json.end_array();
            json.key("messages").begin_array();
            for (const MSG_LOG_ENTRY& message : run->messages)
                write_message_json(json, message);
            json.end_array();
            json.end_object();
        }
    }
    const RDB_FOLDER_OBJECT* current = report->get_current_folder();
    json.key("current_folder");
    if (current != nullptr)
        json.string(folder_path(current, JSON_PATH_SEPARATOR));
    else
        json.null();
    json.key("main_folder");
    JSON_WRITER(json).write_object(report->get_main_folder());
    json.end_object();
}

template <typename T>
bool write_file(const T* subject, const std::string& path, void (*writer)(const T*, std::ostream&)) {
    if (subject == nullptr) {
        // Nothing to write: the file is left as it is.
        post_cannot_write(path, "there is no report to write");
        return false;
    }
    FIO_OUTPUT_FILE out(path);
    if (out.is_open())
        writer(subject, out.stream());
    if (!out.commit()) {
        post_cannot_write(path, out.reason());
        return false;
    }
    return true;
}

} // namespace

std::string rdb_text_to_utf8(const std::string& text) {
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return text;
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t length = utf8_sequence_length(text, i);
        if (length > 0) {
            out.append(text, i, length);
            i += length;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
    }
    return out;
}

void rdb_write_text(const RDB_REPORT* report, std::ostream& out) {
    if (report == nullptr)
        return;
    std::unique_ptr<REPORT_RUN> run;
    if (report->is_registered())
    {
        out << "Report: " << rdb_text_to_utf8(report->get_rev_name()) << " ("
            << rdb_report_type_to_string(report->get_report_type()) << ")\n";
        const STAMP stamp = stamp_of(report);
        if (!stamp.empty()) {
            out << "Fit stamp: ";
            for (std::size_t i = 0; i < stamp.size(); ++i)
                out << (i == 0 ? "" : ", ") << stamp[i].first << ' ' << rdb_text_to_utf8(stamp[i].second);
            out << "\n";
        }
        run = run_of(report);
        if (run != nullptr) {
            out << "Run date: " << run->date << "\n";
            if (run->settings.empty())
                out << "Settings that differ from their defaults: none\n";
            else
                out << "Settings that differ from their defaults:\n";
            for (const auto& setting : run->settings)
                out << "    " << rdb_text_to_utf8(setting.first) << " = " << rdb_text_to_utf8(setting.second)
                    << "\n";
        }
        out << "\n";
    }
    if (report->get_main_folder() == nullptr)
        out << "(no main folder)\n";
    else
        TEXT_WRITER(out).write_object(report->get_main_folder(), "");
    if (run == nullptr)
        return;
    // The run's messages close the report, each as the console showed it.
    out << "=== Messages ===\n";
    if (run->messages.empty())
        out << "(no messages)\n";
    for (const MSG_LOG_ENTRY& message : run->messages)
        out << rdb_text_to_utf8(msg_format_for_console(message));
}

void rdb_write_text(const RDB_OBJECT* object, std::ostream& out) {
    TEXT_WRITER(out).write_object(object, "");
}

void rdb_write_json(const RDB_REPORT* report, std::ostream& out) {
    JSON_STREAM json(out);
    if (report != nullptr)
        write_report_json(report, json);
    else
        json.null();
    out << "\n";
}

void rdb_write_json(const RDB_OBJECT* object, std::ostream& out) {
    JSON_STREAM json(out);
    JSON_WRITER(json).write_object(object);
    out << "\n";
}

void rdb_set_report_stamp(const std::string& revision, const STAMP& members) {
    std::lock_guard<std::mutex> lock(s_stamp_mutex);
    if (members.empty())
        stamps().erase(revision);
    else
        stamps()[revision] = members;
}

void rdb_begin_report_run(const std::string& revision, const std::string& date, const STAMP& settings) {
    end_run(revision);
    const int listener = msg_add_post_listener([revision](const MSG_LOG_ENTRY& entry) {
        std::lock_guard<std::mutex> lock(s_stamp_mutex);
        auto found = runs().find(revision);
        if (found != runs().end())
            found->second.messages.push_back(entry);
    });
    std::lock_guard<std::mutex> lock(s_stamp_mutex);
    REPORT_RUN& run = runs()[revision];
    run.date = date;
    run.settings = settings;
    run.listener = listener;
}

void rdb_end_report_run(const std::string& revision) {
    end_run(revision);
}

bool rdb_write_text_file(const RDB_REPORT* report, const std::string& path) {
    void (*writer)(const RDB_REPORT*, std::ostream&) = rdb_write_text;
    return write_file(report, path, writer);
}

bool rdb_write_json_file(const RDB_REPORT* report, const std::string& path) {
    void (*writer)(const RDB_REPORT*, std::ostream&) = rdb_write_json;
    return write_file(report, path, writer);
}
